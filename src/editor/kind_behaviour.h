#pragma once
// What an element kind does when the editor's generic walks reach it: the end of a drag-move, a handle's
// release, a move, mirror or turn of its points. The subsystem owning a kind fills its row
// (Plugins::SetKindBehaviour); a member left empty, or a kind nobody filled, takes the default each
// member names. The kinds' facts stay in model's KindRow table; this row holds behaviour only.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "editor/transform_matrix.h"
#include "model/element_kind.h"
#include "model/indices.h"
#include "model/point.h"

namespace model {
struct Plan;
}  // namespace model

namespace editor {

struct Editor;
struct ReleaseWalk;

// The turn a rotation applies to one point.
using PointTurn = std::function<model::Point(model::Point)>;

struct KindBehaviour {
    // A drag-move ended with the element moved: what its kind derives and the stamps it bumps.
    // Default: nothing (its records hold no positions).
    void (*moved)(Editor& e, model::ElementIndex element) = nullptr;
    // A dragged handle was released over the selection holding the element. Default: nothing.
    void (*released)(ReleaseWalk& w, model::ElementIndex element) = nullptr;
    // A size handle's release kept the base segment (points 0 and 1) at `length`. Default: nothing.
    void (*resized)(Editor& e, model::ElementIndex element, double length) = nullptr;
    // The points went through the matrix. Default: the vertex order normalised.
    void (*transformed)(Editor& e, model::ElementIndex element, const TransformMatrix& t) = nullptr;
    // The vertices were turned in place. Default: nothing.
    void (*turned)(Editor& e, model::ElementIndex element, const PointTurn& turn) = nullptr;
    // The element is a copy just made through a mirror. Default: nothing.
    void (*mirrored)(Editor& e, model::ElementIndex copy) = nullptr;
    // The box its size handles sit on: the four corners at its placed size, from corner 0 along the base
    // line to corner 1; none when the outline cannot be made. Default: the kind has no size handles, only
    // vertex and edge handles.
    std::optional<std::array<model::Point, 4>> (*box)(const Editor& e, model::ElementIndex element) = nullptr;
    // A size handle set its width (else its depth) to `size`, with Shift held or not. Default: nothing.
    void (*sized)(Editor& e, model::ElementIndex element, bool width, int32_t size, bool shift) = nullptr;
};

// The element's box of size handles as its kind makes it; none for a kind without one.
std::optional<std::array<model::Point, 4>> KindBox(const Editor& e, model::ElementIndex element);

// Counts a change of the kind's records on the stamp its KindRow names; the kind must have records.
void BumpKindStamp(model::Plan& plan, model::ElementKind kind);

// For a kind whose vertex order carries meaning: a transform leaves it as it is.
void KeepVertexOrder(Editor& e, model::ElementIndex element, const TransformMatrix& t);

}  // namespace editor
