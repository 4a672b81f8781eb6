// The metafile canvas against a reference picture: what it keeps, forwards and records.
#include "print/metafile_canvas.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/canvas_recording.h"
#include "support/emf_check.h"
#include "support/gui_app.h"
#include "support/temp_dir.h"

namespace {

using print::MetaFileCanvas;
using print::ReferencePicture;

// Sets up a 400 by 300 pixel canvas and the picture that wraps it. The picture refers to the
// canvas, so the canvas has to stay declared before it. The constructor body runs once both exist
// and gives the canvas values that differ from a fresh metafile canvas, so a test can tell a
// copied value from a default one.
struct Reference {
    Reference() {
        canvas.SetScaleMode(platform::ScaleUnits::Pixels);
        // The arguments are two corners, so the width is 4100 - 100 = 4000 and the height 3200 -
        // 200 = 3000. The origin is not zero, which lets a test see that the recording does not
        // take it over.
        canvas.Scale(100, 200, 4100, 3200);
        canvas.SetForeColor(platform::Rgb(1, 2, 3));
        canvas.SetBackColor(platform::Rgb(4, 5, 6));
        canvas.SetDrawWidth(3);
        canvas.SetBorderStyle(platform::BorderStyle::None);
    }
    testing_support::GuiApp gui;
    platform::RecordingCanvas canvas{QSize(400, 300)};
    ReferencePicture picture{canvas, true};
};

TEST(MetaFileCanvas, KeepsForwardsAndReportsAsAPictureBox) {
    Reference ref;
    MetaFileCanvas mf;
    // A fresh canvas, whatever the reference holds.
    EXPECT_EQ(mf.DrawMode(), 13);
    EXPECT_EQ(mf.DrawStyle(), 0);
    EXPECT_EQ(mf.DrawWidth(), 1);
    EXPECT_EQ(mf.FillStyle(), 0);
    EXPECT_EQ(mf.FillColor(), 0);
    EXPECT_EQ(mf.hdc(), nullptr);
    mf.InitMetaFile(ref.picture);
    // The reference has width 3, so 1 here shows that InitMetaFile takes the colours and the scale
    // but not the pen width.
    EXPECT_EQ(mf.DrawWidth(), 1);
    EXPECT_FALSE(ref.picture.autoRedraw);
    EXPECT_EQ(mf.ForeColor(), platform::Rgb(1, 2, 3));
    EXPECT_EQ(mf.BackColor(), platform::Rgb(4, 5, 6));
    EXPECT_EQ(mf.ScaleWidth(), 4000);
    EXPECT_EQ(mf.ScaleHeight(), 3000);
    EXPECT_EQ(mf.hdc()->Kind(), platform::DeviceKind::Metafile);
    // The recording's scale starts at the origin.
    EXPECT_EQ(mf.hdc()->ScaleLeft(), 0);
    EXPECT_EQ(mf.hdc()->ScaleWidth(), 4000);

    struct Case {
        const char* what;
        void (*set)(MetaFileCanvas&);
        int32_t (*read)(const MetaFileCanvas&);
        int32_t expected;
    };
    // The rows run in order on one canvas and their changes add up; the checks after the loop need
    // the last two rows to have run. The ignored setters read back neither the set value nor the
    // reference's own: ScaleLeft gives 0, not 55 or 100. Height and width come from the
    // reference's pixels at 15 units each: 300 * 15 = 4500 and 400 * 15 = 6000.
    const Case cases[] = {
        {"ScaleLeft set", [](MetaFileCanvas& m) { m.SetScaleLeft(55); },
         [](const MetaFileCanvas& m) { return m.ScaleLeft(); }, 0},
        {"ScaleTop set", [](MetaFileCanvas& m) { m.SetScaleTop(66); },
         [](const MetaFileCanvas& m) { return m.ScaleTop(); }, 0},
        {"height set", [](MetaFileCanvas& m) { m.set_height(1); },
         [](const MetaFileCanvas& m) { return m.height(); }, 4500},
        {"width set", [](MetaFileCanvas& m) { m.set_width(1); },
         [](const MetaFileCanvas& m) { return m.width(); }, 6000},
        {"DrawMode kept", [](MetaFileCanvas& m) { m.SetDrawMode(7); },
         [](const MetaFileCanvas& m) { return m.DrawMode(); }, 7},
        {"ScaleWidth kept", [](MetaFileCanvas& m) { m.SetScaleWidth(123); },
         [](const MetaFileCanvas& m) { return m.ScaleWidth(); }, 123},
    };
    for (const Case& c : cases) {
        c.set(mf);
        EXPECT_EQ(c.read(mf), c.expected) << c.what;
    }
    // Forwarded to the reference.
    EXPECT_EQ(ref.canvas.DrawMode(), platform::RasterOp::XorPen);
    EXPECT_FLOAT_EQ(ref.canvas.ScaleWidth(), 123);
}

TEST(MetaFileCanvas, ClosesOnceSavesAnyNumberOfTimesAndGivesTheReferenceBack) {
    Reference ref;
    testing_support::TempDir dir;
    {
        // This inner scope ends the canvas before the reference, because the reference gets its
        // autoRedraw back only when the canvas is destroyed.
        MetaFileCanvas mf;
        mf.InitMetaFile(ref.picture);
        // Before closing nothing is written.
        EXPECT_FALSE(mf.SaveFile(dir / "early.emf"));
        EXPECT_FALSE(std::filesystem::exists(dir / "early.emf"));
        // A Windows colour value holds blue in its high byte, so this blue appears as ff0000 in
        // the file check.
        mf.SetForeColor(platform::Rgb(0, 0, 255));
        mf.SetBackColor(platform::Rgb(0, 255, 0));
        // The scale is 4000 by 3000 over 400 by 300 pixels, ten units to a pixel, so the line ends
        // at pixel 200,150, the corner the bounds check expects.
        mf.hdc()->Line(0, 0, 2000, 1500);
        // The first call closes the recording, after which SaveFile succeeds; a second call must
        // return the same text and not close again.
        const std::string first = mf.GetMetaFileHDC();
        EXPECT_EQ(mf.GetMetaFileHDC(), first);
        ASSERT_TRUE(mf.SaveFile(dir / "a.emf"));
        ASSERT_TRUE(mf.SaveFile(dir / "b.emf"));
        EXPECT_EQ(testing_support::ReadFile(dir / "a.emf"), testing_support::ReadFile(dir / "b.emf"));
        EXPECT_EQ(ref.canvas.ForeColor(), platform::Rgb(0, 0, 255));
    }
    EXPECT_TRUE(ref.picture.autoRedraw);
    // ForeColor records a text colour; BackColor records nothing, the background stays transparent.
    EXPECT_EQ(testing_support::CheckEmf(
                  dir / "a.emf",
                  "'description=Varnello|Varnello MetaFile||' textcolor=ff0000 lacks=SETBKCOLOR "
                  "has=SETBKMODE,POLYPOLYLINE16 bounds=0,0,200,150"),
              0);
}

}  // namespace
