/*
 * Runs the text typed in a console window through the interpreter and carries output back to the
 * log. RunInput strips the input, refuses unbalanced brackets, then reads, evaluates and prints
 * one expression after another until the text is used up or a stop is asked for. Output goes
 * through Write, and a long evaluation polls StopRequested; both let window events run, so the
 * window can close or a stop arrive in mid-run. The machine and the host object are made on first
 * use and kept for the session.
 */
#include "lisp/lisp_console.h"

#include <algorithm>
#include <utility>

#include "lisp/lisp_load.h"
#include "lisp/lisp_reader.h"
#include "platform/prompt.h"
#include "platform/text_codec.h"

namespace lisp {
namespace {

// Leaves the flag as it was, whatever way the run ends.
class RunningScope {
  public:
    explicit RunningScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~RunningScope() { flag_ = false; }
    RunningScope(const RunningScope&) = delete;
    RunningScope& operator=(const RunningScope&) = delete;

  private:
    bool& flag_;
};

}  // namespace

void AddString(ConsoleView& view, std::string_view text) {
    const int32_t n = view.LogLength();
    // With 19,990 units in the log and 30 to add, the excess is 20, so 1,021 go and the log ends
    // at 18,999. The minimum covers a text so long that the whole log must go; that text is still
    // added uncut.
    const int32_t excess = n + static_cast<int32_t>(platform::Utf16Length(text)) - kConsoleLogCap;
    if (excess > 0) view.RemoveLogFront(std::min(n, excess + kConsoleTrimExtra));
    view.AppendLog(text);
    view.LetEventsThrough();
}

std::string ConsoleInputText(std::string_view typed) {
    std::string text;
    text.reserve(typed.size());
    for (size_t i = 0; i < typed.size(); ++i) {
        if (typed[i] == '\t') continue;
        // Only the pair is dropped; a CR or LF standing alone is kept.
        if (typed[i] == '\r' && i + 1 < typed.size() && typed[i + 1] == '\n') {
            ++i;
            continue;
        }
        text += typed[i];
    }
    return text;
}

std::string ConsoleCaption(const LispMachine& m) {
    const LispFreeCounts free = LispCountFree(m);
    const LispCapacities capacity = LispGetCapacity(m);
    return "CELL:" + std::to_string(free.cells) + "/" + std::to_string(capacity.cells) +
           " ATOM:" + std::to_string(free.atoms) + "/" + std::to_string(capacity.atoms);
}

LispSession::LispSession(model::SheetStore& sheets, HostSheetWindow& sheetWindow, ConsoleWindows& windows,
                         platform::Prompt& prompt, std::filesystem::path programFolder)
    : sheets_(sheets),
      sheetWindow_(sheetWindow),
      windows_(windows),
      prompt_(prompt),
      programFolder_(std::move(programFolder)) {}

LispSession::~LispSession() = default;

LispMachine& LispSession::Machine() {
    if (!machine_) {
        machine_ = std::make_unique<LispMachine>();
        // Set before the start-up, so that code run by it already finds the console, the prompt
        // and the interrupt.
        machine_->eval.console = this;
        machine_->eval.prompt = &prompt_;
        machine_->eval.interrupt = this;
        LispStartUp(*machine_, programFolder_);
    }
    return *machine_;
}

bool LispSession::RunInput(ConsoleView& view) {
    if (running_) return false;
    LispMachine& m = Machine();
    const std::string typed = view.InputText();
    const std::string text = ConsoleInputText(typed);
    // Input whose brackets do not pair stays in the box to be put right.
    if (const std::optional<std::string> unbalanced = LispUnbalanced(text)) {
        prompt_.Message(*unbalanced, platform::PromptIcon::Warning, platform::PromptButtons::Ok);
        view.Activate();
        return true;
    }
    // The early return above means the flag is false here, so clearing it at the end restores it.
    const RunningScope running(running_);
    stopRequested_ = false;
    lastEvents_ = std::chrono::steady_clock::now();
    // Evaluation can close this window or open another, so the view is touched after the loop only
    // if the number is unchanged.
    const int64_t serial = windows_.Serial();
    // Goes past the cap; the next Write counts these units and trims for them.
    view.AppendLog("\r\n>" + typed + "\r\n");
    std::string_view rest = text;
    while (!rest.empty()) {
        LispValue v = kLispNil;
        const LispResult<LispValue> form = LispRead(m, rest);
        if (form.ok()) {
            v = LispEvalSafe(m, form.value());
        } else {
            // The value stays nil, so after the message a failed read still prints nil.
            prompt_.Message(form.error().text, platform::PromptIcon::Error, platform::PromptButtons::Ok);
        }
        // Tested before printing, so an interrupted expression shows no value.
        if (stopRequested_) {
            // A window the user closed to stop is not brought back by the word.
            if (windows_.Serial() == serial && serial != 0) Write(std::string(kConsoleStopped) + "\r\n");
            break;
        }
        const LispResult<std::string> printed = LispPrint(m, v);
        Write((printed.ok() ? printed.value() : std::string("nil")) + "\r\n");
    }
    stopRequested_ = false;
    // A window closed meanwhile (by the user or by built-in 39) is not brought back.
    if (windows_.Serial() == serial && serial != 0) {
        view.ClearInput();
        view.SetCaption(ConsoleCaption(m));
        view.Activate();
    }
    return true;
}

bool LispSession::StopRequested() {
    const auto now = std::chrono::steady_clock::now();
    // A poll 20 ms after the last look only reads the flag; one at 60 ms runs the events first,
    // which may set it.
    if (now - lastEvents_ >= kConsoleEventsEvery) {
        lastEvents_ = now;
        windows_.LetEventsThrough();
    }
    return stopRequested_;
}

void LispSession::Write(std::string_view text) {
    lisp::AddString(windows_.Console(), text);
}

void LispSession::Close() {
    windows_.CloseConsole();
}

LspClass& LispSession::Host() {
    if (!host_) host_.emplace(HostServices{sheets_, sheetWindow_, *this});
    return *host_;
}

LispResult<std::string> LispSession::HostGet(LispMachine& m, std::string_view name) {
    LspClass& host = Host();
    // A member read as a property takes no arguments.
    host.SetArg(kLispNil);
    KEST_LISP_ASSIGN(const LispValue v, host.Call(m, name));
    return LispPrint(m, v);
}

LispResult<LispValue> LispSession::HostCall(LispMachine& m, std::string_view name, LispValue forms) {
    LspClass& host = Host();
    host.SetArg(forms);
    return host.Call(m, name);
}

}  // namespace lisp
