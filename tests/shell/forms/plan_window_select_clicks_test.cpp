// Plain clicks of the select state through the real plan window on the sample: a click on a fixture
// shows it in the fixture palette in select mode, a click on a text opens the text palette on it, a
// click inside a room opens the room window on the room's entry. The window after the room click is
// pictures/select_clicks_room.png.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "dialogs_support.h"
#include "editor/editor.h"
#include "editor/selection/select_hits.h"
#include "elements/annotations/forms/text_select_form_window.h"
#include "elements/placed_parts/bihin_palette.h"
#include "elements/placed_parts/bihin_placement.h"
#include "elements/placed_parts/fixture_state.h"
#include "elements/placed_parts/fixtures_run.h"
#include "elements/placed_parts/forms/bihin_select_form.h"
#include "elements/rooms/forms/room_palette_window.h"
#include "elements/rooms/forms/room_select_form.h"
#include "elements/rooms/forms/rooms_forms_plugin.h"
#include "elements/rooms/room_palette.h"
#include "forms_fixture.h"
#include "model/element_chain.h"
#include "model/floor_levels.h"
#include "model/records/bihin_table.h"
#include "started_editor.h"
#include "summary/engine_template.h"
#include "support/picture_check.h"

namespace {

using namespace shell_forms_test;

constexpr int16_t kSelectClicksWashitsu = 2;  // 和室 of the shipped room list

struct SelectClicksWindow : StartedEditor {
    SelectClicksWindow()
        : StartedEditor(summary::EngineScriptFiles(fs::path(KEST_SOURCE_DIR) / "data" / "engine")) {}
    editor::Editor& Editor() { return *run.editor; }
    model::LayerIndex Rooms() { return model::KaiToRoomLayer(Editor().CurKai); }
    // Move, press and release, as a hand does.
    void Click(model::Point at) {
        Mouse(QEvent::MouseMove, at);
        Mouse(QEvent::MouseButtonPress, at);
        Mouse(QEvent::MouseButtonRelease, at);
        QCoreApplication::processEvents();
    }
    void Select() {
        zumen().Button("kSelect")->trigger();
        ASSERT_EQ(Editor().CurState, editor::EditorState::StateSelect);
    }
    std::vector<model::ElementIndex> Picked() {
        std::vector<model::ElementIndex> out;
        for (model::ElementIndex el : model::PickedElements(run.plan, Rooms())) out.push_back(el);
        return out;
    }
    bool Shown(const QWidget* w) { return w != nullptr && w->isVisible(); }
    fixtures::BihinSelectForm* BihinForm() { return frame().findChild<fixtures::BihinSelectForm*>(); }
    annotations::TextPaletteWindow& TextPalette() {
        return dynamic_cast<annotations::TextPaletteWindow&>(annotations::TextPaletteOf(Editor().windows));
    }
    rooms::RoomSelectForm& RoomForm() { return rooms::RoomPaletteWindowOf(run.plugins)->Form(); }
    // The middle of a placed fixture's outline (its position in the click's coordinates: 2 px off).
    model::Point BihinMiddle(model::ElementIndex el) {
        const model::PlanElement& f = run.plan.elements.At(el);
        fixtures::FixtureEnv env{run.plan, run.app, run.plugins.Keep<fixtures::FixtureState>().outlines,
                                 Editor().CurKai};
        const std::array<model::Point, 4> c = fixtures::MakeBihinOutline(
            env, f.SubType, f.Points[0], f.Points[1], model::GetBihinPlacedSize(run.plan, el));
        return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    }
    // A fixture of the floor in sight that nothing drawn over it hides from a click at its middle.
    std::optional<std::pair<model::ElementIndex, model::Point>> ClickableBihin() {
        const QRect screen = zumen().mainCanvas->rect().adjusted(20, 20, -20, -20);
        for (model::ElementIndex el : model::LayerElements(run.plan, Rooms())) {
            const model::PlanElement& f = run.plan.elements.At(el);
            if (f.Kind() != model::KindBihin || model::IsTextBihin(run.plan, el) || f.Points.size() < 2)
                continue;
            const model::Point at = BihinMiddle(el);
            if (!screen.contains(Pixel(at))) continue;
            if (editor::PickOfSelectState(Editor(), at, false) == el) return std::pair{el, at};
        }
        return std::nullopt;
    }
};

TEST(PlanWindowSelectClicks, AClickOnAFixtureShowsItInTheFixturePaletteInSelectMode) {
    App();
    SelectClicksWindow w;
    ASSERT_TRUE(w.Start());
    w.Select();
    const auto fixture = w.ClickableBihin();
    ASSERT_TRUE(fixture.has_value()) << "the sample shows a fixture";
    const int16_t code = w.run.plan.elements.At(fixture->first).SubType;
    w.Click(fixture->second);

    EXPECT_EQ(w.Picked(), std::vector<model::ElementIndex>{fixture->first});
    fixtures::BihinSelectForm* form = w.BihinForm();
    ASSERT_TRUE(w.Shown(form));
    EXPECT_TRUE(form->SelectMode());
    EXPECT_EQ(form->GetBihinType(), code);
    EXPECT_EQ(fixtures::RunOf(w.Editor()).CurBihinCode, code);
    // The current sizes, not the placed ones.
    EXPECT_EQ(form->WidthField()->text(), QString::number(fixtures::RunOf(w.Editor()).CurBihinWidth));
}

TEST(PlanWindowSelectClicks, AClickOnATextOpensTheTextPaletteOnIt) {
    App();
    SelectClicksWindow w;
    ASSERT_TRUE(w.Start());
    editor::Editor& e = w.Editor();
    // A text typed at a grid point and committed by the next click; a right click ends the command.
    const model::Point at = w.Middle();
    w.zumen().SSPanelTop_ButtonClick(w.zumen().Button("kText"));
    w.Click(at);
    QPlainTextEdit* edit = w.zumen().mainCanvas->findChild<QPlainTextEdit*>("txtInput");
    ASSERT_TRUE(edit->isVisible());
    QTest::keyClicks(edit, "clicked");
    w.Click({at.x + 5460, at.y + 2730});
    w.Mouse(QEvent::MouseButtonPress, at, Qt::RightButton);
    w.Mouse(QEvent::MouseButtonRelease, at, Qt::RightButton);
    model::ElementIndex text = model::kNoElement;
    for (model::ElementIndex el : model::LayerElements(w.run.plan, w.Rooms()))
        if (model::IsTextBihin(w.run.plan, el)) text = el;
    ASSERT_NE(text, model::kNoElement);
    const model::PlanElement& placed = w.run.plan.elements.At(text);
    ASSERT_GE(placed.Points.size(), 2u);

    // Nothing picked in the select state; the palette closed; one click in the middle of the text's box.
    w.Select();
    ASSERT_TRUE(w.Picked().empty());
    w.TextPalette().Hide();
    const model::BihinPlacedSize box = model::GetBihinPlacedSize(w.run.plan, text);
    const model::Point inside{placed.Points[0].x + box.width / 2, placed.Points[0].y + box.depth / 2};
    w.Click(inside);
    EXPECT_EQ(w.Picked(), std::vector<model::ElementIndex>{text});
    EXPECT_TRUE(w.TextPalette().IsVisible());
    EXPECT_NE(w.TextPalette().LoadedForm(), nullptr);
    EXPECT_EQ(e.view.Overlay().txtInput.Tag, std::to_string(text.value()));
}

TEST(PlanWindowSelectClicks, AClickInsideARoomOpensTheRoomWindowOnItsEntry) {
    App();
    SelectClicksWindow w;
    ASSERT_TRUE(w.Start());
    editor::Editor& e = w.Editor();
    w.Select();
    // A room whose middle a click reaches (nothing else of the floor lies there), given an entry of the
    // room list (the sample's rooms have none).
    model::ElementIndex room = model::kNoElement;
    model::Point at{};
    const QRect screen = w.zumen().mainCanvas->rect().adjusted(20, 20, -20, -20);
    for (model::ElementIndex el : model::LayerElements(w.run.plan, w.Rooms())) {
        const model::PlanElement& r = w.run.plan.elements.At(el);
        if (r.Kind() != model::KindRoom || !w.run.plan.records.RoomRecords.Holds(r.KindIndex)) continue;
        const std::span<const model::Point> v = model::ElementVertices(r);
        model::Point mid{};
        for (const model::Point& p : v)
            mid = {mid.x + p.x / int32_t(v.size()), mid.y + p.y / int32_t(v.size())};
        if (screen.contains(w.Pixel(mid)) && editor::PickOfSelectState(e, mid, false) == el) {
            room = el;
            at = mid;
            break;
        }
    }
    ASSERT_NE(room, model::kNoElement) << "the sample shows a room";
    const int16_t entry = kSelectClicksWashitsu;
    w.run.plan.records.RoomRecords[w.run.plan.elements.At(room).KindIndex].HeyaID = entry;
    w.Click(at);

    EXPECT_EQ(w.Picked(), std::vector<model::ElementIndex>{room});
    EXPECT_TRUE(w.Shown(&w.RoomForm()));
    EXPECT_EQ(rooms::RoomPaletteOf(e.windows).GetRoomInfo().listId, entry);
    ASSERT_NE(w.RoomForm().RoomList()->currentItem(), nullptr);
    w.zumen().mainCanvas->repaint();
    EXPECT_TRUE(testing_support::MatchesPicture(w.frame().grab().toImage(),
                                                "shell/forms/pictures/select_clicks_room.png", {400, 16}));
}

}  // namespace
