/*
 * Builds one plan full of awkward layers, repacks its sheet store with RepackSheetLayers and
 * compares the result with the store it came from. The fixture draws on whichever layer is
 * current, so the order of its calls fixes the entry numbers and totals the tests rely on. One
 * test guards the input against change, one walks the layers slot by slot and compares live
 * entries through ExpectSameContents, and the last counts records to show that sharing and
 * leftovers are gone.
 */
#include "sheet/engine/sheet_repack.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>

#include "model/plan.h"
#include "model/records/kind_records.h"
#include "model/sheet_layer_slots.h"
#include "sheet/engine/sheet_books.h"
#include "sheet/engine/sheet_create.h"
#include "sheet/engine/sheet_group_build.h"
#include "sheet/engine/sheet_layers.h"
#include "sheet_fixture.h"

namespace {

using namespace sheet;
using model::Point;
using sheet_testing::FreeList;
using sheet_testing::Layer;

// A plan with the standing layers, a visible page, a never-dimmed layer, a symbol layer that two
// placed parts share (two uses), a free slot, entities shared between entries and layers, deleted
// entries and records nothing refers to.
struct RepackFixture {
    model::Plan plan;
    model::SheetLayerIndex page = model::kNoSheetLayer;
    model::SheetLayerIndex symbol = model::kNoSheetLayer;
    // Both records hold the slot number of `symbol`, a link kept outside the sheet store.
    std::array<model::RecordIndex, 2> parts{};

    RepackFixture() {
        model::SheetStore& s = plan.sheet;
        InitStandingSheetLayers(s);
        GetSheetBook(s, "平面図");
        page = model::FindSheetLayer(s, "平面図:ページ1");
        // The Add calls below name no layer and draw on the current one, so this has to come
        // first.
        model::SetCurSheetLayer(s, page);
        const std::array<Point, 3> triangle{{{0, 0}, {900, 0}, {0, 900}}};
        AddSheetLine(s, {0, 0}, {100, 0}, 1, 0, 0);
        AddSheetText(s, {0, 0}, {100, 50}, "居間", {"ＭＳ ゴシック", 9}, 0, 0);
        BeginSheetGroup(s);
        AddSheetPolygon(s, triangle, 3, 1, 2, 1, model::kSheetPolyClosed);
        AddSheetArea(s, {10, 10}, {500, 500});
        EndSheetGroup(s);
        // Entry 1 is the text, so this entry shares the text's record until repacking gives it one
        // of its own.
        AddSheetReference(s, model::SheetEntryIndex{1});
        AddSheetLine(s, {0, 0}, {0, 100}, 1, 0, 0);
        Layer(s, page).Ops[6].OpCode |= model::kSheetOpDeleted;  // its line is referred to by nothing

        auto dimmed = model::NewSheetLayer(s, "凡例");
        CopySheetLayer(s, page, dimmed);  // shares every entity with the page
        Layer(s, dimmed).Flags = model::kSheetLayerNeverDimmed;

        auto scratch = model::NewSheetLayer(s, "scratch");
        symbol = model::NewSheetLayer(s, ":b201");
        model::ReleaseSheetLayer(s, scratch);  // a free slot among the layers
        // Set by hand to match the two part records made below.
        Layer(s, symbol).UseCount = 2;
        model::SetCurSheetLayer(s, symbol);
        AddSheetText(s, {0, 0}, {100, 50}, "WC", {"ＭＳ ゴシック", 9}, 0, 0);
        AddSheetSegment(s, {0, 0}, {50, 50}, 1, 0, 1);
        for (int16_t i = 0; i < 2; ++i) {
            parts[static_cast<size_t>(i)] = model::NewGaikouPartRecord(plan, model::ElementIndex{i});
            plan.records.GaikouPartRecords[parts[static_cast<size_t>(i)]].SymbolSheet = symbol.value();
        }
        // Drawing the symbol left its layer current; the tests expect the page to be current in
        // the result.
        model::SetCurSheetLayer(s, page);
    }
};

// Compares the records behind two indices, which may differ because repacking renumbers them. A
// group header has no record to look up, so its EntityIndex itself must agree. An op code without
// a case gives false.
bool SameEntityAt(const model::SheetStore& a, const model::SheetStore& b, int16_t op, int32_t ia,
                  int32_t ib) {
    auto at = [](const auto& table, int32_t i) { return table.Records.at(static_cast<size_t>(i)); };
    switch (op) {
        case model::SheetOpLine:
            return at(a.SheetLines, ia) == at(b.SheetLines, ib);
        case model::SheetOpText:
            return at(a.SheetTexts, ia) == at(b.SheetTexts, ib);
        case model::SheetOpPolygon:
            // A polygon is spread over two tables that share one index, so both halves have to
            // match.
            return at(a.SheetPolygons, ia) == at(b.SheetPolygons, ib) &&
                   a.SheetPolygonExtras.at(static_cast<size_t>(ia)) ==
                       b.SheetPolygonExtras.at(static_cast<size_t>(ib));
        case model::SheetOpArea:
            return at(a.SheetAreas, ia) == at(b.SheetAreas, ib);
        case model::SheetOpGroup:
            return ia == ib;
    }
    return false;
}

// The layer's live entries in `out` match those of `live` one by one, entity contents included.
void ExpectSameContents(const model::SheetStore& live, const model::SheetStore& out,
                        model::SheetLayerIndex layer) {
    std::vector<model::SheetOp> before;
    // Deleted entries are dropped from the live side only, so one that survived into `out` would
    // make the sizes differ.
    for (const model::SheetOp& e : sheet_testing::Entries(live, layer))
        if (!e.IsDeleted()) before.push_back(e);
    std::vector<model::SheetOp> after = sheet_testing::Entries(out, layer);
    // A mismatch leaves this helper at once, which keeps the loop from indexing past the end of
    // `before`; the calling test goes on with its next layer.
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i].OpCode, before[i].OpCode);
        EXPECT_EQ(after[i].OpFlags, before[i].OpFlags);
        EXPECT_TRUE(SameEntityAt(live, out, before[i].OpCode, before[i].EntityIndex, after[i].EntityIndex))
            << i;
    }
}

