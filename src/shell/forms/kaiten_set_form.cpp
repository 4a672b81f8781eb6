/*
 * Takes a rotation angle in degrees and hands it on in radians. Typed text, a clicked preset and
 * SetKakudo all write to the same box, whose change handler parses the text into kakudo_ and
 * enables or disables the OK button. ShowModal returns ok_, which the OK button sets, and GetRad
 * converts the kept angle.
 */
#include "shell/forms/kaiten_set_form.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <array>
#include <cmath>
#include <functional>

#include "platform/forms/key_filter.h"
#include "shell/dialog_keys.h"
#include "shell/forms/twips.h"
#include "shell/single_text.h"

namespace shell {
namespace {

// A label that acts on a click.
class ClickLabel : public QLabel {
  public:
    ClickLabel(const QString& text, QWidget* parent, std::function<void()> onClick)
        : QLabel(text, parent), onClick_(std::move(onClick)) {}

  protected:
    void mousePressEvent(QMouseEvent*) override { onClick_(); }

  private:
    std::function<void()> onClick_;
};

}  // namespace

KaitenSetForm::KaitenSetForm(QWidget* parent) : QDialog(parent) {
    setObjectName("KaitenSetForm");
    setWindowTitle("回転角度設定");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(Twips(4515), Twips(2235));
    SetBackColor(this, 0xC0FFC0);

    auto* title = new QLabel("角度", this);
    PlaceTwips(title, 2490, 450, 765, 285);
    title->setFrameShape(QFrame::Box);
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet("color: white; background: #000080;");
    box_ = new QLineEdit(this);
    box_->setObjectName("Text1");
    box_->setAlignment(Qt::AlignRight);
    PlaceTwips(box_, 3270, 450, 825, 285);
    auto* degree = new QLabel("°", this);
    degree->move(Twips(4140), Twips(480));

    // Each entry holds the label's x and y in twips and the angle it enters. "270°" at (150, 930)
    // lies left of the dial, whose circle begins at x = 660.
    const std::array<std::pair<const char*, std::array<int, 3>>, 4> presets = {{{"0°", {1170, 150, 0}},
                                                                                {"９０°", {1950, 960, 90}},
                                                                                {"180°", {1080, 1800, 180}},
                                                                                {"270°", {150, 930, 270}}}};
    for (size_t i = 0; i < presets.size(); ++i) {
        const auto& [caption, where] = presets[i];
        const int angle = where[2];
        auto* label = new ClickLabel(caption, this, [this, angle] { box_->setText(QString::number(angle)); });
        label->move(Twips(where[0]), Twips(where[1]));
        presets_[i] = label;
    }

    okButton_ = new QPushButton("ＯＫ", this);
    okButton_->setObjectName("Command1_0");
    PlaceTwips(okButton_, 2100, 1710, 1035, 375);
    auto* cancel = new QPushButton("ｷｬﾝｾﾙ", this);
    cancel->setObjectName("Command1_1");
    PlaceTwips(cancel, 3330, 1710, 1035, 375);

    platform::FilterKeys(box_, AngleBoxKey);
    // Text that is no number leaves kakudo_ at the last angle that could be parsed and disables
    // OK, so that older angle cannot be confirmed.
    connect(box_, &QLineEdit::textChanged, this, [this](const QString& text) {
        const std::optional<float> v = ParseSingle(text.toStdString());
        if (v) kakudo_ = *v;
        okButton_->setEnabled(v.has_value());
    });
    connect(okButton_, &QPushButton::clicked, this, [this] {
        // The sign does not matter: -90 is confirmed like 90. With 0 the dialog still closes
        // through accept(), but ShowModal returns false.
        ok_ = std::abs(kakudo_) > 0.001f;
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Done after the connection, so the handler runs for this first text and sets the OK button to
    // match.
    box_->setText(QString::fromStdString(SingleText(kakudo_)));
}

void KaitenSetForm::SetKakudo(float degrees) {
    // Stored directly as well, because an unchanged text triggers no handler. When the text does
    // change, the handler parses it back, so the kept angle is the one shown.
    kakudo_ = degrees;
    box_->setText(QString::fromStdString(SingleText(degrees)));
}

float KaitenSetForm::GetRad() const {
    // 4 * atan(1) is pi, so 90 degrees gives 0.5 * pi, about 1.5708. The sum is done in double and
    // narrowed at the end.
    return static_cast<float>(kakudo_ / 180.0 * 4 * std::atan(1.0));
}

bool KaitenSetForm::ShowModal() {
    exec();
    return ok_;
}

// Selects the whole angle on showing, so the first key typed replaces it.
void KaitenSetForm::showEvent(QShowEvent* event) {
    box_->selectAll();
    box_->setFocus();
    QDialog::showEvent(event);
}

void KaitenSetForm::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter p(this);
    // The circle spans x 660 to 1845 and y 480 to 1635 in twips. The two axes cross at (1260,
    // 1050), near its centre, and reach a little beyond the rim.
    p.drawEllipse(Twips(660), Twips(480), Twips(1185), Twips(1155));
    p.drawLine(Twips(570), Twips(1050), Twips(1950), Twips(1050));
    p.drawLine(Twips(1260), Twips(330), Twips(1260), Twips(1770));
}

}  // namespace shell
