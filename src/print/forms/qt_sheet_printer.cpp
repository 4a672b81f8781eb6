#include "print/forms/qt_sheet_printer.h"

#include <QApplication>
#include <QFile>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPageSize>
#include <QPrintDialog>
#include <QWidget>

#include "platform/forms/canvas_printer.h"

namespace print {
namespace {

class QtPrintJob final : public PrintJob {
  public:
    explicit QtPrintJob(QPrinter& printer) : printer_(printer), canvas_(printer) {}
    ~QtPrintJob() override {
        if (!done_) Abort();
    }
    QtPrintJob(const QtPrintJob&) = delete;
    QtPrintJob& operator=(const QtPrintJob&) = delete;

    platform::Canvas& Canvas() override { return canvas_; }
    void NewPage() override { canvas_.NewPage(); }
    platform::Status End() override {
        done_ = true;
        const bool opened = printer_.printerState() == QPrinter::Active;
        canvas_.EndDoc();
        if (!opened || printer_.printerState() == QPrinter::Error) {
            DropFile();
            return platform::Error{"the printer did not take the job"};
        }
        return {};
    }
    void Abort() override {
        done_ = true;
        if (printer_.printerState() != QPrinter::Active) return;
        if (printer_.abort()) {
            canvas_.EndDoc();
            return;
        }
        // Qt's PDF writer cannot take a job back: the file it ends is removed.
        canvas_.EndDoc();
        DropFile();
    }

  private:
    void DropFile() {
        if (printer_.outputFormat() == QPrinter::PdfFormat && !printer_.outputFileName().isEmpty())
            QFile::remove(printer_.outputFileName());
    }

    QPrinter& printer_;
    platform::PrinterCanvas canvas_;
    bool done_ = false;
};

QWidget* Owner() {
    return QApplication::activeWindow();
}

}  // namespace

bool ShowSheetPrintDialog(QWidget* owner, QPrinter& printer, uint32_t flags, int16_t& fromPage,
                          int16_t& toPage, int16_t currentPage) {
    if (!printer.isValid()) return false;
    QPrintDialog dialog(&printer, owner);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, (flags & kPdNoSelection) == 0);
    dialog.setOption(QAbstractPrintDialog::PrintToFile,
                     printer.outputFormat() == QPrinter::PdfFormat || (flags & kPdHidePrintToFile) == 0);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    const bool ranges = (flags & (kPdPrintSetup | kPdNoPageNums)) == 0;
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, ranges);
    if (ranges) {
        dialog.setMinMax(fromPage, toPage);
        if (currentPage != -1) {
            printer.setFromTo(currentPage, currentPage);
            dialog.setPrintRange(QAbstractPrintDialog::PageRange);
        } else {
            printer.setFromTo(fromPage, toPage);
            dialog.setPrintRange(QAbstractPrintDialog::AllPages);
        }
    }
    if (dialog.exec() != QDialog::Accepted) return false;
    if (ranges && printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        fromPage = static_cast<int16_t>(printer.fromPage());
        toPage = static_cast<int16_t>(printer.toPage());
    }
    return true;
}

bool ShowSheetPageSetup(QWidget* owner, QPrinter& printer) {
    if (!printer.isValid()) return false;
    // The margins are not the dialog's to set: the sheet lies on the printable area as it is.
    const QMarginsF margins = printer.pageLayout().margins();
    const QPageLayout::Unit unit = printer.pageLayout().units();
    QPageSetupDialog dialog(&printer, owner);
    for (const char* name : {"leftMargin", "rightMargin", "topMargin", "bottomMargin", "unitCombo"})
        if (auto* box = dialog.findChild<QWidget*>(QLatin1String(name))) box->setEnabled(false);
    const bool confirmed = dialog.exec() == QDialog::Accepted;
    printer.setPageMargins(margins, unit);
    return confirmed;
}

PrinterProperties QtSheetPrinter::Properties() const {
    if (access_ == nullptr) return {};
    const QPrinter& p = access_->Printer();
    return PrinterProperties{access_->PaperOrientation().value_or(0), access_->PaperCode().value_or(0),
                             static_cast<int16_t>(p.colorMode() == QPrinter::Color ? 2 : 1),
                             static_cast<int16_t>(p.resolution())};
}

void QtSheetPrinter::RestoreProperties(const PrinterProperties& saved) {
    if (access_ == nullptr) return;
    QPrinter& p = access_->Printer();
    if (p.printerState() == QPrinter::Active) return;
    static_cast<void>(access_->SetOrientation(saved.orientation));
    static_cast<void>(access_->SetPaperSize(saved.paperSize));
    if (saved.colorMode == 1 || saved.colorMode == 2)
        p.setColorMode(saved.colorMode == 2 ? QPrinter::Color : QPrinter::GrayScale);
    if (saved.printQuality > 0) p.setResolution(saved.printQuality);
}

platform::Result<std::unique_ptr<PrintJob>> QtSheetPrinter::StartJob() {
    if (access_ == nullptr || !access_->Printer().isValid())
        return platform::Error{"the printer cannot be opened"};
    QPrinter& p = access_->Printer();
    return std::unique_ptr<PrintJob>(std::make_unique<QtPrintJob>(p));
}

bool QtSheetPrinter::ShowSheetPrintDialog(uint32_t flags, int16_t& fromPage, int16_t& toPage,
                                          int16_t currentPage) {
    return access_ != nullptr &&
           print::ShowSheetPrintDialog(Owner(), access_->Printer(), flags, fromPage, toPage, currentPage);
}

bool QtSheetPrinter::ShowSheetPageSetup() {
    return access_ != nullptr && print::ShowSheetPageSetup(Owner(), access_->Printer());
}

}  // namespace print
