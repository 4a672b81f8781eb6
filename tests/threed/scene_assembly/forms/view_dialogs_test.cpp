// "効果" and "背景" driven offscreen through their public members and controls, with a scripted texture
// browser; pictures of both.
#include <gtest/gtest.h>

#include <QTest>
#include <optional>
#include <string>
#include <vector>

#include "forms_app.h"
#include "support/picture_check.h"
#include "support/temp_dir.h"
#include "threed/scene_assembly/forms/back_form.h"
#include "threed/scene_assembly/forms/view_settei_form.h"

namespace {

namespace fs = std::filesystem;
using threed::BackForm;
using threed::ViewSetteiForm;

// Stands in for the window that owns the dialog and writes each preview request as one line:
// depth, begin, distance, shade. The flags come out as 1 or 0, so "1 6000 2001 1" is depth on from
// 6000 over 2001 with shading.
struct PreviewLog : threed::DepthPreviewOwner {
    void DepthPreview(bool depth, int32_t begin, int32_t dist, bool shade) override {
        calls.push_back(std::to_string(depth) + " " + std::to_string(begin) + " " + std::to_string(dist) +
                        " " + std::to_string(shade));
    }
    std::vector<std::string> calls;
};

// The steps share one form and build on each other: the distance of 2001 typed halfway and the
// shading set at the start are what the owner receives near the end.
TEST(ViewSetteiForm, MembersSlidersAndMirrors) {
    threed_forms_test::App();
    ViewSetteiForm form;
    form.SetDepthMode(1);
    form.SetDepthBegin(4000);
    form.SetDepthDist(800);
    form.SetShadeMode(1);
    EXPECT_EQ(form.Mirror(0)->text(), "4000");
    EXPECT_EQ(form.GetDepthBegin(), 4000);
    EXPECT_EQ(form.GetDepthDist(), 800);
    EXPECT_TRUE(form.Slider(0)->isEnabled());
    // Depth off: both sliders and their four labels go grey; the values stay.
    form.SetDepthMode(0);
    for (int i = 0; i < 2; ++i) EXPECT_FALSE(form.Slider(i)->isEnabled());
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(form.SliderLabel(i)->isEnabled());
    EXPECT_EQ(form.GetDepthBegin(), 4000);
    // The click turns depth on again, which is why the owner is later told 1 for it.
    form.DepthBox()->click();
    EXPECT_TRUE(form.Slider(1)->isEnabled());
    // The slider moves its mirror; the mirror, rounded, moves the slider; keys are filtered.
    form.Slider(1)->setValue(1250);
    EXPECT_EQ(form.Mirror(1)->text(), "1250");
    form.Mirror(1)->setText("2000.6");
    EXPECT_EQ(form.GetDepthDist(), 2001);
    // Cleared first, because typed keys are added to the text already there.
    form.Mirror(0)->clear();
    QTest::keyClicks(form.Mirror(0), "5a0.0.0");
    // The letter and the second point are refused, and the rest goes through: 5, 0, point, 0, 0.
    EXPECT_EQ(form.Mirror(0)->text(), "50.00");
    // Elevations lock the shading box, whose state still reads back.
    form.SetRitumenMode(1);
    EXPECT_FALSE(form.ShadeBox()->isEnabled());
    EXPECT_TRUE(form.GetShadeMode());
    form.SetRitumenMode(0);
    EXPECT_TRUE(form.ShadeBox()->isEnabled());
    // The test asks the owner and leaves the window open.
    PreviewLog owner;
    form.SetForm(&owner);
    // Replaces the begin value that the typing above has left behind.
    form.SetDepthBegin(6000);
    form.show();
    form.TestButton()->click();
    EXPECT_TRUE(form.GetTest());
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(owner.calls, std::vector<std::string>{"1 6000 2001 1"});
    // Only the OK button sets this; the test button has its own flag.
    EXPECT_FALSE(form.GetOK());
    form.OkButton()->click();
    EXPECT_TRUE(form.GetOK());
    EXPECT_FALSE(form.isVisible());
}

// A texture root with one real background, sky.bmp. No gone.bmp is written, so a test can use that
// name for a missing bitmap.
struct BackFixture {
    BackFixture() {
        threed_forms_test::App();
        fs::create_directories(dir / "背景");
        QImage sky(32, 16, QImage::Format_RGB32);
        sky.fill(QColor(90, 140, 220));
        sky.save(QString::fromStdString((dir / "背景" / "sky.bmp").string()), "BMP");
    }
    testing_support::TempDir dir;
    std::vector<std::string> asked;
    // The scripted browser's reply; with no value it acts as a cancelled browser.
    std::optional<std::string> answer = "背景\\sky.bmp";
};

// A name whose bitmap is missing is not given out by GetName, yet the form remembers it and offers
// it to the browser as the starting point.
TEST(BackForm, AMissingBitmapOpensUncheckedAndCheckingChooses) {
    BackFixture f;
    BackForm form(f.dir.path(), [&f](QWidget*, const std::string& initial) {
        f.asked.push_back(initial);
        return f.answer;
    });
    form.SetName("背景\\gone.bmp");
    form.show();
    EXPECT_FALSE(form.CheckBox()->isChecked());
    EXPECT_EQ(form.GetName(), "");
    form.CheckBox()->click();
    EXPECT_EQ(f.asked, std::vector<std::string>{"背景\\gone.bmp"});
    EXPECT_TRUE(form.CheckBox()->isChecked());
    EXPECT_EQ(form.NameBox()->text(), "背景\\sky.bmp");
    EXPECT_FALSE(form.Picture()->pixmap().isNull());
    // The box shows the name relative to the root with a backslash, while GetName gives the full
    // path with the separators of the platform.
    EXPECT_EQ(form.GetName(), (f.dir / "背景/sky.bmp").string());
    // Unchecked, the name is empty whatever it is.
    form.CheckBox()->click();
    EXPECT_EQ(form.GetName(), "");
    form.OkButton()->click();
    // OK is accepted with the box unchecked, which means no background.
    EXPECT_TRUE(form.GetOK());
}

// With no name to start from, the browser gets the background folder itself, ending in a
// backslash. When it returns nothing the box must not stay checked, as there is no picture behind
// it.
TEST(BackForm, NoNameOpensTheBackgroundFolderAndACancelClearsTheBox) {
    BackFixture f;
    f.answer.reset();
    BackForm form(f.dir.path(), [&f](QWidget*, const std::string& initial) {
        f.asked.push_back(initial);
        return f.answer;
    });
    form.show();
    form.CheckBox()->click();
    EXPECT_EQ(f.asked, std::vector<std::string>{"背景\\"});
    EXPECT_FALSE(form.CheckBox()->isChecked());
    form.CancelButton()->click();
    EXPECT_FALSE(form.GetOK());
}

TEST(ViewDialogs, Pictures) {
    threed_forms_test::App();
    ViewSetteiForm view;
    view.SetDepthMode(1);
    view.SetDepthBegin(5000);
    view.SetDepthDist(5000);
    view.SetShadeMode(1);
    EXPECT_TRUE(testing_support::MatchesPicture(view.grab().toImage(),
                                                "threed/scene_assembly/forms/pictures/view_settei_form.png"));
    BackFixture f;
    // No browser function is passed; the name set next is that of the bitmap the fixture has
    // written.
    BackForm back(f.dir.path(), {});
    back.SetName("背景\\sky.bmp");
    back.show();
    back.CheckBox()->click();
    EXPECT_TRUE(testing_support::MatchesPicture(back.grab().toImage(),
                                                "threed/scene_assembly/forms/pictures/back_form.png"));
}

}  // namespace
