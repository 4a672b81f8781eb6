// The drawing-tool bar of the real window offscreen, clicked as a user clicks it: in every mode that
// shows it each usable button chooses its tool, and every mode starts with the select tool, unsnapped.
// The view repaints as soon as it is zoomed, fitted or given a scale, and a dimension's handles drag.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "editor/command_keys.h"
#include "model/sheet_layer_slots.h"
#include "platform/forms/canvas_widget.h"
#include "print/fake_printer.h"
#include "print/floor_extents.h"
#include "print/print_run.h"
#include "print/printer_access.h"
#include "print/sample_plan.h"
#include "sheet/documents/sheet_options.h"
#include "sheet/editor/command_keys.h"
#include "sheet/editor/forms/cad_form.h"
#include "sheet/editor/forms/sheet_editor_forms_plugin.h"
#include "sheet/editor/sheet_modes.h"
#include "sheet/editor/sheet_performance_figures.h"
#include "sheet/editor/sheet_pointer.h"
#include "sheet/engine/sheet_books.h"
#include "sheet/engine/sheet_create.h"
#include "sheet/engine/sheet_delete_order.h"
#include "sheet/engine/sheet_entries.h"
#include "sheet/engine/sheet_extents.h"
#include "sheet/engine/sheet_layers.h"
#include "sheet/engine/sheet_selection.h"
#include "sheet/engine/sheet_sunpou.h"
#include "support/widget_app.h"

namespace {

using namespace sheet_editor;

// A window over an empty page of the given book, for tests that choose the mode themselves. The
// constructor registers the page with its book and makes the form; Show then applies a mode and
// waits for the window, and Button and Click find and press what the bars show. The printer is
// declared before the form so that it outlives it.
struct ToolsWindow : print_testing::SamplePlanRun<testing_support::WidgetApp> {
    explicit ToolsWindow(const char* book = "平面図") {
        plugins.Lend<print::PrinterAccess>(&printer);
        // The layer's name joins the book and the page with a colon, and AddSheetPage then enters
        // the same layer in that book.
        page = model::FindOrAddSheetLayer(plan.sheet, std::string(book) + ":ページ1", 0.01f);
        sheet::AddSheetPage(plan.sheet, sheet::GetSheetBook(plan.sheet, book), page);
        model::SetCurSheetLayer(plan.sheet, page);
        RegisterForms(plugins, nullptr);
        form = MakeCADForm(plugins, app, plan);
        form->State().job.WorkLayer = page;
        form->resize(900, 700);
    }
    // The mode is applied before showing, so the first picture already has its layout. False means
    // that the mode was refused or the window did not appear in time; callers must check it.
    bool Show(int16_t mode) {
        if (!ChangeFormStyle(form->Window(), mode)) return false;
        form->show();
        return QTest::qWaitForWindowExposed(form.get());
    }
    QToolBar* Bar(const char* name) const { return form->findChild<QToolBar*>(name); }
    // Gives null when no button has the key. The bar itself must exist, as it is used unchecked.
    QAction* Button(const char* bar, std::string_view key) const {
        for (QAction* action : Bar(bar)->actions())
            if (action->objectName() == QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())))
                return action;
        return nullptr;
    }
    // A click on the button as the bar shows it.
    void Click(const char* bar, QAction* action) {
        // Clicking the widget instead of triggering the action sends the press through the real
        // button, so a hidden or disabled one is not passed over.
        QWidget* button = Bar(bar)->widgetForAction(action);
        // ASSERT leaves only this helper, which is why it returns void; the calling test goes on
        // after the failure.
        ASSERT_NE(button, nullptr) << action->objectName().toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
        // Handles what the click has posted before the caller looks at the state.
        QCoreApplication::processEvents();
    }

    print_testing::FakePrinter printer;
    model::SheetLayerIndex page;
    std::unique_ptr<CADForm> form;
};

