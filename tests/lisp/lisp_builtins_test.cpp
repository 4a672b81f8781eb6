// The built-ins under the names init.lsp gives them: their edge cases, errors, loading, and the
// results of a shared subset against TinyScheme's.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "lisp/lisp_eval.h"
#include "lisp_eval_fixture.h"
#include "platform/prompt.h"
#include "platform/text_codec.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace {

using lisp_test::Case;
using lisp_test::Interpreter;
using lisp_test::RunCases;

// A row holds the program, the printed form of its last result, and the message it must show. An
// error gives nil and a message that ends with the failing form, in which a quote mark is written
// out as (quote ...).
TEST(LispBuiltins, ComputeOnFloatsWithTheRulesForNonNumbers) {
    // Atoms that are not numbers count as 0 in sums, so (- 'a 2 'b 3) is 0 - 2 - 0 - 3 = -5, and
    // (- 5) stays 5. Numbers are single floats printed to seven digits: 16777217 is one more than
    // 2 to the 24th, which a float cannot hold, and comes out as 1.677722E+07. Comparison stops at
    // two arguments, so (< 1 2 0) is t. fix cuts towards zero, and flatc counts printed
    // characters, four for 12.5.
    RunCases({
        {"(- 5)", "5", ""},
        {"(+)", "0", ""},
        {"(*)", "1", ""},
        {"(+ 1 'a)", "1", ""},
        {"(- 'a 2 'b 3)", "-5", ""},
        {"(/ 7 2)", "3.5", ""},
        {"(/ 1 3)", "0.3333333", ""},
        {"(+ 0.1 0.2)", "0.3", ""},
        {"(* 16777217 1)", "1.677722E+07", ""},
        {"(< 'a 1)", "t", ""},
        {"(> 1 'a)", "nil", ""},
        {"(list (<= 1 1) (>= 1 2) (= 2 2.0) (/= 1 1) (< 1 2 0))", "(t nil t nil t)", ""},
        {"(list (min 3 1 'x 2) (max 'x -1 -2) (min))", "(1 0 0)", ""},
        {"(/ 1 0)", "nil", "0 で割り算をしました。\r\n(/ 1 0)"},
        {"(/ 0 0)", "nil", "0 で割り算をしました。\r\n(/ 0 0)"},
        {"(* 1e38 10)", "nil", "オーバーフローしました。\r\n(* 1E+38 10)"},
        {"(+ 3.4028234e38 3.4028234e38)", "nil", "オーバーフローしました。\r\n(+ 3.402823E+38 3.402823E+38)"},
        {"(fix -2.5)", "-2", ""},
        {"(fix 7.9)", "7", ""},
        {"(fix 3e9)", "nil", "オーバーフローしました。\r\n(fix 3E+09)"},
        {"(fix 'a)", "nil", "型が一致しません。\r\n(fix (quote a))"},
        {"(fix '(1))", "nil", "インデックスが有効範囲にありません。\r\n(fix (quote (1)))"},
        {"(flatc 12.5)", "4", ""},
        {"(flatc '日本語)", "3", ""},
        {"(flatc '(a))", "nil", "インデックスが有効範囲にありません。\r\n(flatc (quote (a)))"},
        {"(> (gc) 2000)", "t", ""},
    });
}

