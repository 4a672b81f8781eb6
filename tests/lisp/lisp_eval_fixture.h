#pragma once
// An interpreter as a console would run it: the shipped init.lsp loaded, a console that records its
// log and answers two host members, and a prompt that records the messages.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "lisp/lisp_eval.h"
#include "lisp/lisp_load.h"
#include "lisp/lisp_machine.h"
#include "lisp/lisp_reader.h"
#include "support/scripted_prompt.h"

namespace lisp_test {

class RecordingConsole : public lisp::LispConsole {
  public:
    void Write(std::string_view text) override { log += text; }
    void Close() override { ++closes; }
    // "Caption" reads as a property; "Twice" evaluates its first argument and doubles it.
    lisp::LispResult<std::string> HostGet(lisp::LispMachine&, std::string_view name) override {
        if (name == "Caption") return std::string("Lisp");
        return lisp::LispHostMemberError();
    }
    lisp::LispResult<lisp::LispValue> HostCall(lisp::LispMachine& m, std::string_view name,
                                               lisp::LispValue forms) override {
        if (name != "Twice") return lisp::LispHostMemberError();
        KEST_LISP_ASSIGN(const lisp::LispValue form, lisp::LispCar(m, forms));
        KEST_LISP_ASSIGN(const lisp::LispValue v, lisp::LispEval(m, form));
        KEST_LISP_ASSIGN(const float f, lisp::LispNumValue(m, v));
        return lisp::LispMakeNumber(m, 2 * f);
    }

    std::string log;
    int closes = 0;
};

struct Interpreter {
    explicit Interpreter(bool named = true) {
        m.eval.prompt = &prompt;
        m.eval.console = &console;
        if (named) lisp::LispStartUp(m, KEST_SOURCE_DIR "/data");
        EXPECT_TRUE(prompt.shown.empty());
    }

    // Reads and evaluates each expression as the console does; the printed value of the last. The save
    // stack is empty after each.
    std::string Run(std::string_view text) {
        std::string last;
        while (!text.empty()) {
            const lisp::LispResult<lisp::LispValue> form = lisp::LispRead(m, text);
            EXPECT_TRUE(form.ok());
            if (!form.ok()) return "<read error>";
            const lisp::LispValue v = lisp::LispEvalSafe(m, form.value());
            EXPECT_EQ(m.saveTop, -1);
            const lisp::LispResult<std::string> printed = lisp::LispPrint(m, v);
            last = printed.ok() ? printed.value() : "<print error>";
        }
        return last;
    }

    // The messages shown, joined by "|".
    std::string Messages() const {
        std::string all;
        for (const testing_support::ShownMessage& s : prompt.shown) {
            if (!all.empty()) all += "|";
            all += s.text;
        }
        return all;
    }

    lisp::LispMachine m;
    testing_support::ScriptedPrompt prompt;
    RecordingConsole console;
};

// A table row: expressions evaluated in turn, the printed value of the last, and the messages shown
// meanwhile, "|" between them.
struct Case {
    const char* input;
    const char* printed;
    const char* messages;
};

// Each row in a fresh interpreter.
inline void RunCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        Interpreter lisp;
        EXPECT_EQ(lisp.Run(c.input), c.printed);
        EXPECT_EQ(lisp.Messages(), c.messages);
    }
}

}  // namespace lisp_test
