// Printing the sample from the started editor as a user does, with no print queue: Ctrl+P opens the
// preview, its 印刷 button Qt's print dialog, whose file name is read and accepted. The PDF lands at
// that name beside the plan with the rights the user's umask gives; poppler's pdftotext reads back the
// page titles and every room name of each floor as they were drawn, and pdftoppm's page pictures hold
// the floor at the page's scale as the program draws the same page on a picture.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <filesystem>
#include <functional>
#include <iterator>
#include <set>
#include <string>

#include "model/element_chain.h"
#include "model/sheet_layer_slots.h"
#include "print/print_run.h"
#include "sheet/editor/command_keys.h"
#include "sheet/editor/forms/cad_form.h"
#include "shell/forms/started_editor.h"
#include "support/run_program.h"
#include "support/widget_app.h"

namespace {

namespace fs = std::filesystem;
using shell_forms_test::StartedEditor;

sheet_editor::CADForm* ShownPreview() {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* form = qobject_cast<sheet_editor::CADForm*>(top); form != nullptr && form->isVisible())
            return form;
    return nullptr;
}

// Runs `act` once the window shows, from inside its modal loop.
void WhenPreviewShows(std::function<void(sheet_editor::CADForm&)> act, int tries = 200) {
    QTimer::singleShot(10, [act, tries] {
        sheet_editor::CADForm* form = ShownPreview();
        if (form == nullptr) {
            if (tries > 0) WhenPreviewShows(act, tries - 1);
            return;
        }
        act(*form);
        form->close();
    });
}

// The room names of a floor.
std::set<std::string> RoomNames(const model::Plan& plan, int16_t floor) {
    std::set<std::string> names;
    for (model::ElementIndex i : model::LayerElements(plan, model::LayerIndex{floor})) {
        const model::PlanElement& e = model::ElementAt(plan, i);
        if (e.Kind() != model::ElementKind::KindRoom) continue;
        const std::string& name = plan.records.RoomRecords[e.KindIndex].Name;
        if (!name.empty()) names.insert(name);
    }
    return names;
}

struct Printed {
    std::string dialogFile;
    bool printed = false;
};

// The preview's 印刷 clicked, all pages chosen in the print dialog, which is read first.
void PrintFromPreview(sheet_editor::CADForm& form, Printed& printed) {
    QTimer::singleShot(0, [&printed] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* file = dialog->findChild<QLineEdit*>("filename");
        ASSERT_NE(file, nullptr);
        printed.dialogFile = file->text().toStdString();
        if (auto* all = dialog->findChild<QRadioButton*>("printAll")) all->click();
        dialog->accept();
        printed.printed = true;
    });
    auto* toolbar = form.findChild<QToolBar*>("Toolbar1");
    ASSERT_NE(toolbar, nullptr);
    QAction* print = nullptr;
    for (QAction* a : toolbar->actions())
        if (a->objectName().toStdString() == sheet_editor::keys::kPrint) print = a;
    ASSERT_NE(print, nullptr);
    ASSERT_TRUE(print->isEnabled());
    QTest::mouseClick(toolbar->widgetForAction(print), Qt::LeftButton);
}

// The box of the page picture's dark pixels, in pixels.
QRect DarkBox(const QImage& page) {
    QRect box;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 96) box |= QRect(x, y, 1, 1);
    return box;
}

TEST(PrintFile, TheSampleAndItsTwoFloorsPrintBesideThePlanAndReadAsDrawn) {
    testing_support::WidgetApp gui;
    if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "a print queue is installed";
    struct Case {
        const char* name;
        // The sample's own page of 平面図 (a title over an empty frame) with both floors placed on it;
        // else the page emptied, which the preview gives the floor-1 figure.
        bool bothFloors;
    };
    for (const Case c : {Case{"floor 1", false}, Case{"two floors", true}}) {
        SCOPED_TRACE(c.name);
        StartedEditor e;
        const mode_t umask = ::umask(027);
        ASSERT_TRUE(e.Start());
        model::SheetStore& sheets = e.run.plan.sheet;
        const model::SheetLayerIndex first = model::FindSheetLayer(sheets, "平面図:ページ1");
        ASSERT_NE(first, model::kNoSheetLayer);
        if (!c.bothFloors) sheets.LayerTable.At(first).Count = 0;
        Printed printed;
        WhenPreviewShows([&](sheet_editor::CADForm& form) {
            for (const char* floor : {"１階の間取り図を貼付", "２階の間取り図を貼付"}) {
                if (!c.bothFloors) break;
                QAbstractButton* place = nullptr;
                for (QAbstractButton* b : form.findChildren<QAbstractButton*>())
                    if (b->text() == QString::fromUtf8(floor) && b->isVisible()) place = b;
                ASSERT_NE(place, nullptr) << floor;
                QTest::mouseClick(place, Qt::LeftButton);
            }
            PrintFromPreview(form, printed);
        });
        e.Key(Qt::Key_P, Qt::ControlModifier);
        ::umask(umask);
        ASSERT_TRUE(printed.printed);
        EXPECT_TRUE(e.prompt.shown.empty()) << e.prompt.shown.front().text;

        // Where the dialog said: beside the plan, named after it, with the umask's rights.
        const fs::path expected = e.plan.parent_path() / "サンプル住宅.pdf";
        EXPECT_EQ(printed.dialogFile, expected.string());
        ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(expected)));
        struct stat st {};
        ASSERT_EQ(::lstat(expected.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0640);
        EXPECT_EQ(std::distance(fs::directory_iterator(e.plan.parent_path()), fs::directory_iterator()), 2);

        const std::string text = testing_support::RunProgram({"pdftotext", expected.string(), "-"});
        if (c.bothFloors) {
            EXPECT_NE(text.find("１階平面図"), std::string::npos) << text;
        }
        for (int16_t floor = 1; floor <= (c.bothFloors ? 2 : 1); ++floor)
            for (const std::string& name : RoomNames(e.run.plan, floor))
                EXPECT_NE(text.find(name), std::string::npos) << name << " of floor " << floor << ":\n"
                                                              << text;
        if (c.bothFloors) continue;

        // The floor at 1:100 on the page picture: its extents, 200 pixels per metre at 508 dpi.
        const fs::path raster = e.dir / "page";
        testing_support::RunProgram({"pdftoppm", "-r", "508", "-png", "-singlefile", "-aa", "no", "-aaVector",
                                     "no", expected.string(), raster.string()});
        const QImage page(QString::fromStdString(raster.string() + ".png"));
        ASSERT_FALSE(page.isNull());
        const sheet::FloorExtent floor1 =
            e.run.plugins.Keep<print::PrintRun>().FigureSettings.FloorExtents[0];
        const QRect drawn = DarkBox(page);
        const double wide = (static_cast<double>(floor1.right) - floor1.left) / 1000 * 200;
        const double high = (static_cast<double>(floor1.bottom) - floor1.top) / 1000 * 200;
        RecordProperty("drawn", std::to_string(drawn.width()) + " x " + std::to_string(drawn.height()));
        EXPECT_NEAR(drawn.width(), wide, wide * 0.02) << drawn.width() << " x " << drawn.height();
        EXPECT_NEAR(drawn.height(), high, high * 0.02) << drawn.width() << " x " << drawn.height();
    }
}

}  // namespace