TEST(LispBuiltins, ListsPropertiesAndEquality) {
    // remove changes the list in place: taking 1 out of (2 1 3 1) leaves l itself as (2 3). Taking
    // out the leading 2 cannot move l, which still points at the first cell, so l prints whole and
    // only the result is shorter. implode spells out a nil element, so (a nil (b c) d) makes
    // anilbcd. A name from gensym is the same atom as one typed by hand, which is why a value
    // given to g3 beforehand is found by the third call.
    RunCases({
        {"(list (car '(a b)) (cdr '(a b)) (cons 'a 'b) (car nil) (cdr nil))", "(a (b) (a . b) nil nil)", ""},
        {"(list (caar '((a) b)) (cadr '(a b)) (cdar '((a c) b)) (cddr '(a b c)))", "(a b (c) (c))", ""},
        {"(cdr 'x)", "nil", "インデックスが有効範囲にありません。\r\n(cdr (quote x))"},
        {"(list (equal '(a (b 1)) '(a (b 1))) (equal 1 \"1\") (equal 'a '\"a\") (equal '(a) 'a) (equal 1 "
         "1.5))",
         "(t t t nil nil)", ""},
        {"(list (atom 'a) (atom nil) (atom '(a)) (null nil) (null 'a))", "(t t nil t nil)", ""},
        {"(setq nil 5) nil", "nil", ""},
        {"(setq (a) 5)", "nil", ""},
        {"(putprop 'o 'k 'v) (list (get 'o 'k) (get 'o 'other) (get '(o) 'k) (get 'o))", "(v nil nil nil)",
         ""},
        // A number key: the equal key's pair takes the new value; another atom of the number is not it.
        {"(setq k 1) (putprop 'o k 'one) (putprop 'o 1 'uno) (list (get 'o k) (get 'o 1))", "(uno nil)", ""},
        {"(putprop nil 'k 'v) (get nil 'k)", "nil", ""},
        {"(assoc 'b '((a . 1) (b . 2) (b . 3)))", "(b . 2)", ""},
        {"(assoc 2 '((1 . a) (2 . b)))", "(2 . b)", ""},
        {"(assoc 'z '((a . 1)))", "nil", ""},
        {"(setq l '(2 1 3 1)) (list (remove 1 l) l)", "((2 3) (2 3))", ""},
        {"(setq l '(2 1 3 1)) (list (remove 2 l) l)", "((1 3 1) (2 1 3 1))", ""},
        {"(remove nil '(a b))", "(a b)", ""},
        {"(remove 'a 'b)", "b", ""},
        {"(list (explode 12.5) (explode nil) (explode '(a)) (cadr (cdr (explode 12.5))))",
         "((1 2 . 5) (n i l) nil .)", ""},
        {"(explode '日本)", "(日 本)", ""},
        {"(list (implode '(1 2)) (+ (implode '(1 2)) 0) (implode '(a (b c) d)) (implode 'x))",
         "(12 12 abcd x)", ""},
        {"(setq abcd 5) (eval (implode '(a (b c) nil d)))", "nil", ""},
        {"(setq anilbcd 5) (eval (implode '(a nil (b c) d)))", "5", ""},
        {"(list (gensym) (gensym))", "(g1 g2)", ""},
        {"(gensym) (gensym) (setq g3 'mark) (eval (gensym))", "mark", ""},
        {"(setq g1 'mark) (eval (gensym))", "mark", ""},
        {"(remob 'kept) (setq kept 1) (remob 'kept) (eval 'kept)", "nil", ""},
        {"(list (list) (list 1 2))", "(nil (1 2))", ""},
    });
}

TEST(LispBuiltins, FormsThatEvaluateTheirOwnArguments) {
    // An if without branches gives the value of its test, so (if 'v) is v. and and or return the
    // deciding value, not t, and both are nil without arguments. mapcar goes on when the second
    // list runs out and passes nil, hence (3 nil). A df function gets its argument unevaluated, as
    // (car y) shows, while the result of a dm is evaluated once more: m returns v, and v is 4. The
    // control forms evaluate the expressions handed to them, which the hit variables record.
    RunCases({
        {"(cond (nil 1) ((+ 1 1)))", "2", ""},
        {"(cond (nil 1) (t 2 3))", "3", ""},
        {"(cond (nil 1))", "nil", ""},
        {"(if nil 'x)", "nil", ""},
        {"(if 'v)", "v", ""},
        {"(if t 'a 'b)", "a", ""},
        {"(if nil 'a 'b)", "b", ""},
        {"(and)", "nil", ""},
        {"(or)", "nil", ""},
        {"(list (and 1 2) (and 1 nil 2) (or nil 3) (or nil nil))", "(2 nil 3 nil)", ""},
        {"(progn)", "nil", ""},
        {"(progn 1 2)", "2", ""},
        {"(setq i 0) (setq s 0) (while (< i 5) (setq i (+ i 1)) (setq s (+ s i))) s", "15", ""},
        {"(while nil)", "nil", ""},
        {"(eval '(+ 1 2))", "3", ""},
        {"(de f (a b) (list a b)) (mapcar 'f '(1 2 3) '(x y))", "((1 x) (2 y) (3 nil))", ""},
        {"(mapcar 'car)", "nil", ""},
        {"(mapcar '(lambda (x) (* x x)) '(1 2 3))", "(1 4 9)", ""},
        {"(apply '+ '(1 2 3))", "6", ""},
        {"(funcall '+ 1 2 3)", "6", ""},
        {"(apply 5 '(a b))", "a", ""},
        {"(de f (x) x)", "f", ""},
        {"(df q (x) x) (q (car y))", "(car y)", ""},
        {"(dm m (x) x) (setq v 4) (m v)", "4", ""},
        {"(defclass c nil (m () 1))", "c", ""},
        {"(msgbox 'hello)", "nil", "hello"},
        {"(msgbox '(a))", "nil", "インデックスが有効範囲にありません。\r\n(msgbox (quote (a)))"},
        {"(ignore 'x)", "nil", ""},
        {"(control-set c p (setq hit 1)) hit", "1", ""},
        {"(control-call c m (setq hit 2) (setq hit2 3)) (list hit hit2)", "(2 3)", ""},
        {"(list (control-get c p) (control-type c))", "(nil nil)", ""},
    });
}

