/*
 * Fills one Plugins object by passing it to the core arms and then to the Register function of
 * each subsystem in turn. Start-up later runs the steps collected there, through EnvironmentSteps
 * and StartWindowSteps, so this has to be done before Main. A new subsystem needs its header and
 * its call here.
 */
#include "shell/subsystems.h"

#include "design_summary/design_summary_plugin.h"
#include "elements/annotations/annotations_plugin.h"
#include "elements/fittings/fittings_plugin.h"
#include "elements/placed_parts/fixtures_plugin.h"
#include "elements/roofs/roofs_plugin.h"
#include "elements/rooms/rooms_plugin.h"
#include "elements/stairs/stairs_plugin.h"
#include "elements/walls/walls_plugin.h"
#include "peers/peers_plugin.h"
#include "print/print_plugin.h"
#include "sheet/editor/sheet_editor_plugin.h"
#include "threed/scene_assembly/threed_plugin.h"
#include "threed/threed_plugin.h"
#include "underlay/underlay_plugin.h"

namespace shell {

void RegisterSubsystems(editor::Plugins& plugins) {
    editor::AddCoreArms(plugins);
    rooms::Register(plugins);
    fittings::Register(plugins);
    walls::Register(plugins);
    stairs::Register(plugins);
    roofs::Register(plugins);
    annotations::Register(plugins);
    fixtures::Register(plugins);
    print::Register(plugins);
    sheet_editor::Register(plugins);
    threed::Register(plugins);
    design_summary::Register(plugins);
    peers::Register(plugins);
    underlay::Register(plugins);
    // The nested namespace has a Register of its own, distinct from threed::Register above.
    threed::build::Register(plugins);
}

}  // namespace shell
