// The fitting commands: the setters while a fitting waits for its side, the input mode, the change of
// a placed fitting and the check of openings for joining.
#include "elements/fittings/tategu_commands.h"

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "editor/commands/kaikou_connect.h"
#include "editor/commands/simple_commands.h"
#include "editor/pointer_fixture.h"
#include "elements/fittings/plugged_fittings.h"
#include "elements/fittings/tategu_modify.h"
#include "elements/fittings/tategu_settings.h"
#include "elements/fittings/tategu_side.h"
#include "model/floor_levels.h"
#include "model/pick_lists.h"
#include "model/records/kind_records.h"
#include "planview/plan_painters.h"
#include "platform/canvas_painter.h"
#include "support/gui_app.h"

namespace editor_testing {
namespace {

using enum editor::EditorState;
using fittings_testing::PluggedFixture;
using model::Point;

// Places a fitting on the current floor's fitting layer and ties it to a new record in both
// directions: the element's KindIndex names the record and the record's Owner names the element.
// The width stays 1700 whatever the points are.
model::ElementIndex AddFitting(PointerFixture& f, int16_t type, Point a, Point b, int16_t side = 0) {
    const model::ElementIndex e =
        f.Add(model::KaiToTateguLayer(f.editor.CurKai), model::KindTategu, {a, b}, side);
    const model::RecordIndex r = model::NewTateguRecord(f.plan);
    f.El(e).KindIndex = r;
    model::TateguRecord& rec = f.plan.records.TateguRecords[r];
    rec.Owner = e;
    rec.Type = type;
    rec.Maisu = 2;
    rec.Width = 1700;
    return e;
}

// A symbol whose strokes tell type, leaves, options and side apart; nothing else is drawn.
class StrokePainters final : public planview::PlanPainters {
  public:
    using Color = platform::Color;
    // The first stroke carries the leaves, the second the type, the options and the side. The
    // offsets are large enough to show at the 20 plan units a pixel used below: going from 2 to 4
    // leaves moves an end by 200 units, or 10 pixels, and going from type 0 to 6 moves a start by
    // 300 units, or 15 pixels.
    void DrawTateguSymbol(planview::DrawContext& ctx, const planview::TateguSymbol& s, Color c) override {
        ctx.target.Line(s.p1.x, s.p1.y, s.p2.x, s.p2.y + 100 * s.leaves, c);
        ctx.target.Line(s.p1.x, s.p1.y + 50 * s.type, s.p2.x + 30 * s.options, s.p2.y - 200 * s.side, c);
    }
    std::vector<Point> MakeTateguSymbolPoints(const model::Plan&, const planview::TateguSymbol& s) override {
        return {s.p1, s.p2};
    }
    void DrawDouma(planview::DrawContext&, Point, Point, const model::DoumaRecord&, Color) override {}
    void DrawEntotu(planview::DrawContext&, Point, Point, const model::EntotuRecord&, Color) override {}
    void DrawRoofWind(planview::DrawContext&, Point, Point, const model::RoofWindowRecord&, Color) override {}
    void DrawKaidanElement(planview::DrawContext&, const model::Plan&, model::ElementIndex, Color) override {}
    void DrawHasiraSymbol(planview::DrawContext&, int16_t, Point, Point, Color, int16_t) override {}
    void DrawKabeatuLine(planview::DrawContext&, Point, Point, int16_t, Color) override {}
    void DrawLineElement(planview::DrawContext&, const model::Plan&, model::ElementIndex) override {}
    void DrawSunpou(planview::DrawContext&, const model::Plan&, model::ElementIndex) override {}
    void DrawBihin(planview::DrawContext&, const model::Plan&, int16_t, Point, Point, Color,
                   model::BihinPlacedSize) override {}
    void DrawGaikouPart(planview::DrawContext&, const model::Plan&, Point, Point,
                        const model::GaikouPartRecord&, Color) override {}
    std::array<Point, 4> MakeBihinOutline(const model::Plan&, int16_t, Point p, Point,
                                          model::BihinPlacedSize) override {
        return {p, p, p, p};
    }
};

// A fitting seated on a wall and waiting for its side, drawn on a picture of 200 x 150 pixels.
struct SidePicture : PluggedFixture {
    SidePicture() {
        // The window is 4000 by 3000 plan units on 200 by 150 pixels, which makes 20 units a pixel
        // in both directions; ZoomX repeats that figure and has to change with it.
        canvas.Scale(-500, -1500, 3500, 1500);
        ctx.ZoomX = 20;
        view.planCanvas = &canvas;
        view.planContext = &ctx;
        // The state is entered before the step, the points and the record are filled in, so that
        // nothing done on entry can overwrite them. Step 1 is the wait for the side.
        Enter(StateTateguInput);
        editor.CurStep = 1;
        editor.FirstPoint = {0, 0};
        editor.SecondPoint = {1820, 0};
        fittings::RunOf(editor).TateguSide = 1;
        fittings::RunOf(editor).CurTategu.Type = 0;
        fittings::RunOf(editor).CurTategu.Maisu = 2;
        // Agrees with the points: a line of 1820 less the wall thickness of 120 leaves 1700.
        fittings::RunOf(editor).CurTategu.Width = 1700;
        app.heimen.KabeWidth = 120;
    }
    // Members are built in the order they are declared: the application before the image canvas,
    // and the context last because it takes the canvas and the painters.
    testing_support::GuiApp gui;
    platform::ImageCanvas canvas{QSize(200, 150)};
    StrokePainters painters;
    planview::DrawContext ctx{canvas, painters};
};

// Runs each change twice: through the setter after a preview has been drawn, and by writing the
// record directly before a single preview. Equal pictures mean that the setter took the old symbol
// away completely before drawing the new one; a leftover or missing stroke would differ.
TEST(TateguSetters, ASetterAtTheSideStepLeavesThePictureAsOneDrawOfTheNewFittingWould) {
    struct Case {
        const char* name;
        void (*change)(editor::Editor& e);
        void (*expected)(editor::Editor& e);
    };
    const Case cases[] = {
        {"leaves", [](editor::Editor& e) { fittings::SetCurTateguMaisu(e, 4); },
         [](editor::Editor& e) { fittings::RunOf(e).CurTategu.Maisu = 4; }},
        {"type", [](editor::Editor& e) { fittings::SetCurTateguType(e, 6); },
         [](editor::Editor& e) { fittings::RunOf(e).CurTategu.Type = 6; }},
        {"options", [](editor::Editor& e) { fittings::SetCurTateguFlag(e, 34, 32); },
         [](editor::Editor& e) { fittings::RunOf(e).CurTategu.Flags = 32; }},
        {"width, about the midpoint", [](editor::Editor& e) { fittings::SetCurTateguWidth(e, 1000); },
         [](editor::Editor& e) {
             // The midpoint of 0 and 1820 is 910. A width of 1000 plus the wall's 120 makes a line
             // of 1120, so the ends lie 560 to either side: 910 - 560 = 350 and 910 + 560 = 1470.
             fittings::RunOf(e).CurTategu.Width = 1000;
             e.FirstPoint = {350, 0};
             e.SecondPoint = {1470, 0};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SidePicture changed;
        // Gives the options case a bit to clear: the mask 34 covers 2 and 32, and the value 32
        // within it leaves Flags at 32, not 34.
        fittings::RunOf(changed.editor).CurTategu.Flags = 2;
        fittings::ShowTateguSidePreview(changed.editor);
        c.change(changed.editor);

        SidePicture fresh;
        fittings::RunOf(fresh.editor).CurTategu.Flags = 2;
        c.expected(fresh.editor);
        fittings::ShowTateguSidePreview(fresh.editor);
        EXPECT_EQ(changed.editor.FirstPoint, fresh.editor.FirstPoint);
        EXPECT_EQ(changed.editor.SecondPoint, fresh.editor.SecondPoint);
        EXPECT_EQ(fittings::RunOf(changed.editor).CurTategu.Width,
                  fittings::RunOf(fresh.editor).CurTategu.Width);
        EXPECT_TRUE(changed.canvas.Image() == fresh.canvas.Image());
    }
}

// At step 2 a setter must neither draw nor move the width points. A width of 1000 would shift both
// ends if the side step's rule about the midpoint applied here.
TEST(TateguSetters, OutsideTheSideStepASetterOnlyChangesTheRecord) {
    PluggedFixture f;
    f.Enter(StateTateguInput);
    f.editor.CurStep = 2;
    f.editor.FirstPoint = {0, 0};
    f.editor.SecondPoint = {1820, 0};
    fittings::SetCurTateguWidth(f.editor, 1000);
    fittings::SetCurTateguMaisu(f.editor, 3);
    fittings::SetCurTateguTukuri(f.editor, "kinzoku");
    EXPECT_EQ(fittings::RunOf(f.editor).CurTategu.Width, 1000);
    EXPECT_EQ(fittings::RunOf(f.editor).CurTategu.Maisu, 3);
    EXPECT_EQ(fittings::RunOf(f.editor).CurTategu.Kinzoku, 1);
    EXPECT_EQ(f.editor.SecondPoint, (Point{1820, 0}));
    EXPECT_TRUE(f.view.canvas.Lines().empty());
    fittings::SetCurTateguTukuri(f.editor, "moku");
    EXPECT_EQ(fittings::RunOf(f.editor).CurTategu.Kinzoku, 0);
}

// Outside the side step, mode 0 leads to step 0 and mode 1 to step 2, and the waiting corner part
// is dropped unless the current type is 3. At step 1 the call changes neither the step, the mode
// nor the waiting part.
TEST(TateguInputMode, IsIgnoredAtTheSideStepAndDropsAWaitingCornerPartUnlessTheTypeIsItsOwn) {
    struct Case {
        const char* name;
        int16_t step;
        int16_t type;
        int16_t mode;
        int16_t stepAfter;
        bool pendingAfter;
    };
    const Case cases[] = {
        {"side step: ignored", 1, 0, 0, 1, true},
        {"mode 0", 2, 0, 0, 0, false},
        {"mode 1", 0, 0, 1, 2, false},
        {"a corner bay window keeps its part", 0, 3, 1, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PluggedFixture f;
        f.Enter(StateTateguInput);
        f.editor.CurStep = c.step;
        // Starts from the opposite mode, so that a change and an ignored call give different
        // results: at step 1 with mode 0 asked for, the mode must still read 1 afterwards.
        fittings::RunOf(f.editor).TateguInputMode = c.mode == 0 ? 1 : 0;
        fittings::RunOf(f.editor).CurTategu.Type = c.type;
        fittings::RunOf(f.editor).CornerHalfPending = true;
        fittings::SetTateguInputMode(f.editor, c.mode);
        EXPECT_EQ(f.editor.CurStep, c.stepAfter);
        EXPECT_EQ(fittings::RunOf(f.editor).CornerHalfPending, c.pendingAfter);
        EXPECT_EQ(fittings::GetTateguInputMode(f.editor), c.step == 1 ? (c.mode == 0 ? 1 : 0) : c.mode);
    }
}

TEST(CmdInputTategu, EntersFittingInputAtTheFirstWidthPointOrRunsSelectByThePalettesMode) {
    PluggedFixture f;
    fittings::RunOf(f.editor).CurTategu.Type = 5;
    fittings::CmdInputTategu(f.editor);
    EXPECT_EQ(f.editor.CurState, StateTateguInput);
    EXPECT_EQ(f.editor.CurStep, 2);
    EXPECT_EQ(fittings::RunOf(f.editor).TateguInputMode, 1);
    // A reference to the log, not a copy, so the calls of the second command further down appear
    // in it too.
    const std::vector<std::string>& calls = f.windows.log.lines;
    for (const char* call :
         {"TateguSelectForm Show", "TateguSelectForm LockPanel 0", "TateguSelectForm SetModifyMode 0",
          "TateguSelectForm SetTateguButton 5", "TateguSelectForm InputMode 1"})
        EXPECT_NE(std::find(calls.begin(), calls.end(), call), calls.end()) << call;

    f.Tategu().mode = "select";
    fittings::CmdInputTategu(f.editor);
    EXPECT_EQ(f.editor.CurState, StateTateguSelect);
    EXPECT_EQ(calls.back(), "TateguSelectForm LockPanel 1");
}

// ModifyTategu loads the type, side and points of the picked fitting into the editor's entry state
// and hides the placed element while the change is open. Leaving by another command must show the
// element again, or it would stay in the plan unseen.
TEST(ModifyTategu, HidesThePickedFittingUntilACommandChangeShowsItAgainUnchanged) {
    PluggedFixture f;
    f.Enter(StateSelect);
    const model::ElementIndex e = AddFitting(f, 6, {0, 0}, {1820, 0}, 2);
    ASSERT_TRUE(model::AddToPickList(f.plan, e));
    fittings::ModifyTategu(f.editor);
    EXPECT_NE(f.El(e).Flags & model::FlagHidden, 0);
    EXPECT_EQ(f.editor.EditElement, e);
    EXPECT_EQ(f.editor.CurStep, editor::StepTateguModify);
    EXPECT_EQ(fittings::RunOf(f.editor).CurTategu.Type, 6);
    EXPECT_EQ(fittings::RunOf(f.editor).TateguSide, 2);
    EXPECT_EQ(f.editor.SecondPoint, (Point{1820, 0}));
    EXPECT_EQ(f.windows.log.lines.back(), "TateguSelectForm SetupModifyTategu");

    editor::cmdSelect(f.editor);
    EXPECT_EQ(f.El(e).Flags & model::FlagHidden, 0);
    EXPECT_EQ(f.El(e).Points[1], (Point{1820, 0}));
}

// The fitting is on the plan but not in the pick list, so the command must find nothing to change:
// no hiding, no step change and no call to the palette.
TEST(ModifyTategu, WithNoFittingPickedDoesNothing) {
    PluggedFixture f;
    f.Enter(StateSelect);
    const model::ElementIndex e = AddFitting(f, 6, {0, 0}, {1820, 0});
    fittings::ModifyTategu(f.editor);
    EXPECT_EQ(f.El(e).Flags & model::FlagHidden, 0);
    EXPECT_EQ(f.editor.CurStep, editor::StepIdle);
    EXPECT_TRUE(f.windows.log.lines.empty());
}

// CheckKaikouSelect answers whether two openings, type 11, are picked and leaves the marks alone;
// CmdKaikouConnect sets them. The command marks a picked opening even where the check says no, as
// the last two cases show, and leaves a picked window unmarked.
TEST(KaikouConnect, NeedsTwoPickedOpeningsAndMarksThemOnlyWhenAsked) {
    struct Case {
        const char* name;
        std::vector<int16_t> pickedTypes;
        bool result;
    };
    const Case cases[] = {
        {"two openings", {11, 11}, true},
        {"an opening and a window", {11, 0}, false},
        {"one opening", {11}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PluggedFixture f;
        std::vector<model::ElementIndex> picked;
        for (int16_t type : c.pickedTypes) {
            picked.push_back(AddFitting(f, type, {0, int32_t(picked.size()) * 1000}, {910, 0}));
            ASSERT_TRUE(model::AddToPickList(f.plan, picked.back()));
        }
        // With this one the plan holds two openings even when one is picked, so a check that
        // counted the whole plan would wrongly say yes.
        AddFitting(f, 11, {5000, 0}, {5910, 0});  // an opening not picked
        EXPECT_EQ(editor::CheckKaikouSelect(f.editor), c.result);
        for (model::ElementIndex e : picked) EXPECT_EQ(f.El(e).Flags & model::FlagMark, 0);
        editor::CmdKaikouConnect(f.editor);
        for (size_t i = 0; i < picked.size(); ++i)
            EXPECT_EQ((f.El(picked[i]).Flags & model::FlagMark) != 0, c.pickedTypes[i] == 11);
    }
}

}  // namespace
}  // namespace editor_testing
