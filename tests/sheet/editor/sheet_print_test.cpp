// Printing a book of the sheet window on a fake printer: the print road's dialog and the pages it
// prints, the paper frame by book mode, the frame files chosen by the printer's paper and reloaded
// after the page set-up, and the clip, the stop and the failure of the page loop.
#include "sheet/editor/sheet_print.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "model/sheet_layer_slots.h"
#include "print/fake_sheet_printer.h"
#include "sheet/editor/command_keys.h"
#include "sheet/editor/sheet_toolbar_commands.h"
#include "sheet/editor/sheet_wait.h"
#include "sheet/editor/sheet_window_fixture.h"
#include "sheet/engine/sheet_books.h"
#include "sheet/engine/sheet_create.h"
#include "sheet/engine/sheet_layers.h"
#include "sheet/engine/sheet_text_file.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using model::SheetLayerIndex;
using sheet_editor::SheetToolbar;

// A frame file holding one text that names it, under 用紙枠 of the data folder.
void WriteFrame(model::SheetStore& store, const fs::path& data, const std::string& name) {
    // The folder must exist before the save, and creating it again for a second frame does no
    // harm.
    fs::create_directories(data / "用紙枠");
    const SheetLayerIndex layer = model::NewSheetLayer(store, "frame source");
    // AddSheetText takes no layer and writes to the current one, so the new layer is made current
    // and the old one kept to be put back.
    const SheetLayerIndex current = model::SetCurSheetLayer(store, layer);
    sheet::AddSheetText(store, {500, 500}, {4000, 900}, "FRAME " + name, {"ＭＳ ゴシック", 10}, 0, 0);
    ASSERT_TRUE(sheet::SaveSheetFile(store, data / "用紙枠" / name, layer));
    // The former layer becomes current again before the temporary one is released, so the current
    // layer is never a released one.
    model::SetCurSheetLayer(store, current);
    model::ReleaseSheetLayer(store, layer);
}

// The texts of the layer 用紙枠.
std::vector<std::string> FrameTexts(const model::SheetStore& store) {
    std::vector<std::string> texts;
    const SheetLayerIndex frame = model::FindSheetLayer(store, "用紙枠");
    // A missing layer gives the same empty list as a layer without texts. A test that must tell
    // them apart has to look for the layer itself.
    if (frame == model::kNoSheetLayer) return texts;
    const model::SheetLayer& layer = store.LayerTable.At(frame);
    for (int16_t i = 0; i < layer.Count; ++i) {
        const model::SheetOp& op = layer.Ops[static_cast<size_t>(i)];
        if (op.OpCode == model::SheetOpText)
            texts.push_back(store.SheetTexts.Records[static_cast<size_t>(op.EntityIndex)].Text);
    }
    return texts;
}

// Finds the text anywhere in a line, for drawn texts and coordinates that stand among other
// output.
bool Logged(const platform::CanvasLog& log, const std::string& text) {
    return std::any_of(log.Lines().begin(), log.Lines().end(),
                       [&text](const std::string& line) { return line.find(text) != std::string::npos; });
}

// Counts lines that begin with the given words: rfind with position 0 can match only at the very
// start of a line.
int CountLogged(const platform::CanvasLog& log, const std::string& start) {
    return static_cast<int>(
        std::count_if(log.Lines().begin(), log.Lines().end(),
                      [&start](const std::string& line) { return line.rfind(start, 0) == 0; }));
}

