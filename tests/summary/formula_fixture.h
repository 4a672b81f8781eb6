#pragma once
// Formula tables for a test, system values from a table, and a way to load keisan text written in
// the test itself (stored as the program stores it: CP932 with CR LF).
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "summary/formula_tables.h"
#include "summary/formula_values.h"
#include "summary/keisan_file.h"
#include "support/temp_dir.h"

namespace formula_test {

// Values not in the tables are 0, as the program gives for numbers it does not know.
struct TableValues : summary::FormulaValues {
    std::map<int16_t, std::optional<double>> quantities;
    std::map<int16_t, std::optional<double>> sysValues;
    int quantityCalls = 0;

    bool GetFormulaQuantity(int16_t n, double& value) override {
        ++quantityCalls;
        return Look(quantities, n, value);
    }
    bool GetSysValue(int16_t n, double& value) override { return Look(sysValues, n, value); }

    static bool Look(const std::map<int16_t, std::optional<double>>& table, int16_t n, double& value) {
        auto it = table.find(n);
        if (it != table.end() && !it->second) return false;
        value = it == table.end() ? 0.0 : *it->second;
        return true;
    }
};

// Lines joined with CR LF (one after the last too), converted to CP932 and read as a keisan file.
summary::KeisanFileReport LoadKeisanText(summary::FormulaTables& t, std::string_view utf8Lines);

// The folder of the checked-in keisan fixtures.
std::filesystem::path KeisanFixtures();

// The counts that every evaluation must leave as it found them.
struct EvalState {
    int16_t symbols, stackCount, frameBase, frameSize, liveNodes;
    friend bool operator==(const EvalState&, const EvalState&) = default;
};
EvalState StateOf(const summary::FormulaTables& t);

// A tree written out: Add(1,Neg(k5)), "_" for an absent operand.
std::string DumpTree(const summary::FormulaTables& t, int16_t node);

}  // namespace formula_test
