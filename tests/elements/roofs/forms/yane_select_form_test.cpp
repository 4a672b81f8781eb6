// The roof window offscreen: what it starts with on a floor, the panel and command of each button, the
// change modes, the checks of its values, the key rules of its boxes, and the dormer panel against
// pictures/yane_select_form_douma.png.
#include "elements/roofs/forms/yane_select_form.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <string>
#include <vector>

#include "support/picture_check.h"
#include "support/widget_app.h"

namespace {

// Drives the roof window through its buttons, boxes and key events and reads back what it shows.
// Each test builds its own fixture, whose callbacks take the editor's place: commands land in run
// in order, the current floor is read from kai, floor 2 answers an eaves level of 6200 and other
// floors 3400, and beeps are counted. The form is declared last because its callbacks and its
// reference to defaultKeraba reach the members above, which must be built before it and outlive
// it.
struct YaneFormFixture {
    testing_support::WidgetApp app;
    std::vector<std::string> run;
    model::FloorIndex kai = model::kFloor2;
    int beeps = 0;
    int32_t defaultKeraba = 0;
    roofs::YaneSelectForm form{
        {[this](std::string_view key) { run.emplace_back(key); }, [this] { return kai; },
         [](model::FloorIndex floor) { return floor == model::kFloor2 ? 6200.0 : 3400.0; },
         [this] { ++beeps; }},
        {0, 600, 0},
        defaultKeraba};
};

TEST(YaneSelectForm, StartsWithTheFloorsEavesLevelAndTheChimneyAboveIt) {
    YaneFormFixture f;
    EXPECT_EQ(f.form.Text5(0)->text(), QStringLiteral("6200"));
    EXPECT_EQ(f.form.Text5(4)->text(), QStringLiteral("6200"));
    // The chimney level is derived from the eaves level: 6200 + 1500 = 7700.
    EXPECT_EQ(f.form.Text2(1)->text(), QStringLiteral("7700"));
    EXPECT_EQ(f.form.Text5(1)->text(), QStringLiteral("4")) << "a slope of 0 starts at 4";
    // The fixture starts this at 0, so 600 here shows that the constructor writes through the
    // reference it was given.
    EXPECT_EQ(f.defaultKeraba, 600);
    EXPECT_EQ(f.form.Text5(5)->text(), QStringLiteral("600"));
    EXPECT_EQ(f.form.GetMode(), "");
    EXPECT_EQ(f.form.GetChangeMode(), 0);
}

TEST(YaneSelectForm, EachButtonShowsItsPanelAndRunsItsCommand) {
    struct Case {
        const char* key;
        int16_t panel;
        std::vector<std::string> commands;
    };
    // The command list is compared whole, so an empty one means the button must run nothing:
    // polygon and box share panel 0 with select but issue no command.
    const std::vector<Case> cases = {
        {"select", 0, {"CmdYaneSelect"}},
        {"polygon", 0, {}},
        {"box", 0, {}},
        {"douma", 1, {"CmdDoumaInput"}},
        {"kEntotu", 3, {"CmdEntotuInput"}},
        {"kMado", 4, {"CmdRoofWindowInput"}},
        {"tuma", 2, {"CmdNokiSet"}},
        {"nokiBox", 5, {"CmdInputNokiBox"}},
        {"nokiPolygon", 5, {"CmdInputNokiPolygon"}},
        {"yaneOne", 6, {"CmdYanePolygon"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // A fresh window for each button keeps commands and panels of the previous case out of the
        // comparison.
        YaneFormFixture f;
        f.form.Button(c.key)->trigger();
        EXPECT_EQ(f.form.ShownPanel(), c.panel);
        EXPECT_EQ(f.run, c.commands);
        EXPECT_EQ(f.form.GetMode(), c.key);
    }
    YaneFormFixture f;
    f.form.Button("douma")->trigger();
    // Drops CmdDoumaInput, so the next comparison sees only what the roof type buttons run.
    f.run.clear();
    f.form.Button("yosemune")->trigger();
    f.form.Button("kirizuma")->trigger();
    // Two buttons are pressed but one command is expected: kirizuma changes nothing in run.
    EXPECT_EQ(f.run, std::vector<std::string>{"CmdYaneYosemune"});
    EXPECT_EQ(f.form.ShownPanel(), 1) << "the panel stays";
    f.form.Command1()->click();
    EXPECT_EQ(f.run.back(), "CmdAutoNokiToNoki");
}

TEST(YaneSelectForm, ChangeModesShowTheEavesAndTheRoofPanels) {
    YaneFormFixture f;
    f.form.Button("select")->trigger();
    f.form.SetNokiChangeMode(true);
    EXPECT_EQ(f.form.ShownPanel(), 5);
    // The eaves change mode is still on here; the roof change mode must take the panel over from
    // it, 5 to 6.
    f.form.SetYaneChangeMode(true);
    EXPECT_EQ(f.form.ShownPanel(), 6);
    EXPECT_TRUE(f.form.Toolbar3()->isHidden());
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(f.form.InputStateLabel(i)->isEnabled());
    f.form.SetNokiHeight(3500);
    f.form.SetNokiKoubai(4.5f);
    EXPECT_EQ(f.form.Text5(4)->text(), QStringLiteral("3500"));
    EXPECT_EQ(f.form.Text5(3)->text(), QStringLiteral("4.5"));
    EXPECT_DOUBLE_EQ(f.form.GetNokiKoubai(), 4.5);
}

TEST(YaneSelectForm, ValuesOutsideTheRangeOrNotNumbersAreRefusedWhileGettersKeepTheLastNumber) {
    struct Case {
        const char* height;
        const char* slope;
        bool ok;
    };
    // The cases sit on both sides of the limits: height 99999.9 passes and 100000 fails, slope 100
    // passes and 100.5 fails. Height 0 is refused while a negative slope is allowed.
    for (const Case c : {Case{"0", "4", false}, Case{"100000", "4", false}, Case{"5000", "100.5", false},
                         Case{"99999.9", "100", true}, Case{"99999.9", "-3", true}, Case{"", "4", false},
                         Case{".", "4", false}}) {
        SCOPED_TRACE(std::string(c.height) + " / " + c.slope);
        YaneFormFixture f;
        // setText sends no key events, so texts such as a lone point reach the check without
        // passing the key rules.
        f.form.Text5(0)->setText(c.height);
        f.form.Text5(1)->setText(c.slope);
        EXPECT_EQ(f.form.IsAcceptable(), c.ok);
    }
    YaneFormFixture f;
    EXPECT_DOUBLE_EQ(f.form.GetNokiHeight(), 6200);
    f.form.Text5(0)->setText(".");
    EXPECT_DOUBLE_EQ(f.form.GetNokiHeight(), 6200) << "a lone point gives the last number";
}

TEST(YaneSelectForm, DormerBoxesCycleOnEnterAndTakeOnePoint) {
    YaneFormFixture f;
    f.form.show();
    f.form.activateWindow();
    // hasFocus is true only in the active window, so the focus checks below would fail without
    // this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.form));
    f.form.Button("douma")->trigger();
    f.form.Text1(0)->setFocus();
    QTest::keyClick(f.form.Text1(0), Qt::Key_Return);
    EXPECT_TRUE(f.form.Text1(1)->hasFocus());
    QTest::keyClick(f.form.Text1(1), Qt::Key_Return);
    // Return in the third box wraps round, giving the cycle 0, 1, 2, 0.
    QTest::keyClick(f.form.Text1(2), Qt::Key_Return);
    EXPECT_TRUE(f.form.Text1(0)->hasFocus());
    f.form.Text1(0)->clear();
    // Of the seven characters 4, the first point and 5 stay; the letter, second point, minus and
    // space are dropped. Four refusals give one beep in total, so a dropped key does not always
    // sound.
    QTest::keyClicks(f.form.Text1(0), QStringLiteral("4a.5.- "));
    EXPECT_EQ(f.form.Text1(0)->text(), QStringLiteral("4.5"));
    EXPECT_EQ(f.beeps, 1);
    // The eaves boxes take a minus sign.
    f.form.Text5(1)->clear();
    QTest::keyClicks(f.form.Text5(1), QStringLiteral("-3"));
    EXPECT_EQ(f.form.Text5(1)->text(), QStringLiteral("-3"));
}

}  // namespace

namespace {

TEST(YaneSelectForm, TheDormerPanelShowsTheFrontOfTheDormer) {
    YaneFormFixture f;
    f.form.show();
    f.form.Button("douma")->trigger();
    const QImage& preview = f.form.DoumaPreview();
    int dark = 0;
    for (int y = 0; y < preview.height(); ++y)
        for (int x = 0; x < preview.width(); ++x) dark += qGray(preview.pixel(x, y)) < 128 ? 1 : 0;
    EXPECT_GT(dark, 100) << "the walls and the gable are drawn";
    // The mid-height of the figure is at the centre: the gable's apex is in the upper half.
    bool apexAbove = false;
    // Scans a single row a quarter of the way down; one dark pixel in it is enough.
    for (int x = 0; x < preview.width(); ++x)
        apexAbove |= qGray(preview.pixel(x, preview.height() / 4)) < 128;
    EXPECT_TRUE(apexAbove);
    EXPECT_TRUE(testing_support::MatchesPicture(f.form.grab().toImage(),
                                                "elements/roofs/pictures/yane_select_form_douma.png"));
}

}  // namespace
