#pragma once
// mdiMainForm: the launcher's maximised window. A side panel of ribbons (新規作成, 開く, 前回の続き, 終了
// and the hidden トップ), the converter button, the top link and the banner; beside it one page at a
// time: the top page, the new-plan page and the property browser. Every program runs through the
// chain, with this window hidden meanwhile.
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QStackedWidget>
#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include "launcher/program_chain.h"
#include "platform/forms/ribbon_button.h"
#include "platform/prompt.h"
#include "platform/settings_store.h"

class QButtonGroup;

namespace launcher {

class ChoicePage;
class frmOpen;

struct LauncherContext {
    std::filesystem::path programFolder;
    ProcessStarter& starter;
    platform::Prompt& prompt;
    const platform::SettingsStore& settings;
};

// A label that reports the pointer and a click: the top link and the banner.
class ClickLabel : public QLabel {
    Q_OBJECT

  public:
    using QLabel::QLabel;

  Q_SIGNALS:
    void Hovered();
    void Clicked();

  protected:
    void enterEvent(QEnterEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// The side panel: its colour and the background picture of the program folder.
class SidePanel : public QWidget {
    Q_OBJECT

  public:
    SidePanel(const std::filesystem::path& programFolder, QWidget* parent);
    // The background picture of the program folder at the panel's top left; a missing or unreadable
    // picture leaves the panel in its colour.
    void PaintLauncherBackground();

  Q_SIGNALS:
    void PointerMoved();
    void Resized();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    std::filesystem::path programFolder_;
    QPixmap background_;
};

class mdiMainForm : public QMainWindow, public ChainWindow {
    Q_OBJECT

  public:
    explicit mdiMainForm(const LauncherContext& context, QWidget* parent = nullptr);
    ~mdiMainForm() override;

    void HideForChain() override;
    void ShowAfterChain() override;

    // Runs a line through the chain with this window hidden; returns with it shown.
    void RunChainLine(std::string line);
    // After the editor started from a page: the top page, the property root afresh, a rescue offered.
    void AfterEditorRun();
    bool RescueBackupPlan();

    // "frmTop", "frmNew", "frmOpen", or "" for none.
    void ShowPage(const QString& name);
    // SSRibbon1(index) set down by code.
    void PressRibbon(int index);
    // The ribbon under the pointer red, every other black; the top link and the banner frame plain.
    void SSRibbon_Reset(const QWidget* over);
    void ContinueLastEdit();
    void Image1_Click();

    const std::filesystem::path& ProgramFolder() const { return context_.programFolder; }

    const std::filesystem::path& BukkenRoot() const { return bukkenRoot_; }
    void ReadBukkenRoot();
    platform::Prompt& Prompt() { return context_.prompt; }

    platform::RibbonButton* SSRibbon1(int index) { return ribbons_[static_cast<size_t>(index)]; }
    QPushButton* cmdConvert() { return convert_; }
    QLabel* lblTop() { return lblTop_; }
    ChoicePage* frmTop() { return top_; }
    ChoicePage* frmNew() { return new_; }
    // Made the first time it is shown.
    frmOpen* Open();
    // The page shown, or nullptr when none is.
    QWidget* VisiblePage() const;

  protected:
    void showEvent(QShowEvent* event) override;
    // Leaving the window leaves no ribbon marked.
    void changeEvent(QEvent* event) override;

  private:
    void RibbonDown(int index);
    void NewPlanChosen(int choice);
    void TopChosen(int choice);
    void LayOutPanel();

    LauncherContext context_;
    std::filesystem::path bukkenRoot_;
    SidePanel* panel_;
    std::array<platform::RibbonButton*, 5> ribbons_{};
    QButtonGroup* ribbonGroup_;
    QPushButton* convert_;
    ClickLabel* lblTop_;
    ClickLabel* image1_;
    QWidget* shape1_;
    QStackedWidget* pages_;
    QWidget* none_;
    ChoicePage* top_;
    ChoicePage* new_;
    frmOpen* open_ = nullptr;
    bool topShown_ = false;
    bool updateBusy_ = false;
};

}  // namespace launcher
