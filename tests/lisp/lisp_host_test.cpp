// The host methods on the sheet engine's tables, run as the console runs them: a session over a sheet
// store, a recorded console window and a sheet window that records what CadDraw asks of it.
#include "lisp/lisp_host.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "lisp/lisp_console.h"
#include "model/sheet_layer_slots.h"
#include "model/sheet_store.h"
#include "platform/text_codec.h"
#include "sheet/engine/sheet_books.h"
#include "support/scripted_prompt.h"

namespace {

// Runs Lisp input through a LispSession whose console, windows, sheet window and prompt are
// recorders, over a real sheet store. Host joins them: its Run puts text into the console, lets
// the session evaluate it and returns the log after the echo. The tests then compare that log with
// the boxes shown and with the layers, books and records in the store. The last tests turn to the
// session itself: input it refuses, and a run stopped from inside an event callback.
class RecordedConsole : public lisp::ConsoleView {
  public:
    int32_t LogLength() const override { return static_cast<int32_t>(platform::Utf16Length(log)); }
    void AppendLog(std::string_view text) override { log += text; }
    void RemoveLogFront(int32_t units) override { log.erase(0, static_cast<size_t>(units)); }
    std::string InputText() const override { return input; }
    void ClearInput() override { input.clear(); }
    void SetCaption(const std::string& text) override { caption = text; }
    void LetEventsThrough() override {}
    void Activate() override { ++activations; }

    std::string log;
    int activations = 0;
    std::string input;
    std::string caption = "Lisp";
};

class RecordedWindows : public lisp::ConsoleWindows {
  public:
    // Opens the console on first use and after a close. Opening replaces the recorder, so the log,
    // input and activation count of the former window are gone, and the serial goes up.
    lisp::ConsoleView& Console() override {
        if (!open) {
            open = true;
            console = RecordedConsole{};
            ++serial;
        }
        return console;
    }
    // Zero means closed; the first window is 1, and one opened after a close is 2, so a reopened
    // console can be told from the one before.
    int64_t Serial() const override { return open ? serial : 0; }
    void CloseConsole() override { open = false; }
    void PulseWaitPointer() override { ++pulses; }
    void LetEventsThrough() override {
        ++events;
        // Runs a test's callback in the middle of an evaluation, which is how a test acts while a
        // script is still computing.
        if (during) during();
    }

    RecordedConsole console;
    std::function<void()> during;  // what the user does while a script computes
    int events = 0;
    bool open = false;
    int64_t serial = 0;
    int pulses = 0;
};

// What the sheet window was asked, and what the store held when it was shown.
class RecordedSheetWindow : public lisp::HostSheetWindow {
  public:
    explicit RecordedSheetWindow(model::SheetStore& store) : store_(store) {}
    platform::Status ChangeFormStyle(int16_t mode) override {
        // Recorded before the refusal, so a refused call is in the list as well.
        calls.push_back("ChangeFormStyle " + std::to_string(mode));
        if (refuse) return platform::Error("refused");
        return {};
    }
    void ChangeBook(std::string_view name) override { calls.push_back("ChangeBook " + std::string(name)); }
    void SetWorkLayer(model::SheetLayerIndex layer) override {
        calls.push_back("SetWorkLayer " + std::to_string(layer.value()));
    }
    void PageButton() override { calls.push_back("PageButton"); }
    void ShowModal() override {
        calls.push_back("ShowModal");
        // The state has to be noted here, because CadDraw deletes the book before it returns and a
        // test could no longer find it.
        const model::SheetBookIndex book = sheet::FindSheetBook(store_, lisp::kPrintFormBook);
        shownBook = book != model::kNoSheetBook;
        if (shownBook) {
            const model::SheetBook& b = store_.BookTable.At(book);
            shownMode = b.Mode;
            // Pages count from zero, so the last one is at PageCount - 1; this needs a book with
            // at least one page.
            shownLastPage = b.PageAt(model::SheetPageIndex{static_cast<int16_t>(b.PageCount - 1)}).LayerName;
        }
        shownCurrent = store_.CurSheetLayer.value();
    }

