/*
 * Drives the room palette against a fixture database and checks its list, ribbons, mode bar,
 * preview and drag data. Palette creates the form with logged commands and shows it; the tests
 * then click, emit signals or call the form, and compare the visible state with the commands
 * logged. Category and view ribbons decide what the list holds, the selected entry decides the
 * values and the preview, and shape ribbons and mode actions start commands. Some tests change the
 * database behind the open form to see what is read again and what is kept.
 */
#include "elements/rooms/forms/room_select_form.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QListWidget>
#include <QMimeData>
#include <QToolBar>
#include <memory>
#include <set>

#include "elements/rooms/forms/ribbon_button.h"
#include "elements/rooms/room_drop.h"
#include "elements/rooms/room_fixture.h"
#include "forms_support.h"

namespace {

using rooms::RoomSelectForm;
using rooms_testing::LoggedCommands;
using rooms_testing::RoomFixture;

// The form is built from commands and env, so both are declared before it and outlive it. It is
// shown at once because the visibility checks need a visible top window.
struct Palette {
    explicit Palette(RoomFixture& f) : form(f.db, commands, env, f.programFolder(), f.prompt) { form.show(); }

    // Read from the widget itself, in row order, so the comparisons cover the order as well as the
    // content.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (int i = 0; i < form.RoomList()->count(); ++i)
            names.push_back(form.RoomList()->item(i)->text().toStdString());
        return names;
    }

    LoggedCommands commands;
    rooms::RoomEnvSettings env;
    RoomSelectForm form;
};

using Names = std::vector<std::string>;

TEST(RoomSelectForm, LoadsOnTheFirstCategoryWithTheRectangleAndNoCommand) {
    rooms_testing::WidgetsApp app;
    RoomFixture f;
    Palette p(f);
    // The box mode is set while loading without starting CmdInputRoomBox; a click on the same
    // ribbon does start it.
    EXPECT_TRUE(p.commands.calls.empty());
    EXPECT_EQ(p.form.GetMode(), "box");
    EXPECT_TRUE(p.form.ShapeRibbon(0)->isChecked());
    EXPECT_TRUE(p.form.ViewRibbon(0)->isChecked());
    EXPECT_TRUE(p.form.ViewRibbon(0)->isEnabled());
    EXPECT_TRUE(p.form.CategoryRibbon(0)->isChecked());
    EXPECT_TRUE(p.form.CategoryPanel()->isVisible());
    // Caption and enabled state are separate: ribbon 2 has a caption but is disabled, while ribbon
    // 4 has no caption and can be pressed.
    struct Ribbon {
        int index;
        const char* caption;
        bool enabled;
    } ribbons[] = {{0, "居室", true}, {1, "水回り", true}, {2, "空き", false}, {3, "", false},
                   {4, "", true},     {5, "", false},      {11, "", false}};
    for (const Ribbon& r : ribbons) {
        SCOPED_TRACE(r.index);
        EXPECT_EQ(p.form.CategoryRibbon(r.index)->text().toStdString(), r.caption);
        EXPECT_EQ(p.form.CategoryRibbon(r.index)->isEnabled(), r.enabled);
    }
    EXPECT_EQ(p.Names(), (Names{"洋室", "和室"}));
    EXPECT_EQ(p.form.GetRoomName(), "洋室");
    // The entry's id, not its row: 洋室 is in row 0 and gives 1.
    EXPECT_EQ(p.form.GetRoomIndex(), 1);
    EXPECT_TRUE(rooms_testing::MatchesPicture(p.form, "room_palette.png"));
}

TEST(RoomSelectForm, RibbonsFillTheListAndPlaceIt) {
    rooms_testing::WidgetsApp app;
    RoomFixture f;
    Palette p(f);
    p.form.CategoryRibbon(1)->click();
    EXPECT_EQ(p.Names(), (Names{"浴室"}));
    EXPECT_FALSE(p.form.CategoryRibbon(0)->isChecked());
    // A ribbon whose category has no record has no tag: it lists every entry.
    p.form.CategoryRibbon(4)->click();
    EXPECT_EQ(p.Names().size(), 5u);
    p.form.ViewRibbon(1)->click();
    EXPECT_FALSE(p.form.CategoryPanel()->isVisible());
    // With the category panel hidden the list moves up into its place; back in the category view
    // it starts 5 pixels below the panel.
    EXPECT_EQ(p.form.RoomList()->y(), p.form.CategoryPanel()->y());
    EXPECT_EQ(p.Names(), (Names{"洋室", "和室", "浴室", "納戸", "外部収納"}));
    p.form.ViewRibbon(0)->click();
    EXPECT_TRUE(p.form.CategoryPanel()->isVisible());
    EXPECT_EQ(p.form.RoomList()->y(), p.form.CategoryPanel()->y() + p.form.CategoryPanel()->height() + 5);
    // The category view keeps the list unless a category ribbon is pressed; ribbon 4 is.
    EXPECT_EQ(p.Names().size(), 5u);
    // Too short a palette still leaves the list 100 pixels.
    p.form.resize(182, 300);
    EXPECT_EQ(p.form.RoomList()->height(), 100);
    EXPECT_TRUE(p.commands.calls.empty());
}

