#pragma once
// The only way logic reaches the user: message boxes with the product title, questions and file
// choosers. Forms implement it with Qt; tests use a scripted double.
#include <string>
#include <string_view>

namespace platform {

inline constexpr std::string_view kProductTitle = "Varnello";

enum class PromptIcon { None, Information, Question, Warning, Error };
enum class PromptButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class PromptAnswer { Ok, Cancel, Yes, No, Retry };

// A save chooser: where it starts, the name it proposes and what it checks before it accepts a name.
struct SaveChoice {
    std::string_view title;
    std::string_view folder;
    std::string_view fileName;  // "" proposes none
    std::string_view filter;    // "説明|*.jxz|..."; a name typed without extension gets the first one
    bool askOverwrite = true;
    bool folderMustExist = true;
};

class Prompt {
  public:
    virtual ~Prompt() = default;
    // A message box titled with the product name (or `title` when given).
    virtual PromptAnswer Message(std::string_view text, PromptIcon icon,
                                 PromptButtons buttons = PromptButtons::Ok, std::string_view title = {}) = 0;
    // A message box with the reason behind its text (a file's block and offset), shown on request.
    // Prompts that have no place for it show the text alone.
    virtual PromptAnswer MessageWithDetail(std::string_view text, std::string_view detail, PromptIcon icon) {
        static_cast<void>(detail);
        return Message(text, icon);
    }
    // A one-line input box with its prompt text, title and proposed answer; "" when cancelled.
    // Prompts that have no place for it answer "".
    virtual std::string InputBox(std::string_view text, std::string_view title, std::string_view proposal) {
        static_cast<void>(text);
        static_cast<void>(title);
        static_cast<void>(proposal);
        return {};
    }
    // A folder chooser; "" when cancelled.
    virtual std::string ChooseFolder(std::string_view title, std::string_view start) = 0;
    // File choosers with a Windows-style filter ("説明|*.jxz|..."); "" when cancelled.
    virtual std::string ChooseOpenFile(std::string_view title, std::string_view folder,
                                       std::string_view filter) = 0;
    virtual std::string ChooseSaveFile(const SaveChoice& choice) = 0;
    // An audible signal.
    virtual void Beep() = 0;
};

// A prompt for a run nobody watches (a preview, a fuzzer, a benchmark): every message is answered
// with `answer` and counted, every chooser is cancelled, nothing is shown.
class SilentPrompt final : public Prompt {
  public:
    explicit SilentPrompt(PromptAnswer answer = PromptAnswer::Cancel) : answer_(answer) {}
    PromptAnswer Message(std::string_view, PromptIcon, PromptButtons, std::string_view) override {
        ++messages;
        return answer_;
    }
    std::string ChooseFolder(std::string_view, std::string_view) override { return {}; }
    std::string ChooseOpenFile(std::string_view, std::string_view, std::string_view) override { return {}; }
    std::string ChooseSaveFile(const SaveChoice&) override { return {}; }
    void Beep() override {}

    int messages = 0;

  private:
    PromptAnswer answer_;
};

}  // namespace platform
