#pragma once
// The fitting palette as the plan editor sees it: the form, loaded on first use and docked in the
// frame's pane, on the running editor and the engine database's fitting catalogue.
#include <QPointer>
#include <memory>

#include "editor/editor.h"
#include "editor/plugins.h"
#include "elements/fittings/fittings_run.h"
#include "elements/fittings/forms/tategu_select_form.h"
#include "elements/fittings/tategu_palette.h"
#include "platform/forms/palette_dock.h"
#include "summary/engine_db.h"

namespace fittings {

// The editor's current fitting and setters.
class EditorTateguLink final : public TateguEditorLink {
  public:
    explicit EditorTateguLink(editor::Editor& e) : e_(e) {}
    model::TateguRecord& CurTategu() override { return RunOf(e_).CurTategu; }
    void SetCurTateguType(int16_t type) override;
    void SetCurTateguMaisu(int16_t leaves) override;
    void SetCurTateguWidth(int16_t width) override;
    void SetCurTateguTukuri(std::string_view material) override;
    void SetCurTateguFlag(int16_t mask, int16_t bits) override;
    void SetTateguInputMode(int16_t mode) override;

  private:
    editor::Editor& e_;
};

// The engine database's catalogue, its rows filtered by the plan's edition key. A lookup that fails
// answers as a missing row.
class EngineTateguCatalogue final : public TateguCatalogue {
  public:
    EngineTateguCatalogue(summary::EngineDatabase* db, const editor::Editor& e) : db_(db), e_(e) {}
    std::optional<TateguListItem> GetTateguListItem(int16_t kind) override;
    void FillTateguWidthCombo(int16_t kind, summary::ItemList& box) override;
    void FillTateguHeightCombo(int16_t kind, int16_t width, summary::ItemList& box) override;

  private:
    summary::EngineDatabase* db_;
    const editor::Editor& e_;
};

class TateguPaletteWindow final : public TateguPalette {
  public:
    TateguPaletteWindow(editor::Editor& e, summary::EngineDatabase* db, platform::PaletteDock* dock);
    ~TateguPaletteWindow() override;

    TateguSelectForm& Form();
    bool IsLoaded() const { return form_ != nullptr; }
    // Gives the palette the frame's pane, loading it when needed.
    void Dock();

    void Show() override;
    void Hide() override;
    void Unload() override;
    bool IsVisible() const override;
    TateguChoice GetChoice() override;
    void LockSize(bool locked) override { Form().LockSize(locked); }
    void LockPanel(bool locked) override { Form().LockPanel(locked); }
    void SetModifyMode(bool on) override { Form().SetModifyMode(on); }
    void InputMode(int16_t mode) override { Form().InputMode(mode); }
    void SetHight(int32_t height) override { Form().SetHight(height); }
    void SetupModifyTategu() override { Form().SetupModifyTategu(); }
    void SetTateguButton(int16_t type) override { Form().SetTateguButton(type); }
    std::string GetMode() override { return Form().GetMode(); }
    // A palette not loaded has no list to draw.
    void ReLoad() override {
        if (form_) form_->ReLoad();
    }

  private:
    editor::Editor& e_;
    platform::PaletteDock* dock_;
    EditorTateguLink link_;
    EngineTateguCatalogue catalogue_;
    QPointer<TateguSelectForm> form_;
};

// Registers the fitting palette as the fitting side window of every plan window, on the engine database
// the program lent the registry: each window's editor gets a palette of its own, withdrawn with it.
void RegisterPalette(editor::Plugins& plugins, platform::PaletteDock* dock);

}  // namespace fittings
