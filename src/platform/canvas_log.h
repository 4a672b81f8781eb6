#pragma once
// The text log of a recording canvas: one line per drawing call, as the call was made.
#include <string>
#include <vector>

namespace platform {

class CanvasLog {
  public:
    void Add(std::string line) { lines_.push_back(std::move(line)); }
    const std::vector<std::string>& Lines() const { return lines_; }
    // All lines, each ended by a newline.
    std::string Text() const;
    void Clear() { lines_.clear(); }

  private:
    std::vector<std::string> lines_;
};

}  // namespace platform
