// The evaluator: forms and their printed values, function objects, macros, messages, shallow
// binding and what an error leaves behind, the trace, and the nesting limit.
#include "lisp/lisp_eval.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lisp_eval_fixture.h"
#include "platform/prompt.h"

namespace {

using lisp_test::Case;
using lisp_test::Interpreter;
using lisp_test::RunCases;

// Feeds Lisp source to an Interpreter and compares the printed value of the last expression, the
// messages shown on the way and, where it matters, the evaluator's state afterwards. An error ends
// only the expression it happens in, which yields nil, and its message is the error text followed
// by the form that failed. Rows of a table go through RunCases, each in an interpreter of its own,
// so definitions do not leak between rows. Tests about tracing, nesting and recovery keep one
// interpreter over several runs, because what an earlier run leaves behind is the point.
TEST(LispEval, GivesFormsTheirValues) {
    // The rows on parameter lists fix the binding rules: surplus arguments are dropped, missing
    // ones are nil, a dotted or bare symbol takes the rest as a list, and nil or a list in a
    // parameter's place uses up its argument without binding it. With a number as the function,
    // 40000 is an overflow, while 54, 0 and -8 are reported as functions not found.
    RunCases({
        {"never-set", "nil", ""},
        {"(lambda (x) x)", "(#closure lambda (x) x)", ""},
        {"(nlambda (x) x)", "(#closure nlambda (x) x)", ""},
        // A value that is a lambda list is called by name, but apply and funcall want "fbody".
        {"(setq f '(lambda (x) (list x x))) (f 5)", "(5 5)", ""},
        {"(setq f '(lambda (x) x)) (apply 'f '(5))", "nil",
         "関数が見つからない\r\n(apply (quote f) (quote (5)))"},
        {"(setq f '(lambda (x) x)) (funcall 'f 5)", "nil", "関数が見つからない\r\n(funcall (quote f) 5)"},
        // A #closure evaluates its argument values once more.
        {"(setq a 7) (setq g (lambda (x) x)) (g 'a)", "7", ""},
        {"(setq a 7) ((lambda (x) x) 'a)", "a", ""},
        // The expansion is evaluated where the macro was called.
        {"(dm twice (v) (list 'plus v v)) (de plus (x y) (+ x y)) (de h (y) (twice y)) (h 4)", "8", ""},
        {"(nil 1 2)", "nil", ""},
        {"(25 a b)", "(a . b)", ""},
        {"(25.5 'a 'b)", "b", ""},  // rounded to the even 26, which evaluates its forms
        {"(40000 a)", "nil", "オーバーフローしました。\r\n(40000 a)"},
        {"(54 a)", "nil", "関数が見つからない\r\n(54 a)"},
        {"(0)", "nil", "関数が見つからない\r\n(0)"},
        {"(-8)", "nil", "関数が見つからない\r\n(-8)"},
        {"((lambda (x . y) (list x y)) 1 2 3)", "(1 (2 3))", ""},
        {"((lambda x x) 1 2)", "(1 2)", ""},
        {"((lambda (nil y) y) 1 2)", "2", ""},
        {"((lambda ((p q) y) y) 1 2)", "2", ""},
        {"((lambda (x y) (list x y)) 1)", "(1 nil)", ""},
        {"((lambda (x) x) 1 2 3)", "1", ""},
        {"((nlambda (x) x) (car y))", "(car y)", ""},
        {"(setq k (lambda 25)) (k 1 2)", "(1 . 2)", ""},
        {"(setq k '(nlambda 25)) (k a b)", "(a . b)", ""},
        {"(mapcar '(lambda 25) '(1 2) '(3 4))", "((1 . 3) (2 . 4))", ""},
        {"(de nothing ()) (list (nothing) (apply 'nothing nil))", "(nil nil)", ""},
        {"(de fact (n) (if (= n 0) 1 (* n (fact (- n 1))))) (fact 5)", "120", ""},
        {"(undefined-function 1)", "nil", "関数が見つからない\r\n(undefined-function 1)"},
        {"(car 'x) (setq after 1)", "1", "インデックスが有効範囲にありません。\r\n(car (quote x))"},
    });
}

TEST(LispEval, SendsMessagesAlongTheParentChain) {
    // Put before every row: a class, a subclass without methods of its own, an object o, and a
    // value of self that the rows on self expect back.
    const char* classes =
        "(defclass base nil (hello () 'hi) (add (a b) (+ a b)) (me () self)) (defclass derived base) "
        "(setq o 'derived) (setq self 'before) ";
    // A message climbs from derived to base, yet self stays the receiver, so me answers derived. A
    // message found nowhere is nil without a box, and a class that is its own parent ends in the
    // nesting error instead of climbing for ever.
    std::vector<Case> cases = {
        {"((o . hello))", "hi", ""},
        {"((o . add) 1 (+ 1 1))", "3", ""},
        {"((o . me))", "derived", ""},
        {"((o . nothing) 1)", "nil", ""},
        {"(setq add '(2 3)) ((quote base) . add)", "5", ""},  // the second shape: arguments from the value
        {"((5 . hello))", "nil", ""},
        {"(defclass ring ring) ((quote ring) . x)", "nil",
         "スタック領域が不足しています。\r\n((quote ring) . x)"},
        // Self is given back after nested sends, and after an error in a method.
        {"(defclass outer nil (run () (list self ((inner . who)) self))) (defclass in nil (who () self)) "
         "(setq inner 'in) (setq x 'outer) (list ((x . run)) self)",
         "((outer in outer) before)", ""},
        {"(defclass bad nil (go () (car 'q))) (setq b 'bad) ((b . go)) self", "before",
         "インデックスが有効範囲にありません。\r\n(car (quote q))"},
    };
    for (Case& c : cases) {
        // The joined string is a named local because SCOPED_TRACE, Run and the comparison all use
        // it in this pass.
        const std::string input = std::string(classes) + c.input;
        SCOPED_TRACE(input);
        Interpreter lisp;
        EXPECT_EQ(lisp.Run(input), c.printed);
        EXPECT_EQ(lisp.Messages(), c.messages);
    }
}

TEST(LispEval, GivesParametersTheirValuesBackOnEveryWayOut) {
    // In the row with the parameters (x x) the second argument wins, giving 2, and x must still be
    // old afterwards. The bindings saved are old and then 1, so giving them back in the order they
    // were saved would leave x at 1; the last must be undone first. The later rows fail in a body,
    // in a nested call with two functions bound, and in apply with an argument list that is no
    // list.
    RunCases({
        {"(setq a 1) (setq rest 2) (de f (a . rest) (list a rest)) (list (f 3 4 5) a rest)",
         "((3 (4 5)) 1 2)", ""},
        {"(setq x 'old) (de f (x x) x) (list (f 1 2) x)", "(2 old)", ""},
        {"(setq x 'old) (de f (x) (car x)) (f 5) x", "old",
         "インデックスが有効範囲にありません。\r\n(car x)"},
        {"(setq x 'old) (setq y 'y0) (de f (x) (g 1)) (de g (y) (/ x 0)) (f 2) (list x y)", "(old y0)",
         "0 で割り算をしました。\r\n(/ x 0)"},
        {"(setq x 'old) (apply '(lambda (x y) x) 5) x", "old",
         "インデックスが有効範囲にありません。\r\n(apply (quote (lambda (x y) x)) 5)"},
    });
}

TEST(LispEval, TracesEveryEvaluationAndComesBackToItsDepth) {
    Interpreter lisp;
    lisp.Run("(de f (x) x) (trace t)");
    // Turning the trace on closes the console once and logs nothing of that run.
    EXPECT_EQ(lisp.console.closes, 1);
    EXPECT_EQ(lisp.console.log, "");
    EXPECT_EQ(lisp.Run("(f 1)"), "1");
    // The number of bars is the depth: the call has one, its argument 1 and the body x two each. A
    // line with > shows the form going in, and one with < the value coming out.
    EXPECT_EQ(lisp.console.log, "|>(f 1)\r\n||>1\r\n||<1\r\n||>x\r\n||<1\r\n|<1\r\n");
    lisp.console.log.clear();
    lisp.Run("(de g (y) (car y)) (g 5)");
    // The failed car left g halfway, yet the depth is back at 1, where a traced top-level
    // evaluation starts; the next log shows it by its single bar.
    EXPECT_EQ(lisp.m.eval.traceDepth, 1);
    lisp.console.log.clear();
    lisp.Run("z");
    EXPECT_EQ(lisp.console.log, "|>z\r\n|<nil\r\n");
    lisp.Run("(trace nil)");
    // Cleared after the trace goes off, so that whatever that run logged itself does not count.
    lisp.console.log.clear();
    lisp.Run("(f 1)");
    EXPECT_EQ(lisp.console.log, "");
}

TEST(LispEval, StopsNestingPastTheLimitWithAReportedError) {
    Interpreter lisp;
    lisp.Run("(de down (n) (if (= n 0) 0 (+ 1 (down (- n 1)))))");
    EXPECT_EQ(lisp.Run("(down 1000)"), "1000");
    EXPECT_EQ(lisp.Messages(), "");
    // The global n shares its name with the parameter, so every binding made on the way down has
    // to be undone for it to read top again.
    lisp.Run("(setq n 'top) (de forever (n) (forever n))");
    EXPECT_EQ(lisp.Run("(forever 1)"), "nil");
    // The form named is n, the argument being evaluated when the limit was met, and not the call
    // around it.
    EXPECT_EQ(lisp.Messages(), "スタック領域が不足しています。\r\nn");
    EXPECT_EQ(lisp.prompt.shown[0].icon, platform::PromptIcon::Error);
    EXPECT_EQ(lisp.prompt.shown[0].buttons, platform::PromptButtons::Ok);
    EXPECT_EQ(lisp.Run("n"), "top");
    EXPECT_EQ(lisp.m.eval.depth, 0);
}

TEST(LispEval, StopsEveryKindOfEndlessNestingWithTheSameError) {
    // Each string nests by another way: macro expansion, message sends, mapcar, apply, a closure,
    // cond, while and eval. A way that did not count its depth would run the real stack out.
    for (const char* endless : {
             "(dm m (x) (list 'm x)) (m 1)",
             "(defclass r nil (go () ((self . go)))) (setq o 'r) ((o . go))",
             "(de f (x) (mapcar 'f (list x))) (f 1)",
             "(de f (x) (apply 'f (list x))) (f 1)",
             "(setq c (lambda (x) (c x))) (c 1)",
             "(de f (x) (cond ((f x)))) (f 1)",
             "(de f (x) (while (f x))) (f 1)",
             "(de f (x) (eval (list 'f x))) (f 1)",
         }) {
        SCOPED_TRACE(endless);
        Interpreter lisp;
        EXPECT_EQ(lisp.Run(endless), "nil");
        ASSERT_EQ(lisp.prompt.shown.size(), 1u);
        // rfind with position 0 tests only the beginning, since the form after the message differs
        // from row to row.
        EXPECT_EQ(lisp.prompt.shown[0].text.rfind("スタック領域が不足しています。\r\n", 0), 0u);
        EXPECT_EQ(lisp.m.eval.depth, 0);
        EXPECT_EQ(lisp.Run("(list 1 2)"), "(1 2)");
    }
}

TEST(LispEval, EndsAnEvaluationWhoseStepBudgetIsSpent) {
    Interpreter lisp;
    // Set once the interpreter is built, so loading init.lsp does not draw on it. The loop has no
    // body and a test that stays true, so only the budget can end it.
    lisp.m.eval.steps = 1000;
    EXPECT_EQ(lisp.Run("(while t)"), "nil");
    EXPECT_EQ(lisp.Messages(), "評価の手数が上限に達しました。\r\nt");
}

TEST(LispEval, CallsTheHostByMemberName) {
    // Twice is handed its argument as a form and evaluates it itself: (+ 1 2) gives 3, doubled to
    // 6. Caption is answered by HostGet alone, so the putprop before it is what makes the host
    // form read a property.
    RunCases({
        {"(host Twice (+ 1 2))", "6", ""},
        {"(putprop 'Caption 'vbtype 'get) (host Caption)", "Lisp", ""},
        {"(host Unknown 1)", "nil", "ホストにその名前のメンバーがありません。\r\n(host Unknown 1)"},
    });
    Interpreter alone;
    // Without a console the host form gives the same error as an unknown member and does not touch
    // the null pointer.
    alone.m.eval.console = nullptr;
    EXPECT_EQ(alone.Run("(host Twice 1)"), "nil");
    EXPECT_EQ(alone.Messages(), "ホストにその名前のメンバーがありません。\r\n(host Twice 1)");
}

}  // namespace
