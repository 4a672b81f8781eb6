// The setback guides on the real sheet window in the site-plan mode: the edit menu switches them on
// over the selected site, a click on a label opens the number box over it, typed distances move the
// setback line (through a stand-in of the site plan's rewrite), one undo brings the old line back and
// a tool chosen clears them. The drawing box with its guides is held against a reference.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QToolBar>
#include <cmath>
#include <memory>
#include <vector>

#include "model/sheet_layer_slots.h"
#include "platform/forms/canvas_widget.h"
#include "print/fake_printer.h"
#include "print/printer_access.h"
#include "print/sample_plan.h"
#include "sheet/editor/forms/cad_form.h"
#include "sheet/editor/forms/sheet_editor_forms_plugin.h"
#include "sheet/editor/setback_guides.h"
#include "sheet/editor/sheet_modes.h"
#include "sheet/editor/sheet_tools.h"
#include "sheet/editor/sheet_view_zoom.h"
#include "sheet/engine/sheet_create.h"
#include "support/picture_check.h"
#include "support/widget_app.h"

namespace {

// Millimetres of the site to twips on a 1/100 page.
constexpr double kTwipsPerSiteMm = 0.567;
// The drawing box's left and top edge in sheet twips. With 15 twips to a pixel, the site corner
// (0, 0) shows at pixel (50, 50), clear of the window's edge.
constexpr int kOrigin = -750;

// Builds the window with one site group already on its page. The hooks and the text connection
// capture this, so the object has to stay where it was constructed.
struct SiteWindow : print_testing::SamplePlanRun<testing_support::WidgetApp> {
    SiteWindow() {
        plugins.Lend<print::PrinterAccess>(&printer);
        sheet_editor::RegisterForms(plugins, nullptr);
        form = sheet_editor::MakeCADForm(plugins, app, plan);
        EXPECT_TRUE(sheet_editor::ChangeFormStyle(form->Window(), sheet_editor::kModeShikichi).ok());
        // The window's work layer is also made the current one: AddSheetLine is given no layer,
        // and OpOf reads the new entries back from this page.
        page = form->State().job.WorkLayer;
        model::SetCurSheetLayer(plan.sheet, page);
        // Page and job both get 1/100, the scale kTwipsPerSiteMm assumes: 56.7 twips to a paper
        // millimetre, divided by 100.
        plan.sheet.LayerTable.At(page).Scale = 0.01f;
        form->State().job.SheetScale = 0.01f;
        Site();
        form->Guides().hooks.updateShikichiSetback = [this](model::SheetEntryIndex, model::SheetEntryIndex s2,
                                                            const std::vector<int32_t>& d) {
            Setbacks(s2, d);
        };
        form->Guides().hooks.placeText1 = [this](int16_t, model::Point at, model::Point size,
                                                 const std::string& text) {
            // Stands for the number box's own handlers: placed over the label, each change passed on.
            const platform::Canvas& box = form->Picture1()->Canvas();
            // The label's place arrives in sheet coordinates, while a widget's geometry needs
            // pixels, so both corners go through the box's current scale.
            const QPoint a(static_cast<int>(std::lround(box.PixelX(at.x))),
                           static_cast<int>(std::lround(box.PixelY(at.y))));
            const QPoint b(static_cast<int>(std::lround(box.PixelX(at.x + size.x))),
                           static_cast<int>(std::lround(box.PixelY(at.y + size.y))));
            // Signals are held back while the box is filled, or the starting text would reach
            // GuideEditChanged as if it had been typed.
            text1->blockSignals(true);
            text1->setText(QString::fromStdString(text));
            text1->blockSignals(false);
            text1->setGeometry(QRect(a, b));
            text1->show();
            // With the old number selected, the first key typed replaces it instead of adding to
            // it.
            text1->selectAll();
            text1->setFocus();
        };
        text1 = form->findChild<QLineEdit*>("Text1");
        QObject::connect(text1, &QLineEdit::textChanged, form.get(), [this](const QString& t) {
            // A returned string means the change was refused and gives the text to restore.
            // Restoring it fires textChanged again, so that text must itself be accepted;
            // otherwise this handler would call itself without end.
            if (auto back = form->GuideEditChanged(t.toStdString())) {
                ++beeps;
                text1->setText(QString::fromStdString(*back));
            }
        });
        form->resize(700, 560);
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        platform::Canvas& box = form->Picture1()->Canvas();
        // The scale is set once the window is exposed, when the box has its laid-out size. Zoom 1
        // and a user scale as wide as the box give the 15 twips a pixel that At counts on.
        form->State().zoom.ViewZoom = 1.0f;
        box.SetScaleMode(platform::ScaleUnits::User);
        box.SetScaleWidth(static_cast<float>(box.Width()));
        box.SetScaleHeight(static_cast<float>(box.Height()));
        box.SetScaleLeft(kOrigin);
        box.SetScaleTop(kOrigin);
        sheet_editor::SyncScrollBars(form->Window());
        form->AllDraw();
    }
    // 10000 × 6000 mm at (0, 0) with setbacks of 1000 mm: the site group of boundary and setback lines.
    void Site() {
        const std::vector<model::Point> c = {{0, 0}, {5670, 0}, {5670, 3402}, {0, 3402}};
        std::vector<model::SheetOp> boundary, inner;
        for (size_t i = 0; i < 4; ++i)
            boundary.push_back(OpOf(sheet::AddSheetLine(plan.sheet, c[i], c[(i + 1) % 4], 0, 0, 0)));
        // These four lines start with no length; Setbacks gives them their end points once the
        // group is in place.
        for (size_t i = 0; i < 4; ++i) {
            model::SheetOp op = OpOf(sheet::AddSheetLine(plan.sheet, {0, 0}, {0, 0}, 0, 0xFF0000, 1));
            inner.push_back(op);
        }
        model::SheetLayer& layer = plan.sheet.LayerTable.At(page);
        // A group header keeps its member count in EntityIndex and its kind in AttrCode: 3 for the
        // whole site, 1 for the boundary, 2 for the setback line.
        const auto header = [](size_t members, int16_t attr) {
            model::SheetOp op;
            op.OpCode = model::SheetOpGroup;
            op.EntityIndex = static_cast<int32_t>(members);
            op.AttrCode = attr;
            return op;
        };
        // Slot 0 is the site's header, 1 the boundary's, 2 to 5 its lines, 6 the setback header
        // and 7 to 10 its lines. The outer count of 10 takes in the two inner headers as well as
        // the eight lines.
        std::vector<model::SheetOp> site = {header(10, 3), header(4, 1)};
        site.insert(site.end(), boundary.begin(), boundary.end());
        site.push_back(header(4, 2));
        site.insert(site.end(), inner.begin(), inner.end());
        // The group is written over the page from slot 0. The lines were copied out by OpOf
        // beforehand, so overwriting their first slots loses nothing, and the new Count of 11
        // drops whatever lay behind.
        layer.Ops.resize(std::max(layer.Ops.size(), site.size()));
        for (size_t k = 0; k < site.size(); ++k) {
            site[k].OpFlags = static_cast<int16_t>(k == 0 ? 0 : model::kSheetOpMember);
            layer.Ops[k] = site[k];
        }
        layer.Count = static_cast<int16_t>(site.size());
        Setbacks(model::SheetEntryIndex{6}, {1000, 1000, 1000, 1000});
    }
    model::SheetOp OpOf(model::SheetEntryIndex e) const {
        return plan.sheet.LayerTable.At(page).Ops[e.slot()];
    }
    // The site plan's rewrite for a rectangle: each side moved inward by its distance.
    void Setbacks(model::SheetEntryIndex s2, const std::vector<int32_t>& d) {
        // 1000 mm gives 567 twips. 1500 mm gives about 850.5, which nearbyint brings to 850, as an
        // exact tie goes to the even number in the default rounding mode.
        const auto tw = [](int32_t mm) { return static_cast<int32_t>(std::nearbyint(mm * kTwipsPerSiteMm)); };
        // Distances run top, right, bottom, left, the order in which Site lays the boundary. With
        // 1000 on every side the inner corners are (567, 567) and (5103, 2835).
        const int32_t t = tw(d[0]), r = 5670 - tw(d[1]), b = 3402 - tw(d[2]), l = tw(d[3]);
        const std::vector<model::Point> in = {{l, t}, {r, t}, {r, b}, {l, b}};
        model::SheetLayer& layer = plan.sheet.LayerTable.At(page);
        for (size_t i = 0; i < 4; ++i) {
            // The lines follow their header directly, so side i sits at s2 + 1 + i. The distance
            // in millimetres is kept in the entry and the moved end points in the line record.
            model::SheetOp& op = layer.Ops[static_cast<size_t>(s2.value()) + 1 + i];
            op.AttrCode = static_cast<int16_t>(d[i]);
            model::SheetLine& line = plan.sheet.SheetLines.Records[static_cast<size_t>(op.EntityIndex)];
            line.P1 = in[i];
            line.P2 = in[(i + 1) % 4];
        }
    }
    const model::SheetLine& SetbackLine(size_t i) const {
        return plan.sheet.SheetLines.Records[static_cast<size_t>(
            OpOf(model::SheetEntryIndex{static_cast<int16_t>(7 + i)}).EntityIndex)];
    }
    // Whole-number division drops the fraction: y = 284 gives 1034 / 15 = 68, not 68.9.
    static QPoint At(int x, int y) { return {(x - kOrigin) / 15, (y - kOrigin) / 15}; }
    QAction* Action(const char* name) { return form->findChild<QAction*>(name); }
    QAction* Button(const char* bar, const char* key) {
        for (QAction* a : form->findChild<QToolBar*>(bar)->actions())
            if (a->objectName() == key) return a;
        return nullptr;
    }