// The state each drawing tool enters; 敷地入力 on the sample, whose site is entered, goes on with its
// triangles, snapping off.
const std::map<std::string, int16_t> kToolStates{
    {"kSelect", SheetStateSelect},     {"kLine", SheetStateSegmentStart}, {"kBox", SheetStateBoxStart},
    {"kPolygon", SheetStatePolyStart}, {"kString", SheetStateText},       {"kShikichi", SheetStateTriangle},
    {"kLib", SheetStateSelect}};

// A mode to test and the book its page is made in. Tests that need no button list leave usable
// empty.
struct ModeCase {
    int16_t mode;
    const char* book;
    std::vector<std::string> usable;  // at least these
};

// Each mode gets a fresh window, and the buttons are taken from the bar itself rather than from a
// list. Every visible, enabled one is clicked and its state compared with kToolStates; the keys in
// usable then guard against buttons that were skipped because they were hidden or disabled.
TEST(CADFormTools, EveryUsableDrawingToolIsChosenByItsButtonInEveryMode) {
    const std::vector<ModeCase> cases{
        {kModeShikichi, "敷地図", {"kSelect", "kShikichi"}},
        {kModeHaichi, "配置図", {"kSelect", "kLine", "kBox", "kString", "kShikichi"}},
        {kModePrintForm, "印刷フォーム", {"kSelect", "kLine", "kBox", "kString"}},
        {kModeBihinEdit, "平面図", {"kSelect", "kLine", "kBox", "kPolygon"}},
        {kModePlain, "平面図", {"kSelect", "kLine", "kBox", "kString"}},
    };
    for (const ModeCase& c : cases) {
        ToolsWindow w(c.book);
        ASSERT_TRUE(w.Show(c.mode)) << c.mode;
        // Any modal dialog a tool opens (the part tool's) is closed as it comes.
        QTimer closer;
        // A modal dialog runs its own event loop inside the click, so the click would not return
        // until it closes. The timer still fires in that loop and rejects the dialog.
        QObject::connect(&closer, &QTimer::timeout, [] {
            if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) modal->reject();
        });
        closer.start(20);
        std::vector<std::string> clicked;
        for (QAction* action : w.Bar("Toolbar2")->actions()) {
            const std::string key = action->objectName().toStdString();
            // Separators and placeholders have no key, so they are passed over together with
            // hidden and disabled buttons.
            if (key.empty() || !action->isVisible() || !action->isEnabled()) continue;
            // The previous tool's selection goes with every click.
            const model::SheetEntryIndex line =
                sheet::AddSheetLine(w.plan.sheet, {100, 100}, {900, 100}, 0, 0, 0);
            // A newly selected line for each button shows that this click, not an earlier one,
            // cleared the selection.
            sheet::SelectSheetElement(w.plan.sheet, line, sheet::OnOff::On);
            // Starts the flag opposite to what the select and drawing tools should leave: false
            // before kSelect, which must set it, and true before kLine, which must clear it. For
            // kLib and kShikichi it starts true and must stay so.
            w.form->State().pointer.NoSnap = key != "kSelect";
            w.Click("Toolbar2", action);
            // Stops at a key without an entry, since at() below would throw. A new tool button
            // needs an entry in kToolStates.
            ASSERT_TRUE(kToolStates.count(key)) << key;
            EXPECT_EQ(w.form->State().pointer.PointerState, kToolStates.at(key)) << c.mode << " " << key;
            EXPECT_EQ(w.form->State().pointer.NoSnap, key == "kSelect" || key == "kLib" || key == "kShikichi")
                << c.mode << " " << key;
            EXPECT_FALSE(sheet::IsSheetElementSelected(w.plan.sheet, line)) << c.mode << " " << key;
            // Removes the helper line so that the next button meets the same sheet.
            sheet::DeleteSheetElement(w.plan.sheet, line);
            clicked.push_back(key);
        }
        for (const std::string& key : c.usable)
            EXPECT_NE(std::find(clicked.begin(), clicked.end(), key), clicked.end()) << c.mode << " " << key;
    }
}

