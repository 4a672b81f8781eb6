#pragma once
// "部屋帖数計算式の設定": the room mat-count formula edited in the formula editor, checked, and kept in
// memory and in heimen.ini of the data folder; a faulty formula is offered again or given up. And what
// the editor lists: the symbols of a category with their signatures.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/app.h"
#include "summary/formula_tables.h"

namespace rooms {

// Shows the formula editor on the text with the mode prefix; the edited text after "OK", none after
// "ｷｬﾝｾﾙ".
using KeisanEditorRun =
    std::function<std::optional<std::string>(const std::string& text, std::string_view mode)>;

void mnuJyousuSettei_Click(model::App& app, summary::FormulaTables& formulas,
                           const KeisanEditorRun& showEditor);

// The symbols (table indices, in table order) whose category is the mode prefix or "e", followed by
// the category tag.
std::vector<int16_t> OfferedFormulaSymbols(const summary::FormulaTables& t, std::string_view mode,
                                           std::string_view tag);
// The name, with "(parameters)" when it has parameters.
std::string FormulaSignature(std::string_view name, std::string_view parameters);

}  // namespace rooms
