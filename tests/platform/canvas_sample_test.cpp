// A sample picture with every hatch, dash style, cap and join and a line of Japanese in each mapped
// face, against its reference (pictures/canvas_sample.png) and checked by its pixels.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QRawFont>
#include <array>
#include <memory>
#include <string>

#include "platform/canvas_gdi.h"
#include "platform/canvas_painter.h"
#include "platform/font_faces.h"
#include "support/gui_app.h"
#include "support/picture_check.h"

namespace {

using namespace platform;

constexpr Color kBlack = 0x000000;
constexpr Color kWhite = 0xFFFFFF;
// Kanji, kana, brackets, punctuation and full-width digits and letters are mixed so that many
// kinds of glyph are tested. In a fixed-pitch face the 24 characters at 22 pixels take about 528
// pixels, within the 640-pixel strip that the test measures.
const std::string kJapanese = "木造２階建て「平面図」、縮尺１：１００。ーＡｂｃ";

// Fonts need a GUI application; one is made for the test when none runs.
using testing_support::GuiApp;

// Counts the pixels that are not pure white, ignoring alpha. The area is first cut to the image,
// so a rectangle reaching past the edge is allowed and one wholly outside gives 0.
int Ink(const QImage& image, QRect area) {
    int n = 0;
    area = area.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) ++n;
        }
    }
    return n;
}

// The horizontal extent of the ink on one row.
std::pair<int, int> InkSpan(const QImage& image, int y, int x0, int x1) {
    // Both stay -1 when the row has no ink. Gaps between the first and last inked pixel are not
    // noticed, and x0 to x1, both included, must lie within the image because nothing is clipped
    // here.
    int first = -1, last = -1;
    for (int x = x0; x <= x1; ++x) {
        if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) {
            if (first < 0) first = x;
            last = x;
        }
    }
    return {first, last};
}

// Puts the caller's font back but leaves the text alignment at left and top, so a caller that
// needs another alignment must set it again afterwards.
void Label(Canvas& c, int x, int y, const std::string& text) {
    DeviceFont small;
    small.face = "ＭＳ Ｐゴシック";
    small.height = -11;
    DeviceFont previous = c.SelectFont(small);
    c.SetTextAlign(TA_LEFT | TA_TOP);
    c.TextOut(x, y, text);
    c.SelectFont(previous);
}

// The drawing functions and the pixel checks both take their positions from here, so they move
// together. The reference picture does not, and must be made again after a change.
struct Layout {
    static constexpr int kHatchTop = 30;
    static constexpr int kDashTop = 130;
    static constexpr int kCapTop = 330;
    static constexpr int kTextTop = 440;
    static constexpr int kVerticalLeft = 880;
};

void DrawHatches(Canvas& c) {
    const std::array<std::pair<int16_t, const char*>, 6> hatches{{{HS_HORIZONTAL, "HORIZONTAL"},
                                                                  {HS_VERTICAL, "VERTICAL"},
                                                                  {HS_FDIAGONAL, "FDIAGONAL"},
                                                                  {HS_BDIAGONAL, "BDIAGONAL"},
                                                                  {HS_CROSS, "CROSS"},
                                                                  {HS_DIAGCROSS, "DIAGCROSS"}}};
    for (std::size_t i = 0; i < hatches.size(); ++i) {
        // Boxes are 120 wide at a step of 140, which leaves 20 pixels between them. The sixth runs
        // from 720 to 840, short of the vertical text.
        int x = 20 + static_cast<int>(i) * 140;
        c.SelectBrush(CreateHatchBrush(hatches[i].first, 0x8B0000));
        c.SelectPen(CreatePen(PS_SOLID, 1, kBlack));
        c.Rectangle(x, Layout::kHatchTop, x + 120, Layout::kHatchTop + 70);
        Label(c, x, Layout::kHatchTop - 16, hatches[i].second);
    }
}

void DrawDashes(Canvas& c) {
    const std::array<std::pair<int32_t, const char*>, 5> styles{{{PS_SOLID, "SOLID"},
                                                                 {PS_DASH, "DASH"},
                                                                 {PS_DOT, "DOT"},
                                                                 {PS_DASHDOT, "DASHDOT"},
                                                                 {PS_DASHDOTDOT, "DASHDOTDOT"}}};
    for (std::size_t i = 0; i < styles.size(); ++i) {
        int y = Layout::kDashTop + static_cast<int>(i) * 36;
        Label(c, 20, y - 6, styles[i].second);
        // Each style is drawn twice on its row, first with a one-pixel pen and then with a
        // geometric pen 3 wide, because the test measures the two kinds separately.
        c.SelectPen(CreatePen(styles[i].first, 1, kBlack));
        c.MoveToEx(120, y);
        // LineTo leaves out its end point, so this line covers columns 120 to 419, exactly the 300
        // pixels that the test counts for the solid style.
        c.LineTo(420, y);
        // Flat ends keep the wide line from growing past its end points. Other caps would lengthen
        // it and also fill part of the gaps between dashes.
        c.SelectPen(
            ExtCreatePen(styles[i].first | PS_GEOMETRIC | PS_ENDCAP_FLAT, 3, CreateSolidBrush(0x0000C0)));
        c.MoveToEx(460, y);
        c.LineTo(860, y);
    }
}

