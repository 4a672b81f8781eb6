#pragma once
// The evaluator behind EvalFormulaNode. It recurses over a tree as far as the scratch's recursion
// limit and carries on from there with a step list of its own, so that a sum of thousands of terms
// or calls nested a thousand deep never run the machine stack out, while the usual formula is
// walked by plain recursion. Both walks share the rules below; only the evaluation entry points
// use this class.
#include <cmath>
#include <cstdint>
#include <string>

#include "platform/check.h"
#include "summary/formula_nodes.h"
#include "summary/formula_tables.h"
#include "summary/formula_values.h"

namespace summary {

enum class FormulaFault {
    None,
    DivisionByZero,
    NegativeRoot,
    SysValueNotNumber,
    QuantityUnavailable,
    Overflow,
    CallsTooDeep,
    StackFull,
};

class FormulaMachine {
  public:
    FormulaMachine(FormulaTables& t, FormulaValues& values)
        : nodes_(t.pool.nodes.data()),
          stack_(t.stack),
          scratch_(t.scratch),
          values_(values),
          recursionLimit_(t.scratch.recursionLimit) {}

    double Evaluate(int16_t root) { return Eval(root, 0); }
    bool Failed() const { return fault_ != FormulaFault::None; }
    std::string Message() const;

  private:
    // The caller's frame, kept while a call runs.
    struct Frame {
        int16_t count, base, size;
    };

    // Recursive walk (formula_machine.cpp). Eval only dispatches: each node's work is a function of its
    // own, never inlined into Eval, so that Eval keeps no frame and hands on by a jump; a frame in Eval
    // would be set up and torn down again at every node of every evaluation.
    double Eval(int16_t node, int depth);
    double EvalOperand(int16_t node, int depth);
    template <FormulaNodeType op>
    [[gnu::noinline]] double EvalBinary(const FormulaNode& x, int depth);
    template <FormulaNodeType op>
    [[gnu::noinline]] double EvalUnary(const FormulaNode& x, int depth);
    [[gnu::noinline]] double EvalList(int16_t element, int depth);
    [[gnu::noinline]] double EvalCond(int16_t element, int depth);
    [[gnu::noinline]] double EvalCall(const FormulaNode& x, int depth);

    // Step walk (formula_steps.cpp).
    double Walk(int16_t root);
    bool Leaf(int16_t node, double& v);
    void Advance();
    void Push(int16_t node);
    double Pop();
    void Finish(double v);
    void Become(std::size_t top, int16_t node);
    bool StepOperandA(std::size_t top, const FormulaEvalStep& step, const FormulaNode& x, double& a);
    void StepBinary(std::size_t top, const FormulaEvalStep& step, const FormulaNode& x);
    void StepList(std::size_t top, const FormulaEvalStep& step, const FormulaNode& x);
    void StepCond(std::size_t top, const FormulaEvalStep& step, const FormulaNode& x);
    void StepCall(std::size_t top, const FormulaEvalStep& step, const FormulaNode& x);
    void StepEnter(std::size_t top, int16_t entry);

    // The rules both walks share (formula_machine.cpp; the small ones below).
    static bool Holds(double condition);
    static double Floor(double a);
    void Fail(FormulaFault fault, int16_t detail = 0);
    double Checked(double v);
    double ParamValue(int16_t slot) const;
    double Quantity(int16_t n);
    double Divide(double a, double b);
    double Root(double a);
    double Operate(FormulaNodeType type, double a, double b);
    double SysValue(double a);
    bool IsClause(int16_t clause) const;
    int16_t ClauseValue(int16_t element) const;
    bool PushValue(double v);
    bool Enter(int16_t argumentsFrom, Frame& saved);
    void Leave(const Frame& saved);

