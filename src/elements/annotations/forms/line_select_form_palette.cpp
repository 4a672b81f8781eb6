/*
 * Manages the life of the line palette form and answers for it while none is loaded. Make creates
 * the form or returns the loaded one; showing, docking and pressing a mode go through it, while
 * the other calls leave an unloaded form unloaded. Registration keeps one window in the registry
 * and offers it as a side palette.
 */
#include "elements/annotations/forms/line_select_form_palette.h"

#include <filesystem>
#include <memory>

#include "editor/commands/operation_commands.h"
#include "editor/editor.h"

namespace annotations {

LinePaletteWindow::~LinePaletteWindow() {
    delete form_.data();
    for (const QPointer<LineSelectForm>& gone : unloaded_) delete gone.data();
}

LineSelectForm* LinePaletteWindow::Make() {
    if (form_) return form_.data();
    editor::Editor* shown = editorOf_();
    // The editor is looked up at each press, so the command runs on the editor shown then and does
    // nothing when there is none.
    auto on = [editorOf = editorOf_](void (*command)(editor::Editor&)) {
        return [editorOf, command] {
            if (editor::Editor* e = editorOf()) command(*e);
        };
    };
    LineFormActions actions{on(editor::CmdInputLine), on(editor::CmdInputRect), on(editor::CmdInputLineC)};
    form_ = new LineSelectForm(std::move(actions),
                               shown != nullptr ? shown->app.programFolder : std::filesystem::path());
    return form_.data();
}

void LinePaletteWindow::Show() {
    platform::ShowPalette(dock_, Make());
}

void LinePaletteWindow::Hide() {
    if (form_) platform::HidePalette(dock_, form_.data());
}

// The form may be unloaded from within its own ribbon's handler, so it goes once that has returned.
void LinePaletteWindow::Unload() {
    if (!form_) return;
    Hide();
    // Entries whose form is already deleted are dropped, so the list does not grow with each
    // unload.
    std::erase_if(unloaded_, [](const QPointer<LineSelectForm>& gone) { return gone.isNull(); });
    unloaded_.push_back(form_);
    form_->deleteLater();
    form_ = nullptr;
}

bool LinePaletteWindow::IsVisible() const {
    return form_ && form_->isVisible();
}

int16_t LinePaletteWindow::GetMode() {
    return form_ ? form_->GetMode() : int16_t{0};
}

// Without a form the answer is width 0 and dash 0, and the arrowheads stay as the caller set them.
void LinePaletteWindow::GetStyle(LineStyleChoice& style) {
    if (form_) return form_->GetStyle(style);
    style.LineWidth = 0;
    style.DashStyle = 0;
}

void LinePaletteWindow::SetCtrl(LineFrame frame) {
    if (form_) form_->SetCtrl(frame);
}

bool LinePaletteWindow::PressModeButton(int16_t mode) {
    return Make()->PressModeButton(mode);
}

void LinePaletteWindow::Dock() {
    LineSelectForm* form = Make();
    if (dock_ != nullptr) dock_->DockPalette(form);
}

namespace {

struct LineFormsRegistered {
    bool done = false;
    std::unique_ptr<LinePaletteWindow> window;
};

}  // namespace

void RegisterLineSelectForm(editor::Plugins& plugins, platform::PaletteDock* dock,
                            std::function<editor::Editor*()> editorOf) {
    LineFormsRegistered& registered = plugins.Keep<LineFormsRegistered>();
    if (registered.done) return;
    registered.done = true;
    registered.window = std::make_unique<LinePaletteWindow>(dock, std::move(editorOf));
    // The kept registration owns the window, so the plain pointer serves the side palette and its
    // docking call without owning it.
    LinePaletteWindow* window = registered.window.get();
    plugins.AddSidePalette({editor::SideWindow::LineSelectForm, window, [window] { window->Dock(); }});
}

}  // namespace annotations
