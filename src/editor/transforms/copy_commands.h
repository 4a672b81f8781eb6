#pragma once
// Copies of elements and groups through a transform, and the duplicate command built on them.
#include <array>
#include <cstdint>
#include <functional>

#include "editor/editor.h"
#include "editor/transform_matrix.h"
#include "platform/result.h"

namespace editor {

// Where the copies of a group's members go: each member's own layer, or the same family on a floor.
inline constexpr model::FloorIndex kMembersOwnLayer{0};

// Copies the element, or the whole ring it heads, through the matrix. The copy goes to `layer` (kNoLayer: the
// element's own), the members of a ring to their family's layer of `floor` (kMembersOwnLayer: their
// own). The copied ring keeps the ring's order and nesting. kNoElement, nothing copied, for a member of a
// ring (it is copied with its owner) or when the pool gives out part-way.
model::ElementIndex CopySub(Editor& e, model::ElementIndex element, const TransformMatrix& t,
                            model::LayerIndex layer = model::kNoLayer,
                            model::FloorIndex floor = kMembersOwnLayer);

// How many elements copying every listed element of layers 1 to 14 makes: a ring counts whole once.
int32_t CountCopiesOfSelection(const model::Plan& plan);

// Whether the pool can take `needed` more elements; when not, the user is told and false comes back.
bool CheckCopyCapacity(Editor& e, int32_t needed);

// A copied text gets a code of its own and its own copy of the symbol sheet.
void GiveTextOwnCode(Editor& e, model::ElementIndex text);
// Every text among a copy and the members of its group gets its own code and sheet, so that editing a
// copy leaves its source alone.
void GiveCopiedTextsOwnCodes(Editor& e, model::ElementIndex copy);

// The copies made from one layer, chained through their CopyLink last-made first, per layer 0-14.
struct CopyChains {
    std::array<model::ElementIndex, 15> head;
    CopyChains() { head.fill(model::kNoElement); }
    void Push(model::Plan& plan, model::LayerIndex layer, model::ElementIndex copy);
};
// Copies every listed element of layers 1 to 14 through the matrix into its own layer, layer by layer
// in list order, and deselects each layer's sources; `made` sees each copy of a listed element.
CopyChains CopySelection(Editor& e, const TransformMatrix& t,
                         const std::function<void(model::ElementIndex)>& made);

// Selects every chained copy (a copied group whole), with handles and one redraw: each pick list then
// holds its copies in the order of their sources.
void SelectCopies(Editor& e, const CopyChains& chains);

// "複製": the selection copied one grid module right and down; the copies selected, the sources not.
// Refused, nothing copied, when a copy would leave the editable range or a room lacks its record.
platform::Status CmdCopy(Editor& e);

}  // namespace editor
