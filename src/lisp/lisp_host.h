#pragma once
// The host class LspClass: the methods a script calls by name through built-in -7, `(host Name
// form ...)`. Each method takes its argument forms from the list SetArg stored, evaluates them as it
// needs them (a missing one is nil) and returns a value. They read the date, write to the console
// and draw on scratch layers of the sheet document, which CadDraw shows in the print-form editor.
// A layer number from a script is checked against the sheet layer table before it is used.
#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>

#include "lisp/lisp_machine.h"
#include "model/sheet_indices.h"
#include "model/sheet_store.h"
#include "platform/result.h"

namespace lisp {

// The sheet window as CadDraw drives it. The window is made by the first call that needs it and
// unloaded once ShowModal returns; the next call makes a fresh one.
class HostSheetWindow {
  public:
    virtual ~HostSheetWindow() = default;
    virtual platform::Status ChangeFormStyle(int16_t mode) = 0;
    virtual void ChangeBook(std::string_view name) = 0;
    virtual void SetWorkLayer(model::SheetLayerIndex layer) = 0;
    virtual void PageButton() = 0;
    // Shown with a loop of its own until the user closes it; then unloaded.
    virtual void ShowModal() = 0;

    // The sheet text dialog, shown modally; nothing is given to it or read from it. Unset: nothing.
    std::function<void()> showTextEditForm;
};

// The rest of the desktop the host reaches.
class HostDesk {
  public:
    virtual ~HostDesk() = default;
    // tempForm.AddString: the console's log, capped, with pending events run after.
    virtual void AddString(std::string_view text) = 0;
    // The hourglass pointer, shown and taken back at once.
    virtual void PulseWaitPointer() = 0;
};

struct HostDate {
    int32_t year = 0;
    int32_t month = 0;  // 1 to 12
    int32_t day = 0;
};

// Today in the local time zone.
HostDate LocalToday();

// The book CadDraw shows a layer in, in the print-form editor's mode.
inline constexpr std::string_view kPrintFormBook = "印刷フォーム";
inline constexpr int16_t kPrintFormMode = 9;
// A host step that failed for a reason of its own (the sheet window refused its mode).
inline constexpr int32_t kLispHostFailure = 10004;

struct HostServices {
    model::SheetStore& sheets;
    HostSheetWindow& window;
    HostDesk& desk;
    std::function<HostDate()> today = LocalToday;
};

class LspClass {
  public:
    explicit LspClass(HostServices services) : services_(std::move(services)) {}

    // The argument forms of the next method.
    void SetArg(LispValue list) { args_ = list; }
    // The method of that name, matched without regard to case, on the stored argument forms; an
    // unknown name is LispHostMemberError.
    LispResult<LispValue> Call(LispMachine& m, std::string_view name);
    // Whether the class has a method of that name.
    static bool Has(std::string_view name);

  private:
    HostServices services_;
    LispValue args_ = kLispNil;
};

}  // namespace lisp
