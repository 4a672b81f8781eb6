/*
 * Checks groups built step by step: a begin call opens a header, entries added meanwhile become
 * its members, and the end call settles the header's count. Short scripts drive these calls, and
 * the resulting list is compared as text. The open groups live on a stack in the store, which must
 * be empty again once each begin has met its end.
 */
#include "sheet/engine/sheet_group_build.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sheet/engine/sheet_create.h"
#include "sheet_fixture.h"

namespace {

using namespace sheet;

// Runs a script: '(' begins a group, ')' ends one, 'l' adds a line. Returns the entries as text:
// "G<count>" for a header, "l" for a line, with "*" on members.
std::string Build(model::SheetStore& s, std::string_view script) {
    for (char c : script) {
        if (c == '(') BeginSheetGroup(s);
        if (c == ')') EndSheetGroup(s);
        if (c == 'l') AddSheetLine(s, {0, 0}, {1, 1}, 1, 0, 0);
    }
    std::string out;
    for (const model::SheetOp& e : sheet_testing::Entries(s, s.CurSheetLayer)) {
        if (!out.empty()) out += ' ';
        out += e.OpCode == model::SheetOpGroup ? "G" + std::to_string(e.EntityIndex) : "l";
        if (e.OpFlags & model::kSheetOpMember) out += '*';
    }
    return out;
}

TEST(SheetGroupBuild, HeadersCountTheirWholeSubtree) {
    struct Case {
        const char* script;
        const char* entries;
    } cases[] = {
        {"(l(ll)l)", "G5 l* G2* l* l* l*"},
        {"()", ""},
        {"l()l", "l l"},
        {"(l()l)", "G2 l* l*"},
        {"(()l)", "G1 l*"},
        {"((l))", "G2 G1* l*"},
        {"(l)(l)", "G1 l* G1 l*"},
        {"(l(l(l(l(l(l(l)))))))", "G13 l* G11* l* G9* l* G7* l* G5* l* G3* l* G1* l*"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        model::SheetStore s = sheet_testing::StoreWithPage();
        EXPECT_EQ(Build(s, c.script), c.entries);
        EXPECT_FALSE(s.GroupBuilding);
        EXPECT_EQ(s.GroupStack.Depth, 0);
    }
}

TEST(SheetGroupBuild, DeepNestingGrowsTheStackByFive) {
    model::SheetStore s = sheet_testing::StoreWithPage();
    // Seven open groups need more than five places, so the stack grows to ten.
    std::string script = std::string(7, '(') + "l" + std::string(7, ')');
    EXPECT_EQ(Build(s, script), "G7 G6* G5* G4* G3* G2* G1* l*");
    EXPECT_EQ(s.GroupStack.Capacity, 10);
}

TEST(SheetGroupBuild, EndWithoutCurrentLayerTouchesNoLayer) {
    model::SheetStore s;
    BeginSheetGroup(s);
    EndSheetGroup(s);
    EXPECT_FALSE(s.GroupBuilding);
    EXPECT_EQ(s.OpList.Count, 1);
}

}  // namespace
