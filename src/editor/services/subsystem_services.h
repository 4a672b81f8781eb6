#pragma once
// The services the editor's inputs call in the subsystems above it, one small interface each. A slot a
// subsystem has not filled holds that interface's default, which answers as the plan does without the
// subsystem. Subsystems fill the registry's copy (Plugins::Services) as they register; the program
// copies it into its editor and adds its own catalogue lookups. Tests fill the slots with doubles.
#include "editor/services/auxiliary_snapping.h"
#include "editor/services/catalogue_lookups.h"
#include "editor/services/fitting_inputs.h"
#include "editor/services/fitting_labels.h"
#include "editor/services/fixture_inputs.h"
#include "editor/services/roof_inputs.h"
#include "editor/services/room_hits.h"
#include "editor/services/stairs_picks.h"
#include "editor/services/text_inputs.h"
#include "editor/services/wall_inputs.h"

namespace editor {

struct SubsystemServices {
    RoofInputs* roofs = &NoRoofInputs();
    HojyoSnapping* hojyo = &NoHojyoSnapping();
    FixtureInputs* fixtures = &NoFixtureInputs();
    StairsPicks* stairs = &NoStairsPicks();
    FittingLabels* fittings = &NoFittingLabels();
    CatalogueLookups* catalogues = &NoCatalogueLookups();
    RoomHits* rooms = &NoRoomHits();
    WallInputs* walls = &NoWallInputs();
    TextInputs* texts = &NoTextInputs();
    FittingInputs* fittingInputs = &NoFittingInputs();
};

}  // namespace editor
