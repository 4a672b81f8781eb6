/*
 * Draws one sheet layer as a symbol in the plan. The layer's extent and the placement give one
 * matrix from symbol to plan and a second one on to device pixels; SymbolDraw carries both, with
 * the colour and widths, to the function for each kind of entry. Neighbouring lines with the same
 * pen are collected in the context's line buffer and drawn together, which is why an entry
 * function answers with the index to go on from. Canvas state, pens and the store's current layer
 * are put back by scope objects, and a run-time error costs only the entry that raised it.
 */
#include "planview/part_symbol.h"

#include <cmath>
#include <cstdlib>
#include <span>
#include <string>

#include "model/geometry/geometry_boxes.h"
#include "model/pen_stack.h"
#include "model/sheet_layer_slots.h"
#include "planview/label_font.h"
#include "planview/planview_log.h"
#include "platform/canvas_gdi.h"
#include "platform/canvas_state.h"
#include "platform/log.h"
#include "platform/numbers.h"
#include "platform/run_time_error.h"
#include "sheet/engine/sheet_entity_lookup.h"
#include "sheet/engine/sheet_extents.h"
#include "sheet/engine/sheet_pixel_matrix.h"
#include "sheet/engine/sheet_text_fit.h"

namespace planview {
namespace {

constexpr platform::Color kFaintLineGrey = platform::Rgb(200, 200, 200);
// Inverting a colour also sets its top byte; the mask clears that again, so red 0x0000FF becomes
// 0xFFFF00 and not 0xFFFFFF00.
constexpr platform::Color kColourBits = 0xFFFFFF;

// The store's current layer for a scope.
class CurrentSheetLayer {
  public:
    // SetCurSheetLayer gives back the layer that was current before, and the destructor sets it
    // again, also when an exception leaves the scope.
    CurrentSheetLayer(model::SheetStore& store, model::SheetLayerIndex layer)
        : store_(store), previous_(model::SetCurSheetLayer(store, layer)) {}
    ~CurrentSheetLayer() { model::SetCurSheetLayer(store_, previous_); }
    // A copy would put the previous layer back a second time, at a moment when another layer may
    // be current.
    CurrentSheetLayer(const CurrentSheetLayer&) = delete;
    CurrentSheetLayer& operator=(const CurrentSheetLayer&) = delete;

