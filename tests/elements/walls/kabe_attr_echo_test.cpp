// What the pointer shows in the wall-finish pick.
#include <gtest/gtest.h>

#include "editor/pointer_fixture.h"
#include "elements/walls/wall_presses.h"
#include "model/floor_levels.h"

namespace editor_testing {
namespace {

using enum editor::EditorState;

// The editor's fixture with the wall-finish echo registered in its own registry.
struct KabeAttrFixture : PointerFixture {
    KabeAttrFixture() { walls::AddKabeAttrEcho(plugins); }
};

TEST(KabeAttr, APointerNearTheEndOfAWallFinishPicksNoWall) {
    struct Case {
        float x;
        int16_t picked;  // 0 the wall, -1 none
    };
    const Case cases[] = {{50, -1}, {1770, -1}, {200, 0}, {910, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        KabeAttrFixture f;
        f.SetGrid(910, 910);
        const model::ElementIndex wall =
            f.Add(model::KaiToGaisyuLayer(f.editor.CurKai), model::KindKabe, {{0, 0}, {1820, 0}}, 1);
        f.Enter(StateKabeAttr);
        f.editor.EditElement = model::ElementIndex{-2};
        f.Move(c.x, 10);
        EXPECT_EQ(f.editor.EditElement, c.picked == -1 ? model::kNoElement : wall);
    }
}

}  // namespace
}  // namespace editor_testing
