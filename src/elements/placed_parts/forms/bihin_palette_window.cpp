/*
 * Puts the fixture palette and the pattern library command into the editor's plugins.
 * BihinPaletteWindow stands between the editor and the BihinSelectForm: it builds the form when a
 * call first needs it and keeps the palette state, which the form works on by reference. Calls
 * that only make sense for a loaded form, such as hiding it, leave an unloaded one alone. The
 * command runs the library window modally and then redraws the plan.
 */
#include "elements/placed_parts/forms/bihin_palette_window.h"

#include <QApplication>
#include <QPointer>
#include <memory>

#include "editor/editor.h"
#include "elements/placed_parts/bihin_commands.h"
#include "elements/placed_parts/bihin_palette.h"
#include "elements/placed_parts/fixture_state.h"
#include "elements/placed_parts/forms/bihin_select_form.h"
#include "elements/placed_parts/forms/bihin_settei_form.h"
#include "elements/placed_parts/forms/palette_keys.h"

namespace fixtures {
namespace {

class BihinPaletteWindow final : public BihinPalette {
  public:
    BihinPaletteWindow(FixtureState& fixtures, platform::PaletteDock* dock,
                       std::function<editor::Editor*()> editorOf)
        : fixtures_(fixtures), dock_(dock), editorOf_(std::move(editorOf)) {}
    // The body runs before the members go, so the form is deleted while the state it refers to
    // still exists.
    ~BihinPaletteWindow() override { Release(); }

    void Dock() {
        if (BihinSelectForm* f = Form(); f != nullptr && dock_ != nullptr) dock_->DockPalette(f);
    }
    void Show() override {
        BihinSelectForm* f = Form();
        if (f == nullptr) return;
        if (dock_ != nullptr)
            dock_->DockPalette(f);
        else
            f->show();
    }
    void Hide() override {
        if (form_) form_->hide();
    }
    // The palette object goes with its window: the next use starts afresh.
    void Unload() override {
        // The form's destructor reads state_.current to give back the use it holds, so the state
        // can be reset only once the form is gone.
        Release();
        state_ = BihinPaletteState{};
    }
    bool IsVisible() const override { return form_ && form_->isVisible(); }

    void SetMode(const std::string& mode) override { state_.SetMode(mode); }
    void SetBihin(int16_t code) override {
        if (BihinSelectForm* f = Form()) f->SetBihin(code);
    }
    // Answered from the state, so asking for the type does not load the window.
    int16_t GetBihinType() const override { return state_.current; }
    BihinSize GetBihinSize() const override {
        // This can load the window even though the method is const, since form_ is mutable. With
        // no editor a default size comes back.
        BihinSelectForm* f = Form();
        return f != nullptr ? f->GetBihinSize() : BihinSize{};
    }
    void SetBihinSize(const BihinSize& size) override {
        if (BihinSelectForm* f = Form()) f->SetBihinSize(size);
    }
    void LockPanel(bool) override {}
    void SelClear() override {
        if (form_) form_->SelClear();
    }

  private:
    // Asking a window that is not loaded loads it.
    BihinSelectForm* Form() const {
        if (form_) return form_.data();
        editor::Editor* e = editorOf_();
        if (e == nullptr) return nullptr;
        BihinFormHost host;
        // The callbacks hold a copy of the function, not the editor found now. Each call asks for
        // the editor again and does nothing when there is none.
        auto editorOf = editorOf_;
        host.setCurBihinType = [editorOf](int16_t code, int32_t w, int32_t d, int32_t h) {
            if (editor::Editor* shown = editorOf()) SetCurBihinType(*shown, code, w, d, h);
        };
        host.changeBihin = [editorOf] {
            if (editor::Editor* shown = editorOf()) ChangeBihin(*shown);
        };
        host.cmdInputBihin = [editorOf] {
            if (editor::Editor* shown = editorOf()) cmdInputBihin(*shown);
        };
        host.beep = [editorOf] {
            if (editor::Editor* shown = editorOf()) shown->view.Beep();
        };
        form_ = new BihinSelectForm(state_, FixtureEnv{e->plan, e->app, fixtures_.outlines, e->CurKai},
                                    std::move(host));
        form_->hide();
        return form_.data();
    }
    void Release() {
        if (!form_) return;
        // The dock lets go of the form before the delete. Deleting it clears the QPointer, so a
        // second Release returns at once.
        if (dock_ != nullptr) dock_->ReleasePalette(form_);
        delete form_.data();
    }

    FixtureState& fixtures_;
    platform::PaletteDock* dock_;
    std::function<editor::Editor*()> editorOf_;
    // Mutable because the const Form() hands the form a reference it may write through.
    mutable BihinPaletteState state_;
    // Docked, the frame's pane is its parent: whichever goes first, the other sees it gone.
    mutable QPointer<BihinSelectForm> form_;
};

struct BihinFormsRegistered {
    bool done = false;
    std::unique_ptr<BihinPaletteWindow> window;
};

}  // namespace

void RegisterBihinForms(editor::Plugins& plugins, platform::PaletteDock* dock,
                        std::function<editor::Editor*()> editorOf) {
    BihinFormsRegistered& registered = plugins.Keep<BihinFormsRegistered>();
    // A second registration changes nothing: the first window and its dock stay.
    if (registered.done) return;
    registered.done = true;
    registered.window =
        std::make_unique<BihinPaletteWindow>(plugins.Keep<FixtureState>(), dock, std::move(editorOf));
    // The palette entry gets a bare pointer; ownership stays with the registered record.
    BihinPaletteWindow* window = registered.window.get();
    plugins.AddSidePalette({editor::SideWindow::BihinSelectForm, window, [window] { window->Dock(); }});
    // "備品設定...": the pattern library, modal and built anew each time; the plan redraws after it.
    const BihinPatternEditor* patterns = &plugins.Keep<BihinPatternEditor>();
    const BihinPatternWindow* sheetWindow = &plugins.Keep<BihinPatternWindow>();
    plugins.AddCommand(keys::kMnuUserBihinSet, [patterns, sheetWindow](editor::Editor& e) {
        {
            // A local copy, because the fallback set below captures this run's editor by reference
            // and must not outlast the command. An edit function already present wins over the
            // sheet window.
            BihinPatternEditor editor = *patterns;
            if (!editor.edit && sheetWindow->edit)
                editor.edit = [sheetWindow, &e](const std::filesystem::path& folder,
                                                const std::string& fileName, bool isNew, QWidget* owner) {
                    return sheetWindow->edit(e, folder, fileName, isNew, owner);
                };
            BihinSetteiForm library(e.plan, e.app, editor, QApplication::activeWindow());
            library.exec();
        }
        editor::DrawZumen(e);
    });
}

}  // namespace fixtures
