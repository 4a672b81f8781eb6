/*
 * Takes dimension records from the shared slot allocator and turns a record's stored box into four
 * sheet points. A new or reused record starts with no items, which the corner routine reads as
 * having no geometry to return.
 */
#include "sheet/engine/sheet_sunpou.h"

#include <array>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "platform/numbers.h"
#include "platform/run_time_error.h"
#include "sheet/engine/sheet_tables.h"

namespace sheet {

int32_t AllocSheetSunpou(model::SheetStore& store) {
    int32_t slot = AllocSheetSlot(store.SheetSunpous);
    store.SheetSunpous.Records[static_cast<size_t>(slot)].ItemCount = 0;
    return slot;
}

std::vector<model::Point> GetSheetSunpouCorners(const model::SheetStore& store, int32_t index) {
    // The checked access throws std::out_of_range for a bad index; a negative one becomes a huge
    // unsigned value and fails the same way.
    const model::SheetSunpou& d = store.SheetSunpous.Records.at(static_cast<size_t>(index));
    if (d.ItemCount <= 0) return {};
    // The sine and cosine are kept in single precision, as stored results depend on it.
    double c = static_cast<float>(std::cos(static_cast<double>(d.Angle)));
    double s = static_cast<float>(std::sin(static_cast<double>(d.Angle)));
    // The box hangs below its origin, hence the negated height: with Angle 0, Origin (100,50),
    // width 30 and height 10 the corners are (100,50), (130,50), (130,40), (100,40).
    const std::array<std::array<double, 2>, 4> local{{{0.0, 0.0},
                                                      {static_cast<double>(d.BoxWidth), 0.0},
                                                      {static_cast<double>(d.BoxWidth), -double(d.BoxHeight)},
                                                      {0.0, -double(d.BoxHeight)}}};
    std::vector<model::Point> out;
    out.reserve(4);
    for (const auto& [u, v] : local) {
        std::optional<int32_t> x = platform::ToInt32(c * u - s * v + d.Origin.x);
        std::optional<int32_t> y = platform::ToInt32(s * u + c * v + d.Origin.y);
        if (!x || !y)
            throw platform::RunTimeError(platform::RunTimeCode::Overflow,
                                         "sheet dimension corner out of range");
        out.push_back({*x, *y});
    }
    return out;
}

}  // namespace sheet
