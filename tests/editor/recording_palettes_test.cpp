#include "editor/palettes/recording_palettes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "editor/plugins.h"

namespace editor_testing {
namespace {

using editor::SideWindow;

// A family's palette its subsystem declares, with the one method its commands call.
class CountPalette : public editor::SidePalette {
  public:
    virtual int Count() {
        Record("Count");
        return 0;
    }
};

class RecordingCountPalette : public editor::RecordingPalette<CountPalette> {
  public:
    using RecordingPalette::RecordingPalette;
    int Count() override {
        CountPalette::Count();
        return count;
    }
    int count = 7;
};

// A window a subsystem registers a recording palette for answers with it, logging into the shared log;
// the other windows keep their own.
TEST(RecordingPalettes, RegisteredPaletteAnswersForItsWindow) {
    editor::Plugins plugins;
    plugins.AddRecordingPalette({SideWindow::PatternSelectForm, [](const editor::RecordingPaletteContext& c) {
                                     return std::make_unique<RecordingCountPalette>(
                                         SideWindow::PatternSelectForm, c.log);
                                 }});
    editor::RecordingSideWindows windows;
    windows.UseRegistered(plugins);
    auto& palette = editor::PaletteAs<CountPalette>(windows, SideWindow::PatternSelectForm);
    EXPECT_EQ(palette.Count(), 7);
    palette.Show();
    windows.Palette(SideWindow::TateguSelectForm).Show();
    EXPECT_EQ(windows.log.lines,
              (std::vector<std::string>{"PatternSelectForm Count", "PatternSelectForm Show",
                                        "TateguSelectForm Show"}));
    EXPECT_EQ(windows.Visible(), (std::vector<std::string>{"TateguSelectForm", "PatternSelectForm"}));
    EXPECT_EQ(windows.As<RecordingCountPalette>(SideWindow::PatternSelectForm).count, 7);
}

}  // namespace
}  // namespace editor_testing
