#pragma once
// The log of the calls a palette without its subsystem was sent, "<form name> <call> <arguments>" a
// line in order across palettes, and the text of one call.
#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace editor {

enum class SideWindow : int8_t;
std::string_view NameOf(SideWindow window);

class PaletteCallLog {
  public:
    void Add(SideWindow window, const std::string& call) {
        std::string line = std::string(NameOf(window)) + " " + call;
        if (sink)
            sink(line);
        else
            lines.push_back(std::move(line));
    }
    // The palettes that were sent the call ("Unload"...), in order.
    std::vector<std::string> Called(std::string_view call) const {
        std::vector<std::string> out;
        for (const std::string& l : lines) {
            const size_t blank = l.find(' ');
            if (std::string_view(l).substr(blank + 1) == call) out.push_back(l.substr(0, blank));
        }
        return out;
    }

    std::vector<std::string> lines;
    // Where the lines go instead, for a run that keeps no list (the program's log).
    std::function<void(const std::string&)> sink;
};

// One argument as the log shows it; a palette header adds its own structures beside them.
inline std::string CallArg(bool on) {
    return on ? "1" : "0";
}
inline std::string CallArg(std::string_view text) {
    return std::string(text);
}
inline std::string CallArg(const std::string& text) {
    return text;
}
inline std::string CallArg(const char* text) {
    return text;
}
template <typename T>
requires(std::is_arithmetic_v<T> && !std::same_as<T, bool>) std::string CallArg(T number) {
    return std::to_string(number);
}
template <typename T>
requires std::is_enum_v<T> std::string CallArg(T value) {
    return std::to_string(static_cast<int>(value));
}
// The typed indices: their stored number.
template <typename T>
requires requires(const T& t) {
    t.value();
}
std::string CallArg(const T& index) {
    return std::to_string(index.value());
}

template <typename... Args>
std::string CallText(std::string_view call, const Args&... args) {
    std::string text(call);
    ((text += " ", text += CallArg(args)), ...);
    return text;
}

}  // namespace editor
