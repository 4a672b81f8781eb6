// The plan window's commands without widgets: undo points and the timed backup, the toolbar dispatch
// and what it releases, the subsystems' keys, the snap-step buttons, the Edit menu's states and the
// lumber take-off hand-over.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>

#include "editor/selection/hit_tests.h"
#include "editor/selection/selection_lists.h"
#include "editor/selection_fixture.h"
#include "elements/placed_parts/bihin_lookup.h"
#include "model/element_builders.h"
#include "model/element_chain.h"
#include "model/pick_lists.h"
#include "model/plan_file/plan_file.h"
#include "model/records/kind_records.h"
#include "model/undo_ring.h"
#include "plan_window_fixture.h"
#include "platform/paths.h"
#include "shell/edit_menus.h"
#include "shell/launcher_files.h"
#include "shell/menu_commands.h"
#include "shell/strip_controls.h"
#include "shell/toolbar_dispatch.h"
#include "shell/undo_points.h"
#include "summary/engine_db.h"

namespace {

namespace fs = std::filesystem;
using platform::PromptAnswer;
using shell_test::Cp932FileText;
using shell_test::PlanWindowFixture;

// A plan with rooms, which the lumber take-off needs: without any it neither asks nor writes.
// Tests read it and then point planPath into their own folder, so a save never lands on the
// sample.
const fs::path kSamplePlan =
    fs::path(KEST_SOURCE_DIR) / "data" / "物件" / "サンプル住宅" / "サンプル住宅.jxz";

// The period must be exceeded, not just reached: 5 minutes are 300 s, so 1000 to 1300 writes
// nothing and 1000 to 1301 does. With 0 minutes any new tick is enough, but the same tick is not.
// From 86390 to 10 only 20 s pass across midnight, yet a backup is expected, so a clock reading
// below the last one must not hold the backup back.
TEST(UndoPoint, TheBackupFollowsItsPeriodOnTheClockOfTheDay) {
    struct Case {
        const char* name;
        int16_t minutes;
        // Both times are seconds of the day, which is why now can be smaller than last.
        float last;
        float now;
        bool written;
    };
    const Case cases[] = {
        {"off", model::kAutoSaveOff, 0, 40000, false},    {"0 minutes, a new tick", 0, 100, 101, true},
        {"0 minutes, the same tick", 0, 100, 100, false}, {"5 minutes, 300 s", 5, 1000, 1300, false},
        {"5 minutes, 301 s", 5, 1000, 1301, true},        {"5 minutes over midnight", 5, 86390, 10, true},
        {"60 minutes, 3601 s", 60, 0, 3601, true},
    };
    for (const Case& c : cases) {
        PlanWindowFixture f;
        f.run.app.env.AutoSaveInterval = c.minutes;
        f.run.app.env.AutoSaveTime = c.last;
        f.now = c.now;
        shell::UndoPoint(f.window);
        EXPECT_EQ(fs::exists(f.dir / "バックアップ.bak"), c.written) << c.name;
        // The time of the last backup moves only when one was written. Moving it at every undo
        // point would keep pushing the next backup away while the user works.
        EXPECT_EQ(f.run.app.env.AutoSaveTime, c.written ? c.now : c.last) << c.name;
        EXPECT_TRUE(f.prompt.shown.empty()) << c.name;
    }
}

TEST(UndoPoint, TakesASnapshotWhileNoUndoPointRestartsTheHistoryWithoutBackup) {
    PlanWindowFixture f;
    // With a period of 0 a backup falls due at the next new tick, so the missing file below is
    // owed to NoUndoPoint and not to the timer.
    f.run.app.env.AutoSaveInterval = 0;
    f.now = 500;
    shell::NoUndoPoint(f.window);
    EXPECT_FALSE(fs::exists(f.dir / "バックアップ.bak"));
    // The history now holds just its starting state, and there is nothing earlier to go back to.
    EXPECT_FALSE(model::CanUndo(f.run.undo));

    // The element is added between the two points: a snapshot is taken after a change, and undo
    // returns to the snapshot before it.
    model_testing::AddElement(f.run.plan, model::LayerRoom1, model::KindLine, {{0, 0}, {910, 0}});
    shell::UndoPoint(f.window);
    EXPECT_TRUE(model::CanUndo(f.run.undo));
    // The controls do not follow the history by themselves here; the test refreshes them after
    // each step before looking at them.
    shell::UpdateUndoControls(f.window);
    EXPECT_TRUE(f.planView.ButtonEnabled("kUndo"));
    EXPECT_FALSE(f.planView.ButtonEnabled("kRedo"));

    shell::UndoStepCommand(f.window);
    EXPECT_EQ(editor_testing::LayerOrder(f.run.plan, model::LayerRoom1).size(), 0u);
    shell::UpdateUndoControls(f.window);
    EXPECT_FALSE(f.planView.ButtonEnabled("kUndo"));
    EXPECT_TRUE(f.planView.ItemEnabled("mnuRedo"));
    shell::RedoStepCommand(f.window);
    EXPECT_EQ(editor_testing::LayerOrder(f.run.plan, model::LayerRoom1).size(), 1u);
}

// The estimation rows of a room, by the names of its sheets.
std::string RoomSheetNames(PlanWindowFixture& f, model::ElementIndex room) {
    // The rows live in the engine's database, not in the plan, so they have to be queried there to
    // see what an undo did to them.
    platform::SqliteDb* db = summary::MainConnectionOf(f.run.engine).value();
    // Rooms are the rows with 種別 2, keyed by the room's element index. The inner query sorts
    // before the names are joined, so several rows would come out in シートID order.
    auto s = db->Prepare(
        "SELECT group_concat(シート名, ',') FROM (SELECT シート名 FROM 物件シート WHERE 種別 = 2 AND "
        "シートNo = ? ORDER BY シートID)");
    EXPECT_TRUE(s);
    s.value().BindAll({platform::DbValue(int64_t{room.value()})});
    // An aggregate without GROUP BY yields one row even when nothing matches. Its value is then
    // NULL, which the IsText test below turns into an empty string.
    auto row = s.value().Step();
    EXPECT_TRUE(row && row.value());
    const platform::DbValue v = s.value().Column(0);
    return v.IsText() ? v.Text() : std::string();
}

// A room kind dropped on a room releases the old record with its estimation rows and gives the room a
// record of the new kind with rows of its own. Undo brings back the old record and its rows, redo the
// new ones: each snapshot keeps the rows with the records.
TEST(UndoPoint, UndoAndRedoPutBackTheEstimationRowsOfTheRecordsTheyRestore) {
    PlanWindowFixture f;
    platform::SqliteDb* db = summary::MainConnectionOf(f.run.engine).value();
    model::Plan& plan = f.run.plan;
    const model::ElementIndex room = model_testing::AddElement(plan, model::LayerRoom1, model::KindRoom,
                                                               {{0, 0}, {2730, 0}, {2730, 2730}, {0, 2730}});
    // Makes a new record for the room, links the element to it and adds one sheet row. The row is
    // keyed by the element and not by the record, so rows left from an old record would show up
    // beside the new one; the old record has to be freed first.
    auto giveRecord = [&](const char* sheet) {
        const model::RecordIndex r = model::NewRoomRecord(plan, room);
        plan.elements.At(room).KindIndex = r;
        plan.records.RoomRecords[r].HasSheet = 1;
        ASSERT_TRUE(
            db->Exec("INSERT INTO 物件シート (種別, シートNo, シートID, シート名, シート属性, 部位ID) "
                     "VALUES (2, ?, 1, ?, 1, 10)",
                     {platform::DbValue(int64_t{room.value()}), platform::DbValue(sheet)}));
    };
    giveRecord("洋室 床");
    // Starts the history with the first record and its row already in place, so the undo below has
    // them to return to.
    shell::NoUndoPoint(f.window);

    // Freeing the record also deletes its rows through sheetRows, which the empty result on the
    // next line confirms.
    ASSERT_TRUE(model::FreeRoomRecord(plan, f.run.sheetRows, plan.elements.At(room).KindIndex));
    EXPECT_EQ(RoomSheetNames(f, room), "");
    giveRecord("和室 畳");
    shell::UndoPoint(f.window);

    shell::UndoStepCommand(f.window);
    EXPECT_EQ(RoomSheetNames(f, room), "洋室 床");
    // KindIndex is read again from the element because undo restores the elements and the records
    // together; an index kept from before might name another record.
    EXPECT_EQ(plan.records.RoomRecords[plan.elements.At(room).KindIndex].HasSheet, 1);
    shell::RedoStepCommand(f.window);
    EXPECT_EQ(RoomSheetNames(f, room), "和室 畳");
    // A second undo after the redo shows that restoring a snapshot's rows does not use them up.
    shell::UndoStepCommand(f.window);
    EXPECT_EQ(RoomSheetNames(f, room), "洋室 床");
}

// Each key is tried with all six buttons pressed. A mode key such as kInputKabe releases the sheet
// buttons and a sheet key releases the modes, while both leave the tools down. kInputSeinou
// releases modes and sheets but keeps the area zoom. kPointMove releases the modes and the tools,
// itself included. kNewFile and kDispFit release nothing, and of these two only kNewFile ends the
// area zoom.
TEST(ToolbarDispatch, ReleasesWhatTheKeysCommandLeavesPressedElsewhere) {
    const std::vector<std::string> modes = {"kSelect", "kInputKabe"};
    const std::vector<std::string> sheets = {"kDispRoomInfo", "kDispRoomSpec"};
    const std::vector<std::string> tools = {"kPointMove", "kHojyosen"};
    struct Case {
        const char* key;
        std::set<std::string> pressedAfter;
        bool areaZoomEnds;
    };
    const std::set<std::string> all = {"kSelect",       "kInputKabe", "kDispRoomInfo",
                                       "kDispRoomSpec", "kPointMove", "kHojyosen"};
    const Case cases[] = {
        {"kInputKabe", {"kSelect", "kInputKabe", "kPointMove", "kHojyosen"}, true},
        {"kDispRoomInfo", {"kDispRoomInfo", "kDispRoomSpec", "kPointMove", "kHojyosen"}, true},
        {"kInputSeinou", {"kPointMove", "kHojyosen"}, false},
        {"kPointMove", {"kDispRoomInfo", "kDispRoomSpec"}, true},
        {"kNewFile", all, true},
        {"kDispFit", all, false},
    };
    for (const Case& c : cases) {
        PlanWindowFixture f;
        for (const auto* group : {&modes, &tools})
            for (const std::string& key : *group) f.planView.buttons[key] = {true, true, true};
        for (const std::string& key : sheets) f.planView.buttons[key] = {true, true, false};
        shell::ResetToolbarButtons(f.window, c.key);
        // Collected from the whole map, so a button wrongly left pressed fails the comparison just
        // as one wrongly released does.
        std::set<std::string> pressed;
        for (const auto& [key, b] : f.planView.buttons)
            if (b.pressed) pressed.insert(key);
        EXPECT_EQ(pressed, c.pressedAfter) << c.key;
        EXPECT_EQ(f.planView.Logged("area zoom off"), c.areaZoomEnds) << c.key;
    }
}

TEST(ToolbarDispatch, ADisabledButtonRunsNothingAndAnEnabledOneHoldsTheToolbar) {
    PlanWindowFixture f;
    f.Modify();
    // Disabled and unknown keys are tried together: the empty prompt and window logs show that
    // neither got as far as a command, nor even switched the toolbar off.
    f.planView.buttons["kNewFile"].enabled = false;
    shell::SSPanelTop_ButtonClick(f.window, "kNewFile");
    shell::SSPanelTop_ButtonClick(f.window, "kNoSuchKey");
    EXPECT_TRUE(f.prompt.shown.empty());
    EXPECT_TRUE(f.planView.log.empty());

    shell::SSPanelTop_ButtonClick(f.window, "kDispFit");
    // The toolbar is off for the whole run of the command and comes back afterwards, so no second
    // button can be pressed in the middle of it.
    EXPECT_EQ(f.planView.log, (std::vector<std::string>{"toolbar off", "fit", "toolbar on"}));
}

// The shell writes no command for a subsystem's key: toolbar and menus reach what the subsystem
// registered, once, by the name it registered it under, with the mode ribbon the window shows around it.
TEST(ToolbarDispatch, ASubsystemsKeyRunsItsRegisteredCommandOnceFromTheToolbarAndTheMenus) {
    using Log = std::vector<std::string>;
    // The expected log is compared as a whole, so it fixes the order as well as the number of
    // runs. The ribbon goes down before the command for rooms and fittings, but after it for
    // kInputBihin. Menu items that run a command directly, such as mnuPrintHeimen, show no toolbar
    // steps.
    struct Case {
        bool menu;  // a menu item's name, else a toolbar key
        const char* name;
        Log log;
        bool palettesReset = false;
        bool roomPalettesReset = false;
    };
    // Shared by the toolbar key and the menu item: mnuInputTategu has to go through the same
    // dispatch as a press of the button.
    const Log tategu = {"toolbar off", "mode ribbon down 1", "run kInputTategu", "toolbar on",
                        "area zoom off"};
    // The registered name can differ from the key: kKabeChange runs CmdChangeKabeAttr, kGaiyou
    // runs ShowDesignSummary and mnuPrintHeimen runs kPreview.
    const Case cases[] = {
        {false,
         "kInputRoom",
         {"toolbar off", "mode ribbon down 0", "run kInputRoom", "toolbar on", "area zoom off"},
         false,
         true},
        {false, "kInputTategu", tategu, true},
        {true, "mnuInputTategu", tategu, true},
        {false,
         "kInputBihin",
         {"toolbar off", "run kInputBihin", "mode ribbon down 2", "toolbar on", "area zoom off"}},
        {false, "kKabeChange", {"toolbar off", "run CmdChangeKabeAttr", "toolbar on", "area zoom off"}},
        {false, "kGaiyou", {"toolbar off", "run ShowDesignSummary", "toolbar on"}},
        {false, "kHojyosen", {"toolbar off", "run kHojyosen", "toolbar on", "area zoom off"}},
        {true, "mnuPrintHeimen", {"run kPreview"}},
        {true, "mnuSaveBukkenSheet", {"run mnuSaveBukkenSheet"}},
        {true, "mnuInitTateguSheet", {"run InitTateguSheets"}},
    };
    for (const Case& c : cases) {
        PlanWindowFixture f;
        f.editor.plugins = &f.run.plugins;
        // The key is captured by value because the loop variable is gone by the time the command
        // runs; the fixture outlives it and can be captured by reference.
        for (std::string key :
             {"kInputRoom", "kInputTategu", "kInputBihin", "CmdChangeKabeAttr", "ShowDesignSummary",
              "kHojyosen", "kPreview", "InitTateguSheets", "mnuSaveBukkenSheet"})
            f.run.plugins.AddCommand(key, [&f, key](editor::Editor&) { f.planView.Log("run " + key); });
        // The dispatch ignores a key without a button, so the toolbar cases would run nothing
        // unless these entries existed.
        for (std::string key :
             {"kInputRoom", "kInputTategu", "kInputBihin", "kKabeChange", "kGaiyou", "kHojyosen"})
            f.planView.buttons[key] = {};
        f.planView.log.clear();
        if (c.menu)
            EXPECT_TRUE(shell::RunMenuItem(f.window, c.name)) << c.name;
        else
            shell::SSPanelTop_ButtonClick(f.window, c.name);
        EXPECT_EQ(f.planView.log, c.log) << c.name;
        // Counted rather than searched for, so a palette reset twice fails too. A case that names
        // no reset must show none.
        EXPECT_EQ(std::count(f.view.log.begin(), f.view.log.end(), "ResetPalette kInputTategu"),
                  c.palettesReset ? 1 : 0)
            << c.name;
        EXPECT_EQ(std::count(f.view.log.begin(), f.view.log.end(), "ResetPalette kInputRoom"),
                  c.roomPalettesReset ? 1 : 0)
            << c.name;
    }
}

// "壁仕様変更" presses the wall change's hidden, disabled button through the dispatch, which ignores a
// disabled one, and leaves it disabled again.
TEST(ToolbarDispatch, TheWallChangeItemPressesItsDisabledButtonForTheMomentOfThePress) {
    PlanWindowFixture f;
    f.editor.plugins = &f.run.plugins;
    // The command notes the button's state while it runs, the only moment at which the button is
    // expected to be enabled.
    f.run.plugins.AddCommand("CmdChangeKabeAttr", [&f](editor::Editor&) {
        f.planView.Log(std::string("run CmdChangeKabeAttr, enabled ") +
                       (f.planView.ButtonEnabled("kKabeChange") ? "yes" : "no"));
    });
    f.planView.buttons["kKabeChange"] = {};
    f.planView.SetButtonEnabled("kKabeChange", false);
    // Cleared after the set-up so that the log holds nothing but what the presses below cause.
    f.planView.log.clear();
    shell::SSPanelTop_ButtonClick(f.window, "kKabeChange");
    EXPECT_TRUE(f.planView.log.empty());
    EXPECT_TRUE(shell::RunMenuItem(f.window, "mnuChangeKabeAttr"));
    EXPECT_TRUE(f.planView.Logged("run CmdChangeKabeAttr, enabled yes"));
    EXPECT_FALSE(f.planView.ButtonEnabled("kKabeChange"));
}

// The step is the base size divided by the chosen divisor: 910 / 1 = 910, 910 / 3 = 303.33 and 910
// / 4 = 227.5. The label shows at most one decimal and keeps the point of a whole number, as in
// "910.".
TEST(SnapButtons, SetTheStepOfTheGridTypesSubdivisionAndItsLabel) {
    struct Case {
        int16_t index;
        bool locked;
        double step;
        const char* label;
    };
    const Case cases[] = {
        {0, false, 910, "910."},    {1, false, 910.0 / 3, "303.3"},
        {2, false, 227.5, "227.5"}, {1, true, 100, "(unset)"},  // the program pressed it itself
        {5, false, 100, "(unset)"},                             // no such subdivision
    };
    for (const Case& c : cases) {
        PlanWindowFixture f;
        model::GridState& grid = f.run.plan.grid;
        model::GridRecord type;
        type.BaseSize = 910;
        // Three of the four divisors are in use, so index 5 names none and must change neither the
        // step nor the label.
        type.DivCount = 3;
        type.Divisors = {1, 3, 4, 0};
        grid.GridTypes = {type};
        grid.CurGridType = 0;
        // 100 is not the result of any of the divisions, so finding it afterwards shows that the
        // click was ignored.
        grid.SnapStep = 100;
        f.planView.snapLocked = c.locked;
        shell::SSRibbon3_Click(f.window, c.index, true);
        EXPECT_DOUBLE_EQ(grid.SnapStep, c.step) << c.index;
        EXPECT_EQ(f.planView.snapLabel, c.label) << c.index;
    }
}

// build prepares the plan and its selection, and state is the editor's mode when the menu opens.
// The three flags are the expected states of Delete, Copy and Point Move.
struct EditMenuCase {
    const char* name;
    std::function<void(model::Plan&)> build;
    editor::EditorState state;
    bool deletable;
    bool copyable;
    bool pointMove;
};

TEST(EditMenu, EnablesItsItemsFromTheSelectionTheCompassAndTheState) {
    using editor::EditorState;
    // Adds a two-point element and puts it on the pick list, which is the selection that the menu
    // looks at.
    auto selected = [](model::Plan& plan, model::LayerIndex layer, model::ElementKind kind) {
        EXPECT_TRUE(
            model::AddToPickList(plan, model_testing::AddElement(plan, layer, kind, {{0, 0}, {910, 0}}))
                .ok());
    };
    // Places a compass mark without selecting it. The part's record and the element both carry
    // 900, and BihinCount is raised so that the table's used part includes the new record.
    auto compass = [](model::Plan& plan) {
        const int16_t record = fixtures::AllocBihin(plan);
        plan.bihin.BihinTable[size_t(record)].Name = "方位マーク";
        plan.bihin.BihinTable[size_t(record)].Code = 900;
        plan.bihin.BihinCount = static_cast<int16_t>(record + 1);
        model_testing::AddElement(plan, model::LayerGaikou, model::KindBihin, {{0, 0}}, 900);
    };
    // The editor stands on floor 1. A wall of floor 2 can still be deleted and copied, but a room
    // of floor 2 cannot. Stairs alone can be copied though not deleted, and a compass mark in the
    // plan takes the copy away as well. Point Move is off only in the wall selection state.
    const EditMenuCase cases[] = {
        {"nothing", [](model::Plan&) {}, EditorState::StateTateguInput, false, false, true},
        {"a wall of floor 2", [&](model::Plan& p) { selected(p, model::LayerGaisyu2, model::KindKabe); },
         EditorState::StateKabeSelect, true, true, false},
        {"a room of floor 2", [&](model::Plan& p) { selected(p, model::LayerRoom2, model::KindRoom); },
         EditorState::StateSelect, false, false, true},
        {"stairs alone", [&](model::Plan& p) { selected(p, model::LayerRoom1, model::KindKaidan); },
         EditorState::StateSelect, false, true, true},
        {"stairs with a compass mark",
         [&](model::Plan& p) {
             selected(p, model::LayerRoom1, model::KindKaidan);
             compass(p);
         },
         EditorState::StateSelect, false, false, true},
    };
    for (const EditMenuCase& c : cases) {
        PlanWindowFixture f;
        c.build(f.run.plan);
        f.editor.CurKai = model::kFloor1;
        f.editor.CurState = c.state;
        shell::mnuEdit_Click(f.window);
        EXPECT_EQ(f.planView.ItemEnabled("mnuDelete1"), c.deletable) << c.name;
        EXPECT_EQ(f.planView.ItemEnabled("mnuCopy1"), c.copyable) << c.name;
        EXPECT_EQ(f.planView.ItemEnabled("mnuPointMove"), c.pointMove) << c.name;
        // No undo point was taken in these cases, so the item stays off whatever is selected.
        EXPECT_FALSE(f.planView.ItemEnabled("mnuUndo1")) << c.name;
    }
}

TEST(LumberTakeOff, SavesThePlanAndNamesTheProgramAndThePlanInChainDat) {
    PlanWindowFixture f;
    f.editor.plugins = &f.run.plugins;  // the command is the peers'
    ASSERT_TRUE(
        model::ReadPlanFile(f.run.app, f.run.plan, kSamplePlan, f.run.sheetServices, f.run.sheetRows));
    // The folder has to exist before the save. Its Japanese name also takes the path in chain.dat
    // through the CP932 encoding.
    fs::create_directories(f.dir / "物件" / "家");
    f.window.planPath = (f.dir / "物件" / "家" / "house.jxz").string();
    // Queued before the click because the command asks while it runs and takes its answer from
    // this list.
    f.prompt.answers.push_back(PromptAnswer::Ok);
    f.planView.buttons["kKibiroi"] = {};
    shell::SSPanelTop_ButtonClick(f.window, "kKibiroi");
    EXPECT_TRUE(fs::exists(f.dir / "物件" / "家" / "house.jxz"));
    // The plan is saved as house.jxz, but the line names house.jxx, with backslashes and a closing
    // CRLF.
    EXPECT_EQ(Cp932FileText(f.dir / "chain.dat"),
              "\\Pelmor.exe " + platform::WindowsFromNative((f.dir / "物件" / "家" / "house.jxx").string()) +
                  "\r\n");
    EXPECT_TRUE(f.planView.Logged("close hidden"));
    EXPECT_FALSE(f.planView.Logged("toolbar on"));  // the window is gone
}

// The roof rebuild before the save takes away what it generated, never the user's eaves base that the
// selection holds.
TEST(LumberTakeOff, TheHandedPlanKeepsTheUsersSelectedEavesBase) {
    PlanWindowFixture f;
    f.editor.plugins = &f.run.plugins;  // as the plan window's host lends them, the roofs among them
    ASSERT_TRUE(
        model::ReadPlanFile(f.run.app, f.run.plan, kSamplePlan, f.run.sheetServices, f.run.sheetRows));
    // The same points are compared again after the file was written and read back, so a base that
    // was rebuilt with another shape would fail.
    const std::vector<model::Point> outline{{0, 0}, {3640, 0}, {3640, 2730}, {0, 2730}};
    const model::ElementIndex base = model_testing::AddElement(
        f.run.plan, model::LayerYane, model::KindNokiBase, outline, model::kFloor3.value());
    const model::RecordIndex r = model::NewNokiBaseRecord(f.run.plan);
    f.run.plan.records.NokiBaseRecords[r].Owner = base;
    f.run.plan.records.NokiBaseRecords[r].NokiNode = -1;  // no roof of its own
    f.run.plan.elements.At(base).KindIndex = r;
    // Being selected is the point of the case: the rebuild must remove only generated elements and
    // leave the selection's base alone.
    ASSERT_EQ(editor::ToggleSelect(f.run.plan, base), editor::Toggled::Selected);
    f.window.planPath = (f.dir / "house.jxz").string();
    f.prompt.answers.push_back(PromptAnswer::Ok);
    shell::SSPanelTop_ButtonClick(f.window, "kKibiroi");

    model::Plan handed;
    // Reads the file from disk into a separate plan, because the program that takes over sees the
    // saved state and not the one in memory.
    ASSERT_TRUE(model::ReadPlanFile(f.run.app, handed, f.dir / "house.jxz", f.run.sheetServices,
                                    f.run.sheetRows, model::ErrorDisplay::Silent));
    // A roof line on floor 1 proves that the rebuild did run. Without this check the base could
    // survive simply because nothing was rebuilt.
    EXPECT_NE(editor::FindKindElement(handed, model::LayerYane, model::KindNokiLine, 1), model::kNoElement)
        << "the roof was rebuilt before the save";
    const model::ElementIndex kept =
        editor::FindKindElement(handed, model::LayerYane, model::KindNokiBase, 3);
    ASSERT_NE(kept, model::kNoElement);
    // Generated 0 marks the base as the user's own, so what was found is not a generated base on
    // the same floor.
    EXPECT_EQ(handed.elements.At(kept).Generated, 0);
    const auto points = model::ElementVertices(handed.elements.At(kept));
    EXPECT_EQ(std::vector<model::Point>(points.begin(), points.end()), outline);
}

TEST(LumberTakeOff, WithoutRoomsOrConfirmationNothingIsHandedOver) {
    // A plan without rooms ends the command before the question, hence no prompt at all; the
    // cancelled plan below gets exactly one.
    PlanWindowFixture empty;
    empty.editor.plugins = &empty.run.plugins;
    empty.window.planPath = (empty.dir / "house.jxz").string();
    shell::SSPanelTop_ButtonClick(empty.window, "kKibiroi");
    EXPECT_TRUE(empty.prompt.shown.empty());

    PlanWindowFixture cancelled;
    cancelled.editor.plugins = &cancelled.run.plugins;
    ASSERT_TRUE(model::ReadPlanFile(cancelled.run.app, cancelled.run.plan, kSamplePlan,
                                    cancelled.run.sheetServices, cancelled.run.sheetRows));
    // The path is set so that a save would have a place to go; a missing file then means that no
    // save was tried.
    cancelled.window.planPath = (cancelled.dir / "house.jxz").string();
    cancelled.prompt.answers.push_back(PromptAnswer::Cancel);
    shell::SSPanelTop_ButtonClick(cancelled.window, "kKibiroi");
    EXPECT_EQ(cancelled.prompt.shown.size(), 1u);

    // Both ways out leave no file behind and keep the window open, and the toolbar has to be
    // switched on again for further work.
    for (PlanWindowFixture* f : {&empty, &cancelled}) {
        EXPECT_FALSE(fs::exists(f->dir / "chain.dat"));
        EXPECT_FALSE(fs::exists(f->dir / "house.jxz"));
        EXPECT_FALSE(f->planView.Logged("close hidden"));
        EXPECT_TRUE(f->planView.Logged("toolbar on"));
    }
}

// Without chain.dat the saved plan's window closes as the user closes it; the dispatch ends with the
// window, and goes on as after any command when the close was refused.
TEST(LumberTakeOff, AChainFileThatCannotBeWrittenClosesTheWindowTheNormalWay) {
    for (const bool closes : {true, false}) {
        PlanWindowFixture f;
        f.editor.plugins = &f.run.plugins;
        ASSERT_TRUE(
            model::ReadPlanFile(f.run.app, f.run.plan, kSamplePlan, f.run.sheetServices, f.run.sheetRows));
        f.window.planPath = (f.dir / "house.jxz").string();
        fs::create_directory(f.dir / "chain.dat");  // no file can take its place
        // Sets whether the window agrees to close, standing for the user's answer when a normal
        // close asks.
        f.planView.closes = closes;
        f.prompt.answers.push_back(PromptAnswer::Ok);
        shell::SSPanelTop_ButtonClick(f.window, "kKibiroi");
        // The plan is saved before chain.dat is tried, so the save stays even though the hand-over
        // fails.
        EXPECT_TRUE(fs::exists(f.dir / "house.jxz")) << closes;
        EXPECT_TRUE(f.planView.Logged("close asking")) << closes;
        EXPECT_FALSE(f.planView.Logged("close hidden")) << closes;
        // The toolbar comes back only if the window is still there: a refused close goes on as
        // usual, while an accepted one must not touch the window again.
        EXPECT_EQ(f.planView.Logged("toolbar on"), !closes) << closes;
    }
}

// Only the last extension of the file name is replaced, in either case: a.b.JXZ becomes a.b.jxx.
// The dot in the folder p.q is no extension, so a name without one simply gets .jxx added.
TEST(LumberTakeOff, TheHandedNameReplacesTheRealExtension) {
    struct Case {
        const char* plan;
        const char* line;
    };
    const Case cases[] = {
        {"/p/a.jxz", "\\Pelmor.exe \\p\\a.jxx"},
        {"/p/a.b.JXZ", "\\Pelmor.exe \\p\\a.b.jxx"},
        {"/p.q/a", "\\Pelmor.exe \\p.q\\a.jxx"},
    };
    for (const Case& c : cases) EXPECT_EQ(shell::ChainLine(c.plan), c.line) << c.plan;
    // A relative name goes out absolute: a leading '-' would read as a switch of the next program.
    EXPECT_EQ(shell::ChainLine("-style.jxz"),
              "\\Pelmor.exe " + platform::WindowsFromNative((fs::current_path() / "-style.jxx").string()));
}

}  // namespace
