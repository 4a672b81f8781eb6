// The sheet window's part in the 3-D model of output ("3D描画" builds every time, its progress on
// the wait panel) and a sheet layer written as a bitmap file.
#include "sheet/editor/sheet_output_model.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <filesystem>
#include <memory>
#include <vector>

#include "model/sheet_layer_slots.h"
#include "sheet/engine/sheet_create.h"
#include "sheet_window_fixture.h"
#include "support/run_program.h"

namespace {

using sheet_editor_testing::SheetWindowFixture;

// The count lives outside the builder, so it adds up over all the builders a test makes and must
// outlive them. Each build reports a start, 50 percent and a failed end to its listener, if it has
// one.
class CountingBuilder final : public print::OutputBuilder {
  public:
    explicit CountingBuilder(int& builds) : builds_(builds) {}
    void Make3DAllData() override {
        ++builds_;
        if (listener != nullptr) {
            listener->Begin();
            int16_t percent = 50;
            listener->Progress(percent);
            // Reporting failure takes every click down the error path, which is why two clicks
            // leave two prompts.
            bool success = false;
            listener->Done(success);
        }
    }
    void SetListener(print::OutputBuilderEvents* l) override { listener = l; }
    print::OutputBuilderEvents* listener = nullptr;

  private:
    int& builds_;
};

TEST(SheetOutputModel, TheButtonBuildsEveryTimeWithItsProgressOnTheWaitPanel) {
    SheetWindowFixture f;
    print::OutputModel output;
    int builds = 0;
    // Holding every builder here keeps it alive after the window has let go of it, so its listener
    // can still be examined.
    std::vector<std::shared_ptr<CountingBuilder>> made;
    output.makeBuilder = [&]() -> std::shared_ptr<print::OutputBuilder> {
        made.push_back(std::make_shared<CountingBuilder>(builds));
        return made.back();
    };
    int extents = 0;
    f.w.services.output = &output;
    f.w.services.calcRitumenExtents = [&] { ++extents; };
    for (int click = 1; click <= 2; ++click) {
        f.plan.wide.PlaneCount = 200;
        // Set again on each pass because the click clears it to 0; otherwise the second pass would
        // find it cleared already and prove nothing.
        f.plan.wide.ViewImageValid = 0x1F;
        ASSERT_TRUE(sheet_editor::Command2_Click(f.w).ok());
        // Each click makes two builders but raises the count by one, so only one of them is run.
        EXPECT_EQ(builds, click);
        EXPECT_EQ(extents, click);
        EXPECT_EQ(f.plan.wide.ViewImageValid, 0);
        // The button's builder, then the redraw's, which gives the button's back.
        ASSERT_EQ(made.size(), 2u * click);
        // The first of the click's two builders: index 0 after the first click, index 2 after the
        // second.
        const std::shared_ptr<CountingBuilder>& own = made[made.size() - 2];
        EXPECT_EQ(output.PrintTDClass.get(), own.get()) << "the window's builder stays registered";
        EXPECT_EQ(own->listener, nullptr) << "but the window hears it no more";
    }
    // The panel keeps its last message and percentage after it is hidden, so both can be read
    // here; the 50 comes from the builder's single progress report.
    EXPECT_EQ(f.view.waitMessage, "３次元データ作成中．．．");
    EXPECT_EQ(f.view.waitPercent, 50);
    EXPECT_FALSE(f.view.waitShown);
    ASSERT_EQ(f.prompt.shown.size(), 2u);
    EXPECT_EQ(f.prompt.shown[0].text, "エラーにより中断しました。");
    EXPECT_GE(f.view.redraws, 2);
}

// The 24-bit colour depth a bitmap file's header states.
int BitmapBits(const std::filesystem::path& file) {
    // Returns 0 when the file cannot be opened, is shorter than 30 bytes or does not start with
    // BM, so no failure can pass for a real depth.
    QFile f(QString::fromStdString(file.string()));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QByteArray head = f.read(30);
    if (head.size() < 30 || !head.startsWith("BM")) return 0;
    // The depth is stored low byte first in bytes 28 and 29. The casts to unsigned stop a byte
    // above 127 from turning negative before the two are joined.
    return static_cast<uint8_t>(head[28]) | (static_cast<uint8_t>(head[29]) << 8);
}

TEST(SheetOutputModel, ALayerWithMarginsIsDrawnWithItsContentInsideThem) {
    SheetWindowFixture f;
    QTemporaryDir dir;
    const model::SheetLayerIndex figure = model::NewSheetLayer(f.plan.sheet, "備品図");
    f.plan.sheet.LayerTable.At(figure).Flags = model::kSheetLayerVisible;
    f.plan.sheet.LayerTable.At(figure).Scale = 0.01f;
    // AddSheetLine is given no layer and draws on the current one, so the figure is made current
    // just for the line. Going back to the page lets the later checks see that the export restores
    // it.
    model::SetCurSheetLayer(f.plan.sheet, figure);
    sheet::AddSheetLine(f.plan.sheet, {1000, 2000}, {4000, 3500}, 0, 0, 0);
    model::SetCurSheetLayer(f.plan.sheet, f.page);
    const std::filesystem::path file = std::filesystem::path(dir.path().toStdString()) / "figure.bmp";
    // The two fives are the margins and the 1 is the magnification.
    const platform::Result<sheet_editor::BitmapScale> drawn =
        sheet_editor::CadToBMP(f.w, {figure, file, 5, 5, 1, 0});
    ASSERT_TRUE(drawn.ok()) << drawn.error().message;
    const sheet_editor::BitmapScale& s = drawn.value();
    ASSERT_TRUE(s.drawn);
    // The line spans 3000 by 1500, and a margin of 283.46 on both sides adds 566.92, rounded to
    // 567.
    EXPECT_EQ(s.scaleWidth, 3000 + 567);
    EXPECT_EQ(s.scaleHeight, 1500 + 567);
    EXPECT_EQ(s.scaleLeft, 716);  // 1000 - 283.46 cut towards zero
    // 2000 less 283.46 is 1716.54, cut like the left edge.
    EXPECT_EQ(s.scaleTop, 1716);
    EXPECT_EQ(BitmapBits(file), 24);
    // The pixel size fits 15 units to a pixel: 3567 / 15 is 237.8 and 2067 / 15 is 137.8, giving
    // 238 by 138.
    EXPECT_EQ(QImageReader(QString::fromStdString(file.string())).size(), QSize(238, 138));
    EXPECT_EQ(model::GetCurSheetLayer(f.plan.sheet), f.page);
    EXPECT_EQ(f.print.BitmapMagnify, 0);

    // An empty layer writes nothing; a file that cannot be written fails, and both give back the layer.
    const model::SheetLayerIndex empty = model::NewSheetLayer(f.plan.sheet, "空");
    const std::filesystem::path none = std::filesystem::path(dir.path().toStdString()) / "none.bmp";
    const platform::Result<sheet_editor::BitmapScale> nothing =
        sheet_editor::CadToBMP(f.w, {empty, none, 5, 5, 1, 0});
    ASSERT_TRUE(nothing.ok());
    EXPECT_FALSE(nothing.value().drawn);
    EXPECT_FALSE(std::filesystem::exists(none));
    // The folder "no" is never created, so the file cannot be opened. The figure layer has
    // content, so this failure cannot be mistaken for the empty-layer case.
    const std::filesystem::path blocked = std::filesystem::path(dir.path().toStdString()) / "no" / "such.bmp";
    EXPECT_FALSE(sheet_editor::CadToBMP(f.w, {figure, blocked, 5, 5, 2, 0}).ok());
    EXPECT_EQ(model::GetCurSheetLayer(f.plan.sheet), f.page);
    // The failed export asked for magnification 2, so a value left behind would show up here.
    EXPECT_EQ(f.print.BitmapMagnify, 0);
}

TEST(SheetOutputModel, APaperPageIsAboutTheScreensA4AndTwiceThatMagnified) {
    SheetWindowFixture f;
    QTemporaryDir dir;
    // The page bitmaps of an unchanged plan build nothing.
    print::OutputModel output;
    int builds = 0;
    output.makeBuilder = [&]() -> std::shared_ptr<print::OutputBuilder> {
        return std::make_shared<CountingBuilder>(builds);
    };
    // A builder is registered before the first export, so the pages have one at hand and the count
    // of 0 at the end covers all four exports.
    print::SetPrintTDClass(output, output.makeBuilder());
    f.w.services.output = &output;
    f.plan.wide.PlaneCount = 200;
    // A4 is 210 by 297 mm, which at 96 dots per inch is 793.7 by 1122.5 pixels, and 1587.4 by
    // 2245.0 when doubled; the tolerance of 2 absorbs the rounding. Magnifications of 0 and -3
    // must give the same size as 1.
    struct Case {
        float magnify;
        QSize pixels;
    };
    for (const Case& c : {Case{1, QSize(794, 1123)}, Case{2, QSize(1588, 2245)}, Case{0, QSize(794, 1123)},
                          Case{-3, QSize(794, 1123)}}) {
        // Every pass writes the same file name, so an export has to replace the one before; a
        // doubled picture left in place would fail the third case.
        const std::filesystem::path file = std::filesystem::path(dir.path().toStdString()) / "page.bmp";
        const platform::Result<sheet_editor::BitmapScale> drawn =
            sheet_editor::CadToBMP(f.w, {f.page, file, 0, 0, c.magnify, 1});
        ASSERT_TRUE(drawn.ok()) << drawn.error().message;
        const QSize size = QImageReader(QString::fromStdString(file.string())).size();
        EXPECT_NEAR(size.width(), c.pixels.width(), 2) << c.magnify;
        EXPECT_NEAR(size.height(), c.pixels.height(), 2) << c.magnify;
        EXPECT_EQ(BitmapBits(file), 24);
        // ImageMagick reads a Windows bitmap of that size at 8 bits per channel.
        const std::string seen =
            testing_support::RunProgram({"identify", "-format", "%m %w %h %z", file.string()});
        // The size Qt read is compared exactly here, so both readers must agree on the header even
        // where the expected size has a tolerance.
        EXPECT_EQ(seen, "BMP3 " + std::to_string(size.width()) + " " + std::to_string(size.height()) + " 8")
            << c.magnify;
    }
    EXPECT_EQ(builds, 0);
}

}  // namespace
