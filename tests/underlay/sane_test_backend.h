#pragma once
// SANE's test backend alone: a configuration folder whose dll.conf names only `test`, with the test
// backend's own settings. SANE takes SANE_CONFIG_DIR once a process, so every test of the process
// shares one folder and each rewrites its files; the next sane_init reads them.
#include <dlfcn.h>

#include <cstdlib>
#include <string>

#include "support/temp_dir.h"

namespace underlay_testing {

class SaneTestBackend {
  public:
    // `settings` are test.conf lines; `devices` false leaves dll.conf empty.
    explicit SaneTestBackend(const std::string& settings = "", bool devices = true) {
        const testing_support::TempDir& dir = Folder();
        testing_support::WriteFile(dir / "dll.conf", devices ? "test\n" : "");
        testing_support::WriteFile(dir / "test.conf",
                                   "number_of_devices 2\nmode Gray\ndepth 8\nresolution 50.0\n"
                                   "test-picture \"Color pattern\"\nbr_x 80.0\nbr_y 100.0\n" +
                                       settings);
    }

  private:
    static const testing_support::TempDir& Folder() {
        // The test backend's reader thread, ended by sane_cancel, leaves its buffer behind; held
        // loaded past SANE's dlclose, the backend stays known by name to the leak check's suppression.
        static void* const backend = dlopen(KEST_SANE_TEST_BACKEND, RTLD_NOW | RTLD_NODELETE | RTLD_LOCAL);
        static_cast<void>(backend);
        static const testing_support::TempDir dir;
        static const bool set = setenv("SANE_CONFIG_DIR", dir.path().c_str(), 1) == 0;
        static_cast<void>(set);
        return dir;
    }
};

}  // namespace underlay_testing
