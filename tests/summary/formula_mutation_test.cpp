/*
 * Feeds randomly damaged formulas and keisan files to the parser, the evaluator and the loader,
 * and compares the table counts before and after. The first test keeps one set of tables through
 * 3000 damaged texts, so a node or stack entry left behind shows in the round that left it. The
 * second loads new tables from each of 300 damaged files and evaluates the loaded functions by
 * name. A tree returned by a parse belongs to the test, which must free it before the counts are
 * compared.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>
#include <string>
#include <vector>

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

const std::filesystem::path kShipped = std::filesystem::path(KEST_SOURCE_DIR) / "data/keisan.txt";

// Formulas of the language's cases and of the shipped file, the seeds of the damage.
std::vector<std::string> Seeds() {
    std::vector<std::string> seeds = {
        "+1",
        "1+",
        "-",
        "2*-3",
        "1<2<0",
        "1=>0",
        "1>=0",
        "1.5.3",
        ".",
        "1 2",
        "int 2.7+1",
        "k12",
        "kx",
        "(~(0,1),(1,2))",
        "~(x>10,1),(1,2)",
        "~(0.5,1),(1,2)",
        "_sys 9",
        "_sys 11",
        "階乗(5)",
        "床面積/1.62",
        "二引数(5;3)",
        "SERACH_ALL_CONS_NO(k5)",
        "abs -k3*sqr 16/(1-1)",
        "~(1,2);5",
        "~(k1006=0,0),(1,int(k1002/(2*k1006*k1006)*2)/2)",
        "部屋帖数",
        "坪数(33.06)",
        "帖数(16.6,0.91)",
    };
    // The file is CP932 while the seeds above are UTF-8, so it is converted before its lines join
    // them.
    const std::string shipped = platform::FromCp932(testing_support::ReadFile(kShipped));
    for (size_t at = 0; at < shipped.size();) {
        const size_t end = shipped.find("\r\n", at);
        const std::string line = shipped.substr(at, end - at);
        // Formula lines start with a space, which is dropped: " n<=1, 1" gives the seed "n<=1, 1".
        // Header lines have no such space, and a line whose second character is an apostrophe is
        // left out.
        if (line.size() > 1 && line[0] == ' ' && line[1] != '\'') seeds.push_back(line.substr(1));
        at = end + 2;
    }
    return seeds;
}

// Several fragments are incomplete on purpose: "k" turns the digits after it into a system number,
// and "階乗(" opens a call that nothing closes.
const char* const kFragments[] = {"(",
                                  ")",
                                  "~",
                                  "-",
                                  "+",
                                  "*",
                                  "/",
                                  ",",
                                  "<",
                                  ">",
                                  "=",
                                  ".",
                                  " ",
                                  "k",
                                  "1",
                                  "0",
                                  "int ",
                                  "_sys ",
                                  "階乗(",
                                  "x",
                                  "床",
                                  "k1002",
                                  "SERACH_1F_CONS_NO ",
                                  "9999999999"};

// One damage: a fragment put in or over a character, a run removed or repeated, two seeds spliced, or
// the text nested, negated or stretched towards the longest formula.
std::string Damage(const std::string& seed, const std::vector<std::string>& seeds, std::mt19937& random) {
    std::string d = seed;
    // The upper bound is included. at(d.size()) may therefore mean the end, which suits an
    // insertion, while replacing or erasing needs at(d.size() - 1) and a text that is not empty,
    // since 0 - 1 would wrap round.
    auto at = [&](size_t size) { return std::uniform_int_distribution<size_t>(0, size)(random); };
    auto fragment = [&] { return std::string(kFragments[random() % std::size(kFragments)]); };
    switch (random() % 8) {
        case 0:
            d.insert(at(d.size()), fragment());
            break;
        case 1:
            // Positions count bytes, so the one replaced may be the middle of a multi-byte name,
            // leaving text that is not valid UTF-8.
            if (!d.empty()) d.replace(at(d.size() - 1), 1, fragment());
            break;
        case 2:
            if (!d.empty()) d.erase(at(d.size() - 1), 1 + random() % 4);
            break;
        case 3: {
            const size_t from = at(d.size());
            // When from is the end of the text the run is empty and nothing changes.
            d.insert(at(d.size()), d.substr(from, 1 + random() % 16));
            break;
        }
        case 4:
            d = d.substr(0, at(d.size())) + seeds[random() % seeds.size()];
            break;
        case 5: {
            const int n = 1 + static_cast<int>(random() % 400);
            d = std::string(n, '(') + d + std::string(n, ')');
            break;
        }
        case 6:
            d = std::string(1 + random() % 400, random() % 2 ? '-' : '~') + d;
            break;
        case 7: {
            // The fragment is never empty, so the text grows on each pass and the loop ends even
            // when the seed has been erased to nothing. It stops below 32766 bytes, though a later
            // round of damage can still push the text past that.
            const std::string joint = fragment();
            while (d.size() + joint.size() + seed.size() < 32766) d += joint + seed;
            break;
        }
    }
    return d;
}

// Damaged formulas never crash or hang, and each parse, evaluation and release leaves the tables as
// it found them: as many live nodes, the same stack, frame and symbol count.
TEST(FormulaMutation, DamagedFormulasLeaveTheTablesAsTheyWere) {
    summary::FormulaTables t;
    ASSERT_TRUE(summary::ReadKeisanFile(t, kShipped).status);
    // Seeds and fragments call these two functions by name, so damaged calls reach recursion and a
    // function of two parameters.
    ASSERT_EQ(LoadKeisanText(t,
                             "rf階乗:n\n"
                             " n<=1, 1\n"
                             " 1, n*階乗(n-1)\n"
                             "rf二引数:x,y\n"
                             " x-y\n"
                             "rfend\n")
                  .functions,
              2);
    TableValues values;
    // An entry without a value makes the lookup return false. The seed "k12" thus parses and then
    // fails in evaluation, a path that ordinary numbers would not reach.
    values.quantities = {{1002, 16.6}, {1006, 0.91}, {12, std::nullopt}};
    values.sysValues = {{9, 3.306}, {2, std::nullopt}};
    const std::vector<std::string> seeds = Seeds();
    // Taken after both loads, so what the loaded functions occupy is part of the baseline.
    const EvalState before = StateOf(t);
    std::mt19937 random(20240612);
    int parsed = 0, failed = 0;
    for (int i = 0; i < 3000; ++i) {
        t.scratch.recursionLimit = i % 3 == 0 ? 0 : 200;  // the step walk alone, now and then
        std::string text = seeds[random() % seeds.size()];
        // One to three rounds, each working on the result of the one before.
        for (unsigned n = 1 + random() % 3; n > 0; --n) text = Damage(text, seeds, random);
        const int16_t root = summary::ParseFormulaText(t, text);
        if (root != -1) {
            ++parsed;
            const platform::Result<double> v = summary::EvalFormulaNode(t, values, root);
            if (v) {
                // A success must carry a finite number; a division by zero or an overflow has to
                // come back as a failure, not as infinity.
                ASSERT_TRUE(std::isfinite(v.value())) << text.substr(0, 80);
            } else {
                ++failed;
            }
            // Freed after a failed evaluation too, since the evaluator does not take over the
            // tree. A parse that returned -1 leaves nothing to free.
            summary::FreeFormulaNode(t, root);
        }
        ASSERT_EQ(StateOf(t), before) << i << ": " << text.substr(0, 80);
        // The same damaged text goes through the entry that takes named numbers. Its result is
        // dropped because success and failure are both acceptable; only the counts matter.
        const std::array<float, 2> numbers{20.5f, 0.91f};
        (void)summary::EvalFormulaWithValues(t, values, "床面積,モジュール", numbers, text);
        ASSERT_EQ(StateOf(t), before) << i << ": " << text.substr(0, 80);
    }
    EXPECT_GT(parsed, 600);  // the damage reaches the evaluator, not only the parser's refusals
    EXPECT_GT(failed, 20);
}

// Damaged copies of the shipped file load something or nothing, and every function they leave
// behind evaluates or fails without touching anything else.
TEST(FormulaMutation, DamagedKeisanFilesLoadSafely) {
    // Kept as raw CP932 bytes, so that damage can split a two-byte character.
    const std::string shipped = testing_support::ReadFile(kShipped);
    testing_support::TempDir dir;
    std::mt19937 random(20240613);
    const char bytes[] = {'\r', '\n', ' ', ':', ',', '\'', '(', ')', '~', '-', 'k', '\x88', '\xff'};
    for (int i = 0; i < 300; ++i) {
        std::string d = shipped;
        for (unsigned n = 1 + random() % 8; n > 0; --n) {
            // The text must hold at least one byte here, or size() - 1 would wrap. The refill at
            // the end of this loop keeps that true after an erase.
            const size_t p = std::uniform_int_distribution<size_t>(0, d.size() - 1)(random);
            switch (random() % 3) {
                case 0:
                    d[p] = bytes[random() % std::size(bytes)];
                    break;
                case 1:
                    d.erase(p, 1 + random() % 8);
                    break;
                case 2:
                    // Copies up to 40 bytes from one random place to another, which can repeat a
                    // header or join two halves of different lines.
                    d.insert(p, d.substr(std::uniform_int_distribution<size_t>(0, d.size() - 1)(random), 40));
                    break;
            }
            if (d.empty()) d = "\r\n";
        }
        testing_support::WriteFile(dir / "keisan.txt", d);
        // New tables for each file, so nothing from an earlier damaged load carries over.
        summary::FormulaTables t;
        summary::LoadKeisanFiles(t, dir.path());
        TableValues values;
        const EvalState before = StateOf(t);
        for (int16_t s = 0; s < summary::GetFormulaSymbolCount(t); ++s) {
            const int16_t root =
                summary::ParseFormulaText(t, "(" + summary::GetFormulaSymbolName(t, s) + ")");
            // A damaged name need not parse as a formula, and then there is no tree to evaluate or
            // free.
            if (root == -1) continue;
            (void)summary::EvalFormulaNode(t, values, root);
            summary::FreeFormulaNode(t, root);
            ASSERT_EQ(StateOf(t), before) << i;
        }
    }
}

}  // namespace
}  // namespace formula_test