// Docked, the palette takes the pane's height: the mode bar stays under the preview, clear of it and of
// the list.
TEST(RoomSelectForm, TheModeBarStaysUnderThePreviewAtAnyHeight) {
    rooms_testing::WidgetsApp app;
    RoomFixture f;
    Palette p(f);
    for (const int height : {486, 700}) {
        SCOPED_TRACE(height);
        p.form.resize(182, height);
        const QRect bar = p.form.ModeToolbar()->geometry();
        // Of the 111 pixels above the bar the preview takes 109, so its last row is bar.top() - 3
        // and two rows stay clear between them.
        const QRect preview(p.form.RoomList()->x(), bar.top() - 111, 169, 109);
        EXPECT_FALSE(bar.intersects(p.form.RoomList()->geometry()));
        EXPECT_EQ(p.form.findChild<QWidget*>("picPrev")->geometry(), preview);
        // QRect::bottom() is the last row inside the rectangle, so height - 1 is the lowest row
        // the palette has.
        EXPECT_LE(bar.bottom(), height - 1);
    }
}

TEST(RoomSelectForm, WithoutEntriesInItsCategoriesItShowsEverything) {
    rooms_testing::WidgetsApp app;
    RoomFixture f;
    // No ribbon stands for category 13, so the category view has nothing to show and the palette
    // has to open on the full list.
    ASSERT_TRUE(f.sql().Exec("UPDATE 部屋リスト SET 分類ID = 13"));
    Palette p(f);
    EXPECT_TRUE(p.form.ViewRibbon(1)->isChecked());
    EXPECT_FALSE(p.form.ViewRibbon(0)->isEnabled());
    EXPECT_EQ(p.Names().size(), 5u);
    // A category filled later shows after a reload.
    ASSERT_TRUE(f.sql().Exec("UPDATE 部屋リスト SET 分類ID = 2 WHERE 部屋ID = 4"));
    ASSERT_TRUE(p.form.ReLoad());
    EXPECT_TRUE(p.form.ViewRibbon(0)->isChecked());
    // Ribbons count from 0 and categories from 1, so the entry moved to category 2 enables ribbon
    // 1.
    EXPECT_TRUE(p.form.CategoryRibbon(1)->isEnabled());
}

TEST(RoomSelectForm, GivesTheSelectedEntrysValues) {
    rooms_testing::WidgetsApp app;
    RoomFixture f;
    Palette p(f);
    ASSERT_TRUE(p.form.SetRoomType(2));
    // Selecting by id goes over to the view of all entries, where the entry can be found whatever
    // its category.
    EXPECT_TRUE(p.form.ViewRibbon(1)->isChecked());
    // The start values match none of the expected ones, so an argument left unfilled shows up in
    // the comparison.
    int16_t id = 0, wall = -5, sheet = -5, style = -5, floor = -5, size = -5, flags = -5, bihin = -5;
    int32_t colour = -5;
    std::string name;
    ASSERT_TRUE(p.form.GetRoomInfo(id, name, wall, sheet, style, floor, colour, size, flags, bihin));
    EXPECT_EQ(id, 2);
    EXPECT_EQ(name, "和室");
    EXPECT_EQ((std::vector<int>{wall, sheet, style, floor, colour, size, flags, bihin}),
              (std::vector<int>{2400, 2, 8, 0, 8454143, 1, 11, -1}));
    // An id no entry has keeps the selection; an entry whose record went keeps the caller's values.
    ASSERT_TRUE(p.form.SetRoomType(99));
    EXPECT_EQ(p.form.GetRoomIndex(), 2);
    ASSERT_TRUE(f.sql().Exec("DELETE FROM 部屋リスト WHERE 部屋ID = 2"));
    // Set to 1 because the earlier call left 2400 here; only a value the form did not write can
    // still be 1 afterwards. The name survives because the list still holds the entry.
    wall = 1;
    ASSERT_TRUE(p.form.GetRoomInfo(id, name, wall, sheet, style, floor, colour, size, flags, bihin));
    EXPECT_EQ(wall, 1);
    EXPECT_EQ(name, "和室");
}

