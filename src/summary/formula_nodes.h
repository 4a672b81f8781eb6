#pragma once
// The node pool shared by every formula tree of the run: allocation from a free list or at the
// high-water mark, release one node at a time or a whole tree.
#include <cstdint>

#include "summary/formula_tables.h"

namespace summary {

// What a node does with its operands: the one place that sorts the node types.
enum class FormulaNodeShape {
    Value,        // Const, Param, SysValue: no operand
    Unevaluated,  // the searches: operand A is kept but never evaluated
    Unary,        // Neg, Int, Abs, Sqr, Sys: operand A
    Binary,       // arithmetic and comparisons: A, then B
    List,         // Seq: item A, next element B
    Cond,         // clause list A; B, the trailing list, is never evaluated
    Call,         // A is the function's entry (not the call's own), B the argument list
};
FormulaNodeShape ShapeOf(FormulaNodeType type);

// A fresh node with A and B at -1, its type still to be set; -1 when the pool cannot grow.
int16_t AllocFormulaNode(FormulaTables& t);
void ReleaseFormulaNode(FormulaTables& t, int16_t node);
// Drops every node; trees held by the symbol table become invalid with them.
void ResetFormulaNodes(FormulaTables& t);

// Releases a tree. A Call's A is a function's entry, owned by the symbol table, and stays.
void FreeFormulaNode(FormulaTables& t, int16_t node);

// Appends element `node` to the list that starts at `head`.
void AppendFormulaListNode(FormulaTables& t, int16_t head, int16_t node);

// How many nodes are in use: allocated and not released.
int16_t LiveFormulaNodes(const FormulaTables& t);

}  // namespace summary
