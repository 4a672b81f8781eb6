#pragma once
// A plan, a recording canvas at zoom 27 with its origin at (0, 0), and painters that write each call
// into the canvas's log, so that one log shows the canvas calls and the subsystem calls in order.
#include <gtest/gtest.h>

#include <QSize>
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/element_builders.h"
#include "model/plan.h"
#include "planview/draw_context.h"
#include "planview/plan_painters.h"
#include "platform/canvas_log_line.h"
#include "platform/canvas_recording.h"
#include "support/gui_app.h"

namespace planview_testing {

// True when the wanted lines occur in the log in this order (others may lie between them). A wanted
// line ending in "*" stands for every line that starts with what comes before it.
inline bool InOrder(const std::vector<std::string>& log, const std::vector<std::string>& wanted,
                    std::string& missing) {
    auto at = log.begin();
    for (const std::string& w : wanted) {
        const bool prefix = !w.empty() && w.back() == '*';
        const std::string_view head = std::string_view(w).substr(0, prefix ? w.size() - 1 : w.size());
        at = std::find_if(at, log.end(),
                          [&](const std::string& l) { return prefix ? l.starts_with(head) : l == w; });
        if (at == log.end()) {
            missing = w;
            return false;
        }
        ++at;
    }
    return true;
}

inline void Note(planview::DrawContext& ctx, platform::LogLine line) {
    if (ctx.target.Log() != nullptr) ctx.target.Log()->Add(line.Take());
}

inline platform::LogXY XY(model::Point p) {
    return {double(p.x), double(p.y)};
}

class LoggingPainters final : public planview::PlanPainters {
  public:
    using Color = platform::Color;
    using Point = model::Point;
    void DrawTateguSymbol(planview::DrawContext& ctx, const planview::TateguSymbol& s, Color c) override {
        Note(ctx, platform::LogLine("DrawTateguSymbol")
                      << int32_t{s.type} << XY(s.p1) << XY(s.p2) << int32_t{s.side}
                      << int32_t{s.kindIndex.value()} << platform::LogHex{c} << "mode"
                      << static_cast<int32_t>(ctx.target.DrawMode()));
    }
    // The two points and a leaf swinging 500 mm below the second.
    std::vector<Point> MakeTateguSymbolPoints(const model::Plan&, const planview::TateguSymbol& s) override {
        return {s.p1, s.p2, Point{s.p2.x, s.p2.y + 500}};
    }
    void DrawDouma(planview::DrawContext& ctx, Point p, Point q, const model::DoumaRecord&,
                   Color c) override {
        Note(ctx, platform::LogLine("DrawDouma") << XY(p) << XY(q) << platform::LogHex{c});
    }
    void DrawEntotu(planview::DrawContext& ctx, Point p, Point q, const model::EntotuRecord&,
                    Color c) override {
        Note(ctx, platform::LogLine("DrawEntotu") << XY(p) << XY(q) << platform::LogHex{c});
    }
    void DrawRoofWind(planview::DrawContext& ctx, Point p, Point q, const model::RoofWindowRecord&,
                      Color c) override {
        Note(ctx, platform::LogLine("DrawRoofWind") << XY(p) << XY(q) << platform::LogHex{c});
    }
    void DrawKaidanElement(planview::DrawContext& ctx, const model::Plan&, model::ElementIndex e,
                           Color c) override {
        Note(ctx, platform::LogLine("DrawKaidanElement")
                      << int32_t{e.value()} << platform::LogHex{c} << "style"
                      << static_cast<int32_t>(ctx.target.DrawStyle()));
    }
    void DrawHasiraSymbol(planview::DrawContext& ctx, int16_t type, Point p, Point q, Color c,
                          int16_t) override {
        Note(ctx, platform::LogLine("DrawHasiraSymbol")
                      << int32_t{type} << XY(p) << XY(q) << platform::LogHex{c});
    }
    void DrawKabeatuLine(planview::DrawContext& ctx, Point p, Point q, int16_t thickness, Color c) override {
        Note(ctx, platform::LogLine("DrawKabeatuLine")
                      << XY(p) << XY(q) << int32_t{thickness} << platform::LogHex{c});
    }
    void DrawLineElement(planview::DrawContext& ctx, const model::Plan&, model::ElementIndex e) override {
        Note(ctx, platform::LogLine("DrawLineElement") << int32_t{e.value()});
    }
    void DrawSunpou(planview::DrawContext& ctx, const model::Plan&, model::ElementIndex e) override {
        Note(ctx, platform::LogLine("DrawSunpou") << int32_t{e.value()});
    }
    void DrawBihin(planview::DrawContext& ctx, const model::Plan&, int16_t code, Point p, Point q, Color c,
                   model::BihinPlacedSize size) override {
        Note(ctx, platform::LogLine("DrawBihin")
                      << int32_t{code} << XY(p) << XY(q) << platform::LogHex{c} << size.width << size.depth);
    }
    void DrawGaikouPart(planview::DrawContext& ctx, const model::Plan&, Point p, Point q,
                        const model::GaikouPartRecord&, Color c) override {
        Note(ctx, platform::LogLine("DrawGaikouPart") << XY(p) << XY(q) << platform::LogHex{c});
    }
    std::array<Point, 4> MakeBihinOutline(const model::Plan&, int16_t, Point p, Point q,
                                          model::BihinPlacedSize size) override {
        // A footprint straight below an axis-aligned base line, as deep as the placed depth.
        return {p, q, Point{q.x, q.y + size.depth}, Point{p.x, p.y + size.depth}};
    }
};

struct PlanDraw {
    PlanDraw() : PlanDraw(platform::DeviceKind::Picture) {}
    // A printer or a metafile of the same pixel size, at the given resolution.
    explicit PlanDraw(platform::DeviceKind kind, double dpi = 96.0) : canvas(QSize(800, 600), kind, dpi) {
        canvas.Scale(0, 0, 800 * 27.0f, 600 * 27.0f);
        canvas.ClearLog();
    }

