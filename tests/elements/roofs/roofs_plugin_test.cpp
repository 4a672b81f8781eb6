// The roofs as the editor meets them: the single face of the canvas input, the face under a point, and
// a face's plane carried along when the selection is rotated.
#include "elements/roofs/roofs_plugin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "editor/editor_fixture.h"
#include "editor/selection/hit_tests.h"
#include "editor/selection/selection_lists.h"
#include "editor/services/roof_inputs.h"
#include "editor/transforms/mirror_rotate.h"
#include "elements/roofs/roof_editor_commands.h"
#include "elements/roofs/roof_face_plane.h"
#include "model/element_builders.h"
#include "model/element_chain.h"
#include "model/pick_lists.h"
#include "roofs_fixture.h"
#include "summary/area_fixture.h"

namespace {

using model::Point;

// The roofs are registered before the editor takes its services from the plugins, because the
// tests call the roof service through the editor. `editor.plugins` is not set here; tests that run
// a command by its name set it themselves.
struct RoofsPluginFixture : editor_testing::EditorFixture {
    RoofsPluginFixture() {
        roofs::Register(plugins);
        editor.services = plugins.Services();
        editor.transformServices = plugins.Lent<editor::TransformServices>();
    }
    // Sorted, so the expected lists do not depend on which corner the outline starts at.
    std::vector<int32_t> Heights(model::ElementIndex face) const {
        std::vector<int32_t> heights;
        for (const Point p : model::ElementVertices(plan.elements.At(face)))
            heights.push_back(roofs::GetYanePointHeight(plan, face, p));
        std::sort(heights.begin(), heights.end());
        return heights;
    }
};

TEST(RoofsPlugin, AFaceDrawnAndRotatedKeepsItsPlaneThroughItsBaseLine) {
    RoofsPluginFixture f;
    ASSERT_NE(f.editor.transformServices, nullptr);
    const std::vector<Point> box{{0, 0}, {4000, 0}, {4000, 2000}, {0, 2000}};
    // The slope is given per ten: 4 over the 2000 from start to end makes a difference of 800.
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
    // Two corners stand at the eaves height of 3400 and two stand 800 away from it at 2600.
    EXPECT_EQ(f.Heights(face), (std::vector<int32_t>{2600, 2600, 3400, 3400}));

    // The rotation works on the selection, so the face has to be on the pick list first.
    ASSERT_TRUE(model::AddToPickList(f.plan, face).ok());
    ASSERT_TRUE(editor::RotateSelect(f.editor, {0, 0}, {4000, 2000}, 0.0, 1.0).ok());
    const model::YaneFaceRecord& r = f.plan.records.YaneFaceRecords[f.plan.elements.At(face).KindIndex];
    // The base line must have moved with the outline. The next two checks then read the height at
    // its new ends: had the plane stayed behind while the outline turned, they would no longer
    // give 3400.
    EXPECT_NE(r.BaseLine[0], (Point{0, 0}));
    EXPECT_EQ(roofs::GetYanePointHeight(f.plan, face, r.BaseLine[0]), 3400);
    EXPECT_EQ(roofs::GetYanePointHeight(f.plan, face, r.BaseLine[1]), 3400);
    // A turn in plan leaves heights alone, so the corners give the same list as before.
    EXPECT_EQ(f.Heights(face), (std::vector<int32_t>{2600, 2600, 3400, 3400}));
}

// Three points in one line enclose no area, so no face can be made. An empty layer afterwards also
// shows that no half-made element was left in it.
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
    // Running a command by name goes through this pointer, which the fixture's constructor leaves
    // unset.
    f.editor.plugins = &f.plugins;
    area_test::AddRoom(f.plan, model::kFloor1, roofs_testing::RectR(), area_test::Living);
    // Sets a known shape before the run, so the check afterwards can tell whether the command put
    // it back.
    f.view.pointer = editor::PointerShape::Cross;
    ASSERT_TRUE(editor::RunPlugged(f.editor, "RemakeAllYane"));
    EXPECT_EQ(f.view.pointer, editor::PointerShape::Cross);
    // One rebuild has to leave faces in two layers, the roof plan's and the roof model's; both are
    // looked up on floor 1.
    EXPECT_NE(editor::FindKindElement(f.plan, model::LayerYane, model::KindYaneFace, 1), model::kNoElement);
    EXPECT_NE(editor::FindKindElement(f.plan, model::LayerYaneModel, model::KindYaneFace, 1),
              model::kNoElement);
}

}  // namespace