TEST(LispBuiltins, ShowsANoteWithoutAnIconAndTheOblistHoldsTheNames) {
    Interpreter lisp;
    lisp.Run("(msgbox 12.5)");
    ASSERT_EQ(lisp.prompt.shown.size(), 1u);
    EXPECT_EQ(lisp.prompt.shown[0].text, "12.5");
    EXPECT_EQ(lisp.prompt.shown[0].icon, platform::PromptIcon::None);
    // assoc compares the heads of pairs and the oblist is a flat list of atoms, so each atom is
    // wrapped in a list of its own first.
    EXPECT_EQ(lisp.Run("(if (assoc 'mapcar (mapcar '(lambda (a) (list a)) (oblist))) 'found)"), "found");
}

// CR LF, CR and LF alike drop out inside a form, so 'a, line break, b is ab. A tab in a file does
// separate words, unlike one typed into the console. A comment ends with its own line, before the
// joining, or it would swallow the forms below it.
TEST(LispBuiltins, LoadsFilesJoiningTheirLines) {
    testing_support::TempDir dir;
    testing_support::WriteFile(
        dir / "join.lsp",
        "; comment line (setq bad 1)\r\n(setq r 'a\r\nb)\r\n(setq\tt2 'c\rd)\n(setq u 'e\nf)");
    // The second form must still run after the error in the first; the list below reads after as
    // 1.
    testing_support::WriteFile(dir / "error.lsp", "(car 'x)(setq after 1)");
    testing_support::WriteFile(dir / "kanji.lsp", platform::ToCp932("(setq s '日本)"));
    // A directory has the right name but cannot be read as a file, so it must give the same
    // message as a missing one.
    std::filesystem::create_directories(dir / "folder.lsp");
    Interpreter lisp;
    const std::string d = dir.path().string() + "/";
    EXPECT_EQ(lisp.Run("(load '\"" + d + "join.lsp\") (list r t2 u bad)"), "(ab cd ef nil)");
    EXPECT_EQ(lisp.Run("(load '\"" + d + "error.lsp\" '\"" + d + "kanji.lsp\") (list after s)"), "(1 日本)");
    EXPECT_EQ(lisp.Messages(), "インデックスが有効範囲にありません。\r\n(car (quote x))");
    lisp.prompt.shown.clear();
    // A bad argument does not stop load: each of the three is tried and gives its own message, in
    // order.
    EXPECT_EQ(lisp.Run("(load 'nofile.lsp '\"" + d + "folder.lsp\" '(a))"), "nil");
    ASSERT_EQ(lisp.prompt.shown.size(), 3u);
    EXPECT_EQ(lisp.prompt.shown[0].text, "「nofile.lsp」がオープンできません。");
    EXPECT_EQ(lisp.prompt.shown[0].icon, platform::PromptIcon::None);
    EXPECT_EQ(lisp.prompt.shown[1].text, "「" + d + "folder.lsp」がオープンできません。");
    EXPECT_EQ(lisp.prompt.shown[2].text, "インデックスが有効範囲にありません。");
    // A file that loads itself ends at the nesting limit.
    testing_support::WriteFile(dir / "self.lsp", "(load '\"" + d + "self.lsp\")");
    lisp.prompt.shown.clear();
    EXPECT_EQ(lisp.Run("(load '\"" + d + "self.lsp\") 'done"), "done");
    // The depth count must be back at 0 after the limit was hit, or later programs in this
    // interpreter would have less room to nest.
    EXPECT_EQ(lisp.m.eval.depth, 0);
}

