/*
 * Hands out and takes back the nodes of the shared pool, addressed by 16-bit index with -1 for
 * none. Released nodes are chained through their B into a free list, which allocation empties
 * before it raises count, the high-water mark. ShapeOf sorts the node types, OwnedOperands derives
 * from it which operands belong to a tree, and FreeFormulaNode follows just those, so a type given
 * the wrong shape would leak nodes or release foreign ones.
 */
#include "summary/formula_nodes.h"

#include "platform/check.h"

namespace summary {
namespace {

struct TreeOperands {
    bool a;
    bool b;
};

// Which operands of a node are subtrees that belong to it.
TreeOperands OwnedOperands(FormulaNodeType type) {
    // A SysValue's A is a quantity number, not an index: followed as a subtree, the A of "k5"
    // would release node 5, whatever it holds. Operands that are never evaluated are still owned
    // and must be released.
    switch (ShapeOf(type)) {
        case FormulaNodeShape::Value:
            return {false, false};
        case FormulaNodeShape::Unevaluated:
        case FormulaNodeShape::Unary:
            return {true, false};
        case FormulaNodeShape::Binary:
        case FormulaNodeShape::List:
        case FormulaNodeShape::Cond:
            return {true, true};
        case FormulaNodeShape::Call:
            return {false, true};
    }
    return {false, false};
}

bool InPool(const FormulaNodePool& pool, int16_t node) {
    return node >= 0 && node < pool.count;
}

}  // namespace

FormulaNodeShape ShapeOf(FormulaNodeType type) {
    switch (type) {
        case FormulaNodeType::Const:
        case FormulaNodeType::Param:
        case FormulaNodeType::SysValue:
            return FormulaNodeShape::Value;
        case FormulaNodeType::Search1F:
        case FormulaNodeType::Search2F:
        case FormulaNodeType::Search3F:
        case FormulaNodeType::SearchAll:
            return FormulaNodeShape::Unevaluated;
        case FormulaNodeType::Neg:
        case FormulaNodeType::Int:
        case FormulaNodeType::Abs:
        case FormulaNodeType::Sqr:
        case FormulaNodeType::Sys:
            return FormulaNodeShape::Unary;
        case FormulaNodeType::Add:
        case FormulaNodeType::Sub:
        case FormulaNodeType::Mul:
        case FormulaNodeType::Div:
        case FormulaNodeType::Gt:
        case FormulaNodeType::Lt:
        case FormulaNodeType::Ge:
        case FormulaNodeType::Le:
        case FormulaNodeType::Eq:
        case FormulaNodeType::Ne:
            return FormulaNodeShape::Binary;
        case FormulaNodeType::Seq:
            return FormulaNodeShape::List;
        case FormulaNodeType::Cond:
            return FormulaNodeShape::Cond;
        case FormulaNodeType::Call:
            return FormulaNodeShape::Call;
    }
    return FormulaNodeShape::Value;
}

int16_t AllocFormulaNode(FormulaTables& t) {
    FormulaNodePool& pool = t.pool;
    int16_t node;
    if (pool.freeHead != -1) {
        node = pool.freeHead;
        pool.freeHead = pool.nodes[node].B;
    } else {
        if (pool.count == pool.capacity) {
            if (pool.capacity >= kFormulaTableLimit) return -1;
            pool.capacity = static_cast<int16_t>(pool.capacity + 10);
            pool.nodes.resize(pool.capacity);
        }
        node = pool.count++;
    }
    // A reused node still carries its old contents and, in B, the free-list link, which would
    // otherwise read as an operand.
    pool.nodes[node] = FormulaNode{};
    return node;
}

void ReleaseFormulaNode(FormulaTables& t, int16_t node) {
    FormulaNodePool& pool = t.pool;
    KEST_CHECK(InPool(pool, node));
    pool.nodes[node].B = pool.freeHead;
    pool.freeHead = node;
}

void ResetFormulaNodes(FormulaTables& t) {
    t.pool = FormulaNodePool{};
}

void FreeFormulaNode(FormulaTables& t, int16_t node) {
    if (node == -1) return;
    // A sum of thousands of terms is a tree as deep as it is long, so the walk keeps its own list.
    std::vector<int16_t>& pending = t.scratch.releases;
    pending.clear();
    pending.push_back(node);
    while (!pending.empty()) {
        const int16_t n = pending.back();
        pending.pop_back();
        KEST_CHECK(InPool(t.pool, n));
        // Copied before the release below, which overwrites B with the free-list link.
        const FormulaNode x = t.pool.nodes[n];
        const TreeOperands owned = OwnedOperands(x.type);
        if (owned.a && x.A != -1) pending.push_back(x.A);
        if (owned.b && x.B != -1) pending.push_back(x.B);
        ReleaseFormulaNode(t, n);
    }
}

// The head must be a node, not -1. The B of the added node is left alone, so a whole list can be
// appended by its first element.
void AppendFormulaListNode(FormulaTables& t, int16_t head, int16_t node) {
    int16_t last = head;
    while (t.pool.nodes[last].B != -1) last = t.pool.nodes[last].B;
    t.pool.nodes[last].B = node;
}

int16_t LiveFormulaNodes(const FormulaTables& t) {
    int free = 0;
    // The bound on free ends the walk even if the list loops: with count 3 it stops at 4 and the
    // result is -1.
    for (int16_t n = t.pool.freeHead; n != -1 && free <= t.pool.count; n = t.pool.nodes[n].B) ++free;
    return static_cast<int16_t>(t.pool.count - free);
}

}  // namespace summary
