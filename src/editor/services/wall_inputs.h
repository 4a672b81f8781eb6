#pragma once
// What the wall and column inputs ask of the walls subsystem: the wall palette's choice, the default
// finish sheets of the other-items list and the column palette's floor. Until the walls register their
// own (Plugins::Services), a wall is a full-height wall, a column a porch column on the current floor,
// and no sheet is found.
#include <cstdint>

#include "model/indices.h"

namespace editor {

struct Editor;

class WallInputs {
  public:
    virtual ~WallInputs() = default;
    // KabeRecord.Type of a new wall line: 0 wall, 1 handrail, 4 hanging wall.
    virtual int16_t GetType() { return 0; }
    // Its height in mm; 0 for a full-height wall.
    virtual int32_t GetKabeHeight() { return 0; }
    // The column kind of a new column (KabeType).
    virtual int16_t GetHasiraType() { return 3; }
    // The floor a new column is recorded on, for the current floor.
    virtual model::FloorIndex GetHasiraKai(model::FloorIndex floor) { return floor; }
    // The default sheet of an item of the other-items list; -1 for none.
    virtual int16_t OtherDefaultSheet(int16_t /*item*/) { return -1; }
    // A floor switch during column input: the column palette takes the values of the new floor.
    // Default: there is no palette to tell.
    virtual void ChangeKai(Editor& /*e*/, model::FloorIndex /*floor*/) {}
};

// Every call answers its default.
WallInputs& NoWallInputs();
// The editor's slot.
WallInputs& WallInputsOf(const Editor& e);

}  // namespace editor
