// A plan opened from any bytes and then edited by a fixed script on each floor: select all, rotate,
// mirror copy, room merge, delete, undo and redo; then saved and opened again. Whatever the file held,
// the script runs to its end and the saved plan opens.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "editor/commands/delete_selected.h"
#include "editor/commands/simple_commands.h"
#include "editor/editor.h"
#include "editor/palettes/recording_palettes.h"
#include "editor/plugins.h"
#include "editor/selection/selection.h"
#include "editor/selection/selection_clear.h"
#include "editor/transforms/mirror_rotate.h"
#include "elements/rooms/room_settings.h"
#include "elements/rooms/room_union.h"
#include "fuzz_harness.h"
#include "fuzz_support.h"
#include "model/app.h"
#include "model/floor_table.h"
#include "model/plan.h"
#include "model/plan_file/plan_file.h"
#include "model/sheet_row_store.h"
#include "model/undo_ring.h"
#include "planview/plan_painters.h"
#include "platform/canvas_recording.h"
#include "platform/check.h"
#include "platform/run_time_error.h"
#include "platform/settings_store.h"
#include "sheet/engine/sheet_services_impl.h"
#include "sheet/engine/undo_sheet_layers.h"
#include "shell/subsystems.h"

namespace fuzz_harness {

namespace {

// The plan window as far as the commands reach it: undo points go to the ring, the rest is dropped.
class ScriptView final : public editor::EditorView {
  public:
    // The callback is how a command's undo point reaches the ring; it is kept for the view's whole
    // life, so whatever it captures must outlive the view.
    explicit ScriptView(std::function<void()> undoPoint) : undoPoint_(std::move(undoPoint)) {}
    void DrawZumen() override {}
    void MarkDisplayChanged() override {}
    // Handed out by reference, so a command that assigns to it changes the level that later
    // commands read.
    int16_t& gDrawLevel() override { return drawLevel_; }
    void Refresh() override {}
    platform::Canvas& PlanCanvas() override { return canvas_; }
    planview::OverlayItems& Overlay() override { return overlay_; }
    planview::DrawContext& PlanContext() override { return context_; }
    // Sizes come from the caption's length alone, with no font involved: a length of 5 gives 500
    // by 200, and an empty caption gives width 0 but still height 200.
    void FitLabelToCaption(planview::OverlayLabel& label) override {
        label.Width = 100.0f * static_cast<float>(label.Caption.size());
        label.Height = 200.0f;
    }
    void ZoomToRect(model::Point, model::Point) override {}
    void SetAreaZoomButton(bool) override {}
    void SetStatusText(editor::StatusPanel, std::string_view) override {}
    void SetStatusToolTip(editor::StatusPanel, std::string_view) override {}
    void SetCanvasToolTip(std::string_view) override {}
    // Unlike most setters here this one is remembered, so code that reads the pointer, changes it
    // and puts it back gets its own value again.
    void SetPointer(editor::PointerShape shape) override { pointer_ = shape; }
    editor::PointerShape Pointer() const override { return pointer_; }
    void Beep() override {}
    void ShowPopupMenu(std::string_view) override {}
    void ClickMenuItem(std::string_view) override {}
    // Stays false whatever SetSnapToggleValue is given, so the script runs with the toggle off
    // throughout.
    bool SnapToggleValue() const override { return false; }
    void SetSnapToggleValue(bool) override {}
    void SetSnapToggleEnabled(bool) override {}
    void SetFloorCopyItemEnabled(model::FloorIndex, bool) override {}
    void SetMiniToolVisible(bool) override {}
    void ResetPalette(std::string_view) override {}
    void SelectSnapButton(int16_t) override {}
    void ClickToolbarButton(std::string_view) override {}
    void UndoPoint() override { undoPoint_(); }
    void NoUndoPoint() override {}

