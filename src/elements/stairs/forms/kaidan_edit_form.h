#pragma once
// The stairs dialog "階段情報変更": a preview of one stairs element in which a run or a turn is picked
// and its count typed, the cut line with its direction, the walking line reversed; written into the
// plan only by "設定".
#include <QDialog>
#include <array>
#include <functional>
#include <optional>

#include "elements/stairs/kaidan_edit.h"
#include "planview/plan_painters.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace platform {
class CanvasWidget;
}

namespace stairs {

struct KaidanEditLink {
    model::Plan& plan;
    model::FloorIndex floor = model::kFloor1;
    int16_t kabeWidth = 120;
    bool noArrow = false;
    std::function<void()> beep;
    std::function<void()> undoPoint;
};

class KaidanEditForm : public QDialog {
    Q_OBJECT

  public:
    explicit KaidanEditForm(KaidanEditLink link, QWidget* parent = nullptr);

    // Loads the working copies of the element and draws the preview; false when it is no stairs.
    bool SetCurData(model::ElementIndex element);

    const std::optional<KaidanEdit>& Working() const { return edit_; }
    platform::CanvasWidget* Picture1() const { return picture_; }
    QLineEdit* Text1() const { return text1_; }
    QPushButton* Reverse() const { return reverse_; }
    QCheckBox* Cut() const { return cut_; }
    QRadioButton* Option(int i) const { return options_[static_cast<size_t>(i)]; }
    QPushButton* Confirm() const { return confirm_; }
    QPushButton* CancelButton() const { return cancel_; }
    // The preview pixel of a plan point.
    QPoint PixelOf(model::Point p) const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    KaidanSideEnv Env() const { return {link_.plan, link_.floor, link_.kabeWidth}; }
    void RedrawPreview();
    void PreviewPressed(Qt::MouseButton button, QPoint pixel);
    void CommitText();
    void CutClicked();
    void OptionChosen(int index);
    void Store();

    KaidanEditLink link_;
    std::optional<KaidanEdit> edit_;
    planview::NoPainters none_;
    QString focusText_;
    double zoom_ = 1.0;
    double left_ = 0.0;
    double top_ = 0.0;
    platform::CanvasWidget* picture_ = nullptr;
    QLineEdit* text1_ = nullptr;
    QPushButton* reverse_ = nullptr;
    QCheckBox* cut_ = nullptr;
    std::array<QRadioButton*, 3> options_{};
    QPushButton* confirm_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

}  // namespace stairs
