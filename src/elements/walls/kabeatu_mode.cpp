/*
 * Turns a display mode into a wall thickness and stores mode, thickness and half thickness
 * together.
 */
#include "elements/walls/kabeatu_mode.h"

#include "platform/numbers.h"

namespace walls {

int16_t KabeWidthOfMode(int16_t mode, int16_t startWidth) {
    switch (mode) {
        case 1:
            return 120;
        case 2:
            return 240;
        case 3:
            return 360;
        default:
            return startWidth;
    }
}

void ApplyKabeatuMode(WallsRun& run, model::HeimenDefaults& heimen, int16_t mode) {
    run.KabeatuDispMode = mode;
    // Starts from the start-up width, not the current one, which this line overwrites: mode 2 then
    // 0 restores it.
    heimen.KabeWidth = KabeWidthOfMode(mode, run.KabeWidthAtStart);
    heimen.KabeHalfWidth = static_cast<int16_t>(platform::Round32(heimen.KabeWidth / 2.0));
}

}  // namespace walls
