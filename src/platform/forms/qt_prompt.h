/*
 * Declares a prompt whose owner window can be exchanged between questions, because a box or
 * chooser takes whichever owner is set when it opens. The builders stand outside the class and
 * return a dialog that is set up but not yet run.
 */
#pragma once
// Message boxes and choosers on Qt widgets.
#include <QFileDialog>
#include <QWidget>
#include <memory>

#include "platform/prompt.h"

namespace platform {

// The choosers as QtPrompt shows them: Qt's own dialog, so that it looks and behaves alike everywhere.
std::unique_ptr<QFileDialog> MakeOpenDialog(QWidget* owner, std::string_view title, std::string_view folder,
                                            std::string_view filter);
// The caller owns the dialog and must release it before the owner window is destroyed, since a Qt
// parent deletes its children too.
std::unique_ptr<QFileDialog> MakeSaveDialog(QWidget* owner, const SaveChoice& choice);

class QtPrompt : public Prompt {
  public:
    explicit QtPrompt(QWidget* owner = nullptr) : owner_(owner) {}
    void SetOwner(QWidget* owner) { owner_ = owner; }
    QWidget* Owner() const { return owner_; }

    PromptAnswer Message(std::string_view text, PromptIcon icon, PromptButtons buttons,
                         std::string_view title) override;
    PromptAnswer MessageWithDetail(std::string_view text, std::string_view detail, PromptIcon icon) override;
    std::string InputBox(std::string_view text, std::string_view title, std::string_view proposal) override;
    std::string ChooseFolder(std::string_view title, std::string_view start) override;
    std::string ChooseOpenFile(std::string_view title, std::string_view folder,
                               std::string_view filter) override;
    std::string ChooseSaveFile(const SaveChoice& choice) override;
    void Beep() override;

  private:
    PromptAnswer Show(std::string_view text, std::string_view detail, PromptIcon icon, PromptButtons buttons,
                      std::string_view title);

    // Not owned; it must be null or still alive whenever a question is asked.
    QWidget* owner_;
};

}  // namespace platform
