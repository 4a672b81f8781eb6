// The fixture palette offscreen on a data folder with 備品/トイレ/a.jxp: what a load hands the editor,
// a thumbnail click making the category record, SetBihin's matching, the size fields and their keys,
// select mode, and the use the palette holds.
#include "elements/placed_parts/forms/bihin_select_form.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <optional>
#include <tuple>
#include <vector>

#include "elements/placed_parts/bihin_lookup.h"
#include "elements/placed_parts/bihin_placement.h"
#include "elements/placed_parts/fixtures_test_env.h"
#include "elements/placed_parts/forms/thumbnail_control.h"
#include "elements/placed_parts/forms/thumbnail_test_files.h"
#include "platform/forms/ribbon_button.h"
#include "support/widget_app.h"

namespace {

using fixtures_testing::FixtureRun;
using CurBihin = std::tuple<int16_t, int32_t, int32_t, int32_t>;

// Sheet units to one millimetre, for writing part files whose footprint is known in millimetres.
constexpr double kBihinTestTwips = 56.7;

// Keeps the run and the palette state outside the form, so a test can destroy the form and load
// another on the same state. The form is declared last, so it goes before the things it refers to.
struct PaletteFixture {
    testing_support::WidgetApp widgets;
    FixtureRun run;
    fixtures::BihinPaletteState state;
    std::vector<CurBihin> handed;
    int beeps = 0;
    int changes = 0;
    std::optional<fixtures::BihinSelectForm> form;

