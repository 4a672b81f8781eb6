// A subsystem plugged in from outside the program's folders: its rows registered beside the real
// ones before the plan window loads, then driven through the real window offscreen: its toolbar
// command, its palette and the palette's own method, its echo (through a zoom), its press arm, its
// painter, its transform row and its row of the 3-D build for an element kind, and its popup item. Without it
// its menu item is disabled and its toolbar button runs nothing. Also what the rooms register: the area table
// written as the plan is read.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <memory>
#include <optional>

#include "editor/commands/cancel_command.h"
#include "editor/kind_behaviour.h"
#include "editor/plugins.h"
#include "editor/redraw/preview_drawing.h"
#include "editor/selection/selection.h"
#include "elements/rooms/forms/room_palette_window.h"
#include "elements/rooms/forms/room_select_form.h"
#include "elements/rooms/forms/rooms_forms_plugin.h"
#include "elements/rooms/room_palette.h"
#include "forms_fixture.h"
#include "model/element_builders.h"
#include "model/element_chain.h"
#include "model/floor_levels.h"
#include "model/records/kind_records.h"
#include "model/scene_builder.h"
#include "platform/canvas_state.h"
#include "platform/check.h"
#include "platform/result.h"
#include "platform/sqlite_db.h"
#include "started_editor.h"
#include "summary/engine_db.h"

