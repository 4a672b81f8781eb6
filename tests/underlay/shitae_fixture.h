#pragma once
// An underlay editor on a recording view of a given size (800 x 600 pixels: 12000 x 9000 twips), a
// scripted prompt and image work that logs its calls and otherwise ends as the unbuilt sources do;
// loaded and activated as the window's first showing leaves it.
#include <QImage>
#include <QSize>
#include <string>
#include <vector>

#include "platform/canvas_recording.h"
#include "support/gui_app.h"
#include "support/scripted_prompt.h"
#include "underlay/shitae_editor.h"

namespace underlay_testing {

class FakeShitaeView final : public underlay::ShitaeView {
  public:
    explicit FakeShitaeView(QSize pixels) : canvas(pixels) {}
    platform::Canvas& MainCanvas() override { return canvas; }
    void ShowPalette() override {}
    void ShowShapes() override {}
    void ShowScrollValues(int16_t horizontal, int16_t vertical) override {
        log.push_back("scroll " + std::to_string(horizontal) + " " + std::to_string(vertical));
    }
    void HideWindow() override { log.push_back("hide"); }

    platform::RecordingCanvas canvas;
    std::vector<std::string> log;
};

class RecordingWork final : public underlay::ShitaeImageWork {
  public:
    void LoadShitaeFile(underlay::ShitaeEditor& e) override {
        log.push_back("LoadShitaeFile");
        none.LoadShitaeFile(e);
    }
    void ScanShitae(underlay::ShitaeEditor& e) override {
        log.push_back("ScanShitae");
        none.ScanShitae(e);
    }
    void RotateShitae(underlay::ShitaeEditor&) override { log.push_back("RotateShitae"); }
    void ResizeShitae(underlay::ShitaeEditor&) override { log.push_back("ResizeShitae"); }
    void SaveAs(underlay::ShitaeEditor&) override { log.push_back("SaveAs"); }
    void SelectSource(underlay::ShitaeEditor&) override { log.push_back("SelectSource"); }

    underlay::NoImageWork none;
    std::vector<std::string> log;
};

struct ShitaeFixture {
    explicit ShitaeFixture(QSize pixels = QSize(800, 600), bool activate = true) : view(pixels) {
        editor.Form_Load();
        if (activate) editor.Form_Activate();
    }

    underlay::ShitaeState& S() { return editor.State(); }
    const underlay::ShitaeRibbon& Ribbon(int i) { return S().palette.SSRibbon1[static_cast<size_t>(i)]; }
    // A picture of w x h pixels: 15 w x 15 h underlay units.
    static QImage Picture(int w, int h) {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(Qt::white);
        return image;
    }
    // The move that brings the pointer there, then the press, as a user clicks.
    void Click(float x, float y, editor::MouseButton button = editor::MouseButton::Left) {
        editor.picMain_MouseMove(x, y);
        editor.picMain_MouseDown(button, x, y);
    }
    int CanvasCount(const std::string& prefix) const {
        int n = 0;
        for (const std::string& line : view.canvas.Lines())
            if (line.rfind(prefix, 0) == 0) ++n;
        return n;
    }

    testing_support::GuiApp app;
    FakeShitaeView view;
    testing_support::ScriptedPrompt prompt;
    RecordingWork work;
    underlay::ShitaeEditor editor{view, prompt, work, "帖"};
};

}  // namespace underlay_testing
