#include "model/plan_file/bihin_blocks.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "model/plan.h"
#include "plan_file_fixture.h"

namespace plan_file_test {
namespace {

using model::BihinRecord;
using model::Plan;

void AddFixture(Plan& plan, int16_t kind, int16_t code) {
    model::BihinCatalog& c = plan.bihin;
    if (c.BihinCount == c.BihinCapacity) {
        c.BihinCapacity = static_cast<int16_t>(c.BihinCapacity + 10);
        c.BihinTable.resize(static_cast<size_t>(c.BihinCapacity) + 1);
    }
    BihinRecord& r = c.BihinTable[static_cast<size_t>(c.BihinCount++)];
    r.Name = "備品" + std::to_string(code);
    r.Code = code;
    r.Kind = kind;
    r.Right = 600;
    r.Uses = 2;
}

// The legacy table grows four items at a time and carries only the kinds 0 to 12.
TEST(BihinBlocks, LegacyTableIsRebuiltFromTheFixtureTable) {
    Plan plan;
    platform::ByteWriter empty;
    model::WriteBihinKindTable(plan, empty);
    // 13 entries of a count, three empty texts and an array of one empty item.
    EXPECT_EQ(empty.Size(), 13u * (2 + 6 + 10 + 28));

    for (int i = 0; i < 4; ++i) AddFixture(plan, 3, static_cast<int16_t>(200 + i));
    for (int i = 0; i < 5; ++i) AddFixture(plan, 12, static_cast<int16_t>(210 + i));
    AddFixture(plan, model::BihinKindText, 230);
    model::BuildLegacyBihinKinds(plan);
    const auto& kinds = plan.bihinKinds.LegacyBihinKinds;
    EXPECT_EQ(kinds[3].Count, 4);
    EXPECT_EQ(kinds[3].Items.size(), 5u);
    EXPECT_EQ(kinds[12].Count, 5);
    EXPECT_EQ(kinds[12].Items.size(), 9u);
    EXPECT_EQ(kinds[0].Items.size(), 1u);
    EXPECT_EQ(kinds[3].Items[1].Name, "備品201");
    EXPECT_EQ(kinds[3].Items[1].Uses, 2);
    EXPECT_EQ(kinds[3].Items[1].Code, 0);

    plan.bihinKinds.LegacyBihinKinds[5].Section = "洗面";
    platform::ByteWriter out;
    model::WriteBihinKindTable(plan, out);
    Plan read;
    platform::ByteReader in(out.Bytes());
    ASSERT_TRUE(model::ReadBihinKindTable(read, in));
    EXPECT_EQ(in.Remaining(), 0u);
    EXPECT_EQ(read.bihinKinds.LegacyBihinKinds, plan.bihinKinds.LegacyBihinKinds);
}

// The fixture table comes back whole; the kinds stored with it are read past.
TEST(BihinBlocks, FixtureBlockCarriesTheTableAndPassesTheKinds) {
    Plan plan;
    for (int i = 0; i < 11; ++i) AddFixture(plan, 1, static_cast<int16_t>(200 + i));
    model::BihinKind kind;
    kind.Name = "キッチン";
    kind.Members = {0, 1, 2, 3, 4, 0};
    kind.MemberCount = 5;
    plan.bihinKinds.BihinKinds = {kind, model::BihinKind{}};
    plan.bihinKinds.BihinKindCount = 1;
    platform::ByteWriter out;
    model::WriteBihinBlock(plan, out);
    // K, then the kind: four texts ("キッチン" is 8 bytes), its members as an array of 6, their count.
    const std::string& b = out.Bytes();
    const size_t members = 2 + 2 + (2 + 8) + 2 + 2;
    EXPECT_EQ(GetInt16(b, members), 1);
    EXPECT_EQ(b.substr(members + 2, 8), std::string("\x06\0\0\0\0\0\0\0", 8));
    EXPECT_EQ(GetInt16(b, members + 10 + 12), 5);
    EXPECT_EQ(GetInt16(b, members + 10 + 12 + 2 + 8), 0);  // the spare kind has no member array

    Plan read;
    platform::ByteReader in(b);
    ASSERT_TRUE(model::ReadBihinBlock(read, in));
    EXPECT_EQ(in.Remaining(), 0u);
    EXPECT_EQ(read.bihin.BihinCount, 11);
    EXPECT_EQ(read.bihin.BihinCapacity, 20);
    EXPECT_EQ(read.bihin.BihinTable[10].Name, "備品210");
    EXPECT_EQ(read.bihinKinds.BihinKindCount, 0);

    std::string damaged = b;
    damaged.resize(damaged.size() - 5);
    platform::ByteReader cut(damaged);
    EXPECT_FALSE(model::ReadBihinBlock(read, cut));
    EXPECT_EQ(read.bihin.BihinCount, 11);
}

// Every field of a kind and of a fixture record holds a value of its own; the block is laid out as the
// file's table lists them, and the record comes back field by field.
TEST(BihinBlocks, EveryFieldOfAKindAndAFixtureHasItsPlace) {
    Plan plan;
    model::BihinKind kind;
    kind.Icon = "i";
    kind.Name = "n";
    kind.Section = "s";
    kind.Folder = "f";
    kind.MemberCount = 7;
    plan.bihinKinds.BihinKinds = {kind};
    plan.bihinKinds.BihinKindCount = 0;
    BihinRecord r;
    r.Name = "a";
    r.Symbol = "b";
    r.Part = "c";
    r.Code = 1;
    r.Left = 2;
    r.Top = 3;
    r.Right = 4;
    r.Bottom = 5;
    r.Height = 6;
    r.Reserved1 = 7;
    r.Uses = 8;
    r.Flags = 9;
    r.Kind = 10;
    r.Param1 = 11;
    r.Param2 = 12;
    r.Param3 = 13;
    r.Param4 = 14;
    r.Param5 = 15;
    r.Reserved2 = 16;
    plan.bihin.BihinTable = {r};
    plan.bihin.BihinCount = 1;
    plan.bihin.BihinCapacity = 0;
    platform::ByteWriter out;
    model::WriteBihinBlock(plan, out);

    platform::ByteWriter expected;
    expected.WriteInt16(0);
    for (const char* t : {"i", "n", "s", "f"}) expected.WriteText(t, "kind");
    expected.WriteInt16(0);  // no member array
    expected.WriteInt16(7);
    for (int16_t v : {1, 0, -1}) expected.WriteInt16(v);
    for (const char* t : {"a", "b", "c"}) expected.WriteText(t, "fixture");
    expected.WriteInt16(1);
    for (int32_t v : {2, 3, 4, 5, 6}) expected.WriteInt32(v);
    expected.WriteInt16(7);
    expected.WriteInt32(8);
    for (int16_t v : {9, 10, 11}) expected.WriteInt16(v);
    expected.WriteInt32(12);
    expected.WriteInt32(13);
    expected.WriteInt16(14);
    expected.WriteInt32(15);
    expected.WriteInt32(16);
    EXPECT_EQ(out.Bytes(), expected.Bytes());

    Plan read;
    platform::ByteReader in(out.Bytes());
    ASSERT_TRUE(model::ReadBihinBlock(read, in));
    const BihinRecord& b = read.bihin.BihinTable.at(0);
    EXPECT_EQ(std::tie(b.Name, b.Symbol, b.Part), std::tie(r.Name, r.Symbol, r.Part));
    EXPECT_EQ(
        std::tie(b.Code, b.Left, b.Top, b.Right, b.Bottom, b.Height, b.Reserved1, b.Uses, b.Flags, b.Kind),
        std::tie(r.Code, r.Left, r.Top, r.Right, r.Bottom, r.Height, r.Reserved1, r.Uses, r.Flags, r.Kind));
    EXPECT_EQ(std::tie(b.Param1, b.Param2, b.Param3, b.Param4, b.Param5, b.Reserved2),
              std::tie(r.Param1, r.Param2, r.Param3, r.Param4, r.Param5, r.Reserved2));
}

}  // namespace
}  // namespace plan_file_test
