// The drawn symbols: where their lines stand at zoom 27, their pens, the white pass, the printer, the
// faults they must survive, XOR previews that erase themselves, and a sheet of every type.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <sstream>

#include "elements/fittings/fitting_fixture.h"
#include "elements/fittings/symbol_frame.h"
#include "platform/canvas_gdi.h"
#include "platform/canvas_painter.h"
#include "support/picture_check.h"

namespace {

using namespace fittings_testing;
using fittings::TateguFlagAmado;
using fittings::TateguFlagAmadoType;
using fittings::TateguFlagKousi;

// (0, 0) to (2700, 0) is 100 pixels along the top row at zoom 27: S = E = 3, h = 2.
const model::Point kEnd100{2700, 0};

// The spaces on both sides make dot match only as a whole word inside the pen's text, so a style
// name that merely contains it does not count.
bool Dotted(const Segment& s) {
    return s.pen.find(" dot ") != std::string::npos;
}

// The ends may come in either order, since a turned symbol can draw the same line backwards. The
// coordinates must match exactly, and an empty dotted accepts either kind of pen.
bool HasSegment(const std::vector<Segment>& segments, model::Point a, model::Point b,
                std::optional<bool> dotted) {
    return std::any_of(segments.begin(), segments.end(), [&](const Segment& s) {
        const bool same = (s.a == a && s.b == b) || (s.a == b && s.b == a);
        return same && (!dotted || Dotted(s) == *dotted);
    });
}

// Distances across the wall start from h = 2. The shutter line lies 80 / 27 = 2 whole units
// further out, at 4, and the division runs from -(2 + 1) = -3, its 1 coming from 40 / 27, to 4.
// The lattice lines stand 3, 4 and 5 device units past h, so at 5, 6 and 7, and these steps do not
// shrink with the zoom. Along the wall the lines run from S = 3 to 100 - E = 97.
TEST(SymbolDrawing, ShutterLatticeAndDivisionsStandWhereTheDeviceUnitsPutThem) {
    Recording r;
    r.Draw(Symbol(0, 2, TateguFlagAmado | TateguFlagAmadoType | TateguFlagKousi, 0, {0, 0}, kEnd100));
    const auto segments = Segments(r.canvas.Lines());
    EXPECT_TRUE(HasSegment(segments, {3, 4}, {97, 4}, true)) << r.canvas.Text();
    EXPECT_TRUE(HasSegment(segments, {50, -3}, {50, 4}, false));
    EXPECT_TRUE(HasSegment(segments, {3, 5}, {97, 5}, true));
    EXPECT_TRUE(HasSegment(segments, {3, 6}, {97, 6}, false));
    EXPECT_TRUE(HasSegment(segments, {3, 7}, {97, 7}, true));
}

// Variants 0 and 9 are tried as well, so a branch that draws nothing must restore the canvas just
// as one that draws does. Flags 63 sets the six lowest option bits, and the side follows the
// variant through 0 to 3.
TEST(SymbolDrawing, EveryCallGivesBackThePenBrushAndPenStack) {
    for (int16_t type = 0; type <= 15; ++type)
        for (int16_t variant = 0; variant <= 9; ++variant)
            for (const bool white : {false, true}) {
                Recording r;
                r.ctx.TateguWhitePass = white;
                // A dashed pen and a brush in unusual colours are selected first, so that a
                // drawing which leaves its own pen or brush behind, or puts back a default one, is
                // noticed.
                const platform::Pen pen = platform::CreatePen(platform::PS_DASH, 1, 0x123456);
                r.canvas.SelectPen(pen);
                r.canvas.SelectBrush(platform::CreateSolidBrush(0x654321));
                r.Draw(Symbol(type, variant, 63, static_cast<int16_t>(variant % 4), {0, 0}, kEnd100));
                EXPECT_EQ(r.canvas.CurrentPen(), pen) << type << "/" << variant;
                EXPECT_EQ(r.canvas.CurrentBrush(), platform::CreateSolidBrush(0x654321));
                // A top of 0 means that each pushed pen was popped again, and a refused count of 0
                // that no push was turned away on the way.
                EXPECT_EQ(r.ctx.pens.top, 0);
                EXPECT_EQ(r.ctx.pens.refused, 0);
            }
}

// The expectation works in both directions: the listed symbols must leave ink, and the others must
// leave none. Changing what a branch does in the white pass therefore means changing the
// conditions here too.
TEST(SymbolDrawing, WhitePassDrawsOnlySwingSectorsFoldingPanelsAndTheWindowedBaysPies) {
    for (int16_t type = 0; type <= 15; ++type)
        for (int16_t variant = 0; variant <= 9; ++variant) {
            Recording r;
            r.ctx.TateguWhitePass = true;
            r.Draw(Symbol(type, variant, 63, 0, {0, 0}, kEnd100));
            // These are the types as handed to Symbol, before the remap. Type 5 counts for each
            // variant from 0 to 9, including 0 and 8, which the remap leaves at type 5, and type 6
            // counts for variant 2 although the remap sends it to symbol type 13.
            const bool swing = type == 6 || (type == 5) || (type == 7 && variant >= 1 && variant <= 5);
            const bool folding = type == 9 && variant >= 1 && variant <= 5;
            const bool bay = type == 2 && variant == 8;
            EXPECT_EQ(InkCalls(r.canvas.Lines()) > 0, swing || folding || bay)
                << type << "/" << variant << "\n"
                << r.canvas.Text();
            // Even a symbol that does leave ink in this pass may not stroke and fill in one call,
            // as that would put an outline into the white pass.
            for (const std::string& line : r.canvas.Lines())
                EXPECT_FALSE(StartsWith(line, "StrokeAndFillPath")) << type << "/" << variant;
        }
}

// The width is the last word but one of the pen's text. Text of fewer than two words gives -1,
// which equals no expected width and so fails the comparison.
int PenWidthOf(const std::string& pen) {
    std::istringstream words(pen);
    std::vector<std::string> w{std::istream_iterator<std::string>(words), {}};
    return w.size() >= 2 ? std::stoi(w[w.size() - 2]) : -1;
}

// At 600 dpi a tenth of a millimetre is 600 / 254 = 2.36 dots, which gives a width of 2. Types
// 10/1 and 12/3 are the ones expected to stay at 1.
TEST(SymbolDrawing, PrinterLinesAreATenthOfAMillimetreButShutterAndFixedWindowKeepOneDot) {
    struct Case {
        int16_t type, variant;
        int width;
    };
    for (const Case c : {Case{11, 2, 2}, Case{11, 4, 2}, Case{14, 1, 2}, Case{15, 1, 2}, Case{13, 1, 2},
                         Case{10, 1, 1}, Case{12, 3, 1}, Case{0, 2, 2}, Case{7, 1, 2}}) {
        SCOPED_TRACE(testing::Message() << c.type << "/" << c.variant);
        Recording r(platform::DeviceKind::Printer, 600);
        r.Draw(Symbol(c.type, c.variant, 32, 0, {0, 0}, kEnd100));
        int pens = 0;
        for (const std::string& line : r.canvas.Lines()) {
            // White pens and pens that are not geometric are left out, since only the inked lines
            // follow the width rule.
            if (!StartsWith(line, "SelectPen geometric") || line.find("0xFFFFFF") != std::string::npos)
                continue;
            ++pens;
            // The first ten characters are the call's name and a space, so what remains is the
            // pen's own text.
            EXPECT_EQ(PenWidthOf(line.substr(10)), c.width) << line;
        }
        // Without this count a symbol that selected no matching pen would pass with nothing
        // compared.
        EXPECT_GT(pens, 0);
    }
}

// A whole scale would be 0 at zoom 0.21, so the division has to use the real one. The wall is 120
// / 0.21 = 571 units and its half 285, the shutter distance is 80 / 0.21 = 381, and the dotted
// shutter line is expected at y = 666.
TEST(SymbolDrawing, FinePrinterScaleConvertsMillimetresByTheRealScale) {
    Recording r(platform::DeviceKind::Printer, 1200, QSize(40000, 30000));
    r.ctx.ZoomX = r.ctx.ZoomY = 0.21;
    r.Draw(Symbol(0, 2, TateguFlagAmado | TateguFlagAmadoType, 0, {0, 0}, {1000, 0}));
    const int32_t h = fittings::Nint(120 / 0.21) / 2;
    const int32_t shutter = h + fittings::Nint(80 / 0.21);
    const auto segments = Segments(r.canvas.Lines());
    EXPECT_TRUE(std::any_of(segments.begin(), segments.end(), [&](const Segment& s) {
        return Dotted(s) && s.a.y == shutter && s.b.y == shutter;
    })) << r.canvas.Text();
}

TEST(SymbolDrawing, LongPocketLeafCountZeroAndShortBowDrawWithoutAFault) {
    {
        // 3,600 mm at 1:10 on a 1200-dpi printer: the pocket ends beyond 16 bits.
        Recording r(platform::DeviceKind::Printer, 1200, QSize(40000, 30000));
        r.ctx.ZoomX = r.ctx.ZoomY = 0.21;
        // The opening alone is 3600 / 0.21, about 17143 units, well below 32767. Only what is
        // drawn past its second end can carry an x over that limit.
        r.Draw(Symbol(8, 7, 0, 0, {0, 0}, {3600, 0}));
        const auto segments = Segments(r.canvas.Lines());
        EXPECT_TRUE(
            std::any_of(segments.begin(), segments.end(), [](const Segment& s) { return s.b.x > 32767; }));
    }
    // Leaf counts of zero and below would break a division of the length by the leaves. The two
    // bows are 100 and 120 long, less than two default insets of 61 together, so an inset taken at
    // each end leaves a negative length.
    for (const planview::TateguSymbol& s :
         {Symbol(0, 0, TateguFlagAmado), Symbol(0, -4, TateguFlagAmado), Symbol(1, 0, TateguFlagAmado),
          Symbol(1, -1, TateguFlagAmado), Symbol(2, 4, 0, 0, {0, 0}, {100, 0}),
          Symbol(2, 4, 0, 1, {0, 0}, {120, 0})}) {
        SCOPED_TRACE(testing::Message() << s.type << "/" << s.leaves);
        Recording r;
        r.Draw(s);
        // Surviving is not enough: each of these symbols must still draw something and must still
        // have a point list.
        EXPECT_GT(InkCalls(r.canvas.Lines()), 0);
        const auto listed = fittings::MakeTateguSymbolPoints({}, s);
        EXPECT_FALSE(listed.empty());
    }
}

// A drawn plan: a wall band, a filled room and a diagonal line.
void DrawPlan(platform::ImageCanvas& canvas) {
    canvas.SelectPen(platform::CreatePen(platform::PS_SOLID, 1, 0x404040));
    canvas.SelectBrush(platform::CreateSolidBrush(0xC0E0F0));
    canvas.Rectangle(20, 20, 280, 180);
    canvas.SelectBrush(platform::CreateSolidBrush(0x808080));
    canvas.Rectangle(0, 96, 300, 104);
    canvas.MoveToEx(0, 0);
    canvas.LineTo(300, 200);
}

// XOR with the same value twice gives the first value back, so a pair of equal calls must restore
// each pixel. The test fails when the second call differs from the first, or when part of a symbol
// is drawn outside the XOR mode.
TEST(SymbolDrawing, XorTwiceLeavesTheDrawnPlanUnchanged) {
    platform::ImageCanvas canvas(QSize(300, 200));
    planview::NoPainters none;
    fittings::FittingPainters painters(none);
    planview::DrawContext ctx(canvas, painters);
    DrawPlan(canvas);
    // The deep copy is taken before the mode changes, so it keeps the plan's pixels whatever is
    // drawn on the canvas later.
    const QImage before = canvas.Image().copy();
    canvas.SetDrawMode(platform::RasterOp::XorPen);
    for (int16_t type = 0; type <= 15; ++type)
        for (int16_t variant = 0; variant <= 9; ++variant)
            for (int16_t side = 0; side <= 4; ++side)
                for (const auto& [p1, p2] : {std::pair{model::Point{1350, 2700}, model::Point{5400, 2700}},
                                             std::pair{model::Point{2000, 1500}, model::Point{5000, 4000}}}) {
                    // The first pair of points runs from pixel 50 to 200 at y = 100, inside the
                    // wall band from 96 to 104, and the second lies aslant across the room. Sides
                    // 0 to 4 give flags 2, 18, 34, 50 and 66, so the options change along with the
                    // side.
                    const planview::TateguSymbol s =
                        Symbol(type, variant, static_cast<int16_t>(side * 16 + 2), side, p1, p2);
                    painters.DrawTateguSymbol(ctx, s, 0x00FF00);
                    painters.DrawTateguSymbol(ctx, s, 0x00FF00);
                    // This stops at the first difference, because a leftover pixel would make the
                    // comparison fail for each symbol after it.
                    ASSERT_TRUE(canvas.Image() == before) << type << "/" << variant << " side " << side;
                }
}

// The variants and options the palette offers for each type.
struct PaletteEntry {
    int16_t type;
    std::vector<int16_t> variants;
    // A type without options still needs the single entry 0, since the sheet makes one cell per
    // variant and option and an empty list would drop the type.
    std::vector<int16_t> options;
};

std::vector<PaletteEntry> Palette() {
    const std::vector<int16_t> all{1, 2, 3, 4, 5, 6, 7, 8};
    const std::vector<int16_t> windowOptions{0, TateguFlagAmado, TateguFlagAmado | TateguFlagAmadoType,
                                             TateguFlagKousi};
    return {{0, all, windowOptions},
            {1, all, windowOptions},
            {2, all, {0}},
            {3, {1}, {0}},
            {4, all, {0}},
            {5, all, {0}},
            {6, {1, 2}, {0}},
            {7, {1, 2}, {0}},
            {8, all, {0}},
            {9, {1, 2, 3, 4, 5}, {0}},
            {10, {1}, {0}},
            {11, all, {0}},
            {12, {1, 2, 3}, {0}},
            {13, all, {0}},
            {14, {1}, {0, TateguFlagKousi}},
            {15, {1}, {0}}};
}

// Each cell is four fields wide, one for each side from 0 to 3, and kCellW is the width of one
// field. The palette gives 129 cells, so 33 rows, and a sheet of 2400 by 3630 pixels. Adding an
// entry to the palette moves the cells after it and changes the reference picture.
TEST(SymbolDrawing, SheetOfEveryTypeVariantOptionAndSide) {
    constexpr int kCellW = 150, kCellH = 110, kPerRow = 4;
    struct Cell {
        int16_t type, variant, flags;
    };
    std::vector<Cell> cells;
    for (const PaletteEntry& e : Palette())
        for (const int16_t v : e.variants)
            for (const int16_t f : e.options) cells.push_back({e.type, v, f});
    const int rows = static_cast<int>((cells.size() + kPerRow - 1) / kPerRow);
    const QSize size(kCellW * 4 * kPerRow, kCellH * rows);
    const auto band = [&](platform::Canvas& c) {
        // The null pen keeps an outline off the grey band, and the solid pen is selected again
        // before any symbol is drawn.
        c.SelectPen(platform::CreatePen(platform::PS_NULL, 1, 0));
        c.SelectBrush(platform::CreateSolidBrush(0xB4B4B4));
        for (int row = 0; row < rows; ++row)
            c.Rectangle(0, row * kCellH + 53, size.width(), row * kCellH + 58);
        c.SelectPen(platform::CreatePen(platform::PS_SOLID, 1, 0));
    };
    // This second canvas holds the band alone. Comparing against it keeps the band's own pixels
    // from being counted as a symbol's ink.
    platform::ImageCanvas blank(size);
    band(blank);
    platform::ImageCanvas canvas(size);
    band(canvas);
    planview::NoPainters none;
    fittings::FittingPainters painters(none);
    planview::DrawContext ctx(canvas, painters);
    // 1,200 mm fittings centred on the band of each cell, the white pass first.
    const auto symbolAt = [&](size_t i, int16_t side) {
        const Cell& c = cells[i];
        const int col = static_cast<int>(i % kPerRow) * 4 + side;
        const int row = static_cast<int>(i / kPerRow);
        // 1200 / 27 is about 44 pixels, so starting at 53 ends near 97 and centres the fitting in
        // the 150 pixels of its field. Row 55 is the middle of the band from 53 to 58.
        const model::Point p1{(col * kCellW + 53) * 27, (row * kCellH + 55) * 27};
        return Symbol(c.type, c.variant, c.flags, side, p1, {p1.x + 1200, p1.y});
    };
    // The order matters: the white pass covers the band under a symbol, and run second it would
    // also cover the lines already drawn.
    for (const bool white : {true, false}) {
        ctx.TateguWhitePass = white;
        for (size_t i = 0; i < cells.size(); ++i)
            for (int16_t side = 0; side <= 3; ++side) painters.DrawTateguSymbol(ctx, symbolAt(i, side), 0);
    }
    const QImage& image = canvas.Image();
    for (size_t i = 0; i < cells.size(); ++i)
        for (int side = 0; side <= 3; ++side) {
            const int x0 = (static_cast<int>(i % kPerRow) * 4 + side) * kCellW;
            const int y0 = static_cast<int>(i / kPerRow) * kCellH;
            int ink = 0;
            for (int y = y0; y < y0 + kCellH; ++y)
                for (int x = x0; x < x0 + kCellW; ++x) ink += image.pixel(x, y) != blank.Image().pixel(x, y);
            // The count names the type, variant, flags and side of a symbol that came out empty,
            // which the comparison of the whole sheet below cannot do.
            EXPECT_GT(ink, 20) << "type " << cells[i].type << " variant " << cells[i].variant << " flags "
                               << cells[i].flags << " side " << side;
        }
    EXPECT_TRUE(testing_support::MatchesPicture(image, "elements/fittings/pictures/fitting_sheet.png",
                                                {.pixels = 200, .channel = 16}));
}

}  // namespace
