/*
 * Lets a test fill a plan and a request, run one redraw through DrawZumen and read the outcome as
 * text. Painters and services write into the same log as the canvas's own calls, so the order
 * between a pass and a plain line is kept, and the leading "@" tells the two apart when the log is
 * read back. Elements and their records go in before the redraw. Each redraw through the fixture
 * empties the log, so results must be read or copied before the next one.
 */
#pragma once
// A plan screen on a recording canvas of 800 x 600 client pixels at zoom 27, with painters and redraw
// services that write one "@" line per call (with the canvas's DrawStyle at the time) into the
// canvas's log, so that a redraw reads as the sequence of its passes.
#include <QSize>
#include <algorithm>
#include <string>
#include <vector>

#include "model/element_builders.h"
#include "model/env_settings.h"
#include "model/plan.h"
#include "planview/plan_painters.h"
#include "planview/plan_redraw.h"
#include "planview/plan_screen.h"
#include "platform/canvas_recording.h"
#include "support/gui_app.h"

namespace planview_testing {

// Used by the services, which are given no colour for their strength: the style number at the end
// is what shows a dashed pass, as in "HasiraOfKai 3 s1". Without a log on the target the call does
// nothing.
inline void Trace(planview::DrawContext& ctx, const std::string& what) {
    if (ctx.target.Log() == nullptr) return;
    ctx.target.Log()->Add("@" + what + " s" + std::to_string(static_cast<int>(ctx.target.DrawStyle())));
}

// Painters show the strength in the colour they are given, not in the style: the element drawing
// sets its own line style for many kinds.
inline void TracePainter(planview::DrawContext& ctx, const std::string& what) {
    if (ctx.target.Log() != nullptr) ctx.target.Log()->Add("@" + what);
}

inline std::string N(int v) {
    return std::to_string(v);
}
// Floor and element indices both come out as bare numbers, so the word in front has to say what is
// counted.
template <typename Tag>
inline std::string N(model::Index16<Tag> v) {
    return N(v.value());
}

// The match is exact: this one grey counts as faint and any other colour as full strength. If the
// redraw took another grey for the floor below, the " faint" marks would vanish from the traces.
inline std::string Strength(platform::Color c) {
    return c == platform::Rgb(200, 200, 200) ? " faint" : "";
}

// Nothing is painted; a call leaves one line at most. The number means different things: the
// element for Kaidan, Line and Sunpou, the code for Bihin, the kind index for Tategu, and the
// first point's x for the rest. Painters that get no colour, or leave it out of the trace, show no
// strength.
class TracePainters final : public planview::PlanPainters {
  public:
    using Color = platform::Color;
    using Point = model::Point;
    // The white pass is known by the flag in the context at the time of the call, not by the
    // colour, so the redraw has to set the flag before the pass and clear it after.
    void DrawTateguSymbol(planview::DrawContext& ctx, const planview::TateguSymbol& s, Color c) override {
        TracePainter(ctx, "Tategu " + N(s.kindIndex) + (ctx.TateguWhitePass ? " white" : "") + Strength(c));
    }
    std::vector<Point> MakeTateguSymbolPoints(const model::Plan&, const planview::TateguSymbol& s) override {
        return {s.p1, s.p2};
    }
    void DrawDouma(planview::DrawContext& ctx, Point p, Point, const model::DoumaRecord&, Color c) override {
        TracePainter(ctx, "Douma " + N(p.x) + Strength(c));
    }
    void DrawEntotu(planview::DrawContext& ctx, Point p, Point, const model::EntotuRecord&, Color) override {
        TracePainter(ctx, "Entotu " + N(p.x));
    }
    void DrawRoofWind(planview::DrawContext& ctx, Point p, Point, const model::RoofWindowRecord&,
                      Color) override {
        TracePainter(ctx, "RoofWind " + N(p.x));
    }
    void DrawKaidanElement(planview::DrawContext& ctx, const model::Plan&, model::ElementIndex e,
                           Color c) override {
        TracePainter(ctx, "Kaidan " + N(e) + Strength(c));
    }
    void DrawHasiraSymbol(planview::DrawContext& ctx, int16_t, Point p, Point, Color c, int16_t) override {
        TracePainter(ctx, "Column " + N(p.x) + Strength(c));
    }
    void DrawKabeatuLine(planview::DrawContext& ctx, Point p, Point, int16_t, Color) override {
        TracePainter(ctx, "Kabeatu " + N(p.x));
    }
    void DrawLineElement(planview::DrawContext& ctx, const model::Plan&, model::ElementIndex e) override {
        TracePainter(ctx, "Line " + N(e));
    }
    void DrawSunpou(planview::DrawContext& ctx, const model::Plan&, model::ElementIndex e) override {
        TracePainter(ctx, "Sunpou " + N(e));
    }
    void DrawBihin(planview::DrawContext& ctx, const model::Plan&, int16_t code, Point, Point, Color c,
                   model::BihinPlacedSize) override {
        TracePainter(ctx, "Bihin " + N(code) + Strength(c));
    }
    void DrawGaikouPart(planview::DrawContext& ctx, const model::Plan&, Point p, Point,
                        const model::GaikouPartRecord&, Color c) override {
        TracePainter(ctx, "GaikouPart " + N(p.x) + Strength(c));
    }
    // The four corners fold onto the line from p to q: enough for callers that need an outline,
    // but one without area.
    std::array<Point, 4> MakeBihinOutline(const model::Plan&, int16_t, Point p, Point q,
                                          model::BihinPlacedSize) override {
        return {p, q, q, p};
    }
};

class TraceServices final : public planview::RedrawServices {
  public:
    using Ctx = planview::DrawContext;
    using Plan = model::Plan;
    void DrawHasiraOfKai(Ctx& c, const Plan&, model::FloorIndex floor, int16_t) override {
        Trace(c, "HasiraOfKai " + N(floor));
    }
    void MakeKabeatuJoints(Ctx& c, const Plan&, model::FloorIndex floor) override {
        Trace(c, "MakeKabeatuJoints " + N(floor));
    }
    // The number passed in is left out of the trace, so this line shows no floor, unlike its
    // neighbours.
    void DrawKabeatuJoints(Ctx& c, const Plan&, int16_t) override { Trace(c, "DrawKabeatuJoints"); }
    void DrawKabeatuOpenings(Ctx& c, const Plan&, model::FloorIndex floor) override {
        Trace(c, "DrawKabeatuOpenings " + N(floor));
    }
    void DrawHojyoLines(Ctx& c, const Plan&, model::FloorIndex floor, double) override {
        Trace(c, "HojyoLines " + N(floor));
    }
    void DrawSelectedHojyo(Ctx& c, const Plan&, model::FloorIndex floor) override {
        Trace(c, "SelectedHojyo " + N(floor));
    }
    void DrawOuterSunpou(Ctx& c, const Plan&, model::FloorIndex floor) override {
        Trace(c, "OuterSunpou " + N(floor));
    }
    void DrawHojyoSunpou(Ctx& c, const Plan&, model::FloorIndex floor) override {
        Trace(c, "HojyoSunpou " + N(floor));
    }
    // Widens the extents that the caller brings in and does not start them afresh: (0,0) to
    // (100,100) with the point (-50,120) becomes (-50,0) to (100,120). With no points both stay as
    // they were. The floor is not looked at.
    void GetHojyoExtents(const Plan&, model::FloorIndex, model::Point& min, model::Point& max) override {
        for (const model::Point& p : hojyoEnds) {
            min = {std::min(min.x, p.x), std::min(min.y, p.y)};
            max = {std::max(max.x, p.x), std::max(max.y, p.y)};
        }
    }
    std::vector<model::Point> hojyoEnds;
};

struct RedrawFixture {
    // Sets the scale for zoom 27, 21600 x 16200 units with the origin at 0,0. A test that wants
    // another view moves the origin before it draws.
    RedrawFixture() { canvas.Scale(0, 0, 800 * 27.0f, 600 * 27.0f); }

