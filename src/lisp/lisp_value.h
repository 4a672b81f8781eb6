#pragma once
// The interpreter's values and the error every operation on them may end in. A value is 16 bits: 0 is
// nil (also atom 0), +n the cell n, -n the atom n, so a cell is 4 bytes and the heap is two arrays.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "platform/check.h"

namespace lisp {

using LispValue = int16_t;

inline constexpr LispValue kLispNil = 0;
// The reserved atoms, in fixed slots 1 to 9 of the atom table, all interned.
inline constexpr LispValue kLispTrue = -1;         // "t", its own value
inline constexpr LispValue kLispFbody = -2;        // property key of a symbol's function
inline constexpr LispValue kLispQuote = -3;        // head of what the reader makes of 'x
inline constexpr LispValue kLispLambda = -4;       // function of evaluated arguments
inline constexpr LispValue kLispNlambda = -5;      // function of arguments as written
inline constexpr LispValue kLispMacro = -6;        // head of a macro
inline constexpr LispValue kLispClosure = -7;      // "#closure", head of an evaluated lambda
inline constexpr LispValue kLispParentKey = -8;    // "%parent", property linking an object to its parent
inline constexpr LispValue kLispSelf = -9;         // "self", bound to the receiver of a message
inline constexpr int32_t kLispReservedAtoms = 10;  // nil and the nine above

inline bool LispIsCell(LispValue v) {
    return v > 0;
}
inline bool LispIsAtom(LispValue v) {
    return v <= 0;
}
// The table index of an atom value; 32 bits, as -(-32768) does not fit 16.
inline int32_t LispAtomIndex(LispValue v) {
    return -static_cast<int32_t>(v);
}

// The error numbers: the run-time numbers the rest of the program knows (platform/run_time_error.h),
// with the type mismatch and the exhausted stack beside them. The evaluator adds its own.
inline constexpr int32_t kLispOverflow = 6;  // a table that cannot grow, a number beyond a 32-bit float
inline constexpr int32_t kLispRange = 9;     // a value outside the tables, car or cdr of an atom, a cycle
inline constexpr int32_t kLispType = 13;     // a number read from a name that is none
inline constexpr int32_t kLispStack = 28;    // text nested deeper than the reader's limit

struct LispError {
    int32_t number = 0;
    std::string text;  // the description the evaluator reports before the failing form
};

LispError LispOverflowError();
// The overflow of a table that cannot grow past 32,767 entries: Lisp's memory is full.
enum class LispTable { Cells, Atoms };
LispError LispMemoryFullError(LispTable table);
LispError LispRangeError();
LispError LispTypeError();
LispError LispStackError();

// A value, or the error that stopped the operation; the evaluator passes the error up to its trap.
template <typename T>
class [[nodiscard]] LispResult {
  public:
    LispResult(T value) : value_(std::move(value)) {}
    LispResult(LispError error) : error_(std::move(error)) {}

    bool ok() const { return !error_; }
    explicit operator bool() const { return ok(); }
    const T& value() const {
        KEST_CHECK(ok());
        return value_;
    }
    const LispError& error() const {
        KEST_CHECK(!ok());
        return *error_;
    }

  private:
    T value_{};
    std::optional<LispError> error_;
};

class [[nodiscard]] LispStatus {
  public:
    LispStatus() = default;
    LispStatus(LispError error) : error_(std::move(error)) {}
    bool ok() const { return !error_; }
    explicit operator bool() const { return ok(); }
    const LispError& error() const {
        KEST_CHECK(!ok());
        return *error_;
    }

  private:
    std::optional<LispError> error_;
};

}  // namespace lisp

// Hands a failed LispStatus or LispResult on from a function returning either.
#define KEST_LISP_TRY(expression)                                       \
    do {                                                                \
        if (auto&& kest_lisp_try_ = (expression); !kest_lisp_try_.ok()) \
            return ::lisp::LispError(kest_lisp_try_.error());           \
    } while (false)

// `lhs = value of expression`, or hands its error on: KEST_LISP_ASSIGN(const LispValue d, LispCdr(m, v)).
#define KEST_LISP_CONCAT_(a, b) a##b
#define KEST_LISP_CONCAT(a, b) KEST_LISP_CONCAT_(a, b)
#define KEST_LISP_ASSIGN(lhs, expression) \
    KEST_LISP_ASSIGN_(KEST_LISP_CONCAT(kest_lisp_assign_, __LINE__), lhs, expression)
#define KEST_LISP_ASSIGN_(result, lhs, expression)              \
    auto result = (expression);                                 \
    if (!result.ok()) return ::lisp::LispError(result.error()); \
    lhs = result.value()
