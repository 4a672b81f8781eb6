// On a real X display, as a new user enters a site: the site plan opened from the plan window, its
// 敷地入力 tool chosen on the drawing-tool bar, a base and two triangles entered by clicks and lengths
// typed on the keyboard, a setback distance of the site figure edited through the pointer's pop-up
// menu, the site transferred into the plan from the 敷地 menu, the area table placed on the print page
// from the preview's 配置 menu, and the plan saved and opened again with its site.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <cmath>
#include <string>

#include "model/element_chain.h"
#include "model/element_kind.h"
#include "model/element_store.h"
#include "model/sheet_layer_slots.h"
#include "platform/forms/canvas_widget.h"
#include "sheet/documents/site_figures.h"
#include "sheet/documents/site_triangles.h"
#include "sheet/editor/command_keys.h"
#include "sheet/editor/forms/cad_form.h"
#include "sheet/editor/forms/site_plan_command.h"
#include "sheet/editor/sheet_pointer.h"
#include "sheet/editor/sheet_site_commands.h"
#include "sheet/editor/sheet_window_state.h"
#include "sheet/engine/sheet_entries.h"
#include "sheet/engine/sheet_extents.h"
#include "sheet/engine/sheet_groups.h"
#include "sheet/engine/sheet_layers.h"
#include "shell/forms/started_editor.h"
#include "shell/menu_commands.h"

namespace {

using namespace sheet_editor;
using shell_forms_test::StartedEditor;

struct SiteFlow : StartedEditor {
    QPoint Pixel(model::Point p) const {
        const platform::Canvas& c = form->Picture1()->Canvas();
        return {static_cast<int>(c.PixelX(p.x)), static_cast<int>(c.PixelY(p.y))};
    }
    void Click(model::Point p, Qt::MouseButton button = Qt::LeftButton) {
        // The X server moves the pointer and reports the move later: it is waited for, so that the
        // base and the sides follow it before the click.
        QTest::mouseMove(form->Picture1(), Pixel(p));
        Settle();
        QTest::mouseClick(form->Picture1(), button, {}, Pixel(p));
        Settle();
    }
    // Typed on the keyboard: the keys go where the focus is.
    void Type(const char* text) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClicks(focus, QString::fromUtf8(text));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        Settle();
    }
    QString Focused() const {
        QWidget* focus = QApplication::focusWidget();
        return focus != nullptr ? focus->objectName() : QString();
    }
    void ClickButton(const char* bar, const char* key) {
        auto* toolbar = form->findChild<QToolBar*>(bar);
        ASSERT_NE(toolbar, nullptr) << bar;
        for (QAction* action : toolbar->actions())
            if (action->objectName() == key) {
                QWidget* button = toolbar->widgetForAction(action);
                ASSERT_TRUE(button != nullptr && button->isVisible() && button->isEnabled()) << key;
                QTest::mouseClick(button, Qt::LeftButton);
                Settle();
                return;
            }
        FAIL() << bar << " has no " << key;
    }
    // The shown menu's item clicked where it is drawn.
    static void ClickItem(QMenu* menu, const char* name) {
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
        for (QAction* action : menu->actions())
            if (action->objectName() == name) {
                ASSERT_TRUE(action->isVisible() && action->isEnabled()) << name;
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                Settle();
                return;
            }
        FAIL() << "no item " << name;
    }
    static void Settle() {
        for (int i = 0; i < 4; ++i) QTest::qWait(15);
    }
    model::SheetLayer& Page() { return run.plan.sheet.LayerTable.At(form->State().job.WorkLayer); }
    int16_t State() const { return form->State().pointer.PointerState; }

    CADForm* form = nullptr;
};

int32_t ExteriorAreas(const model::Plan& plan) {
    int32_t n = 0;
    for (const model::ElementIndex i : model::LayerElements(plan, model::LayerGaikou))
        n += model::ElementAt(plan, i).Kind() == model::KindGaikouArea;
    return n;
}

int32_t SiteLines(const model::SheetStore& store, model::SheetLayerIndex page) {
    int32_t n = 0;
    for (int16_t e = 0; e < sheet::GetSheetElementCount(store, page); ++e) {
        const model::SheetOp& op = store.LayerTable.At(page).Ops[static_cast<size_t>(e)];
        n += op.OpCode == model::SheetOpLine && (op.AttrCode & 3) == sheet::SiteAttrOutline;
    }
    return n;
}

