// Title-block codes of sheet texts, the formula arguments, elevation titles and number patterns.
#include "sheet/engine/sheet_text_codes.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "model/sheet_layer_slots.h"
#include "sheet/engine/sheet_books.h"
#include "sheet/engine/sheet_number_format.h"
#include "sheet_draw_fixture.h"

namespace {

using sheet::SheetTextCodes;
using sheet_testing::FakeCompany;

// Knows a single formula and answers nullopt to the rest, which lets the tests show both a
// formatted result and a formula that fails.
class FixedFormulas final : public sheet::SheetFormulaSource {
  public:
    std::optional<double> EvaluateFormula(std::string_view formula) override {
        if (formula == "1+1.5") return 2.5;
        return std::nullopt;
    }
};

// Members are initialised in the order they are declared, so `plan`, `company` and `formulas` must
// stay above `codes`, which is constructed from them. The constructor body fills in the fields and
// the book afterwards, so `codes` has to read them at expansion time.
struct CodesHarness {
    CodesHarness() {
        company.fields = {{0, "森建設"}, {3, "TEL 03-1234 / FAX 03-5678"}};
        // A book of three pages; the second is current.
        model::SheetBookIndex book = sheet::GetSheetBook(plan.sheet, "本");
        // Only two pages are added here because GetSheetBook already supplies the first.
        second = model::NewSheetLayer(plan.sheet, "本:ページ2");
        third = model::NewSheetLayer(plan.sheet, "本:ページ3");
        sheet::AddSheetPage(plan.sheet, book, second);
        sheet::AddSheetPage(plan.sheet, book, third);
        model::SetCurSheetLayer(plan.sheet, second);
    }
    model::Plan plan;
    FakeCompany company;
    FixedFormulas formulas;
    SheetTextCodes codes{plan, company, &formulas};
    model::SheetLayerIndex second = model::kNoSheetLayer;
    model::SheetLayerIndex third = model::kNoSheetLayer;
};

TEST(SheetTextCodes, ExpandsEachCodeAndKeepsOtherText) {
    CodesHarness h;
    struct Case {
        const char* text;
        const char* shown;
    };
    const Case cases[] = {
        {"平面図", "平面図"},
        {"ページ??pn;/??pm;", "ページ2/3"},
        {"??c0;", "森建設"},
        {"??c3; 様", "TEL 03-1234 / FAX 03-5678 様"},
        {"??c11;", ""},
        {"??cX;", ""},
        {"??n0;", "南側立面図"},
        {"??n270;", "東側立面図"},
        {"??n45;", "側立面図"},
        {"??f##0.00,1+1.5;m", "2.50m"},
        {"??f##0.00;", ""},
        {"??f##0.00,nonsense;", ""},
        {"??hhidden;見える", "見える"},
        {"??skey;選んだ値", "選んだ値"},
        {"??lx;??r;end", "end"},
        // No code: the first "?" goes, the rest stays as text.
        {"a??x;b", "a?x;b"},
        {"??c0", "?c0"},
        {"??pz;", "?pz;"},
        {"???c0;", "森建設"},
    };
    for (const Case& c : cases) EXPECT_EQ(h.codes.ExpandSheetText(c.text), c.shown) << c.text;
}

// A layer in no book counts as page 1, with a page total of 0.
TEST(SheetTextCodes, PageCodesOutsideAnyBook) {
    CodesHarness h;
    model::SetCurSheetLayer(h.plan.sheet, model::NewSheetLayer(h.plan.sheet, "loose"));
    EXPECT_EQ(h.codes.ExpandSheetText("ページ??pn;/??pm;"), "ページ1/0");
}

// Marks leave nothing in the shown text. Each expansion starts with an empty mark, so the text has
// to be expanded before its mark is asked for.
TEST(SheetTextCodes, MarkTextIsTheLastMarkOfTheLastExpansion) {
    CodesHarness h;
    EXPECT_EQ(h.codes.ExpandSheetText("??mfirst;??msecond;本文"), "本文");
    EXPECT_EQ(h.codes.GetSheetTextMark(), "second");
    h.codes.ExpandSheetText("no marks");
    EXPECT_EQ(h.codes.GetSheetTextMark(), "");
}

// A failing company lookup empties its own code only; the brackets around it stay.
TEST(SheetTextCodes, CompanyFailureShowsNothingAndNeverFails) {
    CodesHarness h;
    h.company.broken = true;
    EXPECT_EQ(h.codes.ExpandSheetText("[??c0;]"), "[]");
}

TEST(SheetTextCodes, ElevationTitleTurnsWithTheNorthAngle) {
    struct Case {
        int16_t angle;
        float north;
        const char* title;
    };
    // The side follows from the angle less the north angle. 0 - 90 is the same direction as 270,
    // hence east, and 90 - 89.6 = 0.4 counts as 0, hence south. A difference of 45 falls between
    // the sides and gets the bare title.
    const Case cases[] = {
        {0, 0, "南側立面図"},
        {90, 0, "西側立面図"},
        {180, 0, "北側立面図"},
        {270, 0, "東側立面図"},
        {0, 90, "東側立面図"},
        {90, 89.6f, "南側立面図"},
        {45, 0, "側立面図"},
        // A negative remainder names no side.
        {450, 0, "側立面図"},
    };
    for (const Case& c : cases) EXPECT_EQ(sheet::GetRitumenTitle(c.angle, c.north), c.title) << c.angle;
}

TEST(SheetTextCodes, FormatArgumentsSplitAtCommas) {
    struct Case {
        const char* text;
        int16_t count;
        std::vector<std::string> parts;
    };
    // An empty last part is stored but not counted, so "0.00," gives 1 with two parts, whereas an
    // empty first part does count. Six parts are the limit: a seventh gives -1 and an empty list.
    const Case cases[] = {
        {"0.00,A+B", 2, {"0.00", "A+B"}},
        {"0.00,", 1, {"0.00", ""}},
        {"", 0, {""}},
        {",x", 2, {"", "x"}},
        {"a,b,c,d,e,f", 6, {"a", "b", "c", "d", "e", "f"}},
        {"a,b,c,d,e,f,g", -1, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> parts;
        EXPECT_EQ(sheet::SplitFormatArgs(c.text, parts), c.count) << c.text;
        EXPECT_EQ(parts, c.parts) << c.text;
    }
}

TEST(SheetNumberFormat, PatternsOfDigitsPointAndGrouping) {
    struct Case {
        double value;
        const char* pattern;
        const char* shown;
    };
    // A 0 forces a digit and a # shows one only if needed, so 0.4 under "#" rounds to 0 and shows
    // nothing. Halves round away from zero: 2.5 becomes 3 and -3.25 becomes -3.3. Whole digits
    // beyond the pattern are kept, other characters are copied, and an empty pattern shows the
    // plain number.
    const Case cases[] = {
        {1.0, "##0.00", "1.00"},
        {0.5, "##0.00", "0.50"},
        {1234.567, "##0.00", "1234.57"},
        {2.5, "##0.00", "2.50"},
        {-3.25, "0.0", "-3.3"},
        {1820, "###,###,###", "1,820"},
        {1234567, "###,###,###", "1,234,567"},
        {0, "###,###,###", ""},
        {0.4, "#", ""},
        {2.5, "0", "3"},
        {7, "0.0#", "7.0"},
        {7.25, "0.0#", "7.25"},
        {12, "約#m", "約12m"},
        {42.5, "", "42.5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sheet::FormatNumberPattern(c.value, c.pattern), c.shown) << c.value << " " << c.pattern;
}

}  // namespace
