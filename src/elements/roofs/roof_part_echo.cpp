// What the pointer shows while a dormer, chimney or roof window is placed: the part centred on the
// pointer and turned along the eaves line of the roof face under it, in XOR, gone as soon as the
// pointer leaves the roof. The face stays cached while the pointer stays on it.
#include "elements/roofs/roof_part_echo.h"

#include <array>
#include <cmath>

#include "editor/canvas_arms.h"
#include "editor/element_access.h"
#include "editor/redraw/preview_drawing.h"
#include "editor/redraw/rubber_band.h"
#include "editor/selection/hit_tests.h"
#include "editor/selection/snapping.h"
#include "editor/services/roof_inputs.h"
#include "elements/roofs/roof_part_choice.h"
#include "model/element_chain.h"
#include "model/geometry/geometry.h"
#include "planview/plan_painters.h"
#include "platform/canvas_state.h"
#include "platform/numbers.h"

namespace roofs {
namespace {
namespace part_echo {  // apart from the namesakes of the roof presses

using editor::Editor;
using editor::EditorState;
using editor::HalfOfRounded;
using editor::IsPointInElement;
using editor::KindRecordOf;
using editor::MoveEcho;
using editor::PointerEvent;
using editor::PointerPoints;
using editor::StepBit;
using editor::StepIdle;
using enum editor::EditorState;

constexpr platform::Color kPartWhite = platform::Rgb(255, 255, 255);
constexpr double kAxisLimit = 0.0001;

using platform::Round32;

// What a part's preview is drawn from, taken when it is shown.
struct PartShape {
    model::Point p;
    model::Point q;
    model::DoumaRecord douma;
    model::EntotuRecord entotu;
    model::RoofWindowRecord window;
};

// Each part draws its own symbol from its template, as wide as the template says.
struct RoofPart {
    EditorState state;
    void (*draw)(planview::DrawContext& ctx, const PartShape& s);
    int32_t (*width)(const Editor& e);
};

constexpr std::array kParts{
    RoofPart{StateDouma,
             [](planview::DrawContext& ctx, const PartShape& s) {
                 ctx.painters->DrawDouma(ctx, s.p, s.q, s.douma, kPartWhite);
             },
             [](const Editor& e) { return RoofPartOf(e).douma.Width; }},
    RoofPart{StateEntotu,
             [](planview::DrawContext& ctx, const PartShape& s) {
                 ctx.painters->DrawEntotu(ctx, s.p, s.q, s.entotu, kPartWhite);
             },
             [](const Editor& e) { return RoofPartOf(e).entotu.Size; }},
    RoofPart{StateRoofWindow,
             [](planview::DrawContext& ctx, const PartShape& s) {
                 ctx.painters->DrawRoofWind(ctx, s.p, s.q, s.window, kPartWhite);
             },
             [](const Editor& e) { return RoofPartOf(e).window.Width; }},
};

const RoofPart* PartOf(const Editor& e) {
    for (const RoofPart& part : kParts)
        if (part.state == e.CurState) return &part;
    return nullptr;
}

void ShowPart(Editor& e) {
    const RoofPart* part = PartOf(e);
    if (part == nullptr) return;
    const RoofPartChoice& chosen = RoofPartOf(e);
    const PartShape shape{e.FirstPoint, e.SecondPoint, chosen.douma, chosen.entotu, chosen.window};
    ShowPreview(e, StepBit(1), [draw = part->draw, shape](planview::DrawContext& ctx) {
        platform::CanvasState keep(ctx.target);
        ctx.target.SetDrawMode(platform::RasterOp::XorPen);
        draw(ctx, shape);
    });
}

int32_t PartWidth(const Editor& e) {
    const RoofPart* part = PartOf(e);
    return part == nullptr ? 0 : part->width(e);
}

const model::YaneFaceRecord* FaceRecord(const Editor& e, model::ElementIndex face) {
    if (!model::IsElementSlot(e.plan, face)) return nullptr;
    return KindRecordOf(e.plan.records.YaneFaceRecords, model::ElementAt(e.plan, face));
}

// The dormer and the roof window lie in the face and take its slope; a chimney stands upright.
void TakeFace(Editor& e, const model::YaneFaceRecord& face) {
    RoofPartChoice& chosen = RoofPartOf(e);
    if (e.CurState == StateDouma) {
        chosen.douma.YaneKoubai = static_cast<float>(face.Koubai);
        chosen.douma.YaneFace = chosen.face.value();
    } else if (e.CurState == StateRoofWindow) {
        chosen.window.YaneKoubai = static_cast<float>(face.Koubai);
        chosen.window.YaneFace = chosen.face.value();
    }
}

void CentreOnPointer(Editor& e, const PointerEvent& event, const model::YaneFaceRecord& face) {
    const model::DirectionAndLength u = model::UnitVectorAndLength(face.BaseLine[0], face.BaseLine[1]);
    const double w = PartWidth(e);
    if (std::fabs(u.dx) >= kAxisLimit && std::fabs(u.dy) >= kAxisLimit) {
        e.FirstPoint = {Round32(event.x - w * u.dx / 2), Round32(event.y - w * u.dy / 2)};
        e.SecondPoint = {Round32(event.x + w * u.dx / 2), Round32(event.y + w * u.dy / 2)};
        return;
    }
    const float hx = HalfOfRounded(w * u.dx);
    const float hy = HalfOfRounded(w * u.dy);
    e.FirstPoint = SnapPoint(e, event.x - hx, event.y - hy);
    e.SecondPoint = SnapPoint(e, event.x + hx, event.y + hy);
}

void TakePreviewAway(Editor& e) {
    if (e.CurStep != 1) return;
    HidePreview(e);
    e.view.Refresh();
}

void MoveRoofPart(Editor& e, const PointerEvent& event, const PointerPoints& points) {
    model::ElementIndex& under = RoofPartOf(e).face;
    if (under == model::kNoElement || !IsPointInElement(e.plan, under, 0, points.raw))
        under = e.services.roofs->FindYaneFaceAt(e, points.raw, e.CurKai);
    const model::YaneFaceRecord* face = FaceRecord(e, under);
    if (face == nullptr) {
        TakePreviewAway(e);
        under = model::kNoElement;
        e.CurStep = StepIdle;
        return;
    }
    TakeFace(e, *face);
    CentreOnPointer(e, event, *face);
    ShowPart(e);
    e.view.Refresh();
    e.CurStep = 1;
}

// The XOR part of step 1 goes with the state; the next redraw does not bring it back.
void EraseRoofPartEcho(Editor& e, EditorState) {
    if (e.CurStep == 1) HidePreview(e);
}

constexpr std::array kRoofPartEchoes{
    MoveEcho{StateDouma, MoveRoofPart},
    MoveEcho{StateEntotu, MoveRoofPart},
    MoveEcho{StateRoofWindow, MoveRoofPart},
};

}  // namespace part_echo
}  // namespace

void AddRoofPartEchoes(editor::Plugins& plugins) {
    for (const editor::MoveEcho& echo : part_echo::kRoofPartEchoes) {
        plugins.AddEcho(echo);
        plugins.AddCancel({echo.state, part_echo::EraseRoofPartEcho});
    }
}

}  // namespace roofs
