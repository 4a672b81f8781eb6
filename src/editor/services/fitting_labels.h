#pragma once
// What the fitting input and the handle moves ask of the fittings' designation labels. Until the
// fittings register their own (Plugins::Services), no label is placed or cleared.
#include "model/indices.h"

namespace editor {

struct Editor;

class FittingLabels {
  public:
    virtual ~FittingLabels() = default;
    // Places or clears the designation label of a fitting. Default: nothing.
    virtual void UpdateTateguKosyou(Editor& e, model::ElementIndex element, bool placeOnlyInOneRoom);
};

// Every call answers its default.
FittingLabels& NoFittingLabels();

// The per-user setting of designation labels: 0 (the default) places a label only on a fitting that
// lies in exactly one room.
bool PlaceKosyouInOneRoomOnly(const Editor& e);

}  // namespace editor
