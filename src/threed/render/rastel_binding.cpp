/*
 * Loads the span library and resolves its exports on demand: Bound asks Library for the handle,
 * and Library tries dlopen once. Both set their tried flag before the attempt, so a failure is
 * remembered and neither repeated nor logged again. Addresses handed out depend on the handle,
 * which the destructor closes.
 */
#include "threed/render/rastel_binding.h"

#include <dlfcn.h>

#include <string>
#include <utility>

#include "platform/log.h"
#include "threed/render/render_log.h"

namespace threed::render {

RastelBinding::RastelBinding(std::filesystem::path programFolder)
    : path_(std::move(programFolder) / kRastelLibraryName) {}

RastelBinding::~RastelBinding() {
    if (handle_ != nullptr) {
        dlclose(handle_);
    }
}

void* RastelBinding::Library() {
    if (!loadTried_) {
        loadTried_ = true;
        // An absolute path: dlopen then searches nowhere.
        const std::filesystem::path full = std::filesystem::absolute(path_);
        handle_ = dlopen(full.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle_ == nullptr) {
            // Reading dlerror clears the message, so it is fetched once and kept.
            const char* why = dlerror();
            platform::Log(
                LogCategory(), platform::LogLevel::Warning,
                "span library " + full.string() + " not loaded: " + (why != nullptr ? why : "unknown"));
        }
    }
    return handle_;
}

void* RastelBinding::Bound(Slot& slot) {
    if (slot.tried) {
        return slot.address;
    }
    slot.tried = true;
    void* library = Library();
    // Nothing is logged here, since Library has already reported the failed load.
    if (library == nullptr) {
        return nullptr;
    }
    slot.address = dlsym(library, slot.name);
    if (slot.address == nullptr) {
        platform::Log(LogCategory(), platform::LogLevel::Warning,
                      "span library " + path_.string() + " has no export " + slot.name);
    }
    return slot.address;
}

}  // namespace threed::render
