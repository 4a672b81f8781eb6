#include "editor/palettes/recording_palettes.h"

#include <memory>
#include <utility>

#include "platform/check.h"

namespace editor {

SidePalette& RecordingSideWindows::Palette(SideWindow w) {
    if (real)
        if (SidePalette* p = real(w)) return *p;
    if (const auto found = used_.find(w); found != used_.end()) return *found->second;
    using enum SideWindow;
    switch (w) {
        case TateguSelectForm:
        case HojyoForm:
        case TextSelectForm:
        case LineSelectForm:
        case YaneSelectForm:
        case KabeSelectForm:
        case GaikouSelectForm:
        case BihinSelectForm:
        case RoomSelectForm:
            return Unregistered(w);
        case PatternSelectForm:
            return pattern;
    }
    return pattern;
}

SidePalette& RecordingSideWindows::Unregistered(SideWindow w) {
    std::unique_ptr<SidePalette>& palette = unregistered_[w];
    if (!palette) palette = std::make_unique<RecordingPalette<SidePalette>>(w, log);
    return *palette;
}

void RecordingSideWindows::Use(SideWindow w, std::unique_ptr<SidePalette> palette) {
    KEST_CHECK(palette != nullptr);
    // A palette installed earlier for the window is destroyed here, so references to it must not
    // be kept.
    used_[w] = std::move(palette);
}

void RecordingSideWindows::UseRegistered(const Plugins& plugins, const model::EnvSettings* env) {
    // A window already given its palette keeps it, with what its caller set there.
    for (const RecordingPaletteRow& row : plugins.RecordingPalettes())
        if (!used_.contains(row.window)) Use(row.window, row.make({log, env}));
}

std::vector<std::string> RecordingSideWindows::Visible() {
    std::vector<std::string> out;
    // Results follow the order of kAll, not the order of showing.
    for (SideWindow w : kAll)
        if (Palette(w).IsVisible()) out.emplace_back(NameOf(w));
    return out;
}

}  // namespace editor
