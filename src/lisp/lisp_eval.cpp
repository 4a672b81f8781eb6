// Eval and apply, shallow binding, message sends, the trace and the error report.
#include "lisp/lisp_eval.h"

#include <cmath>
#include <string>
#include <utility>

#include "lisp/lisp_eval_core.h"
#include "lisp/lisp_reader.h"
#include "platform/prompt.h"

namespace lisp {
namespace {

LispError BudgetError() {
    return {kLispBudget, "評価の手数が上限に達しました。"};
}

LispError StoppedError() {
    return {kLispStopped, "評価を中断しました。"};
}

// Asks the interrupt; true, with the error stored, once the user asked for the stop. Out of line, so
// that the evaluator's frame, which nesting multiplies, does not grow by the error.
[[gnu::noinline]] bool Stopped(LispMachine& m) {
    // The count restarts before the question is put, so either answer gives the next 1,024
    // evaluations a full interval.
    m.eval.sincePoll = 0;
    if (!m.eval.interrupt->StopRequested()) return false;
    LispFail(m, StoppedError());
    return true;
}

// The && chain makes this cheap: without an interrupt nothing is counted, and Stopped is called
// only when the count reaches kLispPollSteps.
bool StopAsked(LispMachine& m) {
    LispEvalState& e = m.eval;
    return e.interrupt != nullptr && ++e.sincePoll >= kLispPollSteps && Stopped(m);
}

LispError ReportedError() {
    return {kLispReported, "評価を中止しました。"};
}

bool Failed(LispValue v) {
    return v == kLispFailed;
}

// The index is checked before the table is read, so a cell or an atom beyond the table becomes a
// range error instead of a stray read.
LispValue ValueOfV(LispMachine& m, LispValue atom) {
    if (!LispIsAtomIn(m, atom)) return LispFail(m, LispRangeError());
    return m.atoms[LispAtomIndex(atom)].value;
}

// Cells of the table hold values of the tables (every write checks), so the walk reads them plainly;
// false for a value outside the tables or a list that comes round to itself.
bool FindProp(const LispMachine& m, LispValue atom, LispValue key, LispValue& found) {
    found = kLispNil;
    // A cell has no property list; it counts as found with nil, which is no error.
    if (LispIsCell(atom)) return true;
    if (!LispIsAtomIn(m, atom)) return false;
    LispValue p = m.atoms[LispAtomIndex(atom)].plist;
    for (int32_t steps = 0; LispIsCell(p); ++steps) {
        // A list without a ring has at most as many cells as the table, so reaching that many
        // steps proves that it comes round to itself.
        if (steps >= m.CellCapacity() || !LispIsCellIn(m, p)) return false;
        const LispValue pair = m.cells[p].car;
        // Keys are compared by identity, and an entry that is not a pair is passed over.
        if (LispIsCell(pair) && m.cells[pair].car == key) {
            found = m.cells[pair].cdr;
            return true;
        }
        p = m.cells[p].cdr;
    }
    return true;
}

// A property that is absent and one whose value is nil both come back as nil; callers such as
// SendV and CallByNameV treat them alike.
LispValue PropV(LispMachine& m, LispValue atom, LispValue key) {
    LispValue found = kLispNil;
    if (!FindProp(m, atom, key, found)) return LispFail(m, LispRangeError());
    return found;
}

LispValue ConsV(LispMachine& m, LispValue car, LispValue cdr) {
    return LispValueOr(m, LispCons(m, car, cdr));
}

bool SetValueV(LispMachine& m, LispValue atom, LispValue v) {
    const LispStatus s = LispSetValue(m, atom, v);
    if (s.ok()) return true;
    LispFail(m, s.error());
    return false;
}

bool IsLambdaHead(LispValue f) {
    return f == kLispLambda || f == kLispNlambda || f == kLispMacro;
}

// The built-in a number atom names: its value rounded to the nearest integer, halves to even.
LispValue CallNumberedV(LispMachine& m, LispValue atom, LispValue args) {
    const LispResult<float> v = LispNumValue(m, atom);
    if (!v.ok()) return LispFail(m, v.error());
    // In the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
    const double r = std::nearbyint(static_cast<double>(v.value()));
    // Written as a negated range test so that a NaN, for which both comparisons are false, is
    // refused as well. The cast below needs a value in range.
    if (!(r >= -32768.0 && r <= 32767.0)) return LispFail(m, LispOverflowError());
    return LispCallBuiltinV(m, static_cast<int32_t>(r), args);
}

// Of (lambda n) or (nlambda n), n an atom other than nil with nothing after it: n; else nil. def is
// a cell of the table, so its halves lie in the tables too (every write checks).
LispValue BuiltinFormNumber(const LispMachine& m, LispValue def) {
    const LispValue rest = m.cells[def].cdr;
    if (!LispIsCell(rest)) return kLispNil;
    const LispValue second = m.cells[rest].car;
    // (lambda 12) gives the atom 12. (lambda (x) x) gives nil because its second element is a
    // cell, and (lambda x x) because something follows the atom. Whether the atom is a number is
    // left to CallNumberedV, and the head is not looked at.
    const bool builtin = LispIsAtom(second) && second != kLispNil && m.cells[rest].cdr == kLispNil;
    return builtin ? second : kLispNil;
}

// At depth 2 an entry line starts with "||>" and its exit line with "||<". A value that cannot be
// printed shows the error's text instead, so tracing does not make an evaluation fail.
void WriteTrace(LispMachine& m, int32_t bars, char mark, LispValue v) {
    std::string line(static_cast<size_t>(bars), '|');
    line += mark;
    const LispResult<std::string> printed = LispPrint(m, v);
    line += printed.ok() ? printed.value() : printed.error().text;
    line += "\r\n";
    LispWrite(m, line);
}

// An error not yet reported is shown once, with the form this level was evaluating.
void Report(LispMachine& m, LispValue x) {
    // Outer levels come through here with the same failure; these two numbers keep them silent.
    if (m.eval.error.number == kLispReported || m.eval.error.number == kLispStopped) return;
    if (m.eval.prompt) {
        const LispResult<std::string> printed = LispPrint(m, x);
        std::string text = m.eval.error.text;
        text += "\r\n";
        // A form that cannot be printed leaves the message with the error's text alone.
        if (printed.ok()) text += printed.value();
        m.eval.prompt->Message(text, platform::PromptIcon::Error, platform::PromptButtons::Ok);
    }
    // Marked as reported even when there is no prompt, so the levels above see one and the same
    // state.
    m.eval.error = ReportedError();
}

// Gives each parameter its argument and records the old values on the save stack as symbol and
// value pairs. With saveTop at 4 and two parameters, first is 5 and slots 5 to 8 hold symbol, old,
// symbol, old. On failure it has already undone its own bindings, so the caller must not unbind.
bool BindV(LispMachine& m, LispValue params, LispValue args, LispBinding& binding) {
    binding = LispBinding{static_cast<int16_t>(m.saveTop + 1), 0};
    auto bind = [&m, &binding](LispValue symbol, LispValue value) {
        const LispValue old = ValueOfV(m, symbol);
        if (Failed(old) || !LispPushV(m, symbol) || !LispPushV(m, old)) return false;
        // Counted before the new value is written: if the write fails, the pair is already on
        // record and is undone with the others. A symbol pushed without its old value is not
        // counted and goes when saveTop is lowered.
        ++binding.pairs;
        if (m.eval.log) m.eval.log->bound.push_back(symbol);
        return SetValueV(m, symbol, value);
    };
    auto walk = [&]() {
        LispValue p = params;
        LispValue a = args;
        for (int32_t steps = 0; LispIsCell(p); ++steps) {
            // More steps than there are cells means a parameter list that runs in a circle.
            if (steps >= m.CellCapacity() || !LispIsCellIn(m, p))
                return !Failed(LispFail(m, LispRangeError()));
            const LispValue entry = m.cells[p].car;
            // nil takes no value; what a list entry should take is not settled, so it takes none either.
            if (LispIsAtom(entry) && entry != kLispNil) {
                // LispCarV and LispCdrV of nil are nil, so missing arguments bind nil: (a b)
                // against (1) gives a the value 1 and b nil.
                const LispValue value = LispCarV(m, a);
                if (Failed(value) || !bind(entry, value)) return false;
            }
            a = LispCdrV(m, a);
            if (Failed(a)) return false;
            p = m.cells[p].cdr;
        }
        // A parameter list that ends in nil ignores surplus arguments. Any other final atom takes
        // what remains: (a . r) against (1 2 3) gives r the list (2 3), and a bare symbol takes
        // the whole list.
        return p == kLispNil || bind(p, a);
    };
    if (walk()) return true;
    LispUnbindParams(m, binding);
    return false;
}

// def is what follows the head, the parameters and then the body forms. The body's result is not
// tested before unbinding, because a failed body must give the old values back too.
LispValue ApplyLambdaV(LispMachine& m, LispValue def, LispValue args) {
    KEST_LISP_VALUE(params, LispCarV(m, def));
    KEST_LISP_VALUE(body, LispCdrV(m, def));
    LispBinding binding;
    if (!BindV(m, params, args, binding)) return kLispFailed;
    const LispValue result = LispPrognV(m, body);
    LispUnbindParams(m, binding);
    return result;
}

// Two shapes send a message. In ((obj . msg) a b) the message is the dotted tail and the arguments
// are evaluated; in (obj . msg) the whole tail of the form is the message, and the message atom's
// own value serves as the argument list.
LispValue SendV(LispMachine& m, LispValue f, LispValue args) {
    const int16_t top = m.saveTop;
    const LispValue tail = m.cells[f].cdr;
    const bool dotted = LispIsAtom(tail) && tail != kLispNil;
    // Neither shape: the answer is nil, and neither the receiver nor the arguments are evaluated.
    if (!dotted && (LispIsCell(args) || args == kLispNil)) return kLispNil;
    const LispValue message = dotted ? tail : args;
    KEST_LISP_VALUE(receiver, LispEvalV(m, dotted ? m.cells[f].car : f));
    if (!LispPushV(m, receiver)) return kLispFailed;
    LispValue c = receiver;
    LispValue method = PropV(m, c, message);
    // Looks for the method on the receiver first, then on one parent after another. A failed
    // lookup is not nil, so it also ends the loop and is caught below it.
    for (int32_t steps = 0; method == kLispNil; ++steps) {
        // A ring of parents answers nothing: it ends like nesting too deep.
        if (steps >= kLispEvalNesting) return LispFail(m, LispStackError());
        c = PropV(m, c, kLispParentKey);
        // No ancestor knows the message: the answer is nil, with the arguments still unevaluated.
        if (c == kLispNil) {
            m.saveTop = top;
            return kLispNil;
        }
        if (Failed(c)) return kLispFailed;
        method = PropV(m, c, message);
    }
    if (Failed(method) || !LispPushV(m, method)) return kLispFailed;
    KEST_LISP_VALUE(oldSelf, ValueOfV(m, kLispSelf));
    // Self is the original receiver, not the ancestor on which the method was found, and it is set
    // before the arguments are evaluated, so they see the new self.
    if (!LispPushV(m, oldSelf) || !SetValueV(m, kLispSelf, receiver)) return kLispFailed;
    if (m.eval.log) m.eval.log->bound.push_back(kLispSelf);
    // Self goes back on every way out.
    LispValue result = dotted ? LispEvlisV(m, args) : ValueOfV(m, message);
    if (!Failed(result) && LispPushV(m, result)) result = LispApplyV(m, method, result);
    // Written straight into the table, a step that cannot fail or replace an error already stored.
    // ValueOfV has checked the index above.
    m.atoms[LispAtomIndex(kLispSelf)].value = oldSelf;
    m.saveTop = top;
    return Failed(result) ? kLispFailed : result;
}

// The parameters are unbound again before the expansion is evaluated, so the expansion runs with
// the caller's bindings and not the macro's own.
LispValue MacroV(LispMachine& m, LispValue def, LispValue args) {
    const int16_t top = m.saveTop;
    KEST_LISP_VALUE(expansion, ApplyLambdaV(m, def, args));
    if (!LispPushV(m, expansion)) return kLispFailed;
    const LispValue result = LispEvalV(m, expansion);
    m.saveTop = top;
    return result;
}

// The argument values are evaluated once more, as the form's arguments.
LispValue ClosureV(LispMachine& m, LispValue def, LispValue args) {
    const int16_t top = m.saveTop;
    // def is the lambda form itself: applying (#closure lambda (x) x) to (5) evaluates ((lambda
    // (x) x) 5).
    KEST_LISP_VALUE(form, ConsV(m, def, args));
    if (!LispPushV(m, form)) return kLispFailed;
    const LispValue result = LispEvalV(m, form);
    m.saveTop = top;
    return result;
}

// The application of a symbol: its "fbody" property alone.
LispValue ApplyNamedV(LispMachine& m, LispValue f, LispValue args) {
    const int16_t top = m.saveTop;
    KEST_LISP_VALUE(def, PropV(m, f, kLispFbody));
    KEST_LISP_VALUE(head, LispCarV(m, def));
    // Covers a symbol without the property as well, since LispCarV of nil is nil.
    if (head == kLispNil) return LispFail(m, LispNotFoundError());
    if (!LispPushV(m, def)) return kLispFailed;
    const LispValue n = LispIsAtom(head) ? BuiltinFormNumber(m, def) : kLispNil;
    // With (lambda 12) as the property, built-in 12 runs directly. The arguments go on just as
    // they were given; evaluating them is the caller's business.
    const LispValue result = n != kLispNil ? CallNumberedV(m, n, args) : LispApplyV(m, def, args);
    m.saveTop = top;
    return result;
}

// A call by name: the "fbody" property, else the value.
LispValue CallByNameV(LispMachine& m, LispValue f, LispValue a) {
    const int16_t top = m.saveTop;
    LispValue def = PropV(m, f, kLispFbody);
    if (def == kLispNil) def = ValueOfV(m, f);
    // One test for both lookups: a failed property read is not nil, so it skips the value lookup
    // and arrives here unchanged.
    if (Failed(def)) return kLispFailed;
    if (!LispIsCell(def)) return LispFail(m, LispNotFoundError());
    if (!LispIsCellIn(m, def)) return LispFail(m, LispRangeError());
    // Held: the arguments may define the function anew.
    if (!LispPushV(m, def)) return kLispFailed;
    const LispValue head = m.cells[def].car;
    LispValue args = a;
    // Only lambda and closure take values. An nlambda or macro gets the forms as written, so
    // (lambda 12) and (nlambda 12) reach the same built-in with different arguments.
    if (head == kLispLambda || head == kLispClosure) {
        args = LispEvlisV(m, a);
        if (Failed(args) || !LispPushV(m, args)) return kLispFailed;
    }
    const LispValue n = BuiltinFormNumber(m, def);
    const LispValue result = n != kLispNil ? CallNumberedV(m, n, args) : LispApplyV(m, def, args);
    m.saveTop = top;
    return result;
}

// The argument list is held on the save stack while the function runs. A failing exit leaves the
// top raised; LispEvalV lowers it to its own mark whether or not the form succeeded.
LispValue EvalArgsAndApplyV(LispMachine& m, LispValue f, LispValue a) {
    const int16_t top = m.saveTop;
    KEST_LISP_VALUE(args, LispEvlisV(m, a));
    if (!LispPushV(m, args)) return kLispFailed;
    const LispValue result = LispApplyV(m, f, args);
    m.saveTop = top;
    return result;
}

// Chooses by the head of the form, and the order matters: a number is an atom too, and must be
// taken for a built-in before the call by name is tried.
LispValue EvalFormV(LispMachine& m, LispValue x) {
    if (LispIsAtom(x)) return ValueOfV(m, x);
    if (!LispIsCellIn(m, x)) return LispFail(m, LispRangeError());
    const LispValue f = m.cells[x].car;
    const LispValue a = m.cells[x].cdr;
    // A form headed by nil is nil, and its arguments are not evaluated.
    if (f == kLispNil) return kLispNil;
    if (LispIsAtom(f)) {
        if (LispIsNumber(m, f)) return CallNumberedV(m, f, a);
        // A lambda, nlambda or macro form evaluates to a closure whose tail is the form itself,
        // not a copy.
        if (IsLambdaHead(f)) return ConsV(m, kLispClosure, x);
        return CallByNameV(m, f, a);
    }
    // A literal lambda gets evaluated arguments. Other list heads get the forms unevaluated; a
    // closure or a message evaluates them on its own path.
    if (m.cells[f].car == kLispLambda) return EvalArgsAndApplyV(m, f, a);
    return LispApplyV(m, f, a);
}

template <typename T>
LispResult<T> Out(LispMachine& m, bool ok, T value) {
    if (ok) return value;
    return LispTakeError(m);
}

}  // namespace

LispError LispNotFoundError() {
    return {kLispNotFound, "関数が見つからない"};
}
LispError LispDivisionError() {
    return {kLispDivision, "0 で割り算をしました。"};
}
LispError LispHostMemberError() {
    return {kLispHostMember, "ホストにその名前のメンバーがありません。"};
}

// Replaces whatever error was stored, so a clean-up step after a failure must not fail in its
// turn.
LispValue LispFail(LispMachine& m, LispError error) {
    m.eval.error = std::move(error);
    return kLispFailed;
}

LispValue LispValueOr(LispMachine& m, const LispResult<LispValue>& r) {
    if (r.ok()) return r.value();
    return LispFail(m, r.error());
}

// Moves the error out, so it can be taken once for each failure.
LispError LispTakeError(LispMachine& m) {
    return std::move(m.eval.error);
}

void LispWrite(LispMachine& m, std::string_view text) {
    if (m.eval.console) m.eval.console->Write(text);
}

LispValue LispCarV(LispMachine& m, LispValue v) {
    if (v == kLispNil) return kLispNil;
    if (!LispIsCellIn(m, v)) return LispFail(m, LispRangeError());
    return m.cells[v].car;
}

LispValue LispCdrV(LispMachine& m, LispValue v) {
    if (v == kLispNil) return kLispNil;
    if (!LispIsCellIn(m, v)) return LispFail(m, LispRangeError());
    return m.cells[v].cdr;
}

// The one gate of the recursion: limits are checked on entry, and depth and save stack go back on
// exit. Each level that fails calls Report, but only the innermost shows the error, with its own
// form.
LispValue LispEvalV(LispMachine& m, LispValue x) {
    LispEvalState& e = m.eval;
    // The address of this frame, measured against that of the outermost evaluation, tells how much
    // machine stack the nesting has used.
    const auto frame = reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
    if (e.depth == 0) e.stackBase = frame;
    LispValue result = kLispFailed;
    // A budget of 3 allows three evaluations and refuses the fourth. A negative count is not
    // lowered below and so sets no limit.
    if (e.steps == 0) {
        LispFail(m, BudgetError());
    } else if (e.depth >= kLispEvalNesting || m.saveTop >= kLispSaveNesting ||
               (e.stackBase > frame && e.stackBase - frame > kLispStackBytes)) {
        LispFail(m, LispStackError());
    } else if (!StopAsked(m)) {
        if (e.steps > 0) --e.steps;
        ++e.depth;
        const int16_t top = m.saveTop;
        // The form is held on the save stack for as long as it is being evaluated.
        if (LispPushV(m, x)) {
            // A reference, because the evaluation itself may change the depth; the test after it
            // must see the current value.
            int16_t& d = e.traceDepth;
            if (d > 0) {
                WriteTrace(m, d, '>', x);
                ++d;
            }
            result = EvalFormV(m, x);
            // Entered at depth 1, the form is traced with one bar and the depth becomes 2; here it
            // returns to 1, so the exit line has one bar too. If tracing was switched off
            // meanwhile, nothing is written.
            if (d > 1) {
                --d;
                // An abandoned level writes no exit line, but its depth goes back all the same.
                if (!Failed(result)) WriteTrace(m, d, '<', result);
            }
        }
        m.saveTop = top;
        --e.depth;
    }
    if (Failed(result)) Report(m, x);
    return result;
}

LispResult<LispValue> LispEval(LispMachine& m, LispValue x) {
    const LispValue v = LispEvalV(m, x);
    return Out(m, !Failed(v), v);
}

// An error and a result of nil look the same to the caller; LispEval tells them apart.
LispValue LispEvalSafe(LispMachine& m, LispValue x) {
    // The top it had, not -1: a console may evaluate again while output of an evaluation runs.
    const int16_t top = m.saveTop;
    const LispValue v = LispEvalV(m, x);
    if (!Failed(v)) return v;
    m.saveTop = top;
    return kLispNil;
}

// Evaluates the elements from left to right into a new list. An atom in place of the list stands
// for its value, so (f . x) passes the value of x as the argument list.
LispValue LispEvlisV(LispMachine& m, LispValue list) {
    if (LispIsAtom(list)) return ValueOfV(m, list);
    const int16_t top = m.saveTop;
    // The slot starts as nil and then holds the first new cell, from which all later ones hang, so
    // one slot holds the whole unfinished list.
    if (!LispPushV(m, kLispNil)) return kLispFailed;
    const int16_t slot = m.saveTop;
    LispValue last = kLispNil;
    for (LispValue p = list; LispIsCell(p);) {
        if (!LispIsCellIn(m, p)) return LispFail(m, LispRangeError());
        KEST_LISP_VALUE(v, LispEvalV(m, m.cells[p].car));
        KEST_LISP_VALUE(cell, ConsV(m, v, kLispNil));
        if (last == kLispNil) {
            m.saveStack[slot] = cell;
        } else {
            m.cells[last].cdr = cell;
        }
        last = cell;
        // Read after the element's evaluation, so a change that evaluation made to the list takes
        // effect.
        p = m.cells[p].cdr;
    }
    const LispValue result = m.saveStack[slot];
    m.saveTop = top;
    return result;
}

// The arguments are passed on as given, with two exceptions: ClosureV evaluates them again, and
// SendV evaluates those of a dotted message.
LispValue LispApplyV(LispMachine& m, LispValue f, LispValue args) {
    if (LispIsNumber(m, f)) return CallNumberedV(m, f, args);
    if (LispIsAtom(f)) return ApplyNamedV(m, f, args);
    if (!LispIsCellIn(m, f)) return LispFail(m, LispRangeError());
    const LispValue head = m.cells[f].car;
    const LispValue rest = m.cells[f].cdr;
    if (head == kLispLambda || head == kLispNlambda) {
        const LispValue n = BuiltinFormNumber(m, f);
        if (n != kLispNil) return CallNumberedV(m, n, args);
        return ApplyLambdaV(m, rest, args);
    }
    if (head == kLispMacro) return MacroV(m, rest, args);
    if (head == kLispClosure) return ClosureV(m, rest, args);
    return SendV(m, f, args);
}

// An empty body gives nil, and the first form that fails ends the sequence.
LispValue LispPrognV(LispMachine& m, LispValue list) {
    LispValue result = kLispNil;
    for (LispValue p = list; LispIsCell(p); p = m.cells[p].cdr) {
        if (!LispIsCellIn(m, p)) return LispFail(m, LispRangeError());
        result = LispEvalV(m, m.cells[p].car);
        if (Failed(result)) return kLispFailed;
    }
    return result;
}

void LispUnbindParams(LispMachine& m, const LispBinding& binding) {
    // With first 5 and two pairs, slots 7 and 8 are restored before 5 and 6, and saveTop ends at
    // 4. Newest first matters when a symbol is bound twice: its second record holds the first
    // argument, its first record the true old value.
    for (int32_t i = binding.pairs - 1; i >= 0; --i) {
        const LispValue symbol = m.saveStack[static_cast<size_t>(binding.first + 2 * i)];
        const LispValue old = m.saveStack[static_cast<size_t>(binding.first + 2 * i + 1)];
        m.atoms[LispAtomIndex(symbol)].value = old;
    }
    m.saveTop = static_cast<int16_t>(binding.first - 1);
}

LispResult<LispValue> LispGetProp(const LispMachine& m, LispValue atom, LispValue key) {
    LispValue found = kLispNil;
    if (!FindProp(m, atom, key, found)) return LispRangeError();
    return found;
}

LispStatus LispPutProp(LispMachine& m, LispValue atom, LispValue key, LispValue value) {
    // nil and lists take no properties; the request is ignored without an error.
    if (atom == kLispNil || LispIsCell(atom)) return {};
    KEST_LISP_ASSIGN(const LispAtom* a, LispAtomOf(m, atom));
    const LispValue plist = a->plist;
    LispValue p = plist;
    for (int32_t steps = 0; LispIsCell(p); ++steps) {
        if (steps >= m.CellCapacity()) return LispRangeError();
        KEST_LISP_ASSIGN(const LispValue pair, LispCar(m, p));
        if (LispIsCell(pair)) {
            KEST_LISP_ASSIGN(const LispValue k, LispCar(m, pair));
            // Equality here, identity in LispGetProp: a key that is equal but not identical
            // updates the existing pair, whose original key stays.
            KEST_LISP_ASSIGN(const bool same, LispEqual(m, k, key));
            if (same) return LispSetCdr(m, pair, value);
        }
        KEST_LISP_ASSIGN(p, LispCdr(m, p));
    }
    LispStackGuard guard(m);
    KEST_LISP_TRY(LispPush(m, atom));
    KEST_LISP_ASSIGN(const LispValue pair, LispCons(m, key, value));
    KEST_LISP_ASSIGN(const LispValue front, LispCons(m, pair, plist));
    // The atom's list changes only in this last step, so a failure to make either cell leaves the
    // old properties as they were.
    return LispSetPlist(m, atom, front);
}

}  // namespace lisp
