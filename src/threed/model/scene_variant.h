#pragma once
// What the kinds' rows of the 3-D build do differently in the two builds (the perspective build and the
// whole-model build): one row of the build's variant table.
#include <cstdint>

namespace threed {

// Where a balcony of floors 2 and 3 takes its texture from.
enum class BalconyTexture : int8_t { ByBand, Veranda };
// Where a handrail of floor 1 starts and how high it is.
enum class Floor1Tesuri : int8_t { FromFloorSurface, FromGround };

struct SceneVariant {
    int16_t roofFacePoints;  // the model-roof faces taken have at least this many points
    BalconyTexture balcony;
    bool outlinesFirst;     // a floor's outlines in a walk of their own before its wall lines
    bool wallsOutsideOnly;  // wall lines of types 0, 1, 4 only outside the shrunk outline
    Floor1Tesuri tesuri;
    bool buildsGaikou;  // placed parts and exterior areas
    bool groundAlways;  // else only when no exterior area was built
    bool cutsFittings;  // the fitting faces cut out of the wall faces (unless -abo)
};

}  // namespace threed
