#pragma once
// What the canvas inputs and the select states ask of the roofs. Until the roofs register their own
// (Plugins::Services), each call answers as the default here says: what the plan shows without roofs.
#include <cstdint>
#include <span>

#include "model/indices.h"
#include "model/point.h"

namespace editor {

struct Editor;

// One roof face drawn as a single face: its outline, the eaves values and the two slope points. The
// eaves line passes through slopeStart at right angles to slopeEnd, and the face falls towards slopeEnd.
struct YaneOneFace {
    model::FloorIndex floor = model::kFloor1;
    std::span<const model::Point> outline;
    int32_t eavesHeight = 0;
    float slope = 0;
    int16_t levelSoffit = 0;
    model::Point slopeStart;
    model::Point slopeEnd;
};

class RoofInputs {
  public:
    virtual ~RoofInputs() = default;
    // Makes the face in the roof input layer with its record. Default: nothing is made.
    virtual void MakeYaneOneFace(Editor& e, const YaneOneFace& face);
    // The highest roof face of the floor containing the point. Default: none (kNoElement).
    virtual model::ElementIndex FindYaneFaceAt(const Editor& e, model::Point p, model::FloorIndex floor);
    // The roof window's values wait for the next press in roof selection, or for the state's end, to
    // be applied once to the eaves base or roof face it loaded (EditElement), which is then forgotten.
    // Default: the element is forgotten.
    virtual void ApplyPendingYane(Editor& e);
    // The one selected eaves base or roof face loaded into the roof window. Default: nothing.
    virtual void mnuNokiChange_Click(Editor& e);
    virtual void CmdChangeYane(Editor& e);
    // The floor changed: a roof state whose palette shows values of the floor reads them again.
    // Default: nothing.
    virtual void RereadFloorValues(Editor& e);
    // The eaves base under change was deleted: the roof window leaves its change mode. Default: nothing.
    virtual void EndNokiChange(Editor& e);
};

// Every call answers its default.
RoofInputs& NoRoofInputs();

}  // namespace editor
