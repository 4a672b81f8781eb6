#pragma once
// "積算根拠": the estimation rows of the open plan (積算根拠一覧 of the engine database), read only, in a
// grid that fills the window. Nothing in the program opens it.
#include <QDialog>
#include <filesystem>

#include "platform/result.h"

class QTableView;
class QStandardItemModel;

namespace design_summary {

class SekisanKonkyoForm : public QDialog {
  public:
    explicit SekisanKonkyoForm(QWidget* parent = nullptr);

    // The rows of the view in the database; the grid stays empty when they cannot be read.
    platform::Status Bind(const std::filesystem::path& engineDbPath);
    QTableView* Grid() const { return grid_; }

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    QTableView* grid_ = nullptr;
    QStandardItemModel* rows_ = nullptr;
};

}  // namespace design_summary
