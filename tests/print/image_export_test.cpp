// The plan as a picture file: the output sizes at 96 dpi, the frame of a floor, the names and formats of
// the files as ImageMagick's identify reads them, and the mobile preset's search under its limit.
#include "print/image_export.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "editor/editor_fixture.h"
#include "editor/plugins.h"
#include "model/element_builders.h"
#include "model/element_store.h"
#include "planview/element_draw.h"
#include "print/elevation_fake_renderer.h"
#include "print/image_file.h"
#include "print/print_plugin.h"
#include "print/print_run.h"
#include "print/view_image_sizes.h"
#include "support/gui_app.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace {

using print::FileType;
using print::ImageExportOptions;
using print::PlanFrame;
using print::SizeOption;

// Declaration order matters: the application object comes first because Qt's drawing needs it, and
// `parts`, built on the plugins and editor of `f`, is declared after `f` and so destroyed before
// it. The print plugin and the room painter are registered before `parts` is built.
struct PictureFixture {
    PictureFixture() {
        print::Register(f.plugins);
        // Rooms are drawn as their outline crossed in red, so pictures of them hold colour and something to
        // compress.
        f.plugins.Painters().Add(model::KindRoom, [](const planview::ElementDraw& d) {
            const auto p = model::ElementVertices(d.element);
            // The diagonal below reads p[2], so an outline of fewer than three points is left
            // undrawn.
            if (p.size() < 3) return;
            for (size_t i = 0; i < p.size(); ++i) {
                // The modulo closes the outline: with four corners, i = 3 joins p[3] to p[0].
                const model::Point a = p[i], b = p[(i + 1) % p.size()];
                d.ctx.target.Line(a.x, a.y, b.x, b.y);
            }
            // Colours are 0xBBGGRR here, so 0x0000FF is red, the reverse of qRgb's order.
            d.ctx.target.Line(p[0].x, p[0].y, p[2].x, p[2].y, 0x0000FF);
        });
        parts = std::make_unique<editor::WindowParts>(f.plugins, f.editor);
    }
    // The corners run around the rectangle, which makes p[0] and p[2] opposite ones, as the
    // painter's diagonal expects. Coordinates are in millimetres.
    void Room(model::LayerIndex layer, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
        model_testing::AddElement(f.plan, layer, model::KindRoom, {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
    }
    // The inputs live in a member so that they outlast this call. Another call frees the previous
    // object, so a test takes the result once and reuses it. The 96 is the resolution in dpi.
    print::ImageSizeInputs Inputs() {
        metafile = std::make_unique<print::MetaFileInputs>(
            print::MetaFileInputs{f.plan,
                                  f.app,
                                  f.plugins.PlanPainters(f.app),
                                  f.plugins.Keep<print::PrintFigureSource>(),
                                  f.plugins.Keep<print::PrintRun>(),
                                  false,
                                  {}});
        return {*metafile, work, 96};
    }

    testing_support::GuiApp gui;
    testing_support::TempDir dir;
    editor_testing::EditorFixture f;
    std::unique_ptr<editor::WindowParts> parts;
    std::unique_ptr<print::MetaFileInputs> metafile;
    print::WorkPicture work;
};

std::string Identify(const std::filesystem::path& file, const char* format) {
    return testing_support::RunProgram({"identify", "-format", format, file.string()});
}

TEST(ImageSizes, TheScreenAndPrintSizesAndTheFittedScale) {
    struct Scaled {
        double width, height, factor;
        // At 1:100, 10,400 mm become 104 mm on paper, and 104 / 25.4 x 96 gives 393 pixels. Four
        // times the 60,400 mm would pass 9,000 pixels, so the longer side is held at 2048 and the
        // other follows: 2048 x 8,400 / 60,400 = 285.
        int w, h;
    };
    // 10,000 x 8,000 with the 200 mm margins; a plan 60 m wide at four times; within the limit.
    const Scaled scaled[] = {{10400, 8400, 1, 393, 317},
                             {10400, 8400, 4, 1572, 1270},
                             {60400, 8400, 4, 2048, 285},
                             {8400, 60400, 4, 285, 2048}};
    for (const Scaled& c : scaled)
        EXPECT_EQ(print::ScaledPixels(PlanFrame{true, 0, 0, c.width, c.height}, c.factor, 96),
                  QSize(c.w, c.h))
            << c.width << " x " << c.factor;

    struct Fitted {
        int32_t w, h;
        double width, height, left, top;
    };
    const PlanFrame frame{true, -200, -200, 12000, 9000};
    // The axis needing more millimetres per pixel sets the scale and the other is centred. At 300
    // x 400, 12,000 / 300 = 40 mm per pixel makes the height 16,000; the surplus of 7,000 is
    // halved, so top is -200 - 3,500 = -3,700.
    const Fitted fitted[] = {{400, 300, 12000, 9000, -200, -200},    // 30 mm per pixel, no band
                             {400, 400, 12000, 12000, -200, -1700},  // equal bands above and below
                             {300, 400, 12000, 16000, -200, -3700}};
    for (const Fitted& c : fitted) {
        const print::UserScale s = print::FittedScale(frame, c.w, c.h);
        EXPECT_DOUBLE_EQ(s.width, c.width) << c.w << " x " << c.h;
        EXPECT_DOUBLE_EQ(s.height, c.height) << c.w << " x " << c.h;
        EXPECT_DOUBLE_EQ(s.left, c.left);
        EXPECT_DOUBLE_EQ(s.top, c.top);
    }
    // Past the 32-bit products: 214,769 mm at 9999 pixels.
    const print::UserScale wide = print::FittedScale(PlanFrame{true, 0, 0, 214769, 1000}, 9999, 9999);
    // The picture is square, so the height grows from 1,000 to the full width.
    EXPECT_DOUBLE_EQ(wide.width, 214769);
    EXPECT_DOUBLE_EQ(wide.height, 214769);
}

TEST(ImageSizes, TheFrameSpansEveryFloorAndDimensionsWidenItAroundTheFloor) {
    PictureFixture x;
    x.Room(model::LayerRoom1, 0, 0, 10000, 8000);
    x.Room(model::LayerRoom2, 2000, 2000, 6000, 5000);
    print::MetaFileOptions o;
    const print::ImageSizeInputs in = x.Inputs();
    o.floor = 1;
    const PlanFrame one = print::HeimenFrame(in.metafile, o);
    o.floor = 2;
    const PlanFrame two = print::HeimenFrame(in.metafile, o);
    // Floor 1's room is 10,000 mm wide and gets 200 mm on both sides. Floor 2's room is only 4,000
    // wide, yet its frame is the same, which keeps the floors' pictures aligned.
    EXPECT_EQ(one.width, 10400);
    EXPECT_EQ(one.height, 8400);
    EXPECT_EQ(two.left, one.left);
    EXPECT_EQ(two.width, one.width);
    o.sunpou = true;
    const PlanFrame dims = print::HeimenFrame(in.metafile, o);
    EXPECT_EQ(dims.left, -500);  // floor 2's rooms less 2,500 reach past the 200 mm margin
    // The dimension band of floor 2 reaches from 2,000 - 2,500 = -500 to 8,500, while the common
    // frame ends at 10,200 on the right. The union is 10,700 wide.
    EXPECT_EQ(dims.width, 10700);
    o.floor = 1;
    const PlanFrame dims1 = print::HeimenFrame(in.metafile, o);
    EXPECT_EQ(dims1.left, -2500);
    // Floor 1's own band passes the common frame on both sides: -2,500 to 12,500.
    EXPECT_EQ(dims1.width, 15000);
    // The screen size of it is drawn; the zoom is back afterwards.
    print::PrintRun& run = x.f.plugins.Keep<print::PrintRun>();
    // An odd value that drawing would hardly arrive at by itself, so finding it again below shows
    // that it was put back.
    run.FigureSettings.ZoomX = 12.345;
    o.sunpou = false;
    const QImage screen = print::MakePrinterSizeHeimen(in, o, 1);
    EXPECT_EQ(screen.size(), QSize(393, 317));
    EXPECT_EQ(run.FigureSettings.ZoomX, 12.345);
    EXPECT_TRUE(run.FigureSettings.FigDispHasira);
    // The 250 x 250 option gives what its caption says.
    ImageExportOptions small;
    small.size = SizeOption::Small;
    // The size is fixed, so it does not follow the 10,400 x 8,400 proportions of the frame.
    EXPECT_EQ(print::DrawBySize(in, small, 1).image.size(), QSize(250, 250));
}

TEST(ImageFiles, IdentifyReadsTheTypeSizeResolutionAndQuality) {
    PictureFixture x;
    x.Room(model::LayerRoom1, 0, 0, 10000, 8000);
    const print::ImageSizeInputs in = x.Inputs();
    ImageExportOptions o;
    print::SelectSize(o, SizeOption::Typed);
    print::SetSizeText(o, 0, "800");
    print::SetSizeText(o, 1, "600");
    // The first four quality stops.
    const int qualities[] = {100, 75, 50, 25};
    for (int stop = 0; stop < 4; ++stop) {
        // Moving the slider up lowers the quality: stop 0 gives 100, and one kSliderStep further
        // gives 75.
        o.slider = stop * print::kSliderStep;
        const auto file = x.dir / ("plan" + std::to_string(stop) + ".jpg");
        ASSERT_TRUE(print::SavePicture(in, o, 1, file).status);
        EXPECT_EQ(Identify(file, "%m %wx%h %x %U %Q"),
                  "JPEG 800x600 96 PixelsPerInch " + std::to_string(qualities[stop]));
    }
    print::SelectFileType(o, FileType::Bmp);
    const auto bmp = x.dir / "plan.bmp";
    ASSERT_TRUE(print::SavePicture(in, o, 1, bmp).status);
    // Three channels of 8 bits, no palette: 24-bit true colour.
    EXPECT_EQ(Identify(bmp, "%m %wx%h %r %z %[channels]"), "BMP3 800x600 DirectClass sRGB  8 srgb");
    const std::string header = testing_support::ReadFile(bmp);
    ASSERT_GT(header.size(), 30u);
    // The 14-byte file header is followed by the info header, whose 16-bit depth field lies 14
    // bytes in, at offset 28; its low byte holds the 24. The size check above keeps the index in
    // range.
    EXPECT_EQ(static_cast<int>(static_cast<unsigned char>(header[28])), 24);  // bits per pixel

    // A picture name's ending decides between JPEG and bitmap; other names take the selected type.
    EXPECT_EQ(print::TypeOfChosenName("/d/plan.jpg", FileType::Bmp), FileType::Jpg);
    EXPECT_EQ(print::TypeOfChosenName("/d/PLAN.JPEG", FileType::Bmp), FileType::Jpg);
    EXPECT_EQ(print::TypeOfChosenName("/d/plan.bmp", FileType::Jpg), FileType::Bmp);
    EXPECT_EQ(print::TypeOfChosenName("/d/plan", FileType::Jpg), FileType::Jpg);
    EXPECT_EQ(print::TypeOfChosenName("/d/plan.png", FileType::Bmp), FileType::Bmp);
    // With EMF selected the ending has no say, unlike the bitmap case above, where .jpg wins.
    EXPECT_EQ(print::TypeOfChosenName("/d/plan.jpg", FileType::Emf), FileType::Emf);
    // An ending that already fits the type stays as typed, .jpeg and capitals included. A
    // different one is replaced, and a missing one is added.
    EXPECT_EQ(print::PictureTarget("/d/plan.jpeg", FileType::Jpg), "/d/plan.jpeg");
    EXPECT_EQ(print::PictureTarget("/d/PLAN.JPG", FileType::Jpg), "/d/PLAN.JPG");
    EXPECT_EQ(print::PictureTarget("/d/plan.jpg", FileType::Bmp), "/d/plan.bmp");
    EXPECT_EQ(print::PictureTarget("/d/plan", FileType::Jpg), "/d/plan.jpg");
    EXPECT_EQ(print::PictureTarget("/d/plan.png", FileType::Emf), "/d/plan.emf");
    // The options still hold BMP from the step above. The .jpeg name must survive the save, since
    // Identify opens exactly that path.
    print::SelectFileType(o, FileType::Jpg);
    const auto jpeg = x.dir / "plan.jpeg";
    ASSERT_TRUE(print::SavePicture(in, o, 1, jpeg).status);
    EXPECT_EQ(Identify(jpeg, "%m"), "JPEG");
}

TEST(ImageFiles, ThePreviewTakesTheTypedSizesProportions) {
    ImageExportOptions o;
    print::SelectSize(o, print::SizeOption::Typed);
    struct Case {
        const char *w, *h;
        QSize pixels;
    };
    // The longer side fills the 186 pixels and the other is scaled: 186 x 480 / 640 = 139.5,
    // rounded to 140. For 9999 x 10 the result would be 0.19, so it is held at 1. Text that is no
    // number gives the full square.
    for (const Case& c : {Case{"640", "480", QSize(186, 140)}, Case{"300", "600", QSize(93, 186)},
                          Case{"9999", "10", QSize(186, 1)}, Case{"abc", "480", QSize(186, 186)}}) {
        print::SetSizeText(o, 0, c.w);
        print::SetSizeText(o, 1, c.h);
        EXPECT_EQ(print::PreviewPixels(o, 186), c.pixels) << c.w << " x " << c.h;
    }
    print::SelectSize(o, print::SizeOption::Screen);
    EXPECT_EQ(print::PreviewPixels(o, 186), QSize(186, 186));
}

TEST(ImageFiles, AStoppedWriteLeavesNoFileAndTheOldTargetAlone) {
    PictureFixture x;
    x.Room(model::LayerRoom1, 0, 0, 10000, 8000);
    const print::ImageSizeInputs in = x.Inputs();
    ImageExportOptions o;
    const auto target = x.dir / "old.jpg";
    testing_support::WriteFile(target, "old");
    print::SaveProgress stop;
    // Returning false stops the write, which happens here at the first report of 50 percent or
    // more.
    stop.written = [](int percent) { return percent < 50; };
    const print::SaveResult r = print::SavePicture(in, o, 1, target, stop);
    EXPECT_TRUE(r.stopped);
    EXPECT_EQ(testing_support::ReadFile(target), "old");
    // The old target must be the sole entry, so a partly written file under another name would
    // also fail the test.
    for (const auto& entry : std::filesystem::directory_iterator(x.dir.path()))
        EXPECT_EQ(entry.path().filename(), "old.jpg") << entry.path();
}

TEST(ImageFiles, TheMobileSearchWritesTheFirstStopUnderItsLimit) {
    testing_support::GuiApp gui;
    testing_support::TempDir dir;
    // A busy picture whose best JPEG is well over 7,500 bytes.
    QImage image(120, 120, QImage::Format_RGB32);
    // The fixed seed makes the noise, and with it the encoded sizes, repeatable. Noise compresses
    // badly, which keeps the best quality above the limit.
    std::mt19937 rng(7);
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 120; ++x) image.setPixel(x, y, rng() | 0xFF000000u);
    const auto best = print::EncodePicture(image, FileType::Jpg, 2, 96);
    ASSERT_TRUE(best);
    ASSERT_GT(best.value().size(), 7500u);
    const print::MobilePicture found = print::SearchMobileQuality(image, print::MobileLimit(7), 96);
    EXPECT_LT(found.file.size(), 7500u);
    // Above 0 means that at least one better stop was tried and found too large.
    EXPECT_GT(found.slider, 0);
    // The file found was encoded at `slider` + 2, as the quality check below confirms, so `slider`
    // + 1 is the stop just before it. That one must miss the limit, or the search went too far.
    const auto before = print::EncodePicture(image, FileType::Jpg, found.slider + 1, 96);
    ASSERT_TRUE(before);
    // Whole hundreds are compared: 7,500 / 100 is 75, while 7,499 / 100 is cut to 74.
    EXPECT_GE(before.value().size() / 100, 75u);
    ASSERT_TRUE(print::WritePictureFile(dir / "m.jpg", found.file));
    EXPECT_EQ(Identify(dir / "m.jpg", "%m %wx%h %Q"),
              "JPEG 120x120 " + std::to_string(print::JpegQuality(found.slider + 2)));
    EXPECT_LT(std::filesystem::file_size(dir / "m.jpg"), 7500u);
}

}  // namespace

