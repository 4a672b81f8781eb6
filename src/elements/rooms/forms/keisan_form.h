#pragma once
// "計算式エディタ": one formula line edited with the formula language's symbols offered by category,
// their descriptions, and buttons for the operators. "OK" sets the OK flag; both buttons hide it.
#include <QDialog>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "summary/formula_tables.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;

namespace rooms {

class KeisanForm : public QDialog {
    Q_OBJECT

  public:
    explicit KeisanForm(const summary::FormulaTables& tables, QWidget* parent = nullptr);

    bool GetOK() const { return ok_; }
    void SetText(const std::string& text);
    std::string GetText() const;
    // The family of symbols offered besides the common ones; read when the editor is shown.
    void SetMode(const std::string& mode);

    QRadioButton* Category(int i) const { return categories_[static_cast<size_t>(i)]; }
    QTreeWidget* SymbolTree() const { return tree_; }
    QLabel* Signature() const { return signature_; }
    QPlainTextEdit* Description() const { return description_; }
    QLineEdit* FormulaBox() const { return formula_; }
    QPushButton* Operator(int i) const { return operators_[static_cast<size_t>(i)]; }
    QPushButton* ClearButton() const { return clear_; }
    QPushButton* OkButton() const { return okButton_; }
    QPushButton* CancelButton() const { return cancelButton_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void FillSymbols(const std::string& tag);
    void SymbolClicked(const std::string& name);
    void Insert(const QString& text);

    const summary::FormulaTables& tables_;
    std::string mode_ = "g";
    std::string clicked_;
    bool ok_ = false;
    bool filled_ = false;
    std::array<QRadioButton*, 5> categories_{};
    QTreeWidget* tree_ = nullptr;
    QLabel* signature_ = nullptr;
    QPlainTextEdit* description_ = nullptr;
    std::array<QPushButton*, 12> operators_{};
    QPushButton* clear_ = nullptr;
    QLineEdit* formula_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};

// The command's editor: a new KeisanForm for each pass, shown modally.
std::optional<std::string> RunKeisanForm(const summary::FormulaTables& tables, const std::string& text,
                                         std::string_view mode, QWidget* parent);

}  // namespace rooms
