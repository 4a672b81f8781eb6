// The Qt printer as printing's logic sees it: without a print queue, Qt's PDF printer, whose paper
// and printable area follow what is set on it.
#include "print/forms/qt_printer_access.h"

#include <gtest/gtest.h>

#include <QPrinterInfo>

#include "print/printer_info.h"
#include "sheet/engine/sheet_paper.h"
#include "support/gui_app.h"
#include "support/scripted_prompt.h"
#include "support/temp_dir.h"

namespace {

TEST(QtPrinterAccess, WithoutAQueueThePdfPrinterAnswersWithItsPaper) {
    testing_support::GuiApp gui;
    if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "a print queue is installed";
    testing_support::TempDir dir;
    print::QtPrinterAccess printer(dir / "out.pdf");
    ASSERT_TRUE(printer.HasPrinter());
    EXPECT_EQ(printer.Printer().outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(printer.Printer().outputFileName().toStdString(), (dir / "out.pdf").string());

    ASSERT_TRUE(printer.SetPaperSize(9));
    ASSERT_TRUE(printer.SetOrientation(sheet::kPaperLandscape));
    EXPECT_EQ(printer.PaperSize(), 9);
    EXPECT_EQ(printer.Orientation(), sheet::kPaperLandscape);
    float width = 0, height = 0;
    EXPECT_FALSE(print::GetPaperSize(&printer, width, height));
    EXPECT_EQ(width, 16838);
    EXPECT_EQ(height, 11906);

    printer.Printer().setResolution(600);
    const std::optional<print::PrinterPixels> px = printer.Pixels();
    ASSERT_TRUE(px);
    const std::optional<print::TwipsPerPixel> tpp = printer.PixelTwips();
    ASSERT_TRUE(tpp);
    EXPECT_DOUBLE_EQ(tpp->x, 2.4);
    // The printable area lies on the paper, its offsets inside the page margins Qt keeps.
    testing_support::ScriptedPrompt prompt;
    print::PrintRun run;
    const print::PrintableArea a = print::GetPrintableArea(run, &printer, prompt);
    EXPECT_TRUE(prompt.shown.empty());
    EXPECT_GE(a.left, 0);
    EXPECT_GE(a.top, 0);
    EXPECT_LE(a.right, width + 1);
    EXPECT_LE(a.bottom, height + 1);
    EXPECT_GT(a.right - a.left, width / 2);

    // A paper the platform does not know is refused, and the printer keeps its own.
    EXPECT_FALSE(printer.SetPaperSize(256));
    EXPECT_EQ(printer.PaperSize(), 9);
}

}  // namespace
