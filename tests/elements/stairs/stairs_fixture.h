#pragma once
// A plan and a drawing context at one millimetre per pixel on a canvas that logs every call, so that
// the lines the stairs draw read back in plan millimetres; and stairs elements placed in the plan.
#include <QSize>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "model/element_builders.h"
#include "model/plan.h"
#include "model/records/kind_records.h"
#include "model/records/stairs_step_records.h"
#include "planview/draw_context.h"
#include "planview/plan_painters.h"
#include "platform/canvas_recording.h"

namespace stairs_testing {

struct Segment {
    model::Point a;
    model::Point b;
    friend bool operator==(const Segment&, const Segment&) = default;
};

struct StairsFixture {
    StairsFixture() {
        plan.grid.GridModule = 910;
        ctx.ZoomX = ctx.ZoomY = 1.0;
        ctx.KabeWidth = 120;
    }

    model::Plan plan;
    platform::RecordingCanvas canvas{QSize(400, 300)};
    planview::NoPainters none;
    planview::DrawContext ctx{canvas, none};

    // A walking-line stairs on floor 1 with its new record, as the stairs input makes it.
    model::ElementIndex Stairs(std::vector<model::Point> line, int16_t width) {
        const model::ElementIndex e =
            model_testing::AddElement(plan, model::LayerIndex{1}, model::KindKaidan, std::move(line));
        plan.elements.At(e).KindIndex = model::NewKaidanRecord(plan, e);
        plan.records.KaidanRecords[plan.elements.At(e).KindIndex].Width = width;
        return e;
    }
    model::KaidanStepRecord& Steps(model::ElementIndex e) {
        return plan.stairsSteps.KaidanStepRecords[plan.elements.At(e).KindIndex.slot()];
    }

    // The segments of every LineTo and PolylineTo of the log from the position before it, and each pair
    // of points of a PolyPolyline of lines, in pixels.
    std::vector<Segment> Segments() const {
        std::vector<Segment> out;
        model::Point at{};
        for (const std::string& line : canvas.Lines()) {
            int x = 0, y = 0;
            if (std::sscanf(line.c_str(), "MoveToEx (%d,%d)", &x, &y) == 2) at = {x, y};
            if (line.rfind("PolyPolyline ", 0) == 0) {
                std::vector<model::Point> ends;
                for (size_t k = line.find('('); k != std::string::npos; k = line.find('(', k + 1))
                    if (std::sscanf(line.c_str() + k, "(%d,%d)", &x, &y) == 2) ends.push_back({x, y});
                for (size_t k = 0; k + 1 < ends.size(); k += 2) out.push_back({ends[k], ends[k + 1]});
                continue;
            }
            const bool lineTo = line.rfind("LineTo ", 0) == 0;
            if (!lineTo && line.rfind("PolylineTo ", 0) != 0) continue;
            for (size_t k = line.find('('); k != std::string::npos; k = line.find('(', k + 1)) {
                if (std::sscanf(line.c_str() + k, "(%d,%d)", &x, &y) != 2) continue;
                out.push_back({at, {x, y}});
                at = {x, y};
            }
        }
        return out;
    }
    bool Has(model::Point a, model::Point b) const {
        for (const Segment& s : Segments())
            if ((s.a == a && s.b == b) || (s.a == b && s.b == a)) return true;
        return false;
    }
};

}  // namespace stairs_testing