// A sheet window wired to the fake printer, with a data folder that holds the frame 9.jxp and with
// frames turned on. Other frame files are written by the tests that need them.
struct PrintFixture : sheet_editor_testing::SheetWindowFixture {
    PrintFixture() {
        // The constructor body runs after all members are built, so the address of device,
        // declared further down, is already good here.
        w.services.sheetPrinter = &device;
        w.services.options.pictures.data = data.path();
        run.FigYoushiwaku = true;
        WriteFrame(plan.sheet, data.path(), "9.jxp");
    }
    // A book of n pages of that mode, the work page its page `work`.
    model::SheetBookIndex Book(std::string_view name, int n, int work, int16_t mode) {
        const model::SheetBookIndex book = sheet::GetSheetBook(plan.sheet, name);
        plan.sheet.BookTable.At(book).Mode = mode;
        pages.clear();
        // Page 1 is looked up and not added, because a book comes from GetSheetBook with its first
        // page. The loop therefore starts at 2.
        pages.push_back(model::FindSheetLayer(plan.sheet, std::string(name) + ":ページ1"));
        for (int i = 2; i <= n; ++i) {
            const SheetLayerIndex layer = model::FindOrAddSheetLayer(
                plan.sheet, std::string(name) + ":ページ" + std::to_string(i), 0.01f);
            sheet::AddSheetPage(plan.sheet, book, layer);
            pages.push_back(layer);
        }
        // Pages count from 1 and the vector from 0. The work layer and the current layer are set
        // together, as the window and the engine each read their own.
        state.job.WorkLayer = pages[static_cast<size_t>(work - 1)];
        model::SetCurSheetLayer(plan.sheet, state.job.WorkLayer);
        return book;
    }

    testing_support::TempDir data;
    // The fake keeps to the printer and the sheet of the base fixture, which are built before any
    // member here, so the order of construction is sound.
    print_testing::FakeSheetPrinter device{printer, plan.sheet};
    std::vector<SheetLayerIndex> pages;
};

