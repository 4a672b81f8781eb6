// The picture-box methods of a canvas, in scale units: lines, boxes, circles, points, pictures.
#include <cmath>
#include <numbers>

#include "platform/canvas.h"
#include "platform/canvas_gdi.h"
#include "platform/canvas_log_line.h"
#include "platform/numbers.h"

namespace platform {
namespace {

// A missing colour adds nothing, so the log tells a call that left it out from one that named the
// foreground colour.
void AddColor(LogLine& line, const std::optional<Color>& color) {
    if (color) line << LogHex{*color};
}

HatchStyle HatchOf(FillPattern p) {
    switch (p) {
        case FillPattern::HorizontalLine:
            return HatchStyle::Horizontal;
        case FillPattern::VerticalLine:
            return HatchStyle::Vertical;
        case FillPattern::UpwardDiagonal:
            return HatchStyle::BDiagonal;
        case FillPattern::DownwardDiagonal:
            return HatchStyle::FDiagonal;
        case FillPattern::Cross:
            return HatchStyle::Cross;
        case FillPattern::DiagonalCross:
            return HatchStyle::DiagCross;
        // These two have no hatch. The value only completes the switch, as MethodBrush deals with
        // both before it asks for one.
        case FillPattern::Solid:
        case FillPattern::Transparent:
            return HatchStyle::Horizontal;
    }
    return HatchStyle::Horizontal;
}

// A box through the centres of its corner pixels, both corners included.
QRectF InclusiveBox(QPointF a, QPointF b) {
    // Normalizing lets the corners come in any order: (10,8) and (2,3) give a box at (2,3), 8 wide
    // and 5 high.
    return QRectF(a, b).normalized();
}

}  // namespace

// The pen of the picture-box methods: one pixel with the line style, or a wider round pen, which
// draws the dashed styles solid.
Pen Canvas::MethodPen(Color color) const {
    Pen pen;
    pen.color = color;
    switch (drawStyle_) {
        case LineStyle::Solid:
            pen.style = PenStyle::Solid;
            break;
        case LineStyle::Dash:
            pen.style = PenStyle::Dash;
            break;
        case LineStyle::Dot:
            pen.style = PenStyle::Dot;
            break;
        case LineStyle::DashDot:
            pen.style = PenStyle::DashDot;
            break;
        case LineStyle::DashDotDot:
            pen.style = PenStyle::DashDotDot;
            break;
        case LineStyle::Transparent:
            pen.style = PenStyle::Null;
            break;
        case LineStyle::InsideSolid:
            pen.style = PenStyle::InsideFrame;
            break;
    }
    // The width has the last word on the style. Null and InsideFrame survive a wide pen, and a
    // one-pixel InsideFrame becomes Solid, so code that tests for InsideFrame meets it only with
    // widths above 1.
    if (drawWidth_ > 1) {
        pen.type = PenType::Geometric;
        pen.width = drawWidth_;
        if (pen.style != PenStyle::Null && pen.style != PenStyle::InsideFrame) pen.style = PenStyle::Solid;
    } else if (pen.style == PenStyle::InsideFrame) {
        pen.style = PenStyle::Solid;
    }
    return pen;
}

// Solid and hatched brushes take the fill colour; the transparent pattern gives a null brush, so
// the figure's inside stays as it is.
Brush Canvas::MethodBrush() const {
    switch (fillStyle_) {
        case FillPattern::Solid:
            return CreateSolidBrush(fillColor_);
        case FillPattern::Transparent:
            return NullBrush();
        case FillPattern::HorizontalLine:
        case FillPattern::VerticalLine:
        case FillPattern::UpwardDiagonal:
        case FillPattern::DownwardDiagonal:
        case FillPattern::Cross:
        case FillPattern::DiagonalCross:
            return Brush{BrushStyle::Hatched, HatchOf(fillStyle_), fillColor_};
    }
    return NullBrush();
}

void Canvas::Line(double x1, double y1, double x2, double y2, std::optional<Color> color) {
    // The call is logged before any conversion, in the scale units the caller gave.
    if (Recording()) {
        LogLine line("Line");
        line << LogXY{x1, y1} << LogXY{x2, y2};
        AddColor(line, color);
        Record(line.Take());
    }
    QPainterPath path(ToPixel(x1, y1));
    path.lineTo(ToPixel(x2, y2));
    StrokeWith(path, MethodPen(color.value_or(foreColor_)));
    // The current position is held in single precision, so a line continued from here starts at
    // the narrowed value.
    currentX_ = static_cast<float>(x2);
    currentY_ = static_cast<float>(y2);
}

void Canvas::LineFromCurrent(double x2, double y2, std::optional<Color> color) {
    if (Recording()) {
        LogLine line("Line");
        // The dash stands for the start the caller did not give.
        line << "-" << LogXY{x2, y2};
        AddColor(line, color);
        Record(line.Take());
    }
    // The start has to be read before the assignments below replace it.
    QPainterPath path(ToPixel(currentX_, currentY_));
    path.lineTo(ToPixel(x2, y2));
    StrokeWith(path, MethodPen(color.value_or(foreColor_)));
    currentX_ = static_cast<float>(x2);
    currentY_ = static_cast<float>(y2);
}

// Logged under the name Line with "B" or "BF" after it. Both kinds fill first and stroke
// afterwards, so the border lies on top of the filling.
void Canvas::Box(double x1, double y1, double x2, double y2, std::optional<Color> color, BoxFill fill) {
    if (Recording()) {
        LogLine line("Line");
        line << LogXY{x1, y1} << LogXY{x2, y2};
        AddColor(line, color);
        switch (fill) {
            case BoxFill::Outline:
                line << "B";
                break;
            case BoxFill::Filled:
                line << "BF";
                break;
        }
        Record(line.Take());
    }
    Color c = color.value_or(foreColor_);
    Pen pen = MethodPen(c);
    QRectF box = InclusiveBox(ToPixel(x1, y1), ToPixel(x2, y2));
    QPainterPath area;
    switch (fill) {
        case BoxFill::Outline: {
            area.addRect(box);
            FillWith(area, MethodBrush());
            break;
        }
        case BoxFill::Filled: {
            // The box runs through pixel centres, so half a pixel is added on each side to take in
            // the edge pixels whole: 2 to 5 becomes 1.5 to 5.5, four pixels wide.
            area.addRect(box.adjusted(-0.5, -0.5, 0.5, 0.5));
            FillWith(area, CreateSolidBrush(c));
            break;
        }
    }
    if (pen.style == PenStyle::InsideFrame) {
        // Moves a wide border inwards until its outer edge lies where that of a one-pixel border
        // would. Width 5 gives an inset of 2: the stroke reaches 2.5 back out, half a pixel past
        // the box.
        double inset = pen.width / 2.0 - 0.5;
        QRectF inner = box.adjusted(inset, inset, -inset, -inset);
        // A box too small for the inset keeps its own outline instead of turning inside out.
        if (inner.width() >= 0 && inner.height() >= 0) box = inner;
    }
    QPainterPath outline;
    outline.addRect(box);
    StrokeWith(outline, pen);
    currentX_ = static_cast<float>(x2);
    currentY_ = static_cast<float>(y2);
}

void Canvas::Circle(double x, double y, double radius, std::optional<Color> color, CircleShape shape) {
    if (Recording()) {
        LogLine line("Circle");
        line << LogXY{x, y} << radius;
        AddColor(line, color);
        // Giving either angle writes both, the absent one as 0, so the two numbers keep their
        // places.
        if (shape.start || shape.end) line << shape.start.value_or(0.0) << shape.end.value_or(0.0);
        if (shape.aspect != 1.0) line << "aspect" << shape.aspect;
        Record(line.Take());
    }
    // Set before the drawing, because the full circle returns early.
    currentX_ = static_cast<float>(x);
    currentY_ = static_cast<float>(y);
    QPointF centre = ToPixel(x, y);
    // The radius is measured on the horizontal scale for both axes; the absolute value covers a
    // negative radius or a scale that runs backwards.
    double r = std::fabs(ScaleX(radius, ScaleUnits::User, ScaleUnits::Pixels));
    double aspect = shape.aspect <= 0 ? 1.0 : shape.aspect;
    // The aspect is height over width and the longer half-axis keeps the radius. With r = 100,
    // aspect 2 gives 50 by 100 and aspect 0.5 gives 100 by 50.
    double rx = aspect >= 1 ? r / aspect : r;
    double ry = aspect >= 1 ? r : r * aspect;
    QRectF box(centre.x() - RoundHalfEven(rx), centre.y() - RoundHalfEven(ry), 2 * RoundHalfEven(rx),
               2 * RoundHalfEven(ry));
    Pen pen = MethodPen(color.value_or(foreColor_));
    QPainterPath figure;
    if (!shape.start && !shape.end) {
        figure.addEllipse(box);
        FillWith(figure, MethodBrush());
        // The brush has filled the whole ellipse; only the stroked frame moves inwards for an
        // InsideFrame pen, by the same inset as in Box.
        QPainterPath frame;
        if (pen.style == PenStyle::InsideFrame) {
            double inset = pen.width / 2.0 - 0.5;
            frame.addEllipse(box.adjusted(inset, inset, -inset, -inset));
        } else {
            frame = figure;
        }
        StrokeWith(frame, pen);
        return;
    }
    double start = shape.start.value_or(0.0);
    double end = shape.end.value_or(2 * std::numbers::pi);
    // The sign of an angle is a flag asking for a line to the centre; the angle itself is the
    // absolute value.
    bool startRadius = start < 0;
    bool endRadius = end < 0;
    // Qt takes arcs in degrees, counter-clockwise from three o'clock.
    double a0 = std::fabs(start) * 180 / std::numbers::pi;
    double sweep = std::fabs(end) * 180 / std::numbers::pi - a0;
    // An end at or before the start goes on through zero: 270 to 90 gives -180, hence a sweep of
    // 180. Equal angles give a full turn.
    if (sweep <= 0) sweep += 360;
    if (startRadius) {
        // Starting at the centre makes arcTo draw the first radius, as it joins the current point
        // to the start of the arc. The other branch moves to the arc without a line.
        figure.moveTo(centre);
        figure.arcTo(box, a0, sweep);
    } else {
        figure.arcMoveTo(box, a0);
        figure.arcTo(box, a0, sweep);
    }
    if (endRadius) figure.lineTo(centre);
    // Only a figure with both radii encloses an area, so only that one is closed and filled; the
    // rest are stroked as open lines.
    if (startRadius && endRadius) {
        figure.closeSubpath();
        FillWith(figure, MethodBrush());
    }
    StrokeWith(figure, pen);
}

// The dot is filled with the plain colour and not stroked, so neither line style nor fill pattern
// changes it. A draw width above 1 makes it a disc of that diameter.
void Canvas::PSet(double x, double y, std::optional<Color> color) {
    if (Recording()) {
        LogLine line("PSet");
        line << LogXY{x, y};
        AddColor(line, color);
        Record(line.Take());
    }
    currentX_ = static_cast<float>(x);
    currentY_ = static_cast<float>(y);
    QPointF p = ToPixel(x, y);
    QPainterPath dot;
    if (drawWidth_ <= 1) {
        dot.addRect(QRectF(p.x() - 0.5, p.y() - 0.5, 1, 1));
    } else {
        dot.addEllipse(p, drawWidth_ / 2.0, drawWidth_ / 2.0);
    }
    FillWith(dot, CreateSolidBrush(color.value_or(foreColor_)));
}

// Neither logs nor moves the current position. The casts drop any fraction towards zero before the
// device is asked.
Color Canvas::Point(double x, double y) {
    QPointF p = ToPixel(x, y);
    return device_.PixelAt(static_cast<int32_t>(p.x()), static_cast<int32_t>(p.y()));
}

void Canvas::PaintPicture(const QImage& picture, double x, double y, std::optional<double> width,
                          std::optional<double> height, BlitOp op) {
    // A size left out is the picture's own pixel size turned into scale units, so it goes through
    // ToPixel below like a given one.
    double w = width.value_or(ScaleX(picture.width(), ScaleUnits::Pixels, ScaleUnits::User));
    double h = height.value_or(ScaleY(picture.height(), ScaleUnits::Pixels, ScaleUnits::User));
    if (Recording()) {
        LogLine line("PaintPicture");
        Record((line << LogXY{x, y} << LogXY{w, h} << DevicePoint{picture.width(), picture.height()}).Take());
    }
    // Comes after the logging, so a call with a null picture still leaves its line.
    if (picture.isNull()) return;
    QPointF a = ToPixel(x, y);
    // The target is measured between two converted corners. If b falls left of or above a, the
    // size is negative, and PainterDevice::DrawImage then mirrors the picture.
    QPointF b = ToPixel(x + w, y + h);
    QRect target(static_cast<int>(a.x()), static_cast<int>(a.y()), static_cast<int>(b.x() - a.x()),
                 static_cast<int>(b.y() - a.y()));
    // The blit only points at the caller's picture, so it must not be kept beyond this call.
    ImageBlit blit{&picture, picture.rect(), target, op, StretchMode::HalfTone};
    device_.DrawImage(blit);
}

void Canvas::Cls() {
    if (Recording()) Record("Cls");
    device_.Clear(backColor_);
    // The position returns to the origin of the scale, which need not be the top left pixel.
    currentX_ = 0;
    currentY_ = 0;
}

void Canvas::Refresh() {
    if (Recording()) Record("Refresh");
    device_.Refresh();
}

}  // namespace platform