  private:
    model::SheetStore& store_;
    model::SheetLayerIndex previous_;
};

// What every entry of one symbol drawing reads.
struct SymbolDraw {
    DrawContext& ctx;
    model::SheetStore& store;
    // A view of the store's entries, not a copy; the layer's entries must not be added to or
    // removed while the symbol draws.
    std::span<const model::SheetOp> entries;
    sheet::SheetMatrix placement;  // symbol to plan
    sheet::SheetMatrix toPixels;   // symbol to device pixels
    double kx = 0;                 // device pixels per plan unit
    double ky = 0;
    platform::Color colour = 0;
    platform::BlitOp rasterOp = platform::BlitOp::SrcAnd;
    sheet::PolygonPen outlines = sheet::PolygonPen::Own;
    bool faint = false;
    int32_t lineWidth = 1;  // device pixels
    double widthScale = 1;  // twips per device pixel; 1 on a metafile
};

// Colour 0 means "keep the line's own colour", so a caller cannot ask for black this way. In
// exclusive-or mode a colour other than 0 is only a switch: the pen takes the inverted line
// colour, not the colour given.
platform::Color LinePenColour(const SymbolDraw& d, const model::SheetLine& line) {
    if (d.colour != 0) {
        if (d.ctx.target.DrawMode() == platform::RasterOp::XorPen) return ~line.Color & kColourBits;
        return d.colour;
    }
    return d.faint ? kFaintLineGrey : line.Color;
}

// What may differ from line to line within a symbol; the width is left out because it is the same
// for the whole drawing.
struct LinePen {
    platform::Color colour = 0;
    int16_t dash = 0;
    bool operator==(const LinePen&) const = default;
};

const model::SheetLine* LineOf(const SymbolDraw& d, size_t i) {
    const model::SheetOp& e = d.entries[i];
    if (e.OpCode != model::SheetOpLine) return nullptr;
    return sheet::SheetRecordAt(d.store.SheetLines, e.EntityIndex);
}

// Draws the run of lines that starts at entry i in one poly-polyline and returns the entry after it.
// A run ends where the pen would change, so that every line keeps its own colour and dash.
size_t DrawLineRun(SymbolDraw& d, size_t i) {
    // Stepping past a line without a record keeps the caller's loop moving. From here on the run
    // holds at least one segment, since the first line matches its own pen.
    const model::SheetLine* first = LineOf(d, i);
    if (first == nullptr) return i + 1;
    const LinePen pen{LinePenColour(d, *first), first->Sensyu};
    SegmentBuffer& buf = d.ctx.lineBuf;
    size_t end = i;
    size_t segments = 0;
    for (; end < d.entries.size(); ++end) {
        const model::SheetLine* line = LineOf(d, end);
        if (line == nullptr || LinePen{LinePenColour(d, *line), line->Sensyu} != pen) break;
        // The end points are copied, so the transform below changes the buffer and not the store's
        // records. ReserveLineBuffer was given the number of entries, which no run can exceed.
        // Three lines fill points 0 to 5.
        buf.LineBufPoints[2 * segments] = line->P1;
        buf.LineBufPoints[2 * segments + 1] = line->P2;
        ++segments;
    }
    const auto count = static_cast<int32_t>(2 * segments);
    sheet::TransformPointsInPlace(d.toPixels, buf.LineBufPoints, count);
    model::PushedPen pushed(d.ctx.pens, d.ctx.target, pen.dash, pen.colour, d.lineWidth);
    // The counts are not written here: LineBufCounts must already hold 2 for each segment, so that
    // every pair of points becomes a polyline of its own.
    d.ctx.target.PolyPolyline(std::span(buf.LineBufPoints).first(2 * segments),
                              std::span<const int32_t>(buf.LineBufCounts).first(segments));
    return end;
}

void DrawPolygonEntry(const SymbolDraw& d, const model::SheetOp& e) {
    const model::SheetPolygon* polygon = sheet::SheetRecordAt(d.store.SheetPolygons, e.EntityIndex);
    if (polygon == nullptr) return;
    // Twips per pixel times pixels per plan unit: with widthScale 15 and kx 0.1 the scale is 1.5.
    // An outline of width 0 is passed scale 0.
    const float scale = polygon->Width != 0 ? static_cast<float>(d.widthScale * d.kx) : 0.0f;
    const sheet::SheetDrawEnv env{d.ctx.pens, d.ctx.display.EnvDispYokaWhite, d.ctx.display.FigYokaWhite};
    const sheet::PolygonOutput output = d.ctx.drawMode == ZumenDrawMode::Output
                                            ? sheet::PolygonOutput::Printer
                                            : sheet::PolygonOutput::Screen;
    sheet::DrawSheetPolygon(d.ctx.target, env, d.store, e.EntityIndex, d.toPixels, scale, d.outlines,
                            d.colour, output);
}

// A corner placed in the plan, as a device pixel of the target.
model::Point TextCorner(const SymbolDraw& d, model::Point p) {
    const model::Point plan = sheet::PixelPoint(d.placement, p.x, p.y);
    const platform::Canvas& t = d.ctx.target;
    // The window's origin is taken off before scaling: a plan x of 1500 with ScaleLeft 500 and kx
    // 0.1 gives pixel 100. A result outside 32 bits throws, and the loop in DrawBuhinSymbolSub
    // then skips this text alone.
    const auto x = platform::ToInt32((plan.x - static_cast<double>(t.ScaleLeft())) * d.kx);
    const auto y = platform::ToInt32((plan.y - static_cast<double>(t.ScaleTop())) * d.ky);
    if (!x || !y)
        throw platform::RunTimeError(platform::RunTimeCode::Overflow, "symbol text outside the device");
    return {*x, *y};
}

void DrawTextEntry(const SymbolDraw& d, const model::SheetOp& e) {
    platform::Canvas& t = d.ctx.target;
    if (t.DrawMode() != platform::RasterOp::CopyPen) return;
    const model::SheetText* text = sheet::SheetRecordAt(d.store.SheetTexts, e.EntityIndex);
    if (text == nullptr) return;
    const std::vector<std::string>& faces = d.store.FontPool.Names;
    // FontIndex counts from 0 into the store's font pool; a text whose index lies outside the pool
    // is not drawn.
    if (text->FontIndex < 0 || static_cast<size_t>(text->FontIndex) >= faces.size()) return;
    platform::CanvasFont font;
    font.name = faces[static_cast<size_t>(text->FontIndex)];
    // The sign of FontSize is dropped, so −12 and 12 give the same size.
    font.size = ScaleFontSize(t, std::abs(text->FontSize));
    font.bold = text->Bold != 0;
    font.italic = text->Italic != 0;
    font.strikethrough = text->Strikethrough != 0;
    font.underline = text->Underline != 0;
    const model::Point p = TextCorner(d, text->P1);
    const model::Point q = TextCorner(d, text->P2);
    t.SetFont(font);
    t.SetForeColor(text->Color);
    // Named rather than temporary, because texts may refer to it until the text has been drawn.
    const sheet::PlainSheetText plain;
    const sheet::SheetTextExpander& texts = d.ctx.sheetTexts != nullptr ? *d.ctx.sheetTexts : plain;
    sheet::DrawTextInBox(t, texts.ExpandSheetText(text->Text), p, q, text->Align);
}

void DrawImageEntry(const SymbolDraw& d, const model::SheetOp& e) {
    const model::SheetImage* image = sheet::SheetRecordAt(d.store.SheetImages, e.EntityIndex);
    // The context's turnedPicture goes along, so an image drawn again with the same pixels, turn
    // and size reuses the bitmap made last time.
    if (image != nullptr) DrawSymbolImage(d.ctx.target, *image, d.toPixels, d.rasterOp, d.ctx.turnedPicture);
}

// Draws entry i (a whole run for a line) and returns the entry to go on with.
size_t DrawEntry(SymbolDraw& d, size_t i) {
    const model::SheetOp& e = d.entries[i];
    switch (e.OpCode) {
        case model::SheetOpLine:
            return DrawLineRun(d, i);
        case model::SheetOpPolygon:
            DrawPolygonEntry(d, e);
            break;
        case model::SheetOpText:
            DrawTextEntry(d, e);
            break;
        case model::SheetOpImage:
            DrawImageEntry(d, e);
            break;
        // These kinds draw nothing in a symbol and are stepped over like any single entry.
        case model::SheetOpGroup:
        case model::SheetOpArea:
        case model::SheetOpSunpou:
        case model::SheetOpObject:
            break;
    }
    return i + 1;
}

bool IsSymbolLayer(const model::SheetStore& store, model::SheetLayerIndex layer) {
    return store.LayerTable.Holds(layer);
}

}  // namespace

void DrawBuhinSymbol(DrawContext& ctx, model::SheetStore& store, model::SheetLayerIndex layer,
                     const SymbolPlacement& at, platform::Color colour, sheet::PolygonPen outlines) {
    // Exclusive-or undoes itself when the same picture is laid twice in one place, which lets a
    // preview be taken off again.
    const platform::BlitOp op = ctx.target.DrawMode() == platform::RasterOp::XorPen
                                    ? platform::BlitOp::SrcInvert
                                    : platform::BlitOp::SrcAnd;
    DrawBuhinSymbolSub(ctx, store, layer, at, colour, op, outlines);
}

void DrawBuhinSymbolSub(DrawContext& ctx, model::SheetStore& store, model::SheetLayerIndex layer,
                        const SymbolPlacement& at, platform::Color colour, platform::BlitOp rasterOp,
                        sheet::PolygonPen outlines) {
    if (!IsSymbolLayer(store, layer)) return;
    platform::Canvas& t = ctx.target;
    model::BoundingBox extent = model::InitBoundingBox();
    sheet::GetSheetLayerExtent(store, layer, extent);
    // The test relies on InitBoundingBox starting with min above max and on the box staying so
    // when no entry extends it.
    if (extent.min.x > extent.max.x) return;  // nothing in the layer to draw

    // Declared before the pen and the current layer, so it is destroyed last and puts the canvas
    // back after those two have been undone.
    platform::CanvasState state(t);
    // Filled by position, so the order of SymbolDraw's fields matters here; faint, lineWidth and
    // widthScale keep their defaults until set below.
    SymbolDraw d{ctx, store, {}, {}, {}, 0, 0, colour, rasterOp, outlines};
    // A dotted line style on the target is how a caller marks a faint symbol. It counts only with
    // colour 0, where lines then turn grey.
    d.faint = t.DrawStyle() == platform::LineStyle::Dot;
    d.lineWidth = ThinLinePixels(t);
    // Rounded to a whole number: 96 dots per inch gives 1440 / 96 = 15, while a printer at 600 has
    // 2.4 and gets 2.
    d.widthScale =
        t.Kind() == platform::DeviceKind::Metafile
            ? 1.0
            : platform::RoundHalfEven(t.ScaleX(1, platform::ScaleUnits::Pixels, platform::ScaleUnits::Twips));
    model::PushedPen defaultPen(ctx.pens, t, platform::PS_JOIN_MITER | platform::PS_ENDCAP_SQUARE, colour,
                                d.lineWidth);

    sheet::SheetMatrix px;
    sheet::SetIdentityMatrix(px);
    sheet::MultPixelMatrix(t, px);
    // Only the diagonal is kept, as the text corners and widths need the plain scale and not the
    // symbol's turn.
    d.kx = px[0][0];
    d.ky = px[1][1];
    sheet::SetIdentityMatrix(d.placement);
    // With extent.min.x 100, sx 2, x1 10, no turn and tx 1000, a symbol x of 140 becomes 40, then
    // 80, then 70 and lands at 1070 in the plan.
    sheet::MakePlacementMatrix(extent.min.x, extent.min.y, at.x1, at.y1, at.sx, at.sy, at.cos, at.sin, at.tx,
                               at.ty, d.placement);
    // The placement is applied first and the pixel matrix second; swapped, the shifts in plan
    // units would be taken as pixels.
    sheet::MultMatrix(d.placement, px, d.toPixels);

    CurrentSheetLayer current(store, layer);
    d.entries = sheet::SheetLayerEntries(store.LayerTable.At(layer));
    ReserveLineBuffer(ctx.lineBuf, d.entries.size());
    for (size_t i = 0; i < d.entries.size();) {
        try {
            i = DrawEntry(d, i);
        } catch (const platform::RunTimeError& e) {
            // One entry out of the device's range (a symbol placed far off) must not cost the others.
            platform::Log(LogCategory(), platform::LogLevel::Info,
                          "symbol entry " + std::to_string(i) + " not drawn: " + e.what());
            // i still names the entry that failed, because DrawEntry's result is assigned only on
            // success. If a run over entries 4 to 9 throws, entry 4 is given up and 5 to 9 are
            // tried again as a new run.
            ++i;
        }
    }
}

}  // namespace planview
