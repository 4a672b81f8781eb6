#pragma once
// One run of the editor: what model::App holds for the run, the open plan, the services the layers
// above the model lend it, and the start-up state of the shell. main() makes one; start-up fills it;
// the windows work on it until the editor ends.
#include <filesystem>
#include <memory>

#include "editor/commands/mitumori_watch.h"
#include "editor/editor.h"
#include "editor/plugins.h"
#include "model/app.h"
#include "model/plan.h"
#include "model/undo_ring.h"
#include "planview/tatami.h"
#include "sheet/engine/sheet_services_impl.h"
#include "sheet/engine/undo_sheet_layers.h"
#include "shell/command_line.h"
#include "shell/mail_attachments.h"
#include "shell/subsystems.h"
#include "shell/task_list.h"
#include "summary/engine_db.h"
#include "summary/engine_sheet_row_store.h"
#include "summary/formula_quantities.h"
#include "summary/formula_tables.h"

namespace shell {

// The input objects of stairs, dimensions, lines, wall-thickness marks and texts belong to subsystems
// still to come; until then their commands enter their state with no object.
class UnbuiltOperations final : public editor::OperationFactory {
  public:
    std::unique_ptr<editor::InputOperation> Create(editor::OperationClass, editor::Editor&) override {
        return nullptr;
    }
};

struct EditorRun {
    EditorRun(platform::Prompt& prompt, platform::SettingsStore& settings) : app(prompt, settings) {
        RegisterSubsystems(plugins);
        plugins.Lend(&plan);
        plugins.Lend(&engine);
        plugins.Lend(&formulas);
        plugins.Lend<summary::FormulaValues>(&planValues);
    }
    ~EditorRun();
    EditorRun(const EditorRun&) = delete;
    EditorRun& operator=(const EditorRun&) = delete;

    model::App app;
    model::Plan plan;
    sheet::SheetEngineServices sheetServices;
    summary::EngineDatabase engine;
    summary::EngineSheetRowStore sheetRows{engine};
    // The formula language: keisan.txt's functions and the tatami-count formula of room labels.
    summary::FormulaTables formulas;
    // What the formulas read of the open plan, and the tatami count of a room box being drawn.
    summary::QuantityState quantities;
    summary::PlanQuantities planValues{plan, app.settings, quantities};
    planview::JyousuFormulaRun jyousu{formulas, planValues, quantities};
    // An estimate program the editor started, which the frame waits for before it goes.
    editor::MitumoriWatch mitumori;
    // Undo by snapshots of the open plan; the plan texts' sheet layers are copied with them.
    model::UndoRing undo;
    sheet::EngineUndoSheetLayers undoLayers;
    UnbuiltOperations operations;
    // The rows of the core and of every subsystem, filled as the run starts; the plan window's editor
    // looks them up.
    editor::Plugins plugins;
    // The editor of the plan window: made when the window loads, on the window and the frame's palettes,
    // and dropped when the window goes.
    std::unique_ptr<editor::Editor> editor;

    CommandLine commandLine;
    // The tasks of TaskList.txt, read once at start-up.
    ExportTasks exportTasks;
    // The mail attachments' private folder, removed as the run ends.
    MailAttachments mailAttachments;
    // An expanded plan the user chose to open unnamed; removed once it has been read.
    std::filesystem::path unnamedPlanSource;
    // The grid module the drawing-settings dialog offers a new plan: 910 after an underlay start.
    int16_t startGridModule = 1000;
};

}  // namespace shell
