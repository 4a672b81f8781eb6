/*
 * Asks the program's questions with Qt widgets; each box or chooser blocks until the user closes
 * it. Both message methods meet in Show, which maps the program's icons, buttons and answers to
 * and from Qt's. The file choosers are built by two free functions that share ApplyCommon, and the
 * class only runs them. One filter string supplies the name filters, the type provider and, when
 * saving, the default extension. A cancelled chooser or input box gives an empty string.
 */
#include "platform/forms/qt_prompt.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QStringList>

#include "platform/forms/filter_file_types.h"
#include "platform/qt_string.h"

namespace platform {
namespace {

// "説明|*.a;*.b|説明2|*.c" to Qt's "説明 (*.a *.b);;説明2 (*.c)".
QString QtFilter(std::string_view filter) {
    QStringList parts = ToQString(filter).split('|');
    QStringList out;
    // Descriptions and patterns are taken in pairs, and a description left without a pattern is
    // dropped: "A|*.a|B" gives just "A (*.a)".
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        out << parts[i] + " (" + QString(parts[i + 1]).replace(';', ' ') + ")";
    }
    return out.join(";;");
}

// The extension of the filter's first pattern, "jxz" of "*.jxz"; "" when it names none.
QString FirstExtension(std::string_view filter) {
    const QStringList parts = ToQString(filter).split('|');
    if (parts.size() < 2) return {};
    const QString pattern = parts[1].split(';').first().trimmed();
    // "*.*" fails here because ".*" still holds a star, while "*.jxz" leaves ".jxz" and passes;
    // cutting two characters then gives "jxz".
    if (!pattern.startsWith("*.") || pattern.mid(1).contains('*')) return {};
    return pattern.mid(2);
}

void ApplyCommon(QFileDialog& dialog, std::string_view folder, std::string_view filter) {
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilters(QtFilter(filter).split(";;"));
    // The dialog does not take ownership of the provider, which therefore has to outlive it;
    // FilterFileTypesOf keeps it for the rest of the run.
    dialog.setIconProvider(&FilterFileTypesOf(filter));
    if (!folder.empty()) dialog.setDirectory(ToQString(folder));
}

}  // namespace

std::unique_ptr<QFileDialog> MakeOpenDialog(QWidget* owner, std::string_view title, std::string_view folder,
                                            std::string_view filter) {
    auto dialog = std::make_unique<QFileDialog>(owner, ToQString(title));
    ApplyCommon(*dialog, folder, filter);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    return dialog;
}

std::unique_ptr<QFileDialog> MakeSaveDialog(QWidget* owner, const SaveChoice& choice) {
    auto dialog = std::make_unique<QFileDialog>(owner, ToQString(choice.title));
    ApplyCommon(*dialog, choice.folder, choice.filter);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    // The option is a negative one, so the caller's wish to be asked is inverted.
    dialog->setOption(QFileDialog::DontConfirmOverwrite, !choice.askOverwrite);
    // Qt adds this to a name typed without an extension: with "*.jxz" as the first pattern, "plan"
    // becomes "plan.jxz". An empty suffix adds nothing.
    dialog->setDefaultSuffix(FirstExtension(choice.filter));
    // Comes after ApplyCommon has set the folder, so that a bare name is selected within it.
    if (!choice.fileName.empty()) dialog->selectFile(ToQString(choice.fileName));
    return dialog;
}

PromptAnswer QtPrompt::Message(std::string_view text, PromptIcon icon, PromptButtons buttons,
                               std::string_view title) {
    return Show(text, {}, icon, buttons, title);
}

PromptAnswer QtPrompt::MessageWithDetail(std::string_view text, std::string_view detail, PromptIcon icon) {
    return Show(text, detail, icon, PromptButtons::Ok, {});
}

// An empty title stands for the product title, and an empty detail leaves the box without a
// details section.
PromptAnswer QtPrompt::Show(std::string_view text, std::string_view detail, PromptIcon icon,
                            PromptButtons buttons, std::string_view title) {
    QMessageBox box(owner_);
    if (!detail.empty()) box.setDetailedText(ToQString(detail));
    box.setWindowTitle(ToQString(title.empty() ? kProductTitle : title));
    // Texts name plans, files and fields read from files: none may render as rich text.
    box.setTextFormat(Qt::PlainText);
    box.setText(ToQString(text));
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
        // Covers Cancel itself and whatever result is not listed above.
        default:
            return PromptAnswer::Cancel;
    }
}

std::string QtPrompt::InputBox(std::string_view text, std::string_view title, std::string_view proposal) {
    bool accepted = false;
    const QString answer =
        QInputDialog::getText(owner_, ToQString(title.empty() ? kProductTitle : title), ToQString(text),
                              QLineEdit::Normal, ToQString(proposal), &accepted);
    // A cancelled box and an accepted but empty one look the same to the caller.
    return accepted ? answer.toStdString() : std::string();
}

std::string QtPrompt::ChooseFolder(std::string_view title, std::string_view start) {
    // Qt returns a null string on cancel, which becomes an empty one here.
    return QFileDialog::getExistingDirectory(owner_, ToQString(title), ToQString(start)).toStdString();
}

std::string QtPrompt::ChooseOpenFile(std::string_view title, std::string_view folder,
                                     std::string_view filter) {
    const std::unique_ptr<QFileDialog> dialog = MakeOpenDialog(owner_, title, folder, filter);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return "";
    return dialog->selectedFiles().first().toStdString();
}

std::string QtPrompt::ChooseSaveFile(const SaveChoice& choice) {
    const std::unique_ptr<QFileDialog> dialog = MakeSaveDialog(owner_, choice);
    // The same dialog object is run again after the warning, so the user goes on from the earlier
    // choice instead of starting over.
    for (;;) {
        if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return "";
        const QString chosen = dialog->selectedFiles().first();
        // The directory checked is the one that would hold the file; the file itself need not
        // exist.
        if (!choice.folderMustExist || QFileInfo(chosen).absoluteDir().exists()) return chosen.toStdString();
        // The chooser has already closed at this point, so the warning stands over the owner
        // window.
        Message("「" + QFileInfo(chosen).absolutePath().toStdString() + "」が見つかりません。",
                PromptIcon::Warning, PromptButtons::Ok, {});
    }
}

void QtPrompt::Beep() {
    QApplication::beep();
}

}  // namespace platform
