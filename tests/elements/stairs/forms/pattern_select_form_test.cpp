// The stairs palette offscreen: the width field's keys and length, and the hidden build button's call.
#include "elements/stairs/forms/pattern_select_form.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "support/widget_app.h"

namespace {

// Holds the palette together with counters for its two callbacks, so the tests can tell what a key
// or a click sent out. The results start at values the build test does not expect, left as true
// and width as 0, so a callback that never ran cannot pass.
struct PaletteFixture {
    testing_support::WidgetApp app;
    int beeps = 0;
    bool left = true;
    int16_t width = 0;
    int builds = 0;
    stairs::PatternSelectForm form{910,
                                   {[this] { ++beeps; },
                                    [this](bool l, int16_t w, bool) {
                                        left = l;
                                        width = w;
                                        ++builds;
                                    }}};
};

TEST(PatternSelectForm, StartsWithTheModuleTakesDigitsAndOneDotAndBeepsOtherwise) {
    PaletteFixture f;
    EXPECT_EQ(f.form.Text1()->text(), QStringLiteral("910"));
    EXPECT_TRUE(f.form.OptionPanel()->isHidden());
    f.form.Text1()->clear();
    // The letter and the second dot are refused with a beep each, which leaves 85.0 and two beeps.
    QTest::keyClicks(f.form.Text1(), QStringLiteral("8a5.0."));
    EXPECT_EQ(f.form.Text1()->text(), QStringLiteral("85.0"));
    EXPECT_EQ(f.beeps, 2);
    // Text set as a whole passes by the keys, yet six digits are still too long: the field empties
    // itself and beeps a third time.
    f.form.Text1()->setText(QStringLiteral("123456"));
    EXPECT_TRUE(f.form.Text1()->text().isEmpty());
    EXPECT_EQ(f.beeps, 3);
}

TEST(PatternSelectForm, TheBuildSendsTheSideAndTheWidthReadOnce) {
    PaletteFixture f;
    f.form.Text1()->setText(QStringLiteral("850"));
    // click() works on a button that is not shown, where a simulated mouse press would need a
    // visible one.
    f.form.BuildButton()->click();
    EXPECT_EQ(f.builds, 1);
    EXPECT_FALSE(f.left);
    EXPECT_EQ(f.width, 850);
    // A width of 50 is not accepted and the build gets the module of 910 instead.
    f.form.Text1()->setText(QStringLiteral("50"));
    f.form.BuildButton()->click();
    EXPECT_EQ(f.width, 910);
}

}  // namespace
