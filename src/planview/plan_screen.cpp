/*
 * Resets every underlay slot, picture and rectangle alike, to its defaults.
 */
#include "planview/plan_screen.h"

namespace planview {

void ClearShitaePictures(PlanScreen& screen) {
    screen.Shitae = {};
}

}  // namespace planview
