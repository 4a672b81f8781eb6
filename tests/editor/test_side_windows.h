#pragma once
// The side windows of the editor tests: the recording palettes, with the palette values a user would
// have set that the tests start from.
#include "editor/palettes/recording_palettes.h"
#include "elements/roofs/yane_start_palette.h"
#include "elements/rooms/room_start_palette.h"

namespace editor_testing {

struct TestSideWindows : editor::RecordingSideWindows {
    TestSideWindows() {
        roofs_testing::UseYanePalette(*this);
        rooms_testing::UseRoomPalette(*this);
    }
};

}  // namespace editor_testing
