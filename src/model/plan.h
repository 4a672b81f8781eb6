#pragma once
// Everything that belongs to the open plan. A new plan is a fresh Plan; procedures take it by
// reference.
#include <cstdint>

#include "model/change_stamps.h"
#include "model/element_store.h"
#include "model/grid_pitch.h"
#include "model/plan_file/bihin_blocks.h"
#include "model/property_record.h"
#include "model/records/bihin_table.h"
#include "model/records/hojyo_lines.h"
#include "model/records/kind_records.h"
#include "model/records/plan_wide_records.h"
#include "model/records/roof_thickness_records.h"
#include "model/records/stairs_step_records.h"
#include "model/sheet_store.h"
#include "model/textures/exterior_textures.h"
#include "model/textures/surface_slots.h"
#include "model/textures/texture_list.h"
#include "model/textures/texture_marks.h"

namespace model {

struct Plan {
    SheetStore sheet;
    ElementStore elements;
    KindRecordTables records;
    StampTable stamps;
    RoofThicknessTables roofThickness;
    StairsStepTable stairsSteps;
    HojyoTable hojyo;
    BihinCatalog bihin;
    TextureMarkTable textureMarks;
    GridState grid;
    BukkenRecord BukkenData;
    int32_t DodaiHeight = 105;  // sill height added to the floor level of storey 1, mm
    PlanWideRecords wide;
    ExteriorTextureSet exteriorTextures;
    SurfaceSlots surfaceSlots = NewSurfaceSlots();
    TextureTable textures;
    BihinKindTables bihinKinds;
};

}  // namespace model
