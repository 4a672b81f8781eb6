#pragma once
// The editor's main window: a frame whose left side holds the input-mode palette over the pane that
// palettes dock into, and whose right side holds the plan window. The mode palette is a second way to
// start the five main input modes of the plan toolbar.
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QSplitter>
#include <QVBoxLayout>
#include <array>
#include <filesystem>
#include <functional>
#include <string_view>

#include "platform/forms/palette_background.h"
#include "platform/forms/palette_dock.h"
#include "platform/forms/ribbon_button.h"
#include "shell/forms/zumen_form.h"

namespace shell {

// The palette area's height, which docked palettes continue the background picture below.
inline constexpr int kPicBackWidth = 180;  // 2700 twips
inline constexpr int kPicBackHeight = platform::kModePaletteHeight;

class mdiMainForm : public QMainWindow, public platform::PaletteDock {
    Q_OBJECT

  public:
    explicit mdiMainForm(const std::filesystem::path& programFolder, QWidget* parent = nullptr);

    // Takes the plan window into the MDI area (maximised, hidden until shown) and its menus into the
    // menu bar.
    void SetPlanWindow(ZumenForm* zumen);
    ZumenForm* PlanWindow() const { return zumen_; }
    void ShowPlanWindow();

    // Releases the ribbons and the listed toolbar buttons of every mode other than the key's; the
    // caller presses its own. A key of no ribbon puts the invisible ribbon down.
    void Reset(std::string_view key);
    platform::RibbonButton* Ribbon(int index) const { return SSRibbon1[static_cast<size_t>(index)]; }

    // Docks palettes below the mode palette.
    void DockPalette(QWidget* palette) override;
    void ReleasePalette(QWidget* palette) override;
    QWidget* DockedPalette() const { return docked_; }
    QWidget* PalettePane() const { return palettePane_; }

    // Brings the frame to the front, as another copy of the editor asks.
    void RaiseFrame();

    // Waits for the estimate program before the frame goes; set by the editor.
    std::function<void()> waitMitumoriExit;

    QSplitter* SSSplitter1 = nullptr;
    QWidget* picBack = nullptr;
    std::array<platform::RibbonButton*, 6> SSRibbon1{};
    QMdiArea* mdiArea = nullptr;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    QWidget* MakeModePalette(const std::filesystem::path& programFolder);
    void RibbonClicked(int index, bool down);

    QPointer<ZumenForm> zumen_;
    QPointer<QMdiSubWindow> planSubWindow_;
    QWidget* palettePane_ = nullptr;
    QVBoxLayout* paneLayout_ = nullptr;
    QPointer<QWidget> docked_;
};

}  // namespace shell
