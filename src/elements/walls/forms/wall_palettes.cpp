#include "elements/walls/forms/wall_palettes.h"

#include <QPointer>
#include <memory>

#include "editor/commands/wall_commands.h"
#include "editor/editor.h"
#include "elements/walls/forms/kabe_atu_form.h"
#include "elements/walls/forms/kabe_select_form.h"
#include "elements/walls/hasira_auto.h"
#include "elements/walls/wall_inputs_impl.h"
#include "elements/walls/walls_run.h"

namespace walls {
namespace {

// A palette form docked into the pane while shown; the form is made on first show and kept.
template <typename Form>
class DockedPalette : public editor::PluggedPalette {
  public:
    DockedPalette(platform::PaletteDock* dock, std::function<Form*()> make)
        : dock_(dock), make_(std::move(make)) {}
    ~DockedPalette() override { delete form_.data(); }

    void Show() override {
        if (!form_) form_ = make_();
        if (!form_) return;
        if (dock_ != nullptr)
            dock_->DockPalette(form_);
        else
            form_->show();
    }
    void Hide() override {
        if (!form_) return;
        if (dock_ != nullptr)
            dock_->ReleasePalette(form_);
        else
            form_->hide();
    }
    bool IsVisible() const override { return form_ && form_->isVisible(); }
    Form* FormShown() const { return form_; }

  private:
    platform::PaletteDock* dock_;
    std::function<Form*()> make_;
    QPointer<Form> form_;
};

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
    auto withEditor = [editorOf](auto act) {
        return [editorOf, act] {
            if (editor::Editor* e = editorOf()) act(*e);
        };
    };
    auto select = std::make_shared<DockedPalette<KabeSelectForm>>(dock, [&choice, withEditor] {
        KabeSelectActions actions{
            withEditor([](editor::Editor& e) { editor::CmdInputKabe(e); }),
            withEditor([](editor::Editor& e) { editor::CmdInputHasira(e); }),
            withEditor([](editor::Editor& e) { e.view.ClickToolbarButton("kKabeatu"); }),
            withEditor([](editor::Editor& e) {
                AutoPlaceHasira(e, e.CurKai);
                editor::DrawZumen(e);
            }),
        };
        return new KabeSelectForm(choice, std::move(actions));
    });
    plugins.AddPalette({"KabeSelectForm",
                        select,
                        {editor::EditorState::StateKabeInput, editor::EditorState::StateKabeSelect,
                         editor::EditorState::StateHasira}});
    auto atu =
        std::make_shared<DockedPalette<KabeAtuForm>>(dock, [&run, editorOf, withEditor]() -> KabeAtuForm* {
            editor::Editor* shown = editorOf();
            if (shown == nullptr) return nullptr;
            KabeAtuActions actions;
            actions.redraw = withEditor([](editor::Editor& e) { editor::DrawZumen(e); });
            actions.toWalls = [editorOf](int16_t ribbon) {
                editor::Editor* e = editorOf();
                if (e == nullptr) return;
                if (ribbon == 3)
                    editor::CmdInputHasira(*e);
                else
                    editor::CmdInputKabe(*e);
            };
            return new KabeAtuForm(run, shown->app.heimen, shown->app.prompt, std::move(actions));
        });
    plugins.AddPalette({"KabeAtuForm", atu, {editor::EditorState::StateOperation}});
}

}  // namespace walls
