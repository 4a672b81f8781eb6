#pragma once
// "環境設定": every environment setting on eight tab pages with their previews. "ＯＫ" writes the file
// and clears Cancel; "規定値に戻す" shows the defaults and, on "ＯＫ" only, empties the eight sections
// before the values are written, so that "キャンセル" leaves the file as it was.
#include <QDialog>
#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/prompt.h"
#include "shell/env_controls.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace shell {

// The system colour dialog preset with a colour: the colour it holds when it closes, the preset when
// cancelled; none when it fails.
using ColourPicker = std::function<std::optional<platform::Color>(platform::Color preset)>;

class dlgSetEnv : public QDialog {
    Q_OBJECT

  public:
    // The font names without vertical faces; the dialog reads and writes programFolder's kestrum.ini.
    dlgSetEnv(const std::filesystem::path& programFolder, std::vector<std::string> fontNames,
              platform::Prompt& prompt, QWidget* parent = nullptr);

    // True until "ＯＫ".
    bool Cancel() const { return cancel_; }
    void SetColourPicker(ColourPicker picker) { pickColour_ = std::move(picker); }

    void LoadEnvControls();
    // The values of the controls, as "ＯＫ" writes them.
    EnvControls Controls() const;

    // The controls, for the tests that drive the dialog.
    struct FontPage {
        QLabel* faceLabel = nullptr;
        QListWidget* fontList = nullptr;
        QLabel* styleLabel = nullptr;
        QListWidget* styleList = nullptr;
        QLineEdit* sizeBox = nullptr;
        QListWidget* sizeList = nullptr;
        QCheckBox* strike = nullptr;
        QCheckBox* under = nullptr;
        QLabel* fore = nullptr;
        QPushButton* foreButton = nullptr;
        QLabel* back = nullptr;
        QPushButton* backButton = nullptr;
        QLabel* sample = nullptr;
    };
    QTabWidget* Tabs() const { return tabs_; }
    const FontPage& Font(int page) const { return fonts_[static_cast<size_t>(page)]; }
    QLabel* GridSwatch(int row) const { return grid_[static_cast<size_t>(row)]; }
    QPushButton* GridButton(int row) const { return gridButtons_[static_cast<size_t>(row)]; }
    QLabel* GridPicture() const { return gridPicture_; }
    QCheckBox* TateguWhite() const { return tateguWhite_; }
    QCheckBox* KaidanAllow() const { return kaidanAllow_; }
    QCheckBox* SunpouNoVal() const { return sunpouNoVal_; }
    QRadioButton* SunpouOption(int style) const { return sunpouTypes_[static_cast<size_t>(style)]; }
    QLabel* SunpouPicture() const { return sunpouPicture_; }
    QComboBox* SetList() const { return setList_; }
    QRadioButton* ByougaOption(int i) const { return byouga_[static_cast<size_t>(i)]; }
    QCheckBox* Yukamoyou() const { return yukamoyou_; }
    QCheckBox* Tatamimoyou() const { return tatamimoyou_; }
    QRadioButton* SizeOption(int i) const { return roomNameSize_[static_cast<size_t>(i)]; }
    QRadioButton* JouOption(int i) const { return jou_[static_cast<size_t>(i)]; }
    QCheckBox* RoomLabel() const { return roomLabel_; }
    QCheckBox* RoomLabelWaku() const { return roomLabelWaku_; }
    QLabel* RoomLabelColour() const { return roomLabelColour_; }
    QPushButton* RoomLabelButton() const { return roomLabelButton_; }
    QLabel* BukkenLabel() const { return bukken_; }
    QPushButton* BukkenButton() const { return bukkenButton_; }
    QCheckBox* BackupAuto() const { return backupAuto_; }
    QLineEdit* MinutesBox() const { return minutes_; }
    QPushButton* ResetButton() const { return reset_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancelButton_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* MakeFontPage(int page);
    QWidget* MakeGridPage();
    QWidget* MakeTateguPage();
    QWidget* MakeKaidanPage();
    QWidget* MakeSunpouPage();
    QWidget* MakeRoomPage();
    QWidget* MakeSavePage();
    QLabel* Swatch(QWidget* page, int x, int y);
    QPushButton* PickButton(QWidget* page, int x, int y, QLabel* swatch, std::function<void()> after);
    void ShowControls(const EnvControls& c);
    void ShowFont(int page, const EnvFontControls& f);
    EnvFontControls FontOf(int page) const;
    void DrawFontSample(int page);
    void DrawGridPreview();
    void DrawTateguPreview();
    void DrawKaidanPreview();
    void DrawSunpouPreview();
    void DrawRoomPreview();
    void EnableLabelControls();
    void MinutesLeft();
    void Reset();
    void Ok();

    std::filesystem::path programFolder_;
    std::filesystem::path file_;
    std::vector<std::string> fontNames_;
    std::vector<std::string> sets_;
    platform::Prompt& prompt_;
    ColourPicker pickColour_;
    bool cancel_ = true;
    bool clearOnOk_ = false;
    // The stored set name, written back while no list entry is chosen.
    std::string storedSet_;
    std::string minutesKept_;

    QTabWidget* tabs_ = nullptr;
    std::array<FontPage, 2> fonts_{};
    std::array<QLabel*, 4> grid_{};
    std::array<QPushButton*, 4> gridButtons_{};
    QLabel* gridPicture_ = nullptr;
    QCheckBox* tateguWhite_ = nullptr;
    QLabel* tateguPicture_ = nullptr;
    QCheckBox* kaidanAllow_ = nullptr;
    QLabel* kaidanPicture_ = nullptr;
    QCheckBox* sunpouNoVal_ = nullptr;
    std::array<QRadioButton*, kEnvSunpouTypes> sunpouTypes_{};
    QButtonGroup* sunpouGroup_ = nullptr;
    QLabel* sunpouPicture_ = nullptr;
    QComboBox* setList_ = nullptr;
    std::array<QRadioButton*, kEnvByougaTypes> byouga_{};
    QButtonGroup* byougaGroup_ = nullptr;
    QCheckBox* yukamoyou_ = nullptr;
    QCheckBox* tatamimoyou_ = nullptr;
    std::array<QRadioButton*, kEnvRoomNameSizes> roomNameSize_{};
    QButtonGroup* sizeGroup_ = nullptr;
    std::array<QRadioButton*, 2> jou_{};
    QButtonGroup* jouGroup_ = nullptr;
    QCheckBox* roomLabel_ = nullptr;
    QCheckBox* roomLabelWaku_ = nullptr;
    QLabel* roomLabelCaption_ = nullptr;
    QLabel* roomLabelColour_ = nullptr;
    QPushButton* roomLabelButton_ = nullptr;
    QLabel* roomPicture_ = nullptr;
    QLabel* bukken_ = nullptr;
    QPushButton* bukkenButton_ = nullptr;
    QCheckBox* backupAuto_ = nullptr;
    QLineEdit* minutes_ = nullptr;
    QPushButton* reset_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};

// Shows a new dialog modally; true when it closed with "ＯＫ".
bool RunEnvironmentDialog(const std::filesystem::path& programFolder, std::vector<std::string> fontNames,
                          platform::Prompt& prompt, QWidget* parent);

}  // namespace shell
