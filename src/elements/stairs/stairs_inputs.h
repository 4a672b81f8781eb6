#pragma once
// The stairs' answers to the editor's inputs: the pick of a stairs element by its outline, and the
// chain of stairs parts the palette's build makes along a walking line.
#include "editor/services/stairs_builds.h"
#include "editor/services/stairs_picks.h"

namespace stairs {

// The fixture code whose default property sheet the first part of a chain gets.
inline constexpr int16_t kStairsFixtureCode = 100;

class PlanStairsInputs final : public editor::StairsPicks, public editor::StairsBuilds {
  public:
    model::ElementIndex PickKaidan(const editor::Editor& e, model::Point p, model::LayerIndex layer) override;
    bool MakeKaidanAlongLine(editor::Editor& e, std::span<const model::Point> line, bool onLeft,
                             int16_t width, bool alongWall) override;
};

}  // namespace stairs
