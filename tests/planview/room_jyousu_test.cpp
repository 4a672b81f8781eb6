// The tatami count of a room by the tatami formula: of a room being dragged, from its area and the
// current module, and of a room element, through the values of its record.
#include <gtest/gtest.h>

#include <string>

#include "model/ini_helpers.h"
#include "planview/tatami.h"
#include "room_fixture.h"
#include "summary/formula_tables.h"
#include "summary/keisan_file.h"

namespace {

using planview_testing::AddRoom;
using planview_testing::PlanDraw;
using planview_testing::Rect;

// The room values of the current formula element: k1002 its floor area (m²), k1006 its module (m).
class RoomValues final : public summary::FormulaValues {
  public:
    RoomValues(const model::Plan& plan, const summary::FormulaElement& current)
        : plan_(plan), current_(current) {}
    // Converts the record's mm² and mm to metres: 9937200 gives 9.9372 and 910 gives 0.91. Other
    // numbers read as 0. False, with `value` untouched, means the current element has no room
    // record.
    bool GetFormulaQuantity(int16_t n, double& value) override {
        const auto& rooms = plan_.records.RoomRecords;
        if (!rooms.Holds(current_.CurFormulaRecord)) return false;
        const model::RoomRecord& r = rooms[current_.CurFormulaRecord];
        value = n == 1002 ? r.Menseki / 1e6 : n == 1006 ? r.Module / 1000.0 : 0;
        return true;
    }
    bool GetSysValue(int16_t, double& value) override {
        value = 0;
        return true;
    }

  private:
    const model::Plan& plan_;
    const summary::FormulaElement& current_;
};

// `values` refers to `f.plan` and `current`, so it is declared after them and sees a change of the
// current element at once.
struct FormulaRun {
    FormulaRun() { f.plan.grid.GridModule = 910; }
    planview::JyousuFormulaRun Formula(const std::string& text) {
        tables.JyousuFormula = text;
        return {tables, values, current};
    }
    PlanDraw f;
    summary::FormulaTables tables;
    summary::FormulaElement current;
    RoomValues values{f.plan, current};
};

TEST(CalcRoomJyousu, ARoomBeingDraggedPassesItsAreaAndTheModule) {
    struct Case {
        const char* formula;
        float value;
    };
    // 2730 x 3640 mm is 9.9372 m², and 2 * 0.91 * 0.91 is 1.6562, which gives 6 mats. The four
    // quantities added in one formula are 0 for a dragged room. An empty or broken formula counts
    // 0 too and is still a success.
    const Case cases[] = {
        {"床面積", 9.9372f},
        {"モジュール", 0.91f},
        {"部屋モジュール", 0.91f},
        {"欠如面積+部屋周長+欠如長さ+外壁部長さ", 0},
        {"床面積/(2*モジュール*モジュール)", 6},
        {"", 0},
        {"床面積+(", 0},
    };
    for (const Case& c : cases) {
        FormulaRun run;
        const platform::Result<float> v =
            planview::CalcRoomJyousu(run.Formula(c.formula), run.f.plan, 2730.0 * 3640.0, model::kNoElement);
        ASSERT_TRUE(v) << c.formula;
        EXPECT_NEAR(v.value(), c.value, 1e-5) << c.formula;
    }
}

TEST(CalcRoomJyousu, ARoomElementIsTheCurrentFormulaElement) {
    FormulaRun run;
    // With this smaller room in the plan, the record of the room asked for is not the only one, so
    // picking the wrong record would show.
    AddRoom(run.f, {Rect(0, 0, 910, 910)});
    const auto room = AddRoom(run.f, {Rect(0, 0, 2730, 3640)});
    model::RoomRecord& r = run.f.plan.records.RoomRecords.Records.back();
    r.Menseki = 2730.0 * 3640.0;
    r.Module = 910;
    // The area argument is 0, so a result of 6 can only come from the record's Menseki and Module.
    const platform::Result<float> v =
        planview::CalcRoomJyousu(run.Formula("k1002/(2*k1006*k1006)"), run.f.plan, 0, room);
    ASSERT_TRUE(v);
    EXPECT_NEAR(v.value(), 6, 1e-5);
    // Set for every later formula too.
    EXPECT_EQ(run.current.CurFormulaElement, room);
    EXPECT_EQ(run.current.CurFormulaRecord, run.f.El(room).KindIndex);
}

TEST(CalcRoomJyousu, AFailingEvaluationComesBack) {
    FormulaRun run;
    // The divisor is 0 for a dragged room, and dividing by it is an error, unlike a broken
    // formula, which counts 0. In the second case AddRoom has left Module unset, so k1006 is the
    // zero divisor.
    EXPECT_FALSE(
        planview::CalcRoomJyousu(run.Formula("床面積/欠如面積"), run.f.plan, 1e6, model::kNoElement));
    const auto room = AddRoom(run.f, {Rect(0, 0, 2730, 3640)});
    EXPECT_FALSE(planview::CalcRoomJyousu(run.Formula("k1002/k1006"), run.f.plan, 0, room));
}

// The program folder as shipped counts a 6-mat room as 6, both while it is dragged and as an element.
TEST(CalcRoomJyousu, TheShippedFormulaCountsMats) {
    const std::filesystem::path program = std::filesystem::path(KEST_SOURCE_DIR) / "data";
    const std::string shipped =
        model::ReadIniString("PROGRAM", "jyousuu", "", program / "data" / "heimen.ini");
    FormulaRun run;
    // The calculation files have to be in the tables before the shipped formula is evaluated;
    // Formula() below only sets the formula text.
    summary::LoadKeisanFiles(run.tables, program);
    const platform::Result<float> dragged =
        planview::CalcRoomJyousu(run.Formula(shipped), run.f.plan, 2730.0 * 3640.0, model::kNoElement);
    ASSERT_TRUE(dragged) << shipped;
    EXPECT_NEAR(dragged.value(), 6, 1e-5);
    const auto room = AddRoom(run.f, {Rect(0, 0, 2730, 3640)});
    model::RoomRecord& r = run.f.plan.records.RoomRecords.Records.back();
    r.Menseki = 2730.0 * 3640.0;
    r.Module = 910;
    const platform::Result<float> element =
        planview::CalcRoomJyousu(run.Formula(shipped), run.f.plan, 0, room);
    ASSERT_TRUE(element);
    EXPECT_NEAR(element.value(), 6, 1e-5);
}

}  // namespace
