#include "elements/stairs/stairs_kind_rows.h"

namespace stairs {

void AddStairsKindRows(editor::Plugins& plugins) {
    editor::KindBehaviour kaidan;
    kaidan.transformed = editor::KeepVertexOrder;
    plugins.SetKindBehaviour(model::KindKaidan, kaidan);
}

}  // namespace stairs
