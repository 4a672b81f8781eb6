#include "underlay/forms/underlay_forms.h"

#include <QPointer>
#include <utility>

#include "editor/forms/plan_canvas_area.h"
#include "editor/services/underlay_window.h"
#include "planview/plan_screen.h"
#include "underlay/forms/frm_shitae.h"
#include "underlay/shitae_call.h"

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

    bool cmdShitae(std::string_view command, int16_t slot) override {
        editor::PlanCanvasArea* area = Area();
        editor::Editor* e = editorOf_ ? editorOf_() : nullptr;
        if (area == nullptr || e == nullptr || slot < 0 || slot >= planview::kUnderlaySlots) return false;
        // A fresh window for every call: nothing of one edit outlives it but what the slot takes.
        frmShitae window({e->app.prompt, e->app.programFolder, e->app.env.EnvJouUnit, nullptr},
                         owner_.data());
        return EditShitaeSlot(window, area->Screen().Shitae[static_cast<size_t>(slot)], command, slot);
    }

  private:
    editor::PlanCanvasArea* Area() const {
        return plugins_ != nullptr ? plugins_->Lent<editor::PlanCanvasArea>() : nullptr;
    }

    editor::Plugins* plugins_ = nullptr;
    std::function<editor::Editor*()> editorOf_;
    QPointer<QWidget> owner_;
};

}  // namespace

void RegisterForms(editor::Plugins& plugins, std::function<editor::Editor*()> editorOf, QWidget* owner) {
    QtUnderlayWindow& window = plugins.Keep<QtUnderlayWindow>();
    window.Configure(plugins, std::move(editorOf), owner);
    plugins.Lend<editor::UnderlayWindow>(&window);
}

}  // namespace underlay
