// The printer's reach, printable area and paper size with a fake printer.
#include "print/printer_info.h"

#include <gtest/gtest.h>

#include <string>

#include "fake_printer.h"
#include "support/scripted_prompt.h"

namespace {

using print_testing::FakePrinter;

// A printer that can be reached gives true and no prompt. One that is not present and a null
// pointer are treated alike: false, with a single error prompt that holds both lines of text.
TEST(CheckPrinter, AnUnreachablePrinterStopsWithTwoLines) {
    testing_support::ScriptedPrompt prompt;
    FakePrinter printer;
    EXPECT_TRUE(print::CheckPrinter(&printer, prompt));
    EXPECT_TRUE(prompt.shown.empty());
    printer.present = false;
    // Both entries are cast because a braced list in a range for needs one common type, which a
    // FakePrinter pointer and nullptr do not give.
    for (const print::PrinterAccess* p : {static_cast<const print::PrinterAccess*>(&printer),
                                          static_cast<const print::PrinterAccess*>(nullptr)}) {
        // Cleared on each turn so that the count below belongs to this pointer alone.
        prompt.shown.clear();
        EXPECT_FALSE(print::CheckPrinter(p, prompt));
        ASSERT_EQ(prompt.shown.size(), 1u);
        EXPECT_EQ(prompt.shown[0].text,
                  "プリンタにアクセスできません。\r\nプリンタが印刷可能か確認してください。");
        EXPECT_EQ(prompt.shown[0].icon, platform::PromptIcon::Error);
    }
}

TEST(GetPrintableArea, OffsetsAndSizesFromEachAxisOwnPixels) {
    struct Case {
        const char* what;
        // Horizontal offset, vertical offset, width and height, in pixels. The result holds edges
        // in twips, so right is left plus the width and bottom is top plus the height.
        print::PrinterPixels pixels;
        print::TwipsPerPixel twips;
        print::PrintableArea wanted;
    };
    // Height in the first row: 6814 * 2.4 = 16353.6, rounded to 16354. The second row reaches the
    // same twips from 3407 * 4.8, which fails if the axes are mixed up. In the last row only the
    // sizes are rounded: the offset stays 2.5, so right is 2.5 + 8 = 10.5 and bottom is 2.5 + 12 =
    // 14.5.
    const Case cases[] = {
        // 600 dpi: 2.4 twips per pixel, so 100 pixels of offset are 240 twips.
        {"600 dpi", {100, 100, 4760, 6814}, {2.4, 2.4}, {240, 240, 240 + 11424, 240 + 16354}},
        // 600 x 300 dpi: the height from the vertical pixels, the width from the horizontal ones.
        {"600 x 300 dpi", {100, 50, 4760, 3407}, {2.4, 4.8}, {240, 240, 240 + 11424, 240 + 16354}},
        // Sizes round to whole twips, halves to even: 2.5 x 3 = 7.5 -> 8, 2.5 x 5 = 12.5 -> 12.
        {"halves", {1, 1, 3, 5}, {2.5, 2.5}, {2.5f, 2.5f, 10.5f, 14.5f}},
    };
    for (const Case& c : cases) {
        testing_support::ScriptedPrompt prompt;
        print::PrintRun run;
        FakePrinter printer;
        printer.pixels = c.pixels;
        printer.twips = c.twips;
        const print::PrintableArea a = print::GetPrintableArea(run, &printer, prompt);
        EXPECT_FLOAT_EQ(a.left, c.wanted.left) << c.what;
        EXPECT_FLOAT_EQ(a.top, c.wanted.top) << c.what;
        EXPECT_FLOAT_EQ(a.right, c.wanted.right) << c.what;
        EXPECT_FLOAT_EQ(a.bottom, c.wanted.bottom) << c.what;
        EXPECT_TRUE(prompt.shown.empty()) << c.what;
    }
}

TEST(GetPrintableArea, ARunOfFailuresWarnsOnceAndASuccessArmsTheWarningAgain) {
    testing_support::ScriptedPrompt prompt;
    // The run carries the flag that the warning was shown, so it has to be the same object across
    // all the calls of this test.
    print::PrintRun run;
    FakePrinter printer;
    printer.pixels.reset();
    // Every failing call returns an area of zeros, but only the first of the three shows a prompt.
    for (int i = 0; i < 3; ++i) {
        const print::PrintableArea a = print::GetPrintableArea(run, &printer, prompt);
        EXPECT_EQ(a.left, 0);
        EXPECT_EQ(a.top, 0);
        EXPECT_EQ(a.right, 0);
        EXPECT_EQ(a.bottom, 0);
    }
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, "プリンタにアクセスできません。");
    EXPECT_EQ(prompt.shown[0].icon, platform::PromptIcon::Warning);
    EXPECT_TRUE(run.PrintableAreaWarned);

