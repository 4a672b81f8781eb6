/*
 * Exercises SheetEngineServices as the plan reader and writer would: reset a plan's sheet
 * workspace, save its block, then load it into another plan. Loading depends on state in the plan
 * itself, namely the file version set beforehand.
 */
#include "sheet/engine/sheet_services_impl.h"

#include <gtest/gtest.h>

#include <string>

#include "model/plan.h"
#include "sheet_block_fixture.h"

namespace {

using namespace sheet_testing;

TEST(SheetEngineServices, ResetsTheWorkspaceAndSavesAndLoadsTheBlockOfAPlan) {
    sheet::SheetEngineServices services;
    model::Plan plan;
    services.ResetSheetWorkspace(plan);
    EXPECT_EQ(plan.sheet.LayerTable.Count, 3);
    EXPECT_EQ(plan.sheet.LayerTable.Layers.at(2).Name, "敷地図");

    plan.sheet = EveryKindStore();
    platform::ByteWriter out;
    services.SaveSheetBlock(plan, out);
    ASSERT_TRUE(out.ok());
    EXPECT_EQ(out.Bytes(), WriteBlock(plan.sheet));

    model::Plan read;
    services.ResetSheetWorkspace(read);
    // Further data follows the block, so the offset check proves that loading stops exactly where
    // the saved block ends.
    const std::string file = out.Bytes() + kNextBlock;
    platform::ByteReader in(file, "plan");
    ASSERT_TRUE(services.LoadSheetBlock(read, in).ok());
    EXPECT_EQ(in.Offset(), out.Size());
    EXPECT_EQ(read.sheet.BookTable, plan.sheet.BookTable);

    // Cutting the input after 40 bytes makes the load fail, and the plan must then keep the sheet
    // it already had.
    const model::SheetStore before = read.sheet;
    platform::ByteReader damaged(std::string_view(file).substr(0, 40), "plan");
    EXPECT_FALSE(services.LoadSheetBlock(read, damaged).ok());
    EXPECT_TRUE(read.sheet == before);
}

TEST(SheetEngineServices, TheFileVersionComesFromThePlanBeingRead) {
    sheet::SheetEngineServices services;
    // A "V2DT" block without layers or images: plans before version 19 stored no image section.
    Bytes b;
    b.Tag("V2DT");
    for (int i = 0; i < 3; ++i) b.I16(0).I16(0).I16(-1);
    b.I16(0).I16(0).I16(0).I16(0).I16(-1).I16(0).I16(0).I16(-1);
    b.I16(0).I16(0).I16(0).I16(0).I16(0).I16(0).Tag("END ");
    model::Plan plan;
    // The same bytes are read twice and only the plan's version differs: 18 expects no image
    // section and succeeds, 28 misses it and fails.
    for (int16_t v : {int16_t{18}, int16_t{28}}) {
        plan.wide.FileVersion = v;
        platform::ByteReader in(b.str(), "plan");
        EXPECT_EQ(services.LoadSheetBlock(plan, in).ok(), v < 19) << v;
    }
}

}  // namespace
