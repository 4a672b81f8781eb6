#pragma once
// Where a placed fixture or part lies: its footprint relative to the insertion point, its anchor
// offset, the push off thick walls and the four corners that picking, handles, extents and ghosts use.
#include <array>
#include <cstdint>
#include <optional>

#include "elements/placed_parts/bihin_symbols.h"
#include "elements/placed_parts/fixture_env.h"
#include "model/indices.h"
#include "model/point.h"
#include "model/records/bihin_table.h"

namespace fixtures {

struct BihinRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
};

// The local point of the symbol that sits on the base line's start: b along it, a across it.
struct AnchorOffset {
    int32_t b = 0;
    int32_t a = 0;
};

// The anchor offset of a symbol footprint for the record's anchor flags.
AnchorOffset AnchorOffsetOf(int16_t flags, const SymbolExtent& extent, int32_t halfWall);

// The footprint of the code relative to its insertion point; height of a catalogue fixture when
// asked. None for an outline number the table lacks and for a code no record has.
std::optional<BihinRect> GetBihinRect(FixtureEnv& env, int16_t code, int32_t* height = nullptr);
AnchorOffset GetBihinAnchorOffset(FixtureEnv& env, int16_t code);
// Pushes the offset so that its point stays off the thick walls passing by p0.
void AdjustBihinOffsetToWall(const FixtureEnv& env, model::Point p0, model::Point p1, AnchorOffset& offset);

// The corners of a fixture placed along p0 -> p1 at the placed size; four (0, 0) points when its
// footprint is unknown or inverted.
std::array<model::Point, 4> MakeBihinOutline(FixtureEnv& env, int16_t code, model::Point p0, model::Point p1,
                                             model::BihinPlacedSize size);
// Placed parts are measured by model::MakeGaikouPartOutline (model/records/gaikou_part_outline.h).

// The width of the footprint of a fixture element, as a mirrored copy needs it; 0 when unknown.
int32_t BihinFootprintWidth(FixtureEnv& env, model::ElementIndex element);

// A point of the frame along p0 -> p1 (unit direction cos, sin) from local (lx, ly), rounded.
model::Point PlaceLocal(model::Point p0, double cos, double sin, double lx, double ly);

}  // namespace fixtures
