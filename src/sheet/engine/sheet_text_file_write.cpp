/*
 * Turns one sheet layer into the text of a sheet or part file. The layer's entries are first
 * gathered into per-kind lists of the entities they refer to, numbered anew from 0, and into a
 * list of entries that carry those new numbers. Each non-empty list then becomes a section whose
 * header gives a keyword and a record count, with the entries last. Section sizes are checked
 * before entities are written, and the whole text is built in memory before the file is saved, so
 * a refused layer leaves the file on disk untouched.
 */
#include <algorithm>
#include <unordered_map>
#include <vector>

#include "platform/atomic_file.h"
#include "platform/text_codec.h"
#include "sheet/engine/sheet_per_kind.h"
#include "sheet/engine/sheet_text_file.h"
#include "sheet/engine/sheet_text_file_format.h"
#include "sheet/engine/sheet_text_file_records.h"

namespace sheet {
namespace {

constexpr std::string_view kTooManyEntities = "図形が多すぎるため、このファイルには保存できません。";

// One kind's entities in the order the element list first refers to them.
struct Collected {
    // Store indices by file index, the inverse of fileIndex: fileIndex[order[k]] == k.
    std::vector<int32_t> order;
    std::unordered_map<int32_t, int32_t> fileIndex;

    // An entity seen before keeps its number and is not listed again: store indices 7, 3, 7 return
    // 0, 1, 0 and leave order as {7, 3}.
    int32_t IndexOf(int32_t entity) {
        auto [it, added] = fileIndex.try_emplace(entity, static_cast<int32_t>(order.size()));
        if (added) order.push_back(entity);
        return it->second;
    }
};

struct EntryOut {
    int16_t op = 0;
    int32_t index = 0;  // the file index, or a group's member count
    int16_t flags = 0;
    int16_t attr = 0;
};

struct LayerOut : PerSheetKind<Collected> {
    std::vector<EntryOut> entries;
};

template <typename Record>
bool InTable(const model::SheetTable<Record>& t, int32_t i) {
    // The index must lie below both Count and the vector's size; WriteSection and WritePolygons
    // later index Records without a check and rely on this.
    return i >= 0 && i < t.Count && static_cast<size_t>(i) < t.Records.size();
}

bool EntityExists(const model::SheetStore& s, int16_t op, int32_t i) {
    switch (op) {
        case model::SheetOpLine:
            return InTable(s.SheetLines, i);
        case model::SheetOpText:
            return InTable(s.SheetTexts, i);
        case model::SheetOpPolygon:
            return InTable(s.SheetPolygons, i);
        case model::SheetOpArea:
            return InTable(s.SheetAreas, i);
        case model::SheetOpImage:
            return InTable(s.SheetImages, i);
        case model::SheetOpSunpou:
            return InTable(s.SheetSunpous, i);
        case model::SheetOpObject:
            return InTable(s.SheetObjects, i);
        case model::SheetOpGroup:
            // For a group EntityIndex is a member count, not a table index, so there is nothing to
            // look up.
            return true;
    }
    return false;
}

// Deleted entries, and entries whose entity is not there, are left out of the file.
std::vector<bool> WrittenEntries(const model::SheetStore& s, const std::vector<model::SheetOp>& ops,
                                 int32_t n) {
    // Settled for the whole layer in advance, because CollectLayer needs the answer for the
    // entries after a group header as well.
    std::vector<bool> written(static_cast<size_t>(n), false);
    for (int32_t i = 0; i < n; ++i) {
        const model::SheetOp& e = ops[static_cast<size_t>(i)];
        written[static_cast<size_t>(i)] = !e.IsDeleted() && EntityExists(s, e.OpCode, e.EntityIndex);
    }
    return written;
}

LayerOut CollectLayer(const model::SheetStore& s, const model::SheetLayer& layer) {
    LayerOut out;
    // Count is held within the entries actually stored, so a negative or too large Count cannot
    // lead past Ops.
    const int32_t n = std::clamp<int32_t>(layer.Count, 0, static_cast<int32_t>(layer.Ops.size()));
    const std::vector<bool> written = WrittenEntries(s, layer.Ops, n);
    for (int32_t i = 0; i < n; ++i) {
        if (!written[static_cast<size_t>(i)]) continue;
        const model::SheetOp& e = layer.Ops[static_cast<size_t>(i)];
        int32_t index = 0;
        if (Collected* c = out.For(e.OpCode)) {
            index = c->IndexOf(e.EntityIndex);
        } else {
            // A group counts only the members that are written, so the reader's groups end where ours do.
            const int32_t span = std::clamp<int32_t>(e.EntityIndex, 0, n - 1 - i);
            // With a member count of 3 and the second of those three entries deleted, the file
            // says 2. The span is cut at the layer's end, so a group header in the last position
            // gets 0.
            index = static_cast<int32_t>(
                std::count(written.begin() + i + 1, written.begin() + i + 1 + span, true));
        }
        out.entries.push_back({e.OpCode, index, e.OpFlags, e.AttrCode});
    }
    return out;
}

// No section's count may exceed kMaxSectionCount. Polygons are measured in lines, the unit their
// header counts, so fewer of them fit than of the other kinds.
bool FitsSections(const LayerOut& o) {
    const size_t limit = kMaxSectionCount;
    for (const Collected* c : {&o.lines, &o.texts, &o.areas, &o.images, &o.objects, &o.sunpous}) {
        if (c->order.size() > limit) return false;
    }
    return o.polygons.order.size() * kJxpLinesPerPolygon <= limit && o.entries.size() <= limit;
}

void SectionHeader(SequentialWriter& out, std::string_view keyword, size_t count) {
    out.String(keyword).Integer(static_cast<int64_t>(count));
    out.EndRecord();
}

template <typename Record, typename WriteOne>
void WriteSection(SequentialWriter& out, std::string_view keyword, const model::SheetTable<Record>& table,
                  const Collected& c, WriteOne writeOne) {
    // An empty kind gets no section at all, not a header with count 0.
    if (c.order.empty()) return;
    SectionHeader(out, keyword, c.order.size());
    for (int32_t i : c.order) writeOne(table.Records[static_cast<size_t>(i)]);
}

// An index outside the font pool gives an empty name rather than an error, so the text is still
// written.
std::string FontName(const model::SheetStore& s, int16_t fontIndex) {
    const std::vector<std::string>& names = s.FontPool.Names;
    return fontIndex >= 0 && static_cast<size_t>(fontIndex) < names.size()
               ? names[static_cast<size_t>(fontIndex)]
               : "";
}

void WritePolygons(SequentialWriter& out, const model::SheetStore& s, const Collected& c) {
    if (c.order.empty()) return;
    // The header counts lines, not polygons, and must agree with what WriteJxpRecord emits for
    // each one.
    SectionHeader(out, kJxpPolygons, c.order.size() * kJxpLinesPerPolygon);
    for (int32_t i : c.order) {
        const model::SheetPolygonExtra none;
        // The extras may be fewer than the polygons; a polygon without one is written with the
        // default values.
        const model::SheetPolygonExtra& x = static_cast<size_t>(i) < s.SheetPolygonExtras.size()
                                                ? s.SheetPolygonExtras[static_cast<size_t>(i)]
                                                : none;
        WriteJxpRecord(out, s.SheetPolygons.Records[static_cast<size_t>(i)], x);
    }
}

void WriteEntries(SequentialWriter& out, const std::vector<EntryOut>& entries) {
    if (entries.empty()) return;
    SectionHeader(out, kJxpEntries, entries.size());
    for (const EntryOut& e : entries) {
        out.String(JxpKeyOfOp(e.op)).Integer(e.index).Integer(e.flags).Integer(e.attr);
        out.EndRecord();
    }
}

bool IsLayer(const model::SheetStore& s, model::SheetLayerIndex layer) {
    return layer.value() < s.LayerTable.Count && s.LayerTable.Holds(layer);
}

struct PartHeader {
    int16_t basePoint = 0;
    int16_t kabeFlag = 0;
};

// A part file names itself after its file, not after the scratch layer it was copied into.
platform::Status SaveLayerFile(const model::SheetStore& s, const std::filesystem::path& path,
                               model::SheetLayerIndex layer, const PartHeader* part) {
    if (!IsLayer(s, layer)) return platform::Error{"no such sheet layer"};
    const model::SheetLayer& l = s.LayerTable.At(layer);
    SequentialWriter out;
    // The count must match the records that follow: the scale alone, or the scale, base point and
    // kabe flag for a part.
    SectionHeader(out, kJxpInfoNumbers, part ? 3 : 1);
    out.String(kJxpScale).Single(l.Scale).EndRecord();
    if (part) {
        out.String(kJxpBasePoint).Single(part->basePoint).EndRecord();
        out.String(kJxpKabeFlag).Single(part->kabeFlag).EndRecord();
    }
    SectionHeader(out, kJxpInfoStrings, 1);
    out.String(kJxpName).String(part ? path.stem().string() : l.Name).EndRecord();
    if (platform::Status s2 = WriteSheetEntities(s, layer, out); !s2) return s2;
    return platform::AtomicSaveBytes(path, platform::ToCp932(out.Text()));
}

}  // namespace

// Appends to out only once the layer and the section sizes have passed, so those errors leave out
// as it was.
platform::Status WriteSheetEntities(const model::SheetStore& s, model::SheetLayerIndex layer,
                                    SequentialWriter& out) {
    if (!IsLayer(s, layer)) return platform::Error{"no such sheet layer"};
    const LayerOut o = CollectLayer(s, s.LayerTable.At(layer));
    if (!FitsSections(o)) return platform::Error{std::string(kTooManyEntities)};
    WriteSection(out, kJxpLines, s.SheetLines, o.lines, [&](const auto& r) { WriteJxpRecord(out, r); });
    // The record holds an index into this store's font pool, so the file gets the name instead.
    WriteSection(out, kJxpTexts, s.SheetTexts, o.texts,
                 [&](const auto& r) { WriteJxpRecord(out, r, FontName(s, r.FontIndex)); });
    WriteSection(out, kJxpAreas, s.SheetAreas, o.areas, [&](const auto& r) { WriteJxpRecord(out, r); });
    WritePolygons(out, s, o.polygons);
    WriteSection(out, kJxpImages, s.SheetImages, o.images, [&](const auto& r) { WriteJxpRecord(out, r); });
    WriteSection(out, kJxpObjects, s.SheetObjects, o.objects, [&](const auto& r) { WriteJxpRecord(out, r); });
    WriteSection(out, kJxpSunpous, s.SheetSunpous, o.sunpous, [&](const auto& r) { WriteJxpRecord(out, r); });
    WriteEntries(out, o.entries);
    return {};
}

platform::Status SaveSheetFile(const model::SheetStore& store, const std::filesystem::path& path,
                               model::SheetLayerIndex layer) {
    return SaveLayerFile(store, path, layer, nullptr);
}

platform::Status SaveBuhinFile(const model::SheetStore& store, const std::filesystem::path& path,
                               model::SheetLayerIndex layer, int16_t basePoint, int16_t kabeFlag) {
    const PartHeader part{basePoint, kabeFlag};
    return SaveLayerFile(store, path, layer, &part);
}

}  // namespace sheet
