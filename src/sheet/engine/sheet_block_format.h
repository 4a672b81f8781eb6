#pragma once
// Fixed parts of the sheet block of the plan file: its section tags, its version and the smallest
// size each stored record can have, which bounds every count before anything is allocated.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace sheet {

inline constexpr std::string_view kSheetBlockVersionTag = "VERS";
inline constexpr std::string_view kSheetBlockTablesTag = "V3DT";
inline constexpr std::string_view kSheetBlockTablesV2Tag = "V2DT";
inline constexpr std::string_view kSheetBlockTablesV1Tag = "V1DT";
inline constexpr std::string_view kSheetBlockEndTag = "END ";
inline constexpr std::string_view kSheetBlockSunpouTag = "MES1";
inline constexpr std::string_view kSheetBlockExtrasTag = "DPL2";
inline constexpr std::size_t kSheetBlockTagBytes = 4;

inline constexpr int16_t kSheetBlockVersion = 2;
// The error number of a sheet block that could not be read.
inline constexpr int32_t kSheetBlockReadError = 31037;

// Plan files from this version on carry images in a "V2DT" block.
inline constexpr int16_t kSheetImagesFromVersion = 19;

// The least bytes of one stored record: every string empty, every array never dimensioned.
inline constexpr std::size_t kArrayHeaderBytes = 2;
inline constexpr std::size_t kTextFieldBytes = 2;
inline constexpr std::size_t kLineBytes = 24;
inline constexpr std::size_t kTextMinBytes = 42;
inline constexpr std::size_t kPolygonMinBytes = 2 + kArrayHeaderBytes + 2 + 4 + 4 + 2;
inline constexpr std::size_t kPointBytes = 8;
inline constexpr std::size_t kOpBytes = 10;
inline constexpr std::size_t kOldOpBytes = 8;
inline constexpr std::size_t kAreaBytes = 16;
inline constexpr std::size_t kLayerMinBytes = kTextFieldBytes + 2 + 4 + 2 + 2 + 2 + kArrayHeaderBytes + 2;
inline constexpr std::size_t kPageMinBytes = kTextFieldBytes + 2 + kArrayHeaderBytes + 2;
inline constexpr std::size_t kOldPageMinBytes = kTextFieldBytes + 2;
inline constexpr std::size_t kBookMinBytes =
    kArrayHeaderBytes + 2 + kTextFieldBytes + 2 + 2 + kTextFieldBytes;
inline constexpr std::size_t kImageMinBytes = 16 + 4 + kTextFieldBytes + 2 + 4 + 4 + 4 + kArrayHeaderBytes;
inline constexpr std::size_t kSunpouItemMinBytes = 4 + kTextFieldBytes + 4;
inline constexpr std::size_t kSunpouMinBytes = 8 + 2 + kArrayHeaderBytes + 4 + 4 + 4 + 2 + 2 + 4 + 8 + 2;
inline constexpr std::size_t kPolygonExtraMinBytes =
    4 + 2 + kArrayHeaderBytes + 4 + 4 + 12 + 4 + 4 + 12 + 2 + 2 + 2 + 4 + 4 + 4 + 2 + 2 + kArrayHeaderBytes;

}  // namespace sheet