namespace {

// Walks the layer's list instead of reading the element's own layer field, so an element that has
// been taken out of the list counts as gone even if its fields still look right.
bool InRoofLayer(const model::Plan& plan, model::ElementIndex e) {
    for (model::ElementIndex i : model::LayerElements(plan, model::LayerYane))
        if (i == e) return true;
    return false;
}

// Every listed element lies in the roof layer and the count is the list's length.
void ExpectSoundRoofPickList(const model::Plan& plan) {
    // The two sets answer different questions: `inLayer` finds listed elements that have left the
    // layer, and `listed` finds repeats, because a second insert of the same value reports false.
    std::set<int16_t> inLayer, listed;
    for (model::ElementIndex i : model::LayerElements(plan, model::LayerYane)) inLayer.insert(i.value());
    int16_t n = 0;
    for (model::ElementIndex i : model::PickedElements(plan, model::LayerYane)) {
        EXPECT_TRUE(inLayer.count(i.value())) << "element " << i.value() << " was deleted but stays listed";
        EXPECT_TRUE(listed.insert(i.value()).second) << "element " << i.value() << " is listed twice";
        ++n;
    }
    EXPECT_EQ(plan.elements.PickHeads[model::LayerYane].Count, n);
}

// The roof keys, the roof window's commands and the hand-over's rebuild take away what they generated
// and nothing the user drew, whatever the selection holds: the user's eaves base of floor 1 and single
// face of floor 2, both selected, with a generated eaves base of floor 2 selected beside them.
TEST(RoofsPlugin, ARebuildWithTheUsersOwnRoofSelectedKeepsIt) {
    struct Case {
        const char* name;
        // A plain function pointer; the lambdas below capture nothing and so convert to it. A
        // failed ASSERT inside a lambda leaves the lambda alone, and the test goes on after the
        // call.
        void (*run)(editor::Editor&);
    };
    const Case cases[] = {
        {"roof rebuild", [](editor::Editor& e) { ASSERT_TRUE(editor::RunPlugged(e, "RemakeAllYane")); }},
        {"roof input key", [](editor::Editor& e) { ASSERT_TRUE(editor::RunPlugged(e, "kInputYane")); }},
        {"hip roof of the floor", roofs::CmdYaneYosemune},
        {"eaves input", roofs::CmdInputNokiBox},
        {"generated eaves to the user's", roofs::CmdAutoNokiToNoki},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RoofsPluginFixture f;
        f.editor.plugins = &f.plugins;
        // Floor 1 is current while the commands run. The user's base is on that floor, and the
        // user's face and the generated base are on floor 2, so both the current and another floor
        // are covered.
        f.editor.CurKai = model::kFloor1;
        area_test::AddRoom(f.plan, model::kFloor1, roofs_testing::RectR(), area_test::Living);
        area_test::AddRoom(f.plan, model::kFloor2, roofs_testing::RectR(), area_test::Living);
        const model::ElementIndex base = model_testing::AddElement(
            f.plan, model::LayerYane, model::KindNokiBase, roofs_testing::RectR(), model::kFloor1.value());
        const model::RecordIndex r = model::NewNokiBaseRecord(f.plan);
        // Cleared first, so the fields not written below are zero whatever the new record held.
        f.plan.records.NokiBaseRecords[r] = {};
        f.plan.records.NokiBaseRecords[r].Owner = base;
        f.plan.records.NokiBaseRecords[r].NokiHeight = 3400;
        f.plan.records.NokiBaseRecords[r].NokiKoubai = 4;
        f.plan.records.NokiBaseRecords[r].NokiNode = 600;
        f.plan.elements.At(base).KindIndex = r;
        // This first rebuild supplies the generated eaves base of floor 2 and runs before anything
        // is selected. The single face is drawn after it.
        ASSERT_TRUE(editor::RunPlugged(f.editor, "RemakeAllYane"));
        const model::ElementIndex generated =
            editor::FindKindElement(f.plan, model::LayerYane, model::KindNokiBase, 2);
        ASSERT_NE(generated, model::kNoElement);
        ASSERT_NE(f.plan.elements.At(generated).Generated, 0);
        const std::vector<Point> box{{0, 0}, {4000, 0}, {4000, 2000}, {0, 2000}};
        editor::YaneOneFace input;
        input.floor = model::kFloor2;
        input.outline = box;
        input.eavesHeight = 6400;
        input.slope = 4;
        input.slopeStart = {0, 0};
        input.slopeEnd = {0, 2000};
        f.editor.services.roofs->MakeYaneOneFace(f.editor, input);
        // Takes the head of the layer's list to be the face just drawn. The two checks that follow
        // make sure of it, since a wrong element here would make the rest of the test meaningless.
        const model::ElementIndex single = f.plan.elements.LayerHeads[model::LayerYane].Head;
        ASSERT_EQ(f.plan.elements.At(single).Kind(), model::KindYaneFace);
        ASSERT_EQ(f.plan.elements.At(single).Generated, 0);
        // Every toggle has to report that it selected; one that took an element off again would
        // leave the command with a smaller selection than the test means to try.
        for (model::ElementIndex e : {base, single, generated})
            ASSERT_EQ(editor::ToggleSelect(f.plan, e), editor::Toggled::Selected);
        ASSERT_EQ(f.plan.elements.PickHeads[model::LayerYane].Count, 3);

        c.run(f.editor);

        // The index was noted before the command, so something else could stand there now. Layer,
        // kind and record index are compared together to show it is still the user's base.
        const model::PlanElement& b = f.plan.elements.At(base);
        EXPECT_EQ(b.Layer, model::LayerYane);
        EXPECT_EQ(b.Kind(), model::KindNokiBase);
        EXPECT_EQ(b.KindIndex, r);
        // The search for an eaves base on floor 1 must also lead to the user's base and not to a
        // generated one.
        EXPECT_EQ(editor::FindKindElement(f.plan, model::LayerYane, model::KindNokiBase, 1), base);
        EXPECT_TRUE(InRoofLayer(f.plan, single));
        EXPECT_EQ(f.plan.elements.At(single).Kind(), model::KindYaneFace);
        EXPECT_EQ(f.plan.elements.At(single).Generated, 0);
        // The command may have removed the generated base while it was selected. If so, it must be
        // off the pick list as well, with the count lowered to match.
        ExpectSoundRoofPickList(f.plan);
        // The rebuild after it ends and keeps them.
        ASSERT_TRUE(editor::RunPlugged(f.editor, "RemakeAllYane"));
        // The same checks once more after a second rebuild: a damaged list or a lost owner may not
        // show until the next command walks it.
        EXPECT_EQ(editor::FindKindElement(f.plan, model::LayerYane, model::KindNokiBase, 1), base);
        EXPECT_TRUE(InRoofLayer(f.plan, single));
        ExpectSoundRoofPickList(f.plan);
    }
}

}  // namespace
