// The numbered built-ins: list primitives, the forms that evaluate their own arguments, arithmetic
// on 32-bit floats, property lists, definitions, symbol and text operations, loading, tracing and the
// entries to the host.
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "lisp/lisp_eval.h"
#include "lisp/lisp_eval_core.h"
#include "lisp/lisp_load.h"
#include "lisp/lisp_number.h"
#include "lisp/lisp_reader.h"
#include "platform/prompt.h"

namespace lisp {
namespace {

// The float of a number atom; false for anything else.
bool NumberArg(const LispMachine& m, LispValue v, float& out) {
    // A number atom holds either a float or a text that reads as a number, so both forms are
    // handled below. On false, out keeps the value the caller gave it.
    if (!LispIsNumber(m, v)) return false;
    const LispAtomName& name = m.atoms[LispAtomIndex(v)].name;
    if (const float* f = std::get_if<float>(&name)) {
        out = *f;
        return true;
    }
    const LispResult<float> parsed = LispNumberOf(std::get<std::string>(name));
    if (!parsed.ok()) return false;
    out = parsed.value();
    return true;
}

// The lenient reading for a first operand: anything that is no number counts as 0 and raises no
// error.
float NumberOrZero(const LispMachine& m, LispValue v) {
    float f = 0;
    return NumberArg(m, v, f) ? f : 0.0f;
}

LispValue Truth(bool b) {
    return b ? kLispTrue : kLispNil;
}

// Bytes of the UTF-8 character at the front of s; a stray byte counts as one.
size_t CharLength(std::string_view s) {
    // The text must not be empty. The lead byte alone decides: 0xE3 announces 3 bytes, but with
    // just 2 left the result is 1, so a caller that removes this many bytes moves forward and
    // stays inside the text.
    const auto c = static_cast<unsigned char>(s[0]);
    size_t n = 1;
    if (c >= 0xF0) {
        n = 4;
    } else if (c >= 0xE0) {
        n = 3;
    } else if (c >= 0xC0) {
        n = 2;
    }
    return n <= s.size() ? n : 1;
}

int32_t CharCount(std::string_view s) {
    int32_t count = 0;
    // Counts characters and not bytes: "あb" is 4 bytes long and gives 2.
    for (; !s.empty(); ++count) s.remove_prefix(CharLength(s));
    return count;
}

enum class Fold { Sum, Difference, Product, Quotient, Minimum, Maximum };

// 11 to 14, 41 and 42: numbers after a1 are folded in, anything else is skipped.
LispResult<LispValue> Arithmetic(LispMachine& m, LispValue args, Fold fold) {
    float r = 0;
    LispValue p = args;
    if (fold == Fold::Sum || fold == Fold::Product) {
        // Sum and product start from their neutral value and take a1 in the loop like the rest, so
        // without numbers they give 0 and 1.
        r = fold == Fold::Sum ? 0.0f : 1.0f;
    } else {
        KEST_LISP_ASSIGN(const LispValue a1, LispCar(m, args));
        // The other four start from a1 itself and loop over what follows: 10, 3, 2 gives 10 - 3 -
        // 2 = 5 as a difference. An a1 that is no number starts them at 0.
        r = NumberOrZero(m, a1);
        KEST_LISP_ASSIGN(p, LispCdr(m, args));
    }
    for (; LispIsCell(p);) {
        KEST_LISP_ASSIGN(const LispValue x, LispCar(m, p));
        float v = 0;
        if (NumberArg(m, x, v)) {
            switch (fold) {
                case Fold::Sum:
                    r += v;
                    break;
                case Fold::Difference:
                    r -= v;
                    break;
                case Fold::Product:
                    r *= v;
                    break;
                case Fold::Quotient:
                    // Tested before dividing, so that a zero divisor gets its own error and not
                    // the overflow error further down.
                    if (v == 0) return LispDivisionError();
                    r /= v;
                    break;
                case Fold::Minimum:
                    r = v < r ? v : r;
                    break;
                case Fold::Maximum:
                    r = v > r ? v : r;
                    break;
            }
            // Checked after each step and not just at the end: 1e30 * 1e30 leaves the float range
            // and fails, even if a following 1e-30 would bring the product back.
            if (!std::isfinite(r)) return LispOverflowError();
        }
        KEST_LISP_ASSIGN(p, LispCdr(m, p));
    }
    return LispMakeNumber(m, r);
}

// 15 to 20: a1 counts as 0 when it is no number; a2 no number gives nil.
LispResult<LispValue> Compare(LispMachine& m, LispValue args, int32_t n) {
    KEST_LISP_ASSIGN(const LispValue a1, LispCar(m, args));
    KEST_LISP_ASSIGN(const LispValue a2, LispCadr(m, args));
    float y = 0;
    // This holds for the unequal test 20 as well: without a number in a2 its answer is nil, not
    // true.
    if (!NumberArg(m, a2, y)) return kLispNil;
    const float x = NumberOrZero(m, a1);
    switch (n) {
        case 15:
            return Truth(x > y);
        case 16:
            return Truth(x < y);
        case 17:
            return Truth(x <= y);
        case 18:
            return Truth(x >= y);
        case 19:
            return Truth(x == y);
        // Reached with 20, the one remaining number the table passes in.
        default:
            return Truth(x != y);
    }
}

// A list built at its end, its head held in a save-stack slot.
class ListBuilder {
  public:
    explicit ListBuilder(LispMachine& m) : m_(m) {}
    LispStatus Open() {
        // Open has to succeed before Add or List is used, because slot_ is -1 until then and both
        // index the save stack with it.
        KEST_LISP_ASSIGN(slot_, LispReserve(m_, 1));
        return {};
    }
    LispStatus Add(LispValue v) {
        KEST_LISP_ASSIGN(const LispValue cell, LispCons(m_, v, kLispNil));
        // The first cell becomes the head in the slot; later cells are hung behind last_, so
        // adding does not walk the list and the order of the calls is kept.
        if (last_ == kLispNil) {
            m_.saveStack[slot_] = cell;
        } else {
            KEST_LISP_TRY(LispSetCdr(m_, last_, cell));
        }
        last_ = cell;
        return {};
    }
    LispValue List() const { return m_.saveStack[slot_]; }

