#pragma once
// The subset of VRML 1.0 that models built from boxes use: Separator, Transform (translation,
// rotation) and Cube (width, height, depth), nested at most five levels.
#include <array>
#include <string_view>

#include "platform/result.h"
#include "threed/model/model_import.h"

namespace threed {

// 4 × 4 transforms acting on column vectors (x, y, z, 1).
using Matrix4 = std::array<std::array<double, 4>, 4>;

void SetIdentityMatrix4(Matrix4& m);
// a · b, b's elements taken in single precision first.
Matrix4 MultiplyMatrix4(const Matrix4& a, const Matrix4& b);
// The six faces of the box of w × h × d centred on the origin and carried by m; nothing when a side is
// 0. Corners merge with the vertices hashed in the current scope.
platform::Status AddVrmlCube(PartReading& reading, const Matrix4& m, int32_t w, int32_t h, int32_t d);

// Adds the cubes of the file, the first line being the header. A sixth level, a "}" with no level open
// or a value that is no number ends the read with an error naming the line; the cubes added stay.
platform::Status ReadVrmlModel(PartReading& reading, std::string_view text);

}  // namespace threed
