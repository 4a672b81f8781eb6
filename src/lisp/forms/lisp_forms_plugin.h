#pragma once
// The console's plug: the hidden 表示 item "Lisp" opens the console window, starting the interpreter
// at its first use. The session, its console window and the sheet window the host draws in are kept
// in the registry for the run.
#include <QPointer>
#include <memory>
#include <string_view>
#include <vector>

#include "editor/plugins.h"
#include "lisp/forms/temp_form.h"
#include "lisp/lisp_console.h"
#include "lisp/lisp_host.h"
#include "model/app.h"
#include "model/plan.h"
#include "sheet/editor/forms/cad_form.h"

namespace lisp {

// The command of the plan window's hidden 表示 item "Lisp", registered under the item's name.
inline constexpr std::string_view kMnuLisp = "mnuLisp";

// The real sheet window, made for each CadDraw over the run's plan.
class CadFormWindow final : public HostSheetWindow {
  public:
    explicit CadFormWindow(editor::Plugins& plugins) : plugins_(plugins) {}
    // The run the window opens on; set before the first script runs.
    void SetRun(model::App& app, model::Plan& plan) {
        app_ = &app;
        plan_ = &plan;
    }
    // The window while a CadDraw prepares or shows it; none otherwise.
    sheet_editor::CADForm* Form() const { return form_.get(); }

    platform::Status ChangeFormStyle(int16_t mode) override;
    void ChangeBook(std::string_view name) override;
    void SetWorkLayer(model::SheetLayerIndex layer) override;
    void PageButton() override;
    void ShowModal() override;

  private:
    sheet_editor::CADForm& Loaded();

    editor::Plugins& plugins_;
    model::App* app_ = nullptr;
    model::Plan* plan_ = nullptr;
    std::unique_ptr<sheet_editor::CADForm> form_;
};

// The console window of the run: at most one, a top-level window of its own.
class QtConsoleWindows final : public ConsoleWindows {
  public:
    ~QtConsoleWindows() override;
    void SetSession(LispSession* session) { session_ = session; }
    // The window now open; none while none is.
    TempForm* Form() const { return form_.data(); }

    ConsoleView& Console() override;
    int64_t Serial() const override { return form_ ? serial_ : 0; }
    void CloseConsole() override;
    void PulseWaitPointer() override;
    void LetEventsThrough() override;

  private:
    void Forget();

    LispSession* session_ = nullptr;
    QPointer<TempForm> form_;
    // Closed windows not yet deleted: deleted with the rest when no event loop did it.
    std::vector<QPointer<TempForm>> closing_;
    int64_t serial_ = 0;
};

struct LispForms {
    std::unique_ptr<CadFormWindow> sheetWindow;
    QtConsoleWindows windows;
    std::unique_ptr<LispSession> session;
};

void RegisterForms(editor::Plugins& plugins);

// The sheet window the host draws in: its hook showTextEditForm opens the sheet text dialog.
HostSheetWindow& SheetWindowOf(editor::Plugins& plugins);

// What the "Lisp" item does: the session made (and the interpreter started) at the first use, the
// console window made when there is none, shown and raised.
TempForm& OpenConsole(editor::Plugins& plugins, model::App& app, model::Plan& plan);

}  // namespace lisp
