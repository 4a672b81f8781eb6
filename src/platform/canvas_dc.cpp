// The device-context calls of a canvas: objects and modes, lines and figures, paths, regions.
#include <QLine>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/canvas.h"
#include "platform/canvas_gdi.h"
#include "platform/canvas_log_line.h"

namespace platform {
namespace {

// Returns the line it was given, so that a caller can go straight on to Take().
LogLine& AddPoints(LogLine& line, const std::vector<DevicePoint>& points) {
    for (const auto& p : points) line << p;
    return line;
}

LogLine& AddBox(LogLine& line, int32_t l, int32_t t, int32_t r, int32_t b) {
    return line << DevicePoint{l, t} << DevicePoint{r, b};
}

// The figure of a device box: through the centres of its outermost pixels, so that a one-pixel
// outline covers left..right-1 and a fill without outline stops one pixel short, as on the device.
QRectF FigureBox(int32_t l, int32_t t, int32_t r, int32_t b) {
    // Corners may come in either order; they are sorted here so that the width and height below
    // count forwards.
    if (r < l) std::swap(l, r);
    if (b < t) std::swap(t, b);
    // For 0 to 10 the width is 9, running from pixel 0 to pixel 9. An empty box would give -1 and
    // is held at 0.
    return QRectF(l, t, std::max(0, r - l - 1), std::max(0, b - t - 1));
}

// A pen that draws inside a figure's frame: the figure shrinks by half the pen.
QRectF InsideFrame(const QRectF& box, const Pen& pen) {
    if (pen.style != PenStyle::InsideFrame || pen.type != PenType::Geometric || pen.width <= 1) return box;
    // The box already runs through pixel centres, half a pixel inside the outer edge, hence the
    // 0.5 taken off. A pen 5 wide moves in by 2, and its outer side then falls on the frame's
    // edge.
    double inset = pen.width / 2.0 - 0.5;
    QRectF inner = box.adjusted(inset, inset, -inset, -inset);
    // A pen too wide for the figure would turn the box inside out, so the box collapses to its
    // centre point instead.
    return inner.width() < 0 || inner.height() < 0 ? QRectF(box.center(), box.center()) : inner;
}

// The parametric angle, in degrees, at which the radial through p meets the ellipse of the box.
double RadialAngle(const QRectF& box, int32_t x, int32_t y) {
    double dx = x - box.center().x();
    double dy = box.center().y() - y;  // up
    double a = box.width() / 2;
    double b = box.height() / 2;
    // Scaling dy by a and dx by b turns the ellipse into a circle before the angle is taken, which
    // is the kind of angle arcTo expects. With a = 100 and b = 50, a point 100 right and 50 up
    // gives equal arguments and so 45 degrees, not the 26.6 seen on the screen.
    return std::atan2(dy * a, dx * b) * 180.0 / std::numbers::pi;
}

// Straight figures that each end where they began, as a closed room outline does.
bool AllFiguresClosed(const QPainterPath& path) {
    QPointF start;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            // A new figure begins here, so the element before it was the end of the last one and
            // must equal that figure's start exactly, without tolerance.
            if (i > 0 && path.elementAt(i - 1) != start) return false;
            start = e;
        } else if (!e.isLineTo()) {
            // A curve answers false even when its figure is closed, which sends the path through
            // the flattening in ClosedFigures.
            return false;
        }
    }
    // The last figure has no move after it to trigger the check in the loop, so it is checked
    // here. A path without elements counts as closed.
    return path.elementCount() == 0 || path.elementAt(path.elementCount() - 1) == start;
}

// Every subpath closed, as a fill or a stroke-and-fill of a path treats open figures.
QPainterPath ClosedFigures(const QPainterPath& path) {
    // Paths that are already closed and straight are returned as they are, which spares the
    // conversion to polygons.
    if (AllFiguresClosed(path)) return path;
    QPainterPath closed;
    // A new path starts with the odd-even rule, so the source's rule has to be carried over by
    // hand.
    closed.setFillRule(path.fillRule());
    // The conversion to polygons replaces curves by short straight segments, so the result holds
    // lines only.
    for (const QPolygonF& poly : path.toSubpathPolygons()) {
        closed.addPolygon(poly);
        closed.closeSubpath();
    }
    return closed;
}

// One open figure of count points from first, added to the path's figures.
void AppendPolyline(QPainterPath& path, const std::vector<DevicePoint>& points, std::size_t first,
                    std::size_t count) {
    // The caller must have checked that first + count stays within points; only an empty figure is
    // caught here.
    if (count == 0) return;
    path.moveTo(points[first].x, points[first].y);
    for (std::size_t i = first + 1; i < first + count; ++i) path.lineTo(points[i].x, points[i].y);
}

}  // namespace

