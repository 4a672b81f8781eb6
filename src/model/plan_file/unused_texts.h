#pragma once
// Texts deleted since the last save keep their fixture record and ':b' sheet in the live tables, so
// that undo can bring them back; the file leaves them out. For the life of this object the plan holds
// no text record that no element uses, the fixture kinds name their members by their places in the
// table so left, and those texts' sheets are free slots; the plan is as it was afterwards.
#include <cstdint>
#include <utility>
#include <vector>

#include "model/plan.h"

namespace model {

class UnusedTextsLeftOut {
  public:
    explicit UnusedTextsLeftOut(Plan& plan);
    ~UnusedTextsLeftOut();
    UnusedTextsLeftOut(const UnusedTextsLeftOut&) = delete;
    UnusedTextsLeftOut& operator=(const UnusedTextsLeftOut&) = delete;

  private:
    Plan& plan_;
    BihinCatalog kept_;
    std::vector<std::vector<int16_t>> keptMembers_;
    std::vector<std::pair<SheetLayerIndex, SheetLayer>> freedSheets_;
    SheetLayerIndex curSheetLayer_ = kNoSheetLayer;
    bool changed_ = false;
};

}  // namespace model
