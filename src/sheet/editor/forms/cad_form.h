#pragma once
// The sheet editor window: top bar, splitter with the tool palette, the sheet panel (drawing box,
// scroll bars, wait panel) and the bottom mode bar, the status bar; keys are seen first. It is the
// SheetView of its SheetWindow, whose logic draws, zooms and fits.
#include <QColor>
#include <QMainWindow>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editor/plugins.h"
#include "model/app.h"
#include "model/plan.h"
#include "platform/forms/owned_prompt.h"
#include "platform/result.h"
#include "sheet/documents/part_dialogs.h"
#include "sheet/editor/forms/cad_form_parts.h"
#include "sheet/editor/setback_guides.h"
#include "sheet/editor/sheet_editor_view.h"
#include "sheet/editor/sheet_files.h"
#include "sheet/editor/sheet_overlay.h"
#include "sheet/editor/sheet_palette.h"
#include "sheet/editor/sheet_performance_figures.h"
#include "sheet/editor/sheet_pointer_window.h"
#include "sheet/editor/sheet_value_boxes.h"
#include "sheet/editor/sheet_view.h"
#include "sheet/editor/sheet_window.h"
#include "summary/quantity_state.h"

class QComboBox;
class QEventLoop;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QMouseEvent;
class QPainter;
class QProgressBar;
class QScrollBar;
class QSplitter;
class QToolBar;
class QAction;
class QDropEvent;
class QKeyEvent;

namespace sheet {
class PartDialogForms;
}

namespace platform {
class CanvasWidget;
class RibbonButton;
}  // namespace platform

namespace sheet {
class CADOptionForm;
}  // namespace sheet

