// The 3-D model of output: the registered builder, the watched change stamps and when the model is
// rebuilt, over a builder that counts its builds.
#include "print/output_model.h"

#include <gtest/gtest.h>

#include <memory>

#include "model/change_stamps.h"
#include "model/plan.h"

namespace {

// Counts builds in an integer owned by the test, so the count outlives any one builder. Each build
// also leaves 120 planes and the ready mark in the plan, as a finished model would; without them
// the next update would find an empty scene and build again.
class CountingBuilder final : public print::OutputBuilder {
  public:
    explicit CountingBuilder(model::Plan& plan, int& builds) : plan_(plan), builds_(builds) {}
    void Make3DAllData() override {
        ++builds_;
        plan_.wide.PlaneCount = 120;
        plan_.wide.Model3DReady = -1;
    }
    void SetListener(print::OutputBuilderEvents*) override {}

  private:
    model::Plan& plan_;
    int& builds_;
};

// Registers the counting builder and records each host callback, so a test can check what an
// update did and in what order the pointer turned busy and back.
struct FreshnessFixture {
    FreshnessFixture() {
        print::SetPrintTDClass(output, std::make_shared<CountingBuilder>(plan, builds));
        host.setBusy = [this](bool busy) { pointer.push_back(busy); };
        host.letEventsThrough = [this] { ++pumps; };
        host.calcRitumenExtents = [this] { ++extents; };
    }
    void Update() { print::Update3DModelIfChanged(output, plan, host); }

    model::Plan plan;
    print::OutputModel output;
    print::FreshnessHost host;
    int builds = 0;
    int pumps = 0;
    int extents = 0;
    std::vector<bool> pointer;
};

TEST(OutputModel, TheModelIsBuiltWhenAWatchedTableChangedOrTheSceneIsEmpty) {
    struct Case {
        const char* what;
        int16_t bumped;  // -1 none
        int32_t planes;
        int builds;
    };
    // Four planes still count as an empty scene, while 120 count as a model. Code 6 is bumped to
    // show that not every stamp is watched.
    for (const Case& c : {Case{"unchanged with a scene", -1, 120, 0}, Case{"an empty scene", -1, 4, 1},
                          Case{"the element pool alone", 6, 120, 0}, Case{"rooms", 2, 120, 1},
                          Case{"walls", 50, 120, 1}, Case{"exterior areas", 43, 120, 1}}) {
        FreshnessFixture f;
        f.Update();  // the stamps caught up
        // The first update built once because a new plan has no scene, so its traces are cleared
        // and only the second update is measured.
        f.builds = 0;
        f.extents = 0;
        f.pointer.clear();
        f.plan.wide.PlaneCount = c.planes;
        // Set to a nonzero value so that 0 afterwards proves the update cleared it, also in the
        // rows where nothing is built.
        f.plan.wide.ViewImageValid = 0x1F;
        if (c.bumped >= 0) model::BumpChangeStamp(f.plan, model::StampCode(c.bumped));
        f.Update();
        EXPECT_EQ(f.builds, c.builds) << c.what;
        EXPECT_EQ(f.plan.wide.ViewImageValid, 0) << c.what << ": every cached picture is stale";
        EXPECT_EQ(f.extents, c.builds) << c.what;
        const std::vector<bool> pointer = c.builds ? std::vector<bool>{true, false} : std::vector<bool>{};
        EXPECT_EQ(f.pointer, pointer) << c.what;
    }
}

TEST(OutputModel, TwoCallsAfterOneEditBuildOnce) {
    FreshnessFixture f;
    f.Update();
    EXPECT_EQ(f.builds, 1) << "no scene yet";
    model::BumpChangeStamp(f.plan, model::StampCode(35));
    f.Update();
    // The call before it saved the new stamp and left 120 planes, so this one finds neither reason
    // to build.
    f.Update();
    EXPECT_EQ(f.builds, 2);
    // A new plan resets the stamps: a saved value that was not 0 now differs.
    model::ResetChangeStamps(f.plan);
    f.Update();
    // The scene is still filled, so this build can come only from the stamps: code 35 went from 1
    // back to 0, which a test for larger values would miss.
    EXPECT_EQ(f.builds, 3);
}

TEST(OutputModel, EveryStampIsComparedAndSavedWithoutAnEarlyExit) {
    model::Plan plan;
    print::OutputModel output;
    // Codes 2 and 50 land in the first and last saved slots. A comparison that stopped at the
    // first difference would leave the last slot unsaved, and the second call would report a
    // change again.
    model::BumpChangeStamp(plan, model::StampCode(2));
    model::BumpChangeStamp(plan, model::StampCode(50));
    EXPECT_TRUE(print::Has3DSourceChanged(output, plan));
    EXPECT_EQ(output.SavedSourceStamps.front(), 1);
    EXPECT_EQ(output.SavedSourceStamps.back(), 1);
    EXPECT_FALSE(print::Has3DSourceChanged(output, plan));
}

TEST(OutputModel, WithoutABuilderTheExtentsAreStillRecomputed) {
    FreshnessFixture f;
    print::SetPrintTDClass(f.output, nullptr);
    // The new plan has no scene, so the update takes the rebuild path; the busy pointer, the event
    // pump and the extents all run around the absent builder.
    f.Update();
    EXPECT_EQ(f.builds, 0);
    EXPECT_EQ(f.extents, 1);
    EXPECT_EQ(f.pointer, (std::vector<bool>{true, false}));
    EXPECT_EQ(f.pumps, 1);
}

TEST(OutputModel, ANewRegistrationReleasesTheOldAndAScopeGivesItBack) {
    model::Plan plan;
    int builds = 0;
    print::OutputModel output;
    std::weak_ptr<print::OutputBuilder> first;
    {
        auto builder = std::make_shared<CountingBuilder>(plan, builds);
        // The weak pointer watches the first builder without keeping it alive. Once the local
        // pointer goes out of scope, only the registration owns it.
        first = builder;
        print::SetPrintTDClass(output, builder);
    }
    EXPECT_FALSE(first.expired()) << "held by the registration";
    int made = 0;
    output.makeBuilder = [&]() -> std::shared_ptr<print::OutputBuilder> {
        ++made;
        return std::make_shared<CountingBuilder>(plan, builds);
    };
    {
        // The scope makes one builder through makeBuilder and registers it in place of the first,
        // which it holds until it ends.
        const print::FreshBuilderScope scope(&output);
        EXPECT_EQ(made, 1);
        EXPECT_NE(output.PrintTDClass, first.lock());
    }
    EXPECT_EQ(output.PrintTDClass, first.lock()) << "the previous one given back";
    print::SetPrintTDClass(output, output.makeBuilder());
    // Outside a scope nothing holds the replaced builder, so registering another destroys it.
    EXPECT_TRUE(first.expired());
    // Without the plug's row nothing is registered.
    output.makeBuilder = nullptr;
    const std::shared_ptr<print::OutputBuilder> kept = output.PrintTDClass;
    { const print::FreshBuilderScope scope(&output); }
    EXPECT_EQ(output.PrintTDClass, kept);
}

}  // namespace
