/*
 * Draws a dimension chain beside the plan: the values between neighbouring kept positions, the
 * partial line, an overall line further out, the extension lines and the end marks.
 * DrawSunpouChain needs distances that are already sorted, has ThinSunpouPositions flag the ones
 * to leave out, lays everything out in plan units, writes the texts and then draws lines and marks
 * in device pixels. ChainMarks holds the mark shapes for one drawing and expects points that have
 * gone through ChainDevice. DrawSunpouText is shared with the single dimensions, which call it
 * with a height in pixels.
 */
#include "elements/annotations/sunpou_chain.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "planview/label_font.h"
#include "platform/canvas_gdi.h"
#include "platform/canvas_region.h"
#include "platform/canvas_state.h"
#include "platform/numbers.h"
#include "sheet/engine/sheet_draw_primitives.h"

namespace annotations {
namespace {

constexpr platform::Color kSunpouBlack = 0;
constexpr int32_t kChainLine = -1500;
constexpr int32_t kChainExtensionEnd = -1000;
constexpr int32_t kChainOverall = -2000;
constexpr double kChainArrowSize = 60;
constexpr double kChainDotRadius = 40;
constexpr float kChainTextPoints = 8.0f;
constexpr std::string_view kChainFace = "ＭＳ ゴシック";

platform::DeviceFont ChainFont(int32_t height, int32_t escapement) {
    platform::DeviceFont font;
    font.face = std::string(kChainFace);
    font.height = height;
    font.escapement = escapement;
    font.weight = 400;
    return font;
}

model::Point ChainDevice(planview::DrawContext& ctx, model::Point p) {
    return planview::ToDevicePoints(ctx, std::span<const model::Point>(&p, 1))[0];
}

// The device vectors of a mark: a along the chain, b across it, both unit.
struct ChainMarks {
    planview::DrawContext& ctx;
    int16_t type;
    int32_t ax;
    int32_t ay;
    // Arrow size in pixels: arrow marks reach V to each side of the line and V or 2V along it.
    int32_t V;
    int32_t r;

    platform::Canvas& dc() const { return ctx.target; }
    model::Point At(model::Point e, int32_t along, int32_t across) const {
        // b = (-ay, ax): the across direction of the chain in device axes.
        return {e.x + along * ax - across * ay, e.y + along * ay + across * ax};
    }
    void Stroke(model::Point p, model::Point q) const { sheet::DrawLineDC(dc(), p, q); }
    void Region(std::span<const model::Point> points, platform::PolyFillMode mode) const {
        const platform::CanvasRegion region = platform::CanvasRegion::FromPolygon(points, mode);
        dc().FillRgn(region, platform::CreateSolidBrush(kSunpouBlack));
    }

