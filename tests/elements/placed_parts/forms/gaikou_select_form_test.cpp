// The exterior palette offscreen on a data folder of parts and symbols: the libraries its mode buttons
// list and what a click arms, the tools, the level and height keys, the hover highlight, the three
// layouts, and the part list's replacement of the selected parts. Pictures:
// pictures/gaikou_select_form_<layout>.png and gaikou_select_form_parts.png (the part thumbnails).
#include "elements/placed_parts/forms/gaikou_select_form.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QToolBar>
#include <string>
#include <vector>

#include "elements/placed_parts/forms/thumbnail_control.h"
#include "elements/placed_parts/forms/thumbnail_test_files.h"
#include "platform/forms/palette_background.h"
#include "platform/forms/ribbon_button.h"
#include "support/picture_check.h"
#include "support/temp_dir.h"
#include "support/widget_app.h"

namespace {

namespace fs = std::filesystem;

struct GaikouFormFixture {
    // The symbol sheets hold rectangles of their own shapes; "pond" is not readable as one, so its cell
    // stays blank and a click on it still chooses it.
    GaikouFormFixture() {
        EXPECT_TRUE(thumbnail_testing::WritePart(data / "外構部品" / "gate.jxp", 0, 0, 3000, 1000));
        EXPECT_TRUE(thumbnail_testing::WritePart(data / "外構部品" / "bench.jxp", 0, 0, 1200, 1800));
        for (const char* name : {"gate.jx3", "bench.tdd", "pond.jxp", "notes.txt"})
            testing_support::WriteFile(data / "外構部品" / name, "x");
        EXPECT_TRUE(thumbnail_testing::WritePart(data / "シンボル" / "houi.jxp", 0, 0, 1000, 1000));
        EXPECT_TRUE(thumbnail_testing::WritePart(data / "シンボル" / "tree.JXP", 0, 0, 2000, 500));
    }
    fixtures::GaikouFormHost Host() {
        fixtures::GaikouFormHost host;
        host.run = [this](std::string_view key) { log.emplace_back(key); };
        host.set3DBihinChange = [this](const std::string& part, int32_t level, int32_t height) {
            log.push_back("part " + part + " " + std::to_string(level) + " " + std::to_string(height));
        };
        host.inputSymbol = [this](const std::string& name) { log.push_back("symbol " + name); };
        host.replaceParts = [this](const std::string& part, int32_t level) {
            log.push_back("replace " + part + " " + std::to_string(level));
            return replaces;
        };
        host.redraw = [this] { log.emplace_back("redraw"); };
        host.beep = [this] { log.emplace_back("beep"); };
        return host;
    }
    std::vector<std::string> Take() { return std::exchange(log, {}); }
    static std::vector<std::string> Texts(const QListWidget* list) {
        std::vector<std::string> texts;
        for (int i = 0; i < list->count(); ++i) texts.push_back(list->item(i)->text().toStdString());
        return texts;
    }
    static std::vector<std::string> Texts(const fixtures::SumbnailControl* thumbnails) {
        std::vector<std::string> texts;
        for (int32_t i = 0; i < thumbnails->ListCount(); ++i)
            texts.push_back(thumbnails->FileName(i).toStdString());
        return texts;
    }
    // A cell's picture, or for -1 the column left of every cell.
    void ClickThumbnail(int32_t position) {
        fixtures::SumbnailControl* thumbnails = form.Thumbnails();
        const fixtures::SumbnailGrid& grid = thumbnails->Grid();
        const QPoint at = position >= 0 ? fixtures::CellOrigin(grid, position - thumbnails->TopIndex()) +
                                              QPoint(grid.CellWidth / 2, grid.ImageSize / 2)
                                        : QPoint(0, 5);
        QTest::mouseClick(thumbnails->PictureArea(), Qt::LeftButton, {}, at);
    }
    void ClickPart(int row) {
        QListWidget* list = form.PartList();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    }

