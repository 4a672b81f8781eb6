// The line angle, the correction dialog's value check, the rotation and the scale a picked line ends
// in, and the margin and base offset of a loaded picture.
#include <gtest/gtest.h>

#include <QPainter>
#include <cmath>

#include "imaging_fixture.h"
#include "underlay/imaging.h"
#include "underlay/shitae_texts.h"

namespace {

using namespace underlay;
using underlay_testing::ImagingFixture;

// Screen y grows downwards, so a second point with a negative y lies above the first and gives a
// positive angle. One unit off a leftward line of 1000 is 0.057 degrees, which gives 179.94 above
// it and -179.94 below.
TEST(GetLineAngle, TellsTheDirectionOnScreenToTwoDecimals) {
    struct Case {
        model::Point p2;
        float degrees;
    } const cases[] = {
        {{1000, 0}, 0.0f},   {{1000, -1000}, 45.0f},   {{0, -1000}, 90.0f},    {{-1000, 0}, 180.0f},
        {{0, 1000}, -90.0f}, {{-1000, 1000}, -135.0f}, {{-1000, -1}, 179.94f}, {{-1000, 1}, -179.94f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(GetLineAngle({0, 0}, c.p2), c.degrees) << c.p2.x << "," << c.p2.y;
    // A line without length has no direction and counts as 0.
    EXPECT_EQ(GetLineAngle({5, 5}, {5, 5}), 0.0f);
    // A line at 3.14159 degrees, up to the right on screen.
    const double a = 3.14159 * 3.14159265358979 / 180;
    // At a length of 100000, rounding the ends to whole units shifts the angle by less than 0.001
    // degrees, so the second decimal is still dependable. The y is negated to point up.
    const model::Point p2{static_cast<int32_t>(std::lround(100000 * std::cos(a))),
                          static_cast<int32_t>(-std::lround(100000 * std::sin(a)))};
    EXPECT_EQ(AngleText(GetLineAngle({0, 0}, p2)), "3.14");
}

// A number that passes is written back in its cleaned form: full-width digits become narrow, and
// tabs and line breaks are dropped, but surrounding spaces stay. A refused text is left as typed
// and brings exactly one warning. Both limits, 0 and 32000, are allowed.
TEST(CheckValue, TakesNumbersFromZeroTo32000InEitherWidth) {
    struct Case {
        std::string typed;
        bool passes;
        std::string kept;  // the text left in the box, or the message shown
    } const cases[] = {
        {"0", true, "0"},
        {"1234.5", true, "1234.5"},
        {"３２０００", true, "32000"},
        {"32000", true, "32000"},
        {"10\r\n00", true, "1000"},
        {"9\t10", true, "910"},
        {"32000.5", false, std::string(texts::kTooLarge)},
        {"-1", false, std::string(texts::kNotPositive)},
        {"12a", false, std::string(texts::kNotNumber)},
        {"", false, std::string(texts::kNotNumber)},
        // Decimal digits only: what the C reader of numbers also takes is no number typed here.
        {"0x3E8", false, std::string(texts::kNotNumber)},
        {"０ｘ３Ｅ８", false, std::string(texts::kNotNumber)},
        {"1e3", false, std::string(texts::kNotNumber)},
        {"inf", false, std::string(texts::kNotNumber)},
        {"nan", false, std::string(texts::kNotNumber)},
        {"1.2.3", false, std::string(texts::kNotNumber)},
        {".", false, std::string(texts::kNotNumber)},
        {" 500 ", true, " 500 "},
    };
    for (const Case& c : cases) {
        testing_support::ScriptedPrompt prompt;
        std::string text = c.typed;
        EXPECT_EQ(CheckValue(text, ValueCheck::Integer, prompt), c.passes) << c.typed;
        if (c.passes) {
            EXPECT_EQ(text, c.kept);
            EXPECT_TRUE(prompt.shown.empty());
        } else {
            ASSERT_EQ(prompt.shown.size(), 1u) << c.typed;
            EXPECT_EQ(prompt.shown[0].text, c.kept);
            EXPECT_EQ(prompt.shown[0].icon, platform::PromptIcon::Warning);
            EXPECT_EQ(text, c.typed);
        }
    }
    testing_support::ScriptedPrompt prompt;
    std::string anything = "abc";
    // With no check asked for, any text passes and is not looked at as a number.
    EXPECT_TRUE(CheckValue(anything, ValueCheck::None, prompt));
}

// The factor is the entered length over the length of the picked line. 910 over 2000 is 0.455,
// which takes 3000 x 2000 pixels to 1365 x 910.
TEST(ResizeShitae, ScalesSoThePickedLineMeasuresTheEnteredLength) {
    ImagingFixture f;
    f.S().image = underlay_testing::TestChart(3000, 2000);
    f.Line({0, 0}, {2000, 0});
    f.hosei.answers = {std::string("910")};
    f.work.ResizeShitae(f.editor);
    ASSERT_EQ(f.hosei.requests.size(), 1u);
    EXPECT_EQ(f.hosei.requests[0].message, texts::kResizeMessage);
    EXPECT_EQ(f.hosei.requests[0].unit, "mm");
    EXPECT_EQ(f.hosei.requests[0].value, "1000");
    EXPECT_EQ(f.hosei.requests[0].check, ValueCheck::Integer);
    EXPECT_FALSE(f.hosei.requests[0].locked);
    EXPECT_EQ(f.S().image.size(), QSize(1365, 910));
    EXPECT_TRUE(f.prompt.shown.empty());
    // Larger than the line: the other form of the same ratio.
    f.Line({0, 0}, {1000, 0});
    f.hosei.answers = {std::string("2000")};
    f.work.ResizeShitae(f.editor);
    // The second run starts from the image already scaled: 2000 over 1000 doubles 1365 x 910.
    EXPECT_EQ(f.S().image.size(), QSize(2730, 1820));
}

// A line must be at least 500 units long: 500 passes, while 499 by 30 measures 499.9 and does not.
// An entered 0 is a valid number to CheckValue but makes no image. 32000 over 500 is a factor of
// 64, and 64 times 600 is 38400, past the 30000 allowed for a side.
TEST(ResizeShitae, RefusesShortLinesAndSizesItCannotMake) {
    struct Case {
        model::Point p2;
        std::string typed;
        std::string message;  // "" when the scale is made
    } const cases[] = {
        {{500, 0}, "500", ""},
        {{499, 30}, "500", std::string(texts::kTooClose)},  // 499.9 units
        {{1000, 0}, "0", std::string(texts::kBadSize)},
        {{500, 0}, "32000", std::string(texts::kBadSize)},  // 64 times 600 passes the side cap
    };
    for (const Case& c : cases) {
        ImagingFixture f;
        const QImage before = underlay_testing::TestChart(600, 400);
        f.S().image = before;
        f.Line({0, 0}, c.p2);
        f.hosei.answers = {c.typed};
        f.work.ResizeShitae(f.editor);
        if (c.message.empty()) {
            EXPECT_TRUE(f.prompt.shown.empty()) << c.typed;
            continue;
        }
        ASSERT_EQ(f.prompt.shown.size(), 1u) << c.typed;
        EXPECT_EQ(f.prompt.shown[0].text, c.message);
        EXPECT_EQ(f.S().image, before) << "the image is kept";
        // A line that is too short is refused before the dialog opens; a bad size can only be
        // known after it has been answered.
        EXPECT_EQ(f.hosei.requests.empty(), c.message == texts::kTooClose);
    }
}

// The image is turned by the angle as shown, not by the exact one. The dialog's value is locked,
// so the empty text given as its answer only means OK, while no value at all means cancel.
TEST(RotateShitae, TurnsByTheShownTwoDecimalAngle) {
    ImagingFixture f;
    const QImage chart = underlay_testing::TestChart(400, 300);
    f.S().image = chart;
    // Shown as 0.00: the pixels stay as they are.
    f.Line({0, 0}, {100000, -3});
    f.hosei.answers = {std::string()};
    f.work.RotateShitae(f.editor);
    ASSERT_EQ(f.hosei.requests.size(), 1u);
    // Three units over 100000 are about 0.002 degrees, which rounds to nothing.
    EXPECT_EQ(f.hosei.requests[0].value, "0.00");
    EXPECT_TRUE(f.hosei.requests[0].locked);
    EXPECT_EQ(f.hosei.requests[0].unit, "度");
    EXPECT_EQ(f.hosei.requests[0].message, texts::kRotateMessage);
    EXPECT_EQ(f.S().image, chart);
    // 3.14159 degrees shows 3.14 and turns by 314 hundredths.
    const double a = 3.14159 * 3.14159265358979 / 180;
    f.Line({0, 0}, {static_cast<int32_t>(std::lround(100000 * std::cos(a))),
                    static_cast<int32_t>(-std::lround(100000 * std::sin(a)))});
    f.hosei.answers = {std::string()};
    f.work.RotateShitae(f.editor);
    EXPECT_EQ(f.hosei.requests[1].value, "3.14");
    // The expected image is turned by exactly 314 hundredths, so a turn by the unrounded 3.14159
    // degrees could give other pixels. A positive turn is clockwise, which levels a line that
    // rises to the right.
    const platform::Result<QImage> expected = RotateImage(chart, 314);
    ASSERT_TRUE(expected.ok());
    EXPECT_EQ(f.S().image, expected.value());
    EXPECT_EQ(f.S().image.size(), chart.size());
    // Cancelled: nothing changes.
    const QImage turned = f.S().image;
    f.hosei.answers = {std::nullopt};
    f.work.RotateShitae(f.editor);
    EXPECT_EQ(f.S().image, turned);
}

TEST(RotateImage, TurnsClockwiseOnScreenAboutTheCentreWithWhiteCorners) {
    // A black dot right of the centre goes below it under a quarter turn.
    QImage in(101, 101, QImage::Format_RGB32);
    in.fill(Qt::white);
    // The centre is (50, 50), so the dot lies 40 pixels to its right and must end up 40 below it,
    // at (50, 90). Angles are given in hundredths of a degree: 9000 is a quarter turn.
    in.setPixel(90, 50, qRgb(0, 0, 0));
    const platform::Result<QImage> out = RotateImage(in, 9000);
    ASSERT_TRUE(out.ok());
    EXPECT_EQ(qGray(out.value().pixel(50, 90)), 0);
    EXPECT_EQ(out.value().pixel(90, 50), qRgb(255, 255, 255));
    // A black picture turned by 45 degrees keeps its centre black and whitens its corners.
    QImage black(200, 100, QImage::Format_RGB32);
    black.fill(Qt::black);
    const QImage turned = RotateImage(black, 4500).value();
    EXPECT_EQ(turned.size(), black.size());
    EXPECT_EQ(turned.pixel(100, 50), qRgb(0, 0, 0));
    // The size stays at 200 x 100, so after 45 degrees the corners lie outside the turned picture
    // and are filled with white.
    EXPECT_EQ(turned.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(turned.pixel(199, 99), qRgb(255, 255, 255));
}

// The diagonal of 300 x 400 is 500, so the square leaves 100 pixels on the left and right and 50
// above and below. The points tested lie just outside the picture on each side, which would reveal
// a shift of one pixel.
TEST(MakeMargin, CentresThePictureOnTheWhiteSquareOfItsDiagonal) {
    QImage picture(300, 400, QImage::Format_RGB32);
    picture.fill(qRgb(10, 20, 30));
    QImage image = picture;
    ASSERT_TRUE(ShitaeImaging::MakeMargin(image));
    EXPECT_EQ(image.size(), QSize(500, 500));
    EXPECT_EQ(image.copy(100, 50, 300, 400), picture);
    for (QPoint p : {QPoint(99, 250), QPoint(400, 250), QPoint(250, 49), QPoint(250, 450), QPoint(0, 0)})
        EXPECT_EQ(image.pixel(p), qRgb(255, 255, 255)) << p.x() << "," << p.y();
    // A square past the cap is refused untried and leaves no image.
    QImage wide(21300, 1, QImage::Format_RGB32);
    // The side of about 21300 is within the limit of 30000, but its square is some 454 million
    // pixels, well over the 268 million that fill a gibibyte at four bytes each.
    wide.fill(Qt::black);
    EXPECT_FALSE(ShitaeImaging::MakeMargin(wide));
    EXPECT_TRUE(wide.isNull());
}

// Both limits are inclusive: 16384 x 16384 pixels of four bytes are exactly one gibibyte and fit,
// and one more row does not. Sides of zero or less are refused too.
TEST(ImageCap, RefusesSidesPast30000AndAGibibyteOfPixels) {
    struct Case {
        qint64 w, h;
        bool fits;
    } const cases[] = {{30000, 1, true},      {30001, 1, false}, {16384, 16384, true},
                       {16384, 16385, false}, {0, 10, false},    {10, -1, false}};
    for (const Case& c : cases) EXPECT_EQ(FitsImageCap(c.w, c.h), c.fits) << c.w << " x " << c.h;
    ImagingControl control;
    control.PutPicture(underlay_testing::TestChart(100, 100));
    EXPECT_FALSE(control.Resize(30001, 10).ok());
    // A refused resize leaves the picture already held as it was.
    EXPECT_EQ(control.ImageWidth(), 100);
}

// The offset is negative on both axes because the image's corner goes up and left of the origin by
// half its size. For 250 pixels this comes to 3750 units at factor 1.0, or 15 a pixel.
TEST(InitialBaseOffset, CentresTheImageAboutTheOriginAtTheViewsZoom) {
    QImage image(500, 500, QImage::Format_RGB32);
    ShitaeViewState view;  // the start level, factor 1.5625
    EXPECT_EQ(InitialBaseOffset(image, view), (model::Point{-3906, -3906}));
    view.zoomFactorX = view.zoomFactorY = 1.0;
    EXPECT_EQ(InitialBaseOffset(image, view), (model::Point{-3750, -3750}));
}

// Two codes may share a text, and a number that is not in the table is put into a general message.
TEST(ScanErrorMessage, FollowsTheTable) {
    EXPECT_EQ(ScanErrorMessage(20088), "このカラーモードでの取り込みには対応していません。");
    EXPECT_EQ(ScanErrorMessage(20027), ScanErrorMessage(20088));
    EXPECT_EQ(ScanErrorMessage(20080), "Twain -原因不明の異常が発生しました。");
    EXPECT_EQ(ScanErrorMessage(20084), "Twain - DSまたはDSMでエラーが発生しました。");
    EXPECT_EQ(ScanErrorMessage(12345), "エラーNo.'12345' が発生しました。");
}

}  // namespace