// Starts each window with a box half begun and snapping on, then applies a mode and expects both
// to be replaced.
TEST(CADFormTools, EveryModeStartsWithTheSelectToolUnsnapped) {
    const std::vector<ModeCase> cases{
        {kModeHeimenPreview, "平面図", {}},   {kModeBihinEdit, "平面図", {}},
        {kModeShikichi, "敷地図", {}},        {kModeHaichi, "配置図", {}},
        {kModePrintForm, "印刷フォーム", {}}, {kModePlain, "平面図", {}},
        {kModeTateguPattern, "平面図", {}},
    };
    for (const ModeCase& c : cases) {
        ToolsWindow w(c.book);
        // A tool of the last job: the mode's select tool replaces it.
        w.form->State().pointer.PointerState = SheetStateBoxStart;
        w.form->State().pointer.NoSnap = false;
        ASSERT_TRUE(w.Show(c.mode)) << c.mode;
        EXPECT_EQ(w.form->State().pointer.PointerState, SheetStateSelect) << c.mode;
        EXPECT_TRUE(w.form->State().pointer.NoSnap) << c.mode;
        // For the preview only the state is compared, not the pressed look of the button.
        if (c.mode != kModeHeimenPreview) {
            EXPECT_TRUE(w.Button("Toolbar2", editor::keys::kSelect)->isChecked());
        }
    }
}

