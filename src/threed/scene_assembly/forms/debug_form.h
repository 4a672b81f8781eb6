#pragma once
// "３次元", the part makers' window: loads a part file into the scene (or adds one), saves the scene,
// lists the loaded part's colour names with a texture file for each and applies them, and makes and
// reloads a test bitmap of every face under <program folder>/test. Nothing of the program opens it.
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "threed/model/model_files.h"

namespace threed {

class ColourNameModel;

class DebugForm : public QDialog {
    Q_OBJECT

  public:
    using Chooser = std::function<std::optional<std::string>(QWidget* owner, const std::string& initial)>;
    DebugForm(PartFiles files, Chooser choose, QWidget* parent = nullptr);
    ~DebugForm() override;

    // Rows 1.. of the grid: a colour name and the texture chosen for it.
    const std::vector<std::array<std::string, 2>>& Rows() const { return rows_; }
    QPushButton* Button(const char* name) const;  // Command1 .. Command6, Command2_0, Command2_1
    QLineEdit* ScaleBox() const { return scale_; }
    QTableView* Grid() const { return grid_; }
    // The grid's row event: the browser for the row's texture.
    void ChooseRow(int row);

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void Load(bool append);
    void Save();
    void Apply();
    void MakeBitmaps();
    void ReloadBitmaps();
    void ScaleEdited(const QString& text);
    void Unload();

    PartFiles files_;
    Chooser choose_;
    std::vector<std::array<std::string, 2>> rows_;
    ColourNameModel* model_ = nullptr;
    QLineEdit* scale_ = nullptr;
    QSpinBox* upDown_ = nullptr;
    QTableView* grid_ = nullptr;
    QLabel* picture_ = nullptr;
    bool unloaded_ = false;
};

}  // namespace threed
