#pragma once
// What the canvas inputs and the select states ask of the fixtures and exterior parts. Until they
// register their own (Plugins::Services), each call answers as the default here says.
#include <cstdint>

#include "model/indices.h"
#include "model/point.h"

namespace editor {

struct Editor;

// The heights in mm a new exterior area takes.
struct GaikouHeights {
    int32_t height = 0;
    int32_t glHeight = 0;  // above the ground
};

class FixtureInputs {
  public:
    virtual ~FixtureInputs() = default;
    // Adds the fixture a room kind brings to the new room, on its first edge. Default: none is added.
    virtual void AddRoomBihin(Editor& e, int16_t code, model::ElementIndex room);
    // The XOR preview of the exterior part about to be placed along p-q. Default: nothing is drawn.
    virtual void DrawGaikouPreview(Editor& e, model::Point p, model::Point q, bool noRefresh);
    // The fixture (kind 5) of the layer whose footprint holds the point. Default: none (-1).
    virtual model::ElementIndex PickBihin(const Editor& e, model::Point p, model::LayerIndex layer);
    // The placed exterior part (kind 20) of layer 11 whose footprint holds the point. Default: none.
    virtual model::ElementIndex PickGaikouPart(const Editor& e, model::Point p);
    // The default finish sheet of a fixture code; -1 for none, the default.
    virtual int16_t BihinDefaultSheet(int16_t code);
    // The exterior window's heights applied to the element under change; the one selected exterior
    // element loaded into it. Default: nothing changes.
    virtual void ChangeGaikouInfo(Editor& e);
    virtual void CmdChangeGaikou(Editor& e);
    // The fixture window shows the one selected fixture of the rooms layer. Default: nothing is shown.
    virtual void ShowSelectedBihin(Editor& e, model::ElementIndex fixture);
    // The fixture window shows the catalogue entry of the one selected fixture of the exterior layer.
    // Default: nothing is shown.
    virtual void ShowExteriorBihin(Editor& e, int16_t code);
    // The exterior window's heights for a new exterior area. Default: 0 and 0.
    virtual GaikouHeights NewGaikouAreaHeights(Editor& e);
    // The exterior window back to its compact layout. Default: there is no window to lay out.
    virtual void CompactGaikouPalette(Editor& e);
    // The press that ends a fixture's change: kept puts the palette's fixture in its place, else the
    // one under change comes back. Default: nothing, as no fixture change can start without them.
    virtual void EndBihinChange(Editor& e, bool kept);
};

// Every call answers its default.
FixtureInputs& NoFixtureInputs();

}  // namespace editor
