// The side windows after a selection click: the text and fixture windows follow a single selected
// fixture of the floor's rooms layer, the room window a single selected room. The two rules are
// independent, so a room and a fixture selected together show the room and close the others.
#include "editor/redraw/select_disp.h"

#include "editor/selection/selection.h"
#include "editor/services/fixture_inputs.h"
#include "editor/services/room_hits.h"
#include "editor/services/text_inputs.h"
#include "editor/side_windows.h"
#include "model/element_chain.h"
#include "model/records/bihin_table.h"

namespace editor {
namespace {

// The one selected element of the layer of that kind, none when the layer holds any other selection.
model::ElementIndex SoleSelected(const Editor& e, model::LayerIndex layer, model::ElementKind kind) {
    const model::ElementLayerHead& head = e.plan.elements.PickHeads[layer];
    if (head.Count != 1 || head.Head == model::kNoElement) return model::kNoElement;
    return model::ElementAt(e.plan, head.Head).Kind() == kind ? head.Head : model::kNoElement;
}

// The first selected room of the layer when it is the only selected room there (other kinds aside).
model::ElementIndex SoleSelectedRoom(const Editor& e, model::LayerIndex layer) {
    model::ElementIndex room = model::kNoElement;
    for (model::ElementIndex m : model::PickedElements(e.plan, layer)) {
        if (model::ElementAt(e.plan, m).Kind() != model::KindRoom) continue;
        if (room != model::kNoElement) return model::kNoElement;
        room = m;
    }
    return room;
}

void ShowSidePalette(Editor& e, SideWindow window) {
    if (e.windows.Palette(window).IsVisible()) return;
    e.windows.Dock(window);
    e.windows.Palette(window).Show();
}

void ShowSelectedText(Editor& e, model::ElementIndex text) {
    const model::PlanElement& el = model::ElementAt(e.plan, text);
    const model::Point p0 = el.Points.empty() ? model::Point{} : el.Points[0];
    model::Point p1 = el.Points.size() > 1 ? el.Points[1] : p0;
    if (e.plan.records.BihinPlaceRecords.Holds(el.KindIndex))
        p1.y += e.plan.records.BihinPlaceRecords[el.KindIndex].Depth;
    e.InputPoints.assign(3, model::Point{});
    e.InputPoints[0] = p0;
    e.InputPoints[1] = p1;
    ShowSidePalette(e, SideWindow::TextSelectForm);
    e.view.Overlay().txtInput.Tag = std::to_string(text.value());
    e.services.texts->ShowTextStyle(e, text);
}

void ShowTextOrBihin(Editor& e, model::LayerIndex rooms) {
    const model::ElementIndex fixture = SoleSelected(e, rooms, model::KindBihin);
    if (fixture != model::kNoElement) {
        if (model::IsTextBihin(e.plan, fixture))
            ShowSelectedText(e, fixture);
        else
            e.services.fixtures->ShowSelectedBihin(e, fixture);
        return;
    }
    const model::ElementLayerHead& exterior = e.plan.elements.PickHeads[model::LayerGaikou];
    if (exterior.Count == 1 && exterior.Head != model::kNoElement) {
        const model::PlanElement& el = model::ElementAt(e.plan, exterior.Head);
        if (el.Kind() == model::KindBihin) e.services.fixtures->ShowExteriorBihin(e, el.SubType);
        return;
    }
    planview::OverlayTextBox& box = e.view.Overlay().txtInput;
    box.Tag.clear();
    box.Visible = false;
    e.windows.Palette(SideWindow::TextSelectForm).Unload();
    e.windows.Palette(SideWindow::BihinSelectForm).Unload();
}

}  // namespace

void SelectDisp(Editor& e) {
    const model::LayerIndex rooms = GetRoomType(e);
    ShowTextOrBihin(e, rooms);
    e.services.rooms->ShowSelectedRoom(e, SoleSelectedRoom(e, rooms));
}

}  // namespace editor
