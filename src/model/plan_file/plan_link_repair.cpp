/*
 * Mends the links of a plan in place and returns notes on the repairs with the elements taken out.
 * PlanLinksSound decides first whether the pass runs at all. The pass walks the layer lists and
 * records in layerOf_ which slots are in use, and the later steps judge the free list, the records
 * and the rings by that. Elements whose record cannot be used are dropped onto the element free
 * list, so that list is settled before the records are looked at, and the rings come after the
 * drops. owners_ carries the holder of each record from the element pass to the owner and
 * free-list checks of the tables.
 */
#include "model/plan_file/plan_link_repair.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "model/plan_file/block_names.h"
#include "model/plan_file/block_tags.h"
#include "model/plan_file/plan_link_check.h"
#include "model/records/kind_table.h"

namespace model {

namespace {

// A long list of one kind of repair names its first few.
constexpr size_t kNamedRepairs = 5;

std::string Num(int v) {
    return std::to_string(v);
}

class Repairs {
  public:
    // Repairs are gathered by the displayed name of their block, so entries come out in the order
    // in which each name was first met, not strictly repair by repair.
    void Add(int16_t block, std::string why) {
        const std::string part = "「" + std::string(BlockDisplayName(block)) + "」の一部";
        auto it = std::find_if(list_.begin(), list_.end(), [&](const Entry& e) { return e.part == part; });
        if (it == list_.end()) {
            list_.push_back(Entry{part, {}});
            // push_back may move the entries, so the iterator is taken afresh.
            it = list_.end() - 1;
        }
        it->whys.push_back(std::move(why));
    }
    std::vector<LinkRepair> Take() const {
        std::vector<LinkRepair> out;
        for (const Entry& e : list_) {
            std::string why;
            for (size_t i = 0; i < e.whys.size() && i < kNamedRepairs; ++i) {
                if (!why.empty()) why += "; ";
                why += e.whys[i];
            }
            // With seven repairs in one entry the text names five and ends in "2 more".
            if (e.whys.size() > kNamedRepairs)
                why += "; " + Num(int(e.whys.size() - kNamedRepairs)) + " more";
            out.push_back(LinkRepair{e.part, why});
        }
        return out;
    }

  private:
    struct Entry {
        std::string part;
        std::vector<std::string> whys;
    };
    std::vector<Entry> list_;
};

class LinkRepairer {
  public:
    // Every slot starts as kNoLayer, and a slot still so after the layer walks counts as not in
    // use.
    explicit LinkRepairer(Plan& plan)
        : plan_(plan), s_(plan.elements), layerOf_(s_.ElementPool.size(), kNoLayer) {}

    PlanLinkRepairs Run() {
        for (int16_t layer = 0; layer < kLayerHeadCount; ++layer)
            if (LinkListedLayer(layer)) WalkLayer(LayerIndex{layer});
        // Has to come before CheckFreeList, which takes the mark both as the bound for its links
        // and as the starting point when it builds the list anew.
        RaiseHighWater();
        CheckFreeList();
        CheckKindRecords();
        for (const KindRow& row : kKindTable) {
            VisitKindPool(
                row.kind,
                [&](auto& pool) {
                    // Both checks read owners_, which CheckKindRecords has filled for all kinds by
                    // now; run earlier, they would take held records for free ones.
                    CheckOwners(pool, row);
                    CheckRecordFreeList(pool, row);
                },
                plan_.records);
        }
        CheckRings();
        return {repairs_.Take(), dropped_};
    }

  private:
    // A slot the pool can hand out: slot ElementCapacity never is.
    bool Slot(ElementIndex i) const {
        return i.value() >= 0 && i.value() < s_.ElementCapacity && s_.Holds(i);
    }
    bool Live(ElementIndex i) const { return Slot(i) && layerOf_[i.slot()] != kNoLayer; }

