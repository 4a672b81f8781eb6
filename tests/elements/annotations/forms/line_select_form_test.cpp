// The line palette driven offscreen: the marked options give the look of new lines, the mode ribbons
// run the line commands and press the hidden mode button, box mode takes the arrows off the sample and
// disables their options while GetStyle still reports them; the program's press of a mode button runs
// nothing. The palette's picture is pictures/line_select_form.png.
#include "elements/annotations/forms/line_select_form.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QGroupBox>
#include <string>
#include <vector>

#include "platform/forms/canvas_widget.h"
#include "platform/forms/ribbon_button.h"
#include "support/picture_check.h"
#include "support/widget_app.h"

namespace {

using annotations::LineFrame;
using annotations::LineStyleChoice;

struct LineForm {
    LineForm()
        : form({[this] { ran.push_back("line"); }, [this] { ran.push_back("rect"); },
                [this] { ran.push_back("lineC"); }}) {
        form.show();
    }
    QImage Sample() { return form.Picture1()->Canvas().Image().copy(); }

    testing_support::WidgetApp app;
    std::vector<std::string> ran;
    annotations::LineSelectForm form;
};

// The options marked on opening show the solid thinnest line without arrows, the look of a line drawn
// with none marked.
TEST(LineSelectForm, OpensShowingTheSolidThinnestLineWithoutArrows) {
    LineForm f;
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(f.form.Ribbon(i)->isChecked());
    for (int i = 0; i < 10; ++i) EXPECT_EQ(f.form.KindOption(i)->isChecked(), i == 0) << i;
    for (int i = 0; i < 9; ++i) EXPECT_EQ(f.form.ArrowOption(i)->isChecked(), i == 0) << i;
    EXPECT_EQ(f.form.GetMode(), 0);
    LineStyleChoice style{7, 4, 2, 3};
    f.form.GetStyle(style);
    EXPECT_EQ(style.LineWidth, 0);
    EXPECT_EQ(style.DashStyle, 0);
    EXPECT_EQ(style.StartArrow, 0);
    EXPECT_EQ(style.EndArrow, 0);
    EXPECT_TRUE(testing_support::MatchesPicture(
        f.form.grab().toImage(), "elements/annotations/forms/pictures/line_select_form.png", {16, 8}));
}

TEST(LineSelectForm, TheMarkedOptionsGiveWidthDashAndArrows) {
    struct Case {
        int kind;   // -1 the one marked on opening
        int arrow;  // -1 the one marked on opening
        LineStyleChoice expected;
    };
    const std::vector<Case> cases{
        {7, -1, {3, 0, 0, 0}},  // a solid line of 3 points
        {3, -1, {0, 3, 0, 0}},  // dash-dot at the thinnest width
        {0, -1, {0, 0, 0, 0}}, {5, -1, {1, 0, 0, 0}}, {9, -1, {5, 0, 0, 0}},
        {-1, 5, {0, 0, 1, 3}},  // "13": a dot at the first point, a filled triangle at the second
        {-1, 0, {0, 0, 0, 0}}, {2, 8, {0, 2, 1, 1}},  {6, 1, {2, 0, 0, 2}},
    };
    for (const Case& c : cases) {
        LineForm f;
        if (c.kind >= 0) f.form.KindOption(c.kind)->click();
        if (c.arrow >= 0) f.form.ArrowOption(c.arrow)->click();
        LineStyleChoice style{9, 9, 2, 2};
        f.form.GetStyle(style);
        EXPECT_EQ(style.LineWidth, c.expected.LineWidth) << c.kind << " " << c.arrow;
        EXPECT_EQ(style.DashStyle, c.expected.DashStyle) << c.kind << " " << c.arrow;
        EXPECT_EQ(style.StartArrow, c.expected.StartArrow) << c.kind << " " << c.arrow;
        EXPECT_EQ(style.EndArrow, c.expected.EndArrow) << c.kind << " " << c.arrow;
    }
}

TEST(LineSelectForm, TheRibbonsRunTheirCommandsAndBoxModeTakesTheArrowsOffTheSample) {
    LineForm f;
    const QImage plain = f.Sample();
    f.form.ArrowOption(7)->click();  // "33"
    const QImage arrowed = f.Sample();
    EXPECT_NE(arrowed, plain);

    f.form.Ribbon(1)->click();
    EXPECT_EQ(f.ran, (std::vector<std::string>{"rect"}));
    EXPECT_EQ(f.form.GetMode(), 1);
    EXPECT_FALSE(f.form.Frame(LineFrame::Arrows)->isEnabled());
    for (int i = 0; i < 9; ++i) EXPECT_FALSE(f.form.ArrowOption(i)->isEnabled());
    EXPECT_EQ(f.Sample(), plain);
    LineStyleChoice style;
    f.form.GetStyle(style);
    EXPECT_EQ(style.StartArrow, 3);
    EXPECT_EQ(style.EndArrow, 3);

    f.form.Ribbon(2)->click();
    EXPECT_EQ(f.ran, (std::vector<std::string>{"rect", "lineC"}));
    EXPECT_EQ(f.form.GetMode(), 2);
    EXPECT_TRUE(f.form.ArrowOption(3)->isEnabled());
    EXPECT_EQ(f.Sample(), arrowed);
    f.form.Ribbon(0)->click();
    EXPECT_EQ(f.ran.back(), "line");
    EXPECT_EQ(f.form.GetMode(), 0);
    // A pressed ribbon clicked again runs nothing more.
    f.form.Ribbon(0)->click();
    EXPECT_EQ(f.ran.size(), 3u);
}

TEST(LineSelectForm, TheProgramsPressRunsNothingAndADisabledButtonDoesNotTake) {
    LineForm f;
    EXPECT_TRUE(f.form.PressModeButton(2));
    EXPECT_EQ(f.form.GetMode(), 2);
    EXPECT_TRUE(f.ran.empty());
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(f.form.Ribbon(i)->isChecked());
    EXPECT_TRUE(f.form.Frame(LineFrame::Arrows)->isEnabled());

    f.form.ModeButton("kBox")->setEnabled(false);
    EXPECT_FALSE(f.form.PressModeButton(1));
    EXPECT_EQ(f.form.GetMode(), 2);
    EXPECT_FALSE(f.form.PressModeButton(3));
}

}  // namespace