  private:
    LispMachine& m_;
    int16_t slot_ = -1;
    LispValue last_ = kLispNil;
};

// The built-ins that evaluate return a plain value or kLispFailed, as the evaluator's procedures do,
// since their frames lie in its recursion.
LispValue CondV(LispMachine& m, LispValue clauses) {
    for (LispValue p = clauses; LispIsCell(p);) {
        KEST_LISP_VALUE(clause, LispCarV(m, p));
        KEST_LISP_VALUE(test, LispCarV(m, clause));
        KEST_LISP_VALUE(v, LispEvalV(m, test));
        if (v != kLispNil) {
            KEST_LISP_VALUE(body, LispCdrV(m, clause));
            // A clause that is nothing but a test gives the test's value: with the clauses (nil 1)
            // (5) the first is passed over and the result is 5.
            if (body == kLispNil) return v;
            return LispPrognV(m, body);
        }
        KEST_LISP_VALUE(next, LispCdrV(m, p));
        p = next;
    }
    return kLispNil;
}

// 31 stops at the first nil, 32 at the first value other than nil.
LispValue AndOrV(LispMachine& m, LispValue forms, bool untilNil) {
    LispValue v = kLispNil;
    for (LispValue p = forms; LispIsCell(p);) {
        KEST_LISP_VALUE(form, LispCarV(m, p));
        v = LispEvalV(m, form);
        // Has to come before the nil test: a failure is not nil, and 32 would otherwise return it
        // as the first true value.
        if (v == kLispFailed) return kLispFailed;
        // One comparison serves both: with untilNil a nil stops the walk, without it anything else
        // does. For the values 1, nil, 3 number 31 stops at the nil and 32 at the 1, and the forms
        // behind are not evaluated.
        if ((v == kLispNil) == untilNil) return untilNil ? kLispNil : v;
        KEST_LISP_VALUE(next, LispCdrV(m, p));
        p = next;
    }
    // Reached when nothing stopped the walk: 31 gives the last value, 32 gives nil. With no forms
    // at all v is still nil, so both give nil.
    return untilNil ? v : kLispNil;
}

// 23, 24 and 35: a1's function becomes (head . rest).
LispResult<LispValue> Define(LispMachine& m, LispValue args, LispValue head) {
    KEST_LISP_ASSIGN(const LispValue name, LispCar(m, args));
    KEST_LISP_ASSIGN(const LispValue rest, LispCdr(m, args));
    // The arguments (f (x) body) store (head (x) body) as the function of f. The cells of rest are
    // used as they are, not copied, so the definition shares them with the form it came from.
    KEST_LISP_ASSIGN(const LispValue def, LispCons(m, head, rest));
    KEST_LISP_TRY(LispPutProp(m, name, kLispFbody, def));
    return name;
}

LispResult<LispValue> DefineClass(LispMachine& m, LispValue args) {
    KEST_LISP_ASSIGN(const LispValue name, LispCar(m, args));
    KEST_LISP_ASSIGN(const LispValue parent, LispCadr(m, args));
    // A nil parent writes no parent entry at all.
    if (parent != kLispNil) KEST_LISP_TRY(LispPutProp(m, name, kLispParentKey, parent));
    KEST_LISP_ASSIGN(LispValue p, LispCdr(m, args));
    // The second step: name and parent are now passed, and p stands at the first method clause.
    KEST_LISP_ASSIGN(p, LispCdr(m, p));
    for (; LispIsCell(p);) {
        KEST_LISP_ASSIGN(const LispValue clause, LispCar(m, p));
        KEST_LISP_ASSIGN(const LispValue message, LispCar(m, clause));
        KEST_LISP_ASSIGN(const LispValue rest, LispCdr(m, clause));
        // A clause (area (x) body) is stored under the key area of the class name as a lambda with
        // the parameters (x) and that body. Repeating a message in a later clause puts the later
        // method under the same key.
        KEST_LISP_ASSIGN(const LispValue method, LispCons(m, kLispLambda, rest));
        KEST_LISP_TRY(LispPutProp(m, name, message, method));
        KEST_LISP_ASSIGN(p, LispCdr(m, p));
    }
    return name;
}

// Calls f once per position with the elements found there in every list and collects the results:
// the lists (1 2) and (10 20) give f the arguments (1 10) and then (2 20).
LispValue MapV(LispMachine& m, LispValue args) {
    KEST_LISP_VALUE(f, LispCarV(m, args));
    KEST_LISP_VALUE(lists, LispCdrV(m, args));
    if (!LispIsCell(lists)) return kLispNil;
    const LispResult<int32_t> length = LispListLength(m, lists);
    if (!length.ok()) return LispFail(m, length.error());
    const int32_t k = length.value();
    const int16_t top = m.saveTop;
    // The result's head, one cursor per list, and the argument list being made, on the save stack.
    const LispResult<int16_t> reserved = LispReserve(m, k + 2);
    if (!reserved.ok()) return LispFail(m, reserved.error());
    // With two lists the four slots are the head, cursor 0, cursor 1 and the argument list, in
    // that order. They are used by index and not by pointer, so the layout must agree with the k +
    // 2 reserved above.
    const int32_t head = reserved.value();
    const int32_t cursors = head + 1;
    const int32_t argsSlot = cursors + k;
    LispValue p = lists;
    for (int32_t i = 0; i < k; ++i) {
        // The cells are read directly, without the checked access, because the length just taken
        // says there are k of them.
        m.saveStack[cursors + i] = m.cells[p].car;
        p = m.cells[p].cdr;
    }
    LispValue last = kLispNil;
    // The first list alone sets the number of rounds.
    while (LispIsCell(m.saveStack[cursors])) {
        m.saveStack[argsSlot] = kLispNil;
        // Built from the last list to the first, since putting a cell in front reverses the order;
        // f thus gets its arguments in the order of the lists.
        for (int32_t i = k - 1; i >= 0; --i) {
            const LispValue cursor = m.saveStack[cursors + i];
            KEST_LISP_VALUE(element, LispCarV(m, cursor));
            KEST_LISP_VALUE(cell, LispValueOr(m, LispCons(m, element, m.saveStack[argsSlot])));
            m.saveStack[argsSlot] = cell;
            KEST_LISP_VALUE(next, LispCdrV(m, cursor));
            m.saveStack[cursors + i] = next;
        }
        KEST_LISP_VALUE(v, LispApplyV(m, f, m.saveStack[argsSlot]));
        KEST_LISP_VALUE(cell, LispValueOr(m, LispCons(m, v, kLispNil)));
        // The first result becomes the head in its slot; later ones are linked behind the last
        // cell.
        if (last == kLispNil) {
            m.saveStack[head] = cell;
        } else {
            m.cells[last].cdr = cell;
        }
        last = cell;
    }
    // Read before the slots are given back. The early returns on failure skip that step and leave
    // it to LispCallBuiltinV, which restores saveTop in either case.
    const LispValue result = m.saveStack[head];
    m.saveTop = top;
    return result;
}

LispResult<LispValue> Explode(LispMachine& m, LispValue a1) {
    // A list has no name to take apart and gives nil, not an error.
    if (LispIsCell(a1)) return kLispNil;
    KEST_LISP_ASSIGN(const std::string name, LispAtomText(m, a1));
    LispStackGuard guard(m);
    ListBuilder list(m);
    KEST_LISP_TRY(list.Open());
    for (std::string_view rest = name; !rest.empty();) {
        const size_t n = CharLength(rest);
        // Made without interning, so a piece is an atom of its own beside a symbol of the same
        // name; LispEqual, which compares names, still finds the two equal.
        KEST_LISP_ASSIGN(const LispValue c, LispMakeAtom(m, rest.substr(0, n), LispInterning::NoIntern));
        KEST_LISP_TRY(list.Add(c));
        rest.remove_prefix(n);
    }
    return list.List();
}

// The names of the list's atoms, sub-lists joined in turn, walked with a stack of our own.
LispResult<LispValue> Implode(LispMachine& m, LispValue a1) {
    // An atom is its own result and comes back unchanged.
    if (LispIsAtom(a1)) return a1;
    std::string text;
    std::vector<LispValue> pending{a1};
    for (int32_t steps = 0; !pending.empty(); ++steps) {
        // Ends the walk over a list that runs in a circle, which would otherwise go on without
        // end.
        if (steps >= 4 * kLispTableLimit) return LispRangeError();
        LispValue& p = pending.back();
        // A tail that is no cell just ends its list and adds nothing, so the pair (a . b)
        // contributes "a" alone.
        if (!LispIsCell(p)) {
            pending.pop_back();
            continue;
        }
        KEST_LISP_ASSIGN(const LispValue element, LispCar(m, p));
        // The list is moved on before a sub-list is pushed, because p refers into the vector and a
        // push may move its elements. The sub-list is then finished first: ((a b) c) gives "abc".
        KEST_LISP_ASSIGN(p, LispCdr(m, p));
        if (LispIsCell(element)) {
            pending.push_back(element);
        } else {
            KEST_LISP_ASSIGN(const std::string name, LispAtomText(m, element));
            text += name;
        }
    }
    // Interned, unlike the pieces made by Explode, so the joined name gives the regular symbol.
    return LispMakeAtom(m, text, LispInterning::Intern);
}

LispResult<LispValue> Assoc(LispMachine& m, LispValue key, LispValue list) {
    for (LispValue p = list; LispIsCell(p);) {
        KEST_LISP_ASSIGN(const LispValue element, LispCar(m, p));
        KEST_LISP_ASSIGN(const LispValue k, LispCar(m, element));
        KEST_LISP_ASSIGN(const bool same, LispEqual(m, key, k));
        // The result is the whole element and not its value: looking up b in ((a 1) (b 2)) gives
        // (b 2). Keys are compared by content, so a list can serve as a key.
        if (same) return element;
        KEST_LISP_ASSIGN(p, LispCdr(m, p));
    }
    return kLispNil;
}

LispResult<LispValue> Remove(LispMachine& m, LispValue key, LispValue list) {
    if (!LispIsCell(list)) return list;
    KEST_LISP_ASSIGN(const LispValue first, LispCar(m, list));
    KEST_LISP_ASSIGN(const bool same, LispEqual(m, first, key));
    // When the first element matches there is no cell before it to relink, so the result is the
    // rest of the list and the caller has to use the returned value.
    if (same) return LispCdr(m, list);
    LispValue c = list;
    for (int32_t steps = 0;; ++steps) {
        // A list cannot have more distinct cells than the machine holds, so reaching this count
        // means that it runs in a circle.
        if (steps >= m.CellCapacity()) return LispRangeError();
        KEST_LISP_ASSIGN(const LispValue next, LispCdr(m, c));
        if (!LispIsCell(next)) break;
        KEST_LISP_ASSIGN(const LispValue element, LispCar(m, next));
        KEST_LISP_ASSIGN(const bool cut, LispEqual(m, element, key));
        if (cut) {
            KEST_LISP_ASSIGN(const LispValue after, LispCdr(m, next));
            // Cuts the element out of the list it was given, without a copy, so whatever else
            // shares these cells sees the change. c stays where it is, since the new neighbour may
            // match too: (b a a d) without a becomes (b d).
            KEST_LISP_TRY(LispSetCdr(m, c, after));
        } else {
            c = next;
        }
    }
    return list;
}

LispResult<LispValue> Truncate(LispMachine& m, LispValue a1) {
    if (LispIsCell(a1)) return LispRangeError();
    KEST_LISP_ASSIGN(const float v, LispNumValue(m, a1));
    // Cuts towards zero: 2.7 gives 2 and -2.7 gives -2.
    const double t = std::trunc(static_cast<double>(v));
    // The result must fit a signed 32-bit integer. Written as a negated range test so that a NaN,
    // which fails both comparisons, is refused as well.
    if (!(t >= -2147483648.0 && t <= 2147483647.0)) return LispOverflowError();
    return LispMakeNumber(m, static_cast<float>(t));
}

LispResult<LispValue> Gensym(LispMachine& m) {
    // Counts up before use, so a counter at 0 gives "g1" first; after kLispTableLimit - 1 it
    // starts again at 0 and the names repeat.
    m.eval.gensym = static_cast<int16_t>((m.eval.gensym + 1) % kLispTableLimit);
    const std::string name = "g" + std::to_string(m.eval.gensym);
    return LispMakeAtom(m, name, LispInterning::NoIntern);
}

// The test runs before the body, so the body may not run at all. Its value is dropped and the loop
// ends in nil; the other way out is a failure in the test or the body, which is passed up.
LispValue WhileV(LispMachine& m, LispValue args) {
    KEST_LISP_VALUE(test, LispCarV(m, args));
    KEST_LISP_VALUE(body, LispCdrV(m, args));
    for (;;) {
        KEST_LISP_VALUE(v, LispEvalV(m, test));
        if (v == kLispNil) return kLispNil;
        KEST_LISP_VALUE(done, LispPrognV(m, body));
        static_cast<void>(done);
    }
}

LispValue IfV(LispMachine& m, LispValue args) {
    KEST_LISP_VALUE(a1, LispCarV(m, args));
    KEST_LISP_VALUE(v, LispEvalV(m, a1));
    KEST_LISP_VALUE(rest, LispCdrV(m, args));
    // For the arguments (c x y), rest is (x y) and a3s is (y), so the first element of one or the
    // other is the chosen form.
    KEST_LISP_VALUE(a3s, LispCdrV(m, rest));
    KEST_LISP_VALUE(chosen, LispCarV(m, v != kLispNil ? rest : a3s));
    // A chosen nil is not evaluated and the test's own value is returned. For a false test without
    // a third argument that value is nil.
    if (chosen == kLispNil) return v;
    return LispEvalV(m, chosen);
}

// 43 takes the argument list as a2, 44 as the rest after a1.
LispValue ApplyV(LispMachine& m, LispValue args, bool spread) {
    KEST_LISP_VALUE(a1, LispCarV(m, args));
    KEST_LISP_VALUE(rest, LispCdrV(m, args));
    KEST_LISP_VALUE(a2, LispCarV(m, rest));
    // To call f with 1 and 2, number 43 is given (f (1 2)) and 44 is given (f 1 2); both hand (1
    // 2) to f.
    return LispApplyV(m, a1, spread ? rest : a2);
}

LispValue ControlCallV(LispMachine& m, LispValue args) {
    KEST_LISP_VALUE(rest, LispCdrV(m, args));
    // The first two arguments are passed over without being looked at; the forms start at the
    // third.
    KEST_LISP_VALUE(forms, LispCdrV(m, rest));
    for (LispValue p = forms; LispIsCell(p);) {
        KEST_LISP_VALUE(form, LispCarV(m, p));
        KEST_LISP_VALUE(v, LispEvalV(m, form));
        // The text is not used, but the printing still counts: a value that cannot be printed
        // fails the call.
        const LispResult<std::string> printed = LispPrint(m, v);
        if (!printed.ok()) return LispFail(m, printed.error());
        KEST_LISP_VALUE(next, LispCdrV(m, p));
        p = next;
    }
    return kLispNil;
}

LispResult<LispValue> HostCall(LispMachine& m, LispValue args) {
    KEST_LISP_ASSIGN(const LispValue a1, LispCar(m, args));
    KEST_LISP_ASSIGN(const std::string name, LispAtomText(m, a1));
    // Both names are interned so that the property key and its value can be compared as plain
    // values below.
    KEST_LISP_ASSIGN(const LispValue vbtype, LispMakeAtom(m, "vbtype", LispInterning::Intern));
    KEST_LISP_ASSIGN(const LispValue get, LispMakeAtom(m, "get", LispInterning::Intern));
    LispConsole* console = m.eval.console;
    if (!console) return LispHostMemberError();
    KEST_LISP_ASSIGN(const LispValue kind, LispGetProp(m, a1, vbtype));
    // A name marked with get under vbtype reads a value from the host, and the remaining arguments
    // are ignored. Other names are called with the rest of the list, handed over as it stands,
    // without evaluation here.
    if (kind == get) {
        KEST_LISP_ASSIGN(const std::string value, console->HostGet(m, name));
        return LispMakeAtom(m, value, LispInterning::Intern);
    }
    KEST_LISP_ASSIGN(const LispValue forms, LispCdr(m, args));
    return console->HostCall(m, name, forms);
}

LispResult<LispValue> A1(const LispMachine& m, LispValue args) {
    return LispCar(m, args);
}
LispResult<LispValue> A2(const LispMachine& m, LispValue args) {
    return LispCadr(m, args);
}
LispResult<LispValue> A3(const LispMachine& m, LispValue args) {
    return LispCaddr(m, args);
}

using Builtin = LispResult<LispValue> (*)(LispMachine&, LispValue);
using BuiltinV = LispValue (*)(LispMachine&, LispValue);
// Changing either bound resizes the table: -7 to 53 makes 53 + 7 + 1 = 61 places, where -7 sits at
// index 0, 1 at index 8 and 53 at index 60.
inline constexpr int32_t kLowestBuiltin = -7;
inline constexpr int32_t kHighestBuiltin = 53;

// One small function per built-in, so that a frame of the evaluator's recursion holds only its own.
// Those that evaluate come in the evaluator's own form.
struct BuiltinTable {
    // A number has its function in one of the two arrays and null in the other. The place of 0
    // stays empty in both, which is why the caller turns 0 away; a new number inside the bounds
    // needs an entry, or the call would go through a null pointer.
    Builtin entries[kHighestBuiltin - kLowestBuiltin + 1] = {};
    BuiltinV evaluating[kHighestBuiltin - kLowestBuiltin + 1] = {};
    Builtin& operator[](int32_t n) { return entries[n - kLowestBuiltin]; }
    BuiltinV& Evaluating(int32_t n) { return evaluating[n - kLowestBuiltin]; }
};

// Out of the caller's frame, which lies in the evaluator's recursion.
LispValue CallResult(LispMachine& m, Builtin f, LispValue args) {
    // Turns a plain entry's result into the evaluator's form, a value or kLispFailed with the
    // error noted in the machine.
    return LispValueOr(m, f(m, args));
}

BuiltinTable MakeBuiltins() {
    BuiltinTable t;
    using M = LispMachine&;
    using V = LispValue;
    using R = LispResult<LispValue>;
    // In these entries l is the argument list of the call, so number 1 takes the car of the first
    // argument and not of l.
    t[1] = [](M m, V l) -> R {
        KEST_LISP_ASSIGN(const LispValue a1, A1(m, l));
        return LispCar(m, a1);
    };
    t[2] = [](M m, V l) -> R {
        KEST_LISP_ASSIGN(const LispValue a1, A1(m, l));
        return LispCdr(m, a1);
    };
    t.Evaluating(3) = [](M m, V l) -> V { return CondV(m, l); };
    t.Evaluating(4) = [](M m, V l) -> V {
        KEST_LISP_VALUE(a1, LispCarV(m, l));
        return LispEvalV(m, a1);
    };
    // Hands back its argument as it stands, without evaluating it.
    t[5] = [](M m, V l) -> R { return A1(m, l); };
    t.Evaluating(6) = [](M m, V l) -> V {
        KEST_LISP_VALUE(a1, LispCarV(m, l));
        // Neither nil nor a list can be assigned to. The answer is nil, and a2 is not evaluated,
        // so its side effects do not happen either.
        if (a1 == kLispNil || LispIsCell(a1)) return kLispNil;
        KEST_LISP_VALUE(rest, LispCdrV(m, l));
        KEST_LISP_VALUE(a2, LispCarV(m, rest));
        KEST_LISP_VALUE(v, LispEvalV(m, a2));
        // Checked after the evaluation and directly before the index is used to write into the
        // atom table.
        if (!LispIsAtomIn(m, a1)) return LispFail(m, LispRangeError());
        m.atoms[LispAtomIndex(a1)].value = v;
        // While a log is kept, an assigned name is noted each time, so a name set twice appears
        // twice.
        if (m.eval.log) m.eval.log->assigned.push_back(a1);
        return v;
    };
    t[7] = [](M m, V l) -> R {
        KEST_LISP_ASSIGN(const LispValue a1, A1(m, l));
        KEST_LISP_ASSIGN(const LispValue a2, A2(m, l));
        KEST_LISP_ASSIGN(const bool same, LispEqual(m, a1, a2));
        return Truth(same);
    };
    // The argument list itself is the result; no new cells are made.
    t[8] = [](M, V l) -> R { return l; };
    t[9] = [](M m, V l) -> R {
        KEST_LISP_ASSIGN(const LispValue a1, A1(m, l));
        KEST_LISP_ASSIGN(const LispValue a2, A2(m, l));
        return LispGetProp(m, a1, a2);
    };
    t[10] = [](M m, V l) -> R {
        KEST_LISP_ASSIGN(const LispValue a1, A1(m, l));
        KEST_LISP_ASSIGN(const LispValue a2, A2(m, l));
        KEST_LISP_ASSIGN(const LispValue a3, A3(m, l));
        KEST_LISP_TRY(LispPutProp(m, a1, a2, a3));
        // The result is the atom that got the property, not the stored value.
        return a1;
    };
    t[11] = [](M m, V l) -> R { return Arithmetic(m, l, Fold::Sum); };
    t[12] = [](M m, V l) -> R { return Arithmetic(m, l, Fold::Difference); };
    t[13] = [](M m, V l) -> R { return Arithmetic(m, l, Fold::Product); };
    t[14] = [](M m, V l) -> R { return Arithmetic(m, l, Fold::Quotient); };
    t[15] = [](M m, V l) -> R { return Compare(m, l, 15); };
    t[16] = [](M m, V l) -> R { return Compare(m, l, 16); };
    t[17] = [](M m, V l) -> R { return Compare(m, l, 17); };
    t[18] = [](M m, V l) -> R { return Compare(m, l, 18); };
    t[19] = [](M m, V l) -> R { return Compare(m, l, 19); };
    t[20] = [](M m, V l) -> R { return Compare(m, l, 20); };
    t[21] = [](M m, V) -> R { return LispOblist(m); };
    t[22] = [](M m, V) -> R { return LispMakeNumber(m, static_cast<float>(LispGc(m))); };
    t[23] = [](M m, V l) -> R { return Define(m, l, kLispLambda); };
    t[24] = [](M m, V l) -> R { return Define(m, l, kLispNlambda); };
    t[25] = [](M m, V l) -> R {
        KEST_LISP_ASSIGN(const LispValue a1, A1(m, l));
        KEST_LISP_ASSIGN(const LispValue a2, A2(m, l));
        return LispCons(m, a1, a2);
    };
    t.Evaluating(26) = [](M m, V l) -> V { return LispPrognV(m, l); };
    t.Evaluating(27) = [](M m, V l) -> V { return IfV(m, l); };
    t[28] = [](M m, V l) -> R { return DefineClass(m, l); };
    t.Evaluating(29) = [](M m, V l) -> V { return MapV(m, l); };
    t[30] = [](M m, V l) -> R {
        KEST_LISP_ASSIGN(const LispValue a1, A1(m, l));
        return Truth(LispIsAtom(a1));
    };
    t.Evaluating(31) = [](M m, V l) -> V { return AndOrV(m, l, true); };
    t.Evaluating(32) = [](M m, V l) -> V { return AndOrV(m, l, false); };
    t[33] = [](M m, V l) -> R {
        KEST_LISP_ASSIGN(const LispValue a1, A1(m, l));
        return Truth(a1 == kLispNil);
    };
    t[34] = [](M m, V l) -> R {
        KEST_LISP_ASSIGN(const LispValue a1, A1(m, l));
        // A list is not in the symbol table, so there is nothing to unlink and the answer is nil.
        if (LispIsCell(a1)) return kLispNil;
        KEST_LISP_TRY(LispUnlinkAtom(m, static_cast<int16_t>(LispAtomIndex(a1))));
        return a1;
    };
    t[35] = [](M m, V l) -> R { return Define(m, l, kLispMacro); };
    t[36] = [](M m, V l) -> R {
        KEST_LISP_ASSIGN(const LispValue a1, A1(m, l));
        return Explode(m, a1);
    };
    t[37] = [](M m, V l) -> R {
        KEST_LISP_ASSIGN(const LispValue a1, A1(m, l));
        return Implode(m, a1);
    };
    t[38] = [](M m, V l) -> R { return LispLoadFiles(m, l); };
    t[39] = [](M m, V l) -> R {
        KEST_LISP_ASSIGN(const LispValue a1, A1(m, l));
        m.eval.traceDepth = a1 == kLispNil ? 0 : 1;
        // Done whether tracing is switched on or off, provided a console is attached.
        if (m.eval.console) m.eval.console->Close();
        return kLispNil;
    };
    t[40] = [](M m, V l) -> R {
        KEST_LISP_ASSIGN(const LispValue a1, A1(m, l));
        KEST_LISP_ASSIGN(const LispValue a2, A2(m, l));
        return Assoc(m, a1, a2);
    };
    t[41] = [](M m, V l) -> R { return Arithmetic(m, l, Fold::Minimum); };
    t[42] = [](M m, V l) -> R { return Arithmetic(m, l, Fold::Maximum); };
    t.Evaluating(43) = [](M m, V l) -> V { return ApplyV(m, l, false); };
    t.Evaluating(44) = [](M m, V l) -> V { return ApplyV(m, l, true); };
    t[45] = [](M m, V l) -> R {
        KEST_LISP_ASSIGN(const LispValue a1, A1(m, l));
        KEST_LISP_ASSIGN(const LispValue a2, A2(m, l));
        return Remove(m, a1, a2);
    };
    t[46] = [](M m, V l) -> R {
        KEST_LISP_ASSIGN(const LispValue a1, A1(m, l));
        return Truncate(m, a1);
    };
    t.Evaluating(47) = [](M m, V l) -> V { return WhileV(m, l); };
    t[48] = [](M m, V) -> R { return Gensym(m); };
    t[49] = [](M m, V l) -> R {
        KEST_LISP_ASSIGN(const LispValue a1, A1(m, l));
        KEST_LISP_ASSIGN(const std::string name, LispAtomText(m, a1));
        return LispMakeNumber(m, static_cast<float>(CharCount(name)));
    };
    // Numbers 50 to 53 take two steps into their argument. For ((1 2) 3 4) they give 1, 3, (2) and
    // (4).
    t[50] = [](M m, V l) -> R {
        KEST_LISP_ASSIGN(const LispValue a1, A1(m, l));
        return LispCaar(m, a1);
    };
    t[51] = [](M m, V l) -> R {
        KEST_LISP_ASSIGN(const LispValue a1, A1(m, l));
        return LispCadr(m, a1);
    };
    t[52] = [](M m, V l) -> R {
        KEST_LISP_ASSIGN(const LispValue a1, A1(m, l));
        return LispCdar(m, a1);
    };
    t[53] = [](M m, V l) -> R {
        KEST_LISP_ASSIGN(const LispValue a1, A1(m, l));
        KEST_LISP_ASSIGN(const LispValue d, LispCdr(m, a1));
        return LispCdr(m, d);
    };
    // No form control is ever bound: the control entries evaluate what they would hand over.
    t.Evaluating(-1) = [](M m, V l) -> V {
        // The third argument is evaluated for its side effects and errors; its value is dropped.
        KEST_LISP_VALUE(a3, LispValueOr(m, A3(m, l)));
        KEST_LISP_VALUE(v, LispEvalV(m, a3));
        static_cast<void>(v);
        return kLispNil;
    };
    t[-2] = [](M, V) -> R { return kLispNil; };
    t.Evaluating(-3) = [](M m, V l) -> V { return ControlCallV(m, l); };
    t[-4] = [](M m, V l) -> R {
        KEST_LISP_ASSIGN(const LispValue a1, A1(m, l));
        KEST_LISP_ASSIGN(const std::string name, LispAtomText(m, a1));
        // Without a prompt the message is skipped and the call still gives nil, so a script runs
        // on unchanged.
        if (m.eval.prompt)
            m.eval.prompt->Message(name, platform::PromptIcon::None, platform::PromptButtons::Ok);
        return kLispNil;
    };
    t[-5] = [](M, V) -> R { return kLispNil; };
    t[-6] = [](M m, V l) -> R {
        KEST_LISP_ASSIGN(const LispValue a1, A1(m, l));
        // Taken for its error alone: an argument whose text cannot be had fails the call,
        // otherwise the text is dropped.
        KEST_LISP_TRY(LispAtomText(m, a1));
        return kLispNil;
    };
    t[-7] = [](M m, V l) -> R { return HostCall(m, l); };
    return t;
}

}  // namespace

LispResult<LispValue> LispMakeNumber(LispMachine& m, float v) {
    // The atom holds the result of LispPrintedValue and not v as it was computed. Arithmetic comes
    // here once, at its end, so its intermediate results do not pass through this step.
    KEST_LISP_ASSIGN(const float printed, LispPrintedValue(v));
    return LispMakeNumberAtom(m, printed);
}

// Compares by content. Two atoms are equal when they are the same atom or have the same name; two
// lists when their elements and tails agree throughout.
LispResult<bool> LispEqual(const LispMachine& m, LispValue a, LispValue b) {
    auto atomsEqual = [&m](LispValue x, LispValue y) -> LispResult<bool> {
        if (x == y) return true;
        KEST_LISP_ASSIGN(const LispAtom* p, LispAtomOf(m, x));
        KEST_LISP_ASSIGN(const LispAtom* q, LispAtomOf(m, y));
        // The kinds must agree too: an atom holding the text "1" and one holding the float 1 are
        // not equal.
        return p->name.index() == q->name.index() && p->name == q->name;
    };
    if (LispIsAtom(a) && LispIsAtom(b)) return atomsEqual(a, b);
    // Lists pair by pair, with a stack of our own: a nesting of any depth is walked in a loop.
    std::vector<std::pair<LispValue, LispValue>> pending{{a, b}};
    for (int32_t steps = 0; !pending.empty(); ++steps) {
        // Bounds the walk, since two different circular lists would keep adding pairs; the answer
        // is then an error, not false.
        if (steps >= 4 * kLispTableLimit) return LispRangeError();
        const std::pair<LispValue, LispValue> top = pending.back();
        const LispValue x = top.first;
        const LispValue y = top.second;
        pending.pop_back();
        if (LispIsCell(x) != LispIsCell(y)) return false;
        if (LispIsAtom(x)) {
            KEST_LISP_ASSIGN(const bool same, atomsEqual(x, y));
            if (!same) return false;
            continue;
        }
        // The same cell needs no further look. This saves walking shared tails and makes a
        // circular list equal to itself.
        if (x == y) continue;
        KEST_LISP_ASSIGN(const LispValue xd, LispCdr(m, x));
        KEST_LISP_ASSIGN(const LispValue yd, LispCdr(m, y));
        KEST_LISP_ASSIGN(const LispValue xa, LispCar(m, x));
        KEST_LISP_ASSIGN(const LispValue ya, LispCar(m, y));
        // The tails go in first so that the heads are taken out first. Comparing (1 2) with (1 3),
        // the pair 1 and 1 agrees, then the tails (2) and (3) are opened, and 2 against 3 ends the
        // walk with false.
        pending.emplace_back(xd, yd);
        pending.emplace_back(xa, ya);
    }
    return true;
}

LispValue LispCallBuiltinV(LispMachine& m, int32_t n, LispValue args) {
    // Built at the first call and shared by later ones; nothing writes to it afterwards.
    static const BuiltinTable table = MakeBuiltins();
    // Has to come before the table is indexed: -8 or 54 would reach outside the arrays, and 0 has
    // no entry.
    if (n < kLowestBuiltin || n > kHighestBuiltin || n == 0) return LispFail(m, LispNotFoundError());
    const int16_t top = m.saveTop;
    // Keeps the argument list on the save stack while the built-in runs, since the built-in may
    // evaluate further forms or start the collector, as number 22 does.
    if (!LispPushV(m, args)) return kLispFailed;
    const BuiltinV evaluating = table.evaluating[n - kLowestBuiltin];
    const LispValue result =
        evaluating ? evaluating(m, args) : CallResult(m, table.entries[n - kLowestBuiltin], args);
    // Put back after success and failure alike. This also gives up slots that MapV or a list under
    // construction still held when they returned early.
    m.saveTop = top;
    return result;
}

}  // namespace lisp
