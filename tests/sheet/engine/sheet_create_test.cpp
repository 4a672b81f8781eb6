/*
 * Checks how entries are added to a sheet store and how the tables beneath hand out their records.
 * A call such as AddSheetText fills a record in the table of its kind, then appends an op that
 * points to it to the current page, or to OpList when no page is current. The returned
 * SheetEntryIndex is a position among the page's ops, while EntityIndex is a position in one
 * kind's table, so the two part as soon as kinds mix. DuplicateSheetEntity and the Alloc functions
 * work on the tables and return record indices. The refusal and text limit tests compare the whole
 * store with a copy taken before the call.
 */
#include "sheet/engine/sheet_create.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>

#include "platform/run_time_error.h"
#include "sheet/engine/sheet_duplicate.h"
#include "sheet/engine/sheet_tables.h"
#include "sheet_fixture.h"

namespace {

using namespace sheet;
using model::Point;
using sheet_testing::Entries;
using sheet_testing::StoreWithPage;

TEST(SheetCreate, RefusedCreationsChangeNothing) {
    const std::array<Point, 3> collinear{{{0, 0}, {100, 100}, {200, 200}}};
    const std::array<Point, 3> triangle{{{0, 0}, {100, 0}, {0, 100}}};
    struct Case {
        const char* name;
        // Lambdas without captures convert to this plain function pointer. Each gets both point
        // arrays, the collinear one first, and uses the one it needs.
        model::SheetEntryIndex (*make)(model::SheetStore&, std::span<const Point>, std::span<const Point>);
        model::SheetEntryIndex expected;
    };
    const Case cases[] = {
        {"empty text",
         [](model::SheetStore& s, auto, auto) {
             // Gives entry 0, not kNoSheetEntry. The first entry on an empty page has index 0 too,
             // so only the store comparison shows that nothing was added.
             return AddSheetText(s, {0, 0}, {10, 10}, "", {"明朝", 10}, 0, 0);
         },
         model::SheetEntryIndex{0}},
        {"collinear polygon",
         [](model::SheetStore& s, auto c, auto) { return AddSheetPolygon(s, c, 3, 0, 0, 1, 1); },
         model::kNoSheetEntry},
        {"two-point polygon",
         [](model::SheetStore& s, auto, auto t) { return AddSheetPolygon(s, t, 2, 0, 0, 1, 1); },
         model::kNoSheetEntry},
        {"segment of one point",
         [](model::SheetStore& s, auto, auto) {
             return AddSheetSegment(s, {5, 5}, {5, 5}, 1, 0, 0);
         },
         model::kNoSheetEntry},
        {"area of one point",
         [](model::SheetStore& s, auto, auto) {
             return AddSheetArea(s, {7, 8}, {7, 8});
         },
         model::kNoSheetEntry},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model::SheetStore s = StoreWithPage();
        const model::SheetStore before = s;
        EXPECT_EQ(c.make(s, collinear, triangle), c.expected);
        EXPECT_EQ(s, before);
    }
}

TEST(SheetCreate, EntitiesAreFilledAndAppendedLast) {
    model::SheetStore s = StoreWithPage();
    // The corners are sorted on each axis by itself: x 300 and 100 are swapped, y 50 and 400
    // already ascend.
    EXPECT_EQ(AddSheetArea(s, {300, 50}, {100, 400}), model::SheetEntryIndex{0});
    const model::SheetArea& a = s.SheetAreas.Records[0];
    EXPECT_EQ((std::array{a.X1, a.Y1, a.X2, a.Y2}), (std::array{100, 50, 300, 400}));

    EXPECT_EQ(AddSheetText(s, {0, 0}, {500, 200}, "居間", {"ＭＳ ゴシック", 10.123456, true}, 255, 2),
              model::SheetEntryIndex{1});
    const model::SheetText& t = s.SheetTexts.Records[0];
    // The size is rounded to four decimals: 10.123456 becomes 10.1235.
    EXPECT_EQ(t.FontSize, 10.1235f);
    // A set flag is stored as -1, not 1, so a comparison with 1 would miss it.
    EXPECT_EQ(t.Bold, -1);
    EXPECT_EQ(t.Italic, 0);
    EXPECT_EQ(s.FontPool.Names[t.FontIndex], "ＭＳ ゴシック");

    const std::array<Point, 4> square{{{0, 0}, {100, 0}, {100, 100}, {0, 100}}};
    EXPECT_EQ(AddSheetPolygon(s, square, 4, 1, 2, 3, model::kSheetPolyClosed), model::SheetEntryIndex{2});
    const model::SheetPolygon& p = s.SheetPolygons.Records[0];
    // Four corners give five stored points and as many vertex flags; index 3 still holds the last
    // corner given.
    EXPECT_EQ(p.Points.size(), 5u);
    EXPECT_EQ(p.Points[3], (Point{0, 100}));
    EXPECT_EQ(s.SheetPolygonExtras[0].VertexFlags.size(), 5u);

    EXPECT_EQ(AddSheetSegment(s, {1, 2}, {3, 4}, 2, 0xFF00, 3), model::SheetEntryIndex{3});
    // The segment is entry 3 on the page but record 1 among the polygons, after the square. Its
    // zero flags leave it open.
    EXPECT_EQ(s.SheetPolygons.Records[1].PointCount, 2);
    EXPECT_EQ(s.SheetPolygons.Records[1].PolyFlags, 0);
    EXPECT_EQ(s.SheetPolygonExtras[1].DashStyle, 3);

    EXPECT_EQ(AddSheetObject(s, {0, 0}, 10, 10, "TextBox"), model::SheetEntryIndex{4});
    std::vector<int16_t> ops;
    for (const model::SheetOp& e : Entries(s, 0)) ops.push_back(e.OpCode);
    EXPECT_EQ(ops, (std::vector<int16_t>{7, 2, 5, 5, 10}));
}

TEST(SheetCreate, WithoutCurrentLayerEntriesGoToTheLooseList) {
    model::SheetStore s;
    // i changes the end point, so that each line is distinct; even i = 0 runs from (0,0) to (0,1)
    // and is not a single point. The result stays 0 because the entries join no page.
    for (int i = 0; i < 21; ++i)
        EXPECT_EQ(AddSheetLine(s, {0, 0}, {i, 1}, 1, 0, 0), model::SheetEntryIndex{0});
    EXPECT_EQ(s.OpList.Count, 21);
    // One entry past 20 shows a capacity of 40, so the list grows in blocks and not entry by
    // entry.
    EXPECT_EQ(s.OpList.Capacity, 40);
    EXPECT_EQ(s.OpList.Ops[20].EntityIndex, 20);
}

TEST(SheetCreate, FontPoolIsExactAndGrowsByFive) {
    model::SheetStore s;
    const char* names[] = {"a", "b", "A", "c", "d", "e"};
    // "a" and "A" get indices of their own, 0 and 2, so names are compared with regard to case.
    // The sixth name passes the first block of five.
    for (int16_t i = 0; i < 6; ++i) EXPECT_EQ(GetSheetFontIndex(s, names[i]), i);
    EXPECT_EQ(s.FontPool.Capacity, 10);
    EXPECT_EQ(GetSheetFontIndex(s, "A"), 2);
}

TEST(SheetCreate, ReferencesShareTheirEntity) {
    model::SheetStore s = StoreWithPage();
    AddSheetLine(s, {0, 0}, {9, 9}, 1, 0, 0);
    AddSheetLine(s, {1, 1}, {9, 9}, 1, 0, 0);
    // The reference adds an op only: it copies the code and entity index of entry 1, and the line
    // table keeps its two records.
    EXPECT_EQ(AddSheetReference(s, model::SheetEntryIndex{1}), model::SheetEntryIndex{2});
    const model::SheetOp r = Entries(s, 0)[2];
    EXPECT_EQ(r.OpCode, model::SheetOpLine);
    EXPECT_EQ(r.EntityIndex, 1);
    EXPECT_EQ(r.OpFlags, model::kSheetOpReference);
    EXPECT_EQ(s.SheetLines.Count, 2);
}

TEST(SheetCreate, DuplicatesShareNothingWithTheSource) {
    model::SheetStore s = StoreWithPage();
    AddSheetText(s, {0, 0}, {1, 1}, "元", {"f", 9}, 0, 0);
    model::SheetOp text = Entries(s, 0)[0];
    int32_t copy = DuplicateSheetEntity(s, text, text.EntityIndex);
    EXPECT_EQ(copy, 1);
    s.SheetTexts.Records[1].Text = "写";
    EXPECT_EQ(s.SheetTexts.Records[0].Text, "元");

    const std::array<Point, 3> triangle{{{0, 0}, {100, 0}, {0, 100}}};
    AddSheetPolygon(s, triangle, 3, 0, 0, 1, 1);
    s.SheetPolygonExtras[0].Strings = {"x"};
    model::SheetOp polygon = Entries(s, 0)[1];
    int32_t polyCopy = DuplicateSheetEntity(s, polygon, polygon.EntityIndex);
    // A polygon lives in two parallel tables under one index, so a copy must carry both the record
    // and its extra.
    EXPECT_EQ(s.SheetPolygons.Records[polyCopy], s.SheetPolygons.Records[0]);
    EXPECT_EQ(s.SheetPolygonExtras[polyCopy].Strings, std::vector<std::string>{"x"});

    const model::SheetOp group{model::SheetOpGroup, 7, 0, 0};
    const model::SheetOp deleted{model::SheetOpLine | model::kSheetOpDeleted, 3, 0, 0};
    // Groups and deleted entries get back the index passed in, and no record is made. The line
    // table is empty here, so 3 names no record at all.
    EXPECT_EQ(DuplicateSheetEntity(s, group, 7), 7);
    EXPECT_EQ(DuplicateSheetEntity(s, deleted, 3), 3);
}

TEST(SheetTables, GrowByTenAndReuseFreeSlotsFirst) {
    model::SheetStore s;
    for (int32_t i = 0; i < 11; ++i) EXPECT_EQ(AllocSheetPolygon(s), i);
    EXPECT_EQ(s.SheetPolygons.Capacity, 20);
    // The extras keep one element more than the capacity.
    EXPECT_EQ(s.SheetPolygonExtras.size(), 21u);
    // The free slot's Width holds the link to the next free one, and -1 ends the chain, so taking
    // slot 4 empties the list.
    s.SheetPolygons.Records[4].Width = -1;  // a free list of one slot
    s.SheetPolygons.FreeHead = 4;
    EXPECT_EQ(AllocSheetPolygon(s), 4);
    EXPECT_EQ(s.SheetPolygons.FreeHead, -1);
    // Reusing slot 4 left the count at 11, so the next new record is 11.
    EXPECT_EQ(AllocSheetPolygon(s), 11);

    s.SheetLines.FreeHead = 55;  // damaged: names no handed-out slot
    EXPECT_EQ(AllocSheetLine(s), 0);
    EXPECT_EQ(s.SheetLines.FreeHead, -1);
}

TEST(SheetTables, TextIndicesStopAt32767) {
    model::SheetStore s;
    s.SheetTexts.Count = 32768;
    // Spare capacity keeps growth out of the test: the refusal comes from the index alone, as
    // 32768 does not fit a signed 16-bit field.
    s.SheetTexts.Capacity = 32770;
    s.SheetTexts.Records.resize(32771);
    const model::SheetStore before = s;
    EXPECT_THROW(AllocSheetText(s), platform::RunTimeError);
    EXPECT_EQ(s, before);
    s.SheetTexts.Count = 32767;
    EXPECT_EQ(AllocSheetText(s), 32767);
}

TEST(SheetTables, ElementListsStopAt16Bits) {
    model::SheetStore s = StoreWithPage();
    model::SheetLayer& page = s.LayerTable.Layers[0];
    page.Ops.resize(32768);
    // The page is full at the largest signed 16-bit count; one more entry would need 32768.
    page.Count = page.Capacity = 32767;
    EXPECT_THROW(AppendSheetOp(s, model::SheetOpLine, 0), platform::RunTimeError);
    EXPECT_EQ(page.Count, 32767);
    EXPECT_EQ(page.Capacity, 32767);
}

}  // namespace