namespace {

// The perspective and elevation routines of the export, driven with a recording renderer.
struct ViewFixture : PictureFixture {
    // The lambda reads `stop` when it is called, so a test can change the flag after the inputs
    // are built. It holds `this`, so the inputs must not outlive the fixture.
    print::ViewSizeInputs Views() {
        return {f.plan, renderer, work, 96, [this] { return stop; }};
    }
    print_testing::FakeElevationRenderer renderer;
    bool stop = false;
};

TEST(ViewImageSizes, AnElevationIsRenderedAtTheScreensOneToHundredTimesTheFactor) {
    ViewFixture x;
    // 9 x 6 metres, 7 metres high: with the 100 mm margins 9.2 x 6.2 metres across, 7.1 high.
    x.renderer.box = {0, 0, 0, 9000, 7000, 6000};
    x.renderer.fill = 0x00FF00;
    struct Case {
        int16_t side;
        double factor;
        QSize pixels;
        int16_t angle;
        double across;
    };
    // Side 1 looks across the 6.2 m depth, side 4 is side 0 again; at 96 dpi 15 twips a pixel, 567
    // twips a metre at 1:100.
    for (const Case& c : {Case{1, 1, QSize(234, 268), 90, 6200}, Case{4, 1, QSize(348, 268), 0, 9200},
                          Case{0, 4, QSize(1391, 1074), 0, 9200}, Case{2, 0.5, QSize(174, 134), 180, 9200}}) {
        SCOPED_TRACE(c.side);
        x.renderer.calls.clear();
        const QImage image = print::MakePrinterSizeRitumen(x.Views(), c.side, c.factor);
        EXPECT_EQ(image.size(), c.pixels);
        EXPECT_EQ(image.pixel(3, 3), qRgb(0, 0xFF, 0));
        // The order is part of the check: the state is saved before anything is changed, and the
        // background goes to 0 for the render and to 7 after it. The eye stands at half the
        // height, 7,100 / 2 = 3,550.
        EXPECT_EQ(
            x.renderer.calls,
            (std::vector<std::string>{"save", "parallel 0", "shading 0", "attach", "background 0", "eye 3550",
                                      "scale", "render " + std::to_string(c.angle), "background 7"}));
        // The scale is in pixels per millimetre and comes from the rounded width, for example 234
        // / 6,200.
        EXPECT_DOUBLE_EQ(x.renderer.scale, c.pixels.width() / c.across);
    }
    // 60 metres across at four times: the width is held at 2048, the height keeps the proportion.
    x.renderer.box = {0, 0, 0, 60000, 7000, 6000};
    // 60,200 mm with the margins, so the height is 2048 x 7,100 / 60,200 = 242.
    EXPECT_EQ(print::MakePrinterSizeRitumen(x.Views(), 0, 4).size(), QSize(2048, 242));
    // A stop during the render, or asked for meanwhile, keeps the picture out; no scene, no picture.
    x.renderer.stopNext = true;
    EXPECT_TRUE(print::MakePrinterSizeRitumen(x.Views(), 0, 1).isNull());
    x.stop = true;
    EXPECT_TRUE(print::MakePrinterSizeRitumen(x.Views(), 0, 1).isNull());
    // Cleared first, so that the empty picture below cannot come from this flag.
    x.stop = false;
    x.renderer.opens = false;
    EXPECT_TRUE(print::MakePrinterSizeRitumen(x.Views(), 0, 1).isNull());
}

TEST(ViewImageSizes, APerspectiveIsRenderedAtTheViewPicturesSizeTimesTheFactor) {
    ViewFixture x;
    x.renderer.savedAngle = 0.5;  // radians: 29 degrees
    x.renderer.fill = 0xFF0000;
    const QImage image = print::MakePrinterSizePers(x.Views(), QSize(404, 304), 4);
    // Four pixels come off each side length before the factor applies: (404 - 4) x 4 = 1600 and
    // (304 - 4) x 4 = 1200.
    EXPECT_EQ(image.size(), QSize(1600, 1200));
    EXPECT_EQ(image.pixel(3, 3), qRgb(0, 0, 0xFF));
    EXPECT_EQ(x.renderer.calls, (std::vector<std::string>{"save", "restore 1600x1200", "render 29"}));
    // 1000 x 600 at four times is 4000 x 2400; held at 2048 wide, the height becomes 1228.8,
    // rounded to 1229.
    EXPECT_EQ(print::MakePrinterSizePers(x.Views(), QSize(1004, 604), 4).size(), QSize(2048, 1229));
    x.renderer.hasView = false;
    EXPECT_TRUE(print::MakePrinterSizePers(x.Views(), QSize(404, 304), 1).isNull());
}

TEST(ViewImageSizes, TheSizeOptionsOfThePerspectiveAndElevationModes) {
    ViewFixture x;
    x.renderer.box = {0, 0, 0, 9000, 7000, 6000};
    QImage view(404, 304, QImage::Format_RGB32);
    view.fill(qRgb(1, 2, 3));
    ImageExportOptions o;
    const print::ImageSizeInputs plan = x.Inputs();
    // Selects the size in the shared options before drawing. Kind 0 is the perspective, and kind 2
    // the elevation of side 1.
    const auto drawn = [&](print::SizeOption size, int16_t kind) {
        print::SelectSize(o, size);
        return print::DrawViewBySize(x.Views(), plan, o, kind, 1, view).image;
    };
    // The perspective: the view picture as it is, four times, or 1 / sqrt(2) of it.
    EXPECT_EQ(drawn(print::SizeOption::Screen, 0), view);
    EXPECT_EQ(drawn(print::SizeOption::Small, 0), view);
    EXPECT_EQ(drawn(print::SizeOption::Print, 0).size(), QSize(1600, 1200));
    // 400 / sqrt(2) = 282.8 and 300 / sqrt(2) = 212.1; here too the four pixels are taken off
    // first.
    EXPECT_EQ(drawn(print::SizeOption::Medium, 0).size(), QSize(283, 212));
    // The elevation of side 1 at 1, 4, 0.5 and 1 / sqrt(2).
    EXPECT_EQ(drawn(print::SizeOption::Screen, 2).size(), QSize(234, 268));
    EXPECT_EQ(drawn(print::SizeOption::Print, 2).size(), QSize(937, 1074));
    // Small means half for an elevation, whereas the perspective above returns the view picture
    // unchanged.
    EXPECT_EQ(drawn(print::SizeOption::Small, 2).size(), QSize(117, 134));
    EXPECT_EQ(drawn(print::SizeOption::Medium, 2).size(), QSize(166, 190));
    // The typed size runs the plan's routine with no floor: a white picture of that size.
    print::SetSizeText(o, 0, "320");
    print::SetSizeText(o, 1, "200");
    for (int16_t kind : {0, 2}) {
        // Selecting the typed size again keeps the two texts set above.
        const QImage typed = drawn(print::SizeOption::Typed, kind);
        EXPECT_EQ(typed.size(), QSize(320, 200));
        EXPECT_EQ(typed.pixel(160, 100), qRgb(0xFF, 0xFF, 0xFF));
    }
}

}  // namespace
