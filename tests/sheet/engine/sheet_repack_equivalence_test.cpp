// The single-pass repack against repacking layer by layer, compared on the bytes of the sheet block,
// over random documents both sound and damaged.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/sheet_layer_slots.h"
#include "platform/byte_stream.h"
#include "sheet/engine/sheet_block_write.h"
#include "sheet/engine/sheet_compact.h"
#include "sheet/engine/sheet_create.h"
#include "sheet/engine/sheet_group_build.h"
#include "sheet/engine/sheet_layer_copy.h"
#include "sheet/engine/sheet_layers.h"
#include "sheet/engine/sheet_repack.h"
#include "sheet/engine/sheet_sunpou.h"
#include "sheet/engine/sheet_tables.h"
#include "sheet_fixture.h"

namespace {

using model::Point;
using model::SheetStore;

// Repacking as it was first written: each layer copied onto new records, the tables compacted after
// every layer.
SheetStore RepackLayerByLayer(const SheetStore& live) {
    // Works on a copy and leaves live untouched. The bytes it leads to are the reference for the
    // single pass, so the order of its steps is part of what is tested.
    SheetStore out = live;
    sheet::CompactSheetTables(out);
    for (model::SheetLayerIndex l{0}; l.value() < out.LayerTable.Count; ++l) {
        if (sheet::SheetLayerAt(out, l).UseCount <= 0) continue;
        sheet::PackSheetLayer(out, l, sheet::Compaction::Skip);
        std::vector<model::SheetOp> fresh =
            sheet::CopyLiveSheetEntries(out, l, sheet::EntityCopy::Duplicated);
        model::SheetLayer& layer = sheet::SheetLayerAt(out, l);
        // Emptied and then resized to the old Count, Ops gets blank slots with room for the
        // copies; Count is set to their number only after the copy.
        layer.Ops.clear();
        sheet::ResizeSheetLayer(layer, layer.Count);
        std::copy(fresh.begin(), fresh.end(), layer.Ops.begin());
        layer.Count = static_cast<int16_t>(fresh.size());
        // Lets go of the records that only the old entries named, before the next layer needs
        // slots for its copies.
        sheet::CompactSheetTables(out);
    }
    return out;
}

enum class Repack { AsSaved, LayerByLayer };

// The block's bytes, or the exception's message.
std::string BlockOf(const SheetStore& s, Repack repack) {
    // An exception becomes text like a result, so two ways of saving that both fail are equal only
    // when their messages agree. The "threw: " prefix is also what the last test looks for.
    try {
        platform::ByteWriter out;
        switch (repack) {
            case Repack::AsSaved:
                sheet::SaveSheetBlock(s, out);
                break;
            case Repack::LayerByLayer:
                sheet::WriteSheetBlockContents(sheet::SheetBlockContentsOfRepacked(RepackLayerByLayer(s)),
                                               out);
                break;
        }
        return out.ok() ? out.Take() : "writer failed: " + out.error()->message;
    } catch (const std::exception& e) {
        return std::string("threw: ") + e.what();
    }
}

// Builds a document from one seeded generator, so a failing seed can be run again alone. Each Pick
// and Chance takes from the same sequence: adding or moving one changes the documents that follow
// from a seed. Damage is called after Make and continues that sequence.
class RandomSheet {
  public:
    explicit RandomSheet(unsigned seed) : rng_(seed) {}

    SheetStore Make() {
        SheetStore s;
        sheet::InitStandingSheetLayers(s);
        const int layers = Pick(1, 7);
        for (int l = 0; l < layers; ++l) model::NewSheetLayer(s, "layer" + std::to_string(l));
        // Two rounds, so that the second adds to layers that may already have deleted entries and,
        // after a compaction, to tables with freed slots.
        for (int round = 0; round < 2; ++round) {
            for (model::SheetLayerIndex l{0}; l.value() < s.LayerTable.Count; ++l) {
                model::SetCurSheetLayer(s, l);
                for (int k = Pick(0, 12); k > 0; --k) AddSomething(s);
                if (s.GroupBuilding) sheet::EndSheetGroup(s);
            }
            DeleteSome(s);
            if (Chance(2)) sheet::CompactSheetTables(s);  // free slots for the second round
        }
        ShareAndRelease(s);
        model::SetCurSheetLayer(s, model::kNoSheetLayer);
        if (Chance(3)) sheet::AddSheetLine(s, {1, 1}, {2, 2}, 1, 0, 0);  // a loose entry
        return s;
    }

