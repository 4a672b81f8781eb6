// The Lisp reader on any text: every expression is read and printed, or refused with a reason, each
// read taking at least one character; the save stack is as before every read and no table passes its
// limit; and what reads as a tree of plain symbols and integers of up to seven digits prints to a text
// that reads back equal.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "fuzz_harness.h"
#include "lisp/lisp_machine.h"
#include "lisp/lisp_number.h"
#include "lisp/lisp_reader.h"
#include "platform/check.h"

namespace fuzz_harness {
namespace {

using lisp::LispMachine;
using lisp::LispValue;

bool PlainName(const std::string& name) {
    if (name.empty() || name[0] == '"' || name[0] == '.' || lisp::LispReadsAsNumber(name)) return false;
    return name.find_first_of(" ()'") == std::string::npos;
}

bool PlainAtom(const LispMachine& m, LispValue v) {
    if (v == lisp::kLispNil) return true;
    const lisp::LispAtom& atom = m.atoms[lisp::LispAtomIndex(v)];
    if (const float* number = std::get_if<float>(&atom.name))
        return lisp::LispIsNumber(m, v) && std::fabs(*number) < 1e7f && std::trunc(*number) == *number;
    return PlainName(std::get<std::string>(atom.name));
}

// Every atom of the tree, cars and tails, is plain. The reader makes trees, so the walk ends.
bool PlainTree(const LispMachine& m, LispValue v) {
    std::vector<LispValue> pending{v};
    while (!pending.empty()) {
        const LispValue x = pending.back();
        pending.pop_back();
        if (lisp::LispIsCell(x)) {
            pending.push_back(m.cells[x].car);
            pending.push_back(m.cells[x].cdr);
        } else if (!PlainAtom(m, x)) {
            return false;
        }
    }
    return true;
}

// Built-in 7's equality: the same atom, names equal as texts, numbers equal by value, lists element
// by element.
bool Equal(const LispMachine& m, LispValue a, LispValue b) {
    std::vector<std::pair<LispValue, LispValue>> pending{{a, b}};
    while (!pending.empty()) {
        const auto [x, y] = pending.back();
        pending.pop_back();
        if (lisp::LispIsCell(x) != lisp::LispIsCell(y)) return false;
        if (lisp::LispIsCell(x)) {
            pending.emplace_back(m.cells[x].car, m.cells[y].car);
            pending.emplace_back(m.cells[x].cdr, m.cells[y].cdr);
            continue;
        }
        if (x == y) continue;
        const lisp::LispAtomName& p = m.atoms[lisp::LispAtomIndex(x)].name;
        const lisp::LispAtomName& q = m.atoms[lisp::LispAtomIndex(y)].name;
        if (p.index() != q.index() || p != q) return false;
    }
    return true;
}

bool KnownRefusal(int32_t number) {
    return number == lisp::kLispOverflow || number == lisp::kLispStack;
}

}  // namespace

int LispReader(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    LispMachine m;
    std::string_view text = bytes;
    for (int read = 1; !text.empty(); ++read) {
        const size_t before = text.size();
        const lisp::LispResult<LispValue> v = lisp::LispRead(m, text);
        KEST_CHECK(text.size() < before);
        KEST_CHECK(m.saveTop == -1);
        KEST_CHECK(m.CellCapacity() <= lisp::kLispTableLimit && m.AtomCapacity() <= lisp::kLispTableLimit);
        if (!v.ok()) {
            KEST_CHECK_MSG(KnownRefusal(v.error().number) && !v.error().text.empty(), v.error().text);
            continue;
        }
        // The value is held while its printed form is read back.
        KEST_CHECK(lisp::LispPush(m, v.value()).ok());
        const lisp::LispResult<std::string> printed = lisp::LispPrint(m, v.value());
        KEST_CHECK(printed.ok());
        if (PlainTree(m, v.value())) {
            std::string_view again = printed.value();
            const lisp::LispResult<LispValue> back = lisp::LispRead(m, again);
            // Reading it again may find the tables full; what it reads is equal.
            if (back.ok()) {
                KEST_CHECK_MSG(again.empty() && Equal(m, v.value(), back.value()), printed.value());
            } else {
                KEST_CHECK(KnownRefusal(back.error().number));
            }
        }
        KEST_CHECK(lisp::LispDrop(m, 1).ok());
        if (read % 64 == 0) lisp::LispGc(m);
    }
    lisp::LispGc(m);
    return 0;
}

}  // namespace fuzz_harness
