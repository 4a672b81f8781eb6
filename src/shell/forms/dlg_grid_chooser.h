#pragma once
// "描画設定": the settings a new drawing depends on, the grid module, the floor drawing and the look of
// room names. Both buttons write the room settings; the grid choice makes its type current at once.
// "環境設定を起動" asks for the full settings dialog afterwards.
#include <QDialog>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "model/grid_pitch.h"
#include "shell/grid_chooser.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace shell {

class dlgGridChooser : public QDialog {
    Q_OBJECT

  public:
    dlgGridChooser(const std::filesystem::path& programFolder, std::vector<std::string> fontNames,
                   model::GridState& grid, QWidget* parent = nullptr);

    bool SetEnvFlag() const { return setEnvFlag_; }
    // Selects the line of the module (the last of several); none leaves the selection.
    void Default(int16_t module);

    QListWidget* GridList() const { return gridList_; }
    QLabel* GridLabel() const { return gridLabel_; }
    QLabel* MadoriLabel() const { return madoriLabel_; }
    QRadioButton* Madori(int i) const { return madori_[static_cast<size_t>(i)]; }
    QComboBox* SetList() const { return setList_; }
    QComboBox* FontList() const { return fontList_; }
    QRadioButton* SizeOption(int i) const { return size_[static_cast<size_t>(i)]; }
    QRadioButton* JouOption(int i) const { return jou_[static_cast<size_t>(i)]; }
    QCheckBox* RoomLabel() const { return roomLabel_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* EnvButton() const { return env_; }

  private:
    QuickSettings Settings() const;
    void Finish(bool openEnv);

    std::filesystem::path file_;
    model::GridState& grid_;
    std::vector<std::string> fonts_;
    std::vector<std::string> sets_;
    QuickSettings stored_;
    bool setEnvFlag_ = false;
    std::array<QRadioButton*, 3> madori_{};
    QLabel* madoriLabel_ = nullptr;
    QListWidget* gridList_ = nullptr;
    QLabel* gridLabel_ = nullptr;
    QComboBox* setList_ = nullptr;
    QComboBox* fontList_ = nullptr;
    std::array<QRadioButton*, 2> size_{};
    std::array<QRadioButton*, 2> jou_{};
    QCheckBox* roomLabel_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* env_ = nullptr;
};

}  // namespace shell
