// The line-style window driven as the user does: options, swatches and their colour dialog.
#include "sheet/documents/forms/sensyu_form.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QTest>
#include <vector>

#include "support/picture_check.h"
#include "support/widget_app.h"

namespace sensyu_form_test {

// The style and width that the window should report after a call.
struct Values {
    int16_t style;
    int16_t width;
};

TEST(SensyuForm, SetSensyuSelectsEitherAWidthOrAStyle) {
    testing_support::WidgetApp app;
    // Options 0 to 4 are the styles and 5 to 9 the widths 1 to 5, so width w is option 4 + w:
    // width 2 checks option 6 and width 5 option 9. A style outside the range, such as 9 or -1,
    // falls back to 0.
    struct Case {
        int16_t style, width;
        int option;
        Values after;
    } cases[] = {
        {3, 2, 6, {0, 2}},                     // a width wins and leaves the solid style
        {3, 0, 3, {3, 0}}, {4, 7, 4, {4, 0}},  // a width outside 1..5 is none
        {9, 0, 0, {0, 0}}, {-1, -1, 0, {0, 0}}, {0, 5, 9, {0, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.style << "," << c.width);
        // A new window for each case, so that no choice is carried over from the one before.
        sheet::SensyuForm f;
        f.SetSensyu(c.style, c.width);
        EXPECT_TRUE(f.Option(c.option)->isChecked());
        EXPECT_EQ(f.GetSensyu(), c.after.style);
        EXPECT_EQ(f.GetWidth(), c.after.width);
    }
    sheet::SensyuForm f;
    f.SetSensyu(3, 2);
    EXPECT_EQ(f.Option(6)->text(), "2pt");
}

TEST(SensyuForm, AWidthKeepsTheStyleAndAStyleClearsTheWidth) {
    testing_support::WidgetApp app;
    sheet::SensyuForm f;
    f.show();
    EXPECT_TRUE(f.Option(0)->isChecked());
    QTest::mouseClick(f.Option(3), Qt::LeftButton);  // dash-dot
    QTest::mouseClick(f.Option(7), Qt::LeftButton);  // 3pt
    // The style's button is released although GetSensyu still gives 3, so the style must be kept
    // apart from the buttons. SetSensyu differs: there a width resets the style to 0.
    EXPECT_FALSE(f.Option(3)->isChecked());
    EXPECT_EQ(f.GetSensyu(), 3);
    EXPECT_EQ(f.GetWidth(), 3);
    QTest::mouseClick(f.Option(1), Qt::LeftButton);  // dash
    EXPECT_EQ(f.GetSensyu(), 1);
    EXPECT_EQ(f.GetWidth(), 0);
}

TEST(SensyuForm, ADoubleClickRecoloursTheSwatchAndTheNextClickTakesIt) {
    testing_support::WidgetApp app;
    sheet::SensyuForm f;
    std::vector<QColor> asked;
    // Takes the place of the modal colour dialog and notes the colour it is opened with, which
    // should be the swatch's present one.
    f.colourChooser = [&](const QColor& start) -> std::optional<QColor> {
        asked.push_back(start);
        return QColor(10, 20, 30);
    };
    f.SetColor(platform::Rgb(1, 2, 3));
    f.show();
    QLabel* green = f.Swatch(3);
    QTest::mouseClick(green, Qt::LeftButton);
    EXPECT_EQ(f.GetColor(), platform::Rgb(0, 255, 0));
    QTest::mouseDClick(green, Qt::LeftButton);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], QColor(0, 255, 0));
    EXPECT_EQ(green->palette().color(QPalette::Window), QColor(10, 20, 30));
    // The double click changes the swatch only. The chosen colour stays the old green until the
    // swatch is clicked again.
    EXPECT_EQ(f.GetColor(), platform::Rgb(0, 255, 0));
    QTest::mouseClick(green, Qt::LeftButton);
    EXPECT_EQ(f.GetColor(), platform::Rgb(10, 20, 30));
    // A cancelled dialog leaves the swatch as it was.
    f.colourChooser = [](const QColor&) { return std::optional<QColor>(); };
    // An empty optional means cancel, so swatch 1 keeps its red.
    QTest::mouseDClick(f.Swatch(1), Qt::LeftButton);
    EXPECT_EQ(f.Swatch(1)->palette().color(QPalette::Window), QColor(255, 0, 0));
}

TEST(SensyuForm, TheValuesOutliveTheClosedWindow) {
    testing_support::WidgetApp app;
    sheet::SensyuForm f;
    f.SetColor(platform::Rgb(0, 0, 255));
    f.SetSensyu(2, 0);
    f.show();
    QTest::mouseClick(f.Option(8), Qt::LeftButton);  // 4pt
    // The form lives on the stack and closing only hides it, so its getters can still be read.
    // Option 8 gives width 8 - 4 = 4, and style 2 stays.
    f.close();
    EXPECT_EQ(f.GetColor(), platform::Rgb(0, 0, 255));
    EXPECT_EQ(f.GetSensyu(), 2);
    EXPECT_EQ(f.GetWidth(), 4);
}

TEST(SensyuForm, LooksAsItsReference) {
    testing_support::WidgetApp app;
    sheet::SensyuForm f;
    // Colour and style are set before the window is shown, so the picture holds them as well as
    // the layout.
    f.SetColor(platform::Rgb(255, 0, 0));
    f.SetSensyu(3, 0);
    f.show();
    EXPECT_TRUE(testing_support::MatchesPicture(f.grab().toImage(),
                                                "sheet/documents/forms/pictures/sensyu_form.png", {16, 8}));
}

}  // namespace sensyu_form_test
