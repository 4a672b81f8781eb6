// The options dialog over a temporary settings file and a fresh engine database: the figure switches
// it stores (read back by Python's configparser), the cancel that leaves the file alone, the area
// table computed from the sample house and copied back into the design summary (read by the sqlite3
// program), the company record and the tsubo box. Its three pages are held to references.
#include "sheet/documents/forms/cad_option_form.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "editor/commands/menseki_table.h"
#include "editor/gaisyu_refresh.h"
#include "editor/plan_area_services.h"
#include "print/fake_printer.h"
#include "print/printer_access.h"
#include "print/sample_plan.h"
#include "sheet/documents/sheet_options.h"
#include "sheet/editor/forms/cad_form.h"
#include "sheet/editor/forms/sheet_editor_forms_plugin.h"
#include "summary/area_calc.h"
#include "summary/engine_db.h"
#include "summary/engine_template.h"
#include "support/comma_locale.h"
#include "support/picture_check.h"
#include "support/run_program.h"
#include "support/widget_app.h"

namespace {

using sheet::CADOptionForm;

// Adds to the sample plan what the options dialog works on: an engine database built anew for each
// test, the figure switches and the area quantities. Tests prepare settings, call Open, press a
// button, then read the results through Stored and Sql, which use outside programs so that the
// code under test does not check itself.
struct OptionsRun : print_testing::SamplePlanRun<testing_support::WidgetApp> {
    OptionsRun() {
        // Set before the build, which writes to this path. Open and Sql read it at each call, so a
        // test can point it elsewhere before opening the dialog.
        engine.EngineDbPath = dir / "jx_Engine3.mfl";
        EXPECT_TRUE(
            summary::BuildEngineTemplate(
                summary::EngineScriptFiles(std::filesystem::path(KEST_SOURCE_DIR) / "data" / "engine"),
                engine.EngineDbPath)
                .ok());
    }
    // The services capture this object, and the dialog works on its plan and figures, so the run
    // must outlive every dialog it opens.
    std::unique_ptr<CADOptionForm> Open() {
        sheet::OptionServices services;
        // The calculation fills `quantities`, and its item table is then handed over. An error
        // goes back as the result, and the table is not touched in that case.
        services.calcMensekiList = [this]() -> platform::Result<summary::AreaItemTable> {
            editor::PlanAreaServices areas(plan, rows, stamps);
            if (platform::Status s = summary::CalcMensekiList(plan, quantities, areas); !s) return s.error();
            return *quantities.AreaItems;
        };
        // A site of one triangle, base 10.00 m and height 5.00 m.
        services.shikichiMenseki = [] { return 25.0; };
        services.writeMensekiTable = [this](platform::SqliteDb& db) {
            return editor::WriteMensekiTable(plan, db);
        };
        return std::make_unique<CADOptionForm>(nullptr, plan, settings, figures, engine.EngineDbPath, prompt,
                                               std::move(services));
    }
    // Finds a control by its object name. A wrong name or type gives null, which most callers
    // dereference at once.
    template <typename T>
    static T* Child(CADOptionForm& f, const char* name) {
        return f.findChild<T*>(QString::fromUtf8(name));
    }
    // Button 0 accepts; any other number presses cancel.
    static void Press(CADOptionForm& f, int button) {
        Child<QPushButton>(f, button == 0 ? "SSCommand1(0)" : "SSCommand1(1)")->click();
    }
    // The section as Python's configparser reads the file.
    std::map<std::string, std::string> Stored() {
        // optionxform=str keeps the case of the keys, which configparser would otherwise turn to
        // lower case. The four backslashes become two in the Python source and one in the section
        // name. A missing section gives an empty map.
        const std::string script =
            "import configparser,sys\n"
            "c=configparser.RawConfigParser(interpolation=None)\n"
            "c.optionxform=str\n"
            "c.read(sys.argv[1],encoding='cp932')\n"
            "s=c['BRASKO2\\\\Zumen'] if c.has_section('BRASKO2\\\\Zumen') else {}\n"
            "[print(k+'='+v) for k,v in s.items()]\n";
        const std::string out =
            testing_support::RunProgram({"python3", "-c", script, (dir / "settings.ini").string()});
        std::map<std::string, std::string> values;
        size_t at = 0;
        while (at < out.size()) {
            // Without a final newline `end` is npos: substr then takes the rest of the text, and
            // the break below ends the loop.
            const size_t end = out.find('\n', at);
            const std::string line = out.substr(at, end - at);
            // Split at the first equals sign, so a value may contain more of them.
            // "HeimenFontSize=12" gives the key HeimenFontSize and the value 12.
            if (const size_t eq = line.find('='); eq != std::string::npos)
                values[line.substr(0, eq)] = line.substr(eq + 1);
            if (end == std::string::npos) break;
            at = end + 1;
        }
        return values;
    }
    // Columns come back separated by "|" and each row ends with a newline, which the expected
    // texts include. Being a separate process, it sees only what has been committed, even while a
    // dialog is open.
    std::string Sql(const std::string& query) {
        return testing_support::RunProgram({"sqlite3", "-readonly", engine.EngineDbPath.string(), query});
    }
    // A failing ASSERT leaves only this helper; the calling test is marked failed but runs on.
    void Save(const char* key, const char* value) {
        ASSERT_TRUE(settings.Save("BRASKO2", "Zumen", key, value).ok());
    }

