/*
 * Reaches the fixtures' run data through the editor's plugins.
 */
#include "elements/placed_parts/fixtures_run.h"

#include "editor/editor.h"
#include "editor/plugins.h"

namespace fixtures {

FixturesRun& RunOf(editor::Editor& e) {
    return e.plugins->Keep<FixturesRun>();
}

}  // namespace fixtures
