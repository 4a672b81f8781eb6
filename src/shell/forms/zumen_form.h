#pragma once
// The plan window: the one document window of the frame, with the snap-step strip, the toolbar, the
// plan canvas and its scroll bars, the floor switch and the status bar, and the editor's menus. Its
// commands are reached through the toolbar's buttons by key and the menus' items by control name.
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabBar>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "editor/forms/plan_canvas_area.h"
#include "planview/plan_painters.h"
#include "platform/forms/canvas_widget.h"
#include "platform/forms/ribbon_button.h"
#include "shell/forms/plan_menus.h"
#include "shell/forms/plan_toolbar.h"

namespace shell {

class ZumenForm : public QWidget {
    Q_OBJECT

  public:
    explicit ZumenForm(QWidget* parent = nullptr);
    ~ZumenForm() override;

    PlanToolbar& Toolbar() { return toolbar_; }
    const PlanToolbar& Toolbar() const { return toolbar_; }
    PlanMenus& Menus() { return *menus_; }
    const PlanMenus& Menus() const { return *menus_; }
    // The toolbar button of a key and the menu item of a control name; null when there is none.
    QAction* Button(std::string_view key) const { return toolbar_.Button(key); }
    QAction* MenuItem(std::string_view name) const { return menus_->Item(name); }

    // The toolbar dispatch, through which the toolbar, the menus, the palettes and the keys run a
    // command: a disabled button runs nothing; an enabled one is handed to the commands.
    void SSPanelTop_ButtonClick(QAction* button);

    // Asked before the window closes; false keeps it open (and with it the frame).
    void SetCloseGuard(std::function<bool()> guard) { closeGuard_ = std::move(guard); }
    // Run first when the window is destroyed, while its controls are still there: what works on them
    // (the commands behind the window) goes then.
    void SetUnloadHook(std::function<void()> hook) { unloadHook_ = std::move(hook); }

    // The top strip: snap-step label and buttons, the auxiliary-line snap toggle, the settings button.
    QWidget* Picture1 = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* SSCommand2 = nullptr;
    platform::RibbonButton* SSRibbon1 = nullptr;
    std::array<platform::RibbonButton*, 10> SSRibbon3{};
    // One exclusive group for the snap-step buttons, those made beyond the ten included.
    QButtonGroup* SSRibbon3Group = nullptr;
    QPushButton* SSCommand3 = nullptr;
    QSpinBox* UpDown1 = nullptr;
    QWidget* PlanConsultPanel = nullptr;
    QPushButton* SSCommand1 = nullptr;

    // The canvas area that shows the plan screen: the plan canvas and its scroll bars are its own.
    editor::PlanCanvasArea* canvasArea = nullptr;
    platform::CanvasWidget* mainCanvas = nullptr;
    QScrollBar* VScroll1 = nullptr;
    QScrollBar* HScroll1 = nullptr;

    // The floor switch on the status bar, and the status bar's panels.
    QWidget* miniToolOnStatusBar = nullptr;
    QTabBar* SSTab1 = nullptr;
    std::array<platform::RibbonButton*, 3> KaisuBtn{};
    QStatusBar* StatusBar1 = nullptr;
    std::array<QLabel*, 2> StatusPanels{};
    QWidget* SSPanel1 = nullptr;

    // A further snap-step button after the last, in the strip and the group, hidden.
    platform::RibbonButton* MakeSnapButton(int16_t index);

  signals:
    // An enabled button handed to the dispatch; the commands connect here.
    void ButtonClick(QAction* button);
    // Snap-step button `index` went down or up, or was pressed again while down.
    void SnapButtonToggled(int16_t index, bool pressed);

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    QWidget* MakeTopStrip();
    QWidget* MakeCanvasArea();
    QWidget* MakeStatusArea();

    // Until the symbol painters are lent to the screen, the plan draws without them.
    planview::NoPainters noPainters_;
    PlanToolbar toolbar_;
    std::unique_ptr<PlanMenus> menus_;
    QHBoxLayout* strip_ = nullptr;
    std::function<bool()> closeGuard_;
    std::function<void()> unloadHook_;
};

}  // namespace shell
