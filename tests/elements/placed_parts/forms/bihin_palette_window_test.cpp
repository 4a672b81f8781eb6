// The fixture palette as the registry's side palette of an editor: loaded when first asked, handing
// the editor its current fixture, and forgetting its state when unloaded.
#include "elements/placed_parts/forms/bihin_palette_window.h"

#include <gtest/gtest.h>

#include "editor/editor_fixture.h"
#include "elements/placed_parts/bihin_lookup.h"
#include "elements/placed_parts/bihin_palette.h"
#include "elements/placed_parts/fixtures_plugin.h"
#include "elements/placed_parts/fixtures_run.h"
#include "elements/placed_parts/forms/thumbnail_test_files.h"
#include "support/widget_app.h"

namespace {

// Runs the palette through the plugin registry, as an editor would, instead of building the form
// directly. The editor, the registry, the app and the plan come from EditorFixture.
struct WindowFixture : editor_testing::EditorFixture {
    WindowFixture() {
        fixtures::Register(plugins);
        fixtures::RegisterBihinForms(plugins, nullptr, [this] { return &editor; });
        // A second registration that knows no editor; the test still reaches this fixture's
        // editor, so the first one stays in force.
        fixtures::RegisterBihinForms(plugins, nullptr, [] { return nullptr; });
    }
    fixtures::BihinPalette& Palette() {
        const editor::SidePaletteRow* row = plugins.FindSidePalette(editor::SideWindow::BihinSelectForm);
        EXPECT_NE(row, nullptr);
        // The registry knows its rows by a general palette type; the cast makes sure that this one
        // is the fixture palette.
        auto* palette = dynamic_cast<fixtures::BihinPalette*>(row->palette);
        EXPECT_NE(palette, nullptr);
        return *palette;
    }
    testing_support::WidgetApp widgets;
};

TEST(BihinPaletteWindow, LoadsWhenAskedAndForgetsItsStateWhenUnloaded) {
    WindowFixture f;
    // 5670 by 2835 sheet units at 56.7 to the millimetre make a footprint of 100 by 50 mm, the
    // size expected below.
    ASSERT_TRUE(
        thumbnail_testing::WritePart(f.app.dataFolder / "備品" / "トイレ" / "a.jxp", 0, 0, 5670, 2835));
    fixtures::BihinPalette& palette = f.Palette();
    // Asking for the fixture before the first load answers -1 and does not open the palette.
    EXPECT_EQ(palette.GetBihinType(), -1);
    EXPECT_FALSE(palette.IsVisible());
    // Any code other than -1 will do; it lets the clearing by the load be seen.
    fixtures::RunOf(f.editor).CurBihinCode = 7;
    palette.Show();
    EXPECT_TRUE(palette.IsVisible());
    EXPECT_EQ(fixtures::RunOf(f.editor).CurBihinCode, -1)
        << "a load outside select mode clears the editor's fixture";
    EXPECT_EQ(fixtures::RunOf(f.editor).CurBihinWidth, 1800);

    const int16_t code = fixtures::GetBihinCategoryID(f.plan, "トイレ\\a.jxp");
    palette.SetMode("kSelect");
    palette.SetBihin(code);
    EXPECT_EQ(palette.GetBihinType(), code);
    // A size of 0 stands for the footprint, so width and depth come back as 100 and 50.
    palette.SetBihinSize({0, 0, 0});
    EXPECT_EQ(palette.GetBihinSize().width, 100);
    EXPECT_EQ(palette.GetBihinSize().depth, 50);
    const int16_t record = model::FindBihinByCode(f.plan, code);
    // Showing the fixture took one use of its record; unloading below has to give it back, or the
    // record would count as used with no palette open.
    EXPECT_EQ(f.plan.bihin.BihinTable[static_cast<size_t>(record)].Uses, 1);

    palette.Unload();
    EXPECT_FALSE(palette.IsVisible());
    EXPECT_EQ(palette.GetBihinType(), -1);
    EXPECT_EQ(f.plan.bihin.BihinTable[static_cast<size_t>(record)].Uses, 0);
}

}  // namespace
