#pragma once
// Drop shadows by shadow volumes: every casting face turned away from the light is extruded far along
// the light into a closed volume of two-sided faces, and each row counts the volume faces in front of
// the visible surface per column; a column whose count is not 0 lies in shadow.
#include <cstdint>
#include <span>
#include <vector>

#include "threed/render/render_hooks.h"

namespace threed::render {

class Renderer;

// How far a caster is extruded, in model units.
inline constexpr float kShadowExtrusion = 30000.0f;

// Whether the faces of the part kind cast shadows (outside the interior mode).
bool CastsShadow(int16_t partKind);
// A shadowed pixel's shade, halfway toward 200.
int16_t ShadowedShade(int16_t shade);

class DropShadows final : public DropShadowPass {
  public:
    explicit DropShadows(Renderer& renderer) : r_(renderer) {}

    // Marks the casters and appends the volume faces above the scene's planes (PlaneCount grows).
    void MakeShadowVolumes() override;
    void DrawShadowRow(int32_t row, std::span<int16_t> shadeRow) override;
    // One volume face's span between two active edges counted into ShadowRow.
    void DrawShadowSpan(int32_t plane, int32_t row, int32_t left, int32_t right);

  private:
    void MarkCasters();
    // The depth row's range per block of columns, made at a row's start for its spans.
    void MakeBlockRanges(int32_t right);

    Renderer& r_;
    // Level k holds the range of 2^k blocks from each block on: a run of blocks is two look-ups.
    std::vector<std::vector<int32_t>> blockShallowest_, blockDeepest_;
    bool blockRangesValid_ = false;
};

}  // namespace threed::render