    void WalkLayer(LayerIndex layer) {
        ElementLayerHead& head = s_.LayerHeads[layer];
        const std::string name = "layer " + Num(layer.value());
        ElementIndex previous = kNoElement;
        for (ElementIndex i = head.Head; i != kNoElement;) {
            std::string cut;
            // The range test leads because the other two index layerOf_ by slot.
            if (!Slot(i))
                cut = "leads to " + Num(i.value()) + " outside the pool";
            else if (layerOf_[i.slot()] == layer)
                cut = "loops back to element " + Num(i.value());
            else if (layerOf_[i.slot()] != kNoLayer)
                cut = "joins the list of layer " + Num(layerOf_[i.slot()].value()) + " at element " +
                      Num(i.value());
            if (!cut.empty()) {
                const std::string from =
                    previous == kNoElement ? "the head" : "the link of element " + Num(previous.value());
                repairs_.Add(TagElements, name + ": " + from + " " + cut + "; the list ends there");
                // The cut is made in the link that led here and not in the element reached, which
                // may be a sound member of another layer's list.
                if (previous == kNoElement)
                    head.Head = kNoElement;
                else
                    s_.At(previous).LayerNext = kNoElement;
                break;
            }
            // Marked before moving on, so that a link back to this element, even from itself, is
            // seen as a loop.
            layerOf_[i.slot()] = layer;
            PlanElement& e = s_.At(i);
            // If element 8 follows element 3 but links back to 5, its LayerPrev becomes 3: the
            // forward links decide, since they are what the walk follows. Drop later relies on
            // both directions agreeing.
            if (e.LayerPrev != previous) {
                repairs_.Add(TagElements, name + ": element " + Num(i.value()) + " links back to " +
                                              Num(e.LayerPrev.value()) + " instead of " +
                                              Num(previous.value()));
                e.LayerPrev = previous;
            }
            if (e.Layer != layer) {
                repairs_.Add(TagElements,
                             name + ": element " + Num(i.value()) + " names layer " + Num(e.Layer.value()));
                e.Layer = layer;
            }
            previous = i;
            i = e.LayerNext;
        }
    }

    // Slots at or above the high-water mark would be handed out again while in use.
    void RaiseHighWater() {
        int16_t& highWater = s_.LayerHeads[LayerFree].Count;
        int16_t above = highWater;
        // The scan starts at the old mark, or at 0 if that is negative, because slots below it
        // need no raise. With mark 10 and elements in slots 11 and 14, the last one met gives 15.
        for (size_t i = static_cast<size_t>(std::max<int16_t>(highWater, 0)); i < layerOf_.size(); ++i)
            if (layerOf_[i] != kNoLayer) above = static_cast<int16_t>(i + 1);
        if (above == highWater) return;
        repairs_.Add(TagLayerHeads, "the free list's high-water mark " + Num(highWater) +
                                        " lies below elements in use; raised to " + Num(above));
        highWater = above;
    }

    void CheckFreeList() {
        ElementLayerHead& free = s_.LayerHeads[LayerFree];
        std::vector<bool> seen(layerOf_.size());
        std::string fault;
        // The step to the next slot runs after the tests in the body, and a fault breaks out
        // before it, so At is not called with an index that failed them.
        for (ElementIndex i = free.Head; i != kNoElement; i = s_.At(i).LayerNext) {
            if (!Slot(i) || i.value() >= free.Count)
                fault = "leads to " + Num(i.value()) + ", no slot handed out";
            else if (layerOf_[i.slot()] != kNoLayer)
                fault = "passes through element " + Num(i.value()) + " in use";
            else if (seen[i.slot()])
                fault = "loops back to " + Num(i.value());
            if (!fault.empty()) break;
            seen[i.slot()] = true;
        }
        if (fault.empty()) return;
        repairs_.Add(TagElements, "the free list " + fault + "; made anew");
        free.Head = kNoElement;
        // Runs from the top slot down and puts each unused slot in front, so the list comes out
        // ascending: with Count 5 and slots 1 and 3 in use it reads 0, 2, 4. Slots below the mark
        // that were on no list are picked up too.
        for (int16_t i = free.Count; i-- > 0;) {
            if (layerOf_[static_cast<size_t>(i)] != kNoLayer) continue;
            s_.At(ElementIndex{i}).LayerNext = free.Head;
            free.Head = ElementIndex{i};
        }
    }

    // Takes the element out of its list and gives its slot back; its record is left to its owner.
    void Drop(ElementIndex i, std::string why) {
        // The element must be on a layer's list that WalkLayer has already mended, since its
        // neighbours are found through LayerPrev and LayerNext. Its group links stay as they are;
        // CheckRings, which runs later, no longer finds the slot live and settles the links that
        // still lead to it.
        PlanElement& e = s_.At(i);
        repairs_.Add(TagElements, "element " + Num(i.value()) + " " + why + "; left out");
        ElementLayerHead& head = s_.LayerHeads[layerOf_[i.slot()]];
        if (e.LayerPrev == kNoElement)
            head.Head = e.LayerNext;
        else
            s_.At(e.LayerPrev).LayerNext = e.LayerNext;
        if (e.LayerNext != kNoElement) s_.At(e.LayerNext).LayerPrev = e.LayerPrev;
        --head.Count;
        // Cleared after the layer head has been looked up through it; from here on Live answers
        // false for the slot.
        layerOf_[i.slot()] = kNoLayer;
        e.Flags = static_cast<int16_t>(e.Flags & ~FlagSelected);
        ElementLayerHead& free = s_.LayerHeads[LayerFree];
        // LayerNext now serves the free list, so the neighbours have to be joined before this.
        e.LayerNext = free.Head;
        free.Head = i;
        dropped_.push_back(i);
    }

