#pragma once
// A drawing context at zoom 27 on a canvas that logs every call, the fitting painters in it, and the
// segments, pens and arcs read back from the log.
#include <QSize>
#include <cstdio>
#include <string>
#include <vector>

#include "elements/fittings/fitting_painters.h"
#include "elements/fittings/tategu_symbol.h"
#include "planview/draw_context.h"
#include "planview/plan_painters.h"
#include "platform/canvas_recording.h"

namespace fittings_testing {

inline planview::TateguSymbol Symbol(int16_t type, int16_t variant, int16_t flags = 0, int16_t side = 0,
                                     model::Point p1 = {0, 0}, model::Point p2 = {1820, 0}) {
    planview::TateguSymbol s;
    s.type = type;
    s.p1 = p1;
    s.p2 = p2;
    s.side = side;
    s.leaves = variant;
    s.options = flags;
    return s;
}

struct Recording {
    explicit Recording(platform::DeviceKind kind = platform::DeviceKind::Picture, double dpi = 96.0,
                       QSize pixels = QSize(400, 300))
        : canvas(pixels, kind, dpi) {}
    platform::RecordingCanvas canvas;
    planview::NoPainters none;
    fittings::FittingPainters painters{none};
    planview::DrawContext ctx{canvas, painters};

    void Draw(const planview::TateguSymbol& symbol, platform::Color colour = 0) {
        painters.DrawTateguSymbol(ctx, symbol, colour);
    }
};

// One stroke of the log: a line drawn with LineTo after its MoveToEx, with the pen selected then.
struct Segment {
    model::Point a;
    model::Point b;
    std::string pen;
};

inline bool StartsWith(const std::string& line, const char* word) {
    return line.rfind(word, 0) == 0;
}

inline std::vector<Segment> Segments(const std::vector<std::string>& lines) {
    std::vector<Segment> out;
    std::string pen;
    model::Point at;
    for (const std::string& line : lines) {
        int x = 0, y = 0;
        if (StartsWith(line, "SelectPen")) {
            pen = line.substr(10);
        } else if (std::sscanf(line.c_str(), "MoveToEx (%d,%d)", &x, &y) == 2) {
            at = {x, y};
        } else if (std::sscanf(line.c_str(), "LineTo (%d,%d)", &x, &y) == 2) {
            out.push_back({at, {x, y}, pen});
            at = {x, y};
        }
    }
    return out;
}

// Lines of the log that put ink on the canvas.
inline int InkCalls(const std::vector<std::string>& lines) {
    int n = 0;
    for (const std::string& line : lines)
        for (const char* word :
             {"LineTo", "Arc", "Pie", "FillPath", "StrokeAndFillPath", "StrokePath", "Polyline"})
            if (StartsWith(line, word) && !StartsWith(line, "PolylineTo")) ++n;
    return n;
}

}  // namespace fittings_testing
