/*
 * Shows a fixed-size box that is part labels, part painting: the constructor places the text lines
 * as child labels and centres the box, while paintEvent draws the background, grid, icon and title
 * beneath them. A mouse press on the box accepts and closes it.
 */
#include "shell/forms/version_form.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include "platform/forms/form_font.h"
#include "shell/forms/editor_icons.h"
#include "shell/version_text.h"

namespace shell {
namespace {

constexpr QSize kBoxSize(267, 215);  // 4005 x 3225 twips

// Makes one text line, owned by its parent.
QLabel* Line(QWidget* parent, const QString& text, const QRect& place, Qt::Alignment align) {
    auto* label = new QLabel(text, parent);
    label->setFont(platform::FormFont("ＭＳ Ｐゴシック", 9.75));
    label->setAlignment(align);
    label->setGeometry(place);
    // Lets a press on the text fall through to the form, whose mousePressEvent closes the box.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

}  // namespace

VersionForm::VersionForm(QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName("VersionForm");
    setWindowTitle(QStringLiteral("バージョン情報"));
    setWindowIcon(Icon());
    setFixedSize(kBoxSize);
    // The version numbers are macros fixed when the program is built; the label is kept as a
    // member so that it can be reached from outside.
    Label2 = Line(
        this,
        QString::fromStdString(VersionLabelText(KEST_VERSION_MAJOR, KEST_VERSION_MINOR, KEST_VERSION_PATCH)),
        QRect(16, 120, kBoxSize.width() - 32, 18), Qt::AlignRight | Qt::AlignVCenter);
    Label2->setObjectName("Label2");
    Line(this, QStringLiteral("平面図作成システム Varnello"), QRect(16, 160, kBoxSize.width() - 32, 16),
         Qt::AlignLeft)
        ->setObjectName("Label10_0");
    Line(this, QStringLiteral("kestrum 開発チーム"), QRect(16, 180, kBoxSize.width() - 32, 16), Qt::AlignLeft)
        ->setObjectName("Label10_1");
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - kBoxSize.width()) / 2,
             area.y() + (area.height() - kBoxSize.height()) / 2);
    }
}

QIcon VersionForm::Icon() {
    return ProgramIcon();
}

// Later drawing covers earlier, so the white fill comes first and the icon after the grid. The
// child labels are painted after their parent and stay on top.
void VersionForm::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setRenderHint(QPainter::Antialiasing);
    // The picture: the program's house over a strip of plan grid.
    p.setPen(QColor(220, 228, 240));
    for (int x = 0; x < width(); x += 12) p.drawLine(x, 0, x, 110);
    // Lines fall at 0, 12 and so on up to 108, the last step within the 110 pixels the vertical
    // lines reach.
    for (int y = 0; y <= 110; y += 12) p.drawLine(0, y, width(), y);
    Icon().paint(&p, QRect(24, 24, 64, 64));
    p.setFont(platform::FormFont("ＭＳ Ｐゴシック", 22, true));
    p.setPen(QColor(40, 90, 170));
    p.drawText(QRect(100, 30, width() - 110, 50), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Varnello"));
    p.setPen(QColor(40, 90, 170));
    // Runs between the version line, which ends at 138, and the first line below, which starts at
    // 160.
    p.drawLine(16, 148, width() - 16, 148);
}

void VersionForm::mousePressEvent(QMouseEvent*) {
    accept();
}

}  // namespace shell
