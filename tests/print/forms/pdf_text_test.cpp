// Texts printed through a print job onto Qt's PDF printer read back by poppler's pdftotext as they
// were drawn: kanji that the CJK faces share with radicals and compatibility ideographs, and a digit
// after Latin letters, in each face the program prints with.
#include <gtest/gtest.h>

#include <QPageLayout>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "print/forms/qt_printer_access.h"
#include "print/forms/qt_sheet_printer.h"
#include "support/gui_app.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace {

TEST(PdfText, APrintedPdfReadsBackAsDrawn) {
    testing_support::GuiApp gui;
    testing_support::TempDir dir;
    const std::filesystem::path pdf = dir / "texts.pdf";
    print::QtPrinterAccess access(pdf);
    access.Printer().setOutputFormat(QPrinter::PdfFormat);
    access.Printer().setOutputFileName(QString::fromStdString(pdf.string()));
    print::QtSheetPrinter printer;
    printer.Attach(&access);
    platform::Result<std::unique_ptr<print::PrintJob>> job = printer.StartJob();
    ASSERT_TRUE(job);
    platform::Canvas& canvas = job.value()->Canvas();
    int32_t y = 1000;
    const std::vector<const char*> faces{"ＭＳ ゴシック", "ＭＳ Ｐゴシック", "ＭＳ 明朝", "ＭＳ Ｐ明朝"};
    for (const char* face : faces) {
        platform::CanvasFont font;
        font.name = face;
        font.size = 12;
        canvas.SetFont(font);
        for (const char* text : {"平面図 玄関 子供室 見本", "LDK6帖 和室4.5帖 洋室1"}) {
            canvas.TextOut(1000, y, text);
            y += 600;
        }
    }
    ASSERT_TRUE(job.value()->End());
    const std::string text = testing_support::RunProgram({"pdftotext", pdf.string(), "-"});
    // Each line once in each face.
    for (const std::string drawn : {"平面図 玄関 子供室 見本", "LDK6帖 和室4.5帖 洋室1"}) {
        size_t found = 0;
        for (size_t at = text.find(drawn); at != std::string::npos; at = text.find(drawn, at + 1)) ++found;
        EXPECT_EQ(found, faces.size()) << drawn << " in\n" << text;
    }
}

}  // namespace
