/*
 * Runs the build steps for the plan's scene with a busy pointer and a wait window, then reports a
 * failure to the log and the user. Two scope objects undo the pointer and the window on leaving
 * the block, so no exit path has to remember them.
 */
#include "threed/scene_assembly/make_3d_scene.h"

#include "editor/plugins.h"
#include "editor/services/wait_window.h"
#include "platform/prompt.h"
#include "threed/scene_assembly/build_steps.h"
#include "threed/scene_assembly/scene_assembly_log.h"

namespace threed::build {

namespace {

// The wait window open for the build and closed whichever way it ends.
class OpenWait {
  public:
    OpenWait(editor::WaitWindow* wait, int32_t maximum) : wait_(wait) {
        if (wait_ != nullptr) wait_->Open(kBuildMessage, maximum);
    }
    ~OpenWait() {
        if (wait_ != nullptr) wait_->Close();
    }
    OpenWait(const OpenWait&) = delete;
    OpenWait& operator=(const OpenWait&) = delete;
    // Passes the step number on as it is: the window was opened with the variant's own maximum, so
    // no percentage is worked out.
    void SetValue(int16_t k) {
        if (wait_ != nullptr) wait_->SetValue(k);
    }

  private:
    editor::WaitWindow* wait_;
};

class SavedPointer {
  public:
    SavedPointer(editor::EditorView& view, editor::PointerShape busy) : view_(view), saved_(view.Pointer()) {
        view_.SetPointer(busy);
    }
    ~SavedPointer() { view_.SetPointer(saved_); }
    SavedPointer(const SavedPointer&) = delete;
    SavedPointer& operator=(const SavedPointer&) = delete;

  private:
    editor::EditorView& view_;
    editor::PointerShape saved_;
};

}  // namespace

void Make3DScene(editor::Editor& e, BuildHome& home) {
    const BuildVariant& variant = VariantOf(BuildEntry::Scene);
    // Declared outside the block so that the result outlives it. The scope objects end in reverse
    // order, closing the wait window and then restoring the pointer, both before the error message
    // waits for the user.
    platform::Status built;
    {
        SavedPointer pointer(e.view, variant.busy);
        OpenWait wait(e.plugins->Lent<editor::WaitWindow>(), variant.progressMaximum);
        Scene& scene = home.SceneOf(e.plan);
        BuildRun run{
            e, scene, home.Builder(), home.Textures(), variant, [&wait](int16_t k) { wait.SetValue(k); }};
        built = RunBuildSteps(run);
    }
    if (built.ok()) return;
    LogStoppedBuild(built.error());
    e.app.prompt.Message(kBuildStoppedMessage, platform::PromptIcon::Error);
}

}  // namespace threed::build
