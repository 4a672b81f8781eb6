#include "summary/formula_machine.h"

#include <cmath>

#include "platform/check.h"
#include "platform/numbers.h"
#include "summary/formula_eval.h"

namespace summary {

std::string FormulaMachine::Message() const {
    switch (fault_) {
        case FormulaFault::None:
            return "formula: no failure";
        case FormulaFault::DivisionByZero:
            return "formula: division by zero";
        case FormulaFault::NegativeRoot:
            return "formula: square root of a negative number";
        case FormulaFault::SysValueNotNumber:
            return "formula: design-summary value " + std::to_string(detail_) + " is not a number";
        case FormulaFault::QuantityUnavailable:
            return "formula: system value " + std::to_string(detail_) + " is not available";
        case FormulaFault::Overflow:
            return "formula: numeric overflow";
        case FormulaFault::CallsTooDeep:
            return "formula: calls nested too deep";
        case FormulaFault::StackFull:
            return "formula: value stack full";
    }
    return "formula: failure";
}

// Recursive walk.

double FormulaMachine::Eval(int16_t node, int depth) {
    if (node == -1) return 0;
    // Past the recursion limit the step walk takes the node over; it reads a leaf as the cases below do.
    if (depth >= recursionLimit_) [[unlikely]]
        return Walk(node);
    const FormulaNode& x = nodes_[node];
    // Each operator has its own case, so that a node is dispatched once.
    const int next = depth + 1;
    switch (x.type) {
        case FormulaNodeType::Const:
            return x.value;
        case FormulaNodeType::Param:
            return ParamValue(x.A);
        case FormulaNodeType::SysValue:
            return Quantity(x.A);
        case FormulaNodeType::Search1F:
        case FormulaNodeType::Search2F:
        case FormulaNodeType::Search3F:
        case FormulaNodeType::SearchAll:
            return 0;  // the operand is not evaluated
        case FormulaNodeType::Add:
            return EvalBinary<FormulaNodeType::Add>(x, next);
        case FormulaNodeType::Sub:
            return EvalBinary<FormulaNodeType::Sub>(x, next);
        case FormulaNodeType::Mul:
            return EvalBinary<FormulaNodeType::Mul>(x, next);
        case FormulaNodeType::Div:
            return EvalBinary<FormulaNodeType::Div>(x, next);
        case FormulaNodeType::Gt:
            return EvalBinary<FormulaNodeType::Gt>(x, next);
        case FormulaNodeType::Lt:
            return EvalBinary<FormulaNodeType::Lt>(x, next);
        case FormulaNodeType::Ge:
            return EvalBinary<FormulaNodeType::Ge>(x, next);
        case FormulaNodeType::Le:
            return EvalBinary<FormulaNodeType::Le>(x, next);
        case FormulaNodeType::Eq:
            return EvalBinary<FormulaNodeType::Eq>(x, next);
        case FormulaNodeType::Ne:
            return EvalBinary<FormulaNodeType::Ne>(x, next);
        case FormulaNodeType::Neg:
            return EvalUnary<FormulaNodeType::Neg>(x, next);
        case FormulaNodeType::Int:
            return EvalUnary<FormulaNodeType::Int>(x, next);
        case FormulaNodeType::Abs:
            return EvalUnary<FormulaNodeType::Abs>(x, next);
        case FormulaNodeType::Sqr:
            return EvalUnary<FormulaNodeType::Sqr>(x, next);
        case FormulaNodeType::Sys:
            return EvalUnary<FormulaNodeType::Sys>(x, next);
        case FormulaNodeType::Seq:
            return EvalList(node, depth);
        case FormulaNodeType::Cond:
            return EvalCond(x.A, depth);
        case FormulaNodeType::Call:
            return EvalCall(x, depth);
    }
    return 0;
}

// Every item in order, the value of the last; the items' chain is followed without recursing.
double FormulaMachine::EvalList(int16_t element, int depth) {
    for (;;) {
        const FormulaNode& e = nodes_[element];
        const double v = EvalOperand(e.A, depth + 1);
        if (e.B == -1) return v;
        if (nodes_[e.B].type != FormulaNodeType::Seq) return Eval(e.B, depth + 1);
        element = e.B;
    }
}

double FormulaMachine::EvalCond(int16_t element, int depth) {
    for (; element != -1 && nodes_[element].type == FormulaNodeType::Seq; element = nodes_[element].B) {
        const int16_t clause = nodes_[element].A;
        if (!IsClause(clause)) continue;
        const bool holds = Holds(EvalOperand(nodes_[clause].A, depth + 1));
        if (Failed()) return 0;
        if (holds) return Eval(ClauseValue(element), depth + 1);
    }
    return 0;
}

// The arguments are evaluated in the caller's frame, then the function's entry in its own.
double FormulaMachine::EvalCall(const FormulaNode& x, int depth) {
    // After a failure no call runs: the rest of the evaluation is thrown away, and a function
    // calling itself twice would otherwise go on for long.
    if (Failed()) return 0;
    const int16_t from = stack_.count;
    for (int16_t e = x.B; e != -1; e = nodes_[e].B) {
        const double v = EvalOperand(nodes_[e].A, depth + 1);
        if (Failed() || !PushValue(v)) return 0;
    }
    Frame caller;
    if (!Enter(from, caller)) return 0;
    const double v = Eval(x.A, depth + 1);
    Leave(caller);
    return v;
}

// The rules both walks share.

void FormulaMachine::Fail(FormulaFault fault, int16_t detail) {
    if (fault_ != FormulaFault::None) return;
    fault_ = fault;
    detail_ = detail;
}

double FormulaMachine::Root(double a) {
    if (a < 0) {
        Fail(FormulaFault::NegativeRoot);
        return 0;
    }
    return std::sqrt(a);
}

// The number is rounded half to even; one beyond 16 bits overflows.
double FormulaMachine::SysValue(double a) {
    const std::optional<int16_t> n = platform::ToInt16(a);
    if (!n) {
        Fail(FormulaFault::Overflow);
        return 0;
    }
    double v;
    if (!values_.GetSysValue(*n, v)) {
        Fail(FormulaFault::SysValueNotNumber, *n);
        return 0;
    }
    return Checked(v);
}

bool FormulaMachine::PushValue(double v) {
    FormulaValueStack& s = stack_;
    if (s.count == s.capacity) {
        if (s.capacity > kFormulaTableLimit - 10) {
            Fail(FormulaFault::StackFull);
            return false;
        }
        s.capacity = static_cast<int16_t>(s.capacity + 10);
        s.values.resize(s.capacity);
    }
    s.values[s.count++] = v;
    return true;
}

// The values pushed from argumentsFrom on become the frame of the function entered.
bool FormulaMachine::Enter(int16_t argumentsFrom, Frame& saved) {
    if (scratch_.callDepth >= kFormulaCallDepthLimit) {
        Fail(FormulaFault::CallsTooDeep);
        return false;
    }
    saved = {argumentsFrom, stack_.frameBase, stack_.frameSize};
    stack_.frameBase = argumentsFrom;
    stack_.frameSize = static_cast<int16_t>(stack_.count - argumentsFrom);
    ++scratch_.callDepth;
    return true;
}

void FormulaMachine::Leave(const Frame& saved) {
    stack_.frameBase = saved.base;
    stack_.frameSize = saved.size;
    stack_.count = saved.count;
    --scratch_.callDepth;
}

}  // namespace summary
