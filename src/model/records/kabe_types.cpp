/*
 * Tells whether a wall type counts as a column, by query for types 5 to 10.
 */
#include "model/records/kabe_types.h"

namespace model {

bool IsHasiraKind(int16_t type, HasiraQuery query) {
    if (type == KabeTypePorchHasira) return true;
    if (type >= KabeTypeToosiHasira2 && type <= KabeTypeToosiHasira) return query == HasiraQuery::AllColumns;
    return false;
}

}  // namespace model
