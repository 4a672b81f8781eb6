#pragma once
// The error value that readers, writers and commands return; the caller decides whether the user sees
// it. A broken invariant of our own is not an Error: it is a KEST_CHECK (platform/check.h).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/check.h"

namespace platform {

// What the caller may do about a failure.
enum class ErrorKind {
    Failed,   // the operation could not be done (a missing name, a database refusal)
    Damaged,  // the data is not what its format allows: a reader's refusal
    Access,   // a file or database could not be opened, read or written
    Limit,    // the data does not fit what the format can hold: a writer's refusal
};

struct Error {
    Error() = default;
    Error(std::string text, ErrorKind errorKind = ErrorKind::Failed)
        : message(std::move(text)), kind(errorKind) {}

    // The whole reason as one text: what a message box shows as its detail and the log records.
    std::string message;
    ErrorKind kind = ErrorKind::Failed;
    // Where, for data read or written: the format ("plan file", "sheet block"), the block's tag, the
    // field and the byte offset from the start of the file (a line number for text files).
    std::string format;
    std::optional<int32_t> block;
    std::string field;
    std::optional<std::size_t> offset;
    // A number the caller already knows the failure by (WritePlanFile's run-time error); 0 when none.
    int32_t code = 0;
    // The data ended before what its format had still to come: a file cut short, or a count that
    // promises more than the bytes left.
    bool endOfData = false;

    // Names the block the failure lies in, once; the message says it first.
    Error& InBlock(int32_t tag, std::string_view name = {});
};

// A value, or an error. A reader that stops at damage may hand back what it read before it along
// with the reason: a partial result, which is not ok() but has_value().
template <typename T>
class [[nodiscard]] Result {
  public:
    Result(T value) : value_(std::move(value)) {}
    Result(Error error) : error_(std::move(error)) {}
    static Result Partial(T value, Error error) {
        Result r(std::move(error));
        r.value_ = std::move(value);
        return r;
    }

    bool ok() const { return !error_; }
    explicit operator bool() const { return ok(); }
    bool has_value() const { return value_.has_value(); }
    T& value() {
        KEST_CHECK(value_.has_value());
        return *value_;
    }
    const T& value() const {
        KEST_CHECK(value_.has_value());
        return *value_;
    }
    const Error& error() const {
        KEST_CHECK(error_.has_value());
        return *error_;
    }

  private:
    std::optional<T> value_;
    std::optional<Error> error_;
};

// Success or an error, for operations without a value.
class [[nodiscard]] Status {
  public:
    Status() = default;
    Status(Error error) : error_(std::move(error)) {}
    bool ok() const { return !error_; }
    explicit operator bool() const { return ok(); }
    const Error& error() const {
        KEST_CHECK(error_.has_value());
        return *error_;
    }
    // Keeps the first failure of a run of steps that all go on: this one unless it succeeded.
    Status& Join(Status next) {
        if (ok() && !next.ok()) *this = std::move(next);
        return *this;
    }
    // The same failure, for a caller that adds where it lies.
    Error& error() {
        KEST_CHECK(error_.has_value());
        return *error_;
    }

  private:
    std::optional<Error> error_;
};

// Logs a failure dropped on purpose, with the reason it was dropped (platform/log.cpp).
void LogDiscarded(const Error& error, std::string_view why);

// Drops a failure on purpose; `why` says at the call why nobody needs it. A dropped failure is still
// logged: a reason that turned out wrong shows in the log.
template <typename T>
void Discard(const T& dropped, std::string_view why) {
    if (!dropped.ok()) LogDiscarded(dropped.error(), why);
}

}  // namespace platform

// Hands a failed Status or Result on to the caller, which returns a Status or a Result itself.
#define KEST_TRY(expression)                                              \
    do {                                                                  \
        if (auto&& kest_try_value_ = (expression); !kest_try_value_.ok()) \
            return ::platform::Error(kest_try_value_.error());            \
    } while (false)
