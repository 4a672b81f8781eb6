#include "editor/palettes/recording_palettes.h"

namespace editor {

SidePalette& RecordingSideWindows::Palette(SideWindow w) {
    if (real)
        if (SidePalette* p = real(w)) return *p;
    using enum SideWindow;
    switch (w) {
        case TateguSelectForm:
            return tategu;
        case YaneSelectForm:
            return yane;
        case KabeSelectForm:
            return kabe;
        case GaikouSelectForm:
            return gaikou;
        case TextSelectForm:
            return text;
        case RoomSelectForm:
            return room;
        case BihinSelectForm:
            return bihin;
        case HojyoForm:
            return hojyo;
        case PatternSelectForm:
            return pattern;
        case LineSelectForm:
            return line;
    }
    return room;
}

std::vector<std::string> RecordingSideWindows::Visible() {
    std::vector<std::string> out;
    for (SideWindow w : kAll)
        if (Palette(w).IsVisible()) out.emplace_back(NameOf(w));
    return out;
}

}  // namespace editor
