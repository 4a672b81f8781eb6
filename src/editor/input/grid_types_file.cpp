/*
 * Parses the text of the grid file into records and appends them to the grid table. ReadGridTypes
 * reads one line ahead, because the line that ends the divisions of one type is already the base
 * size of the next. Each type is built in a local record and enters the table through AddType once
 * its divisions are read, so a bad line loses that type and the ones after it but none before.
 * MakeRoomForType has to run before each AddType.
 */
#include "editor/input/grid_types_file.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/atomic_file.h"
#include "platform/log.h"
#include "platform/numbers.h"

namespace editor {
namespace {

using model::GridRecord;
using model::GridState;
using model::Point;

constexpr int16_t kTypeGrowth = 2;
constexpr int16_t kBuiltInModule = 910;

// Lines ended by CR LF, LF or CR; the end is reached once the last line has been read.
class LineReader {
  public:
    // The lines are views into the text, which must outlive the reader and whatever was read from
    // it. A break at the very end adds no empty line: "910\r\n0,0\r\n" gives two lines.
    explicit LineReader(std::string_view text) {
        size_t start = 0;
        while (start < text.size()) {
            size_t end = text.find_first_of("\r\n", start);
            if (end == std::string_view::npos) end = text.size();
            lines_.push_back(text.substr(start, end - start));
            start = end;
            if (start < text.size() && text[start] == '\r') ++start;
            if (start < text.size() && text[start] == '\n') ++start;
        }
    }
    bool AtEnd() const { return next_ == lines_.size(); }
    std::optional<std::string_view> Read() {
        if (AtEnd()) return std::nullopt;
        return lines_[next_++];
    }

  private:
    std::vector<std::string_view> lines_;
    size_t next_ = 0;
};

std::string_view TrimBlanks(std::string_view s) {
    const size_t first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// The whole text as one decimal number, blanks around it allowed.
std::optional<double> NumberOf(std::string_view text) {
    text = TrimBlanks(text);
    // from_chars does not accept a leading plus sign.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must reach the end of the text: "910mm" is refused, not read as 910.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<int16_t> Int16Of(std::string_view text) {
    const std::optional<double> v = NumberOf(text);
    return v ? platform::ToInt16(*v) : std::nullopt;
}

std::optional<int32_t> Int32Of(std::string_view text) {
    const std::optional<double> v = NumberOf(text);
    return v ? platform::ToInt32(*v) : std::nullopt;
}

std::optional<Point> OriginOf(std::string_view line) {
    const size_t comma = line.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    // The split is at the first comma, so in "1,2,3" the second part is "2,3", which is no number,
    // and the origin is refused.
    const std::optional<int32_t> x = Int32Of(line.substr(0, comma));
    const std::optional<int32_t> y = Int32Of(line.substr(comma + 1));
    if (!x || !y) return std::nullopt;
    return Point{*x, *y};
}

// A module of 0 or less would make a grid without a step.
std::optional<int16_t> BaseSizeOf(std::string_view line) {
    const std::optional<int16_t> size = Int16Of(line);
    if (!size || *size <= 0) return std::nullopt;
    return size;
}

// The counts are 16-bit, as the plan file stores them: a file cannot hold more.
void StopAtLimit(std::string_view what) {
    platform::Log(platform::LogCategory(), platform::LogLevel::Warning,
                  std::string(kGridTypeFileName) + ": more " + std::string(what) +
                      " than a grid table holds; the rest of the file is not read");
}

// The table keeps a spare record beyond its capacity, as the plan file stores it. False when the
// capacity cannot grow any more.
bool MakeRoomForType(GridState& grid) {
    // GridTypeCount holds the types in use at [0] and the capacity at [1]. With 2 of 2 in use the
    // capacity goes to 4 and the table to 5 records.
    if (grid.GridTypeCount[0] >= grid.GridTypeCount[1]) {
        // Tested before adding, so the capacity never passes the 16-bit range: 32765 may still
        // grow to 32767, 32766 may not.
        if (grid.GridTypeCount[1] > INT16_MAX - kTypeGrowth) return false;
        grid.GridTypeCount[1] = static_cast<int16_t>(grid.GridTypeCount[1] + kTypeGrowth);
    }
    const size_t records = static_cast<size_t>(grid.GridTypeCount[1]) + 1;
    if (grid.GridTypes.size() < records) grid.GridTypes.resize(records);
    return true;
}

void AddType(GridState& grid, GridRecord type) {
    // A type without divisions would step through none; it has the one division of its module.
    if (type.DivCount == 0) {
        type.Divisors = {1};
        type.DivCount = 1;
    }
    // A closing 0 that DivCount does not include: divisions 2 and 4 are stored as 2, 4, 0 with a
    // count of 2.
    type.Divisors.push_back(0);
    grid.GridTypes[static_cast<size_t>(grid.GridTypeCount[0])] = std::move(type);
    ++grid.GridTypeCount[0];
}

GridRecord NewType(int16_t baseSize) {
    GridRecord type;
    type.BaseSize = baseSize;
    type.OriginCount = 1;
    // Only the first origin counts and is filled from the file; the second is a spare beyond
    // OriginCount.
    type.Origins = {Point{}, Point{}};
    return type;
}

}  // namespace

void ReadGridTypes(std::string_view text, GridState& grid) {
    LineReader in(text);
    std::optional<std::string_view> line = in.Read();
    while (line && !in.AtEnd()) {
        // Room is made before the line is checked, so a bad base size can leave the capacity grown
        // with no type added.
        if (!MakeRoomForType(grid)) return StopAtLimit("grid types");
        const std::optional<int16_t> baseSize = BaseSizeOf(*line);
        if (!baseSize) return;
        GridRecord type = NewType(*baseSize);
        // The loop condition has made sure that another line follows the base size, so this read
        // cannot come back empty.
        const std::optional<Point> origin = OriginOf(*in.Read());
        if (!origin) return;
        type.Origins[0] = *origin;
        // From here line is set on leaving the inner loop only if the break was taken, and then it
        // holds the next base size.
        line.reset();
        while (!in.AtEnd()) {
            line = in.Read();
            // An empty line also ends the divisions: the type is still added, but the empty line
            // is no base size, so no further type is read.
            if (line->empty() || line->front() != ' ') break;
            const std::optional<int16_t> division = Int16Of(*line);
            if (!division) return;
            if (type.DivCount == INT16_MAX) return StopAtLimit("divisions of a grid type");
            type.Divisors.push_back(*division);
            ++type.DivCount;
            line.reset();
        }
        AddType(grid, std::move(type));
    }
}

void LoadGridTypes(const model::App& app, GridState& grid) {
    const platform::Result<std::string> text = platform::ReadWholeFile(app.dataFolder / kGridTypeFileName);
    if (text) ReadGridTypes(text.value(), grid);
    // The count decides, not the result of the read: a missing file, an empty one and one with a
    // bad first type all end up with the built-in type.
    if (grid.GridTypeCount[0] > 0) return;
    // The result needs no test: with no types in use, the capacity grows only from 0 or below, far
    // from the limit.
    MakeRoomForType(grid);
    AddType(grid, NewType(kBuiltInModule));
}

}  // namespace editor
