/*
 * Draws one floor plan onto a canvas as a fixed series of steps, from auxiliary lines at the
 * bottom to labels on top. DrawHeimen resolves the floor to its layers, puts them in a StepDraw
 * with the label scale and runs kSteps in order. The steps share the canvas, so pen style, draw
 * mode, colour and font set in one can carry into the next, and moving a step can change how
 * others look. A step that raises a RunTimeError is logged and the rest still run.
 */
#include "print/plan_output.h"

#include <cmath>
#include <optional>
#include <string>

#include "model/floor_levels.h"
#include "model/records/kabe_types.h"
#include "model/records/kind_record_types.h"
#include "planview/draw_element.h"
#include "planview/element_draw.h"
#include "planview/layer_passes.h"
#include "planview/layer_walk.h"
#include "planview/room_fills.h"
#include "planview/room_names.h"
#include "platform/check.h"
#include "platform/log.h"
#include "platform/numbers.h"
#include "platform/run_time_error.h"
#include "print/print_log.h"

namespace print {
namespace {

using platform::LineStyle;
using platform::RasterOp;

constexpr platform::Color kBlack = 0;
constexpr platform::Color kWhite = 0xFFFFFF;
constexpr int16_t kPartNotDrawn = 1;

// One drawing's layers, floor and label scale, which the steps share.
struct StepDraw {
    planview::DrawContext& ctx;
    const HeimenInputs& in;
    int16_t floorIndex;  // 0-2
    model::FloorIndex floor;
    model::LayerIndex rooms;
    model::LayerIndex fittings;
    model::LayerIndex walls;
    std::optional<model::LayerIndex> lowerWalls;
    // Stays 0 until DrawHeimen fills it in, before the first step runs.
    double s = 0;

    const sheet::FigureSettings& figures() const { return in.run.FigureSettings; }
    platform::Canvas& target() const { return ctx.target; }
};

// Walks the layer's list from its head and draws the elements that wanted accepts, so list order
// decides what lies on top within a step.
template <typename Wanted>
void DrawWhere(StepDraw& d, model::LayerIndex layer, Wanted&& wanted) {
    const model::Plan& plan = d.in.plan;
    planview::WalkForward(plan, plan.elements.LayerHeads[layer].Head, [&](model::ElementIndex e) {
        if (wanted(plan.elements.At(e))) planview::DrawElement(d.ctx, plan, e, planview::GroupDraw::Alone);
    });
}

auto OfKind(model::ElementKind kind) {
    return [kind](const model::PlanElement& el) { return el.Kind() == kind; };
}

// The drawn wall lines of the first (full and hanging walls) or the second pass (the rest).
auto WallsOfPass(const model::Plan& plan, bool firstPass) {
    // The lambda keeps a reference to plan, so it must not outlive it. A wall line with a record
    // falls into exactly one pass; one without a record is drawn in neither.
    return [&plan, firstPass](const model::PlanElement& el) {
        if (el.Kind() != model::KindKabe || el.SubType != 0) return false;
        const model::KabeRecord* r = planview::KindRecordOf(plan.records.KabeRecords, el.KindIndex);
        if (r == nullptr) return false;
        const bool first = r->Type == model::KabeTypeWall || r->Type == model::KabeTypeSagarikabe;
        return first == firstPass;
    };
}

void SetBlack(platform::Canvas& t) {
    if (t.ForeColor() != kBlack) t.SetForeColor(kBlack);
}

// The size of the fitting designations, whole; beyond 32 bits their step fails.
int32_t LabelZoom(const StepDraw& d) {
    const std::optional<int32_t> z = platform::ToInt32(d.s);
    // The throw is caught in DrawHeimen and costs only the fitting labels.
    if (!z) throw platform::RunTimeError(platform::RunTimeCode::Overflow, "label scale beyond 32 bits");
    return *z;
}

// Fitting symbols fill only their white ground while it lives.
class WhitePass {
  public:
    explicit WhitePass(planview::DrawContext& ctx) : ctx_(ctx), saved_(ctx.TateguWhitePass) {
        ctx_.TateguWhitePass = true;
    }
    ~WhitePass() { ctx_.TateguWhitePass = saved_; }
    WhitePass(const WhitePass&) = delete;
    WhitePass& operator=(const WhitePass&) = delete;

  private:
    planview::DrawContext& ctx_;
    bool saved_;
};

// Holds the run's re-entry flag for one drawing.
class Drawing {
  public:
    explicit Drawing(bool& flag) : flag_(flag) {
        KEST_CHECK_MSG(!flag_, "the floor drawing was entered again from a drawing it started");
        // Set only after the check; the destructor clears it even when an exception leaves the
        // drawing.
        flag_ = true;
    }
    ~Drawing() { flag_ = false; }
    Drawing(const Drawing&) = delete;
    Drawing& operator=(const Drawing&) = delete;

