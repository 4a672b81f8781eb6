#pragma once
// The roof part being placed (dormer, chimney or roof window) and the roof face under the pointer: the
// part echo's own state, kept in the registry; the roof window sets the part's sizes.
#include "editor/editor.h"
#include "editor/plugins.h"
#include "model/records/kind_record_types.h"

namespace roofs {

struct RoofPartChoice {
    model::DoumaRecord douma;
    model::EntotuRecord entotu;
    model::RoofWindowRecord window;
    // The face under the pointer while a part is placed.
    model::ElementIndex face = model::kNoElement;
};

inline RoofPartChoice& RoofPartOf(const editor::Editor& e) {
    return e.plugins->Keep<RoofPartChoice>();
}

}  // namespace roofs
