// The preview toolbar's figures and the picture placement: the sheet's scale code in a new floor plan,
// floors without a drawing, the perspective frame from the renderer's last box, pictures placed at the
// origin at their size in twips, and what the user sees when a file is no picture or the chooser is
// cancelled.
#include "sheet/editor/sheet_preview_figures.h"

#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <fstream>
#include <string>

#include "editor/command_keys.h"
#include "sheet/editor/command_keys.h"
#include "sheet/engine/sheet_entries.h"
#include "sheet/engine/sheet_layers.h"
#include "sheet/engine/sheet_selection.h"
#include "sheet/engine/sheet_undo.h"
#include "sheet_palette_fixture.h"
#include "support/temp_dir.h"

namespace {

using sheet_editor_testing::SheetPaletteFixture;

// A print state in which only the first floor has a drawing: bit 0 of the mask is set and extents
// are given for index 0 alone. The tests press the toolbar on it and read back what reached the
// page.
struct PreviewFigureFixture : SheetPaletteFixture {
    PreviewFigureFixture() {
        sheet::FigureSettings& fig = print.FigureSettings;
        fig.FloorMask = 1;
        fig.FloorExtents[0] = {0, 0, 9100, 7280};
    }
    int16_t Count() const { return sheet::GetSheetElementCount(plan.sheet, page); }
    // The attribute codes of the page's areas, in order.
    std::vector<int16_t> AreaCodes() const {
        std::vector<int16_t> codes;
        for (int16_t e = 0; e < Count(); ++e) {
            sheet::SheetElementInfo info;
            // The call returns the attribute code and fills info with the rest, so both results of
            // the one call are needed to pick out the areas.
            const int16_t attr = sheet::GetSheetElement(plan.sheet, model::SheetEntryIndex{e}, info);
            if (info.OpCode == model::SheetOpArea) codes.push_back(attr);
        }
        return codes;
    }
};

// Presses the first floor's button at each scale and reads the code back from the area added. A
// scale of 1:300 gives 0, the same code as 1:100.
TEST(PreviewFigures, TheSheetsScaleGivesTheFloorPlansScaleCode) {
    struct Case {
        int32_t denominator;
        int16_t code;
    };
    for (const Case c :
         {Case{75, 4}, Case{50, 15}, Case{300, 0}, Case{100, 0}, Case{150, 1}, Case{200, 2}, Case{250, 3}}) {
        SCOPED_TRACE(c.denominator);
        // A new fixture for each case keeps the page at one area, which the size check relies on.
        PreviewFigureFixture f;
        f.state.job.SheetScale = 1.0f / static_cast<float>(c.denominator);
        EXPECT_EQ(sheet_editor::SheetScaleCode(f.state.job.SheetScale), c.code);
        ASSERT_TRUE(sheet_editor::Toolbar3_ButtonClick(f.palette, sheet_editor::keys::k1F));
        const std::vector<int16_t> codes = f.AreaCodes();
        ASSERT_EQ(codes.size(), 1u);
        // The attribute packs two values: the scale code in bits 5 to 8 and 10 in the low five
        // bits. At 1:50 the code is 15, so the attribute is 15 * 32 + 10 = 490, and 490 >> 5 gives
        // 15 again.
        EXPECT_EQ((codes[0] >> 5) & 0xF, c.code);
        EXPECT_EQ(codes[0] & 0x1F, 10);
        EXPECT_FALSE(f.view.busy);
    }
}

TEST(PreviewFigures, AFloorWithoutDrawingAddsNothing) {
    PreviewFigureFixture f;
    int extentsRuns = 0;
    f.w.services.calcZumenExtents = [&extentsRuns] { ++extentsRuns; };
    ASSERT_TRUE(sheet_editor::Toolbar3_ButtonClick(f.palette, sheet_editor::keys::k2F));
    // The extents are worked out even for a floor that turns out empty, and the button still
    // counts as handled.
    EXPECT_EQ(extentsRuns, 1);
    EXPECT_EQ(f.Count(), 0);
    // A click that adds nothing must leave no undo point, or the user's next undo would appear to
    // do nothing.
    EXPECT_FALSE(sheet::HasSheetUndo(f.plan.sheet));
}

// Before a box exists the click is handled but adds neither an area nor an undo point. Once index
// 4 holds one, each click adds another area of that box.
TEST(PreviewFigures, ThePerspectiveTakesTheRenderersLastBoxAndNothingBeforeOne) {
    PreviewFigureFixture f;
    ASSERT_TRUE(sheet_editor::Toolbar3_ButtonClick(f.palette, editor::keys::kPers));
    EXPECT_EQ(f.Count(), 0);
    EXPECT_FALSE(sheet::HasSheetUndo(f.plan.sheet));
    f.print.ViewImageExtents[4] = {0, 0, 4000, 3000};
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(sheet_editor::Toolbar3_ButtonClick(f.palette, editor::keys::kPers));
    // Both areas carry 17 with nothing in the bits above the low five, so the scale code is 0
    // here.
    EXPECT_EQ(f.AreaCodes(), (std::vector<int16_t>{17, 17}));
    for (int16_t e = 0; e < 2; ++e) {
        sheet::SheetElementInfo info;
        sheet::GetSheetElement(f.plan.sheet, model::SheetEntryIndex{e}, info);
        // The area is found through the entry's EntityIndex, since entry numbers and record
        // numbers are counted separately.
        const model::SheetArea& a = f.plan.sheet.SheetAreas.Records[static_cast<size_t>(info.EntityIndex)];
        EXPECT_EQ(a, (model::SheetArea{0, 0, 4000, 3000}));
    }
    EXPECT_EQ(f.print.FigureSettings.FigRitumenScale10, 1000);
}

struct PlacedPictureFixture : PreviewFigureFixture {
    std::string Write(const std::string& name, const QImage& image) {
        const std::filesystem::path path = dir.path() / name;
        // Qt takes the file format from the name's suffix. The check is an expectation because a
        // fatal assertion cannot be used in a function that returns a value.
        EXPECT_TRUE(image.save(QString::fromStdString(path.string())));
        return path.string();
    }
    testing_support::TempDir dir;
};

TEST(PreviewFigures, APictureLandsAtTheOriginAtItsSizeInTwipsSelected) {
    PlacedPictureFixture f;
    // An older, selected entry lets the test show that placing the picture drops the earlier
    // selection and that undo spares what was there before.
    const model::SheetEntryIndex before = f.Line({0, 0}, {100, 0});
    sheet::SelectSheetElement(f.plan.sheet, before, sheet::OnOff::On);
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(Qt::green);
    // 3780 dots per metre are about 96 per inch, and an inch has 1440 twips, so a pixel takes 15.
    // The 400 x 300 picture then measures 400 * 15 = 6000 by 300 * 15 = 4500.
    picture.setDotsPerMeterX(3780);
    picture.setDotsPerMeterY(3780);
    f.prompt.chosenPaths.push_back(f.Write("picture.bmp", picture));
    ASSERT_TRUE(sheet_editor::mnuHaichi_GazouFile_Click(f.palette));
    ASSERT_EQ(f.prompt.choosers.size(), 1u);
    EXPECT_EQ(f.prompt.choosers[0].filter, sheet_editor::kPictureFilter);
    ASSERT_EQ(f.Count(), 2);
    sheet::SheetElementInfo info;
    sheet::GetSheetElement(f.plan.sheet, model::SheetEntryIndex{1}, info);
    ASSERT_EQ(info.OpCode, model::SheetOpImage);
    const model::SheetImage& image = f.plan.sheet.SheetImages.Records[static_cast<size_t>(info.EntityIndex)];
    EXPECT_EQ(image.Pos, (model::Point{0, 0}));
    EXPECT_EQ(image.Width, 6000);
    EXPECT_EQ(image.Height, 4500);
    // Selected alone, with the select tool's ribbon down.
    EXPECT_EQ(sheet::CountSheetSelection(f.plan.sheet), 1);
    // With the count of 1 above, this flag proves that the one selected entry is the picture and
    // not the line.
    EXPECT_NE(info.OpFlags & model::kSheetOpSelected, 0);
    EXPECT_TRUE(f.paletteView.values[0]);
    EXPECT_TRUE(f.prompt.shown.empty());
    // A single undo takes the picture away and leaves the line.
    sheet::UndoSheet(f.plan.sheet);
    EXPECT_EQ(f.Count(), 1);
}

TEST(PreviewFigures, ATextFileIsReportedAndACancelledChooserShowsNothing) {
    PlacedPictureFixture f;
    // The name ends in .bmp but the content is plain text, so the failure must come from reading
    // the file and not from its suffix.
    const std::string text = (f.dir.path() / "note.bmp").string();
    std::ofstream(text) << "no picture here\n";
    f.prompt.chosenPaths.push_back(text);
    ASSERT_TRUE(sheet_editor::mnuHaichi_GazouFile_Click(f.palette));
    ASSERT_EQ(f.prompt.shown.size(), 1u);
    EXPECT_EQ(f.prompt.shown[0].text, sheet_editor::kPictureNotPlaced);
    EXPECT_EQ(f.prompt.shown[0].icon, platform::PromptIcon::Warning);
    EXPECT_EQ(f.prompt.shown[0].title, "Varnello");
    EXPECT_EQ(f.Count(), 0);
    EXPECT_FALSE(sheet::HasSheetUndo(f.plan.sheet));
    // Cancelled: nothing shown, nothing added, the select ribbon untouched.
    f.paletteView.values[0] = false;
    // Only one path was queued and the first click used it, so this chooser returns none, which is
    // how a cancel looks to the command.
    ASSERT_TRUE(sheet_editor::mnuHaichi_GazouFile_Click(f.palette));
    // The one message is still the warning from the text file.
    EXPECT_EQ(f.prompt.shown.size(), 1u);
    EXPECT_EQ(f.Count(), 0);
    EXPECT_FALSE(f.paletteView.values[0]);
}

}  // namespace
