/*
 * Joins the fitting palette to a running plan editor and the engine database. RegisterPalette adds
 * a step that gives each new plan window an AttachedTateguPalette, which owns a
 * TateguPaletteWindow and offers it to the editor as a side palette. The window creates its form
 * at the first call that needs it; the form then reaches the editor through EditorTateguLink and
 * the catalogue through EngineTateguCatalogue. Both are members of the window, so the form must be
 * deleted before they go.
 */
#include "elements/fittings/forms/tategu_palette_window.h"

#include <QWidget>

#include "elements/fittings/tategu_settings.h"
#include "model/ini_helpers.h"
#include "platform/forms/palette_dock.h"
#include "platform/numbers.h"
#include "summary/catalogue_lookups.h"

namespace fittings {
namespace {

// The frame's mode palette, whose picture the docked palette continues; none without a frame.
int TateguDockModeHeight(platform::PaletteDock* dock) {
    // The cast gives null for a missing dock and for one that is not a widget, and both end in
    // height 0.
    const auto* frame = dynamic_cast<QWidget*>(dock);
    const QWidget* back = frame != nullptr ? frame->findChild<QWidget*>("picBack") : nullptr;
    return back != nullptr ? back->height() : 0;
}

}  // namespace

void EditorTateguLink::SetCurTateguType(int16_t type) {
    // The qualifier is needed here and in the setters below: without it the name would find this
    // member, not the free function.
    fittings::SetCurTateguType(e_, type);
}
void EditorTateguLink::SetCurTateguMaisu(int16_t leaves) {
    fittings::SetCurTateguMaisu(e_, leaves);
}
void EditorTateguLink::SetCurTateguWidth(int16_t width) {
    fittings::SetCurTateguWidth(e_, width);
}
void EditorTateguLink::SetCurTateguTukuri(std::string_view material) {
    fittings::SetCurTateguTukuri(e_, material);
}
void EditorTateguLink::SetCurTateguFlag(int16_t mask, int16_t bits) {
    fittings::SetCurTateguFlag(e_, mask, bits);
}
void EditorTateguLink::SetTateguInputMode(int16_t mode) {
    fittings::SetTateguInputMode(e_, mode);
}

std::optional<TateguListItem> EngineTateguCatalogue::GetTateguListItem(int16_t kind) {
    if (db_ == nullptr) return std::nullopt;
    TateguListItem item;
    const platform::Result<bool> found =
        summary::GetTateguListItem(*db_, kind, item.height, item.width, item.image);
    // A failed query and a missing row both become none, so IsKinzoku and IsMoku read either as a
    // kind that does not exist.
    if (!found || !found.value()) return std::nullopt;
    return item;
}

// The result is dropped on purpose: the interface has no way to report a failure, and without a
// database the box is left as it was.
void EngineTateguCatalogue::FillTateguWidthCombo(int16_t kind, summary::ItemList& box) {
    if (db_ != nullptr)
        static_cast<void>(summary::FillTateguWidthCombo(*db_, kind, e_.plan.wide.TateguKeyFilter, box));
}

void EngineTateguCatalogue::FillTateguHeightCombo(int16_t kind, int16_t width, summary::ItemList& box) {
    if (db_ != nullptr)
        static_cast<void>(
            summary::FillTateguHeightCombo(*db_, kind, width, e_.plan.wide.TateguKeyFilter, box));
}

TateguPaletteWindow::TateguPaletteWindow(editor::Editor& e, summary::EngineDatabase* db,
                                         platform::PaletteDock* dock)
    : e_(e), dock_(dock), link_(e), catalogue_(db, e) {}

// Runs before the members are destroyed, while the link and catalogue the form refers to still
// exist.
TateguPaletteWindow::~TateguPaletteWindow() {
    Unload();
}

// The settings are gathered once, at load; editor settings changed later reach the palette only
// after Unload and a new load.
TateguSelectForm& TateguPaletteWindow::Form() {
    if (!form_) {
        TateguPaletteSettings settings;
        settings.heimenIni = e_.app.dataFolder / "Heimen.ini";
        settings.programFolder = e_.app.programFolder;
        settings.modePaletteHeight = TateguDockModeHeight(dock_);
        settings.gridModule = e_.plan.grid.GridModule;
        settings.envTateguWhite = e_.app.env.EnvTateguWhite;
        settings.wall = {e_.app.heimen.KabeWidth, e_.app.heimen.TateguWidthModify, nullptr};
        // Created without a parent, so Unload has to delete it. The QPointer turns null if
        // something else deletes the form first.
        form_ = new TateguSelectForm(link_, catalogue_, settings);
        form_->hide();
    }
    return *form_;
}

void TateguPaletteWindow::Dock() {
    if (dock_) dock_->DockPalette(&Form());
}

void TateguPaletteWindow::Show() {
    if (dock_)
        dock_->DockPalette(&Form());
    else
        Form().show();
}

// Does not go through Form(), as hiding a palette that was never loaded should not load it.
void TateguPaletteWindow::Hide() {
    if (form_) form_->hide();
}

void TateguPaletteWindow::Unload() {
    if (!form_) return;
    // The dock must let go of the form while it still exists. After the delete the QPointer is
    // null, so a second Unload does nothing and the next Form() builds afresh.
    if (dock_) dock_->ReleasePalette(form_);
    delete form_;
}

bool TateguPaletteWindow::IsVisible() const {
    return form_ && form_->isVisible();
}

// Loads the form if needed, so an answer exists even before the palette was shown. Height or head
// height text that is not a number counts as 0.
TateguChoice TateguPaletteWindow::GetChoice() {
    TateguSelectForm& f = Form();
    TateguChoice c;
    c.kinzoku = f.GetKinzoku();
    c.amido = f.GetAmido();
    c.amado = f.GetAmado();
    c.hisashi = f.GetHisashi();
    c.amadoType = f.GetAmadoType();
    c.kousi = f.GetKousi();
    c.height = static_cast<int16_t>(platform::ToInt16(f.GetHight()).value_or(0));
    c.uwaba = model::WholeNumber32Or(f.GetUwaba(), 0);
    return c;
}

namespace {

// Where the palettes of the plan windows dock; each window's palette lives as long as its editor.
struct TateguPalettePlace {
    bool registered = false;
    platform::PaletteDock* dock = nullptr;
};

// Ties the registration to the editor's life. The editor's plugins hold the address of window_ and
// a callback on this object, which is why copying is deleted.
class AttachedTateguPalette {
  public:
    AttachedTateguPalette(editor::Editor& e, platform::PaletteDock* dock)
        : e_(e), window_(e, e.plugins->Lent<summary::EngineDatabase>(), dock) {
        e.plugins->AddSidePalette(
            {editor::SideWindow::TateguSelectForm, &window_, [this] { window_.Dock(); }});
    }
    ~AttachedTateguPalette() {
        // The destructor body runs before window_ is destroyed, so the entry is emptied while its
        // pointer is still good.
        e_.plugins->AddSidePalette({editor::SideWindow::TateguSelectForm, nullptr, {}});
    }
    AttachedTateguPalette(const AttachedTateguPalette&) = delete;
    AttachedTateguPalette& operator=(const AttachedTateguPalette&) = delete;

  private:
    editor::Editor& e_;
    TateguPaletteWindow window_;
};

}  // namespace

void RegisterPalette(editor::Plugins& plugins, platform::PaletteDock* dock) {
    TateguPalettePlace& place = plugins.Keep<TateguPalettePlace>();
    // A repeated call only replaces the dock, and a second window step is not added. The step
    // reads place.dock when it runs, so windows opened later get the new dock while existing
    // palettes keep theirs.
    place.dock = dock;
    if (place.registered) return;
    place.registered = true;
    plugins.AddWindowStep([&place](editor::Editor& e) -> std::shared_ptr<void> {
        return std::make_shared<AttachedTateguPalette>(e, place.dock);
    });
}

}  // namespace fittings
