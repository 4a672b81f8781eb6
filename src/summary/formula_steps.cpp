// The evaluator's step walk: the tree is walked with a list of pending steps instead of the machine
// stack. A step whose operand needs no work of its own (a number, a parameter, a system value)
// reads it at once, which keeps a formula to a few steps.
#include <cmath>

#include "summary/formula_machine.h"

namespace summary {
namespace {

// Pending steps of one evaluation; a tree this deep, or this many steps across nested calls, fails
// as calls nested too deep do.
constexpr std::size_t kStepLimit = std::size_t{1} << 18;

}  // namespace

double FormulaMachine::Walk(int16_t root) {
    double v;
    if (Leaf(root, v)) return v;
    const std::size_t stepBase = scratch_.steps.size(), operandBase = scratch_.operands.size();
    Push(root);
    while (scratch_.steps.size() > stepBase && !Failed()) Advance();
    if (Failed()) {
        scratch_.steps.resize(stepBase);
        scratch_.operands.resize(operandBase);
        return 0;
    }
    return Pop();
}

double FormulaMachine::Pop() {
    const double v = scratch_.operands.back();
    scratch_.operands.pop_back();
    return v;
}

void FormulaMachine::Push(int16_t node) {
    if (scratch_.steps.size() >= kStepLimit) return Fail(FormulaFault::CallsTooDeep);
    scratch_.steps.push_back(FormulaEvalStep{node});
}

// The step at the top is done with value v.
void FormulaMachine::Finish(double v) {
    scratch_.steps.pop_back();
    scratch_.operands.push_back(v);
}

// The step at the top takes the value of another node (a list's next item, a clause's value).
void FormulaMachine::Become(std::size_t top, int16_t node) {
    double v;
    if (Leaf(node, v))
        Finish(v);
    else
        scratch_.steps[top] = FormulaEvalStep{node};
}

bool FormulaMachine::Leaf(int16_t node, double& v) {
    if (node == -1) {
        v = 0;
        return true;
    }
    const FormulaNode& x = nodes_[node];
    switch (ShapeOf(x.type)) {
        case FormulaNodeShape::Value:
            v = x.type == FormulaNodeType::Const   ? x.value
                : x.type == FormulaNodeType::Param ? ParamValue(x.A)
                                                   : Quantity(x.A);
            return true;
        case FormulaNodeShape::Unevaluated:
            v = 0;
            return true;
        case FormulaNodeShape::Unary:
        case FormulaNodeShape::Binary:
        case FormulaNodeShape::List:
        case FormulaNodeShape::Cond:
        case FormulaNodeShape::Call:
            return false;
    }
    return false;
}

void FormulaMachine::Advance() {
    const std::size_t top = scratch_.steps.size() - 1;
    const FormulaEvalStep step = scratch_.steps[top];
    const FormulaNode& x = nodes_[step.node];
    switch (ShapeOf(x.type)) {
        case FormulaNodeShape::Value:
        case FormulaNodeShape::Unevaluated: {
            double v;
            Leaf(step.node, v);
            return Finish(v);
        }
        case FormulaNodeShape::Unary:
        case FormulaNodeShape::Binary:
            return StepBinary(top, step, x);
        case FormulaNodeShape::List:
            return StepList(top, step, x);
        case FormulaNodeShape::Cond:
            return StepCond(top, step, x);
        case FormulaNodeShape::Call:
            return StepCall(top, step, x);
    }
}

// Operand A's value, read at once or taken from the operands when its step has run; false when
// its step has just been pushed (stage 1 then).
bool FormulaMachine::StepOperandA(std::size_t top, const FormulaEvalStep& step, const FormulaNode& x,
                                  double& a) {
    if (step.stage != 0) {
        a = Pop();
        return true;
    }
    if (Leaf(x.A, a)) return true;
    scratch_.steps[top].stage = 1;
    Push(x.A);
    return false;
}

// Operators. Stages: 0 start, 1 A's value is ready, 2 B's value is ready too. A is evaluated first;
// a one-operand operator has no B.
void FormulaMachine::StepBinary(std::size_t top, const FormulaEvalStep& step, const FormulaNode& x) {
    const bool twoOperands = ShapeOf(x.type) == FormulaNodeShape::Binary;
    double b = 0;
    if (step.stage == 2) {
        b = Pop();
    } else if (twoOperands) {
        double a;
        if (!StepOperandA(top, step, x, a)) return;
        scratch_.operands.push_back(a);
        if (!Leaf(x.B, b)) {
            scratch_.steps[top].stage = 2;
            return Push(x.B);
        }
    } else {
        double a;
        if (!StepOperandA(top, step, x, a)) return;
        return Finish(Operate(x.type, a, 0));
    }
    const double a = Pop();
    Finish(Operate(x.type, a, b));
}

void FormulaMachine::StepList(std::size_t top, const FormulaEvalStep& step, const FormulaNode& x) {
    double a;
    if (!StepOperandA(top, step, x, a)) return;
    if (x.B == -1)
        Finish(a);
    else
        Become(top, x.B);
}

// Stage 1: the condition of the clause at the step's cursor is ready.
void FormulaMachine::StepCond(std::size_t top, const FormulaEvalStep& step, const FormulaNode& x) {
    int16_t element = x.A;
    if (step.stage == 1) {
        if (Holds(Pop())) return Become(top, ClauseValue(step.cursor));
        element = nodes_[step.cursor].B;
    }
    for (; element != -1 && nodes_[element].type == FormulaNodeType::Seq; element = nodes_[element].B) {
        const int16_t clause = nodes_[element].A;
        if (!IsClause(clause)) continue;
        const int16_t condition = nodes_[clause].A;
        double c;
        if (!Leaf(condition, c)) {
            scratch_.steps[top].stage = 1;
            scratch_.steps[top].cursor = element;
            return Push(condition);
        }
        if (Holds(c)) return Become(top, ClauseValue(element));
    }
    Finish(0);
}

// Stages: 0 start, 2 an argument's value is ready, 3 the function's value is ready. Arguments are
// evaluated in the caller's frame.
void FormulaMachine::StepCall(std::size_t top, const FormulaEvalStep& step, const FormulaNode& x) {
    int16_t element = x.B;
    if (step.stage == 0) {
        scratch_.steps[top].savedCount = stack_.count;
    } else if (step.stage == 2) {
        if (!PushValue(Pop())) return;
        element = step.cursor;
    } else {
        const double v = Pop();
        Leave({step.savedCount, step.savedBase, step.savedSize});
        return Finish(v);
    }
    for (; element != -1; element = nodes_[element].B) {
        double v;
        if (!Leaf(nodes_[element].A, v)) {
            scratch_.steps[top].stage = 2;
            scratch_.steps[top].cursor = nodes_[element].B;
            return Push(nodes_[element].A);
        }
        if (!PushValue(v)) return;
    }
    StepEnter(top, x.A);
}

void FormulaMachine::StepEnter(std::size_t top, int16_t entry) {
    Frame caller;
    if (!Enter(scratch_.steps[top].savedCount, caller)) return;
    FormulaEvalStep& s = scratch_.steps[top];
    s.stage = 3;
    s.savedBase = caller.base;
    s.savedSize = caller.size;
    double v;
    if (!Leaf(entry, v)) return Push(entry);
    Leave(caller);
    Finish(v);
}

}  // namespace summary
