#include "model/records/hojyo_table_ops.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/check.h"

namespace model {
namespace {

constexpr std::string_view kTooriLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

bool HojyoIndexInUse(const HojyoTable& t, int16_t index) {
    return index >= 0 && index < t.HojyoLineCount && static_cast<size_t>(index) < t.HojyoLines.size();
}

// Takes the line off the selection list wherever it stands in it.
void UnlinkHojyoSelected(HojyoTable& t, int16_t index) {
    HojyoLineRecord& r = HojyoLineAt(t, index);
    if ((r.Flags & kHojyoFlagSelected) == 0) return;
    if (t.HojyoHead == index) {
        t.HojyoHead = r.NextSelected;
    } else {
        size_t steps = 0;
        for (int16_t at = t.HojyoHead; HojyoIndexInUse(t, at) && steps < t.HojyoLines.size(); ++steps) {
            HojyoLineRecord& before = HojyoLineAt(t, at);
            if (before.NextSelected == index) {
                before.NextSelected = r.NextSelected;
                break;
            }
            at = before.NextSelected;
        }
    }
    r.Flags = static_cast<int16_t>(r.Flags & ~kHojyoFlagSelected);
    r.NextSelected = -1;
}

// Insertion sort: a key equal to keys already placed goes before them.
void SortTooriLines(const HojyoTable& t, std::vector<int16_t>& lines, bool vertical) {
    std::vector<int16_t> placed;
    placed.reserve(lines.size());
    for (int16_t i : lines) {
        const HojyoLineRecord& r = HojyoLineAt(t, i);
        auto at = std::find_if(placed.begin(), placed.end(), [&](int16_t j) {
            const HojyoLineRecord& s = HojyoLineAt(t, j);
            return vertical ? s.X1 >= r.X1 : s.Y1 <= r.Y1;
        });
        placed.insert(at, i);
    }
    lines = std::move(placed);
}

}  // namespace

HojyoLineRecord& HojyoLineAt(HojyoTable& t, int16_t index) {
    KEST_CHECK(HojyoIndexInUse(t, index));
    return t.HojyoLines[static_cast<size_t>(index)];
}

const HojyoLineRecord& HojyoLineAt(const HojyoTable& t, int16_t index) {
    KEST_CHECK(HojyoIndexInUse(t, index));
    return t.HojyoLines[static_cast<size_t>(index)];
}

bool HojyoOnFloor(const HojyoLineRecord& r, FloorIndex floor) {
    return r.Floor != kHojyoFloorFree && (r.Floor == floor || r.Floor == kHojyoFloorCommon);
}

bool HojyoVertical(const HojyoLineRecord& r) {
    return r.X1 == r.X2;
}

bool HojyoHorizontal(const HojyoLineRecord& r) {
    return r.Y1 == r.Y2;
}

platform::Result<int16_t> AllocHojyoLine(HojyoTable& t) {
    int16_t index = t.HojyoFreeHead;
    if (index == -1) {
        if (t.HojyoLineCount >= kHojyoIndexLimit)
            return platform::Error{"the auxiliary-line table holds " + std::to_string(kHojyoIndexLimit) +
                                       " lines, no more can be added",
                                   platform::ErrorKind::Limit};
        if (t.HojyoLineCount >= t.HojyoCapacity) {
            t.HojyoCapacity = static_cast<int16_t>(std::min<int>(t.HojyoCapacity + 10, kHojyoIndexLimit));
            t.HojyoLines.resize(static_cast<size_t>(t.HojyoCapacity) + 1);
        }
        index = t.HojyoLineCount++;
    } else {
        t.HojyoFreeHead = HojyoLineAt(t, index).TypeOrNextFree;
    }
    HojyoLineAt(t, index).NextSelected = -1;
    return index;
}

void FreeHojyoLine(HojyoTable& t, int16_t index) {
    HojyoLineRecord& r = HojyoLineAt(t, index);
    KEST_CHECK_MSG(r.Floor != kHojyoFloorFree, "auxiliary line " + std::to_string(index) + " freed twice");
    UnlinkHojyoSelected(t, index);
    const FloorIndex floor = r.Floor;
    // Free before relabelling, so that the record takes no part in it.
    r.Floor = kHojyoFloorFree;
    r.TypeOrNextFree = t.HojyoFreeHead;
    t.HojyoFreeHead = index;
    if (r.Y1 != r.Y2 && r.X1 == r.X2)
        LabelTooriLines(t, floor, kTooriVertical);
    else if (r.Y1 == r.Y2)
        LabelTooriLines(t, floor, kTooriHorizontal);
}

void ClearHojyoSelect(HojyoTable& t) {
    size_t steps = 0;
    for (int16_t at = t.HojyoHead; HojyoIndexInUse(t, at) && steps < t.HojyoLines.size(); ++steps) {
        HojyoLineRecord& r = HojyoLineAt(t, at);
        at = r.NextSelected;
        r.Flags = static_cast<int16_t>(r.Flags & ~kHojyoFlagSelected);
        r.NextSelected = -1;
    }
    t.HojyoHead = -1;
}

void SelectHojyoLine(HojyoTable& t, int16_t index) {
    HojyoLineRecord& r = HojyoLineAt(t, index);
    if ((r.Flags & kHojyoFlagSelected) != 0) return;
    r.NextSelected = t.HojyoHead;
    r.Flags = static_cast<int16_t>(r.Flags | kHojyoFlagSelected);
    t.HojyoHead = index;
}

bool IsHojyoSelected(const HojyoTable& t, int16_t index) {
    return (HojyoLineAt(t, index).Flags & kHojyoFlagSelected) != 0;
}

bool HasHojyoSelection(const HojyoTable& t) {
    return t.HojyoHead != -1;
}

void DeleteSelectedHojyo(HojyoTable& t) {
    size_t steps = 0;
    while (HojyoIndexInUse(t, t.HojyoHead) && steps++ < t.HojyoLines.size()) FreeHojyoLine(t, t.HojyoHead);
    t.HojyoHead = -1;
}

void LabelTooriLines(HojyoTable& t, FloorIndex floor, int16_t direction) {
    const bool vertical = direction != kTooriHorizontal;
    std::vector<int16_t> axes;
    for (int16_t i = 0; i < t.HojyoLineCount; ++i) {
        HojyoLineRecord& r = HojyoLineAt(t, i);
        if (!HojyoOnFloor(r, floor) || r.TypeOrNextFree != LineTypeTouri) continue;
        if (vertical ? !HojyoVertical(r) : !HojyoHorizontal(r)) continue;
        r.Floor = kHojyoFloorCommon;
        axes.push_back(i);
    }
    SortTooriLines(t, axes, vertical);
    for (size_t k = 0; k < axes.size(); ++k) {
        HojyoLineRecord& r = HojyoLineAt(t, axes[k]);
        if (vertical)
            r.Label = std::to_string(k + 1);
        else
            r.Label = k < kTooriLetters.size() ? std::string(1, kTooriLetters[k]) : std::string();
    }
}

platform::Status CheckHojyoTable(const HojyoTable& t) {
    using platform::Error;
    if (t.HojyoCapacity < 0 || t.HojyoLineCount < 0 || t.HojyoLineCount > t.HojyoCapacity ||
        t.HojyoLines.size() != static_cast<size_t>(t.HojyoCapacity) + 1)
        return Error{"header: count " + std::to_string(t.HojyoLineCount) + ", capacity " +
                     std::to_string(t.HojyoCapacity) + ", " + std::to_string(t.HojyoLines.size()) +
                     " records"};
    std::vector<bool> seen(t.HojyoLines.size());
    size_t freeCount = 0;
    for (int16_t at = t.HojyoFreeHead; at != -1; at = t.HojyoLines[static_cast<size_t>(at)].TypeOrNextFree) {
        if (!HojyoIndexInUse(t, at)) return Error{"free list leads to " + std::to_string(at)};
        if (seen[static_cast<size_t>(at)]) return Error{"free list loops back to " + std::to_string(at)};
        if (t.HojyoLines[static_cast<size_t>(at)].Floor != kHojyoFloorFree)
            return Error{"free list holds line " + std::to_string(at) + " in use"};
        seen[static_cast<size_t>(at)] = true;
        ++freeCount;
    }
    size_t selectedBits = 0;
    for (int16_t i = 0; i < t.HojyoLineCount; ++i) {
        const HojyoLineRecord& r = t.HojyoLines[static_cast<size_t>(i)];
        if (r.Floor == kHojyoFloorFree && !seen[static_cast<size_t>(i)])
            return Error{"free line " + std::to_string(i) + " is not on the free list"};
        if (r.Floor != kHojyoFloorFree && (r.Flags & kHojyoFlagSelected) != 0) ++selectedBits;
    }
    std::fill(seen.begin(), seen.end(), false);
    size_t listed = 0;
    for (int16_t at = t.HojyoHead; at != -1; at = t.HojyoLines[static_cast<size_t>(at)].NextSelected) {
        if (!HojyoIndexInUse(t, at)) return Error{"selection list leads to " + std::to_string(at)};
        const HojyoLineRecord& r = t.HojyoLines[static_cast<size_t>(at)];
        if (seen[static_cast<size_t>(at)]) return Error{"selection list loops back to " + std::to_string(at)};
        if (r.Floor == kHojyoFloorFree) return Error{"selection list holds free line " + std::to_string(at)};
        if ((r.Flags & kHojyoFlagSelected) == 0)
            return Error{"selection list holds line " + std::to_string(at) + " without its selected bit"};
        seen[static_cast<size_t>(at)] = true;
        ++listed;
    }
    if (listed != selectedBits)
        return Error{std::to_string(selectedBits) + " lines carry the selected bit, " +
                     std::to_string(listed) + " are listed"};
    return {};
}

}  // namespace model
