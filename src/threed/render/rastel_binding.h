#pragma once
// The renderer's side of the span library: librastel.so is loaded from the program folder by its full
// path, never through a search, on the first use of an export; each export is looked up by name on its
// own first use and kept. A missing library or export answers null, so the caller leaves that step
// undone; each is logged once, with the path and the name.
#include <filesystem>
#include <string>

#include "rastel/rastel_abi.h"

namespace threed::render {

inline constexpr const char* kRastelLibraryName = "librastel.so";

class RastelBinding {
  public:
    explicit RastelBinding(std::filesystem::path programFolder);
    ~RastelBinding();
    RastelBinding(const RastelBinding&) = delete;
    RastelBinding& operator=(const RastelBinding&) = delete;

    MapLineExFn MapLineEx() { return reinterpret_cast<MapLineExFn>(Bound(mapLineEx_)); }
    VShMapping2Fn VShMapping2() { return reinterpret_cast<VShMapping2Fn>(Bound(vShMapping2_)); }
    VEffectFn VEffect() { return reinterpret_cast<VEffectFn>(Bound(vEffect_)); }
    VFillLineFn VFillLine() { return reinterpret_cast<VFillLineFn>(Bound(vFillLine_)); }

  private:
    struct Slot {
        const char* name;
        void* address = nullptr;
        bool tried = false;
    };
    void* Bound(Slot& slot);
    void* Library();

    std::filesystem::path path_;
    void* handle_ = nullptr;
    bool loadTried_ = false;
    Slot mapLineEx_{"MapLineEx"};
    Slot vShMapping2_{"VShMapping2"};
    Slot vEffect_{"VEffect"};
    Slot vFillLine_{"VFillLine"};
};

}  // namespace threed::render
