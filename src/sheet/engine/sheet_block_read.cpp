/*
 * Reads the sections of the block one after another, each picked by its tag, into a store of its
 * own that reaches the caller only when the whole block has been read. The tag of the tables
 * section decides the layout, which sets the counter widths, the sections expected and the forms
 * of layers and books. Counters are checked before the slots they size are read, and the entry and
 * page counts once their table is in. A failure stays in the reader and ends the pass; a second
 * pass then starts from the first byte with a new reader and store.
 */
#include "sheet/engine/sheet_block_read.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/byte_stream.h"
#include "sheet/engine/sheet_block_format.h"
#include "sheet/engine/sheet_block_old.h"
#include "sheet/engine/sheet_block_records.h"
#include "sheet/engine/sheet_block_sections.h"

namespace sheet {
namespace {

using platform::ByteReader;

enum class Layout { Current, V2, V1 };

// Keeps a damaged tag readable in an error message. Where char is signed, bytes from 0x80 up are
// negative and caught by the first test; where it is unsigned, the second test catches them.
std::string Printable(std::string_view tag) {
    std::string out(tag);
    for (char& c : out) {
        if (c < 0x20 || c > 0x7E) c = '?';
    }
    return out;
}

struct Pass {
    std::string_view bytes;
    ByteReader in;
    int pass = 0;  // 0 first, 1 second
    int16_t fileVersion = 0;

