/*
 * Stores view options as "key=value" texts and formats values for them. Setter and getter look
 * only at the first OptionCount entries, bounded by the list's real size, with a negative count
 * taken as zero. The first entry with a matching key wins.
 */
#include "threed/render/render_view.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace threed::render {

namespace {

// The key of an option: its text before the first "=", the whole text when it has none.
std::string_view KeyOf(std::string_view option) {
    return option.substr(0, option.find('='));
}

}  // namespace

std::string OptionText(bool value) {
    return value ? "True" : "False";
}

// to_chars writes the shortest text that reads back as the same double, with a point in any
// locale. Infinity and NaN become "0".
std::string OptionText(double value) {
    if (!std::isfinite(value)) return "0";
    char text[32];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    if (ec != std::errc()) return "0";
    return std::string(text, end);
}

void SetRenderViewOption(RenderView& view, std::string_view key, std::string_view value) {
    std::string option;
    option.reserve(key.size() + 1 + value.size());
    option.append(key).append("=").append(value);
    const size_t used =
        std::min(view.Options.size(), static_cast<size_t>(std::max<int16_t>(view.OptionCount, 0)));
    for (size_t i = 0; i < used; ++i) {
        if (KeyOf(view.Options[i]) == key) {
            view.Options[i] = std::move(option);
            return;
        }
    }
    // Drops entries beyond the used part first, so the new one lands right behind it: five stored
    // with a count of 3 become four.
    view.Options.resize(used);
    view.Options.push_back(std::move(option));
    view.OptionCount = static_cast<int16_t>(view.Options.size());
}

std::string GetRenderViewOption(const RenderView& view, std::string_view key, std::string_view fallback) {
    const size_t used =
        std::min(view.Options.size(), static_cast<size_t>(std::max<int16_t>(view.OptionCount, 0)));
    for (size_t i = 0; i < used; ++i) {
        const std::string_view option = view.Options[i];
        if (KeyOf(option) != key) continue;
        const size_t first = option.find('=');
        if (first == std::string_view::npos) return std::string(fallback);
        // The value ends at a second "=", so "size=3=4" yields "3". An option without "=" yields
        // the fallback.
        const size_t second = option.find('=', first + 1);
        return std::string(
            option.substr(first + 1, second == std::string_view::npos ? second : second - first - 1));
    }
    return std::string(fallback);
}

}  // namespace threed::render
