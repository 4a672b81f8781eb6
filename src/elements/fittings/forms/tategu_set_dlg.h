#pragma once
// TateguSetDlg ("建具属性設定"): the picture of every fitting kind of the catalogue, edited on the work
// copy Temp建具リスト, the area from which a fitting is deducted from the wall area, and whether
// designation labels show for all fittings or for those on the outer perimeter only. "OK" and
// "更新(&A)" write the copy back and save the two settings when they changed; "キャンセル" only hides.
// The copy goes with the dialog.
#include <QDialog>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "elements/fittings/tategu_work_list.h"
#include "platform/prompt.h"
#include "platform/settings_store.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace platform {
class CanvasWidget;
}

namespace fittings {

struct TateguSetContext {
    std::filesystem::path engineDbPath;
    std::filesystem::path programFolder;
    std::filesystem::path dataFolder;
    platform::SettingsStore& settings;
    platform::Prompt& prompt;
    // The texture browser: a picture name, none when cancelled. A file chooser over the program
    // folder when not given.
    std::function<std::optional<std::string>(const std::string& initial)> choosePicture;
};

// The settings the dialog edits.
inline constexpr std::string_view kKetujoApp = "BRASKO2";
inline constexpr std::string_view kKetujoSection = "TateguZokusei";
inline constexpr std::string_view kKetujoKey = "KetujoMenseki";
inline constexpr std::string_view kKosyouApp = "BRASKOPRO";
inline constexpr std::string_view kKosyouSection = "Heimen";
inline constexpr std::string_view kKosyouKey = "TateguKosyou";

// The icon of a fitting kind id: that of its fitting type (ids above 256 as the id less 256).
int TateguIconOf(int32_t kindId);

class TateguSetDlg : public QDialog {
    Q_OBJECT

  public:
    // Loads: the work copy, the tree, node "A1", the settings. A database or work copy that cannot
    // be opened or made leaves OpenStatus() with the reason and the dialog empty.
    explicit TateguSetDlg(TateguSetContext context, QWidget* parent = nullptr);
    // Unloads: the work copy is dropped.
    ~TateguSetDlg() override;

    const platform::Status& OpenStatus() const { return openStatus_; }
    bool Cancel() const { return cancel_; }
    float ThresholdArea() const { return thresholdArea_; }

    // ---- Procedures and handlers ----
    void SetupTateguTree();
    void DrawTateguPicture(const std::string& name);
    void LoadSaveSettings(int mode);
    void TateguTree_NodeClick(QTreeWidgetItem* node);
    void Command2_Click();
    void Command1_Click(int index);  // 0 OK, 1 キャンセル, 2 更新(&A)
    void Command3_Click();
    void AreaText_LostFocus();

    // Esc presses "キャンセル"; the window frame unloads with Cancel as it stands.
    void reject() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildControls();
    void ShowMessage();
    bool CommitEdits();
    std::optional<std::string> ChoosePictureFile(const std::string& initial);

    TateguSetContext context_;
    std::unique_ptr<TateguWorkList> work_;
    platform::Status openStatus_;
    std::vector<TateguListRow> rows_;
    int currentRow_ = -1;  // of rows_: the record Data1 stands on
    bool cancel_ = true;
    float thresholdArea_ = 0;
    bool settingsChanged_ = false;
    bool settingArea_ = false;  // the Tag "-1" of AreaText
    std::string areaRestore_;   // the Tag of AreaText while it has the focus

    QTabWidget* tab_ = nullptr;
    QTreeWidget* tree_ = nullptr;
    QLabel* label2_ = nullptr;
    platform::CanvasWidget* picture_ = nullptr;
    QPushButton* command2_ = nullptr;
    QLineEdit* areaText_ = nullptr;
    QPushButton* command3_ = nullptr;
    std::array<QRadioButton*, 2> options_{};
    std::array<QPushButton*, 3> command1_{};
};

}  // namespace fittings
