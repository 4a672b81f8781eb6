/*
 * Runs the command that edits the room-count formula, with a scripted editor and scripted answers
 * in place of the user. A text passes from the editor to a validity check; a faulty one leads to a
 * question and perhaps another pass, and a good one goes into both the formula tables and
 * heimen.ini. The last test covers which symbols the editor offers and how they are written.
 */
#include "elements/rooms/keisan_command.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "planview/tatami.h"
#include "platform/ini_file.h"
#include "platform/settings_store.h"
#include "summary/formula_quantities.h"
#include "summary/formula_symbols.h"
#include "support/scripted_prompt.h"
#include "support/temp_dir.h"

namespace {

using Answer = platform::PromptAnswer;

// The run's settings over a data folder of its own, and the room count the formula drives.
struct KeisanFixture {
    // Members are initialised in the order they are declared, not in the order of this list. The
    // folder and the prompt therefore have to stay above settings and app, and the plan, formulas
    // and quantities above the objects built from them.
    KeisanFixture() : settings(dir / "settings.ini"), app(prompt, settings) {
        app.dataFolder = dir / "data";
        std::filesystem::create_directories(app.dataFolder);
    }
    testing_support::TempDir dir;
    testing_support::ScriptedPrompt prompt;
    platform::SettingsStore settings;
    model::App app;
    model::Plan plan;
    summary::FormulaTables formulas;
    summary::QuantityState quantities;
    summary::PlanQuantities planValues{plan, app.settings, quantities};
    planview::JyousuFormulaRun jyousu{formulas, planValues, quantities};
};

// The editor as a script: each pass is shown the text and answers with the next reply.
struct ScriptedEditor {
    std::vector<std::optional<std::string>> replies;
    std::vector<std::string> shown;
    std::optional<std::string> operator()(const std::string& text, std::string_view mode) {
        EXPECT_EQ(mode, "r");
        shown.push_back(text);
        // The text is logged first, so the size of "shown" is the number of the current pass: pass
        // 1 gets replies[0]. Once the replies run out the editor cancels, which ends the command's
        // loop.
        if (shown.size() > replies.size()) return std::nullopt;
        return replies[shown.size() - 1];
    }
};

TEST(JyousuSettei, CancelIsSilentAndChangesNothing) {
    KeisanFixture f;
    const std::filesystem::path ini = f.app.dataFolder / "heimen.ini";
    ASSERT_TRUE(platform::IniSet(ini, "PROGRAM", "jyousuu", "1+1"));
    f.formulas.JyousuFormula = "1+1";
    ScriptedEditor editor{{std::nullopt}, {}};
    // std::ref passes this very editor; a copy would keep the log of shown texts to itself.
    rooms::mnuJyousuSettei_Click(f.app, f.formulas, std::ref(editor));
    EXPECT_EQ(editor.shown, std::vector<std::string>{"1+1"});
    EXPECT_TRUE(f.prompt.shown.empty());
    EXPECT_EQ(f.formulas.JyousuFormula, "1+1");
}

TEST(JyousuSettei, AFaultyFormulaIsOfferedAgainOrGivenUp) {
    KeisanFixture f;
    f.formulas.JyousuFormula = "2";
    // OK in the question: the editor opens on the faulty text, and a good one is kept.
    ScriptedEditor again{{"(1+", "2*3"}, {}};
    f.prompt.answers = {Answer::Ok};
    rooms::mnuJyousuSettei_Click(f.app, f.formulas, std::ref(again));
    // The first pass shows an empty text although the tables hold "2", as heimen.ini has no
    // formula yet. The second shows the faulty text again and not the stored one.
    EXPECT_EQ(again.shown, (std::vector<std::string>{"", "(1+"}));
    ASSERT_EQ(f.prompt.shown.size(), 1u);
    EXPECT_EQ(f.prompt.shown[0].text, "式に誤りがあります。修正しますか？");
    EXPECT_EQ(f.prompt.shown[0].buttons, platform::PromptButtons::OkCancel);
    EXPECT_EQ(f.formulas.JyousuFormula, "2*3");
    // Stored in CP932 as the key of the data folder's heimen.ini, and a new room's count follows it.
    EXPECT_EQ(platform::IniGetRaw(f.app.dataFolder / "heimen.ini", "PROGRAM", "jyousuu"), "2*3");
    EXPECT_EQ(testing_support::ReadFile(f.app.dataFolder / "heimen.ini"), "[PROGRAM]\r\njyousuu=2*3\r\n");
    // The formula uses no symbols, so the area and the absent element do not affect the result:
    // 2*3 gives 6.
    const platform::Result<float> count = planview::CalcRoomJyousu(f.jyousu, f.plan, 1e6, model::kNoElement);
    ASSERT_TRUE(count);
    EXPECT_FLOAT_EQ(count.value(), 6.0f);

    // Cancel in the question: the old formula stays.
    ScriptedEditor giveUp{{"(1+"}, {}};
    f.prompt.answers = {Answer::Cancel};
    rooms::mnuJyousuSettei_Click(f.app, f.formulas, std::ref(giveUp));
    EXPECT_EQ(f.prompt.shown.back().text, "式の修正をキャンセルしました。");
    EXPECT_EQ(f.formulas.JyousuFormula, "2*3");
}

TEST(JyousuSettei, TheEditorOffersItsFamilyAndTheCommonSymbols) {
    summary::FormulaTables t;
    const auto add = [&t](const char* name, const char* code, const char* params) {
        const int16_t i = summary::AppendFormulaSymbol(t, name);
        t.symbols.entries[static_cast<size_t>(i)].code = code;
        t.symbols.entries[static_cast<size_t>(i)].parameters = params;
    };
    add("床面積", "ra", "");
    add("共通面積", "ea", "");
    add("外壁長さ", "rl", "");
    add("他面積", "ga", "");
    add("関数", "rf", "a,b");
    // A symbol is offered when its code ends in "a" and begins with the family letter "r" or the
    // common "e". Thus "ra" and "ea" pass, "rl" and "rf" fail on the second letter, and "ga" fails
    // on the first.
    const std::vector<int16_t> areas = rooms::OfferedFormulaSymbols(t, "r", "a");
    ASSERT_EQ(areas.size(), 2u);
    EXPECT_EQ(summary::GetFormulaSymbolName(t, areas[0]), "床面積");
    EXPECT_EQ(summary::GetFormulaSymbolName(t, areas[1]), "共通面積");
    EXPECT_EQ(rooms::FormulaSignature("関数", "a,b"), "関数(a,b)");
    EXPECT_EQ(rooms::FormulaSignature("床面積", ""), "床面積");
}

}  // namespace
