#pragma once
// Books: named, ordered lists of pages, each page a sheet layer named by the book. Book indices move
// when an earlier book is deleted, so callers look books up by name. An index outside the table is
// a broken check (KEST_CHECK); lookups report absence with kNoSheetBook and kNoSheetPage.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/sheet_indices.h"
#include "model/sheet_store.h"

namespace sheet {

// Sheet window modes the standard books are shown in.
inline constexpr int16_t kSheetModePlan = 0;
inline constexpr int16_t kSheetModeSite = 2;
inline constexpr int16_t kSheetModeLayout = 3;
inline constexpr int16_t kSheetModePerspective = 6;
inline constexpr int16_t kSheetModeElevation = 7;

// The character that starts the layer name of a page kept in a sheet file under the data folder.
inline constexpr char kSheetFilePageMark = '\x07';

// The table's own At, for callers that hold the store.
inline model::SheetBook& SheetBookAt(model::SheetStore& store, model::SheetBookIndex book) {
    return store.BookTable.At(book);
}

model::SheetBookIndex NewSheetBook(model::SheetStore& store);
model::SheetBookIndex FindSheetBook(const model::SheetStore& store, std::string_view name);
// The book of that name, made with a first page "<name>:ページ1" at 1/100 when it has no pages.
model::SheetBookIndex GetSheetBook(model::SheetStore& store, std::string_view name);
// A layer becomes page 1 of a book of its own name (the layer is renamed "<name>:ページ1").
model::SheetBookIndex MakeSheetBookOfLayer(model::SheetStore& store, model::SheetLayerIndex layer);

// The layer's page index, adding it (and making it visible) when it is not in the book yet.
model::SheetPageIndex AddSheetPage(model::SheetStore& store, model::SheetBookIndex book,
                                   model::SheetLayerIndex layer);
model::SheetPageIndex FindSheetPage(const model::SheetStore& store, model::SheetBookIndex book,
                                    const model::SheetLayer& layer);
bool IsSheetPage(const model::SheetStore& store, model::SheetBookIndex book, model::SheetLayerIndex layer);
// 0 when the layer is not a page of the book.
model::SheetPageIndex GetSheetPageIndex(const model::SheetStore& store, model::SheetBookIndex book,
                                        model::SheetLayerIndex layer);
// Removes the layer's page, the later pages moving up whole; the layer itself stays.
void RemoveSheetPage(model::SheetStore& store, model::SheetBookIndex book, model::SheetLayerIndex layer);
model::SheetBookIndex FindSheetBookOfLayer(const model::SheetStore& store, model::SheetLayerIndex layer);
int16_t GetSheetBookPageCount(const model::SheetStore& store, model::SheetBookIndex book);
// "ページn", followed by the file path for a page kept in a sheet file.
std::string GetSheetPageCaption(const model::SheetStore& store, model::SheetBookIndex book,
                                model::SheetPageIndex page);

struct SheetBookListItem {
    std::string Name;
    int16_t Mode = 0;

    bool operator==(const SheetBookListItem&) const = default;
};
// The books in table order, for a list box whose item data is the mode.
std::vector<SheetBookListItem> FillSheetBookList(const model::SheetStore& store);

// Removes every page and drops one use of each page's layer.
void ClearSheetBookPages(model::SheetStore& store, model::SheetBookIndex book);
void DeleteSheetBook(model::SheetStore& store, model::SheetBookIndex book);
// Renames a layer and every page of a named book that refers to it.
void RenameSheetLayer(model::SheetStore& store, model::SheetLayerIndex layer, std::string_view newName);

}  // namespace sheet
