/*
 * Draws one dimension chain by turning its items into pixel positions and drawing the spans
 * between neighbours tier by tier. SheetChainFrame scales, rotates and shifts points from the
 * chain's own axes. DrawSheetSunpou sets up font, pen and brush, then walks from the outermost
 * tier inwards, with tierOf and lastPrev carrying over which items take part and which spans are
 * already drawn.
 */
#include "sheet/engine/sheet_draw_sunpou.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/canvas_gdi.h"
#include "platform/canvas_state.h"
#include "platform/numbers.h"
#include "sheet/engine/sheet_entity_lookup.h"
#include "sheet/engine/sheet_number_format.h"

namespace sheet {
namespace {

constexpr platform::Color kSheetSunpouRed = 255;
constexpr double kSheetSunpouDot = 25;        // twips
constexpr double kSheetSunpouTierStep = 500;  // plan millimetres between tiers
constexpr double kSheetSunpouTwipsPerMm = 56.7;
constexpr float kSheetSunpouPoints = 8.0f;

struct SheetChainFrame {
    const platform::Canvas& target;
    const model::SheetSunpou& d;
    double cosA;
    double sinA;

    // A local point of the chain (plan millimetres) as a device pixel.
    model::Point Pixel(double lx, double ly) const {
        // Scaling comes before the rotation, and the origin, in twips, is added last. With Scale
        // 0.01 and no rotation, lx = 1000 gives 10 mm, which is 567 twips from the origin.
        const double sx = lx * d.Scale, sy = ly * d.Scale;
        const double x = d.Origin.x + (sx * cosA - sy * sinA) * kSheetSunpouTwipsPerMm;
        const double y = d.Origin.y + (sx * sinA + sy * cosA) * kSheetSunpouTwipsPerMm;
        return {platform::Round32(target.PixelX(x)), platform::Round32(target.PixelY(y))};
    }
};

void SheetSunpouLine(platform::Canvas& dc, model::Point a, model::Point b) {
    dc.MoveToEx(a.x, a.y);
    dc.LineTo(b.x, b.y);
}

std::string SheetSunpouText(float from, float to) {
    // The difference of the unrounded positions is rounded, so 0.4 to 1.6 reads 1 although the
    // ends are drawn at 0 and 2.
    const double len = std::fabs(platform::RoundHalfEven(double{to} - double{from}));
    std::string text = FormatNumberPattern(len, "###,###,###");
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

}  // namespace

void DrawSheetSunpou(platform::Canvas& target, const model::SheetStore& store, int32_t dimension, float ratio,
                     SunpouHighlight highlight) {
    const model::SheetSunpou* d = SheetRecordAt(store.SheetSunpous, dimension);
    if (!d || d->ItemCount <= 0 || d->Items.empty() || ratio <= 0) return;
    const size_t n = std::min(d->Items.size(), static_cast<size_t>(d->ItemCount));
    const platform::Color colour = highlight == SunpouHighlight::On ? kSheetSunpouRed : 0;
    const double cosA = std::cos(double{d->Angle});
    const double sinA = std::sin(double{d->Angle});
    const SheetChainFrame frame{target, *d, cosA, sinA};

    platform::CanvasState kept(target);
    const int32_t c = platform::Round32(
        target.ScaleX(kSheetSunpouDot, platform::ScaleUnits::Twips, platform::ScaleUnits::Pixels));
    // Set before measuring, because TextHeight and TextWidth below use the canvas font; the
    // measured height then sizes the device font.
    platform::CanvasFont font = target.Font();
    font.size = kSheetSunpouPoints / ratio;
    target.SetFont(font);
    int32_t h = -platform::Round32(
        target.ScaleY(target.TextHeight("0"), platform::ScaleUnits::User, platform::ScaleUnits::Pixels));
    int32_t w = -platform::Round32(target.ScaleX(platform::Round32(target.TextWidth("0")) / 2,
                                                 platform::ScaleUnits::User, platform::ScaleUnits::Pixels));
    platform::DeviceFont deviceFont;
    deviceFont.face = "ＭＳ ゴシック";
    deviceFont.height = std::abs(h);
    // Escapement counts tenths of a degree. The tolerance is needed because the cosine of a float
    // quarter turn is about -0.00000004, not zero.
    deviceFont.escapement = std::fabs(cosA) < 0.0001 ? 900 : 0;
    target.SelectFont(deviceFont);
    platform::ForeColour textColour(target, colour);
    target.SelectBrush(platform::CreateSolidBrush(colour));
    target.SelectPen(platform::CreatePen(platform::PS_SOLID, 1, colour));
    // Negative h and w move the value up by its height and back by half its width on an unrotated
    // chain. At a half turn cosA is -1, so both signs flip to give the same offsets.
    if (sinA > 0 || cosA < 0) {
        h = -h;
        w = -w;
    }

    const bool writeTexts = target.DrawMode() == platform::RasterOp::CopyPen;
    const int16_t top = d->TopTier;
    std::vector<int32_t> tierOf(n);
    std::vector<int64_t> lastPrev(n, -1);
    for (size_t i = 0; i < n; ++i) tierOf[i] = d->Items[i].Tier;
    auto x = [&](size_t i) { return platform::RoundHalfEven(double{d->Items[i].Position}); };

    auto segment = [&](size_t a, size_t b, int32_t t) {
        // Tier 0 lies farthest out: with top = 2 it is drawn at -1500 and tier 2 at -500.
        const double yt = -(top - t + 1) * kSheetSunpouTierStep;
        const model::Point A0 = frame.Pixel(x(a), 0), A1 = frame.Pixel(x(a), yt);
        const model::Point B0 = frame.Pixel(x(b), 0), B1 = frame.Pixel(x(b), yt);
        SheetSunpouLine(target, A0, A1);
        SheetSunpouLine(target, B0, B1);
        target.Ellipse(A1.x - c, A1.y - c, A1.x + c + 1, A1.y + c + 1);
        target.Ellipse(B1.x - c, B1.y - c, B1.x + c + 1, B1.y + c + 1);
        SheetSunpouLine(target, A1, B1);
        if (!writeTexts) return;
        const std::string text = SheetSunpouText(d->Items[a].Position, d->Items[b].Position);
        const auto len = static_cast<double>(text.size());
        const int32_t tx =
            (A1.x + B1.x) / 2 + platform::Round32(len * w * cosA) - platform::Round32(h * sinA);
        const int32_t ty =
            (A1.y + B1.y) / 2 + platform::Round32(len * w * sinA) + platform::Round32(h * cosA);
        target.TextOut(tx, ty, text);
    };

    // An item joins at its own tier and, through the increment, stays in for the later ones. A
    // span is skipped while its ends remain neighbours. With tiers 0, 1, 0 and top = 1, pass 0
    // draws item 0 to 2, and pass 1 draws 0 to 1 and 1 to 2.
    for (int32_t t = 0; t <= top; ++t) {
        bool first = true;
        size_t prev = 0;
        for (size_t i = 0; i < n; ++i) {
            if (highlight == SunpouHighlight::On) {
                platform::SelectedPen dotted(target, platform::CreatePen(platform::PS_DOT, 1, colour));
                SheetSunpouLine(target, frame.Pixel(x(i), 0),
                                frame.Pixel(x(i), -(top + 1) * kSheetSunpouTierStep));
            }
            if (tierOf[i] != t) continue;
            if (first) {
                first = false;
            } else if (lastPrev[i] != static_cast<int64_t>(prev)) {
                segment(prev, i, t);
                lastPrev[i] = static_cast<int64_t>(prev);
            }
            prev = i;
            ++tierOf[i];
        }
    }
    if (target.Kind() != platform::DeviceKind::Printer) target.Refresh();
}

}  // namespace sheet
