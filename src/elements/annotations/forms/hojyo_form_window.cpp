/*
 * Stands between the editor and the auxiliary-line form, creating the form when it is first needed
 * and dropping it on unload. Tool keys travel from the form through host callbacks to the
 * commands, and the commands' questions come back through this window to the form. Most calls go
 * through Form and so create a missing form; Hide, Unload and IsVisible leave it missing.
 */
#include "elements/annotations/forms/hojyo_form_window.h"

#include <memory>

#include "editor/editor.h"
#include "elements/annotations/command_keys.h"
#include "elements/annotations/hojyo_commands.h"

namespace annotations {
namespace {

// Kept by the plugins, it owns the window that the side palette entry points to and remembers that
// registration has taken place.
struct HojyoFormRegistered {
    bool done = false;
    std::unique_ptr<HojyoPaletteWindow> window;
};

}  // namespace

HojyoPaletteWindow::HojyoPaletteWindow(std::function<editor::Editor*()> editorOf, QWidget* owner)
    : editorOf_(std::move(editorOf)), owner_(owner) {}

// Forms whose deferred deletion has not yet run are deleted here as well. A form already
// destroyed, for instance along with its owner, reads as null, and deleting null does nothing.
HojyoPaletteWindow::~HojyoPaletteWindow() {
    delete form_.data();
    for (const QPointer<HojyoForm>& going : going_) delete going.data();
}

void HojyoPaletteWindow::Load() {
    static_cast<void>(Form());
}

HojyoForm& HojyoPaletteWindow::Form() {
    if (form_) return *form_;
    HojyoFormHost host;
    // The callbacks capture a copy of the function and not this window. They ask for the editor at
    // each use, so one that is absent now may be found later, and a null one makes them do nothing
    // or answer 0.
    auto editorOf = editorOf_;
    host.run = [editorOf](std::string_view key) {
        editor::Editor* e = editorOf();
        if (e == nullptr) return;
        if (key == keys::kSelectMode) CmdHojyoSelect(*e);
        if (key == keys::kPoint2Mode) CmdHojyoInput2(*e);
        if (key == keys::kParaMode) CmdHojyoOffset(*e);
        if (key == keys::kAutoMode) CmdHojyoAuto(*e);
    };
    host.gridModule = [editorOf]() -> int32_t {
        editor::Editor* e = editorOf();
        return e != nullptr ? e->plan.grid.GridModule : 0;
    };
    host.beep = [editorOf] {
        if (editor::Editor* e = editorOf()) e->view.Beep();
    };
    QPointer<QWidget> owner = owner_;
    host.canvasScreenPos = [owner]() -> QPoint {
        if (!owner) return {};
        const QWidget* canvas = owner->findChild<QWidget*>("mainCanvas");
        // Without a child named mainCanvas the owner's own top-left corner is used, and without an
        // owner the point is (0, 0).
        return (canvas != nullptr ? canvas : owner.data())->mapToGlobal(QPoint(0, 0));
    };
    form_ = new HojyoForm(std::move(host), owner_);
    return *form_;
}

void HojyoPaletteWindow::Show() {
    HojyoForm& f = Form();
    f.show();
    f.raise();
}

void HojyoPaletteWindow::Hide() {
    if (form_) form_->hide();
}

void HojyoPaletteWindow::Unload() {
    // A button of the form may be what unloads it: it goes once its handler has returned.
    if (!form_) return;
    form_->hide();
    form_->deleteLater();
    // Forms destroyed since the last unload are dropped first, so the list does not grow with each
    // opening and closing.
    std::erase_if(going_, [](const QPointer<HojyoForm>& going) { return going.isNull(); });
    going_.push_back(form_);
    // The next call through Form builds a new form, with distance 0 and the ordinary line type
    // again.
    form_ = nullptr;
}

bool HojyoPaletteWindow::IsVisible() const {
    return form_ && form_->isVisible();
}

std::optional<int32_t> HojyoPaletteWindow::GetOffset() {
    return Form().GetOffset();
}

int16_t HojyoPaletteWindow::GetLineType() {
    return Form().GetLineType();
}

void HojyoPaletteWindow::NextOffset() {
    Form().NextOffset();
}

void HojyoPaletteWindow::SetPanel(std::string_view key) {
    Form().SetPanel(key);
}

bool HojyoPaletteWindow::ToolPressed(std::string_view key) {
    return Form().ToolPressed(key);
}

void HojyoPaletteWindow::SetToolPressed(std::string_view key, bool pressed) {
    Form().SetToolPressed(key, pressed);
}

void RegisterHojyoForm(editor::Plugins& plugins, std::function<editor::Editor*()> editorOf, QWidget* owner) {
    HojyoFormRegistered& registered = plugins.Keep<HojyoFormRegistered>();
    // A repeated call changes nothing: the editor function and owner of the first call stay, and
    // the window already handed to the plugins is not replaced under them.
    if (registered.done) return;
    registered.done = true;
    registered.window = std::make_unique<HojyoPaletteWindow>(std::move(editorOf), owner);
    HojyoPaletteWindow* window = registered.window.get();
    plugins.AddSidePalette({editor::SideWindow::HojyoForm, window, [window] { window->Load(); }});
}

}  // namespace annotations