// Goes the whole way from the toolbar button: what the dialog is offered, what it answers, and
// which layers then print and in what order.
TEST(SheetPrint, ThePrintRoadOffersTheBookAndPrintsWhatTheDialogChose) {
    struct Case {
        const char* name;
        int pageCount;  // 0: the work page is in no book
        int work;
        std::optional<std::pair<int16_t, int16_t>> chosen;  // a range; none: all pages; cancel below
        bool cancel;
        int16_t offeredTo;
        int16_t current;
        std::vector<int> printed;  // page numbers; 0 the lone work page
    };
    const Case cases[] = {
        {"all of three", 3, 2, std::nullopt, false, 3, 2, {1, 2, 3}},
        {"the work page of three", 3, 2, std::pair<int16_t, int16_t>{2, 2}, false, 3, 2, {2}},
        {"a page of no book", 0, 1, std::nullopt, false, 1, 1, {0}},
        {"cancel", 3, 2, std::nullopt, true, 3, 2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrintFixture f;
        if (c.pageCount > 0) f.Book("平面図", c.pageCount, c.work, sheet_editor::kModeHeimenPreview);
        // The answer writes its range through the references. For all pages it leaves them alone,
        // so the offered range 1 to 3 is printed, and false stands for a cancel.
        f.device.printAnswer = [&c](int16_t& from, int16_t& to) {
            if (c.cancel) return false;
            if (c.chosen) std::tie(from, to) = *c.chosen;
            return true;
        };
        ASSERT_TRUE(sheet_editor::Toolbar1Click(f.w, sheet_editor::keys::kPrint, false));
        // Asserted because the lines below read through the optional, which is empty if the dialog
        // never came up.
        ASSERT_TRUE(f.device.asked);
        EXPECT_EQ(f.device.asked->flags,
                  print::kPdPageNums | print::kPdNoSelection | print::kPdHidePrintToFile);
        EXPECT_EQ(f.device.asked->from, 1);
        EXPECT_EQ(f.device.asked->to, c.offeredTo);
        EXPECT_EQ(f.device.asked->current, c.current);
        std::vector<SheetLayerIndex> expected;
        // Page 0 stands for the work page that is in no book; the other numbers are turned into
        // indexes by taking off 1.
        for (int page : c.printed) expected.push_back(page == 0 ? f.state.job.WorkLayer : f.pages[page - 1]);
        EXPECT_EQ(f.device.pages, expected);
        // A cancel must come before the job starts, so no job is counted and none is ended.
        EXPECT_EQ(f.device.jobs, c.cancel ? 0 : 1);
        EXPECT_EQ(f.device.ended, !c.cancel);
        EXPECT_TRUE(f.prompt.shown.empty());
    }
}

// Each case prints one page and looks for the frame's text in the printer's log. A framed mode
// needs the setting on as well, and a page of no book follows the setting alone.
TEST(SheetPrint, TheFramePrintsUnderThePagesOfFramedModesAndOfNoBook) {
    struct Case {
        const char* name;
        int16_t mode;  // -1: no book
        bool frameSetting;
        bool framed;
    };
    const Case cases[] = {
        {"no book", -1, true, true},         {"no book, frames off", -1, false, false},
        {"plan preview", 0, true, true},     {"site plan", 2, true, true},
        {"layout plan", 3, true, true},      {"perspective", 6, true, true},
        {"elevations", 7, true, true},       {"fixture figure", 1, true, false},
        {"fitting pattern", 4, true, false}, {"print form", 9, true, false},
        {"performance", 8, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrintFixture f;
        // The frame is loaded here while the setting is still on. The next line may turn it off,
        // so the case shows that the setting is obeyed at printing time and not only at loading.
        sheet_editor::SetupPrinterInfo(f.w, false);
        f.run.FigYoushiwaku = c.frameSetting;
        model::SetCurSheetLayer(f.plan.sheet, f.page);
        sheet::AddSheetText(f.plan.sheet, {500, 2000}, {4000, 2400}, "PAGE TEXT", {"ＭＳ ゴシック", 10}, 0,
                            0);
        model::SheetBookIndex book = model::kNoSheetBook;
        // The book makes its own empty page the work page, so the text written on f.page prints
        // only in the cases without a book.
        if (c.mode >= 0) book = f.Book("本", 1, 1, c.mode);
        // With kNoSheetBook the work page itself is printed, and the range 1 to 1 covers it.
        sheet_editor::PrintOut(f.w, book, 1, 1);
        EXPECT_EQ(Logged(f.device.log, "FRAME 9.jxp"), c.framed);
        EXPECT_EQ(Logged(f.device.log, "PAGE TEXT"), c.mode < 0);
        EXPECT_TRUE(f.device.ended);
    }
}

TEST(SheetPrint, TheFrameFileFollowsThePrintersPaper) {
    // The name is the paper code, with an L added when the orientation is 2: code 9 gives 9.jxp
    // upright and 9L.jxp on its side.
    EXPECT_EQ(sheet_editor::PaperFrameFileName(9, 1), "9.jxp");
    EXPECT_EQ(sheet_editor::PaperFrameFileName(9, 2), "9L.jxp");
    EXPECT_EQ(sheet_editor::PaperFrameFileName(8, 2), "8L.jxp");
    EXPECT_EQ(sheet_editor::PaperFrameFileName(256, 1), "256.jxp");

    PrintFixture f;
    WriteFrame(f.plan.sheet, f.data.path(), "9L.jxp");
    WriteFrame(f.plan.sheet, f.data.path(), "8L.jxp");
    const model::SheetBookIndex book = f.Book("平面図", 1, 1, sheet_editor::kModeHeimenPreview);
    // Comparing the whole list with a single text also shows that the previous frame was cleared
    // and not added to. The layer must be both a template and visible as well.
    const auto frameHolds = [&f](const std::string& name) {
        const SheetLayerIndex frame = model::FindSheetLayer(f.plan.sheet, "用紙枠");
        if (frame == model::kNoSheetLayer) return false;
        const model::SheetLayer& layer = f.plan.sheet.LayerTable.At(frame);
        if (!(layer.Flags & model::kSheetLayerTemplate) || !(layer.Flags & model::kSheetLayerVisible))
            return false;
        return FrameTexts(f.plan.sheet) == std::vector<std::string>{"FRAME " + name};
    };

    // A4 landscape, then turned portrait by the page set-up, which the book keeps.
    f.printer.orientation = 2;
    sheet_editor::SetupPrinterInfo(f.w, true);
    EXPECT_TRUE(frameHolds("9L.jxp"));
    EXPECT_TRUE(f.view.ButtonEnabled(SheetToolbar::Main, sheet_editor::keys::kPrint));
    // The stored string is the paper code in three digits followed by the orientation: code 9 and
    // orientation 2 give 009 and 2.
    EXPECT_EQ(f.plan.sheet.BookTable.At(book).PaperSetup, "0092");
    f.device.pageSetup = [&f] {
        EXPECT_EQ(f.printer.orientation, 2);  // the book's paper was put on the printer first
        f.printer.orientation = 1;
        return true;
    };
    // An accepted set-up reads the changed printer back, so both the frame file and the book's
    // string must follow the new orientation.
    ASSERT_TRUE(sheet_editor::Toolbar1Click(f.w, sheet_editor::keys::kYousi, false));
    EXPECT_EQ(f.device.pageSetups, 1);
    EXPECT_TRUE(frameHolds("9.jxp"));
    EXPECT_FALSE(frameHolds("9L.jxp"));
    EXPECT_EQ(f.plan.sheet.BookTable.At(book).PaperSetup, "0091");

    // A cancelled set-up keeps the frame and the book.
    f.device.pageSetup = [&f] {
        // The dialog changes the paper and then reports a cancel, so code 8 must reach neither the
        // frame nor the book.
        f.printer.code = 8;
        return false;
    };
    ASSERT_TRUE(sheet_editor::Toolbar1Click(f.w, sheet_editor::keys::kYousi, false));
    EXPECT_TRUE(frameHolds("9.jxp"));
    EXPECT_EQ(f.plan.sheet.BookTable.At(book).PaperSetup, "0091");

    // Now the same paper comes in by the ordinary road, with orientation 2, and both the frame and
    // the book must take it over.
    f.printer.code = 8;
    f.printer.orientation = 2;
    sheet_editor::SetupPrinterInfo(f.w, true);
    EXPECT_TRUE(frameHolds("8L.jxp"));
    EXPECT_EQ(f.plan.sheet.BookTable.At(book).PaperSetup, "0082");

    // A paper without a frame file leaves the frame empty and printing on.
    f.printer.code = 11;
    sheet_editor::SetupPrinterInfo(f.w, true);
    // The layer must still exist although it is empty. FrameTexts alone could not show this, as it
    // returns an empty list for a missing layer too.
    const SheetLayerIndex frame = model::FindSheetLayer(f.plan.sheet, "用紙枠");
    ASSERT_NE(frame, model::kNoSheetLayer);
    EXPECT_TRUE(FrameTexts(f.plan.sheet).empty());
    EXPECT_TRUE(f.view.ButtonEnabled(SheetToolbar::Main, sheet_editor::keys::kPrint));

    // A damaged frame file turns printing off quietly.
    std::ofstream(f.data / "用紙枠" / "11L.jxp") << "\"xline\",1\r\n1,2,3,4,1,0,0\r\n\"xtext\",1\r\n0,0,1,1,"
                                                    "\"a\",\"f\",9,0,#TRUE#,#FALSE#,#FALSE#,x,0,0\r\n";
    // Code 11 and orientation 2 are still set, so this reads the 11L.jxp just written. Its line
    // record is well formed and its text row has a bare x among the numbers, so the failure comes
    // part of the way through the file.
    sheet_editor::SetupPrinterInfo(f.w, true);
    EXPECT_FALSE(f.view.ButtonEnabled(SheetToolbar::Main, sheet_editor::keys::kPrint));
    EXPECT_TRUE(f.prompt.shown.empty());

    f.printer.present = false;
    // The damaged file left the button off. It is turned on by hand, or the last check would pass
    // even if a missing printer changed nothing.
    f.view.SetButtonEnabled(SheetToolbar::Main, sheet_editor::keys::kPrint, true);
    sheet_editor::SetupPrinterInfo(f.w, false);
    EXPECT_FALSE(f.view.ButtonEnabled(SheetToolbar::Main, sheet_editor::keys::kPrint));
}

// Checks that each page sets its own clip and removes it again, so that none is carried over to
// the next page or left on the canvas.
TEST(SheetPrint, EachPageIsClippedOnePixelInsideThePrintableArea) {
    PrintFixture f;
    f.Book("平面図", 5, 1, sheet_editor::kModeHeimenPreview);
    sheet_editor::PrintOut(f.w, sheet::FindSheetBook(f.plan.sheet, "平面図"), 1, 5);
    ASSERT_EQ(f.device.pages.size(), 5u);
    // The fake's printable area is 4760 x 6814 pixels.
    EXPECT_TRUE(Logged(f.device.log, "MoveToEx (1,1)"));
    // Pixels count from 0, so the last ones are 4759 and 6813, and one pixel inside them is 4758
    // and 6812.
    EXPECT_TRUE(Logged(f.device.log, "LineTo (4758,6812)"));
    // Five pages give five clips set and five removed. A difference between the two counts would
    // mean that a page kept its clip.
    EXPECT_EQ(CountLogged(f.device.log, "SelectClipPath 1"), 5);
    EXPECT_EQ(CountLogged(f.device.log, "SelectClipRgn none"), 5);
    // The last line of the log is the removal of the clip, so nothing is drawn after it.
    EXPECT_EQ(f.device.log.Lines().back().rfind("SelectClipRgn none", 0), 0u) << f.device.log.Lines().back();
    EXPECT_FALSE(f.device.canvas.GetClipRgn());
    // The bar never reaches its end during the loop: 5 of 6.
    EXPECT_EQ(f.view.waitPercent, 83);
    EXPECT_FALSE(f.view.waitShown);
    EXPECT_FALSE(f.view.busy);
}

// The stop must leave things as they were before printing: the printer's set-up, the current
// layer, the wait display and the busy state.
TEST(SheetPrint, EscapeDuringPageTwoStopsBeforePageThreeAndPutsThePrinterBack) {
    PrintFixture f;
    const model::SheetBookIndex book = f.Book("平面図", 5, 3, sheet_editor::kModeHeimenPreview);
    f.printer.orientation = 2;
    // The driver changes the set-up while it prints.
    f.device.onStart = [&f] {
        // All four values differ from those held before the job, so each check at the end can pass
        // only if the value was really put back.
        f.printer.orientation = 1;
        f.printer.code = 8;
        f.device.colorMode = 1;
        f.device.printQuality = 300;
    };
    // The key comes while page 2 prints; the next progress step raises the stop.
    f.device.onPageEnd = [&f](int page) {
        if (page == 2) sheet_editor::WaitStopRequest(f.w);
    };
    const int pumpsBefore = f.view.eventPumps;
    sheet_editor::PrintOut(f.w, book, 1, 5);
    // The loop has to pump events while it prints, since that is how a key press gets through to
    // the stop request.
    EXPECT_GT(f.view.eventPumps, pumpsBefore);
    // Page 2 is complete when the request comes, so it counts as printed, and page 3 is never
    // started.
    EXPECT_EQ(f.device.pages, (std::vector<SheetLayerIndex>{f.pages[0], f.pages[1]}));
    // A stopped job is aborted and not ended, so exactly one of the two flags may be set.
    EXPECT_TRUE(f.device.aborted);
    EXPECT_FALSE(f.device.ended);
    ASSERT_EQ(f.prompt.shown.size(), 1u);
    EXPECT_EQ(f.prompt.shown[0].text, "stopped by the user\r\n処理を中止しました。");
    EXPECT_EQ(f.prompt.shown[0].icon, platform::PromptIcon::Error);
    EXPECT_EQ(f.printer.orientation, 2);
    // Orientation 2 was set by this test, while code 9, colour mode 2 and quality 600 are the
    // values the fake starts with.
    EXPECT_EQ(f.printer.code, 9);
    EXPECT_EQ(f.device.colorMode, 2);
    EXPECT_EQ(f.device.printQuality, 600);
    // Printing makes other layers current, so the work page, page 3 at index 2, has to be current
    // again afterwards.
    EXPECT_EQ(model::GetCurSheetLayer(f.plan.sheet), f.pages[2]);
    EXPECT_FALSE(f.view.waitShown);
    EXPECT_FALSE(f.view.busy);
}

}  // namespace
