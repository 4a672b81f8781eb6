/*
 * Stands in for the user at the program's dialogs: an answer comes at once from the front of a
 * queue the test filled beforehand. Message boxes take from one queue and input boxes from
 * another, while the folder, open and save choosers share a third, so paths must be queued in the
 * order the code asks for them. Messages, input boxes and the two file choosers are recorded
 * before they are answered; the folder chooser leaves no record.
 */
#include "support/scripted_prompt.h"

namespace testing_support {

platform::PromptAnswer ScriptedPrompt::Message(std::string_view text, platform::PromptIcon icon,
                                               platform::PromptButtons buttons, std::string_view title) {
    // An empty title is recorded as the product title. The detail starts empty and is filled in by
    // MessageWithDetail.
    shown.push_back(
        {std::string(text), icon, buttons, std::string(title.empty() ? platform::kProductTitle : title), {}});
    if (!answers.empty()) {
        // A scripted answer is returned as it stands, without a check that the buttons offer it.
        auto a = answers.front();
        answers.pop_front();
        return a;
    }
    // Unscripted questions get the answer that lets the caller go on. RetryCancel gives Cancel,
    // since Retry would keep a caller that repeats until success going round for ever.
    switch (buttons) {
        case platform::PromptButtons::YesNo:
        case platform::PromptButtons::YesNoCancel:
            return platform::PromptAnswer::Yes;
        case platform::PromptButtons::RetryCancel:
            return platform::PromptAnswer::Cancel;
        case platform::PromptButtons::Ok:
        case platform::PromptButtons::OkCancel:
            return platform::PromptAnswer::Ok;
    }
    return platform::PromptAnswer::Ok;
}

platform::PromptAnswer ScriptedPrompt::MessageWithDetail(std::string_view text, std::string_view detail,
                                                         platform::PromptIcon icon) {
    platform::PromptAnswer a = Message(text, icon, platform::PromptButtons::Ok, {});
    // Message has just appended its record, so the last one belongs to this call.
    shown.back().detail = std::string(detail);
    return a;
}

namespace {
std::string Take(std::deque<std::string>& q) {
    if (q.empty()) return "";
    std::string s = q.front();
    q.pop_front();
    return s;
}
}  // namespace

std::string ScriptedPrompt::InputBox(std::string_view text, std::string_view title,
                                     std::string_view proposal) {
    inputBoxes.push_back({std::string(text), std::string(title), std::string(proposal)});
    return Take(inputs);
}

std::string ScriptedPrompt::ChooseFolder(std::string_view, std::string_view) {
    return Take(chosenPaths);
}
std::string ScriptedPrompt::ChooseOpenFile(std::string_view, std::string_view folder,
                                           std::string_view filter) {
    choosers.push_back({"open", std::string(folder), "", std::string(filter)});
    return Take(chosenPaths);
}
std::string ScriptedPrompt::ChooseSaveFile(const platform::SaveChoice& choice) {
    choosers.push_back(
        {"save", std::string(choice.folder), std::string(choice.fileName), std::string(choice.filter)});
    return Take(chosenPaths);
}

}  // namespace testing_support
