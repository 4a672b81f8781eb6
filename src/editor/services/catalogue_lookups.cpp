/*
 * Answers each catalogue lookup as if the row were missing, with an empty name or sheet -1.
 */
#include "editor/services/catalogue_lookups.h"

namespace editor {

std::string CatalogueLookups::HeyaImageName(int16_t) {
    return {};
}

std::string CatalogueLookups::TateguListImage(int16_t) {
    return {};
}

int16_t CatalogueLookups::FindTateguSheetID(int16_t, int16_t, int16_t) {
    return -1;
}

// Writes neither reference, so the caller's width and height must hold usable values beforehand.
void CatalogueLookups::TateguSheetName(int16_t, int16_t&, int16_t&) {}

std::string CatalogueLookups::TateguTexture(int16_t) {
    return {};
}

CatalogueLookups& NoCatalogueLookups() {
    static CatalogueLookups none;
    return none;
}

}  // namespace editor
