#include "underlay/underlay_plugin.h"

namespace underlay {

// The editor has no canvas state, command or palette in the plan window: the plan window reaches it
// through the window the forms lend (editor::UnderlayWindow).
void Register(editor::Plugins& plugins) {
    static_cast<void>(plugins);
}

}  // namespace underlay
