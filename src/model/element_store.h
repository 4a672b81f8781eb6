#pragma once
// The plan's element pool: every drawn thing is one PlanElement, addressed by a 16-bit index (-1 none),
// chained in one doubly linked list per layer. Free slots chain through LayerNext as layer 0.
#include <array>
#include <cstdint>
#include <vector>

#include "model/point.h"
#include "model/point_list.h"

namespace model {

struct Plan;
class SheetRowStore;

enum ElementKind : int16_t {
    KindYaneOutline = 0,
    KindRoom = 1,
    KindTategu = 2,
    KindKabe = 3,
    KindYaneFace = 4,
    KindBihin = 5,
    KindDouma = 6,
    KindNokiBase = 7,
    KindNokiLine = 8,
    KindKeraba = 9,
    KindYaneKabe = 10,
    KindGaisyu = 12,
    KindEntotu = 13,
    KindRoofWindow = 14,
    KindKiso = 15,
    KindYaneLine = 16,
    KindKaidan = 17,
    KindGaikouPart = 20,
    KindGaikouArea = 23,
    KindLine = 24,
    KindSunpou = 26,
    KindKabeatu = 27,
    KindGroup = 28,
};

// Flags word.
inline constexpr int16_t KindMask = 0x1F;
inline constexpr int16_t FlagSelected = 0x20;
inline constexpr int16_t FlagHidden = 0x40;
inline constexpr int16_t FlagMark = 0x80;
inline constexpr int16_t FlagDeleteMark = 0x100;
// Kind tests keep the hidden bit, so a hidden element matches no kind.
inline constexpr int16_t KindTestMask = 0x5F;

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
inline constexpr int kLayerHeadCount = 16;

struct PlanElement {
    // Provided, so that a new element is not cleared as a whole before its fields are set.
    PlanElement() noexcept {}

    PointList Points;
    int16_t Count = 0;
    int16_t Link = 0;
    int16_t GroupNext = 0;
    int16_t GroupParent = 0;
    int16_t LayerNext = 0;
    int16_t LayerPrev = 0;
    int16_t PickNext = 0;
    int16_t Layer = 0;
    int16_t Flags = 0;
    int16_t SubType = 0;
    int16_t Generated = 0;
    int16_t KindIndex = 0;
    int32_t Work = 0;
    int16_t Extra = 0;

    int16_t Kind() const { return static_cast<int16_t>(Flags & KindTestMask); }
};

struct ElementLayerHead {
    int16_t Head = -1;
    // For the free list (entry 0): the high-water mark, the next never-used index.
    int16_t Count = 0;
};

using LayerHeadTable = std::array<ElementLayerHead, kLayerHeadCount>;

// Entry 15 is never used; a new plan leaves it at zero.
inline LayerHeadTable NewPlanLayerHeads() {
    LayerHeadTable heads{};
    heads[kLayerHeadCount - 1] = ElementLayerHead{0, 0};
    return heads;
}

inline constexpr int16_t kNewPlanElementCapacity = 1000;
inline constexpr int16_t kElementGrowth = 100;
// The pool refuses to grow once its capacity is past this.
inline constexpr int16_t kElementCapacityLimit = 30000;

struct ElementStore {
    std::vector<PlanElement> ElementPool = std::vector<PlanElement>(kNewPlanElementCapacity + 1);
    int16_t ElementCapacity = kNewPlanElementCapacity;  // the upper index bound of the pool
    LayerHeadTable LayerHeads = NewPlanLayerHeads();
    LayerHeadTable PickHeads = NewPlanLayerHeads();
};

// A slot for a new element, or -1 when the pool is full.
int16_t AllocElementSlot(Plan& plan);
// A new hidden element linked at the head of `layer` (unlinked for -1), or -1 when the pool is full.
int16_t NewElement(Plan& plan, int16_t layer);
// Deletes one element with its kind record, texture marks and fixture use; -1 is ignored. The caller
// takes the element off every pick list first.
void DeleteElement(Plan& plan, SheetRowStore& rows, int16_t index);

}  // namespace model
