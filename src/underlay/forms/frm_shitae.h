#pragma once
// The underlay editor window 下絵編集: a maximised modal dialog of the palette picPalette (guide, the
// eight palette buttons, the frames 補正 and 表示 with the view toolbar) and picBack with the view
// picMain and its scroll bars, under the menus ファイル and 表示. It hands its events to the
// ShitaeEditor, shows what that sets, and draws the rubber shapes over the view.
#include <QDialog>
#include <QImage>
#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/forms/canvas_widget.h"
#include "platform/forms/ribbon_button.h"
#include "platform/prompt.h"
#include "underlay/shitae_call.h"
#include "underlay/shitae_editor.h"
#include "underlay/shitae_image_work.h"
#include "underlay/shitae_view.h"

class QAction;
class QGroupBox;
class QLabel;
class QScrollBar;
class QSplitter;
class QToolBar;

namespace underlay {

struct ShitaeWindowSetup {
    platform::Prompt& prompt;
    std::filesystem::path programFolder;  // the palette's background picture
    std::string jouUnit = "帖";
    // The image sources and corrections; none: NoImageWork.
    ShitaeImageWork* work = nullptr;
};

class frmShitae final : public QDialog, public ShitaeView, public ShitaeDialog {
    Q_OBJECT

  public:
    frmShitae(const ShitaeWindowSetup& setup, QWidget* owner = nullptr);
    ~frmShitae() override;

    ShitaeEditor& Editor() { return editor_; }

    // ShitaeDialog: the public members.
    void ShitaeType(int16_t kind) override { editor_.ShitaeType(kind); }
    void PostMsg(editor::ShitaeStart command) override { editor_.PostMsg(command); }
    void SetPicture(const QImage& picture, int32_t left, int32_t top) override {
        editor_.SetPicture(picture, left, top);
    }
    void ShowModal() override;
    bool Cancel() const override { return editor_.Cancel(); }
    QImage GetPicture() const override { return editor_.GetPicture(); }
    void GetRect(int32_t& left, int32_t& top, int32_t& width, int32_t& height) const override {
        editor_.GetRect(left, top, width, height);
    }

    // ShitaeView.
    platform::Canvas& MainCanvas() override { return picMain->Canvas(); }
    void ShowPalette() override;
    void ShowShapes() override;
    void ShowScrollValues(int16_t horizontal, int16_t vertical) override;
    void HideWindow() override { done(editor_.Cancel() ? Rejected : Accepted); }

    // A point of the view in underlay units, from a position in picMain's pixels.
    QPointF UnitsAt(QPointF pixel) const;
    // The pixel of picMain at a point in underlay units.
    QPointF PixelAt(double x, double y) const;

    QSplitter* SSSplitter1 = nullptr;
    QWidget* picPalette = nullptr;
    QLabel* lblGuide = nullptr;
    std::array<platform::RibbonButton*, kShitaeButtons> SSRibbon1{};
    QGroupBox* fraPalette0 = nullptr;
    QGroupBox* fraPalette2 = nullptr;
    QToolBar* tbrPalette = nullptr;
    QWidget* picBack = nullptr;
    platform::CanvasWidget* picMain = nullptr;
    QScrollBar* HScroll1 = nullptr;
    QScrollBar* VScroll1 = nullptr;
    QAction* mnuFile_SaveAs = nullptr;
    QAction* mnuFile_SelectSource = nullptr;
    QAction* mnuVis_Fit = nullptr;
    std::array<QAction*, 2> mnuVis_Zoom{};
    QAction* mnuVis_AreaZoom = nullptr;

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

  private:
    void BuildMenus();
    QWidget* BuildPalette(const std::filesystem::path& programFolder);
    QWidget* BuildView();
    void PaintShapes(QPainter& painter);
    QAction* ToolbarButton(std::string_view key) const;

    NoImageWork noWork_;
    ShitaeEditor editor_;
};

}  // namespace underlay
