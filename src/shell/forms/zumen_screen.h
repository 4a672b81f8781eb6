#pragma once
// The plan on screen in the plan window: the canvas area's plan screen redrawn by the editor's state,
// its zoom, fit and scroll, the snap-step buttons of the strip and the area zoom. The floor textures of
// the open plan are read from the program and texture folders as the rooms ask for them.
#include <QPointer>

#include "editor/redraw/screen_redraw.h"
#include "editor/services/grid_window.h"
#include "planview/folder_texture_store.h"
#include "planview/forms/ribbon_snap_row.h"
#include "shell/editor_run.h"
#include "shell/forms/zumen_form.h"

namespace shell {

struct PlanWindow;
class GridForm;

class ZumenScreen final : public editor::GridWindow {
  public:
    ZumenScreen(ZumenForm& zumen, EditorRun& run);
    ~ZumenScreen() override;
    ZumenScreen(const ZumenScreen&) = delete;
    ZumenScreen& operator=(const ZumenScreen&) = delete;

    // The plan window whose display switches the redraw reads and whose controls it brings up to date;
    // until then the redraw does nothing.
    void Attach(PlanWindow& window, editor::RedrawControls& controls);

    planview::PlanScreen& Screen() { return zumen_.canvasArea->Screen(); }
    bool SnapButtonLocked(int16_t index) const { return row_.Locked(index); }
    // The floor textures of the open plan.
    planview::TextureStore& Textures() { return *store_; }

    // The full redraw of the current floor as the editor's state asks for it.
    void DrawZumen();
    // Plan millimetres per canvas pixel.
    double ZoomX() const { return zumen_.canvasArea->Screen().ZoomX(); }
    // Sets the zoom the next redraw shows, the view origin kept.
    void SetZoom(double zoom);
    void CmdDispFit();
    void CmdZoomIn();
    void CmdZoomOut();
    void BeginAreaZoom();
    void TermAreaZoom();
    // The snap-step label's click opens the grid table dialog unless it is open; the file-open command
    // closes it, which writes it back.
    void Label1_Click() override;
    void CloseGridDialog() override;
    GridForm* GridDialog() const;
    // The snap-step buttons of the current grid type; the first visible one captioned n, the next one.
    void InitGridButton() override;
    void SelectSnapButton(int16_t n);
    void NextSnapButton() override;

  private:
    void ApplyDisplaySettings();

    ZumenForm& zumen_;
    EditorRun& run_;
    planview::RibbonSnapRow row_;
    planview::FolderTextureStore textures_;
    planview::TextureStore* store_ = &textures_;  // the 3-D work's loader when it lent one
    PlanWindow* window_ = nullptr;
    editor::RedrawControls* controls_ = nullptr;
    QPointer<GridForm> gridForm_;
};

}  // namespace shell
