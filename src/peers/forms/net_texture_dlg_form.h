#pragma once
// The prompt that asks whether a texture the plan names but the disk lacks is to be downloaded. The
// caller sets the name, shows the prompt modally and reads which button closed it.
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace peers {

class NetTextureDlgForm : public QDialog {
    Q_OBJECT

  public:
    // The buttons by their index: what the answers mean for further textures is the caller's.
    enum Answer : int16_t { AllYes = 0, Yes = 1, No = 2, AllNo = 3 };

    explicit NetTextureDlgForm(QWidget* parent = nullptr);
    ~NetTextureDlgForm() override;

    void Message(std::string_view name);
    int16_t ret() const { return Result; }
    // The prompt's text as it stands, CR LF and all.
    const std::string& Text() const { return text_; }
    QPushButton* Button(int16_t index) const { return buttons_[static_cast<size_t>(index)]; }

    int16_t Result = No;

  private:
    void Answered(int16_t index);
    void Centre();

    std::string text_;
    QLabel* label_ = nullptr;
    std::array<QPushButton*, 4> buttons_{};
    bool pointerSaved_ = false;
};

}  // namespace peers
