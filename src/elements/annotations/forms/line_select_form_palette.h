#pragma once
// The line palette as the side windows' LineSelectForm: made when first shown or docked, docked into
// the frame's pane, and unloaded (forgetting its marks) when the line tool goes. Its mode ribbons run
// the editor's line commands on the editor shown.
#include <QPointer>
#include <functional>
#include <vector>

#include "editor/plugins.h"
#include "elements/annotations/forms/line_select_form.h"
#include "elements/annotations/line_palette.h"
#include "platform/forms/palette_dock.h"

namespace annotations {

class LinePaletteWindow final : public LinePalette {
  public:
    LinePaletteWindow(platform::PaletteDock* dock, std::function<editor::Editor*()> editorOf)
        : dock_(dock), editorOf_(std::move(editorOf)) {}
    ~LinePaletteWindow() override;
    LinePaletteWindow(const LinePaletteWindow&) = delete;
    LinePaletteWindow& operator=(const LinePaletteWindow&) = delete;

    void Show() override;
    void Hide() override;
    void Unload() override;
    bool IsVisible() const override;
    int16_t GetMode() override;
    void GetStyle(LineStyleChoice& style) override;
    void SetCtrl(LineFrame frame) override;
    bool PressModeButton(int16_t mode) override;
    void Dock();

    // The loaded form; none before the first show and after an unload.
    LineSelectForm* Form() const { return form_.data(); }

  private:
    LineSelectForm* Make();

    platform::PaletteDock* dock_;
    std::function<editor::Editor*()> editorOf_;
    QPointer<LineSelectForm> form_;
    // Unloaded forms not yet deleted by the event loop; the palette's end deletes them.
    std::vector<QPointer<LineSelectForm>> unloaded_;
};

// Once per registry; later calls change nothing.
void RegisterLineSelectForm(editor::Plugins& plugins, platform::PaletteDock* dock,
                            std::function<editor::Editor*()> editorOf);

}  // namespace annotations
