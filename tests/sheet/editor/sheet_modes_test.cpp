// The window's jobs: each mode's book, page, scale, pointer state and layout against the two tables
// of what the modes show; the prelude that every call runs; the failure of a mode on a page of no
// book; the paper of the performance sheet.
#include "sheet/editor/sheet_modes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/sheet_layer_slots.h"
#include "sheet/editor/sheet_mode_layout.h"
#include "sheet/engine/sheet_books.h"
#include "sheet/engine/sheet_undo.h"
#include "sheet_window_fixture.h"

namespace {

using sheet_editor::ChangeFormStyle;
using sheet_editor::Shown;
using sheet_editor::Usable;

// A page of its own book "診断" at 1/100, the window's scale 1/50 and the pointer in polygon input,
// so that what a mode keeps shows; the caption "元".
struct ModeFixture : sheet_editor_testing::SheetWindowFixture {
    ModeFixture() {
        model::SheetStore& store = plan.sheet;
        store.LayerTable.At(page).Name = "作業";
        book = sheet::NewSheetBook(store);
        sheet::SheetBookAt(store, book).Name = "診断";
        sheet::AddSheetPage(store, book, page);
        state.job.SheetScale = 0.02f;
        state.pointer.PointerState = sheet_editor::kStatePolygon;
        view.caption = "元";
    }
    std::string BookName() const {
        if (state.job.CurBook < 0) return "-1";
        return plan.sheet.BookTable.At(model::SheetBookIndex{state.job.CurBook}).Name;
    }
    std::string PageName() const { return plan.sheet.LayerTable.At(state.job.WorkLayer).Name; }

