#pragma once
// The program's prompt as one window uses it: a box or chooser it opens stands over that window,
// not over the frame the program's prompt belongs to. Any other prompt (a test's) is asked as it is.
#include <QPointer>
#include <QWidget>

#include "platform/prompt.h"

namespace platform {

class OwnedPrompt final : public Prompt {
  public:
    // Over another window's prompt, the program's prompt itself is asked: the nearer owner wins.
    OwnedPrompt(Prompt& inner, QWidget* owner) : inner_(Innermost(inner)), owner_(owner) {}

    // The same defaults as the base, so that the dialogs holding one call it alike.
    PromptAnswer Message(std::string_view text, PromptIcon icon, PromptButtons buttons = PromptButtons::Ok,
                         std::string_view title = {}) override;
    PromptAnswer MessageWithDetail(std::string_view text, std::string_view detail, PromptIcon icon) override;
    std::string InputBox(std::string_view text, std::string_view title, std::string_view proposal) override;
    std::string ChooseFolder(std::string_view title, std::string_view start) override;
    std::string ChooseOpenFile(std::string_view title, std::string_view folder,
                               std::string_view filter) override;
    std::string ChooseSaveFile(const SaveChoice& choice) override;
    void Beep() override;

  private:
    static Prompt& Innermost(Prompt& prompt) {
        auto* owned = dynamic_cast<OwnedPrompt*>(&prompt);
        return owned != nullptr ? owned->inner_ : prompt;
    }
    template <typename Ask>
    auto Owned(Ask ask);

    Prompt& inner_;
    QPointer<QWidget> owner_;
};

}  // namespace platform