// Paint events of the drawing box, counted.
struct PaintCount : QObject {
    // Set to zero by the test before each action it measures.
    int paints = 0;
    // An event filter sees the event before the box does. Returning false lets it through, so the
    // box still paints while it is being counted.
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

// Counts the paint events that reach the drawing box after each command, without touching the
// mouse or the window in between, so the repaint must come from the command itself.
TEST(CADFormTools, ZoomFitAndScaleRepaintAtOnce) {
    ToolsWindow w;
    ASSERT_TRUE(w.Show(kModePlain));
    PaintCount count;
    w.form->Picture1()->installEventFilter(&count);
    // Lets the paints caused by showing the window pass, or they would be credited to the first
    // button.
    QTest::qWait(50);
    for (std::string_view key : {editor::keys::kZoomUp, editor::keys::kZoomDown, keys::kFit}) {
        count.paints = 0;
        w.Click("Toolbar1", w.Button("Toolbar1", key));
        QTest::qWait(30);
        // At least one, not exactly one: the number of paint events for a change is up to Qt and
        // the platform.
        EXPECT_GE(count.paints, 1) << key;
    }
    auto* scale = w.form->findChild<QComboBox*>("Combo2");
    ASSERT_NE(scale, nullptr);
    count.paints = 0;
    scale->setFocus();
    // With the focus on the box, the Down key chooses the next scale as a user would, going
    // through the box's own signals.
    QTest::keyClick(scale, Qt::Key_Down);
    QTest::qWait(30);
    EXPECT_GE(count.paints, 1);
}

// Builds a dimension directly in the store, picks it with a click, drags its second handle to
// double the extent and compares the new origin with the one calculated by hand.
TEST(CADFormTools, ADimensionsHandleScalesTheSelectionAboutTheOppositeCorner) {
    ToolsWindow w;
    ASSERT_TRUE(w.Show(kModePlain));
    model::SheetStore& s = w.plan.sheet;
    const int32_t dim = sheet::AllocSheetSunpou(s);
    model::SheetSunpou& d = s.SheetSunpous.Records.at(static_cast<size_t>(dim));
    d.Origin = {1500, 1500};
    d.ItemCount = 1;
    d.Items = {{0, "910", 0, 0}};
    d.BoxWidth = 3000;
    d.BoxHeight = 1500;
    // The entry is what gets selected; dim is only the index of the dimension's record. The two
    // numbers are not interchangeable.
    const model::SheetEntryIndex entry = sheet::AppendSheetOp(s, model::SheetOpSunpou, dim);
    // Brings the new dimension into view, so that the pixels calculated below fall inside the
    // drawing box.
    w.form->CadFitDisp();
    const platform::Canvas& box = w.form->Picture1()->Canvas();
    // Reads the canvas's scale at each call, so it stays right after the fit. The cast drops
    // fractions, so a point may be off by up to a pixel.
    const auto pixel = [&box](model::Point p) {
        return QPoint(static_cast<int>(box.PixelX(p.x)), static_cast<int>(box.PixelY(p.y)));
    };
    // The extent comes from the corners, taken before the drag; the origin alone would not give
    // it, as min may differ from it.
    const std::vector<model::Point> before = sheet::GetSheetSunpouCorners(s, dim);
    model::Point min;
    model::Point max;
    sheet::GetPointsExtent(before, static_cast<int32_t>(before.size()), min, max);
    // Picked by a click inside, then its maximum corner's handle dragged out.
    QTest::mouseClick(w.form->Picture1(), Qt::LeftButton, {},
                      pixel({(min.x + max.x) / 2, (min.y + max.y) / 2}));
    ASSERT_TRUE(sheet::IsSheetElementSelected(s, entry));
    // A dimension has two handles, and index 1 is the one at the maximum corner, the same number
    // DragHandle reports below.
    ASSERT_EQ(w.form->State().handles.HandleCount, 2);
    const model::Point corner = w.form->Pointer().view.Overlay().Handle[1].pos;
    // One whole extent beyond the corner: with min.x 1000 and max.x 5000 the target is 9000, and
    // 8000 over 4000 makes the factor 2.
    const model::Point to{corner.x + (max.x - min.x), corner.y + (max.y - min.y)};
    QTest::mousePress(w.form->Picture1(), Qt::LeftButton, {}, pixel(corner));
    ASSERT_EQ(w.form->State().handles.DragHandle, 1);
    QTest::mouseMove(w.form->Picture1(), pixel(to));
    QTest::mouseRelease(w.form->Picture1(), Qt::LeftButton, {}, pixel(to));
    // Scaled twice about the opposite corner: a dimension keeps the size of its texts, so its origin
    // moves away from that corner.
    const model::Point origin = s.SheetSunpous.Records.at(static_cast<size_t>(dim)).Origin;
    // If min.x were 1300, the origin at 1500 lies 200 from it and must end 400 from it, at 1700.
    // The 60 units take up the rounding to whole pixels.
    EXPECT_NEAR(origin.x, min.x + 2 * (1500 - min.x), 60);
    EXPECT_NEAR(origin.y, min.y + 2 * (1500 - min.y), 60);
    EXPECT_EQ(w.form->State().handles.DragHandle, -1);
}

}  // namespace

