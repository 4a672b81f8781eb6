#pragma once
// A desktop of the test's own: xdg-mime, xdg-open and the programs they name first on PATH, the
// desktop entries in XDG_DATA_HOME. The opener writes each argument of each call on a line of
// `opened`, a call ended by "---".
#include <QElapsedTimer>
#include <QThread>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/temp_dir.h"

namespace peers_testing {

class FakeDesktop {
  public:
    FakeDesktop() : oldPath_(Get("PATH")), oldData_(Get("XDG_DATA_HOME")) {
        namespace fs = std::filesystem;
        const fs::path bin = dir / "bin";
        Script(bin / "xdg-mime", "case \"$3\" in\n  application/pdf) [ -f '" + (dir / "pdf").string() +
                                     "' ] && echo viewer.desktop ;;\n  text/html) [ -f '" +
                                     (dir / "html").string() +
                                     "' ] && echo browser.desktop ;;\nesac\nexit 0\n");
        Script(bin / "xdg-open", "for a in \"$@\"; do printf '%s\\n' \"$a\" >> '" + opened().string() +
                                     ".part'; done\necho --- >> '" + opened().string() + ".part'\nmv '" +
                                     opened().string() + ".part' '" + opened().string() + "'\n");
        Script(bin / "viewer", "exit 0\n");
        Script(bin / "browser", "exit 0\n");
        testing_support::WriteFile(dir / "share" / "applications" / "viewer.desktop",
                                   "[Desktop Entry]\nType=Application\nName=Viewer\nExec=viewer %f\n");
        testing_support::WriteFile(dir / "share" / "applications" / "browser.desktop",
                                   "[Desktop Entry]\nType=Application\nName=Browser\nExec=browser %u\n");
        setenv("PATH", (bin.string() + ":" + oldPath_).c_str(), 1);
        setenv("XDG_DATA_HOME", (dir / "share").c_str(), 1);
    }
    ~FakeDesktop() {
        setenv("PATH", oldPath_.c_str(), 1);
        if (oldData_.empty())
            unsetenv("XDG_DATA_HOME");
        else
            setenv("XDG_DATA_HOME", oldData_.c_str(), 1);
    }

    void KnowPdf() { testing_support::WriteFile(dir / "pdf", ""); }
    void KnowHtml() { testing_support::WriteFile(dir / "html", ""); }
    std::filesystem::path opened() const { return dir / "opened"; }
    // What the opener was handed, once it ran; "" when it did not run within the time.
    std::string Opened(int waitMs = 5000) const {
        QElapsedTimer clock;
        clock.start();
        while (!std::filesystem::exists(opened()) && clock.elapsed() < waitMs) QThread::msleep(20);
        return std::filesystem::exists(opened()) ? testing_support::ReadFile(opened()) : "";
    }

    testing_support::TempDir dir;

  private:
    static std::string Get(const char* name) {
        const char* value = std::getenv(name);
        return value ? value : "";
    }
    static void Script(const std::filesystem::path& file, const std::string& body) {
        testing_support::WriteFile(file, "#!/bin/sh\n" + body);
        std::filesystem::permissions(file, std::filesystem::perms::owner_all);
    }
    std::string oldPath_;
    std::string oldData_;
};

}  // namespace peers_testing
