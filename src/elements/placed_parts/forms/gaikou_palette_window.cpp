/*
 * Builds the GaikouSelectForm the first time a call needs it and forwards the palette's calls to
 * it, so nothing is loaded while the palette stays unused. RegisterGaikouForms creates the window
 * once and hands it to the editor as a side palette. The form's own actions come back through the
 * callbacks made by Host, which look the editor up again at each call. The palette state lives in
 * the window, so it outlasts a form that was unloaded.
 */
#include "elements/placed_parts/forms/gaikou_palette_window.h"

#include <QPointer>
#include <memory>

#include "editor/editor.h"
#include "elements/placed_parts/forms/gaikou_select_form.h"
#include "elements/placed_parts/gaikou_palette.h"
#include "elements/placed_parts/gaikou_palette_calls.h"
#include "elements/placed_parts/gaikou_replace.h"

namespace fixtures {
namespace {

class GaikouPaletteWindow final : public GaikouPalette {
  public:
    GaikouPaletteWindow(platform::PaletteDock* dock, std::function<editor::Editor*()> editorOf,
                        const GaikouPaletteCalls& calls)
        : dock_(dock), editorOf_(std::move(editorOf)), calls_(calls) {}
    // The body runs while state_, which the form was given by reference, still exists. A form that
    // has already gone leaves the QPointer null, and deleting null does nothing.
    ~GaikouPaletteWindow() override { delete form_.data(); }

    void Show() override {
        if (!Make()) return;
        platform::ShowPalette(dock_, form_);
    }
    void Hide() override {
        if (form_) platform::HidePalette(dock_, form_);
    }
    // The delete turns the QPointer null, so the next call through Make builds a new form, which
    // finds the remembered size still in state_.
    void Unload() override {
        Hide();
        delete form_.data();
    }
    bool IsVisible() const override { return form_ && form_->isVisible(); }
    void Dock() {
        if (Make() && dock_ != nullptr) dock_->DockPalette(form_);
    }

    void SetMode(int16_t layout) override {
        if (Make()) form_->SetMode(layout);
    }
    // Answers without building the form, since a mere query would otherwise start part input.
    int32_t GetHeight() const override { return form_ ? form_->GetHeight() : kStartHeight; }
    int32_t GetGLHeight() const override { return form_ ? form_->GetGLHeight() : 0; }
    void SetGLHeight(int32_t value) override {
        if (Make()) form_->SetGLHeight(value);
    }
    void SetHeight(int32_t value) override {
        if (Make()) form_->SetHeight(value);
    }
    void SelClear() override {
        if (form_) form_->SelClear();
    }

  private:
    // Matches the text "100" that the form's height field starts with.
    static constexpr int32_t kStartHeight = 100;

    // Loaded on first use: "外構" is pressed once the form exists, which starts part input.
    bool Make() {
        if (form_) return true;
        editor::Editor* e = editorOf_();
        if (e == nullptr) return false;
        // Assigned before Load, because Load runs an editor command: a call that comes back to the
        // palette meanwhile finds form_ set and does not build a second form.
        form_ = new GaikouSelectForm(state_, Host(), e->app.dataFolder, e->app.programFolder);
        form_->Load();
        return form_ != nullptr;
    }

    // Without an editor the callbacks do nothing, and replaceParts reports false. The functions in
    // calls are looked up when a callback runs, so they may be filled in after this window was
    // built.
    GaikouFormHost Host() {
        auto editorOf = editorOf_;
        const GaikouPaletteCalls* calls = &calls_;
        GaikouFormHost host;
        host.run = [editorOf](std::string_view key) {
            if (editor::Editor* e = editorOf()) static_cast<void>(editor::RunPlugged(*e, key));
        };
        host.set3DBihinChange = [editorOf, calls](const std::string& part, int32_t level, int32_t height) {
            editor::Editor* e = editorOf();
            if (e != nullptr && calls->set3DBihinChange) calls->set3DBihinChange(*e, part, level, height);
        };
        host.inputSymbol = [editorOf, calls](const std::string& name) {
            editor::Editor* e = editorOf();
            if (e != nullptr && calls->inputSymbol) calls->inputSymbol(*e, name);
        };
        host.replaceParts = [editorOf](const std::string& part, int32_t level) {
            editor::Editor* e = editorOf();
            return e != nullptr && ReplaceSelectedGaikouParts(*e, part, level);
        };
        host.redraw = [editorOf] {
            if (editor::Editor* e = editorOf()) editor::DrawZumen(*e);
        };
        host.beep = [editorOf] {
            if (editor::Editor* e = editorOf()) e->view.Beep();
        };
        return host;
    }

    platform::PaletteDock* dock_;
    std::function<editor::Editor*()> editorOf_;
    const GaikouPaletteCalls& calls_;
    GaikouPaletteState state_;
    QPointer<GaikouSelectForm> form_;
};

struct GaikouFormsRegistered {
    bool done = false;
    std::unique_ptr<GaikouPaletteWindow> window;
};

}  // namespace

void RegisterGaikouForms(editor::Plugins& plugins, platform::PaletteDock* dock,
                         std::function<editor::Editor*()> editorOf) {
    // Kept by the plugins, so the window outlives this function; the dock callback below holds
    // just a raw pointer to it.
    GaikouFormsRegistered& registered = plugins.Keep<GaikouFormsRegistered>();
    if (registered.done) return;
    registered.done = true;
    registered.window =
        std::make_unique<GaikouPaletteWindow>(dock, std::move(editorOf), plugins.Keep<GaikouPaletteCalls>());
    GaikouPaletteWindow* window = registered.window.get();
    plugins.AddSidePalette({editor::SideWindow::GaikouSelectForm, window, [window] { window->Dock(); }});
}

}  // namespace fixtures
