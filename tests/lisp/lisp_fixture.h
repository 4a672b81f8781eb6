/*
 * Wraps the calls that return a LispResult so that tests can nest them as plain values. A failed
 * call records a non-fatal test failure and gives back nil or a substitute text, so the test runs
 * on and may fail again further down.
 */
#pragma once
// Small helpers of the interpreter's tests: read and print with the failures made test failures.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "lisp/lisp_machine.h"
#include "lisp/lisp_reader.h"

namespace lisp_test {

// Reads one expression. LispRead moves the view past what it took, but here it moves this
// function's own copy, so the caller's text is unchanged and anything after the first expression
// is ignored.
inline lisp::LispValue Read(lisp::LispMachine& m, std::string_view text) {
    const lisp::LispResult<lisp::LispValue> r = lisp::LispRead(m, text);
    EXPECT_TRUE(r.ok()) << (r.ok() ? "" : r.error().text);
    return r.ok() ? r.value() : lisp::kLispNil;
}

inline std::string Print(const lisp::LispMachine& m, lisp::LispValue v) {
    const lisp::LispResult<std::string> r = lisp::LispPrint(m, v);
    EXPECT_TRUE(r.ok()) << (r.ok() ? "" : r.error().text);
    return r.ok() ? r.value() : std::string("<error>");
}

// Nothing holds the new cell yet: a collection takes it unless it is pushed or reachable from an
// interned atom by then.
inline lisp::LispValue Cons(lisp::LispMachine& m, lisp::LispValue car, lisp::LispValue cdr) {
    const lisp::LispResult<lisp::LispValue> r = lisp::LispCons(m, car, cdr);
    EXPECT_TRUE(r.ok()) << (r.ok() ? "" : r.error().text);
    return r.ok() ? r.value() : lisp::kLispNil;
}

inline lisp::LispValue Atom(lisp::LispMachine& m, std::string_view text,
                            lisp::LispInterning interning = lisp::LispInterning::Intern) {
    const lisp::LispResult<lisp::LispValue> r = lisp::LispMakeAtom(m, text, interning);
    EXPECT_TRUE(r.ok()) << (r.ok() ? "" : r.error().text);
    return r.ok() ? r.value() : lisp::kLispNil;
}

inline lisp::LispValue Car(const lisp::LispMachine& m, lisp::LispValue v) {
    const lisp::LispResult<lisp::LispValue> r = lisp::LispCar(m, v);
    EXPECT_TRUE(r.ok());
    return r.ok() ? r.value() : lisp::kLispNil;
}

inline lisp::LispValue Cdr(const lisp::LispMachine& m, lisp::LispValue v) {
    const lisp::LispResult<lisp::LispValue> r = lisp::LispCdr(m, v);
    EXPECT_TRUE(r.ok());
    return r.ok() ? r.value() : lisp::kLispNil;
}

inline std::string Name(const lisp::LispMachine& m, lisp::LispValue v) {
    const lisp::LispResult<std::string> r = lisp::LispAtomText(m, v);
    EXPECT_TRUE(r.ok());
    return r.ok() ? r.value() : std::string();
}

}  // namespace lisp_test
