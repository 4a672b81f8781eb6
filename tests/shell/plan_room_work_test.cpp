// The room refresh as the program wires it: the mat count by the shipped formula, which reads the
// floor area the estimation refresh stores before the label is made.
#include "shell/plan_room_work.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "elements/rooms/room_label.h"
#include "model/element_builders.h"
#include "model/floor_levels.h"
#include "model/ini_helpers.h"
#include "model/records/kind_record_types.h"
#include "model/records/kind_records.h"
#include "plan_window_fixture.h"
#include "summary/keisan_file.h"

namespace {

namespace fs = std::filesystem;

std::vector<model::Point> Box(int32_t w, int32_t h) {
    return {{0, 0}, {w, 0}, {w, h}, {0, h}};
}

TEST(PlanRoomWork, ANewRoomShowsTheMatCountOfItsArea) {
    struct Case {
        int32_t width, depth;
        int16_t flags;
        int16_t floor;
        const char* visible;
    };
    const Case cases[] = {
        {2730, 2730, 0, 1, "洋室4.5帖"},
        {2730, 3640, 0, 2, "洋室6帖"},
        {2730, 4550, 0, 1, "洋室7.5帖"},
        // A room without floor above the ground floor has no floor area to count.
        {2730, 2730, 0x200, 2, "洋室0帖"},
        {2730, 2730, 0x200, 1, "洋室4.5帖"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.visible);
        shell_test::PlanWindowFixture f;
        const fs::path shipped = fs::path(KEST_SOURCE_DIR) / "data";
        summary::LoadKeisanFiles(f.run.formulas, shipped);
        f.run.formulas.JyousuFormula =
            model::ReadIniString("PROGRAM", "jyousuu", "", shipped / "data" / "heimen.ini");
        f.run.plan.grid.GridModule = 910;
        const rooms::RoomEnvSettings env;  // the work keeps a reference to it
        shell::PlanRoomWork work(f.window, env, f.view.canvas, nullptr);
        const model::ElementIndex room = model_testing::AddElement(
            f.run.plan, model::KaiToRoomLayer(c.floor), model::KindRoom, Box(c.width, c.depth), c.flags);
        model::PlanElement& el = f.run.plan.elements.At(room);
        el.KindIndex = model::NewRoomRecord(f.run.plan, room);
        model::RoomRecord& r = f.run.plan.records.RoomRecords[el.KindIndex];
        r.Name = "洋室";
        r.SizeDisp = model::SizeDispJyousuWithUnit;
        r.Flag = c.flags;

        work.services.UpdateRoomInfo(room);

        const model::RoomRecord& after = f.run.plan.records.RoomRecords[el.KindIndex];
        EXPECT_EQ(rooms::SplitRoomLabel(after.LabelText).text, c.visible);
        EXPECT_FLOAT_EQ(after.TenjoM, static_cast<float>(c.width) * static_cast<float>(c.depth));
    }
}

}  // namespace
