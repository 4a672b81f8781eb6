#pragma once
// The box of a placed fixture or part: its four corners at its placed size, from corner 0 along the
// base line to corner 1. The size handles sit on it and its ghost follows a size drag.
#include <array>
#include <optional>

#include "editor/editor.h"

namespace editor {

// None for an element of another kind or without its two base points.
std::optional<std::array<model::Point, 4>> FixtureBox(const Editor& e, model::ElementIndex element);

}  // namespace editor
