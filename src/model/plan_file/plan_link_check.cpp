/*
 * Walks the links of a plan and answers whether they hold together, changing nothing. The free
 * lists of the record tables are marked first, then each layer's list is walked and each element's
 * record is tested against those marks. That walk leaves its own marks in state_ and gathers the
 * elements with a group link, so the element free list and the group rings, which are tested
 * against both, have to come last. Meeting a mark where none may be is a failure, and is also what
 * ends the walk of a list that loops.
 */
#include "model/plan_file/plan_link_check.h"

#include <array>
#include <cstdint>
#include <vector>

#include "model/records/kind_table.h"

namespace model {

namespace {

class LinkCheck {
  public:
    explicit LinkCheck(const Plan& plan)
        : s_(plan.elements),
          records_(plan.records),
          pool_(s_.ElementPool.data()),
          state_(s_.ElementPool.size(), kUnseen) {}

    bool Sound() {
        for (const KindRow& row : kKindTable) {
            // A kind with no row keeps the false the array starts with, so RecordSound compares no
            // owner for it.
            ownerKept_[static_cast<size_t>(KindCode(row.kind))] = row.owner == OwnerKept::Yes;
            VisitKindPool(
                row.kind, [&](const auto& pool) { MarkFreeRecords(pool, row.kind); }, records_);
        }
        if (!freeRecordsSound_) return false;
        for (int16_t layer = 0; layer < kLayerHeadCount; ++layer)
            if (LinkListedLayer(layer) && !LayerSound(LayerIndex{layer})) return false;
        return FreeListSound() && RingsSound();
    }

  private:
    static constexpr uint8_t kUnseen = 0;
    static constexpr uint8_t kFree = 1;
    static constexpr uint8_t kListed = 2;

    // pool_ is a bare pointer with no bounds test of its own, so an index taken from a link has to
    // pass here before it is used to read an element.
    bool Slot(ElementIndex i) const {
        return i.value() >= 0 && i.value() < s_.ElementCapacity && s_.Holds(i);
    }
    bool Listed(ElementIndex i) const { return Slot(i) && state_[i.slot()] == kListed; }

    // Each record on a free list, met once, inside the records handed out.
    template <typename Record>
    void MarkFreeRecords(const RecordPool<Record>& pool, ElementKind kind) {
        // With no free records the kind's vector stays empty, which RecordSound takes to mean that
        // nothing is marked.
        if (pool.Header.FreeHead == kNoRecord) return;
        std::vector<uint8_t>& free = freeRecords_[static_cast<size_t>(KindCode(kind))];
        free.assign(pool.Records.size(), 0);
        // A free record keeps the number of the next free one in Owner, hence the change of index
        // type: with FreeHead 3 and an Owner of 1 in record 3, record 1 comes next.
        for (RecordIndex f = pool.Header.FreeHead; f != kNoRecord; f = RecordIndex{pool[f].Owner.value()}) {
            if (f.value() >= pool.Header.Count || !pool.Holds(f) || free[f.slot()] != 0) {
                freeRecordsSound_ = false;
                return;
            }
            free[f.slot()] = 1;
        }
    }

    bool LayerSound(LayerIndex layer) {
        const int16_t highWater = s_.LayerHeads[LayerFree].Count;
        ElementIndex previous = kNoElement;
        for (ElementIndex i = s_.LayerHeads[layer].Head; i != kNoElement;) {
            // The mark catches both a loop and a list running into another layer's: in 3, 8, 3 the
            // second 3 is already kListed. The range test comes first because the others index by
            // slot.
            if (!Slot(i) || i.value() >= highWater || state_[i.slot()] != kUnseen) return false;
            const PlanElement& e = pool_[i.slot()];
            if (e.LayerPrev != previous || e.Layer != layer || !RecordSound(i, e)) return false;
            state_[i.slot()] = kListed;
            // Heads and members of a ring both have GroupNext set, so this gathers whatever
            // RingsSound must account for without a second pass over the pool.
            if (e.GroupNext != kNoElement) grouped_.push_back(i);
            previous = i;
            i = e.LayerNext;
        }
        return true;
    }

    // The element's own record, handed out, off the free list and, where the kind keeps owners, owned
    // by it.
    bool RecordSound(ElementIndex i, const PlanElement& e) {
        const ElementKind kind = e.StoredKind();
        bool sound = true;
        VisitKindPool(
            kind,
            [&](const auto& pool) {
                const RecordIndex k = e.KindIndex;
                if (k == kNoRecord) {
                    sound = kind != KindRoom;
                    return;
                }
                const std::vector<uint8_t>& free = freeRecords_[static_cast<size_t>(KindCode(kind))];
                if (k.value() < 0 || k.value() >= pool.Header.Count || !pool.Holds(k) ||
                    (!free.empty() && free[k.slot()] != 0)) {
                    sound = false;
                    return;
                }
                // A record has one Owner, so two elements naming the same record cannot both pass
                // where owners are kept.
                sound = !ownerKept_[static_cast<size_t>(KindCode(kind))] || pool.Records[k.slot()].Owner == i;
            },
            records_);
        return sound;
    }

    bool FreeListSound() {
        const ElementLayerHead& free = s_.LayerHeads[LayerFree];
        for (ElementIndex i = free.Head; i != kNoElement; i = pool_[i.slot()].LayerNext) {
            if (!Slot(i) || i.value() >= free.Count || state_[i.slot()] != kUnseen) return false;
            state_[i.slot()] = kFree;
        }
        return true;
    }

    // Each ring runs from its head (no parent, not alone) through listed members back to it, and each
    // member's parent is listed in the same ring.
    bool RingsSound() {
        if (grouped_.empty()) return true;
        std::vector<ElementIndex> ringOf(s_.ElementPool.size(), kNoElement);
        for (ElementIndex head : grouped_) {
            const PlanElement& h = pool_[head.slot()];
            if (h.GroupParent != kNoElement) continue;
            if (h.GroupNext == head) return false;
            ringOf[head.slot()] = head;
            for (ElementIndex i = h.GroupNext; i != head; i = pool_[i.slot()].GroupNext) {
                // A ring that turns back into itself, as 2, 5, 7, 5, fails on the ringOf test at
                // the second 5; without it the walk would not come back to head 2 and would not
                // end.
                if (!Listed(i) || ringOf[i.slot()] != kNoElement || pool_[i.slot()].GroupParent == kNoElement)
                    return false;
                ringOf[i.slot()] = head;
            }
        }
        for (ElementIndex i : grouped_) {
            const ElementIndex head = ringOf[i.slot()];
            // Reached from no head, as when each member of a closed ring names a parent.
            if (head == kNoElement) return false;
            const ElementIndex parent = pool_[i.slot()].GroupParent;
            if (i != head && (parent == i || !Listed(parent) || ringOf[parent.slot()] != head)) return false;
        }
        return true;
    }

    // Has to stay above pool_ and state_: members are initialised in declaration order, and both
    // are set from s_.
    const ElementStore& s_;
    const KindRecordTables& records_;
    const PlanElement* pool_;
    std::vector<uint8_t> state_;  // per slot: unseen, on the free list or on a layer's list
    std::vector<ElementIndex> grouped_;
    std::array<std::vector<uint8_t>, KindMask + 1> freeRecords_;  // per kind, the records on its free list
    std::array<bool, KindMask + 1> ownerKept_{};
    bool freeRecordsSound_ = true;
};

}  // namespace

bool PlanLinksSound(const Plan& plan) {
    return LinkCheck(plan).Sound();
}

}  // namespace model
