#include "design_summary/design_summary_plugin.h"

namespace design_summary {

// The design summary's commands are its dialogs', registered with the windows (forms/); the rows of
// the engine database it keeps in step are summary's.
void Register(editor::Plugins& plugins) {
    static_cast<void>(plugins);
}

}  // namespace design_summary
