#pragma once
// The catalogue panel's preview of a fixture: the fixture's thumbnail picture when it has one that
// loads, otherwise the fixture drawn centred in the box on its base line.
#include <QImage>
#include <QSize>
#include <cstdint>

#include "elements/placed_parts/fixture_env.h"

namespace fixtures {

// The preview box's pixels; a white box for a fixture without a footprint, and an empty picture for
// a box of 4 pixels or less either way, which draws nothing.
QImage DrawBihinPreview(FixtureEnv& env, int16_t code, QSize box);

}  // namespace fixtures
