#include "sheet/engine/sheet_repack.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "sheet/engine/sheet_compact.h"
#include "sheet/engine/sheet_duplicate.h"
#include "sheet/engine/sheet_entity_lookup.h"
#include "sheet/engine/sheet_layer_copy.h"
#include "sheet/engine/sheet_layers.h"
#include "sheet/engine/sheet_tables.h"

namespace sheet {
namespace {

// AllocSheetText refuses to hand out this index.
constexpr int64_t kTextSlotLimit = 32768;

// Each layer copies its live entries onto new records and the tables are compacted before the next
// layer, so the old list's records are reused. Its result on damaged tables depends on every step,
// so such stores still take this path.
model::SheetStore RepackLayerByLayer(const model::SheetStore& live) {
    model::SheetStore out = live;
    CompactSheetTables(out);
    int16_t layerSlots = out.LayerTable.Count;
    for (model::SheetLayerIndex l{0}; l.value() < layerSlots; ++l) {
        if (SheetLayerAt(out, l).UseCount <= 0) continue;
        PackSheetLayer(out, l, Compaction::Skip);
        std::vector<model::SheetOp> fresh = CopyLiveSheetEntries(out, l, EntityCopy::Duplicated);
        // The list a fresh layer would get: its highest index is the packed count.
        model::SheetLayer& layer = SheetLayerAt(out, l);
        layer.Ops.clear();
        ResizeSheetLayer(layer, layer.Count);
        std::copy(fresh.begin(), fresh.end(), layer.Ops.begin());
        layer.Count = static_cast<int16_t>(fresh.size());
        // Frees the records only the old list referred to, ready for the next layer's copies.
        CompactSheetTables(out);
    }
    return out;
}

template <typename Visit>
void ForEachLiveEntryInUse(const model::SheetStore& s, Visit visit) {
    const model::SheetLayerTable& t = s.LayerTable;
    for (int32_t l = 0; l < t.Count && static_cast<std::size_t>(l) < t.Layers.size(); ++l) {
        const model::SheetLayer& layer = t.Layers[static_cast<std::size_t>(l)];
        if (layer.UseCount < 1) continue;
        for (const model::SheetOp& e : SheetLayerEntries(layer)) {
            if (!e.IsDeleted()) visit(e);
        }
    }
}

// Records each stored table receives.
struct EntryCounts {
    std::size_t lines = 0, texts = 0, polygons = 0, areas = 0, images = 0, sunpous = 0;
};

// The dimension free list is the one list compaction keeps: it must be a plain chain of handed-out
// slots. onChain marks its slots.
bool SunpouChainIsPlain(const model::SheetTable<model::SheetSunpou>& t, std::vector<char>& onChain) {
    onChain.assign(static_cast<std::size_t>(std::max(t.Count, 0)), 0);
    for (int32_t i = t.FreeHead; i >= 0; i = FreeLinkOf(t.Records[static_cast<std::size_t>(i)])) {
        if (SheetRecordAt(t, i) == nullptr || onChain[static_cast<std::size_t>(i)] != 0) return false;
        onChain[static_cast<std::size_t>(i)] = 1;
    }
    return true;
}

// AllocSheetText refuses indices past the limit once no slot is free. Layer by layer, a layer's copies
// are made while the copies of the layers before it and the records the layers from it on name are
// held; when these never pass the limit, no copy is refused. Entries must name handed-out texts.
bool TextCopiesFit(const model::SheetStore& s) {
    const model::SheetLayerTable& t = s.LayerTable;
    std::vector<char> named(static_cast<std::size_t>(std::max(s.SheetTexts.Count, 0)), 0);
    std::vector<int64_t> copies(static_cast<std::size_t>(t.Count), 0);
    std::vector<int64_t> namedFromHere(static_cast<std::size_t>(t.Count), 0);
    int64_t distinct = 0;
    for (int32_t l = t.Count - 1; l >= 0; --l) {
        const model::SheetLayer& layer = t.Layers[static_cast<std::size_t>(l)];
        if (layer.UseCount >= 1) {
            for (const model::SheetOp& e : SheetLayerEntries(layer)) {
                if (e.OpCode != model::SheetOpText) continue;
                ++copies[static_cast<std::size_t>(l)];
                char& seen = named[static_cast<std::size_t>(e.EntityIndex)];
                distinct += seen == 0 ? 1 : 0;
                seen = 1;
            }
        }
        namedFromHere[static_cast<std::size_t>(l)] = distinct;
    }
    int64_t made = 0;
    for (std::size_t l = 0; l < copies.size(); ++l) {
        if (made + namedFromHere[l] + copies[l] > kTextSlotLimit) return false;
        made += copies[l];
    }
    return true;
}

// True when every live entry of a layer in use names a handed-out record and no free list can hand
// out a record an entry still names: then every copy layer by layer holds its record as the open
// document has it, whatever slot it lands in.
bool CountWhenSound(const model::SheetStore& s, EntryCounts& n) {
    const model::SheetLayerTable& t = s.LayerTable;
    if (t.Count < 0 || t.Layers.size() < static_cast<std::size_t>(t.Count)) return false;
    for (int32_t l = 0; l < t.Count; ++l) {
        const model::SheetLayer& layer = t.Layers[static_cast<std::size_t>(l)];
        if (layer.UseCount >= 1 && layer.Count < 0) return false;
    }
    std::vector<char> onChain;
    const bool chainPlain = SunpouChainIsPlain(s.SheetSunpous, onChain);
    bool sound = true;
    auto names = [&](const auto& table, int32_t index, std::size_t& count) {
        ++count;
        sound = sound && SheetRecordAt(table, index) != nullptr;
    };
    std::size_t objects = 0;
    ForEachLiveEntryInUse(s, [&](const model::SheetOp& e) {
        // Compaction marks by the code without its top bit, copying by the whole code.
        sound = sound && e.OpCode >= 0;
        switch (static_cast<model::SheetOpCode>(e.OpCode)) {
            case model::SheetOpLine:
                return names(s.SheetLines, e.EntityIndex, n.lines);
            case model::SheetOpText:
                return names(s.SheetTexts, e.EntityIndex, n.texts);
            case model::SheetOpPolygon:
                return names(s.SheetPolygons, e.EntityIndex, n.polygons);
            case model::SheetOpArea:
                return names(s.SheetAreas, e.EntityIndex, n.areas);
            case model::SheetOpImage:
                return names(s.SheetImages, e.EntityIndex, n.images);
            case model::SheetOpSunpou:
                names(s.SheetSunpous, e.EntityIndex, n.sunpous);
                sound = sound && chainPlain && onChain[static_cast<std::size_t>(e.EntityIndex)] == 0;
                return;
            case model::SheetOpObject:
                return names(s.SheetObjects, e.EntityIndex, objects);
            case model::SheetOpGroup:
                return;
        }
    });
    return sound && TextCopiesFit(s);
}

// A stored table as the block writer numbers it: the records in the order the lists refer to them.
template <typename Record>
class ListOrderTable {
  public:
    explicit ListOrderTable(std::size_t expected) {
        table_.Records.clear();
        table_.Records.reserve(expected + 1);
    }
    int32_t Take(const model::SheetTable<Record>& from, int32_t index) {
        table_.Records.push_back(from.Records[static_cast<std::size_t>(index)]);
        return static_cast<int32_t>(table_.Records.size()) - 1;
    }
    model::SheetTable<Record> Finish() {
        table_.Count = static_cast<int32_t>(table_.Records.size());
        table_.Capacity = table_.Count;
        table_.FreeHead = -1;
        table_.Records.emplace_back();  // slot Capacity
        return std::move(table_);
    }

