/*
 * Hooks the stairs palette and the stairs dialog into the plugin registry. RegisterStairsForms
 * stores a PatternPalette there and hands out plain pointers to it, to the side palette entry and
 * to StairsRun, which asks it for the width text. The palette form is made on the first Show or
 * Dock with an editor present, and its build button leads to PatternEnd. EditSelectedKaidan is the
 * command's own path and shares nothing with the palette.
 */
#include "elements/stairs/forms/stairs_forms.h"

#include <QLineEdit>
#include <QPointer>

#include "editor/command_keys.h"
#include "editor/editor.h"
#include "elements/stairs/forms/kaidan_edit_form.h"
#include "elements/stairs/forms/pattern_select_form.h"
#include "elements/stairs/stairs_commands.h"
#include "elements/stairs/stairs_run.h"
#include "model/element_chain.h"
#include "model/floor_levels.h"

namespace stairs {
namespace {

// The stairs palette in the frame's pane, made on first show and kept.
class PatternPalette final : public editor::SidePalette {
  public:
    PatternPalette(platform::PaletteDock* dock, std::function<editor::Editor*()> editorOf)
        : dock_(dock), editorOf_(std::move(editorOf)) {}
    // form_ is a QPointer, null once the form is destroyed elsewhere, so the form is not deleted
    // twice.
    ~PatternPalette() override { delete form_.data(); }

    void Show() override {
        Make();
        if (!form_) return;
        platform::ShowPalette(dock_, form_);
    }
    void Hide() override {
        if (!form_) return;
        platform::HidePalette(dock_, form_);
    }
    void Unload() override {
        Hide();
        // The delete nulls form_, so a later Show makes a new form with the width back at the grid
        // module.
        delete form_.data();
    }
    bool IsVisible() const override { return form_ && form_->isVisible(); }
    void Dock() {
        Make();
        if (form_ && dock_ != nullptr) dock_->DockPalette(form_);
    }
    std::string WidthText() const { return form_ ? form_->WidthText() : std::string(); }

  private:
    void Make() {
        if (form_) return;
        editor::Editor* e = editorOf_();
        // Without an editor form_ stays null; the callers test for that, and the next Show or Dock
        // tries again.
        if (e == nullptr) return;
        PatternActions actions;
        // The callbacks hold the lookup, not e, so a click acts on the editor shown at that
        // moment, or does nothing if there is none.
        auto editorOf = editorOf_;
        actions.beep = [editorOf] {
            if (editor::Editor* shown = editorOf()) shown->view.Beep();
        };
        actions.patternEnd = [editorOf](bool leftSide, int16_t width, bool alongWall) {
            if (editor::Editor* shown = editorOf()) PatternEnd(*shown, leftSide, width, alongWall);
        };
        form_ = new PatternSelectForm(e->plan.grid.GridModule, std::move(actions));
    }

    platform::PaletteDock* dock_;
    std::function<editor::Editor*()> editorOf_;
    QPointer<PatternSelectForm> form_;
};

struct StairsFormsRegistered {
    bool done = false;
    std::unique_ptr<PatternPalette> pattern;
};

}  // namespace

void EditSelectedKaidan(editor::Editor& e) {
    model::ElementIndex stairs = model::kNoElement;
    // Only the first stairs among the picked elements is edited.
    for (model::ElementIndex i : model::PickedElements(e.plan, model::KaiToRoomLayer(e.CurKai)))
        if (model::ElementAt(e.plan, i).Kind() == model::KindKaidan) {
            stairs = i;
            break;
        }
    if (stairs == model::kNoElement) return;
    KaidanEditLink link{e.plan,
                        e.CurKai,
                        e.app.heimen.KabeWidth,
                        e.app.env.EnvNoKaidanArrow,
                        [&e] { e.view.Beep(); },
                        [&e] { e.view.UndoPoint(); }};
    KaidanEditForm dialog(std::move(link));
    if (!dialog.SetCurData(stairs)) return;
    dialog.exec();
}

void RegisterStairsForms(editor::Plugins& plugins, platform::PaletteDock* dock,
                         std::function<editor::Editor*()> editorOf) {
    StairsFormsRegistered& registered = plugins.Keep<StairsFormsRegistered>();
    if (registered.done) return;
    registered.done = true;
    registered.pattern = std::make_unique<PatternPalette>(dock, std::move(editorOf));
    // The raw pointer is captured below, so the registered record must outlive the callbacks and
    // the palette entry.
    PatternPalette* pattern = registered.pattern.get();
    plugins.Keep<StairsRun>().widthText = [pattern] { return pattern->WidthText(); };
    plugins.AddSidePalette({editor::SideWindow::PatternSelectForm, pattern, [pattern] { pattern->Dock(); }});
    plugins.AddCommand(editor::keys::kEditKaidan, EditSelectedKaidan);
}

}  // namespace stairs
