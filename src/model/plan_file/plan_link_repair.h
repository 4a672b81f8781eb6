#pragma once
// The links of a plan just read, made sound before anything follows them: layer lists, the free list of
// elements, group rings, kind-record indices and owners, and the free lists of the record tables. What
// cannot be trusted is cut or dropped, never followed: a list that loops ends where the loop closes, an
// element whose record is missing or taken leaves the plan, and a free list that loops or passes
// through a slot in use is made anew from the slots no one uses.
#include <string>
#include <vector>

#include "model/plan.h"

namespace model {

// One kind of repair, in the words of the damaged-plan notice: what was cut ("「図形」の一部") and
// the repairs of that kind, for the detail.
struct LinkRepair {
    std::string part;
    std::string why;
};

struct PlanLinkRepairs {
    std::vector<LinkRepair> notes;      // every repair made, in the order made; empty for a sound plan
    std::vector<ElementIndex> dropped;  // the elements left out, whose slots are free again
};

// The layer heads of layers 13 and 15 are expected to be cleared already.
PlanLinkRepairs RepairPlanLinks(Plan& plan);

}  // namespace model
