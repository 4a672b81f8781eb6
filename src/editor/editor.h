#pragma once
// The plan editor of one plan window: the command state machine and the members that commands, canvas
// handlers and helpers share. Commands and handlers are free functions that take the editor by
// reference, a file pair per subject in this folder. The editor reaches the window through EditorView,
// the palettes through SideWindows and the delegated inputs through OperationFactory.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "editor/editor_state.h"
#include "editor/editor_view.h"
#include "editor/gaisyu_refresh.h"
#include "editor/grid_base_state.h"
#include "editor/input_operation.h"
#include "editor/plan_dialogs.h"
#include "editor/room_services.h"
#include "editor/side_windows.h"
#include "editor/subsystem_services.h"
#include "editor/transform_services.h"
#include "model/app.h"
#include "model/last_input.h"
#include "model/plan.h"
#include "model/point.h"
#include "model/records/kind_record_types.h"
#include "model/sheet_row_store.h"
#include "model/sheet_services.h"
#include "planview/tatami.h"

namespace editor {

class Plugins;
Plugins& CorePlugins();

// What a handle press sets up for the moves that follow: which points move and how.
struct HandleDrag {
    char kind = 0;                      // the tag's letter: 'P' vertex, 'L' edge, 'W' width, 'H' depth
    std::array<int16_t, 2> vertices{};  // the vertex, or the first and second end of the edge or side
    int16_t vertexCount = 0;            // 1 after a vertex press, 2 after an edge press
    int16_t sizeHandle = 0;             // 1 while a width or depth handle is dragged
    std::array<double, 4> axis{};  // a line's a, b, c, a² + b² (a handle's own arm); size: ux, uy, -, length
    std::vector<model::Point> pressed;  // the element's points (an auxiliary line's ends) at the press
};

// State and step kept while the grid-origin mode runs.
struct SavedStateRecord {
    EditorState state = EditorState::StateSelect;
    int16_t step = StepIdle;
};

// What the command boundary (editor/commands/command_boundary) keeps for its editor.
struct BoundaryFrame;
struct CommandBoundaryState {
    BoundaryFrame* running = nullptr;  // the outermost boundary running; commands inside it join it
    // The copy an outermost command keeps, kept from one command to the next so that its tables and
    // vertex arrays are reused: a fresh copy of a large plan costs more in page faults than in bytes.
    std::unique_ptr<model::Plan> spare;
};

// The area-zoom rectangle: the first corner, and the last pointer position seen by the band.
struct ZoomRectRecord {
    int32_t x1 = 0;
    int32_t y1 = 0;
    int32_t x2 = 0;
    int32_t y2 = 0;
};

struct Editor {
    Editor(model::App& app, model::Plan& plan, EditorView& view, SideWindows& windows,
           OperationFactory& operations, model::SheetServices& sheet, model::SheetRowStore& rows)
        : app(app),
          plan(plan),
          view(view),
          windows(windows),
          operations(operations),
          sheet(sheet),
          rows(rows) {}
    Editor(const Editor&) = delete;
    Editor& operator=(const Editor&) = delete;

    model::App& app;
    model::Plan& plan;  // the open plan; a plan read from a file is swapped into it
    EditorView& view;
    SideWindows& windows;
    OperationFactory& operations;
    model::SheetServices& sheet;  // for the backup file
    model::SheetRowStore& rows;
    // The subsystems above the editor that the canvas inputs call, one interface each; the program
    // sets the ones its subsystems registered.
    SubsystemServices services;
    // The run's tatami formula, for the count shown in a room box being drawn; none shows no count.
    planview::JyousuFormulaRun* jyousuFormula = nullptr;
    // The room refresh and the subsystems the transforms call; the program sets its own.
    RoomServices* roomServices = &NoRoomServices();
    TransformServices* transformServices = &NoTransformServices();
    // The plan window's small dialogs; none opens nothing.
    PlanDialogs* dialogs = nullptr;
    // The rows the subsystems registered; the program hands over its own, filled at start-up.
    Plugins* plugins = &CorePlugins();

    // ---- The command ----
    EditorState CurState = EditorState::StateRoomBox;  // the plan window starts in room input
    int16_t CurStep = StepIdle;                        // an EditStep, or the points entered so far
    model::FloorIndex CurKai = model::kFloor1;         // the current floor, 1 to 3
    model::LastInputList LastInput;                    // the elements of the latest inputs
    std::unique_ptr<InputOperation> CurOperation;      // only in StateOperation
    SavedStateRecord SavedState;

    // ---- The input in progress ----
    model::Point FirstPoint;  // the first and second snapped points, the ends of a fitting or base line
    model::Point SecondPoint;
    std::vector<model::Point> InputPoints;  // vertices of the polygon and line inputs
    int16_t InputPointCount = 0;
    int16_t InputPointCapacity = 0;  // the upper index of InputPoints while a polygon is entered
    float ArcBulge = 0;              // signed bulge of the arc side of a room
    model::ElementIndex EditElement = model::kNoElement;  // the element under edit or highlighted
    bool ClearOnRedraw = true;  // the redraw starts with background, underlay and grid; else plain white

    // ---- What the inputs place ----

    // ---- Area zoom, drags and vertex marks ----
    int16_t AreaZoomStep = 0;  // 0 off, 1 waiting for the first corner, 2 for the second
    ZoomRectRecord ZoomRect;
    PointerShape AreaZoomSavedPointer = PointerShape::Default;
    model::ElementIndex DragElement =
        model::kNoElement;    // the element of a drag-move or of the handles dragged
    model::Point DragOffset;  // the displacement already applied, or the offset of a dragged handle
    int16_t DragHandle = -1;  // the handle label being dragged
    HandleDrag handleDrag;    // what the pressed handle moves
    std::array<model::Point, 4> HandleBox{};  // the box of the fixture or part whose size handles came last
    std::vector<model::Point> MoveVertices;   // vertices marked for the vertex move
    int16_t MoveVertexCount = 0;

    // ---- The grid-origin mode ----
    GridBaseState GridBase;

    // ---- Derived data ----
    GaisyuStamps gaisyuStamps;  // the stamps the floor outlines were last rebuilt from

    CommandBoundaryState boundary;
};

// The full redraw of the current floor.
inline void DrawZumen(Editor& e) {
    e.view.DrawZumen();
}

}  // namespace editor
