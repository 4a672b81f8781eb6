/*
 * Connects the roof functions to the editor. Register hands over the roof inputs, puts
 * RoofTransforms and RoofPainters in front of the services and painters already there, and binds
 * the command keys to plain functions taking the editor. PlanRoofInputs holds no state of its own:
 * its members pass on to the free functions of this namespace or to the roof palette found through
 * the editor's windows. Everything that must outlive Register is kept by the plugins object.
 */
#include "elements/roofs/roofs_plugin.h"

#include <QLoggingCategory>
#include <memory>
#include <string_view>
#include <utility>

#include "editor/command_keys.h"
#include "editor/editor.h"
#include "editor/editor_log.h"
#include "editor/services/roof_inputs.h"
#include "elements/roofs/command_keys.h"
#include "elements/roofs/recording_yane_palette.h"
#include "elements/roofs/roof_commands.h"
#include "elements/roofs/roof_editor_commands.h"
#include "elements/roofs/roof_face_plane.h"
#include "elements/roofs/roof_kind_rows.h"
#include "elements/roofs/roof_part_echo.h"
#include "elements/roofs/roof_presses.h"
#include "elements/roofs/roof_shape_inputs.h"
#include "elements/roofs/roof_symbols.h"
#include "elements/roofs/yane_palette.h"
#include "model/element_store.h"
#include "model/plan.h"

namespace roofs {

void PlanRoofInputs::MakeYaneOneFace(editor::Editor& e, const editor::YaneOneFace& face) {
    YaneOneFaceInput in;
    in.floor = face.floor;
    in.points = face.outline;
    in.eavesHeight = face.eavesHeight;
    in.slope = face.slope;
    in.soffit = face.levelSoffit;
    in.first = face.slopeStart;
    in.second = face.slopeEnd;
    const platform::Result<model::ElementIndex> made = roofs::MakeYaneOneFace(e.plan, in);
    // The caller learns nothing of a refusal: the function returns void and the reason goes only
    // to the editor's log.
    if (!made.ok()) qCWarning(editor::LogCategory()) << "roof face not made:" << made.error().message.c_str();
}

model::ElementIndex PlanRoofInputs::FindYaneFaceAt(const editor::Editor& e, model::Point p,
                                                   model::FloorIndex floor) {
    // Here and in the members below, roofs:: selects the free function; the bare name would mean
    // the member itself.
    return roofs::FindYaneFaceAt(e.plan, p, floor);
}

void PlanRoofInputs::ApplyPendingYane(editor::Editor& e) {
    roofs::ApplyPendingYane(e);
}

void PlanRoofInputs::mnuNokiChange_Click(editor::Editor& e) {
    roofs::mnuNokiChange_Click(e);
}

void PlanRoofInputs::CmdChangeYane(editor::Editor& e) {
    roofs::CmdChangeYane(e);
}

// The roof states whose palette holds values of the floor.
void PlanRoofInputs::RereadFloorValues(editor::Editor& e) {
    using enum editor::EditorState;
    // The states are listed by hand, so a further roof state whose palette shows floor values has
    // to be added here, or its palette keeps the values of the previous floor. In other states the
    // palette is left alone.
    const editor::EditorState s = e.CurState;
    if (s == StateEntotu || s == StateNokiBox || s == StateNokiPolygon || s == StateYaneBox ||
        s == StateYanePolygon)
        YanePaletteOf(e.windows).ChangeKai();
}

void PlanRoofInputs::EndNokiChange(editor::Editor& e) {
    YanePaletteOf(e.windows).SetNokiChangeMode(false);
}

void RoofTransforms::CalcYaneFacePlane(model::Plan& plan, model::ElementIndex face) {
    // Both the element and its record are checked before use, so an index that names no element,
    // or an element without a roof-face record, leaves the plan untouched.
    if (!plan.elements.Holds(face)) return;
    const model::PlanElement& e = plan.elements.At(face);
    if (!plan.records.YaneFaceRecords.Holds(e.KindIndex)) return;
    roofs::CalcYaneFacePlane(plan, e.KindIndex, face, e.Count);
}

void Register(editor::Plugins& plugins) {
    AddRoofKindRows(plugins);
    plugins.Services().roofs = &plugins.Keep<PlanRoofInputs>();
    // This must be read before the Lend below: RoofTransforms passes the calls it does not handle
    // to the services lent so far, and read afterwards it would get itself and recurse.
    editor::TransformServices* inner = plugins.Lent<editor::TransformServices>();
    // What is kept is an empty pointer, filled on the next line, because RoofTransforms cannot be
    // built without its inner object. Lend receives only the raw pointer, so the kept one has to
    // own the object.
    auto& transforms = plugins.Keep<std::unique_ptr<RoofTransforms>>();
    // With no services lent earlier, the shared do-nothing object stands in, since the inner
    // reference cannot be null.
    transforms = std::make_unique<RoofTransforms>(inner != nullptr ? *inner : editor::NoTransformServices());
    plugins.Lend<editor::TransformServices>(transforms.get());
    plugins.AddPlanPainters([](planview::PlanPainters& inner, const model::App&) {
        return std::make_unique<RoofPainters>(inner);
    });
    plugins.AddCommand(editor::keys::kRemakeAllYane, [](editor::Editor& e) { roofs::RemakeAllYane(e); });
    AddRecordingYanePalette(plugins);
    AddRoofShapeInputs(plugins);
    AddRoofPresses(plugins);
    AddRoofPartEchoes(plugins);
    // The toolbar's roof key, the roof window's buttons and its size boxes.
    using Step = void (*)(editor::Editor&);
    // The table lives only until Register returns; each command copies its function pointer, so no
    // closure refers back to it.
    const std::pair<std::string_view, Step> commands[] = {
        {editor::keys::kInputYane, CmdInputYane},
        {keys::kCmdYaneSelect, CmdYaneSelect},
        {keys::kCmdInputNokiBox, CmdInputNokiBox},
        {keys::kCmdInputNokiPolygon, CmdInputNokiPolygon},
        {keys::kCmdYaneBox, CmdYaneBox},
        {keys::kCmdYanePolygon, CmdYanePolygon},
        {keys::kCmdNokiSet, CmdNokiSet},
        {keys::kCmdDoumaInput, CmdDoumaInput},
        {keys::kCmdEntotuInput, CmdEntotuInput},
        {keys::kCmdRoofWindowInput, CmdRoofWindowInput},
        {keys::kCmdYaneYosemune, CmdYaneYosemune},
        {keys::kCmdAutoNokiToNoki, CmdAutoNokiToNoki},
        {keys::kLoadDoumaSize, LoadDoumaSize},
        {keys::kLoadEntotuSize, LoadEntotuSize},
        {keys::kLoadRoofWindSize, LoadRoofWindSize},
        {keys::kMnuNokiChange_Click, roofs::mnuNokiChange_Click},
    };
    // clang 14 (the fuzz build) captures no structured binding.
    for (const auto& command : commands)
        plugins.AddCommand(command.first, [step = command.second](editor::Editor& e) { step(e); });
}

}  // namespace roofs
