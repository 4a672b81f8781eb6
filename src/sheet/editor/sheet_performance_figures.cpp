/*
 * Fits the toolbar to the book of the page being worked on and places the figure that a toolbar
 * key asks for. SetupSeinouButtons looks the book's name up in a fixed table and shows that row's
 * captions and keys. A click comes back as a key, is split into check and floor, and ends in
 * PlaceFigure, which adds an area in nested groups with an optional title below. Frame and scale
 * are read from the print settings and the job at each click, so no figure state is kept here.
 */
#include "sheet/editor/sheet_performance_figures.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "platform/numbers.h"
#include "sheet/editor/command_keys.h"
#include "sheet/editor/sheet_heimen_fig.h"
#include "sheet/editor/sheet_preview_figures.h"
#include "sheet/editor/sheet_redraw.h"
#include "sheet/engine/sheet_books.h"
#include "sheet/engine/sheet_create.h"
#include "sheet/engine/sheet_entries.h"
#include "sheet/engine/sheet_group_build.h"
#include "sheet/engine/sheet_options.h"
#include "sheet/engine/sheet_text_fit.h"
#include "sheet/engine/sheet_text_surface_qt.h"
#include "sheet/engine/sheet_undo.h"

namespace sheet_editor {
namespace {

constexpr double kTwipsPerPoint = 20.0;
constexpr std::string_view kSettingsApp = "BRASKO2";
constexpr std::string_view kSettingsSection = "Zumen";

// One check: the letter of its keys ('\0' for ventilation's k1F-k3F), its kind, its title word, whether
// its floor prefix takes the full-width F, and how many text lines below the frame the title stands.
struct SeinouFigure {
    char letter;
    int16_t kind;
    std::string_view word;
    bool fullWidthF;
    double linesBelow;
};
// The ventilation row must stay last, because FigureOf returns the last row for a letter it does
// not find.
constexpr std::array kFigures{
    SeinouFigure{'T', kFigTaiheki, "耐力壁", true, 0.5},
    SeinouFigure{'K', kFigKaikou, "開口", true, 0.5},
    SeinouFigure{'S', kFigSyuunou, "収納", false, 0.5},
    SeinouFigure{'C', kFigCyukyaku, "柱脚柱頭補強", false, 1.5},
    SeinouFigure{'J', kFigJyusoku, "充足", false, 0.5},
    SeinouFigure{'\0', kFigKanki, "換気", false, 0.5},
};
constexpr std::array<std::string_view, 3> kFullWidthPrefix{"１Ｆ", "２Ｆ", "３Ｆ"};
constexpr std::array<std::string_view, 3> kPrefix{"１F", "２F", "３F"};

struct SeinouBook {
    std::string_view name;
    std::vector<std::string_view> captions;
    std::vector<std::string_view> keys;
};

const std::array<SeinouBook, 5>& Books() {
    static const std::array<SeinouBook, 5> books{{
        {"壁量計算",
         {"剛心", "柱補強", "充足"},
         {keys::kT1F, keys::kT2F, keys::kT3F, keys::kC1F, keys::kC2F, keys::kC3F, keys::kJ1F, keys::kJ2F,
          keys::kJ3F}},
        {"Ｑ値計算", {}, {}},
        {"単純開口率", {"開口"}, {keys::kK1F, keys::kK2F, keys::kK3F}},
        {"収納率", {"収納"}, {keys::kS1F, keys::kS2F, keys::kS3F}},
        {"換気計算", {"換気"}, {keys::k1F, keys::k2F, keys::k3F}},
    }};
    return books;
}

// Keys are dealt out over these positions in order, skipping 4, 8 and 12. With the nine keys of
// the first book, kC1F is the fourth and lands on position 5.
constexpr std::array<int16_t, 12> kPositions{1, 2, 3, 5, 6, 7, 9, 10, 11, 13, 14, 15};
constexpr int16_t kCaptionPanels = 5;

// Falls back to the built-in name and size when there is no settings store, and to 12 when the
// stored size cannot be read as a number.
sheet::SheetFont TitleFont(const SheetWindow& w) {
    std::string name = "ＭＳ ゴシック";
    std::string size = "12";
    if (w.services.settings != nullptr) {
        name = w.services.settings->Get(kSettingsApp, kSettingsSection, "HeimenFont", name);
        size = w.services.settings->Get(kSettingsApp, kSettingsSection, "HeimenFontSize", size);
    }
    return sheet::SheetFont{name, static_cast<float>(platform::ParseNumberOr(size.c_str(), 12.0))};
}

// The title under the frame, centred on it; the title holds no text codes, so it is measured as it
// stands.
void AddTitle(SheetWindow& w, model::Point p1, model::Point p2, const std::string& text, double linesBelow) {
    const sheet::SheetFont font = TitleFont(w);
    sheet::QtSheetTextSurface tempPicture(kTwipsPerPoint);
    tempPicture.SetFont(font);
    const sheet::SheetTextExtent extent = tempPicture.MeasureText(text);
    const double width = extent.width;
    const double height = extent.height;
    // For a frame from x 1000 to 5000 and a text 1200 wide, x1 is (6000 - 1200) / 2 = 2400 and the
    // text ends at 3600. With a height of 240, linesBelow 0.5 leaves a gap of 120 and 1.5 a gap of
    // 360.
    const double x1 = (static_cast<double>(p1.x) + p2.x - width) / 2;
    const double y1 = p2.y + linesBelow * height;
    const model::Point a{platform::Round32(x1), platform::Round32(y1)};
    const model::Point b{platform::Round32(x1 + width), platform::Round32(y1 + height)};
    sheet::AddSheetText(w.plan.sheet, a, b, text, font, w.state.style.CurTextColor,
                        w.state.style.CurTextAlign);
}

platform::Status PlaceFigure(SheetWindow& w, int16_t floorIndex, int16_t scaleCode, int16_t code,
                             const std::string& title, double linesBelow) {
    const sheet::FigureSettings& fig = w.services.print.FigureSettings;
    // A floor outside the mask returns before the undo point is taken, so the undo of the edit
    // before is kept. Floor index 1 tests the bit of value 2.
    if (floorIndex < 0 || floorIndex > 2 || (fig.FloorMask & (1 << floorIndex)) == 0) return {};
    model::SheetStore& store = w.plan.sheet;
    sheet::SaveSheetUndoPoint(store);
    sheet::BeginSheetGroup(store);
    // The inner group holds the area alone and takes the attribute and the lock; the outer one
    // also holds the title, which is added after the inner group ends.
    const model::SheetEntryIndex group = sheet::BeginSheetGroup(store);
    sheet::SetSheetElementAttr(store, group, kFigureGroupAttr);
    sheet::SetSheetElementLocked(store, group, sheet::OnOff::On);
    const sheet::FloorExtent& e = fig.FloorExtents[static_cast<size_t>(floorIndex)];
    const float scale = w.state.job.SheetScale;
    const model::Point p1{FigureTwips(e.left, scale), FigureTwips(e.top, scale)};
    const model::Point p2{FigureTwips(e.right, scale), FigureTwips(e.bottom, scale)};
    model::SheetEntryIndex area = model::kNoSheetEntry;
    if (p1 != p2) area = sheet::AddSheetArea(store, p1, p2);
    // The scale code takes bits 5 to 8, above the kinds that stay below 32 and clear of the 4096
    // bit. The wall figure of floor index 1 at scale code 3 becomes 20 | 96 = 116.
    if (area != model::kNoSheetEntry)
        sheet::SetSheetElementAttr(store, area, static_cast<int16_t>(code | (scaleCode & 0xF) * 32));
    sheet::EndSheetGroup(store);
    if (area != model::kNoSheetEntry && fig.FigDispHeimen) AddTitle(w, p1, p2, title, linesBelow);
    sheet::EndSheetGroup(store);
    return AllDraw(w);
}

const SeinouFigure& FigureOf(char letter) {
    for (const SeinouFigure& f : kFigures)
        if (f.letter == letter) return f;
    return kFigures.back();
}

platform::Status Place(SheetWindow& w, char letter, int16_t floorIndex, int16_t scaleCode) {
    const SeinouFigure& f = FigureOf(letter);
    const auto floor = static_cast<size_t>(floorIndex);
    // A negative index turns into a huge size_t, so this one test covers both ends and guards the
    // prefix arrays.
    if (floor > 2) return {};
    const std::string title =
        std::string(f.fullWidthF ? kFullWidthPrefix[floor] : kPrefix[floor]) + std::string(f.word);
    return PlaceFigure(w, floorIndex, scaleCode, static_cast<int16_t>(f.kind + floorIndex), title,
                       f.linesBelow);
}

}  // namespace

void SetupSeinouButtons(const model::SheetStore& store, model::SheetLayerIndex workLayer,
                        SeinouBarView& bar) {
    const model::SheetBookIndex book = sheet::FindSheetBookOfLayer(store, workLayer);
    if (book == model::kNoSheetBook) return;
    const std::string& name = store.BookTable.At(book).Name;
    static const SeinouBook kNone{};
    // A book with an unlisted name keeps the empty row, which clears the bar, while a layer in no
    // book leaves the bar as it was.
    const SeinouBook* found = &kNone;
    for (const SeinouBook& b : Books())
        if (b.name == name) found = &b;
    for (int16_t i = 0; i < kCaptionPanels; ++i) {
        const bool shown = static_cast<size_t>(i) < found->captions.size();
        bar.SetSeinouCaption(i, shown ? found->captions[static_cast<size_t>(i)] : "", shown);
    }
    for (int16_t position : kPositions) bar.SetSeinouButton(position, "", false);
    if (found->keys.size() < 2) return;
    for (size_t i = 0; i < found->keys.size() && i < kPositions.size(); ++i)
        bar.SetSeinouButton(kPositions[i], found->keys[i], true);
}

namespace {

// kT1F, kC2F ...: the letter names the check, the digit the floor; k1F-k3F is ventilation (no letter).
struct FigureKey {
    char letter = '\0';
    char digit = '\0';
};

// Reads kC2F as letter C and digit 2, and k1F as digit 1 with no letter. A floor outside 1 to 3 or
// an unlisted letter such as X gives nothing.
std::optional<FigureKey> ParseFigureKey(std::string_view key) {
    FigureKey parsed;
    if (key.size() == 4 && key[0] == 'k' && key[3] == 'F') {
        parsed = {key[1], key[2]};
    } else if (key.size() == 3 && key[0] == 'k' && key[2] == 'F') {
        parsed.digit = key[1];
    } else {
        return std::nullopt;
    }
    if (parsed.digit < '1' || parsed.digit > '3' ||
        (parsed.letter != '\0' && std::string_view("TKSCJ").find(parsed.letter) == std::string_view::npos))
        return std::nullopt;
    return parsed;
}

}  // namespace

bool PerformanceFigureHasCommand(std::string_view key) {
    return ParseFigureKey(key).has_value();
}

platform::Status Toolbar5_ButtonClick(SheetWindow& w, std::string_view key) {
    const std::optional<FigureKey> parsed = ParseFigureKey(key);
    if (!parsed) return {};
    const char letter = parsed->letter;
    const char digit = parsed->digit;
    const auto floorIndex = static_cast<int16_t>(digit - '1');
    const int16_t scaleCode = SheetScaleCode(w.state.job.SheetScale);
    // Walls and openings go through the placer that counts floors from 1. kK2F has floor index 1,
    // so it passes floor 2, code 22 + 1 = 23 and word 2.
    if (letter == 'T' || letter == 'K')
        return MakeTaihekiKaikouData(w, static_cast<int16_t>(floorIndex + 1), scaleCode,
                                     static_cast<int16_t>(FigureOf(letter).kind + floorIndex),
                                     letter == 'T' ? int16_t{1} : int16_t{2});
    return Place(w, letter, floorIndex, scaleCode);
}

// figCode is used as given while the title follows wordIndex, where 1 means the wall and any other
// number the opening, so the caller must keep the two in step.
platform::Status MakeTaihekiKaikouData(SheetWindow& w, int16_t floor, int16_t scaleCode, int16_t figCode,
                                       int16_t wordIndex) {
    if (floor < 1 || floor > 3) return {};
    const SeinouFigure& f = FigureOf(wordIndex == 1 ? 'T' : 'K');
    const std::string title =
        std::string(kFullWidthPrefix[static_cast<size_t>(floor - 1)]) + std::string(f.word);
    return PlaceFigure(w, static_cast<int16_t>(floor - 1), scaleCode, figCode, title, f.linesBelow);
}

}  // namespace sheet_editor
