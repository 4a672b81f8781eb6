#pragma once
// What the fitting palette reaches outside itself: the plan editor's current fitting and its setters,
// and the fitting catalogue by kind id. The palette window wires the running editor and database; the
// palette's tests give doubles.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/records/kind_record_types.h"
#include "summary/item_list.h"

namespace fittings {

class TateguEditorLink {
  public:
    virtual ~TateguEditorLink() = default;
    // The fitting being entered; the palette reads it and clears option bits in it directly.
    virtual model::TateguRecord& CurTategu() = 0;
    virtual void SetCurTateguType(int16_t type) = 0;
    virtual void SetCurTateguMaisu(int16_t leaves) = 0;
    virtual void SetCurTateguWidth(int16_t width) = 0;
    virtual void SetCurTateguTukuri(std::string_view material) = 0;
    virtual void SetCurTateguFlag(int16_t mask, int16_t bits) = 0;
    virtual void SetTateguInputMode(int16_t mode) = 0;
};

// The texts of a kind's first fitting-list row.
struct TateguListItem {
    std::string height;
    std::string width;
    std::string image;
};

class TateguCatalogue {
  public:
    virtual ~TateguCatalogue() = default;
    // None when the kind has no row or the catalogue cannot be read.
    virtual std::optional<TateguListItem> GetTateguListItem(int16_t kind) = 0;
    // Adds the kind's widths, ascending, each with its width as item value.
    virtual void FillTateguWidthCombo(int16_t kind, summary::ItemList& box) = 0;
    // Clears the box and adds the kind's heights for the width, four characters at least.
    virtual void FillTateguHeightCombo(int16_t kind, int16_t width, summary::ItemList& box) = 0;
};

}  // namespace fittings
