#pragma once
// The auxiliary-line table's own operations: allocation through its free list, the selection list
// (last selected first) and the labels of the grid axes. The table keeps, after every operation, that a
// line in use is on the selection list exactly when its selected bit is set.
#include <cstdint>

#include "model/records/hojyo_lines.h"
#include "platform/result.h"

namespace model {

inline constexpr int16_t kHojyoFlagAdded = 1;
inline constexpr int16_t kHojyoFlagSelected = 2;
inline constexpr int16_t LineTypeHojyo = 1;
inline constexpr int16_t LineTypeTouri = 2;
inline constexpr FloorIndex kHojyoFloorFree{-1};
inline constexpr FloorIndex kHojyoFloorCommon{0};
// Index 32767 is never handed out, so the count stays a 16-bit number.
inline constexpr int16_t kHojyoIndexLimit = 32767;

// The record behind an index in use (0 .. HojyoLineCount - 1); any other index is a program fault.
HojyoLineRecord& HojyoLineAt(HojyoTable& t, HojyoLineIndex index);
const HojyoLineRecord& HojyoLineAt(const HojyoTable& t, HojyoLineIndex index);

// Whether the line belongs to floor f: its own floor or common to all floors; a free record never does.
bool HojyoOnFloor(const HojyoLineRecord& r, FloorIndex floor);
bool HojyoVertical(const HojyoLineRecord& r);    // X1 = X2
bool HojyoHorizontal(const HojyoLineRecord& r);  // Y1 = Y2
// The distance of (px, py) from the endless line through the ends; from the end when they meet.
double HojyoLineDistance(const HojyoLineRecord& r, double px, double py);

// A record to use, its NextSelected cleared; refused once every 16-bit index is taken.
platform::Result<HojyoLineIndex> AllocHojyoLine(HojyoTable& t);
// Unlinks the line from the selection list, returns it to the free list and relabels the grid axes of
// its direction.
void FreeHojyoLine(HojyoTable& t, HojyoLineIndex index);

void ClearHojyoSelect(HojyoTable& t);
void SelectHojyoLine(HojyoTable& t, HojyoLineIndex index);
bool IsHojyoSelected(const HojyoTable& t, HojyoLineIndex index);
bool HasHojyoSelection(const HojyoTable& t);
void DeleteSelectedHojyo(HojyoTable& t);

// Relabels the grid axes of floor f (and the common ones) of one direction: vertical ones 1, 2, 3 … by
// x, horizontal ones A, B, C … from the lowest on the screen; the collected axes become common.
void LabelTooriLines(HojyoTable& t, FloorIndex floor, int16_t direction);
inline constexpr int16_t kTooriHorizontal = 0;
inline constexpr int16_t kTooriVertical = 1;

// The table's own invariants: header inside the table, free list inside the high-water mark without a
// loop, selection list exactly the lines in use with the selected bit, every line filed for snapping
// under its ends. The reason when broken.
platform::Status CheckHojyoTable(const HojyoTable& t);

}  // namespace model
