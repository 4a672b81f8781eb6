// The snap-step caption: one decimal at most, the point always written, no leading or trailing zero.
#include "planview/snap_step_text.h"

#include <gtest/gtest.h>

namespace {

TEST(SnapStepText, WritesOneDecimalAndAlwaysThePoint) {
    struct Case {
        double step;
        const char* text;
    };
    const Case cases[] = {
        {910, "910."},     {303.33, "303.3"}, {227.5, "227.5"}, {151.666, "151.7"},  // rounds the tenth
        {455.96, "456."},                                                            // carries into the whole
        {0.5, ".5"},       {0, "."},          {0.04, "."},                           // no leading zero
        {-12.25, "-12.3"},  // a half tenth away from 0
        {-0.04, "."},       // no sign on a zero
    };
    for (const Case& c : cases) EXPECT_EQ(planview::SnapStepText(c.step), c.text) << c.step;
}

}  // namespace
