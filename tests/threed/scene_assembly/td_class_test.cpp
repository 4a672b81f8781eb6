// The whole-model build's events.
#include "threed/scene_assembly/td_class.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "build_fixture.h"

namespace {

using build_testing::BuildFixture;

// Writes each event down as a word or a percentage, so that a test can compare the whole sequence
// at once. Progress and Done get their arguments by reference; this listener leaves them as they
// are.
class RecordingEvents final : public threed::build::TDClassEvents {
  public:
    void Begin() override { log.push_back("begin"); }
    void Progress(int16_t& percent) override { log.push_back(std::to_string(percent)); }
    void Done(bool& success) override { log.push_back(success ? "done" : "failed"); }
    std::vector<std::string> log;
};

// The percentage is step / 18 rounded to a whole number: 9 gives 50, and 1 gives 5.6, shown as 6.
TEST(TDClass, ThrowEventProgressCountsInEighteenths) {
    BuildFixture f;
    threed::build::TDClass td(f.editor, f.home);
    RecordingEvents events;
    td.SetListener(&events);
    for (const int16_t step : {9, 1, 0}) td.ThrowEventProgress(step);
    EXPECT_EQ(events.log, (std::vector<std::string>{"50", "6", "0"}));
}

TEST(TDClass, ABuildRaisesBeginTheProgressAndDone) {
    BuildFixture f;
    threed::build::TDClass td(f.editor, f.home);
    RecordingEvents events;
    td.SetListener(&events);
    td.Make3DAllData();
    // Steps 1 to 10 of 18 run from 6 to 56, then the build jumps to 100.
    EXPECT_EQ(events.log, (std::vector<std::string>{"begin", "6", "11", "17", "22", "28", "33", "39", "44",
                                                    "50", "56", "100", "done"}));
    // With a listener set, nothing reaches the fixture's wait window.
    EXPECT_TRUE(f.wait.log.empty());
}

TEST(TDClass, AFailingBuildEndsWithDoneFalse) {
    BuildFixture f;
    f.FailingStairs();
    // An unusual shape set beforehand, to show that the failed build leaves the pointer as it
    // found it.
    f.view.pointer = editor::PointerShape::Cross;
    threed::build::TDClass td(f.editor, f.home);
    RecordingEvents events;
    td.SetListener(&events);
    td.Make3DAllData();
    // The same steps as in a good build, but without the 100, and the model is not marked ready.
    EXPECT_EQ(events.log, (std::vector<std::string>{"begin", "6", "11", "17", "22", "28", "33", "39", "44",
                                                    "50", "56", "failed"}));
    EXPECT_EQ(f.view.pointer, editor::PointerShape::Cross);
    EXPECT_EQ(f.plan.wide.Model3DReady, 0);
}

}  // namespace