    // One damage a stored or edited document may carry.
    void Damage(SheetStore& s) {
        std::vector<model::SheetOp*> entries = LiveEntries(s);
        if (entries.empty()) return;
        // The reference points into a layer's Ops, which an append may move, so it is not to be
        // used after AppendSheetOp.
        model::SheetOp& e = *entries[static_cast<size_t>(Pick(0, static_cast<int>(entries.size()) - 1))];
        switch (Pick(0, 6)) {
            case 0:
                e.EntityIndex = -1;
                break;
            case 1:
                e.EntityIndex += Pick(1, 30);  // at or past the count, perhaps within the array
                break;
            case 2:
                // Sets the top bit, which turns the 16-bit code negative: 3 becomes -32765.
                e.OpCode = static_cast<int16_t>(e.OpCode | 0x8000);
                break;
            case 3: {  // a dimension named by an entry put on the free list
                int32_t d = sheet::AllocSheetSunpou(s);
                model::SheetLayerIndex layer{0};
                sheet::AppendSheetOp(s, model::SheetOpSunpou, d, layer);
                // The link to the old head is stored before the head changes, or the rest of the
                // free list would be lost. The record is then both in use and free.
                sheet::SetFreeLink(s.SheetSunpous.Records[static_cast<size_t>(d)], s.SheetSunpous.FreeHead);
                s.SheetSunpous.FreeHead = d;
                break;
            }
            case 4: {  // a looped dimension free list
                int32_t a = sheet::AllocSheetSunpou(s);
                int32_t b = sheet::AllocSheetSunpou(s);
                sheet::SetFreeLink(s.SheetSunpous.Records[static_cast<size_t>(a)], b);
                sheet::SetFreeLink(s.SheetSunpous.Records[static_cast<size_t>(b)], a);
                // Record a leads to b and b back to a, so a walk along the links meets no end. The
                // entry added below gives layer 0 a dimension whatever the document had.
                s.SheetSunpous.FreeHead = a;
                model::SheetLayerIndex layer{0};
                sheet::AppendSheetOp(s, model::SheetOpSunpou, e.EntityIndex, layer);
                break;
            }
            case 6: {  // a line in a slot not handed out, which copies may take first
                model::SheetLayerIndex last{static_cast<int16_t>(s.LayerTable.Count - 1)};
                sheet::AppendSheetOp(s, model::SheetOpLine, s.SheetLines.Count + Pick(0, 3), last);
                break;
            }
            case 5:
                s.SheetTexts.Count = 32760;  // copies would pass the text index limit
                s.SheetTexts.Capacity = 32760;
                s.SheetTexts.Records.resize(32761);
                break;
        }
    }

    bool Chance(int oneIn) { return Pick(1, oneIn) == 1; }
    // Both ends can come up, and lo must not exceed hi, so callers rule out an empty range first:
    // Damage returns when there are no live entries, and a reference needs l.Count > 0.
    int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

  private:
    // Skips released layers, deleted entries and group headers, so neither DeleteSome nor the
    // entry picked in Damage strikes a header. The pointers hold only while no Ops vector grows.
    static std::vector<model::SheetOp*> LiveEntries(SheetStore& s) {
        std::vector<model::SheetOp*> out;
        for (int16_t l = 0; l < s.LayerTable.Count; ++l) {
            model::SheetLayer& layer = sheet_testing::Layer(s, l);
            if (layer.UseCount < 1) continue;
            for (int16_t i = 0; i < layer.Count; ++i) {
                model::SheetOp& e = layer.Ops[static_cast<size_t>(i)];
                if (!e.IsDeleted() && e.OpCode != model::SheetOpGroup) out.push_back(&e);
            }
        }
        return out;
    }