// ---- Objects and modes ---------------------------------------------------------------------------

Pen Canvas::SelectPen(const Pen& pen) {
    if (Recording()) {
        Record((LogLine("SelectPen") << pen).Take());
    }
    // The old pen is handed back by value, so a caller can restore it later with another
    // SelectPen. The other setters of this group work the same way.
    Pen previous = pen_;
    pen_ = pen;
    return previous;
}

Brush Canvas::SelectBrush(const Brush& brush) {
    if (Recording()) {
        Record((LogLine("SelectBrush") << brush).Take());
    }
    Brush previous = brush_;
    brush_ = brush;
    return previous;
}

DeviceFont Canvas::SelectFont(const DeviceFont& font) {
    if (Recording()) {
        LogLine line("SelectFont");
        line << LogText{font.face} << font.height << font.escapement << font.weight;
        Record(line.Take());
    }
    DeviceFont previous = dcFont_;
    dcFont_ = font;
    return previous;
}

float Canvas::SetMiterLimit(float limit) {
    if (Recording()) Record((LogLine("SetMiterLimit") << limit).Take());
    float previous = miterLimit_;
    // Limits below 1 are raised to 1, so 0.5 is kept as 1, while the log above shows the value as
    // it was asked for. The return value is the limit that was in force.
    miterLimit_ = limit < 1.0f ? 1.0f : limit;
    return previous;
}

ArcDirection Canvas::SetArcDirection(ArcDirection direction) {
    if (Recording()) Record((LogLine("SetArcDirection") << static_cast<int32_t>(direction)).Take());
    ArcDirection previous = arcDirection_;
    arcDirection_ = direction;
    return previous;
}

PolyFillMode Canvas::SetPolyFillMode(PolyFillMode mode) {
    if (Recording()) Record((LogLine("SetPolyFillMode") << static_cast<int32_t>(mode)).Take());
    PolyFillMode previous = polyFillMode_;
    polyFillMode_ = mode;
    return previous;
}

TextAlign Canvas::SetTextAlign(TextAlign align) {
    if (Recording()) Record((LogLine("SetTextAlign") << static_cast<int32_t>(align)).Take());
    TextAlign previous = textAlign_;
    textAlign_ = align;
    return previous;
}

BkMode Canvas::SetBkMode(BkMode mode) {
    if (Recording()) Record((LogLine("SetBkMode") << static_cast<int32_t>(mode)).Take());
    BkMode previous = bkMode_;
    bkMode_ = mode;
    return previous;
}

Color Canvas::SetBkColor(Color color) {
    if (Recording()) Record((LogLine("SetBkColor") << LogHex{color}).Take());
    Color previous = bkColor_;
    bkColor_ = color;
    return previous;
}

StretchMode Canvas::SetStretchBltMode(StretchMode mode) {
    if (Recording()) Record((LogLine("SetStretchBltMode") << static_cast<int32_t>(mode)).Take());
    StretchMode previous = stretchMode_;
    stretchMode_ = mode;
    return previous;
}

// ---- Painting ------------------------------------------------------------------------------------

void Canvas::StrokeWith(const QPainterPath& path, const Pen& pen) {
    // A null pen, a raster op that leaves the device unchanged or an empty path never reaches the
    // device. Callers rely on this and do not test for it themselves.
    if (pen.style == PenStyle::Null || drawMode_ == RasterOp::Nop || path.isEmpty()) return;
    device_.StrokePath(path, pen, miterLimit_, drawMode_);
}

void Canvas::FillWith(const QPainterPath& path, const Brush& brush) {
    if (brush.style == BrushStyle::Null || drawMode_ == RasterOp::Nop || path.isEmpty()) return;
    device_.FillPath(path, brush, bkMode_, bkColor_, drawMode_);
}

void Canvas::AddOpenFigure(const QPainterPath& figure) {
    // While a path is being built the figure is only collected. It is painted when the finished
    // path is stroked, with the pen selected at that time.
    if (pathState_ == PathState::Open) {
        path_.addPath(figure);
        return;
    }
    StrokeWith(figure, pen_);
}

void Canvas::AddClosedFigure(const QPainterPath& figure, const QPainterPath& insideFrame) {
    // An open path takes the full figure and drops insideFrame, since that was shrunk for the
    // current pen and another may be selected before the path is stroked.
    if (pathState_ == PathState::Open) {
        path_.addPath(figure);
        return;
    }
    // The fill works on a copy because the fill rule is set on it. It is painted before the
    // outline, so that the pen lies on top of the fill's edge.
    QPainterPath fill = figure;
    fill.setFillRule(polyFillMode_ == PolyFillMode::Winding ? Qt::WindingFill : Qt::OddEvenFill);
    FillWith(fill, brush_);
    StrokeWith(insideFrame, pen_);
}