void DrawCapsAndJoins(Canvas& c) {
    const std::array<std::pair<int32_t, const char*>, 3> caps{
        {{PS_ENDCAP_FLAT, "FLAT"}, {PS_ENDCAP_SQUARE, "SQUARE"}, {PS_ENDCAP_ROUND, "ROUND"}}};
    for (std::size_t i = 0; i < caps.size(); ++i) {
        int y = Layout::kCapTop + static_cast<int>(i) * 34;
        Label(c, 20, y - 6, caps[i].second);
        c.SelectPen(ExtCreatePen(PS_SOLID | PS_GEOMETRIC | caps[i].first, 15, CreateSolidBrush(0x808080)));
        c.MoveToEx(120, y);
        c.LineTo(320, y);
        // Thin marks across both end points, drawn after the wide line so that they stay visible
        // on top, show how far each cap reaches beyond them.
        c.SelectPen(CreatePen(PS_SOLID, 1, 0x0000FF));
        c.MoveToEx(120, y - 12);
        c.LineTo(120, y + 13);
        c.MoveToEx(320, y - 12);
        c.LineTo(320, y + 13);
    }
    const std::array<std::pair<int32_t, const char*>, 3> joins{
        {{PS_JOIN_MITER, "MITER"}, {PS_JOIN_BEVEL, "BEVEL"}, {PS_JOIN_ROUND, "ROUND"}}};
    for (std::size_t i = 0; i < joins.size(); ++i) {
        int x = 380 + static_cast<int>(i) * 100;
        Label(c, x, Layout::kCapTop - 20, joins[i].second);
        c.SelectPen(ExtCreatePen(PS_SOLID | PS_GEOMETRIC | PS_ENDCAP_FLAT | joins[i].first, 12,
                                 CreateSolidBrush(0x006400)));
        // An open polyline of two legs that meet at the top, so the middle point is the one place
        // where the join style shows.
        std::array<DevicePoint, 3> v{
            {{x, Layout::kCapTop + 70}, {x + 35, Layout::kCapTop + 5}, {x + 70, Layout::kCapTop + 70}}};
        c.Polyline(v);
    }
}

void DrawJapanese(Canvas& c) {
    const std::array<const char*, 4> faces{"ＭＳ ゴシック", "ＭＳ Ｐゴシック", "ＭＳ 明朝", "ＭＳ Ｐ明朝"};
    c.SetTextAlign(TA_LEFT | TA_TOP);
    for (std::size_t i = 0; i < faces.size(); ++i) {
        DeviceFont f;
        f.face = faces[i];
        f.height = -22;
        c.SelectFont(f);
        c.TextOut(20, Layout::kTextTop + static_cast<int>(i) * 36, kJapanese);
        // The copy keeps the height. Only the @ face, which has its glyphs turned for vertical
        // writing, and the quarter turn differ from the horizontal line.
        DeviceFont v = f;
        v.face = std::string("@") + faces[i];
        v.escapement = -900;
        c.SelectFont(v);
        // After the quarter turn the top of the text faces right, so the glyphs lie to the left of
        // x. The first column is placed at 920 and fills roughly 898 to 920, inside the strip from
        // 892 to 921 that the test measures.
        c.TextOut(Layout::kVerticalLeft + 40 + static_cast<int>(i) * 40, 110, kJapanese);
    }
}

QImage DrawSample() {
    ImageCanvas c(QSize(1060, 620), kWhite);
    DrawHatches(c);
    DrawDashes(c);
    DrawCapsAndJoins(c);
    DrawJapanese(c);
    // A deep copy gives the caller its own pixels, independent of the canvas that is destroyed on
    // return.
    return c.Image().copy();
}

// A glyph drawn alone, and the box the font draws for a character it lacks.
QImage Glyph(const DeviceFont& font, const QString& ch) {
    // Size, background and text position are the same for each call, so two results differ only by
    // the glyph drawn and can be compared whole.
    ImageCanvas c(QSize(40, 40), kWhite);
    c.SelectFont(font);
    c.SetTextAlign(TA_LEFT | TA_TOP);
    c.TextOut(4, 4, ch.toStdString());
    return c.Image().copy();
}