    // Adds to the current layer, a line twice as often as any other choice. The random x goes into
    // positions and fields, so that a mix-up between records can show in the comparison.
    void AddSomething(SheetStore& s) {
        const int32_t x = Pick(0, 900);
        switch (Pick(0, 9)) {
            case 0:
            case 1:
                sheet::AddSheetLine(s, {x, 0}, {x + 10, 5}, 1, x, 0);
                break;
            case 2:
                sheet::AddSheetText(s, {x, 0}, {x + 90, 30}, Chance(2) ? "居間" : "WC", {"ＭＳ ゴシック", 9},
                                    0, 0);
                break;
            case 3: {
                const std::array<Point, 3> tri{{{x, 0}, {x + 50, 0}, {x, 40}}};
                model::SheetEntryIndex e =
                    sheet::AddSheetPolygon(s, tri, 3, 1, 2, 1, model::kSheetPolyClosed);
                // The extras share the polygon's index, which is read back from the new entry in
                // the current layer; e itself is a place in Ops, not in the table.
                s.SheetPolygonExtras
                    .at(static_cast<size_t>(
                        sheet::SheetLayerAt(s, s.CurSheetLayer).Ops.at(e.slot()).EntityIndex))
                    .Tag = x;
                break;
            }
            case 4:
                sheet::AddSheetArea(s, {x, 0}, {x + 30, 30});
                break;
            case 5: {
                int32_t i = sheet::AllocSheetImage(s);
                model::SheetImage& r = s.SheetImages.Records[static_cast<size_t>(i)];
                // Overwrites whatever an earlier user of the slot may have left.
                r = model::SheetImage{};
                r.Pos = {x, 0};
                r.Path = Chance(2) ? "画像\\a.bmp" : "";
                r.Pixels = {x, x + 1};
                sheet::AppendSheetOp(s, model::SheetOpImage, i);
                break;
            }
            case 6: {
                int32_t d = sheet::AllocSheetSunpou(s);
                model::SheetSunpou& r = s.SheetSunpous.Records[static_cast<size_t>(d)];
                r.Origin = {x, 0};
                r.BoxWidth = x + 1;
                r.Items = {{0.5f, std::to_string(x), 1, 0}};
                r.ItemCount = 1;
                sheet::AppendSheetOp(s, model::SheetOpSunpou, d);
                break;
            }
            case 7:
                sheet::AddSheetObject(s, {x, 0}, 10, 10, "box");
                break;
            case 8:
                // Opens a group or ends the open one, so groups are never nested here. A new group
                // gets a line at once and is not empty.
                if (s.GroupBuilding) {
                    sheet::EndSheetGroup(s);
                } else {
                    sheet::BeginSheetGroup(s);
                    sheet::AddSheetLine(s, {x, 1}, {x, 9}, 1, 0, 0);
                }
                break;
            case 9: {
                const model::SheetLayer& l = sheet::SheetLayerAt(s, s.CurSheetLayer);
                // With no entries Pick(0, -1) would have an empty range, and references are added
                // only outside a group.
                if (l.Count > 0 && !s.GroupBuilding)
                    sheet::AddSheetReference(
                        s, model::SheetEntryIndex{static_cast<int16_t>(Pick(0, l.Count - 1))});
                break;
            }
        }
        if (s.GroupBuilding && Chance(3)) sheet::EndSheetGroup(s);
    }

    void DeleteSome(SheetStore& s) {
        for (model::SheetOp* e : LiveEntries(s)) {
            if (Chance(5)) e->OpCode = static_cast<int16_t>(e->OpCode | model::kSheetOpDeleted);
        }
    }

