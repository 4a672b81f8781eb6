/*
 * Starts the input and selection states for exterior elements and carries heights between the
 * palette and the plan. CmdChangeGaikou remembers the picked element in EditElement and fills the
 * palette from its record; ChangeGaikouInfo later writes the palette's values back to that same
 * element. Both reach the record through HeightsOf, so a further kind with heights is added there.
 */
#include "elements/placed_parts/gaikou_commands.h"

#include "editor/command_keys.h"
#include "editor/commands/command_entry.h"
#include "elements/placed_parts/fixtures_run.h"
#include "elements/placed_parts/gaikou_palette.h"
#include "model/change_stamps.h"
#include "model/records/kind_record_types.h"
#include "model/records/kind_records.h"

namespace fixtures {
namespace {

using editor::Editor;
using editor::SideWindow;
using enum editor::EditorState;

// The palette layouts of CmdChangeGaikou: with the part list, compact with the two height fields.
constexpr int16_t kGaikouPartLayout = 1;
// Both layouts differ from 0, which HeightsOf returns for an element without height fields.
constexpr int16_t kGaikouAreaLayout = 2;

void ShowGaikouPalette(Editor& e) {
    e.windows.Dock(SideWindow::GaikouSelectForm);
    GaikouPaletteOf(e.windows).Show();
}

template <typename Record>
Record* RecordAt(model::RecordPool<Record>& pool, model::RecordIndex i) {
    // An index the pool does not hold gives null, so an element without its record is treated as
    // having no heights.
    return pool.Holds(i) ? &pool[i] : nullptr;
}

// The height fields of a part or area record of the element; none for other kinds.
struct GaikouHeights {
    // These point into the record itself, so writing through them changes the plan.
    int32_t* glHeight = nullptr;
    int32_t* height = nullptr;
    int16_t layout = 0;
};

GaikouHeights HeightsOf(Editor& e, model::ElementIndex element) {
    const model::PlanElement& el = e.plan.elements.At(element);
    model::KindRecordTables& r = e.plan.records;
    if (el.Kind() == model::KindGaikouPart) {
        if (model::GaikouPartRecord* part = RecordAt(r.GaikouPartRecords, el.KindIndex))
            return {&part->GLHeight, &part->Height, kGaikouPartLayout};
    } else if (el.Kind() == model::KindGaikouArea) {
        if (model::GaikouAreaRecord* area = RecordAt(r.GaikouAreaRecords, el.KindIndex))
            return {&area->GLHeight, &area->Height, kGaikouAreaLayout};
    }
    return {};
}

}  // namespace

void CmdGaikouInput(Editor& e) {
    EnterState(e, {StateGaikouInput, editor::keys::kGaikou});
    // With no model file chosen, presses in this state do nothing until the palette supplies one.
    RunOf(e).CurGaikouPart.ModelFile.clear();
    // Equal points make a base line of no length, so no earlier line is carried into the new
    // input.
    e.SecondPoint = e.FirstPoint;
    ShowGaikouPalette(e);
    DrawZumen(e);
}

void CmdGaikouSelect(Editor& e) {
    EnterState(e, {StateGaikouSelect});
    GaikouPaletteOf(e.windows).Show();
    DrawZumen(e);
}

void CmdGaikouBoxInput(Editor& e) {
    EnterState(e, {StateGaikouBox});
    DrawZumen(e);
}

void CmdGaikouPolyInput(Editor& e) {
    EnterState(e, {StateGaikouPolygon});
    DrawZumen(e);
}

void CmdChangeGaikou(Editor& e) {
    // Only the first picked element of the layer is edited, however many are picked.
    const model::ElementIndex element = e.plan.elements.PickHeads[model::LayerGaikou].Head;
    if (!e.plan.elements.Holds(element)) return;
    e.EditElement = element;
    GaikouPalette& palette = GaikouPaletteOf(e.windows);
    // For another kind the palette still opens, with its mode and heights untouched.
    if (const GaikouHeights h = HeightsOf(e, element); h.layout != 0) {
        palette.SetMode(h.layout);
        palette.SetGLHeight(*h.glHeight);
        palette.SetHeight(*h.height);
    }
    palette.Show();
}

void ChangeGaikouInfo(Editor& e) {
    // The element may have gone since the palette was filled, so it is checked again before its
    // record is written.
    if (!e.plan.elements.Holds(e.EditElement)) return;
    const GaikouPalette& palette = GaikouPaletteOf(e.windows);
    if (const GaikouHeights h = HeightsOf(e, e.EditElement); h.layout != 0) {
        *h.glHeight = palette.GetGLHeight();
        *h.height = palette.GetHeight();
    }
    model::BumpChangeStamp(e.plan, model::TagGaikouAreas);
}

void SelectClear(Editor& e) {
    e.EditElement = model::kNoElement;
    DrawZumen(e);
}

}  // namespace fixtures
