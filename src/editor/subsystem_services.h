#pragma once
// The slots of the services the editor's inputs call in the subsystems above it, one small interface
// each; the interfaces are services/ above the editor's root, named here only by declaration. A slot a
// subsystem has not filled holds that interface's default, which answers as the plan does without the
// subsystem. Subsystems fill the registry's copy (Plugins::Services) as they register; the program
// copies it into its editor and adds its own catalogue lookups. Tests fill the slots with doubles.

namespace editor {

class CatalogueLookups;
CatalogueLookups& NoCatalogueLookups();
class FittingInputs;
FittingInputs& NoFittingInputs();
class FittingLabels;
FittingLabels& NoFittingLabels();
class FixtureInputs;
FixtureInputs& NoFixtureInputs();
class HojyoSnapping;
HojyoSnapping& NoHojyoSnapping();
class RoofInputs;
RoofInputs& NoRoofInputs();
class RoomHits;
RoomHits& NoRoomHits();
class StairsPicks;
StairsPicks& NoStairsPicks();
class TextInputs;
TextInputs& NoTextInputs();
class WallInputs;
WallInputs& NoWallInputs();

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