    // Declared before form, so it is destroyed after the window.
    print_testing::FakePrinter printer;
    model::SheetLayerIndex page;
    std::unique_ptr<sheet_editor::CADForm> form;
    QLineEdit* text1 = nullptr;
    // Counts the changes GuideEditChanged refused.
    int beeps = 0;
};

TEST(CADFormGuides, TypedDistancesMoveTheSetbackLineAndOneUndoBringsItBack) {
    SiteWindow w;
    ASSERT_TRUE(w.read);
    QWidget* box = w.form->Picture1();
    // (0, 1701) is the middle of the left boundary line. The left click selects the site, and the
    // right click then opens the menu over that selection.
    QTest::mouseClick(box, Qt::LeftButton, {}, SiteWindow::At(0, 1701));
    QTest::mouseClick(box, Qt::RightButton, {}, SiteWindow::At(0, 1701));
    auto* menu = w.form->findChild<QMenu*>("mnuPopup");
    ASSERT_NE(menu, nullptr);
    QAction* koutai = w.Action("mnuKoutaiKyori");
    ASSERT_NE(koutai, nullptr);
    EXPECT_TRUE(koutai->isVisible());
    EXPECT_TRUE(koutai->isEnabled());
    koutai->trigger();
    menu->hide();
    EXPECT_TRUE(koutai->isChecked());
    // One guide for each side of the rectangle.
    ASSERT_EQ(w.form->State().handles.GuideCount, 4);
    auto* label = w.form->findChild<QLabel*>("GuideLabel(0)");
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->text(), " 1000 ");
    // Centred on (2835, 284) within a pixel.
    EXPECT_LE(std::abs(label->geometry().center().x() - SiteWindow::At(2835, 284).x()), 1);
    // The label belongs midway between boundary and setback: 567 / 2 is about 284. One pixel is
    // allowed for the fraction At drops.
    EXPECT_LE(std::abs(label->geometry().center().y() - SiteWindow::At(2835, 284).y()), 1);
    w.form->AllDraw();
    EXPECT_TRUE(testing_support::MatchesPicture(box->grab().toImage(),
                                                "sheet/editor/forms/pictures/site_guides.png"));

    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_FALSE(label->isVisible());
    EXPECT_TRUE(w.text1->isVisible());
    EXPECT_EQ(w.text1->text(), "1000");
    EXPECT_EQ(w.text1->geometry().topLeft(), label->geometry().topLeft());
    // The text changes after each key, so the setback passes through shorter numbers before it
    // reaches 1500.
    QTest::keyClicks(w.text1, "1500");
    EXPECT_EQ(w.SetbackLine(0).P1.y, 850);
    // Set in one step, so the handler sees 5001 whole. It is refused once, and the restored 1500
    // passes without a second beep.
    w.text1->setText("5001");
    EXPECT_EQ(w.beeps, 1);
    EXPECT_EQ(w.text1->text(), "1500");
    EXPECT_EQ(w.SetbackLine(0).P1.y, 850);
    // Nothing in the fixture links leaving the box to the guides, so the end of the edit is
    // reported by hand.
    w.form->GuideEditEnded();
    w.text1->hide();
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->text(), " 1500 ");

    QAction* undo = w.Button("Toolbar1", "kUndo");
    ASSERT_NE(undo, nullptr);
    // Four keys were typed, yet a single undo must lead back to 567, the line for 1000 mm, and not
    // to a number in between.
    undo->trigger();
    EXPECT_EQ(w.SetbackLine(0).P1.y, 567);

    // The drawing-tool bar's handler, as its select button runs it.
    ASSERT_TRUE(sheet_editor::Toolbar2_ButtonClick(w.form->Pointer(), "kSelect", true).ok());
    EXPECT_EQ(w.form->State().handles.GuideCount, 0);
    EXPECT_FALSE(label->isVisible());
    EXPECT_FALSE(koutai->isChecked());
}

}  // namespace
