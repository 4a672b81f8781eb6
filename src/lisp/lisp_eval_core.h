#pragma once
// The evaluator's own procedures, for the built-ins and the loader. They hand back a plain value, or
// kLispFailed with the error in m.eval.error: a LispResult in every frame of the evaluator's recursion
// would take several times the machine stack that nesting 1,000 calls deep may use.
#include "lisp/lisp_machine.h"

namespace lisp {

inline constexpr LispValue kLispFailed = -32768;  // no atom has this index: tables stop at 32,767

// Stores the error; kLispFailed.
LispValue LispFail(LispMachine& m, LispError error);
// The value, or kLispFailed with the error stored.
LispValue LispValueOr(LispMachine& m, const LispResult<LispValue>& r);
// The stored error, as the public procedures hand it on.
LispError LispTakeError(LispMachine& m);

LispValue LispEvalV(LispMachine& m, LispValue x);
LispValue LispEvlisV(LispMachine& m, LispValue list);
LispValue LispApplyV(LispMachine& m, LispValue f, LispValue args);
LispValue LispPrognV(LispMachine& m, LispValue list);
LispValue LispCallBuiltinV(LispMachine& m, int32_t n, LispValue args);

// LispPush, false with the error stored; without a call while the stack has room.
inline bool LispPushV(LispMachine& m, LispValue v) {
    const int32_t slot = m.saveTop + 1;
    if (slot < static_cast<int32_t>(m.saveStack.size())) {
        m.saveStack[static_cast<size_t>(slot)] = v;
        m.saveTop = static_cast<int16_t>(slot);
        return true;
    }
    const LispStatus pushed = LispPush(m, v);
    if (pushed.ok()) return true;
    LispFail(m, pushed.error());
    return false;
}

// Halves of a cell, checked: an atom other than nil is a range error.
LispValue LispCarV(LispMachine& m, LispValue v);
LispValue LispCdrV(LispMachine& m, LispValue v);

}  // namespace lisp

// `const LispValue name = expression`, or hands kLispFailed on.
#define KEST_LISP_VALUE(name, expression)        \
    const ::lisp::LispValue name = (expression); \
    if (name == ::lisp::kLispFailed) return ::lisp::kLispFailed
