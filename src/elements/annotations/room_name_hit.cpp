/*
 * Finds the room whose name label lies under a point by measuring each candidate's text on the
 * canvas and testing a box centred on its label position. The member function supplies the
 * editor's canvas and plan to the free function, while the other room commands are forwarded to
 * others_.
 */
#include "elements/annotations/room_name_hit.h"

#include "editor/editor.h"
#include "editor/element_access.h"
#include "model/element_chain.h"
#include "model/records/kind_records.h"
#include "planview/label_font.h"
#include "platform/numbers.h"

namespace annotations {

// Vertical text swaps the measured sides: 400 by 100 at (1000,1000) becomes 100 wide and 400 high
// with its corner at (950,800).
RoomLabelBox RoomLabelBoxAt(model::Point labelPoint, int32_t w, int32_t h, bool vertical) {
    const int32_t bw = vertical ? h : w;
    const int32_t bh = vertical ? w : h;
    return {platform::Round32(labelPoint.x - bw / 2.0), platform::Round32(labelPoint.y - bh / 2.0), bw, bh};
}

model::ElementIndex FindRoomNameAt(platform::Canvas& canvas, const model::Plan& plan, model::Point p,
                                   model::LayerIndex layer, model::ElementKind kind) {
    // The first match in the layer's order wins where labels overlap.
    for (model::ElementIndex i : model::LayerElements(plan, layer)) {
        const model::PlanElement& el = model::ElementAt(plan, i);
        if (el.Kind() != kind) continue;
        const model::RoomRecord* r = editor::KindRecordOf(plan.records.RoomRecords, el);
        // A room without a record or with its label hidden cannot be hit.
        if (r == nullptr || r->SizeDisp == model::SizeDispHidden) continue;
        const planview::LabelFont label = planview::ApplyLabelFont(canvas, r->LabelText);
        // Starts from the canvas font so that fields other than these four keep their values; it
        // must be selected before the text is measured.
        platform::CanvasFont font = canvas.Font();
        font.name = label.font.name;
        font.size = label.font.size;
        font.bold = label.font.bold;
        font.italic = label.font.italic;
        canvas.SetFont(font);
        const int32_t w = platform::Round32(canvas.TextWidth(label.plainText));
        const int32_t h = platform::Round32(canvas.TextHeight(label.plainText));
        // A leading @ in a font name marks the vertical variant on Windows; the empty test comes
        // first because front() needs a character.
        const bool vertical = !font.name.empty() && font.name.front() == '@';
        if (RoomLabelBoxAt(r->LabelPos, w, h, vertical).Holds(p)) return i;
    }
    return model::kNoElement;
}

model::ElementIndex AnnotationRoomHits::FindRoomNameAt(const editor::Editor& e, model::Point p,
                                                       model::LayerIndex layer, model::ElementKind kind) {
    return annotations::FindRoomNameAt(e.view.PlanCanvas(), e.plan, p, layer, kind);
}

void AnnotationRoomHits::CmdRoomConnectSub(editor::Editor& e, int16_t listId, const std::string& name) {
    others_->CmdRoomConnectSub(e, listId, name);
}

void AnnotationRoomHits::ShowSelectedRoom(editor::Editor& e, model::ElementIndex room) {
    others_->ShowSelectedRoom(e, room);
}

}  // namespace annotations
