// The fitting palette's rules on a recording editor and a catalogue of a few rows, driven offscreen.
#include "elements/fittings/forms/tategu_select_form.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <map>
#include <string>
#include <vector>

#include "elements/fittings/forms/tategu_palette_fixture.h"
#include "model/records/tategu_code.h"
#include "platform/forms/canvas_widget.h"
#include "platform/forms/ribbon_button.h"

namespace {

using namespace fittings_forms_test;

// The fixture starts on type 8 with three leaves, so type 0 and two leaves can only come from the
// load.
TEST(TateguSelectForm, ALoadEndsOnTypeZeroWithTwoLeavesAndTheTwoPointEntryInMode1) {
    PaletteFixture f;
    TateguSelectForm& form = f.Form();
    EXPECT_EQ(f.editor.cur.Type, 0);
    EXPECT_EQ(f.editor.cur.Maisu, 2);
    EXPECT_EQ(form.WidthBox()->currentText().toStdString(), "二点");
    EXPECT_EQ(f.editor.inputMode, 1);
    EXPECT_TRUE(form.TypeButton(0)->isChecked());
    EXPECT_TRUE(form.LeafButton(2)->isChecked());
    EXPECT_EQ(form.SelectedEntry(), 1);
    EXPECT_EQ(form.GetMode(), "input");
}

// Width 1820 lists 2000 before 1800, so the expected height is the first one listed, not the
// lowest.
TEST(TateguSelectForm, AWidthChoicePushesMode0TheWidthAndTheFirstCatalogueHeight) {
    PaletteFixture f;
    TateguSelectForm& form = f.Form();
    const int item = form.WidthBox()->findText("1820");
    ASSERT_GE(item, 0);
    // Drops the calls made by the load, so the comparison below covers exactly what the choice
    // pushes, in order.
    f.editor.calls.clear();
    form.SelectWidthItem(item);
    EXPECT_EQ(f.editor.calls, (std::vector<std::string>{"mode 0", "width 1820"}));
    EXPECT_EQ(form.HeightBox()->currentText().toStdString(), "2000");
}

// The second dot and the letter are dropped while typing. 12.5 lies halfway between two whole
// numbers and has to give 12, so halves are not simply rounded up.
TEST(TateguSelectForm, TypedWidthsKeepDigitsAndOneDotAndPushTheNearestWhole) {
    PaletteFixture f;
    TateguSelectForm& form = f.Form();
    QLineEdit* edit = form.WidthBox()->lineEdit();
    edit->clear();
    QTest::keyClicks(edit, "12.5.x");
    EXPECT_EQ(edit->text().toStdString(), "12.5");
    EXPECT_EQ(f.editor.cur.Width, 12);
}

// A height of three digits is padded with a leading space to four characters. Text that is no
// number, zero, and a value needing five characters all select item 0.
TEST(TateguSelectForm, ATypedHeightIsListedInFourCharactersOrFallsBackToTheFirstItem) {
    struct Case {
        const char* typed;
        const char* shown;
    };
    const Case cases[] = {{"1850", "1850"}, {"950", " 950"},    {"abc", nullptr},
                          {"0", nullptr},   {"10000", nullptr}, {"9999", "9999"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        PaletteFixture f;
        TateguSelectForm& form = f.Form();
        form.SetTakasaCombo();
        form.HeightBox()->setEditText(c.typed);
        form.HeightLostFocus();
        if (c.shown == nullptr) {
            EXPECT_EQ(form.HeightBox()->currentIndex(), 0);
        } else {
            EXPECT_EQ(form.HeightBox()->currentText().toStdString(), c.shown);
            // The text in the edit field alone would not prove that the height was listed; the
            // current item has to carry it too.
            EXPECT_EQ(form.HeightBox()->itemText(form.HeightBox()->currentIndex()).toStdString(), c.shown);
        }
    }
}

TEST(TateguSelectForm, GetHightFallsBackToTheTypesHeight) {
    struct Case {
        int16_t type;
        double height;
    };
    for (const Case& c : {Case{4, 2400}, Case{9, 2100}, Case{0, 1200}}) {
        PaletteFixture f;
        TateguSelectForm& form = f.Form();
        // Written straight into the record after the load, so GetHight has to look at the type
        // when it is called. With the height box empty, types 4, 9 and 0 give three different
        // heights.
        f.editor.cur.Type = c.type;
        form.HeightBox()->setEditText("");
        EXPECT_EQ(form.GetHight(), c.height);
    }
    PaletteFixture f;
    f.Form().HeadHeightBox()->setEditText("");
    EXPECT_EQ(f.Form().GetUwaba(), "2100");
}

TEST(TateguSelectForm, TypeTwoClearsTheScreenAndShutterBitsWithoutACall) {
    PaletteFixture f;
    TateguSelectForm& form = f.Form();
    // Sets both bits that have to go, 1 and 2, so the check with mask 3 cannot pass merely because
    // they were clear from the start.
    f.editor.cur.Flags = 1 | 2 | 4;
    f.editor.calls.clear();
    form.TypeButton(2)->trigger();
    EXPECT_EQ(f.editor.cur.Flags & 3, 0);
    for (int i : {0, 1, 2, 4}) EXPECT_FALSE(form.OptionRibbon(i)->isEnabled()) << i;
    EXPECT_TRUE(form.OptionRibbon(3)->isEnabled());
}

// The fixture's catalogue has type 8 in wood only. The form switches to wood itself, and with both
// buttons disabled the user cannot switch back to metal.
TEST(TateguSelectForm, AWoodOnlyTypeEndsOnWoodWithBothMaterialsDisabled) {
    PaletteFixture f;
    TateguSelectForm& form = f.Form();
    form.TypeButton(8)->trigger();
    EXPECT_TRUE(form.MaterialButton(true)->isChecked());
    EXPECT_FALSE(form.MaterialButton(false)->isChecked());
    EXPECT_FALSE(form.MaterialButton(true)->isEnabled());
    EXPECT_FALSE(form.MaterialButton(false)->isEnabled());
}

// A row is 1200 twips, or 80 pixels, so 200 pixels hold two whole rows and the remaining 40 pixels
// do not count. Eight entries then leave a scroll range of 6.
TEST(TateguSelectForm, TheListShowsWholeRowsAndARowClickPicksItsEntry) {
    PaletteFixture f;
    TateguSelectForm& form = f.Form();
    // 3000 twips at 96 dpi: 200 pixels.
    form.PictureBox()->setFixedHeight(200);
    QApplication::processEvents();
    EXPECT_EQ(form.VisibleRows(), 2);
    EXPECT_EQ(form.ListScroll()->maximum(), 8 - 2);
    form.ListScroll()->setValue(3);
    // 1800 / 1200 gives visible row 1; added to the scroll position 3 this is entry 4, which
    // stands for five leaves.
    form.ClickList(1800);  // the second visible row
    EXPECT_EQ(form.SelectedEntry(), 4);
    EXPECT_EQ(f.editor.cur.Maisu, 5);
}

// The record is filled before SetupModifyTategu, which takes the category from it. Type 15 keeps
// its variant 1, while type 5 comes in with variant 4 and ends on 2. The type itself must survive
// the selection of the category.
TEST(TateguSelectForm, ModifyModeFollowsTheFittingAndLocksTheWidthAndCornerBay) {
    struct Case {
        int16_t type;
        int16_t variant;
        int16_t category;
        int16_t variantAfter;
    };
    for (const Case& c : {Case{15, 1, 10, 1}, Case{5, 4, 3, 2}}) {
        SCOPED_TRACE(c.type);
        PaletteFixture f;
        TateguSelectForm& form = f.Form();
        f.editor.cur.Type = c.type;
        f.editor.cur.Maisu = c.variant;
        // None of the fixture's kinds has this width, yet the locked box has to show it.
        f.editor.cur.Width = 1650;
        form.SetupModifyTategu();
        EXPECT_TRUE(form.CategoryRibbon(c.category)->isChecked());
        EXPECT_EQ(f.editor.cur.Type, c.type);
        EXPECT_EQ(f.editor.cur.Maisu, c.variantAfter);
        EXPECT_FALSE(form.WidthBox()->isEnabled());
        EXPECT_EQ(form.WidthBox()->currentText().toStdString(), "1650");
        EXPECT_FALSE(form.TypeButton(3)->isEnabled());
    }
}

}  // namespace
