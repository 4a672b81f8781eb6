/*
 * Draws a single dimension: a polyline of two extension lines and the dimension line, the end
 * marks and the value. DrawSunpou reads an element and its record, sets the colour and passes the
 * three points to DrawSunpouLine, which the input tool also calls for its preview. DrawSunpouLine
 * works in plan units along and across P-Q and converts to device pixels only at the end;
 * DrawSunpouEnds then works purely in pixels.
 */
#include "elements/annotations/sunpou_draw.h"

#include <array>
#include <cmath>
#include <numbers>
#include <span>

#include "editor/element_access.h"
#include "elements/annotations/sunpou_chain.h"
#include "model/element_chain.h"
#include "model/geometry/geometry.h"
#include "platform/canvas_gdi.h"
#include "platform/canvas_region.h"
#include "platform/canvas_state.h"
#include "platform/numbers.h"
#include "sheet/engine/sheet_draw_primitives.h"

namespace annotations {
namespace {

constexpr int16_t kSunpouSelected = 0x20;
constexpr platform::Color kSunpouSelectedRed = 255;
constexpr double kSunpouTextMillimetres = 282;
constexpr double kSunpouExtension = 500;
constexpr double kSunpouMarkMillimetres = 60;
constexpr double kSunpouTwipsPerPoint = 20;

model::Point SunpouPixel(planview::DrawContext& ctx, double x, double y) {
    const model::Point p{platform::Round32(x), platform::Round32(y)};
    return planview::ToDevicePoints(ctx, std::span<const model::Point>(&p, 1))[0];
}

// The end marks at B and C, in device pixels: u along the measured line, n its normal.
void DrawSunpouEnds(planview::DrawContext& ctx, model::Point B, model::Point C, double ux, double uy,
                    int16_t type) {
    platform::Canvas& dc = ctx.target;
    // The mark size becomes pixels once, here; the points B and C are device points already.
    const double c = platform::Round32(kSunpouMarkMillimetres / ctx.ZoomX);
    const double nx = -uy, ny = ux;
    const platform::Color colour = dc.ForeColor();
    for (const auto& [end, sign] : {std::pair{B, 1.0}, std::pair{C, -1.0}}) {
        const double ix = sign * ux, iy = sign * uy;
        // clang 14 (the fuzz build) lets no lambda use a structured binding.
        const auto& E = end;
        // Steps from the end point by pixels along and across the line. With onU the along axis is
        // the same at both ends; otherwise it points inwards, so one formula serves both arrows.
        auto at = [&](double along, double across, bool onU) {
            const double ax = onU ? ux : ix, ay = onU ? uy : iy;
            return model::Point{platform::Round32(E.x + along * ax + across * nx),
                                platform::Round32(E.y + along * ay + across * ny)};
        };
        const auto ci = static_cast<int32_t>(c);
        switch (type) {
            case 1:
            case 2: {
                // Type 2 is the slimmer arrow: 2c along the line for c to each side, where type 1
                // opens at 45 degrees.
                const double reach = type == 1 ? c : 2 * c;
                sheet::DrawLineDC(dc, E, at(reach, -c, false));
                sheet::DrawLineDC(dc, E, at(reach, c, false));
                break;
            }
            case 3: {
                platform::SelectedBrush fill(dc, platform::CreateSolidBrush(colour));
                dc.Ellipse(E.x - ci, E.y - ci, E.x + ci + 1, E.y + ci + 1);
                break;
            }
            case 4: {
                platform::SelectedBrush hollow(dc, platform::NullBrush());
                dc.Ellipse(E.x - ci, E.y - ci, E.x + ci + 1, E.y + ci + 1);
                break;
            }
            case 5: {
                // Built from the line's own axes, so the square turns with a slanted dimension.
                const std::array<model::Point, 4> square{at(-c, -c, true), at(-c, c, true), at(c, c, true),
                                                         at(c, -c, true)};
                dc.FillRgn(platform::CanvasRegion::FromPolygon(square, platform::PolyFillMode::Winding),
                           platform::CreateSolidBrush(colour));
                break;
            }
            case 6: {
                const std::array<model::Point, 3> tri{E, at(2 * c, -c, false), at(2 * c, c, false)};
                dc.FillRgn(platform::CanvasRegion::FromPolygon(tri, platform::PolyFillMode::Winding),
                           platform::CreateSolidBrush(colour));
                break;
            }
            default:
                break;
        }
    }
}

}  // namespace

std::string DrawSunpouLine(planview::DrawContext& ctx, model::Point P, model::Point Q, model::Point R,
                           std::string_view text, const SunpouLineStyle& style) {
    platform::Canvas& dc = ctx.target;
    if (dc.GetTextAlign() != 0) dc.SetTextAlign(0);
    const model::DirectionAndLength d = model::UnitVectorAndLength(P, Q);
    // Coinciding points give no direction, so nothing is drawn and the caller gets an empty
    // string.
    if (d.length < 0.0001) return {};
    const double ux = d.dx, uy = d.dy;
    // An empty text shows the length of this drawing only; the caller's text stays as it is.
    std::string shown(text);
    if (shown.empty()) shown = std::to_string(static_cast<int64_t>(std::trunc(d.length)));

    // Mode -1 keeps the target's font as it is; only the value's height takes the whole points.
    double size = platform::RoundHalfEven(dc.Font().size);
    if (style.TextSizeMode != -1) {
        const double points =
            dc.ScaleX(kSunpouTextMillimetres, platform::ScaleUnits::User, platform::ScaleUnits::Twips) /
            kSunpouTwipsPerPoint;
        // At least one point, so a very small scale cannot round the font size down to 0.
        size = std::max(1.0, platform::RoundHalfEven(points));
        platform::CanvasFont font = dc.Font();
        font.size = static_cast<float>(size);
        dc.SetFont(font);
    }
    // Measured only after the font is set; the results are added to plan coordinates below.
    double TH = dc.TextHeight(shown);
    double TW = dc.TextWidth(shown);

    const double rx = double(R.x) - P.x, ry = double(R.y) - P.y;
    // Splits R into its foot along P-Q and its signed distance across it. For P = (0, 0), Q =
    // (1000, 0) and R = (300, -800), along is 300 and perp is -800.
    const double along = platform::RoundHalfEven(rx * ux + ry * uy);
    double perp = platform::RoundHalfEven(rx * -uy + ry * ux);

    // Keeps the value readable: flat lines read towards +x and steep ones towards -y, whichever
    // way P and Q were entered. Both 45 degree diagonals with ux > 0 count as flat. Otherwise the
    // text runs against P-Q, and the negated sizes move the anchor to the other end of the text.
    const bool readsAlong = (ux > 0 && std::abs(uy) <= ux) || uy < -std::abs(ux);
    const double readX = readsAlong ? ux : -ux, readY = readsAlong ? uy : -uy;
    if (!readsAlong) {
        TH = -TH;
        TW = -TW;
    }
    // The y component is negated because a positive escapement turns counterclockwise while plan y
    // grows downwards; a line reading towards -y gets 900.
    const int32_t escapement =
        platform::Round32(model::AngleOfVector(readX, -readY) * 1800.0 / std::numbers::pi);
    const double level = style.TextLevel;
    // The anchor is the top left corner of the text. With perp = -800 and TH = 280 on a line along
    // +x, level 0 puts the top at -1080, so the text stands on the line, and level -1 puts it at
    // -800, hanging below. Along the line the value is centred on the foot of R, not on the middle
    // of P-Q.
    const double toAnchor = perp - (level + 1) * TH;
    const model::Point anchor = SunpouPixel(ctx, P.x + (along - TW / 2) * ux + toAnchor * -uy,
                                            P.y + (along - TW / 2) * uy + toAnchor * ux);

    double sx = ux, sy = uy;
    // From here on the normal points to the side of R and perp is positive. The text anchor above
    // needs the signed value, so it has to be computed first.
    if (perp < 0) {
        perp = -perp;
        sx = -sx;
        sy = -sy;
    }
    const double nx = -sy, ny = sx;
    // The extension lines reach back 500 units from the dimension line, not all the way to the
    // measured points. When R is closer than that, inner is negative and they start beyond P and
    // Q: perp = 300 gives -200.
    const double inner = perp - kSunpouExtension;
    const std::array<model::Point, 4> line{SunpouPixel(ctx, P.x + inner * nx, P.y + inner * ny),
                                           SunpouPixel(ctx, P.x + perp * nx, P.y + perp * ny),
                                           SunpouPixel(ctx, Q.x + perp * nx, Q.y + perp * ny),
                                           SunpouPixel(ctx, Q.x + inner * nx, Q.y + inner * ny)};
    {
        platform::SelectedPen pen(
            dc, platform::ExtCreatePen(platform::PS_GEOMETRIC | platform::PS_SOLID |
                                           platform::PS_ENDCAP_SQUARE | platform::PS_JOIN_MITER,
                                       1, platform::CreateSolidBrush(dc.ForeColor())));
        dc.Polyline(line);
        // Takes the unflipped ux, uy: they run from line[1] to line[2], which makes the marks
        // point inwards.
        DrawSunpouEnds(ctx, line[1], line[2], ux, uy, style.EnvSunpouType);
    }
    const int32_t pixels =
        platform::Round32(dc.ScaleX(size, platform::ScaleUnits::Points, platform::ScaleUnits::Pixels));
    DrawSunpouText(ctx, pixels, anchor.x, anchor.y, shown, escapement, true);
    return shown;
}

void DrawSunpou(planview::DrawContext& ctx, const model::Plan& plan, model::ElementIndex element,
                int16_t envSunpouType) {
    if (!plan.elements.Holds(element)) return;
    const model::PlanElement& el = model::ElementAt(plan, element);
    const auto points = model::ElementVertices(el);
    const model::SunpouRecord* r = editor::KindRecordOf(plan.records.SunpouRecords, el);
    // The third vertex is the offset point; without it or the record there is nothing to lay out.
    if (points.size() < 3 || r == nullptr) return;
    platform::Canvas& dc = ctx.target;
    dc.SetForeColor((el.Flags & kSunpouSelected) != 0 ? kSunpouSelectedRed : 0);
    dc.SetDrawStyle(platform::LineStyle::Solid);
    dc.SetDrawWidth(1);
    // The returned text is dropped, so an element with an empty Text is measured anew at each
    // drawing.
    DrawSunpouLine(ctx, points[0], points[1], points[2], r->Text,
                   {r->TextSizeMode, r->TextLevel, envSunpouType});
}

}  // namespace annotations
