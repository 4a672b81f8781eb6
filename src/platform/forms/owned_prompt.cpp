/*
 * Passes questions on to the wrapped prompt, with the Qt prompt's owner exchanged while each one
 * is open. The asking methods hand a lambda to Owned, which keeps an OwnerScope alive around the
 * call; Beep opens no window and goes straight through.
 */
#include "platform/forms/owned_prompt.h"

#include "platform/forms/qt_prompt.h"

namespace platform {
namespace {

// The Qt prompt's owner for the time of one question, put back however the question ends.
class OwnerScope {
  public:
    // A null qt_ means there is nothing to put back: the prompt is of another kind, or the window
    // is gone and its QPointer has become null.
    OwnerScope(Prompt& prompt, QWidget* owner) : qt_(dynamic_cast<QtPrompt*>(&prompt)) {
        if (qt_ == nullptr || owner == nullptr) {
            qt_ = nullptr;
            return;
        }
        saved_ = qt_->Owner();
        qt_->SetOwner(owner);
    }
    ~OwnerScope() {
        if (qt_ != nullptr) qt_->SetOwner(saved_);
    }
    // A copy would put the owner back twice.
    OwnerScope(const OwnerScope&) = delete;
    OwnerScope& operator=(const OwnerScope&) = delete;

  private:
    QtPrompt* qt_;
    QWidget* saved_ = nullptr;
};

}  // namespace

// The return type is deduced, so this definition must stand above the methods that call it.
template <typename Ask>
auto OwnedPrompt::Owned(Ask ask) {
    // The answer is complete before the scope ends, and an exception from the question also
    // restores the owner.
    const OwnerScope scope(inner_, owner_.data());
    return ask(inner_);
}

PromptAnswer OwnedPrompt::Message(std::string_view text, PromptIcon icon, PromptButtons buttons,
                                  std::string_view title) {
    return Owned([&](Prompt& p) { return p.Message(text, icon, buttons, title); });
}

PromptAnswer OwnedPrompt::MessageWithDetail(std::string_view text, std::string_view detail, PromptIcon icon) {
    return Owned([&](Prompt& p) { return p.MessageWithDetail(text, detail, icon); });
}

std::string OwnedPrompt::InputBox(std::string_view text, std::string_view title, std::string_view proposal) {
    return Owned([&](Prompt& p) { return p.InputBox(text, title, proposal); });
}

std::string OwnedPrompt::ChooseFolder(std::string_view title, std::string_view start) {
    return Owned([&](Prompt& p) { return p.ChooseFolder(title, start); });
}

std::string OwnedPrompt::ChooseOpenFile(std::string_view title, std::string_view folder,
                                        std::string_view filter) {
    return Owned([&](Prompt& p) { return p.ChooseOpenFile(title, folder, filter); });
}

std::string OwnedPrompt::ChooseSaveFile(const SaveChoice& choice) {
    return Owned([&](Prompt& p) { return p.ChooseSaveFile(choice); });
}

void OwnedPrompt::Beep() {
    inner_.Beep();
}

}  // namespace platform
