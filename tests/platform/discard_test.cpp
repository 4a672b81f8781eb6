// A failure dropped on purpose still reaches the log with the reason it was dropped; a success
// dropped the same way logs nothing.
#include <gtest/gtest.h>

#include <string>

#include "platform/log.h"
#include "platform/result.h"

namespace {

using platform::Error;
using platform::Result;
using platform::Status;

TEST(Discard, LogsADroppedFailureWithItsReasonAndNothingForASuccess) {
    struct Case {
        const char* name;
        // A plain function pointer suffices because the lambdas capture nothing. It delays the
        // drop until the loop has its log capture in place.
        void (*drop)();
        std::string logged;
    };
    // The partial result carries the value 4 as well as an error, and the error alone decides that
    // a line is logged. The reason stands in brackets before the error's message.
    const Case cases[] = {
        {"failed status", [] { platform::Discard(Status(Error{"no pick list"}), "layer 3 has one"); },
         "kest.platform info: dropped (layer 3 has one): no pick list\n"},
        {"failed result",
         [] {
             platform::Discard(Result<int>(Error{"a full table", platform::ErrorKind::Limit}), "none grows");
         },
         "kest.platform info: dropped (none grows): a full table\n"},
        {"partial result",
         [] { platform::Discard(Result<int>::Partial(4, Error{"cut short"}), "what was read is kept"); },
         "kest.platform info: dropped (what was read is kept): cut short\n"},
        {"ok status", [] { platform::Discard(Status(), "never logged"); }, ""},
        {"ok result", [] { platform::Discard(Result<int>(7), "never logged"); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The capture must exist before the drop runs, and a new one for each case keeps earlier
        // lines out of the comparison.
        platform::LogCapture log;
        c.drop();
        EXPECT_EQ(log.Text(), c.logged);
    }
}

}  // namespace
