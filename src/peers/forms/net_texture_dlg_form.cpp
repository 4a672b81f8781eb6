/*
 * Builds a four-button question, keeps it centred as its text changes and stores the index of the
 * button pressed. The constructor pushes an arrow override cursor, which must be popped exactly
 * once: Answered does so on a button press, the destructor otherwise, and pointerSaved_ records
 * whether it is still due.
 */
#include "peers/forms/net_texture_dlg_form.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QVBoxLayout>

#include "platform/forms/form_font.h"

namespace peers {
namespace {

// In the order of the Answer values, since the position here becomes the button's index and the
// result.
constexpr const char* kCaptions[] = {"すべてはい", "はい", "いいえ", "すべていいえ"};

// A globe with a question mark: the internet is asked.
QPixmap NetPicture() {
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(QColor(0, 0, 128), 1));
    p.setBrush(QColor(128, 192, 255));
    p.drawEllipse(2, 2, 27, 27);
    p.drawLine(2, 16, 29, 16);
    p.drawLine(16, 2, 16, 29);
    // Without a fill, the inner ellipse leaves the lines beneath it visible.
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(9, 2, 14, 27);
    return picture;
}

}  // namespace

NetTextureDlgForm::NetTextureDlgForm(QWidget* parent) : QDialog(parent) {
    setObjectName("NetTextureDlgForm");
    setWindowTitle(QStringLiteral("テクスチャが見つかりません"));
    // Naming the hints explicitly leaves the title bar without a close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFont(platform::FormFont("ＭＳ Ｐゴシック", 9));
    auto* layout = new QVBoxLayout(this);
    // A fixed dialog: its size follows the text.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* top = new QHBoxLayout;
    auto* picture = new QLabel(this);
    picture->setObjectName("Image1");
    picture->setPixmap(NetPicture());
    picture->setAlignment(Qt::AlignTop);
    top->addWidget(picture);
    label_ = new QLabel(this);
    label_->setObjectName("Label1");
    label_->setMinimumWidth(260);
    top->addWidget(label_, 1);
    layout->addLayout(top);
    auto* row = new QHBoxLayout;
    for (int16_t i = 0; i < 4; ++i) {
        auto* button = new QPushButton(QString::fromUtf8(kCaptions[i]), this);
        button->setObjectName(QStringLiteral("Command1_%1").arg(i));
        // Otherwise a focused button would take over Enter from the default button.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, i] { Answered(i); });
        row->addWidget(button);
        buttons_[static_cast<size_t>(i)] = button;
    }
    // Enter therefore declines the download.
    buttons_[No]->setDefault(true);
    layout->addLayout(row);
    Centre();
    // Override cursors stack, so one set by the caller comes back after the pop.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    pointerSaved_ = true;
}

NetTextureDlgForm::~NetTextureDlgForm() {
    if (pointerSaved_) QApplication::restoreOverrideCursor();
}

void NetTextureDlgForm::Message(std::string_view name) {
    text_ = "「" + std::string(name) + "」が見つかりません。\r\n\r\nインターネットでダウンロードしますか？";
    // The label breaks lines at LF alone; text_ keeps its CR.
    label_->setText(QString::fromStdString(text_).remove('\r'));
    Centre();
}

void NetTextureDlgForm::Centre() {
    // The size must be settled before rect() is used: for a 300 by 100 dialog and a screen centre
    // of (960, 540), the corner goes to (811, 491).
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void NetTextureDlgForm::Answered(int16_t index) {
    Result = index;
    hide();
    if (pointerSaved_) {
        QApplication::restoreOverrideCursor();
        pointerSaved_ = false;
    }
    // QDialog's own rejection code is 0, the same as AllYes. Esc does not pass through here and
    // leaves Result unchanged, so callers should read Result, not the dialog code.
    done(index);
}

}  // namespace peers
