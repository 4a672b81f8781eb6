/*
 * Shows a frameless progress window during long work and keeps the user out of the program
 * meanwhile. Construction disables the top-level windows and starts a timer that shows this one;
 * progress calls update the bar and let events through, and destruction enables the other windows
 * again.
 */
#include "shell/forms/wait_form.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>

#include "platform/forms/form_font.h"
#include "shell/progress_percent.h"

namespace shell {
namespace {

constexpr QSize kFormSize(300, 100);  // 4500 x 1500 twips

QLabel* MessageLabel(QWidget* parent, const QColor& colour, int top) {
    auto* label = new QLabel(parent);
    label->setFont(platform::FormFont("ＭＳ Ｐゴシック", 9.75, true));
    label->setAlignment(Qt::AlignCenter);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->setGeometry(10, top, kFormSize.width() - 20, 40);
    return label;
}

}  // namespace

WaitForm::WaitForm(QWidget* owner) : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName("WaitForm");
    setFixedSize(kFormSize);
    // The grey label is made first and sits one pixel lower, so the black one lies over it and the
    // grey shows as a shadow.
    Label2 = MessageLabel(this, QColor(128, 128, 128), 16);
    Label2->setObjectName("Label2");
    Label1 = MessageLabel(this, Qt::black, 15);
    Label1->setObjectName("Label1");
    SSPanel2 = new QProgressBar(this);
    SSPanel2->setObjectName("SSPanel2");
    SSPanel2->setRange(0, 100);
    SSPanel2->setValue(0);
    SSPanel2->setGeometry(20, 62, kFormSize.width() - 40, 18);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    // Work that ends before the delay is over never brings the window up, which avoids a flash.
    Timer1 = new QTimer(this);
    Timer1->setSingleShot(true);
    Timer1->setInterval(kShowDelayMs);
    connect(Timer1, &QTimer::timeout, this, [this] {
        if (!isVisible()) show();
    });
    Timer1->start();
    // Every window, this one included: a click on the wait window does nothing either.
    for (QWidget* window : QApplication::topLevelWidgets()) window->setEnabled(false);
}

WaitForm::~WaitForm() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != this) window->setEnabled(true);
}

// Both labels must carry the same text, or the shadow would not match.
void WaitForm::SetMessage(const QString& text) {
    Label1->setText(text);
    Label2->setText(text);
}

void WaitForm::SetMax(int32_t value) {
    // Clamped before the narrowing, so 40000 becomes 32767 instead of wrapping to a negative
    // number.
    max_ = static_cast<int16_t>(std::clamp<int32_t>(value, INT16_MIN, INT16_MAX));
    value_ = 0;
}

void WaitForm::ShowPercent(int32_t value) {
    SSPanel2->setValue(WaitPercent(value, max_));
    // A busy caller does not return to the event loop, so this is where the timer can fire and the
    // window gets painted.
    QCoreApplication::processEvents();
}

void WaitForm::CountUp() {
    // Stops at 32767, where one more step would not fit the type.
    if (value_ < INT16_MAX) ++value_;
    ShowPercent(value_);
}

void WaitForm::SetValue(int16_t value) {
    ShowPercent(value);
    value_ = value;
}

void WaitForm::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QLinearGradient shade(0, 0, 0, height());
    shade.setColorAt(0, QColor(235, 242, 252));
    shade.setColorAt(1, QColor(190, 210, 235));
    p.fillRect(rect(), shade);
    p.setPen(QColor(90, 110, 140));
    // An outline drawn one pixel wide reaches one pixel past the rectangle's size, so 300 x 100 is
    // reduced to 299 x 99 to keep the right and bottom edges visible.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace shell
