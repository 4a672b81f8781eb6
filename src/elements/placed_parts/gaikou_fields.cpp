/*
 * Reads the text of a height field as a 32-bit whole number and builds its negated text.
 */
#include "elements/placed_parts/gaikou_fields.h"

#include <cmath>
#include <limits>

#include "platform/numbers.h"

namespace fixtures {
namespace {

std::optional<int32_t> FieldNumber(std::string_view text) {
    // NaN as the fallback tells text that is no number from a real 0.
    const double v =
        platform::ParseNumberOr(std::string(text).c_str(), std::numeric_limits<double>::quiet_NaN());
    if (std::isnan(v)) return std::nullopt;
    return platform::ToInt32(v);
}

}  // namespace

int32_t GaikouFieldValue(std::string_view text) {
    return FieldNumber(text).value_or(0);
}

std::optional<std::string> NegatedGaikouField(std::string_view text) {
    const std::optional<int32_t> v = FieldNumber(text);
    // The smallest int32_t has no positive counterpart, so negating it would overflow.
    if (!v || *v == std::numeric_limits<int32_t>::min()) return std::nullopt;
    return std::to_string(-*v);
}

}  // namespace fixtures
