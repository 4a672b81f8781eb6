#include "shell/plugged_commands.h"

#include "editor/plugins.h"

namespace shell {
namespace {

constexpr PluggedCommand kPluggedCommands[] = {
    {"kInputTategu", "mnuInputTategu"}, {"kInputKabe", "mnuInputKabe"},    {"kInputBihin", "mnuInputBihin"},
    {"kInputYane", "mnuInputYane"},     {"kGaikou", "mnuShikichi"},        {"kText", ""},
    {"kInputHoui", "mnuHouiInput"},     {"kHojyosen", "mnuInputHojyosen"}, {"kPreview", "mnuPrintHeimen"},
    {"kBitmap", "mnuBMPWrite"},
};

}  // namespace

std::span<const PluggedCommand> PluggedCommands() {
    return kPluggedCommands;
}

void ApplyPluggedCommands(PlanWindow& w) {
    for (const PluggedCommand& command : kPluggedCommands) {
        const bool registered = w.editor.plugins->FindCommand(command.key) != nullptr;
        w.view.SetButtonEnabled(command.key, registered);
        if (!command.item.empty()) w.view.SetItemEnabled(command.item, registered);
    }
}

}  // namespace shell