TEST(CanvasSample, ShowsHatchesDashesCapsAndJapaneseInEveryFace) {
    GuiApp gui;
    QImage image = DrawSample();
    // The optimised build draws it too: a few pixels of anti-aliased text may round the other way.
    EXPECT_TRUE(testing_support::MatchesPicture(image, "platform/pictures/canvas_sample.png", {16, 8}));

    // Every hatch box is inked inside, with an 8-pixel pattern.
    for (int i = 0; i < 6; ++i) {
        // Leaves out the one-pixel outline, which would otherwise count as hatch ink and break the
        // repeat check at the edges.
        QRect inside(21 + i * 140, Layout::kHatchTop + 1, 118, 68);
        EXPECT_GT(Ink(image, inside), 300) << "hatch " << i;
        for (int y = inside.top(); y < inside.top() + 16; ++y) {
            for (int x = inside.left(); x < inside.left() + 16; ++x) {
                // Each pixel must equal the one 8 right and 8 down. The assertion ends the test at
                // the first mismatch instead of reporting hundreds of pixels.
                ASSERT_EQ(image.pixel(x, y), image.pixel(x + 8, y + 8)) << "hatch " << i;
            }
        }
    }
    // Solid lines are unbroken; the dashed styles alternate ink and gaps.
    for (int i = 0; i < 5; ++i) {
        int y = Layout::kDashTop + i * 36;
        int cosmetic = Ink(image, QRect(120, y, 300, 1));
        int geometric = Ink(image, QRect(460, y, 400, 1));
        if (i == 0) {
            EXPECT_EQ(cosmetic, 300);
            EXPECT_EQ(geometric, 400);
        } else {
            EXPECT_GT(cosmetic, 100) << i;
            // The two bounds work together: the lower one rejects a line that is missing, the
            // upper one a line drawn without gaps.
            EXPECT_LT(cosmetic, 280) << i;
            EXPECT_GT(geometric, 100) << i;
            EXPECT_LT(geometric, 380) << i;
        }
    }
    // Flat ends stop at the end points; square and round ends reach half the width beyond.
    struct Cap {
        int row;
        int first;
        // For the 15-wide pen half the width is 7.5, so square and round ends run from about 113
        // to 327. The flat end expects 319, and the mark at column 320 still falls within the
        // tolerance of 1.
        int last;
    } caps[] = {{0, 120, 320 - 1}, {1, 113, 327}, {2, 113, 327}};
    for (auto cap : caps) {
        // Three rows below the centre a round cap still reaches nearly its full length: the root
        // of 7.5² - 3² is about 6.9. The range 100 to 340 keeps out the joins, which start at 380.
        auto [first, last] = InkSpan(image, Layout::kCapTop + cap.row * 34 + 3, 100, 340);
        EXPECT_NEAR(first, cap.first, 1) << cap.row;
        EXPECT_NEAR(last, cap.last, 1) << cap.row;
    }
    // Each face draws its line and each vertical column, with no character missing from the font.
    const std::array<const char*, 4> faces{"ＭＳ ゴシック", "ＭＳ Ｐゴシック", "ＭＳ 明朝", "ＭＳ Ｐ明朝"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_GT(Ink(image, QRect(20, Layout::kTextTop + i * 36, 640, 30)), 1500) << faces[i];
        EXPECT_GT(Ink(image, QRect(Layout::kVerticalLeft + 12 + i * 40, 110, 30, 500)), 1500) << faces[i];
        DeviceFont f;
        f.face = faces[i];
        f.height = -22;
        // The raw font is one font without fallback, so the question below is answered for the
        // mapped family itself and not for a substitute.
        QRawFont raw = QRawFont::fromFont(QFont(QString::fromStdString(SystemFamilyFor(f.face))));
        // U+E000 is a private-use code point, taken here as a character the font lacks. Its
        // picture is what each real glyph must differ from.
        QImage missing = Glyph(f, QString(QChar(0xE000)));
        for (char32_t ch : QString::fromStdString(kJapanese).toUcs4()) {
            QString s = QString::fromUcs4(&ch, 1);
            EXPECT_TRUE(raw.supportsCharacter(ch)) << faces[i] << " " << s.toStdString();
            QImage glyph = Glyph(f, s);
            // The limit is low because marks such as the comma and the full stop have very little
            // ink.
            EXPECT_GT(Ink(glyph, glyph.rect()), 3) << faces[i] << " " << s.toStdString();
            EXPECT_NE(glyph, missing) << faces[i] << " " << s.toStdString();
        }
    }
}

}  // namespace
