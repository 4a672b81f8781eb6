// The presses of the room with an arc side.
#include <array>
#include <string>

#include "editor/canvas_arms.h"
#include "editor/commands/element_makers.h"
#include "editor/element_access.h"
#include "editor/redraw/rubber_band.h"
#include "editor/selection/editing_helpers.h"
#include "editor/selection/selection.h"
#include "editor/selection/selection_clear.h"
#include "editor/selection/snapping.h"
#include "editor/services/room_hits.h"
#include "elements/rooms/room_arc.h"
#include "elements/rooms/room_maker.h"
#include "elements/rooms/room_palette.h"
#include "elements/rooms/room_presses.h"
#include "model/element_chain.h"
#include "model/floor_levels.h"
#include "model/geometry/edge_pick.h"
#include "model/records/kind_record_types.h"

namespace rooms {
namespace {

using editor::Editor;
using editor::MouseButton;
using editor::PointerEvent;
using editor::StepIdle;
using enum editor::EditorState;

// Thirty pixels, in tenths of a pixel.
constexpr int16_t kNeighbourTenths = 300;
// The bulge a new chord starts with. It must not be 0, because PressBulge refuses a flat arc.
constexpr float kFirstBulge = 100;

// The nearest room edge within the reach at the current zoom, walls left out; kNoElement when
// there is none.
model::ElementIndex RoomNear(const Editor& e, model::LayerIndex layer, model::Point p) {
    model::EdgePick pick;
    pick.x = p.x;
    pick.y = p.y;
    pick.pixels = kNeighbourTenths;
    pick.zoomX = e.view.PlanContext().ZoomX;
    model::Point a, b;
    return model::FindNearestRoomOrWallEdge(e.plan, layer, pick, a, b, model::WallSearch::RoomsOnly);
}

// Both names are reduced to plain text first, so label formatting does not keep equal names apart.
// An element without a room record never matches.
bool Named(Editor& e, model::ElementIndex room, std::string_view name) {
    model::PlanElement& el = model::ElementAt(e.plan, room);
    if (editor::KindRecordOf(e.plan.records.RoomRecords, el) == nullptr) return false;
    return editor::GetLabelPlainText(e.plan.records.RoomRecords[el.KindIndex].Name) ==
           editor::GetLabelPlainText(name);
}

void HideChord(Editor& e) {
    e.view.Overlay().LineShape[0].Visible = false;
}

// The selection holds the neighbour of the same name and the new room only, so only they merge.
void MakeArcRoomAndMerge(Editor& e) {
    e.CurStep = StepIdle;
    HideChord(e);
    const model::LayerIndex layer = model::KaiToRoomLayer(e.CurKai);
    const RoomInfo entry = RoomPaletteOf(e.windows).GetRoomInfo();
    ClearAllSelect(e);
    // The neighbours are looked up before the arc room exists; afterwards its own edges would lie
    // at the chord's ends and could be found instead.
    SelectRoomsByWall(e, layer, entry.name, e.FirstPoint, e.SecondPoint);
    const model::ElementIndex room = MakeArcRoom(e, layer);
    if (room == model::kNoElement) return;
    ApplyRoomInfo(e, room, RoomFixture::Add);
    SetSelect(e, room);
    // The merge works on the selection built above and comes before the undo point, so making the
    // room and merging it are undone together.
    e.services.rooms->CmdRoomConnectSub(e, entry.listId, entry.name);
    e.view.UndoPoint();
    ClearAllSelect(e);
    model::ClearLastInput(e.LastInput);
    DrawZumen(e);
    e.view.Refresh();
}

void PressChordStart(Editor& e, const PointerEvent& event) {
    // The point is stored for a press of any button, but only the left one starts the chord and
    // moves on to step 1.
    e.FirstPoint = SnapPoint(e, event.x, event.y);
    if (event.button != MouseButton::Left) return;
    SetLineShape(e, 0, e.FirstPoint, e.FirstPoint);
    e.SecondPoint = e.FirstPoint;
    e.CurStep = 1;
}

void PressChordEnd(Editor& e, const PointerEvent& event) {
    e.SecondPoint = SnapPoint(e, event.x, event.y);
    if (event.button == MouseButton::Left) {
        // A chord needs two different points. Equal ones only beep, and step 1 goes on waiting for
        // another end.
        if (e.SecondPoint == e.FirstPoint) {
            e.view.Beep();
        } else {
            e.view.Overlay().rectShape.Visible = false;
            SetLineShape(e, 0, e.FirstPoint, e.SecondPoint);
            e.ArcBulge = kFirstBulge;
            e.CurStep = 2;
            ShowArcPreview(e);
        }
    } else if (event.button == MouseButton::Right) {
        HideChord(e);
        e.CurStep = StepIdle;
    }
    e.view.Overlay().SizeLabel[0].Visible = false;
}

// A press of another button keeps the arc as it is shown.
void PressBulge(Editor& e, const PointerEvent& event) {
    if (event.button != MouseButton::Left && event.button != MouseButton::Right) return;
    HidePreview(e);
    e.view.Refresh();
    if (event.button == MouseButton::Right) {
        // The right button goes back one step only: the first point stays and the chord's end is
        // chosen again. A right press in step 1 then gives up the chord.
        e.CurStep = 1;
        return;
    }
    if (e.ArcBulge != 0) return MakeArcRoomAndMerge(e);
    // A bulge of 0 would make no arc, so the preview hidden above is shown again and step 2
    // continues.
    e.view.Beep();
    ShowArcPreview(e);
    e.view.Refresh();
}

// CurStep tells what the press means: idle sets the chord's start, 1 its end, 2 fixes the bulge.
// Other values are ignored.
void PressArc(Editor& e, const PointerEvent& event) {
    switch (e.CurStep) {
        case StepIdle:
            return PressChordStart(e, event);
        case 1:
            return PressChordEnd(e, event);
        case 2:
            return PressBulge(e, event);
        default:
            return;
    }
}

constexpr std::array kRoomArcPresses{editor::PressArm{StateRoomArc, PressArc}};

}  // namespace

void SelectRoomsByWall(Editor& e, model::LayerIndex layer, std::string_view name, model::Point p,
                       model::Point q) {
    const model::ElementIndex r1 = RoomNear(e, layer, p);
    const model::ElementIndex r2 = RoomNear(e, layer, q);
    // Equal results mean either one room near both ends, which is selected once, or no room at
    // either, which selects nothing.
    if (r1 == r2) {
        if (r1 != model::kNoElement && Named(e, r1, name)) SetSelect(e, r1);
        return;
    }
    for (model::ElementIndex r : {r1, r2})
        if (r != model::kNoElement && Named(e, r, name)) SetSelect(e, r);
}

std::span<const editor::PressArm> RoomArcPresses() {
    return kRoomArcPresses;
}

}  // namespace rooms
