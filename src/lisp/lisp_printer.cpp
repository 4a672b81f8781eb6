// The printer, with a stack of its own in place of one call per nested list.
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "lisp/lisp_number.h"
#include "lisp/lisp_reader.h"

namespace lisp {
namespace {

// A list being printed: its cell whose car has just been printed, and how far along the list it is.
struct Printing {
    LispValue cell = kLispNil;
    int32_t walked = 0;
};

class Printer {
  public:
    explicit Printer(const LispMachine& m) : m_(m) {}

    LispResult<std::string> Print(LispValue v) {
        KEST_LISP_TRY(Value(v));
        while (!open_.empty()) {
            Printing p = open_.back();
            open_.pop_back();
            const LispValue rest = m_.cells[p.cell].cdr;
            if (rest == kLispNil) {
                out_ += ')';
            } else if (LispIsCell(rest)) {
                // A list longer than the table has come round to itself.
                if (!LispIsCellIn(m_, rest) || p.walked >= m_.CellCapacity()) return LispRangeError();
                out_ += ' ';
                open_.push_back(Printing{rest, p.walked + 1});
                KEST_LISP_TRY(Value(m_.cells[rest].car));
            } else {
                out_ += " . ";
                KEST_LISP_TRY(AtomName(rest));
                out_ += ')';
            }
        }
        return std::move(out_);
    }

  private:
    // Opens the lists down the car chain from v and prints the atom at its end.
    LispStatus Value(LispValue v) {
        while (LispIsCell(v)) {
            // Open lists deeper than the table has cells: a car chain has come round to itself.
            if (!LispIsCellIn(m_, v) || open_.size() >= static_cast<size_t>(m_.CellCapacity()))
                return LispRangeError();
            out_ += '(';
            open_.push_back(Printing{v, 0});
            v = m_.cells[v].car;
        }
        return AtomName(v);
    }

    LispStatus AtomName(LispValue v) {
        if (!LispIsAtomIn(m_, v)) return LispRangeError();
        const LispAtomName& name = m_.atoms[LispAtomIndex(v)].name;
        if (const std::string* text = std::get_if<std::string>(&name)) {
            out_ += *text;
        } else {
            out_ += LispNumberText(std::get<float>(name));
        }
        return {};
    }

    const LispMachine& m_;
    std::vector<Printing> open_;
    std::string out_;
};

}  // namespace

LispResult<std::string> LispPrint(const LispMachine& m, LispValue v) {
    return Printer(m).Print(v);
}

}  // namespace lisp
