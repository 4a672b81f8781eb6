/*
 * Checks that ReadJx3Bound finds the bound record in a jx3 text and gives its six numbers, and
 * that it fails on texts without a whole one. Both tests walk a table of texts.
 */
#include "threed/model/jx3_bound.h"

#include <gtest/gtest.h>

namespace {

TEST(ReadJx3Bound, TakesTheSixNumbersOfTheFirstBoundRecord) {
    struct Case {
        const char* what;
        const char* text;
        threed::ModelBound expected;
    } cases[] = {
        {"as the writer puts it",
         "\"bound\",1\r\n-10,0,-20.5,10,1200,20.5\r\n\"vertex\",2\r\n1,2,3\r\n4,5,6\r\n",
         {-10, 0, -20.5f, 10, 1200, 20.5f}},
        {"unquoted, after a record without data", "colours,0\nbound,1\n1,2,3\n4,5,6\n", {1, 2, 3, 4, 5, 6}},
    };
    for (const Case& c : cases) {
        const platform::Result<threed::ModelBound> b = threed::ReadJx3Bound(c.text);
        ASSERT_TRUE(b.ok()) << c.what << ": " << b.error().message;
        EXPECT_EQ(b.value(), c.expected) << c.what;
    }
}

TEST(ReadJx3Bound, RefusesTextsWithoutAReadableBoundRecord) {
    // In turn: no text, no bound record, five numbers instead of six, a letter among the numbers,
    // and a keyword without its count.
    for (const char* text : {"", "\"vertex\",1\r\n1,2,3\r\n", "\"bound\",1\r\n1,2,3,4,5\r\n",
                             "\"bound\",1\r\n1,2,x,4,5,6\r\n", "\"bound\"\r\n"}) {
        EXPECT_FALSE(threed::ReadJx3Bound(text).ok()) << text;
    }
}

}  // namespace