    // Adds an element; with a record pool given, also a record the element refers to.
    model::ElementIndex Add(model::LayerIndex layer, int16_t flags, std::vector<model::Point> points,
                            int16_t subType = 0) {
        return model_testing::AddElement(plan, layer, flags, std::move(points), subType);
    }
    model::ElementIndex Add(model::LayerIndex layer, model::ElementKind kind,
                            std::vector<model::Point> points, int16_t subType = 0) {
        return Add(layer, model::KindCode(kind), std::move(points), subType);
    }
    model::PlanElement& El(model::ElementIndex e) { return plan.elements.At(e); }
    template <typename Record>
    Record& RecordFor(model::RecordPool<Record>& pool, model::ElementIndex e) {
        const auto index = static_cast<int16_t>(pool.Records.size());
        pool.Records.emplace_back();
        pool.Header.Capacity = index;
        pool.Header.Count = static_cast<int16_t>(index + 1);
        El(e).KindIndex = model::RecordIndex{index};
        return pool.Records.back();
    }

    std::vector<std::string> Lines() const { return canvas.Lines(); }
    // The log lines that start with the word.
    std::vector<std::string> Calls(const std::string& word) const {
        std::vector<std::string> out;
        for (const std::string& l : canvas.Lines())
            if (l.rfind(word + " ", 0) == 0 || l == word) out.push_back(l);
        return out;
    }

    testing_support::GuiApp app;
    model::Plan plan;
    platform::RecordingCanvas canvas{QSize(800, 600)};
    LoggingPainters painters;
    planview::DrawContext ctx{canvas, painters};
};

// The wanted lines in this order and none of the absent calls, the log shown on a failure.
inline void ExpectCalls(const PlanDraw& f, const std::string& what, const std::vector<std::string>& wanted,
                        const std::vector<std::string>& absent) {
    std::string missing;
    EXPECT_TRUE(InOrder(f.Lines(), wanted, missing)) << what << ": no \"" << missing << "\" in\n"
                                                     << f.canvas.Text();
    for (const std::string& a : absent)
        EXPECT_TRUE(f.Calls(a).empty()) << what << ": unexpected " << a << "\n" << f.canvas.Text();
}

}  // namespace planview_testing