namespace {

// Every mode with the book its page belongs to.
struct BookMode {
    int16_t mode;
    const char* book;
};
// Two tests below walk this list, so a new mode is covered by them only once it is entered here
// with a book.
const std::vector<BookMode> kAllModes{
    {kModeHeimenPreview, "平面図"},
    {kModeBihinEdit, "平面図"},
    {kModeShikichi, "敷地図"},
    {kModeHaichi, "配置図"},
    {kModeTateguPattern, "平面図"},
    {kModeBihinEdit2, "平面図"},
    {kModePersPreview, "パース"},
    {kModeRitumenPreview, "立面図"},
    {kModeSeinouDiag, "壁量計算"},
    {kModePrintForm, "印刷フォーム"},
    {kModePlain, "平面図"},
    {kModeAsIs, "平面図"},
    {kModeSeinouSheetRun, "性能シート"},
};

// Applies each mode without showing the window, then reads the names that were asked for but not
// found. ADD_FAILURE does not stop the test, so one run reports all of them.
TEST(CADFormTools, EveryModesTableNamesOnlyControlsTheWindowHolds) {
    for (const bool debug : {false, true})
        for (const BookMode& m : kAllModes) {
            ToolsWindow w(m.book);
            // Set before the mode is applied, so that whatever depends on it is already in force.
            w.form->Window().run.DebugMode = debug;
            ASSERT_TRUE(ChangeFormStyle(w.form->Window(), m.mode)) << m.mode;
            for (const std::string& name : w.form->MissingControls())
                ADD_FAILURE() << "mode " << m.mode << (debug ? " (debug)" : "") << ": no control " << name;
        }
}

// A shown, usable button of a shown bar, as the user finds it.
struct ShownButton {
    // The bar is kept with the action because the button's widget is looked up through it, and its
    // name is half of the expected pair.
    QToolBar* bar;
    QAction* action;
};

// The buttons the window's design gives no action.
const std::set<std::pair<std::string, std::string>> kNoAction{
    {"Toolbar1", "kGroup"}, {"Toolbar1", "kCons"}, {"Toolbar1", "kRule"}, {"Toolbar5", "kOption"}};

// Works in phases: the usable bar buttons are collected, the push buttons are clicked, then the
// bar buttons, and last the names of controls not found are read. The buttonReached hook records
// each bar and key that arrives, and a click passes when its own pair is among them.
TEST(CADFormTools, EveryShownButtonOfEveryModeReachesItsCommand) {
    for (const bool debug : {false, true})
        for (const BookMode& m : kAllModes) {
            ToolsWindow w(m.book);
            w.form->Window().run.DebugMode = debug;
            ASSERT_TRUE(w.Show(m.mode)) << m.mode;
            std::vector<std::pair<std::string, std::string>> reached;
            // The hook holds a reference to reached, so it is good only within this pass of the
            // loop, as is the window.
            w.form->hooks.buttonReached = [&reached](const std::string& bar, const std::string& key) {
                reached.emplace_back(bar, key);
            };
            QTimer closer;
            QObject::connect(&closer, &QTimer::timeout, [] {
                if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) modal->reject();
            });
            closer.start(20);
            // Collected before anything is clicked, because a command may change which bars are
            // shown.
            std::vector<ShownButton> buttons;
            for (QToolBar* bar : w.form->findChildren<QToolBar*>()) {
                if (!bar->isVisible()) continue;
                for (QAction* action : bar->actions()) {
                    // Placeholders hold panels, not buttons.
                    auto* button = qobject_cast<QAbstractButton*>(bar->widgetForAction(action));
                    if (action->objectName().isEmpty() || button == nullptr || !button->isVisible() ||
                        !button->isEnabled() ||
                        kNoAction.count(
                            {bar->objectName().toStdString(), action->objectName().toStdString()}))
                        continue;
                    buttons.push_back({bar, action});
                }
            }
            // The palette's ribbons and the window's push buttons, by the name of the panel they stand on.
            std::vector<QAbstractButton*> pushes;
            // The search also returns the buttons inside the tool bars, so only the names wanted
            // here are let through.
            for (QAbstractButton* push : w.form->findChildren<QAbstractButton*>()) {
                const QString name = push->objectName();
                const bool ribbon = name.startsWith("SSRibbon1(");
                if (!ribbon && name != "Command2" && name != "SSCommand1") continue;
                if (push->isVisible() && push->isEnabled()) pushes.push_back(push);
            }
            for (QAbstractButton* push : pushes) {
                // An earlier push may have hidden or disabled this one since the list was made.
                if (!push->isVisible() || !push->isEnabled()) continue;
                // Emptied before each click, so that a match can only come from this one.
                reached.clear();
                QTest::mouseClick(push, Qt::LeftButton);
                QCoreApplication::processEvents();
                // Ribbons report under picPalette wherever they stand; the other push buttons
                // report under the name of their parent.
                const std::string panel = push->objectName().startsWith("SSRibbon1(")
                                              ? std::string("picPalette")
                                              : push->parent()->objectName().toStdString();
                const std::pair<std::string, std::string> expected{panel, push->objectName().toStdString()};
                // The pair may stand anywhere in the list, as one command may set off others that
                // report too.
                EXPECT_NE(std::find(reached.begin(), reached.end(), expected), reached.end())
                    << "mode " << m.mode << (debug ? " (debug)" : "") << ": " << expected.second
                    << " reaches no command";
            }
            // 終了 closes the window: it comes last.
            std::stable_partition(buttons.begin(), buttons.end(), [](const ShownButton& b) {
                // Elements for which this is true go to the front, and the stable form keeps their
                // order: kEnd, kZoomUp, kZoomDown becomes kZoomUp, kZoomDown, kEnd.
                return b.action->objectName() != QString::fromUtf8(editor::keys::kEnd.data());
            });
            for (const ShownButton& b : buttons) {
                // Looked up again at the time of the click, since the widget may have changed or
                // gone with the mode.
                QWidget* button = b.bar->widgetForAction(b.action);
                // An earlier click may have changed the mode.
                if (!w.form->isVisible() || button == nullptr || !button->isVisible() || !button->isEnabled())
                    continue;
                reached.clear();
                QTest::mouseClick(button, Qt::LeftButton);
                QCoreApplication::processEvents();
                const std::pair<std::string, std::string> expected{b.bar->objectName().toStdString(),
                                                                   b.action->objectName().toStdString()};
                EXPECT_NE(std::find(reached.begin(), reached.end(), expected), reached.end())
                    << "mode " << m.mode << (debug ? " (debug)" : "") << ": " << expected.first << " "
                    << expected.second << " reaches no command";
            }
            // Nor did any command ask for a control the window does not hold.
            for (const std::string& name : w.form->MissingControls())
                ADD_FAILURE() << "mode " << m.mode << (debug ? " (debug)" : "") << ": no control " << name;
        }
}

}  // namespace