    // Goes on from offset with the failure so far forgotten.
    void Restart(std::size_t offset) {
        in = ByteReader(bytes, in.Context(), in.Origin());
        // The new reader stands at the start of bytes, so it has to be moved back to offset.
        in.Seek(offset);
    }
};

// Width of the counters of the record tables only; the loose entries and the fonts have 16-bit
// counters in every layout.
CounterWidth CountersOf(Layout layout) {
    switch (layout) {
        case Layout::Current:
            return CounterWidth::Int32;
        case Layout::V2:
        case Layout::V1:
            return CounterWidth::Int16;
    }
    return CounterWidth::Int32;
}

bool ReadOpList(ByteReader& in, model::SheetOpList& list) {
    list.Count = in.ReadInt16("loose entries");
    list.Capacity = in.ReadInt16("loose entries");
    // Stops a damaged capacity before any slot is made for it, and also returns false when reading
    // the counters themselves failed.
    if (!CheckTableCounters(in, list.Count, list.Capacity, kOpBytes, "loose entries")) return false;
    ReadSheetSlots(in, list.Ops, list.Capacity);
    return in.ok();
}

bool ReadFontPool(ByteReader& in, model::SheetFontPool& pool) {
    pool.Count = in.ReadInt16("fonts");
    pool.Capacity = in.ReadInt16("fonts");
    pool.Spare = in.ReadInt16("fonts");
    if (!CheckTableCounters(in, pool.Count, pool.Capacity, kTextFieldBytes, "fonts")) return false;
    ReadSheetSlots(in, pool.Names, pool.Capacity);
    return in.ok();
}

// A layer in use must hold the entries it counts: a later walk or append relies on it.
bool CheckLayerLists(ByteReader& in, const model::SheetLayerTable& table) {
    // Looks at every slot, not just the first Count. A slot with use count 0 may hold any
    // counters, while a used layer with count 3, capacity 5 and two stored entries fails.
    for (const model::SheetLayer& l : table.Layers) {
        if (l.UseCount == 0) continue;
        if (l.Count < 0 || l.Capacity < 0 || l.Count > l.Capacity ||
            static_cast<std::size_t>(l.Count) > l.Ops.size()) {
            in.Fail("layer", "layer \"" + l.Name + "\" counts " + std::to_string(l.Count) +
                                 " entries with capacity " + std::to_string(l.Capacity) + " and " +
                                 std::to_string(l.Ops.size()) + " stored");
            return false;
        }
    }
    return true;
}

bool ReadLayerTable(ByteReader& in, model::SheetLayerTable& table, Layout layout) {
    switch (layout) {
        case Layout::Current:
            table.Count = in.ReadInt16("layers");
            table.Capacity = in.ReadInt16("layers");
            if (!CheckTableCounters(in, table.Count, table.Capacity, kLayerMinBytes, "layers")) return false;
            ReadSheetSlots(in, table.Layers, table.Capacity);
            if (!in.ok()) return false;
            break;
        case Layout::V2:
        case Layout::V1:
            if (!ReadOldSheetLayerTable(in, table)) return false;
            break;
    }
    // Applies to converted old layers as well, so later code can rely on the same rule whatever
    // the layout.
    return CheckLayerLists(in, table);
}

// Expects Count and Capacity to be set already, which lets the retry below reuse them after a
// failure here.
bool ReadBookRecords(ByteReader& in, model::SheetBookTable& table) {
    if (!CheckTableCounters(in, table.Count, table.Capacity, kBookMinBytes, "books")) return false;
    ReadSheetSlots(in, table.Books, table.Capacity);
    return in.ok();
}

// When the records do not read as capacity + 1 books, count + 1 are read from where the failed read
// stopped.
bool ReadBooksWithRetry(Pass& p, model::SheetBookTable& table) {
    table.Count = p.in.ReadInt16("books");
    table.Capacity = p.in.ReadInt16("books");
    if (!p.in.ok()) return false;
    if (ReadBookRecords(p.in, table)) return true;
    // The offset is taken before Restart replaces the reader. With count 5 and capacity 3 the
    // counter check fails before any book is read, so the retry starts at the first book, reads
    // six and raises the capacity to 5.
    p.Restart(p.in.Offset());
    ByteReader& in = p.in;
    // Dividing the bytes left avoids an overflowing product, and the test bounds the allocation
    // that follows.
    if (table.Count < 0 || static_cast<std::size_t>(table.Count) + 1 > in.Remaining() / kBookMinBytes) {
        in.Fail("books", std::to_string(table.Count) + " books do not fit the bytes left");
        return false;
    }
    // Drops whatever slots the failed read had made.
    table.Books.assign(static_cast<std::size_t>(table.Count) + 1, model::SheetBook{});
    for (model::SheetBook& b : table.Books) {
        ReadSheetRecord(in, b);
        if (!in.ok()) return false;
    }
    // The array now holds count + 1 books; a smaller stored capacity would lose some.
    table.Capacity = std::max(table.Capacity, table.Count);
    return true;
}

// A book must hold the pages it counts: every page operation walks them.
bool CheckBookPages(ByteReader& in, const model::SheetBookTable& table) {
    // Only the counted books are checked. The index stays inside Books because count never exceeds
    // capacity here and the array holds at least count + 1 slots.
    for (int16_t i = 0; i < table.Count; ++i) {
        const model::SheetBook& b = table.Books[static_cast<std::size_t>(i)];
        if (b.PageCount < 0 || static_cast<std::size_t>(b.PageCount) > b.Pages.size()) {
            in.Fail("book", "book \"" + b.Name + "\" counts " + std::to_string(b.PageCount) + " pages and " +
                                std::to_string(b.Pages.size()) + " stored");
            return false;
        }
    }
    return true;
}

// Has no retry: in the oldest layout a failure has to end the first pass, so that the second can
// try the older form of the books.
bool ReadCurrentBooks(ByteReader& in, model::SheetBookTable& table) {
    table.Count = in.ReadInt16("books");
    table.Capacity = in.ReadInt16("books");
    return ReadBookRecords(in, table);
}

bool ReadBookTable(Pass& p, model::SheetBookTable& table, Layout layout) {
    bool read = false;
    switch (layout) {
        case Layout::Current:
            read = ReadBooksWithRetry(p, table);
            break;
        case Layout::V2:
            read = ReadCurrentBooks(p.in, table);
            break;
        case Layout::V1:
            // The oldest blocks hold books in one of two forms: the current one first, the older one
            // on the second pass.
            read = p.pass == 0 ? ReadCurrentBooks(p.in, table) : ReadOldSheetBookTable(p.in, table);
            break;
    }
    return read && CheckBookPages(p.in, table);
}

// Nothing in the bytes announces the images, so a wrong answer would take the bytes of the next
// section for image counters, or the images for a section tag.
bool HasImages(const Pass& p, Layout layout) {
    switch (layout) {
        case Layout::Current:
            return true;
        case Layout::V2:
            return p.fileVersion >= kSheetImagesFromVersion;
        case Layout::V1:
            return false;
    }
    return false;
}

// Sections 4 to 13 of the block in the given layout.
bool ReadTables(Pass& p, model::SheetStore& s, Layout layout) {
    const CounterWidth width = CountersOf(layout);
    if (!ReadSheetTableSection(p.in, s.SheetLines, width, kLineBytes, "lines")) return false;
    if (!ReadSheetTableSection(p.in, s.SheetTexts, width, kTextMinBytes, "texts")) return false;
    // Cleared first because the oldest layout stores no polygons and has to end with an empty
    // table.
    s.SheetPolygons = {};
    if (layout != Layout::V1 &&
        !ReadSheetTableSection(p.in, s.SheetPolygons, width, kPolygonMinBytes, "polygons"))
        return false;
    // Empty until a "DPL2" section fills them.
    s.SheetPolygonExtras.assign(static_cast<std::size_t>(s.SheetPolygons.Capacity) + 1, {});
    if (!ReadOpList(p.in, s.OpList) || !ReadFontPool(p.in, s.FontPool)) return false;
    if (!ReadSheetTableSection(p.in, s.SheetAreas, width, kAreaBytes, "areas")) return false;
    if (!ReadLayerTable(p.in, s.LayerTable, layout)) return false;
    // Both values are dropped, but reading them puts the reader on the book counters.
    p.in.ReadInt16("spare");
    p.in.ReadInt16("spare");
    if (!p.in.ok() || !ReadBookTable(p, s.BookTable, layout)) return false;
    s.SheetImages = {};
    if (HasImages(p, layout) && !ReadSheetTableSection(p.in, s.SheetImages, width, kImageMinBytes, "images"))
        return false;
    return true;
}

// The section has no counters of its own and follows the polygon capacity, so the tables must have
// been read before it. Passing count 0 leaves only the capacity and the bytes left to check.
bool ReadPolygonExtras(ByteReader& in, model::SheetStore& s) {
    int32_t capacity = s.SheetPolygons.Capacity;
    if (!CheckTableCounters(in, 0, capacity, kPolygonExtraMinBytes, "polygon extras")) return false;
    ReadSheetSlots(in, s.SheetPolygonExtras, capacity);
    return in.ok();
}

// The optional sections after "END ", in any order, up to the first other tag (the next block's).
bool ReadTrailer(ByteReader& in, model::SheetStore& s) {
    for (;;) {
        // Remembered so that a tag of the next block can be given back, which makes the final
        // offset point at that tag.
        std::size_t at = in.Offset();
        if (in.Remaining() < kSheetBlockTagBytes) return true;
        std::string_view tag = in.ReadBytes(kSheetBlockTagBytes, "section tag");
        if (tag == kSheetBlockSunpouTag) {
            if (!ReadSheetTableSection(in, s.SheetSunpous, CounterWidth::Int32, kSunpouMinBytes,
                                       "dimensions"))
                return false;
        } else if (tag == kSheetBlockExtrasTag) {
            if (!ReadPolygonExtras(in, s)) return false;
        } else {
            return in.Seek(at);
        }
    }
}

// Succeeds only through the end tag; running out of bytes before it is a failure.
bool ReadPass(Pass& p, model::SheetStore& s) {
    for (;;) {
        std::string_view tag = p.in.ReadBytes(kSheetBlockTagBytes, "section tag");
        if (!p.in.ok()) return false;
        bool ok = true;
        if (tag == kSheetBlockVersionTag) {
            // Read only to get past it: the layout comes from the tables tag, and the images of
            // the V2 layout depend on the file version.
            p.in.ReadInt16("version");
        } else if (tag == kSheetBlockTablesTag) {
            ok = ReadTables(p, s, Layout::Current);
        } else if (tag == kSheetBlockTablesV2Tag) {
            ok = ReadTables(p, s, Layout::V2);
        } else if (tag == kSheetBlockTablesV1Tag) {
            ok = ReadTables(p, s, Layout::V1);
        } else if (tag == kSheetBlockEndTag) {
            return ReadTrailer(p.in, s);
        } else {
            // The reader gets no length for a section, so an unknown one cannot be skipped.
            p.in.Fail("section tag", "unknown section \"" + Printable(tag) + "\"");
            return false;
        }
        if (!ok || !p.in.ok()) return false;
    }
}

}  // namespace

SheetBlockTables ReadSheetBlockTables(std::string_view bytes, int16_t fileVersion, model::SheetStore& out,
                                      std::size_t origin) {
    SheetBlockTables result;
    // Only the books of the oldest layout depend on the pass number; a failing block of another
    // layout fails again in the same way.
    for (int pass = 0; pass < 2; ++pass) {
        Pass p{bytes, ByteReader(bytes, "sheet block", origin), pass, fileVersion};
        model::SheetStore s;
        if (ReadPass(p, s)) {
            out = std::move(s);
            result.read = true;
            result.end = p.in.Offset();
            return result;
        }
        // Overwrites the first pass's failure. The fallback covers a pass that returns false with
        // no error in the reader.
        result.failure =
            p.in.error() ? *p.in.error() : platform::Error("unreadable", platform::ErrorKind::Damaged);
    }
    return result;
}

}  // namespace sheet
