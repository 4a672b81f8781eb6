/*
 * Replaces fonts that the screen does not have in the labels of rooms. A label may carry a mark
 * character followed by comma-separated items, the first of which is the font name. FixTextFonts
 * collects the distinct names in a hash set in a first pass, asks about each name once, and writes
 * the answers back in a second pass. The text before the mark and the items after the font stay as
 * they are.
 */
#include "model/plan_file/font_fixup.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "model/file_utils.h"
#include "model/plan.h"
#include "platform/text_codec.h"

namespace model {
namespace {

constexpr char kFontMark = '\x01';
// HashFontName gives 0 to 1022, so each result is a valid bucket.
constexpr size_t kBucketCount = 1024;

// The character codes of a text as the Japanese ANSI code page gives them: a double-byte character
// as its two-byte code read as a signed 16-bit value.
std::vector<int32_t> AnsiCodes(std::string_view text) {
    const std::string bytes = platform::ToCp932(text);
    std::vector<int32_t> codes;
    for (size_t i = 0; i < bytes.size(); ++i) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        // A lead byte at the very end has no partner and is taken as a single code.
        if (platform::IsCp932LeadByte(lead) && i + 1 < bytes.size()) {
            const auto trail = static_cast<unsigned char>(bytes[++i]);
            // The bytes 82 A0 give 0x82A0 = 33440, which becomes -32096.
            codes.push_back(static_cast<int16_t>(static_cast<uint16_t>((lead << 8) | trail)));
        } else {
            codes.push_back(lead);
        }
    }
    return codes;
}

// Gives at least one item, an empty one for an empty text, so front() is valid for the callers.
// Empty items are kept, so JoinWithComma restores the same text.
std::vector<std::string> SplitAtComma(std::string_view s) {
    std::vector<std::string> items;
    size_t start = 0;
    for (size_t comma = s.find(','); comma != std::string_view::npos; comma = s.find(',', start)) {
        items.emplace_back(s.substr(start, comma - start));
        start = comma + 1;
    }
    items.emplace_back(s.substr(start));
    return items;
}

std::string JoinWithComma(const std::vector<std::string>& items) {
    std::string out;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0) out += ',';
        out += items[i];
    }
    return out;
}

// The distinct font names, chained per bucket.
struct FontNameSet {
    // The newest name of each bucket, -1 for none; links leads on to the older ones. The vectors
    // names, links and replacements share one index.
    std::array<int32_t, kBucketCount> heads;
    std::vector<std::string> names;
    std::vector<int32_t> links;
    std::vector<std::string> replacements;

    FontNameSet() { heads.fill(-1); }

    int32_t Find(const std::string& name) const {
        for (int32_t j = heads[static_cast<size_t>(HashFontName(name))]; j != -1;
             j = links[static_cast<size_t>(j)]) {
            if (names[static_cast<size_t>(j)] == name) return j;
        }
        return -1;
    }

    void Add(const std::string& name) {
        if (Find(name) != -1) return;
        const auto bucket = static_cast<size_t>(HashFontName(name));
        names.push_back(name);
        links.push_back(heads[bucket]);
        heads[bucket] = static_cast<int32_t>(names.size()) - 1;
    }
};

// The font items of a room name (behind the mark), or none.
bool FontItems(const std::string& roomName, size_t& mark, std::vector<std::string>& items) {
    mark = roomName.find(kFontMark);
    if (mark == std::string::npos) return false;
    items = SplitAtComma(std::string_view(roomName).substr(mark + 1));
    return true;
}

}  // namespace

int16_t HashFontName(std::string_view text) {
    int32_t h = 0;
    for (int32_t c : AnsiCodes(text)) {
        const int64_t next = static_cast<int64_t>(h) * 3 + c;
        if (next >= INT32_MIN && next <= INT32_MAX) h = static_cast<int32_t>(next);  // else h stays
    }
    // The absolute value is taken in 64 bits because that of INT32_MIN does not fit 32. For the
    // text AB: 65, then 65 * 3 + 66 = 261, and 261 % 1023 = 261.
    return static_cast<int16_t>(std::llabs(static_cast<int64_t>(h)) % 1023);
}

void FixTextFonts(Plan& plan, App& app) {
    const std::vector<std::string> fonts = FillFontList(app, true);
    FixTextFonts(plan, [&fonts](std::string_view name) {
        return std::find(fonts.begin(), fonts.end(), name) != fonts.end();
    });
}

void FixTextFonts(Plan& plan, const ScreenFontSearch& isScreenFont) {
    RecordPool<RoomRecord>& rooms = plan.records.RoomRecords;
    // A negative count is taken as 0, and one beyond the vector is cut to its size.
    const size_t count =
        std::min(static_cast<size_t>(std::max<int16_t>(rooms.Header.Count, 0)), rooms.Records.size());
    FontNameSet set;
    size_t mark = 0;
    std::vector<std::string> items;
    // Few rooms name a font; the second pass visits only those.
    std::vector<size_t> withFont;
    for (size_t i = 0; i < count; ++i) {
        if (!FontItems(rooms.Records[i].LabelText, mark, items)) continue;
        set.Add(items.front());
        withFont.push_back(i);
    }
    for (const std::string& name : set.names)
        set.replacements.push_back(isScreenFont(name) ? name : std::string(kDefaultLabelFont));
    for (size_t i : withFont) {
        std::string& roomName = rooms.Records[i].LabelText;
        // Split again, as the first pass reused items for each room in turn.
        FontItems(roomName, mark, items);
        // Find cannot give -1 here: the first pass added the font of each room in withFont.
        items.front() = set.replacements[static_cast<size_t>(set.Find(items.front()))];
        roomName = roomName.substr(0, mark + 1) + JoinWithComma(items);
    }
}

}  // namespace model
