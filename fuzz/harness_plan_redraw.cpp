// A plan opened from any bytes and drawn as the plan window draws it: every floor fitted into the
// canvas and drawn in the plan, reference and roof views with the display switches on, through the
// painters and redraw passes every subsystem registers. Drawing may build the symbols of fixtures and
// parts on first use, and nothing else: once they are built, the plan saves to the same bytes after
// the redraw as before it.
#include <QSize>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "editor/plugins.h"
#include "elements/placed_parts/bihin_symbols.h"
#include "fuzz_harness.h"
#include "fuzz_support.h"
#include "model/app.h"
#include "model/element_chain.h"
#include "model/floor_table.h"
#include "model/plan.h"
#include "model/plan_file/plan_file.h"
#include "model/records/bihin_table.h"
#include "model/sheet_row_store.h"
#include "planview/folder_texture_store.h"
#include "planview/plan_redraw.h"
#include "planview/plan_screen.h"
#include "planview/view_zoom.h"
#include "platform/canvas.h"
#include "platform/canvas_recording.h"
#include "platform/check.h"
#include "platform/run_time_error.h"
#include "platform/settings_store.h"
#include "sheet/engine/sheet_services_impl.h"

namespace fuzz_harness {

namespace {

// The symbols the redraw builds on first use, built ahead: those of the catalogue fixtures and the
// placed parts of every layer.
void BuildSymbols(model::Plan& plan, const model::App& app) {
    for (int layer = 0; layer < model::kLayerHeadCount; ++layer) {
        for (const model::ElementIndex e : model::LayerElements(plan, model::LayerIndex{int16_t(layer)})) {
            const model::PlanElement& el = plan.elements.At(e);
            if (el.Kind() == model::KindBihin && el.SubType >= model::kFirstCatalogueBihinCode) {
                const int16_t index = model::FindBihinByCode(plan, el.SubType);
                if (index < 0) continue;
                model::BihinRecord& r = plan.bihin.BihinTable[static_cast<size_t>(index)];
                if (r.Kind == model::BihinKindText) continue;
                fixtures::SymbolExtent extent;
                fixtures::GetBihinSymbol(plan, app, r, extent);
            } else if (el.Kind() == model::KindGaikouPart &&
                       plan.records.GaikouPartRecords.Holds(el.KindIndex)) {
                fixtures::GetGaikouPartSymbol(plan, app, plan.records.GaikouPartRecords[el.KindIndex]);
            }
        }
    }
}

// The fit asks the window for its redraw; here that is the plain redraw of the request.
class FitHost final : public planview::ScreenHost {
  public:
    FitHost(planview::PlanScreen& screen, const model::Plan& plan, const model::EnvSettings& env,
            planview::RedrawServices& services)
        : screen_(screen), plan_(plan), env_(env), services_(services) {
        screen.host = this;
    }
    planview::RedrawRequest request;
    void DrawZumen() override { planview::DrawZumen(screen_, plan_, env_, request, services_); }
    void ShowScrollValues() override {}
    void SetZoomButtons(bool, bool) override {}
    void MoveControls(model::Point, model::Point) override {}

  private:
    planview::PlanScreen& screen_;
    const model::Plan& plan_;
    const model::EnvSettings& env_;
    planview::RedrawServices& services_;
};

// Each view with every switch that adds something to it.
planview::RedrawRequest Request(planview::LayerProgramme programme, model::FloorIndex floor, int variant) {
    planview::RedrawRequest r;
    r.programme = programme;
    r.floor = floor;
    r.gDispSunpouFlag = true;
    r.HojyoSnapOn = variant == 1;
    r.ExteriorParts = variant == 1;
    r.ExteriorArea = programme == planview::LayerProgramme::Reference;
    r.KabeAttr = programme == planview::LayerProgramme::Reference;
    r.HojyoSelect = programme == planview::LayerProgramme::Reference && variant == 1;
    return r;
}

// False when the redraw was refused: its arithmetic left 32 bits, and the plan window's command
// boundary puts the plan back as it was before the command.
bool RedrawEveryFloor(model::Plan& plan, model::App& app) {
    fuzz_support::PlanPlugins lent(plan, app);
    editor::Plugins& plugins = lent.plugins;

    platform::NullDevice device(QSize(1000, 760), platform::DeviceKind::Picture, 96.0);
    platform::Canvas canvas(device);
    canvas.Scale(0, 0, 1000 * 27.0f, 760 * 27.0f);
    planview::PlanScreen screen(canvas, plugins.PlanPainters(app));
    planview::FolderTextureStore textures(plan.textures, app.programFolder, app.textFolder);
    screen.ctx.kinds = &plugins.Painters();
    screen.ctx.textures = &textures;
    screen.ctx.prompt = &app.prompt;
    planview::RedrawServices& services = plugins.RedrawServices(app);
    FitHost host(screen, plan, app.env, services);
    bool drawn = true;
    try {
        for (const model::FloorIndex floor : model::kStoreys) {
            lent.floor = floor;
            host.request = Request(planview::LayerProgramme::Plan, floor, 0);
            planview::CmdDispFit(screen, plan, {floor, planview::FitLayers::PlanLayers, false}, services);
            for (const auto programme : {planview::LayerProgramme::Plan, planview::LayerProgramme::Reference,
                                         planview::LayerProgramme::Roof})
                for (int variant = 0; variant < 2; ++variant)
                    planview::DrawZumen(screen, plan, app.env, Request(programme, floor, variant), services);
        }
    } catch (const platform::RunTimeError&) {
        drawn = false;
    }
    return drawn;
}

std::string RedrawDifference(const std::string& a, const std::string& b) {
    const auto [at, other] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    return "the redraw changed the saved plan from offset " + std::to_string(at - a.begin()) + " (" +
           std::to_string(a.size()) + " and " + std::to_string(b.size()) + " bytes)";
}

}  // namespace

int PlanRedraw(const uint8_t* data, size_t size) {
    fuzz_support::EnsureGuiApplication();
    model::App& app = fuzz_support::RunApp("redraw-settings.ini");
    sheet::SheetEngineServices sheet;
    model::NoSheetRows rows;
    model::Plan plan;
    if (!model::ReadPlanBytes(app, plan, fuzz_support::Bytes(data, size), sheet, rows)) return 0;
    try {
        BuildSymbols(plan, app);
    } catch (const platform::RunTimeError&) {
        return 0;  // refused as the redraw that builds them would be
    }
    const platform::Result<std::string> before = model::MakePlanFileBytes(plan, sheet, rows);
    if (!before) return 0;  // a plan past what the format holds is refused, not written
    if (!RedrawEveryFloor(plan, app)) return 0;
    const platform::Result<std::string> after = model::MakePlanFileBytes(plan, sheet, rows);
    KEST_CHECK_MSG(after.ok(), after.ok() ? std::string() : after.error().message);
    KEST_CHECK_MSG(after.value() == before.value(), RedrawDifference(before.value(), after.value()));
    return 0;
}

}  // namespace fuzz_harness