    // The mark at an end E of a dimension line; inward is +1 at its first end, -1 at its last.
    void End(model::Point e, int32_t inward) const {
        // The sign turns the mark towards the inside of the line. With V = 6 and a = (1, 0), type
        // 1 at (100, 50) strokes to (106, 56) and (106, 44) for inward 1, and to (94, 56) and (94,
        // 44) for inward -1.
        const int32_t a1 = inward * V;
        switch (type) {
            case 1:
                Stroke(e, At(e, a1, V));
                Stroke(e, At(e, a1, -V));
                break;
            case 2:
                Stroke(e, At(e, 2 * a1, V));
                Stroke(e, At(e, 2 * a1, -V));
                break;
            case 6: {
                const std::array<model::Point, 3> tri{e, At(e, 2 * a1, V), At(e, 2 * a1, -V)};
                Region(tri, platform::PolyFillMode::Winding);
                break;
            }
            default:
                break;
        }
    }
    // The mark at an inner position of the partial dimension line (types 1, 2 and 6).
    void Inner(model::Point p) const {
        switch (type) {
            case 1:
                Stroke(At(p, -V, -V), At(p, V, V));
                Stroke(At(p, -V, V), At(p, V, -V));
                break;
            case 2:
                Stroke(At(p, 2 * V, V), At(p, -2 * V, -V));
                Stroke(At(p, 2 * V, -V), At(p, -2 * V, V));
                break;
            case 6: {
                // The corner order matters: the outline crosses itself at p and so encloses two
                // triangles that touch there with their tips. Listed round the box, the same
                // corners would fill a whole rectangle.
                const std::array<model::Point, 4> bow{At(p, 2 * V, V), At(p, -2 * V, -V), At(p, -2 * V, V),
                                                      At(p, 2 * V, -V)};
                Region(bow, platform::PolyFillMode::Alternate);
                break;
            }
            default:
                break;
        }
    }
    // The round or square mark of types 3 to 5, at any drawn position.
    void Round(model::Point p) const {
        // The right and bottom edges of the box are not part of the figure, hence the + 1: for p.x
        // = 100 and r = 3 the box runs from 97 to 104, seven pixels centred on 100.
        const int32_t left = p.x - r, top = p.y - r, right = p.x + r + 1, bottom = p.y + r + 1;
        switch (type) {
            case 3:
                dc().Ellipse(left, top, right, bottom);
                break;
            case 4: {
                // Types 3 and 5 are filled with whatever brush is selected on the canvas, so the
                // caller has to select the black one first; only this type overrides it.
                platform::SelectedBrush hollow(dc(), platform::NullBrush());
                dc().Ellipse(left, top, right, bottom);
                break;
            }
            case 5:
                dc().Rectangle(left, top, right, bottom);
                break;
            default:
                break;
        }
    }
    // Marks that depend on the line's direction go through End and Inner, the others through
    // Round. For an unknown type this is false and Round does nothing, which leaves plain lines.
    bool Ends() const { return type == 1 || type == 2 || type == 6; }
};

}  // namespace

void DrawSunpouText(planview::DrawContext& ctx, int32_t height, int32_t x, int32_t y, std::string_view text,
                    int32_t escapement, bool heightInPixels) {
    platform::Canvas& dc = ctx.target;
    int32_t pixels = height;
    if (!heightInPixels) {
        const double user = dc.ScaleX(height, platform::ScaleUnits::Points, platform::ScaleUnits::User);
        // The height is rounded to whole plan units and held to the int16_t range before it
        // becomes pixels: 282.4 units count as 282, which at ZoomX = 10 gives 28 pixels.
        const auto rounded =
            static_cast<int16_t>(std::clamp<double>(platform::RoundHalfEven(user), INT16_MIN, INT16_MAX));
        pixels = platform::Round32(rounded / ctx.ZoomX);
    }
    // The text is played as a picture holding the font and a transparent background alone, so it takes
    // the target's text colour and alignment.
    platform::CanvasState kept(dc);
    dc.SetBkMode(platform::BkMode::Transparent);
    dc.SelectFont(ChainFont(pixels, escapement));
    dc.TextOut(x, y, text);
}

void DrawSunpouChain(planview::DrawContext& ctx, SunpouWork& w, const SunpouLook& look, model::Point start,
                     int32_t dx, int32_t dy) {
    const auto n = static_cast<int32_t>(w.SunpouDistances.size());
    if (n == 0) return;
    platform::Canvas& dc = ctx.target;
    const bool vertical = dx == 0;
    const int32_t cosA = vertical ? 0 : dx;
    const int32_t sinA = vertical ? dy : 0;
    const int32_t escapement = vertical ? 900 : 0;
    // Here u runs along the chain and v across it. For dx = 1 the point lands at start + (u, v);
    // for dy = 1 it lands at start + (-v, u), so v = -1500 means start.x + 1500.
    auto toPlan = [&](double u, double v) {
        return model::Point{static_cast<int32_t>(std::trunc(u * cosA - v * sinA)) + start.x,
                            static_cast<int32_t>(std::trunc(u * sinA + v * cosA)) + start.y};
    };
    const std::vector<int32_t>& D = w.SunpouDistances;
    std::vector<model::Point> P(static_cast<size_t>(n));
    std::vector<model::Point> Q(static_cast<size_t>(n));
    for (size_t k = 0; k < P.size(); ++k) {
        P[k] = toPlan(D[k], kChainLine);
        Q[k] = toPlan(D[k], kChainExtensionEnd);
    }
    const int32_t lastD = D.back();
    const model::Point O1 = toPlan(0, kChainOverall), O1e = toPlan(0, kChainExtensionEnd);
    const model::Point O2 = toPlan(lastD, kChainOverall), O2e = toPlan(lastD, kChainExtensionEnd);

    // Alignment 0 makes the given point the top left corner of the text, which the shifts in place
    // rely on.
    if (dc.GetTextAlign() != 0) dc.SetTextAlign(0);
    dc.SetForeColor(kSunpouBlack);
    platform::CanvasFont font = dc.Font();
    // Rounding to whole points here keeps the integer fontSize below equal to the size really set.
    font.size = static_cast<float>(platform::RoundHalfEven(planview::ScaleFontSize(dc, kChainTextPoints)));
    dc.SetFont(font);
    const int32_t fontSize = static_cast<int32_t>(font.size);
    const int32_t H =
        platform::Round32(dc.ScaleX(fontSize, platform::ScaleUnits::Points, platform::ScaleUnits::User));
    // Measured in the canvas font, so it has to follow SetFont and come before the chain font is
    // selected.
    const int32_t W2 = platform::Round32(dc.TextWidth("0")) / 2;

    // Thinning only sets flags and removes nothing, so D, P, Q and SunpouSkip keep matching
    // indices.
    ThinSunpouPositions(w, look.GridModule);
    if (n < w.SunpouSkipCount + 1) return;
    // With five positions and three counted as skipped the overall line is drawn (5 != 4); with
    // four skipped it is left out.
    const bool overall = n != w.SunpouSkipCount + 1;
    const bool printer = dc.Kind() == platform::DeviceKind::Printer;

    // Centres a text on the span a-b by half its width, L half-digit widths, and lifts it one text
    // height off the line. Four digits at W2 = 45 shift by 180. A vertical text runs upwards from
    // its origin, so there the half width is added to y and the height is taken from x.
    auto place = [&](model::Point a, model::Point b, const std::string& text) {
        const auto L = static_cast<int32_t>(text.size());
        model::Point m{static_cast<int32_t>((int64_t{a.x} + b.x) / 2),
                       static_cast<int32_t>((int64_t{a.y} + b.y) / 2)};
        if (vertical) {
            m.x -= H;
            m.y += L * W2;
        } else {
            m.x -= L * W2;
            m.y -= H;
        }
        return ChainDevice(ctx, m);
    };
    {
        platform::SelectedFont chainFont(dc, ChainFont(platform::Round32(H / ctx.ZoomX), escapement));
        int32_t prev = 0;
        for (int32_t N = 1; N < n; ++N) {
            // A skipped position does not advance prev, so its span merges into the next value:
            // distances 0, 910, 1000, 2730 with the third one skipped give the texts 910 and 1820.
            if (w.SunpouSkip[static_cast<size_t>(N)] != 0) continue;
            const std::string text =
                std::to_string(int64_t{D[static_cast<size_t>(N)]} - D[static_cast<size_t>(prev)]);
            const model::Point at = place(P[static_cast<size_t>(prev)], P[static_cast<size_t>(N)], text);
            if (!look.EnvSunpouNoVal) {
                if (printer && vertical)
                    DrawSunpouText(ctx, fontSize, at.x, at.y, text, 900, false);
                else
                    dc.TextOut(at.x, at.y, text);
            }
            prev = N;
        }
        if (overall && !look.EnvSunpouNoVal) {
            const std::string text = std::to_string(lastD);
            const model::Point at = place(O1, O2, text);
            DrawSunpouText(ctx, fontSize, at.x, at.y, text, printer && vertical ? 900 : escapement, false);
        }
    }

    const platform::Pen pen = platform::ExtCreatePen(
        platform::PS_GEOMETRIC | platform::PS_SOLID | platform::PS_ENDCAP_SQUARE | platform::PS_JOIN_MITER, 1,
        platform::CreateSolidBrush(kSunpouBlack));
    platform::SelectedPen selectedPen(dc, pen);
    platform::SelectedBrush selectedBrush(dc, platform::CreateSolidBrush(kSunpouBlack));
    // The plan direction serves as the device direction of the marks, which holds only while the
    // plan is shown neither turned nor mirrored. V and r are already pixels and must not be scaled
    // again.
    const ChainMarks marks{ctx,
                           look.EnvSunpouType,
                           dx,
                           dy,
                           platform::Round32(dc.ScaleX(kChainArrowSize, platform::ScaleUnits::User,
                                                       platform::ScaleUnits::Pixels)),
                           platform::Round32(dc.ScaleX(kChainDotRadius, platform::ScaleUnits::User,
                                                       platform::ScaleUnits::Pixels))};
    const model::Point p0 = ChainDevice(ctx, P.front());
    const model::Point pn = ChainDevice(ctx, P.back());
    sheet::DrawLineDC(dc, p0, pn);
    if (marks.Ends()) {
        marks.End(p0, 1);
        marks.End(pn, -1);
    }
    const model::Point o1 = ChainDevice(ctx, O1);
    const model::Point o2 = ChainDevice(ctx, O2);
    if (overall) {
        sheet::DrawLineDC(dc, o1, o2);
        if (marks.Ends()) {
            marks.End(o1, 1);
            marks.End(o2, -1);
        }
    }
    // Both ends get their extension lines even when thinning flagged them. This waits until the
    // values are written, since the loop above still needs the original flags. SunpouSkipCount is
    // left as it is; the next thinning rebuilds both.
    w.SunpouSkip.front() = 0;
    w.SunpouSkip.back() = 0;
    for (size_t k = 0; k < P.size(); ++k) {
        if (w.SunpouSkip[k] != 0) continue;
        const model::Point pk = ChainDevice(ctx, P[k]);
        sheet::DrawLineDC(dc, pk, ChainDevice(ctx, Q[k]));
        if (marks.Ends()) {
            // Compared by position rather than by index, so a point that coincides with an end
            // does not get an inner mark on top of the end mark.
            if (P[k] != P.front() && P[k] != P.back()) marks.Inner(pk);
        } else {
            marks.Round(pk);
        }
    }
    if (overall) {
        sheet::DrawLineDC(dc, o1, ChainDevice(ctx, O1e));
        marks.Round(o1);
        sheet::DrawLineDC(dc, o2, ChainDevice(ctx, O2e));
        marks.Round(o2);
    }
}

}  // namespace annotations
