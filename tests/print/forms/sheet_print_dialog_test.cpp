// Qt's print and page set-up dialogs on the PDF printer, driven by the test: the range offered and
// preselected, the range or all pages chosen, a cancel; the page set-up's orientation staying on the
// printer with its margins.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QPageLayout>
#include <QPrintDialog>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <functional>

#include "print/forms/qt_sheet_printer.h"
#include "support/temp_dir.h"
#include "support/widget_app.h"

namespace {

// Runs `act` on the modal dialog once it shows.
void WhenShown(std::function<void(QDialog&)> act) {
    // A zero-delay shot waits for an event loop, and the next one to run is the modal dialog's
    // own, so this must be called before the blocking call that opens the dialog. `act` is
    // captured by copy because this function has returned by then.
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        act(*dialog);
    });
}

// Sends the output to a file in the test's own directory, so no installed printer is needed. Keep
// `access` alive while the reference is in use.
QPrinter& PdfPrinter(print::QtPrinterAccess& access, const testing_support::TempDir& dir) {
    QPrinter& printer = access.Printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString((dir / "out.pdf").string()));
    return printer;
}

TEST(SheetPrintDialog, OffersTheBookWithTheWorkPageChosen) {
    testing_support::WidgetApp app;
    testing_support::TempDir dir;
    print::QtPrinterAccess access;
    QPrinter& printer = PdfPrinter(access, dir);
    const uint32_t flags = print::kPdPageNums | print::kPdNoSelection | print::kPdHidePrintToFile;

    struct Seen {
        bool range = false;
        int from = 0;
        int to = 0;
        int min = 0;
        int max = 0;
    } seen;
    // Only reads the dialog; the handler calling it must still accept or reject, or the call that
    // opened the dialog does not return.
    const auto look = [&seen](QDialog& d) {
        auto* dialog = qobject_cast<QPrintDialog*>(&d);
        ASSERT_NE(dialog, nullptr);
        seen.range = dialog->printRange() == QAbstractPrintDialog::PageRange;
        seen.from = dialog->fromPage();
        seen.to = dialog->toPage();
        seen.min = dialog->minPage();
        seen.max = dialog->maxPage();
        EXPECT_FALSE(dialog->testOption(QAbstractPrintDialog::PrintSelection));
    };

    // As preselected: page 2 alone.
    int16_t from = 1, to = 3;
    WhenShown([&](QDialog& d) {
        look(d);
        d.accept();
    });
    // `from` and `to` go in as the offered range, 1 to 3, and come back as the chosen one, here 2
    // to 2, so each round has to set them again.
    ASSERT_TRUE(print::ShowSheetPrintDialog(nullptr, printer, flags, from, to, 2));
    EXPECT_TRUE(seen.range);
    EXPECT_EQ(seen.from, 2);
    EXPECT_EQ(seen.to, 2);
    EXPECT_EQ(seen.min, 1);
    EXPECT_EQ(seen.max, 3);
    EXPECT_EQ(from, 2);
    EXPECT_EQ(to, 2);

    // All pages chosen in the dialog.
    from = 1, to = 3;
    WhenShown([&](QDialog& d) {
        // The button is looked up by the object name it has inside Qt's own dialog.
        auto* all = d.findChild<QRadioButton*>("printAll");
        ASSERT_NE(all, nullptr);
        all->click();
        d.accept();
    });
    ASSERT_TRUE(print::ShowSheetPrintDialog(nullptr, printer, flags, from, to, 2));
    EXPECT_EQ(from, 1);
    EXPECT_EQ(to, 3);

    // No current page: all pages preselected.
    WhenShown([&](QDialog& d) {
        look(d);
        d.accept();
    });
    from = 1, to = 1;
    // With -1 for the work page the dialog opens on all pages, so a book of one page comes back as
    // 1 to 1.
    ASSERT_TRUE(print::ShowSheetPrintDialog(nullptr, printer, flags, from, to, -1));
    EXPECT_FALSE(seen.range);
    EXPECT_EQ(from, 1);
    EXPECT_EQ(to, 1);

    // A cancel keeps the range.
    from = 1, to = 3;
    WhenShown([](QDialog& d) { d.reject(); });
    // Page 2 was passed as the work page, so an unchanged 1 to 3 shows that the cancel wrote
    // nothing back.
    EXPECT_FALSE(print::ShowSheetPrintDialog(nullptr, printer, flags, from, to, 2));
    EXPECT_EQ(from, 1);
    EXPECT_EQ(to, 3);
}

TEST(SheetPrintDialog, ThePageSetUpKeepsWhatItChoseAndTheMargins) {
    testing_support::WidgetApp app;
    testing_support::TempDir dir;
    print::QtPrinterAccess access;
    QPrinter& printer = PdfPrinter(access, dir);
    // Starting from landscape makes the click on portrait a real change; the margins are copied
    // before it for the comparison.
    printer.setPageOrientation(QPageLayout::Landscape);
    const QMarginsF margins = printer.pageLayout().margins();

    WhenShown([](QDialog& d) {
        auto* portrait = d.findChild<QRadioButton*>("portrait");
        ASSERT_NE(portrait, nullptr);
        portrait->click();
        d.accept();
    });
    ASSERT_TRUE(print::ShowSheetPageSetup(nullptr, printer));
    EXPECT_EQ(access.PaperOrientation(), 1);
    EXPECT_EQ(printer.pageLayout().margins(), margins);

    WhenShown([](QDialog& d) {
        if (auto* landscape = d.findChild<QRadioButton*>("landscape")) landscape->click();
        d.reject();
    });
    EXPECT_FALSE(print::ShowSheetPageSetup(nullptr, printer));
}

}  // namespace
