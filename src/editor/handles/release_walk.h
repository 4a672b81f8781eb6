#pragma once
// The release of a dragged handle walks each layer's selection once and hands every element to its
// kind's row (KindBehaviour::released); what a deletion took is skipped where it stands later.
#include <vector>

#include "editor/editor.h"
#include "model/indices.h"

namespace editor {

struct ReleaseWalk {
    Editor& e;
    bool alt;
    std::vector<bool> deleted;

    // Deletes the element alone, out of its group.
    void Delete(model::ElementIndex element);
    // Deletes the element's group ring.
    void DeleteRing(model::ElementIndex element);
};

// Alt on the release of a vertex handle takes that vertex out; a triangle keeps its three.
void RemoveDraggedVertex(ReleaseWalk& w, model::ElementIndex element);

// For kinds whose points 0 and 1 are a base segment: a segment brought to nothing deletes the element,
// with its group when it has one; otherwise the kind's row takes over the new length
// (KindBehaviour::resized).
void ReleaseBaseSegment(ReleaseWalk& w, model::ElementIndex element);

}  // namespace editor