namespace {

// Presses the floor key on Toolbar7, then calls the Toolbar5 handler with the same key, and
// compares how many elements each added to the page. Only the numbers are compared, not the
// positions.
TEST(CADFormTools, TheVentilationBarsFloorKeysPlaceWhatThePerformanceBarsDo) {
    ToolsWindow w("換気計算");
    // The floors' extents, which the figures are placed by.
    print::CalcZumenExtents(w.plan, w.plugins.PlanPainters(w.app),
                            w.plugins.Keep<print::PrintRun>().FigureSettings);
    ASSERT_TRUE(w.Show(kModeSeinouDiag));
    std::vector<std::string> reached;
    w.form->hooks.buttonReached = [&reached](const std::string& bar, const std::string& key) {
        reached.push_back(bar + "/" + key);
    };
    // Its panel is never shown: the button is pressed in code.
    QAction* floor1 = w.Button("Toolbar7", keys::k1F);
    ASSERT_NE(floor1, nullptr);
    const int16_t before = sheet::GetSheetElementCount(w.plan.sheet, w.page);
    // Triggering the action needs no visible button, unlike Click, which sends a mouse press to
    // the widget.
    floor1->trigger();
    const int16_t byBar7 = sheet::GetSheetElementCount(w.plan.sheet, w.page);
    EXPECT_GT(byBar7, before);
    // The whole list is compared, so a second report from the same press would fail as well.
    EXPECT_EQ(reached, std::vector<std::string>{"Toolbar7/k1F"});
    ASSERT_TRUE(Toolbar5_ButtonClick(w.form->Window(), keys::k1F));
    // If the page goes from 0 to 12 elements by the first press, the second call must bring it to
    // 24.
    EXPECT_EQ(sheet::GetSheetElementCount(w.plan.sheet, w.page) - byBar7, byBar7 - before);
}

}  // namespace

