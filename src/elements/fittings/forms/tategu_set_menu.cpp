/*
 * Runs the fitting attribute dialog as a named command and brings the plan's fitting labels up to
 * date afterwards. The label choice travels through the settings store, not through the dialog
 * object: it is read before the dialog is made and again after it has closed. Relabelling and
 * redrawing follow only when the dialog was committed and the two values differ. Registration
 * keeps the owner window in a place that the command's closure refers to.
 */
#include "elements/fittings/forms/tategu_set_menu.h"

#include <QPointer>

#include "editor/editor.h"
#include "editor/services/fitting_labels.h"
#include "model/element_chain.h"
#include "model/floor_levels.h"
#include "platform/numbers.h"
#include "summary/engine_db.h"

namespace fittings {
namespace {

struct TateguSetPlace {
    bool registered = false;
    QPointer<QWidget> owner;
};

int16_t StoredKosyou(const editor::Editor& e) {
    const std::string value = e.app.settings.Get(kKosyouApp, kKosyouSection, kKosyouKey, "0");
    return static_cast<int16_t>(platform::ParseNumberOr(value.c_str(), 0));
}

}  // namespace

void mnuTateguProp_Click(editor::Editor& e,
                         const std::function<std::unique_ptr<TateguSetDlg>()>& makeDialog) {
    const int16_t before = StoredKosyou(e);
    bool cancelled = true;
    {
        // The inner block destroys the dialog, and with it the work copy it holds, before the
        // settings are read again and the plan is changed.
        std::unique_ptr<TateguSetDlg> dialog = makeDialog();
        if (!dialog->OpenStatus()) {
            e.app.prompt.Message("建具属性を開けませんでした。\r" + dialog->OpenStatus().error().message,
                                 platform::PromptIcon::Error);
            return;
        }
        dialog->exec();
        cancelled = dialog->Cancel();
    }
    if (cancelled) return;
    const int16_t after = StoredKosyou(e);
    if (after == before) return;
    for (model::FloorIndex floor : model::kStoreys)
        for (model::ElementIndex f : model::LayerElements(e.plan, model::KaiToTateguLayer(floor)))
            if (model::ElementAt(e.plan, f).Kind() == model::KindTategu)
                e.services.fittings->UpdateTateguKosyou(e, f, after == 0);
    editor::DrawZumen(e);
}

void RegisterTateguSetDlg(editor::Plugins& plugins, QWidget* owner) {
    TateguSetPlace& place = plugins.Keep<TateguSetPlace>();
    place.owner = owner;
    // A further call on a registered place only replaces the owner, so the command is not added
    // twice; the closure reads the owner when it runs.
    if (place.registered) return;
    place.registered = true;
    plugins.AddCommand(std::string(kTateguZokusei), [&place](editor::Editor& e) {
        summary::EngineDatabase* engine = e.plugins->Lent<summary::EngineDatabase>();
        if (engine == nullptr) return;
        mnuTateguProp_Click(e, [&e, engine, &place] {
            TateguSetContext context{engine->EngineDbPath, e.app.programFolder, e.app.dataFolder,
                                     e.app.settings,       e.app.prompt,        {}};
            return std::make_unique<TateguSetDlg>(std::move(context), place.owner);
        });
    });
}

}  // namespace fittings
