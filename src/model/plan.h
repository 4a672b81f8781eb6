#pragma once
// Everything that belongs to the open plan. A new plan is a fresh Plan; procedures take it by
// reference.
#include <cstdint>

#include "model/bihin_blocks.h"
#include "model/bihin_table.h"
#include "model/change_stamps.h"
#include "model/element_store.h"
#include "model/exterior_textures.h"
#include "model/grid_pitch.h"
#include "model/hojyo_lines.h"
#include "model/kind_records.h"
#include "model/plan_wide_records.h"
#include "model/property_record.h"
#include "model/roof_thickness_records.h"
#include "model/sheet_store.h"
#include "model/stairs_step_records.h"
#include "model/texture_list.h"
#include "model/texture_marks.h"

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
    TextureTable textures;
    BihinKindTables bihinKinds;
};

}  // namespace model
