// A formula evaluated for one plan element.
#include "summary/room_formula.h"

#include <gtest/gtest.h>

#include "model/element_builders.h"

namespace {

// k7 is the current formula record, so that a formula shows which record it reads.
class RecordValues final : public summary::FormulaValues {
  public:
    explicit RecordValues(const summary::FormulaElement& current) : current_(current) {}
    bool GetFormulaQuantity(int16_t n, double& value) override {
        value = n == 7 ? current_.CurFormulaRecord.value() : 0;
        return true;
    }
    bool GetSysValue(int16_t, double& value) override {
        value = 0;
        return true;
    }

  private:
    const summary::FormulaElement& current_;
};

TEST(EvalHeyaFormula, TheElementBecomesCurrentAndStaysSo) {
    model::Plan plan;
    const auto e = model_testing::AddElement(plan, model::LayerRoom1, model::KindRoom, {{0, 0}, {1, 0}}, 0);
    plan.elements.At(e).KindIndex = model::RecordIndex{4};
    summary::FormulaTables t;
    summary::FormulaElement current;
    RecordValues values(current);

    const platform::Result<float> v = summary::EvalHeyaFormula(t, values, current, plan, "k7*10+1", e);
    ASSERT_TRUE(v);
    EXPECT_EQ(v.value(), 41.0f);
    EXPECT_EQ(current.CurFormulaElement, e);
    EXPECT_EQ(current.CurFormulaRecord, model::RecordIndex{4});

    // A text that does not parse is 0, and still makes its element current.
    const platform::Result<float> none =
        summary::EvalHeyaFormula(t, values, current, plan, "k7+(", model::ElementIndex{30000});
    ASSERT_TRUE(none);
    EXPECT_EQ(none.value(), 0.0f);
    EXPECT_EQ(current.CurFormulaElement, model::ElementIndex{30000});
    EXPECT_EQ(current.CurFormulaRecord, model::kNoRecord);

    EXPECT_FALSE(summary::EvalHeyaFormula(t, values, current, plan, "1/(k7+1)", model::ElementIndex{30000}));
}

}  // namespace
