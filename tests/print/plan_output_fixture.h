#pragma once
// The floor drawing on a recording canvas: every element kind drawn by a recording painter and every
// floor pass by a recording service, each writing one line into the canvas's log, so that one log
// reads as the order of the drawing with the pen and modes each step saw.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "planview/kind_painters.h"
#include "planview/plan_draw_fixture.h"
#include "planview/plan_redraw.h"
#include "platform/run_time_error.h"
#include "print/plan_output.h"

namespace print_testing {

inline void Note(planview::DrawContext& ctx, const std::string& line) {
    if (ctx.target.Log() != nullptr) ctx.target.Log()->Add(line);
}

inline std::string Pen(const planview::DrawContext& ctx) {
    return std::string(" style ") + std::to_string(static_cast<int>(ctx.target.DrawStyle())) + " fore " +
           std::to_string(ctx.target.ForeColor()) + (ctx.TateguWhitePass ? " white" : "") +
           (ctx.drawMode == planview::ZumenDrawMode::Output ? " output" : "");
}

class RecordingServices final : public planview::RedrawServices {
  public:
    using Ctx = planview::DrawContext;
    using Plan = model::Plan;
    void DrawHasiraOfKai(Ctx& c, const Plan&, model::FloorIndex f, int16_t flag) override {
        Note(c, "@HasiraOfKai " + std::to_string(f.value()) + " flag " + std::to_string(flag));
    }
    void MakeKabeatuJoints(Ctx& c, const Plan&, model::FloorIndex f) override {
        Note(c, "@MakeKabeatuJoints " + std::to_string(f.value()));
    }
    void DrawKabeatuJoints(Ctx& c, const Plan&, int16_t colour) override {
        Note(c, "@DrawKabeatuJoints " + std::to_string(colour));
    }
    void DrawKabeatuOpenings(Ctx& c, const Plan&, model::FloorIndex f) override {
        Note(c, "@DrawKabeatuOpenings " + std::to_string(f.value()));
    }
    void DrawHojyoLines(Ctx& c, const Plan&, model::FloorIndex f, double scale) override {
        Note(c, "@HojyoLines " + std::to_string(f.value()));
        scales.push_back(scale);
    }
    void DrawOuterSunpou(Ctx& c, const Plan&, model::FloorIndex f) override {
        Note(c, "@OuterSunpou " + std::to_string(f.value()));
    }
    void DrawHojyoSunpou(Ctx& c, const Plan&, model::FloorIndex f) override {
        Note(c, "@HojyoSunpou " + std::to_string(f.value()));
    }
    std::vector<double> scales;
};

// Every kind the floor drawing walks, drawn as one log line "#<kind> <element>" with the pen.
inline void RecordKinds(planview::KindPainters& kinds,
                        std::function<void(const planview::ElementDraw&)> also) {
    for (int16_t k = 0; k < planview::KindPainters::kKinds; ++k) {
        kinds.Add(static_cast<model::ElementKind>(k), [k, also](const planview::ElementDraw& d) {
            Note(d.ctx, "#" + std::to_string(k) + " " + std::to_string(d.index.value()) + Pen(d.ctx));
            if (also) also(d);
        });
    }
}

struct HeimenFixture : planview_testing::PlanDraw {
    explicit HeimenFixture(platform::DeviceKind kind = platform::DeviceKind::Printer, double dpi = 600)
        : PlanDraw(kind, dpi) {
        RecordKinds(kinds, [this](const planview::ElementDraw& d) {
            if (onDraw) onDraw(d);
        });
        ctx.kinds = &kinds;
    }

    void Draw(int16_t floorIndex, float magnification = 1) {
        canvas.ClearLog();
        print::DrawHeimen(ctx, {plan, services, run}, floorIndex, magnification);
    }
    std::string Log() const { return canvas.Text(); }
    // The log lines that begin with the text.
    std::vector<std::string> Starting(const std::string& head) const {
        std::vector<std::string> out;
        for (const std::string& l : Lines())
            if (l.starts_with(head)) out.push_back(l);
        return out;
    }

    planview::KindPainters kinds;
    RecordingServices services;
    print::PrintRun run;
    std::function<void(const planview::ElementDraw&)> onDraw;
};

}  // namespace print_testing
