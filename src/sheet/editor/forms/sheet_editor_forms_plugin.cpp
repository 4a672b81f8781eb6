#include "sheet/editor/forms/sheet_editor_forms_plugin.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "editor/editor.h"
#include "elements/placed_parts/forms/bihin_pattern_editor.h"
#include "print/elevation_renderer.h"
#include "sheet/documents/forms/sensyu_form.h"
#include "sheet/editor/command_keys.h"
#include "sheet/editor/forms/cad_info_command.h"
#include "sheet/editor/forms/plan_print_command.h"
#include "sheet/editor/forms/site_plan_command.h"
#include "sheet/editor/sheet_modes.h"

namespace sheet_editor {

void RegisterForms(editor::Plugins& plugins, QWidget* owner) {
    plugins.Keep<SheetForms>().owner = owner;
    plugins.AddCommand(std::string(kPlanPrintKey), PlanPrint);
    plugins.AddCommand(keys::kMnuDebugCad_Click, mnuDebugCad_Click);
    plugins.AddCommand(std::string(kSikichiEditKey), SikichiEdit);
    // The pattern library edits a pattern in the window's fixture-figure mode, modally.
    plugins.Keep<fixtures::BihinPatternWindow>().edit =
        [&plugins](editor::Editor& e, const std::filesystem::path& folder, const std::string& fileName,
                   bool isNew, QWidget* owner) {
            std::unique_ptr<CADForm> form = MakeCADForm(plugins, e.app, e.plan);
            static_cast<void>(owner);  // the window is top-level over the plan window, as every sheet window
            if (!ChangeFormStyle(form->Window(), kModeBihinEdit)) return fixtures::BihinPatternEdit{};
            // A new pattern may start empty: nothing read is no failure.
            static_cast<void>(form->InitFile(folder.string() + "/", fileName, isNew));
            form->ShowModal();
            return fixtures::BihinPatternEdit{form->OK(), form->GetFileName()};
        };
}

std::unique_ptr<CADForm> MakeCADForm(editor::Plugins& plugins, model::App& app, model::Plan& plan) {
    auto form = std::make_unique<CADForm>(plugins, app, plan, plugins.Keep<SheetForms>().owner);
    // A top-level window of its own over the owner.
    form->setWindowFlag(Qt::Window, true);
    // The line-type panel's dialog, made for each opening: the close unloads it and its swatches.
    CADForm* owner = form.get();
    owner->Palette().dialogs.lineStyle = [owner](const PaletteDialogs::LineStyle& current) {
        sheet::SensyuForm dialog(owner);
        dialog.colourChooser = owner->hooks.colourChooser;
        dialog.SetColor(current.colour);
        dialog.SetSensyu(current.sensyu, current.width);
        dialog.exec();
        return std::optional<PaletteDialogs::LineStyle>(
            PaletteDialogs::LineStyle{dialog.GetColor(), dialog.GetSensyu(), dialog.GetWidth()});
    };
    // Esc stops the elevation render under way.
    owner->hooks.stopRendering = [&plugins] {
        if (print::ElevationRenderer* renderer = plugins.Lent<print::ElevationRenderer>())
            renderer->StopRendering();
    };
    return form;
}

}  // namespace sheet_editor