    // Layers sharing every record, a layer of two uses and a released one.
    void ShareAndRelease(SheetStore& s) {
        const int16_t n = s.LayerTable.Count;
        if (Chance(2))
            sheet::CopySheetLayer(s, model::SheetLayerIndex{static_cast<int16_t>(Pick(0, n - 1))},
                                  model::SheetLayerIndex{static_cast<int16_t>(Pick(0, n - 1))});
        if (Chance(2)) sheet_testing::Layer(s, static_cast<int16_t>(Pick(0, n - 1))).UseCount = 2;
        if (Chance(3))
            model::ReleaseSheetLayer(s, model::SheetLayerIndex{static_cast<int16_t>(Pick(0, n - 1))});
    }

    std::mt19937 rng_;
};

TEST(SheetRepackEquivalence, OnePassStoresWhatLayerByLayerStores) {
    int onePass = 0;
    int layerByLayer = 0;
    for (unsigned seed = 1; seed <= 400; ++seed) {
        SCOPED_TRACE(seed);
        RandomSheet random(seed);
        SheetStore s = random.Make();
        // Every third seed, 133 of the 400, is marked for damage. The sound ones must all take the
        // single pass, so the layer-by-layer count can only come from the others.
        const bool damaged = seed % 3 == 0;
        if (damaged) random.Damage(s);
        (sheet::RepacksInOnePass(s) ? onePass : layerByLayer) += 1;
        if (!damaged) {
            EXPECT_TRUE(sheet::RepacksInOnePass(s));
        }
        // Taken after the damage: saving must leave even a damaged document as it was.
        const SheetStore before = s;
        ASSERT_EQ(BlockOf(s, Repack::AsSaved), BlockOf(s, Repack::LayerByLayer));
        EXPECT_TRUE(s == before);
    }
    // Both paths were compared.
    EXPECT_GT(onePass, 0);
    // Guards against a generator change that would leave one path without any document.
    EXPECT_GT(layerByLayer, 0);
}

// Texts up to the 16-bit index limit over a few or many layers. Layer by layer holds the records the
// later layers name while it copies a layer: over two layers it finds no slot for the first copy and
// fails, and so must the save; over many it fits, and the single pass is taken.
TEST(SheetRepackEquivalence, TextCopiesNearTheIndexLimitFailOrFitAsLayerByLayer) {
    const struct {
        int32_t texts;
        int16_t layers;
        bool fits;
    } cases[] = {{32768, 2, false}, {30000, 20, true}};
    // With 32768 texts the indices 0 to 32767 are all taken and the first copy finds none. With
    // 30000 over 20 layers a layer has 1500, so about 31500 records exist while it is copied,
    // still below 32768.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layers);
        SheetStore s;
        for (int16_t l = 0; l < c.layers; ++l) model::NewSheetLayer(s, "layer" + std::to_string(l));
        model::SheetTable<model::SheetText>& t = s.SheetTexts;
        t.Count = c.texts;
        t.Capacity = t.Count;
        t.Records.resize(static_cast<size_t>(t.Count) + 1);
        for (int32_t i = 0; i < t.Count; ++i) {
            // Splits the texts evenly; texts must divide by layers without a rest, or the last
            // ones could get a layer index past the table. Here 29999 / 1500 = 19, the last of 20.
            model::SheetLayerIndex layer{static_cast<int16_t>(i / (c.texts / c.layers))};
            sheet::AppendSheetOp(s, model::SheetOpText, i, layer);
        }
        EXPECT_EQ(sheet::RepacksInOnePass(s), c.fits);
        const std::string saved = BlockOf(s, Repack::AsSaved);
        // A failure must be an exception here, not a writer error, and only the first 40
        // characters of a large binary block go into the message.
        EXPECT_EQ(saved.rfind("threw: ", 0) == 0, !c.fits) << saved.substr(0, 40);
        EXPECT_EQ(saved, BlockOf(s, Repack::LayerByLayer));
    }
}

}  // namespace
