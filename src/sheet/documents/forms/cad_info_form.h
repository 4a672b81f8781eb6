#pragma once
// CADInfoForm "ＣＡＤデバッグ情報": the developers' list of the sheet layer table's slots with their entry
// counts ("削除" for a free slot), taken when the window is made. "表示" opens the current row's layer in
// the sheet window as a print-form page of a book of its own, so the user's print forms stay; "Command1"
// runs the data check over every slot.
#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "model/sheet_indices.h"
#include "model/sheet_store.h"
#include "sheet/engine/sheet_layer_check.h"

class QPushButton;
class QStatusBar;
class QTableWidget;

namespace sheet {

// The book "表示" puts the layer into, removed again with its page afterwards; never one that exists.
inline constexpr std::string_view kCadInfoBook = "ＣＡＤ情報";

class CADInfoForm final : public QDialog {
    Q_OBJECT

  public:
    // showPage: the sheet window in its print-form mode on the book's page of the layer, shown modally
    // over owner and unloaded; none: "表示" does nothing.
    using ShowPage =
        std::function<void(const std::string& book, model::SheetLayerIndex layer, QWidget* owner)>;
    CADInfoForm(model::SheetStore& store, ShowPage showPage, QWidget* parent = nullptr);

    QTableWidget* Grid() const { return grid_; }
    QPushButton* ShowButton() const { return show_; }
    QPushButton* CheckButton() const { return check_; }
    // What the last "Command1" found, one per slot.
    const std::vector<SheetLayerCheck>& LastCheck() const { return checks_; }

  private:
    void ShowLayer();
    void CheckLayers();

    model::SheetStore& store_;
    ShowPage showPage_;
    QTableWidget* grid_ = nullptr;
    QPushButton* show_ = nullptr;
    QPushButton* check_ = nullptr;
    QStatusBar* status_ = nullptr;
    std::vector<SheetLayerCheck> checks_;
};

}  // namespace sheet
