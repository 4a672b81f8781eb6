/*
 * Registers the two dockable wall palettes and ties their buttons to editor commands. A form is
 * built by its factory when shown and discarded when hidden, so what must last longer, the wall
 * choice and the ribbon tag, lives in objects kept by the plugin registry. The handlers ask
 * editorOf for the editor at each click instead of holding one.
 */
#include "elements/walls/forms/wall_palettes.h"

#include <QPointer>
#include <filesystem>
#include <memory>
#include <string>

#include "editor/command_keys.h"
#include "editor/editor.h"
#include "elements/walls/forms/kabe_atu_form.h"
#include "elements/walls/forms/kabe_select_form.h"
#include "elements/walls/hasira_auto.h"
#include "elements/walls/wall_commands.h"
#include "elements/walls/wall_inputs_impl.h"
#include "elements/walls/wall_operations.h"
#include "elements/walls/walls_run.h"

namespace walls {
namespace {

// A palette form docked into the pane while shown. It is made when shown and unloaded when hidden, so
// that it loads afresh each time; the form may be hidden from within its own handler, so it goes later.
template <typename Form>
class DockedPalette : public editor::PluggedPalette {
  public:
    DockedPalette(platform::PaletteDock* dock, std::function<Form*()> make,
                  std::function<void(Form&)> loaded = {})
        : dock_(dock), make_(std::move(make)), loaded_(std::move(loaded)) {}
    // The QPointer reads null once Qt has destroyed the form, for instance along with its parent,
    // and deleting null does nothing.
    ~DockedPalette() override { delete form_.data(); }

    // A form that still exists is only shown again; loaded_ runs just for a new one, after
    // docking. A factory that returns null leaves nothing shown.
    void Show() override {
        const bool fresh = !form_;
        if (fresh) form_ = make_();
        if (!form_) return;
        platform::ShowPalette(dock_, form_);
        if (fresh && loaded_) loaded_(*form_);
    }
    void Hide() override {
        if (!form_) return;
        platform::HidePalette(dock_, form_);
        form_->deleteLater();
        // Cleared at once, before the delayed deletion happens, so a Show in between makes a new
        // form.
        form_ = nullptr;
    }
    bool IsVisible() const override { return form_ && form_->isVisible(); }

  private:
    platform::PaletteDock* dock_;
    std::function<Form*()> make_;
    std::function<void(Form&)> loaded_;
    QPointer<Form> form_;
};

// Kept in the registry and not in a static, so each registry gets its own pair of palettes.
struct Registered {
    bool done = false;
};

}  // namespace

void RegisterPalettes(editor::Plugins& plugins, platform::PaletteDock* dock,
                      std::function<editor::Editor*()> editorOf) {
    Registered& registered = plugins.Keep<Registered>();
    if (registered.done) return;
    registered.done = true;
    WallsRun& run = plugins.Keep<WallsRun>();
    KabeChoice& choice = plugins.Keep<PlanWallInputs>().choice;
    // Wraps an action so that it looks up the editor when it runs and does nothing if there is
    // none.
    auto withEditor = [editorOf](auto act) {
        return [editorOf, act] {
            if (editor::Editor* e = editorOf()) act(*e);
        };
    };
    auto select = std::make_shared<DockedPalette<KabeSelectForm>>(
        dock,
        [&choice, editorOf, withEditor]() -> KabeSelectForm* {
            editor::Editor* shown = editorOf();
            // Filled by position in the field order of KabeSelectActions. The four fields share
            // one type, so a swapped pair would still compile.
            KabeSelectActions actions{
                withEditor([](editor::Editor& e) { walls::CmdInputKabe(e); }),
                withEditor([](editor::Editor& e) { walls::CmdInputHasira(e); }),
                withEditor([](editor::Editor& e) { e.view.ClickToolbarButton(editor::keys::kKabeatu); }),
                withEditor([](editor::Editor& e) {
                    AutoPlaceHasira(e, e.CurKai);
                    editor::DrawZumen(e);
                }),
            };
            return new KabeSelectForm(choice, std::move(actions),
                                      shown != nullptr ? shown->app.programFolder : std::filesystem::path());
        },
        [&run](KabeSelectForm& form) { form.PressStartRibbon(run.KabeButtonTag); });
    plugins.AddPalette({"KabeSelectForm",
                        select,
                        {editor::EditorState::StateKabeInput, editor::EditorState::StateKabeSelect,
                         editor::EditorState::StateHasira}});
    // Shown and unloaded by the wall-thickness input itself: no state of the editor serves it, so any
    // command change hides it, another input object's included.
    auto atu =
        std::make_shared<DockedPalette<KabeAtuForm>>(dock, [&run, editorOf, withEditor]() -> KabeAtuForm* {
            editor::Editor* shown = editorOf();
            // This form needs the editor's heimen and prompt, so without an editor none is made;
            // the wall palette falls back to an empty folder instead.
            if (shown == nullptr) return nullptr;
            KabeAtuActions actions;
            actions.redraw = withEditor([](editor::Editor& e) { editor::DrawZumen(e); });
            actions.toWalls = [&run, editorOf](int16_t ribbon) {
                editor::Editor* e = editorOf();
                if (e == nullptr) return;
                // Stored before the click, because a newly made wall palette reads the tag as it
                // loads: 1 opens it on grey lines, 3 on columns.
                run.KabeButtonTag = ribbon;
                e->view.ClickToolbarButton(editor::keys::kInputKabe);
            };
            return new KabeAtuForm(run, shown->app.heimen, shown->app.prompt, std::move(actions),
                                   shown->app.programFolder);
        });
    plugins.AddPalette({std::string(kKabeAtuPalette), atu, {}});
}

}  // namespace walls
