/*
 * Builds a modal window around Qt's font dialog, embedded as an ordinary widget above a colour
 * list and a single pair of buttons. The current choice seeds the controls before the window
 * opens, and both parts are read back only after the user accepts. The caller gets a new value or
 * nothing; the one passed in is never changed.
 */
#include "platform/forms/font_dialog.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QLabel>
#include <QVBoxLayout>
#include <utility>
#include <vector>

#include "platform/font_faces.h"

namespace platform {

std::optional<FontChoice> ChooseFontAndColour(QWidget* parent, const FontChoice& current) {
    QDialog dialog(parent);
    dialog.setWindowTitle("フォント");
    QFont initial(QString::fromStdString(SystemFamilyFor(current.font.name)));
    initial.setPointSizeF(current.font.size);
    initial.setBold(current.font.bold);
    initial.setItalic(current.font.italic);
    initial.setStrikeOut(current.font.strikethrough);
    initial.setUnderline(current.font.underline);
    auto* fonts = new QFontDialog(initial, &dialog);
    // A QDialog is a window of its own even with a parent; plain widget flags let the layout below
    // hold it as a child.
    fonts->setWindowFlags(Qt::Widget);
    // Without its own buttons the font part cannot be closed alone, so the outer OK and Cancel
    // answer for font and colour together.
    fonts->setOptions(QFontDialog::NoButtons | QFontDialog::ScalableFonts);
    // The sixteen colours of the system font dialog, as 0x00BBGGRR.
    const std::vector<std::pair<const char*, Color>> colours = {
        {"黒", 0x000000}, {"マルーン", 0x000080}, {"緑", 0x008000},       {"オリーブ", 0x008080},
        {"紺", 0x800000}, {"紫", 0x800080},       {"ティール", 0x808000}, {"灰色", 0x808080},
        {"銀", 0xC0C0C0}, {"赤", 0x0000FF},       {"ライム", 0x00FF00},   {"黄", 0x00FFFF},
        {"青", 0xFF0000}, {"赤紫", 0xFF00FF},     {"水色", 0xFFFF00},     {"白", 0xFFFFFF}};
    auto* colour = new QComboBox(&dialog);
    for (const auto& [name, value] : colours) colour->addItem(name, QVariant::fromValue(uint(value)));
    // The entries and the value sought are both wrapped as uint, so that equal colours compare
    // equal; -1 means none matched.
    int at = colour->findData(QVariant::fromValue(uint(current.colour)));
    if (at < 0) {
        colour->addItem("カスタム", QVariant::fromValue(uint(current.colour)));
        // The added entry is the last: after the sixteen named ones the count is 17 and the index
        // 16.
        at = colour->count() - 1;
    }
    colour->setCurrentIndex(at);
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(box, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(fonts);
    layout->addWidget(new QLabel("色", &dialog));
    layout->addWidget(colour);
    layout->addWidget(box);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // Accepting only hides the window; its child controls live until the function returns and can
    // still be read.
    const QFont f = fonts->currentFont();
    FontChoice chosen;
    chosen.font = {.name = f.family().toStdString(),
                   .size = static_cast<float>(f.pointSizeF()),
                   .bold = f.bold(),
                   .italic = f.italic(),
                   .strikethrough = f.strikeOut(),
                   .underline = f.underline()};
    chosen.colour = static_cast<Color>(colour->currentData().toUInt());
    return chosen;
}

}  // namespace platform