// ---- Lines and figures ---------------------------------------------------------------------------

DevicePoint Canvas::MoveToEx(int32_t x, int32_t y) {
    if (Recording()) Record((LogLine("MoveToEx") << DevicePoint{x, y}).Take());
    // The current position is kept apart from the path, so it outlives BeginPath and AbortPath and
    // serves lines drawn with or without a path.
    DevicePoint previous = position_;
    position_ = DevicePoint{x, y};
    if (pathState_ == PathState::Open) path_.moveTo(x, y);
    return previous;
}

void Canvas::LineTo(int32_t x, int32_t y) {
    if (Recording()) Record((LogLine("LineTo") << DevicePoint{x, y}).Take());
    if (pathState_ == PathState::Open) {
        // The position may have been set before BeginPath, which leaves the path empty. Without
        // this move Qt would start the line at 0,0.
        if (path_.elementCount() == 0) path_.moveTo(position_.x, position_.y);
        path_.lineTo(x, y);
    } else {
        QPainterPath line(QPointF(position_.x, position_.y));
        line.lineTo(x, y);
        StrokeWith(line, pen_);
    }
    position_ = DevicePoint{x, y};
}

void Canvas::PolylineImpl(const std::vector<DevicePoint>& points) {
    if (Recording()) {
        LogLine line("Polyline");
        Record(AddPoints(line, points).Take());
    }
    // A single point makes no line. Unlike PolylineTo, this call neither starts from the current
    // position nor changes it.
    if (points.size() < 2) return;
    QPainterPath path;
    AppendPolyline(path, points, 0, points.size());
    AddOpenFigure(path);
}

void Canvas::PolylineToImpl(const std::vector<DevicePoint>& points) {
    if (Recording()) {
        LogLine line("PolylineTo");
        Record(AddPoints(line, points).Take());
    }
    if (points.empty()) return;
    if (pathState_ == PathState::Open) {
        if (path_.elementCount() == 0) path_.moveTo(position_.x, position_.y);
        for (const auto& p : points) path_.lineTo(p.x, p.y);
    } else {
        QPainterPath path(QPointF(position_.x, position_.y));
        for (const auto& p : points) path.lineTo(p.x, p.y);
        StrokeWith(path, pen_);
    }
    // The next LineTo goes on from the last point. The early return for an empty list is what
    // makes back() valid here.
    position_ = points.back();
}

void Canvas::PolyPolylineImpl(const std::vector<DevicePoint>& points, std::span<const int32_t> counts) {
    if (Recording()) {
        LogLine line("PolyPolyline");
        for (int32_t c : counts) line << c;
        Record(AddPoints(line, points).Take());
    }
    // An empty list of counts passes this test too and ends below without drawing. The shortcut
    // bypasses StrokeWith, so it has to repeat the tests for a null pen and a Nop raster op.
    if (pathState_ != PathState::Open &&
        std::all_of(counts.begin(), counts.end(), [](int32_t c) { return c == 2; })) {
        // Lines alone, as a hatch gives them by the thousand, go to the device without a path.
        if (pen_.style == PenStyle::Null || drawMode_ == RasterOp::Nop) return;
        // The number of lines is limited by the points as well as the counts: three counts with
        // five points give two lines.
        const std::size_t n = std::min(counts.size(), points.size() / 2);
        std::vector<QLine> lines;
        lines.reserve(n);
        for (std::size_t i = 0; i < n; ++i)
            lines.emplace_back(points[2 * i].x, points[2 * i].y, points[2 * i + 1].x, points[2 * i + 1].y);
        if (!lines.empty()) device_.StrokeLines(lines, pen_, miterLimit_, drawMode_);
        return;
    }
    QPainterPath all;
    all.reserve(static_cast<int>(points.size()));
    std::size_t first = 0;
    for (int32_t c : counts) {
        // A negative count or one that runs past the points ends the list, but the figures before
        // it are still drawn. Counts of 3 and 4 with six points draw the first figure only.
        if (c < 0 || first + static_cast<std::size_t>(c) > points.size()) break;
        // A count of 0 or 1 draws nothing, yet its points are still stepped over below, so later
        // figures keep their places.
        if (c >= 2) AppendPolyline(all, points, first, static_cast<std::size_t>(c));
        first += static_cast<std::size_t>(c);
    }
    AddOpenFigure(all);
}

