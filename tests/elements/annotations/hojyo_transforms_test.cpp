// The whole-plan shift moves every auxiliary line, of every floor and selected or not, and leaves
// none selected; the other members go to the inner object.
#include "elements/annotations/hojyo_transforms.h"

#include <gtest/gtest.h>

#include "model/plan.h"
#include "model/records/hojyo_line_ops.h"

namespace {

TEST(HojyoTransforms, TheWholePlanShiftMovesEveryLine) {
    model::Plan plan;
    model::HojyoTable& t = plan.hojyo;
    const model::HojyoLineIndex a =
        model::AddHojyoLine(t, {0, 0}, {0, 910}, model::kFloor1, model::LineTypeTouri).value();
    const model::HojyoLineIndex b =
        model::AddHojyoLine(t, {10, 20}, {30, 40}, model::kFloor2, model::LineTypeHojyo).value();
    const model::HojyoLineIndex freed =
        model::AddHojyoLine(t, {5, 5}, {6, 6}, model::kFloor3, model::LineTypeHojyo).value();
    model::FreeHojyoLine(t, freed);
    model::SelectHojyoLine(t, b);
    annotations::HojyoTransforms transforms(editor::NoTransformServices());
    transforms.MoveAllHojyo(plan, -100, 50);
    EXPECT_EQ((model::Point{model::HojyoLineAt(t, a).X1, model::HojyoLineAt(t, a).Y2}),
              (model::Point{-100, 960}));
    EXPECT_EQ((model::Point{model::HojyoLineAt(t, b).X2, model::HojyoLineAt(t, b).Y2}),
              (model::Point{-70, 90}));
    EXPECT_EQ(model::HojyoLineAt(t, freed).X1, 5);
    EXPECT_FALSE(model::HasHojyoSelection(t));
    EXPECT_TRUE(model::CheckHojyoTable(t).ok());
}

}  // namespace
