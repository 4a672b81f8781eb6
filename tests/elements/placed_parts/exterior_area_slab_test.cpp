// An exterior area drawn with the exterior palette stands in 3-D on the palette's "GL+" with the
// palette's "高さ" as its thickness.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "editor/pointer_fixture.h"
#include "elements/placed_parts/exterior_parts.h"
#include "elements/placed_parts/plugged_fixtures.h"
#include "support/slot_number_textures.h"
#include "threed/model/scene_builds.h"

namespace {

// Two clicks draw the area through the editor, so the palette's values have to reach its record
// before the build can show them. Height 150 and thickness 100 differ, so swapping them would give
// 100 to 250 and fail the lower bound.
TEST(BuildGaikouArea, APaletteAreaStandsOnItsGLHeightAsThickAsItsHeight) {
    editor_testing::PointerFixture f;
    fixtures_testing::PlugFixtures(f.plugins, f.windows);
    // The editor reaches the fixtures through this pointer, so it is set before the state is
    // entered and the clicks arrive.
    f.editor.services.fixtures = f.plugins.Services().fixtures;
    fixtures_testing::GaikouOf(f.windows).glHeight = 150;  // "GL+"
    fixtures_testing::GaikouOf(f.windows).height = 100;    // "高さ"
    f.Enter(editor::EditorState::StateGaikouBox);
    f.Click(455, 455);
    f.Click(2275, 3185);
    const model::ElementIndex area = f.plan.elements.LayerHeads[model::LayerGaikou].Head;
    ASSERT_TRUE(f.plan.elements.Holds(area));

    testing_support::FillLoadedTextures(f.plan, 30);
    testing_support::NameSurfaceTexturesBySlot(f.plan);
    threed::Scene scene{f.plan};
    testing_support::SlotNumberTextures textures;
    threed::SceneBuilds builds{scene, textures};
    threed::ModelImport import;
    threed::PartReading reading{scene, textures, import, "/data", "/program"};
    builds.SetPartSource(area);
    fixtures::BuildGaikouArea({scene, builds, reading, false}, area);
    // The first PlaneBase planes are reserved and not counted. The clicked rectangle gives four
    // sides, a top and an underside: 4 + 2 = 6.
    ASSERT_EQ(scene.PlaneCount - threed::Scene::PlaneBase, 6);
    std::vector<int32_t> heights;
    for (int32_t i = threed::Scene::PlaneBase; i < scene.PlaneCount; ++i)
        for (int32_t v : scene.PlaneAt(i).VertexIndices) heights.push_back(scene.VertexAt(v).height);
    EXPECT_EQ(*std::min_element(heights.begin(), heights.end()), 150);
    // The top lies at underside plus thickness: 150 + 100 = 250.
    EXPECT_EQ(*std::max_element(heights.begin(), heights.end()), 250);
}

}  // namespace
