/*
 * Ties the room code to one plan window. RoomWindowWork builds the label metrics and quantities,
 * hands them to the refresh, and gives the refresh to the services and steps; AttachedRoomWindow
 * lends the whole to the editor and registry and takes it back at its end. Estimation rows are
 * written through FormulaRoomQuantities, room by room or, between BeginSekisanBatch and
 * EndSekisanBatch, in one batch.
 */
#include "elements/rooms/room_window_work.h"

#include <optional>

#include "editor/commands/command_boundary.h"
#include "editor/plugins.h"
#include "editor/selection/selection_clear.h"
#include "editor/services/plan_image_export.h"
#include "elements/rooms/engine_room_sheet_rows.h"
#include "elements/rooms/room_sekisan.h"
#include "elements/rooms/room_sekisan_batch.h"
#include "elements/rooms/room_union.h"
#include "elements/rooms/rooms_log.h"
#include "planview/label_font.h"
#include "planview/tatami.h"
#include "platform/canvas_state.h"
#include "platform/log.h"
#include "summary/catalogue_lookups.h"
#include "summary/engine_db.h"
#include "summary/sheet_row_owners.h"

namespace rooms {

CanvasLabelMetrics::Size CanvasLabelMetrics::MeasureLabel(std::string_view labelText) {
    // Applying the label's font changes the canvas, so its state is kept for the length of the
    // measurement and put back on return.
    platform::CanvasState keep(canvas_);
    const planview::LabelFont label = planview::ApplyTargetLabelFont(canvas_, labelText);
    return {canvas_.TextWidth(label.plainText), canvas_.TextHeight(label.plainText)};
}

// A result of 0 stands for no count, both without a formula and when its evaluation fails.
float FormulaRoomQuantities::CalcRoomJyousu(const model::Plan& plan, double area,
                                            model::ElementIndex element) {
    if (e_.jyousuFormula == nullptr) return 0.0f;
    // A formula that cannot be evaluated hides the count, as one that does not parse does.
    const platform::Result<float> jyousu =
        planview::CalcRoomJyousu({e_.jyousuFormula->tables, values_, state_}, plan, area, element);
    return jyousu ? jyousu.value() : 0.0f;
}

// The batch keeps a reference to rows, so rows must be declared first: it is then built before the
// batch and destroyed after it.
struct FormulaRoomQuantities::SekisanBatch {
    SekisanBatch(summary::EngineDatabase& engine, platform::SqliteDb& db) : rows(engine), batch(db, rows) {}
    EngineRoomSheetRows rows;
    RoomSheetRowsBatch batch;
};

// values_ is built on state_, which the class therefore declares before it.
FormulaRoomQuantities::FormulaRoomQuantities(editor::Editor& e)
    : e_(e), values_(e.plan, e.app.settings, state_) {}

// Defined here because the unique_ptr needs the complete SekisanBatch to delete it.
FormulaRoomQuantities::~FormulaRoomQuantities() = default;

// An open batch takes the rows; otherwise a writer is made for this one room. Without an engine
// sheetRows stays null and the quantities are stored without rows. A failure is logged only, so
// the caller's refresh goes on.
void FormulaRoomQuantities::UpdateRoomSekisan(model::Plan& plan, model::ElementIndex element) {
    summary::EngineDatabase* engine = e_.plugins->Lent<summary::EngineDatabase>();
    std::optional<EngineRoomSheetRows> rows;
    if (engine != nullptr && batch_ == nullptr) rows.emplace(*engine);
    RoomSheetRows* sheetRows = nullptr;
    if (batch_ != nullptr)
        sheetRows = &batch_->batch;
    else if (rows)
        sheetRows = &*rows;
    const SekisanInputs in{e_.app.heimen.KabeHalfWidth, GetKetujoThreshold(e_.app.settings), sheetRows};
    if (const platform::Status s = rooms::UpdateRoomSekisan(plan, element, in); !s)
        platform::LogRefusal(LogCategory(), "room quantities", s.error());
}

void FormulaRoomQuantities::BeginSekisanBatch() {
    // Batches do not nest: a second Begin keeps the open batch, and the first End closes it.
    if (batch_ != nullptr) return;
    summary::EngineDatabase* engine = e_.plugins->Lent<summary::EngineDatabase>();
    if (engine == nullptr) return;
    const platform::Result<platform::SqliteDb*> db = summary::MainConnectionOf(*engine);
    // Without a connection batch_ stays null, and each room is written singly as outside a batch.
    if (db) batch_ = std::make_unique<SekisanBatch>(*engine, *db.value());
}

void FormulaRoomQuantities::EndSekisanBatch(model::Plan& plan) {
    if (batch_ == nullptr) return;
    // Finish has to run before the reset, because it commits and, on failure, unmarks the rooms in
    // this plan.
    const platform::Status s = batch_->batch.Finish(plan);
    batch_.reset();
    if (!s) platform::LogRefusal(LogCategory(), "room quantities", s.error());
}

void EditorRoomSteps::UndoPoint() {
    e_.view.UndoPoint();
}

void EditorRoomSteps::DrawZumen() {
    editor::DrawZumen(e_);
}

void EditorRoomSteps::ClearAllSelect() {
    editor::ClearAllSelect(e_);
}

// A missing engine or an unknown entry is refused before the plan is touched.
void EditorRoomSteps::CmdRoomConnectSub(int16_t heyaId, const std::string& name) {
    summary::EngineDatabase* engine = e_.plugins->Lent<summary::EngineDatabase>();
    rooms::RoomEntry entry{heyaId, name, {}, {}};
    platform::Status status = engine != nullptr ? summary::GetHeyaListInfo(*engine, heyaId, entry.info)
                                                : platform::Status(platform::Error{"no engine database"});
    if (status) {
        platform::Result<std::string> picture = summary::GetHeyaImageName(*engine, heyaId);
        // A failed picture lookup is no refusal: the name stays empty and MakeRoom then loads no
        // texture.
        if (picture) entry.texture = picture.value();
    }
    rooms::RoomUnion u{refresh_, e_.rows, e_.view.PlanContext().textures};
    if (status) {
        const platform::Result<std::vector<model::ElementIndex>> made =
            rooms::UniteSelectedRooms(u, e_.CurKai, entry);
        if (!made) status = made.error();
    }
    editor::RefuseIfFailed(e_, "部屋の結合", status);
}

// Members are built in the order the struct declares them. The refresh takes env, metrics and
// quantities, and services and steps take the refresh, so moving a declaration could hand out a
// member that is not yet built.
RoomWindowWork::RoomWindowWork(editor::Editor& e)
    : editor(e),
      env(RoomEnvOf(e.app.env)),
      metrics(e.view.PlanCanvas()),
      quantities(e),
      refresh{e.plan, env, metrics, quantities},
      services(refresh, e.rows),
      steps(e, refresh) {
    if (const editor::LinkSettings* link = e.plugins->Lent<editor::LinkSettings>())
        env.LinkOutputPath = link->LinkOutputPath;
}

namespace {

// The work lent while the window lives.
class AttachedRoomWindow {
  public:
    // The lent pointers lead into work_, so this object must stay at its address; copying is
    // deleted for that reason.
    explicit AttachedRoomWindow(editor::Editor& e) : e_(e), work_(e) {
        e.roomServices = &work_.services;
        e.plugins->Lend<RoomWindowWork>(&work_);
        e.plugins->Lend<PlanWindowSteps>(&work_.steps);
    }
    // Runs before work_ is destroyed, so the registry is left with no pointer into it. The
    // editor's services are reset only if they are still these, which leaves a later replacement
    // alone.
    ~AttachedRoomWindow() {
        e_.plugins->Lend<PlanWindowSteps>(nullptr);
        e_.plugins->Lend<RoomWindowWork>(nullptr);
        if (e_.roomServices == &work_.services) e_.roomServices = &editor::NoRoomServices();
    }
    AttachedRoomWindow(const AttachedRoomWindow&) = delete;
    AttachedRoomWindow& operator=(const AttachedRoomWindow&) = delete;

  private:
    editor::Editor& e_;
    RoomWindowWork work_;
};

}  // namespace

std::shared_ptr<void> AttachRoomWindow(editor::Editor& e) {
    // The shared pointer to void still runs the AttachedRoomWindow destructor, so releasing it
    // ends the loans.
    return std::make_shared<AttachedRoomWindow>(e);
}

RoomWindowWork* RoomWorkOf(const editor::Plugins& plugins) {
    return plugins.Lent<RoomWindowWork>();
}

}  // namespace rooms
