#pragma once
// The auxiliary-line palette as the editor's side window: the form is loaded on first use as a tool
// window of the plan window, at the canvas's top-left corner, and unloaded when the editor leaves the
// auxiliary-line commands, so that it opens afresh the next time.
#include <QPointer>
#include <functional>
#include <vector>

#include "editor/plugins.h"
#include "elements/annotations/forms/hojyo_form.h"
#include "elements/annotations/hojyo_palette.h"

namespace annotations {

class HojyoPaletteWindow final : public HojyoPalette {
  public:
    HojyoPaletteWindow(std::function<editor::Editor*()> editorOf, QWidget* owner);
    ~HojyoPaletteWindow() override;
    HojyoPaletteWindow(const HojyoPaletteWindow&) = delete;
    HojyoPaletteWindow& operator=(const HojyoPaletteWindow&) = delete;

    // The loaded form; none while unloaded.
    HojyoForm* LoadedForm() const { return form_.data(); }
    // Loads the form when it is not loaded.
    void Load();

    void Show() override;
    void Hide() override;
    void Unload() override;
    bool IsVisible() const override;
    std::optional<int32_t> GetOffset() override;
    int16_t GetLineType() override;
    void NextOffset() override;
    void SetPanel(std::string_view key) override;
    bool ToolPressed(std::string_view key) override;
    void SetToolPressed(std::string_view key, bool pressed) override;

  private:
    HojyoForm& Form();

    std::function<editor::Editor*()> editorOf_;
    QPointer<QWidget> owner_;
    QPointer<HojyoForm> form_;
    // Unloaded forms waiting for the event loop to delete them.
    std::vector<QPointer<HojyoForm>> going_;
};

// Once per registry; later calls change nothing. owner: the plan window.
void RegisterHojyoForm(editor::Plugins& plugins, std::function<editor::Editor*()> editorOf, QWidget* owner);

}  // namespace annotations