    // A success clears the flag without a prompt, so the next failure warns again.
    printer.pixels = print::PrinterPixels{100, 100, 4760, 6814};
    EXPECT_EQ(print::GetPrintableArea(run, &printer, prompt).left, 240);
    EXPECT_FALSE(run.PrintableAreaWarned);
    // Missing twips per pixel count as a failure just as missing pixels do. This is the first
    // failure since the success, hence the second prompt.
    printer.twips.reset();
    print::GetPrintableArea(run, &printer, prompt);
    EXPECT_EQ(prompt.shown.size(), 2u);
    // No printer at all fails the same way.
    print::GetPrintableArea(run, nullptr, prompt);
    // Still two: the null printer continues the run of failures that the missing twips began.
    EXPECT_EQ(prompt.shown.size(), 2u);
}

TEST(GetPaperSize, ReportedSizeElseTheTableByCode) {
    // No paper has a negative size, so a value still at -1 shows that the function did not write
    // it.
    constexpr float kUntouched = -1;
    struct Case {
        const char* what;
        std::optional<print::PaperTwips> reported;
        std::optional<int16_t> code;
        std::optional<int16_t> orientation;
        // False does not mean that no size was found. A printer that reports its size gives false
        // with both values filled in, and so does a table size whose orientation cannot be read;
        // true with unchanged values is possible too, for a code without a row.
        bool result;
        float width;
        float height;
    };
    // In landscape the table's two sizes are exchanged, and the former width is rounded to whole
    // twips on the way: A4 of 11905.51 x 16837.80 becomes 16837.80 x 11906. A size the printer
    // reports is taken as it is, whatever the orientation.
    const Case cases[] = {
        {"a reporting printer", print::PaperTwips{11906, 16838}, 9, 1, false, 11906, 16838},
        {"a reporting printer, landscape", print::PaperTwips{16838, 11906}, 9, 2, false, 16838, 11906},
        {"A4 from the table", std::nullopt, 9, 1, true, 11905.51f, 16837.80f},
        {"A4 from the table, landscape", std::nullopt, 9, 2, true, 16837.80f, 11906},
        {"C size", std::nullopt, 24, 1, false, kUntouched, kUntouched},
        {"D size", std::nullopt, 25, 1, false, kUntouched, kUntouched},
        {"E size", std::nullopt, 26, 2, false, kUntouched, kUntouched},
        {"user-defined", std::nullopt, 256, 1, false, kUntouched, kUntouched},
        {"A4 small has no row", std::nullopt, 10, 1, true, kUntouched, kUntouched},
        {"Executive as it always was", std::nullopt, 7, 1, true, 10800, 15120},
        {"Envelope #12 as it always was", std::nullopt, 22, 1, true, 6480, 15840},
        {"B4 (JIS)", std::nullopt, 12, 1, true, 14173.23f, 20069.29f},
        {"no code to be had", std::nullopt, std::nullopt, 1, false, kUntouched, kUntouched},
        // The table's size is kept when the orientation cannot be read.
        {"no orientation to be had", std::nullopt, 9, std::nullopt, false, 11905.51f, 16837.80f},
    };
    for (const Case& c : cases) {
        FakePrinter printer;
        printer.reported = c.reported;
        printer.code = c.code;
        printer.orientation = c.orientation;
        float width = kUntouched, height = kUntouched;
        EXPECT_EQ(print::GetPaperSize(&printer, width, height), c.result) << c.what;
        // Wide enough for the rounding of a float, yet narrow enough to tell 11906 from 11905.51.
        EXPECT_NEAR(width, c.width, 0.01) << c.what;
        EXPECT_NEAR(height, c.height, 0.01) << c.what;
    }
}

TEST(GetPaperSize, ACodeWithoutARowExchangesTheUnchangedSizesInLandscape) {
    FakePrinter printer;
    printer.code = 10;
    printer.orientation = 2;
    // Two different sizes, so that the exchange can be seen. The old width 100.4 arrives in the
    // height as 100, while the old height moves over unchanged.
    float width = 100.4f, height = 200;
    EXPECT_TRUE(print::GetPaperSize(&printer, width, height));
    EXPECT_EQ(width, 200);
    EXPECT_EQ(height, 100);
}

}  // namespace
