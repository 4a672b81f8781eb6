#pragma once
// The side windows of the editor tests: the recording palettes, with the palette values a user would
// have set that the tests start from.
#include "editor/palettes/recording_palettes.h"

namespace editor_testing {

struct TestSideWindows : editor::RecordingSideWindows {
    TestSideWindows() {
        yane.nokiHeight = 5800;
        yane.nokiKoubai = 4;
        yane.nokinode = 600;
        yane.makeYane = true;
        yane.koubai = 5;
        yane.entotuHeight = 7700;
        yane.kerabanode = 450;
        hojyo.offset = 910;
    }
};

}  // namespace editor_testing
