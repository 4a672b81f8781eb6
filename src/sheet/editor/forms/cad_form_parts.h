#pragma once
// The parts CADForm owns: the bars and panes around the drawing, the drawing box with what floats
// over it, the wait panel, and the hooks its opener and tests set.
#include <QColor>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/result.h"
#include "sheet/editor/sheet_palette.h"
#include "sheet/editor/sheet_view.h"
#include "summary/quantity_state.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QScrollBar;
class QSplitter;
class QToolBar;
class QWidget;

namespace platform {
class CanvasWidget;
class RibbonButton;
}  // namespace platform

namespace sheet {
class CADOptionForm;
}  // namespace sheet

namespace sheet_editor {

// The top bar, the splitter with the tool palette and its panes, the bottom mode bars and the
// menus that pop up; each by its control's name.
struct CADFormFrame {
    QWidget* central = nullptr;
    QWidget* ssPanel1 = nullptr;
    QToolBar* toolbar1 = nullptr;
    QToolBar* toolbar2 = nullptr;
    QToolBar* toolbar3 = nullptr;
    QToolBar* toolbar5 = nullptr;
    QWidget* ssPanel15 = nullptr;
    QFrame* shape3 = nullptr;
    QSplitter* ssSplitter1 = nullptr;
    QSplitter* paneColumn = nullptr;
    QWidget* ssPanel7 = nullptr;
    QWidget* ssPanel10 = nullptr;
    QWidget* picPalette = nullptr;
    QWidget* paneA = nullptr;
    QWidget* paneD = nullptr;
    QWidget* ssPanel5 = nullptr;
    QComboBox* combo2 = nullptr;
    QComboBox* combo3 = nullptr;
    QMenu* pageList = nullptr;
    QMenu* fillMenu = nullptr;
    std::array<platform::RibbonButton*, kRibbonCount> ribbons{};

    // The bar of the logic's toolbar; none for the palette, whose buttons live in its panes.
    QToolBar* Toolbar(SheetToolbar toolbar) const;
    // Ribbon i of the palette; none outside 0..kRibbonCount - 1.
    platform::RibbonButton* Ribbon(int16_t i) const;
};

// The sheet panel: the drawing box, its scroll bars and the controls over it (the in-place boxes
// Text1 and Text2(0..2), the highlight Shape1, the size labels Label2(0..1), the guide labels) and
// the library pane's browser.
struct CADFormSheetPanel {
    QWidget* ssPanel3 = nullptr;
    platform::CanvasWidget* picture1 = nullptr;
    QScrollBar* vScroll1 = nullptr;
    QScrollBar* hScroll1 = nullptr;
    std::array<QLineEdit*, 3> text2{};
    QFrame* shape1 = nullptr;
    std::array<QLabel*, 2> label2{};
    QLineEdit* text1 = nullptr;
    std::vector<QLabel*> guideLabels;
    QWidget* libraryBrowser = nullptr;

    QScrollBar* ScrollBar(ScrollAxis axis) const;
};

// The wait panel over the sheet panel, and the hourglass the window set over the program.
class CADFormWaitPanel {
  public:
    // Made hidden inside the sheet panel, sized by px (twips to pixels).
    void Build(QWidget* sheetPanel, const std::function<int(int twips)>& px);
    void SetMessage(const std::string& text);
    void SetPercent(int16_t percent);
    // Shown centred on window, or hidden.
    void Show(bool shown, const QWidget& window);
    void SetWaitPointer(bool on);

  private:
    QWidget* sheetPanel_ = nullptr;
    QFrame* waitPanel_ = nullptr;
    QLabel* waitMsgPanel_ = nullptr;
    QProgressBar* waitBarPanel_ = nullptr;
    bool waitPointer_ = false;
};

// What the opener and the tests give the window; each unset does nothing (or, for the choosers,
// leaves the system's dialog).
struct CADFormHooks {
    // The colour dialog; tests script it (none: the system's dialog). Empty when cancelled.
    std::function<std::optional<QColor>(const QColor& start)> colourChooser;
    // Each button whose click reached the window's command for it, by its bar and key; tests listen.
    std::function<void(const std::string& bar, const std::string& key)> buttonReached;
    // The site plan (cad_form_site.cpp): the plan's undo point and the exterior type the transfer
    // gives its area (none: 0).
    std::function<void()> planUndoPoint;
    std::function<int16_t()> gaikouType;
    // "面積を計算する" of the options dialog runs this area calculation (unset: nothing is computed).
    std::function<platform::Result<summary::AreaItemTable>()> calcMensekiList;
    // The exterior's placed parts and areas shown in the 3-D model or hidden; none: the model is left.
    std::function<void(bool shown)> setGaikou3D;
    // Lets a test answer the options dialog before it shows.
    std::function<void(sheet::CADOptionForm&)> optionsShown;
    // The renderer's stop request, which Esc makes; none: no renderer runs.
    std::function<void()> stopRendering;
    // The plan window shown and redrawn once the window has closed (refitted first after the site
    // plan, mode 2); none: the opener does nothing. Errors stay inside it.
    std::function<void(int16_t mode)> onUnload;
};

}  // namespace sheet_editor
