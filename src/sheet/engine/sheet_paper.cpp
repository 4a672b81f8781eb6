/*
 * Keeps a paper code and an orientation in one short string and moves them between a book and the
 * printer. The last character is the orientation and everything before it the code, so writing and
 * reading agree only while the orientation is a single digit. A part that cannot be read as a
 * number yields no value: the display name then falls back to the unknown-paper text, and applying
 * leaves that printer setting alone.
 */
#include "sheet/engine/sheet_paper.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <optional>
#include <utility>

#include "sheet/engine/sheet_books.h"

namespace sheet {
namespace {

// The codes have gaps (no 10, and 256 follows 41), so the table is searched by code, not indexed.
// The array length must equal the number of rows: spare elements would be filled with code 0 and
// an empty name, and code 0 would then match them.
constexpr std::array<std::pair<int16_t, std::string_view>, 41> kPaperNames{{
    {1, "レター、8 1/2 x 11 インチ"},
    {2, "レター スモール、8 1/2 x 11 インチ"},
    {3, "タブロイド、11 x 17 インチ"},
    {4, "レジャー、17 x 11 インチ"},
    {5, "リーガル、8 1/2 x 14 インチ"},
    {6, "ステートメント、5 1/2 x 8 1/2 インチ"},
    {7, "エグゼクティブ、7 1/2 x 10 1/2 インチ"},
    {8, "A3、297 x 420 mm"},
    {9, "A4、210 x 297 mm"},
    {11, "A5、148 x 210 mm"},
    {12, "B4、250 x 354 mm"},
    {13, "B5、182 x 257 mm"},
    {14, "フォリオ、8 1/2 x 13 インチ"},
    {15, "クォート、215 x 275 mm"},
    {16, "10 x 14 インチ"},
    {17, "11 x 17 インチ"},
    {18, "ノート、8 1/2 x 11 インチ"},
    {19, "封筒 #9、3 7/8 x 8 7/8 インチ"},
    {20, "封筒 #10、4 1/8 x 9 1/2 インチ"},
    {21, "封筒 #11、4 1/2 x 10 3/8 インチ"},
    {22, "封筒 #12、4 1/2 x 11 インチ"},
    {23, "封筒 #14、5 x 11 1/2 インチ"},
    {24, "C サイズ シート"},
    {25, "D サイズ シート"},
    {26, "E サイズ シート"},
    {27, "封筒 DL、110 x 220 mm"},
    {28, "封筒 C5、162 x 229 mm"},
    {29, "封筒 C3、324 x 458 mm"},
    {30, "封筒 C4、229 x 324 mm"},
    {31, "封筒 C6、114 x 162 mm"},
    {32, "封筒 C65、114 x 229 mm"},
    {33, "封筒 B4、250 x 353 mm"},
    {34, "封筒 B5、176 x 250 mm"},
    {35, "封筒 B6、176 x 125 mm"},
    {36, "封筒、110 x 230 mm"},
    {37, "封筒 Monarch、3 7/8 x 7 1/2 インチ"},
    {38, "封筒、3 5/8 x 6 1/2 インチ"},
    {39, "U.S. スタンダード ファンフォールド、14 7/8 x 11 インチ"},
    {40, "ドイツ スタンダード ファンフォールド、8 1/2 x 12 インチ"},
    {41, "ドイツ リーガル ファンフォールド、8 1/2 x 13 インチ"},
    {256, "ユーザ定義"},
}};
constexpr std::string_view kUnknownPaper = "未知の用紙";

std::optional<int16_t> ReadNumber(std::string_view digits) {
    int16_t v = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
    // The whole text must be consumed, so "12a" is rejected, as are blanks and values beyond
    // int16_t. Leading zeros are accepted: "009" reads as 9.
    if (digits.empty() || ec != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    return v;
}

// Everything before the orientation digit, so that codes of four or more digits read back whole.
std::optional<int16_t> SetupPaperCode(std::string_view setup) {
    if (setup.empty()) return std::nullopt;
    // "0091" gives "009", code 9, and "02561" gives 256. A set-up of one character leaves nothing
    // to read here and has an orientation only.
    return ReadNumber(setup.substr(0, setup.size() - 1));
}

std::optional<int16_t> SetupOrientation(std::string_view setup) {
    if (setup.empty()) return std::nullopt;
    return ReadNumber(setup.substr(setup.size() - 1));
}

std::string_view PaperName(std::optional<int16_t> code) {
    for (const auto& [c, name] : kPaperNames) {
        // An absent code equals no table entry, so an unreadable set-up ends at the unknown-paper
        // name too.
        if (code == c) return name;
    }
    return kUnknownPaper;
}

void ApplySetup(std::string_view setup, PaperPrinter& printer) {
    // A book without a stored set-up leaves the printer as it is.
    if (setup.empty()) return;
    std::optional<int16_t> code = SetupPaperCode(setup);
    // Values the printer already has are not set again. The two parts are independent: "xx2" has
    // no readable code but still sets orientation 2.
    if (code && *code != printer.PaperSize()) printer.SetPaperSize(*code);
    std::optional<int16_t> orientation = SetupOrientation(setup);
    if (orientation && *orientation != printer.Orientation()) printer.SetOrientation(*orientation);
}

}  // namespace

std::string FormatPaperSetup(int16_t paperSize, int16_t orientation) {
    char code[16];
    // Three digits are a minimum, not a limit: 9 becomes "009" and 1000 stays "1000". An
    // orientation of two digits would not read back: 9 with 12 gives "00912", which splits into
    // code 91 and orientation 2.
    std::snprintf(code, sizeof code, "%03d", static_cast<int>(paperSize));
    return std::string(code) + std::to_string(orientation);
}

std::string GetPaperSetupName(std::string_view setup) {
    if (setup.empty()) return "";
    std::string name(PaperName(SetupPaperCode(setup)));
    // The orientation is added even to an unknown paper's name; a last character other than 1 or 2
    // adds nothing.
    if (setup.back() == '1') return name + " 縦";
    if (setup.back() == '2') return name + " 横";
    return name;
}

void SyncSheetBookPaper(model::SheetStore& store, model::SheetBookIndex book, PaperSync direction,
                        PaperPrinter& printer) {
    // The check comes first because the lookup below needs a real book.
    if (book == model::kNoSheetBook) return;
    model::SheetBook& b = SheetBookAt(store, book);
    switch (direction) {
        case PaperSync::StoreFromPrinter:
            // The reference points into the store, so this replaces the book's earlier set-up
            // directly.
            b.PaperSetup = FormatPaperSetup(printer.PaperSize(), printer.Orientation());
            return;
        case PaperSync::ApplyToPrinter:
            ApplySetup(b.PaperSetup, printer);
            return;
    }
}

}  // namespace sheet