  private:
    model::SheetTable<Record> table_;
};

// Objects are not stored, but the slots their entries get are: their table goes through the same
// copies and compactions as layer by layer, with the marks kept as counts instead of being made again
// from every list.
class ObjectSlots {
  public:
    explicit ObjectSlots(model::SheetStore& store) : store_(store) {
        ForEachLiveEntryInUse(store, [&](const model::SheetOp& e) {
            if (e.OpCode == model::SheetOpObject) Hold(e.EntityIndex, 1);
        });
        Compact();
    }

    int32_t Copy(const model::SheetOp& e) {
        int32_t fresh = DuplicateSheetEntity(store_, e, e.EntityIndex);
        replaced_.push_back({e.EntityIndex, fresh});
        return fresh;
    }

    // A layer's copies are all made before its compaction, as layer by layer.
    void EndLayer() {
        if (replaced_.empty()) return;
        for (const Replaced& r : replaced_) {
            Hold(r.old, -1);
            Hold(r.fresh, 1);
        }
        replaced_.clear();
        Compact();
    }

  private:
    struct Replaced {
        int32_t old;
        int32_t fresh;
    };

    void Hold(int32_t index, int32_t by) {
        if (refs_.size() <= static_cast<std::size_t>(index))
            refs_.resize(static_cast<std::size_t>(index) + 1);
        refs_[static_cast<std::size_t>(index)] += by;
    }