    summary::EngineDatabase engine;
    sheet::FigureDisplaySettings figures;
    summary::QuantityState quantities;
    editor::GaisyuStamps stamps;
};

TEST(CADOptionForm, AcceptStoresTheSwitchesAndKeepsWhatNoPageShows) {
    OptionsRun r;
    // Saved before Open, as the dialog reads the settings while it is being opened.
    r.Save("DispKai", "-1");
    r.Save("Yanesen", "-1");
    r.Save("Youshiwaku", "-1");
    // Set in memory only, not saved. The file later gets "1" and "0" for these two, so neither -1
    // is written through.
    r.figures.FigDispTexture = -1;
    r.figures.FigYokaWhite = -1;
    auto f = r.Open();
    EXPECT_EQ(f->windowTitle(), QString::fromUtf8("ｵﾌﾟｼｮﾝ"));
    EXPECT_TRUE(OptionsRun::Child<QRadioButton>(*f, "ssopMadori(0)")->isChecked());
    EXPECT_EQ(OptionsRun::Child<QTabWidget>(*f, "TabStrip1")->currentIndex(), 0);
    // Checked before any button is pressed: opening the dialog is enough for these switches to be
    // set.
    EXPECT_NE(r.figures.FigDispHeimen, 0);
    EXPECT_NE(r.figures.FigYanesen, 0);
    OptionsRun::Press(*f, 0);
    EXPECT_TRUE(f->GetOK());
    EXPECT_FALSE(f->IsRitumenModified());
    EXPECT_FALSE(f->IsDirModified());
    const std::map<std::string, std::string> s = r.Stored();
    EXPECT_NE(s.at("DispKai"), "0");
    EXPECT_NE(s.at("Yanesen"), "0");
    // Compared exactly, unlike the two above: this switch is on no page, so its stored text must
    // come through unchanged.
    EXPECT_EQ(s.at("Youshiwaku"), "-1");
    EXPECT_EQ(s.at("DispTexture"), "1");
    EXPECT_EQ(s.at("DispYokaWhite"), "0");
    // Absent keys are written with their defaults.
    EXPECT_EQ(s.at("HeimenSyukusyaku"), "100");
    EXPECT_EQ(s.at("RitumenSyukusyaku"), "100");
    EXPECT_EQ(s.at("HeimenFont"), "ＭＳ ゴシック");
    EXPECT_EQ(s.at("RitumenFont"), "ＭＳ ゴシック");
    EXPECT_EQ(s.at("HeimenFontSize"), "12");
    EXPECT_EQ(s.at("RitumenFontSize"), "12");
    EXPECT_EQ(s.at("TuboPara"), "3.306");
    EXPECT_EQ(s.at("DispGaikou3D"), "0");
    // The exact count catches a key that is dropped as well as one that is added.
    EXPECT_EQ(s.size(), 20u);
    EXPECT_EQ(r.figures.FigYoushiwaku, -1);
}

TEST(CADOptionForm, CancelLeavesTheFileByteForByte) {
    OptionsRun r;
    r.Save("DispKai", "-1");
    r.Save("DispGaikou3D", "1");
    const std::string before = testing_support::ReadFile(r.dir / "settings.ini");
    auto f = r.Open();
    // Gives the cancel a change to throw away; without it an untouched file would prove little.
    OptionsRun::Child<QCheckBox>(*f, "SSCheck4")->setChecked(true);
    OptionsRun::Press(*f, 1);
    EXPECT_FALSE(f->GetOK());
    EXPECT_FALSE(f->IsRitumenModified());
    // After a cancel the getter still answers from the stored "1".
    EXPECT_TRUE(f->GetGaikou3D());
    EXPECT_EQ(testing_support::ReadFile(r.dir / "settings.ini"), before);
}

TEST(CADOptionForm, TheTsuboBoxTakesOnePointAndOnlyAPositiveNumberIsStored) {
    OptionsRun r;
    auto f = r.Open();
    auto* box = OptionsRun::Child<QLineEdit>(*f, "Text2");
    box->clear();
    // Seven keys, of which five stay: the letter and the second point are dropped, with a single
    // beep between them.
    QTest::keyClicks(box, "3.3a.06");
    EXPECT_EQ(box->text(), "3.306");
    EXPECT_EQ(r.prompt.beeps, 1);
    // Return in the box must not accept the dialog, hence the GetOK check that follows.
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(box->text(), "3.306");
    EXPECT_FALSE(f->GetOK());
    // A lone point is no number: the stored value stays.
    r.Save("TuboPara", "3.5");
    box->setText(".");
    OptionsRun::Press(*f, 0);
    EXPECT_EQ(r.Stored().at("TuboPara"), "3.5");
}

TEST(CADOptionForm, AreasFromTheSampleHouseAndTheTableBackIntoTheSummary) {
    OptionsRun r;
    ASSERT_TRUE(r.read);
    auto f = r.Open();
    f->SSCommand2Click();
    const std::string rows = r.Sql("SELECT ID, printf('%.2f', 面積) FROM 面積表 ORDER BY ID");
    // Row 1 is the site area, 25.00, from the triangle service.
    EXPECT_EQ(rows.substr(0, rows.find('\n')), "1|25.00");
    EXPECT_EQ(std::count(rows.begin(), rows.end(), '\n'), 10);
    // The summary text is filled by the calculation itself, before any accept.
    EXPECT_EQ(r.plan.BukkenData.Texts[5], "25.00");
    // Two decimals exactly from the computation.
    EXPECT_EQ(r.plan.BukkenData.Texts[6].size() - r.plan.BukkenData.Texts[6].find('.'), 3u);

    auto* grid = OptionsRun::Child<QTableView>(*f, "TDBGrid1");
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->isColumnHidden(0));
    QAbstractItemModel* model = grid->model();
    EXPECT_FALSE(model->setData(model->index(0, 2), "abc"));
    // An ASSERT, because the next lines index the first message.
    ASSERT_EQ(r.prompt.shown.size(), 1u);
    EXPECT_EQ(r.prompt.shown[0].text, "数値を入力してください。");
    EXPECT_EQ(r.prompt.shown[0].icon, platform::PromptIcon::Error);
    // The refused text must not have reached the database; SQLite prints the real number as 25.0.
    EXPECT_EQ(r.Sql("SELECT 面積 FROM 面積表 WHERE ID = 1"), "25.0\n");
    EXPECT_TRUE(model->setData(model->index(0, 2), "98.5"));
    {
        // The grid shows the stored number with a point whatever the locale.
        testing_support::CommaLocale comma;
        // Checked only where the comma locale could be put into force.
        if (comma.active()) {
            EXPECT_EQ(model->data(model->index(0, 2)).toString().toStdString(), "98.5");
        }
    }
    OptionsRun::Press(*f, 0);
    // The accept copies the edited row back as it was entered, without padding it to two decimals.
    EXPECT_EQ(r.plan.BukkenData.Texts[5], "98.5");
}

