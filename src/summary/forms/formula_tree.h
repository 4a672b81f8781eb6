#pragma once
// The formula editor's view of a function: its name as the one root of a tree. The parse tree itself
// is not shown below it.
#include <cstdint>
#include <string_view>

#include "summary/formula_tables.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace summary {

// Empties the tree; when the name is a function of the table, adds one root item with the name.
void ShowFormulaTree(const FormulaTables& t, std::string_view name, QTreeWidget& tree);

// Adds nothing: the item stays without children. The formula editor also calls it for the root it
// adds for a formula text.
void AddFormulaTreeNodes(QTreeWidgetItem* treeNode, int16_t formulaNode, QTreeWidget& tree);

}  // namespace summary
