/*
 * Both calls turn the correction button off, so the ribbon click raises the pressed button.
 */
#include "underlay/shitae_image_work.h"

#include "underlay/shitae_editor.h"

namespace underlay {

void NoImageWork::LoadShitaeFile(ShitaeEditor& e) {
    e.EnableSave(false);
    e.Fit();
}

void NoImageWork::ScanShitae(ShitaeEditor& e) {
    e.EnableSave(false);
    e.Fit();
}

}  // namespace underlay
