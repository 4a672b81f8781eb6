/*
 * Converts numbers to and from text independently of the locale. The parsers share one template
 * that accepts the whole trimmed text or nothing.
 */
#include "shell/single_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace shell {
namespace {

std::string_view Trimmed(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

template <typename T>
std::optional<T> Parse(std::string_view text) {
    text = Trimmed(text);
    // from_chars does not accept a leading plus, so "+5" is parsed as "5".
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    T v{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // Stopping short of the end counts as failure, so "12a" is refused, as is a value out of the
    // type's range.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

}  // namespace

std::string SingleText(float v) {
    // Also catches negative zero, which to_chars would write as "-0".
    if (v == 0.0f) return "0";
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

std::optional<float> ParseSingle(std::string_view text) {
    const std::optional<float> v = Parse<float>(text);
    // from_chars reads "inf" and "nan" as valid floats; they are turned away here.
    if (!v || !std::isfinite(*v)) return std::nullopt;
    return v;
}

std::optional<int32_t> ParseLong(std::string_view text) {
    return Parse<int32_t>(text);
}

bool IsNumeric(std::string_view text) {
    return Parse<double>(text).has_value();
}

}  // namespace shell
