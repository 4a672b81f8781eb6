// "??f" codes on a page: the formula's value in the code's number pattern, nothing for a formula
// that does not parse or whose evaluation fails (calls past the depth limit), and the tables left as
// they were after each evaluation.
#include "sheet/documents/sheet_formula_source.h"

#include <gtest/gtest.h>

#include <string>

#include "model/plan.h"
#include "model/sheet_layer_slots.h"
#include "platform/text_codec.h"
#include "sheet/engine/sheet_text_codes.h"
#include "summary/formula_tables.h"
#include "summary/formula_values.h"
#include "summary/keisan_file.h"
#include "support/temp_dir.h"

namespace {

struct NoValues final : summary::FormulaValues {
    bool GetFormulaQuantity(int16_t, double& value) override { return (value = 0), true; }
    bool GetSysValue(int16_t, double& value) override { return (value = 0), true; }
};

struct Codes {
    Codes() {
        // A function that calls itself without end, as a keisan file may hold one.
        testing_support::TempDir dir;
        testing_support::WriteFile(dir / "keisan.txt",
                                   platform::ToCp932("rf終わらない:n\r\n 終わらない(n)\r\nrfend\r\n"));
        static_cast<void>(summary::ReadKeisanFile(tables, dir / "keisan.txt"));
        model::SetCurSheetLayer(plan.sheet, model::NewSheetLayer(plan.sheet, "印刷"));
    }
    std::string Expand(const std::string& text) { return codes.ExpandSheetText(text); }

    model::Plan plan;
    summary::FormulaTables tables;
    NoValues values;
    sheet::FormulaTextSource source{&tables, &values};
    sheet::CompanyInfoFunction company{[](int16_t) { return platform::Result<std::string>(std::string()); }};
    sheet::SheetTextCodes codes{plan, company, &source};
};

TEST(SheetFormulaCode, ShowsTheValueInThePattern) {
    Codes c;
    EXPECT_EQ(c.Expand("面積 ??f##0.00,2.5; ㎡"), "面積 2.50 ㎡");
    EXPECT_EQ(c.Expand("??f##0.00,5/2;"), "2.50");
    EXPECT_EQ(c.Expand("??f0,1+1;"), "2");
}

TEST(SheetFormulaCode, ShowsNothingForAFormulaThatGivesNoValue) {
    Codes c;
    const int16_t symbols = c.tables.symbols.count;
    // Past the call depth, no formula, a syntax error, a division by zero.
    for (const char* text : {"[??f##0.00,終わらない(1);]", "[??f##0.00;]", "[??f##0.00,(1+;]", "[??f0,1/0;]"})
        EXPECT_EQ(c.Expand(text), "[]") << text;
    EXPECT_EQ(c.tables.symbols.count, symbols);
    EXPECT_EQ(c.Expand("??f0.0,1.5;"), "1.5");
}

TEST(SheetFormulaCode, WithoutTablesEveryFormulaShowsNothing) {
    sheet::FormulaTextSource none{nullptr, nullptr};
    EXPECT_EQ(none.EvaluateFormula("2.5"), std::nullopt);
}

}  // namespace
