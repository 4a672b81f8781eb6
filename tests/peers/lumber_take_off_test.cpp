// The lumber take-off's hand-over on a plan window that logs what it is asked: nothing without rooms,
// a window or the user's OK; then the roofs, the running input, the redraw, the save, chain.dat and
// the close, in that order, each step only after the one before went through.
#include "peers/lumber_take_off.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "editor/command_keys.h"
#include "editor/editor_fixture.h"
#include "editor/services/program_hand_over.h"
#include "model/element_builders.h"
#include "model/indices.h"
#include "peers/peers_plugin.h"
#include "platform/result.h"

namespace {

using Log = std::vector<std::string>;

struct LoggedWindow final : editor::ProgramHandOver {
    explicit LoggedWindow(Log& log) : log(log) {}
    void Redraw() override { log.push_back("redraw"); }
    bool SavePlan() override {
        log.push_back("save");
        return saves;
    }
    platform::Status WriteChainFile() override {
        log.push_back("chain.dat");
        if (chainWritten) return {};
        return platform::Error("chain.dat could not be written", platform::ErrorKind::Access);
    }
    void CloseWindow(editor::HandOverClose how) override {
        log.push_back(how == editor::HandOverClose::Hidden ? "close hidden" : "close asking");
    }
    Log& log;
    bool saves = true;
    bool chainWritten = true;
};

constexpr editor::EditorState kInputState = editor::EditorState::StateHoui;

struct HandOverFixture : editor_testing::EditorFixture {
    HandOverFixture() {
        peers::Register(plugins);
        plugins.AddCommand(editor::keys::kRemakeAllYane, [this](editor::Editor&) { log.push_back("roofs"); });
        plugins.AddCancel({kInputState, [](editor::Editor& e, editor::EditorState next) {
                               e.plugins->Keep<Log>().push_back(next == kInputState ? "input ended"
                                                                                    : "command left");
                           }});
        editor.CurState = kInputState;
    }
    // One log for the window, the roofs' command and the input's cancel arm, kept in the registry.
    Log& log = plugins.Keep<Log>();
    LoggedWindow window{log};
};

TEST(LumberTakeOff, EachStepRunsOnlyAfterTheOneBeforeWentThrough) {
    const Log handedOver{"roofs", "input ended", "redraw", "save", "chain.dat"};
    struct Case {
        const char* name;
        std::optional<model::LayerIndex> roomLayer;  // none: the plan has no room
        bool lent;
        platform::PromptAnswer answer;
        bool saves;
        bool chainWritten;
        bool asked;
        Log log;
    };
    const Log none;
    Log closedHidden = handedOver, closedAsking = handedOver;
    closedHidden.push_back("close hidden");
    closedAsking.push_back("close asking");
    using platform::PromptAnswer;
    const Case cases[] = {
        {"no room", std::nullopt, true, PromptAnswer::Ok, true, true, false, none},
        {"no window", model::LayerRoom1, false, PromptAnswer::Ok, true, true, false, none},
        {"cancelled", model::LayerRoom1, true, PromptAnswer::Cancel, true, true, true, none},
        {"not saved",
         model::LayerRoom1,
         true,
         PromptAnswer::Ok,
         false,
         true,
         true,
         {"roofs", "input ended", "redraw", "save"}},
        {"no chain file", model::LayerRoom2, true, PromptAnswer::Ok, true, false, true, closedAsking},
        {"handed over", model::LayerRoom3, true, PromptAnswer::Ok, true, true, true, closedHidden},
    };
    for (const Case& c : cases) {
        HandOverFixture f;
        if (c.roomLayer)
            model_testing::AddElement(f.plan, *c.roomLayer, model::KindRoom,
                                      {{0, 0}, {3640, 0}, {3640, 2730}, {0, 2730}});
        // A room's outline elsewhere than on a floor's room layer is no room of the plan.
        model_testing::AddElement(f.plan, model::LayerYane, model::KindRoom, {{0, 0}, {910, 0}, {910, 910}});
        if (c.lent) f.plugins.Lend<editor::ProgramHandOver>(&f.window);
        f.window.saves = c.saves;
        f.window.chainWritten = c.chainWritten;
        f.prompt.answers.push_back(c.answer);
        ASSERT_TRUE(editor::RunPlugged(f.editor, editor::keys::kKibiroi)) << c.name;
        EXPECT_EQ(f.log, c.log) << c.name;
        EXPECT_EQ(f.editor.CurState, kInputState) << c.name;
        ASSERT_EQ(f.prompt.shown.size(), c.asked ? 1u : 0u) << c.name;
        if (!c.asked) continue;
        EXPECT_EQ(f.prompt.shown[0].text,
                  "「木拾い」を行うためにために図面を保存する必要があります。\r\n保存しますか?");
        EXPECT_EQ(f.prompt.shown[0].icon, platform::PromptIcon::Question);
        EXPECT_EQ(f.prompt.shown[0].buttons, platform::PromptButtons::OkCancel);
    }
}

}  // namespace