    // Each element of a kind with records holds a record of its own, handed out and owned by it; a room
    // cannot be without one.
    void CheckKindRecords() {
        // Collected beforehand because Drop turns an element's LayerNext into a free-list link; a
        // walk that dropped as it went would wander off into the free slots.
        std::vector<ElementIndex> listed;
        for (int16_t layer = 0; layer < kLayerHeadCount; ++layer) {
            if (!LinkListedLayer(layer)) continue;
            for (ElementIndex i = s_.LayerHeads[LayerIndex{layer}].Head; i != kNoElement;
                 i = s_.At(i).LayerNext)
                listed.push_back(i);
        }
        for (ElementIndex i : listed) {
            const ElementKind kind = s_.At(i).StoredKind();
            VisitKindPool(
                kind, [&](auto& pool) { CheckKindRecord(pool, kind, i); }, plan_.records);
        }
    }

    template <typename Record>
    void CheckKindRecord(RecordPool<Record>& pool, ElementKind kind, ElementIndex i) {
        std::vector<ElementIndex>& owners = OwnersOf(kind, pool.Records.size());
        const RecordIndex k = s_.At(i).KindIndex;
        // Other kinds may go without a record and stay in the plan; no holder is noted for them.
        if (k == kNoRecord) {
            if (kind == KindRoom) Drop(i, "is a room without its record");
            return;
        }
        if (k.value() < 0 || k.value() >= pool.Header.Count || !pool.Holds(k)) {
            Drop(i, "names record " + Num(k.value()) + " outside its table");
            return;
        }
        // Of elements sharing a record, the one it names keeps it named; else the first met.
        if (owners[k.slot()] == kNoElement || pool[k].Owner == i) owners[k.slot()] = i;
    }

    // A record held by elements names one of them its owner.
    template <typename Record>
    void CheckOwners(RecordPool<Record>& pool, const KindRow& row) {
        // Kinds that keep no owner still have their holders in owners_, where CheckRecordFreeList
        // needs them.
        if (row.owner != OwnerKept::Yes) return;
        const std::vector<ElementIndex>& owners = OwnersOf(row.kind, pool.Records.size());
        for (size_t r = 0; r < owners.size(); ++r) {
            const ElementIndex holder = owners[r];
            Record& record = pool.Records[r];
            // A record no element holds is passed over: its Owner may be a link of the free list,
            // and writing to it would break the chain.
            if (holder == kNoElement || record.Owner == holder) continue;
            if (Live(record.Owner) && s_.At(record.Owner).KindIndex.value() == static_cast<int16_t>(r) &&
                s_.At(record.Owner).StoredKind() == row.kind)
                continue;
            repairs_.Add(row.tag, "record " + Num(static_cast<int>(r)) + " of element " +
                                      Num(holder.value()) + " named element " + Num(record.Owner.value()) +
                                      " its owner");
            record.Owner = holder;
        }
    }

    std::vector<ElementIndex>& OwnersOf(ElementKind kind, size_t size) {
        std::vector<ElementIndex>& owners = owners_[static_cast<size_t>(KindCode(kind))];
        // Sized on first use and kept afterwards, because the number of records does not change
        // during the pass. Giving another size for the same kind would wipe the holders noted so
        // far.
        if (owners.size() != size) owners.assign(size, kNoElement);
        return owners;
    }

    // The free list of a record table, chained through Owner, holds records handed out and owned by none.
    template <typename Record>
    void CheckRecordFreeList(RecordPool<Record>& pool, const KindRow& row) {
        std::vector<ElementIndex>& owners = OwnersOf(row.kind, pool.Records.size());
        std::vector<bool> seen(pool.Records.size());
        std::string fault;
        // Owner is read here as the number of the next free record, and only once the body has
        // accepted the current one.
        for (RecordIndex f = pool.Header.FreeHead; f != kNoRecord; f = RecordIndex{pool[f].Owner.value()}) {
            if (f.value() < 0 || f.value() >= pool.Header.Count || !pool.Holds(f))
                fault = "leads to " + Num(f.value()) + ", no record handed out";
            else if (owners[f.slot()] != kNoElement)
                fault = "passes through record " + Num(f.value()) + " of element " +
                        Num(owners[f.slot()].value());
            else if (seen[f.slot()])
                fault = "loops back to " + Num(f.value());
            if (!fault.empty()) break;
            seen[f.slot()] = true;
        }
        if (fault.empty()) return;
        repairs_.Add(row.tag, "the free list " + fault + "; made anew");
        pool.Header.FreeHead = kNoRecord;
        for (int16_t r = pool.Header.Count; r-- > 0;) {
            if (owners[static_cast<size_t>(r)] != kNoElement) continue;
            // The link is a record number stored in an element index. With Count 4 and record 2
            // held, record 3 ends the chain, 1 links to 3, 0 links to 1, and FreeHead becomes 0.
            pool[RecordIndex{r}].Owner = ElementIndex{pool.Header.FreeHead.value()};
            pool.Header.FreeHead = RecordIndex{r};
        }
    }

