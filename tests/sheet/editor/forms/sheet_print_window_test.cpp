// Printing from the real sheet window offscreen. Through the 印刷 button and Qt's print dialog onto
// Qt's PDF printer, a book of the sample's floor figures over a paper frame that numbers its pages:
// poppler's pdfinfo and pdftotext read the pages back, and ImageMagick's compare holds page 2 against
// the same page drawn on a picture. On a recording printer, an Escape key posted to the window while
// page 2 prints stops the job before page 3.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPageLayout>
#include <QPrintDialog>
#include <QProgressBar>
#include <QRadioButton>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/sheet_layer_slots.h"
#include "platform/canvas_painter.h"
#include "print/fake_printer.h"
#include "print/fake_sheet_printer.h"
#include "print/floor_extents.h"
#include "print/forms/qt_printer_access.h"
#include "print/forms/qt_sheet_printer.h"
#include "print/print_run.h"
#include "print/sample_plan.h"
#include "sheet/editor/command_keys.h"
#include "sheet/editor/forms/cad_form.h"
#include "sheet/editor/forms/sheet_editor_forms_plugin.h"
#include "sheet/editor/sheet_editor_run.h"
#include "sheet/editor/sheet_modes.h"
#include "sheet/editor/sheet_print.h"
#include "sheet/editor/sheet_toolbar_commands.h"
#include "sheet/engine/sheet_books.h"
#include "sheet/engine/sheet_create.h"
#include "sheet/engine/sheet_entries.h"
#include "sheet/engine/sheet_page_render.h"
#include "sheet/engine/sheet_text_codes.h"
#include "sheet/engine/sheet_text_file.h"
#include "support/run_program.h"
#include "support/widget_app.h"

namespace {

namespace fs = std::filesystem;
using model::SheetLayerIndex;

// A book of n pages, each with the floor-1 frame at 1:100 under a title.
struct BookRun : print_testing::SamplePlanRun<testing_support::WidgetApp> {
    BookRun() {
        app.dataFolder = dir / "data";
        print::CalcZumenExtents(plan, plugins.PlanPainters(app),
                                plugins.Keep<print::PrintRun>().FigureSettings);
        plugins.Keep<sheet_editor::SheetEditorRun>().FigYoushiwaku = true;
        WriteFrame("9.jxp");
        WriteFrame("9L.jxp");
    }

    // The frame file numbers the page among the book's.
    void WriteFrame(const std::string& name) {
        fs::create_directories(app.dataFolder / "用紙枠");
        const SheetLayerIndex layer = model::NewSheetLayer(plan.sheet, "frame source");
        const SheetLayerIndex current = model::SetCurSheetLayer(plan.sheet, layer);
        sheet::AddSheetText(plan.sheet, {567, 10000}, {5000, 10600}, "ページ??pn;/??pm;",
                            {"ＭＳ ゴシック", 14}, 0, 0);
        sheet::AddSheetLine(plan.sheet, {300, 300}, {11000, 300}, 2, 0, 0);
        ASSERT_TRUE(sheet::SaveSheetFile(plan.sheet, app.dataFolder / "用紙枠" / name, layer));
        model::SetCurSheetLayer(plan.sheet, current);
        model::ReleaseSheetLayer(plan.sheet, layer);
    }

    model::SheetBookIndex MakeBook(std::string_view name, int n, int16_t mode) {
        const model::SheetBookIndex book = sheet::GetSheetBook(plan.sheet, name);
        plan.sheet.BookTable.At(book).Mode = mode;
        for (int i = 1; i <= n; ++i) {
            const SheetLayerIndex layer = model::FindOrAddSheetLayer(
                plan.sheet, std::string(name) + ":ページ" + std::to_string(i), 0.01f);
            sheet::AddSheetPage(plan.sheet, book, layer);
            model::SetCurSheetLayer(plan.sheet, layer);
            sheet::SetSheetElementAttr(plan.sheet,
                                       sheet::AddSheetArea(plan.sheet, {1701, 2268}, {7000, 8000}), 10);
            sheet::AddSheetText(plan.sheet, {1701, 1134}, {7000, 1900}, "1階平面図", {"ＭＳ ゴシック", 16}, 0,
                                2);
            if (n >= 2 && i <= 2) {
                sheet::SetSheetElementAttr(plan.sheet,
                                           sheet::AddSheetArea(plan.sheet, {1701, 9000}, {7000, 15000}), 10);
            }
            pages.push_back(layer);
        }
        return book;
    }

