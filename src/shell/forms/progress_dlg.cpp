/*
 * Builds a small centred dialog with a message over a percentage bar. A caller sets the maximum
 * and then reports values; SetValue turns the pair into a percentage and repaints at once, so
 * progress shows even while the caller keeps the event loop waiting.
 */
#include "shell/forms/progress_dlg.h"

#include <QFrame>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

#include "platform/forms/form_font.h"
#include "shell/progress_percent.h"

namespace shell {

ProgressDlg::ProgressDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("ProgressDlg");
    setFixedSize(312, 82);  // 4680 x 1230 twips
    setFont(platform::FormFont("ＭＳ ゴシック", 9.75));
    auto* panel = new QFrame(this);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(panel);
    auto* inner = new QVBoxLayout(panel);
    Label1 = new QLabel(panel);
    Label1->setObjectName("Label1");
    Label1->setAlignment(Qt::AlignCenter);
    inner->addWidget(Label1);
    ProgPanel = new QProgressBar(panel);
    ProgPanel->setObjectName("ProgPanel");
    ProgPanel->setRange(0, 100);
    ProgPanel->setValue(0);
    // Qt puts the percentage in place of %p and leaves the second sign as text, so 40 reads "40
    // %".
    ProgPanel->setFormat(QStringLiteral("%p %"));
    ProgPanel->setAlignment(Qt::AlignCenter);
    inner->addWidget(ProgPanel);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        // On a screen 1920 pixels wide the left edge falls at (1920 - 312) / 2 = 804.
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
}

void ProgressDlg::SetMsg(const QString& text) {
    Label1->setText(text);
    repaint();
}

void ProgressDlg::SetMax(int32_t max) {
    max_ = max;
    // Only the bar is reset; Value() keeps its last number until the next SetValue.
    ProgPanel->setValue(0);
}

void ProgressDlg::SetValue(int32_t value) {
    value_ = value;
    if (const std::optional<int> percent = ProgressPercent(value_, max_)) ProgPanel->setValue(*percent);
    repaint();
}

}  // namespace shell
