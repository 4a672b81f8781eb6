/*
 * Drives the summary dialog without a window: tests write texts into its controls in d.c, call the
 * event methods a user would trigger, and read the outcome from the controls, the plan, the
 * recorded prompts, the ini files and the engine database. A session runs from DataLoad, preceded
 * by DataClear for a new plan, through edits to Command1_Click, whose index 0 confirms, 1 cancels
 * and 2 applies and lets editing go on; OK then tells how it ended and Unload clears up. Some
 * checks go through sqlite3, iconv and Python, so those programs must be installed.
 */
#include "summary/design_summary_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "area_fixture.h"
#include "engine_fixture.h"
#include "platform/text_codec.h"
#include "summary/area_texts.h"
#include "summary/design_summary_checks.h"
#include "summary/design_summary_defaults.h"
#include "summary/exterior_sheet_rows.h"
#include "summary/settings_files.h"
#include "support/comma_locale.h"
#include "support/run_program.h"

namespace {

using summary::GaiyouBox;
using testing_support::EngineFixture;
using testing_support::RunProgram;

// data is initialised from f.dir, so f has to stay declared before it. The dialogs work on this
// run's own plan, database and prompt, so a DialogRun must outlive them.
struct DialogRun {
    EngineFixture f;
    model::Plan plan;
    std::filesystem::path data = f.dir.path();
    summary::GaiyouContext Context() { return {plan, f.db, f.prompt, data, true}; }
};

// The kind-1 rows as the sqlite3 program reads them: all nine columns and the order of insertion.
std::string ExteriorRows(EngineFixture& f) {
    // A separate process sees only what has been committed to the file, so rows still waiting in
    // an open transaction would not show up here.
    return RunProgram(
        {"sqlite3", "-separator", "|", f.db.EngineDbPath.string(),
         "SELECT 種別, シートNo, シートID, シート名, シート属性, 部位ID, 部材ID, 積算数量, 計算式, 積算ID "
         "FROM 物件シート WHERE 種別 = 1 ORDER BY 積算ID"});
}

// Returns a reference so that a test can type into a box and read it back through the same call.
// Boxes without a case of their own fall to gaiyoText, so Text1 must be reached directly.
std::string& BoxText(summary::GaiyouDialog& d, GaiyouBox box, int index) {
    switch (box) {
        case GaiyouBox::TextSiyou:
            return d.c.TextSiyou[static_cast<std::size_t>(index)];
        case GaiyouBox::TextGaiheki:
            return d.c.TextGaiheki[static_cast<std::size_t>(index)];
        default:
            return d.c.gaiyoText[static_cast<std::size_t>(index)];
    }
}

// Each round plays one visit to a box: FocusIn remembers the text, the typed text replaces it, and
// FocusOut either accepts and formats it or puts the remembered text back, returns the focus and
// shows one warning.
TEST(GaiyouDialog, FieldChecksShowTheTextOrRefuseWithTheRememberedValueBack) {
    struct Case {
        GaiyouBox box;
        int index;
        std::string typed;
        std::string shown;  // "" with a code
        int code;
    };
    std::string full25, full26;
    for (int i = 0; i < 25; ++i) full25 += "あ";
    full26 = full25 + "い";
    // The same text can fare differently by box: empty gives 0.00 in gaiyoText 5 but code 1 in
    // TextSiyou 5. TextSiyou 0 runs from -100 to 100 with both ends allowed. In TextGaiheki 32767
    // passes, 40000 gets code 2, and 12.5 rounds to the even 12. In the text boxes 25 full-width
    // characters fit and 26 give code 3.
    const Case cases[] = {
        {GaiyouBox::GaiyoText, 5, "", "0.00", 0},
        {GaiyouBox::GaiyoText, 8, "12.3", "12.30", 0},
        {GaiyouBox::GaiyoText, 14, "-1", "", 2},
        {GaiyouBox::GaiyoText, 6, "1,5", "", 1},
        {GaiyouBox::TextSiyou, 0, "100", "100.0", 0},
        {GaiyouBox::TextSiyou, 0, "101", "", 4},
        {GaiyouBox::TextSiyou, 0, "-101", "", 5},
        {GaiyouBox::TextSiyou, 0, "abc", "", 1},
        {GaiyouBox::TextSiyou, 0, "-100", "-100.0", 0},
        {GaiyouBox::TextSiyou, 0, "nan", "", 1},
        {GaiyouBox::TextSiyou, 2, "0", "", 2},
        {GaiyouBox::TextSiyou, 4, "3400.6", "3401", 0},
        {GaiyouBox::TextSiyou, 5, "", "", 1},
        {GaiyouBox::TextGaiheki, 0, "40000", "", 2},
        {GaiyouBox::TextGaiheki, 1, "32767", "32767", 0},
        {GaiyouBox::TextGaiheki, 1, "12.5", "12", 0},
        {GaiyouBox::TextGaiheki, 0, "-1", "", 2},
        {GaiyouBox::GaiyoText, 0, full25, full25, 0},
        {GaiyouBox::GaiyoText, 1, full26, "", 3},
        {GaiyouBox::GaiyoText, 2, "abc", "abc", 0},
    };
    DialogRun run;
    summary::GaiyouDialog d(run.Context());
    for (const Case& c : cases) {
        run.f.prompt.shown.clear();
        BoxText(d, c.box, c.index) = "remembered";
        d.FocusIn(c.box, c.index);
        BoxText(d, c.box, c.index) = c.typed;
        const bool accepted = d.FocusOut(c.box, c.index);
        EXPECT_EQ(accepted, c.code == 0) << c.typed;
        if (c.code == 0) {
            EXPECT_EQ(BoxText(d, c.box, c.index), c.shown) << c.typed;
            EXPECT_TRUE(run.f.prompt.shown.empty()) << c.typed;
            continue;
        }
        EXPECT_EQ(BoxText(d, c.box, c.index), "remembered") << c.typed;
        EXPECT_EQ(d.c.focus, summary::GaiyouBoxName(c.box, c.index));
        ASSERT_EQ(run.f.prompt.shown.size(), 1u) << c.typed;
        EXPECT_EQ(run.f.prompt.shown[0].text, summary::FieldCheckMessage(c.code)) << c.typed;
        EXPECT_EQ(run.f.prompt.shown[0].title, "Varnello ｴﾗｰ");
        EXPECT_EQ(run.f.prompt.shown[0].icon, platform::PromptIcon::Warning);
    }
    // An accepted value is the one a later refusal puts back.
    d.c.gaiyoText[5] = "7";
    // No FocusIn comes before the second FocusOut, so "7.00" can only come from this accepted
    // call, and it is the formatted text that was remembered, not the typed "7".
    ASSERT_TRUE(d.FocusOut(GaiyouBox::GaiyoText, 5));
    d.c.gaiyoText[5] = "x";
    EXPECT_FALSE(d.FocusOut(GaiyouBox::GaiyoText, 5));
    EXPECT_EQ(d.c.gaiyoText[5], "7.00");
}

// CodeBoxKey(true) marks the changes that follow as typed, and a full box then passes the focus
// on: five characters lead from the first box to the second, and six from there to gaiyoText_4.
TEST(GaiyouDialog, CodeBoxesMoveOnWhenFullAndRefuseTooLongAfterHalfWidth) {
    DialogRun run;
    summary::GaiyouDialog d(run.Context());
    d.c.Text1[0] = "1234";
    d.TextChanged(GaiyouBox::Text1, 0);
    EXPECT_EQ(d.c.focus, "") << "a change by code moves nothing";
    d.CodeBoxKey(true);
    d.c.Text1[0] = "12345";
    d.TextChanged(GaiyouBox::Text1, 0);
    EXPECT_EQ(d.c.focus, "Text1_1");
    d.c.Text1[1] = "123456";
    d.TextChanged(GaiyouBox::Text1, 1);
    EXPECT_EQ(d.c.focus, "gaiyoText_4");
    d.CodeBoxKey(false);
    // Full-width input is narrowed on leaving the box, so "ＡＢ１" is kept as "AB1". Narrowing does
    // not rescue the seven digits further down, which are still one too many for the second box.
    d.c.Text1[0] = "ＡＢ１";
    EXPECT_TRUE(d.FocusOut(GaiyouBox::Text1, 0));
    EXPECT_EQ(d.c.Text1[0], "AB1");
    d.FocusIn(GaiyouBox::Text1, 1);
    d.c.Text1[1] = "１２３４５６７";
    EXPECT_FALSE(d.FocusOut(GaiyouBox::Text1, 1));
    EXPECT_EQ(d.c.Text1[1], "123456");
    ASSERT_EQ(run.f.prompt.shown.size(), 1u);
    EXPECT_EQ(run.f.prompt.shown[0].text, "不正な値が入力されました。");
    EXPECT_EQ(run.f.prompt.shown[0].title, "Varnello");
}

// The zone labels overwrite whatever the box held, as "x" shows. Labels 0 and 1 build on the name
// instead: label 0 appends to 山田邸, and label 1 leaves a name that already ends in 改装工事 as it is.
TEST(GaiyouDialog, QuickPicksWriteTheirBoxes) {
    struct Case {
        int label;
        std::string before;
        int box;
        std::string after;
    };
    const Case cases[] = {
        {10, "", 2, "準工業地域"},
        {11, "x", 2, "工業地域"},
        {12, "", 2, "工業専用地域"},
        {14, "", 2, "商業地域"},
        {15, "", 2, "指定なし"},
        {3, "", 2, "第一種低層住居専用地域"},
        {0, "山田邸", 0, "山田邸新築工事"},
        {1, "山田邸改装工事", 0, "山田邸改装工事"},
        {17, "", 3, "準防火地域"},
        {18, "防火地域", 3, "指定なし"},
    };
    DialogRun run;
    summary::GaiyouDialog d(run.Context());
    for (const Case& c : cases) {
        d.c.gaiyoText[static_cast<std::size_t>(c.box)] = c.before;
        d.QuickPick(c.label);
        EXPECT_EQ(d.c.gaiyoText[static_cast<std::size_t>(c.box)], c.after) << c.label;
    }
    // The pair holds the label marked before and the one marked now. The 18 is the last pick of
    // the loop, so a case added at the end of the table changes this expectation.
    EXPECT_EQ(d.HoverQuickPick(4), (std::pair<int, int>{18, 4}));
    EXPECT_EQ(d.HoverQuickPick(7), (std::pair<int, int>{4, 7}));
    EXPECT_EQ(d.c.quickPickTag, "7");
}

// Stands in for the area services: the outlines are rebuilt from the rooms in the plan, and the
// site area is whatever the test sets. The plan is held by reference and must be the one the
// dialog works on.
struct SiteAreas final : summary::AreaCalcServices {
    model::Plan& plan;
    double site = 0;
    explicit SiteAreas(model::Plan& p) : plan(p) {}
    platform::Status UpdateGaisyuIfChanged() override {
        for (model::FloorIndex f : model::kStoreys) area_test::BuildOutline(plan, f);
        return {};
    }
    double GetShikichiMenseki() override { return site; }
};

TEST(GaiyouDialog, AreasFromTheDrawingAreCutAndSummedAsSingles) {
    DialogRun run;
    // 10.119 and 20.009 m² on floors 1 and 2, nothing on floor 3.
    area_test::AddRoom(run.plan, model::kFloor1, area_test::Box(0, 0, 3000, 3373), area_test::Living);
    area_test::AddRoom(run.plan, model::kFloor2, area_test::Box(0, 0, 1000, 20009), area_test::Living);
    summary::GaiyouDialog d(run.Context());
    SiteAreas areas(run.plan);
    areas.site = 165.299;
    summary::QuantityState state;
    ASSERT_TRUE(d.AreasFromDrawing(areas, state));
    const auto& t = d.c.gaiyoText;
    EXPECT_EQ(t[8], "10.11");
    EXPECT_EQ(t[9], "20.00");
    EXPECT_EQ(t[10], "0.00");
    EXPECT_EQ(t[7], "30.11");
    EXPECT_EQ(t[5], "165.29");
    EXPECT_EQ(t[6], summary::CutAreaText((*state.AreaItems)[summary::ItemBuilding]));
    // A single's half-sum just below 1.15 (the site plan's table prints 1.15) stays 1.15.
    SiteAreas near(run.plan);
    // 2.30f is slightly less than 2.3, so this comes to about 1.14999998, and a cut made on the
    // double would print 1.14.
    near.site = static_cast<double>(2.30f * 1.0f / 2);
    summary::QuantityState again;
    summary::GaiyouDialog other(run.Context());
    ASSERT_TRUE(other.AreasFromDrawing(near, again));
    EXPECT_EQ(other.c.gaiyoText[5], "1.15");
    EXPECT_EQ(t[13], "0.00");
    EXPECT_EQ(t[14], "0.00");
    EXPECT_EQ(d.c.focus, "gaiyoText_10");
    EXPECT_TRUE(d.c.updateEnabled);
    d.ButtonLock(true);
    EXPECT_FALSE(d.c.command2Enabled);

    // Without a site to take, the typed site area stays.
    d.c.gaiyoText[5] = "165.29";
    // A site area of 0 means there is nothing to take over, so box 5 is left alone while the floor
    // total still comes out as before.
    areas.site = 0;
    ASSERT_TRUE(d.AreasFromDrawing(areas, state));
    EXPECT_EQ(t[5], "165.29");
    EXPECT_EQ(t[7], "30.11");
}

// Preference.ini as Python reads it after iconv: the [Gaiyou] keys, one "key=value" a line.
std::string PythonReadsPreferences(const std::filesystem::path& file) {
    // The path is passed as $0 of the sh script instead of being pasted into it, so spaces in it
    // do no harm. optionxform=str keeps the case of the keys, which configparser would otherwise
    // lower.
    return RunProgram({"sh", "-c",
                       "iconv -f CP932 -t UTF-8 \"$0\" | python3 -c \"import configparser,sys\n"
                       "c=configparser.ConfigParser(); c.optionxform=str; c.read_string(sys.stdin.read())\n"
                       "print(';'.join(k+'='+v for k,v in c['Gaiyou'].items()))\"",
                       file.string()});
}

TEST(GaiyouDialog, ANewPlanTakesTheBuiltInDefaultsAndOkWritesThemBack) {
    testing_support::CommaLocale comma;
    DialogRun run;
    {
        summary::GaiyouDialog d(run.Context());
        d.DataClear();
        d.DataLoad();
        const model::BukkenRecord& b = run.plan.BukkenData;
        EXPECT_EQ(b.Koubai, 4.0f);
        EXPECT_EQ(b.NokiNode, 600.0f);
        EXPECT_EQ(b.Noki1, 3400.0f);
        EXPECT_EQ(b.Noki2, 6200.0f);
        EXPECT_EQ(b.Noki3, 9000.0f);
        EXPECT_EQ(b.Kiso, 400.0f);
        EXPECT_EQ(b.DouHeight, 0);
        EXPECT_EQ(b.DouSasi, 0);
        EXPECT_EQ(run.plan.wide.Kouhou.KouhouMethod, 1);
        // The height boxes run in reverse: box 2 shows Noki3 and box 4 shows Noki1. Under the
        // comma locale Koubai must still appear as 4.0 with a point.
        EXPECT_EQ(d.c.TextSiyou, (std::array<std::string, 6>{"4.0", "600", "9000", "6200", "3400", "400"}));
        EXPECT_EQ(d.c.gaiyoText[4], "在来工法");
        EXPECT_EQ(d.c.gaiyoText[5], "0.00");
        EXPECT_TRUE(d.c.KouhouOpt[0]);
        d.c.TextSiyou[0] = "4.5";
        d.c.TextGaiheki = {"120", "30"};
        ASSERT_TRUE(d.Command1_Click(0));
        EXPECT_TRUE(d.OK());
        d.Unload();
    }
    const std::filesystem::path pref = summary::PreferencePath(run.data);
    EXPECT_EQ(PythonReadsPreferences(pref),
              "Koubai=4.5;NokiNoDe=600;NokiDaka3F=9000;NokiDaka2F=6200;NokiDaka1F=3400;KisoTaka=400;"
              "KabeTaka1=120;KabeTaka2=30;Kouhou2Name=２X４工法\n");
    // The next plan starts from what OK kept.
    model::Plan next;
    // KabeTaka1 comes back as DouHeight, so the 120 typed into TextGaiheki becomes a default of
    // the next plan.
    summary::LoadGaiyouPreferences(run.data, next);
    EXPECT_EQ(next.BukkenData.Koubai, 4.5f);
    EXPECT_EQ(next.BukkenData.DouHeight, 120);
}

// Three sources in rising order of weight: built-in values, heimen.ini, Preference.ini. Noki1
// shows the order, with 3000 in the first file and 3100 in the second. A value that cannot be
// used, such as kiso=abc or 70000 for a 16-bit field, falls back instead of stopping the load.
TEST(GaiyouDialog, DefaultsComeFromHeimenIniThenPreferenceIniAndNumbersOnly) {
    DialogRun run;
    testing_support::WriteFile(run.data / "heimen.ini",
                               "[INIT]\r\nkoubai=5.55\r\nnoki1=3000\r\nkiso=abc\r\n");
    testing_support::WriteFile(
        summary::PreferencePath(run.data),
        platform::ToCp932("[Gaiyou]\r\nNokiDaka1F=3100\r\nKabeTaka1=70000\r\nDefKouhou=2\r\n"
                          "DefBukkenSheet=自社.bsd\r\n"));
    summary::LoadGaiyouPreferences(run.data, run.plan);
    const model::BukkenRecord& b = run.plan.BukkenData;
    EXPECT_FLOAT_EQ(b.Koubai, 5.6f) << "rounded to one decimal";
    EXPECT_EQ(b.Noki1, 3100.0f);
    EXPECT_EQ(b.Kiso, 400.0f) << "a value that is no number reads as absent";
    EXPECT_EQ(b.DouHeight, 0) << "beyond 16 bits reads as absent";
    EXPECT_EQ(run.plan.wide.Kouhou.KouhouMethod, 2);
    EXPECT_EQ(run.plan.wide.Kouhou.KouhouSetName, "自社.bsd");
    // OK keeps the keys it does not write.
    ASSERT_TRUE(summary::SaveGaiyouPreferences(run.data, run.plan.BukkenData, "枠組壁工法"));
    const std::string kept =
        platform::FromCp932(testing_support::ReadFile(summary::PreferencePath(run.data)));
    EXPECT_NE(kept.find("DefKouhou=2\r\n"), std::string::npos);
    EXPECT_NE(kept.find("DefBukkenSheet=自社.bsd\r\n"), std::string::npos);
    EXPECT_NE(kept.find("Kouhou2Name=枠組壁工法\r\n"), std::string::npos);
    // The second argument is the fallback, so getting the other name back proves that it was read
    // from the file.
    EXPECT_EQ(summary::LoadKouhou2Name(run.data, "２X４工法"), "枠組壁工法");
}

TEST(GaiyouDialog, APreferenceFileThatCannotBeReadIsAbsentAndOkLeavesIt) {
    DialogRun run;
    // Beyond what an ini file may hold: read as absent, and no write replaces it.
    std::string big = "[Gaiyou]\r\nKoubai=7\r\n;";
    // The filler follows a semicolon and thus counts as an ini comment, so the size is the only
    // obstacle to reading Koubai=7. Koubai staying at 4.0 shows that the start of the file was not
    // used either.
    big.resize(9 * 1024 * 1024, 'x');
    const std::filesystem::path pref = summary::PreferencePath(run.data);
    testing_support::WriteFile(pref, big);
    summary::GaiyouDialog d(run.Context());
    d.DataClear();
    d.DataLoad();
    EXPECT_EQ(run.plan.BukkenData.Koubai, 4.0f);
    EXPECT_TRUE(d.Command1_Click(0)) << "the defaults are not the rows: OK goes on";
    EXPECT_TRUE(d.OK());
    EXPECT_EQ(testing_support::ReadFile(pref), big);
    EXPECT_FALSE(summary::SaveGaiyouPreferences(run.data, run.plan.BukkenData, "x"));
    d.Unload();
}

TEST(GaiyouDialog, OptionOneIsRenamedAskedAgainWhenTooLongAndKeptByOk) {
    DialogRun run;
    std::vector<std::string> defaults;
    const std::string tooLong = "ツーバイフォー工法の枠組壁";  // 13 full-width: 26 bytes
    std::vector<std::string> answers = {tooLong, "枠組壁工法"};
    // Plays the input box: it records the text offered as a start and hands out the prepared
    // answers in order. front() on an empty vector is undefined, so RenameKouhouOpt may ask no
    // more often than there are answers.
    summary::InputBoxAsk ask = [&](std::string_view prompt, std::string_view title, std::string_view start) {
        EXPECT_EQ(prompt, "工法名入力（全角10文字まで）");
        EXPECT_EQ(title, "工法名編集");
        defaults.emplace_back(start);
        std::string a = answers.front();
        answers.erase(answers.begin());
        return a;
    };
    {
        summary::GaiyouDialog d(run.Context());
        d.DataLoad();
        d.RenameKouhouOpt(0, ask);
        EXPECT_TRUE(defaults.empty()) << "only option 1 is renamed";
        d.RenameKouhouOpt(1, ask);
        // The refused name is offered again as the start of the second question. Its 26 bytes
        // exceed the 20 that ten full-width characters take.
        EXPECT_EQ(defaults, (std::vector<std::string>{"２X４工法", tooLong}));
        ASSERT_EQ(run.f.prompt.shown.size(), 1u);
        EXPECT_EQ(run.f.prompt.shown[0].text, "工法名が長すぎます。");
        EXPECT_EQ(run.f.prompt.shown[0].title, "注意");
        EXPECT_EQ(d.c.KouhouCaption[1], "枠組壁工法");
        d.RenameKouhouOpt(1,
                          [](std::string_view, std::string_view, std::string_view) { return std::string(); });
        EXPECT_EQ(d.c.KouhouCaption[1], "枠組壁工法") << "cancel changes nothing";
        ASSERT_TRUE(d.Command1_Click(0));
        d.Unload();
    }
    // No DataLoad is called, so the constructor alone has picked up the renamed option.
    summary::GaiyouDialog again(run.Context());
    EXPECT_EQ(again.c.KouhouCaption[1], "枠組壁工法");
}

// A plan whose exterior rows are in the database, as a plan read leaves it.
struct OpenedPlan : DialogRun {
    // EXPECT and not ASSERT, as a fatal assertion returns from its function in a way a constructor
    // does not allow. KouhouItemCount matches the two ids filled in below.
    OpenedPlan() {
        model::KouhouRecord& k = plan.wide.Kouhou;
        k.KouhouSetName = "在来標準.bsd";
        k.KouhouMethod = 1;
        k.KouhouItemCount = 2;
        k.KouhouItemIds = {1, 2, 0};
        k.KouhouSheetIds = {11, 21, 31, 41, 51, 61, 71, 81, 0};
        summary::ExteriorSheetLists lists;
        summary::SummarySnapshot first;
        EXPECT_TRUE(summary::FillExteriorSheetLists(f.db, lists));
        EXPECT_TRUE(summary::RebuildExteriorSheetRows(f.db, plan, first, lists, f.prompt));
        plan.BukkenData.Texts[0] = "山田邸";
    }
};

// Update goes first so that cancel has both records and rows to undo; cancel goes back to the
// state at opening, not to that of the last update.
TEST(GaiyouDialog, CancelAfterAnUpdatePutsBackRecordsAndExteriorRows) {
    OpenedPlan run;
    const std::string rows = ExteriorRows(run.f);
    ASSERT_NE(rows, "");
    const model::BukkenRecord bukken = run.plan.BukkenData;
    const model::KouhouRecord kouhou = run.plan.wide.Kouhou;
    summary::GaiyouDialog d(run.Context());
    d.DataLoad();
    EXPECT_EQ(d.c.gaiyoText[0], "山田邸");
    d.c.gaiyoText[0] = "鈴木邸";
    d.c.TextSiyou[1] = "900";
    d.SheetSelectClick(3, 2);  // another roof sheet
    d.TateguOptionClick(0);
    // Lists the 積算ID values of the rows whose attribute is not the roof's 3. Rows deleted and
    // inserted again get new numbers, so equal lists prove that these rows were left in place.
    const auto others = [&run] {
        return RunProgram({"sqlite3", run.f.db.EngineDbPath.string(),
                           "SELECT group_concat(積算ID) FROM 物件シート WHERE 種別 = 1 AND シート属性 <> 3"});
    };
    const std::string otherRows = others();
    ASSERT_TRUE(d.Command1_Click(2));
    EXPECT_NE(ExteriorRows(run.f), rows);
    EXPECT_EQ(others(), otherRows) << "the set unchanged, only the roof rows are rebuilt";
    EXPECT_EQ(run.plan.BukkenData.Texts[0], "鈴木邸");
    ASSERT_TRUE(d.Command1_Click(1));
    EXPECT_FALSE(d.OK());
    EXPECT_EQ(run.plan.BukkenData, bukken);
    EXPECT_EQ(run.plan.wide.Kouhou, kouhou);
    // All nine columns as at the opening; 積算ID counts on.
    const auto withoutIds = [](const std::string& dump) {
        std::string out;
        std::size_t at = 0;
        while (at < dump.size()) {
            const std::size_t end = dump.find('\n', at);
            const std::string line = dump.substr(at, end - at);
            out += line.substr(0, line.rfind('|')) + "\n";
            at = end == std::string::npos ? dump.size() : end + 1;
        }
        return out;
    };
    EXPECT_EQ(withoutIds(ExteriorRows(run.f)), withoutIds(rows));
    d.Unload();
    EXPECT_EQ(RunProgram({"sqlite3", run.f.db.EngineDbPath.string(),
                          "SELECT count(*) FROM sqlite_master WHERE name = 'Temp物件シート'"}),
              "0\n");
}

// The trigger makes every insert into 物件シート fail. Confirm and update insert new rows and cancel
// puts the old ones back, so all three clicks fail, and each must leave the rows and the records
// as they were.
TEST(GaiyouDialog, AFailedRowStepLeavesTheDialogOpenAndTheRecordsAsTheyWere) {
    OpenedPlan run;
    summary::GaiyouDialog d(run.Context());
    d.DataLoad();
    d.c.gaiyoText[0] = "鈴木邸";
    d.SheetSelectClick(3, 2);
    // Taken after the edits, so any difference found in the loop comes from the clicks alone.
    const model::BukkenRecord bukken = run.plan.BukkenData;
    const model::KouhouRecord kouhou = run.plan.wide.Kouhou;
    const std::string rows = ExteriorRows(run.f);
    ASSERT_TRUE(
        run.f.sql().Exec("CREATE TRIGGER refuse BEFORE INSERT ON 物件シート BEGIN SELECT RAISE(ABORT, "
                         "'refused'); END"));
    for (int index : {0, 2, 1}) {
        run.f.prompt.shown.clear();
        EXPECT_FALSE(d.Command1_Click(index)) << index;
        EXPECT_FALSE(d.OK());
        EXPECT_EQ(run.plan.BukkenData, bukken) << index;
        EXPECT_EQ(run.plan.wide.Kouhou, kouhou) << index;
        EXPECT_EQ(ExteriorRows(run.f), rows) << index;
        ASSERT_EQ(run.f.prompt.shown.size(), 1u) << index;
        EXPECT_NE(run.f.prompt.shown[0].text.find("refused"), std::string::npos);
    }
}

TEST(GaiyouDialog, EditionKeysShowThePartsControlsAndHideTheOthers) {
    DialogRun run;
    summary::GaiyouDialog d(run.Context());
    for (const char* shown : {"KouhouOpt_0", "KouhouOpt_1", "LabelKouhou", "gaiyoText_4", "LabelFutai",
                              "gaiyoText_11", "SheetSelectCmb_10", "FrameTateguWaku", "FrameGaibu"})
        EXPECT_TRUE(d.c.Visible(shown)) << shown;
    for (const char* hidden : {"LabelBukkenCmb", "BukkenCmb", "Command4", "Command3", "FrameTategu",
                               "KouhouOpt_2", "SSPanel1", "Command1_2"})
        EXPECT_FALSE(d.c.Visible(hidden)) << hidden;
    // Only sheetMenusHidden differs from the first context, so that flag alone brings BukkenCmb
    // and FrameTategu back.
    summary::GaiyouContext all = run.Context();
    all.sheetMenusHidden = false;
    summary::GaiyouDialog plain(all);
    EXPECT_TRUE(plain.c.Visible("BukkenCmb"));
    EXPECT_TRUE(plain.c.Visible("FrameTategu"));
    d.SelectTab(1);
    EXPECT_EQ(d.c.focus, "TextSiyou_0");
}

TEST(GaiyouDialog, ANewPlanLoadsTheFirstSettingsFileAndOkBuildsItsRows) {
    DialogRun run;
    // The settings files are looked for in the data folder, so the shipped ones have to be there
    // before the plan is loaded.
    std::filesystem::copy(std::filesystem::path(KEST_SOURCE_DIR) / "data" / "data" / "初期設定",
                          run.data / "初期設定", std::filesystem::copy_options::recursive);
    summary::GaiyouDialog d(run.Context());
    d.DataClear();
    d.DataLoad();
    const model::KouhouRecord& k = run.plan.wide.Kouhou;
    EXPECT_EQ(k.KouhouSetName, summary::FirstSettingsFile(run.data));
    EXPECT_GT(k.KouhouItemCount, 0);
    EXPECT_EQ(d.c.BukkenCmb.entries.ItemText(d.c.BukkenCmb.selected), k.KouhouSetName);
    EXPECT_EQ(d.c.BukkenCmb.tag, "-1");
    EXPECT_EQ(d.c.sheets.lists[0].SelectedValue(0), k.KouhouSheetIds[0]);
    // Loading fills the record and the lists but writes no exterior rows; they appear with the
    // confirming click, after which BukkenSheetDirty is set.
    EXPECT_EQ(ExteriorRows(run.f), "");
    ASSERT_TRUE(d.Command1_Click(0));
    EXPECT_NE(run.plan.wide.BukkenSheetDirty, 0);
    EXPECT_NE(ExteriorRows(run.f), "");
    EXPECT_EQ(run.plan.BukkenData.Gaibu[0], d.c.Textgaibu[0]);
    d.Unload();
}

}  // namespace
