/*
 * Answers the editor's catalogue questions from the run's engine database and turns each failure
 * into a plain value, an empty string or -1, so callers meet no error type. The sheet size lookup
 * is the exception: it reports through its two reference arguments.
 */
#include "shell/plan_catalogue_lookups.h"

#include "summary/catalogue_lookups.h"

namespace shell {

std::string PlanCatalogueLookups::HeyaImageName(int16_t listId) {
    platform::Result<std::string> picture = summary::GetHeyaImageName(run_.engine, listId);
    return picture ? picture.value() : std::string();
}

std::string PlanCatalogueLookups::TateguListImage(int16_t code) {
    std::string height;
    std::string width;
    std::string image;
    // The query also fills both sizes, which are dropped here. A failed query and a missing row
    // both give an empty name.
    const platform::Result<bool> found = summary::GetTateguListItem(run_.engine, code, height, width, image);
    return found && found.value() ? image : std::string();
}

int16_t PlanCatalogueLookups::FindTateguSheetID(int16_t code, int16_t width, int16_t height) {
    // The plan's catalogue key picks the edition's rows.
    const platform::Result<int16_t> sheet =
        summary::FindTateguSheetID(run_.engine, code, width, height, run_.plan.wide.TateguKeyFilter);
    return sheet ? sheet.value() : int16_t{-1};
}

// The caller gets no sign of a miss, so width and height must hold usable values before the call.
void PlanCatalogueLookups::TateguSheetName(int16_t sheet, int16_t& width, int16_t& height) {
    // Only the sizes are wanted; the sizes are written only when the row is there.
    static_cast<void>(summary::TateguSheetName(run_.engine, sheet, width, height));
}

std::string PlanCatalogueLookups::TateguTexture(int16_t sheet) {
    platform::Result<std::string> texture = summary::GetTateguTexture(run_.engine, sheet);
    return texture ? texture.value() : std::string();
}

}  // namespace shell
