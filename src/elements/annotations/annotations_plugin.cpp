/*
 * Connects dimensions, texts and auxiliary lines to the editor by filling its registries with
 * painters, redraw services, presses, echoes, commands and recording palettes. Services that may
 * already have a provider are wrapped: the present one is read first, given to the annotations'
 * object as its fallback, and only then replaced. Objects that the editor goes on pointing to are
 * held by plugins.Keep rather than by this function, which leaves nothing of its own behind.
 */
#include "elements/annotations/annotations_plugin.h"

#include <memory>

#include "editor/command_keys.h"
#include "editor/plugins.h"
#include "editor/services/auxiliary_snapping.h"
#include "editor/services/room_hits.h"
#include "editor/services/text_inputs.h"
#include "elements/annotations/annotation_kind_rows.h"
#include "elements/annotations/annotation_operations.h"
#include "elements/annotations/annotation_painters.h"
#include "elements/annotations/annotation_redraw.h"
#include "elements/annotations/hojyo_commands.h"
#include "elements/annotations/hojyo_echo.h"
#include "elements/annotations/hojyo_handles.h"
#include "elements/annotations/hojyo_press.h"
#include "elements/annotations/hojyo_run.h"
#include "elements/annotations/hojyo_snapping.h"
#include "elements/annotations/hojyo_transforms.h"
#include "elements/annotations/plan_texts.h"
#include "elements/annotations/recording_hojyo_palette.h"
#include "elements/annotations/recording_line_palette.h"
#include "elements/annotations/recording_text_palette.h"
#include "elements/annotations/room_name_hit.h"
#include "elements/annotations/sunpou_value.h"
#include "elements/annotations/text_command.h"

namespace annotations {

void Register(editor::Plugins& plugins) {
    AddAnnotationKindRows(plugins);
    // The painter layer holds both arguments by reference, so the inner painters and the app must
    // outlive it. The same goes for the redraw layer below.
    plugins.AddPlanPainters([](planview::PlanPainters& inner, const model::App& app) {
        return std::make_unique<AnnotationPainters>(inner, app);
    });
    plugins.AddRedrawServices([](planview::RedrawServices& inner, const model::App& app) {
        return std::make_unique<AnnotationRedraw>(inner, app);
    });
    // The label hit is the annotations'; the rest of the rooms' answers stay theirs, so the rooms
    // register first.
    AnnotationRoomHits& hits = plugins.Keep<AnnotationRoomHits>();
    // The present room service must be read before the next line replaces it. In the other order
    // the hits would be attached to themselves and the rooms' own answers would be lost.
    hits.Attach(plugins.Services().rooms);
    plugins.Services().rooms = &hits;

    plugins.Services().texts = &plugins.Keep<PlanTexts>();
    for (const editor::PressArm& arm : TextPresses()) plugins.AddPress(arm);
    plugins.AddCommand(editor::keys::kText, CmdInputText);
    plugins.AddCommand(editor::keys::kChangeSunpouValue, CmdChangeSunpouValue);
    // The text palette's recording one answers the run's text style.
    plugins.AddRecordingPalette(
        {editor::SideWindow::TextSelectForm, [](const editor::RecordingPaletteContext& context) {
             auto palette =
                 std::make_unique<RecordingTextPalette>(editor::SideWindow::TextSelectForm, context.log);
             // Only this palette takes the context's env besides the log; it is set before the
             // palette is handed over, so the first question about the text style already finds
             // it.
             palette->env = context.env;
             return palette;
         }});
    plugins.AddRecordingPalette(
        {editor::SideWindow::LineSelectForm, [](const editor::RecordingPaletteContext& context) {
             return std::make_unique<RecordingLinePalette>(editor::SideWindow::LineSelectForm, context.log);
         }});

    // The auxiliary lines: their states' presses and echoes, the snap toggle kept in their run state.
    PlanHojyoSnapping& snapping = plugins.Keep<PlanHojyoSnapping>();
    // The toggle lives in the kept HojyoRun, so the snapping object has to be attached to it
    // before it is published as the hojyo service.
    snapping.Attach(&plugins.Keep<HojyoRun>());
    plugins.Services().hojyo = &snapping;
    for (const editor::PressArm& arm : HojyoPresses()) plugins.AddPress(arm);
    for (const editor::MoveEcho& echo : HojyoEchoes()) plugins.AddEcho(echo);
    AddHojyoHandles(plugins);
    // Selecting, two-point input and offset input are all left through the same handler, so a new
    // auxiliary-line state needs its entry here to be cancellable in the same way.
    for (const editor::EditorState state :
         {editor::EditorState::StateHojyoSelect, editor::EditorState::StateHojyoInput,
          editor::EditorState::StateHojyoOffset})
        plugins.AddCancel({state, LeaveHojyoState});
    plugins.AddCommand(editor::keys::kHojyosen, CmdHojyoInput2);
    plugins.AddCommand(editor::keys::kClearHojyoSelect, CmdClearHojyoSelect);
    plugins.AddRecordingPalette(
        {editor::SideWindow::HojyoForm, [](const editor::RecordingPaletteContext& context) {
             return std::make_unique<RecordingHojyoPalette>(editor::SideWindow::HojyoForm, context.log);
         }});
    editor::TransformServices* inner = plugins.Lent<editor::TransformServices>();
    // HojyoTransforms takes its fallback in the constructor, so what is kept is a pointer, filled
    // on the next line. With no service lent so far, the fallback is NoTransformServices, and the
    // reference is always bound.
    auto& transforms = plugins.Keep<std::unique_ptr<HojyoTransforms>>();
    transforms = std::make_unique<HojyoTransforms>(inner != nullptr ? *inner : editor::NoTransformServices());
    plugins.Lend<editor::TransformServices>(transforms.get());

    // The program's factory asks the annotations first and hands every other class to the one lent before.
    AnnotationOperations& operations = plugins.Keep<AnnotationOperations>();
    // Lent is asked before Lend for the same reason as with the rooms: afterwards it could answer
    // with this very object.
    operations.Attach(plugins.Lent<editor::OperationFactory>());
    plugins.Lend<editor::OperationFactory>(&operations);
}

}  // namespace annotations
