#pragma once
// Builds one line of a canvas log: the call's name, then its arguments separated by spaces.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/canvas_types.h"

namespace platform {

struct LogHex {
    Color value;
};
struct LogText {
    std::string_view text;
};
// A position in scale units, written "(x,y)".
struct LogXY {
    double x;
    double y;
};

class LogLine {
  public:
    explicit LogLine(std::string_view name) : line_(name) {}
    LogLine& operator<<(const char* word) { return Word(word); }
    LogLine& operator<<(int32_t v) { return Word(std::to_string(v)); }
    LogLine& operator<<(double v);
    LogLine& operator<<(float v);
    LogLine& operator<<(LogHex c);
    LogLine& operator<<(DevicePoint p);
    LogLine& operator<<(LogText t);
    LogLine& operator<<(LogXY p);
    LogLine& operator<<(const Pen& pen);
    LogLine& operator<<(const Brush& brush);
    std::string Take() { return std::move(line_); }

  private:
    LogLine& Word(std::string_view w);
    std::string line_;
};

}  // namespace platform