    void Compact() {
        std::vector<int16_t> flags(static_cast<std::size_t>(std::max(store_.SheetObjects.Count, 0)) + 1, 0);
        for (std::size_t i = 0; i < flags.size() && i < refs_.size(); ++i) {
            if (refs_[i] > 0) flags[i] = -1;
        }
        CompactSheetObjects(store_, flags);
    }

    model::SheetStore& store_;
    std::vector<int32_t> refs_;
    std::vector<Replaced> replaced_;
};

// Builds the stored tables straight in list order, one walk over the lists.
class OnePass {
  public:
    OnePass(const model::SheetStore& live, const EntryCounts& n)
        : live_(live),
          out_(live),
          objects_(out_),
          lines_(n.lines),
          texts_(n.texts),
          polygons_(n.polygons),
          areas_(n.areas),
          images_(n.images),
          sunpous_(n.sunpous) {
        extras_.reserve(n.polygons + 1);
    }

    model::SheetStore Run() {
        const int16_t layerSlots = out_.LayerTable.Count;
        for (model::SheetLayerIndex l{0}; l.value() < layerSlots; ++l) {
            if (SheetLayerAt(out_, l).UseCount <= 0) continue;
            PackSheetLayer(out_, l, Compaction::Skip);
            model::SheetLayer& layer = SheetLayerAt(out_, l);
            for (model::SheetOp& e : SheetLayerEntries(layer)) e.EntityIndex = Copy(e);
            // The list a fresh layer would get: its highest index is the packed count.
            ResizeSheetLayer(layer, layer.Count);
            layer.Ops[static_cast<std::size_t>(layer.Count)] = model::SheetOp{};
            objects_.EndLayer();
        }
        out_.SheetLines = lines_.Finish();
        out_.SheetTexts = texts_.Finish();
        out_.SheetPolygons = polygons_.Finish();
        extras_.emplace_back();
        out_.SheetPolygonExtras = std::move(extras_);
        out_.SheetAreas = areas_.Finish();
        out_.SheetImages = images_.Finish();
        out_.SheetSunpous = sunpous_.Finish();
        return std::move(out_);
    }

  private:
    int32_t Copy(const model::SheetOp& e) {
        const int32_t i = e.EntityIndex;
        switch (static_cast<model::SheetOpCode>(e.OpCode)) {
            case model::SheetOpLine:
                return lines_.Take(live_.SheetLines, i);
            case model::SheetOpText:
                return texts_.Take(live_.SheetTexts, i);
            case model::SheetOpPolygon: {
                const std::vector<model::SheetPolygonExtra>& x = live_.SheetPolygonExtras;
                extras_.push_back(static_cast<std::size_t>(i) < x.size() ? x[static_cast<std::size_t>(i)]
                                                                         : model::SheetPolygonExtra{});
                return polygons_.Take(live_.SheetPolygons, i);
            }
            case model::SheetOpArea:
                return areas_.Take(live_.SheetAreas, i);
            case model::SheetOpImage:
                return images_.Take(live_.SheetImages, i);
            case model::SheetOpSunpou:
                return sunpous_.Take(live_.SheetSunpous, i);
            case model::SheetOpObject:
                return objects_.Copy(e);
            case model::SheetOpGroup:
                return i;
        }
        return i;  // codes of no table
    }

    const model::SheetStore& live_;
    model::SheetStore out_;
    ObjectSlots objects_;
    ListOrderTable<model::SheetLine> lines_;
    ListOrderTable<model::SheetText> texts_;
    ListOrderTable<model::SheetPolygon> polygons_;
    std::vector<model::SheetPolygonExtra> extras_;
    ListOrderTable<model::SheetArea> areas_;
    ListOrderTable<model::SheetImage> images_;
    ListOrderTable<model::SheetSunpou> sunpous_;
};

}  // namespace

bool RepacksInOnePass(const model::SheetStore& live) {
    EntryCounts n;
    return CountWhenSound(live, n);
}

model::SheetStore RepackSheetLayers(const model::SheetStore& live) {
    EntryCounts n;
    if (!CountWhenSound(live, n)) return RepackLayerByLayer(live);
    return OnePass(live, n).Run();
}

}  // namespace sheet
