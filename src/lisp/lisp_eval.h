#pragma once
// The evaluator: atoms stand for their value cells, lists are calls of lambda, nlambda and macro
// objects, of #closure objects, of numbered built-ins (lisp/lisp_builtins.cpp), and messages sent to
// objects along their parent chain. Parameters are bound shallowly: the old values wait on the save
// stack and go back on every way out, an error's included. Every error is reported once, with the
// form that failed, through the machine's prompt, and then passes up as kLispReported.
#include <cstdint>
#include <string>
#include <string_view>

#include "lisp/lisp_machine.h"

namespace lisp {

inline constexpr int32_t kLispReported = 10001;  // reported already: the evaluation is being abandoned
inline constexpr int32_t kLispNotFound = 10002;  // "関数が見つからない"
inline constexpr int32_t kLispDivision = 11;
inline constexpr int32_t kLispHostMember = 438;  // a host member the host does not have
inline constexpr int32_t kLispBudget = 10003;    // the evaluation's step budget is spent
inline constexpr int32_t kLispStopped = 10005;   // the user stopped the evaluation: told, not reported

// Evaluations nested deeper than this are a stack error: room for 1,000 nested calls of a user
// function of a few forms each, within the machine stack of a sanitized build. Equality and 37 walk
// lists of any depth in a loop; a chain of parents stops at the same count.
inline constexpr int32_t kLispEvalNesting = 4000;
// Whatever the path, nesting that has taken this much of the machine stack is a stack error too.
inline constexpr uintptr_t kLispStackBytes = uintptr_t{4} << 20;
// And so is an evaluation begun with the save stack this full: which of the three a runaway nesting
// meets first depends on how much machine stack the compiler gives a frame, and its error must not.
inline constexpr int32_t kLispSaveNesting = kLispTableLimit - 256;

LispError LispNotFoundError();
LispError LispDivisionError();
LispError LispHostMemberError();

// The console and the host object, which live with whoever runs scripts; tests fill their own.
class LispConsole {
  public:
    virtual ~LispConsole() = default;
    // Appends to the log (creating the console when it does not exist).
    virtual void Write(std::string_view text) = 0;
    // Built-in 39 closes it; the log is lost.
    virtual void Close() = 0;
    // A host property read: its value as text. An unknown name is LispHostMemberError.
    virtual LispResult<std::string> HostGet(LispMachine& m, std::string_view name) = 0;
    // A host method with its argument forms, which it evaluates as it needs them.
    virtual LispResult<LispValue> HostCall(LispMachine& m, std::string_view name, LispValue forms) = 0;
};

// Asked every kLispPollSteps evaluations whether the user wants the evaluation stopped; the asking is
// also where window events get through while a script computes without writing.
inline constexpr int32_t kLispPollSteps = 1024;
class LispInterrupt {
  public:
    virtual ~LispInterrupt() = default;
    virtual bool StopRequested() = 0;
};

LispResult<LispValue> LispEval(LispMachine& m, LispValue x);
// LispEval for a top-level evaluation: after an error, nil, the save stack and the trace depth as
// they were before it.
LispValue LispEvalSafe(LispMachine& m, LispValue x);

// The record of one binding on the save stack: from `first` up, pairs of a symbol and its old value.
struct LispBinding {
    int16_t first = 0;
    int16_t pairs = 0;
};
// Gives every bound symbol its old value back, newest first, and pops the record and all above it.
void LispUnbindParams(LispMachine& m, const LispBinding& binding);

// The property of an atom under a key compared by identity; nil for a list. The walk stops at the
// nesting count.
LispResult<LispValue> LispGetProp(const LispMachine& m, LispValue atom, LispValue key);
// The property under a key equal to `key` (built-in 7) gets the value, else a new pair goes in front.
LispStatus LispPutProp(LispMachine& m, LispValue atom, LispValue key, LispValue value);
// Built-in 7.
LispResult<bool> LispEqual(const LispMachine& m, LispValue a, LispValue b);
// A new number atom of a float's printed value; an overflow error for an infinite or NaN float.
LispResult<LispValue> LispMakeNumber(LispMachine& m, float v);
// Writes to the console, when there is one.
void LispWrite(LispMachine& m, std::string_view text);

}  // namespace lisp
