/*
 * Lets the user switch the depth effect and shading and set two depth values by slider, each
 * slider paired with a hidden text field. A slider move writes its field; text put into the field
 * moves the slider with its signals blocked, so the two never chase each other. The getters read
 * the sliders and check boxes, so the host gets numbers inside the slider ranges whatever a field
 * holds. The test button reaches the host only after SetForm has named it.
 */
#include "threed/scene_assembly/forms/view_settei_form.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScreen>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <cmath>
#include <optional>
#include <string>

#include "platform/number_text.h"
#include "platform/numbers.h"

namespace threed {
namespace {

struct DepthSliderRange {
    int minimum;
    int maximum;
    const char* left;
    const char* right;
};
// Index 0 is the beginning and 1 the distance, here and in the setters and getters. The ranges
// also clamp: a beginning of 9000 becomes 7000.
constexpr std::array<DepthSliderRange, 2> kDepthSliders{{{3000, 7000, "明", "暗"}, {500, 10000, "強", "弱"}}};
constexpr int kDepthSmallStep = 50;
constexpr int kDepthLargeStep = 500;

void CentreEffects(QWidget& w) {
    if (const QScreen* s = QGuiApplication::primaryScreen())
        w.move(s->availableGeometry().center() - w.rect().center());
}

}  // namespace

ViewSetteiForm::ViewSetteiForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle("効果");
    setObjectName("ViewSetteiForm");
    auto* frame = new QGroupBox(this);
    depth_ = new QCheckBox("デプス効果を使う", frame);
    auto* grid = new QGridLayout(frame);
    grid->addWidget(depth_, 0, 0, 1, 3);
    for (size_t i = 0; i < kDepthSliders.size(); ++i) {
        const DepthSliderRange& r = kDepthSliders[i];
        auto* s = new QSlider(Qt::Horizontal, frame);
        s->setObjectName(QString("Slider%1").arg(i));
        s->setRange(r.minimum, r.maximum);
        s->setSingleStep(kDepthSmallStep);
        s->setPageStep(kDepthLargeStep);
        s->setMinimumWidth(220);
        sliders_[i] = s;
        labels_[2 * i] = new QLabel(r.left, frame);
        labels_[2 * i + 1] = new QLabel(r.right, frame);
        auto* mirror = new QLineEdit(frame);
        mirror->setObjectName(QString("Text%1").arg(i));
        mirror->hide();
        mirror->installEventFilter(this);
        mirrors_[i] = mirror;
        const int row = static_cast<int>(i) + 1;
        grid->addWidget(labels_[2 * i], row, 0);
        grid->addWidget(s, row, 1);
        grid->addWidget(labels_[2 * i + 1], row, 2);
        connect(s, &QSlider::valueChanged, this, [mirror](int v) { mirror->setText(QString::number(v)); });
        connect(mirror, &QLineEdit::textChanged, this, [s](const QString& text) {
            // Text that gives no number, or one of 1e9 and beyond, leaves the slider where it is;
            // the bound keeps the value within 32 bits before rounding. "90000" in the second
            // mirror puts its slider at 10000 while the text stays "90000".
            const std::optional<double> v = platform::WholeNumberText(text.toStdString());
            // The slider stays quiet, or its mirror would take the clamped value while being typed in.
            if (v && std::isfinite(*v) && std::fabs(*v) < 1e9) {
                const QSignalBlocker quiet(s);
                s->setValue(platform::Round32(*v));
            }
        });
    }
    shade_ = new QCheckBox("シェーディングをおこなう", this);
    testButton_ = new QPushButton("ﾃｽﾄ表示", this);
    okButton_ = new QPushButton("OK", this);
    cancelButton_ = new QPushButton("ｷｬﾝｾﾙ", this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(testButton_);
    buttons->addStretch();
    buttons->addWidget(okButton_);
    buttons->addWidget(cancelButton_);
    auto* all = new QVBoxLayout(this);
    all->addWidget(frame);
    all->addWidget(shade_);
    all->addLayout(buttons);
    connect(depth_, &QCheckBox::toggled, this, [this] { DepthChanged(); });
    connect(okButton_, &QPushButton::clicked, this, [this] {
        ok_ = true;
        hide();
        accept();
    });
    connect(cancelButton_, &QPushButton::clicked, this, [this] {
        hide();
        reject();
    });
    connect(testButton_, &QPushButton::clicked, this, [this] {
        // Set before the call, so the owner can already read it inside DepthPreview; without an
        // owner the press is merely recorded.
        test_ = true;
        if (owner_ != nullptr)
            owner_->DepthPreview(GetDepthMode(), GetDepthBegin(), GetDepthDist(), GetShadeMode());
    });
    // setRange moved the sliders before they were connected, so the mirrors are still empty; they
    // start as "3000" and "500".
    for (size_t i = 0; i < mirrors_.size(); ++i) mirrors_[i]->setText(QString::number(sliders_[i]->value()));
    DepthChanged();
    adjustSize();
    CentreEffects(*this);
}

void ViewSetteiForm::SetDepthMode(int16_t flag) {
    depth_->setChecked(flag != 0);
}

void ViewSetteiForm::SetDepthBegin(int32_t value) {
    sliders_[0]->setValue(value);
    // Written by hand because valueChanged stays silent when the value does not change: with
    // "9000" typed and the slider held at 7000, setting 7000 would otherwise leave "9000" in the
    // mirror.
    mirrors_[0]->setText(QString::number(sliders_[0]->value()));
}

void ViewSetteiForm::SetDepthDist(int32_t value) {
    sliders_[1]->setValue(value);
    mirrors_[1]->setText(QString::number(sliders_[1]->value()));
}

void ViewSetteiForm::SetShadeMode(int16_t flag) {
    shade_->setChecked(flag != 0);
}

void ViewSetteiForm::DepthChanged() {
    const bool on = depth_->isChecked();
    for (QSlider* s : sliders_) s->setEnabled(on);
    for (QLabel* l : labels_) l->setEnabled(on);
}

// Swallows, with a beep, key presses a number cannot use: after "12.5" a second point is refused.
// Pasted text is not filtered here; the textChanged handler judges it.
bool ViewSetteiForm::eventFilter(QObject* watched, QEvent* event) {
    auto* mirror = qobject_cast<QLineEdit*>(watched);
    if (mirror != nullptr && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        // Control keys and the space, digits, and one decimal point.
        const bool control = text.isEmpty() || text.at(0).unicode() <= 32;
        const bool digit = !control && text.size() == 1 && text.at(0) >= '0' && text.at(0) <= '9';
        const bool point = !control && text == "." && !mirror->text().contains('.');
        if (!control && !digit && !point) {
            QApplication::beep();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace threed
