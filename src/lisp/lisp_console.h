#pragma once
// The console of the editor's interpreter: the window's log and input as its logic sees them, the
// run of an input on Ctrl+Enter, and the session that holds the interpreter and its host for the run.
// The window is made by the first write to it, hidden; closing it loses the log.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "lisp/lisp_eval.h"
#include "lisp/lisp_host.h"
#include "lisp/lisp_machine.h"
#include "model/sheet_store.h"

namespace platform {
class Prompt;
}

namespace lisp {

// The log holds about this many characters (UTF-16 units, CR LF two); a write that would pass it
// first removes the excess and this many more from its front.
inline constexpr int32_t kConsoleLogCap = 20000;
inline constexpr int32_t kConsoleTrimExtra = 1001;

// tempForm: its log (Text1), its input (Text2) and its caption.
class ConsoleView {
  public:
    virtual ~ConsoleView() = default;
    // In UTF-16 units.
    virtual int32_t LogLength() const = 0;
    virtual void AppendLog(std::string_view text) = 0;
    virtual void RemoveLogFront(int32_t units) = 0;
    // As typed, each line break a CR LF.
    virtual std::string InputText() const = 0;
    virtual void ClearInput() = 0;
    virtual void SetCaption(const std::string& caption) = 0;
    virtual void LetEventsThrough() = 0;
    // Brought in front of the other windows with the keyboard in its input: a message box gives the
    // keys back to its owner when it closes.
    virtual void Activate() = 0;
};

// The console window of the run, and the pointer.
class ConsoleWindows {
  public:
    virtual ~ConsoleWindows() = default;
    // The window; made hidden, with an empty log, when there is none.
    virtual ConsoleView& Console() = 0;
    // A number of the window now open, new for every window made; 0 while none is.
    virtual int64_t Serial() const = 0;
    // Closes the window; its log is lost.
    virtual void CloseConsole() = 0;
    virtual void PulseWaitPointer() = 0;
    // Runs pending window events (the console's keys, its close) while a script computes.
    virtual void LetEventsThrough() = 0;
};

// tempForm.AddString: the cap applied, the text put at the end, then pending events run.
void AddString(ConsoleView& view, std::string_view text);

// The input as the reader takes it: every CR LF pair and every tab removed.
std::string ConsoleInputText(std::string_view typed);

// "CELL:" free "/" capacity " ATOM:" free "/" capacity.
std::string ConsoleCaption(const LispMachine& m);

// Between two looks at the window events while a script computes without writing.
inline constexpr std::chrono::milliseconds kConsoleEventsEvery{50};
inline constexpr std::string_view kConsoleStopped = "評価を中断しました。";

class LispSession final : public LispConsole, private HostDesk, private LispInterrupt {
  public:
    LispSession(model::SheetStore& sheets, HostSheetWindow& sheetWindow, ConsoleWindows& windows,
                platform::Prompt& prompt, std::filesystem::path programFolder);
    ~LispSession() override;
    LispSession(const LispSession&) = delete;
    LispSession& operator=(const LispSession&) = delete;

    // The interpreter, started (init.lsp and the optional files) by the first call.
    LispMachine& Machine();
    // Ctrl+Enter in the window of the view: the input read, evaluated and printed expression after
    // expression. Refused, with the input left as it is, while an evaluation runs: false.
    bool RunInput(ConsoleView& view);
    bool Running() const { return running_; }
    // Esc in the console, or its close, while an evaluation runs: the evaluation ends at its next look
    // at the events, and the rest of the input is not read. Nothing while none runs.
    void RequestStop() { stopRequested_ = running_; }

    // LispConsole.
    void Write(std::string_view text) override;
    void Close() override;
    LispResult<std::string> HostGet(LispMachine& m, std::string_view name) override;
    LispResult<LispValue> HostCall(LispMachine& m, std::string_view name, LispValue forms) override;

  private:
    // HostDesk.
    void AddString(std::string_view text) override { Write(text); }
    void PulseWaitPointer() override { windows_.PulseWaitPointer(); }
    // LispInterrupt.
    bool StopRequested() override;
    LspClass& Host();

    model::SheetStore& sheets_;
    HostSheetWindow& sheetWindow_;
    ConsoleWindows& windows_;
    platform::Prompt& prompt_;
    std::filesystem::path programFolder_;
    std::unique_ptr<LispMachine> machine_;
    std::optional<LspClass> host_;
    bool running_ = false;
    bool stopRequested_ = false;
    std::chrono::steady_clock::time_point lastEvents_;
};

}  // namespace lisp
