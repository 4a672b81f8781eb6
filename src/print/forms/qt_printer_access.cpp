/*
 * Chooses a printer on first need and answers questions about its paper, printable area and
 * resolution. The queries go through HasPrinter, which itself triggers the choice, and give
 * nullopt when the printer is not valid. The setters change that same QPrinter, so later queries
 * report the new layout.
 */
#include "print/forms/qt_printer_access.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <cmath>

#include "platform/user_folders.h"
#include "print/print_file.h"

namespace print {
namespace {

// The reported documents folder may not exist on disk, so it is checked before use; the home
// folder stands in.
std::filesystem::path DocumentsFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents.toStdString();
    return platform::HomeFolder();
}

std::unique_ptr<QPrinter> CurrentPrinter(const std::filesystem::path& pdfFile) {
    QPrinterInfo queue = QPrinterInfo::defaultPrinter();
    if (queue.isNull()) {
        const QList<QPrinterInfo> queues = QPrinterInfo::availablePrinters();
        if (!queues.isEmpty()) queue = queues.front();
    }
    if (!queue.isNull()) return std::make_unique<QPrinter>(queue, QPrinter::HighResolution);
    auto pdf = std::make_unique<QPrinter>(QPrinter::HighResolution);
    pdf->setOutputFormat(QPrinter::PdfFormat);
    if (!pdfFile.empty()) pdf->setOutputFileName(QString::fromStdString(pdfFile.string()));
    return pdf;
}

}  // namespace

QtPrinterAccess::QtPrinterAccess(std::filesystem::path pdfFile) : pdfFile_(std::move(pdfFile)) {}

QtPrinterAccess::~QtPrinterAccess() = default;

// printer_ must be filled before ProposeFileName runs, since that calls Printer() again and would
// otherwise recurse without end.
QPrinter& QtPrinterAccess::Printer() const {
    if (!printer_) {
        printer_ = CurrentPrinter(pdfFile_);
        ProposeFileName();
    }
    return *printer_;
}

void QtPrinterAccess::ProposeFileName() const {
    QPrinter& p = Printer();
    const std::filesystem::path plan = planFile_ ? planFile_() : std::filesystem::path();
    // Without a plan file the document name stays as it is.
    if (plan.has_stem()) p.setDocName(QString::fromStdString(plan.stem().string()));
    if (p.outputFormat() != QPrinter::PdfFormat || !pdfFile_.empty()) return;
    // proposed_ holds the last name set here. A differing name came from elsewhere and is kept; an
    // equal one may be replaced when the plan changes.
    if (!p.outputFileName().isEmpty() && p.outputFileName() != proposed_) return;
    proposed_ = QString::fromStdString(DefaultPrintFile(plan, DocumentsFolder()).string());
    p.setOutputFileName(proposed_);
}

bool QtPrinterAccess::HasPrinter() const {
    return Printer().isValid();
}

// Page sizes without a Windows equivalent give 0.
std::optional<int16_t> QtPrinterAccess::PaperCode() const {
    if (!HasPrinter()) return std::nullopt;
    return static_cast<int16_t>(Printer().pageLayout().pageSize().windowsId());
}

std::optional<int16_t> QtPrinterAccess::PaperOrientation() const {
    if (!HasPrinter()) return std::nullopt;
    return Printer().pageLayout().orientation() == QPageLayout::Landscape ? sheet::kPaperLandscape
                                                                          : sheet::kPaperPortrait;
}

std::optional<PaperTwips> QtPrinterAccess::PaperSizeTwips() const {
    if (!HasPrinter()) return std::nullopt;
    // Millimetres, which the page sizes are defined in; their points are rounded.
    const QRectF mm = Printer().pageLayout().fullRect(QPageLayout::Millimeter);
    if (mm.isEmpty()) return std::nullopt;
    // An inch is 1440 twips or 25.4 mm, so A4's 210 by 297 mm becomes 11906 by 16838.
    return PaperTwips{static_cast<int32_t>(std::lround(mm.width() * 1440 / 25.4)),
                      static_cast<int32_t>(std::lround(mm.height() * 1440 / 25.4))};
}

std::optional<PrinterPixels> QtPrinterAccess::Pixels() const {
    if (!HasPrinter()) return std::nullopt;
    const QPrinter& p = Printer();
    // The rectangle is in device pixels, and its x and y are the left and top margins measured
    // from the paper's edge.
    const QRect paint = p.pageLayout().paintRectPixels(p.resolution());
    if (paint.isEmpty()) return std::nullopt;
    return PrinterPixels{paint.x(), paint.y(), paint.width(), paint.height()};
}

std::optional<TwipsPerPixel> QtPrinterAccess::PixelTwips() const {
    if (!HasPrinter() || Printer().resolution() <= 0) return std::nullopt;
    // At 600 dots per inch a pixel is 2.4 twips, the same in both directions.
    const double twips = 1440.0 / Printer().resolution();
    return TwipsPerPixel{twips, twips};
}

bool QtPrinterAccess::SetPaperSize(int16_t code) {
    // A code unknown to Qt maps to Custom and is refused, leaving the paper unchanged.
    const QPageSize::PageSizeId id = QPageSize::id(code);
    if (!HasPrinter() || id == QPageSize::Custom) return false;
    return Printer().setPageSize(QPageSize(id));
}

// Values other than the two sheet constants are refused rather than taken as portrait.
bool QtPrinterAccess::SetOrientation(int16_t orientation) {
    if (!HasPrinter() || (orientation != sheet::kPaperPortrait && orientation != sheet::kPaperLandscape))
        return false;
    return Printer().setPageOrientation(orientation == sheet::kPaperLandscape ? QPageLayout::Landscape
                                                                              : QPageLayout::Portrait);
}

}  // namespace print
