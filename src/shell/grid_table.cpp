/*
 * Edits the grid types in place in the plan's table, keeping track of the type shown and whether
 * the last one is still pending. Typed finds a type by its module, or adds or rewrites the pending
 * one; ChooseEntry then keeps or drops it by its size. GridTypeCount[0], not the vector's length,
 * tells how many records are in use, as spare records may follow. What the widgets and plan window
 * must follow gathers in view_, and Close makes the shown type current.
 */
#include "shell/grid_table.h"

#include <algorithm>
#include <cmath>

#include "model/change_stamps.h"
#include "model/grid_pitch.h"
#include "model/plan_file/block_tags.h"
#include "platform/check.h"
#include "platform/number_text.h"
#include "platform/numbers.h"

namespace shell {
namespace {

// Larger than the divisors 1 to 10 of the toggles, so the insertion scan in Toggle finds a place
// even behind the last one.
constexpr int16_t kGridDivisorSentinel = 1000;
constexpr int16_t kGridSmallestModule = 100;
constexpr int16_t kGridLargestModule = 2000;

// The last `count` characters of UTF-8 text.
std::string LastModuleCharacters(std::string_view text, size_t count) {
    // Walks back byte by byte and counts only bytes that start a character, so a multi-byte
    // character is not cut. "12345" with a count of 4 gives "2345".
    size_t start = text.size();
    for (size_t seen = 0; start > 0 && seen < count;) {
        --start;
        if ((static_cast<unsigned char>(text[start]) & 0xC0) != 0x80) ++seen;
    }
    return std::string(text.substr(start));
}

// "#.0": one decimal always, no leading zero.
std::string GridPitchText(double pitch) {
    std::string text = platform::FixedText(pitch, 1);
    if (text.starts_with("0.")) text.erase(0, 1);
    return text;
}

std::optional<int16_t> GridModuleValue(std::string_view text) {
    const std::optional<double> value = platform::WholeNumberText(text);
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return platform::ToInt16(*value);
}

}  // namespace

GridTable::GridTable(model::Plan& plan, platform::Prompt& prompt) : plan_(plan), prompt_(prompt) {
    editedType_ = Grid().CurGridType;
}

int16_t GridTable::Count() const {
    // The stored count is held within the vector, since the loops and indexes here rely on it.
    return std::clamp<int16_t>(Grid().GridTypeCount[0], 0, static_cast<int16_t>(Grid().GridTypes.size()));
}

model::GridRecord& GridTable::Edited() const {
    KEST_CHECK(editedType_ >= 0 && editedType_ < Count());
    return Grid().GridTypes[static_cast<size_t>(editedType_)];
}

void GridTable::Bump() {
    model::BumpChangeStamp(plan_, model::TagGrids);
}

std::vector<std::string> GridTable::ModuleTexts() const {
    std::vector<std::string> texts;
    // A pending type is the last one in use, so listing one fewer leaves it out.
    const int16_t shown = pending_ ? static_cast<int16_t>(Count() - 1) : Count();
    for (int16_t i = 0; i < shown; ++i)
        texts.push_back(std::to_string(Grid().GridTypes[static_cast<size_t>(i)].BaseSize));
    return texts;
}

std::vector<std::string> GridTable::DivisionLines() const {
    std::vector<std::string> lines;
    if (editedType_ < 0 || editedType_ >= Count()) return lines;
    const model::GridRecord& t = Edited();
    // Module 910 with divisor 3 gives "303.3", padded to seven characters or, from eight
    // subdivisions on, to six. The ten leading blanks make the line long enough to cut from the
    // right.
    const size_t width = t.DivCount < 8 ? 7 : 6;
    for (int16_t k = 0; k < t.DivCount && static_cast<size_t>(k) < t.Divisors.size(); ++k) {
        const int16_t d = t.Divisors[static_cast<size_t>(k)];
        const std::string line =
            std::string(10, ' ') + GridPitchText(static_cast<double>(t.BaseSize) / (d == 0 ? 1 : d));
        lines.push_back(line.substr(line.size() - width));
    }
    return lines;
}

std::vector<bool> GridTable::PressedToggles() const {
    std::vector<bool> pressed(kGridToggleCount, false);
    if (editedType_ < 0 || editedType_ >= Count()) return pressed;
    const model::GridRecord& t = Edited();
    for (int16_t k = 0; k < t.DivCount && static_cast<size_t>(k) < t.Divisors.size(); ++k) {
        const int16_t d = t.Divisors[static_cast<size_t>(k)];
        // Divisors outside 1 to 10 have no toggle and are passed over; divisor 4 presses index 3.
        if (d >= 1 && d <= kGridToggleCount) pressed[static_cast<size_t>(d - 1)] = true;
    }
    return pressed;
}

std::vector<std::string> GridTable::BasePointLines() const {
    std::vector<std::string> lines;
    if (editedType_ < 0 || editedType_ >= Count()) return lines;
    for (int16_t k = 0; k < Edited().OriginCount; ++k) lines.push_back(k == 0 ? "原点" : std::to_string(k));
    return lines;
}

void GridTable::DropPending() {
    // Only the count falls; the record stays behind it as a spare. This works because the pending
    // type is last.
    --Grid().GridTypeCount[0];
    pending_ = false;
}

void GridTable::ChooseEntry(int16_t index) {
    if (pending_) {
        // A pending module of 100 or more becomes an ordinary type; a smaller one, such as "91" on
        // the way to "910", is dropped.
        if (Grid().GridTypes[static_cast<size_t>(Count() - 1)].BaseSize >= kGridSmallestModule) {
            pending_ = false;
            view_.refillModules = true;
        } else {
            DropPending();
        }
    }
    view_.divisionsEnabled = true;
    view_.basePointsEnabled = true;
    if (index < 0 || index >= Count()) return;
    editedType_ = index;
    // Close will now write the first subdivision unless ChooseDivision names another.
    chosenDivision_ = 0;
}

void GridTable::AppendType(int16_t module) {
    model::GridState& g = Grid();
    const int16_t index = Count();
    model::GridRecord type;
    type.BaseSize = module;
    type.DivCount = 1;
    // One divisor in use, followed by a spare slot that DivCount does not include.
    type.Divisors = {1, 0};
    type.Origins = {model::Point{}};
    if (g.GridTypes.size() <= static_cast<size_t>(index)) g.GridTypes.resize(static_cast<size_t>(index) + 1);
    g.GridTypes[static_cast<size_t>(index)] = std::move(type);
    g.GridTypeCount[0] = static_cast<int16_t>(index + 1);
    g.GridTypeCount[1] = std::max(g.GridTypeCount[1], g.GridTypeCount[0]);
    // The table keeps its spare record, as the plan file stores it.
    if (g.GridTypes.size() < static_cast<size_t>(index) + 2)
        g.GridTypes.resize(static_cast<size_t>(index) + 2);
    editedType_ = index;
    pending_ = true;
}

std::string GridTable::Typed(std::string_view text) {
    Bump();
    const std::string kept = LastModuleCharacters(text, 4);
    view_.basePointsEnabled = false;
    const std::optional<int16_t> value = GridModuleValue(kept);
    if (!value) {
        prompt_.Beep();
        return kept;
    }
    // The pending type is left out of the search, or typing its own module again would match it
    // and drop it.
    const int16_t ordinary = pending_ ? static_cast<int16_t>(Count() - 1) : Count();
    for (int16_t i = 0; i < ordinary; ++i)
        if (Grid().GridTypes[static_cast<size_t>(i)].BaseSize == *value) {
            if (pending_) DropPending();
            editedType_ = i;
            view_.divisionsEnabled = true;
            view_.basePointsEnabled = true;
            return kept;
        }
    // Further typing rewrites the one pending record, so "9", "91", "910" adds a single type, not
    // three.
    if (pending_) {
        Edited().BaseSize = *value;
    } else {
        AppendType(*value);
    }
    view_.divisionsEnabled = *value >= kGridSmallestModule;
    return kept;
}

bool GridTable::Toggle(int16_t d, bool pressed) {
    Bump();
    model::GridRecord& t = Edited();
    t.Divisors.resize(static_cast<size_t>(std::max<int16_t>(t.DivCount, 0)) + 1);
    if (pressed) {
        t.Divisors[static_cast<size_t>(t.DivCount)] = kGridDivisorSentinel;
        // The divisors stay in ascending order. Adding 2 to {1, 3} stops at the 3 and gives {1, 2,
        // 3}, with the end mark behind DivCount; a divisor already there changes nothing.
        for (size_t k = 0; k <= static_cast<size_t>(t.DivCount); ++k) {
            if (t.Divisors[k] == d) return true;
            if (t.Divisors[k] > d) {
                t.Divisors.insert(t.Divisors.begin() + static_cast<ptrdiff_t>(k), d);
                ++t.DivCount;
                break;
            }
        }
        return true;
    }
    // The last subdivision of the only type must stay, so RemoveType leaves at least one type.
    if (Count() == 1 && t.DivCount == 1) {
        prompt_.Message("このデータがなくなるとグリッドが表示できなくなるので削除できません",
                        platform::PromptIcon::Error);
        return false;
    }
    const auto end = t.Divisors.begin() + t.DivCount;
    const auto found = std::find(t.Divisors.begin(), end, d);
    if (found == end) return true;
    t.Divisors.erase(found);
    --t.DivCount;
    if (t.DivCount > 0) return true;
    const std::string question = "ﾓｼﾞｭｰﾙ：" + std::to_string(t.BaseSize) + "を削除しますか";
    if (prompt_.Message(question, platform::PromptIcon::Warning, platform::PromptButtons::YesNo) !=
        platform::PromptAnswer::Yes) {
        // Answering no leaves the type with the single divisor 1, whichever divisor was released.
        t.Divisors = {1, 0};
        t.DivCount = 1;
        return true;
    }
    RemoveType(editedType_);
    return true;
}

void GridTable::RemoveType(int16_t index) {
    model::GridState& g = Grid();
    // Tested before the erase, while Count still includes the type being removed.
    if (pending_ && index == Count() - 1) pending_ = false;
    g.GridTypes.erase(g.GridTypes.begin() + index);
    --g.GridTypeCount[0];
    view_.refillModules = true;
    const int16_t last = static_cast<int16_t>(Count() - 1);
    // When the current type goes, the one that moves into its place, or the new last one, becomes
    // current at once and the pitch follows.
    if (index == g.CurGridType) {
        editedType_ = std::min(editedType_, last);
        g.CurGridType = editedType_;
        Edited().CurDiv = 0;
        model::UpdateGridPitch(plan_);
        view_.pitchChanged = true;
        view_.redraw = true;
    } else {
        editedType_ = std::min(editedType_, last);
        // Keeps the same type current after the shift: removing 1 while 3 is current makes it 2.
        if (index < g.CurGridType) --g.CurGridType;
    }
    ChooseEntry(editedType_);
}

void GridTable::SetNewBase(model::Point p) {
    Bump();
    model::GridRecord& t = Edited();
    t.Origins.resize(static_cast<size_t>(std::max<int16_t>(t.OriginCount, 0)) + 1);
    for (int16_t k = 0; k < t.OriginCount; ++k) {
        if (!(t.Origins[static_cast<size_t>(k)] == p)) continue;
        // The first base point is the origin and cannot be removed; picking another existing point
        // offers to delete it.
        if (k == 0) {
            prompt_.Beep();
            return;
        }
        if (prompt_.Message(std::to_string(k) + "を削除しますか", platform::PromptIcon::Warning,
                            platform::PromptButtons::YesNo) != platform::PromptAnswer::Yes)
            return;
        t.Origins.erase(t.Origins.begin() + k);
        --t.OriginCount;
        view_.redraw = true;
        return;
    }
    t.Origins[static_cast<size_t>(t.OriginCount)] = p;
    ++t.OriginCount;
    t.Origins.emplace_back();
    view_.redraw = true;
}

std::vector<std::string> GridTable::RepairedModuleTexts(std::string_view text) {
    // "50" gives "100", "3000" gives "2000", and 910 gives no change. The replacement 1000 is in
    // range, so at most one text results.
    std::vector<std::string> changes;
    std::optional<int16_t> value = GridModuleValue(text);
    if (!value) {
        changes.emplace_back("1000");
        value = 1000;
    }
    if (*value < kGridSmallestModule) {
        changes.push_back(std::to_string(kGridSmallestModule));
    } else if (*value > kGridLargestModule) {
        changes.push_back(std::to_string(kGridLargestModule));
    }
    return changes;
}

// Only remembers the line; Close writes it to the shown type.
void GridTable::ChooseDivision(int16_t line) {
    Bump();
    chosenDivision_ = line;
}

void GridTable::ChooseBasePoint(int16_t line) {
    Bump();
    chosenBasePoint_ = line;
}

void GridTable::Close() {
    model::GridState& g = Grid();
    if (editedType_ < 0 || editedType_ >= Count()) return;
    g.CurGridType = editedType_;
    // A negative choice means none was made, and the stored subdivision or base point stays.
    if (chosenDivision_ >= 0) Edited().CurDiv = chosenDivision_;
    if (chosenBasePoint_ >= 0) Edited().CurOrigin = chosenBasePoint_;
    // A type still pending is kept as an ordinary one from here on.
    pending_ = false;
    model::UpdateGridPitch(plan_);
    view_.pitchChanged = true;
    view_.redraw = true;
}

}  // namespace shell
