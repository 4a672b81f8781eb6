#pragma once
// A Prompt for tests: records every message and answers from a script.
#include <deque>
#include <string>
#include <vector>

#include "platform/prompt.h"

namespace testing_support {

// What a file chooser was asked: "open" or "save", its folder, proposed name and filter.
struct ChooserRequest {
    std::string kind;
    std::string folder;
    std::string fileName;
    std::string filter;
};

// What an input box was asked: its prompt text, title and proposed answer.
struct InputRequest {
    std::string text;
    std::string title;
    std::string proposal;
};

struct ShownMessage {
    std::string text;
    platform::PromptIcon icon;
    platform::PromptButtons buttons;
    std::string title;
    std::string detail;
};

class ScriptedPrompt : public platform::Prompt {
  public:
    platform::PromptAnswer Message(std::string_view text, platform::PromptIcon icon,
                                   platform::PromptButtons buttons, std::string_view title) override;
    platform::PromptAnswer MessageWithDetail(std::string_view text, std::string_view detail,
                                             platform::PromptIcon icon) override;
    std::string InputBox(std::string_view text, std::string_view title, std::string_view proposal) override;
    std::string ChooseFolder(std::string_view title, std::string_view start) override;
    std::string ChooseOpenFile(std::string_view title, std::string_view folder,
                               std::string_view filter) override;
    std::string ChooseSaveFile(const platform::SaveChoice& choice) override;
    void Beep() override { ++beeps; }

    std::vector<ShownMessage> shown;
    std::deque<platform::PromptAnswer> answers;  // taken in order; Ok/Yes-like default when empty
    std::deque<std::string> chosenPaths;         // answers of the choosers; "" when empty
    std::vector<ChooserRequest> choosers;
    std::deque<std::string> inputs;  // answers of the input boxes; "" (cancelled) when empty
    std::vector<InputRequest> inputBoxes;
    int beeps = 0;
};

}  // namespace testing_support
