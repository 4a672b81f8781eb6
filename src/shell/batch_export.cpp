/*
 * Works through a task list one entry at a time, reusing the run's single plan for every read.
 * Each task goes from target path to plan read, catalogue step and image export, and the first
 * step that reports an error ends that task only. The error comes back as a status, which the loop
 * logs before going on.
 */
#include "shell/batch_export.h"

#include <string>

#include "editor/command_keys.h"
#include "editor/services/plan_image_export.h"
#include "model/plan_file/plan_file.h"
#include "platform/log.h"
#include "shell/plan_steps.h"
#include "shell/shell_log.h"

namespace shell {
namespace {

constexpr std::string_view kExporting = "画像出力中...";

// With 5 tasks and i = 2 the second line reads "5件中 2件目"; i counts from 1.
std::string Counting(size_t count, size_t i) {
    return std::string(kExporting) + "\r\n" + std::to_string(count) + "件中 " + std::to_string(i) + "件目";
}

// The task's plan read into the run's plan and its image written; the reason otherwise.
platform::Status RunExportTask(EditorRun& run, editor::PlanImageExport& writer,
                               const shell::ExportTask& task) {
    // The target is settled before the read, so a task without a usable one leaves the run's plan
    // as it was.
    platform::Result<std::filesystem::path> target = TaskTarget(task);
    if (!target) return target.error();
    const platform::Result<model::PlanFileRead> read = model::ReadPlanFile(
        run.app, run.plan, task.PlanPath, run.sheetServices, run.sheetRows, model::ErrorDisplay::Silent);
    if (!read) return read.error();
    // A read can succeed and still report damage; such a plan gets no image.
    if (read.value().damage) return platform::Error("the plan is damaged: " + task.PlanPath);
    // The plan's fixture table takes in the installed catalogue, as an open does.
    RunPlanStep(run, editor::keys::kLoadBihinIni);
    editor::PlanImageRequest request;
    request.kind = editor::PlanImageKind::Batch;
    request.width = task.ImageWidth;
    request.height = task.ImageHeight;
    return writer.ExportPlanImage(run.plan, run.app, request, target.value());
}

}  // namespace

bool ExportTaskImages(EditorRun& run, StartupWindows& windows, const ExportTasks& tasks) {
    const size_t count = tasks.tasks.size();
    windows.ShowProgress(std::string(kExporting), static_cast<int32_t>(count));
    editor::PlanImageExport* writer = editor::PlanImageExportOf(run.plugins);
    // Stays true for an empty list, and one failed task makes it false for good.
    bool all = true;
    for (size_t i = 0; i < count; ++i) {
        windows.SetProgress(Counting(count, i + 1), static_cast<int32_t>(i + 1));
        const shell::ExportTask& task = tasks.tasks[i];
        // Without a writer no plan is read, yet each task still fails and is logged by itself.
        const platform::Status done = writer != nullptr ? RunExportTask(run, *writer, task)
                                                        : platform::Error("no image export is built in");
        if (done) continue;
        all = false;
        platform::LogRefusal(
            LogCategory(), "the image task " + std::to_string(i + 1) + " of " + task.PlanPath, done.error());
    }
    windows.SetProgress("", static_cast<int32_t>(count));
    windows.CloseProgress();
    return all;
}

}  // namespace shell
