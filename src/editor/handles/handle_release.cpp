// The release of a dragged handle: what derives from the new points, over every
// selected element.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "editor/commands/element_delete.h"
#include "editor/element_access.h"
#include "editor/handles/handle_drag.h"
#include "editor/handles/handle_marks.h"
#include "editor/input/element_makers.h"
#include "editor/redraw/overlay_upkeep.h"
#include "editor/selection/selection_lists.h"
#include "editor/services/fitting_labels.h"
#include "model/change_stamps.h"
#include "model/element_chain.h"
#include "model/geometry/geometry.h"
#include "model/plan_file/block_tags.h"
#include "model/records/bihin_table.h"
#include "model/records/hojyo_table_ops.h"
#include "model/records/kabe_types.h"
#include "platform/numbers.h"

namespace editor {
namespace {

constexpr double kLeastArea = 0.01;
constexpr int16_t kWidestFitting = 32767;

// The release walks each layer's selection once; what a deletion took is
// skipped where it stands later.
struct ReleaseWalk {
    Editor& e;
    bool alt;
    std::vector<bool> deleted;

    void Delete(model::ElementIndex element) {
        deleted[element.slot()] = true;
        (void)DeleteElementOutOfGroup(e.plan, e.rows, element);
    }
    void DeleteRing(model::ElementIndex element) {
        for (model::ElementIndex m : model::GroupRing(e.plan, element)) deleted[m.slot()] = true;
        (void)DeleteGroupInSelect(e.plan, e.rows, element);
    }
};

int32_t Rounded(double v) {
    return platform::ToInt32(platform::RoundHalfEven(v)).value_or(INT32_MAX);
}

// Alt on the release of a vertex handle takes that vertex out; a triangle keeps
// its three.
void RemoveDraggedVertex(ReleaseWalk& w, model::ElementIndex element) {
    Editor& e = w.e;
    if (!w.alt || e.handleDrag.vertexCount != 1 || element != e.DragElement) return;
    model::PlanElement& el = model::ElementAt(e.plan, element);
    const int16_t n = static_cast<int16_t>(ElementVertices(el).size());
    const int16_t v = e.handleDrag.vertices[0];
    if (n < 4) {
        e.view.Beep();
        return;
    }
    if (v < 0 || v >= n) return;
    model::PointList& points = e.plan.elements.WritePoints(element);
    std::copy(points.begin() + v + 1, points.begin() + n, points.begin() + v);
    points.resize(static_cast<size_t>(n - 1));
    el.Count = static_cast<int16_t>(n - 1);
}

void ReleaseRoom(ReleaseWalk& w, model::ElementIndex room) {
    RemoveDraggedVertex(w, room);
    w.e.roomServices->UpdateRoomInfo(room);
    model::BumpChangeStamp(w.e.plan, model::TagRooms);
    // The area of the outline itself, which the refresh stores: a record not refreshed must not cost the
    // room.
    const double area = model::TwicePolygonArea(ElementVertices(model::ElementAt(w.e.plan, room))) / 2;
    if (std::abs(area) < kLeastArea) w.Delete(room);
}

void ReleaseNokiBase(ReleaseWalk& w, model::ElementIndex base) {
    model::BumpChangeStamp(w.e.plan, model::TagNokiBase);
    if (std::abs(PolygonNormalize(w.e.plan, base)) < kLeastArea) w.Delete(base);
}

// The text of a dimension: its length cut, not rounded, after the second
// decimal.
std::string SunpouText(double length) {
    const long long cents = static_cast<long long>(std::trunc(length * 100));
    char text[32];
    if (cents % 100 == 0)
        std::snprintf(text, sizeof text, "%lld", cents / 100);
    else if (cents % 10 == 0)
        std::snprintf(text, sizeof text, "%lld.%lld", cents / 100, (cents % 100) / 10);
    else
        std::snprintf(text, sizeof text, "%lld.%02lld", cents / 100, cents % 100);
    return text;
}

void ReleaseTategu(Editor& e, model::ElementIndex element, double length) {
    model::PlanElement& el = model::ElementAt(e.plan, element);
    if (model::TateguRecord* r =
            const_cast<model::TateguRecord*>(KindRecordOf(e.plan.records.TateguRecords, el))) {
        const double width = e.app.heimen.TateguWidthModify != 0 ? length : length - e.app.heimen.KabeWidth;
        // A fitting dragged shorter than the wall, or past the field's range, keeps
        // a width it can store.
        r->Width = static_cast<int16_t>(std::clamp<int32_t>(Rounded(width), 1, kWidestFitting));
    }
    e.services.fittings->UpdateTateguKosyou(e, element, PlaceKosyouInOneRoomOnly(e));
    model::BumpChangeStamp(e.plan, model::TagTategu);
}

void ReleaseKabe(Editor& e, model::ElementIndex element) {
    model::PlanElement& el = model::ElementAt(e.plan, element);
    const model::KabeRecord* r = KindRecordOf(e.plan.records.KabeRecords, el);
    // A column is drawn from its point and one ten units to its right.
    if (r != nullptr && model::IsHasiraKind(r->Type, model::HasiraQuery::AllColumns))
        e.plan.elements.WritePoints(element)[1] = {el.Points[0].x + 10, el.Points[0].y};
    model::BumpChangeStamp(e.plan, model::TagKabe);
}

template <typename Record>
void SetWidth(model::Plan& plan, model::RecordPool<Record>& pool, model::ElementIndex element, double length,
              model::StampCode stamp) {
    if (Record* r = const_cast<Record*>(KindRecordOf(pool, model::ElementAt(plan, element))))
        r->Width = Rounded(length);
    model::BumpChangeStamp(plan, stamp);
}

// Kinds whose points 0 and 1 are a base segment: a segment brought to nothing
// deletes the element, with its group when it has one; otherwise the kind takes
// over the new length.
void ReleaseBaseSegment(ReleaseWalk& w, model::ElementIndex element) {
    Editor& e = w.e;
    model::PlanElement& el = model::ElementAt(e.plan, element);
    const std::span<const model::Point> p = ElementVertices(el);
    if (p.size() < 2) return;
    const double dx = static_cast<double>(p[1].x) - p[0].x;
    const double dy = static_cast<double>(p[1].y) - p[0].y;
    if (dx == 0 && dy == 0) {
        if (el.GroupNext == model::kNoElement)
            w.Delete(element);
        else
            w.DeleteRing(element);
        return;
    }
    const double length = std::sqrt(dx * dx + dy * dy);
    switch (el.Kind()) {
        case model::KindTategu:
            return ReleaseTategu(e, element, length);
        case model::KindKabe:
            return ReleaseKabe(e, element);
        case model::KindDouma:
            return SetWidth(e.plan, e.plan.records.DoumaRecords, element, length, model::TagDouma);
        case model::KindRoofWindow:
            return SetWidth(e.plan, e.plan.records.RoofWindowRecords, element, length, model::TagRoofWindows);
        case model::KindSunpou:
            if (model::SunpouRecord* r =
                    const_cast<model::SunpouRecord*>(KindRecordOf(e.plan.records.SunpouRecords, el)))
                r->Text = SunpouText(length);
            return;
        case model::KindYaneOutline:
        case model::KindRoom:
        case model::KindYaneFace:
        case model::KindBihin:
        case model::KindNokiBase:
        case model::KindNokiLine:
        case model::KindKeraba:
        case model::KindYaneKabe:
        case model::KindGaisyu:
        case model::KindEntotu:
        case model::KindKiso:
        case model::KindYaneLine:
        case model::KindKaidan:
        case model::KindGaikouPart:
        case model::KindGaikouArea:
        case model::KindLine:
        case model::KindKabeatu:
        case model::KindGroup:
            return;
    }
}

void ReleaseElement(ReleaseWalk& w, model::ElementIndex element) {
    Editor& e = w.e;
    switch (model::ElementAt(e.plan, element).Kind()) {
        case model::KindRoom:
            return ReleaseRoom(w, element);
        case model::KindYaneFace:
            RemoveDraggedVertex(w, element);
            return model::BumpChangeStamp(e.plan, model::TagYaneFaces);
        case model::KindNokiBase:
            return ReleaseNokiBase(w, element);
        case model::KindLine:
            RemoveDraggedVertex(w, element);
            return model::BumpChangeStamp(e.plan, model::TagRooms);
        case model::KindTategu:
        case model::KindKabe:
        case model::KindBihin:
        case model::KindDouma:
        case model::KindKeraba:
        case model::KindRoofWindow:
        case model::KindGaikouPart:
        case model::KindSunpou:
        case model::KindKabeatu:
            return ReleaseBaseSegment(w, element);
        case model::KindYaneOutline:
        case model::KindNokiLine:
        case model::KindYaneKabe:
        case model::KindGaisyu:
        case model::KindEntotu:
        case model::KindKiso:
        case model::KindYaneLine:
        case model::KindKaidan:
        case model::KindGaikouArea:
        case model::KindGroup:
            return;
    }
}

void ReleaseSelection(Editor& e, bool alt) {
    ReleaseWalk w{e, alt, std::vector<bool>(e.plan.elements.ElementPool.size(), false)};
    for (model::LayerIndex layer = kFirstPickLayer; layer <= kLastPickLayer; ++layer) {
        std::vector<model::ElementIndex> listed;
        for (model::ElementIndex element : model::PickedElements(e.plan, layer)) listed.push_back(element);
        for (model::ElementIndex element : listed)
            if (!w.deleted[element.slot()]) ReleaseElement(w, element);
    }
}

// A text's box resized by its handle: the text property refits it to its text and takes its own undo
// point.
bool ResizeDraggedText(Editor& e) {
    const model::ElementIndex text = e.DragElement;
    if (text == model::kNoElement || e.CurState == EditorState::StateHojyoSelect ||
        !model::IsTextBihin(e.plan, text))
        return false;
    const model::PlanElement& el = model::ElementAt(e.plan, text);
    const model::Point p0 = el.Points.empty() ? model::Point{} : el.Points[0];
    model::Point p1 = p0;
    if (e.plan.records.BihinPlaceRecords.Holds(el.KindIndex)) {
        const model::BihinPlaceRecord& r = e.plan.records.BihinPlaceRecords[el.KindIndex];
        p1 = {p0.x + r.Width, p0.y + r.Depth};
    }
    e.InputPoints[0] = p0;
    e.InputPoints[1] = p1;
    const std::string size = std::to_string(std::abs(static_cast<int64_t>(p1.x) - p0.x)) + ":" +
                             std::to_string(std::abs(static_cast<int64_t>(p1.y) - p0.y));
    e.services.texts->Text_SetProperty(e, "Size", size);
    return true;
}

// An auxiliary line whose two ends were brought together goes, without a message.
void FreeCollapsedHojyoLine(Editor& e) {
    model::HojyoTable& t = e.plan.hojyo;
    const model::HojyoLineIndex line = e.handleDrag.line;
    if (line.value() < 0 || line.value() >= t.HojyoLineCount) return;
    const model::HojyoLineRecord& r = model::HojyoLineAt(t, line);
    if (r.Floor == model::kHojyoFloorFree) return;
    if (model::Distance({r.X1, r.Y1}, {r.X2, r.Y2}) == 0) model::FreeHojyoLine(t, line);
}

}  // namespace

void MarkObj_MouseUp(Editor& e, int16_t, const PointerEvent& event) {
    if (e.view.Overlay().txtInput.Visible) return;
    if (e.DragHandle >= 0) {
        e.InputPoints.assign(3, model::Point{});
        const bool textResized = ResizeDraggedText(e);
        model::BumpChangeStamp(e.plan, model::TagElements);
        ReleaseSelection(e, event.modifiers.alt);
        if (e.CurState == EditorState::StateHojyoSelect) FreeCollapsedHojyoLine(e);
        e.DragHandle = -1;
        e.DragElement = model::kNoElement;
        e.handleDrag.line = model::kNoHojyoLine;
        ClearLineShapes(e.view.Overlay());
        RemakeHandleMarks(e);
        if (!textResized) e.view.UndoPoint();
        DrawZumen(e);
        e.plan.wide.PlaneCount = 0;
    }
    e.handleDrag.sizeHandle = 0;
}

}  // namespace editor