namespace {

using editor::EditorState;
using shell_forms_test::StartedEditor;

constexpr platform::Color kFakeMagenta = 0xFF00FF;

struct FakePalette final : editor::PluggedPalette {
    void Show() override { visible = true; }
    void Hide() override { visible = false; }
    bool IsVisible() const override { return visible; }
    // The palette's own call: it shows where its state was last pressed.
    void ShowPressed(model::Point p) { pressed = p; }
    bool visible = false;
    std::optional<model::Point> pressed;
};

// The fake's own gesture state, kept in the registry.
struct FakeGesture {
    std::vector<model::Point> presses;
    model::Point echoAt{};
    int popupRuns = 0;
    int transformed = 0;
    std::vector<int32_t> faces;  // the planes its 3-D row built, one a mark
};

// The fake's palette as its own commands reach it: through the row it registered.
FakePalette& FakePaletteOf(const editor::Editor& e) {
    const editor::PaletteRow* row = e.plugins->FindPalette("FakePalette");
    KEST_CHECK(row != nullptr);
    return dynamic_cast<FakePalette&>(*row->palette);
}

// A plugged key whose command the fake stands in for (the roofs' own is replaced for the test) and a
// state whose popup is the plugged one.
constexpr std::string_view kFakeKey = "kInputYane";
constexpr std::string_view kFakeItem = "mnuInputYane";
// The picture export's key, whose button the menu layout adds after the plugged commands were applied.
constexpr std::string_view kLaidOutKey = "kBitmap";
constexpr std::string_view kLaidOutItem = "mnuBMPWrite";
constexpr EditorState kFakeState = EditorState::StateHoui;

void RegisterFake(editor::Plugins& plugins, std::shared_ptr<FakePalette> palette) {
    plugins.AddCommand(std::string(kFakeKey), [](editor::Editor& e) {
        editor::CancelCommand(e, kFakeState);
        e.CurState = kFakeState;
        editor::ShowPalettesOf(e, kFakeState);
    });
    // Its echo: a box at the pointer in XOR, as the real echoes draw.
    plugins.AddEcho(
        {kFakeState, [](editor::Editor& e, const editor::PointerEvent&, const editor::PointerPoints& points) {
             const model::Point p = points.snapped;
             e.plugins->Keep<FakeGesture>().echoAt = p;
             editor::ShowPreview(e, editor::StepBit(e.CurStep), [p](planview::DrawContext& ctx) {
                 platform::CanvasState keep(ctx.target);
                 ctx.target.SetDrawMode(platform::RasterOp::XorPen);
                 ctx.target.Box(p.x - 300, p.y - 300, p.x + 300, p.y + 300, kFakeMagenta,
                                platform::BoxFill::Filled);
             });
         }});
    plugins.AddPress({kFakeState, [](editor::Editor& e, const editor::PointerEvent& event) {
                          const model::Point p{static_cast<int32_t>(event.x), static_cast<int32_t>(event.y)};
                          e.plugins->Keep<FakeGesture>().presses.push_back(p);
                          FakePaletteOf(e).ShowPressed(p);
                      }});
    // Wall-thickness marks become magenta boxes over their first point.
    plugins.Painters().Add(model::KindKabeatu, [](const planview::ElementDraw& d) {
        const model::Point p = d.element.Points[0];
        d.Target().Box(p.x - 300, p.y - 300, p.x + 300, p.y + 300, kFakeMagenta, platform::BoxFill::Filled);
    });
    // Its kind's row of the editor's walks: a mirror copy keeps the mark's order and is counted.
    editor::KindBehaviour marks;
    marks.transformed = [](editor::Editor& e, model::ElementIndex, const editor::TransformMatrix&) {
        ++e.plugins->Keep<FakeGesture>().transformed;
    };
    plugins.SetKindBehaviour(model::KindKabeatu, marks);
    // Its kind's row of the 3-D build: a face standing on each mark of floor 1, after the stairs.
    plugins.AddSceneBuild(
        {model::SceneStage::Stairs, "fake marks", [](editor::Editor& e, model::SceneBuilder& scene) {
             std::vector<int32_t>& faces = e.plugins->Keep<FakeGesture>().faces;
             faces.clear();
             for (const model::ElementIndex i : model::LayerElements(e.plan, model::LayerRoom1)) {
                 const model::PlanElement& el = e.plan.elements.At(i);
                 if (el.Kind() != model::KindKabeatu || el.Points.size() < 2) continue;
                 static_cast<void>(scene.SetPartSource(i));
                 const model::Point p = el.Points[0], q = el.Points[1];
                 faces.push_back(
                     scene.AddTrianglePlane({{{p.x, 0, p.y}, {q.x, 0, q.y}, {p.x, 1000, p.y}}}, 0));
             }
             return platform::Status{};
         }});
    plugins.AddPopupItem({kFakeState, "mnuFakeItem", "偽の項目",
                          [](editor::Editor& e) { ++e.plugins->Keep<FakeGesture>().popupRuns; }});
    plugins.AddPalette({"FakePalette", std::move(palette), {kFakeState}});
}

struct PluggedWindow : StartedEditor {
    using StartedEditor::StartedEditor;
};

TEST(PluggedSubsystem, RunsItsRowsThroughTheRealWindow) {
    shell_forms_test::App();
    PluggedWindow w;
    auto palette = std::make_shared<FakePalette>();
    RegisterFake(w.run.plugins, palette);
    ASSERT_TRUE(w.Start());
    editor::Editor& e = *w.run.editor;

    // The toolbar command, enabled by the registration, enters the fake's state and shows its palette.
    QAction* button = w.zumen().Button(kFakeKey);
    ASSERT_NE(button, nullptr);
    // The roofs' button is hidden in this edition; shown, it tells what the registration made of it.
    button->setVisible(true);
    EXPECT_TRUE(button->isEnabled());
    // A hidden item reads as disabled in Qt: shown, it tells what the registration made of it.
    QAction* menuItem = w.zumen().MenuItem(kFakeItem);
    menuItem->setVisible(true);
    EXPECT_TRUE(menuItem->isEnabled());
    w.zumen().SSPanelTop_ButtonClick(button);
    ASSERT_EQ(e.CurState, kFakeState);
    EXPECT_TRUE(palette->visible);

    // Its painter draws its kind on every redraw.
    // The mark in the middle of the canvas.
    const platform::Canvas& canvas = w.zumen().mainCanvas->Canvas();
    const model::Point mark{static_cast<int32_t>(canvas.ScaleLeft() + canvas.ScaleWidth() / 2),
                            static_cast<int32_t>(canvas.ScaleTop() + canvas.ScaleHeight() / 2)};
    model_testing::AddElement(w.run.plan, model::KaiToRoomLayer(e.CurKai), model::KindKabeatu,
                              {mark, {mark.x + 910, mark.y}});
    e.view.DrawZumen();
    const QPoint at = w.Pixel(mark);
    EXPECT_EQ(w.Canvas().pixelColor(at), QColor(255, 0, 255));

    // Its press arm takes a left press on the canvas.
    QTest::mouseMove(w.zumen().mainCanvas, at);
    QTest::mousePress(w.zumen().mainCanvas, Qt::LeftButton, {}, at);
    QTest::mouseRelease(w.zumen().mainCanvas, Qt::LeftButton, {}, at);
    EXPECT_EQ(w.run.plugins.Keep<FakeGesture>().presses.size(), 1u);
    EXPECT_EQ(palette->pressed, w.run.plugins.Keep<FakeGesture>().presses.front());

    // Its echo follows the pointer and survives a zoom: the redraw puts it back where the plan point
    // now lies, and taking it off leaves the picture a fresh redraw makes.
    const model::Point far{mark.x + 3000, mark.y + 2000};
    QTest::mouseMove(w.zumen().mainCanvas, w.Pixel(far));
    const model::Point echoAt = w.run.plugins.Keep<FakeGesture>().echoAt;
    const QPoint before = w.Pixel(echoAt);
    EXPECT_NE(w.Canvas().pixelColor(before), w.Canvas().pixelColor(before + QPoint(0, 40)));  // drawn
    w.zumen().SSPanelTop_ButtonClick(w.zumen().Button("kZoomUp"));
    ASSERT_EQ(e.CurState, kFakeState);
    const QPoint after = w.Pixel(echoAt);
    ASSERT_NE(after, before);
    const QImage zoomed = w.Canvas();
    editor::HidePreview(e);
    const QImage taken = w.Canvas();
    e.view.DrawZumen();
    EXPECT_EQ(taken, w.Canvas());  // no stale echo at the old place
    EXPECT_NE(zoomed.pixelColor(after), taken.pixelColor(after));

    // A right press opens the state's popup with its item, which runs inside the command boundary.
    QTest::mousePress(w.zumen().mainCanvas, Qt::RightButton, {}, at);
    auto* popup = w.zumen().findChild<QMenu*>("mnuPopupPlugged");
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    auto* item = popup->findChild<QAction*>("mnuFakeItem");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QString("偽の項目"));
    popup->close();
    item->trigger();
    EXPECT_EQ(w.run.plugins.Keep<FakeGesture>().popupRuns, 1);

