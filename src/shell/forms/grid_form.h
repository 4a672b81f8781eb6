#pragma once
// "グリッド": the plan's grid types, a tool window that stays on top of the plan window while the user
// goes on working there. The module box chooses or types a type, ten toggles switch its subdivisions,
// "基点" shows the base points, which are added and removed by clicking on the plan. Every way of
// closing writes back (GridTable) and brings the pitch, the snap-step label and buttons in line.
#include <QWidget>
#include <array>

#include "editor/grid_base_state.h"
#include "shell/grid_table.h"
#include "shell/plan_window.h"

class QComboBox;
class QGroupBox;
class QListWidget;
class QPushButton;
class QToolButton;

namespace shell {

class GridForm : public QWidget, public editor::GridBaseDialog {
    Q_OBJECT

  public:
    // Loads the dialog on the current grid type; `owner` is the plan window.
    GridForm(PlanWindow& window, QWidget* owner);
    ~GridForm() override;

    void SetCurGrid(int16_t type);
    void SetNewBase(int32_t x, int32_t y) override;
    // Writes back and closes; the file-open command's unload does the same.
    void CloseAndWriteBack();

    const GridTable& Table() const { return table_; }
    QComboBox* ModuleBox() const { return combo_; }
    QToolButton* Toggle(int divisor) const { return toggles_[static_cast<size_t>(divisor - 1)]; }
    QListWidget* DivisionList() const { return divisions_; }
    QListWidget* BasePointList() const { return basePoints_; }
    QToolButton* BasePanel() const { return basePanel_; }
    QPushButton* ConfirmButton() const { return confirm_; }
    QPushButton* NewBaseButton() const { return newBase_; }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void FillModules();
    void ChooseModule(int index);
    void ModuleTyped(const QString& text);
    void Toggled(int divisor, bool pressed);
    void RefreshDivisionPage();
    void RefreshBasePointList();
    void ApplyView();
    void Confirm();

    PlanWindow& w_;
    GridTable table_;
    bool typing_ = false;
    bool refreshing_ = false;
    bool closed_ = false;
    QComboBox* combo_ = nullptr;
    QToolButton* basePanel_ = nullptr;
    QPushButton* confirm_ = nullptr;
    QGroupBox* divisionFrame_ = nullptr;
    std::array<QToolButton*, kGridToggleCount> toggles_{};
    QListWidget* divisions_ = nullptr;
    QWidget* basePage_ = nullptr;
    QListWidget* basePoints_ = nullptr;
    QPushButton* newBase_ = nullptr;
    QPushButton* changeBase_ = nullptr;
    QPushButton* deleteBase_ = nullptr;
};

}  // namespace shell
