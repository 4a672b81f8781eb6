/*
 * Puts a plan back to its empty state, writing straight into the caller's Plan. The texts,
 * settings and textures go first, then the values taken from heimen.ini, then the element store,
 * record tables and drawing state, and last the file version.
 */
#include "model/new_plan.h"

#include <optional>

#include "model/ini_helpers.h"
#include "model/plan_defaults.h"
#include "model/records/line_records.h"
#include "model/records/sunpou_records.h"
#include "model/textures/surface_slots.h"

namespace model {

namespace {

// What a new plan starts from instead of the previous plan's texts, settings and textures.
void ResetPlanRecords(App& app, Plan& plan) {
    plan.BukkenData = BukkenRecord{};
    plan.wide.Kouhou = KouhouRecord{};
    // The spare text becomes a block of kSpareTextBytes zero bytes, not an empty one.
    plan.wide.SpareText.assign(kSpareTextBytes, '\0');
    LoadExteriorTextureSet(app, plan.exteriorTextures, "");
    ClearTextureTable(plan.textures);
    InitSurfaceSlots(plan.surfaceSlots);
}

void ResetKindRecordPools(Plan& plan) {
    plan.records = KindRecordTables{};
    InitYaneFaceAtumi(plan, 0);
    InitNokiAtumi(plan, 0);
    InitKaidanStep(plan, 0);
}

}  // namespace

void ResetPlanData(App& app, Plan& plan, SheetServices& sheet) {
    // Opened once, so the two values read here and LoadPlanDefaults work from the same snapshot.
    const platform::IniSnapshot heimen = OpenIni(app.dataFolder / "heimen.ini");
    PlanWideRecords& w = plan.wide;
    ResetPlanRecords(app, plan);
    // The fallback appears twice: as text for a missing key and as a number for text that gives no
    // whole number.
    plan.roofThickness.DefaultYaneAtumi = WholeNumber32Or(ReadIniString("Yane", "atumi", "200", heimen), 200);
    w.AutoYaneType = WholeNumber16Or(ReadIniString("Program", "AutoYane", "1", heimen), 1);
    plan.DodaiHeight = 105;
    w.DefaultKeraba = 0;
    LoadPlanDefaults(plan, heimen);

    // The fresh store brings its own Grid, so Enable has to follow this assignment.
    plan.elements = ElementStore{};
    // Every element point is written through the store, so its grid can answer the searches.
    plan.elements.Grid.Enable(true);
    plan.stamps = StampTable{};
    w.AreaValueStrings = NewPlanAreaValues();
    w.Model3DReady = 0;
    w.ViewImageValid = 0;
    w.PlaneCount = 0;
    ResetKindRecordPools(plan);
    InitHojyoTable(plan);
    w.CurTateguType = 0;
    w.CurTateguWidth = 600;
    w.CurTateguMaisu = 2;
    w.NorthAngle = 0.0f;
    ClearTextureMarks(plan);
    ResetChangeStamps(plan);
    sheet.ResetSheetWorkspace(plan);
    w.PersProjection = 0;
    InitLineTable(plan);
    ClearSunpouTable(plan);
    w.FileVersion = kCurrentFileVersion;
}

}  // namespace model