TEST(OnScreen, ASiteEnteredByClicksAndTypedLengthsReachesThePlanAndItsFile) {
    ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "these tests read a real X display";
    SiteFlow e;
    ASSERT_TRUE(e.Start());
    ASSERT_TRUE(shell::RunMenuItem(e.window(), "mnuSikichiEdit"));
    e.form = SitePlanForm(e.run.plugins);
    ASSERT_NE(e.form, nullptr);
    e.form->resize(1000, 760);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(e.form));
    e.form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(e.form));
    // The sample's site is cleared, so that the input begins with a base.
    e.Page().Count = 0;
    e.form->CadFitDisp();
    const int32_t areasBefore = ExteriorAreas(e.run.plan);

    // 敷地入力, then the base: its start clicked, its length typed, its direction clicked.
    e.ClickButton("Toolbar2", "kShikichi");
    ASSERT_EQ(e.State(), SheetStateSiteStart);
    const platform::Canvas& box = e.form->Picture1()->Canvas();
    const model::Point start{static_cast<int32_t>(box.ScaleLeft() + box.ScaleWidth() * 0.3),
                             static_cast<int32_t>(box.ScaleTop() + box.ScaleHeight() * 0.6)};
    e.Click(start);
    // The digits go to the length box, not the grid box.
    EXPECT_EQ(e.Focused(), "Text2(0)");
    e.Type("5000");
    ASSERT_EQ(e.State(), SheetStateSiteBaseEnd);
    const model::Point p0 = e.form->State().pointer.RubberPoints[0];
    e.Click({p0.x + 4000, p0.y});
    ASSERT_EQ(e.State(), SheetStateSiteApex);
    e.Click({p0.x + 1000, p0.y - 1500});
    ASSERT_EQ(e.State(), SheetStateSiteLengths);
    EXPECT_EQ(e.Focused(), "Text2(0)");
    e.Type("3000");
    EXPECT_EQ(e.Focused(), "Text2(1)");
    e.Type("4000");
    ASSERT_EQ(e.State(), SheetStateTriangle);
    EXPECT_NE(e.Focused(), "Text4");
    model::SheetStore& store = e.run.plan.sheet;
    EXPECT_EQ(SiteLines(store, e.form->State().job.WorkLayer), 3);

    // The second triangle on the base, the longest outer edge: the edge picked, its two sides typed.
    model::SheetLine base{};
    for (int16_t i = 0; i < sheet::GetSheetElementCount(store, e.form->State().job.WorkLayer); ++i) {
        const model::SheetOp& op = e.Page().Ops[static_cast<size_t>(i)];
        if (op.OpCode != model::SheetOpLine || (op.AttrCode & 3) != sheet::SiteAttrOutline) continue;
        const model::SheetLine& l = store.SheetLines.Records[static_cast<size_t>(op.EntityIndex)];
        if (std::hypot(l.P2.x - l.P1.x, l.P2.y - l.P1.y) >
            std::hypot(base.P2.x - base.P1.x, base.P2.y - base.P1.y))
            base = l;
    }
    e.Click({(base.P1.x + base.P2.x) / 2, (base.P1.y + base.P2.y) / 2});
    ASSERT_EQ(e.State(), SheetStateTriangleLengths);
    e.Type("4000");
    e.Type("3000");
    ASSERT_EQ(e.State(), SheetStateTriangle);
    // Four outer edges; the shared base is an inner one.
    EXPECT_EQ(SiteLines(store, e.form->State().job.WorkLayer), 4);
    // A 3 x 4 m rectangle.
    EXPECT_NEAR(sheet::GetShikichiMenseki(store), 12.0, 0.01);

    // The site figure the setbacks are edited on: the site plan shows no button of its own (the figure
    // bar's panel is not placed in this mode), so its command is run as that bar's 敷地 runs it.
    const int16_t before = sheet::GetSheetElementCount(store, e.form->State().job.WorkLayer);
    ASSERT_TRUE(*SiteToolbarClick(e.form->Window(), keys::kShikichi));
    EXPECT_GT(sheet::GetSheetElementCount(store, e.form->State().job.WorkLayer), before);
    e.form->AllDraw();

    // The setback guides: the select tool, the site figure picked, 後退距離設定 from the pop-up menu.
    e.ClickButton("Toolbar2", "kSelect");
    const model::SheetEntryIndex site =
        sheet::FindSheetGroupByAttr(store, sheet::SiteFigure, 0, 0, model::SheetEntryIndex{0});
    ASSERT_NE(site, model::kNoSheetEntry);
    e.form->CadFitDisp();
    const model::BoundingBox extent = sheet::GetSheetGroupExtent(store, site);
    const model::Point edge{(extent.min.x + extent.max.x) / 2, extent.min.y};
    e.Click(edge);
    ASSERT_TRUE(sheet::IsSheetElementSelected(store, site));
    QTimer::singleShot(300, [&e] {
        SiteFlow::ClickItem(e.form->findChild<QMenu*>(QStringLiteral("mnuPopup")), "mnuKoutaiKyori");
    });
    e.Click(edge, Qt::RightButton);
    static_cast<void>(QTest::qWaitFor([&e] { return e.form->State().handles.GuideCount > 0; }, 2000));
    ASSERT_GT(e.form->State().handles.GuideCount, 0);
    auto* label = e.form->findChild<QLabel*>(QStringLiteral("GuideLabel(0)"));
    ASSERT_TRUE(label != nullptr && label->isVisible());
    QTest::mouseClick(label, Qt::LeftButton);
    e.Settle();
    ASSERT_EQ(e.Focused(), "Text1");
    auto* text1 = e.form->findChild<QLineEdit*>("Text1");
    text1->selectAll();
    e.Type("500");
    EXPECT_EQ(e.form->Pointer().view.Overlay().GuideLabel[0].text, " 500 ");

    // 敷地 → 平面図に反映 from the menu bar.
    QMenu* siteMenu = nullptr;
    for (QAction* title : e.form->menuBar()->actions())
        if (title->menu() != nullptr && title->menu()->objectName() == "mnuShikichi")
            siteMenu = title->menu();
    ASSERT_NE(siteMenu, nullptr);
    QTest::mouseClick(e.form->menuBar(), Qt::LeftButton, {},
                      e.form->menuBar()->actionGeometry(siteMenu->menuAction()).center());
    SiteFlow::ClickItem(siteMenu, "mnuShikichi_Gaikou");
    EXPECT_EQ(ExteriorAreas(e.run.plan), areasBefore + 1);

    // Closed, the plan saved and opened again: the site page and the exterior area come back.
    const int32_t lines = SiteLines(store, e.form->State().job.WorkLayer);
    const std::string pageName = e.Page().Name;
    e.form->close();
    e.Settle();

    // The area table on the print page: the preview's 配置 → 面積表, clicked in its menu bar.
    int16_t pageBefore = -1;
    int16_t pageAfter = -1;
    QTimer::singleShot(400, [&] {
        CADForm* preview = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<CADForm*>(top); f != nullptr && f != e.form && f->isVisible())
                preview = f;
        if (preview == nullptr) return;
        QMenu* haichi = nullptr;
        for (QAction* title : preview->menuBar()->actions())
            if (title->menu() != nullptr && title->menu()->objectName() == "mnuHaichi")
                haichi = title->menu();
        model::SheetStore& sheets = e.run.plan.sheet;
        pageBefore = sheet::GetSheetElementCount(sheets, model::GetCurSheetLayer(sheets));
        if (haichi != nullptr && haichi->menuAction()->isVisible()) {
            QTest::mouseClick(preview->menuBar(), Qt::LeftButton, {},
                              preview->menuBar()->actionGeometry(haichi->menuAction()).center());
            SiteFlow::ClickItem(haichi, "mnuHaichi_MensekiHyou");
        }
        pageAfter = sheet::GetSheetElementCount(sheets, model::GetCurSheetLayer(sheets));
        preview->close();
    });
    ASSERT_TRUE(shell::RunMenuItem(e.window(), "mnuPrintHeimen"));
    EXPECT_GT(pageAfter, pageBefore);

    ASSERT_TRUE(shell::RunMenuItem(e.window(), "mnuFileSave"));
    e.prompt.chosenPaths.push_back(e.plan.string());
    ASSERT_TRUE(shell::RunMenuItem(e.window(), "mnuOpenFile"));
    e.Settle();
    const model::SheetLayerIndex reopened = model::FindSheetLayer(e.run.plan.sheet, pageName);
    ASSERT_NE(reopened, model::kNoSheetLayer);
    EXPECT_EQ(SiteLines(e.run.plan.sheet, reopened), lines);
    EXPECT_NEAR(sheet::GetShikichiMenseki(e.run.plan.sheet), 12.0, 0.01);
    EXPECT_EQ(ExteriorAreas(e.run.plan), areasBefore + 1);
}

}  // namespace
