/*
 * Writes the window's current line and fill style into the line and polygon records of the current
 * layer, and refits text boxes to their strings. The two restyling functions share one path:
 * ChangeSheet runs an edit on the store, ForStyledEntries finds the entries of one kind and hands
 * over their record indexes, and StyleFinish brings the handles and the picture up to date when
 * something changed. ModifyString stands apart: it neither saves an undo point nor redraws, so its
 * caller does both.
 */
#include "sheet/editor/sheet_style_edits.h"

#include <algorithm>
#include <string>

#include "sheet/editor/sheet_change.h"
#include "sheet/editor/sheet_handles.h"
#include "sheet/editor/sheet_redraw.h"
#include "sheet/engine/sheet_entries.h"
#include "sheet/engine/sheet_groups.h"
#include "sheet/engine/sheet_text_codes.h"
#include "sheet/engine/sheet_text_fit.h"
#include "sheet/engine/sheet_text_surface_qt.h"

namespace sheet_editor {
namespace {

// Twips in a point of type.
constexpr double kStyleTwipsPerPoint = 20;

// The edit gets the index of the entity record, not of the layer entry. The entry count is read
// once before the loop, so an edit must not add or remove entries.
template <typename Edit>
void ForStyledEntries(model::SheetStore& store, int16_t opCode, Edit edit) {
    if (!store.LayerTable.Holds(store.CurSheetLayer)) return;
    const int16_t n = store.LayerTable.At(store.CurSheetLayer).Count;
    for (int16_t i = 0; i < n; ++i) {
        const model::SheetEntryIndex e{i};
        sheet::SheetElementInfo info;
        if (!sheet::GetSheetElementInfo(store, e, info) || info.OpCode != opCode) continue;
        if (sheet::IsSheetGroupEntry(store, e)) continue;
        edit(info.EntityIndex);
    }
}

template <typename Record>
Record* StyleRecordAt(model::SheetTable<Record>& table, int32_t i) {
    // The index is tested for a negative value before the cast, which would otherwise turn it into
    // a huge unsigned number.
    if (i < 0 || static_cast<size_t>(i) >= table.Records.size()) return nullptr;
    return &table.Records[static_cast<size_t>(i)];
}

void StyleFinish(SheetPointerWindow& pw) {
    // Handles are remade before the redraw so that the new picture goes with the new handles. The
    // callers return only whether something changed, so they do not report a failed redraw.
    RemakeSelectMark(pw);
    RedrawOrLog(pw.window, "style redraw");
}

}  // namespace

void ModifyString(SheetWindow& w, int32_t text) {
    model::SheetText* t = StyleRecordAt(w.plan.sheet.SheetTexts, text);
    if (t == nullptr) return;
    const sheet::SheetTextCodes codes(w.plan, w.services.company, &w.services.formulas);
    // The string is measured with its codes expanded, since the box must fit what is displayed
    // rather than what is stored.
    const std::string shown = codes.ExpandSheetText(t->Text);
    sheet::QtSheetTextSurface surface(kStyleTwipsPerPoint);
    surface.SetFont(sheet::GetSheetTextFont(w.plan.sheet, text));
    sheet::SheetTextExtent size = surface.MeasureText(shown);
    // A text of no width would leave a box with no area to see or pick, so it takes the width of
    // one blank.
    if (size.width == 0) size.width = surface.MeasureText(" ").width;
    // The record is looked up again after the measuring calls, so the write does not rest on a
    // pointer taken before them.
    t = StyleRecordAt(w.plan.sheet.SheetTexts, text);
    // With the first corner at (100, 200) and a measure of 480.4 by 240.6, the second corner
    // becomes (580, 441).
    t->P2 = {static_cast<int32_t>(std::nearbyint(t->P1.x + size.width)),
             static_cast<int32_t>(std::nearbyint(t->P1.y + size.height))};
}

bool ModifySelectLine(SheetPointerWindow& pw) {
    const SheetWindowState& s = pw.state();
    const bool changed = ChangeSheet(pw.store(), [&](model::SheetStore& store) {
        ForStyledEntries(store, model::SheetOpLine, [&](int32_t i) {
            if (model::SheetLine* l = StyleRecordAt(store.SheetLines, i)) {
                l->Color = s.style.CurLineColor;
                l->Sensyu = s.style.CurSensyu;
                l->Width = s.style.CurLineWidth;
            }
        });
        ForStyledEntries(store, model::SheetOpPolygon, [&](int32_t i) {
            model::SheetPolygon* pg = StyleRecordAt(store.SheetPolygons, i);
            if (pg == nullptr) return;
            pg->LineColor = s.style.CurLineColor;
            pg->Width = s.style.CurLineWidth;
            // The extras lie in a second table under the polygon's index. Where that table is
            // shorter, the polygon still takes colour and width, but no dash style or arrows.
            if (static_cast<size_t>(i) >= store.SheetPolygonExtras.size()) return;
            model::SheetPolygonExtra& x = store.SheetPolygonExtras[static_cast<size_t>(i)];
            x.DashStyle = s.style.CurSensyu;
            // The arrow fields are gathered in the order type, ratio, three extras so that
            // EdgeCopy can overwrite them as one run. Starting from the record's own values keeps
            // any position that the source does not reach.
            std::array<int32_t, 5> start{x.StartArrow, x.StartArrowRatio, x.StartArrowExtra[0],
                                         x.StartArrowExtra[1], x.StartArrowExtra[2]};
            std::array<int32_t, 5> end{x.EndArrow, x.EndArrowRatio, x.EndArrowExtra[0], x.EndArrowExtra[1],
                                       x.EndArrowExtra[2]};
            EdgeCopy(s.style.CurStartEnd, start);
            EdgeCopy(s.style.CurEndEnd, end);
            x.StartArrow = start[0];
            x.StartArrowRatio = start[1];
            std::copy(start.begin() + 2, start.end(), x.StartArrowExtra.begin());
            x.EndArrow = end[0];
            x.EndArrowRatio = end[1];
            std::copy(end.begin() + 2, end.end(), x.EndArrowExtra.begin());
        });
    });
    if (changed) StyleFinish(pw);
    return changed;
}

bool ModifySelectPoly(SheetPointerWindow& pw) {
    const SheetWindowState& s = pw.state();
    const int16_t filled = s.style.CurFillOn ? model::kSheetPolyFilled : 0;
    const bool changed = ChangeSheet(pw.store(), [&](model::SheetStore& store) {
        ForStyledEntries(store, model::SheetOpPolygon, [&](int32_t i) {
            if (model::SheetPolygon* pg = StyleRecordAt(store.SheetPolygons, i)) {
                pg->FillColor = s.style.CurFillColor;
                // Only the filled bit is replaced; the other flags stay. The fill colour is
                // written even when filling is off, so it is there if the fill is turned on later.
                pg->PolyFlags = static_cast<int16_t>((pg->PolyFlags & ~model::kSheetPolyFilled) | filled);
            }
        });
    });
    if (changed) StyleFinish(pw);
    return changed;
}

// Only the samples change here; no entity is touched and no undo point is involved.
void ModifyLineStyle(SheetPointerWindow& pw) {
    const SheetWindowState& s = pw.state();
    pw.view.ModifyLineStyle(s.style.CurLineColor, s.style.CurSensyu, s.style.CurLineWidth);
    pw.window.view.SetFillSample(s.style.CurFillOn);
}

void EdgeCopy(std::span<const int32_t> source, std::span<int32_t> target) {
    // The shorter of the two lengths is copied: five values into a target of three fill just those
    // three, and a longer target keeps its tail.
    std::copy_n(source.begin(), std::min(source.size(), target.size()), target.begin());
}

}  // namespace sheet_editor
