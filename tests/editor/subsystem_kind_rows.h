#pragma once
// The per-kind rows every subsystem registers, for the tests that check a kind's behaviour through the
// editor's walks (drag-move, handle release, transforms) as the program's registry has them.
#include "editor/plugins.h"
#include "elements/annotations/annotation_kind_rows.h"
#include "elements/fittings/fitting_kind_rows.h"
#include "elements/placed_parts/fixture_kind_rows.h"
#include "elements/roofs/roof_kind_rows.h"
#include "elements/rooms/room_kind_rows.h"
#include "elements/stairs/stairs_kind_rows.h"
#include "elements/walls/wall_kind_rows.h"

namespace editor_testing {

inline void AddSubsystemKindRows(editor::Plugins& plugins) {
    rooms::AddRoomKindRows(plugins);
    fittings::AddFittingKindRows(plugins);
    walls::AddWallKindRows(plugins);
    stairs::AddStairsKindRows(plugins);
    roofs::AddRoofKindRows(plugins);
    annotations::AddAnnotationKindRows(plugins);
    fixtures::AddFixtureKindRows(plugins);
}

}  // namespace editor_testing
