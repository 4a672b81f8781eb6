/*
 * Shows the print and page set-up dialogs for a sheet and runs its print jobs on a QPrinter.
 * QtSheetPrinter takes that printer from the attached access object and hands it to the free
 * dialog functions or to a new QtPrintJob. A job first turns a PDF printer's output to a temporary
 * file, then builds the canvas the caller draws on. End moves the finished PDF to the chosen file,
 * Abort leaves it in the temporary folder, and both put the printer's own file name back.
 */
#include "print/forms/qt_sheet_printer.h"

#include <QApplication>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPageSize>
#include <QPrintDialog>
#include <QTemporaryDir>
#include <QWidget>
#include <filesystem>
#include <optional>

#include "platform/forms/canvas_printer.h"
#include "print/print_file.h"

namespace print {
namespace {

// A PDF job is written into a folder of the run's own and put at the printer's file when it ends;
// the printer keeps that file's name throughout for its dialog.
class PdfRedirect {
  public:
    explicit PdfRedirect(QPrinter& printer) : printer_(printer) {
        // target_ stays empty for a native printer, for a PDF printer without a file name and when
        // the folder fails; Place and Restore then have nothing to do.
        if (printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty()) return;
        if (!folder_.isValid()) {
            failure_ = "no folder for the print job: " + folder_.errorString().toStdString();
            return;
        }
        target_ = printer.outputFileName().toStdString();
        printer.setOutputFileName(folder_.filePath(QStringLiteral("job.pdf")));
    }
    ~PdfRedirect() { Restore(); }
    PdfRedirect(const PdfRedirect&) = delete;
    PdfRedirect& operator=(const PdfRedirect&) = delete;

    const std::string& Failure() const { return failure_; }
    // The job's file put in place once the printer has ended it.
    platform::Status Place() {
        if (!target_) return {};
        // Both paths are taken before Restore, which gives the printer its old name back and
        // clears target_.
        const std::filesystem::path written = printer_.outputFileName().toStdString();
        const std::filesystem::path target = *target_;
        Restore();
        return PlacePrintedPdf(written, target);
    }
    void Restore() {
        // Clearing target_ below makes a second call do nothing, so End, Abort and the destructor
        // may each call it.
        if (!target_) return;
        printer_.setOutputFileName(QString::fromStdString(target_->string()));
        target_.reset();
    }

  private:
    QPrinter& printer_;
    // Deletes itself with its contents when the job is destroyed, so a job.pdf that was not placed
    // goes with it.
    QTemporaryDir folder_;
    std::optional<std::filesystem::path> target_;
    std::string failure_;
};

class QtPrintJob final : public PrintJob {
  public:
    explicit QtPrintJob(QPrinter& printer) : printer_(printer), redirect_(printer), canvas_(printer) {}
    ~QtPrintJob() override {
        if (!done_) Abort();
    }
    QtPrintJob(const QtPrintJob&) = delete;
    QtPrintJob& operator=(const QtPrintJob&) = delete;

    platform::Canvas& Canvas() override { return canvas_; }
    void NewPage() override { canvas_.NewPage(); }
    platform::Status End() override {
        done_ = true;
        // Read before EndDoc, because an ended printer is no longer Active and a job that never
        // started would look the same as a finished one.
        const bool opened = printer_.printerState() == QPrinter::Active;
        canvas_.EndDoc();
        if (!opened || printer_.printerState() == QPrinter::Error) {
            redirect_.Restore();
            return platform::Error{"the printer did not take the job"};
        }
        return redirect_.Place();
    }
    void Abort() override {
        done_ = true;
        // When abort() refuses, the printer is still Active and the second branch ends the
        // document; a printer that is not Active gets no EndDoc.
        if (printer_.printerState() == QPrinter::Active && printer_.abort()) {
            canvas_.EndDoc();
        } else if (printer_.printerState() == QPrinter::Active) {
            // Qt's PDF writer cannot take a job back: the file it ends stays in the job's folder.
            canvas_.EndDoc();
        }
        redirect_.Restore();
    }

    const std::string& Failure() const { return redirect_.Failure(); }

  private:
    QPrinter& printer_;
    // Declared before canvas_ so that the output name is already switched when the canvas is built
    // on the printer.
    PdfRedirect redirect_;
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
        // With pages 1 to 12 and currentPage 5, the dialog opens on the range 5 to 5 within limits
        // 1 to 12; with -1 it opens on all pages.
        if (currentPage != -1) {
            printer.setFromTo(currentPage, currentPage);
            dialog.setPrintRange(QAbstractPrintDialog::PageRange);
        } else {
            printer.setFromTo(fromPage, toPage);
            dialog.setPrintRange(QAbstractPrintDialog::AllPages);
        }
    }
    if (dialog.exec() != QDialog::Accepted) return false;
    // After a choice of all pages the caller's from and to stay as passed in; fromPage() is 0 when
    // no range is set.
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
    // The boxes are looked up by object name inside Qt's dialog, and one that is not found is
    // skipped.
    for (const char* name : {"leftMargin", "rightMargin", "topMargin", "bottomMargin", "unitCombo"})
        if (auto* box = dialog.findChild<QWidget*>(QLatin1String(name))) box->setEnabled(false);
    const bool confirmed = dialog.exec() == QDialog::Accepted;
    // Done after a cancel too, and in the unit read earlier, since the numbers in margins only
    // hold in that unit.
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
    // The results are dropped so that a refused orientation or paper does not keep the later
    // settings from being restored.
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
    auto job = std::make_unique<QtPrintJob>(p);
    if (!job->Failure().empty()) {
        job->Abort();
        return platform::Error{job->Failure()};
    }
    return std::unique_ptr<PrintJob>(std::move(job));
}

bool QtSheetPrinter::ShowSheetPrintDialog(uint32_t flags, int16_t& fromPage, int16_t& toPage,
                                          int16_t currentPage) {
    if (access_ == nullptr) return false;
    access_->ProposeFileName();
    // Qualified with print::, because the bare name would find this member function instead of the
    // free one.
    return print::ShowSheetPrintDialog(Owner(), access_->Printer(), flags, fromPage, toPage, currentPage);
}

bool QtSheetPrinter::ShowSheetPageSetup() {
    return access_ != nullptr && print::ShowSheetPageSetup(Owner(), access_->Printer());
}

}  // namespace print
