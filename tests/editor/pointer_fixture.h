#pragma once
// An editor on a fresh plan with a grid of module 910 and step 455 at the origin, recording services,
// faked room services, and gestures scripted in plan coordinates: moves, presses and releases as the
// canvas would send them.
#include <string>
#include <vector>

#include "editor/input/canvas_entry.h"
#include "editor_fixture.h"
#include "fake_rooms.h"
#include "model/element_builders.h"
#include "model/element_kind.h"
#include "recording_services.h"

namespace editor_testing {

struct PointerFixture : EditorFixture {
    PointerFixture() {
        editor.services = services.All();
        editor.roomServices = &rooms;
        SetGrid(910, 455);
        view.log.clear();
        windows.log.lines.clear();
    }

    void SetGrid(int32_t module, double step, model::Point origin = {}) {
        plan.grid.GridModule = module;
        plan.grid.SnapStep = step;
        plan.grid.GridOrigin = origin;
    }
    void Enter(editor::EditorState state) {
        editor.CurState = state;
        editor.CurStep = editor::StepIdle;
    }

    static editor::PointerEvent At(float x, float y, editor::MouseButton button = editor::MouseButton::None,
                                   editor::KeyModifiers modifiers = {}) {
        return {button, modifiers, x, y};
    }
    void Move(float x, float y, editor::KeyModifiers modifiers = {}) {
        editor::mainCanvas_MouseMove(editor, At(x, y, editor::MouseButton::None, modifiers));
    }
    void Press(float x, float y, editor::MouseButton button = editor::MouseButton::Left) {
        editor::mainCanvas_MouseDown(editor, At(x, y, button));
    }
    // The move that brings the pointer to a point, then the press there, as a user clicks.
    void Click(float x, float y, editor::MouseButton button = editor::MouseButton::Left) {
        Move(x, y);
        Press(x, y, button);
    }

    model::ElementIndex Add(model::LayerIndex layer, model::ElementKind kind,
                            std::vector<model::Point> points, int16_t subType = 0) {
        return model_testing::AddElement(plan, layer, kind, std::move(points), subType);
    }
    model::PlanElement& El(model::ElementIndex e) { return plan.elements.At(e); }
    // The elements of a layer, newest first.
    std::vector<model::ElementIndex> Layer(model::LayerIndex layer) const;

    planview::OverlayItems& Overlay() { return view.overlay; }
    planview::OverlayLabel& Label(int i) { return view.overlay.SizeLabel[static_cast<size_t>(i)]; }

    RecordingServices services;
    FakeRooms rooms{plan};
};

inline std::vector<model::ElementIndex> PointerFixture::Layer(model::LayerIndex layer) const {
    std::vector<model::ElementIndex> out;
    for (model::ElementIndex i = plan.elements.LayerHeads[layer].Head; i != model::kNoElement;
         i = plan.elements.At(i).LayerNext)
        out.push_back(i);
    return out;
}

}  // namespace editor_testing
