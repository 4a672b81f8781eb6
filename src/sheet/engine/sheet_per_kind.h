#pragma once
// One value for each kind of sheet entity, picked by an entry's op code.
#include <cstdint>

#include "model/sheet_store.h"

namespace sheet {

template <typename T>
struct PerSheetKind {
    T lines, texts, areas, polygons, images, sunpous, objects;

    // Nullptr for a group header, which names no entity.
    T* For(int16_t op) {
        switch (op) {
            case model::SheetOpLine:
                return &lines;
            case model::SheetOpText:
                return &texts;
            case model::SheetOpPolygon:
                return &polygons;
            case model::SheetOpArea:
                return &areas;
            case model::SheetOpImage:
                return &images;
            case model::SheetOpSunpou:
                return &sunpous;
            case model::SheetOpObject:
                return &objects;
            case model::SheetOpGroup:
                return nullptr;
        }
        return nullptr;
    }
};

}  // namespace sheet
