// Text on a canvas: device text output with alignment and escapement, and the Print method.
#include <QFontMetrics>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/canvas.h"
#include "platform/canvas_gdi.h"
#include "platform/canvas_log_line.h"
#include "platform/numbers.h"

namespace platform {
namespace {

// Lines of a text split at CR LF (a lone LF also ends a line).
std::vector<std::string_view> SplitLines(std::string_view text) {
    // The views point into the caller's text, which must outlive them. There is at least one line:
    // empty text gives one empty line, and "A\n" gives "A" and an empty line.
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (true) {
        std::size_t nl = text.find('\n', start);
        if (nl == std::string_view::npos) {
            lines.push_back(text.substr(start));
            return lines;
        }
        // The test against start keeps the look-back for CR within the current line when that line
        // is empty.
        std::size_t end = nl > start && text[nl - 1] == '\r' ? nl - 1 : nl;
        lines.push_back(text.substr(start, end - start));
        start = nl + 1;
    }
}

// Shift along the text from the reference point to its start: for an advance of 40, centred gives
// -20, right -40, left 0. TA_CENTER contains the TA_RIGHT bit, so it serves as the mask and whole
// values are compared.
double AlignedX(TextAlign align, double advance) {
    if ((align & TA_CENTER) == TA_CENTER) return -advance / 2;
    if ((align & TA_CENTER) == TA_RIGHT) return -advance;
    return 0;
}

// Shift from the reference point to the baseline, with y growing downwards: top alignment lowers
// the baseline by the ascent, bottom alignment raises it by the descent.
double AlignedY(TextAlign align, const ResolvedFont& font) {
    if ((align & TA_BASELINE) == TA_BASELINE) return 0;
    if ((align & TA_BASELINE) == TA_BOTTOM) return -font.descent;
    return font.ascent;
}

}  // namespace

// Returns the advance in pixels even when nothing is painted, because TextOut and Print move their
// positions by it.
double Canvas::DrawTextRun(const DeviceFont& font, QPointF reference, TextAlign align,
                           std::string_view text) {
    ResolvedFont& resolved = fonts_.Resolve(font);
    const LineLayout& layout = CachedLayout(resolved, text);
    QTransform line;
    line.translate(reference.x(), reference.y());
    // Escapement is in tenths of a degree counter-clockwise, while QTransform turns clockwise on a
    // y-down surface: 900 becomes -90 and the text runs upwards.
    line.rotate(-font.escapement / 10.0);
    // QTransform applies the last step first, so the alignment shift happens in the unrotated text
    // and the turn is about the reference point.
    line.translate(AlignedX(align, layout.advance), AlignedY(align, resolved));
    // While a path is open the glyph outlines join it instead of being painted, whatever the
    // raster operation.
    if (pathState_ == PathState::Open) {
        for (const auto& piece : layout.pieces) {
            QPainterPath glyphs;
            glyphs.addText(0, 0, resolved.qfont, piece.text);
            path_.addPath((piece.placement * line).map(glyphs));
        }
        return layout.advance;
    }
    if (drawMode_ == RasterOp::Nop || text.empty()) return layout.advance;
    TextRun run;
    run.font = font;
    run.reference = DevicePoint{static_cast<int32_t>(reference.x()), static_cast<int32_t>(reference.y())};
    run.align = align;
    run.text = std::string(text);
    run.qfont = resolved.qfont;
    run.color = foreColor_;
    for (const auto& piece : layout.pieces)
        run.pieces.push_back(TextPiece{piece.text, piece.placement * line});
    // The box is given relative to the baseline and mapped with the glyphs' line transform, so it
    // turns with the text.
    if (bkMode_ == BkMode::Opaque) {
        run.background = line.map(QPolygonF(QRectF(0, -resolved.ascent, layout.advance, resolved.height)));
        run.backgroundColor = bkColor_;
    }
    device_.DrawText(run, drawMode_);
    return layout.advance;
}

void Canvas::TextOut(int32_t x, int32_t y, std::string_view text) {
    if (Recording()) Record((LogLine("TextOut") << DevicePoint{x, y} << LogText{text}).Take());
    // With TA_UPDATECP the current position replaces x and y, though the log still shows the
    // arguments passed.
    bool updateCp = (textAlign_ & TA_UPDATECP) != 0;
    QPointF reference = updateCp ? QPointF(position_.x, position_.y) : QPointF(x, y);
    double advance = DrawTextRun(dcFont_, reference, textAlign_, text);
    if (!updateCp) return;
    // The current position moves past the text, along its direction; centred text leaves it.
    double sign = 0;
    if ((textAlign_ & TA_CENTER) == TA_LEFT) sign = 1;
    if ((textAlign_ & TA_CENTER) == TA_RIGHT) sign = -1;
    double angle = dcFont_.escapement / 10.0 * std::numbers::pi / 180.0;
    // An advance of 40 at escapement 900 leaves x alone and takes 40 from y; right-aligned text
    // adds 40 instead.
    position_.x += static_cast<int32_t>(RoundHalfEven(sign * advance * std::cos(angle)));
    position_.y -= static_cast<int32_t>(RoundHalfEven(sign * advance * std::sin(angle)));
}

QSize Canvas::GetTextExtent(std::string_view text) {
    ResolvedFont& resolved = fonts_.Resolve(dcFont_);
    double advance = CachedLayout(resolved, text).advance;
    // The small subtraction keeps floating-point noise just above a whole number from adding a
    // pixel: 40.2 gives 41, but 40 plus a tiny error stays 40.
    return QSize(static_cast<int>(std::ceil(advance - 1e-9)), resolved.height);
}

TextMetrics Canvas::GetTextMetrics() {
    ResolvedFont& r = fonts_.Resolve(dcFont_);
    TextMetrics m;
    m.height = r.height;
    m.ascent = r.ascent;
    m.descent = r.descent;
    // The part of the height beyond the em size, held at 0 when the em is larger: height 16 and em
    // 12 give 4.
    m.internalLeading = std::max(0, r.height - r.emPixels);
    m.externalLeading = 0;
    m.aveCharWidth = r.aveCharWidth;
    m.maxCharWidth = r.maxCharWidth;
    return m;
}

void Canvas::Print(std::string_view text, PrintEnd end) {
    if (Recording()) {
        LogLine line("Print");
        line << LogText{text};
        if (end == PrintEnd::Stay) line << ";";
        Record(line.Take());
    }
    DeviceFont font = DeviceFontFor(font_, 0);
    ResolvedFont& resolved = fonts_.Resolve(font);
    double lineHeight = ScaleY(resolved.height, ScaleUnits::Pixels, ScaleUnits::User);
    std::vector<std::string_view> lines = SplitLines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The start is converted from user units afresh for each line, since the previous pass
        // moved it. Alignment is fixed here, so the canvas's text alignment has no effect on
        // Print.
        double advance = DrawTextRun(font, ToPixel(currentX_, currentY_), TA_TOP | TA_LEFT, lines[i]);
        bool last = i + 1 == lines.size();
        // Stay matters only for the last line. "A\nB" with Stay ends after B, one line down; with
        // NewLine it ends at the left scale edge, two lines down.
        if (last && end == PrintEnd::Stay) {
            currentX_ += static_cast<float>(ScaleX(advance, ScaleUnits::Pixels, ScaleUnits::User));
        } else {
            currentX_ = scaleLeft_;
            currentY_ += static_cast<float>(lineHeight);
        }
    }
}

double Canvas::TextWidth(std::string_view text) {
    ResolvedFont& resolved = fonts_.Resolve(DeviceFontFor(font_, 0));
    double widest = 0;
    for (std::string_view line : SplitLines(text))
        widest = std::max(widest, CachedLayout(resolved, line).advance);
    // Rounding up to whole pixels comes before the scale conversion, so the result in user units
    // stands for a whole pixel count.
    return ScaleX(std::ceil(widest - 1e-9), ScaleUnits::Pixels, ScaleUnits::User);
}

double Canvas::TextHeight(std::string_view text) {
    ResolvedFont& resolved = fonts_.Resolve(DeviceFontFor(font_, 0));
    // Empty text counts as one line and a trailing line break adds one: "A\n" at 16 pixels per
    // line measures 32 pixels before conversion.
    double lines = static_cast<double>(SplitLines(text).size());
    return ScaleY(lines * resolved.height, ScaleUnits::Pixels, ScaleUnits::User);
}

}  // namespace platform
