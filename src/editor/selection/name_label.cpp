/*
 * Frames a room's drawn name and lets the pointer drag it. MakeRoomNameMark measures the name and
 * centres the frame on the room's label point; the release handler does that sum backwards to get
 * a new label point from the frame. A press has to come first, since it stores the grab offset
 * that moves and the release subtract. The plan changes only on release; until then a drag moves
 * the label alone. The label's Tag carries the room from one step to the next.
 */
#include "editor/selection/name_label.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "editor/command_keys.h"
#include "editor/element_access.h"
#include "editor/plugins.h"
#include "editor/view_scale.h"
#include "model/change_stamps.h"
#include "model/element_chain.h"
#include "model/plan_file/block_tags.h"
#include "model/records/kind_record_types.h"
#include "planview/label_font.h"
#include "platform/canvas_state.h"
#include "platform/numbers.h"

namespace editor {
namespace {

// Null for an index that is no slot, an element that is not a room, or a room without a record.
// KindRecordOf hands out a const pointer; the cast is there for NameLabel_MouseUp, which writes
// LabelPos through the result.
model::RoomRecord* RoomOf(Editor& e, model::ElementIndex room) {
    if (!model::IsElementSlot(e.plan, room)) return nullptr;
    const model::PlanElement& el = model::ElementAt(e.plan, room);
    if (el.Kind() != model::KindRoom) return nullptr;
    return const_cast<model::RoomRecord*>(KindRecordOf(e.plan.records.RoomRecords, el));
}

int16_t TaggedRoom(const planview::OverlayLabel& label) {
    return static_cast<int16_t>(std::atoi(label.Tag.c_str()));
}

// The name drag's own state, kept in the registry: where the label was grabbed, from its corner.
struct NameDrag {
    std::array<double, 2> start{};
};

// The pointer's move since the grab, in plan units: the label follows it with the grab point.
std::array<double, 2> MoveSinceGrab(Editor& e, const planview::OverlayLabel& label,
                                    const PointerEvent& event) {
    // Left 1000 pressed at 1030 stores a start of 30. With the pointer at 1050 the move is 1050 -
    // 1000 - 30 = 20, and once Left is 1020 the same position gives 0. So the start stays fixed
    // through the drag and no step is counted twice.
    const std::array<double, 2>& start = e.plugins->Keep<NameDrag>().start;
    return {event.x - label.Left - start[0], event.y - label.Top - start[1]};
}

// Halves go to the even neighbour, 2.5 to 2 and 3.5 to 4; a value that does not fit 32 bits
// becomes 0.
int32_t LabelRounded(double v) {
    return platform::ToInt32(platform::RoundHalfEven(v)).value_or(0);
}

}  // namespace

void MakeRoomNameMark(Editor& e, model::ElementIndex room) {
    planview::OverlayLabel& label = e.view.Overlay().NameLabel;
    const model::RoomRecord* r = RoomOf(e, room);
    if (r == nullptr || r->SizeDisp == model::SizeDispHidden) {
        label.Enabled = false;
        label.Visible = false;
        return;
    }
    platform::Canvas& canvas = e.view.PlanCanvas();
    const planview::LabelFont font = planview::ApplyLabelFont(canvas, r->LabelText);
    double width = 0;
    double height = 0;
    {
        // The block limits the measuring font's lifetime to the two measurements.
        platform::FontObject measuring(canvas, font.font);
        width = canvas.TextWidth(font.plainText);
        height = canvas.TextHeight(font.plainText);
    }
    // One pixel is one zoom step in plan units. LabelPos.x 5000, zoom 10 and width 600 put Left at
    // 5000 - 10 - 300 = 4690. NameLabel_MouseUp adds the same terms back, so the two must change
    // together.
    const double zoomX = ViewZoomX(e);
    const double zoomY = ViewZoomY(e);
    // One pixel up and left of the centred position, as the name is drawn.
    label.Left = static_cast<float>(r->LabelPos.x - zoomX - width / 2);
    label.Top = static_cast<float>(r->LabelPos.y - zoomY - height / 2);
    label.Width = static_cast<float>(width);
    label.Height = static_cast<float>(height);
    label.Caption.clear();
    label.Transparent = true;
    label.Bordered = true;
    label.Tag = std::to_string(room.value());
    // Windows marks fonts for vertical writing with a leading '@'. A name measured 600 by 100 gets
    // a frame 100 wide and 600 high with the same centre, so the release can use the frame's own
    // Width and Height for both directions.
    if (font.font.name.starts_with('@')) {
        // A vertical name: the frame turned a quarter about the label point.
        const double w = platform::RoundHalfEven(width);
        const double h = platform::RoundHalfEven(height);
        label.Left = static_cast<float>(r->LabelPos.x - zoomX - h / 2);
        label.Top = static_cast<float>(r->LabelPos.y - zoomY - w / 2);
        label.Width = static_cast<float>(h);
        label.Height = static_cast<float>(w);
    }
    label.Enabled = true;
    label.Visible = true;
}

// Only a left press sets the grab offset; a right press leaves the stored one as it was.
void NameLabel_MouseDown(Editor& e, const PointerEvent& event) {
    const planview::OverlayLabel& label = e.view.Overlay().NameLabel;
    switch (event.button) {
        case MouseButton::Left:
            e.plugins->Keep<NameDrag>().start = {event.x - label.Left, event.y - label.Top};
            return;
        case MouseButton::Right:
            e.view.ShowPopupMenu(keys::kMnuPopupEdit);
            return;
        case MouseButton::None:
        case MouseButton::Middle:
            return;
    }
}

// Moves the frame only. The room's record and the drawn name stay as they are until the release.
void NameLabel_MouseMove(Editor& e, const PointerEvent& event) {
    if (event.button != MouseButton::Left) return;
    planview::OverlayLabel& label = e.view.Overlay().NameLabel;
    const std::array<double, 2> d = MoveSinceGrab(e, label, event);
    label.Left = static_cast<float>(label.Left + d[0]);
    label.Top = static_cast<float>(label.Top + d[1]);
    e.view.Refresh();
}

void NameLabel_MouseUp(Editor& e, const PointerEvent& event) {
    planview::OverlayLabel& label = e.view.Overlay().NameLabel;
    if (!label.Visible || event.button != MouseButton::Left) return;
    // Taken before MakeRoomNameMark lays the frame anew, which would change the corner this is
    // measured from. If the last move event was at this same position, it is zero.
    const std::array<double, 2> d = MoveSinceGrab(e, label, event);
    model::BumpChangeStamp(e.plan, model::TagRooms);
    const model::ElementIndex room{TaggedRoom(label)};
    // From the example above, Left 4690 with no further move gives 4690 + 10 + 300 = 5000 again.
    // When the tag no longer leads to a room record, nothing is stored.
    if (model::RoomRecord* r = RoomOf(e, room))
        r->LabelPos = {LabelRounded(label.Left + d[0] + ViewZoomX(e) + label.Width / 2.0),
                       LabelRounded(label.Top + d[1] + ViewZoomY(e) + label.Height / 2.0)};
    // Lays the frame again from the rounded label point, so that it matches what was stored and
    // not the pointer's fractions.
    MakeRoomNameMark(e, room);
    e.view.UndoPoint();
    DrawZumen(e);
    label.Visible = true;
}

// Goes through the menu item, so a double click and the menu run the same command.
void NameLabel_DblClick(Editor& e) {
    e.view.ClickMenuItem(keys::kMnuEditRoomName);
}

}  // namespace editor
