#pragma once
// What the plan drawing benchmarks share: a Qt application for fonts and images, and a plain element.
#include <QGuiApplication>
#include <cstdint>
#include <vector>

#include "model/element_store.h"
#include "model/plan.h"

namespace bench_support {

inline void EnsureApp() {
    static int argc = 1;
    static char name[] = "kest_bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
}

inline model::ElementIndex Add(model::Plan& plan, model::LayerIndex layer, model::ElementKind kind,
                               std::vector<model::Point> pts, int16_t sub) {
    const model::ElementIndex e = model::NewElement(plan, layer);
    model::PlanElement& el = plan.elements.At(e);
    el.Count = static_cast<int16_t>(pts.size());
    plan.elements.WritePoints(e) = pts;
    el.Flags = model::KindCode(kind);
    el.SubType = sub;
    return e;
}

}  // namespace bench_support