    model::SheetBookIndex book;
};

struct ModeState {
    int16_t mode;
    const char* caption;
    const char* book;
    const char* page;
    float scale;
    int32_t toolbar1Left;
    const char* paneA;
    double paneAWidth;
    const char* paneD;
    int16_t pointer;
};

// The modes at a glance; "作業" and 1/50 are what the window had.
const ModeState kModeStates[] = {
    {0, "印刷プレビュー - ページ1", "平面図", "平面図:ページ1", 0.01f, 1590, "picPalette", 2729.764,
     "SSPanel7", 11},
    {1, "備品図編集", "-1", "備品図", 0.05f, 30, "SSPanel5", 765, "", 11},
    {2, "敷地図 - ページ1", "敷地図", "敷地図:ページ1", 0.01f, 1590, "SSPanel5", 765, "", 11},
    {3, "配置図", "-1", "配置図:ページ1", 0.01f, 1590, "SSPanel5", 765, "SSPanel8", 11},
    {4, "建具パターンエディタ", "-1", "作業", 0.02f, 30, "SSPanel5", 765, "SSPanel6", 11},
    {6, "印刷プレビュー - ページ1", "パース", "パース:ページ1", 0.01f, 1590, "picPalette", 2729.764,
     "SSPanel7", 11},
    {7, "印刷プレビュー - ページ1", "立面図", "立面図:ページ1", 0.01f, 1590, "picPalette", 2729.764,
     "SSPanel7", 11},
    {8, "性能診断 - ページ1", "診断", "作業", 0.01f, 1590, "SSPanel5", 765, "SSPanel10", 11},
    {9, "印刷フォームエディタ - ページ1", "印刷フォーム", "印刷フォーム:ページ1", 0.02f, 1590, "SSPanel5",
     765, "SSPanel13", 11},
    {10, "元 - ページ1", "診断", "作業", 0.01f, 1590, "SSPanel5", 765, "SSPanel12", 11},
    {11, "元", "-1", "作業", 0.02f, 1590, "SSPanel5", 765, "", 4},
    {-1, "元", "-1", "作業", 0.02f, 1590, "SSPanel5", 765, "", 4},
    {13, "元", "-1", "作業", 0.02f, 1590, "SSPanel5", 765, "", 4},
    {12, "性能シート - ページ1", "性能シート", "性能シート:ページ1", 0.02f, 30, "", 30, "", 25},
};

TEST(SheetModes, EachModeSetsBookPageScaleAndPanes) {
    for (const ModeState& m : kModeStates) {
        SCOPED_TRACE(m.mode);
        ModeFixture f;
        ASSERT_TRUE(ChangeFormStyle(f.w, m.mode));
        EXPECT_EQ(f.state.job.FormMode, m.mode);
        EXPECT_EQ(f.view.caption, m.caption);
        EXPECT_EQ(f.BookName(), m.book);
        EXPECT_EQ(f.PageName(), m.page);
        EXPECT_FLOAT_EQ(f.state.job.SheetScale, m.scale);
        EXPECT_EQ(f.view.toolbar1Left, m.toolbar1Left);
        EXPECT_EQ(f.view.paneA, m.paneA);
        EXPECT_DOUBLE_EQ(f.view.paneAWidth, m.paneAWidth);
        EXPECT_EQ(f.view.paneD, m.paneD);
        EXPECT_EQ(f.state.pointer.PointerState, m.pointer);
        EXPECT_EQ(f.view.layOuts, 1);
    }
}

// The controls that differ by mode, as the table writes them: V shown, H hidden, E enabled,
// D disabled, P pressed, "." untouched; columns the modes 0, 1, 2, 3, 4, 8, 9, 10, 11, 12.
constexpr int16_t kColumns[] = {0, 1, 2, 3, 4, 8, 9, 10, 11, 12};

struct ControlLine {
    std::vector<std::string> names;
    std::vector<std::string> cells;
};

const std::vector<ControlLine>& ControlLines() {
    static const std::vector<ControlLine> lines = {
        {{"SSPanel1", "StatusBar1"}, {"H", ".", ".", ".", ".", ".", ".", ".", ".", "."}},
        {{"SSPanel5"}, {"H", "V", "V", "V", "V", "V", "V", "V", "V", "H"}},
        {{"picPalette"}, {"V", ".", ".", ".", ".", ".", ".", ".", ".", "."}},
        {{"Combo3"}, {"VE", "H", "VD", "VE", "H", "VE", "VE", "VE", ".", "H"}},
        {{"SSPanel4"}, {"V", "H", "H", "V", "H", ".", "H", "H", ".", "H"}},
        {{"Toolbar3"}, {"H", "H", "V", "V", "H", ".", "H", "H", ".", "H"}},
        {{"Toolbar3/kPers", "Toolbar3/kEast", "Toolbar3/kWest", "Toolbar3/kNorth", "Toolbar3/kSouth",
          "Toolbar3/kShikichiMenseki", "Toolbar3/kShikichi", "Toolbar3/kGaiheki", "Command2", "SSRibbon1(9)"},
         {"H", ".", ".", ".", ".", ".", ".", ".", ".", "."}},
        {{"SSPanel2", "SSPanel15"}, {"V", "V", "H", "V", "V", "V", "V", "V", "V", "H"}},
        {{"Label1(1)", "Label5", "Text4"}, {"V", "V", "V", "V", "V", "V", "V", "V", "V", "H"}},
        {{"Toolbar1/kMojisyu", "Toolbar1/kHidari", "Toolbar1/kCyuou", "Toolbar1/kMigi"},
         {"V", "VD", "H", "V", "V", "V", "V", "V", "V", "H"}},
        {{"Toolbar1/kYousi", "Toolbar1/kPrint"}, {"VE", "D", "V", ".", ".", ".", ".", ".", ".", "."}},
        {{"Toolbar1/kSp1", "Toolbar1/kBack", "Toolbar1/kNext", "Toolbar1/kSp3", "Toolbar1/kLineType",
          "Toolbar1/kUndo"},
         {".", ".", "H", ".", ".", ".", ".", ".", ".", "."}},
        {{"Toolbar1/kEdit", "Toolbar1/kSave", "Toolbar1/kObjID", "Toolbar1/kCons", "Toolbar1/kRule"},
         {".", ".", ".", ".", ".", ".", ".", ".", ".", "."}},
        {{"Frame1"}, {"H", "H", "H", "H", "H", "H", "H", "H", "H", "V"}},
        {{"Toolbar2/kSelect"}, {"EP", "EP", "EP", "EP", "EP", "EP", "EP", "EP", ".", "."}},
        {{"Toolbar2/kLine", "Toolbar2/kBox"}, {"E", "E", "D", "E", "E", "E", "E", "E", ".", "."}},
        {{"Toolbar2/kPolygon"}, {"H", "VE", "H", "H", "H", "H", "V", "H", "H", "H"}},
        {{"Toolbar2/kString"}, {"E", "D", "D", "E", "D", "E", "E", "E", ".", "."}},
        {{"Toolbar2/kShikichi"}, {"D", "D", "E", "E", "D", "D", "D", "D", ".", "."}},
        {{"Toolbar2/kLib"}, {".", ".", "D", ".", ".", ".", ".", ".", ".", "."}},
        {{"Toolbar5"}, {".", ".", ".", ".", ".", "D", ".", ".", ".", "."}},
        {{"mnuCADFile"}, {"V", "V", "V", "V", "V", "V", "V", "V", "V", "H"}},
        {{"mnuPopup"}, {"V", "V", "H", "V", "V", "V", "V", "V", "V", "H"}},
        {{"mnuPage"}, {"H", "H", "H", "V", "H", "V", "V", "V", "V", "H"}},
        {{"mnuShikichi"}, {"H", ".", "V", ".", ".", ".", ".", ".", ".", "."}},
        {{"mnuHaichi"}, {"V", ".", "H", ".", ".", ".", ".", ".", ".", "."}},
        {{"mnuMoveTop", "mnuMoveBottom", "mnuDummy3"}, {"H", "V", "H", "H", "H", "H", "V", "H", "H", "V"}},
        {{"mnuSetObject"}, {"H", "H", "H", "H", "H", "H", "V", "H", "H", "V"}},
        {{"mnuCADOpen", "mnuCADSave", "mnuDummy001", "mnuCADdummy0", "mnuCADOpenTemplate", "mnuCopy",
          "mnuMarume", "mnuDummy4"},
         {".", ".", "H", ".", ".", ".", ".", ".", ".", "."}},
    };
    return lines;
}

std::string CellOf(const sheet_editor_testing::FakeSheetView::Control& c, const std::string& expected) {
    std::string cell;
    const bool dotted = expected == ".";
    if (c.shown == Shown::Yes && (dotted || expected.find_first_of("VH") != std::string::npos)) cell += "V";
    if (c.shown == Shown::No && (dotted || expected.find_first_of("VH") != std::string::npos)) cell += "H";
    if (c.usable == Usable::Yes && (dotted || expected.find_first_of("ED") != std::string::npos)) cell += "E";
    if (c.usable == Usable::No && (dotted || expected.find_first_of("ED") != std::string::npos)) cell += "D";
    if (c.pressed) cell += "P";
    return cell.empty() ? "." : cell;
}

TEST(SheetModes, ControlsFollowTheModeTable) {
    for (size_t column = 0; column < std::size(kColumns); ++column) {
        const int16_t mode = kColumns[column];
        ModeFixture f;
        ASSERT_TRUE(ChangeFormStyle(f.w, mode));
        for (const ControlLine& line : ControlLines())
            for (const std::string& name : line.names) {
                const std::string& expected = line.cells[column];
                EXPECT_EQ(CellOf(f.view.controls[name], expected), expected)
                    << "mode " << mode << " " << name;
            }
    }
}

// The controls' states of a mode, as the layout left them.
std::map<std::string, std::string> ControlsOf(int16_t mode) {
    ModeFixture f;
    EXPECT_TRUE(ChangeFormStyle(f.w, mode));
    std::map<std::string, std::string> cells;
    for (const auto& [name, c] : f.view.controls) cells[name] = CellOf(c, ".");
    return cells;
}

TEST(SheetModes, TwinModesGiveTheSameWindow) {
    EXPECT_EQ(ControlsOf(5), ControlsOf(1));
    EXPECT_EQ(ControlsOf(-1), ControlsOf(11));
    EXPECT_EQ(ControlsOf(13), ControlsOf(11));
    std::map<std::string, std::string> perspective = ControlsOf(6);
    EXPECT_EQ(perspective["Toolbar3/kPers"], "V");
    perspective["Toolbar3/kPers"] = "H";
    EXPECT_EQ(perspective, ControlsOf(0));
    EXPECT_EQ(ControlsOf(7), ControlsOf(0));
}

TEST(SheetModes, PolygonToolShowsOnlyInTheFigureAndFormEditors) {
    for (int16_t mode = -1; mode <= 13; ++mode) {
        const bool shown = mode == 1 || mode == 5 || mode == 9;
        EXPECT_EQ(ControlsOf(mode)["Toolbar2/kPolygon"].substr(0, 1), shown ? "V" : "H") << mode;
    }
}

TEST(SheetModes, EveryCallMarksTheSheetChangedAndEmptiesItsUndo) {
    for (int16_t mode : {0, 4, 11}) {
        ModeFixture f;
        sheet::SaveSheetUndoPoint(f.plan.sheet);
        const int32_t before = f.plan.stamps.At(model::TagSheetBlock);
        ASSERT_TRUE(ChangeFormStyle(f.w, mode));
        EXPECT_NE(f.plan.stamps.At(model::TagSheetBlock), before) << mode;
        EXPECT_FALSE(sheet::HasSheetUndo(f.plan.sheet)) << mode;
    }
}

TEST(SheetModes, TheTailGivesTheDrawingToolsTheirWidthBackAndOnlyPreviewsBindPaletteImages) {
    for (int16_t mode = -1; mode <= 13; ++mode) {
        ModeFixture f;
        f.view.drawingToolsWidth = 51;
        ASSERT_TRUE(ChangeFormStyle(f.w, mode)) << mode;
        EXPECT_EQ(f.view.drawingToolsRestores, 1) << mode;
        EXPECT_EQ(f.view.drawingToolsWidth, 51) << mode;
        const bool preview = mode == 0 || mode == 6 || mode == 7;
        EXPECT_EQ(sheet_editor::LayoutOfMode(mode, false).paletteImages, preview) << mode;
    }
}

TEST(SheetModes, ABookModeOnAPageOfNoBookFailsAfterThePrelude) {
    for (int16_t mode : {8, 10}) {
        ModeFixture f;
        sheet::RemoveSheetPage(f.plan.sheet, f.book, f.page);
        const platform::Status s = ChangeFormStyle(f.w, mode);
        EXPECT_FALSE(s) << mode;
        EXPECT_EQ(f.state.job.FormMode, mode);
        EXPECT_EQ(f.state.job.CurBook, -1);
        EXPECT_EQ(f.view.paneA, "SSPanel5");
        EXPECT_EQ(f.view.paneD, "");
        EXPECT_EQ(f.view.layOuts, 0);
        EXPECT_EQ(f.view.drawingToolsRestores, 0);
        EXPECT_EQ(f.view.caption, "元");
    }
}

TEST(SheetModes, ThePerformanceSheetIsA4PortraitOnEveryCall) {
    ModeFixture f;
    f.printer.code = 8;
    f.printer.orientation = 2;
    const model::SheetBookIndex book = sheet::GetSheetBook(f.plan.sheet, "性能シート");
    sheet::SheetBookAt(f.plan.sheet, book).PaperSetup = "0082";
    ASSERT_TRUE(ChangeFormStyle(f.w, 12));
    EXPECT_EQ(sheet::SheetBookAt(f.plan.sheet, book).PaperSetup, "0091");
    EXPECT_EQ(sheet::SheetBookAt(f.plan.sheet, book).Mode, 12);
    EXPECT_EQ(f.printer.code, 9);
    EXPECT_EQ(f.printer.orientation, 1);
    EXPECT_FLOAT_EQ(f.state.zoom.ViewZoom, 1.0f);
}

TEST(SheetModes, ThePrintFormEditorSetsTheGridBoxAndKeepsTheScale) {
    ModeFixture f;
    ASSERT_TRUE(ChangeFormStyle(f.w, 9));
    EXPECT_EQ(f.view.gridPitchText, "1.25");
    EXPECT_FLOAT_EQ(f.state.job.SheetScale, 0.02f);
}

TEST(SheetModes, TheSitePlanShowsItsBookDisabled) {
    ModeFixture f;
    ASSERT_TRUE(ChangeFormStyle(f.w, 2));
    ASSERT_GE(f.view.bookEntry, 0);
    EXPECT_EQ(f.view.books[static_cast<size_t>(f.view.bookEntry)].Name, "敷地図");
    EXPECT_EQ(f.view.controls["Combo3"].usable, Usable::No);
    std::vector<std::string> usable;
    for (const auto& [name, c] : f.view.controls)
        if (name.rfind("Toolbar2/", 0) == 0 && c.usable == Usable::Yes) usable.push_back(name);
    EXPECT_EQ(usable, (std::vector<std::string>{"Toolbar2/kSelect", "Toolbar2/kShikichi"}));
}

TEST(SheetModes, TheFixtureEditorMakesItsLayerAt1To20OrTakesItsScale) {
    ModeFixture fresh;
    ASSERT_TRUE(ChangeFormStyle(fresh.w, 1));
    EXPECT_EQ(fresh.PageName(), "備品図");
    EXPECT_FLOAT_EQ(fresh.plan.sheet.LayerTable.At(fresh.state.job.WorkLayer).Scale, 0.05f);
    EXPECT_EQ(model::GetCurSheetLayer(fresh.plan.sheet), fresh.state.job.WorkLayer);

    ModeFixture kept;
    const model::SheetLayerIndex layer = model::NewSheetLayer(kept.plan.sheet, "備品図");
    kept.plan.sheet.LayerTable.At(layer).Scale = 0.1f;
    ASSERT_TRUE(ChangeFormStyle(kept.w, 5));
    EXPECT_EQ(kept.state.job.WorkLayer, layer);
    EXPECT_FLOAT_EQ(kept.state.job.SheetScale, 0.1f);
}

TEST(SheetModes, TheDebugSwitchShowsThePerformanceSheetsDebugButtons) {
    ModeFixture f;
    f.run.DebugMode = true;
    ASSERT_TRUE(ChangeFormStyle(f.w, 12));
    for (const char* key : {"kEdit", "kSave", "kObjID", "kCons", "kRule"})
        EXPECT_EQ(CellOf(f.view.controls[std::string("Toolbar1/") + key], "."), "VE") << key;
}

}  // namespace
