#pragma once
// "効果": the depth effect (on or off, where it begins and how far it reaches) and shading, set and read
// back by the window that opens it; "ﾃｽﾄ表示" asks that window for a preview with the values shown.
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <array>
#include <cstdint>

namespace threed {

// The window that receives the test request.
class DepthPreviewOwner {
  public:
    virtual ~DepthPreviewOwner() = default;
    virtual void DepthPreview(bool depthMode, int32_t depthBegin, int32_t depthDist, bool shadeMode) = 0;
};

class ViewSetteiForm : public QDialog {
    Q_OBJECT

  public:
    explicit ViewSetteiForm(QWidget* parent = nullptr);

    void SetDepthMode(int16_t flag);
    void SetDepthBegin(int32_t value);
    void SetDepthDist(int32_t value);
    void SetShadeMode(int16_t flag);
    void SetForm(DepthPreviewOwner* owner) { owner_ = owner; }
    bool GetDepthMode() const { return depth_->isChecked(); }
    int32_t GetDepthBegin() const { return sliders_[0]->value(); }
    int32_t GetDepthDist() const { return sliders_[1]->value(); }
    bool GetShadeMode() const { return shade_->isChecked(); }
    bool GetOK() const { return ok_; }
    bool GetTest() const { return test_; }
    // Elevations are not shaded: the box is locked while the flag is set.
    void SetRitumenMode(int16_t flag) { shade_->setEnabled(flag == 0); }

    QCheckBox* DepthBox() const { return depth_; }
    QCheckBox* ShadeBox() const { return shade_; }
    QSlider* Slider(int i) const { return sliders_[static_cast<size_t>(i)]; }
    QLineEdit* Mirror(int i) const { return mirrors_[static_cast<size_t>(i)]; }
    QLabel* SliderLabel(int i) const { return labels_[static_cast<size_t>(i)]; }  // 明, 暗, 強, 弱
    QPushButton* TestButton() const { return testButton_; }
    QPushButton* OkButton() const { return okButton_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void DepthChanged();

    QCheckBox* depth_ = nullptr;
    QCheckBox* shade_ = nullptr;
    std::array<QSlider*, 2> sliders_{};
    std::array<QLineEdit*, 2> mirrors_{};
    std::array<QLabel*, 4> labels_{};
    QPushButton* testButton_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    DepthPreviewOwner* owner_ = nullptr;
    bool ok_ = false;
    bool test_ = false;
};

}  // namespace threed
