#pragma once
// Picking on the sheet and showing the selection: the pick of the select tool and of the text tool,
// and the handles, 10-pixel squares on the points of every selected entity, each tagged with what it
// stands for ("Ln,00012,1": kind, index, point). The selection itself is the entries' flag; handles
// only show it. The same pass sets the alignment buttons and the line sample from the selection.
#include <cstdint>
#include <span>
#include <string_view>

#include "model/point.h"
#include "sheet/editor/sheet_pointer_window.h"

namespace sheet_editor {

enum SheetPickResult : int16_t { PickNothing = 0, PickChanged = 1, PickAlreadySelected = 2 };

// The select tool's pick within 10 pixels: a group member takes its outermost group, a chained entry
// its chain; add (Ctrl) toggles instead of replacing.
SheetPickResult CadSelect(SheetPointerWindow& pw, float x, float y, bool add);
// Opens the topmost free-standing text under the point in Text1; its entry, or -1.
model::SheetEntryIndex CadSelectString(SheetPointerWindow& pw, float x, float y);

void MakeHandleShape(SheetPointerWindow& pw, int16_t id, int32_t x, int32_t y);
void MakePickHandleSub4(SheetPointerWindow& pw, std::string_view kind, int32_t index, int32_t minX,
                        int32_t minY, int32_t maxX, int32_t maxY, bool locked = false);
void MakePickHandleSub2(SheetPointerWindow& pw, std::string_view kind, int32_t index, int32_t x1, int32_t y1,
                        int32_t x2, int32_t y2, bool locked = false);
void MakePickHandleSubN(SheetPointerWindow& pw, std::string_view kind, int32_t index,
                        std::span<const model::Point> points, int32_t count, bool locked);
// Handled items: one per group, chain or entity, the vertex count per polygon.
int32_t MakePickHandle(SheetPointerWindow& pw);
// Releases the handles' pool.
void AllHandleClear(SheetPointerWindow& pw);
// Hides the handles and keeps the pool.
void AllHandleClear1(SheetPointerWindow& pw);
// The handles placed again at their points, 10 pixels at the present zoom.
void RePosHandle(SheetPointerWindow& pw);
void RemakeSelectMark(SheetPointerWindow& pw);

// The topmost shown handle whose square holds the point; -1 when none.
int16_t HandleAt(SheetPointerWindow& pw, float x, float y);

}  // namespace sheet_editor
