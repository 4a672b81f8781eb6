/*
 * Checks the paper setup strings that books store, a paper code followed by one orientation digit,
 * and their exchange with a printer. A fake printer keeps its current size and orientation, counts
 * the set calls and can refuse one size. The exchange test is one sequence on a single store and
 * printer, so each step starts from what the previous one left.
 */
#include "sheet/engine/sheet_paper.h"

#include <gtest/gtest.h>

#include "sheet/engine/sheet_books.h"

namespace {

using namespace sheet;

class FakePrinter : public PaperPrinter {
  public:
    int16_t size = 9;
    int16_t orientation = kPaperPortrait;
    int16_t refusedSize = -1;
    int sets = 0;

    int16_t PaperSize() const override { return size; }
    int16_t Orientation() const override { return orientation; }
    bool SetPaperSize(int16_t code) override {
        ++sets;
        // A refused call is still counted but leaves the size as it was.
        if (code == refusedSize) return false;
        size = code;
        return true;
    }
    bool SetOrientation(int16_t o) override {
        ++sets;
        orientation = o;
        return true;
    }
};

TEST(SheetPaper, SetupNames) {
    struct Case {
        const char* setup;
        const char* name;
    } cases[] = {
        {"0091", "A4、210 x 297 mm 縦"},
        {"0082", "A3、297 x 420 mm 横"},
        {"2561", "ユーザ定義 縦"},
        {"0101", "未知の用紙 縦"},
        {"0093", "A4、210 x 297 mm"},
        {"25601", "未知の用紙 縦"},  // code 2560 whole, not 256
        {"0411", "ドイツ リーガル ファンフォールド、8 1/2 x 13 インチ 縦"},
        {"", ""},
        {"x1", "未知の用紙 縦"},
    };
    for (const Case& c : cases) EXPECT_EQ(GetPaperSetupName(c.setup), c.name) << c.setup;
}

TEST(SheetPaper, BooksAndThePrinterKeepInStep) {
    model::SheetStore s;
    model::SheetBookIndex book = GetSheetBook(s, "平面図");
    FakePrinter printer;
    printer.size = 1000;
    printer.orientation = kPaperLandscape;
    SyncSheetBookPaper(s, book, PaperSync::StoreFromPrinter, printer);
    EXPECT_EQ(SheetBookAt(s, book).PaperSetup, "10002");

    printer.size = 8;
    printer.orientation = kPaperPortrait;
    SyncSheetBookPaper(s, book, PaperSync::ApplyToPrinter, printer);
    EXPECT_EQ(printer.size, 1000);  // four digits read back whole
    EXPECT_EQ(printer.orientation, kPaperLandscape);

    printer.sets = 0;
    // The printer already has 1000 and landscape from the step before, so applying again must make
    // no set call.
    SyncSheetBookPaper(s, book, PaperSync::ApplyToPrinter, printer);
    EXPECT_EQ(printer.sets, 0);

    SheetBookAt(s, book).PaperSetup = "0121";
    printer.refusedSize = 12;
    SyncSheetBookPaper(s, book, PaperSync::ApplyToPrinter, printer);
    // Code 12 is refused, so the size stays 1000, while the last digit, 1, still turns the printer
    // to portrait.
    EXPECT_EQ(printer.size, 1000);
    EXPECT_EQ(printer.orientation, kPaperPortrait);

    SyncSheetBookPaper(s, model::kNoSheetBook, PaperSync::StoreFromPrinter, printer);
    EXPECT_EQ(FormatPaperSetup(9, kPaperPortrait), "0091");
}

}  // namespace
