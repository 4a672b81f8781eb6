/*
 * Keeps the registered whole-model builder and rebuilds the 3-D scene through it when a watched
 * table's stamp moved or the scene holds no face. FreshBuilderScope swaps in a builder of its own
 * for one window's lifetime, and a rebuild uses whichever builder is registered at that moment.
 */
#include "print/output_model.h"

#include <utility>

#include "model/change_stamps.h"
#include "model/indices.h"

namespace print {
namespace {

// The scene's first model face: records below it head the renderer's lists.
constexpr int32_t kPlaneBase = 4;

}  // namespace

void SetPrintTDClass(OutputModel& model, std::shared_ptr<OutputBuilder> builder) {
    model.PrintTDClass = std::move(builder);
}

bool Has3DSourceChanged(OutputModel& model, const model::Plan& plan) {
    bool changed = false;
    // No early exit: each stamp is saved even after a difference is found, so an immediate second
    // call returns false.
    for (size_t i = 0; i < kWatchedStampCodes.size(); ++i) {
        const int32_t now = plan.stamps.At(model::StampCode(kWatchedStampCodes[i]));
        if (now != model.SavedSourceStamps[i]) changed = true;
        model.SavedSourceStamps[i] = now;
    }
    return changed;
}

void Update3DModelIfChanged(OutputModel& model, model::Plan& plan, const FreshnessHost& host) {
    plan.wide.ViewImageValid = 0;
    const bool changed = Has3DSourceChanged(model, plan);
    // A count of 4 is an empty scene, 5 holds a face.
    const bool empty = plan.wide.PlaneCount <= kPlaneBase;
    if (!changed && !empty) return;
    if (host.setBusy) host.setBusy(true);
    if (host.letEventsThrough) host.letEventsThrough();
    // Held here too: a handler run by the build may register another.
    const std::shared_ptr<OutputBuilder> builder = model.PrintTDClass;
    if (builder) builder->Make3DAllData();
    if (host.setBusy) host.setBusy(false);
    if (host.calcRitumenExtents) host.calcRitumenExtents();
}

FreshBuilderScope::FreshBuilderScope(OutputModel* model) : model_(model) {
    // With active_ left false the destructor leaves the registration alone.
    if (model_ == nullptr || !model_->makeBuilder) return;
    active_ = true;
    before_ = model_->PrintTDClass;
    SetPrintTDClass(*model_, model_->makeBuilder());
}

FreshBuilderScope::~FreshBuilderScope() {
    if (active_) SetPrintTDClass(*model_, std::move(before_));
}

}  // namespace print
