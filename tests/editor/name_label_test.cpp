// The room-name handle: where the frame stands and how big it is, a vertical name, a room that shows no
// name, and the click, drag, popup and double click on it.
#include "editor/selection/name_label.h"

#include <gtest/gtest.h>

#include "handle_fixture.h"
#include "model/change_stamps.h"
#include "model/records/kind_record_types.h"
#include "model/records/kind_records.h"
#include "support/gui_app.h"

namespace {

using editor::MouseButton;
using editor::PointerEvent;
using editor_testing::AddElement;
using editor_testing::Box;

struct NameFixture : editor_testing::HandleFixture {
    testing_support::GuiApp gui;  // the name's size is measured in its font
    model::ElementIndex AddRoom(std::string name, model::Point labelPos, int16_t sizeDisp = 0) {
        const auto e = AddElement(plan, 1, model::KindRoom, Box(0, 0, 3640, 3640));
        const auto r = model::NewRoomRecord(plan, e);
        model::RoomRecord& rec = plan.records.RoomRecords[r];
        rec.LabelText = std::move(name);
        rec.LabelPos = labelPos;
        rec.SizeDisp = sizeDisp;
        plan.elements.At(e).KindIndex = r;
        return e;
    }
    const planview::OverlayLabel& Label() const { return view.overlay.NameLabel; }
    model::Point LabelPos(model::ElementIndex room) const {
        return plan.records.RoomRecords[plan.elements.At(room).KindIndex].LabelPos;
    }
    int32_t RoomStamp() const { return plan.stamps.ChangeStamps[2]; }
    void Click(MouseButton b, float x, float y) {
        editor::NameLabel_MouseDown(editor, PointerEvent{b, {}, x, y});
    }
};

TEST(NameLabel, FrameOverTheDrawnName) {
    NameFixture f;
    const auto flat = f.AddRoom("ＬＤＫ", {1000, 2000});
    const auto tall = f.AddRoom("ＬＤＫ\x01@ＭＳ Ｐゴシック,10,False,False,False,False,0", {1000, 2000});
    editor::MakeRoomNameMark(f.editor, flat);
    const planview::OverlayLabel across = f.Label();
    EXPECT_TRUE(across.Visible && across.Enabled && across.Bordered);
    EXPECT_EQ(across.Tag, std::to_string(flat.value()));
    EXPECT_EQ(across.Caption, "");
    EXPECT_GT(across.Width, across.Height);
    // Centred one pixel up and left of the label point.
    EXPECT_FLOAT_EQ(across.Left + across.Width / 2, 1000 - 27);
    EXPECT_FLOAT_EQ(across.Top + across.Height / 2, 2000 - 27);

    editor::MakeRoomNameMark(f.editor, tall);
    EXPECT_FLOAT_EQ(f.Label().Width, std::nearbyint(across.Height));
    EXPECT_FLOAT_EQ(f.Label().Height, std::nearbyint(across.Width));
    EXPECT_FLOAT_EQ(f.Label().Left + f.Label().Width / 2, 1000 - 27);
    EXPECT_FLOAT_EQ(f.Label().Top + f.Label().Height / 2, 2000 - 27);

    // Releasing the turned frame where it stands keeps the label point.
    f.Click(MouseButton::Left, 990, 1990);
    editor::NameLabel_MouseUp(f.editor, PointerEvent{MouseButton::Left, {}, 990, 1990});
    EXPECT_EQ(f.LabelPos(tall), (model::Point{1000, 2000}));
}

TEST(NameLabel, RoomWithoutNameHidesIt) {
    NameFixture f;
    const auto shown = f.AddRoom("洋室", {0, 0});
    const auto hidden = f.AddRoom("納戸", {0, 0}, model::SizeDispHidden);
    editor::MakeRoomNameMark(f.editor, shown);
    editor::MakeRoomNameMark(f.editor, hidden);
    EXPECT_FALSE(f.Label().Visible);
    EXPECT_FALSE(f.Label().Enabled);
}

TEST(NameLabel, ClickAndDrag) {
    NameFixture f;
    const auto room = f.AddRoom("洋室", {1000, 2000});
    editor::MakeRoomNameMark(f.editor, room);

    // A click that does not move still records the unchanged point.
    const int32_t stamp = f.RoomStamp();
    f.Click(MouseButton::Left, 1000, 2000);
    editor::NameLabel_MouseUp(f.editor, PointerEvent{MouseButton::Left, {}, 1000, 2000});
    EXPECT_EQ(f.LabelPos(room), (model::Point{1000, 2000}));
    EXPECT_EQ(f.RoomStamp(), stamp + 1);
    EXPECT_EQ(f.view.undoPoints, 1);
    EXPECT_EQ(f.view.redraws, 1);
    EXPECT_TRUE(f.Label().Visible);

    // The frame follows the pointer with its grab point; the release stores where it went.
    f.Click(MouseButton::Left, 1010, 2005);
    editor::NameLabel_MouseMove(f.editor, PointerEvent{MouseButton::Left, {}, 1160, 2005});
    editor::NameLabel_MouseMove(f.editor, PointerEvent{MouseButton::Left, {}, 1310, 2005});
    EXPECT_FLOAT_EQ(f.Label().Left + f.Label().Width / 2, 1000 - 27 + 300);
    editor::NameLabel_MouseUp(f.editor, PointerEvent{MouseButton::Left, {}, 1310, 2005});
    EXPECT_EQ(f.LabelPos(room), (model::Point{1300, 2000}));

    // Only the left button stores; a hidden frame stores nothing.
    editor::NameLabel_MouseUp(f.editor, PointerEvent{MouseButton::Right, {}, 0, 0});
    f.view.overlay.NameLabel.Visible = false;
    editor::NameLabel_MouseUp(f.editor, PointerEvent{MouseButton::Left, {}, 0, 0});
    EXPECT_EQ(f.view.undoPoints, 2);
}

TEST(NameLabel, PopupAndDoubleClick) {
    NameFixture f;
    editor::MakeRoomNameMark(f.editor, f.AddRoom("洋室", {0, 0}));
    f.view.log.clear();
    f.Click(MouseButton::Right, 0, 0);
    editor::NameLabel_DblClick(f.editor);
    EXPECT_EQ(f.view.log,
              (std::vector<std::string>{"ShowPopupMenu mnuPopupEdit", "ClickMenuItem mnuEditRoomName"}));
}

}  // namespace
