/*
 * Turns the sheet store into the bytes of the sheet block in two stages. First a repacked copy is
 * prepared: its entities are numbered in list order, images with a path lose their pixels, and the
 * polygon extras are sized to the polygon slots. Then that copy goes out as tagged sections. The
 * order and width of the writes are the format itself, so a reader has to take the fields in the
 * same sequence.
 */
#include "sheet/engine/sheet_block_write.h"

#include <cstddef>
#include <string>

#include "sheet/engine/sheet_block_format.h"
#include "sheet/engine/sheet_block_order.h"
#include "sheet/engine/sheet_block_records.h"
#include "sheet/engine/sheet_block_sections.h"
#include "sheet/engine/sheet_repack.h"

namespace sheet {
namespace {

using platform::ByteWriter;

// An image with a file is reloaded from it when drawn; one without keeps its pixels in the block.
void DropFileBackedPixels(model::SheetStore& s) {
    model::SheetTable<model::SheetImage>& t = s.SheetImages;
    // Stops at the shorter of the count and the record array, so a count larger than the array
    // cannot index past its end.
    for (int32_t i = 0; i < t.Count && static_cast<std::size_t>(i) < t.Records.size(); ++i) {
        model::SheetImage& r = t.Records[static_cast<std::size_t>(i)];
        if (r.Path.empty()) continue;
        r.Pixels.clear();
        r.Reserved3 = 0;
    }
}

// Counters are 16-bit here, where the entity tables use 32-bit ones. The capacity, not the count,
// decides how many slots follow: capacity 4 writes slots 0 to 4, capacity 0 writes none.
void WriteOpList(ByteWriter& out, const model::SheetOpList& list) {
    out.WriteInt16(list.Count);
    out.WriteInt16(list.Capacity);
    WriteSheetSlots(list.Ops, list.Capacity, [&](const model::SheetOp& op) { WriteSheetOp(out, op); });
}

void WriteFontPool(ByteWriter& out, const model::SheetFontPool& pool) {
    out.WriteInt16(pool.Count);
    out.WriteInt16(pool.Capacity);
    out.WriteInt16(pool.Spare);
    WriteSheetSlots(pool.Names, pool.Capacity,
                    [&](const std::string& name) { out.WriteText(name, "font name"); });
}

void WriteLayerTable(ByteWriter& out, const model::SheetLayerTable& t) {
    out.WriteInt16(t.Count);
    out.WriteInt16(t.Capacity);
    WriteSheetSlots(t.Layers, t.Capacity, [&](const model::SheetLayer& r) { WriteSheetRecord(out, r); });
}

void WriteBookTable(ByteWriter& out, const model::SheetBookTable& t) {
    out.WriteInt16(t.Count);
    out.WriteInt16(t.Capacity);
    WriteSheetSlots(t.Books, t.Capacity, [&](const model::SheetBook& r) { WriteSheetRecord(out, r); });
}

void WriteTables(ByteWriter& out, const model::SheetStore& s) {
    WriteSheetTableSection(out, s.SheetLines);
    WriteSheetTableSection(out, s.SheetTexts);
    WriteSheetTableSection(out, s.SheetPolygons);
    WriteOpList(out, s.OpList);
    WriteFontPool(out, s.FontPool);
    WriteSheetTableSection(out, s.SheetAreas);
    WriteLayerTable(out, s.LayerTable);
    // Four constant zero bytes sit between the layers and the books; leaving them out would shift
    // each later field for a reader.
    out.WriteInt16(0);
    out.WriteInt16(0);
    WriteBookTable(out, s.BookTable);
    WriteSheetTableSection(out, s.SheetImages);
}

}  // namespace

model::SheetStore SheetBlockContents(const model::SheetStore& live) {
    return SheetBlockContentsOfRepacked(RepackSheetLayers(live));
}

model::SheetStore SheetBlockContentsOfRepacked(model::SheetStore s) {
    NumberSheetEntitiesInListOrder(s);
    DropFileBackedPixels(s);
    // Keeps the extras parallel to the polygon slots: capacity 20 gives 21 extras, with missing
    // ones added empty and surplus ones cut.
    s.SheetPolygonExtras.resize(static_cast<std::size_t>(s.SheetPolygons.Capacity) + 1);
    return s;
}

void SaveSheetBlock(const model::SheetStore& live, ByteWriter& out) {
    WriteSheetBlockContents(SheetBlockContents(live), out);
}

void WriteSheetBlockContents(const model::SheetStore& s, ByteWriter& out) {
    out.WriteBytes(kSheetBlockVersionTag);
    out.WriteInt16(kSheetBlockVersion);
    out.WriteBytes(kSheetBlockTablesTag);
    WriteTables(out, s);
    out.WriteBytes(kSheetBlockEndTag);
    out.WriteBytes(kSheetBlockSunpouTag);
    WriteSheetTableSection(out, s.SheetSunpous);
    out.WriteBytes(kSheetBlockExtrasTag);
    // This section has no counters of its own. Its length follows from the polygon capacity
    // already written among the tables.
    WriteSheetSlots(s.SheetPolygonExtras, s.SheetPolygons.Capacity,
                    [&](const model::SheetPolygonExtra& r) { WriteSheetRecord(out, r); });
}

}  // namespace sheet