    // Another command hides the palette.
    w.zumen().Button("kSelect")->trigger();
    ASSERT_EQ(e.CurState, EditorState::StateSelect);
    EXPECT_FALSE(palette->visible);

    // A mirror copy of everything passes the copy of each mark of the floor (the sample's wall-thickness
    // marks and this one) through the kind's row.
    int marks = 0;
    for (const model::ElementIndex i : model::LayerElements(w.run.plan, model::KaiToRoomLayer(e.CurKai)))
        marks += w.run.plan.elements.At(i).Kind() == model::KindKabeatu;
    EXPECT_GT(marks, 1);
    w.zumen().MenuItem("mnuAllSelect")->trigger();
    w.zumen().MenuItem("mnuRevCopyRight")->trigger();
    EXPECT_EQ(w.run.plugins.Keep<FakeGesture>().transformed, marks);

    // The perspective button builds the 3-D model, the fake's row among the kinds': one face a mark of
    // floor 1, now with the copies.
    ASSERT_EQ(e.CurKai, model::kFloor1);
    w.zumen().SSPanelTop_ButtonClick(w.zumen().Button("kPers"));
    const std::vector<int32_t>& faces = w.run.plugins.Keep<FakeGesture>().faces;
    EXPECT_EQ(faces.size(), 2u * marks);
    for (const int32_t face : faces) EXPECT_GE(face, 0);
    EXPECT_NE(w.run.plan.wide.Model3DReady, 0);
    EXPECT_TRUE(w.prompt.shown.empty());
}

