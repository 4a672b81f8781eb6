#include "sheet/engine/sheet_books.h"

#include <algorithm>
#include <stdexcept>

#include "model/sheet_layer_slots.h"
#include "platform/check.h"
#include "platform/run_time_error.h"
#include "sheet/engine/sheet_layers.h"

namespace sheet {
namespace {

constexpr int32_t kBookGrowth = 3;
constexpr std::string_view kFirstPageSuffix = ":ページ1";

const model::SheetBook& BookAt(const model::SheetStore& store, int16_t book) {
    KEST_CHECK_MSG(book >= 0 && static_cast<size_t>(book) < store.BookTable.Books.size(),
                   "no sheet book " + std::to_string(book));
    return store.BookTable.Books[static_cast<size_t>(book)];
}

void DropPage(model::SheetBook& b, int16_t page) {
    int16_t oldCount = b.PageCount;
    if (b.Pages.size() < static_cast<size_t>(oldCount) + 1) b.Pages.resize(static_cast<size_t>(oldCount) + 1);
    std::move(b.Pages.begin() + page + 1, b.Pages.begin() + oldCount, b.Pages.begin() + page);
    if (oldCount > 1) b.Pages.resize(static_cast<size_t>(oldCount) + 1);
    b.PageCount = static_cast<int16_t>(oldCount - 1);
}

}  // namespace

model::SheetBook& SheetBookAt(model::SheetStore& store, int16_t book) {
    return const_cast<model::SheetBook&>(BookAt(store, book));
}

int16_t NewSheetBook(model::SheetStore& store) {
    model::SheetBookTable& t = store.BookTable;
    if (t.Count >= t.Capacity) {
        int32_t capacity = t.Capacity + kBookGrowth;
        if (capacity > INT16_MAX) platform::ThrowTableFull("sheet book table is full");
        t.Capacity = static_cast<int16_t>(capacity);
        t.Books.resize(static_cast<size_t>(capacity) + 1);
    }
    int16_t slot = FindSheetBook(store, "");
    if (slot < 0) slot = t.Count++;
    model::SheetBook& b = t.Books[static_cast<size_t>(slot)];
    b.Slot = slot;
    b.Mode = 0;
    b.PageCount = 0;
    b.Name.clear();
    b.PaperSetup.clear();
    return slot;
}

int16_t FindSheetBook(const model::SheetStore& store, std::string_view name) {
    for (int16_t i = 0; i < store.BookTable.Count; ++i) {
        if (store.BookTable.Books[static_cast<size_t>(i)].Name == name) return i;
    }
    return -1;
}

int16_t GetSheetBook(model::SheetStore& store, std::string_view name) {
    int16_t book = FindSheetBook(store, name);
    if (book == -1) {
        book = NewSheetBook(store);
        SheetBookAt(store, book).Name = std::string(name);
    }
    if (SheetBookAt(store, book).PageCount == 0) {
        int16_t layer = model::NewTempSheetLayer(store);
        model::SheetLayer& l = SheetLayerAt(store, layer);
        l.Name = std::string(name) + std::string(kFirstPageSuffix);
        l.Scale = 0.01f;
        AddSheetPage(store, book, layer);
    }
    return book;
}

int16_t MakeSheetBookOfLayer(model::SheetStore& store, int16_t layer) {
    std::string name = SheetLayerAt(store, layer).Name;
    int16_t book = FindSheetBook(store, name);
    if (book != -1 && SheetBookAt(store, book).PageCount >= 1) return book;
    if (book == -1) {
        book = NewSheetBook(store);
        model::SheetBook& b = SheetBookAt(store, book);
        b.Name = name;
        b.PaperSetup.clear();
    }
    SheetLayerAt(store, layer).Name = name + std::string(kFirstPageSuffix);
    AddSheetPage(store, book, layer);
    return book;
}

int16_t AddSheetPage(model::SheetStore& store, int16_t book, int16_t layer) {
    model::SheetLayer& l = SheetLayerAt(store, layer);
    int16_t found = FindSheetPage(store, book, l);
    if (found != -1) return found;
    model::SheetBook& b = SheetBookAt(store, book);
    if (b.PageCount >= INT16_MAX) platform::ThrowTableFull("sheet book is full");
    b.Pages.resize(static_cast<size_t>(b.PageCount) + 2);
    model::SheetPage& p = b.Pages[static_cast<size_t>(b.PageCount)];
    p.LayerName = l.Name;
    p.Mode = b.Mode;
    l.Flags |= model::kSheetLayerVisible;
    return b.PageCount++;
}

int16_t FindSheetPage(const model::SheetStore& store, int16_t book, const model::SheetLayer& layer) {
    const model::SheetBook& b = BookAt(store, book);
    for (int16_t i = 0; i < b.PageCount; ++i) {
        if (b.Pages.at(static_cast<size_t>(i)).LayerName == layer.Name) return i;
    }
    return -1;
}

bool IsSheetPage(const model::SheetStore& store, int16_t book, int16_t layer) {
    if (book == -1) return false;
    return FindSheetPage(store, book, SheetLayerAt(store, layer)) != -1;
}

int16_t GetSheetPageIndex(const model::SheetStore& store, int16_t book, int16_t layer) {
    return std::max<int16_t>(FindSheetPage(store, book, SheetLayerAt(store, layer)), 0);
}

void RemoveSheetPage(model::SheetStore& store, int16_t book, int16_t layer) {
    if (layer < 0) return;
    int16_t page = FindSheetPage(store, book, SheetLayerAt(store, layer));
    if (page == -1) return;
    DropPage(SheetBookAt(store, book), page);
}

int16_t FindSheetBookOfLayer(const model::SheetStore& store, int16_t layer) {
    const model::SheetLayer& l = SheetLayerAt(store, layer);
    for (int16_t i = 0; i < store.BookTable.Count; ++i) {
        if (FindSheetPage(store, i, l) != -1) return i;
    }
    return -1;
}

int16_t GetSheetBookPageCount(const model::SheetStore& store, int16_t book) {
    return BookAt(store, book).PageCount;
}

std::string GetSheetPageCaption(const model::SheetStore& store, int16_t book, int16_t page) {
    if (book == -1) return "";
    const model::SheetBook& b = BookAt(store, book);
    if (page >= b.PageCount || page < 0) return "";
    std::string caption = "ページ" + std::to_string(page + 1);
    int16_t layer = model::FindSheetLayer(store, b.Pages.at(static_cast<size_t>(page)).LayerName);
    if (layer == -1) return caption;
    const std::string& name = SheetLayerAt(store, layer).Name;
    if (!name.empty() && name[0] == kSheetFilePageMark) return caption + " " + name.substr(1);
    return caption;
}

std::vector<SheetBookListItem> FillSheetBookList(const model::SheetStore& store) {
    std::vector<SheetBookListItem> out;
    for (int16_t i = 0; i < store.BookTable.Count; ++i) {
        const model::SheetBook& b = store.BookTable.Books[static_cast<size_t>(i)];
        out.push_back({b.Name, b.Mode});
    }
    return out;
}

void ClearSheetBookPages(model::SheetStore& store, int16_t book) {
    if (book == -1) return;
    while (SheetBookAt(store, book).PageCount > 0) {
        int16_t layer = model::FindSheetLayer(store, SheetBookAt(store, book).Pages.at(0).LayerName);
        if (layer == -1) {
            DropPage(SheetBookAt(store, book), 0);
            continue;
        }
        RemoveSheetPage(store, book, layer);
        model::ReleaseSheetLayer(store, layer);
    }
}

void DeleteSheetBook(model::SheetStore& store, int16_t book) {
    if (book == -1) return;
    model::SheetBookTable& t = store.BookTable;
    KEST_CHECK_MSG(book >= 0 && book < t.Count, "no sheet book " + std::to_string(book));
    ClearSheetBookPages(store, book);
    std::copy(t.Books.begin() + book + 1, t.Books.begin() + t.Count, t.Books.begin() + book);
    --t.Count;
}

void RenameSheetLayer(model::SheetStore& store, int16_t layer, std::string_view newName) {
    model::SheetLayer& l = SheetLayerAt(store, layer);
    std::string oldName = l.Name;
    for (int16_t i = 0; i < store.BookTable.Count; ++i) {
        model::SheetBook& b = store.BookTable.Books[static_cast<size_t>(i)];
        if (b.Name.empty()) continue;
        for (int16_t p = 0; p < b.PageCount; ++p) {
            model::SheetPage& page = b.Pages.at(static_cast<size_t>(p));
            if (page.LayerName == oldName) page.LayerName = std::string(newName);
        }
    }
    l.Name = std::string(newName);
}

}  // namespace sheet
