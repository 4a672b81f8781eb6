#pragma once
// "背景": the bitmap painted behind the model in place of the sky, a name under the texture root, on
// while its box is checked. The opening window sets the name, shows the window and reads it back.
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace threed {

class BackForm : public QDialog {
    Q_OBJECT

  public:
    using Chooser = std::function<std::optional<std::string>(QWidget* owner, const std::string& initial)>;
    BackForm(std::filesystem::path textureRoot, Chooser choose, QWidget* parent = nullptr);

    bool GetOK() const { return ok_; }
    void SetName(const std::string& name) { name_ = name; }
    // The bitmap's full name while the box is checked, else "".
    std::string GetName() const;

    QCheckBox* CheckBox() const { return check_; }
    QLabel* Picture() const { return picture_; }
    QLineEdit* NameBox() const { return nameBox_; }
    QPushButton* OkButton() const { return okButton_; }
    QPushButton* CancelButton() const { return cancelButton_; }

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Refresh();
    void Checked(bool on);
    void ChooseBitmap();

    std::filesystem::path root_;
    Chooser choose_;
    std::string name_;
    bool ok_ = false;
    bool remembered_ = false;
    bool missing_ = false;
    QCheckBox* check_ = nullptr;
    QLabel* picture_ = nullptr;
    QLineEdit* nameBox_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};

}  // namespace threed
