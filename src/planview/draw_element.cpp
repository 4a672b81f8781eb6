#include "planview/draw_element.h"

#include <array>

#include "planview/element_arms.h"
#include "planview/element_draw.h"
#include "planview/kind_painters.h"
#include "planview/plan_colours.h"
#include "planview/room_arm.h"

namespace planview {
namespace {

using Arm = void (*)(const ElementDraw&);

// The arm of each kind; nullptr for the kinds that draw nothing and for a kind that is none of these.
constexpr Arm ArmOf(model::ElementKind kind) {
    switch (kind) {
        case model::KindRoom:
            return &DrawRoomElement;
        case model::KindTategu:
            return &arms::Tategu;
        case model::KindKabe:
            return &arms::Kabe;
        case model::KindYaneFace:
            return &arms::YaneFace;
        case model::KindBihin:
            return &arms::Bihin;
        case model::KindDouma:
            return &arms::Douma;
        case model::KindNokiBase:
            return &arms::NokiBase;
        case model::KindKeraba:
            return &arms::Keraba;
        case model::KindGaisyu:
            return &arms::Gaisyu;
        case model::KindEntotu:
            return &arms::Entotu;
        case model::KindRoofWindow:
            return &arms::RoofWindow;
        case model::KindKiso:
            return &arms::Kiso;
        case model::KindKaidan:
            return &arms::Kaidan;
        case model::KindGaikouPart:
            return &arms::GaikouPart;
        case model::KindGaikouArea:
            return &arms::GaikouArea;
        case model::KindLine:
            return &arms::Line;
        case model::KindSunpou:
            return &arms::Sunpou;
        case model::KindKabeatu:
            return &arms::Kabeatu;
        case model::KindYaneOutline:
        case model::KindNokiLine:
        case model::KindYaneKabe:
        case model::KindYaneLine:
        case model::KindGroup:
            return nullptr;
    }
    return nullptr;
}

// Puts back what an element's drawing may not leave behind: the line style, the pen, brush and clip
// (with the pens pushed on the context's stack), whatever way the arm returned. The raster op stays
// as the arm left it.
class ElementGuard {
  public:
    ElementGuard(platform::Canvas& target, model::PenStack& pens)
        : target_(target),
          pens_(pens),
          savedPens_(pens),
          style_(target.DrawStyle()),
          saved_(target.SaveState()) {}
    ~ElementGuard() {
        saved_.drawMode = target_.DrawMode();
        target_.RestoreState(saved_);
        pens_ = savedPens_;
        target_.SetDrawStyle(style_);
    }
    ElementGuard(const ElementGuard&) = delete;
    ElementGuard& operator=(const ElementGuard&) = delete;

  private:
    platform::Canvas& target_;
    model::PenStack& pens_;
    model::PenStack savedPens_;
    platform::LineStyle style_;
    platform::CanvasSnapshot saved_;
};

bool InPool(const model::Plan& plan, model::ElementIndex i) {
    return plan.elements.Holds(i);
}

void DrawOne(DrawContext& ctx, const model::Plan& plan, model::ElementIndex index) {
    const model::PlanElement& e = plan.elements.At(index);
    if ((e.Flags & model::FlagHidden) != 0) return;
    const model::ElementKind kind = e.Kind();
    if (kind == model::KindNokiLine) return;
    ElementGuard guard(ctx.target, ctx.pens);
    const Strength strength =
        ctx.target.DrawStyle() == platform::LineStyle::Dot ? Strength::Faint : Strength::Full;
    const ElementDraw draw{ctx, plan, index, e, strength};
    if (ctx.kinds != nullptr)
        if (const KindPainters::Painter* painter = ctx.kinds->Find(kind)) return (*painter)(draw);
    const Arm arm = ArmOf(kind);
    if (arm != nullptr) arm(draw);
}

// Draws the ring of a top-level group from its head; a ring that does not come back to its head
// within the pool's size, or leaves the pool, is damaged and ends there.
void DrawRing(DrawContext& ctx, const model::Plan& plan, model::ElementIndex head) {
    const size_t bound = plan.elements.ElementPool.size();
    model::ElementIndex m = head;
    for (size_t n = 0; n < bound; ++n) {
        DrawOne(ctx, plan, m);
        m = plan.elements.At(m).GroupNext;
        if (m == head || !InPool(plan, m)) return;
    }
}

}  // namespace

platform::Color StandardColor(const ElementDraw& d) {
    platform::Color c = d.Faint() ? kFaintGrey : kBlack;
    if (d.Marked()) c = kRed;
    return c;
}

std::optional<std::span<const model::Point>> Vertices(const model::PlanElement& e) {
    if (e.Count < 0 || static_cast<size_t>(e.Count) > e.Points.size()) return std::nullopt;
    return std::span<const model::Point>(e.Points.data(), static_cast<size_t>(e.Count));
}

std::optional<std::array<model::Point, 2>> FirstTwoPoints(const model::PlanElement& e) {
    if (e.Points.size() < 2) return std::nullopt;
    return std::array<model::Point, 2>{e.Points[0], e.Points[1]};
}

void DrawElement(DrawContext& ctx, const model::Plan& plan, model::ElementIndex element, GroupDraw group) {
    if (!InPool(plan, element)) return;
    if (group == GroupDraw::WholeGroup) {
        // Climb to the top-level group; parents that never reach the top are damaged.
        const size_t bound = plan.elements.ElementPool.size();
        for (size_t n = 0;; ++n) {
            const model::PlanElement& e = plan.elements.At(element);
            if (e.GroupNext == model::kNoElement) break;
            if (e.GroupParent == model::kNoElement) {
                if (InPool(plan, e.GroupNext)) DrawRing(ctx, plan, element);
                return;
            }
            if (!InPool(plan, e.GroupParent) || n >= bound) return;
            element = e.GroupParent;
        }
    }
    DrawOne(ctx, plan, element);
}

}  // namespace planview
