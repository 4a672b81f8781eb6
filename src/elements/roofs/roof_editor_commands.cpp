/*
 * Carries values between the roof window, the plan's eaves and roof records, and the editor's
 * state. Commands that start an input share helpers which enter a state, clear or remake the
 * generated eaves, and redraw. The Load functions copy sizes into the shared RoofPartChoice and
 * refresh a preview that is already up. Changing an element takes two stages: its index goes into
 * e.EditElement and its values into the window along with a change mode, then ApplyPendingYane
 * writes them back later. EditElement and the change mode therefore have to survive between those
 * stages.
 */
#include "elements/roofs/roof_editor_commands.h"

#include <QLoggingCategory>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "editor/commands/cancel_command.h"
#include "editor/commands/command_boundary.h"
#include "editor/commands/command_entry.h"
#include "editor/editor.h"
#include "editor/editor_log.h"
#include "editor/redraw/preview_drawing.h"
#include "editor/selection/selection_clear.h"
#include "elements/roofs/command_keys.h"
#include "elements/roofs/noki_base.h"
#include "elements/roofs/roof_attachments.h"
#include "elements/roofs/roof_face_plane.h"
#include "elements/roofs/roof_part_choice.h"
#include "elements/roofs/roof_rebuild.h"
#include "elements/roofs/yane_palette.h"
#include "model/change_stamps.h"
#include "model/element_store.h"
#include "model/floor_levels.h"
#include "model/outline/floor_outline.h"
#include "model/pick_lists.h"
#include "model/plan.h"
#include "model/plan_file/block_tags.h"
#include "model/records/kind_records.h"
#include "platform/canvas_state.h"
#include "platform/numbers.h"
#include "platform/prompt.h"