  private:
    bool& flag_;
};

void AuxiliaryLines(StepDraw& d) {
    if (d.figures().FigDispToorisin) d.in.services.DrawHojyoLines(d.ctx, d.in.plan, d.floor, d.s);
}

// The roof faces of the floor below (their SubType is the floor number, here the floor index) dotted,
// then that floor's outline in black, still dotted.
void RoofLinesBelow(StepDraw& d) {
    if (!d.figures().FigYanesen) return;
    // The dotted style stays set after this step; Rooms turns the pen solid again.
    d.target().SetDrawStyle(LineStyle::Dot);
    DrawWhere(d, model::LayerYane, [&d](const model::PlanElement& el) {
        return el.Kind() == model::KindYaneFace && el.SubType == d.floorIndex;
    });
    if (!d.lowerWalls) return;
    d.target().SetForeColor(kBlack);
    DrawWhere(d, *d.lowerWalls, OfKind(model::KindGaisyu));
}

void Rooms(StepDraw& d) {
    d.target().SetDrawStyle(LineStyle::Solid);
    d.target().SetDrawMode(RasterOp::CopyPen);
    planview::DrawLayerRooms(d.ctx, d.in.plan, d.rooms);
}

// Room drawing may leave another mode, style or colour behind, so all three are set again before
// the walls.
void SolidBlackPen(StepDraw& d) {
    d.target().SetDrawMode(RasterOp::CopyPen);
    d.target().SetDrawStyle(LineStyle::Solid);
    SetBlack(d.target());
}

void FullWalls(StepDraw& d) {
    DrawWhere(d, d.walls, WallsOfPass(d.in.plan, true));
}

void OtherWalls(StepDraw& d) {
    DrawWhere(d, d.walls, WallsOfPass(d.in.plan, false));
}

void WallBands(StepDraw& d) {
    const model::Plan& plan = d.in.plan;
    planview::WalkForward(plan, plan.elements.LayerHeads[d.rooms].Head, [&](model::ElementIndex e) {
        const model::PlanElement& el = plan.elements.At(e);
        // A room with the kRoomFlagNoKabe bit gets no outline here, whatever its other bits hold.
        if (el.Kind() == model::KindRoom && (el.SubType & model::kRoomFlagNoKabe) == 0)
            planview::DrawRoomOutline(d.ctx, plan, e);
    });
}

void WallThicknessMarks(StepDraw& d) {
    DrawWhere(d, d.rooms, OfKind(model::KindKabeatu));
}

void ThickWalls(StepDraw& d) {
    // The joints are made first because the next call draws them, and the openings come last so
    // that they lie over the joints.
    d.in.services.MakeKabeatuJoints(d.ctx, d.in.plan, d.floor);
    d.in.services.DrawKabeatuJoints(d.ctx, d.in.plan, 0);
    d.in.services.DrawKabeatuOpenings(d.ctx, d.in.plan, d.floor);
}

void BlackPen(StepDraw& d) {
    SetBlack(d.target());
}

// With EnvTateguWhite on, the whole layer is drawn twice: first the white grounds of all fittings,
// then the symbols. Were each fitting finished in turn, the ground of a later one could cover the
// symbol of an earlier one. The inner block ends the white pass before the second walk.
void Fittings(StepDraw& d) {
    const auto every = [](const model::PlanElement&) { return true; };
    if (d.ctx.display.EnvTateguWhite) {
        const WhitePass white(d.ctx);
        DrawWhere(d, d.fittings, every);
    }
    DrawWhere(d, d.fittings, every);
}

void Stairs(StepDraw& d) {
    DrawWhere(d, d.rooms, OfKind(model::KindKaidan));
}

void Fixtures(StepDraw& d) {
    planview::DrawLayerBihin(d.ctx, d.in.plan, d.rooms);
}

// The floor's own columns came with the walls; without FigDispHasira only its porch columns, and none
// of the through columns of the floors below.
void Columns(StepDraw& d) {
    d.in.services.DrawHasiraOfKai(d.ctx, d.in.plan, d.floor, d.figures().FigDispHasira ? 0 : 1);
}

// Fixtures of the exterior layer go first, under its parts and areas; a part with SubType 1 is
// left out.
void Exterior(StepDraw& d) {
    if (!d.figures().FigDispGaikou) return;
    planview::DrawLayerBihin(d.ctx, d.in.plan, model::LayerGaikou);
    DrawWhere(d, model::LayerGaikou, [](const model::PlanElement& el) {
        return (el.Kind() == model::KindGaikouPart && el.SubType != kPartNotDrawn) ||
               el.Kind() == model::KindGaikouArea;
    });
}

void LinesAndDimensions(StepDraw& d) {
    DrawWhere(d, d.rooms, [](const model::PlanElement& el) {
        return el.Kind() == model::KindLine || el.Kind() == model::KindSunpou;
    });
}

// Changes the name in a copy of the current font, so size and other attributes stay. RoomNames and
// the steps after it start from this font.
void LabelFont(StepDraw& d) {
    platform::CanvasFont font = d.target().Font();
    font.name = "ＭＳ Ｐゴシック";
    d.target().SetFont(font);
}

void RoomNames(StepDraw& d) {
    planview::DrawRoomNames(d.ctx, d.in.plan, d.rooms, kBlack);
}

// FigDispToorisin, which also turns on the auxiliary lines, picks DrawHojyoSunpou in place of
// DrawOuterSunpou; the two are not drawn together.
void DimensionChains(StepDraw& d) {
    if (!d.figures().FigDispSunpou) return;
    if (d.figures().FigDispToorisin)
        d.in.services.DrawHojyoSunpou(d.ctx, d.in.plan, d.floor);
    else
        d.in.services.DrawOuterSunpou(d.ctx, d.in.plan, d.floor);
}

void FittingLabels(StepDraw& d) {
    planview::DrawTateguKosyou(d.ctx, d.in.plan, d.fittings, kBlack, kWhite, LabelZoom(d));
}

struct Step {
    // Names the step in the log when it fails.
    const char* name;
    void (*run)(StepDraw& d);
};

// The order of the output: auxiliary lines lowest, labels and chains on top.
constexpr Step kSteps[] = {
    {"auxiliary lines", AuxiliaryLines},
    {"roof lines below", RoofLinesBelow},
    {"rooms", Rooms},
    {"solid black pen", SolidBlackPen},
    {"full and hanging walls", FullWalls},
    {"other wall lines", OtherWalls},
    {"wall bands", WallBands},
    {"wall-thickness marks", WallThicknessMarks},
    {"thick walls", ThickWalls},
    {"black pen", BlackPen},
    {"fittings", Fittings},
    {"stairs", Stairs},
    {"fixtures", Fixtures},
    {"columns", Columns},
    {"exterior", Exterior},
    {"lines and dimensions", LinesAndDimensions},
    {"label font", LabelFont},
    {"room names", RoomNames},
    {"dimension chains", DimensionChains},
    {"fitting labels", FittingLabels},
};

}  // namespace

// With ZoomX 2 and figHeimenScale10 100 the scale is 2 / 0.1 = 20; at magnification 10 a canvas
// that is no printer gets 2, while a printer keeps 20. Dividing by 1000.0 keeps the fraction that
// integer division would drop.
double HeimenLabelScale(const planview::DrawContext& ctx, int32_t figHeimenScale10, float magnification) {
    double s = ctx.ZoomX / (figHeimenScale10 / 1000.0);
    if (ctx.target.Kind() != platform::DeviceKind::Printer) s /= magnification;
    return s;
}

void DrawHeimen(planview::DrawContext& ctx, const HeimenInputs& in, int16_t floorIndex, float magnification) {
    // NaN, infinity, zero and negative values draw nothing; the test stands before the re-entry
    // flag is taken and keeps the later division by magnification valid.
    if (!std::isfinite(magnification) || magnification <= 0) return;
    const Drawing drawing(in.run.HeimenDrawing);
    const planview::ZumenDrawModeScope output(ctx, planview::ZumenDrawMode::Output);
    // Index 0 and 1 are floors 1 and 2; every other value is floor 3.
    const int16_t index = floorIndex == 0 || floorIndex == 1 ? floorIndex : int16_t{2};
    // An index of 7 has become 2 and so gives floor 3.
    const model::FloorIndex floor{static_cast<int16_t>(index + 1)};
    StepDraw d{ctx,
               in,
               index,
               floor,
               model::KaiToRoomLayer(floor),
               model::KaiToTateguLayer(floor),
               model::KaiToGaisyuLayer(floor),
               index == 0 ? std::nullopt : std::optional(model::KaiToGaisyuLayer(model::FloorBelow(floor)))};
    d.s = HeimenLabelScale(ctx, in.run.FigureSettings.FigHeimenScale10, magnification);
    for (const Step& step : kSteps) {
        try {
            // Only RunTimeError is caught per step; any other exception ends the drawing, and the
            // re-entry flag is cleared as it unwinds.
            step.run(d);
        } catch (const platform::RunTimeError& e) {
            platform::Log(LogCategory(), platform::LogLevel::Warning,
                          std::string("floor drawing: step \"") + step.name + "\" failed: " + e.what());
        }
    }
}

}  // namespace print
