#pragma once
// What the canvas inputs ask of the subsystems above the editor (roofs, auxiliary lines, fixtures,
// fittings) and of the catalogues. The program wires one object that answers for all of them; until a
// subsystem is there, its calls answer as the defaults here say, which is what the plan shows without
// that subsystem. Rooms are refreshed through RoomServices. Tests derive a double and record the calls.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "editor/side_windows.h"
#include "model/element_kind.h"
#include "model/indices.h"
#include "model/point.h"

namespace editor {

struct Editor;

// One roof face drawn as a single face: its outline, the eaves values and the two slope points. The
// eaves line passes through slopeStart at right angles to slopeEnd, and the face falls towards slopeEnd.
struct YaneOneFace {
    int16_t floor = 1;
    std::span<const model::Point> outline;
    int32_t eavesHeight = 0;
    float slope = 0;
    int16_t levelSoffit = 0;
    model::Point slopeStart;
    model::Point slopeEnd;
};

// The parallel to the picked auxiliary line at a distance on the pointer's side.
struct HojyoOffsetLine {
    model::Point first;
    model::Point second;
};

class InputServices {
  public:
    virtual ~InputServices() = default;

    // ---- Roofs ----
    // Makes the face in the roof input layer with its record. Default: nothing is made.
    virtual void MakeYaneOneFace(Editor& e, const YaneOneFace& face);
    // The highest roof face of the floor containing the point. Default: none (kNoElement).
    virtual model::ElementIndex FindYaneFaceAt(const Editor& e, model::Point p, int16_t floor);

    // ---- Auxiliary lines ----
    // The nearest crossing of two auxiliary lines of the floor (or of all floors) within tolerance
    // tenths of a pixel. Default: none, so the point stays where it is.
    virtual std::optional<model::Point> SnapToHojyo(const Editor& e, model::Point p, int16_t floor,
                                                    int16_t tolerance);
    // The offset copy of the picked auxiliary line through the pointer's side. Default: none.
    virtual std::optional<HojyoOffsetLine> MakeHojyoOffsetLine(const Editor& e, float x, float y,
                                                               int32_t distance);

    // ---- Fixtures and exterior parts ----
    // Adds the fixture a room kind brings to the new room. Default: nothing.
    virtual void AddRoomBihin(Editor& e, int16_t code, model::ElementIndex room);
    // The XOR preview of the exterior part about to be placed along p-q. Default: nothing is drawn.
    virtual void DrawGaikouPreview(Editor& e, model::Point p, model::Point q, bool noRefresh);

    // The fixture (kind 5) of the layer whose footprint holds the point. Default: none (-1).
    virtual model::ElementIndex PickBihin(const Editor& e, model::Point p, model::LayerIndex layer);
    // The placed exterior part (kind 20) of layer 11 whose footprint holds the point. Default: none.
    virtual model::ElementIndex PickGaikouPart(const Editor& e, model::Point p);
    // The default finish sheet of a fixture code; -1 for none, the default.
    virtual int16_t BihinDefaultSheet(int16_t code);

    // ---- Stairs ----
    // The stairs (kind 17) of the layer whose outline holds the point. Default: none (-1).
    virtual model::ElementIndex PickKaidan(const Editor& e, model::Point p, model::LayerIndex layer);

    // ---- Roof and exterior windows of the select states ----
    // The roof window's pending eaves or roof values applied to the selection. Default: nothing.
    virtual void ChangeNokiBaseInfo(Editor& e);
    virtual void ChangeYaneInfo(Editor& e);
    // The one selected eaves base or roof face loaded into the roof window. Default: nothing.
    virtual void mnuNokiChange_Click(Editor& e);
    virtual void CmdChangeYane(Editor& e);
    // The exterior window's height applied to the selection; the one selected exterior element loaded
    // into it. Default: nothing.
    virtual void ChangeGaikouInfo(Editor& e);
    virtual void CmdChangeGaikou(Editor& e);

    // ---- Fittings ----
    // Places or clears the designation label of a fitting. Default: nothing.
    virtual void UpdateTateguKosyou(Editor& e, model::ElementIndex element, bool placeOnlyInOneRoom);

    // ---- Catalogue lookups ----
    // The picture (画像) of a room list row; "" for none.
    virtual std::string HeyaImageName(int16_t listId);
    // The picture of the first fitting-list row of a fitting code; "" for none.
    virtual std::string TateguListImage(int16_t code);
    // The first sheet of the fitting master for the code and size; -1 for none.
    virtual int16_t FindTateguSheetID(int16_t code, int16_t width, int16_t height);
    // The width and height of a fitting sheet; both left alone when there is no such sheet.
    virtual void TateguSheetName(int16_t sheet, int16_t& width, int16_t& height);
    // The texture of a fitting sheet; "" for none.
    virtual std::string TateguTexture(int16_t sheet);

    // The row of the room list with the id, its listId and name left for the caller. Default: none.
    virtual std::optional<RoomInfo> HeyaListRow(int16_t listId);

    // ---- Rooms ----
    // Unites the selected rooms of the current floor into rooms of the room-list entry. Default:
    // nothing, the rooms stay as they are.
    virtual void CmdRoomConnectSub(Editor& e, int16_t listId, const std::string& name);
    // The room whose name label holds the point, among the layer's elements of the kind. Default: -1.
    virtual model::ElementIndex FindRoomNameAt(const Editor& e, model::Point p, model::LayerIndex layer,
                                               model::ElementKind kind);
};

// The object every editor starts with: each call answers its default.
InputServices& NoInputServices();

}  // namespace editor