  private:
    std::function<void()> undoPoint_;
    int16_t drawLevel_ = 0;
    editor::PointerShape pointer_ = editor::PointerShape::Default;
    planview::OverlayItems overlay_;
    platform::RecordingCanvas canvas_;
    planview::NoPainters painters_;
    // Built from canvas_ and painters_, and members are initialised in the order they are
    // declared, so it has to stay below both.
    planview::DrawContext context_{canvas_, painters_};
};

class NoOperations final : public editor::OperationFactory {
  public:
    std::unique_ptr<editor::InputOperation> Create(editor::OperationClass, editor::Editor&) override {
        return nullptr;
    }
};

// Answers the angle question without a user: ShowModal accepts at once, and GetRad gives half of
// acos(-1), about 1.5708 radians or 90 degrees. An angle preset through SetKakudo is ignored.
class QuarterTurn final : public editor::AngleDialog {
  public:
    void SetKakudo(float) override {}
    bool ShowModal() override { return true; }
    float GetRad() const override { return static_cast<float>(std::acos(-1.0) / 2); }
};

// The width counts bytes, not characters: a kanji takes three bytes in UTF-8, so a label of two
// kanji measures 60 by 300.
class TenUnitsAChar final : public rooms::LabelMetrics {
  public:
    Size MeasureLabel(std::string_view label) override {
        return {10.0 * static_cast<double>(label.size()), 300};
    }
};

class NoQuantities final : public rooms::RoomQuantities {
  public:
    float CalcRoomJyousu(const model::Plan&, double, model::ElementIndex) override { return 0; }
    void UpdateRoomSekisan(model::Plan&, model::ElementIndex) override {}
};

}  // namespace

int PlanEditor(const uint8_t* data, size_t size) {
    model::App& app = fuzz_support::RunApp("editor-settings.ini");
    sheet::SheetEngineServices sheet;
    model::NoSheetRows rows;
    model::Plan plan;
    // Bytes that are refused as a plan are an ordinary outcome and end the run here; the script
    // needs a plan that opened.
    if (!model::ReadPlanBytes(app, plan, fuzz_support::Bytes(data, size), sheet, rows)) return 0;

    model::UndoRing ring;
    sheet::EngineUndoSheetLayers layers;
    model::InitUndoRing(ring, plan, layers);
    // Taken before any command runs, so that a refusal of the very first one already has a
    // snapshot to go back to.
    model::TakeUndoSnapshot(ring, plan, layers, rows);
    // The lambda holds ring, plan, layers and rows by reference; all four are declared above the
    // view and so are destroyed after it.
    ScriptView view([&] { model::TakeUndoSnapshot(ring, plan, layers, rows); });
    editor::RecordingSideWindows windows;
    NoOperations operations;
    // The rotation and the mirror copy repair each kind as the program's subsystems register it.
    editor::Plugins plugins;
    // Registration fills plugins before the windows and the editor are given it. The editor keeps
    // only a pointer, so plugins must live as long as e.
    shell::RegisterSubsystems(plugins);
    windows.UseRegistered(plugins);
    editor::Editor e(app, plan, view, windows, operations, sheet, rows);
    e.plugins = &plugins;
    rooms::RoomEnvSettings env;
    TenUnitsAChar metrics;
    NoQuantities quantities;
    rooms::RoomRefresh refresh{plan, env, metrics, quantities};
    rooms::RoomUnion merge{refresh, rows, nullptr};
    QuarterTurn turn;

    // A command whose arithmetic leaves 32 bits is refused as a whole, as the plan window's command
    // boundary does: the plan goes back to the last snapshot.
    auto command = [&](const std::function<void()>& run) {
        try {
            run();
        } catch (const platform::RunTimeError&) {
            // Restores at the current position rather than stepping back, so the history keeps its
            // place while the half-done edit goes. Only RunTimeError is turned into a refusal;
            // another exception type would leave the harness.
            model::RestoreUndoSnapshot(ring, plan, layers, rows, ring.UndoPosition);
        }
    };
    editor::cmdSelect(e);
    // The floors share one plan and one ring, so each floor starts from what the script left of
    // the floors before it.
    for (model::FloorIndex floor : model::kStoreys) {
        // Set before the commands, which are given the editor and no floor; only the room merge
        // takes the floor as an argument.
        e.CurKai = floor;
        command([&] { editor::mnuAllSelect_Click(e); });
        command([&] {
            // A refused command has changed nothing.
            platform::Discard(editor::CmdKaiten(e, turn), "refused as a whole");
        });
        command([&] {
            platform::Discard(editor::RevCopyToSide(e, editor::MirrorSide::Right), "refused as a whole");
        });
        command([&] {
            // The merge works through its own refresh object and not the editor, so the undo point
            // is taken here, and only when rooms were really united.
            if (rooms::UniteSelectedRooms(merge, floor, rooms::RoomEntry{1, "洋室", {}, {}}))
                view.UndoPoint();
        });
        // Selects afresh, since the commands in between, or a restore after a refusal, may have
        // left another selection for the delete to work on.
        command([&] { editor::mnuAllSelect_Click(e); });
        command([&] { editor::CmdDeleteSelected(e); });
        // Two steps back and one forward: where the history is long enough, the floor ends one
        // step before its newest snapshot, and the next floor edits from there.
        model::UndoStep(ring, plan, layers, rows);
        model::UndoStep(ring, plan, layers, rows);
        model::RedoStep(ring, plan, layers, rows);
        command([&] { editor::ClearAllSelect(e); });
    }

    const platform::Result<std::string> saved = model::MakePlanFileBytes(plan, sheet, rows);
    if (!saved) return 0;  // a plan past what the format holds is refused, not written
    model::Plan again;
    // Read into a fresh plan, so nothing left from the edited one can hide a gap in the saved
    // bytes.
    const platform::Result<model::PlanFileRead> reread =
        model::ReadPlanBytes(app, again, saved.value(), sheet, rows);
    // The error is asked for its message only when the read failed, as a successful result has
    // none to give.
    KEST_CHECK_MSG(reread.ok(), reread.ok() ? std::string() : reread.error().message);
    return 0;
}

}  // namespace fuzz_harness
