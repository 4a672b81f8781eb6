/*
 * Reads the layer and book tables of older sheet blocks and reshapes each record in place into the
 * form the store now uses. Both table readers take the two counters, check them against the least
 * record size, read the slots, and convert only once the reader is still good. A conversion that
 * finds too few entries or pages fails the reader and stops, leaving the table partly converted;
 * LoadSheetBlock reads into a store of its own, so the open plan doesn't see it.
 */
#include "sheet/engine/sheet_block_old.h"

#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "sheet/engine/sheet_block_format.h"
#include "sheet/engine/sheet_block_records.h"
#include "sheet/engine/sheet_block_sections.h"
#include "sheet/engine/sheet_books.h"

namespace sheet {
namespace {

using platform::ByteReader;

struct StandardBook {
    std::string_view name;
    int16_t mode;
};
constexpr std::array<StandardBook, 5> kStandardBooks{{{"平面図", kSheetModePlan},
                                                      {"パース", kSheetModePerspective},
                                                      {"立面図", kSheetModeElevation},
                                                      {"敷地図", kSheetModeSite},
                                                      {"配置図", kSheetModeLayout}}};

// The entries kept are those below the layer's capacity; slot Capacity starts empty.
bool ConvertOldLayer(ByteReader& in, model::SheetLayer& layer) {
    layer.LoadMark = 0;
    std::vector<model::SheetOp> old = std::move(layer.Ops);
    layer.Ops.clear();
    // Tested before the size check, so a layer out of use ends with no entries and can't fail the
    // block, whatever its capacity says.
    if (layer.UseCount < 1) return true;
    if (layer.Capacity < 0 || old.size() < static_cast<std::size_t>(layer.Capacity)) {
        in.Fail("layer entries", "layer holds fewer entries than its capacity");
        return false;
    }
    // With Capacity 3 and five stored entries, entries 0 to 2 stay and an empty one is added as
    // slot 3, giving four.
    layer.Ops.assign(old.begin(), old.begin() + layer.Capacity);
    layer.Ops.emplace_back();
    return true;
}

// Builds the book afresh, so whatever the old layout lacks keeps its default; the size check comes
// before any move, so a failing book is left as it was.
bool ConvertOldBook(ByteReader& in, model::SheetBook& book) {
    model::SheetBook converted;
    if (book.PageCount < 0 || book.Pages.size() < static_cast<std::size_t>(book.PageCount)) {
        in.Fail("book pages", "book holds fewer pages than its count");
        return false;
    }
    // One page more than the count: the last stays empty.
    converted.Pages.resize(static_cast<std::size_t>(book.PageCount) + 1);
    for (std::size_t i = 0; i < static_cast<std::size_t>(book.PageCount); ++i) {
        converted.Pages[i].LayerName = std::move(book.Pages[i].LayerName);
        converted.Pages[i].Mode = book.Pages[i].Mode;
    }
    converted.PageCount = book.PageCount;
    converted.PaperSetup = std::move(book.PaperSetup);
    converted.Name = std::move(book.Name);
    // Uses the converted name, since book.Name has been moved from by now.
    converted.Mode = StandardSheetBookMode(converted.Name);
    book = std::move(converted);
    return true;
}

}  // namespace

int16_t StandardSheetBookMode(const std::string& name) {
    for (const StandardBook& b : kStandardBooks) {
        if (name == b.name) return b.mode;
    }
    return 0;
}

bool ReadOldSheetLayerTable(ByteReader& in, model::SheetLayerTable& table) {
    table.Count = in.ReadInt16("layers");
    table.Capacity = in.ReadInt16("layers");
    if (!CheckTableCounters(in, table.Count, table.Capacity, kLayerMinBytes, "layers")) return false;
    ReadSheetSlots(in, table.Layers, table.Capacity,
                   [](ByteReader& r, std::span<model::SheetLayer> s) { ReadOldSheetRecords(r, s); });
    if (!in.ok()) return false;
    // Runs to Capacity, not Count, so slots past the count are converted too.
    for (int16_t i = 0; i < table.Capacity; ++i) {
        if (!ConvertOldLayer(in, table.Layers[static_cast<std::size_t>(i)])) return false;
    }
    table.Layers[static_cast<std::size_t>(table.Capacity)] = model::SheetLayer{};
    return true;
}

bool ReadOldSheetBookTable(ByteReader& in, model::SheetBookTable& table) {
    table.Count = in.ReadInt16("books");
    table.Capacity = in.ReadInt16("books");
    if (!CheckTableCounters(in, table.Count, table.Capacity, kBookMinBytes, "books")) return false;
    ReadSheetSlots(in, table.Books, table.Capacity,
                   [](ByteReader& r, std::span<model::SheetBook> s) { ReadOldSheetRecords(r, s); });
    if (!in.ok()) return false;
    for (int16_t i = 0; i < table.Count; ++i) {
        if (!ConvertOldBook(in, table.Books[static_cast<std::size_t>(i)])) return false;
    }
    // Slots from Count on are emptied unconverted, whatever was read into them.
    for (std::size_t i = static_cast<std::size_t>(table.Count); i < table.Books.size(); ++i)
        table.Books[i] = model::SheetBook{};
    return true;
}

}  // namespace sheet
