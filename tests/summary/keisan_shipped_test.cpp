/*
 * Checks the keisan.txt that ships with the program, first as bytes and then as loaded formulas.
 * The encoding test compares our decoder with the iconv program and scans the line ends. The other
 * two load the file into fresh tables, to check that each symbol has a listed code and a
 * description, and that the room formulas give the expected figures for sample areas.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

#include "formula_fixture.h"
#include "platform/text_codec.h"
#include "summary/formula_eval.h"
#include "summary/formula_nodes.h"
#include "summary/formula_parser.h"
#include "summary/formula_symbols.h"
#include "summary/keisan_file.h"
#include "support/temp_dir.h"

namespace formula_test {
namespace {

const std::filesystem::path kShippedKeisan = std::filesystem::path(KEST_SOURCE_DIR) / "data/keisan.txt";

// The system's iconv reads the file as we do.
TEST(ShippedKeisanFile, IsCp932WithCrLf) {
    const std::string bytes = testing_support::ReadFile(kShippedKeisan);
    ASSERT_FALSE(bytes.empty());
    std::string decoded;
    FILE* iconv = popen(("iconv -f CP932 -t UTF-8 '" + kShippedKeisan.string() + "'").c_str(), "r");
    ASSERT_NE(iconv, nullptr);
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, iconv)) > 0;) decoded.append(buffer, n);
    // A nonzero exit status means iconv failed, so the decoded text could not serve as a
    // reference.
    ASSERT_EQ(pclose(iconv), 0);
    EXPECT_EQ(decoded, platform::FromCp932(bytes));

    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    for (size_t i = 0; i < bytes.size(); ++i) {
        // Each LF must follow a CR and each CR must precede an LF. Scanning single bytes works
        // because the second byte of a CP932 character is never a CR or LF.
        const bool lineEnd = bytes[i] == '\n' && i > 0 && bytes[i - 1] == '\r';
        const bool crOfLineEnd = bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n';
        EXPECT_TRUE((bytes[i] != '\n' || lineEnd) && (bytes[i] != '\r' || crOfLineEnd)) << i;
    }
}

TEST(ShippedKeisanFile, EveryLineParsesAndEveryFunctionIsOffered) {
    summary::FormulaTables t;
    const summary::KeisanFileReport report = summary::ReadKeisanFile(t, kShippedKeisan);
    ASSERT_TRUE(report.read);
    EXPECT_TRUE(report.status);
    EXPECT_EQ(report.failedLines, std::vector<int>{});
    EXPECT_EQ(report.functions, 15);
    const std::set<std::string> offered = {"ea", "el", "ek", "ev", "ef", "ra", "rl", "rk", "rv", "rf"};
    for (int16_t i = 0; i < summary::GetFormulaSymbolCount(t); ++i) {
        EXPECT_TRUE(offered.count(summary::GetFormulaSymbolCode(t, i)))
            << summary::GetFormulaSymbolName(t, i);
        EXPECT_FALSE(summary::GetFormulaSymbolComment(t, i).empty()) << summary::GetFormulaSymbolName(t, i);
    }
}

TEST(ShippedKeisanFile, RoomFunctionsGiveTatamiCounts) {
    testing_support::TempDir folder;
    // LoadKeisanFiles takes a folder, so the file is copied alone into an empty one and no other
    // definitions can shadow it.
    std::filesystem::copy_file(kShippedKeisan, folder / "keisan.txt");
    summary::FormulaTables t;
    summary::LoadKeisanFiles(t, folder.path());
    TableValues room;
    // The divisor behind the last case below: 33.06 / 3.306 = 10.
    room.sysValues[9] = 3.306;
    struct Case {
        double area, module;
        const char* formula;
        double value;
    };
    // Counts drop to the half below: 16.0 / (2 * 0.91 * 0.91) = 9.66 gives 9.5, and 7.74 gives
    // 7.5. A module of 0 gives 0 and not a failed division.
    const Case cases[] = {
        {16.6, 0.91, "部屋帖数", 10.0},  // 10.02 tatami
        {16.0, 0.91, "部屋帖数", 9.5},   // 9.66
        {16.6, 0, "部屋帖数", 0.0},      // a room measured without a module
        {16.6, 0.91, "床面積", 16.6},    // an alias reads the system value
        {0, 0, "帖数(16.5620, 0.91)", 10.0}, {0, 0, "半帖単位(7.74)", 7.5}, {0, 0, "坪数(33.06)", 10.0},
    };
    for (const Case& c : cases) {
        room.quantities = {{1002, c.area}, {1006, c.module}};
        const int16_t root = summary::ParseFormulaText(t, c.formula);
        ASSERT_NE(root, -1) << c.formula;
        const platform::Result<double> v = summary::EvalFormulaNode(t, room, root);
        // Released before the checks that can leave the test, so the nodes go back to the pool
        // either way.
        summary::FreeFormulaNode(t, root);
        ASSERT_TRUE(v) << c.formula;
        EXPECT_NEAR(v.value(), c.value, 1e-9) << c.formula << " " << c.area;
    }
}

}  // namespace
}  // namespace formula_test
