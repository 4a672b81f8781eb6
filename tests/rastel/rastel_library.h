// The built span library, loaded by path from the program folder as the renderer loads it.
#pragma once

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>

#include "rastel/rastel_abi.h"

namespace rastel_test {

inline std::string LibraryPath() {
    return std::string(KEST_PROGRAM_FOLDER) + "/librastel.so";
}

inline void* Library() {
    static void* handle = dlopen(LibraryPath().c_str(), RTLD_NOW | RTLD_LOCAL);
    return handle;
}

// An export by name; the test fails when the library or the name is missing.
template <typename Fn>
Fn Export(const char* name) {
    void* handle = Library();
    if (handle == nullptr) {
        ADD_FAILURE() << "cannot load " << LibraryPath() << ": " << dlerror();
        return nullptr;
    }
    void* address = dlsym(handle, name);
    if (address == nullptr) {
        ADD_FAILURE() << "no export " << name;
    }
    return reinterpret_cast<Fn>(address);
}

}  // namespace rastel_test
