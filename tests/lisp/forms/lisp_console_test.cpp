// The console window offscreen, typed into as a user types: Ctrl+Enter runs the input into the log,
// Enter alone edits, the log keeps its cap, and a Ctrl+Enter while output runs is refused.
#include "lisp/lisp_console.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

#include "lisp/forms/lisp_forms_plugin.h"
#include "lisp/forms/temp_form.h"
#include "model/sheet_store.h"
#include "platform/font_faces.h"
#include "platform/forms/qt_prompt.h"
#include "support/on_modal.h"
#include "support/picture_check.h"
#include "support/scripted_prompt.h"
#include "support/widget_app.h"

namespace {

// The session needs a sheet window to be built, but these scripts touch no sheet, so its calls do
// nothing.
class NoSheetWindow : public lisp::HostSheetWindow {
  public:
    platform::Status ChangeFormStyle(int16_t) override { return {}; }
    void ChangeBook(std::string_view) override {}
    void SetWorkLayer(model::SheetLayerIndex) override {}
    void PageButton() override {}
    void ShowModal() override {}
};

// Members are built in this order and destroyed in reverse. The application comes first because
// widgets need one, and the session last because it takes the store, both windows and the prompt.
struct Console {
    Console() {
        // The two refer to each other: the session takes the windows when it is built, and the
        // windows get its address here, once it exists.
        windows.SetSession(&session);
        static_cast<void>(session.Machine());
    }
    lisp::TempForm& Form() {
        // Asking for the console makes the window when there is none, so the dereference below is
        // valid even after a close. A test that wants to know whether a window exists must ask
        // windows.Form() instead.
        static_cast<void>(windows.Console());
        return *windows.Form();
    }
    // Types each line, Enter between them, then Ctrl+Enter.
    void Type(const std::vector<const char*>& lines) {
        lisp::TempForm& f = Form();
        for (size_t i = 0; i < lines.size(); ++i) {
            if (i > 0) QTest::keyClick(f.Text2, Qt::Key_Return);
            QTest::keyClicks(f.Text2, QString::fromUtf8(lines[i]));
        }
        // The reference f is not used after this key, because the text it runs may close the
        // window, as (trace nil) does.
        QTest::keyClick(f.Text2, Qt::Key_Return, Qt::ControlModifier);
    }
    std::string Log() { return Form().Log().toStdString(); }

