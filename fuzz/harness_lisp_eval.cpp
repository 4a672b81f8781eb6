// The Lisp evaluator on any text, with the names of the shipped init.lsp: every expression is read and
// evaluated by LispEvalSafe within a step budget, with no file and no host to reach, and nothing may
// crash or hang. After each, the save stack is empty, no evaluation level is left running, and every
// interned symbol that a binding gave a value to and no assignment touched holds its earlier value.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "fuzz_harness.h"
#include "lisp/lisp_eval.h"
#include "lisp/lisp_load.h"
#include "lisp/lisp_machine.h"
#include "lisp/lisp_reader.h"
#include "platform/check.h"
#include "platform/prompt.h"

namespace fuzz_harness {
namespace {

using lisp::LispMachine;
using lisp::LispValue;

// Evaluations of one expression before it is abandoned.
constexpr int64_t kStepBudget = 20000;

class NoHost final : public lisp::LispConsole {
  public:
    void Write(std::string_view text) override { written += text.size(); }
    void Close() override {}
    lisp::LispResult<std::string> HostGet(LispMachine&, std::string_view) override {
        return lisp::LispHostMemberError();
    }
    lisp::LispResult<LispValue> HostCall(LispMachine&, std::string_view, LispValue) override {
        return lisp::LispHostMemberError();
    }
    size_t written = 0;
};

const std::string& InitText() {
    static const std::string text = [] {
        std::ifstream in(KEST_LISP_INIT, std::ios::binary);
        KEST_CHECK_MSG(in.good(), "init.lsp cannot be read");
        return lisp::LispJoinSourceLines(std::string(std::istreambuf_iterator<char>(in), {}));
    }();
    return text;
}

bool Interned(const LispMachine& m, int32_t index) {
    return index < m.AtomCapacity() && m.atoms[index].next >= 0;
}

}  // namespace

int LispEval(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    LispMachine m;
    platform::SilentPrompt prompt(platform::PromptAnswer::Ok);
    NoHost host;
    m.eval.prompt = &prompt;
    m.eval.console = &host;
    m.eval.mayLoadFiles = false;
    lisp::LispLoadText(m, InitText());
    KEST_CHECK(prompt.messages == 0);
    lisp::LispValueLog log;
    m.eval.log = &log;
    std::string_view text = bytes;
    std::vector<LispValue> before;
    std::vector<bool> internedBefore;
    for (int read = 1; !text.empty(); ++read) {
        const size_t length = text.size();
        const lisp::LispResult<LispValue> form = lisp::LispRead(m, text);
        KEST_CHECK(text.size() < length);
        if (!form.ok()) continue;
        before.clear();
        internedBefore.clear();
        for (int32_t i = 0; i < m.AtomCapacity(); ++i) {
            before.push_back(m.atoms[i].value);
            internedBefore.push_back(Interned(m, i));
        }
        log.bound.clear();
        log.assigned.clear();
        m.eval.steps = kStepBudget;
        static_cast<void>(lisp::LispEvalSafe(m, form.value()));
        KEST_CHECK(m.saveTop == -1);
        KEST_CHECK(m.eval.depth == 0);
        KEST_CHECK(m.CellCapacity() <= lisp::kLispTableLimit && m.AtomCapacity() <= lisp::kLispTableLimit);
        const std::unordered_set<LispValue> assigned(log.assigned.begin(), log.assigned.end());
        for (const LispValue symbol : log.bound) {
            const int32_t i = lisp::LispAtomIndex(symbol);
            if (assigned.count(symbol) || i >= static_cast<int32_t>(before.size()) || !internedBefore[i] ||
                !Interned(m, i))
                continue;
            KEST_CHECK_MSG(m.atoms[i].value == before[i], "a binding was not undone");
        }
        if (read % 16 == 0) lisp::LispGc(m);
    }
    lisp::LispGc(m);
    return 0;
}

}  // namespace fuzz_harness
