#include "shell/plugged_commands.h"

#include "editor/command_keys.h"
#include "editor/plugins.h"
#include "shell/command_keys.h"

namespace shell {
namespace {

constexpr PluggedCommand kPluggedCommands[] = {
    {editor::keys::kInputTategu, keys::kMnuInputTategu},
    {editor::keys::kInputKabe, keys::kMnuInputKabe},
    {editor::keys::kInputBihin, keys::kMnuInputBihin},
    {editor::keys::kInputYane, keys::kMnuInputYane},
    {editor::keys::kGaikou, editor::keys::kMnuShikichi},
    {editor::keys::kText, ""},
    {editor::keys::kInputHoui, keys::kMnuHouiInput},
    {editor::keys::kHojyosen, keys::kMnuInputHojyosen},
    {editor::keys::kPreview, keys::kMnuPrintHeimen},
    {editor::keys::kBitmap, keys::kMnuBMPWrite},
    {editor::keys::kKibiroi, ""},
};

// Toolbar keys whose command its subsystem registers under another name.
struct RenamedKey {
    std::string_view key;
    std::string_view command;
};

constexpr RenamedKey kRenamedKeys[] = {
    {keys::kKabeChange, editor::keys::kCmdChangeKabeAttr},
    {keys::kGaiyou, editor::keys::kShowDesignSummary},
};

std::string_view CommandOf(std::string_view key) {
    for (const RenamedKey& renamed : kRenamedKeys)
        if (renamed.key == key) return renamed.command;
    return key;
}

// The mode palette's ribbons of the rooms, the fittings and the fixtures.
constexpr int kRoomRibbon = 0;
constexpr int kTateguRibbon = 1;
constexpr int kBihinRibbon = 2;

// The mode palette shows the ribbon of the command that runs: the room and the fitting ribbons, with
// the other modes released, before their commands; the fixture ribbon after its command, which
// releases the other modes itself.
void RoomRibbon(PlanWindow& w) {
    w.editor.view.ResetPalette(editor::keys::kInputRoom);
    w.view.ShowModeRibbonDown(kRoomRibbon);
}

void TateguRibbon(PlanWindow& w) {
    w.editor.view.ResetPalette(editor::keys::kInputTategu);
    w.view.ShowModeRibbonDown(kTateguRibbon);
}

void BihinRibbon(PlanWindow& w) {
    w.view.ShowModeRibbonDown(kBihinRibbon);
}

using WindowStep = void (*)(PlanWindow&);

// The plan window's own work around a plugged command; a key without a row has none.
struct AroundCommand {
    std::string_view key;
    WindowStep before;  // nullptr none
    WindowStep after;   // nullptr none
};

constexpr AroundCommand kAroundCommands[] = {
    {editor::keys::kInputRoom, RoomRibbon, nullptr},
    {editor::keys::kInputTategu, TateguRibbon, nullptr},
    {editor::keys::kInputBihin, nullptr, BihinRibbon},
};

const AroundCommand* AroundOf(std::string_view key) {
    for (const AroundCommand& around : kAroundCommands)
        if (around.key == key) return &around;
    return nullptr;
}

}  // namespace

void ApplyPluggedCommands(PlanWindow& w) {
    for (const PluggedCommand& command : kPluggedCommands) {
        // An empty command serves nothing, as no command does.
        const editor::Plugins::Command* found = w.editor.plugins->FindCommand(command.key);
        const bool registered = found != nullptr && *found;
        w.view.SetButtonEnabled(command.key, registered);
        if (!command.item.empty()) w.view.SetItemEnabled(command.item, registered);
    }
}

void RunPluggedKey(PlanWindow& w, std::string_view key) {
    const AroundCommand* around = AroundOf(key);
    if (around && around->before) around->before(w);
    static_cast<void>(editor::RunPlugged(w.editor, CommandOf(key)));
    if (around && around->after) around->after(w);
}

}  // namespace shell
