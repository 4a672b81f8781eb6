// Text on the canvas: alignment, escapement, vertical faces, metrics, Print and the text sizes.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <memory>

#include "platform/canvas_font.h"
#include "platform/canvas_gdi.h"
#include "platform/canvas_painter.h"
#include "support/gui_app.h"

namespace {

using namespace platform;

using testing_support::GuiApp;

QRect TextInkBox(const QImage& image) {
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

DeviceFont Gothic(int32_t height, int32_t escapement = 0, const char* face = "ＭＳ ゴシック") {
    DeviceFont f;
    f.face = face;
    f.height = height;
    f.escapement = escapement;
    return f;
}

QRect TextInk(const DeviceFont& font, TextAlign align, int x, int y, const std::string& text) {
    ImageCanvas c(QSize(200, 200));
    c.SelectFont(font);
    c.SetTextAlign(align);
    c.TextOut(x, y, text);
    return TextInkBox(c.Image());
}

TEST(CanvasText, AlignmentPlacesTheTextAroundItsReferencePoint) {
    GuiApp gui;
    ImageCanvas probe(QSize(10, 10));
    probe.SelectFont(Gothic(-20));
    const TextMetrics m = probe.GetTextMetrics();
    struct Case {
        TextAlign align;
        int left, right, top, bottom;  // bounds the ink must keep to; it reaches within 6 pixels across
    } cases[] = {
        {TA_LEFT | TA_TOP, 100, 140, 100, 100 + m.height},
        {TA_RIGHT | TA_TOP, 60, 100, 100, 100 + m.height},
        {TA_CENTER | TA_TOP, 80, 120, 100, 100 + m.height},
        {TA_LEFT | TA_BOTTOM, 100, 140, 100 - m.height, 100},
        {TA_LEFT | TA_BASELINE, 100, 140, 100 - m.ascent, 100 + m.descent},
    };
    for (const auto& k : cases) {
        QRect ink = TextInk(Gothic(-20), k.align, 100, 100, "木木");
        EXPECT_GE(ink.left(), k.left) << k.align;
        EXPECT_LE(ink.right(), k.right) << k.align;
        EXPECT_GE(ink.top(), k.top) << k.align;
        EXPECT_LE(ink.bottom(), k.bottom) << k.align;
        EXPECT_LE(ink.left() - k.left + k.right - ink.right(), 6) << k.align;
    }
}

TEST(CanvasText, EscapementTurnsTheLineAndVerticalFacesKeepGlyphsUpright) {
    GuiApp gui;
    // A plain face turned a quarter clockwise runs down the page, its glyphs turned too.
    QRect down = TextInk(Gothic(-20, -900), TA_LEFT | TA_TOP, 100, 20, "一二三");
    EXPECT_GT(down.height(), 2 * down.width());
    EXPECT_LE(down.right(), 100);
    QRect bar = TextInk(Gothic(-20, -900), TA_LEFT | TA_TOP, 100, 20, "一");
    EXPECT_GT(bar.height(), 3 * bar.width());
    // The "@" face turned the same way keeps the full-width glyph upright, so the bar lies flat.
    QRect upright = TextInk(Gothic(-20, -900, "@ＭＳ ゴシック"), TA_LEFT | TA_TOP, 100, 20, "一");
    EXPECT_GT(upright.width(), 3 * upright.height());
    QRect column = TextInk(Gothic(-20, -900, "@ＭＳ 明朝"), TA_LEFT | TA_TOP, 100, 20, "木造住宅");
    EXPECT_GT(column.height(), 3 * column.width());
    // Counter-clockwise escapement runs up the page.
    QRect up = TextInk(Gothic(-20, 900), TA_LEFT | TA_TOP, 100, 180, "一二三");
    EXPECT_LT(up.bottom(), 181);
    EXPECT_GT(up.height(), 2 * up.width());
}

TEST(CanvasText, VerticalFacesTellUprightCharactersAndUseVerticalForms) {
    struct Case {
        char32_t c;
        bool upright;
        char32_t form;
    } cases[] = {
        {U'A', false, U'A'},      {U'木', true, U'木'},     {U'ー', false, U'ー'},   {U'ｱ', false, U'ｱ'},
        {U'Α', true, U'Α'},       {U'→', true, U'→'},       {U'é', false, U'é'},     {U'、', true, U'\uFE11'},
        {U'「', true, U'\uFE41'}, {U'（', true, U'\uFE35'}, {U'…', true, U'\uFE19'}, {U'～', false, U'～'},
    };
    for (const auto& k : cases) {
        EXPECT_EQ(StandsUprightInVerticalText(k.c), k.upright) << static_cast<uint32_t>(k.c);
        EXPECT_EQ(VerticalForm(k.c), k.form) << static_cast<uint32_t>(k.c);
    }
}

TEST(CanvasText, MetricsExtentsAndTheCurrentPosition) {
    GuiApp gui;
    ImageCanvas c(QSize(300, 100));
    c.SelectFont(Gothic(-20));
    TextMetrics m = c.GetTextMetrics();
    EXPECT_EQ(m.height, m.ascent + m.descent);
    EXPECT_GE(m.height, 20);
    EXPECT_EQ(m.internalLeading, m.height - 20);
    EXPECT_EQ(c.GetTextExtent("木木木"), QSize(60, m.height));  // the fixed face: 1 em each
    // A positive height asks for the cell height.
    c.SelectFont(Gothic(30));
    EXPECT_NEAR(c.GetTextMetrics().height, 30, 1);
    // Updating the current position moves it past the text.
    c.SelectFont(Gothic(-20));
    c.SetTextAlign(TA_UPDATECP | TA_TOP);
    c.MoveToEx(10, 10);
    c.TextOut(0, 0, "木木");
    c.TextOut(0, 0, "木");
    EXPECT_EQ(c.CurrentPosition(), (DevicePoint{70, 10}));
    EXPECT_GE(TextInkBox(c.Image()).left(), 10);
    // An opaque background fills the text cell.
    ImageCanvas o(QSize(100, 60));
    o.SelectFont(Gothic(-20));
    o.SetBkMode(BkMode::Opaque);
    o.SetBkColor(0x00FF00);
    o.TextOut(10, 10, "木");
    EXPECT_EQ(o.Image().pixel(11, 11) & 0xFFFFFF, 0x00FF00u);
}

TEST(CanvasText, PrintAndTextSizesWorkInScaleUnits) {
    GuiApp gui;
    ImageCanvas c(QSize(400, 300));  // twips: 15 per pixel
    CanvasFont font;
    font.name = "ＭＳ ゴシック";
    font.size = 15;  // 20 pixels
    c.SetFont(font);
    EXPECT_EQ(c.CurrentFont().height, -20);
    int32_t cell = c.GetTextMetrics().height;
    EXPECT_DOUBLE_EQ(c.TextHeight("木"), cell * 15.0);
    EXPECT_DOUBLE_EQ(c.TextHeight("木\r\n木"), 2 * cell * 15.0);
    EXPECT_DOUBLE_EQ(c.TextWidth("木木\r\n木"), 40 * 15.0);
    c.SetCurrentX(300);
    c.SetCurrentY(150);
    c.Print("木造", PrintEnd::Stay);
    EXPECT_FLOAT_EQ(c.CurrentX(), 300 + 40 * 15.0f);
    EXPECT_FLOAT_EQ(c.CurrentY(), 150);
    c.Print("住宅\r\n平屋");
    EXPECT_FLOAT_EQ(c.CurrentX(), 0);
    EXPECT_FLOAT_EQ(c.CurrentY(), 150 + 2 * cell * 15.0f);
    QRect ink = TextInkBox(c.Image());
    EXPECT_LE(ink.left(), 2);  // the second line starts at the left edge
    EXPECT_GE(ink.top(), 10);
    EXPECT_GT(ink.bottom(), 10 + cell);
    // Point sizes become pixels of the device.
    EXPECT_EQ(c.DeviceFontFor(CanvasFont{"ＭＳ 明朝", 9}, 0).height, -12);
    ImageCanvas print(QSize(10, 10), 0xFFFFFF, 600);
    EXPECT_EQ(print.DeviceFontFor(CanvasFont{"ＭＳ 明朝", 9}, -900).height, -75);
}

}  // namespace