namespace sheet_editor {

struct EditMenuState;

class CADForm final : public QMainWindow,
                      private SheetView,
                      private SheetEditorView,
                      private SheetPaletteView,
                      private SeinouBarView {
    Q_OBJECT

  public:
    CADForm(editor::Plugins& plugins, model::App& app, model::Plan& plan, QWidget* parent = nullptr);
    ~CADForm() override;

    SheetWindow& Window() { return *window_; }
    SheetWindowState& State() { return state_; }
    platform::CanvasWidget* Picture1() const { return sheetPanel_.picture1; }
    CADFormHooks hooks;
    // The pointer's side of the window: its overlay, presses and tools.
    SheetPointerWindow& Pointer() { return *pointer_; }
    // The palette's and the style panels' side, with the dialogs other parts lend it.
    SheetPalette& Palette() { return *palette_; }

    // Places the splitter under the top bar and above the status bar, and the drawing box and the
    // scroll bars inside the sheet panel, the bars as thick as the style draws them.
    void ResizeControls();
    // The redraw; a failure is logged.
    void AllDraw();
    void CadZoom(bool zoomIn);
    void CadFitDisp();
    // Shown with a loop of its own until it is closed.
    void ShowModal();
    // The names of the last mode layout, and the keys asked for since, that the window holds no control
    // of (each one also logged).
    const std::vector<std::string>& MissingControls() const { return missingControls_; }

    // cad_form_output.cpp: "3D描画"; a failure is logged.
    void Command2_Click();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    // SheetView.
    platform::Canvas& Picture() override;
    double TwipsPerPixelX() const override;
    double TwipsPerPixelY() const override;
    int32_t ScrollValue(ScrollAxis axis) const override;
    void SetScrollValue(ScrollAxis axis, int32_t value) override;
    void SetScrollSteps(ScrollAxis axis, int32_t large, int32_t small) override;
    bool ValueBoxVisible(int16_t k) const override;
    void MoveValueBox(int16_t k, model::Point at) override;
    bool HighlightVisible() const override;
    void MoveHighlight(model::Point at) override;
    int16_t RubberLineCount() const override { return 0; }
    bool RubberLineVisible(int16_t) const override { return false; }
    void SetRubberLine(int16_t, model::Point, model::Point) override {}
    void HideSizeLabels() override;
    void AllHandleClear() override;
    void MakePickHandle() override;
    void RePosHandle() override;
    void MoveAllGuide(int32_t dx, int32_t dy) override;
    void RePlaceGuideEditor() override;
    void SetButtonEnabled(SheetToolbar toolbar, std::string_view key, bool enabled) override;
    bool ButtonEnabled(SheetToolbar toolbar, std::string_view key) const override;
    std::vector<std::string> ButtonKeys(SheetToolbar toolbar) const override;
    bool PreviewBarVisible() const override;
    bool PerformanceBarVisible() const override;
    void SetFillSample(bool filled) override;
    void SetWaitMessage(const std::string& text) override;
    void SetWaitPercent(int16_t percent) override;
    void ShowWaitPanel(bool shown) override;
    void SetBusy(bool busy) override;
    void LetEventsThrough() override;
    void SetWaitPointer(bool on) override;
    void ApplyModeLayout(const ModeLayout& layout) override;
    std::string Caption() const override;
    void SetCaption(const std::string& caption) override;
    void SetButtonTip(SheetToolbar toolbar, std::string_view key, const std::string& tip) override;
    void FillBookList(const std::vector<sheet::SheetBookListItem>& books, int16_t selected) override;
    void ShowScaleEntry(int16_t index) override;
    void LayOut() override { ResizeControls(); }
    int32_t DrawingToolsWidth() const override;
    void RestoreDrawingTools(int32_t width) override;
    void RemoveBottomBar() override;
    std::optional<platform::FontChoice> ChooseFont(const platform::FontChoice& current) override;
    bool InPlaceTextVisible() const override;
    void SetInPlaceTextFont(const platform::CanvasFont& font) override;
    bool AutoRedraw() const override { return autoRedraw_; }
    void SetAutoRedraw(bool on) override { autoRedraw_ = on; }
    void SetZoomCursor(bool on) override;
    bool MenuChecked(std::string_view key) const override;
    void SetMenuChecked(std::string_view key, bool checked) override;
    void Unload() override { close(); }

    // SheetEditorView (cad_form_pointer.cpp).
    SheetOverlayItems& Overlay() override { return overlay_; }
    void SetPointerShape(SheetPointerShape shape) override;
    void HideInPlaceBoxes() override;
    void ShowInPlaceText(model::Point p1, model::Point p2, const platform::CanvasFont& font,
                         const std::string& text) override;
    void ShowPopup(std::string_view menu, model::Point at) override;
    void SetButtonPressed(SheetToolbar toolbar, std::string_view key, bool pressed) override;
    bool ButtonPressed(SheetToolbar toolbar, std::string_view key) const override;
    void ShowLibraryPane(bool shown) override;
    void ShowLineSample(bool shown) override;
    void ModifyLineStyle(platform::Color colour, int16_t sensyu, int16_t width) override;
    void ClearAllGuide() override;

    // SheetPaletteView (cad_form_palette.cpp).
    bool RibbonValue(int16_t i) const override;
    void SetRibbonValue(int16_t i, bool down) override;
    void SetRibbonBackColor(int16_t, platform::Color) override {}
    platform::Color RibbonForeColor(int16_t i) const override;
    void SetRibbonForeColor(int16_t i, platform::Color colour) override;
    void SetRibbonEnabled(int16_t i, bool enabled) override;
    std::string RibbonTag(int16_t i) const override;
    void SetRibbonTag(int16_t i, std::string_view tag) override;
    void SetAlignBarEnabled(bool enabled) override;
    std::optional<platform::Color> ChooseColour(platform::Color start) override;
    void PopupFillMenu() override;
    void SetFillSample(platform::Color colour, bool solid) override;
    // SeinouBarView.
    void SetSeinouCaption(int16_t panel, std::string_view caption, bool shown) override;
    void SetSeinouButton(int16_t position, std::string_view key, bool shown) override;
    // A palette bar's button by its key.
    QAction* PaletteButton(std::string_view key) const;
    // The panels without a click of their own: presses on them are seen here.
    bool PanelEvent(QObject* watched, QEvent* event);
    void ConnectFigureBars();
    // A press on the drawing box in sheet units, and the overlay painted over the page.
    void PicturePress(const QMouseEvent& press);
    SheetPointerEvent SheetEventOf(const QMouseEvent& mouse) const;
    SheetPointerEvent SheetEventOf(const QMouseEvent& mouse, SheetButton button) const;
    // A handle being dragged: the pointer's move or release.
    void HandleDrag(const QMouseEvent& mouse, bool released);
    // The edit menu: an item's command, and the states the opening's pass set.
    void ConnectEditItem(QAction* action, std::string_view key);
    void ApplyEditMenuState(const EditMenuState& state);
    model::Point LabelSize(const std::string& text) const override;
    void SetPictureTip(const std::string& tip) override;
    void RefreshPicture() override;
    // Movements and releases over the drawing box (cad_form_drawing.cpp), the size labels shown as the
    // pointer left them, and the text dialog, selectable texts and form objects wired to the pointer.
    void PictureMove(const QMouseEvent& move);
    void PictureRelease(const QMouseEvent& release);
    void ShowSizeLabels();
    void WireDrawing();
    void PaintOverlay(QPainter& painter) const;

    // A bar's button clicked: the listener hears it when the bar has a command for the key.
    void Reached(const QObject& bar, const QString& key, bool hasCommand);
    // A control asked for by a key the window holds none of: logged and listed, once.
    void NoControl(std::string_view key);
    // False when the window holds no control of the row's name.
    bool ApplyControl(const ControlRow& row);
    void PutInPaneA(std::string_view control, double widthTwips);
    void PutInPaneD(std::string_view control);
    void MovePaletteControls();

    void BuildMenus();
    void BuildTopBar(QWidget* central);
    void BuildSplitter(QWidget* central);
    void BuildSheetPanel();
    void BuildModeBars();
    void BuildPalette();
    void BuildLibraryPane();
    void ScrollMoved();
    void KeyDown(int key);
    // A main-toolbar or palette button's click, run by its key.
    void ButtonClick(QAction* button);
    // The right button on the main toolbar: the page list of the current book.
    void ShowPageList(const QPoint& at);
    void OpenBookForm();

    // The site plan's controls (cad_form_site.cpp): the 敷地 menu, the 求積表 button and the value
    // boxes' events; a key for a value box is handled before the window's own keys.
    void WireSite();
    bool SiteBoxEvent(QObject* watched, QEvent* event);
    void ShowSiteBox(int16_t k, model::Point at) override;
    void FocusSiteBox(int16_t k) override;
    void HideSiteBox(int16_t k) override;
    model::Point SiteBoxSize() const override;

    std::filesystem::path programFolder_;
    SheetWindowState state_;
    std::unique_ptr<platform::OwnedPrompt> prompt_;
    std::unique_ptr<SheetWindow> window_;
    SheetOverlayItems overlay_;
    std::unique_ptr<SheetPointerWindow> pointer_;
    std::unique_ptr<SheetPalette> palette_;
    // True while ResizeControls moves the splitter, whose notification then lays nothing out.
    bool inLayout_ = false;
    std::vector<std::string> missingControls_;
    std::unique_ptr<sheet::FormObjectTemplates> objectTemplates_;
    bool activated_ = false;
    bool autoRedraw_ = true;

    CADFormFrame frame_;
    CADFormSheetPanel sheetPanel_;
    CADFormWaitPanel wait_;
    QEventLoop* modalLoop_ = nullptr;

    // The setback guides (cad_form_guides.cpp): the labels GuideLabel(i) shown from the overlay's
    // pool, their click, and the menu item that switches them.
  public:
    SetbackGuides& Guides() { return guides_; }
    void mnuKoutaiKyori_Click();
    void GuideLabel_Click(int16_t index);
    // The guide's half of Text1's change and lost focus, the labels shown after.
    std::optional<std::string> GuideEditChanged(const std::string& text);
    void GuideEditEnded();
    // The options dialog (cad_form_options.cpp) on its tab 1-3, modally; the palette's three buttons
    // open it.
    void ShowOptions(int16_t tab);

  private:
    void WireGuides();
    void WireOptions(editor::Plugins& plugins, model::App& app);
    editor::Plugins* optionPlugins_ = nullptr;
    model::App* optionApp_ = nullptr;
    void ShowGuideLabels();
    SetbackGuides guides_;
    // ---- Life, keys, drops and files (cad_form_files.cpp) --------------------------------------------
  public:
    // The modal editing of one fixture figure (mode 1).
    bool InitFile(const std::string& folder, const std::string& name, bool isNew);
    const std::string& GetFileName() const { return fileState_.CurFileName; }
    bool OK() const { return fileState_.FigureSaved; }
    int16_t CadFileOpen(bool newPage = false);
    int16_t CadFileSaveAs();
    // The thumbnail browser of the library pane, added at the first activation.
    QWidget* LibraryBrowser() const { return sheetPanel_.libraryBrowser; }

  private:
    void WireFiles();
    void AddLibraryBrowser();
    // C, V and X and Esc; true when the key is the window's alone.
    bool LetterOrEscape(QObject* watched, const QKeyEvent& key);
    bool DropEvent(QEvent* event);
    bool TypingInWindow() const;
    SheetFileState fileState_;
    std::unique_ptr<SheetFiles> files_;
    std::unique_ptr<sheet::PartDialogForms> partForms_;
    std::unique_ptr<PartPicker> partPicker_;
};

}  // namespace sheet_editor
