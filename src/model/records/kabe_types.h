#pragma once
// What a wall line of the walls layers stands for (KabeRecord.Type), and which of those are columns.
#include <cstdint>

namespace model {

enum KabeType : int16_t {
    KabeTypeWall = 0,
    KabeTypeTesuri = 1,
    KabeTypeSiyou = 2,
    KabeTypePorchHasira = 3,
    KabeTypeSagarikabe = 4,
    KabeTypeToosiHasira2 = 5,
    KabeTypeKudaHasira = 6,
    KabeTypeTokoHasira = 7,
    KabeTypeKaidanHasira = 8,
    KabeTypeToosiHasira3 = 9,
    KabeTypeToosiHasira = 10,
};

// Porch columns always; the other column kinds unless the caller asks for porch columns only.
enum class HasiraQuery { AllColumns, PorchOnly };

bool IsHasiraKind(int16_t type, HasiraQuery query);

}  // namespace model
