/*
 * Joins the registry, the run state and the open plan into the inputs that the folder's drawing
 * functions take, building those inputs afresh for each call. Attach sets the registry and run,
 * Lend the plan and settings that come and go with a plan window, so the drawing methods test
 * their pointers first and do nothing while one they need is null.
 */
#include "print/print_figure_source.h"

#include "editor/plugins.h"
#include "planview/folder_texture_store.h"
#include "print/plan_output.h"

namespace print {

planview::DisplaySettings OutputDisplay(const model::EnvSettings& env,
                                        const planview::DisplaySettings& figure) {
    // Starting from the caller's copy keeps every switch not assigned below as the caller set it;
    // an assigned one takes the run's value, whatever the caller put there.
    planview::DisplaySettings d = figure;
    d.EnvDispYokaWhite = env.EnvDispYokaWhite;
    d.EnvDispTexture = env.EnvDispTexture;
    d.EnvDispYukamoyou = env.EnvDispYukamoyou != 0;
    d.EnvDispTatamimoyou = env.EnvDispTatamimoyou != 0;
    d.EnvTateguWhite = env.EnvTateguWhite;
    d.RoomNameBox = env.RoomNameBox;
    d.RoomNameBoxFrame = env.RoomNameBoxFrame;
    d.RoomNameBoxColor = env.RoomNameBoxColor;
    return d;
}

void PrintFigureSource::Attach(editor::Plugins* plugins, PrintRun* run) {
    plugins_ = plugins;
    run_ = run;
}

void PrintFigureSource::Lend(model::Plan* plan, const model::App* app) {
    plan_ = plan;
    app_ = app;
}

void PrintFigureSource::DrawHeimenToCanvas(platform::Canvas& target, int16_t floor, float ratio) {
    if (plugins_ == nullptr || run_ == nullptr || plan_ == nullptr || app_ == nullptr) return;
    planview::DrawContext ctx(target, plugins_->PlanPainters(*app_));
    // The context gets only a pointer to this local store, so it must live until DrawHeimen has
    // returned.
    planview::FolderTextureStore textures(plan_->textures, app_->programFolder, app_->textFolder);
    const sheet::FigureSettings& figures = run_->FigureSettings;
    ctx.kinds = &plugins_->Painters();
    // Nothing here measures the target: the run's zoom must already fit its current scale when
    // this is called.
    ctx.ZoomX = figures.ZoomX;
    ctx.ZoomY = figures.ZoomY;
    ctx.KabeWidth = app_->heimen.KabeWidth;
    ctx.TateguWidthModify = app_->heimen.TateguWidthModify;
    ctx.display = OutputDisplay(app_->env, figureDisplay);
    ctx.textures = &textures;
    ctx.prompt = &app_->prompt;
    DrawHeimen(ctx, {*plan_, plugins_->RedrawServices(*app_), *run_}, floor, ratio);
}

void CalcRitumenExtentsOf(editor::Plugins& plugins, model::Plan& plan, const model::App* app) {
    ElevationInputs in{plan, plugins.Keep<PrintRun>(), plugins.Keep<ElevationPictures>(),
                       plugins.Lent<ElevationRenderer>(), app != nullptr ? &app->settings : nullptr};
    CalcRitumenExtents(in);
}

ElevationRenderer* PrintFigureSource::Renderer() const {
    return plugins_ != nullptr ? plugins_->Lent<ElevationRenderer>() : nullptr;
}

bool PrintFigureSource::PrepareRitumenViews() {
    if (plugins_ == nullptr || run_ == nullptr || plan_ == nullptr) return false;
    // Unlike the floor plan, the elevations go on without the lent settings; a null pointer is
    // handed over in their place.
    ElevationInputs in{*plan_, *run_, plugins_->Keep<ElevationPictures>(), Renderer(),
                       app_ != nullptr ? &app_->settings : nullptr};
    // The qualifier reaches the free function; the bare name would find this method.
    return print::PrepareRitumenViews(in);
}

void PrintFigureSource::DrawRitumenToCanvas(platform::Canvas& target, int16_t side) {
    if (plugins_ == nullptr || run_ == nullptr || plan_ == nullptr) return;
    ElevationInputs in{*plan_, *run_, plugins_->Keep<ElevationPictures>(), Renderer(),
                       app_ != nullptr ? &app_->settings : nullptr};
    print::DrawRitumenToCanvas(in, target, side);
}

}  // namespace print
