#pragma once
// Every kind's face rows of the 3-D build, as the program registers them, for a build over an editor
// that has no subsystems; the rows that ready the plan first (the roofs made again, the automatic
// handrails) are left out, so a test's hand-made roofs and handrails stand as they are.
#include "editor/plugins.h"
#include "elements/fittings/fitting_scene_rows.h"
#include "elements/placed_parts/fixture_scene_rows.h"
#include "elements/roofs/roof_scene_rows.h"
#include "elements/rooms/room_scene_rows.h"
#include "elements/stairs/stairs_scene_rows.h"
#include "elements/walls/wall_scene_rows.h"

namespace testing_support {

inline void AddKindSceneBuilds(editor::Plugins& plugins) {
    roofs::AddRoofSceneBuilds(plugins);
    walls::AddWallSceneBuilds(plugins);
    fittings::AddFittingSceneBuilds(plugins);
    rooms::AddRoomSceneBuilds(plugins);
    stairs::AddStairsSceneBuilds(plugins);
    fixtures::AddFixtureSceneBuilds(plugins);
}

}  // namespace testing_support
