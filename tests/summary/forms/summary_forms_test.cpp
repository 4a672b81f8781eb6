/*
 * Checks the Qt parts of the summary dialogs through what a user would see or select: rendered
 * pixels, icon colours, list items and tree nodes. Qt needs a QApplication before widgets and
 * pixmaps are made, so each test calls App() first.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTreeWidget>

#include "summary/forms/etched_line.h"
#include "summary/forms/formula_tree.h"
#include "summary/forms/item_list_widgets.h"
#include "summary/forms/toolbar_images.h"
#include "summary/formula_symbols.h"
#include "summary/formula_tables.h"

namespace {

// One application serves all tests, since Qt allows only one at a time. QApplication keeps
// referring to argc and argv, so they are static and built before it.
QApplication& App() {
    static int argc = 1;
    static char name[] = "summary_forms_tests";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return app;
}

QIcon Filled(QColor colour) {
    QPixmap p(16, 16);
    p.fill(colour);
    return QIcon(p);
}

// Filled() paints one solid colour, so a single pixel away from the border tells which icon an
// action carries.
QRgb CentreOf(const QIcon& icon) {
    return icon.pixmap(16, 16).toImage().pixel(8, 8);
}

TEST(SummaryForms, EtchedLineRunsAlongTheTopAndFollowsTheWidth) {
    App();
    QDialog dialog;
    dialog.setStyleSheet("QDialog { background: rgb(200, 0, 0); }");
    dialog.resize(200, 100);
    summary::DrawEtchedLine(dialog);
    summary::DrawEtchedLine(dialog);  // again, as on a resize
    // The second call must reuse the line found by its object name and not stack another on top.
    EXPECT_EQ(dialog.findChildren<QWidget*>("EtchedLine").size(), 1);

    // Widened without a further draw call: x = 299 lies in the added part, so the line has to
    // follow by itself. The red background sets row 2 apart from the grey and white rows.
    dialog.resize(300, 100);
    QImage image = dialog.grab().toImage();
    ASSERT_EQ(image.width(), 300);
    for (int x : {0, 150, 299}) {
        EXPECT_EQ(image.pixelColor(x, 0), QColor(0x80, 0x80, 0x80)) << x;
        EXPECT_EQ(image.pixelColor(x, 1), QColor(Qt::white)) << x;
        EXPECT_EQ(image.pixelColor(x, 2), QColor(200, 0, 0)) << x;
    }
}

TEST(SummaryForms, ToolbarButtonsTakeTheImageOfTheirKey) {
    App();
    QToolBar toolbar;
    QAction* room = toolbar.addAction(Filled(Qt::black), "room");
    room->setObjectName("kInputRoom");
    QAction* zoom = toolbar.addAction(Filled(Qt::black), "zoom");
    zoom->setObjectName("kZoomUp");
    QAction* unkeyed = toolbar.addAction(Filled(Qt::black), "plain");
    // Images are matched to actions by object name; an action without a match keeps its black
    // icon.
    summary::BindToolbarImages(
        toolbar, {{"kInputRoom", Filled(Qt::red)}, {"", Filled(Qt::blue)}, {"kOther", Filled(Qt::green)}});
    EXPECT_EQ(CentreOf(room->icon()), QColor(Qt::red).rgb());
    EXPECT_EQ(CentreOf(zoom->icon()), QColor(Qt::black).rgb());     // no image of its key
    EXPECT_EQ(CentreOf(unkeyed->icon()), QColor(Qt::black).rgb());  // no key
}

TEST(SummaryForms, ListAndComboBoxesCarryTheItemValue) {
    App();
    QComboBox combo;
    QListWidget list;
    summary::ComboBoxItems comboItems(combo);
    summary::ListWidgetItems listItems(list);
    for (summary::ItemList* items :
         {static_cast<summary::ItemList*>(&comboItems), static_cast<summary::ItemList*>(&listItems)}) {
        // Added only to be cleared, so the count of 2 below also proves that Clear() empties the
        // widget.
        items->AddItem("old", 0);
        items->Clear();
        items->AddItem(" 900", 900);
        items->AddItem("和室", 2);
        EXPECT_EQ(items->Count(), 2);
        EXPECT_EQ(items->ItemText(1), "和室");
    }
    // itemData() reads Qt::UserRole by default, so both widgets keep the value under the same
    // role.
    EXPECT_EQ(combo.itemData(0).toInt(), 900);
    EXPECT_EQ(list.item(1)->data(Qt::UserRole).toInt(), 2);
}

TEST(FormulaTree, ShowsNothingForAnUnknownNameAndOneNodeForAFunction) {
    App();
    summary::FormulaTables t;
    const int16_t f = summary::AppendFormulaSymbol(t, "帖数");
    t.symbols.entries[f].node = 0;

    QTreeWidget tree;
    tree.resize(240, 160);
    // The tree owns this item. It must be gone even after an unknown name, so a stale formula
    // never stays on show.
    new QTreeWidgetItem(&tree, QStringList{"old"});

    summary::ShowFormulaTree(t, "nosuch", tree);
    EXPECT_EQ(tree.topLevelItemCount(), 0);

    summary::ShowFormulaTree(t, "帖数", tree);
    ASSERT_EQ(tree.topLevelItemCount(), 1);
    EXPECT_EQ(tree.topLevelItem(0)->text(0), QString::fromUtf8("帖数"));
    EXPECT_EQ(tree.topLevelItem(0)->childCount(), 0);
}

}  // namespace
