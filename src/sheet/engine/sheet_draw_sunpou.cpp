#include "sheet/engine/sheet_draw_sunpou.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "platform/canvas_gdi.h"
#include "platform/canvas_state.h"
#include "platform/numbers.h"
#include "platform/run_time_error.h"
#include "sheet/engine/sheet_entity_lookup.h"
#include "sheet/engine/sheet_number_format.h"

namespace sheet {
namespace {

constexpr platform::Color kHighlightRed = 255;
// Sheet units (twips of the paper): the extension lines reach this far to either side of the
// dimension line, the end marks this far along each diagonal, the numbers stand this far off it.
constexpr double kExtension = 120;
constexpr double kEndMark = 60;
constexpr double kNumberGap = 30;
constexpr float kNumberPoints = 8.0f;

struct Frame {
    double ox = 0;
    double oy = 0;
    double c = 1;
    double s = 0;

    // Local (u along, v across) to sheet units.
    double X(double u, double v) const { return c * u - s * v + ox; }
    double Y(double u, double v) const { return s * u + c * v + oy; }
};

std::string SpanText(const model::SheetSunpouItem& from, const model::SheetSunpouItem& to) {
    if (!to.Text.empty()) return to.Text;
    return FormatNumberPattern(platform::RoundHalfEven(std::fabs(double{to.Position} - from.Position)),
                               "###,###,###");
}

void DrawNumbers(platform::Canvas& target, const model::SheetSunpou& d, const Frame& f, float ratio,
                 platform::Color colour) {
    platform::CanvasFont font;
    font.name = "ＭＳ ゴシック";
    font.size = kNumberPoints / ratio;
    const bool vertical = std::fabs(f.s) > std::fabs(f.c);
    platform::SelectedFont selected(target, target.DeviceFontFor(font, vertical ? 900 : 0));
    platform::TextAlignment aligned(target, platform::TA_CENTER | platform::TA_BOTTOM);
    platform::ForeColour coloured(target, colour);
    for (size_t i = 1; i < d.Items.size() && i < static_cast<size_t>(d.ItemCount); ++i) {
        const double u = (double{d.Items[i - 1].Position} + d.Items[i].Position) / 2.0;
        const double x = target.PixelX(f.X(u, -kNumberGap));
        const double y = target.PixelY(f.Y(u, -kNumberGap));
        const std::optional<int32_t> px = platform::ToInt32(x);
        const std::optional<int32_t> py = platform::ToInt32(y);
        if (!px || !py)
            throw platform::RunTimeError(platform::RunTimeCode::Overflow,
                                         "dimension number outside the device");
        target.TextOut(*px, *py, SpanText(d.Items[i - 1], d.Items[i]));
    }
}

}  // namespace

void DrawSheetSunpou(platform::Canvas& target, const model::SheetStore& store, int32_t dimension, float ratio,
                     SunpouHighlight highlight) {
    const model::SheetSunpou* d = SheetRecordAt(store.SheetSunpous, dimension);
    if (!d || d->ItemCount <= 0 || d->Items.empty() || ratio <= 0) return;
    const platform::Color colour = highlight == SunpouHighlight::On ? kHighlightRed : 0;
    const Frame f{double(d->Origin.x), double(d->Origin.y), std::cos(double{d->Angle}),
                  std::sin(double{d->Angle})};
    const size_t n = std::min(d->Items.size(), static_cast<size_t>(d->ItemCount));
    const double first = d->Items.front().Position;
    const double last = d->Items[n - 1].Position;
    target.SetDrawStyle(platform::LineStyle::Solid);
    target.SetDrawWidth(1);
    target.Line(f.X(first, 0), f.Y(first, 0), f.X(last, 0), f.Y(last, 0), colour);
    for (size_t i = 0; i < n; ++i) {
        const double u = d->Items[i].Position;
        target.Line(f.X(u, -kExtension), f.Y(u, -kExtension), f.X(u, kExtension), f.Y(u, kExtension), colour);
        target.Line(f.X(u - kEndMark, kEndMark), f.Y(u - kEndMark, kEndMark), f.X(u + kEndMark, -kEndMark),
                    f.Y(u + kEndMark, -kEndMark), colour);
    }
    DrawNumbers(target, *d, f, ratio, colour);
}

}  // namespace sheet