    // Redraws with the log emptied first; false when the gate held the redraw.
    bool Draw() {
        canvas.ClearLog();
        return planview::DrawZumen(screen, plan, env, request, services);
    }
    // The "@" lines: the passes of the redraw.
    std::vector<std::string> Passes() const {
        std::vector<std::string> out;
        for (const std::string& l : canvas.Lines())
            if (!l.empty() && l[0] == '@') out.push_back(l.substr(1));
        return out;
    }
    // The word must be followed by a space or be the whole line, so "Line" does not pick up
    // "LineTo" and "Cls" is still found. The word may include leading arguments, as in "Line
    // (-910,0)".
    std::vector<std::string> Calls(const std::string& word) const {
        std::vector<std::string> out;
        for (const std::string& l : canvas.Lines())
            if (l.rfind(word + " ", 0) == 0 || l == word) out.push_back(l);
        return out;
    }

    // Layers by number, as the layer tables list them.
    model::ElementIndex Add(int16_t layer, model::ElementKind kind, std::vector<model::Point> points,
                            int16_t subType = 0) {
        return model_testing::AddElement(plan, model::LayerIndex{layer}, kind, std::move(points), subType);
    }
    template <typename Record>
    Record& RecordFor(model::RecordPool<Record>& pool, model::ElementIndex e) {
        // The new record takes the next free index, and the header follows it: with one record
        // already there, the index and Capacity become 1 and Count 2. The element must exist
        // already, since its KindIndex is set here. Use the returned reference before adding to
        // the same pool again, as growth may move the records.
        const auto index = static_cast<int16_t>(pool.Records.size());
        pool.Records.emplace_back();
        pool.Header.Capacity = index;
        pool.Header.Count = static_cast<int16_t>(index + 1);
        plan.elements.At(e).KindIndex = model::RecordIndex{index};
        return pool.Records.back();
    }

    // Members are built in this order and destroyed in reverse: the application has to exist
    // before the canvas, and the canvas and painters before the screen that is built from them.
    testing_support::GuiApp app;
    model::Plan plan;
    platform::RecordingCanvas canvas{QSize(800, 600)};
    TracePainters painters;
    TraceServices services;
    planview::PlanScreen screen{canvas, painters};
    model::EnvSettings env;
    planview::RedrawRequest request;
};

}  // namespace planview_testing