TEST(CADOptionForm, CompanyEditsReachTheTableOnAcceptOnly) {
    OptionsRun r;
    {
        auto f = r.Open();
        auto* name = OptionsRun::Child<QLineEdit>(*f, "Text1(0)");
        EXPECT_EQ(name->maxLength(), 25);
        EXPECT_EQ(OptionsRun::Child<QLineEdit>(*f, "Text1(1)")->maxLength(), 9);
        name->setText("取消商事");
        OptionsRun::Press(*f, 1);
    }
    // ifnull tells a NULL from an empty text: "-" means that the cancelled edit left the column
    // NULL.
    EXPECT_EQ(r.Sql("SELECT ifnull(会社名, '-') FROM 会社情報 WHERE Mark = 1"), "-\n");
    {
        auto f = r.Open();
        OptionsRun::Child<QLineEdit>(*f, "Text1(0)")->setText("設定工務店");
        OptionsRun::Child<QLineEdit>(*f, "Text1(4)")->setText("03-1234-5678");
        OptionsRun::Press(*f, 0);
    }
    EXPECT_EQ(r.Sql("SELECT 会社名, TEL番号 FROM 会社情報 WHERE Mark = 1"), "設定工務店|03-1234-5678\n");

    // An empty table gains one row at once, kept after a cancel.
    {
        // The block closes this connection before the next dialog opens the same file.
        platform::Result<platform::SqliteDb> db = platform::SqliteDb::Open(r.engine.EngineDbPath);
        ASSERT_TRUE(db.ok());
        ASSERT_TRUE(db.value().Exec("DELETE FROM 会社情報").ok());
    }
    {
        auto f = r.Open();
        OptionsRun::Press(*f, 1);
    }
    EXPECT_EQ(r.Sql("SELECT count(*) FROM 会社情報"), "1\n");
}

