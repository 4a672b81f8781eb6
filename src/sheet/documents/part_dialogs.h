#pragma once
// The registration and selection dialogs of part files as the sheet window calls them; the forms
// implement them, tests script them.
#include <cstdint>
#include <optional>
#include <string>

#include "model/sheet_indices.h"

namespace sheet {

struct PartRegistration {
    model::SheetLayerIndex layer = model::kNoSheetLayer;
    int16_t mode = 0;
    std::string fileName;  // proposed
    std::string savePath;  // "" the kind's folder
};

struct PartRegistered {
    bool ok = false;
    std::string fileName;
};

struct PartSelected {
    // A scratch layer the caller releases when it has copied what it needs.
    model::SheetLayerIndex layer = model::kNoSheetLayer;
    int16_t baseId = 0;
    std::string fileName;
};

class PartDialogs {
  public:
    virtual ~PartDialogs() = default;
    // Shown modally; the layer's selected entries are what is registered.
    virtual PartRegistered Register(const PartRegistration& request) = 0;
    // Shown modally; none when cancelled.
    virtual std::optional<PartSelected> Select(int16_t mode) = 0;
};

}  // namespace sheet