    PaletteFixture() {
        // A 600 x 900 mm rectangle at scale 1.
        EXPECT_TRUE(thumbnail_testing::WritePart(run.app.dataFolder / "備品" / "トイレ" / "a.jxp", 0, 0,
                                                 static_cast<int32_t>(600 * kBihinTestTwips),
                                                 static_cast<int32_t>(900 * kBihinTestTwips)));
    }
    // Loading is a step of its own because some settings are read at the load: tests change the
    // app or the state first and then call this. The host records what the palette hands over, and
    // counts its beeps and its requests to replace a fixture.
    fixtures::BihinSelectForm& Load() {
        fixtures::BihinFormHost host;
        host.setCurBihinType = [this](int16_t c, int32_t w, int32_t d, int32_t h) {
            handed.emplace_back(c, w, d, h);
        };
        host.changeBihin = [this] { ++changes; };
        host.beep = [this] { ++beeps; };
        // A form still present is destroyed before the new one is built, so one palette at a time
        // works on the state.
        form.emplace(state, run.Env(), std::move(host));
        form->show();
        return *form;
    }
    void PressCategory(int i) { QTest::mouseClick(form->Category(i), Qt::LeftButton); }
    // A point 50 pixels into cell k, worked out from the grid alone. It also serves for a k past
    // the last file, which is how a test clicks beside the thumbnails.
    QPoint Thumb(int32_t k) const {
        const fixtures::SumbnailGrid& g = form->Thumbnails()->Grid();
        return fixtures::CellOrigin(g, k) + QPoint(50, 50);
    }
    void ClickThumb(int32_t k) {
        QTest::mouseClick(form->Thumbnails()->PictureArea(), Qt::LeftButton, {}, Thumb(k));
    }
    // Finds the record by its code, or gives nullptr. The pointer leads into the table itself, so
    // look the record up again after a step that may add one.
    const model::BihinRecord* Record(int16_t code) const {
        const int16_t i = model::FindBihinByCode(run.plan, code);
        return i < 0 ? nullptr : &run.plan.bihin.BihinTable[static_cast<size_t>(i)];
    }
};

TEST(BihinSelectForm, EachLoadPressesTheFirstCategoryAndOutsideSelectModeClearsTheEditorsFixture) {
    PaletteFixture f;
    f.Load();
    EXPECT_TRUE(f.form->Category(0)->isChecked());
    EXPECT_EQ(f.state.category, "Ｉ型キッチン");
    EXPECT_TRUE(f.form->Thumbnails()->Path().endsWith(QStringLiteral("備品/Ｉ型キッチン/")));
    // Code -1 means no fixture, and it goes over with a size of 1800 by 1800.
    ASSERT_EQ(f.handed, (std::vector<CurBihin>{{-1, 1800, 1800, 0}}));

    f.PressCategory(2);
    // Destroying the form leaves the state with the third category in it; the next load must not
    // carry on from there.
    f.form.reset();
    f.handed.clear();
    f.Load();
    EXPECT_TRUE(f.form->Category(0)->isChecked()) << "a new load starts on the first category again";
    EXPECT_EQ(f.handed, (std::vector<CurBihin>{{-1, 1800, 1800, 0}}));

    f.form.reset();
    f.handed.clear();
    f.state.SetMode("kSelect");
    f.Load();
    EXPECT_TRUE(f.handed.empty()) << "select mode keeps the editor's fixture";
}

TEST(BihinSelectForm, AThumbnailClickMakesTheCategoryRecordOnceWithTheSymbolsFootprint) {
    PaletteFixture f;
    f.Load();
    f.PressCategory(2);
    ASSERT_EQ(f.state.category, "トイレ");
    ASSERT_EQ(f.form->Thumbnails()->ListCount(), 1);
    // Counted before the click, so the record made by the click can be told from those already
    // there.
    const int16_t before = f.run.plan.bihin.BihinCount;
    f.handed.clear();
    f.ClickThumb(0);
    const int16_t code = f.form->GetBihinType();
    // Records made from category files have codes from 200 up.
    ASSERT_GE(code, 200);
    const model::BihinRecord* rec = f.Record(code);
    ASSERT_NE(rec, nullptr);
    EXPECT_EQ(rec->Name, "トイレ\\a.jxp");
    EXPECT_EQ(rec->Kind, 999);
    EXPECT_EQ(f.run.plan.bihin.BihinCount, before + 1);
    fixtures::FixtureEnv env = f.run.Env();
    // Measured from the symbol itself, so the record's footprint is checked apart from the fields
    // and the hand-over.
    const auto rect = fixtures::GetBihinRect(env, code);
    ASSERT_TRUE(rect.has_value());
    EXPECT_EQ(rect->right - rect->left, 600);
    EXPECT_EQ(rect->bottom - rect->top, 900);
    EXPECT_EQ(f.handed, (std::vector<CurBihin>{{code, 600, 900, 0}}));
    EXPECT_EQ(f.form->WidthField()->text(), QStringLiteral("600"));
    EXPECT_EQ(f.form->DepthField()->text(), QStringLiteral("900"));
    EXPECT_EQ(rec->Uses, 1) << "the palette holds one use";

    // Clicking the fixture already shown must not take a second use, or unloading would leave one
    // behind.
    f.ClickThumb(0);
    EXPECT_EQ(f.form->GetBihinType(), code);
    EXPECT_EQ(f.run.plan.bihin.BihinCount, before + 1) << "the second click finds the same record";
    EXPECT_EQ(f.Record(code)->Uses, 1);

    f.PressCategory(3);
    EXPECT_EQ(f.form->Thumbnails()->ListCount(), 0) << "浴室 has no folder";

    // Destroying the form counts as unloading.
    f.form.reset();
    EXPECT_EQ(f.Record(code)->Uses, 0) << "unloading gives the use back";
}

TEST(BihinSelectForm, AClickBesideTheThumbnailsClearsTheEditorsFixtureButNotTheFields) {
    PaletteFixture f;
    f.Load();
    f.PressCategory(2);
    f.ClickThumb(0);
    f.handed.clear();
    // The folder holds one file, so cell 2 is empty ground. The editor gets code -1 with 1000 by
    // 1000, not the 1800 of a load, while the fields keep the last footprint.
    f.ClickThumb(2);
    EXPECT_EQ(f.handed, (std::vector<CurBihin>{{-1, 1000, 1000, 0}}));
    EXPECT_EQ(f.form->GetBihinType(), -1);
    EXPECT_EQ(f.form->WidthField()->text(), QStringLiteral("600"));
}

TEST(BihinSelectForm, SetBihinMatchesFileNamesWhateverTheirCaseButCategoriesExactly) {
    PaletteFixture f;
    // Both records exist before the load. The first names the file a.jxp in capitals; the second
    // differs from the category Ｉ型キッチン in the case of its first letter.
    const int16_t upper = fixtures::GetBihinCategoryID(f.run.plan, "トイレ\\A.JXP");
    const int16_t otherCase = fixtures::GetBihinCategoryID(f.run.plan, "ｉ型キッチン\\a.jxp");
    f.Load();
    f.form->SetBihin(upper);
    EXPECT_TRUE(f.form->Category(2)->isChecked());
    EXPECT_EQ(f.form->Thumbnails()->ListIndex(), 0);
    EXPECT_EQ(f.form->GetBihinType(), upper);

    // Takes the mark off the thumbnail but keeps the current code. SetBihin with that same code
    // then returns early, which the index staying at -1 proves.
    f.form->SelClear();
    f.form->SetBihin(upper);
    EXPECT_EQ(f.form->Thumbnails()->ListIndex(), -1) << "the current code again does nothing";

    // The code is taken over although no category fits, and the category pressed before stays
    // down.
    f.form->SetBihin(otherCase);
    EXPECT_EQ(f.form->GetBihinType(), otherCase);
    EXPECT_TRUE(f.form->Category(2)->isChecked()) << "no category differing in case is pressed";
}

TEST(BihinSelectForm, WithoutSizeModifyTheFieldsOnlyShowTheFootprint) {
    PaletteFixture f;
    // Has to be set before the load, which decides whether the fields can be typed in.
    f.run.app.heimen.BihinSizeModify = 0;
    f.Load();
    EXPECT_FALSE(f.form->WidthField()->isEnabled());
    EXPECT_FALSE(f.form->DepthField()->isEnabled());
    f.PressCategory(2);
    f.ClickThumb(0);
    EXPECT_EQ(f.form->WidthField()->text(), QStringLiteral("600"));
    EXPECT_EQ(f.form->DepthField()->text(), QStringLiteral("900"));

    PaletteFixture g;
    g.run.app.heimen.BihinSizeModify = 1;
    g.Load();
    EXPECT_TRUE(g.form->WidthField()->isEnabled());
}

TEST(BihinSelectForm, ZeroAndEnterHandTheFootprintWidthOverAndOtherKeysBeep) {
    PaletteFixture f;
    f.run.app.heimen.BihinSizeModify = 1;
    f.Load();
    QLineEdit* width = f.form->WidthField();
    QTest::keyClick(width, Qt::Key_Return);
    EXPECT_EQ(f.beeps, 1) << "Enter without a fixture";
    f.PressCategory(2);
    f.ClickThumb(0);
    const int16_t code = f.form->GetBihinType();
    width->setFocus();
    width->clear();
    // The 0 is accepted and the x refused with the second beep, so the field holds 0 when Enter
    // comes.
    QTest::keyClicks(width, "0x");
    EXPECT_EQ(width->text(), QStringLiteral("0"));
    EXPECT_EQ(f.beeps, 2) << "a letter is refused";
    f.handed.clear();
    // A width of 0 is replaced by the footprint's 600, both in the field and in what the editor
    // gets; the depth of 900 goes with it.
    QTest::keyClick(width, Qt::Key_Return);
    EXPECT_EQ(f.handed, (std::vector<CurBihin>{{code, 600, 900, 0}}));
    EXPECT_EQ(width->text(), QStringLiteral("600"));

    // Setting the text from code gets round the key check, the way to bring a field without a
    // number about.
    f.form->DepthField()->setText(QStringLiteral("abc"));
    EXPECT_EQ(f.form->GetBihinSize().depth, 1000) << "a field without a number counts as 1000";
    EXPECT_EQ(f.form->DepthField()->text(), QStringLiteral("1000"));
    // The two sides are treated apart: the width of 0 becomes the footprint's 600, while 450 is
    // taken as given.
    f.form->SetBihinSize({0, 450, 0});
    EXPECT_EQ(width->text(), QStringLiteral("600"));
    EXPECT_EQ(f.form->DepthField()->text(), QStringLiteral("450"));
}

TEST(BihinSelectForm, ACategoryInSelectModeKeepsTheEditorsFixtureAndADoubleClickReplaces) {
    PaletteFixture f;
    f.Load();
    // The form looks at the shared state at each click, so the mode can change while the palette
    // is open. The load before it ran outside select mode, so what it handed over is cleared next.
    f.state.SetMode("kSelect");
    f.handed.clear();
    f.PressCategory(2);
    EXPECT_TRUE(f.handed.empty());
    EXPECT_EQ(f.form->Thumbnails()->ListCount(), 1);
    // Besides asking for the replacement, the double click makes the clicked file the current
    // fixture, so the editor has something to replace with.
    QTest::mouseDClick(f.form->Thumbnails()->PictureArea(), Qt::LeftButton, {}, f.Thumb(0));
    EXPECT_EQ(f.changes, 1);
    EXPECT_GE(f.form->GetBihinType(), 200);

    f.state.SetMode("");
    QTest::mouseDClick(f.form->Thumbnails()->PictureArea(), Qt::LeftButton, {}, f.Thumb(0));
    EXPECT_EQ(f.changes, 1) << "outside select mode a double click only clicks";
}

TEST(BihinSelectForm, ThePaletteAsDocked) {
    PaletteFixture f;
    // A long name with spaces beside short ones, so the picture shows how the captions cope in a
    // narrow palette.
    thumbnail_testing::WritePart(
        f.run.app.dataFolder / "備品" / "トイレ" / "a 洋式トイレ タンク付き 大型サイズ.jxp", 0, 0,
        static_cast<int32_t>(400 * kBihinTestTwips), static_cast<int32_t>(700 * kBihinTestTwips));
    thumbnail_testing::WritePart(f.run.app.dataFolder / "備品" / "トイレ" / "b.jxp", 0, 0, 3000, 3000);
    f.Load();
    f.form->resize(211, 520);
    f.PressCategory(2);
    f.ClickThumb(1);
    const QImage shot = f.form->grab().toImage();
    EXPECT_EQ(shot.size(), QSize(211, 520));
    // Saved for looking at; the test itself checks no more than the size.
    shot.save(QDir::temp().filePath("bihin_select_form.png"));
}

}  // namespace