    testing_support::WidgetApp gui;
    model::SheetStore store;
    NoSheetWindow sheetWindow;
    lisp::QtConsoleWindows windows;
    testing_support::ScriptedPrompt prompt;
    lisp::LispSession session{store, sheetWindow, windows, prompt, KEST_SOURCE_DIR "/data"};
};

TEST(LispConsole, TheWindowAsDesigned) {
    Console c;
    lisp::TempForm& f = c.Form();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.windowTitle(), "Lisp");
    EXPECT_EQ(f.size(), QSize(488, 357));
    EXPECT_EQ(f.SSSplitter1->orientation(), Qt::Vertical);
    EXPECT_EQ(f.SSSplitter1->widget(0), f.Text1);
    EXPECT_EQ(f.SSSplitter1->widget(1), f.Text2);
    EXPECT_TRUE(f.Text1->isReadOnly());
    EXPECT_EQ(f.Text1->focusPolicy(), Qt::ClickFocus);
    EXPECT_FALSE(f.Text2->isReadOnly());
    for (const QPlainTextEdit* box : {f.Text1, f.Text2}) {
        EXPECT_EQ(box->font().family().toStdString(), platform::SystemFamilyFor("ＭＳ ゴシック"));
        EXPECT_EQ(box->font().pointSizeF(), 12.0);
        EXPECT_EQ(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    }
}

// A line break in the input drops out and does not separate words: 'a, Enter, b is read as the
// atom ab. Tabs drop out as well, so 1, tab, 2, Enter, 3 becomes the number 123. Blanks alone
// still give a nil, while an empty input gives no result. After the error in (car 5) the run goes
// on to 7, with one message shown.
TEST(LispConsole, CtrlEnterRunsTheInputIntoTheLog) {
    struct Row {
        std::vector<const char*> lines;
        const char* results;
        size_t messages;
    } rows[] = {
        {{"'a", "b"}, "ab\r\n", 0},
        {{"1 (+ 1 2)"}, "1\r\n3\r\n", 0},
        {{"   "}, "nil\r\n", 0},
        {{""}, "", 0},
        {{"(car 5) 7"}, "nil\r\n7\r\n", 1},
        {{"\t(list 1\t2", "3)"}, "(123)\r\n", 0},
    };
    for (const Row& row : rows) {
        Console c;
        std::string echo = "\r\n>";
        for (size_t i = 0; i < row.lines.size(); ++i) echo += std::string(i > 0 ? "\r\n" : "") + row.lines[i];
        SCOPED_TRACE(echo);
        c.Type(row.lines);
        EXPECT_EQ(c.Log(), echo + "\r\n" + row.results);
        EXPECT_TRUE(c.Form().Text2->toPlainText().isEmpty());
        EXPECT_EQ(c.Form().windowTitle().toStdString(), lisp::ConsoleCaption(c.session.Machine()));
        EXPECT_EQ(c.prompt.shown.size(), row.messages);
    }
}

TEST(LispConsole, DefinitionsLiveOnAndEnterAloneEdits) {
    Console c;
    c.Type({"(de fact (n)", "(if (= n 0) 1 (* n (fact (- n 1)))))"});
    QTest::keyClicks(c.Form().Text2, "(fact");
    QTest::keyClick(c.Form().Text2, Qt::Key_Return);
    EXPECT_EQ(c.Form().Text2->toPlainText(), "(fact\n");
    // The leading blank is needed: the line break drops out when the text is read, and without the
    // blank the name would become fact5.
    QTest::keyClicks(c.Form().Text2, " 5)");
    QTest::keyClick(c.Form().Text2, Qt::Key_Return, Qt::ControlModifier);
    const std::string log = c.Log();
    // The last 18 characters are the end of the echo, with the line break as typed, and the
    // result: 11 up to the bracket, 2 for CR LF, 3 digits and 2 more.
    EXPECT_EQ(log.substr(log.size() - 18), ">(fact\r\n 5)\r\n120\r\n");
    EXPECT_EQ(c.Form().windowTitle().left(5), "CELL:");
}

TEST(LispConsole, ALogPassingItsCapLosesTheExcessAndAThousandAndOneMore) {
    Console c;
    // The run of A is exactly as long as the part to be cut later, so the first character left
    // must be the first B. At 19,990 the log is still under its cap of 20,000.
    c.session.Write(std::string(1021, 'A') + std::string(18969, 'B'));
    EXPECT_EQ(c.Form().LogLength(), 19990);
    // 20 characters too many: the first 1,021 go.
    c.session.Write(std::string(30, 'C'));
    EXPECT_EQ(c.Log(), std::string(18969, 'B') + std::string(30, 'C'));
    // The direct comparison works only while the log has no line break, since the box gives LF
    // where the log has CR LF.
    EXPECT_EQ(c.Form().Text1->toPlainText(), c.Form().Log());
    // CR LF counts two, and a Japanese character one.
    c.session.Write("\r\n日本");
    EXPECT_EQ(c.Form().LogLength(), 18999 + 4);
}

TEST(LispConsole, ACtrlEnterWhileOutputRunsIsRefused) {
    Console c;
    lisp::TempForm& f = c.Form();
    QTest::keyClicks(f.Text2, "(setq i 0) (while (< i 20) (host LDBPrint '(x)) (setq i (+ i 1)))");
    const QString typed = f.Text2->toPlainText();
    bool triedWhileRunning = false;
    // The timer can fire during the run only if the output lets events through. The flag proves
    // that it did; otherwise the second Ctrl+Enter would have come too late to test anything.
    QTimer::singleShot(0, [&] {
        triedWhileRunning = c.session.Running();
        QTest::keyClick(f.Text2, Qt::Key_Return, Qt::ControlModifier);
        EXPECT_EQ(f.Text2->toPlainText(), typed);
    });
    QTest::keyClick(f.Text2, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_TRUE(triedWhileRunning);
    const std::string log = c.Log();
    // One echo stands in the log, so the refused key added nothing. The 0 is the result of setq,
    // the printed x's carry no line break, and the nil is the result of the while.
    EXPECT_EQ(log, "\r\n>" + typed.toStdString() + "\r\n0\r\n" + std::string(20, 'x') + "nil\r\n");
    EXPECT_TRUE(f.Text2->toPlainText().isEmpty());
}

TEST(LispConsole, TraceClosesTheWindowAndTheNextWriteMakesAnEmptyOne) {
    Console c;
    lisp::TempForm* first = &c.Form();
    first->show();
    // Serial numbers are compared and not pointers, since a new window may be given the address of
    // the old one.
    const int64_t serial = c.windows.Serial();
    c.Type({"(host LDBPrint '(kept)) (trace nil)"});
    // The result of (trace nil) is the first write after the close: a new window, hidden, takes it.
    lisp::TempForm* second = c.windows.Form();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(c.windows.Serial(), serial);
    EXPECT_FALSE(second->isVisible());
    // The echo and the printed word went away with the first window.
    EXPECT_EQ(c.Log(), "nil\r\n");
    EXPECT_EQ(second->windowTitle(), "Lisp");
    // Closed by the user, the window's log is gone as well.
    second->show();
    second->close();
    EXPECT_EQ(c.windows.Form(), nullptr);
    c.session.Write("again");
    EXPECT_EQ(c.Log(), "again");
}

TEST(LispConsole, ThePicture) {
    Console c;
    lisp::TempForm& f = c.Form();
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    c.Type({"(de square (x) (* x x))"});
    c.Type({"(list (square 12)", "'(a . b))"});
    // Left in the input without being run, so that the picture has text in both boxes.
    QTest::keyClicks(f.Text2, "(square");
    QCoreApplication::processEvents();
    EXPECT_TRUE(
        testing_support::MatchesPicture(f.grab().toImage(), "lisp/forms/pictures/console.png", {300, 48}));
}

// An endless loop is stopped from the console as a user stops it: Esc in its input, or its close
// box. The program goes on, and so does the session.
TEST(LispConsole, EscOrTheCloseBoxStopsAnEndlessLoop) {
    Console c;
    lisp::TempForm& f = c.Form();
    f.show();
    // Fires while the loop is running, so it works only if evaluation lets events through.
    QTimer::singleShot(300, [&] { QTest::keyClick(f.Text2, Qt::Key_Escape); });
    c.Type({"(while t nil) 5"});
    // The interruption drops the rest of the input too: no result of 5 follows the message.
    EXPECT_EQ(c.Log(), "\r\n>(while t nil) 5\r\n評価を中断しました。\r\n");
    EXPECT_TRUE(f.Text2->toPlainText().isEmpty());
    EXPECT_FALSE(c.session.Running());
    c.Type({"(+ 1 2)"});
    EXPECT_NE(c.Log().find("\r\n>(+ 1 2)\r\n3\r\n"), std::string::npos);

    QTimer::singleShot(300, [&] { f.close(); });
    c.Type({"(while t nil)"});
    EXPECT_EQ(c.windows.Form(), nullptr);  // not brought back by the word
    EXPECT_FALSE(c.session.Running());
    EXPECT_TRUE(c.prompt.shown.empty());
    c.Type({"(* 6 7)"});
    // The log starts at this echo, because typing made a new window after the close.
    EXPECT_EQ(c.Log(), "\r\n>(* 6 7)\r\n42\r\n");
}

// The error box of a real prompt, owned by the plan window, gives the keys back to it when it closes:
// the console takes them again, in front.
TEST(LispConsole, AfterAnErrorBoxTheConsoleHasTheKeys) {
    // Set up by hand, since the Console struct has a scripted prompt and this case needs a real
    // message box with an owner.
    testing_support::WidgetApp gui;
    QWidget plan;
    plan.setWindowTitle("plan");
    plan.resize(300, 200);
    plan.show();
    platform::QtPrompt prompt(&plan);
    model::SheetStore store;
    NoSheetWindow sheetWindow;
    lisp::QtConsoleWindows windows;
    lisp::LispSession session{store, sheetWindow, windows, prompt, KEST_SOURCE_DIR "/data"};
    windows.SetSession(&session);
    static_cast<void>(windows.Console());
    lisp::TempForm& f = *windows.Form();
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    int boxes = 0;
    // Registered before the keys are typed, because the box is modal and the Ctrl+Enter below does
    // not return until it is closed.
    testing_support::OnModal<QMessageBox>([&](QMessageBox& box) {
        ++boxes;
        box.accept();
        plan.activateWindow();  // what closing an owned box does on a desktop
    });
    QTest::keyClicks(f.Text2, "(car 5)");
    QTest::keyClick(f.Text2, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(boxes, 1);
    // Lets the pending changes of the active window take effect before they are checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &f);
    EXPECT_TRUE(f.Text2->hasFocus());
}

}  // namespace
