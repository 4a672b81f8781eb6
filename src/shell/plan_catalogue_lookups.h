#pragma once
// The catalogue answers the canvas inputs ask for in the running program: the room list's pictures and
// the fitting catalogue's pictures, sheets and sizes, read from the run's engine database. A lookup that
// fails answers as a missing row does, so a new element keeps the palette's values.
#include <cstdint>
#include <string>

#include "editor/services/catalogue_lookups.h"
#include "shell/editor_run.h"

namespace shell {

class PlanCatalogueLookups final : public editor::CatalogueLookups {
  public:
    explicit PlanCatalogueLookups(EditorRun& run) : run_(run) {}
    std::string HeyaImageName(int16_t listId) override;
    std::string TateguListImage(int16_t code) override;
    int16_t FindTateguSheetID(int16_t code, int16_t width, int16_t height) override;
    void TateguSheetName(int16_t sheet, int16_t& width, int16_t& height) override;
    std::string TateguTexture(int16_t sheet) override;

  private:
    EditorRun& run_;
};

}  // namespace shell
