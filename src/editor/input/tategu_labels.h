#pragma once
// The designation labels of fittings are the fittings subsystem's: it lends the registry this
// service, and InputServices::UpdateTateguKosyou hands every call to it. Without it no label changes.
#include "model/indices.h"

namespace editor {

struct Editor;

class TateguLabels {
  public:
    virtual ~TateguLabels() = default;
    virtual void UpdateTateguKosyou(Editor& e, model::ElementIndex element, bool placeOnlyInOneRoom) = 0;
};

}  // namespace editor
