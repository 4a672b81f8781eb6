/*
 * Asks for one correction value in a small dialog and returns it as text, or nothing when
 * cancelled. ShowHosei fills a fresh dialog, runs it and reads the answer; OK closes it only if
 * the value passes the check. Enter and Esc in the text box are turned into button clicks, so
 * keyboard and mouse take the same path through Command1_Click.
 */
#include "underlay/forms/dlg_shitae_hosei.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>

#include "platform/forms/form_font.h"
#include "platform/qt_string.h"
#include "underlay/shitae_correction.h"
#include "underlay/shitae_texts.h"

namespace underlay {

dlgShitaeHosei::dlgShitaeHosei(platform::Prompt& prompt, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      prompt_(prompt) {
    setObjectName(QStringLiteral("dlgShitaeHosei"));
    setWindowTitle(platform::ToQString(texts::kHoseiCaption));
    lblCom = new QLabel(this);
    lblCom->setObjectName(QStringLiteral("lblCom"));
    lblCom->setWordWrap(true);
    lblCom->setFont(platform::FormFont("ＭＳ Ｐゴシック", 11.25));
    Text1 = new QTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setAcceptRichText(false);
    Text1->setFont(platform::FormFont("ＭＳ Ｐゴシック", 9.75));
    Text1->setFixedHeight(Text1->fontMetrics().height() * 2);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->installEventFilter(this);
    SetValue("1000");
    lblTani = new QLabel(QStringLiteral("mm"), this);
    lblTani->setObjectName(QStringLiteral("lblTani"));
    Command1_1 = new QPushButton(platform::ToQString(texts::kOkButton), this);
    Command1_1->setObjectName(QStringLiteral("Command1_1"));
    Command1_1->setDefault(true);
    Command1_2 = new QPushButton(platform::ToQString(texts::kCancelButton), this);
    Command1_2->setObjectName(QStringLiteral("Command1_2"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(lblCom, 0, 0, 1, 4);
    grid->addWidget(Text1, 1, 0, 1, 3);
    grid->addWidget(lblTani, 1, 3);
    grid->addWidget(Command1_1, 2, 2);
    grid->addWidget(Command1_2, 2, 3);
    connect(Command1_1, &QPushButton::clicked, this, [this] { Command1_Click(1); });
    connect(Command1_2, &QPushButton::clicked, this, [this] { Command1_Click(2); });
    setFixedSize(sizeHint().expandedTo(QSize(320, 0)));
}

// The text box gives line breaks as a bare LF; callers receive CR LF, so "a" and "b" on two lines
// come back with both characters between them.
std::string dlgShitaeHosei::Value() const {
    return Text1->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n")).toStdString();
}

void dlgShitaeHosei::SetValue(const std::string& text) {
    Text1->setPlainText(QString::fromStdString(text));
    // Comes before the alignment, which applies to the selected paragraphs: without it only the
    // cursor's line would move right. The selection also lets the first key typed replace the old
    // value.
    Text1->selectAll();
    Text1->setAlignment(Qt::AlignRight);
}

void dlgShitaeHosei::Command1_Click(int index) {
    if (index == 1) {
        std::string value = Value();
        // A refused value leaves the dialog open and cancelled_ untouched. After a pass, the text
        // is written back so that the box, which ShowHosei reads, holds the checked value.
        if (!CheckValue(value, check_, prompt_)) return;
        SetValue(value);
        cancelled_ = false;
    }
    hide();
    done(cancelled_ ? Rejected : Accepted);
}

bool dlgShitaeHosei::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Text1) {
        // Not swallowed: the box still handles the focus event itself after the selection is made.
        if (event->type() == QEvent::FocusIn) {
            Text1->selectAll();
        } else if (event->type() == QEvent::KeyPress) {
            // The box is multi-line, but Enter is the default button's, Esc the cancel button's.
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                Command1_1->click();
                // Keeps the key from the text box, which would otherwise insert a line break for
                // Enter.
                return true;
            }
            if (key == Qt::Key_Escape) {
                Command1_2->click();
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void dlgShitaeHosei::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // Gives the box the focus as the dialog appears, so a value can be typed at once.
    Text1->setFocus();
}

std::optional<std::string> QtHoseiDialog::ShowHosei(const HoseiRequest& request) {
    dlgShitaeHosei dialog(prompt_, owner_);
    dialog.lblCom->setText(platform::ToQString(request.message));
    dialog.lblTani->setText(platform::ToQString(request.unit));
    if (request.locked) {
        // Stops typing only: SetValue below still fills the box, and OK still checks and returns
        // the value. The window colour behind the text shows that it is locked.
        dialog.Text1->setReadOnly(true);
        QPalette palette = dialog.Text1->palette();
        palette.setColor(QPalette::Base, dialog.palette().color(QPalette::Window));
        dialog.Text1->setPalette(palette);
    }
    dialog.SetValue(request.value);
    // Has to be set before exec, since the OK button checks against it while the dialog runs.
    dialog.CheckMode(request.check);
    dialog.exec();
    if (dialog.Cancel()) return std::nullopt;
    return dialog.Value();
}

}  // namespace underlay