TEST(RoomSelectForm, ShapesAndModesStartTheirCommands) {
    rooms_testing::WidgetsApp app;
    RoomFixture f;
    Palette p(f);
    // The rectangle is pressed from the start, so the other two shapes are clicked first and it is
    // clicked last.
    p.form.ShapeRibbon(1)->click();
    p.form.ShapeRibbon(2)->click();
    p.form.ShapeRibbon(0)->click();
    EXPECT_EQ(p.commands.calls, (Names{"CmdInputRoomPolygon", "CmdInputRoomArc", "CmdInputRoomBox"}));
    p.commands.calls.clear();
    // toolbarShown is the state after the action has run: select and delkabe hide the bar they
    // were started from, and the next mode in the table brings it back.
    struct Mode {
        const char* key;
        const char* command;  // "" for none
        bool toolbarShown;
    } modes[] = {{"divide", "CmdDivideRoom", true},
                 {"select", "cmdSelect", false},
                 {"delkabe", "CmdDelKabe", false},
                 {"polygon", "CmdInputRoomPolygon", true},
                 {"pattern", "CmdInputKaidanPattern", true},
                 {"arc", "CmdInputRoomArc", true},
                 {"", "", true}};
    for (const Mode& m : modes) {
        SCOPED_TRACE(m.key);
        p.commands.calls.clear();
        // Looked up anew for each mode by object name. The last row has an empty key, so it finds
        // an action without a name, which clears the mode and starts nothing.
        QAction* action = nullptr;
        for (QAction* a : p.form.ModeToolbar()->actions())
            if (a->objectName() == m.key) action = a;
        ASSERT_TRUE(action);
        action->trigger();
        EXPECT_EQ(p.commands.calls, std::string(m.command).empty() ? Names{} : Names{m.command});
        EXPECT_EQ(p.form.GetMode(), m.key);
        // isVisibleTo asks about the bar relative to the palette, so the answer does not depend on
        // the palette itself being on screen.
        EXPECT_EQ(p.form.ModeToolbar()->isVisibleTo(&p.form), m.toolbarShown);
    }
    p.form.SetMode("select");
    EXPECT_FALSE(p.form.ShapeRibbon(0)->isEnabled());
    // An action's own visibility does not follow its toolbar's, so the actions can still be
    // checked while the select mode hides the bar.
    for (QAction* a : p.form.ModeToolbar()->actions())
        if (a->isVisible()) {
            EXPECT_FALSE(a->isEnabled());
        }
    p.form.SetMode("");
    EXPECT_TRUE(p.form.ShapeRibbon(2)->isEnabled());
    p.form.ActivatePattern(false);
    for (QAction* a : p.form.ModeToolbar()->actions())
        if (a->isVisible()) {
            // Leaving the select mode has enabled the actions again; ActivatePattern(false) may
            // then hold back the pattern alone.
            EXPECT_EQ(a->isEnabled(), a->objectName() != "pattern");
        }
    p.commands.calls.clear();
    emit p.form.RoomList()->itemDoubleClicked(p.form.RoomList()->item(0));
    EXPECT_EQ(p.commands.calls, Names{"ChangeRoomName"});
}

