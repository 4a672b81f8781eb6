/*
 * Reads the built-in fixture outlines from a text file into a table whose positions are the
 * fixture codes. Each outline is a name line, a segment count, a box of four numbers and then one
 * line of four numbers per segment. Blank lines are skipped only before a name; elsewhere they
 * count as a line without numbers and fail the parse. An error carries the line number and gives
 * up the whole table.
 */
#include "elements/placed_parts/bihin_outlines.h"

#include <fstream>
#include <sstream>

#include "model/records/bihin_table.h"
#include "platform/number_text.h"
#include "platform/numbers.h"
#include "platform/text_codec.h"

namespace fixtures {
namespace {

std::string_view TrimOutlineLine(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Each number is the numeric prefix of its space-separated word, rounded; a word without one is 0.
std::vector<int32_t> OutlineNumbers(std::string_view line) {
    std::vector<int32_t> numbers;
    size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && line[at] == ' ') ++at;
        if (at >= line.size()) break;
        const size_t end = std::min(line.find(' ', at), line.size());
        size_t used = 0;
        const std::optional<double> v = platform::LeadingNumber(line.substr(at, end - at), used);
        // A word without a number and a number beyond 32 bits both become 0, so the word count of
        // the line stays right: "12.6mm x 40" gives 13, 0, 40.
        const std::optional<int32_t> n = v ? platform::ToInt32(*v) : std::optional<int32_t>(0);
        numbers.push_back(n.value_or(0));
        at = end;
    }
    return numbers;
}

// Walks the text line by line and counts blank lines too, so number() is the 1-based line last
// read. The lines it hands out are views into the text, which must outlive them.
class OutlineLines {
  public:
    explicit OutlineLines(std::string_view text) : text_(text) {}
    bool Next(std::string_view& line) {
        if (at_ >= text_.size()) return false;
        const size_t end = std::min(text_.find('\n', at_), text_.size());
        line = TrimOutlineLine(text_.substr(at_, end - at_));
        at_ = end + 1;
        ++number_;
        return true;
    }
    int number() const { return number_; }

  private:
    std::string_view text_;
    size_t at_ = 0;
    int number_ = 0;
};

platform::Error OutlineError(const OutlineLines& lines, std::string_view why) {
    return platform::Error("bihin.txt line " + std::to_string(lines.number()) + ": " + std::string(why),
                           platform::ErrorKind::Damaged);
}

}  // namespace

// The code is the position in the table. The pointer stays valid only as long as the table lives
// and its vector is not changed.
const BihinOutlineRecord* BihinOutlineTable::Find(int16_t code) const {
    if (code < 0 || code >= BihinOutlineCount()) return nullptr;
    return &BihinOutlines[static_cast<size_t>(code)];
}

platform::Result<BihinOutlineTable> ParseBihinOutlines(std::string_view cp932) {
    const std::string text = platform::FromCp932(cp932);
    OutlineLines lines(text);
    BihinOutlineTable table;
    std::string_view line;
    while (true) {
        bool named = false;
        while (lines.Next(line)) {
            if (!line.empty()) {
                named = true;
                break;
            }
        }
        if (!named) break;
        if (table.BihinOutlines.size() >= static_cast<size_t>(model::kFirstCatalogueBihinCode))
            return OutlineError(lines, "more outlines than codes below 200");
        BihinOutlineRecord r;
        r.Name = std::string(line);
        // Taken before the record is appended, so the first outline gets 0 and Index equals the
        // position that Find looks up.
        r.Index = table.BihinOutlineCount();
        if (!lines.Next(line))
            return OutlineError(lines, "the outline \"" + r.Name + "\" has no segment count");
        const std::vector<int32_t> count = OutlineNumbers(line);
        // The upper limit is 16382 segments, whose 32764 end points still fit a 16-bit count.
        if (count.empty() || count[0] < 0 || count[0] > INT16_MAX / 2 - 1)
            return OutlineError(lines, "no segment count");
        r.SegmentCount = static_cast<int16_t>(count[0]);
        if (!lines.Next(line)) return OutlineError(lines, "the outline \"" + r.Name + "\" has no box");
        const std::vector<int32_t> box = OutlineNumbers(line);
        if (box.size() < 4) return OutlineError(lines, "a box needs four numbers");
        r.BoxLeft = box[0];
        r.BoxTop = box[1];
        r.BoxRight = box[2];
        r.BoxBottom = box[3];
        r.Points.reserve(static_cast<size_t>(r.SegmentCount) * 2 + 1);
        for (int16_t k = 0; k < r.SegmentCount; ++k) {
            if (!lines.Next(line)) return OutlineError(lines, "the outline \"" + r.Name + "\" ends early");
            const std::vector<int32_t> s = OutlineNumbers(line);
            if (s.size() < 4) return OutlineError(lines, "a segment needs four numbers");
            r.Points.push_back({s[0], s[1]});
            r.Points.push_back({s[2], s[3]});
        }
        table.BihinOutlines.push_back(std::move(r));
    }
    return table;
}

platform::Result<BihinOutlineTable> ReadBihinOutlines(const std::filesystem::path& file) {
    // Binary mode hands the bytes to the decoder unchanged; the carriage returns this leaves at
    // line ends are removed by TrimOutlineLine.
    std::ifstream in(file, std::ios::binary);
    if (!in) return platform::Error("cannot open " + file.string(), platform::ErrorKind::Access);
    std::ostringstream all;
    all << in.rdbuf();
    return ParseBihinOutlines(all.str());
}

}  // namespace fixtures