    void OpenWindow(model::SheetBookIndex book, int16_t mode) {
        sheet_editor::RegisterForms(plugins, nullptr);
        form = sheet_editor::MakeCADForm(plugins, app, plan);
        form->State().job.FormMode = mode;
        form->State().job.WorkLayer = pages.front();
        model::SetCurSheetLayer(plan.sheet, pages.front());
        static_cast<void>(book);
        // The window's load made the frame before the work page was known.
        sheet_editor::SetupPrinterInfo(form->Window(), false);
    }

    std::vector<SheetLayerIndex> pages;
    std::unique_ptr<sheet_editor::CADForm> form;
};

// Qt's PDF printer of the run, without margins, so that the printed page lies as the picture's.
struct PdfRun : BookRun {
    PdfRun() {
        access.Printer().setOutputFormat(QPrinter::PdfFormat);
        access.Printer().setOutputFileName(QString::fromStdString(pdf.string()));
        access.Printer().setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        access.Printer().setResolution(300);
        sheetPrinter.Attach(&access);
        plugins.Lend<print::PrinterAccess>(&access);
        plugins.Lend<print::SheetPrinter>(&sheetPrinter);
    }

    // The 印刷 button with all pages chosen in the dialog.
    void PrintAll() {
        QTimer::singleShot(0, [] {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            if (auto* all = dialog->findChild<QRadioButton*>("printAll")) all->click();
            dialog->accept();
        });
        ASSERT_TRUE(sheet_editor::Toolbar1Click(form->Window(), sheet_editor::keys::kPrint, false));
    }
    std::string Info() { return testing_support::RunProgram({"pdfinfo", pdf.string()}); }
    std::string Text(int page) {
        const std::string n = std::to_string(page);
        return testing_support::RunProgram({"pdftotext", "-f", n, "-l", n, pdf.string(), "-"});
    }

