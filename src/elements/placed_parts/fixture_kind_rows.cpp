/*
 * Plugs placed fixtures and exterior parts into the editor's generic handling of element kinds.
 * AddFixtureKindRows fills one KindBehaviour per kind with the functions above it, and the editor
 * then calls them for release, transform, box and resize. Both kinds share the base-segment
 * release, but only fixtures react to a transform. The size handlers write to the placement
 * records, while a mirror also rewrites the base line's second vertex. The scene builds are
 * registered last through AddFixtureSceneBuilds.
 */
#include "elements/placed_parts/fixture_kind_rows.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "editor/editor.h"
#include "editor/handles/release_walk.h"
#include "editor/transform_matrix.h"
#include "editor/transform_services.h"
#include "elements/placed_parts/fixture_scene_rows.h"
#include "model/element_chain.h"
#include "model/geometry/geometry.h"
#include "model/records/bihin_table.h"
#include "model/records/gaikou_part_outline.h"
#include "model/records/kind_records.h"
#include "planview/plan_painters.h"

namespace fixtures {
namespace {

// Bit 15 alone, which is -32768 as a signed 16-bit value, so a masked result may be negative and
// has to be tested for non-zero, not for greater than zero.
constexpr int16_t kBihinShiftedByHalfWall = static_cast<int16_t>(0x8000);

// A mirrored fixture draws its symbol the other way round, and its base line keeps the placed width.
void MirrorBihin(editor::Editor& e, model::ElementIndex element) {
    // Read before the depth is negated below, so the width comes from the placement as it stood
    // before the mirror.
    const int32_t footprint = e.transformServices->BihinFootprintWidth(e.plan, element);
    model::PlanElement& el = model::ElementAt(e.plan, element);
    int32_t length = footprint;
    auto& places = e.plan.records.BihinPlaceRecords;
    if (places.Holds(el.KindIndex)) {
        model::BihinPlaceRecord& place = places[el.KindIndex];
        place.Depth = -place.Depth;
        // A placed width of 0 means none was set, and the footprint's width stays in use.
        if (place.Width != 0) length = place.Width;
    }
    const int16_t record = model::FindBihinByCode(e.plan, el.SubType);
    if (record >= 0 && (e.plan.bihin.BihinTable[static_cast<size_t>(record)].Flags & kBihinShiftedByHalfWall))
        length += e.app.heimen.KabeWidth;
    const std::span<model::Point> v = e.plan.elements.WriteVertices(element);
    if (v.size() < 2) return;
    const model::DirectionAndLength u = model::UnitVectorAndLength(v[0], v[1]);
    // The first vertex stays fixed and the second is set at the wanted length along the old
    // direction: from (0,0) towards (300,400) with length 1000 it lands on (600,800).
    v[1] = {editor::RoundedCoordinate(v[0].x + length * u.dx),
            editor::RoundedCoordinate(v[0].y + length * u.dy)};
}

std::optional<std::array<model::Point, 4>> BihinBox(const editor::Editor& e, model::ElementIndex element) {
    const model::PlanElement& el = model::ElementAt(e.plan, element);
    if (el.Points.size() < 2) return std::nullopt;
    // Goes through the view's painter chain, unlike PartBox, which asks the model directly.
    return e.view.PlanContext().painters->MakeBihinOutline(e.plan, el.SubType, el.Points[0], el.Points[1],
                                                           model::GetBihinPlacedSize(e.plan, element));
}

std::optional<std::array<model::Point, 4>> PartBox(const editor::Editor& e, model::ElementIndex element) {
    if (model::ElementAt(e.plan, element).Points.size() < 2) return std::nullopt;
    return model::MakeGaikouPartOutline(e.plan, element);
}

// A fixture's size less half a wall with Shift.
void SizeBihin(editor::Editor& e, model::ElementIndex element, bool width, int32_t size, bool shift) {
    model::RecordPool<model::BihinPlaceRecord>& pool = e.plan.records.BihinPlaceRecords;
    const model::PlanElement& el = model::ElementAt(e.plan, element);
    if (!pool.Holds(el.KindIndex)) return;
    // With a half wall of 60, a size of 900 is stored as 840 under Shift and as 900 without it.
    const int32_t value = shift ? size - e.app.heimen.KabeHalfWidth : size;
    (width ? pool[el.KindIndex].Width : pool[el.KindIndex].Depth) = value;
}

// The unnamed last argument is the Shift state, accepted to match the handler's signature; a
// part's size is stored as given.
void SizePart(editor::Editor& e, model::ElementIndex element, bool width, int32_t size, bool) {
    model::RecordPool<model::GaikouPartRecord>& pool = e.plan.records.GaikouPartRecords;
    const model::PlanElement& el = model::ElementAt(e.plan, element);
    if (!pool.Holds(el.KindIndex)) return;
    (width ? pool[el.KindIndex].Width : pool[el.KindIndex].Depth) = size;
}

}  // namespace

void AddFixtureKindRows(editor::Plugins& plugins) {
    editor::KindBehaviour bihin;
    bihin.released = editor::ReleaseBaseSegment;
    // Its vertex order is its placement: only a mirror repairs it.
    bihin.transformed = [](editor::Editor& e, model::ElementIndex element, const editor::TransformMatrix& t) {
        if (editor::IsMirror(t)) MirrorBihin(e, element);
    };
    bihin.box = BihinBox;
    bihin.sized = SizeBihin;
    plugins.SetKindBehaviour(model::KindBihin, bihin);

    editor::KindBehaviour part;
    part.released = editor::ReleaseBaseSegment;
    part.box = PartBox;
    part.sized = SizePart;
    plugins.SetKindBehaviour(model::KindGaikouPart, part);
    AddFixtureSceneBuilds(plugins);
}

}  // namespace fixtures
