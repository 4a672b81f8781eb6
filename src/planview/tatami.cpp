/*
 * Matches a four-cornered room to one of seven mat arrangements and draws the joints between its
 * mats, and separately works out a room's tatami count by formula. A drawing goes from the room's
 * area, module and vertices to a layout number and a base side, then to a table of joints counted
 * in modules, and through one matrix to device pixels. The joint tables and the tests that pick a
 * layout depend on each other, because a table is only right for the base length its test demands.
 * The count uses neither: it hands its values to the formula evaluator.
 */
#include "planview/tatami.h"

#include <array>
#include <cmath>
#include <optional>
#include <span>

#include "model/geometry/geometry.h"
#include "model/records/kind_record_types.h"
#include "planview/element_draw.h"
#include "planview/layer_walk.h"
#include "planview/plan_colours.h"
#include "platform/canvas_gdi.h"
#include "platform/numbers.h"
#include "sheet/engine/sheet_pixel_matrix.h"
#include "summary/formula_eval.h"

namespace planview {
namespace {

// A joint in modules of the room's frame: x along the base side, y into the room.
struct Joint {
    // The two ends of the joint in whole modules, so {0, 1, 2, 1} runs across a base of two
    // modules, one module into the room.
    int8_t x0, y0, x1, y1;
};

// Layout 0 has two forms: 2 x 2 modules, and 1 x 4 when the base is one module.
constexpr std::array<Joint, 1> kTwoMatsSquare{{{0, 1, 2, 1}}};
constexpr std::array<Joint, 1> kTwoMatsLong{{{0, 2, 1, 2}}};
// Each larger layout starts with the joints of a smaller one.
constexpr std::array<Joint, 3> kFourMats{{{0, 1, 2, 1}, {1, 1, 1, 3}, {0, 3, 2, 3}}};
// Four mats turn around a half mat in the middle, the square from (1, 1) to (2, 2).
constexpr std::array<Joint, 4> kFourAndHalfMats{{{0, 1, 2, 1}, {2, 0, 2, 2}, {1, 1, 1, 3}, {1, 2, 3, 2}}};
// The order matters: the first five joints divide 3 x 4 modules into six mats, the first seven 4 x
// 4 into eight, and all nine 4 x 5 into ten.
constexpr std::array<Joint, 9> kTenMats{{{1, 0, 1, 4},
                                         {1, 1, 3, 1},
                                         {0, 2, 1, 2},
                                         {2, 1, 2, 3},
                                         {1, 3, 3, 3},
                                         {3, 0, 3, 4},
                                         {3, 2, 4, 2},
                                         {0, 4, 4, 4},
                                         {2, 4, 2, 5}}};

// The base flag counts only for layout 0; an unknown layout gives an empty span, so the caller's
// loop draws nothing.
std::span<const Joint> JointsOf(int16_t layout, bool baseIsOneModule) {
    switch (layout) {
        case 0:
            return baseIsOneModule ? std::span<const Joint>(kTwoMatsLong)
                                   : std::span<const Joint>(kTwoMatsSquare);
        case 1:
            return std::span<const Joint>(kFourMats).first(2);
        case 2:
            return kFourMats;
        case 3:
            return kFourAndHalfMats;
        case 4:
            return std::span<const Joint>(kTenMats).first(5);
        case 5:
            return std::span<const Joint>(kTenMats).first(7);
        case 6:
            return kTenMats;
        default:
            return {};
    }
}

struct TatamiPlan {
    int16_t layout = 0;
    int baseStart = 0;  // the base side runs from this vertex to the next
};

// The arrangement of a rectangle of the area and module, along its shortest side; none when a
// corner is not square or no arrangement fits.
std::optional<TatamiPlan> PlanOf(std::span<const model::Point> v, double menseki, int32_t module) {
    // Starting with the closing side from v[3] to v[0] lets the loop test all four corners, each
    // against the side before it. The caller must pass four vertices.
    model::DirectionAndLength previous = model::UnitVectorAndLength(v[3], v[0]);
    double shortest = platform::RoundHalfEven(previous.length);
    TatamiPlan plan{0, 3};
    for (int i = 0; i < 4; ++i) {
        const model::DirectionAndLength side = model::UnitVectorAndLength(v[i], v[(i + 1) % 4]);
        // The dot product of two unit vectors is the cosine of their angle, so 0.001 allows about
        // 0.06 degrees off square.
        if (std::abs(previous.dx * side.dx + previous.dy * side.dy) > 0.001) return std::nullopt;
        // Strictly shorter: of equal sides the first in the order 3, 0, 1, 2 stays the base.
        if (shortest > side.length) {
            shortest = platform::RoundHalfEven(side.length);
            plan.baseStart = i;
        }
        previous = side;
    }
    const double m = module;
    // A mat covers 2 m², so dividing by 0.2 m² gives ten times the mat count and keeps 4.5 mats a
    // whole number. With module 910, a room of 2730 x 3640 has 9937200 / 165620 = 60, and its
    // short side of three modules selects layout 4.
    const double tenfoldMats = platform::RoundHalfEven(menseki / (m * m * 0.2));
    // Exact equality works because shortest is already rounded to a whole number and the module is
    // one too.
    const auto sideOf = [&](double modules) { return shortest == modules * m; };
    // Two mats fill 1 x 4 or 2 x 2 modules, so any whole number of modules passes here and the
    // drawing picks the form from the base length.
    if (tenfoldMats == 20 && std::fmod(shortest, m) == 0) return TatamiPlan{0, plan.baseStart};
    if (tenfoldMats == 30 && sideOf(2)) return TatamiPlan{1, plan.baseStart};
    if (tenfoldMats == 40 && sideOf(2)) return TatamiPlan{2, plan.baseStart};
    if (tenfoldMats == 45 && sideOf(3)) return TatamiPlan{3, plan.baseStart};
    if (tenfoldMats == 60 && sideOf(3)) return TatamiPlan{4, plan.baseStart};
    if (tenfoldMats == 80 && sideOf(4)) return TatamiPlan{5, plan.baseStart};
    if (tenfoldMats == 100 && sideOf(4)) return TatamiPlan{6, plan.baseStart};
    return std::nullopt;
}

}  // namespace

void DrawTatami(DrawContext& ctx, const model::Plan& plan, model::ElementIndex element) {
    if (!InElementPool(plan, element)) return;
    const model::PlanElement& e = plan.elements.At(element);
    const model::RoomRecord* r = KindRecordOf(plan.records.RoomRecords, e.KindIndex);
    const auto v = Vertices(e);
    // The low four bits of Flag are the room type. The vertex count is tested here because PlanOf
    // indexes four points unchecked.
    if (r == nullptr || (r->Flag & 0xF) != kRoomTypeTatami || !v || v->size() != 4) return;
    // A module beyond 16 bits was never stored by a grid; no mats for it, nor for none.
    const int32_t module = r->Module;
    if (module <= 0 || module > INT16_MAX) return;
    const auto found = PlanOf(*v, r->Menseki, module);
    if (!found) return;
    DrawTatamiLines(ctx, found->layout, (*v)[static_cast<size_t>(found->baseStart)],
                    (*v)[static_cast<size_t>((found->baseStart + 1) % 4)], module);
}

void DrawTatamiLines(DrawContext& ctx, int16_t layout, model::Point p0, model::Point p1, int32_t module) {
    const double length = model::DistanceDouble(p0, p1);
    // The length divides the direction below, so a base of almost no length has to stop here.
    if (length < 0.1 || layout < 0 || layout >= kTatamiLayoutCount) return;
    sheet::SheetMatrix pixels{};
    sheet::SetIdentityMatrix(pixels);
    sheet::MultPixelMatrix(ctx.target, pixels);
    sheet::SheetMatrix q{};
    sheet::SetIdentityMatrix(q);
    // Scale 1 with the base's unit direction as cosine and sine: module coordinates turn onto the
    // base and move to p0, and the next product adds the target's pixel mapping.
    sheet::MakePlacementMatrix(0, 0, 0, 0, 1, 1, (p1.x - p0.x) / length, (p1.y - p0.y) / length, p0.x, p0.y,
                               q);
    sheet::MultMatrix(q, pixels, q);

    platform::Canvas& t = ctx.target;
    const int32_t style = t.DrawStyle() == platform::LineStyle::Dot ? platform::PS_DASH : platform::PS_SOLID;
    model::PushedPen pen(ctx.pens, t, style, kBlack, 1);
    const double m = module;
    for (const Joint& j : JointsOf(layout, std::abs(length - m) < 0.1)) {
        const model::Point a = sheet::PixelPoint(q, j.x0 * m, j.y0 * m);
        const model::Point b = sheet::PixelPoint(q, j.x1 * m, j.y1 * m);
        t.MoveToEx(a.x, a.y);
        t.LineTo(b.x, b.y);
    }
}

platform::Result<float> CalcRoomJyousu(JyousuFormulaRun run, const model::Plan& plan, double area,
                                       model::ElementIndex element) {
    const std::string& formula = run.tables.JyousuFormula;
    // An existing element is evaluated by its own data; the area argument is then not used.
    if (element != model::kNoElement)
        return summary::EvalHeyaFormula(run.tables, run.values, run.current, plan, formula, element);
    const auto module = static_cast<float>(plan.grid.GridModule / 1000.0);
    // The order must match kJyousuNames. An area of 9937200 mm² becomes 9.9372 m² and a module of
    // 910 mm becomes 0.91 m, given for both module names; perimeter and outer-wall length are 0
    // like the missing parts.
    const std::array<float, 7> values{static_cast<float>(area / 1e6), module, module, 0, 0, 0, 0};
    return summary::EvalFormulaWithValues(run.tables, run.values, kJyousuNames, values, formula);
}

}  // namespace planview
