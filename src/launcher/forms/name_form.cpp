/*
 * Asks for one line of text in a small modal dialog. The caller sets the text and the guide, runs
 * exec, and reads GetText only when GetOK says the create button closed it.
 */
#include "launcher/forms/name_form.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "launcher/launcher_files.h"

namespace launcher {

NameForm::NameForm(QWidget* parent)
    : QDialog(parent),
      label1_(new QLabel(this)),
      text1_(new QLineEdit(this)),
      create_(new QPushButton(QStringLiteral("作成"), this)),
      cancel_(new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this)) {
    setWindowTitle(
        QString::fromUtf8(kApplicationTitle.data(), static_cast<qsizetype>(kApplicationTitle.size())));
    // CustomizeWindowHint drops the default title bar buttons and leaves the title alone. Escape
    // still rejects the dialog, with ok_ false as it began.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label1_);
    text1_->setMinimumWidth(300);
    layout->addWidget(text1_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(create_);
    buttons->addWidget(cancel_);
    layout->addLayout(buttons);
    create_->setDefault(true);
    create_->setEnabled(false);
    // Blank text, even a row of spaces, keeps the button off. GetText trims the same way, so an
    // accepted name is never empty.
    connect(text1_, &QLineEdit::textChanged, this,
            [this](const QString& text) { create_->setEnabled(!text.trimmed().isEmpty()); });
    connect(create_, &QPushButton::clicked, this, [this] {
        ok_ = true;
        accept();
    });
    connect(cancel_, &QPushButton::clicked, this, [this] {
        ok_ = false;
        reject();
    });
    setFixedSize(sizeHint());
}

void NameForm::SetInitText(const QString& text) {
    text1_->setText(text);
    text1_->selectAll();
}

std::string NameForm::GetText() const {
    return text1_->text().trimmed().toStdString();
}

}  // namespace launcher
