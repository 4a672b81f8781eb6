// The roofs as the editor meets them: the single face of the canvas input, the face under a point, and
// a face's plane carried along when the selection is rotated.
#include "elements/roofs/roofs_plugin.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "editor/editor_fixture.h"
#include "editor/selection/hit_tests.h"
#include "editor/transforms/mirror_rotate.h"
#include "elements/roofs/roof_face_plane.h"
#include "model/pick_lists.h"
#include "roofs_fixture.h"
#include "summary/area_fixture.h"

namespace {

using model::Point;

struct RoofsPluginFixture : editor_testing::EditorFixture {
    RoofsPluginFixture() {
        roofs::Register(plugins);
        editor.services = plugins.Services();
        editor.transformServices = plugins.Lent<editor::TransformServices>();
    }
    std::vector<int32_t> Heights(model::ElementIndex face) const {
        std::vector<int32_t> heights;
        for (const Point p : model::ElementVertices(plan.elements.At(face)))
            heights.push_back(roofs::GetYanePointHeight(plan, face, p));
        std::sort(heights.begin(), heights.end());
        return heights;
    }
    editor::Plugins plugins;
};

TEST(RoofsPlugin, AFaceDrawnAndRotatedKeepsItsPlaneThroughItsBaseLine) {
    RoofsPluginFixture f;
    ASSERT_NE(f.editor.transformServices, nullptr);
    const std::vector<Point> box{{0, 0}, {4000, 0}, {4000, 2000}, {0, 2000}};
    editor::YaneOneFace input;
    input.floor = model::kFloor1;
    input.outline = box;
    input.eavesHeight = 3400;
    input.slope = 4;
    input.slopeStart = {0, 0};
    input.slopeEnd = {0, 2000};
    f.editor.services.roofs->MakeYaneOneFace(f.editor, input);
    const model::ElementIndex face =
        f.editor.services.roofs->FindYaneFaceAt(f.editor, {2000, 1000}, model::kFloor1);
    ASSERT_NE(face, model::kNoElement);
    EXPECT_EQ(f.Heights(face), (std::vector<int32_t>{2600, 2600, 3400, 3400}));

    ASSERT_TRUE(model::AddToPickList(f.plan, face).ok());
    ASSERT_TRUE(editor::RotateSelect(f.editor, {0, 0}, {4000, 2000}, 0.0, 1.0).ok());
    const model::YaneFaceRecord& r = f.plan.records.YaneFaceRecords[f.plan.elements.At(face).KindIndex];
    EXPECT_NE(r.BaseLine[0], (Point{0, 0}));
    EXPECT_EQ(roofs::GetYanePointHeight(f.plan, face, r.BaseLine[0]), 3400);
    EXPECT_EQ(roofs::GetYanePointHeight(f.plan, face, r.BaseLine[1]), 3400);
    EXPECT_EQ(f.Heights(face), (std::vector<int32_t>{2600, 2600, 3400, 3400}));
}

TEST(RoofsPlugin, AnUnmadeFaceLeavesThePlanAlone) {
    RoofsPluginFixture f;
    const std::vector<Point> line{{0, 0}, {1000, 0}, {2000, 0}};
    editor::YaneOneFace input;
    input.outline = line;
    input.slopeStart = {0, 0};
    input.slopeEnd = {0, 100};
    f.editor.services.roofs->MakeYaneOneFace(f.editor, input);
    EXPECT_EQ(f.plan.elements.LayerHeads[model::LayerYane].Head, model::kNoElement);
}

}  // namespace

namespace {

TEST(RoofsPlugin, TheRebuildCommandRoofsThePlanAndPutsThePointerBack) {
    RoofsPluginFixture f;
    f.editor.plugins = &f.plugins;
    area_test::AddRoom(f.plan, model::kFloor1, roofs_testing::RectR(), area_test::Living);
    f.view.pointer = editor::PointerShape::Cross;
    ASSERT_TRUE(editor::RunPlugged(f.editor, "RemakeAllYane"));
    EXPECT_EQ(f.view.pointer, editor::PointerShape::Cross);
    EXPECT_NE(editor::FindKindElement(f.plan, model::LayerYane, model::KindYaneFace, 1), model::kNoElement);
    EXPECT_NE(editor::FindKindElement(f.plan, model::LayerYaneModel, model::KindYaneFace, 1),
              model::kNoElement);
}

}  // namespace