    // The pool does not change while a tree is evaluated.
    const FormulaNode* nodes_;
    FormulaValueStack& stack_;
    FormulaScratch& scratch_;
    FormulaValues& values_;
    FormulaFault fault_ = FormulaFault::None;
    int16_t detail_ = 0;
    const int recursionLimit_;
};

// A condition holds when its value rounded down is not 0: -1, 1 and -0.5 hold, 0 and 0.5 do not.
inline bool FormulaMachine::Holds(double condition) {
    return !(condition >= 0 && condition < 1);
}

// Rounded toward minus infinity. std::floor is a library call on the baseline instruction set,
// and the tatami formulas take it on every evaluation.
inline double FormulaMachine::Floor(double a) {
    if (!(std::fabs(a) < 4503599627370496.0)) return a;  // 2^52 and beyond hold no fraction
    const double t = static_cast<double>(static_cast<int64_t>(a));
    return t > a ? t - 1 : t;
}

inline double FormulaMachine::Checked(double v) {
    if (!std::isfinite(v)) Fail(FormulaFault::Overflow);
    return v;
}

// A frame holds as many values as its call pushed; a slot beyond them reads 0.
inline double FormulaMachine::ParamValue(int16_t slot) const {
    if (slot < 0 || slot >= stack_.frameSize) return 0;
    return stack_.values[stack_.frameBase + slot];
}

inline double FormulaMachine::Quantity(int16_t n) {
    double q;
    if (!values_.GetFormulaQuantity(n, q)) {
        Fail(FormulaFault::QuantityUnavailable, n);
        return 0;
    }
    return Checked(q);
}

// A divisor of 0 fails, 0 / 0 too.
inline double FormulaMachine::Divide(double a, double b) {
    if (b == 0) {
        Fail(FormulaFault::DivisionByZero);
        return 0;
    }
    return Checked(a / b);
}

// A clause is a list of two or more items, condition first and value second. Anything else never
// holds: a "~" with a single clause offers that clause's own items in the place of clauses.
inline bool FormulaMachine::IsClause(int16_t clause) const {
    return clause != -1 && nodes_[clause].type == FormulaNodeType::Seq && nodes_[clause].B != -1;
}

inline int16_t FormulaMachine::ClauseValue(int16_t element) const {
    return nodes_[nodes_[nodes_[element].A].B].A;
}

// The value of an operator from its operands' values; b is unused by one-operand operators. Always
// inline, so that the recursive walk, which names the operator in its own case, needs no second
// dispatch: left to itself the compiler keeps one out-of-line copy of the whole switch.
[[gnu::always_inline]] inline double FormulaMachine::Operate(FormulaNodeType type, double a, double b) {
    switch (type) {
        case FormulaNodeType::Add:
            return Checked(a + b);
        case FormulaNodeType::Sub:
            return Checked(a - b);
        case FormulaNodeType::Mul:
            return Checked(a * b);
        case FormulaNodeType::Div:
            return Divide(a, b);
        case FormulaNodeType::Gt:
            return a > b ? -1 : 0;
        case FormulaNodeType::Lt:
            return a < b ? -1 : 0;
        case FormulaNodeType::Ge:
            return a >= b ? -1 : 0;
        case FormulaNodeType::Le:
            return a <= b ? -1 : 0;
        case FormulaNodeType::Eq:
            return a == b ? -1 : 0;
        case FormulaNodeType::Ne:
            return a != b ? -1 : 0;
        case FormulaNodeType::Neg:
            return -a;
        case FormulaNodeType::Int:
            return Floor(a);
        case FormulaNodeType::Abs:
            return std::fabs(a);
        case FormulaNodeType::Sqr:
            return Root(a);
        case FormulaNodeType::Sys:
            return SysValue(a);
        case FormulaNodeType::Const:
        case FormulaNodeType::Param:
        case FormulaNodeType::SysValue:
        case FormulaNodeType::Search1F:
        case FormulaNodeType::Search2F:
        case FormulaNodeType::Search3F:
        case FormulaNodeType::SearchAll:
        case FormulaNodeType::Seq:
        case FormulaNodeType::Cond:
        case FormulaNodeType::Call:
            break;
    }
    KEST_CHECK_MSG(false, "not an operator");
    return 0;
}

// Numbers and system values are most operands; reading them here saves a call.
[[gnu::always_inline]] inline double FormulaMachine::EvalOperand(int16_t node, int depth) {
    if (node != -1) {
        const FormulaNode& x = nodes_[node];
        if (x.type == FormulaNodeType::Const) return x.value;
        if (x.type == FormulaNodeType::SysValue) return Quantity(x.A);
    }
    return Eval(node, depth);
}

template <FormulaNodeType op>
double FormulaMachine::EvalBinary(const FormulaNode& x, int depth) {
    const double a = EvalOperand(x.A, depth);
    return Operate(op, a, EvalOperand(x.B, depth));
}

template <FormulaNodeType op>
double FormulaMachine::EvalUnary(const FormulaNode& x, int depth) {
    return Operate(op, EvalOperand(x.A, depth), 0);
}

}  // namespace summary
