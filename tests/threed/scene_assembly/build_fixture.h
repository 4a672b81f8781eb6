/*
 * Gives the 3-D build tests an editor with a prepared plan, lets them lay elements in it, and
 * reads back the faces a build made. The constructor fills textures and heights, binds the build
 * home to the texture source and registers the wait window and the kinds' build rows, so a test
 * body has just its own elements left to add. The add helpers return an element index, and after a
 * build FacesOf takes that index to find the faces through the plan's texture marks and the home's
 * scene. Elements and extra rows have to be in place before the build is run.
 */
#pragma once
// A plan window's editor over a plan for the 3-D builds: textures named by their slot, foundation top
// 400 and the eaves of floors 1 to 3 at 3400, 6200 and 9000, a recording wait window, and helpers that
// lay outlines, rooms, wall lines and exterior elements. Faces are found by the texture marks of their
// source element.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "editor/editor_fixture.h"
#include "editor/plugins.h"
#include "editor/services/wait_window.h"
#include "model/element_store.h"
#include "model/floor_levels.h"
#include "model/records/kabe_types.h"
#include "model/records/kind_records.h"
#include "model/scene_builder.h"
#include "model/textures/texture_marks.h"
#include "platform/result.h"
#include "support/kind_scene_builds.h"
#include "support/scene_faces.h"
#include "support/slot_number_textures.h"
#include "threed/scene_assembly/build_home.h"

namespace build_testing {

// Turns the calls into strings in call order, so a test can compare a whole run at once: Open("x",
// 11), SetValue(3) and Close() leave "x" as "open x 11", then "3", then "close". Tests may push
// their own strings in between.
class RecordingWait final : public editor::WaitWindow {
  public:
    void Open(std::string_view message, int32_t maximum) override {
        open = true;
        log.push_back("open " + std::string(message) + " " + std::to_string(maximum));
    }
    void SetValue(int16_t value) override { log.push_back(std::to_string(value)); }
    void Close() override {
        open = false;
        log.push_back("close");
    }
    // Stays true when a build leaves without calling Close, which is how the failure test sees a
    // window left standing.
    bool open = false;
    std::vector<std::string> log;
};

struct BuildFixture : editor_testing::EditorFixture {
    BuildFixture() {
        testing_support::FillLoadedTextures(plan, 30);
        testing_support::NameSurfaceTexturesBySlot(plan);
        plan.BukkenData.Kiso = 400;
        plan.BukkenData.Noki1 = 3400;
        plan.BukkenData.Noki2 = 6200;
        plan.BukkenData.Noki3 = 9000;
        home.Bind(nullptr, &textures);
        // The window is a member of the fixture, so the fixture owns it and the plugins are given
        // its address.
        plugins.Lend<editor::WaitWindow>(&wait);
        testing_support::AddKindSceneBuilds(plugins);
    }

    model::ElementIndex AddElement(model::LayerIndex layer, model::ElementKind kind, int16_t subType,
                                   const std::vector<model::Point>& points) {
        return testing_support::AddPlanElement(plan, layer, kind, subType, points);
    }
    // The room is a square of 2000 by 2000 starting at x = 10000, to the right of the 9100 wide
    // outline, so a test may lay both without overlap.
    model::ElementIndex AddRoom(model::FloorIndex floor, int16_t flags, int16_t subType, int16_t yuka = 150) {
        const model::ElementIndex i = AddElement(model::KaiToRoomLayer(floor), model::KindRoom, subType,
                                                 {{10000, 0}, {12000, 0}, {12000, 2000}, {10000, 2000}});
        model::PlanElement& e = plan.elements.At(i);
        e.Flags = flags;
        // The record number must be stored first, because the next line finds the room's record
        // through it.
        e.KindIndex = model::NewRoomRecord(plan, i);
        plan.records.RoomRecords[e.KindIndex].YukaHeight = yuka;
        return i;
    }
    model::ElementIndex AddOutline(model::FloorIndex floor) {
        return AddElement(model::KaiToGaisyuLayer(floor), model::KindGaisyu, 0,
                          {{0, 0}, {9100, 0}, {9100, 7280}, {0, 7280}});
    }
    // Equal end points are allowed and give a wall record standing on a single point, as the porch
    // columns do.
    model::ElementIndex AddKabe(model::FloorIndex floor, model::Point p, model::Point q, int16_t type,
                                int32_t height = 2400) {
        const model::ElementIndex i = AddElement(model::KaiToGaisyuLayer(floor), model::KindKabe, 0, {p, q});
        model::PlanElement& e = plan.elements.At(i);
        e.KindIndex = model::NewKabeRecord(plan);
        model::KabeRecord& k = plan.records.KabeRecords[e.KindIndex];
        // Element and record refer to each other: KindIndex leads to the record and Owner leads
        // back.
        k.Owner = i;
        k.Type = type;
        k.Height = k.Height2 = height;
        return i;
    }
    // The live marks of the source's faces, of one part kind or of all (-1).
    std::vector<const model::TextureMark*> FacesOf(model::ElementIndex source, int16_t kind = -1) {
        std::vector<const model::TextureMark*> found;
        const model::TextureMarkTable& t = plan.textureMarks;
        threed::Scene& scene = home.SceneOf(plan);
        for (int16_t m = 0; m < t.TextureMarkCount; ++m) {
            const model::TextureMark& mark = t.TextureMarks[static_cast<size_t>(m)];
            // A mark counts when it is in use, belongs to the source, has a plane number inside
            // the scene, and that plane names the mark in return. The last test drops marks whose
            // plane now carries another one. As the loop runs over marks, two planes sharing a
            // mark give one entry.
            if (mark.InUse == 0 || mark.PartSource != source.value() || mark.PlaneIndex < 0 ||
                mark.PlaneIndex >= scene.PlaneCount || scene.PlaneAt(mark.PlaneIndex).MarkIndex != m)
                continue;
            if (kind == -1 || mark.PartKind == kind) found.push_back(&mark);
        }
        // The pointers lead into the plan's own mark table, so read them before another build
        // changes the marks.
        return found;
    }
    // A row of the stairs' stage that fails: it answers an error, or a builder under it throws.
    enum class Failure { Answers, Throws };
    void FailingStairs(Failure how = Failure::Answers) {
        // The row is called by a later build, after this function has returned, so how is captured
        // by value.
        plugins.AddSceneBuild({model::SceneStage::Stairs, "stairs",
                               [how](editor::Editor&, model::SceneBuilder&) -> platform::Status {
                                   if (how == Failure::Throws) throw std::runtime_error("stairs failed");
                                   return platform::Error("stairs failed");
                               }});
    }

    // Declared before home, which was given its address, so that it is destroyed after home.
    testing_support::SlotNumberTextures textures;
    threed::build::BuildHome home;
    RecordingWait wait;
};

}  // namespace build_testing