    fs::path pdf = dir / "book.pdf";
    print::QtPrinterAccess access;
    print::QtSheetPrinter sheetPrinter;
};

TEST(SheetPrintWindow, APlanBookPrintsItsPagesOverTheNumberingFrame) {
    PdfRun r;
    ASSERT_TRUE(r.read);
    const model::SheetBookIndex book = r.MakeBook("平面図", 3, sheet_editor::kModeHeimenPreview);
    r.OpenWindow(book, sheet_editor::kModeHeimenPreview);
    r.PrintAll();
    ASSERT_TRUE(r.prompt.shown.empty()) << r.prompt.shown.front().text;
    const std::string info = r.Info();
    EXPECT_NE(info.find("Pages:           3\n"), std::string::npos) << info;
    EXPECT_NE(info.find("Page size:       595 x 842 pts (A4)"), std::string::npos) << info;
    EXPECT_NE(r.Text(2).find("ページ2/3"), std::string::npos) << r.Text(2);
    EXPECT_NE(r.Text(3).find("ページ3/3"), std::string::npos) << r.Text(3);
    // The printer's paper and the current layer are as before.
    EXPECT_EQ(r.access.PaperOrientation(), 1);
    EXPECT_EQ(model::GetCurSheetLayer(r.plan.sheet), r.pages.front());

    // Page 2 against the same page on a picture at the resolution pdftoppm reads it in.
    const fs::path raster = r.dir / "page2";
    testing_support::RunProgram({"pdftoppm", "-r", "100", "-f", "2", "-l", "2", "-png", "-singlefile", "-aa",
                                 "no", "-aaVector", "no", r.pdf.string(), raster.string()});
    const QImage printed(QString::fromStdString(raster.string() + ".png"));
    ASSERT_FALSE(printed.isNull());
    platform::ImageCanvas canvas(printed.size(), 0xFFFFFF, 100);
    canvas.SetBorderStyle(platform::BorderStyle::None);
    canvas.SetScaleMode(platform::ScaleUnits::Twips);
    {
        sheet_editor::SheetWindow& w = r.form->Window();
        model::SetCurSheetLayer(r.plan.sheet, r.pages[1]);
        sheet::SheetTextCodes codes(w.plan, w.services.company, &w.services.formulas);
        const sheet::SheetRenderContext context{w.plan,
                                                codes,
                                                w.services.company,
                                                w.services.print.FigureSettings,
                                                w.services.figures,
                                                w.pens,
                                                w.services.options};
        // A picture shows layers other than the current one grey, as the screen does; paper does not.
        const SheetLayerIndex frame = model::FindSheetLayer(r.plan.sheet, "用紙枠");
        r.plan.sheet.LayerTable.At(frame).Flags |= model::kSheetLayerNeverDimmed;
        ASSERT_TRUE(sheet::DrawSheetLayer(canvas, context, frame));
        r.plan.sheet.LayerTable.At(frame).Flags &= ~model::kSheetLayerNeverDimmed;
        ASSERT_TRUE(sheet::DrawSheetLayer(canvas, context, r.pages[1]));
        model::SetCurSheetLayer(r.plan.sheet, r.pages.front());
    }
    const fs::path drawn = r.dir / "drawn.png";
    ASSERT_TRUE(canvas.Image().save(QString::fromStdString(drawn.string())));
    // Text and the plan's thin lines are rasterised by another engine and edges fall on other pixels: at
    // most 1.5 % of the page's pixels (some 14,500) may differ by more than a quarter of the range; a
    // blank page differs in some 65,000.
    const std::string measure = testing_support::RunProgram(
        {"compare", "-metric", "AE", "-fuzz", "25%", drawn.string(), raster.string() + ".png", "null:"},
        testing_support::RunOutput::OutAndErrors);
    RecordProperty("differing_pixels", measure);
    EXPECT_LE(std::stod(measure), 0.015 * printed.width() * printed.height()) << measure;
}

TEST(SheetPrintWindow, PaperAndModeDecideTheSizeAndTheFrame) {
    struct Case {
        const char* name;
        int16_t mode;
        const char* setup;
        const char* size;
        bool framed;
    };
    for (const Case& c : {
             Case{"landscape plans", sheet_editor::kModeHeimenPreview, "0092", "842 x 595 pts", true},
             Case{"print forms", sheet_editor::kModePrintForm, "0091", "595 x 842 pts", false},
             Case{"fixture figures", sheet_editor::kModeBihinEdit, "0091", "595 x 842 pts", false},
         }) {
        SCOPED_TRACE(c.name);
        PdfRun r;
        ASSERT_TRUE(r.read);
        const model::SheetBookIndex book = r.MakeBook("本", 2, c.mode);
        r.plan.sheet.BookTable.At(book).PaperSetup = c.setup;
        r.OpenWindow(book, c.mode);
        r.PrintAll();
        const std::string info = r.Info();
        EXPECT_NE(info.find("Pages:           2\n"), std::string::npos) << info;
        EXPECT_NE(info.find(c.size), std::string::npos) << info;
        EXPECT_EQ(r.Text(2).find("ページ") != std::string::npos, c.framed) << r.Text(2);
    }
}

TEST(SheetPrintWindow, AStoppedPdfPrintLeavesNoFile) {
    PdfRun r;
    ASSERT_TRUE(r.read);
    const model::SheetBookIndex book = r.MakeBook("平面図", 3, sheet_editor::kModeHeimenPreview);
    r.OpenWindow(book, sheet_editor::kModeHeimenPreview);
    r.form->show();
    // Typed when the bar shows page 2 of 4 steps: that step lets it through.
    QProgressBar* bar = r.form->findChild<QProgressBar*>("WaitBarPanel");
    QObject::connect(bar, &QProgressBar::valueChanged, [&r](int value) {
        if (value == 50)
            QCoreApplication::postEvent(r.form.get(),
                                        new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    });
    sheet_editor::PrintOut(r.form->Window(), book, 1, 3);
    ASSERT_EQ(r.prompt.shown.size(), 1u);
    EXPECT_EQ(r.prompt.shown[0].text, "stopped by the user\r\n処理を中止しました。");
    EXPECT_FALSE(fs::exists(r.pdf));
    EXPECT_EQ(r.access.Printer().printerState(), QPrinter::Idle);
}

// A recording printer lent to the window.
struct RecordingRun : BookRun {
    RecordingRun() {
        plugins.Lend<print::PrinterAccess>(&printer);
        plugins.Lend<print::SheetPrinter>(&device);
    }
    print_testing::FakePrinter printer;
    print_testing::FakeSheetPrinter device{printer, plan.sheet};
};

TEST(SheetPrintWindow, EscapeWhilePageTwoPrintsThrowsTheJobAway) {
    RecordingRun r;
    const model::SheetBookIndex book = r.MakeBook("平面図", 5, sheet_editor::kModeHeimenPreview);
    r.OpenWindow(book, sheet_editor::kModeHeimenPreview);
    r.form->show();
    r.printer.orientation = 2;
    r.device.onStart = [&r] {
        r.printer.orientation = 1;
        r.device.colorMode = 1;
        r.device.printQuality = 300;
    };
    std::string stopping;
    r.device.onPageEnd = [&r, &stopping](int page) {
        // Typed as page 2 begins: page 2's progress step lets it through.
        if (page == 1)
            QCoreApplication::postEvent(r.form.get(),
                                        new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
        if (page == 2) stopping = r.form->findChild<QLabel*>("WaitMsgPanel")->text().toStdString();
    };
    sheet_editor::PrintOut(r.form->Window(), book, 1, 5);
    EXPECT_EQ(r.device.pages, (std::vector<SheetLayerIndex>{r.pages[0], r.pages[1]}));
    EXPECT_TRUE(r.device.aborted);
    EXPECT_FALSE(r.device.ended);
    EXPECT_EQ(stopping, "中止しています．．．");
    ASSERT_EQ(r.prompt.shown.size(), 1u);
    EXPECT_EQ(r.prompt.shown[0].text, "stopped by the user\r\n処理を中止しました。");
    EXPECT_EQ(r.printer.orientation, 2);
    EXPECT_EQ(r.device.colorMode, 2);
    EXPECT_EQ(r.device.printQuality, 600);
    EXPECT_EQ(model::GetCurSheetLayer(r.plan.sheet), r.pages[0]);

    // A whole print leaves the bar at 5 of 6 and no clip behind.
    r.device.onPageEnd = nullptr;
    r.device.pages.clear();
    r.device.log.Clear();
    sheet_editor::PrintOut(r.form->Window(), book, 1, 5);
    EXPECT_EQ(r.device.pages.size(), 5u);
    EXPECT_TRUE(r.device.ended);
    EXPECT_EQ(r.form->findChild<QProgressBar*>("WaitBarPanel")->value(), 83);
    EXPECT_FALSE(r.device.canvas.GetClipRgn());
}

}  // namespace

namespace {

TEST(SheetPrintWindow, ThePointerIsTheHourglassWhileThePagesPrint) {
    RecordingRun r;
    const model::SheetBookIndex book = r.MakeBook("平面図", 2, sheet_editor::kModeHeimenPreview);
    r.OpenWindow(book, sheet_editor::kModeHeimenPreview);
    r.form->show();
    std::vector<bool> hourglass;
    r.device.onPageEnd = [&hourglass](int) {
        const QCursor* shown = QApplication::overrideCursor();
        hourglass.push_back(shown != nullptr && shown->shape() == Qt::WaitCursor);
    };
    sheet_editor::PrintOut(r.form->Window(), book, 1, 2);
    EXPECT_EQ(hourglass, (std::vector<bool>{true, true}));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
