#pragma once
// The 16-bit indices of the plan model as types of their own, so that an element index, a layer
// number, a kind-record index, a floor, an auxiliary line and a change-stamp code cannot be passed for
// one another. They cost
// nothing: each is one int16_t, stored in files and snapshots as the Integer it wraps.
//
//   ElementIndex e{i};        // explicit from the stored Integer
//   FloorIndex f = kFloor2;   // a floor; FloorTable<T>::At reaches a storey's value
//   e.value()                 // the Integer back, for files, sheet rows and arithmetic
//   e == kNoElement           // -1 means "none" for all of them
//   LayerIndex l = LayerRoom1; // the named layers convert by themselves
//   StampCode c = TagRooms;    // so do the block tags, which number the change stamps
//   ++l                       // the next layer (or record), for walks over consecutive ones
//
// Indices compare with indices of their own type only. Access to the element behind an index goes
// through ElementStore::At, to a change stamp through StampTable::At, to an auxiliary line through
// HojyoLineAt; all check the index.
#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <ostream>

#include "model/plan_file/block_tags.h"

namespace model {

enum LayerNumber : int16_t {
    LayerFree = 0,
    LayerRoom1 = 1,
    LayerRoom2 = 2,
    LayerRoom3 = 3,
    LayerTategu1 = 4,
    LayerTategu2 = 5,
    LayerTategu3 = 6,
    LayerGaisyu1 = 7,
    LayerGaisyu2 = 8,
    LayerGaisyu3 = 9,
    LayerYane = 10,
    LayerGaikou = 11,
    LayerYaneParts = 12,
    LayerYaneModel = 13,
    LayerKiso = 14,
};

struct ElementIndexTag {};
struct LayerIndexTag {};
struct RecordIndexTag {};
struct StampCodeTag {};
struct FloorIndexTag {};
struct HojyoLineIndexTag {};

template <typename Tag>
class Index16 {
  public:
    // Zero, as a never-used slot of a pool holds.
    constexpr Index16() noexcept = default;
    constexpr explicit Index16(int16_t v) noexcept : v_(v) {}
    // A named layer is a layer index already.
    constexpr Index16(LayerNumber n) noexcept requires std::same_as<Tag, LayerIndexTag> : v_(n) {}
    // Change stamps count per table, numbered as the tables' blocks are.
    constexpr Index16(BlockTag t) noexcept requires std::same_as<Tag, StampCodeTag> : v_(t) {}

    constexpr int16_t value() const noexcept { return v_; }
    // The position in a table; only for an index known not to be -1.
    constexpr size_t slot() const noexcept { return static_cast<size_t>(v_); }
    // The next index, for walks over consecutive layers or records.
    constexpr Index16& operator++() noexcept {
        ++v_;
        return *this;
    }

    friend constexpr bool operator==(Index16, Index16) noexcept = default;
    friend constexpr std::strong_ordering operator<=>(Index16, Index16) noexcept = default;
    friend std::ostream& operator<<(std::ostream& out, Index16 i) { return out << i.v_; }

  private:
    int16_t v_ = 0;
};

using ElementIndex = Index16<ElementIndexTag>;
using LayerIndex = Index16<LayerIndexTag>;
using RecordIndex = Index16<RecordIndexTag>;
using StampCode = Index16<StampCodeTag>;
// A floor: the storeys 1 to 3; 0 is the foundation, whose top is level 0 under storey 1. Stored
// records keep their other values (none, every floor, a free record) as they are.
using FloorIndex = Index16<FloorIndexTag>;
// A record of the auxiliary-line table, which keeps its own free list beside the element pool.
using HojyoLineIndex = Index16<HojyoLineIndexTag>;

inline constexpr ElementIndex kNoElement{-1};
inline constexpr LayerIndex kNoLayer{-1};
inline constexpr RecordIndex kNoRecord{-1};
inline constexpr HojyoLineIndex kNoHojyoLine{-1};

inline constexpr FloorIndex kNoFloor{-1};
inline constexpr FloorIndex kFoundation{0};
inline constexpr FloorIndex kFloor1{1};
inline constexpr FloorIndex kFloor2{2};
inline constexpr FloorIndex kFloor3{3};

static_assert(sizeof(ElementIndex) == 2 && sizeof(LayerIndex) == 2 && sizeof(RecordIndex) == 2 &&
              sizeof(StampCode) == 2 && sizeof(FloorIndex) == 2 && sizeof(HojyoLineIndex) == 2);

}  // namespace model
