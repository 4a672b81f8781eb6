/*
 * Looks the name up in the symbol table and shows a hit as a single root item, which the tree
 * owns; an unknown name leaves the tree empty.
 */
#include "summary/forms/formula_tree.h"

#include <QString>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include "summary/formula_symbols.h"

namespace summary {

void ShowFormulaTree(const FormulaTables& t, std::string_view name, QTreeWidget& tree) {
    tree.clear();
    const int16_t symbol = FindFormulaSymbol(t, name);
    if (symbol == -1) return;
    auto* root = new QTreeWidgetItem(&tree, QStringList{QString::fromUtf8(name.data(), name.size())});
    AddFormulaTreeNodes(root, t.symbols.entries[symbol].node, tree);
}

void AddFormulaTreeNodes(QTreeWidgetItem*, int16_t, QTreeWidget&) {}

}  // namespace summary
