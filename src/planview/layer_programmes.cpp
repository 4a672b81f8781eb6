/*
 * Runs the three redraw programmes as fixed sequences of passes that paint over one another, so
 * the order of the calls decides what ends up on top. DrawWhere walks one layer and hands the
 * matching elements to DrawElement, while columns, wall joints and several other parts go through
 * the services. The draw style and fore colour are shared state on the target: they last until the
 * next change, and DrawLayerBihin even chooses its elements by the style. Moving a SetStyle call
 * can therefore change what is drawn as well as how it looks.
 */
#include "planview/layer_programmes.h"

#include "model/floor_levels.h"
#include "model/pen_stack.h"
#include "model/records/kabe_types.h"
#include "planview/draw_element.h"
#include "planview/element_draw.h"
#include "planview/layer_passes.h"
#include "planview/layer_walk.h"
#include "planview/plan_colours.h"
#include "planview/room_fills.h"
#include "planview/room_names.h"
#include "planview/same_kind_passes.h"

namespace planview {
namespace {

using platform::LineStyle;
// Colours are 0x00BBGGRR, so red is the low byte.
constexpr platform::Color kDebugRed = 0x0000FF;
// A bit in the SubType of a line element: DrawPlanView skips a line with SubType 0x21 and draws
// one with 0x01.
constexpr int16_t kLineNotRedrawn = 0x20;

void SetStyle(ProgrammeDraw& d, LineStyle style) {
    d.ctx.target.SetDrawStyle(style);
}

model::ElementIndex Head(const model::Plan& plan, model::LayerIndex layer) {
    return plan.elements.LayerHeads[layer].Head;
}

// Draws each element of the layer, in list order, for which wanted(element) holds.
template <typename Wanted>
void DrawWhere(ProgrammeDraw& d, model::LayerIndex layer, Wanted&& wanted) {
    // The walk starts at the head, the newest element, so where two elements overlap the older one
    // is painted last. DrawLayerRooms and DrawLayerBihin go the other way.
    WalkForward(d.plan, Head(d.plan, layer), [&](model::ElementIndex e) {
        if (wanted(d.plan.elements.At(e))) DrawElement(d.ctx, d.plan, e, GroupDraw::Alone);
    });
}

auto OfKind(model::ElementKind kind) {
    return [kind](const model::PlanElement& el) { return el.Kind() == kind; };
}

// KindIndex counts within the records of the element's own kind, so check for KindKabe before
// calling. The result can be null, which the callers treat as no match.
const model::KabeRecord* WallRecord(const model::Plan& plan, const model::PlanElement& el) {
    return KindRecordOf(plan.records.KabeRecords, el.KindIndex);
}

bool IsColumnOrHandrail(const model::Plan& plan, const model::PlanElement& el) {
    if (el.Kind() != model::KindKabe) return false;
    const model::KabeRecord* r = WallRecord(plan, el);
    return r != nullptr &&
           (model::IsHasiraKind(r->Type, model::HasiraQuery::AllColumns) || r->Type == model::KabeTypeTesuri);
}

// Fitting symbols fill only their white ground while the pass runs.
class WhitePass {
  public:
    // The destructor clears the flag on every way out of the scope. It sets false instead of the
    // earlier value, so these objects must not be nested: the inner one would end the outer pass.
    explicit WhitePass(DrawContext& ctx) : ctx_(ctx) { ctx_.TateguWhitePass = true; }
    ~WhitePass() { ctx_.TateguWhitePass = false; }
    // A copy would clear the flag when it is destroyed, while the original pass is still running.
    WhitePass(const WhitePass&) = delete;
    WhitePass& operator=(const WhitePass&) = delete;

