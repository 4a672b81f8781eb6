// Elevation figures: the box of each side, the three paths (printer, cached screen picture, magnified),
// the render sequence, the depth settings and the ground line, over a renderer that only records.
#include "print/elevation_figures.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>

#include "elevation_fake_renderer.h"
#include "model/plan.h"
#include "platform/canvas_painter.h"
#include "platform/canvas_recording.h"
#include "support/gui_app.h"

namespace {

using print::ViewImageRect;

// A model that can be drawn: ready flag and plane count are both nonzero, and clearing either
// makes the preparation fail. The box starts 300 below the ground so that the tests can tell
// height above ground from full height.
struct ElevationFixture {
    ElevationFixture() {
        plan.wide.Model3DReady = -1;
        plan.wide.PlaneCount = 40;
        renderer.box = {0, -300, 0, 5000, 4000, 3000};
    }
    // The inputs refer to the fixture's members, so a test may change the run or plan afterwards
    // and the next draw sees it. The null last member means no settings store.
    print::ElevationInputs Inputs() { return {plan, run, pictures, &renderer, nullptr}; }

    testing_support::GuiApp gui;
    model::Plan plan;
    print::PrintRun run;
    print::ElevationPictures pictures;
    print_testing::FakeElevationRenderer renderer;
};

// The PaintPicture lines of a recording.
std::vector<std::string> Paints(const platform::RecordingCanvas& canvas) {
    std::vector<std::string> out;
    for (const std::string& line : canvas.Lines())
        if (line.starts_with("PaintPicture")) out.push_back(line);
    return out;
}

TEST(ElevationFigures, SidesTakeTheirWidthFromTheWidenedRangeAcrossTheView) {
    struct Case {
        int16_t slot;
        int32_t width;  // x 0..5000 and z 0..3000, each widened by 100 on both sides
        int16_t angle;
    };
    // Slots 0 and 2 look along z and span x, 5000 + 2 * 100 = 5200; slots 1 and 3 span z, 3000 + 2
    // * 100 = 3200. The height is not widened, and its lower end is raised from -300 to 0.
    for (const Case c : {Case{0, 5200, 0}, Case{1, 3200, 90}, Case{2, 5200, 180}, Case{3, 3200, 270}}) {
        const print::ElevationBox box = print::RitumenBox({0, -300, 0, 5000, 4000, 3000}, c.slot);
        EXPECT_EQ(box.W, c.width) << c.slot;
        EXPECT_EQ(box.H, 4000) << "from the ground, not from the lowest vertex";
        EXPECT_EQ(box.angle, c.angle);
        EXPECT_EQ(box.bounds.minY, 0);
    }
    ElevationFixture f;
    f.run.FigureSettings.FigRitumenScale10 = 1000;
    print::ElevationInputs in = f.Inputs();
    ASSERT_TRUE(print::PrepareRitumenViews(in));
    // Each slot has its own bit, and the order is not ascending: slot 0 owns 4, slot 1 owns 2,
    // slot 2 owns 8 and slot 3 owns 1. The cache mask ViewImageValid uses these same bits.
    EXPECT_EQ(f.run.ViewSlotBits, (std::array<int16_t, 5>{4, 2, 8, 1, 16}));
    EXPECT_EQ(f.run.ViewFigureExtents[1].right, 3200);
    EXPECT_EQ(f.run.ViewFigureExtents[1].bottom, 4000);
    // 5200 / (1000 / 567) = 2948.4; 4000 / (1000 / 567) = 2268.
    EXPECT_EQ(f.run.ViewImageExtents[0].right, 2948);
    EXPECT_EQ(f.run.ViewImageExtents[0].bottom, 2268);
}

TEST(ElevationFigures, WithoutAModelNothingChangesAndPerspectivesAreNeverDrawn) {
    for (const int variant : {0, 1, 2}) {
        ElevationFixture f;
        if (variant == 0) f.plan.wide.Model3DReady = 0;
        if (variant == 1) f.plan.wide.PlaneCount = 0;
        if (variant == 2) f.renderer.opens = false;
        // Recognisable values in slot 2 show whether a failed preparation or the extent
        // calculation overwrites earlier results.
        f.run.ViewFigureExtents[2] = {0, 0, 11, 22};
        f.run.ViewImageExtents[2] = {0, 0, 33, 44};
        print::ElevationInputs in = f.Inputs();
        EXPECT_FALSE(print::PrepareRitumenViews(in)) << variant;
        // The slot bits are filled in even though the preparation fails.
        EXPECT_EQ(f.run.ViewSlotBits[4], 16);
        print::CalcRitumenExtents(in);
        EXPECT_EQ(f.run.ViewFigureExtents[2].right, 11);
        EXPECT_EQ(f.run.ViewImageExtents[2].bottom, 44);
    }
    print::PrintRun run;
    // The second call checks that repeating the initialisation gives the same result and leaves
    // the bits in place.
    EXPECT_FALSE(print::InitRitumenSides(run));
    EXPECT_FALSE(print::InitRitumenSides(run));
    EXPECT_EQ(run.ViewSlotBits[0], 4);
}

TEST(ElevationFigures, PrinterFramesRenderAtMostAThousandAndTwentyFourPixels) {
    // The longer side is brought to 1024 and the other follows in proportion: 1500 * 1024 / 3000 =
    // 512, and 800 * 1024 / 2400 = 341.3 gives 341. A picture within the limit is not enlarged.
    EXPECT_EQ(print::LimitPrinterImage(3000, 1500), QSize(1024, 512));
    EXPECT_EQ(print::LimitPrinterImage(800, 2400), QSize(341, 1024));
    EXPECT_EQ(print::LimitPrinterImage(900, 700), QSize(900, 700));
    struct Case {
        print::SceneBox box;  // at a scale of 567 the image extents are the elevation in twips
        QSize rendered;
    };
    // 600 dpi: 2.4 twips per printer pixel; 7200 x 3600 twips are 3000 x 1500 pixels.
    for (const Case& c : {Case{{0, 0, 0, 7000, 3600, 100}, QSize(1024, 512)},
                          Case{{0, 0, 0, 1720, 5760, 100}, QSize(341, 1024)}}) {
        ElevationFixture f;
        f.renderer.box = c.box;
        f.run.FigureSettings.FigRitumenScale10 = 567;
        // All slot bits are set, as if every side were already cached.
        f.plan.wide.ViewImageValid = 0xFF;
        platform::RecordingCanvas printer(QSize(5000, 7000), platform::DeviceKind::Printer, 600);
        printer.SetScaleMode(platform::ScaleUnits::Twips);
        print::ElevationInputs in = f.Inputs();
        print::DrawRitumenToCanvas(in, printer, 0);
        ASSERT_EQ(f.renderer.attached.size(), 1u) << "the printer always renders, whatever the cache says";
        EXPECT_EQ(f.renderer.attached[0], c.rendered);
        EXPECT_EQ(f.plan.wide.ViewImageValid, 0xFF);
        EXPECT_EQ(f.pictures.Picture4[0], nullptr) << "nor does it fill the cache";
        EXPECT_EQ(Paints(printer).size(), 1u);
        // Pixels per millimetre: the picture's width over the frame's, at the figure scale.
        const double frame = c.box.maxX + 200;
        // For the first box this is 1024 / 7200, about 0.142. The scale has to follow the reduced
        // picture, not the 3000 printer pixels, or the house would not fit the frame.
        EXPECT_NEAR(f.renderer.scale, c.rendered.width() * 567.0 / 567 / frame, 1e-9);
    }
}

TEST(ElevationFigures, TheRenderSequenceAndTheDepthSettings) {
    QTemporaryDir dir;
    struct Case {
        const char* mode;  // none: not stored
        const char* begin;
        const char* expect;
    };
    // Any nonzero mode counts as 1, and text that is no number reads as 0. A begin that is not
    // stored gives 5000, which differs from a stored but unreadable one, which gives 0.
    for (const Case& c : {Case{"2", nullptr, "depth 1 5000 5000"}, Case{"0", "800", "depth 0 800 5000"},
                          Case{"deep", "x", "depth 0 0 5000"}, Case{nullptr, nullptr, "depth 0 5000 5000"}}) {
        const std::filesystem::path file = std::filesystem::path(dir.path().toStdString()) / "s.ini";
        // Without this, the begin of 800 saved by the second case would still be there for the
        // last case, which expects the default.
        std::filesystem::remove(file);
        platform::SettingsStore store(file);
        if (c.mode != nullptr) {
            ASSERT_TRUE(store.Save("BRASKO2", "Zumen", "rDepthMode", c.mode).ok());
        }
        if (c.begin != nullptr) {
            ASSERT_TRUE(store.Save("BRASKO2", "Zumen", "rDepthBegin", c.begin).ok());
        }
        ElevationFixture f;
        print::ElevationInputs in{f.plan, f.run, f.pictures, &f.renderer, &store};
        platform::RecordingCanvas screen;
        print::DrawRitumenToCanvas(in, screen, 3);
        // The list fixes the order as well as the values: depth and modes come before the picture
        // is attached, the camera after it. The closing background 7 is the mode the fake handed
        // back when 0 was set, so the renderer is left as it was found.
        const std::vector<std::string> expected{c.expect,       "parallel 0", "shading 0",   "naikan 0",
                                                "background 0", "attach",     "eye 2000",    "angleX 0",
                                                "scale",        "render 270", "background 7"};
        EXPECT_EQ(f.renderer.calls, expected) << c.expect;
    }
}

TEST(ElevationFigures, AScreenPictureIsRenderedOnceAndStretchedAfterwards) {
    ElevationFixture f;
    f.run.FigureSettings.FigRitumenScale10 = 1000;
    print::ElevationInputs in = f.Inputs();
    platform::RecordingCanvas screen;
    screen.SetScaleMode(platform::ScaleUnits::Twips);
    // The first draw fills the cache. The picture's height follows the same rule as its width:
    // (4000 + 1) / (1000 / 567) = 2268.6 twips, or 151 pixels.
    print::DrawRitumenToCanvas(in, screen, 1);
    ASSERT_EQ(f.renderer.renders, 1);
    // 1:100 whatever the figure scale: (3200 + 1) / (1000 / 567) twips, 15 to a pixel.
    EXPECT_EQ(f.renderer.attached[0], QSize(121, 151));
    EXPECT_NEAR(f.renderer.scale, 567.0 / 1000 / 15, 1e-12);
    EXPECT_EQ(f.plan.wide.ViewImageValid, 2);
    EXPECT_EQ(f.run.ViewImageExtents[1].right, 1815);  // (3200 + 1) / (1000 / 567) = 1814.97

    // Doubling the scale figure halves the drawing on paper, but the cached picture does not
    // depend on it and only needs stretching.
    f.run.FigureSettings.FigRitumenScale10 = 2000;
    // Drops the first draw's paint, so that the count below covers the second draw alone.
    screen.ClearLog();
    print::DrawRitumenToCanvas(in, screen, 1);
    EXPECT_EQ(f.renderer.renders, 1) << "painted from the cache";
    EXPECT_EQ(f.run.ViewImageExtents[1].right, 907);  // 3200 / (2000 / 567) = 907.2
    const std::vector<std::string> paints = Paints(screen);
    ASSERT_EQ(paints.size(), 1u);
    // The painted width is one more than the right edge of 907.
    EXPECT_NE(paints[0].find("908"), std::string::npos) << paints[0];

    // Another side has a bit of its own.
    print::DrawRitumenToCanvas(in, screen, 0);
    EXPECT_EQ(f.renderer.renders, 2);
    // Slot 0 adds its bit 4 to the 2 of slot 1, which stays valid.
    EXPECT_EQ(f.plan.wide.ViewImageValid, 6);
}

TEST(ElevationFigures, ARenderEndedByAStopIsRenderedAgainNextTime) {
    ElevationFixture f;
    print::ElevationInputs in = f.Inputs();
    platform::RecordingCanvas screen;
    // The first draw counts as a render but must leave bit 8 of slot 2 clear, otherwise a
    // half-finished picture would be painted from the cache from then on. The second draw
    // completes and sets the bit, and the third needs no render.
    f.renderer.stopNext = true;
    print::DrawRitumenToCanvas(in, screen, 2);
    EXPECT_EQ(f.plan.wide.ViewImageValid & 8, 0);
    print::DrawRitumenToCanvas(in, screen, 2);
    EXPECT_EQ(f.renderer.renders, 2);
    EXPECT_EQ(f.plan.wide.ViewImageValid & 8, 8);
    print::DrawRitumenToCanvas(in, screen, 2);
    EXPECT_EQ(f.renderer.renders, 2);
}

TEST(ElevationFigures, MagnifiedPicturesNeitherReadNorMarkTheCache) {
    ElevationFixture f;
    print::ElevationInputs in = f.Inputs();
    platform::RecordingCanvas screen;
    print::DrawRitumenToCanvas(in, screen, 0);
    const print::ViewImageRect before = f.run.ViewImageExtents[0];
    f.run.BitmapMagnify = 2;
    // With the bit cleared, a magnified draw that marked the cache would show up in the mask, and
    // the second one would then skip its render. One normal and two magnified draws make three
    // renders.
    f.plan.wide.ViewImageValid = 0;
    print::DrawRitumenToCanvas(in, screen, 0);
    print::DrawRitumenToCanvas(in, screen, 0);
    EXPECT_EQ(f.renderer.renders, 3);
    EXPECT_EQ(f.plan.wide.ViewImageValid, 0);
    // 5200 / (1000 / 567) x 2 twips, 15 to a pixel.
    EXPECT_EQ(f.renderer.attached[1], QSize(393, 302));
    EXPECT_NEAR(f.renderer.scale, 567.0 / 1000 / 15 * 2, 1e-12);
    // The normal screen path adds one to the model's size before scaling, 5201 / (1000 / 567) =
    // 2949, while the magnified path gives 5200 / (1000 / 567) = 2948. The factor of 2 enlarges
    // the picture but not these extents.
    EXPECT_EQ(f.run.ViewImageExtents[0].right, before.right - 1) << "the extents as the model gives them";
}

TEST(ElevationFigures, TheGroundLineLiesBlackOnTheBottomOfTheImage) {
    ElevationFixture f;
    // Grey sets the house apart from both the white paper and the black line.
    f.renderer.fill = 0xC0C0C0;
    platform::ImageCanvas target(QSize(400, 300), 0xFFFFFF);
    target.SetScaleMode(platform::ScaleUnits::Twips);
    // A wide dotted pen is set beforehand to show that the ground line does not inherit the
    // caller's pen. The draw leaves the pen at width 1 and solid.
    target.SetDrawWidth(5);
    target.SetDrawStyle(platform::LineStyle::Dot);
    print::ElevationInputs in = f.Inputs();
    for (int pass = 0; pass < 2; ++pass) {  // rendered, then from the cache
        print::DrawRitumenToCanvas(in, target, 0);
        const ViewImageRect& e = f.run.ViewImageExtents[0];
        const int row = static_cast<int>(target.PixelY(e.bottom));
        const int mid = static_cast<int>(target.PixelX((e.left + e.right) / 2.0));
        const QImage& image = target.Image();
        // The mask removes the alpha byte that QImage::pixel returns along with the colour.
        EXPECT_EQ(image.pixel(mid, row) & 0xFFFFFF, 0u) << "black";
        EXPECT_EQ(image.pixel(mid, row + 2) & 0xFFFFFF, 0xFFFFFFu) << "one unit wide";
        // Grey ANDed with white stays grey, and grey ANDed with the same grey in the second pass
        // does too, so both passes expect the same colour.
        EXPECT_EQ(image.pixel(mid, row - 2) & 0xFFFFFF, 0xC0C0C0u) << "the house above it, ANDed";
        EXPECT_EQ(target.DrawWidth(), 1);
        EXPECT_EQ(target.DrawStyle(), platform::LineStyle::Solid);
    }
    EXPECT_EQ(f.renderer.renders, 1);
}

}  // namespace