    std::vector<std::string> calls;
    bool refuse = false;
    bool shownBook = false;
    int16_t shownMode = -1;
    std::string shownLastPage;
    int16_t shownCurrent = -1;

  private:
    model::SheetStore& store_;
};

struct Host {
    Host() { static_cast<void>(session.Machine()); }

    // Runs the input as Ctrl+Enter does; the log's lines after the echo.
    std::string Run(const std::string& input) {
        // Opens the console before the input is set: opening it later would put a new recorder in
        // its place and lose the text. Run is only for input the session accepts, as refused input
        // writes no echo and substr throws when the log is shorter than the echo.
        windows.Console();
        windows.console.log.clear();
        windows.console.input = input;
        EXPECT_TRUE(session.RunInput(windows.console));
        const std::string echo = "\r\n>" + input + "\r\n";
        const std::string& log = windows.console.log;
        EXPECT_EQ(log.substr(0, echo.size()), echo);
        return log.substr(echo.size());
    }
    const model::SheetLayer& Layer(int16_t n) const { return store.LayerTable.At(model::SheetLayerIndex{n}); }
    const model::SheetOp& Entry(int16_t layer, int16_t n) const {
        return Layer(layer).Ops[static_cast<size_t>(n)];
    }

    // Declared first because sheetWindow and session keep references to it. Members are built in
    // this order and destroyed in reverse, so the store outlasts both.
    model::SheetStore store;
    RecordedSheetWindow sheetWindow{store};
    RecordedWindows windows;
    testing_support::ScriptedPrompt prompt;
    lisp::LispSession session{store, sheetWindow, windows, prompt, KEST_SOURCE_DIR "/data"};
};

TEST(LispHost, CadLineTakesDefaultsAndPutsTheCurrentLayerBack) {
    Host h;
    const model::SheetLayerIndex before = model::NewSheetLayer(h.store, "before");
    model::SetCurSheetLayer(h.store, before);
    // The layer made above has slot 0, so the workspace gets layer 1, and its name carries the
    // same number.
    EXPECT_EQ(h.Run("(setq ws (host CadNewWorkspace))"), "1\r\n");
    EXPECT_EQ(h.Layer(1).Name, "$$temp1$$");
    EXPECT_EQ(h.Run("(host CadLine ws '(10 . 20) '(30.5 . -40))"), "nil\r\n");
    // Member names match in any case, and a plain layer number serves as well as the variable. The
    // three numbers after the points are Width, Sensyu and Color; left out, they are 1, 0 and 0.
    EXPECT_EQ(h.Run("(host cadline 1 '(0 . 0) '(1 . 1) 3 2 255)"), "nil\r\n");
    ASSERT_EQ(h.Layer(1).Count, 2);
    EXPECT_EQ(h.Entry(1, 0).OpCode, model::SheetOpLine);
    const model::SheetLine& first =
        h.store.SheetLines.Records[static_cast<size_t>(h.Entry(1, 0).EntityIndex)];
    EXPECT_EQ(first.P1, (model::Point{10, 20}));
    EXPECT_EQ(first.P2, (model::Point{30, -40}));  // halves to even
    EXPECT_EQ(first.Width, 1);
    EXPECT_EQ(first.Sensyu, 0);
    EXPECT_EQ(first.Color, 0);
    const model::SheetLine& second =
        h.store.SheetLines.Records[static_cast<size_t>(h.Entry(1, 1).EntityIndex)];
    EXPECT_EQ(second.Width, 3);
    EXPECT_EQ(second.Sensyu, 2);
    EXPECT_EQ(second.Color, 255);
    EXPECT_EQ(h.store.CurSheetLayer, before);
    EXPECT_TRUE(h.prompt.shown.empty());
    // The workspace is no number for arithmetic.
    EXPECT_EQ(h.Run("(+ ws 1)"), "1\r\n");
}

TEST(LispHost, BadArgumentsAreErrorsAndDrawNothing) {
    // Each row spoils one argument. For the overflows, 3e9 and 1e10 lie above 2147483647, the
    // largest 32-bit integer, and 40000 above 32767, the largest 16-bit one.
    struct Row {
        const char* input;
        const char* message;
    } rows[] = {
        {"(host CadLine 5 '(0 . 0) '(1 . 1))", "範囲"},
        {"(host CadLine -1 '(0 . 0) '(1 . 1))", "範囲"},
        {"(host CadLine 0 '(0 . 0) '(3e9 . 1))", "オーバーフロー"},
        {"(host CadLine 0 '(0 . 0) '(1 . 1) 40000)", "オーバーフロー"},
        {"(host CadLine 0 '(0 . 0) '(1 . 1) 1 0 1e10)", "オーバーフロー"},
        {"(host CadLine 0 '(0 . 0) '(1 2))", ""},
        {"(host CadLine 0 'p '(1 . 1))", ""},
        {"(host CadPolygon 0 '((0 . 0) (9 . 0) x))", ""},
        {"(host CadDestroy 7)", "範囲"},
        {"(host CadDraw 7)", "範囲"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.input);
        Host h;
        // Gives layer 0 to the rows that name it, so that they fail on the argument meant and not
        // on a missing layer; 5 and 7 do not exist.
        model::NewSheetLayer(h.store, "only");
        EXPECT_EQ(h.Run(row.input), "nil\r\n");
        ASSERT_EQ(h.prompt.shown.size(), 1u);
        EXPECT_NE(h.prompt.shown[0].text.find(row.message), std::string::npos) << h.prompt.shown[0].text;
        EXPECT_EQ(h.Layer(0).Count, 0);
        // The layer's use count, the book table and the sheet window are checked too, because
        // CadDestroy and CadDraw would change those and not the entry count.
        EXPECT_EQ(h.Layer(0).UseCount, 1);
        EXPECT_EQ(h.store.BookTable.Count, 0);
        EXPECT_TRUE(h.sheetWindow.calls.empty());
    }
}

TEST(LispHost, FullTablesAreOverflowErrorsNotWrappedCounts) {
    Host h;
    h.Run("(setq ws (host CadNewWorkspace))");
    model::SheetLayer& ws = h.store.LayerTable.At(model::SheetLayerIndex{0});
    // Only the count is raised, without entries behind it, so the calls must refuse before they
    // write anything at that position.
    ws.Count = 32700;
    EXPECT_EQ(h.Run("(host CadLine ws '(0 . 0) '(1 . 1)) (host CadPolygon ws '((0 . 0) (9 . 0) (9 . 9)))"),
              "nil\r\nnil\r\n");
    EXPECT_EQ(ws.Count, 32700);
    // The largest signed 16-bit number: the further use that CadDraw's book would make of the
    // layer no longer fits. The error must come before the sheet window is asked for anything.
    ws.UseCount = 32767;
    h.Run("(host CadDraw ws)");
    EXPECT_TRUE(h.sheetWindow.calls.empty());
    // Every slot of a table that cannot grow in use.
    model::SheetLayerTable& t = h.store.LayerTable;
    t.Layers.resize(32766);
    // With every layer in use, no slot is left for CadNewWorkspace to take over, and count and
    // capacity at 32765 leave it no room to append.
    for (model::SheetLayer& l : t.Layers) l.UseCount = 1;
    t.Count = 32765;
    t.Capacity = 32765;
    EXPECT_EQ(h.Run("(host CadNewWorkspace)"), "nil\r\n");
    EXPECT_EQ(t.Count, 32765);
    // One box each for the line, the polygon, the drawing and the new workspace.
    ASSERT_EQ(h.prompt.shown.size(), 4u);
    for (const testing_support::ShownMessage& shown : h.prompt.shown)
        EXPECT_NE(shown.text.find("オーバーフロー"), std::string::npos) << shown.text;
}

TEST(LispHost, CadPolygonAddsWhatTheSheetTakesAndDropsTheRest) {
    Host h;
    h.Run("(setq ws (host CadNewWorkspace))");
    // Two points, and then three on one straight line, are dropped without an error: the result is
    // nil, no box appears and the count stays 0.
    EXPECT_EQ(h.Run("(host CadPolygon ws '((0 . 0) (100 . 0)))"), "nil\r\n");
    EXPECT_EQ(h.Run("(host CadPolygon ws '((0 . 0) (100 . 0) (200 . 0)))"), "nil\r\n");
    EXPECT_EQ(h.Layer(0).Count, 0);
    EXPECT_EQ(h.Run("(host CadPolygon ws '((0 . 0) (100 . 0) (100 . 50)))"), "nil\r\n");
    // The numbers after the points are, in order, Width, PolyFlags, LineColor and FillColor.
    EXPECT_EQ(h.Run("(host CadPolygon ws '((0 . 0) (9 . 0) (9 . 9)) 4 3 255 65280)"), "nil\r\n");
    ASSERT_EQ(h.Layer(0).Count, 2);
    EXPECT_EQ(h.Entry(0, 0).OpCode, model::SheetOpPolygon);
    const model::SheetPolygon& plain =
        h.store.SheetPolygons.Records[static_cast<size_t>(h.Entry(0, 0).EntityIndex)];
    EXPECT_EQ(plain.PointCount, 3);
    EXPECT_EQ(plain.Points[2], (model::Point{100, 50}));
    EXPECT_EQ(plain.Width, 1);
    EXPECT_EQ(plain.PolyFlags, model::kSheetPolyClosed);  // without flags: closed, not filled
    EXPECT_EQ(plain.LineColor, 0);
    EXPECT_EQ(plain.FillColor, 0);
    const model::SheetPolygon& styled =
        h.store.SheetPolygons.Records[static_cast<size_t>(h.Entry(0, 1).EntityIndex)];
    EXPECT_EQ(styled.Width, 4);
    EXPECT_EQ(styled.PolyFlags, 3);
    EXPECT_EQ(styled.LineColor, 255);
    EXPECT_EQ(styled.FillColor, 65280);
    EXPECT_TRUE(h.prompt.shown.empty());
}

TEST(LispHost, PageNumbersOutsideAndInsideABook) {
    Host h;
    // With no book the current page still answers 1, while the highest page is 0.
    EXPECT_EQ(h.Run("(host CurPageNumber) (host MaxPageNumber)"), "1\r\n0\r\n");
    const model::SheetBookIndex book = sheet::GetSheetBook(h.store, "本");
    const model::SheetLayerIndex second = model::NewSheetLayer(h.store, "本:ページ2");
    sheet::AddSheetPage(h.store, book, second);
    // The current page follows the current layer, so the page just added has to be made current
    // before the answer is 2.
    model::SetCurSheetLayer(h.store, second);
    EXPECT_EQ(h.Run("(host CurPageNumber) (host MaxPageNumber)"), "2\r\n2\r\n");
}

TEST(LispHost, CadDestroyWantsTheLayerWrittenOut) {
    Host h;
    h.Run("(setq ws (host CadNewWorkspace))");
    // ws holds layer 0, which CadLine accepts through the variable, but here the variable is a
    // type error and the layer stays in use. Only the literal 0 brings its use count down to 0.
    EXPECT_EQ(h.Run("(host CadDestroy ws)"), "nil\r\n");
    ASSERT_EQ(h.prompt.shown.size(), 1u);
    EXPECT_NE(h.prompt.shown[0].text.find("型"), std::string::npos) << h.prompt.shown[0].text;
    EXPECT_EQ(h.Layer(0).UseCount, 1);
    EXPECT_EQ(h.Run("(host CadDestroy 0)"), "nil\r\n");
    EXPECT_EQ(h.Layer(0).UseCount, 0);
}

TEST(LispHost, PrintingMethodsWriteTheLog) {
    Host h;
    // The elements are written one after another, without the outer brackets or blanks between
    // them; the nil at the end is the value of the call.
    EXPECT_EQ(h.Run("(host LDBPrint '(a (b c) 1.5))"), "a(b c)1.5nil\r\n");
    EXPECT_EQ(h.Run("(host LDBTerpri)"), "\r\nnil\r\n");
    EXPECT_EQ(h.Run("(host LDBSpace 3)"), "   nil\r\n");
    // A negative count writes no blanks and is no error.
    EXPECT_EQ(h.Run("(host LDBSpace -2)"), "nil\r\n");
    // Never more than the log's cap: 20,000 blanks, of which the result's line then trims 1,006.
    h.windows.console.log.clear();
    // Run cannot be used, since it expects the echo at the front of the log, and the trimming has
    // cut that off by now.
    h.windows.console.input = "(host LDBSpace 32000)";
    EXPECT_TRUE(h.session.RunInput(h.windows.console));
    EXPECT_EQ(h.windows.console.log, std::string(18994, ' ') + "nil\r\n");
    EXPECT_EQ(h.Run("(host DebugListPrint '(a b)) (host GetKenName 1)"), "nil\r\nnil\r\n");
    EXPECT_TRUE(h.prompt.shown.empty());
}

TEST(LispHost, UnknownMethodIsAnErrorBoxAndNil) {
    Host h;
    // The failed call gives nil, and evaluation goes on with the next expression, so both results
    // are logged.
    EXPECT_EQ(h.Run("(host NoSuchMethod 1) 2"), "nil\r\n2\r\n");
    ASSERT_EQ(h.prompt.shown.size(), 1u);
    EXPECT_NE(h.prompt.shown[0].text.find("(host NoSuchMethod 1)"), std::string::npos)
        << h.prompt.shown[0].text;
}

TEST(LispHost, DateDiagnosisTextBoxAndPropertyRead) {
    Host h;
    const lisp::HostDate today = lisp::LocalToday();
    EXPECT_EQ(h.Run("(list (host GetNowYear) (host GetNowMonth) (host GetNowDay))"),
              "(" + std::to_string(today.year) + " " + std::to_string(today.month) + " " +
                  std::to_string(today.day) + ")\r\n");
    // Read as a property: the printed value made an atom, here a number again.
    EXPECT_EQ(h.Run("(putprop 'GetNowYear 'get 'vbtype) (+ (host GetNowYear) 1)"),
              "GetNowYear\r\n" + std::to_string(today.year + 1) + "\r\n");
    h.Run("(host Diagnosis)");
    EXPECT_EQ(h.windows.pulses, 1);
    int shown = 0;
    // No handler is set yet, and the call must pass without a box; the check on the prompt at the
    // end covers it. Once the handler is set, the same call runs it exactly once.
    h.Run("(host ShowTextSelectBox)");
    h.sheetWindow.showTextEditForm = [&shown] { ++shown; };
    EXPECT_EQ(h.Run("(host ShowTextSelectBox)"), "nil\r\n");
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(h.prompt.shown.empty());
}

TEST(LispHost, AHostCallAmongTheArgumentsKeepsTheOuterForms) {
    Host h;
    // The inner call runs while the outer one is still working through its arguments. It makes
    // layer 0, which the outer call must then draw on with its own two points intact.
    EXPECT_EQ(h.Run("(host CadLine (host CadNewWorkspace) '(0 . 0) '(5 . 5))"), "nil\r\n");
    EXPECT_EQ(h.Layer(0).Count, 1);
    EXPECT_TRUE(h.prompt.shown.empty());
}

TEST(LispHost, CadDrawShowsTheLayerAsTheLastPageOfThePrintFormBookAndDeletesIt) {
    Host h;
    h.Run("(setq ws (host CadNewWorkspace))");
    h.Run("(host CadLine ws '(0 . 0) '(100 . 100))");
    EXPECT_EQ(h.Run("(host CadDraw ws)"), "nil\r\n");
    // The sheet window is set up fully before it is shown: mode, book, work layer and page button
    // come first, and ShowModal last.
    EXPECT_EQ(h.sheetWindow.calls, (std::vector<std::string>{"ChangeFormStyle 9", "ChangeBook 印刷フォーム",
                                                             "SetWorkLayer 0", "PageButton", "ShowModal"}));
    EXPECT_TRUE(h.sheetWindow.shownBook);
    EXPECT_EQ(h.sheetWindow.shownMode, 9);
    EXPECT_EQ(h.sheetWindow.shownLastPage, "$$temp0$$");
    EXPECT_EQ(h.sheetWindow.shownCurrent, 0);
    EXPECT_EQ(sheet::FindSheetBook(h.store, lisp::kPrintFormBook), model::kNoSheetBook);
    // The book's own use of the layer has been given back, but the script's remains, and the line
    // drawn is still there for another CadDraw.
    EXPECT_EQ(h.Layer(0).UseCount, 1);
    EXPECT_EQ(h.Layer(0).Count, 1);
    EXPECT_TRUE(h.prompt.shown.empty());
}

TEST(LispHost, ARefusedWindowStillDeletesTheBook) {
    Host h;
    // Makes ChangeFormStyle, the first call on the sheet window, return an error, by which time
    // the book already takes up the store. Deleting it must therefore happen on the way out of an
    // error too.
    h.sheetWindow.refuse = true;
    h.Run("(setq ws (host CadNewWorkspace))");
    EXPECT_EQ(h.Run("(host CadDraw ws)"), "nil\r\n");
    ASSERT_EQ(h.prompt.shown.size(), 1u);
    EXPECT_NE(h.prompt.shown[0].text.find("refused"), std::string::npos);
    EXPECT_EQ(sheet::FindSheetBook(h.store, lisp::kPrintFormBook), model::kNoSheetBook);
    EXPECT_EQ(h.Layer(0).UseCount, 1);
}

// Input whose brackets do not pair is refused with a word and stays to be put right; the console
// keeps the keys after every run, a message box's included.
TEST(LispConsoleInput, UnpairedBracketsAreRefusedAndTheConsoleKeepsTheKeys) {
    Host h;
    std::vector<std::string> messages;
    // The last input opens three brackets and closes one, hence the message about two; the first
    // opens two and closes one.
    for (const char* input : {"(+ 1 (* 2 3)", "(+ 1 2))", "(list \"a\" (car '(1)"}) {
        h.windows.Console();
        h.windows.console.log.clear();
        h.windows.console.input = input;
        h.prompt.shown.clear();
        EXPECT_TRUE(h.session.RunInput(h.windows.console));
        // Refused input leaves no echo and stays in the input field unchanged, so this loop goes
        // to RunInput directly and not through Run.
        EXPECT_EQ(h.windows.console.log, "") << input;
        EXPECT_EQ(h.windows.console.input, input);
        ASSERT_EQ(h.prompt.shown.size(), 1u) << input;
        EXPECT_EQ(h.prompt.shown[0].icon, platform::PromptIcon::Warning);
        messages.push_back(h.prompt.shown[0].text);
    }
    EXPECT_EQ(messages, (std::vector<std::string>{"閉じていない括弧が 1 個あります。",
                                                  "閉じ括弧「)」に対応する「(」がありません。",
                                                  "閉じていない括弧が 2 個あります。"}));
    // Brackets inside a string do not count, as the reader takes them.
    EXPECT_EQ(h.Run("'(\"a)b\" 1)"), "(a)b 1)\r\n");
    // Compared with the count before, since earlier runs activated the console too. A run that
    // showed an error box adds exactly one.
    const int before = h.windows.console.activations;
    EXPECT_EQ(h.Run("(car 5) 7"), "nil\r\n7\r\n");
    EXPECT_EQ(h.windows.console.activations, before + 1);
}

// An endless loop lets the events through while it computes, and Esc ends it: the rest of the input
// is not read, and the session runs the next input.
TEST(LispConsoleInput, AnEndlessLoopStopsWhenTheUserAsks) {
    Host h;
    int looks = 0;
    // The callback stands in for the user: it asks for the stop at the third time events are let
    // through, while the loop is still running.
    h.windows.during = [&] {
        if (++looks == 3) h.session.RequestStop();
    };
    // The notice goes to the log and not into a box, and the LDBPrint after the loop leaves no
    // trace because it is never read.
    EXPECT_EQ(h.Run("(while t nil) (host LDBPrint '(never))"), "評価を中断しました。\r\n");
    // Still three: no events were let through after the stop was asked for, so the evaluation
    // ended without another round of them.
    EXPECT_EQ(looks, 3);
    EXPECT_TRUE(h.prompt.shown.empty());
    EXPECT_FALSE(h.session.Running());
    // The callback is taken out so that the runs below are not counted or stopped by it.
    h.windows.during = nullptr;
    EXPECT_EQ(h.Run("(+ 1 2)"), "3\r\n");
    // A stop asked while nothing runs is no stop.
    h.session.RequestStop();
    EXPECT_EQ(h.Run("(+ 2 2)"), "4\r\n");
}

}  // namespace