namespace {

// The figure display settings of the store, as a new window finds them.
struct StartedWindow : print_testing::SamplePlanRun<testing_support::WidgetApp> {
    // Separate from construction, so that a test can save settings after the application is set up
    // and before the window reads them.
    std::unique_ptr<CADForm> Make() {
        plugins.Lend<print::PrinterAccess>(&printer);
        RegisterForms(plugins, nullptr);
        return MakeCADForm(plugins, app, plan);
    }
    print_testing::FakePrinter printer;
};

// Makes one window on an empty store and checks the defaults, then another after saving values,
// which must be in the store before Make is called.
TEST(CADFormTools, TheWindowStartsWithTheStoredFigureDisplaySettings) {
    {
        // The block ends the first run, window and all, before the second one starts.
        StartedWindow s;
        std::unique_ptr<CADForm> form = s.Make();
        // Nothing stored: the paper frame and the patterns are drawn.
        EXPECT_TRUE(form->Window().run.FigYoushiwaku);
        EXPECT_NE(s.plugins.Keep<sheet::FigureDisplaySettings>().FigDispTatami, 0);
    }
    StartedWindow s;
    for (const char* key : {"Youshiwaku", "DispTatamimoyou", "DispRitumen"})
        ASSERT_TRUE(s.settings.Save("BRASKO2", "Zumen", key, "0").ok());
    ASSERT_TRUE(s.settings.Save("BRASKO2", "Zumen", "RitumenSyukusyaku", "200").ok());
    std::unique_ptr<CADForm> form = s.Make();
    EXPECT_FALSE(form->Window().run.FigYoushiwaku);
    const sheet::FigureDisplaySettings& figures = s.plugins.Keep<sheet::FigureDisplaySettings>();
    EXPECT_EQ(figures.FigDispTatami, 0);
    EXPECT_EQ(figures.FigDispRitumen, 0);
    EXPECT_EQ(figures.FigRitumenScale, 200);
    // These two were not stored, so they keep their defaults: each setting is read on its own, and
    // zeros in the others don't spread.
    EXPECT_NE(figures.FigDispYukamoyou, 0);
    EXPECT_NE(figures.FigDispTexture, 0);
}

}  // namespace

namespace {

// Enters part of a polygon, takes a copy of the picture and presses N. With debugging on the
// picture must change; with it off the key must leave it exactly as it was.
TEST(CADFormTools, TheDevelopersNKeyDrawsThePolygonBeingEnteredAgain) {
    for (const bool debug : {false, true}) {
        ToolsWindow w;
        w.form->Window().run.DebugMode = debug;
        ASSERT_TRUE(w.Show(kModeBihinEdit));
        w.Click("Toolbar2", w.Button("Toolbar2", keys::kPolygon));
        ASSERT_EQ(w.form->State().pointer.PointerState, SheetStatePolyStart);
        const platform::Canvas& box = w.form->Picture1()->Canvas();
        // Turns fractions of the box into pixels at 15 units each: a width of 9000 is 600 pixels,
        // so 0.3 gives 180.
        const auto pixel = [&box](float fx, float fy) {
            return QPoint(static_cast<int>(box.Width() / 15 * fx), static_cast<int>(box.Height() / 15 * fy));
        };
        for (const QPoint at : {pixel(0.3f, 0.3f), pixel(0.6f, 0.3f), pixel(0.6f, 0.6f)}) {
            // The pointer is moved to each place before the click, as a real mouse would arrive
            // there.
            QTest::mouseMove(w.form->Picture1(), at);
            QTest::mouseClick(w.form->Picture1(), Qt::LeftButton, {}, at);
        }
        // There must be at least one edge already entered, or N would have nothing to draw again.
        ASSERT_GE(w.form->State().pointer.PolyPointCount, 2);
        // A copy of the pixels; a reference to the canvas's image would be compared with itself.
        const QImage before = w.form->Picture1()->Canvas().Image().copy();
        // Typed where the focus is, as a user types.
        QWidget* focus = QApplication::focusWidget();
        // Falls back to the form when no widget has the focus, since a key can't be sent to null.
        QTest::keyClick(focus != nullptr ? focus : w.form.get(), Qt::Key_N);
        // The comparison gives true for a changed picture, so it must equal the debug flag in both
        // passes.
        EXPECT_EQ(w.form->Picture1()->Canvas().Image() != before, debug) << debug;
    }
}

}  // namespace
