/*
 * Runs the whole-model build for output and tells a listener, if one is set, of its start,
 * progress and end. A failure is logged and passed on through Done, with no message shown here.
 */
#include "threed/scene_assembly/td_class.h"

#include <cmath>

#include "editor/editor_view.h"
#include "platform/result.h"
#include "threed/scene_assembly/build_steps.h"
#include "threed/scene_assembly/scene_assembly_log.h"

namespace threed::build {

int16_t ProgressPercent(int16_t k) {
    // Step 7 gives 38.9, so 39; step 18 gives 100.
    return static_cast<int16_t>(std::nearbyint(double(k) / 18 * 100));
}

void TDClass::ThrowEventProgress(int16_t step) {
    int16_t percent = ProgressPercent(step);
    if (listener_ != nullptr) listener_->Progress(percent);
}

void TDClass::Make3DAllData() {
    if (listener_ != nullptr) listener_->Begin();
    const BuildVariant& variant = VariantOf(BuildEntry::AllData);
    const editor::PointerShape saved = e_.view.Pointer();
    e_.view.SetPointer(variant.busy);
    platform::Status built;
    {
        Scene& scene = home_.SceneOf(e_.plan);
        BuildRun run{e_,
                     scene,
                     home_.Builder(),
                     home_.Textures(),
                     variant,
                     [this](int16_t k) { ThrowEventProgress(k); }};
        built = RunBuildSteps(run);
    }
    // Put back before Done, so the listener no longer meets the busy pointer.
    e_.view.SetPointer(saved);
    bool success = built.ok();
    if (!success) LogStoppedBuild(built.error());
    if (listener_ != nullptr) listener_->Done(success);
}

}  // namespace threed::build
