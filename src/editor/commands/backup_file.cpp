/*
 * Guards a modified plan against loss, by asking before it is given up and by keeping a rescue
 * copy on disk. The copy is built under the work name and takes the backup's name after the writer
 * reports success. Errors from removing or renaming files are dropped, so they do not interrupt
 * the caller.
 */
#include "editor/commands/backup_file.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "model/change_stamps.h"
#include "model/plan_file/plan_file.h"

namespace editor {

namespace fs = std::filesystem;

SaveAnswer AskSaveZumen(model::App& app, const model::Plan& plan, std::string_view prefix) {
    if (!model::IsPlanModified(plan)) return SaveAnswer::No;
    const platform::PromptAnswer answer =
        app.prompt.Message(std::string(prefix) + "現在の図面を保存しますか", platform::PromptIcon::Question,
                           platform::PromptButtons::YesNoCancel);
    switch (answer) {
        case platform::PromptAnswer::Yes:
            return SaveAnswer::Yes;
        case platform::PromptAnswer::No:
            return SaveAnswer::No;
        // The box offers neither Ok nor Retry; they count as Cancel rather than as leave to
        // discard the plan.
        case platform::PromptAnswer::Ok:
        case platform::PromptAnswer::Cancel:
        case platform::PromptAnswer::Retry:
            return SaveAnswer::Cancel;
    }
    return SaveAnswer::Cancel;
}

void SaveAutoBackup(model::App& app, model::Plan& plan, model::SheetServices& sheet,
                    model::SheetRowStore& rows) {
    const fs::path backup = app.programFolder / kBackupFileName;
    const fs::path work = app.programFolder / kAutosaveFileName;
    std::error_code ignored;
    // A work file left by a failed rename is stale.
    fs::remove(work, ignored);
    // On failure the return skips the rename, so a partly written work file does not replace the
    // backup.
    if (!model::WritePlanFile(app, plan, work, sheet, rows, model::SaveMode::KeepModified)) return;
    // rename replaces the backup atomically, so there is always one to rescue.
    fs::rename(work, backup, ignored);
}

void DeleteAutoBackup(const model::App& app) {
    std::error_code ignored;
    fs::remove(app.programFolder / kBackupFileName, ignored);
}

}  // namespace editor
