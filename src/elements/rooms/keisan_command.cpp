/*
 * Runs the edit loop for the room mat-count formula and picks the symbols that the formula editor
 * offers. The loop hands the text to the editor callback, checks what comes back, and repeats
 * until the formula is accepted or the user gives up.
 */
#include "elements/rooms/keisan_command.h"

#include "elements/rooms/rooms_log.h"
#include "model/ini_helpers.h"
#include "platform/ini_file.h"
#include "platform/log.h"
#include "platform/paths.h"
#include "summary/formula_parser.h"
#include "summary/formula_symbols.h"

namespace rooms {
namespace {

constexpr std::string_view kJyousuMode = "r";

}  // namespace

void mnuJyousuSettei_Click(model::App& app, summary::FormulaTables& formulas,
                           const KeisanEditorRun& showEditor) {
    const std::filesystem::path ini = platform::FindNoCase(app.dataFolder / "heimen.ini");
    std::string formula = model::ReadIniString("PROGRAM", "jyousuu", "", ini);
    for (;;) {
        const std::optional<std::string> edited = showEditor(formula, kJyousuMode);
        if (!edited) return;
        // The edited text is kept even when it is faulty, so the next round shows the user's own
        // attempt and not the stored formula.
        formula = *edited;
        if (summary::CheckFormulaText(formulas, formula)) {
            // The formula in memory is replaced first and stays in force when the ini file cannot
            // be written; that failure is only logged.
            formulas.JyousuFormula = formula;
            if (const platform::Status written = platform::IniSet(ini, "PROGRAM", "jyousuu", formula);
                !written)
                platform::LogRefusal(LogCategory(), "mat-count formula", written.error());
            return;
        }
        if (app.prompt.Message("式に誤りがあります。修正しますか？", platform::PromptIcon::None,
                               platform::PromptButtons::OkCancel) != platform::PromptAnswer::Ok) {
            app.prompt.Message("式の修正をキャンセルしました。", platform::PromptIcon::None);
            return;
        }
    }
}

std::vector<int16_t> OfferedFormulaSymbols(const summary::FormulaTables& t, std::string_view mode,
                                           std::string_view tag) {
    // With mode "r" and tag "1", for example, the codes "r1" and "e1" are offered. A symbol's code
    // must equal one of them in full, and one that equals both is listed once.
    const std::string own = std::string(mode) + std::string(tag);
    const std::string common = "e" + std::string(tag);
    std::vector<int16_t> offered;
    for (int16_t i = 0; i < summary::GetFormulaSymbolCount(t); ++i) {
        const std::string& code = summary::GetFormulaSymbolCode(t, i);
        if (code == own || code == common) offered.push_back(i);
    }
    return offered;
}

std::string FormulaSignature(std::string_view name, std::string_view parameters) {
    if (parameters.empty()) return std::string(name);
    return std::string(name) + "(" + std::string(parameters) + ")";
}

}  // namespace rooms
