#pragma once
// The underlay editor on a recording view with the real image work: a scripted prompt, a correction
// dialog that answers from a script (and checks as the dialog's ＯＫ does), and the scanner given.
#include <QImage>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "shitae_fixture.h"
#include "support/scripted_prompt.h"
#include "support/temp_dir.h"
#include "underlay/scanner.h"
#include "underlay/shitae_correction.h"
#include "underlay/shitae_imaging.h"

namespace underlay_testing {

class ScriptedHosei final : public underlay::HoseiDialog {
  public:
    explicit ScriptedHosei(platform::Prompt& prompt) : prompt_(prompt) {}
    // Each answer is the text typed before ＯＫ; none cancels. With no answer left the dialog is cancelled.
    std::optional<std::string> ShowHosei(const underlay::HoseiRequest& request) override {
        requests.push_back(request);
        if (answers.empty()) return std::nullopt;
        std::optional<std::string> typed = answers.front();
        answers.pop_front();
        if (!typed) return std::nullopt;
        std::string text = typed->empty() ? request.value : *typed;
        if (!underlay::CheckValue(text, request.check, prompt_)) return std::nullopt;
        return text;
    }

    std::deque<std::optional<std::string>> answers;  // "" takes the proposed value
    std::vector<underlay::HoseiRequest> requests;

  private:
    platform::Prompt& prompt_;
};

// A scanner with no device: the scan path's "not ready" side.
class NoScanner final : public underlay::Scanner {
  public:
    bool Initialise() override { return true; }
    std::vector<underlay::ScanDevice> Devices(int& error) override {
        error = underlay::ScanOk;
        return {};
    }
    underlay::ScanOutcome Acquire(const std::string&, const std::function<bool()>&) override {
        return {underlay::ScanNoDevice, {}};
    }
    std::string DecodeError(int) override { return "none"; }
};

struct ImagingFixture {
    explicit ImagingFixture(underlay::Scanner* scanner = nullptr, underlay::ScanWindow* window = nullptr)
        : work({prompt, dir.path(), scanner != nullptr ? *scanner : noScanner,
                window != nullptr ? *window : plainWindow, hosei, &settings}) {
        editor.Form_Load();
        editor.Form_Activate();
    }

    underlay::ShitaeState& S() { return editor.State(); }
    // A picked line from P1 to P2, as the pointer leaves it.
    void Line(model::Point p1, model::Point p2) {
        S().P1 = p1;
        S().P2 = p2;
    }

    testing_support::GuiApp app;
    testing_support::TempDir dir;
    platform::SettingsStore settings{dir / "settings.ini"};
    FakeShitaeView view{QSize(800, 600)};
    testing_support::ScriptedPrompt prompt;
    ScriptedHosei hosei{prompt};
    NoScanner noScanner;
    underlay::PlainScanWindow plainWindow;
    underlay::ShitaeImaging work;
    underlay::ShitaeEditor editor{view, prompt, work, "帖"};
};

// A chart whose every part tells where it went: a frame, stripes of the three primaries, a diagonal,
// a block in one corner and fine text-like detail.
inline QImage TestChart(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int r = 255, g = 255, b = 255;
            if (x < 8 || y < 8 || x >= w - 8 || y >= h - 8)
                r = g = b = 30;
            else if ((x / 24) % 4 == 1)
                r = 200, g = 40, b = 40;
            else if ((y / 24) % 4 == 2)
                r = 40, g = 160, b = 60;
            else if (std::abs(x * h - y * w) < 3 * w)
                r = g = 0, b = 180;
            else if (x < w / 4 && y < h / 4)
                r = 240, g = 200, b = 0;
            image.setPixel(x, y, qRgb(r, g, b));
        }
    return image;
}

}  // namespace underlay_testing