TEST(PluggedSubsystem, WithoutItItsItemAndButtonAreDisabledAndTheButtonRunsNothing) {
    shell_forms_test::App();
    PluggedWindow w;
    // An empty command serves nothing: the picture export stands unserved.
    w.run.plugins.AddCommand(kLaidOutKey, {});
    ASSERT_TRUE(w.Start());
    QAction* button = w.zumen().Button(kLaidOutKey);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isVisible());
    EXPECT_FALSE(button->isEnabled());
    QAction* item = w.zumen().MenuItem(kLaidOutItem);
    item->setVisible(true);
    EXPECT_FALSE(item->isEnabled());
    // No command under the key: its button runs nothing.
    const EditorState before = w.run.editor->CurState;
    w.zumen().SSPanelTop_ButtonClick(button);
    EXPECT_EQ(w.run.editor->CurState, before);
}

// The rooms' area step runs as the plan is read: the area table no longer holds what the template had.
TEST(PluggedSubsystem, TheAreaTableIsWrittenAsThePlanIsRead) {
    shell_forms_test::App();
    std::vector<std::filesystem::path> sql = shell_forms_test::kEngineSchema;
    sql.push_back(std::filesystem::path(KEST_SOURCE_DIR) / "data" / "engine" / "40_company_areas.sql");
    PluggedWindow w(sql);
    {
        platform::SqliteDb db =
            std::move(platform::SqliteDb::Open(w.dir / "data" / "jx_Engine3.ebf").value());
        ASSERT_TRUE(db.Exec("UPDATE 面積表 SET 面積 = -1").ok());
    }
    ASSERT_TRUE(w.Start());
    platform::SqliteDb* db = summary::MainConnectionOf(w.run.engine).value();
    platform::SqliteStatement s =
        std::move(db->Prepare("SELECT COUNT(*) FROM 面積表 WHERE 面積 = -1").value());
    ASSERT_TRUE(s.Step().value());
    EXPECT_EQ(s.Column(0).Integer(), 0);
    platform::SqliteStatement all = std::move(db->Prepare("SELECT COUNT(*) FROM 面積表").value());
    ASSERT_TRUE(all.Step().value());
    EXPECT_GT(all.Column(0).Integer(), 0);
}

// The rooms' rename: a double click on a room-list entry gives the selected room that entry.
TEST(PluggedSubsystem, ADoubleClickInTheRoomListRenamesTheSelectedRoom) {
    shell_forms_test::App();
    const std::filesystem::path sql = std::filesystem::path(KEST_SOURCE_DIR) / "data" / "engine";
    PluggedWindow w({sql / "00_schema.sql", sql / "10_rooms.sql", sql / "20_fittings.sql"});
    ASSERT_TRUE(w.Start());
    w.zumen().KaisuBtn[2]->click();
    editor::Editor& e = *w.run.editor;
    ASSERT_EQ(e.CurKai, model::kFloor3);
    const std::vector<model::Point> box{{0, 0}, {3640, 0}, {3640, 2730}, {0, 2730}};
    const auto room = model_testing::AddElement(w.run.plan, model::LayerRoom3, model::KindRoom, box);
    w.run.plan.elements.At(room).KindIndex = model::NewRoomRecord(w.run.plan, room);
    w.run.plan.records.RoomRecords[w.run.plan.elements.At(room).KindIndex].HeyaID = -1;

    w.zumen().Button("kSelect")->trigger();
    editor::SetSelect(e, room, editor::HandleMarks::None);
    rooms::RoomSelectForm& palette = rooms::RoomPaletteWindowOf(w.run.plugins)->Form();
    QListWidget* entries = palette.RoomList();
    ASSERT_GE(entries->count(), 2);
    entries->setCurrentRow(1);
    const rooms::RoomInfo chosen = rooms::RoomPaletteOf(e.windows).GetRoomInfo();
    ASSERT_GT(chosen.listId, 0);
    Q_EMIT entries->itemDoubleClicked(entries->currentItem());

    model::RoomRecord& renamed = w.run.plan.records.RoomRecords[w.run.plan.elements.At(room).KindIndex];
    EXPECT_EQ(renamed.HeyaID, chosen.listId);
    EXPECT_EQ(renamed.Name, chosen.name);
}

}  // namespace