    // A ring runs from its head (no parent) through elements in use and comes back to it; each member's
    // parent is in the same ring.
    void CheckRings() {
        std::vector<ElementIndex> ringOf(layerOf_.size(), kNoElement);
        for (size_t slot = 0; slot < layerOf_.size(); ++slot) {
            const ElementIndex head{static_cast<int16_t>(slot)};
            if (!Live(head)) continue;
            PlanElement& h = s_.At(head);
            // The first pass starts from heads alone, which have a next element but no parent;
            // ringOf then tells the second pass which slots some head reached.
            if (h.GroupNext == kNoElement || h.GroupParent != kNoElement) continue;
            ringOf[slot] = head;
            ElementIndex previous = head;
            for (ElementIndex i = h.GroupNext; i != head; i = s_.At(i).GroupNext) {
                std::string cut;
                if (!Live(i))
                    cut = "leads to " + Num(i.value()) + ", no element in use";
                else if (ringOf[i.slot()] == head)
                    cut = "loops back to element " + Num(i.value());
                else if (ringOf[i.slot()] != kNoElement || s_.At(i).GroupParent == kNoElement)
                    cut = "runs into the ring of element " +
                          Num((ringOf[i.slot()] != kNoElement ? ringOf[i.slot()] : i).value());
                if (!cut.empty()) {
                    repairs_.Add(TagElements,
                                 "the ring of element " + Num(head.value()) + " " + cut + "; closed there");
                    // Closing at the last good member keeps what was reached: for head 2 and links
                    // 5, 7, 5 the cut makes 7 link to 2, leaving the ring 2, 5, 7.
                    s_.At(previous).GroupNext = head;
                    break;
                }
                ringOf[i.slot()] = head;
                previous = i;
            }
            if (h.GroupNext == head) {
                // No member was accepted, either because the head linked to itself or because its
                // first link was cut, so it goes back to being an ungrouped element.
                if (previous == head) h.GroupNext = kNoElement;
            }
        }
        for (size_t slot = 0; slot < layerOf_.size(); ++slot) {
            const ElementIndex i{static_cast<int16_t>(slot)};
            if (!Live(i)) continue;
            PlanElement& e = s_.At(i);
            // Members beyond a cut, or of a ring whose head was dropped, end up here and lose both
            // links, so they stay in the plan as single elements.
            if (ringOf[slot] == kNoElement) {
                if (e.GroupNext == kNoElement) continue;
                repairs_.Add(TagElements,
                             "element " + Num(i.value()) + " is linked into no ring that reaches it");
                e.GroupNext = kNoElement;
                e.GroupParent = kNoElement;
                continue;
            }
            const ElementIndex head = ringOf[slot];
            // A parent may be any other member of the same ring, not just the head, so a nested
            // group keeps its parents. The liveness test comes before the ringOf lookup because
            // the parent's index may be out of range.
            if (i == head ||
                (e.GroupParent != i && Live(e.GroupParent) && ringOf[e.GroupParent.slot()] == head))
                continue;
            repairs_.Add(TagElements, "element " + Num(i.value()) + " of the ring of element " +
                                          Num(head.value()) + " names " + Num(e.GroupParent.value()) +
                                          " its group");
            // The head is known to be live and in this ring, which makes it a valid parent for any
            // other member.
            e.GroupParent = head;
        }
    }

    Plan& plan_;
    // Declared before layerOf_, whose size is taken from s_ when the object is built.
    ElementStore& s_;
    std::vector<LayerIndex> layerOf_;                             // the list each slot was met on
    std::array<std::vector<ElementIndex>, KindMask + 1> owners_;  // per kind, each record's element
    Repairs repairs_;
    std::vector<ElementIndex> dropped_;
};

}  // namespace

PlanLinkRepairs RepairPlanLinks(Plan& plan) {
    // Most plans are sound: one look over them, and the repair pass runs only where that look saw damage.
    PlanLinkRepairs repairs = PlanLinksSound(plan) ? PlanLinkRepairs{} : LinkRepairer(plan).Run();
    // Reset on both paths, sound or repaired, and after the last change to the links.
    plan.elements.Grid.Reset();
    plan.elements.Ranks.Reset();
    return repairs;
}

}  // namespace model
