/*
 * Shows the Lisp console, a log above an input box, and passes the user's keys on to the session.
 * Keys typed in the input reach eventFilter before the box handles them, while Esc pressed
 * elsewhere in the window arrives in keyPressEvent. The log exists twice, as written in log_ and
 * with unified line breaks in the widget, so a change has to reach both. Closing the window first
 * stops the script and then tells the owner through the closed hook.
 */
#include "lisp/forms/temp_form.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QTextCursor>
#include <QVBoxLayout>

#include "platform/forms/form_font.h"

namespace lisp {
namespace {

// At 15 twips to the pixel, 7320 / 15 = 488 and 5355 / 15 = 357.
constexpr QSize kFormSize(488, 357);  // 7320 x 5355 twips

// The widget shows a line break where the log holds CR LF, CR or LF.
QString Shown(QString text) {
    // The pair goes first; otherwise the CR of a CR LF would be turned into a break of its own and
    // the line would end twice.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

bool IsCtrlEnter(const QKeyEvent& key) {
    const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    // A key whose text is a bare line feed counts as well, whatever key produced it; plain Enter
    // gives a carriage return and stays an edit.
    return (enter && (key.modifiers() & Qt::ControlModifier) != 0) || key.text() == QStringLiteral("\n");
}

}  // namespace

TempForm::TempForm(LispSession& session, QWidget* parent) : QWidget(parent), session_(session) {
    setObjectName(QStringLiteral("tempForm"));
    setWindowTitle(QStringLiteral("Lisp"));
    resize(kFormSize);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    SSSplitter1 = new QSplitter(Qt::Vertical, this);
    SSSplitter1->setObjectName(QStringLiteral("SSSplitter1"));
    layout->addWidget(SSSplitter1);
    const QFont font = platform::FormFont("ＭＳ ゴシック", 12);
    Text1 = new QPlainTextEdit(SSSplitter1);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text2 = new QPlainTextEdit(SSSplitter1);
    Text2->setObjectName(QStringLiteral("Text2"));
    for (QPlainTextEdit* box : {Text1, Text2}) {
        box->setFont(font);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        SSSplitter1->addWidget(box);
    }
    // Load: the log is read-only and no tab stop.
    Text1->setReadOnly(true);
    Text1->setFocusPolicy(Qt::ClickFocus);
    Text1->setTabChangesFocus(true);
    // The text box handles key presses itself, so the window has to see them beforehand through
    // this filter.
    Text2->installEventFilter(this);
    Text2->setFocus();
}

void TempForm::AppendLog(std::string_view text) {
    const QString q = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    log_ += q;
    // A cursor of its own writes at the end, wherever the user has clicked or selected in the log.
    QTextCursor end(Text1->document());
    end.movePosition(QTextCursor::End);
    end.insertText(Shown(q));
    ShowLogEnd();
}

void TempForm::RemoveLogFront(int32_t units) {
    // The units count the log as written, where "a\r\nb" has 4 while the widget holds 3; so the
    // cut is made here and the widget is filled again from the result.
    log_.remove(0, units);
    // Drawn once, as the whole log.
    Text1->setUpdatesEnabled(false);
    Text1->setPlainText(Shown(log_));
    Text1->setUpdatesEnabled(true);
    ShowLogEnd();
}

std::string TempForm::InputText() const {
    QString typed = Text2->toPlainText();
    // The widget gives bare line feeds; the session gets CR LF, so "a\nb" arrives as "a\r\nb".
    typed.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return typed.toStdString();
}

void TempForm::ClearInput() {
    Text2->clear();
}

void TempForm::SetCaption(const std::string& caption) {
    setWindowTitle(QString::fromStdString(caption));
}

void TempForm::LetEventsThrough() {
    QCoreApplication::processEvents();
}

void TempForm::Activate() {
    if (!isVisible()) return;
    raise();
    activateWindow();
    Text2->setFocus();
}

void TempForm::ShowLogEnd() {
    QScrollBar* bar = Text1->verticalScrollBar();
    bar->setValue(bar->maximum());
}

bool TempForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Text2 && event->type() == QEvent::KeyPress) {
        const auto& key = *static_cast<QKeyEvent*>(event);
        if (IsCtrlEnter(key)) {
            // The typed line feed is swallowed, also when the input is refused.
            static_cast<void>(session_.RunInput(*this));
            return true;
        }
        // With nothing running, Esc goes on to the box like other keys.
        if (key.key() == Qt::Key_Escape && session_.Running()) {
            session_.RequestStop();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TempForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && session_.Running()) {
        session_.RequestStop();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TempForm::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    // The window goes; the script that ran in it goes with it, the program stays.
    session_.RequestStop();
    // Comes last because the owner lets go of this window in the hook; the hook is empty when the
    // owner itself closed the console.
    if (closed) closed();
}

}  // namespace lisp
