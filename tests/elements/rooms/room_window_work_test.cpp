// The room work of a plan window as the rooms attach it: the mat count by the shipped formula, which
// reads the floor area the estimation refresh stores before the label is made; the editor's room
// services and the registry's loans last as long as the window.
#include "elements/rooms/room_window_work.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "editor/editor_fixture.h"
#include "elements/rooms/room_label.h"
#include "elements/rooms/rooms_plugin.h"
#include "model/element_builders.h"
#include "model/floor_levels.h"
#include "model/ini_helpers.h"
#include "model/records/kind_record_types.h"
#include "model/records/kind_records.h"
#include "planview/tatami.h"
#include "summary/formula_quantities.h"
#include "summary/formula_tables.h"
#include "summary/keisan_file.h"
#include "summary/quantity_state.h"
#include "support/gui_app.h"

namespace {

namespace fs = std::filesystem;

std::vector<model::Point> Box(int32_t w, int32_t h) {
    return {{0, 0}, {w, 0}, {w, h}, {0, h}};
}

// An editor with the run's tatami formula, as the plan window makes it.
struct RoomWindowFixture : editor_testing::EditorFixture {
    RoomWindowFixture() {
        testing_support::ProcessGuiApp();  // the labels are measured in their font
        const fs::path shipped = fs::path(KEST_SOURCE_DIR) / "data";
        summary::LoadKeisanFiles(formulas, shipped);
        formulas.JyousuFormula =
            model::ReadIniString("PROGRAM", "jyousuu", "", shipped / "data" / "heimen.ini");
        editor.jyousuFormula = &jyousu;
    }

    summary::FormulaTables formulas;
    summary::QuantityState quantities;
    summary::PlanQuantities values{plan, app.settings, quantities};
    planview::JyousuFormulaRun jyousu{formulas, values, quantities};
};

TEST(RoomWindowWork, ANewRoomShowsTheMatCountOfItsArea) {
    struct Case {
        int32_t width, depth;
        int16_t flags;
        model::FloorIndex floor;
        const char* visible;
    };
    const Case cases[] = {
        {2730, 2730, 0, model::kFloor1, "洋室4.5帖"},
        {2730, 3640, 0, model::kFloor2, "洋室6帖"},
        {2730, 4550, 0, model::kFloor1, "洋室7.5帖"},
        // A room without floor above the ground floor has no floor area to count.
        {2730, 2730, 0x200, model::kFloor2, "洋室0帖"},
        {2730, 2730, 0x200, model::kFloor1, "洋室4.5帖"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.visible);
        RoomWindowFixture f;
        f.plan.grid.GridModule = 910;
        const std::shared_ptr<void> attached = rooms::AttachRoomWindow(f.editor);
        rooms::RoomWindowWork* work = rooms::RoomWorkOf(f.plugins);
        ASSERT_NE(work, nullptr);
        const model::ElementIndex room = model_testing::AddElement(
            f.plan, model::KaiToRoomLayer(c.floor), model::KindRoom, Box(c.width, c.depth), c.flags);
        model::PlanElement& el = f.plan.elements.At(room);
        el.KindIndex = model::NewRoomRecord(f.plan, room);
        model::RoomRecord& r = f.plan.records.RoomRecords[el.KindIndex];
        r.Name = "洋室";
        r.SizeDisp = model::SizeDispJyousuWithUnit;
        r.Flag = c.flags;

        // The editor's refresh of a new room is the window's.
        f.editor.roomServices->UpdateRoomInfo(room);

        const model::RoomRecord& after = f.plan.records.RoomRecords[el.KindIndex];
        EXPECT_EQ(rooms::SplitRoomLabel(after.LabelText).text, c.visible);
        EXPECT_FLOAT_EQ(after.TenjoM, static_cast<float>(c.width) * static_cast<float>(c.depth));
    }
}

TEST(RoomWindowWork, TheWindowLoansEndWithIt) {
    RoomWindowFixture f;
    std::shared_ptr<void> attached = rooms::AttachRoomWindow(f.editor);
    rooms::RoomWindowWork* work = rooms::RoomWorkOf(f.plugins);
    ASSERT_NE(work, nullptr);
    EXPECT_EQ(f.editor.roomServices, &work->services);
    EXPECT_EQ(f.plugins.Lent<rooms::PlanWindowSteps>(), &work->steps);

    attached.reset();
    EXPECT_EQ(rooms::RoomWorkOf(f.plugins), nullptr);
    EXPECT_EQ(f.plugins.Lent<rooms::PlanWindowSteps>(), nullptr);
    EXPECT_EQ(f.editor.roomServices, &editor::NoRoomServices());
}

// Without the run's formula a room shows no count rather than failing.
TEST(RoomWindowWork, AnEditorWithoutTheFormulaCountsNoMats) {
    RoomWindowFixture f;
    f.editor.jyousuFormula = nullptr;
    const std::shared_ptr<void> attached = rooms::AttachRoomWindow(f.editor);
    EXPECT_EQ(rooms::RoomWorkOf(f.plugins)->quantities.CalcRoomJyousu(f.plan, 8.28, model::ElementIndex{-1}),
              0.0f);
}

}  // namespace

// The settings read after the environment dialog: the window's room settings follow the run's, and
// every room of floors 1 to 3 is relabelled only when the unit word or the size mode changed.
TEST(RoomWindowWork, TheSettingsStepRelabelsOnlyWhenTheUnitOrSizeModeChanged) {
    RoomWindowFixture f;
    f.plan.grid.GridModule = 910;
    rooms::Register(f.plugins);
    const std::shared_ptr<void> attached = rooms::AttachRoomWindow(f.editor);
    std::vector<model::RecordIndex> records;
    for (model::FloorIndex floor : {model::kFloor1, model::kFloor3}) {
        const model::ElementIndex room = model_testing::AddElement(f.plan, model::KaiToRoomLayer(floor),
                                                                   model::KindRoom, Box(2730, 3640), 0);
        model::PlanElement& el = f.plan.elements.At(room);
        el.KindIndex = model::NewRoomRecord(f.plan, room);
        f.plan.records.RoomRecords[el.KindIndex].Name = "和室";
        f.plan.records.RoomRecords[el.KindIndex].SizeDisp = model::SizeDispJyousuWithUnit;
        f.editor.roomServices->UpdateRoomInfo(room);
        records.push_back(el.KindIndex);
    }
    const auto label = [&f](model::RecordIndex r) {
        return rooms::SplitRoomLabel(f.plan.records.RoomRecords[r].LabelText).text;
    };
    const auto followSettings = [&f](const editor::EnvironmentBefore& before) {
        for (const editor::Plugins::SettingsStep& step : f.plugins.SettingsSteps()) step(f.editor, before);
    };
    ASSERT_EQ(label(records[0]), "和室6帖");
    const editor::EnvironmentBefore before{f.app.env.EnvHeyaZokuseiFile, "帖", false};
    f.plan.records.RoomRecords[records[0]].LabelText = "手書き";
    followSettings(before);
    EXPECT_EQ(f.plan.records.RoomRecords[records[0]].LabelText, "手書き");

    f.app.env.EnvJouUnit = "畳";
    followSettings(before);
    EXPECT_EQ(rooms::RoomWorkOf(f.plugins)->env.EnvJouUnit, "畳");
    for (model::RecordIndex r : records) EXPECT_EQ(label(r), "和室6畳");
}
