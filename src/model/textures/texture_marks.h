#pragma once
// Per-face texture settings of the 3-D model, keyed by the plan element a face comes from, its part
// kind and a serial; hashed by key into 1021 buckets whose marks form circular rings.
#include <array>
#include <cstdint>
#include <vector>

#include "model/indices.h"

namespace model {

struct Plan;

struct TextureMark {
    int16_t InUse = 0;
    int16_t PartSource = 0;  // plan element, -1 for the ground
    int16_t PartSerial = 0;
    int16_t PartKind = 0;
    int32_t PlaneIndex = 0;
    int16_t PlaneFlags = 0;
    int16_t TextureIndex = 0;
    std::array<int32_t, 6> AxisPoints{};
    int16_t TextureOffsetU = 0;
    int16_t TextureOffsetV = 0;
    int32_t TexelSizeU = 0;
    int32_t TexelSizeV = 0;
    int16_t FitMode = 0;
    uint8_t MarkFlags = 0;
    std::array<uint8_t, 9> Reserved{};

    friend bool operator==(const TextureMark&, const TextureMark&) = default;
};

inline constexpr uint8_t MarkHoldsDefaults = 1;
inline constexpr uint8_t MarkAxisPending = 2;

// The 32-byte mark of old plan files.
struct OldTextureMark {
    int16_t InUse = 0;
    int16_t Source = 0;
    int16_t Serial = 0;
    int16_t Kind = 0;
    int16_t Plane = 0;
    int16_t Texture = 0;
    std::array<uint8_t, 4> Unused{};
    int16_t OffsetU = 0;
    int16_t OffsetV = 0;
    int32_t TexelSizeU = 0;
    int32_t TexelSizeV = 0;
    int16_t FitMode = 0;
    int16_t Flags = 0;
};

inline constexpr int kTextureMarkBucketCount = 1021;

struct TextureMarkLink {
    int16_t Prev = -1;
    int16_t Next = -1;
};

struct TextureMarkTable {
    std::vector<TextureMark> TextureMarks = std::vector<TextureMark>(1);  // 0..TextureMarkCapacity
    int16_t TextureMarkCount = 0;
    int16_t TextureMarkCapacity = 0;
    std::array<int16_t, kTextureMarkBucketCount + 1> TextureMarkBuckets = EmptyBuckets();
    std::vector<TextureMarkLink> TextureMarkLinks = std::vector<TextureMarkLink>(1);

    static std::array<int16_t, kTextureMarkBucketCount + 1> EmptyBuckets() {
        std::array<int16_t, kTextureMarkBucketCount + 1> b;
        b.fill(-1);
        return b;
    }
};

int16_t TextureMarkHash(int16_t source, int16_t kind, int16_t serial);
void ClearTextureMarks(Plan& plan);
void RebuildTextureMarkHash(Plan& plan);
// A zeroed mark in no ring; the 16-bit capacity cannot pass 32767 (an overflow error).
int16_t AllocTextureMark(Plan& plan);
void LinkTextureMark(Plan& plan, int16_t i);
void UnlinkTextureMark(Plan& plan, int16_t i);
// `to` takes over `from`'s place in its ring.
void MoveTextureMarkLinks(Plan& plan, int16_t from, int16_t to);
int16_t FindTextureMark(const Plan& plan, int16_t source, int16_t kind, int16_t serial);
// Removes every mark of the element; each hole is filled with the last mark.
void DeleteTextureMarksOf(Plan& plan, ElementIndex element);
// Before a build: the user's marks stay, whether or not their faces were built since, with no plane of
// the scene that is about to go; dead marks and those holding a builder's defaults go (the build records
// them again). The table stays dense.
void PurgeTextureMarks(Plan& plan);
// Converts the marks of an old plan file; the table's capacity is the records' upper bound.
void LoadOldTextureMarks(Plan& plan, const std::vector<OldTextureMark>& records, int16_t count);

}  // namespace model
