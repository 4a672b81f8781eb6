#pragma once
// The save question before a plan is closed, replaced or reloaded, and the backup file that lets the
// next start rescue a plan whose editor did not end cleanly.
#include <cstdint>
#include <string_view>

#include "model/app.h"
#include "model/plan.h"
#include "model/sheet_row_store.h"
#include "model/sheet_services.h"

namespace editor {

// The backup of the open plan, and the file it is written to first; both in the program folder.
inline constexpr std::string_view kBackupFileName = "バックアップ.bak";
inline constexpr std::string_view kAutosaveFileName = "autosave.$$$";

// The answer values the callers test.
enum class SaveAnswer : int32_t { Yes = 6, No = 7, Cancel = 2 };

// An unmodified plan answers No without asking. Otherwise the user is asked prefix +
// "現在の図面を保存しますか" (Yes, No, Cancel); closing the box counts as Cancel.
SaveAnswer AskSaveZumen(model::App& app, const model::Plan& plan, std::string_view prefix);

// Writes the plan, without marking it saved, to the backup file. The old backup stays in place until
// the new one is complete: the plan goes to the work file, which then replaces the backup in one
// rename. A failed write shows the writer's message and keeps the old backup; nothing else is said.
void SaveAutoBackup(model::App& app, model::Plan& plan, model::SheetServices& sheet,
                    model::SheetRowStore& rows);
// Removes the backup on a normal close; failures are silent.
void DeleteAutoBackup(const model::App& app);

}  // namespace editor