// The number in a name's fbody property selects the built-in, so init.lsp and the interpreter must
// agree on it. The names are listed in the order of their numbers: car is 1, cddr is 53, and the
// last seven run from control-set at -1 to host at -7.
TEST(LispBuiltins, NamesEveryBuiltinAtStartUp) {
    Interpreter lisp;
    // Each name's function is (lambda n) or (nlambda n), and every number has one.
    const std::string numbers = lisp.Run(
        "(mapcar '(lambda (d) (cadr (get d 'fbody))) '(car cdr cond eval quote "
        "setq equal list get putprop + - * / > < <= >= = /= oblist gc de df cons "
        "progn if defclass mapcar atom and or null remob dm explode implode load "
        "trace assoc min max apply funcall remove fix while gensym flatc caar cadr "
        "cdar cddr control-set control-get control-call msgbox control-type ignore "
        "host))");
    std::string expected = "(";
    for (int n = 1; n <= 53; ++n) expected += std::to_string(n) + " ";
    expected += "-1 -2 -3 -4 -5 -6 -7)";
    EXPECT_EQ(numbers, expected);
    // An nlambda receives its arguments unevaluated, which cond, setq and while need to work at
    // all. host is one as well, so a script writes (host CadLine ...) without quoting the name,
    // while msgbox gets evaluated values.
    EXPECT_EQ(
        lisp.Run("(mapcar '(lambda (d) (car (get d 'fbody))) '(car cond setq de if while host msgbox))"),
        "(lambda nlambda nlambda nlambda nlambda nlambda nlambda lambda)");
}

// TinyScheme as the oracle of a shared subset: the same arithmetic and list programs, their printed
// results compared.
TEST(LispBuiltins, AgreesWithTinySchemeOnASharedSubset) {
    // The programs stay where both printers agree: whole numbers of at most seven digits, such as
    // 3628800 for (fact 10), which a single float holds exactly, and no empty list in a result,
    // since that prints as nil here and as () in Scheme.
    const struct {
        const char* ours;
        const char* scheme;
    } programs[] = {
        {"(de fib (n) (if (< n 2) n (+ (fib (- n 1)) (fib (- n 2))))) (fib 15)",
         "(define (fib n) (if (< n 2) n (+ (fib (- n 1)) (fib (- n 2))))) (display (fib 15))"},
        {"(de fact (n) (if (= n 0) 1 (* n (fact (- n 1))))) (fact 10)",
         "(define (fact n) (if (= n 0) 1 (* n (fact (- n 1))))) (display (fact 10))"},
        {"(mapcar '(lambda (x y) (- (* x x) y)) '(1 2 3 4) '(4 3 2 1))",
         "(display (map (lambda (x y) (- (* x x) y)) '(1 2 3 4) '(4 3 2 1)))"},
        {"(assoc 3 (mapcar '(lambda (x) (cons x (* 10 x))) '(1 2 3 4)))",
         "(display (assoc 3 (map (lambda (x) (cons x (* 10 x))) '(1 2 3 4))))"},
        {"(de sum (l) (if l (+ (car l) (sum (cdr l))) 0)) (sum '(5 -3 12 7 100))",
         "(define (sum l) (if (null? l) 0 (+ (car l) (sum (cdr l))))) (display (sum '(5 -3 12 7 100)))"},
        {"(list (max 3 9 2) (min 3 9 2) (- 10 4 3) (cons 1 (cons 2 nil)))",
         "(display (list (max 3 9 2) (min 3 9 2) (- 10 4 3) (cons 1 (cons 2 '()))))"},
    };
    testing_support::TempDir dir;
    testing_support::WriteFile(dir / "probe.scm", "(display 1)");
    // A trial run decides whether the interpreter can be used; without it this test is skipped and
    // not failed.
    if (testing_support::RunProgram({"tinyscheme", (dir / "probe.scm").string()}) != "1")
        GTEST_SKIP() << "tinyscheme is not installed (scripts/deps.sh installs it)";
    for (const auto& p : programs) {
        SCOPED_TRACE(p.ours);
        // A new interpreter for each program, so that no definition of an earlier one can help a
        // later one.
        Interpreter lisp;
        testing_support::WriteFile(dir / "p.scm", p.scheme);
        const std::string expected = testing_support::RunProgram({"tinyscheme", (dir / "p.scm").string()});
        EXPECT_EQ(lisp.Run(p.ours), expected);
    }
}

}  // namespace