void Canvas::PolyPolygonImpl(const std::vector<DevicePoint>& points, std::span<const int32_t> counts) {
    if (Recording()) {
        // An empty list of counts stands for one polygon made of all the points, here and in the
        // branch below.
        LogLine line(counts.empty() ? "Polygon" : "PolyPolygon");
        for (int32_t c : counts) line << c;
        Record(AddPoints(line, points).Take());
    }
    QPainterPath all;
    auto addFigure = [&](std::size_t first, std::size_t count) {
        if (count < 2) return;
        AppendPolyline(all, points, first, count);
        // Adds the edge from the last point back to the first, which callers need not repeat.
        all.closeSubpath();
    };
    if (counts.empty()) {
        addFigure(0, points.size());
    } else {
        std::size_t first = 0;
        for (int32_t c : counts) {
            if (c < 0 || first + static_cast<std::size_t>(c) > points.size()) break;
            addFigure(first, static_cast<std::size_t>(c));
            first += static_cast<std::size_t>(c);
        }
    }
    // The same path serves as fill and outline, so a polygon is not shrunk for an inside-frame pen
    // as rectangles and ellipses are.
    AddClosedFigure(all, all);
}

void Canvas::Rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    if (Recording()) {
        LogLine line("Rectangle");
        Record(AddBox(line, left, top, right, bottom).Take());
    }
    QRectF box = FigureBox(left, top, right, bottom);
    QPainterPath figure;
    figure.addRect(box);
    QPainterPath frame;
    // Only the outline moves inwards for an inside-frame pen; the fill keeps the full box and
    // reaches under the pen.
    frame.addRect(InsideFrame(box, pen_));
    AddClosedFigure(figure, frame);
}

void Canvas::Ellipse(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    if (Recording()) {
        LogLine line("Ellipse");
        Record(AddBox(line, left, top, right, bottom).Take());
    }
    QRectF box = FigureBox(left, top, right, bottom);
    QPainterPath figure;
    figure.addEllipse(box);
    QPainterPath frame;
    frame.addEllipse(InsideFrame(box, pen_));
    AddClosedFigure(figure, frame);
}

void Canvas::Arc(int32_t l, int32_t t, int32_t r, int32_t b, int32_t xs, int32_t ys, int32_t xe, int32_t ye) {
    ArcFigure(ArcKind::Arc, l, t, r, b, xs, ys, xe, ye);
}

void Canvas::Chord(int32_t l, int32_t t, int32_t r, int32_t b, int32_t xs, int32_t ys, int32_t xe,
                   int32_t ye) {
    ArcFigure(ArcKind::Chord, l, t, r, b, xs, ys, xe, ye);
}

void Canvas::Pie(int32_t l, int32_t t, int32_t r, int32_t b, int32_t xs, int32_t ys, int32_t xe, int32_t ye) {
    ArcFigure(ArcKind::Pie, l, t, r, b, xs, ys, xe, ye);
}

void Canvas::ArcFigure(ArcKind kind, int32_t l, int32_t t, int32_t r, int32_t b, int32_t xs, int32_t ys,
                       int32_t xe, int32_t ye) {
    if (Recording()) {
        // The log names the figure by the call that drew it.
        constexpr const char* kNames[] = {"Arc", "Chord", "Pie"};
        // The names are picked by the enum's numeric value, so their order must follow that of
        // ArcKind.
        LogLine line(kNames[static_cast<int>(kind)]);
        AddBox(line, l, t, r, b);
        Record((line << DevicePoint{xs, ys} << DevicePoint{xe, ye}).Take());
    }
    QRectF box = FigureBox(l, t, r, b);
    // A box no more than one pixel wide or high has no ellipse to take angles from, and nothing is
    // drawn or added to a path.
    if (box.width() <= 0 || box.height() <= 0) return;
    double start = RadialAngle(box, xs, ys);
    double sweep = RadialAngle(box, xe, ye) - start;
    // The difference of the angles is brought to the sign of the drawing direction. From 170 to
    // -170 degrees it is -340: counter-clockwise that becomes 20, clockwise it stays -340. Equal
    // angles give 0, which becomes a full turn of 360 or -360.
    switch (arcDirection_) {
        case ArcDirection::CounterClockwise:
            while (sweep <= 0) sweep += 360;
            while (sweep > 360) sweep -= 360;
            break;
        case ArcDirection::Clockwise:
            while (sweep >= 0) sweep -= 360;
            while (sweep < -360) sweep += 360;
            break;
    }
    QPainterPath figure;
    if (kind == ArcKind::Pie) {
        // Starting at the centre makes arcTo draw the first radius to the start of the arc, and
        // closing the figure draws the second one back.
        figure.moveTo(box.center());
        figure.arcTo(box, start, sweep);
        figure.closeSubpath();
    } else {
        // Moving to the start of the arc first keeps arcTo from drawing a line to it. A chord is
        // then closed straight from end to start.
        figure.arcMoveTo(box, start);
        figure.arcTo(box, start, sweep);
        if (kind == ArcKind::Chord) figure.closeSubpath();
    }
    // An arc has no inside, so only the pen applies to it. Chords and pies are filled as well.
    if (kind == ArcKind::Arc) {
        AddOpenFigure(figure);
    } else {
        AddClosedFigure(figure, figure);
    }
}