TEST(SheetRepack, TheOpenDocumentIsNotTouched) {
    RepackFixture f;
    const model::SheetStore before = f.plan.sheet;
    model::SheetStore out = RepackSheetLayers(f.plan.sheet);
    EXPECT_EQ(f.plan.sheet, before);
    // Shows that repacking did some work: handing back a plain copy would fail here.
    EXPECT_NE(out, before);
}

TEST(SheetRepack, EveryLayerKeepsItsSlotFlagsUsesAndContents) {
    RepackFixture f;
    const model::SheetStore& live = f.plan.sheet;
    model::SheetStore out = RepackSheetLayers(live);
    EXPECT_EQ(out.CurSheetLayer, f.page);
    EXPECT_EQ(out.LayerTable.Count, live.LayerTable.Count);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ((std::array{out.PaperFrameLayer, out.PaperLayer, out.SiteSheetLayer}),
              (std::array{live.PaperFrameLayer, live.PaperLayer, live.SiteSheetLayer}));
    for (model::SheetLayerIndex i{0}; i.value() < live.LayerTable.Count; ++i) {
        SCOPED_TRACE(i);
        const model::SheetLayer& a = live.LayerTable.At(i);
        const model::SheetLayer& b = out.LayerTable.At(i);
        EXPECT_EQ(b.Name, a.Name);
        EXPECT_EQ(b.Flags, a.Flags);
        EXPECT_EQ(b.Scale, a.Scale);
        EXPECT_EQ(b.UseCount, a.UseCount);
        // A free slot still has its name, flags, scale and use count compared, but not its
        // entries.
        if (a.UseCount > 0) ExpectSameContents(live, out, i);
    }
    EXPECT_EQ(out.LayerTable.Layers[0].Flags, model::kSheetLayerTemplate);
    EXPECT_EQ(out.LayerTable.At(f.page).Flags, model::kSheetLayerVisible);
    // Follows the numbers in the part records into the new store. Were the free slot closed up,
    // they would no longer land on the symbol with its text and segment.
    for (model::RecordIndex part : f.parts) {
        const model::SheetLayerIndex layer{f.plan.records.GaikouPartRecords[part].SymbolSheet};
        EXPECT_EQ(out.LayerTable.At(layer).Name, ":b201");
        EXPECT_EQ(out.LayerTable.At(layer).Count, 2);
    }
}

TEST(SheetRepack, EntriesGetRecordsOfTheirOwnAndNothingUnreferencedIsLeft) {
    RepackFixture f;
    model::SheetStore out = RepackSheetLayers(f.plan.sheet);
    // Indices are collected per op code, since each kind of entity is numbered in its own table.
    std::map<int16_t, std::set<int32_t>> seen;
    size_t entries = 0;
    for (model::SheetLayerIndex i{0}; i.value() < out.LayerTable.Count; ++i) {
        if (out.LayerTable.At(i).UseCount == 0) continue;
        for (const model::SheetOp& e : sheet_testing::Entries(out, i)) {
            if (e.OpCode == model::SheetOpGroup) continue;
            ++entries;
            // The insertion reports false when an earlier entry of the same kind already uses the
            // record.
            EXPECT_TRUE(seen[e.OpCode].insert(e.EntityIndex).second)
                << "shared " << e.OpCode << ":" << e.EntityIndex;
        }
    }
    EXPECT_EQ(entries, 12u);  // page 5 (one a former reference), its copy 5, the symbol 2
    // Records in use plus records on the free list must make up the table's count; one that
    // neither reaches would break the sum.
    EXPECT_EQ(seen[model::SheetOpLine].size() + FreeList(out.SheetLines).size(),
              static_cast<size_t>(out.SheetLines.Count));
    EXPECT_EQ(seen[model::SheetOpText].size() + FreeList(out.SheetTexts).size(),
              static_cast<size_t>(out.SheetTexts.Count));
    EXPECT_EQ(seen[model::SheetOpPolygon].size() + FreeList(out.SheetPolygons).size(),
              static_cast<size_t>(out.SheetPolygons.Count));
}

}  // namespace
