/*
 * Checks how grid file text becomes a table of grid types, and what is used when no valid type
 * comes out. A type is a base size line, an origin line and division lines that begin with a
 * blank. The tests pass text to ReadGridTypes or put a file in a data folder for LoadGridTypes,
 * then flatten the filled GridState through TypesOf and compare plain values.
 */
#include "editor/input/grid_types_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "model/grid_pitch.h"
#include "model/plan.h"
#include "support/scripted_prompt.h"
#include "support/temp_dir.h"

namespace editor_testing {
namespace {

using model::Point;

struct GridType {
    int16_t baseSize;
    Point origin;
    std::vector<int16_t> divisions;

    friend bool operator==(const GridType&, const GridType&) = default;
};

// Walks the first GridTypeCount[0] records, because the table itself is longer: two types in use
// can sit in a vector of three.
std::vector<GridType> TypesOf(const model::GridState& grid) {
    std::vector<GridType> out;
    for (int16_t i = 0; i < grid.GridTypeCount[0]; ++i) {
        const model::GridRecord& r = grid.GridTypes[static_cast<size_t>(i)];
        EXPECT_EQ(r.Divisors.size(), static_cast<size_t>(r.DivCount) + 1)
            << "a spare slot after the divisions";
        EXPECT_EQ(r.OriginCount, 1);
        EXPECT_EQ(r.Origins.size(), 2u);
        // DivCount bounds the copy, so the spare slot stays out: with DivCount 3, four slots give
        // three divisions.
        out.push_back({r.BaseSize, r.Origins[0], {r.Divisors.begin(), r.Divisors.begin() + r.DivCount}});
    }
    return out;
}

// googletest finds this by argument-dependent lookup, so it must stay in GridType's namespace.
void PrintTo(const GridType& t, std::ostream* os) {
    *os << t.baseSize << " (" << t.origin.x << ", " << t.origin.y << ") [";
    for (int16_t d : t.divisions) *os << " " << d;
    *os << " ]";
}

// The example of nine lines: its last line, a base size with nothing after it, is not read.
TEST(GridTypesFile, ReadsTheTypesOfTheExample) {
    model::GridState grid;
    editor::ReadGridTypes("910\r\n0,0\r\n 2\r\n1000\r\n0,0\r\n 1\r\n 2\r\n 4\r\n0\r\n", grid);
    EXPECT_EQ(TypesOf(grid), (std::vector<GridType>{{910, {0, 0}, {2}}, {1000, {0, 0}, {1, 2, 4}}}));
    // Index 1 is the capacity, index 0 the number in use; the vector holds one slot more than the
    // capacity, here 2 + 1.
    EXPECT_EQ(grid.GridTypeCount[1], 2);
    EXPECT_EQ(grid.GridTypes.size(), 3u);
    EXPECT_EQ(grid.CurGridType, 0);
}

struct FileCase {
    std::string name;
    std::string text;
    std::vector<GridType> types;
};

// A fault inside a type discards that whole type, not just the bad line. A type without a division
// line gets the single division 1, so 910 comes out with {1} when the unindented 3 opens the next
// type.
TEST(GridTypesFile, ReadsUpToTheFirstFaultAndKeepsWhatCameBefore) {
    const std::vector<FileCase> cases{
        {"a blank line is the next base size, and stops",
         "910\n0,0\n 2\n\n1000\n0,0\n 1\n",
         {{910, {0, 0}, {2}}}},
        {"blanks around the origin's values", "455\n455 , -910\n 1\n", {{455, {455, -910}, {1}}}},
        {"an origin without a comma stops", "910\n0,0\n 2\n455\n455\n 1\n", {{910, {0, 0}, {2}}}},
        {"blanks around a division", "910\n0,0\n  3\n 3 \n", {{910, {0, 0}, {3, 3}}}},
        {"a division without its blank starts a type",
         "910\n0,0\n3\n0,0\n 1\n",
         {{910, {0, 0}, {1}}, {3, {0, 0}, {1}}}},
        {"an origin on the last line: one division of 1", "910\n10,20", {{910, {10, 20}, {1}}}},
        {"halves to even", "910.5\n0.5,1.5\n 2.5\n", {{910, {0, 2}, {2}}}},
        {"a value beyond 16 bits stops", "910\n0,0\n 2\n40000\n0,0\n 1\n", {{910, {0, 0}, {2}}}},
        {"a division beyond 16 bits stops", "910\n0,0\n 99999\n", {}},
        {"text that is no number stops", "910\n0,0\n 2\n1000\n0,0\n two\n", {{910, {0, 0}, {2}}}},
        {"a module of 0 is refused", "0\n0,0\n 1\n910\n0,0\n 1\n", {}},
        {"line ends CR alone", "910\r0,0\r 2\r", {{910, {0, 0}, {2}}}},
        {"a file of a single line", "910\n", {}},
        {"an empty file", "", {}},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.name);
        model::GridState grid;
        editor::ReadGridTypes(c.text, grid);
        EXPECT_EQ(TypesOf(grid), c.types);
    }
}

TEST(GridTypesFile, SixTypesGrowTheTableTwoAtATime) {
    std::string text;
    model::GridState grid;
    std::vector<int16_t> capacities;
    for (int i = 1; i <= 6; ++i) {
        text += std::to_string(100 * i) + "\n0,0\n 1\n";
        // The text gains one type per pass while the grid starts empty, so each capacity comes
        // from one whole read: five types need 6.
        grid = {};
        editor::ReadGridTypes(text + "end", grid);
        capacities.push_back(grid.GridTypeCount[1]);
    }
    EXPECT_EQ(capacities, (std::vector<int16_t>{2, 2, 4, 4, 6, 6}));
    EXPECT_EQ(grid.GridTypeCount[0], 6);
    EXPECT_EQ(grid.GridTypes.size(), 7u);
    EXPECT_EQ(TypesOf(grid).back(), (GridType{600, {0, 0}, {1}}));
}

// Member order matters: settings takes its path from dir, and app is given prompt and settings, so
// those are built first.
struct Load {
    testing_support::TempDir dir;
    testing_support::ScriptedPrompt prompt;
    platform::SettingsStore settings{dir / "settings.ini"};
    model::App app{prompt, settings};
    model::GridState grid;
    Load() { app.dataFolder = dir / "data"; }
};

TEST(LoadGridTypes, ReadsGridTxtOfTheDataFolder) {
    Load l;
    testing_support::WriteFile(l.dir / "data" / "grid.txt", "1000\n0,0\n 1\n 2\n");
    editor::LoadGridTypes(l.app, l.grid);
    EXPECT_EQ(TypesOf(l.grid), (std::vector<GridType>{{1000, {0, 0}, {1, 2}}}));
    EXPECT_TRUE(l.prompt.shown.empty());
}

TEST(LoadGridTypes, TheShippedFileHoldsTheShakuAndMetreModules) {
    Load l;
    // Reads from the source tree, so an edit of that data file has to be matched in the list
    // below.
    l.app.dataFolder = std::filesystem::path(KEST_SOURCE_DIR) / "data" / "data";
    editor::LoadGridTypes(l.app, l.grid);
    EXPECT_EQ(TypesOf(l.grid),
              (std::vector<GridType>{{910, {0, 0}, {1, 2, 3, 4}}, {1000, {0, 0}, {1, 2, 4}}}));
}

// Without a valid type the grid still has a module to snap to.
TEST(LoadGridTypes, WithoutATypeTheBuiltInOneIsUsed) {
    // The first entry is a marker for writing no file at all.
    for (const std::string content : {"<none>", "", "abc\n0,0\n 1\n"}) {
        SCOPED_TRACE(content);
        Load l;
        if (content != "<none>") testing_support::WriteFile(l.dir / "data" / "grid.txt", content);
        editor::LoadGridTypes(l.app, l.grid);
        EXPECT_EQ(TypesOf(l.grid), (std::vector<GridType>{{910, {0, 0}, {1}}}));
        EXPECT_TRUE(l.prompt.shown.empty());

        // Base size 910 with the division 1 gives a snap step of 910.
        model::Plan plan;
        plan.grid = l.grid;
        model::UpdateGridPitch(plan);
        EXPECT_EQ(plan.grid.GridModule, 910);
        EXPECT_EQ(plan.grid.SnapStep, 910.0);
    }
}

// Found by fuzzing: the type count and a type's division count are 16-bit. Reading stops at either
// limit; the types completed before it stay.
TEST(GridTypesFile, ReadingStopsAtTheSixteenBitLimits) {
    std::string types;
    // Offers 32767 types and 32766 are kept: capacity grows in twos, and 32768 would not fit in
    // int16_t.
    for (int i = 0; i < 32767; ++i) types += "1\n0,0\n";
    types += "1\n";
    model::GridState many;
    editor::ReadGridTypes(types, many);
    EXPECT_EQ(many.GridTypeCount[0], 32766);
    EXPECT_EQ(many.GridTypeCount[1], 32766);
    EXPECT_EQ(many.GridTypes.size(), 32767u);

    std::string divisions = "910\n0,0\n 2\n1000\n0,0\n";
    // One division more than int16_t can count, so the 1000 type is dropped whole.
    for (int i = 0; i < 32768; ++i) divisions += " 1\n";
    divisions += "5\n";
    model::GridState deep;
    editor::ReadGridTypes(divisions, deep);
    EXPECT_EQ(TypesOf(deep), (std::vector<GridType>{{910, {0, 0}, {2}}}));
}

}  // namespace
}  // namespace editor_testing
