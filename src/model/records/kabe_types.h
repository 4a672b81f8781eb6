#pragma once
// Wall-line types (KabeRecord.Type) and which of them are columns. A column is a wall line of two
// points, the second ten units right of the first.
#include <cstdint>

namespace model {

enum KabeType : int16_t {
    KabeTypeKabe = 0,
    KabeTypeTesuri = 1,  // handrail
    KabeTypePorchHasira = 3,
    KabeTypeToosiHasira2 = 5,  // through column of two floors
    KabeTypeKudaHasira = 6,    // storey column
    KabeTypeTokoHasira = 7,    // alcove column
    KabeTypeKaidanHasira = 8,  // stairs column
    KabeTypeToosiHasira3 = 9,  // through column of floors 1 to 3
    KabeTypeToosiHasira = 10,
};

enum class HasiraSet { AllColumns, PorchOnly };

constexpr bool IsHasiraKind(int16_t type, HasiraSet set) {
    if (type == KabeTypePorchHasira) return true;
    return set == HasiraSet::AllColumns && type >= KabeTypeToosiHasira2 && type <= KabeTypeToosiHasira;
}

}  // namespace model
