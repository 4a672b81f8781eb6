#pragma once
// The binary 3dq model file of an outside modeller: big-endian, sections of material names, 16.16
// vertices and triangles from offset 904. Read only.
#include <string_view>

#include "platform/result.h"
#include "threed/model/model_import.h"

namespace threed {

// Adds the triangles at the file's coordinates times scale (below 0.0001 in magnitude it becomes 1 in
// the caller's variable), textured "@material:" unless textures are skipped. Expects the import to have
// been reset. Counts, lengths, vertex and material numbers that leave the bytes or the tables end the
// read with an error naming the offset; what was added stays.
platform::Status ReadQuarnelModel(PartReading& reading, std::string_view bytes, float& scale);

}  // namespace threed