TEST(CADOptionForm, AnUnopenableDatabaseIsReportedOnceAndItsPagesDisabled) {
    OptionsRun r;
    // The folder does not exist either, so SQLite cannot create a new database there.
    r.engine.EngineDbPath = r.dir / "none" / "jx_Engine3.mfl";
    auto f = r.Open();
    // One message, although two pages depend on the database. The first page stays usable and the
    // accept still succeeds.
    EXPECT_EQ(r.prompt.shown.size(), 1u);
    auto* tabs = OptionsRun::Child<QTabWidget>(*f, "TabStrip1");
    EXPECT_FALSE(tabs->widget(1)->isEnabled());
    EXPECT_FALSE(tabs->widget(2)->isEnabled());
    OptionsRun::Press(*f, 0);
    EXPECT_TRUE(f->GetOK());
}

TEST(CADOptionForm, ThePalettesButtonsOpenTheirPagesAndThePagesDrawAsBefore) {
    OptionsRun r;
    print_testing::FakePrinter printer;
    // Lent before the sheet window is made, since its dialogs get the printer and the database
    // through the plugins.
    r.plugins.Lend<print::PrinterAccess>(&printer);
    r.plugins.Lend<summary::EngineDatabase>(&r.engine);
    sheet_editor::RegisterForms(r.plugins, nullptr);
    std::unique_ptr<sheet_editor::CADForm> form = sheet_editor::MakeCADForm(r.plugins, r.app, r.plan);
    const char* names[] = {"sheet/editor/forms/pictures/options_heimen.png",
                           "sheet/editor/forms/pictures/options_menseki.png",
                           "sheet/editor/forms/pictures/options_yousi.png"};
    // The panel counts pages from 1 and the tab widget from 0: options(2) must show index 1,
    // compared with names[1].
    for (int16_t tab = 1; tab <= 3; ++tab) {
        // Reset on each turn, so a dialog that never appears fails instead of reusing the last
        // page's result.
        int shownTab = -1;
        QImage picture;
        form->hooks.optionsShown = [&](CADOptionForm& dialog) {
            // A zero timer runs once the dialog's own event loop is turning. With the dialog as
            // context it is dropped if the dialog goes first.
            QTimer::singleShot(0, &dialog, [&] {
                shownTab = OptionsRun::Child<QTabWidget>(dialog, "TabStrip1")->currentIndex();
                picture = dialog.grab().toImage();
                // Cancelling ends the dialog, which lets the options call below return; the
                // picture must be taken before this.
                OptionsRun::Press(dialog, 1);
            });
        };
        ASSERT_TRUE(form->Palette().dialogs.options);
        form->Palette().dialogs.options(tab);
        EXPECT_EQ(shownTab, tab - 1);
        EXPECT_TRUE(testing_support::MatchesPicture(picture, names[tab - 1]));
    }
}

}  // namespace