// ---- Paths ---------------------------------------------------------------------------------------

void Canvas::BeginPath() {
    if (Recording()) Record("BeginPath");
    // A path goes from None to Open here, to Closed in EndPath and back to None once it is used or
    // aborted. Starting again discards whatever was collected before.
    pathState_ = PathState::Open;
    path_ = QPainterPath();
}

void Canvas::EndPath() {
    if (Recording()) Record("EndPath");
    // Without an open path this does nothing, so a stray EndPath cannot make an empty path usable.
    if (pathState_ == PathState::Open) pathState_ = PathState::Closed;
}

void Canvas::CloseFigure() {
    if (Recording()) Record("CloseFigure");
    if (pathState_ == PathState::Open) path_.closeSubpath();
}

void Canvas::AbortPath() {
    if (Recording()) Record("AbortPath");
    pathState_ = PathState::None;
    path_ = QPainterPath();
}

void Canvas::StrokePath() {
    if (Recording()) Record("StrokePath");
    // Only a path finished by EndPath can be stroked; an open one stays as it is and goes on
    // collecting.
    if (pathState_ != PathState::Closed) return;
    // The path is stroked as it was built, so open figures stay open, unlike in StrokeAndFillPath.
    StrokeWith(path_, pen_);
    pathState_ = PathState::None;
    path_ = QPainterPath();
}

void Canvas::FillPath() {
    if (Recording()) Record("FillPath");
    if (pathState_ != PathState::Closed) return;
    QPainterPath fill = ClosedFigures(path_);
    fill.setFillRule(polyFillMode_ == PolyFillMode::Winding ? Qt::WindingFill : Qt::OddEvenFill);
    FillWith(fill, brush_);
    // The path is used up even when a null brush painted nothing, so a second call has no effect.
    pathState_ = PathState::None;
    path_ = QPainterPath();
}

void Canvas::StrokeAndFillPath() {
    if (Recording()) Record("StrokeAndFillPath");
    if (pathState_ != PathState::Closed) return;
    QPainterPath closed = ClosedFigures(path_);
    closed.setFillRule(polyFillMode_ == PolyFillMode::Winding ? Qt::WindingFill : Qt::OddEvenFill);
    FillWith(closed, brush_);
    // The outline follows the closed figures, so the edges added to close them are drawn too. It
    // comes after the fill in order to stay visible.
    StrokeWith(closed, pen_);
    pathState_ = PathState::None;
    path_ = QPainterPath();
}

std::optional<CanvasRegion> Canvas::PathToRegion() {
    if (Recording()) Record("PathToRegion");
    if (pathState_ != PathState::Closed) return std::nullopt;
    QPainterPath closed = ClosedFigures(path_);
    closed.setFillRule(polyFillMode_ == PolyFillMode::Winding ? Qt::WindingFill : Qt::OddEvenFill);
    pathState_ = PathState::None;
    path_ = QPainterPath();
    // The region is built from the local copy, which carries the fill rule in force now; a later
    // SetPolyFillMode does not change it.
    return CanvasRegion(closed);
}

bool Canvas::SelectClipPath(RegionCombine mode) {
    if (Recording()) Record((LogLine("SelectClipPath") << static_cast<int32_t>(mode)).Take());
    // Without a finished path the clip stays as it was, and false tells the caller so.
    if (pathState_ != PathState::Closed) return false;
    QPainterPath closed = ClosedFigures(path_);
    closed.setFillRule(polyFillMode_ == PolyFillMode::Winding ? Qt::WindingFill : Qt::OddEvenFill);
    pathState_ = PathState::None;
    path_ = QPainterPath();
    // ExtSelectClipRgn records a line of its own, so the log is detached while it runs and must be
    // put back before returning, or later calls would go unrecorded.
    CanvasLog* log = log_;
    log_ = nullptr;  // one call, one line
    CanvasRegion region(closed);
    ExtSelectClipRgn(&region, mode);
    log_ = log;
    return true;
}

}  // namespace platform
