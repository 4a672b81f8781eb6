#pragma once
// The text palette as the editor's side window: the form is loaded on first use and docked in the
// frame's pane; its changes go to the plan window's text editor, and unloading it forgets its style so
// that it opens again with the environment's.
#include <QPointer>
#include <functional>
#include <optional>
#include <vector>

#include "editor/plugins.h"
#include "elements/annotations/forms/text_select_form.h"
#include "elements/annotations/text_palette.h"
#include "model/indices.h"
#include "platform/forms/palette_dock.h"

namespace model {
struct Plan;
}

namespace annotations {

// The style a plan text's symbol sheet holds: its last text entry (face, flags, size, colour,
// alignment) and its last polygon (background colour, fill when flag 8 is clear) over `start`. None
// when the element is no plan text or its sheet is missing.
std::optional<TextInfo> StoredTextStyle(model::Plan& plan, model::ElementIndex element,
                                        const TextInfo& start);

class TextPaletteWindow final : public TextPalette {
  public:
    TextPaletteWindow(std::function<editor::Editor*()> editorOf, platform::PaletteDock* dock, QWidget* owner);
    ~TextPaletteWindow() override;
    TextPaletteWindow(const TextPaletteWindow&) = delete;
    TextPaletteWindow& operator=(const TextPaletteWindow&) = delete;

    // The loaded form; none while unloaded.
    TextSelectForm* LoadedForm() const { return form_.data(); }
    // Gives the palette the frame's pane, loading it when needed.
    void Dock();

    void Show() override;
    void Hide() override;
    void Unload() override;
    bool IsVisible() const override;
    void SetText(model::ElementIndex element) override;
    float GetFontSize() override;
    int16_t GetAlign() override;
    platform::Color GetForeColor() override;
    platform::Color GetBackColor() override;
    platform::CanvasFont GetFont() override;
    bool GetNoFill() override;
    void SetTextInfo(const TextInfo& info) override;

  private:
    // Null while there is no editor to start from.
    TextSelectForm* Form();

    std::function<editor::Editor*()> editorOf_;
    platform::PaletteDock* dock_;
    QPointer<QWidget> owner_;
    QPointer<TextSelectForm> form_;
    // Unloaded forms waiting for the event loop to delete them.
    std::vector<QPointer<TextSelectForm>> going_;
};

// Once per registry; later calls change nothing. dock: the frame's pane, none for a window that stands
// alone; owner: the plan window, which owns the colour dialog.
void RegisterTextSelectForm(editor::Plugins& plugins, platform::PaletteDock* dock,
                            std::function<editor::Editor*()> editorOf, QWidget* owner);

}  // namespace annotations
