/*
 * Builds a slab from a room outline: the points are cleaned, offset, raised into a bottom and a
 * top ring, and sent to the scene as keyed faces. The scene's current part source decides whether
 * a slab is made at all.
 */
#include "elements/rooms/room_slab_3d.h"

#include <vector>

#include "model/element_store.h"
#include "model/geometry/polygon_helpers.h"
#include "model/geometry/polygon_offset.h"

namespace rooms {

namespace {

constexpr int16_t kNoSlabBit = 0x200;

}  // namespace

void MakeRoomSlab3D(const model::Plan& plan, const threed::PartBuildEnv& env,
                    std::span<const model::Point> points, int32_t base, int16_t thickness,
                    std::string_view textureName, bool smallOffset) {
    model::SceneBuilder& scene = env.scene;
    const model::ElementIndex source = scene.GetPartSource();
    if (plan.elements.Holds(source) && (plan.elements.At(source).SubType & kNoSlabBit) != 0) return;
    // Both rings then lie at base, so the sides are left out below and only top and underside are
    // made.
    if (env.AboSwitch) thickness = 0;
    std::vector<model::Point> outline(points.begin(), points.end());
    outline.resize(static_cast<size_t>(model::CleanupPolygon(outline)));
    if (outline.size() < 3) return;
    std::vector<model::Point> offset;
    // With a KabeHalfWidth of 60 the offset is 30 when smallOffset is set and -60 otherwise.
    OffsetPolygon(
        outline, offset,
        smallOffset ? static_cast<int16_t>(env.KabeHalfWidth / 2) : static_cast<int16_t>(-env.KabeHalfWidth));
    // Keeps one point per outline vertex, whatever length the buffer came back with.
    offset.resize(outline.size());
    const threed::PartRings r = threed::RingsBackwards(offset, base, base + thickness);
    const int32_t texture = scene.LoadTexture(textureName, "");
    if (!env.AboSwitch)
        for (size_t i = 0; i < r.bottom.size(); ++i)
            threed::KeyedFace(env, threed::RingSide(r, i), texture, threed::PartKindSlabSide,
                              threed::kSlabTexelSize);
    threed::KeyedFace(env, r.top, texture, threed::PartKindSlabTop, threed::kSlabTexelSize);
    // Reversing the ring gives the underside the opposite winding.
    const std::vector<model::ScenePoint> under(r.bottom.rbegin(), r.bottom.rend());
    threed::KeyedFace(env, under, threed::SlotTexture(env, threed::kGaiheki1Slot), threed::PartKindSlabBottom,
                      threed::kSlabTexelSize);
}

}  // namespace rooms
