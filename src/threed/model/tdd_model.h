#pragma once
// The tdd part file: sections of key=value lines (CR LF; a lone CR ends a line too), faces with their
// holes, texture axes and scales, vertex normals and projection vectors. The readers place a model
// into the scene at a caller's position, turn and scale; the writer writes the scene's model faces.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/result.h"
#include "threed/model/model_import.h"

namespace threed {

struct TddPlacement {
    int16_t source = -1;  // the plan element the faces' texture marks are keyed by
    std::array<int32_t, 3> position{};
    float angle = 0;  // radians about the vertical through the position
    int32_t offsetX = 0;
    int32_t offsetZ = 0;
    float scaleX = 1;
    float scaleY = 1;
    float scaleZ = 1;
};

// The text in the file's CP932. A line that cannot be read ends the read with an error naming it; the
// planes completed before it stay in the scene.
platform::Status ReadTddModel(PartReading& reading, std::string_view text, const TddPlacement& placement);
// Door and window models: mirrored along x when mirror is 1, Light sections unknown, horizontal faces
// always turned, projection vectors ignored.
platform::Status ReadTddFittingModel(PartReading& reading, std::string_view text,
                                     const TddPlacement& placement, int16_t mirror);

// Makes the width and height scales of a face keep the texture's look when the model is stretched
// unevenly; v is the face normal or projection vector in world orientation.
void AdjustTddTextureScale(const std::array<double, 3>& v, double cosA, double sinA, float scaleX,
                           float scaleY, float scaleZ, float& widthScale, float& heightScale);

// The scene's model faces with their holes as a tdd file in CP932. Normals are recomputed on the way
// and a hole chain that points back at its own plane is cut there. A texture name holding a CR or a
// brace, which end its line or open a section, is refused.
platform::Result<std::string> WriteTddModel(Scene& scene);

// MinVertex and MaxVertex of the header, up to the first "}" line; 0 for what is missing.
platform::Result<std::array<int32_t, 6>> ReadTddBound(std::string_view text);

}  // namespace threed
