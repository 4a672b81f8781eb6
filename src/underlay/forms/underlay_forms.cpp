#include "underlay/forms/underlay_forms.h"

#include <QPointer>
#include <utility>

#include "editor/forms/plan_canvas_area.h"
#include "editor/services/underlay_window.h"
#include "planview/plan_screen.h"
#include "underlay/forms/dlg_shitae_hosei.h"
#include "underlay/forms/frm_shitae.h"
#include "underlay/forms/scan_dialogs.h"
#include "underlay/sane_scanner.h"
#include "underlay/shitae_call.h"
#include "underlay/shitae_imaging.h"

namespace underlay {

namespace {

// The slots are the plan screen's, which the plan window lends with its canvas area; without one
// there is nothing to edit or empty.
class QtUnderlayWindow final : public editor::UnderlayWindow {
  public:
    void Configure(editor::Plugins& plugins, std::function<editor::Editor*()> editorOf, QWidget* owner) {
        plugins_ = &plugins;
        editorOf_ = std::move(editorOf);
        owner_ = owner;
    }

    void ClearShitaePictures() override {
        if (editor::PlanCanvasArea* area = Area()) planview::ClearShitaePictures(area->Screen());
    }

    bool cmdShitae(editor::ShitaeStart command, int16_t slot) override {
        editor::PlanCanvasArea* area = Area();
        editor::Editor* e = editorOf_ ? editorOf_() : nullptr;
        if (area == nullptr || e == nullptr || slot < 0 || slot >= planview::kUnderlaySlots) return false;
        // A fresh window for every call: nothing of one edit outlives it but what the slot takes
        // (and the scanner choice, kept for the user).
        QtHoseiDialog hosei(e->app.prompt, nullptr);
        QtScanWindow scanWindow(nullptr);
        ShitaeImaging work(
            {e->app.prompt, e->app.programFolder, scanner_, scanWindow, hosei, &e->app.settings});
        frmShitae window({e->app.prompt, e->app.programFolder, e->app.env.EnvJouUnit, &work}, owner_.data());
        hosei.SetOwner(&window);
        scanWindow.SetOwner(&window);
        return EditShitaeSlot(window, area->Screen().Shitae[static_cast<size_t>(slot)], command, slot);
    }

  private:
    editor::PlanCanvasArea* Area() const {
        return plugins_ != nullptr ? plugins_->Lent<editor::PlanCanvasArea>() : nullptr;
    }

    editor::Plugins* plugins_ = nullptr;
    std::function<editor::Editor*()> editorOf_;
    QPointer<QWidget> owner_;
    SaneScanner scanner_;
};

}  // namespace

void RegisterForms(editor::Plugins& plugins, std::function<editor::Editor*()> editorOf, QWidget* owner) {
    QtUnderlayWindow& window = plugins.Keep<QtUnderlayWindow>();
    window.Configure(plugins, std::move(editorOf), owner);
    plugins.Lend<editor::UnderlayWindow>(&window);
}

}  // namespace underlay
