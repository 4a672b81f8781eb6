#include "platform/forms/qt_prompt.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QStringList>

namespace platform {
namespace {

QString Q(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// "説明|*.a;*.b|説明2|*.c" to Qt's "説明 (*.a *.b);;説明2 (*.c)".
QString QtFilter(std::string_view filter) {
    QStringList parts = Q(filter).split('|');
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        out << parts[i] + " (" + QString(parts[i + 1]).replace(';', ' ') + ")";
    }
    return out.join(";;");
}

}  // namespace

PromptAnswer QtPrompt::Message(std::string_view text, PromptIcon icon, PromptButtons buttons,
                               std::string_view title) {
    return Show(text, {}, icon, buttons, title);
}

PromptAnswer QtPrompt::MessageWithDetail(std::string_view text, std::string_view detail, PromptIcon icon) {
    return Show(text, detail, icon, PromptButtons::Ok, {});
}

PromptAnswer QtPrompt::Show(std::string_view text, std::string_view detail, PromptIcon icon,
                            PromptButtons buttons, std::string_view title) {
    QMessageBox box(owner_);
    if (!detail.empty()) box.setDetailedText(Q(detail));
    box.setWindowTitle(Q(title.empty() ? kProductTitle : title));
    box.setText(Q(text));
    switch (icon) {
        case PromptIcon::None:
            box.setIcon(QMessageBox::NoIcon);
            break;
        case PromptIcon::Information:
            box.setIcon(QMessageBox::Information);
            break;
        case PromptIcon::Question:
            box.setIcon(QMessageBox::Question);
            break;
        case PromptIcon::Warning:
            box.setIcon(QMessageBox::Warning);
            break;
        case PromptIcon::Error:
            box.setIcon(QMessageBox::Critical);
            break;
    }
    switch (buttons) {
        case PromptButtons::Ok:
            box.setStandardButtons(QMessageBox::Ok);
            break;
        case PromptButtons::OkCancel:
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            break;
        case PromptButtons::YesNo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            break;
        case PromptButtons::YesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            break;
        case PromptButtons::RetryCancel:
            box.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel);
            break;
    }
    switch (box.exec()) {
        case QMessageBox::Ok:
            return PromptAnswer::Ok;
        case QMessageBox::Yes:
            return PromptAnswer::Yes;
        case QMessageBox::No:
            return PromptAnswer::No;
        case QMessageBox::Retry:
            return PromptAnswer::Retry;
        default:
            return PromptAnswer::Cancel;
    }
}

std::string QtPrompt::ChooseFolder(std::string_view title, std::string_view start) {
    return QFileDialog::getExistingDirectory(owner_, Q(title), Q(start)).toStdString();
}

std::string QtPrompt::ChooseOpenFile(std::string_view title, std::string_view folder,
                                     std::string_view filter) {
    return QFileDialog::getOpenFileName(owner_, Q(title), Q(folder), QtFilter(filter)).toStdString();
}

std::string QtPrompt::ChooseSaveFile(std::string_view title, std::string_view folder,
                                     std::string_view filter) {
    return QFileDialog::getSaveFileName(owner_, Q(title), Q(folder), QtFilter(filter)).toStdString();
}

void QtPrompt::Beep() {
    QApplication::beep();
}

}  // namespace platform