namespace roofs {

using editor::EditorState;
using model::ElementIndex;

namespace {

// Shown when the window's values are refused; it tells the user that the eaves information stays
// unchanged.
constexpr std::string_view kYaneValuesRefused = "不正な値が入力された為、軒情報は変更されません。";
// The previews draw in this colour with the XOR pen: white inverts the pixels under it, and
// drawing the same shape again restores them.
constexpr platform::Color kYanePartWhite = platform::Rgb(255, 255, 255);

YanePalette& YaneWindow(editor::Editor& e) {
    return YanePaletteOf(e.windows);
}

void ShowYaneWindow(editor::Editor& e) {
    e.windows.Palette(editor::SideWindow::YaneSelectForm).Show();
}

// A failure is only logged, so the calling command carries on with whatever the plan then holds.
void LogNokiFailure(const platform::Status& s) {
    if (!s.ok()) qCWarning(editor::LogCategory()) << "eaves outlines:" << s.error().message.c_str();
}

void RemakeNoki(editor::Editor& e) {
    LogNokiFailure(MakeAutoNokiBase(e.plan, e.rows));
}

void EnterYaneState(editor::Editor& e, EditorState state) {
    editor::EnterState(e, {state});
}

// The eaves input and the single roof face start over the user's own eaves.
void EnterYaneOutline(editor::Editor& e, EditorState state) {
    // The redraw comes last so that the plan appears without the elements ResetYaneLayer took
    // away.
    EnterYaneState(e, state);
    ResetYaneLayer(e);
    editor::DrawZumen(e);
}

void EnterYanePart(editor::Editor& e, EditorState state, void (*load)(editor::Editor&), bool showWindow) {
    // Forgets the face left from an earlier placement, so the new input starts without one.
    RoofPartOf(e).face = model::kNoElement;
    EnterYaneState(e, state);
    RemakeNoki(e);
    load(e);
    if (showWindow) ShowYaneWindow(e);
    editor::DrawZumen(e);
}

// The part shown in its own state is taken off, resized by `load`, and put back between the same points.
template <typename Load, typename Draw>
void ReloadYanePart(editor::Editor& e, EditorState state, Load load, Draw draw) {
    // Step 1 of the part's own state is the only time its preview is refreshed here. At other
    // times the sizes are still loaded and just the drawing is skipped.
    const bool shown = e.CurState == state && e.CurStep == 1;
    if (shown) editor::HidePreview(e);
    load(RoofPartOf(e));
    if (!shown) return;
    // The points and the part are captured by value, so this preview keeps drawing one fixed shape
    // even if the shared choice changes afterwards. XOR drawing depends on that, since erasing
    // means repeating the same pixels.
    editor::ShowPreview(
        e, editor::StepBit(1),
        [draw, p = e.FirstPoint, q = e.SecondPoint, part = RoofPartOf(e)](planview::DrawContext& ctx) {
            platform::CanvasState keep(ctx.target);
            ctx.target.SetDrawMode(platform::RasterOp::XorPen);
            draw(ctx, p, q, part);
        });
}

// Besides the warning, the whole selection is cleared, so the user has to pick the element again
// before another try.
void RefuseYaneValues(editor::Editor& e) {
    e.app.prompt.Message(kYaneValuesRefused, platform::PromptIcon::Warning);
    editor::ClearAllSelect(e);
}

// Takes just the head of the layer's pick list; further picked elements are ignored. Callers check
// the result with Holds, because nothing may be picked.
ElementIndex SelectedYaneElement(const editor::Editor& e) {
    return e.plan.elements.PickHeads[model::LayerYane].Head;
}

// Joins the failures into one message, one to a line, so two failures give a single box with two
// lines. An ok log shows nothing.
void TellYaneFailures(editor::Editor& e, const YaneRebuildLog& log) {
    if (log.ok()) return;
    std::string all;
    for (const std::string& f : log.failures) all += (all.empty() ? "" : "\n") + f;
    editor::TellRefusal(e, "自動屋根伏せ", platform::Error(all));
}

}  // namespace

void ResetYaneLayer(editor::Editor& e) {
    model::Plan& plan = e.plan;
    // Each pick runs even if the one before it failed, and their statuses are joined, so a failed
    // pick does not keep the other kinds from being gathered.
    LogNokiFailure(model::DeleteGathered(plan, e.rows, model::LayerYane, [&] {
        platform::Status s = model::PickGeneratedKind(plan, model::LayerYane, model::KindNokiBase);
        s.Join(model::PickKind(plan, model::LayerYane, model::KindNokiLine));
        s.Join(model::PickGeneratedKind(plan, model::LayerYane, model::KindYaneFace));
        return s;
    }));
}

void CmdYaneSelect(editor::Editor& e) {
    EnterYaneState(e, EditorState::StateYaneSelect);
}

void CmdInputNokiBox(editor::Editor& e) {
    EnterYaneOutline(e, EditorState::StateNokiBox);
}

void CmdInputNokiPolygon(editor::Editor& e) {
    EnterYaneOutline(e, EditorState::StateNokiPolygon);
}

void CmdYaneBox(editor::Editor& e) {
    EnterYaneOutline(e, EditorState::StateYaneBox);
}

void CmdYanePolygon(editor::Editor& e) {
    EnterYaneOutline(e, EditorState::StateYanePolygon);
}

void CmdNokiSet(editor::Editor& e) {
    // The order differs from EnterYanePart: here the running command is cancelled, the outlines
    // are remade and the window is shown before the state is entered.
    editor::CancelCommand(e, EditorState::StateKeraba);
    RemakeNoki(e);
    ShowYaneWindow(e);
    EnterYaneState(e, EditorState::StateKeraba);
    editor::DrawZumen(e);
}

void CmdDoumaInput(editor::Editor& e) {
    // With false the window is not opened from here; when the call comes through CmdInputYane,
    // that function shows it afterwards.
    EnterYanePart(e, EditorState::StateDouma, LoadDoumaSize, false);
}

void CmdEntotuInput(editor::Editor& e) {
    EnterYanePart(e, EditorState::StateEntotu, LoadEntotuSize, true);
}

void CmdRoofWindowInput(editor::Editor& e) {
    EnterYanePart(e, EditorState::StateRoofWindow, LoadRoofWindSize, true);
}

void CmdInputYane(editor::Editor& e) {
    // Selection mode relies on this call, because CmdYaneSelect does not remake the outlines
    // itself. The other modes below remake them once more.
    RemakeNoki(e);
    // Read once, before a command runs, so that at most one branch follows from the pressed
    // button. A mode that matches none enters no state, but the window is still shown and the plan
    // redrawn.
    const std::string mode = YaneWindow(e).GetMode();
    if (mode == keys::kSelectMode) CmdYaneSelect(e);
    if (mode == keys::kTumaMode) CmdNokiSet(e);
    if (mode == keys::kDoumaMode) CmdDoumaInput(e);
    if (mode == keys::kEntotu) CmdEntotuInput(e);
    if (mode == keys::kMado) CmdRoofWindowInput(e);
    ShowYaneWindow(e);
    editor::DrawZumen(e);
}

void CmdYaneYosemune(editor::Editor& e) {
    editor::CancelCommand(e, e.CurState);
    if (!model::IsStorey(e.CurKai)) return;
    std::vector<model::Point> outline;
    int16_t n = 0;
    // The outline serves only as a test that the floor has rooms; its points are not passed on. If
    // it can't be read or is empty, the existing roof stays as it is.
    const platform::Status read =
        model::RoomsOutlinePoints(e.plan, model::KaiToRoomLayer(e.CurKai), outline, n);
    if (read.ok() && n > 0) {
        YaneRebuildLog log;
        MakeYaneForKai(e.plan, e.rows, e.CurKai, log);
        // Linking follows the rebuild so that it works on the new faces. It also comes before the
        // failures are told, so it is done even for a roof that was only partly made.
        LinkDoumaRoofWindToYane(e.plan);
        TellYaneFailures(e, log);
    }
    editor::DrawZumen(e);
}

void CmdAutoNokiToNoki(editor::Editor& e) {
    RemakeNoki(e);
    model::Plan& plan = e.plan;
    // The indices are collected first because the second loop deletes elements of this same layer,
    // which would disturb the LayerNext chain during the walk.
    std::vector<ElementIndex> bases;
    for (ElementIndex i = plan.elements.LayerHeads[model::LayerYane].Head; i != model::kNoElement;
         i = plan.elements.At(i).LayerNext) {
        const model::PlanElement& el = plan.elements.At(i);
        if (el.Kind() == model::KindNokiBase && el.SubTypeFloor() == e.CurKai && el.Generated != 0)
            bases.push_back(i);
    }
    for (const ElementIndex base : bases) {
        model::PlanElement& el = plan.elements.At(base);
        // Clearing the mark is what makes the base the user's: ResetYaneLayer picks generated
        // bases only, so this one now survives it.
        el.Generated = 0;
        // A base without a record gets one filled with the plan's defaults: the floor's level as
        // height, the plan's slope and its node value. A base that has a record keeps its values.
        if (el.KindIndex == model::kNoRecord) {
            const model::RecordIndex r = model::NewNokiBaseRecord(plan);
            model::NokiBaseRecord& rec = plan.records.NokiBaseRecords[r];
            rec.Owner = base;
            rec.NokiHeight = model::GetKaiLevel(plan, e.CurKai);
            rec.NokiKoubai = plan.BukkenData.Koubai;
            rec.NokiNode = PlanNokiNode(plan);
            plan.elements.At(base).KindIndex = r;
        }
        // Removes the floor's generated roof faces, which were made from the automatic eaves. This
        // sits inside the loop, so a floor without a generated base keeps its faces.
        LogNokiFailure(model::DeleteGathered(plan, e.rows, model::LayerYane, [&] {
            return model::PickGeneratedKindSubType(plan, model::LayerYane, model::KindYaneFace,
                                                   e.CurKai.value());
        }));
        editor::DrawZumen(e);
    }
}

void LoadDoumaSize(editor::Editor& e) {
    const YanePalette& w = YaneWindow(e);
    // The load lambda may hold w by reference because it runs before ReloadYanePart returns. The
    // draw lambda is kept by the preview, so it captures nothing and works from its arguments.
    ReloadYanePart(
        e, EditorState::StateDouma,
        [&](RoofPartChoice& part) {
            // Lengths are rounded to whole units, while the slope below keeps its fraction: 454.6
            // is stored as 455, but a slope of 4.5 stays 4.5.
            part.douma.Height = platform::Round32(w.GetDoumaHigh());
            part.douma.Koubai = static_cast<float>(w.GetDoumaKoubai());
            part.douma.Width = platform::Round32(w.GetDoumaWidth());
        },
        [](planview::DrawContext& ctx, model::Point p, model::Point q, const RoofPartChoice& part) {
            ctx.painters->DrawDouma(ctx, p, q, part.douma, kYanePartWhite);
        });
}

void LoadEntotuSize(editor::Editor& e) {
    const YanePalette& w = YaneWindow(e);
    ReloadYanePart(
        e, EditorState::StateEntotu,
        [&](RoofPartChoice& part) {
            // The window's values are taken without asking IsAcceptable, unlike in the functions
            // that change stored records.
            part.entotu.Size = platform::Round32(w.GetEntotuSize());
            part.entotu.Height = platform::Round32(w.GetEntotuHeight());
        },
        [](planview::DrawContext& ctx, model::Point p, model::Point q, const RoofPartChoice& part) {
            ctx.painters->DrawEntotu(ctx, p, q, part.entotu, kYanePartWhite);
        });
}

void LoadRoofWindSize(editor::Editor& e) {
    const YanePalette& w = YaneWindow(e);
    ReloadYanePart(
        e, EditorState::StateRoofWindow,
        [&](RoofPartChoice& part) {
            // Only the shared choice for the next placement changes here; windows already in the
            // plan keep their size.
            part.window.Width = platform::Round32(w.GetRoofWindWidth());
            part.window.Height = platform::Round32(w.GetRoofWindHeight());
        },
        [](planview::DrawContext& ctx, model::Point p, model::Point q, const RoofPartChoice& part) {
            ctx.painters->DrawRoofWind(ctx, p, q, part.window, kYanePartWhite);
        });
}

void mnuNokiChange_Click(editor::Editor& e) {
    e.EditElement = SelectedYaneElement(e);
    if (!e.plan.elements.Holds(e.EditElement)) return;
    const model::PlanElement& el = e.plan.elements.At(e.EditElement);
    // An eaves base without a record shows the plan's defaults, which it gets when the change is applied.
    model::NokiBaseRecord r;
    if (e.plan.records.NokiBaseRecords.Holds(el.KindIndex)) {
        r = e.plan.records.NokiBaseRecords[el.KindIndex];
    } else {
        r.NokiHeight = model::GetKaiLevel(e.plan, el.SubTypeFloor());
        r.NokiKoubai = e.plan.BukkenData.Koubai;
        r.NokiNode = PlanNokiNode(e.plan);
    }
    YanePalette& w = YaneWindow(e);
    w.SetNokiHeight(r.NokiHeight);
    w.SetNokiKoubai(r.NokiKoubai);
    // NokiNode packs two values: its magnitude is the node and its sign is the make-roof flag. A
    // stored -3 shows as 3 with the flag off (0), and 3 shows as 3 with the flag on (-1). Zero
    // counts as on.
    w.SetNokiNode(std::abs(r.NokiNode));
    w.SetSuiheiNokiUra(r.SuiheiNokiUra);
    w.SetMakeYaneFlag(r.NokiNode >= 0 ? int16_t{-1} : int16_t{0});
    ShowYaneWindow(e);
    w.SetNokiChangeMode(true);
}

void CmdChangeYane(editor::Editor& e) {
    e.EditElement = SelectedYaneElement(e);
    if (!e.plan.elements.Holds(e.EditElement)) return;
    const model::PlanElement& el = e.plan.elements.At(e.EditElement);
    // On refusal EditElement is dropped again, so a later ApplyPendingYane finds nothing to
    // change.
    if (!e.plan.records.YaneFaceRecords.Holds(el.KindIndex)) {
        // A face without its record has no slope or height to change.
        e.EditElement = model::kNoElement;
        editor::TellRefusal(e, "屋根", platform::Error("the roof face has no record"));
        return;
    }
    const model::YaneFaceRecord& f = e.plan.records.YaneFaceRecords[el.KindIndex];
    YanePalette& w = YaneWindow(e);
    w.SetYaneChangeMode(true);
    // The record keeps its height relative to the floor's level, while the window shows the sum:
    // level 3000 and BaseHeight 200 appear as 3200. ChangeYaneInfo subtracts the level of the
    // current floor again, so the floor must not change in between.
    w.SetNokiHeight(model::GetKaiLevel(e.plan, e.CurKai) + f.BaseHeight);
    // The record holds rise per unit run and the window rise per ten, so 0.4 is shown as 4.
    w.SetNokiKoubai(static_cast<float>(f.Koubai * 10));
    w.SetSuiheiNokiUra(f.SuiheiNokiUra);
    ShowYaneWindow(e);
}

void ChangeNokiBaseInfo(editor::Editor& e) {
    if (e.EditElement == model::kNoElement) return;
    YanePalette& w = YaneWindow(e);
    // The refusal below covers both unacceptable values and an element that has since left the
    // plan.
    if (w.IsAcceptable() && e.plan.elements.Holds(e.EditElement)) {
        model::Plan& plan = e.plan;
        model::PlanElement& el = plan.elements.At(e.EditElement);
        // The record is created only now, when values are applied, so merely opening a base in the
        // window adds nothing to the plan.
        if (!plan.records.NokiBaseRecords.Holds(el.KindIndex)) {
            const model::RecordIndex r = model::NewNokiBaseRecord(plan);
            plan.records.NokiBaseRecords[r].Owner = e.EditElement;
            plan.elements.At(e.EditElement).KindIndex = r;
        }
        model::NokiBaseRecord& r = plan.records.NokiBaseRecords[plan.elements.At(e.EditElement).KindIndex];
        r.NokiHeight = platform::Round32(w.GetNokiHeight());
        r.NokiKoubai = static_cast<float>(w.GetNokiKoubai());
        const int32_t node = platform::Round32(w.GetNokinode());
        // The inverse of the unpacking in mnuNokiChange_Click: node 3 is stored as 3 with the flag
        // on and as -3 with it off.
        r.NokiNode = w.GetMakeYaneFlag() ? node : -node;
        r.SuiheiNokiUra = w.GetSuiheiNokiUra();
        model::BumpChangeStamp(plan, model::TagNokiBase);
        e.view.UndoPoint();
    } else {
        RefuseYaneValues(e);
    }
    w.SetNokiChangeMode(false);
}

void ChangeYaneInfo(editor::Editor& e) {
    if (e.EditElement == model::kNoElement) return;
    YanePalette& w = YaneWindow(e);
    if (w.IsAcceptable()) {
        model::Plan& plan = e.plan;
        // The element may have gone or its index may now name another kind, so the kind and the
        // record are checked before writing. If a check fails, nothing is written and no message
        // appears.
        if (plan.elements.Holds(e.EditElement) &&
            plan.elements.At(e.EditElement).Kind() == model::KindYaneFace &&
            plan.records.YaneFaceRecords.Holds(plan.elements.At(e.EditElement).KindIndex)) {
            const model::PlanElement& el = plan.elements.At(e.EditElement);
            model::YaneFaceRecord& r = plan.records.YaneFaceRecords[el.KindIndex];
            r.BaseHeight = platform::Round32(w.GetNokiHeight() - model::GetKaiLevel(plan, e.CurKai));
            r.Koubai = w.GetNokiKoubai() / 10;
            r.SuiheiNokiUra = w.GetSuiheiNokiUra();
            // The stored plane is derived from BaseHeight and Koubai, so it has to be recalculated
            // after both are set; otherwise heights read from it would still follow the old slope.
            CalcYaneFacePlane(plan, el.KindIndex, e.EditElement, el.Count);
            model::BumpChangeStamp(plan, model::TagYaneFaces);
            e.view.UndoPoint();
        }
    } else {
        RefuseYaneValues(e);
    }
    w.SetNokiChangeMode(false);
}

void ApplyPendingYane(editor::Editor& e) {
    if (e.EditElement == model::kNoElement) return;
    // The mode is read once, before either change runs, because those functions reset it in the
    // window. Clearing EditElement at the end makes a repeated call return at once.
    const int16_t mode = YanePaletteOf(e.windows).GetChangeMode();
    if (mode == 1) ChangeNokiBaseInfo(e);
    if (mode == 2) ChangeYaneInfo(e);
    e.EditElement = model::kNoElement;
}

}  // namespace roofs
