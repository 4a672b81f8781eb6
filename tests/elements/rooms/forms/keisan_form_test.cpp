// The formula editor of the mat-count command: its categories, the symbols of the family and the
// common ones, a symbol's signature and description, and what its buttons insert.
#include "elements/rooms/forms/keisan_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>

#include "editor/command_keys.h"
#include "editor/editor_fixture.h"
#include "elements/rooms/forms/rooms_forms_plugin.h"
#include "forms_support.h"
#include "platform/ini_file.h"
#include "summary/formula_symbols.h"

namespace {

using rooms_testing::MatchesPicture;
using rooms_testing::WidgetsApp;

// Fills a symbol table by hand, so the expected lists and signatures don't depend on a database.
TEST(KeisanForm, OffersTheCategoriesSymbolsAndInsertsTheirSignatures) {
    WidgetsApp app;
    summary::FormulaTables t;
    // Appending gives the index of the new entry, and the other fields are then filled in place.
    const auto add = [&t](const char* name, const char* code, const char* params, const char* comment) {
        const int16_t i = summary::AppendFormulaSymbol(t, name);
        summary::FormulaSymbol& s = t.symbols.entries[static_cast<size_t>(i)];
        s.code = code;
        s.parameters = params;
        s.description = comment;
    };
    add("床面積", "ra", "", "部屋の床面積 (m²)");
    add("面積計", "ea", "階,種別", "面積の合計");
    add("他面積", "ga", "", "");
    add("外周長", "rl", "", "");
    rooms::KeisanForm form(t);
    form.SetMode("r");
    form.SetText("床面積");
    form.show();
    // Of the four symbols two are listed: one whose code begins with the mode's letter r, and the
    // common one with e. 他面積 begins with g and 外周長 belongs to the other category.
    ASSERT_EQ(form.SymbolTree()->topLevelItemCount(), 2);
    QTreeWidgetItem* sum = form.SymbolTree()->topLevelItem(1);
    form.SymbolTree()->setCurrentItem(sum);
    // Setting the current item doesn't send itemClicked, so the click that fills signature and
    // description is sent by hand.
    Q_EMIT form.SymbolTree()->itemClicked(sum, 0);
    EXPECT_EQ(form.Signature()->text(), "面積計(階,種別)");
    EXPECT_EQ(form.Description()->toPlainText(), "面積の合計");
    EXPECT_TRUE(MatchesPicture(form, "keisan_form.png"));
    // Position 3 is the end of the three characters of 床面積. The operator goes in there with its
    // spaces, and the double click adds the signature behind it.
    form.FormulaBox()->setCursorPosition(3);
    form.Operator(0)->click();
    Q_EMIT form.SymbolTree()->itemDoubleClicked(sum, 0);
    EXPECT_EQ(form.GetText(), "床面積 + 面積計(階,種別)");
    form.Category(1)->setChecked(true);
    EXPECT_EQ(form.SymbolTree()->topLevelItemCount(), 1);
    // The symbol chosen before isn't in the new category, so its signature must not stay on show.
    EXPECT_TRUE(form.Signature()->text().isEmpty());
    form.ClearButton()->click();
    EXPECT_TRUE(form.GetText().empty());
    form.CancelButton()->click();
    EXPECT_FALSE(form.GetOK());
}

// The Option menu's item runs the command the room windows register under its name: the editor opens
// on the run's formula, and what its buttons give is kept or left.
TEST(KeisanForm, TheMenuItemsCommandEditsTheRunsFormula) {
    WidgetsApp app;
    struct Case {
        const char* name;
        const char* typed;
        bool ok;
        const char* kept;
    };
    // Each case gets a new editor and formula table, so the first result can't carry over into the
    // second.
    for (const Case& c : {Case{"OK", "2*3", true, "2*3"}, Case{"cancel", "2*3", false, "1+1"}}) {
        editor_testing::EditorFixture f;
        summary::FormulaTables formulas;
        formulas.JyousuFormula = "1+1";
        // Lent by address, so what the command writes is seen in this object afterwards.
        f.plugins.Lend(&formulas);
        QWidget owner;
        rooms::RegisterForms(f.plugins, nullptr, &owner);
        std::string shown;
        // Queued before the command runs, because the command returns only once the modal editor
        // is closed.
        QTimer::singleShot(0, [&] {
            auto* form = qobject_cast<rooms::KeisanForm*>(QApplication::activeModalWidget());
            ASSERT_NE(form, nullptr);
            shown = form->FormulaBox()->text().toStdString();
            form->FormulaBox()->setText(QString::fromUtf8(c.typed));
            (c.ok ? form->OkButton() : form->CancelButton())->click();
        });
        // The command counts as run in both cases. Only the formula tells OK from cancel: 2*3 is
        // kept, or 1+1 stays.
        EXPECT_TRUE(editor::RunPlugged(f.editor, editor::keys::kMnuJyousuSettei)) << c.name;
        EXPECT_EQ(shown, "") << c.name;  // heimen.ini holds no formula yet
        EXPECT_EQ(formulas.JyousuFormula, c.kept) << c.name;
    }
}

}  // namespace