TEST(RoomSelectForm, TheModeToolbarIsShownWithTheRoomDivide) {
    rooms_testing::WidgetsApp app;
    RoomFixture f;
    Palette p(f);
    ASSERT_TRUE(p.form.ModeToolbar()->isVisible());
    Names shown;
    // The bar also holds hidden actions, so just the visible ones are gathered, in bar order.
    for (QAction* a : p.form.ModeToolbar()->actions())
        if (a->isVisible()) shown.push_back(a->text().toStdString());
    EXPECT_EQ(shown, (Names{"多角", "矩形", "分割線"}));
    QAction* divide = p.form.ModeToolbar()->findChild<QAction*>("divide");
    ASSERT_TRUE(divide);
    // The action is present even when its button is not, so the test goes on to the widget: a
    // button that did not fit into the bar would not be visible.
    auto* button = qobject_cast<QAbstractButton*>(p.form.ModeToolbar()->widgetForAction(divide));
    ASSERT_TRUE(button && button->isVisible() && button->isEnabled());
    // Button geometry is relative to the toolbar; adding the toolbar's position gives the
    // palette's coordinates, in which rect() is measured.
    const QRect place = button->geometry().translated(p.form.ModeToolbar()->pos());
    EXPECT_TRUE(p.form.rect().contains(place)) << "inside the palette";
    button->click();
    EXPECT_EQ(p.commands.calls, Names{"CmdDivideRoom"});
    EXPECT_EQ(p.form.GetMode(), "divide");
}

TEST(RoomSelectForm, PointerOverARibbonHighlightsItAlone) {
    rooms_testing::WidgetsApp app;
    RoomFixture f;
    Palette p(f);
    // Emitted by hand, so the test does not depend on where the real pointer is.
    emit p.form.CategoryRibbon(1)->Hovered();
    EXPECT_TRUE(p.form.CategoryRibbon(1)->Highlighted());
    emit p.form.ShapeRibbon(0)->Hovered();
    // The highlight is shared by both groups: entering a shape ribbon has to clear one left on a
    // category ribbon.
    EXPECT_FALSE(p.form.CategoryRibbon(1)->Highlighted());
    EXPECT_TRUE(p.form.ShapeRibbon(0)->Highlighted());
    QEvent leave(QEvent::Leave);
    // sendEvent delivers at once and does not take the event over, so it can live on the stack.
    QApplication::sendEvent(&p.form, &leave);
    EXPECT_FALSE(p.form.ShapeRibbon(0)->Highlighted());
}

TEST(RoomSelectForm, PreviewFollowsTheSelection) {
    rooms_testing::WidgetsApp app;
    RoomFixture f;
    Palette p(f);
    p.form.ViewRibbon(1)->click();
    // 和室: black horizontal lines on its colour, tatami lines; 浴室: white lines on its colour.
    p.form.RoomList()->setCurrentRow(1);
    QImage wa = p.form.PreviewImage();
    // Gathers the colours down one column of pixels. A set of exactly two means that horizontal
    // lines cross a plain fill with no blended shades between.
    std::set<QRgb> lines;
    for (int y = 24; y < 44; ++y) lines.insert(wa.pixel(40, y));
    // The fill is the entry's colour 8454143, which is 80FFFF in hexadecimal; with red in the
    // lowest byte that gives red 255, green 255, blue 128.
    EXPECT_EQ(lines, (std::set<QRgb>{qRgb(255, 255, 128), qRgb(0, 0, 0)}));
    // Horizontal lines alone would alternate with the fill, so fifteen black pixels in a row mean
    // a vertical line at x = 55.
    for (int y = 25; y < 40; ++y) EXPECT_EQ(wa.pixel(55, y), qRgb(0, 0, 0)) << y;  // a tatami edge
    p.form.RoomList()->setCurrentRow(2);
    QImage bath = p.form.PreviewImage();
    std::set<QRgb> inside;
    for (int y = 24; y < 44; ++y) inside.insert(bath.pixel(40, y));
    EXPECT_EQ(inside, (std::set<QRgb>{qRgb(128, 128, 255), qRgb(255, 255, 255)}));
    EXPECT_TRUE(rooms_testing::MatchesPicture(p.form, "room_palette_all.png"));
}

// The canvas takes a drag by its data type alone; a move would take the entry out of the list.
TEST(RoomSelectForm, AnEntryDragsAsACopyOfTheRoomEntryType) {
    rooms_testing::WidgetsApp app;
    RoomFixture f;
    Palette p(f);
    QListWidget* list = p.form.RoomList();
    ASSERT_GT(list->count(), 0);
    // mimeData hands a new object to its caller, hence the unique_ptr.
    const std::unique_ptr<QMimeData> data(list->model()->mimeData({list->model()->index(0, 0)}));
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->hasFormat(QString::fromLatin1(rooms::kRoomEntryMime.data())));
    // Copy has to be the sole action offered, not merely one of several.
    EXPECT_EQ(list->model()->supportedDragActions(), Qt::CopyAction);
    EXPECT_TRUE(list->item(0)->flags().testFlag(Qt::ItemIsDragEnabled));
}

}  // namespace
