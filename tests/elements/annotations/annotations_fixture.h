#pragma once
// A plan and a drawing context at zoom 10 on a canvas that logs every call, its user scale in plan
// millimetres matching the zoom, and the texts the drawing wrote.
#include <QSize>
#include <algorithm>
#include <string>
#include <vector>

#include "model/plan.h"
#include "planview/draw_context.h"
#include "planview/plan_painters.h"
#include "platform/canvas_recording.h"
#include "support/gui_app.h"

namespace annotations_testing {

struct AnnotationsFixture {
    testing_support::GuiApp app;
    model::Plan plan;
    platform::RecordingCanvas canvas{QSize(800, 600)};
    planview::NoPainters none;
    planview::DrawContext ctx{canvas, none};

    explicit AnnotationsFixture(double zoom = 10.0, double left = -4000, double top = -3000) {
        ctx.ZoomX = zoom;
        ctx.ZoomY = zoom;
        canvas.Scale(static_cast<float>(left), static_cast<float>(top), static_cast<float>(left + 800 * zoom),
                     static_cast<float>(top + 600 * zoom));
        canvas.ClearLog();
    }
    // The texts of every text output, in drawing order.
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const std::string& l : canvas.Lines()) {
            if (l.rfind("TextOut", 0) != 0) continue;
            const size_t a = l.find('"');
            const size_t b = l.rfind('"');
            if (a != std::string::npos && b > a) out.push_back(l.substr(a + 1, b - a - 1));
        }
        return out;
    }
    int Count(const char* word) const {
        const auto& lines = canvas.Lines();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                              [&](const std::string& l) { return l.rfind(word, 0) == 0; }));
    }
};

}  // namespace annotations_testing
