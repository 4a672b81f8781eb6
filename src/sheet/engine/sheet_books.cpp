/*
 * Keeps the table of books and ties their pages to sheet layers by name. A page refers to its
 * layer only through that name, so page lookups compare strings, and a layer that is renamed
 * without its pages is no longer found from them. A book with an empty name counts as a free slot,
 * which NewSheetBook reuses before it extends the table. AddSheetPage refuses duplicates, and
 * removing a page closes the gap, so a page index held across a removal may point at another page.
 */
#include "sheet/engine/sheet_books.h"

#include <algorithm>
#include <stdexcept>

#include "model/sheet_layer_slots.h"
#include "platform/check.h"
#include "platform/run_time_error.h"
#include "sheet/engine/sheet_layers.h"

namespace sheet {
namespace {

// A full table grows by this many books at a time: capacity 3 becomes 6, and the array gets 7
// slots.
constexpr int32_t kBookGrowth = 3;
constexpr std::string_view kFirstPageSuffix = ":ページ1";

// Shifts the later pages down over the dropped one. With three pages and page 0 dropped, slots 1
// and 2 move to 0 and 1 and the count becomes 2. The index must lie below the count; callers pass
// one just found, or page 0 of a book that has pages.
void DropPage(model::SheetBook& b, model::SheetPageIndex page) {
    int16_t oldCount = b.PageCount;
    // Brings the array up to the count plus one, so the iterators below stay inside it even if it
    // was shorter than the count.
    if (b.Pages.size() < static_cast<size_t>(oldCount) + 1) b.Pages.resize(static_cast<size_t>(oldCount) + 1);
    const auto at = b.Pages.begin() + page.value();
    std::move(at + 1, b.Pages.begin() + oldCount, at);
    if (oldCount > 1) b.Pages.resize(static_cast<size_t>(oldCount) + 1);
    b.PageCount = static_cast<int16_t>(oldCount - 1);
}

}  // namespace

// Hands out a slot reset to an empty book without a name. The caller has to name it, because a
// slot left nameless is found again by the next call.
model::SheetBookIndex NewSheetBook(model::SheetStore& store) {
    model::SheetBookTable& t = store.BookTable;
    if (t.Count >= t.Capacity) {
        int32_t capacity = t.Capacity + kBookGrowth;
        // The capacity is kept in 16 bits, so growth past 32767 is refused before the narrowing
        // cast.
        if (capacity > INT16_MAX) platform::ThrowTableFull("sheet book table is full");
        t.Capacity = static_cast<int16_t>(capacity);
        t.Books.resize(static_cast<size_t>(capacity) + 1);
    }
    model::SheetBookIndex slot = FindSheetBook(store, "");
    // The index is the count before the increment: with three books in the table the new one gets
    // index 3.
    if (slot == model::kNoSheetBook) slot = model::SheetBookIndex{t.Count++};
    model::SheetBook& b = t.At(slot);
    b.Slot = slot.value();
    b.Mode = 0;
    b.PageCount = 0;
    b.Name.clear();
    b.PaperSetup.clear();
    return slot;
}

// Compares exact names in table order, so the lowest index wins among duplicates. An empty name
// finds a nameless slot, which NewSheetBook relies on.
model::SheetBookIndex FindSheetBook(const model::SheetStore& store, std::string_view name) {
    for (model::SheetBookIndex i{0}; i.value() < store.BookTable.Count; ++i) {
        if (store.BookTable.At(i).Name == name) return i;
    }
    return model::kNoSheetBook;
}

model::SheetBookIndex GetSheetBook(model::SheetStore& store, std::string_view name) {
    model::SheetBookIndex book = FindSheetBook(store, name);
    if (book == model::kNoSheetBook) {
        book = NewSheetBook(store);
        SheetBookAt(store, book).Name = std::string(name);
    }
    // An existing book that has lost its pages passes through here as well as a new one, so the
    // returned book has at least one page.
    if (SheetBookAt(store, book).PageCount == 0) {
        model::SheetLayerIndex layer = model::NewTempSheetLayer(store);
        model::SheetLayer& l = SheetLayerAt(store, layer);
        // The layer needs its name before AddSheetPage, which copies it into the page.
        l.Name = std::string(name) + std::string(kFirstPageSuffix);
        l.Scale = 0.01f;
        AddSheetPage(store, book, layer);
    }
    return book;
}

// A layer "A" gives book "A" with the page "A:ページ1". If a book of that name already has pages, it
// is returned as it is, and the layer is neither renamed nor added.
model::SheetBookIndex MakeSheetBookOfLayer(model::SheetStore& store, model::SheetLayerIndex layer) {
    std::string name = SheetLayerAt(store, layer).Name;
    model::SheetBookIndex book = FindSheetBook(store, name);
    if (book != model::kNoSheetBook && SheetBookAt(store, book).PageCount >= 1) return book;
    if (book == model::kNoSheetBook) {
        book = NewSheetBook(store);
        model::SheetBook& b = SheetBookAt(store, book);
        b.Name = name;
        b.PaperSetup.clear();
    }
    SheetLayerAt(store, layer).Name = name + std::string(kFirstPageSuffix);
    AddSheetPage(store, book, layer);
    return book;
}

model::SheetPageIndex AddSheetPage(model::SheetStore& store, model::SheetBookIndex book,
                                   model::SheetLayerIndex layer) {
    model::SheetLayer& l = SheetLayerAt(store, layer);
    model::SheetPageIndex found = FindSheetPage(store, book, l);
    // A layer already in the book returns here with its flags unchanged; the visible flag is set
    // only along with a new page.
    if (found != model::kNoSheetPage) return found;
    model::SheetBook& b = SheetBookAt(store, book);
    if (b.PageCount >= INT16_MAX) platform::ThrowTableFull("sheet book is full");
    // Leaves one spare slot behind the new page: with two pages the array becomes 4 long, the page
    // goes into slot 2 and slot 3 stays empty.
    b.Pages.resize(static_cast<size_t>(b.PageCount) + 2);
    const model::SheetPageIndex added{b.PageCount};
    model::SheetPage& p = b.PageAt(added);
    p.LayerName = l.Name;
    p.Mode = b.Mode;
    l.Flags |= model::kSheetLayerVisible;
    ++b.PageCount;
    return added;
}

model::SheetPageIndex FindSheetPage(const model::SheetStore& store, model::SheetBookIndex book,
                                    const model::SheetLayer& layer) {
    const model::SheetBook& b = store.BookTable.At(book);
    for (model::SheetPageIndex i{0}; i.value() < b.PageCount; ++i) {
        if (b.PageAt(i).LayerName == layer.Name) return i;
    }
    return model::kNoSheetPage;
}

bool IsSheetPage(const model::SheetStore& store, model::SheetBookIndex book, model::SheetLayerIndex layer) {
    if (book == model::kNoSheetBook) return false;
    return FindSheetPage(store, book, SheetLayerAt(store, layer)) != model::kNoSheetPage;
}

model::SheetPageIndex GetSheetPageIndex(const model::SheetStore& store, model::SheetBookIndex book,
                                        model::SheetLayerIndex layer) {
    // The maximum turns a miss into page 0, which needs kNoSheetPage to be below zero. The result
    // cannot tell a miss from the first page; IsSheetPage can.
    return std::max(FindSheetPage(store, book, SheetLayerAt(store, layer)), model::SheetPageIndex{0});
}

void RemoveSheetPage(model::SheetStore& store, model::SheetBookIndex book, model::SheetLayerIndex layer) {
    if (layer.value() < 0) return;
    model::SheetPageIndex page = FindSheetPage(store, book, SheetLayerAt(store, layer));
    if (page == model::kNoSheetPage) return;
    DropPage(SheetBookAt(store, book), page);
}

// Books are tried in table order, so a layer that is a page of several books gives the one with
// the lowest index.
model::SheetBookIndex FindSheetBookOfLayer(const model::SheetStore& store, model::SheetLayerIndex layer) {
    const model::SheetLayer& l = SheetLayerAt(store, layer);
    for (model::SheetBookIndex i{0}; i.value() < store.BookTable.Count; ++i) {
        if (FindSheetPage(store, i, l) != model::kNoSheetPage) return i;
    }
    return model::kNoSheetBook;
}

int16_t GetSheetBookPageCount(const model::SheetStore& store, model::SheetBookIndex book) {
    return store.BookTable.At(book).PageCount;
}

// Gives an empty text for no book or a page outside it, and the bare number when the page's layer
// cannot be found. Numbers start at 1, so index 2 gives "ページ3".
std::string GetSheetPageCaption(const model::SheetStore& store, model::SheetBookIndex book,
                                model::SheetPageIndex page) {
    if (book == model::kNoSheetBook) return "";
    const model::SheetBook& b = store.BookTable.At(book);
    if (page.value() >= b.PageCount || page.value() < 0) return "";
    std::string caption = "ページ" + std::to_string(page.value() + 1);
    model::SheetLayerIndex layer = model::FindSheetLayer(store, b.PageAt(page).LayerName);
    if (layer == model::kNoSheetLayer) return caption;
    const std::string& name = SheetLayerAt(store, layer).Name;
    // The mark is a single character, so the text to show starts at the second one.
    if (!name.empty() && name[0] == kSheetFilePageMark) return caption + " " + name.substr(1);
    return caption;
}

std::vector<SheetBookListItem> FillSheetBookList(const model::SheetStore& store) {
    std::vector<SheetBookListItem> out;
    for (model::SheetBookIndex i{0}; i.value() < store.BookTable.Count; ++i) {
        const model::SheetBook& b = store.BookTable.At(i);
        out.push_back({b.Name, b.Mode});
    }
    return out;
}

void ClearSheetBookPages(model::SheetStore& store, model::SheetBookIndex book) {
    if (book == model::kNoSheetBook) return;
    constexpr model::SheetPageIndex kFirstPage{0};
    // Takes page 0 again and again, since each removal moves the next page into its place.
    while (SheetBookAt(store, book).PageCount > 0) {
        model::SheetLayerIndex layer =
            model::FindSheetLayer(store, SheetBookAt(store, book).PageAt(kFirstPage).LayerName);
        // Without a layer there is no name to search by and no use to release, so the page is
        // dropped by its index.
        if (layer == model::kNoSheetLayer) {
            DropPage(SheetBookAt(store, book), kFirstPage);
            continue;
        }
        // The page goes first, because RemoveSheetPage reads the layer's name to find it.
        RemoveSheetPage(store, book, layer);
        model::ReleaseSheetLayer(store, layer);
    }
}

void DeleteSheetBook(model::SheetStore& store, model::SheetBookIndex book) {
    if (book == model::kNoSheetBook) return;
    model::SheetBookTable& t = store.BookTable;
    KEST_CHECK_MSG(book.value() >= 0 && book.value() < t.Count,
                   "no sheet book " + std::to_string(book.value()));
    // The layers must be released while the book still lists them; the copy below overwrites its
    // record.
    ClearSheetBookPages(store, book);
    // Closes the gap: deleting book 1 of 4 copies books 2 and 3 onto 1 and 2.
    std::copy(t.Books.begin() + book.value() + 1, t.Books.begin() + t.Count, t.Books.begin() + book.value());
    --t.Count;
}

void RenameSheetLayer(model::SheetStore& store, model::SheetLayerIndex layer, std::string_view newName) {
    model::SheetLayer& l = SheetLayerAt(store, layer);
    // Pages are matched against the old name, so a copy is kept and the layer itself is renamed
    // last.
    std::string oldName = l.Name;
    for (model::SheetBookIndex i{0}; i.value() < store.BookTable.Count; ++i) {
        model::SheetBook& b = store.BookTable.At(i);
        if (b.Name.empty()) continue;
        for (model::SheetPageIndex p{0}; p.value() < b.PageCount; ++p) {
            model::SheetPage& page = b.PageAt(p);
            if (page.LayerName == oldName) page.LayerName = std::string(newName);
        }
    }
    l.Name = std::string(newName);
}

}  // namespace sheet
