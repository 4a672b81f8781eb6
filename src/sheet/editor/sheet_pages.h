#pragma once
// Books and pages in the window: switching to a book by name, the work page, stepping to the next or
// previous page or to one chosen from the page list, and the book list's click. Every change of the
// work page by a step or the list empties the sheet undo first, so that an undo never swaps one page's
// snapshot into another.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/sheet_indices.h"
#include "sheet/editor/sheet_window.h"

namespace sheet_editor {

// The work page; nothing else changes (no redraw, the engine's current layer stays).
void SetWorkLayer(SheetWindow& w, model::SheetLayerIndex layer);

// The book of that name, made (with a first page) when it is missing or has no pages, shown in the
// mode it keeps, fitted and redrawn. A failing step is logged and the next runs.
void ChangeBook(SheetWindow& w, std::string_view name);

// The next or previous page of the current book, or page position n; at the ends, beyond the last
// page or without a current book only the page buttons are refreshed.
void NextPage(SheetWindow& w);
void BackPage(SheetWindow& w);
void ShowPageOfList(SheetWindow& w, int16_t n);

// The page list's entries: the captions of the current book's pages; none without a current book.
std::vector<std::string> PageListCaptions(const SheetWindow& w);

// The book list's click: the book of the chosen entry, only while the list is enabled.
void BookListClick(SheetWindow& w, bool enabled, std::string_view name);

}  // namespace sheet_editor