    testing_support::WidgetApp app;
    testing_support::TempDir dir;
    fs::path data = dir / "data";
    std::vector<std::string> log;
    bool replaces = true;
    fixtures::GaikouPaletteState state;
    fixtures::GaikouSelectForm form{state, Host(), data};
};

TEST(GaikouSelectForm, LoadingListsThePartsAndStartsPartInput) {
    GaikouFormFixture f;
    f.form.Load();
    f.form.show();
    EXPECT_EQ(f.Take(), std::vector<std::string>{"CmdGaikouInput"});
    EXPECT_EQ(f.form.Mode(), 2);
    EXPECT_TRUE(f.form.Ribbon(0)->isChecked());
    EXPECT_EQ(f.Texts(f.form.Thumbnails()), (std::vector<std::string>{"bench.jxp", "gate.jxp", "pond.jxp"}));
    EXPECT_EQ(f.Texts(f.form.PartList()), (std::vector<std::string>{"bench.tdd", "gate.jx3"}));
    EXPECT_TRUE(f.form.ToolBar()->isHidden());
    EXPECT_TRUE(f.form.PartList()->isHidden());
    EXPECT_TRUE(f.form.GLField()->isHidden());
    EXPECT_TRUE(f.form.HeightRow()->isHidden());
    EXPECT_EQ(f.form.GetGLHeight(), 0);
    EXPECT_EQ(f.form.GetHeight(), 100);
    for (const char* key : {"kSelect", "kInput", "kHoui"}) EXPECT_FALSE(f.form.Tool(key)->isVisible()) << key;
}

TEST(GaikouSelectForm, SymbolsAfterPartsArmSymbolInputAndAnEmptyClickDisarms) {
    GaikouFormFixture f;
    f.form.Load();
    f.form.show();
    f.form.SetGLHeight(150);
    f.Take();
    // A part's thumbnail arms its model, the sibling .jx3 or .tdd; a symbol without one arms itself.
    f.ClickThumbnail(1);
    f.ClickThumbnail(0);
    f.ClickThumbnail(2);
    f.ClickThumbnail(-1);
    EXPECT_EQ(f.Take(),
              (std::vector<std::string>{"part 外構部品\\gate.jx3 150 0", "part 外構部品\\bench.tdd 150 0",
                                        "part 外構部品\\pond.jxp 150 0", "part  150 0"}));
    EXPECT_EQ(f.form.Thumbnails()->ListIndex(), -1);

    f.form.Ribbon(1)->click();
    EXPECT_EQ(f.form.Mode(), 6);
    EXPECT_FALSE(f.form.Ribbon(0)->isChecked());
    EXPECT_EQ(f.Texts(f.form.Thumbnails()), (std::vector<std::string>{"houi.jxp", "tree.JXP"}));
    f.ClickThumbnail(0);
    f.ClickThumbnail(-1);
    EXPECT_EQ(f.Take(), (std::vector<std::string>{"CmdGaikouInput", "symbol houi.jxp", "symbol "}));

    f.form.Ribbon(0)->click();
    EXPECT_EQ(f.form.Mode(), 2);
    EXPECT_EQ(f.Texts(f.form.Thumbnails()).front(), "bench.jxp");
    f.ClickThumbnail(0);
    f.form.SelClear();
    EXPECT_EQ(f.Take(),
              (std::vector<std::string>{"CmdGaikouInput", "part 外構部品\\bench.tdd 150 0", "part  150 0"}));
}

TEST(GaikouSelectForm, ToolsStartTheAreaInputsAndSelect) {
    GaikouFormFixture f;
    f.form.Load();
    f.form.show();
    f.Take();
    f.form.Ribbon(2)->click();
    EXPECT_TRUE(f.form.Thumbnails()->isHidden());
    EXPECT_FALSE(f.form.ToolBar()->isHidden());
    EXPECT_EQ(f.form.Mode(), 3);
    f.form.Tool("kPolygon")->trigger();
    EXPECT_EQ(f.form.Mode(), 4);
    f.form.Tool("kSelect")->trigger();
    EXPECT_EQ(f.form.Mode(), 1);
    EXPECT_EQ(f.Take(),
              (std::vector<std::string>{"CmdGaikouBoxInput", "CmdGaikouPolyInput", "CmdGaikouSelect"}));
    // Leaving part input kept the palette's size.
    EXPECT_EQ(f.state.rememberedWidth, f.form.width());
    EXPECT_EQ(f.state.rememberedHeight, f.form.height());
}

TEST(GaikouSelectForm, LevelAndHeightKeys) {
    GaikouFormFixture f;
    f.form.Load();
    f.form.show();
    f.Take();
    QLineEdit* level = f.form.GLField();
    f.form.SetGLHeight(250);
    QTest::keyClick(level, Qt::Key_Minus);
    EXPECT_EQ(level->text(), "-250");
    EXPECT_EQ(f.form.GetGLHeight(), -250);
    QTest::keyClick(level, Qt::Key_Minus);
    EXPECT_EQ(level->text(), "250");
    level->setText("x");
    QTest::keyClick(level, Qt::Key_Minus);
    EXPECT_EQ(level->text(), "x") << "no number: nothing to negate";
    EXPECT_EQ(f.form.GetGLHeight(), 0);
    level->setText("");
    QTest::keyClicks(level, "12a");
    QTest::keyClick(level, Qt::Key_Return);
    EXPECT_EQ(level->text(), "12");
    QTest::keyClick(level, Qt::Key_Backspace);
    EXPECT_EQ(level->text(), "1");

    QLineEdit* height = f.form.HeightField();
    height->setText("");
    QTest::keyClicks(height, "4-0000");
    EXPECT_EQ(height->text(), "40000");
    EXPECT_EQ(f.form.GetHeight(), 40000) << "read into 32 bits";
    f.form.SetHeight(-3);
    EXPECT_EQ(height->text(), "-3");
    EXPECT_EQ(f.Take(), (std::vector<std::string>{"beep", "beep"}));
}

TEST(GaikouSelectForm, TheModeButtonUnderThePointerTurnsRedUntilThePaletteIsLeft) {
    GaikouFormFixture f;
    f.form.Load();
    f.form.show();
    emit f.form.Ribbon(1)->PointerMoved();
    EXPECT_EQ(f.form.Ribbon(1)->ForeColor(), platform::kHighlightTextColor);
    EXPECT_EQ(f.form.Ribbon(0)->ForeColor(), QColor(Qt::black));
    QEvent left(QEvent::ActivationChange);
    QApplication::sendEvent(&f.form, &left);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(f.form.Ribbon(i)->ForeColor(), QColor(Qt::black)) << i;
}

TEST(GaikouSelectForm, LayoutsAndThePartListReplacingTheSelection) {
    GaikouFormFixture f;
    f.form.Load();
    f.form.resize(130, 400);
    f.form.show();
    f.form.Ribbon(2)->click();  // leaves part input: the size is kept
    f.form.Tool("kSelect")->trigger();
    f.Take();

    f.form.SetMode(0);
    EXPECT_EQ(f.form.Mode(), 1);
    EXPECT_EQ(f.form.size(), QSize(130, 28));
    f.form.SetMode(2);
    EXPECT_EQ(f.form.Mode(), 5);
    EXPECT_TRUE(f.form.PartList()->isHidden());
    EXPECT_FALSE(f.form.HeightRow()->isHidden());
    f.form.SetMode(1);
    EXPECT_EQ(f.form.Mode(), 5);
    EXPECT_EQ(f.form.size(), QSize(130, 400));
    EXPECT_FALSE(f.form.PartList()->isHidden());
    EXPECT_TRUE(f.form.HeightRow()->isHidden());
    EXPECT_EQ(f.form.PartList()->width(), 130 - 9);
    EXPECT_EQ(f.form.PartList()->currentRow(), -1);

    f.form.SetGLHeight(30);
    f.Take();
    f.ClickPart(1);
    EXPECT_EQ(f.Take(),
              (std::vector<std::string>{"replace 外構部品\\gate.jx3 30", "CmdGaikouSelect", "redraw"}));
    EXPECT_EQ(f.state.partIndex, 1);
    f.replaces = false;
    f.ClickPart(0);
    EXPECT_EQ(f.Take(), std::vector<std::string>{"replace 外構部品\\bench.tdd 30"});

    f.form.SetMode(7);
    EXPECT_EQ(f.form.Mode(), 1);
}

TEST(GaikouSelectForm, InPartInputThePartListArmsItsPartAgainWhenTheLevelChanges) {
    GaikouFormFixture f;
    f.form.Load();
    f.form.show();
    f.form.PartList()->show();
    f.Take();
    f.ClickPart(1);
    f.form.SetGLHeight(-40);
    EXPECT_EQ(f.Take(),
              (std::vector<std::string>{"part 外構部品\\gate.jx3 0 0", "part 外構部品\\gate.jx3 -40 0"}));
}

// Each layout at the size the frame's pane gives a docked palette, whatever height the layout set.
TEST(GaikouSelectForm, PicturesOfTheThreeLayouts) {
    GaikouFormFixture f;
    f.form.Load();
    f.form.SetHeight(1200);
    f.form.resize(130, 260);
    f.form.Ribbon(2)->click();
    f.form.Tool("kSelect")->trigger();
    for (int16_t mode : {0, 1, 2}) {
        f.form.SetMode(mode);
        f.form.resize(130, 260);
        QImage picture(f.form.size(), QImage::Format_RGB32);
        f.form.render(&picture);
        EXPECT_TRUE(testing_support::MatchesPicture(
            picture,
            "elements/placed_parts/forms/pictures/gaikou_select_form_" + std::to_string(mode) + ".png"))
            << mode;
    }
}

// Part input as loaded: the part symbols drawn as thumbnails with their names, the clicked one framed;
// "pond" cannot be read and stays blank.
TEST(GaikouSelectForm, PictureOfThePartThumbnails) {
    GaikouFormFixture f;
    f.form.Load();
    f.form.resize(130, 420);
    f.form.show();
    f.ClickThumbnail(1);
    QImage picture(f.form.size(), QImage::Format_RGB32);
    f.form.render(&picture);
    EXPECT_TRUE(testing_support::MatchesPicture(
        picture, "elements/placed_parts/forms/pictures/gaikou_select_form_parts.png"));
}

}  // namespace
