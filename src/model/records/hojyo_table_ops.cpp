/*
 * Runs the records of a HojyoTable through two linked lists kept inside the records: free ones
 * chained by TypeOrNextFree, selected ones by NextSelected. Allocation prefers the free list and
 * grows the vector only when that is empty; freeing unlinks the selection, pushes the record on
 * the free list and relabels the grid axes. HojyoLineCount is a high-water mark that freeing does
 * not lower, so a record below it may be free, and Floor tells which. Allocation can move the
 * records, so a reference to one must not be kept across it.
 */
#include "model/records/hojyo_table_ops.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "model/geometry/geometry.h"
#include "model/records/hojyo_snap_index.h"
#include "platform/check.h"

namespace model {
namespace {

constexpr std::string_view kTooriLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// Also true of a free record below the high-water mark; callers that care test Floor.
bool HojyoIndexInUse(const HojyoTable& t, HojyoLineIndex index) {
    return index.value() >= 0 && index.value() < t.HojyoLineCount && index.slot() < t.HojyoLines.size();
}

// Takes the line off the selection list wherever it stands in it.
void UnlinkHojyoSelected(HojyoTable& t, HojyoLineIndex index) {
    HojyoLineRecord& r = HojyoLineAt(t, index);
    if ((r.Flags & kHojyoFlagSelected) == 0) return;
    if (t.HojyoHead == index) {
        t.HojyoHead = r.NextSelected;
    } else {
        // The step limit ends the walk even if damaged links form a loop.
        size_t steps = 0;
        for (HojyoLineIndex at = t.HojyoHead; HojyoIndexInUse(t, at) && steps < t.HojyoLines.size();
             ++steps) {
            HojyoLineRecord& before = HojyoLineAt(t, at);
            if (before.NextSelected == index) {
                // The list is linked one way only, so the predecessor has to be found before the
                // line can be bypassed.
                before.NextSelected = r.NextSelected;
                break;
            }
            at = before.NextSelected;
        }
    }
    r.Flags = static_cast<int16_t>(r.Flags & ~kHojyoFlagSelected);
    r.NextSelected = kNoHojyoLine;
}

// Insertion sort: a key equal to keys already placed goes before them.
void SortTooriLines(const HojyoTable& t, std::vector<HojyoLineIndex>& lines, bool vertical) {
    std::vector<HojyoLineIndex> placed;
    placed.reserve(lines.size());
    for (HojyoLineIndex i : lines) {
        const HojyoLineRecord& r = HojyoLineAt(t, i);
        // Vertical axes end up with x ascending, horizontal ones with y descending: Y1 of 100,
        // 900, 500 becomes 900, 500, 100, so the largest y is labelled A.
        auto at = std::find_if(placed.begin(), placed.end(), [&](HojyoLineIndex j) {
            const HojyoLineRecord& s = HojyoLineAt(t, j);
            return vertical ? s.X1 >= r.X1 : s.Y1 <= r.Y1;
        });
        placed.insert(at, i);
    }
    lines = std::move(placed);
}

}  // namespace

HojyoLineRecord& HojyoLineAt(HojyoTable& t, HojyoLineIndex index) {
    KEST_CHECK(HojyoIndexInUse(t, index));
    return t.HojyoLines[index.slot()];
}

const HojyoLineRecord& HojyoLineAt(const HojyoTable& t, HojyoLineIndex index) {
    KEST_CHECK(HojyoIndexInUse(t, index));
    return t.HojyoLines[index.slot()];
}

bool HojyoOnFloor(const HojyoLineRecord& r, FloorIndex floor) {
    return r.Floor != kHojyoFloorFree && (r.Floor == floor || r.Floor == kHojyoFloorCommon);
}

double HojyoLineDistance(const HojyoLineRecord& r, double px, double py) {
    const LineEquation l = LineCoefficients({r.X1, r.Y1}, {r.X2, r.Y2});
    const double norm = std::sqrt(l.a * l.a + l.b * l.b);
    // Ends that meet define no line, and dividing by a zero norm would give no usable distance.
    if (norm == 0) return std::hypot(px - r.X1, py - r.Y1);
    return std::abs(l.a * px + l.b * py + l.c) / norm;
}

bool HojyoVertical(const HojyoLineRecord& r) {
    return r.X1 == r.X2;
}

bool HojyoHorizontal(const HojyoLineRecord& r) {
    return r.Y1 == r.Y2;
}

platform::Result<HojyoLineIndex> AllocHojyoLine(HojyoTable& t) {
    HojyoLineIndex index = t.HojyoFreeHead;
    if (index == kNoHojyoLine) {
        // The highest index handed out is 32766, which leaves the count at 32767, still within
        // int16_t.
        if (t.HojyoLineCount >= kHojyoIndexLimit)
            return platform::Error{"the auxiliary-line table holds " + std::to_string(kHojyoIndexLimit) +
                                       " lines, no more can be added",
                                   platform::ErrorKind::Limit};
        if (t.HojyoLineCount >= t.HojyoCapacity) {
            // The sum is formed as int and then capped: 32760 grows to 32767, not 32770. The
            // vector stays one record longer than the capacity, as CheckHojyoTable requires.
            t.HojyoCapacity = static_cast<int16_t>(std::min<int>(t.HojyoCapacity + 10, kHojyoIndexLimit));
            t.HojyoLines.resize(static_cast<size_t>(t.HojyoCapacity) + 1);
        }
        index = HojyoLineIndex{t.HojyoLineCount++};
    } else {
        // The link has to be read now, because the caller will overwrite the same field with the
        // line type.
        t.HojyoFreeHead = NextFreeHojyo(HojyoLineAt(t, index));
    }
    HojyoLineAt(t, index).NextSelected = kNoHojyoLine;
    // A reused record still has its old ends, label and free mark, and a new one has zero ends.
    // The caller fills these in and must refile the line once the ends are set.
    RefileHojyoLine(t, index);
    return index;
}

void FreeHojyoLine(HojyoTable& t, HojyoLineIndex index) {
    HojyoLineRecord& r = HojyoLineAt(t, index);
    // Pushing a record that is already free would make the free list loop.
    KEST_CHECK_MSG(r.Floor != kHojyoFloorFree,
                   "auxiliary line " + std::to_string(index.value()) + " freed twice");
    UnlinkHojyoSelected(t, index);
    // Kept aside because the free mark overwrites it and the relabelling below needs it.
    const FloorIndex floor = r.Floor;
    // Free before relabelling, so that the record takes no part in it.
    r.Floor = kHojyoFloorFree;
    // The record's type gives way to the free-list link.
    r.TypeOrNextFree = t.HojyoFreeHead.value();
    t.HojyoFreeHead = index;
    // Freeing leaves the ends intact, so the direction can still be read. A record whose ends meet
    // counts as horizontal here, and an oblique one causes no relabelling.
    if (r.Y1 != r.Y2 && r.X1 == r.X2)
        LabelTooriLines(t, floor, kTooriVertical);
    else if (r.Y1 == r.Y2)
        LabelTooriLines(t, floor, kTooriHorizontal);
}

void ClearHojyoSelect(HojyoTable& t) {
    size_t steps = 0;
    for (HojyoLineIndex at = t.HojyoHead; HojyoIndexInUse(t, at) && steps < t.HojyoLines.size(); ++steps) {
        HojyoLineRecord& r = HojyoLineAt(t, at);
        // Step on before the link is cleared two lines down.
        at = r.NextSelected;
        r.Flags = static_cast<int16_t>(r.Flags & ~kHojyoFlagSelected);
        r.NextSelected = kNoHojyoLine;
    }
    t.HojyoHead = kNoHojyoLine;
}

void SelectHojyoLine(HojyoTable& t, HojyoLineIndex index) {
    HojyoLineRecord& r = HojyoLineAt(t, index);
    // Linking a listed line again would corrupt the list; reselecting the head would make it point
    // to itself.
    if ((r.Flags & kHojyoFlagSelected) != 0) return;
    r.NextSelected = t.HojyoHead;
    r.Flags = static_cast<int16_t>(r.Flags | kHojyoFlagSelected);
    t.HojyoHead = index;
}

bool IsHojyoSelected(const HojyoTable& t, HojyoLineIndex index) {
    return (HojyoLineAt(t, index).Flags & kHojyoFlagSelected) != 0;
}

bool HasHojyoSelection(const HojyoTable& t) {
    return t.HojyoHead != kNoHojyoLine;
}

void DeleteSelectedHojyo(HojyoTable& t) {
    // Freeing the head moves HojyoHead to the next selected line, which is what advances the loop.
    // The index is passed by value, so that change does not affect the call in progress.
    size_t steps = 0;
    while (HojyoIndexInUse(t, t.HojyoHead) && steps++ < t.HojyoLines.size()) FreeHojyoLine(t, t.HojyoHead);
    t.HojyoHead = kNoHojyoLine;
}

void LabelTooriLines(HojyoTable& t, FloorIndex floor, int16_t direction) {
    const bool vertical = direction != kTooriHorizontal;
    std::vector<HojyoLineIndex> axes;
    for (HojyoLineIndex i{0}; i.value() < t.HojyoLineCount; ++i) {
        HojyoLineRecord& r = HojyoLineAt(t, i);
        // The floor test has to come with the type test: a free record whose link happens to be 2
        // would otherwise pass for a grid axis.
        if (!HojyoOnFloor(r, floor) || r.TypeOrNextFree != LineTypeTouri) continue;
        if (vertical ? !HojyoVertical(r) : !HojyoHorizontal(r)) continue;
        // Once common, the axis takes part in the numbering whichever floor a later call names.
        r.Floor = kHojyoFloorCommon;
        axes.push_back(i);
    }
    SortTooriLines(t, axes, vertical);
    for (size_t k = 0; k < axes.size(); ++k) {
        HojyoLineRecord& r = HojyoLineAt(t, axes[k]);
        // Numbers run on without end, but letters stop: k = 25 gives Z, and a 27th horizontal axis
        // gets an empty label.
        if (vertical)
            r.Label = std::to_string(k + 1);
        else
            r.Label = k < kTooriLetters.size() ? std::string(1, kTooriLetters[k]) : std::string();
    }
}

platform::Status CheckHojyoTable(const HojyoTable& t) {
    using platform::Error;
    // Tested first, because the walks below index the vector by the count and size confirmed here.
    if (t.HojyoCapacity < 0 || t.HojyoLineCount < 0 || t.HojyoLineCount > t.HojyoCapacity ||
        t.HojyoLines.size() != static_cast<size_t>(t.HojyoCapacity) + 1)
        return Error{"header: count " + std::to_string(t.HojyoLineCount) + ", capacity " +
                     std::to_string(t.HojyoCapacity) + ", " + std::to_string(t.HojyoLines.size()) +
                     " records"};
    std::vector<bool> seen(t.HojyoLines.size());
    size_t freeCount = 0;
    for (HojyoLineIndex at = t.HojyoFreeHead; at != kNoHojyoLine;
         at = NextFreeHojyo(t.HojyoLines[at.slot()])) {
        // The index is tested before the loop step uses it to read the next link.
        if (!HojyoIndexInUse(t, at)) return Error{"free list leads to " + std::to_string(at.value())};
        if (seen[at.slot()]) return Error{"free list loops back to " + std::to_string(at.value())};
        if (t.HojyoLines[at.slot()].Floor != kHojyoFloorFree)
            return Error{"free list holds line " + std::to_string(at.value()) + " in use"};
        seen[at.slot()] = true;
        ++freeCount;
    }
    size_t selectedBits = 0;
    for (int16_t i = 0; i < t.HojyoLineCount; ++i) {
        const HojyoLineRecord& r = t.HojyoLines[static_cast<size_t>(i)];
        // Catches free records that no allocation could reach again.
        if (r.Floor == kHojyoFloorFree && !seen[static_cast<size_t>(i)])
            return Error{"free line " + std::to_string(i) + " is not on the free list"};
        if (r.Floor != kHojyoFloorFree && (r.Flags & kHojyoFlagSelected) != 0) ++selectedBits;
    }
    // The marks are reused, now for loops in the selection list.
    std::fill(seen.begin(), seen.end(), false);
    size_t listed = 0;
    for (HojyoLineIndex at = t.HojyoHead; at != kNoHojyoLine; at = t.HojyoLines[at.slot()].NextSelected) {
        const std::string line = std::to_string(at.value());
        if (!HojyoIndexInUse(t, at)) return Error{"selection list leads to " + line};
        const HojyoLineRecord& r = t.HojyoLines[at.slot()];
        if (seen[at.slot()]) return Error{"selection list loops back to " + line};
        if (r.Floor == kHojyoFloorFree) return Error{"selection list holds free line " + line};
        if ((r.Flags & kHojyoFlagSelected) == 0)
            return Error{"selection list holds line " + line + " without its selected bit"};
        seen[at.slot()] = true;
        ++listed;
    }
    // Listed lines are distinct, in use and carry the bit, so equal counts prove that the list
    // holds exactly the selected lines.
    if (listed != selectedBits)
        return Error{std::to_string(selectedBits) + " lines carry the selected bit, " +
                     std::to_string(listed) + " are listed"};
    return CheckHojyoSnapIndex(t);
}

}  // namespace model
