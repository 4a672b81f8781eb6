// Drops on the sheet: library parts and images centred and selected alone, pictures of other programs
// hung from their corner with the selection kept, and drops that add nothing take no undo point.
#include "sheet/editor/sheet_drop.h"

#include <gtest/gtest.h>

#include "model/sheet_layer_slots.h"
#include "sheet/engine/sheet_extents.h"
#include "sheet/engine/sheet_layers.h"
#include "sheet/engine/sheet_selection.h"
#include "sheet/engine/sheet_text_file.h"
#include "sheet/engine/sheet_undo.h"
#include "sheet_pointer_fixture.h"
#include "support/temp_dir.h"

namespace {

// Drops parts, images and files of other programs on the page and checks where they land, what is
// selected afterwards and whether an undo point was taken. Parts and library images are centred on
// the pointer and become the whole selection, whereas a foreign picture hangs from its top-left
// corner and leaves the selection alone. Files are written to the fixture's own temporary
// directory first, since the drops read them from disk.
struct DropFixture : sheet_editor_testing::SheetPointerFixture {
    int16_t Count() const { return sheet::GetSheetElementCount(plan.sheet, page); }
    // A 96-dpi picture: 15 twips a pixel.
    static QImage Picture(int w, int h) {
        QImage picture(w, h, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        // Qt counts dots a metre: 3780 × 0.0254 is about 96 dpi, so 40 × 20 pixels come out as 600
        // × 300 twips.
        picture.setDotsPerMeterX(3780);
        picture.setDotsPerMeterY(3780);
        return picture;
    }
    testing_support::TempDir dir;
};

TEST(SheetDrop, APartLandsCentredOnTheDropPointSelected) {
    DropFixture f;
    const model::SheetEntryIndex old = f.Line({0, 0}, {100, 100});
    sheet::SelectSheetElement(f.plan.sheet, old, sheet::OnOff::On);
    // The part is drawn on a layer of its own and saved from there, which keeps its two lines off
    // the page under test.
    const model::SheetLayerIndex scratch = model::NewTempSheetLayer(f.plan.sheet);
    model::SetCurSheetLayer(f.plan.sheet, scratch);
    f.Line({0, 0}, {3000, 2000});
    f.Line({3000, 0}, {0, 2000});
    const std::filesystem::path file = f.dir / "box.jxp";
    ASSERT_TRUE(sheet::SaveSheetFile(f.plan.sheet, file, scratch));
    // The scratch layer was the current one, so the page has to be made current again before the
    // drop.
    model::ReleaseSheetLayer(f.plan.sheet, scratch);
    model::SetCurSheetLayer(f.plan.sheet, f.page);

    EXPECT_TRUE(sheet_editor::DropLibraryPart(f.pw, file.string(), 10000, 8000, 3000, 2000));
    // The old line and the two of the part; the selection holds the two new ones alone.
    EXPECT_EQ(f.Count(), 3);
    EXPECT_FALSE(f.Selected(old));
    EXPECT_EQ(sheet::CountSheetSelection(f.plan.sheet), 2);
    const model::BoundingBox box = sheet::GetSheetSelectionExtent(f.plan.sheet);
    // Half of 3000 × 2000 off the drop point (10000, 8000) gives (8500, 7000). The far corner
    // (11500, 9000) reads one more on each axis, as the extent ends just past the last point.
    EXPECT_EQ(box.min, (model::Point{8500, 7000}));
    EXPECT_EQ(box.max, (model::Point{11501, 9001}));
    EXPECT_EQ(f.state.handles.HandleCount, 4);
    EXPECT_TRUE(sheet::HasSheetUndo(f.plan.sheet));
    // Loading the part must not leave another layer current, or the next drawing would miss the
    // page.
    EXPECT_EQ(model::GetCurSheetLayer(f.plan.sheet), f.page);
}

TEST(SheetDrop, AnUnreadablePartAddsNothingAndTakesNoUndoPoint) {
    DropFixture f;
    testing_support::WriteFile(f.dir / "bad.jxp", "not a sheet\r\n");
    // The layer count serves as the index the next new layer should get; a scratch layer left
    // behind by the failed drop would push it up.
    const int16_t layers = f.plan.sheet.LayerTable.Count;
    EXPECT_FALSE(sheet_editor::DropLibraryPart(f.pw, (f.dir / "bad.jxp").string(), 0, 0, 10, 10));
    EXPECT_EQ(f.Count(), 0);
    EXPECT_FALSE(sheet::HasSheetUndo(f.plan.sheet));
    // The scratch slot is free again for the next one.
    EXPECT_EQ(model::NewTempSheetLayer(f.plan.sheet).value(), layers);
}

TEST(SheetDrop, ALibraryImageIsCentredAndSelectedAlone) {
    DropFixture f;
    const model::SheetEntryIndex old = f.Line({0, 0}, {100, 100});
    sheet::SelectSheetElement(f.plan.sheet, old, sheet::OnOff::On);
    EXPECT_TRUE(sheet_editor::DropLibraryImage(f.pw, "", DropFixture::Picture(40, 20), 1000, 1000));
    EXPECT_FALSE(f.Selected(old));
    ASSERT_EQ(sheet::CountSheetSelection(f.plan.sheet), 1);
    const model::BoundingBox box = sheet::GetSheetSelectionExtent(f.plan.sheet);
    // The 600 × 300 image round (1000, 1000) starts at (1000 - 300, 1000 - 150); its far corner
    // (1300, 1150) again reads one more.
    EXPECT_EQ(box.min, (model::Point{700, 850}));
    EXPECT_EQ(box.max, (model::Point{1301, 1151}));
}

// The first file decides: a jpg behind a png does not help, and a png behind a jpeg does not harm.
// Case is ignored, a dot in a folder name is no extension, and an empty list is refused.
TEST(SheetDrop, ForeignFilesFirstOnlyWithAPictureExtension) {
    struct Case {
        std::vector<std::string> files;
        bool accepted;
    };
    for (const Case& c : {Case{{"/p/a.JPG"}, true}, Case{{"/p/a.jpeg", "/p/b.png"}, true},
                          Case{{"/p/a.Bmp"}, true}, Case{{"/p/a.png", "/p/b.jpg"}, false},
                          Case{{"/p/noext"}, false}, Case{{"/p.d/noext"}, false}, Case{{}, false}}) {
        EXPECT_EQ(sheet_editor::AcceptedPictureFile(c.files).has_value(), c.accepted)
            << (c.files.empty() ? "" : c.files[0]);
    }
}

TEST(SheetDrop, AForeignPictureHangsFromItsCornerAndKeepsTheSelection) {
    DropFixture f;
    const model::SheetEntryIndex old = f.Line({0, 0}, {100, 100});
    sheet::SelectSheetElement(f.plan.sheet, old, sheet::OnOff::On);
    const std::filesystem::path file = f.dir / "photo.JPG";
    ASSERT_TRUE(DropFixture::Picture(40, 20).save(QString::fromStdString(file.string()), "JPG"));
    // The fractions show the rounding to whole units: 1000.4 goes down to 1000 and 2000.6 up to
    // 2001.
    EXPECT_TRUE(sheet_editor::DropForeignFile(f.pw, {file.string()}, 1000.4f, 2000.6f));
    EXPECT_EQ(f.Count(), 2);
    EXPECT_EQ(sheet::CountSheetSelection(f.plan.sheet), 1);
    EXPECT_TRUE(f.Selected(old));
    // Entry 0 is the old line, so the picture is entry 1.
    const model::SheetImage& image =
        f.plan.sheet.SheetImages.Records[static_cast<size_t>(f.Op(model::SheetEntryIndex{1}).EntityIndex)];
    EXPECT_EQ(image.Pos, (model::Point{1000, 2001}));
    EXPECT_TRUE(f.prompt.shown.empty());
}

// Two kinds of refusal: a file with a picture extension but no picture inside brings an error
// prompt, while one with an extension that is not accepted is turned away silently, so the prompt
// count stays at 1.
TEST(SheetDrop, AForeignFileThatIsNoPictureSaysSoAndAddsNothing) {
    DropFixture f;
    testing_support::WriteFile(f.dir / "fake.bmp", "no picture");
    EXPECT_FALSE(sheet_editor::DropForeignFile(f.pw, {(f.dir / "fake.bmp").string()}, 0, 0));
    ASSERT_EQ(f.prompt.shown.size(), 1u);
    EXPECT_EQ(f.prompt.shown[0].text, sheet_editor::kInvalidPicture);
    EXPECT_EQ(f.prompt.shown[0].icon, platform::PromptIcon::Error);
    EXPECT_EQ(f.Count(), 0);
    EXPECT_FALSE(sheet::HasSheetUndo(f.plan.sheet));
    EXPECT_FALSE(sheet_editor::DropForeignFile(f.pw, {(f.dir / "a.png").string()}, 0, 0));
    EXPECT_EQ(f.prompt.shown.size(), 1u);
}

// Uses the figures of the part drop above: the rectangle's corner (8500, 7000) is where the
// dropped part begins, so the preview and the landing agree.
TEST(SheetDrop, TheLandingRectangleIsCentredOnThePointer) {
    const sheet_editor::LandingRect r = sheet_editor::LandingRectAt(10000, 8000, 3000, 2000);
    EXPECT_EQ(r.left, 8500);
    EXPECT_EQ(r.top, 7000);
    EXPECT_EQ(r.width, 3000);
    EXPECT_EQ(r.height, 2000);
}

}  // namespace