  private:
    DrawContext& ctx_;
};

void DrawRoofSideWallsForDebug(ProgrammeDraw& d, model::FloorIndex f) {
    platform::Canvas* canvas = &d.ctx.target;
    const model::DebugDrawing debug{true, canvas};
    WalkForward(d.plan, Head(d.plan, model::LayerYane), [&](model::ElementIndex e) {
        const model::PlanElement& el = d.plan.elements.At(e);
        // Both the element's count and the points actually held must reach two, because the line
        // below reads Points[0] and Points[1].
        if (el.Kind() != model::KindYaneKabe || el.SubTypeFloor() != f || el.Count < 2 ||
            el.Points.size() < 2)
            return;
        model::DebugDrawLine(debug, el.Points[0].x, el.Points[0].y, el.Points[1].x, el.Points[1].y, kDebugRed,
                             canvas);
    });
}

// A floor as the background of other work: rooms, stairs, walls and fittings faint, then its columns
// and handrails at full strength over them.
void DrawFaintFloor(ProgrammeDraw& d, model::FloorIndex floor) {
    const model::LayerIndex rooms = model::KaiToRoomLayer(floor);
    const model::LayerIndex walls = model::KaiToGaisyuLayer(floor);
    // Rooms and stairs are drawn in the style the caller left, so the caller sets Dot first.
    DrawLayerRooms(d.ctx, d.plan, rooms);
    DrawWhere(d, rooms, OfKind(model::KindKaidan));
    SetStyle(d, LineStyle::Dot);
    DrawWhere(d, walls, OfKind(model::KindKabe));
    // The grey is not put back afterwards; a later pass that needs another fore colour has to set
    // it, as DrawFittingsOfFloor does.
    d.ctx.target.SetForeColor(kFaintGrey);
    SetStyle(d, LineStyle::Dot);
    DrawWhere(d, model::KaiToTateguLayer(floor), [](const model::PlanElement&) { return true; });
    SetStyle(d, LineStyle::Solid);
    // These walls were already drawn dotted with the others; this second drawing lays solid lines
    // over them. The function ends with the style on Solid, so a caller that goes on drawing faint
    // must set Dot again.
    DrawWhere(d, walls, [&](const model::PlanElement& el) { return IsColumnOrHandrail(d.plan, el); });
}

// The floor below the current one, faint, under the plan view of floors 2 and 3.
void DrawFloorBelow(ProgrammeDraw& d, model::FloorIndex b) {
    const model::LayerIndex rooms = model::KaiToRoomLayer(b);
    SetStyle(d, LineStyle::Dot);
    DrawGaikou(d.ctx, d.plan);
    DrawFaintFloor(d, b);
    // Besides drawing the fixtures faint, Dot makes DrawLayerBihin leave out the text fixtures.
    SetStyle(d, LineStyle::Dot);
    DrawLayerBihin(d.ctx, d.plan, rooms);
    // Also serves the caller: DrawPlanView goes on to the current floor without setting the style
    // again.
    SetStyle(d, LineStyle::Solid);
    d.services.DrawHasiraOfKai(d.ctx, d.plan, b, 0);
    if (d.request.ExteriorParts) {
        DrawLayerBihin(d.ctx, d.plan, model::LayerGaikou);
        DrawWhere(d, model::LayerGaikou, [](const model::PlanElement& el) {
            return el.Kind() == model::KindGaikouPart || el.Kind() == model::KindGaikouArea;
        });
    }
    // Comes last so that the other parts of this floor do not cover the names.
    DrawRoomNames(d.ctx, d.plan, rooms, kFaintGrey);
}

// The walls, their bands and the thick-wall display of the current floor.
void DrawWallsOfFloor(ProgrammeDraw& d, model::FloorIndex f) {
    const model::LayerIndex rooms = model::KaiToRoomLayer(f);
    const model::LayerIndex walls = model::KaiToGaisyuLayer(f);
    DrawWhere(d, walls,
              [](const model::PlanElement& el) { return el.Kind() == model::KindKabe && el.SubType == 0; });
    // Handrails again, over the walls drawn before them.
    DrawWhere(d, walls, [&](const model::PlanElement& el) {
        if (el.Kind() != model::KindKabe || el.SubType != 0) return false;
        const model::KabeRecord* r = WallRecord(d.plan, el);
        return r != nullptr && r->Type == model::KabeTypeTesuri;
    });
    // DrawPlanView draws the rooms before the walls, so the outlines of rooms that have walls are
    // drawn here, over the wall lines.
    WalkForward(d.plan, Head(d.plan, rooms), [&](model::ElementIndex e) {
        const model::PlanElement& el = d.plan.elements.At(e);
        if (el.Kind() == model::KindRoom && (el.SubType & model::kRoomFlagNoKabe) == 0)
            DrawRoomOutline(d.ctx, d.plan, e);
    });
    DrawWhere(d, rooms, OfKind(model::KindKabeatu));
    // Keep this order: only MakeKabeatuJoints is given the floor, DrawKabeatuJoints is not.
    d.services.MakeKabeatuJoints(d.ctx, d.plan, f);
    d.services.DrawKabeatuJoints(d.ctx, d.plan, 0);
    d.services.DrawKabeatuOpenings(d.ctx, d.plan, f);
}

void DrawFittingsOfFloor(ProgrammeDraw& d, model::LayerIndex fittings) {
    d.ctx.target.SetForeColor(kBlack);
    auto every = [](const model::PlanElement&) { return true; };
    if (d.ctx.display.EnvTateguWhite) {
        // All white grounds are laid before the first symbol, so the ground of one fitting cannot
        // cover the symbol of its neighbour. The block ends the white pass before the second walk;
        // without it that walk would fill white again and no symbol would appear.
        WhitePass white(d.ctx);
        DrawWhere(d, fittings, every);
    }
    DrawWhere(d, fittings, every);
}

}  // namespace

void DrawRoofView(ProgrammeDraw& d) {
    const model::FloorIndex f = d.request.floor;
    const model::ElementIndex roof = Head(d.plan, model::LayerYane);
    SetStyle(d, LineStyle::Dot);
    DrawLayerRooms(d.ctx, d.plan, model::KaiToRoomLayer(f));
    // The roof faces of all floors share one layer, so the floor number is passed as the sub type:
    // first the floor below, dotted, then the current floor, dashed.
    DrawSameTypeAndSub(d.ctx, d.plan, roof, model::KindYaneFace, model::FloorBelow(f).value());
    SetStyle(d, LineStyle::Dash);
    DrawSameTypeAndSub(d.ctx, d.plan, roof, model::KindYaneFace, f.value());
    // On the top floor the dashed style stays for the rest of the roof view.
    if (f < model::kFloor3) {
        SetStyle(d, LineStyle::Dot);
        DrawSameType(d.ctx, d.plan, Head(d.plan, model::KaiToRoomLayer(model::FloorAbove(f))),
                     model::KindRoom);
        SetStyle(d, LineStyle::Solid);
    }
    d.services.DrawHasiraOfKai(d.ctx, d.plan, f, 0);
    // LayerYane is not split by floor as the room and wall layers are, so each pass over it must
    // compare the floor itself. The same holds for LayerYaneParts below.
    DrawWhere(d, model::LayerYane, [f](const model::PlanElement& el) {
        return (el.Kind() == model::KindNokiBase || el.Kind() == model::KindNokiLine) &&
               el.SubTypeFloor() == f;
    });
    DrawSameTypeAndSub(d.ctx, d.plan, roof, model::KindKeraba, f.value());
    DrawWhere(d, model::LayerYaneParts, [f](const model::PlanElement& el) {
        const model::ElementKind k = el.Kind();
        return el.SubTypeFloor() == f &&
               (k == model::KindDouma || k == model::KindEntotu || k == model::KindRoofWindow);
    });
    if (d.request.HojyoSnapOn) d.services.DrawHojyoLines(d.ctx, d.plan, f, 0);
    if (d.request.DebugMode) DrawRoofSideWallsForDebug(d, f);
}

void DrawReferenceView(ProgrammeDraw& d) {
    const model::FloorIndex f = d.request.floor;
    const model::LayerIndex rooms = model::KaiToRoomLayer(f);
    const model::LayerIndex walls = model::KaiToGaisyuLayer(f);
    const model::LayerIndex fittings = model::KaiToTateguLayer(f);
    SetStyle(d, LineStyle::Dot);
    DrawFaintFloor(d, f);
    if (d.request.KabeAttr) {
        // DrawFaintFloor has drawn these walls dotted and left the style on Solid, so this pass
        // brings them out at full strength.
        DrawWhere(d, walls, [&](const model::PlanElement& el) {
            // For other kinds the lookup is skipped, as their KindIndex does not refer to a wall
            // record.
            const model::KabeRecord* r = el.Kind() == model::KindKabe ? WallRecord(d.plan, el) : nullptr;
            return r != nullptr && r->Type == model::KabeTypeSiyou;
        });
    }
    SetStyle(d, LineStyle::Dot);
    DrawLayerBihin(d.ctx, d.plan, rooms);
    SetStyle(d, LineStyle::Solid);
    d.services.DrawHasiraOfKai(d.ctx, d.plan, f, 0);
    if (d.request.ExteriorArea) DrawGaikou(d.ctx, d.plan);
    DrawRoomNames(d.ctx, d.plan, rooms, kFaintGrey);
    DrawTateguKosyou(d.ctx, d.plan, fittings, kFaintGrey, d.ctx.target.BackColor(), ScreenUnitZoom());
    if (d.request.HojyoSnapOn) {
        d.services.DrawHojyoLines(d.ctx, d.plan, f, 0);
        d.services.DrawHojyoSunpou(d.ctx, d.plan, f);
    }
    // Depends on its own switch, not on HojyoSnapOn, and comes last so that the selection lies
    // over everything else.
    if (d.request.HojyoSelect) d.services.DrawSelectedHojyo(d.ctx, d.plan, f);
}

void DrawPlanView(ProgrammeDraw& d) {
    const model::FloorIndex f = d.request.floor;
    const model::LayerIndex rooms = model::KaiToRoomLayer(f);
    const model::LayerIndex fittings = model::KaiToTateguLayer(f);
    SetStyle(d, LineStyle::Solid);
    // The lower floor goes first, so the current floor is painted over it.
    if (f == model::kFloor2 || f == model::kFloor3) DrawFloorBelow(d, model::FloorBelow(f));
    DrawLayerRooms(d.ctx, d.plan, rooms);
    DrawWallsOfFloor(d, f);
    DrawFittingsOfFloor(d, fittings);
    DrawWhere(d, rooms, OfKind(model::KindKaidan));
    d.services.DrawHasiraOfKai(d.ctx, d.plan, f, 0);
    DrawLayerBihin(d.ctx, d.plan, rooms);
    SetStyle(d, LineStyle::Solid);
    // On floors 2 and 3 DrawFloorBelow has already called DrawGaikou, with the style on Dot; on
    // floor 1 this is the only call.
    if (f == model::kFloor1) DrawGaikou(d.ctx, d.plan);
    DrawWhere(d, rooms, [](const model::PlanElement& el) {
        return (el.Kind() == model::KindLine && (el.SubType & kLineNotRedrawn) == 0) ||
               el.Kind() == model::KindSunpou;
    });
    DrawRoomNames(d.ctx, d.plan, rooms, kBlack);
    DrawTateguKosyou(d.ctx, d.plan, fittings, kBlack, d.ctx.target.BackColor(), ScreenUnitZoom());
    if (d.request.HojyoSnapOn) d.services.DrawHojyoLines(d.ctx, d.plan, f, 0);
    // At most one set of dimensions is drawn: with HojyoSnapOn it replaces the outer one. When
    // gDispSunpouFlag is off neither appears, though DrawHojyoLines above still runs.
    if (d.request.gDispSunpouFlag) {
        if (d.request.HojyoSnapOn)
            d.services.DrawHojyoSunpou(d.ctx, d.plan, f);
        else
            d.services.DrawOuterSunpou(d.ctx, d.plan, f);
    }
}

}  // namespace planview
