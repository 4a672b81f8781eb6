/*
 * Builds a dialog for a sample text, a font name and a size, and hands the answers back as plain
 * strings. The constructor fills the size list, then the font list through InitFontList, so a
 * caller can preset both with SetFontStyle straight away. Closing only hides the dialog, which is
 * why the getters can still read the controls afterwards; GetOK tells which button was pressed.
 */
#include "print/forms/preview_set_form.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <cmath>

#include "model/file_utils.h"

namespace print {
namespace {

constexpr const char* kSizes[] = {"8", "9", "10", "11", "12", "14", "16", "18", "24"};

}  // namespace

PreviewSetForm::PreviewSetForm(model::App& app, QWidget* owner) : QDialog(owner), app_(app) {
    setObjectName("PreviewSetForm");
    setWindowTitle("Form1");
    auto* grid = new QGridLayout(this);
    text1_ = new QPlainTextEdit(this);
    text1_->setObjectName("Text1");
    grid->addWidget(text1_, 0, 0, 1, 4);
    grid->addWidget(new QLabel(QString::fromUtf8("ﾌｫﾝﾄ名："), this), 1, 0);
    combo1_ = new QComboBox(this);
    combo1_->setObjectName("Combo1");
    grid->addWidget(combo1_, 1, 1);
    grid->addWidget(new QLabel(QString::fromUtf8("ｻｲｽﾞ："), this), 1, 2);
    combo2_ = new QComboBox(this);
    combo2_->setObjectName("Combo2");
    combo2_->setEditable(true);
    for (const char* size : kSizes) combo2_->addItem(QString::fromLatin1(size));
    grid->addWidget(combo2_, 1, 3);
    set_ = new QPushButton(QString::fromUtf8("設定"), this);
    set_->setObjectName("Command1(0)");
    auto* cancel = new QPushButton(QString::fromUtf8("ｷｬﾝｾﾙ"), this);
    cancel->setObjectName("Command1(1)");
    grid->addWidget(set_, 2, 2);
    grid->addWidget(cancel, 2, 3);
    // Only this button sets ok_; cancel hides the dialog and leaves the flag as it was.
    connect(set_, &QPushButton::clicked, this, [this] {
        ok_ = true;
        hide();
    });
    connect(cancel, &QPushButton::clicked, this, &QWidget::hide);
    InitFontList();
    // The size must be settled before the move, because centring subtracts half of the dialog's
    // own rectangle.
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void PreviewSetForm::SetText(const std::string& text) {
    text1_->setPlainText(QString::fromStdString(text));
}

// A font name missing from the list leaves the current choice alone. The size is rounded first:
// 11.6 selects the entry 12, while 13 has no entry and goes into the edit field as text.
void PreviewSetForm::SetFontStyle(const platform::CanvasFont& font) {
    const int name = combo1_->findText(QString::fromStdString(font.name), Qt::MatchExactly);
    if (name >= 0) combo1_->setCurrentIndex(name);
    const auto size = static_cast<int16_t>(std::lround(font.size));
    const int entry = combo2_->findText(QString::number(size), Qt::MatchExactly);
    if (entry >= 0)
        combo2_->setCurrentIndex(entry);
    else
        combo2_->setEditText(QString::number(size));
}

std::string PreviewSetForm::GetUserFontName() const {
    return combo1_->currentText().toStdString();
}

std::string PreviewSetForm::GetUserFontSize() const {
    return combo2_->currentText().toStdString();
}

// Clearing first keeps a second call from doubling the names.
void PreviewSetForm::InitFontList() {
    combo1_->clear();
    for (const std::string& name : model::FillFontList(app_, true))
        combo1_->addItem(QString::fromStdString(name));
}

// Text that is empty or not whole, such as 10.5, fails toInt and disables the button, as does 0.
// The upper bound is the largest int16_t, the type SetFontStyle uses for sizes.
void PreviewSetForm::ConfirmField() {
    bool number = false;
    const int size = combo2_->currentText().toInt(&number);
    set_->setEnabled(number && size > 0 && size <= 32767);
}

}  // namespace print
