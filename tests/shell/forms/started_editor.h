#pragma once
// The editor started on a copy of the sample property in a frame of its own, as the program starts
// with a plan named on its command line; the engine database is made from the given SQL files.
#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "shell/forms/frame_startup.h"
#include "shell/startup.h"
#include "summary/engine_template.h"
#include "support/scripted_prompt.h"
#include "support/temp_dir.h"

namespace shell_forms_test {

namespace fs = std::filesystem;

inline const fs::path kSample =
    fs::path(KEST_SOURCE_DIR) / "data" / "物件" / "サンプル住宅" / "サンプル住宅.jxz";
// The tables alone: the plan file's estimation rows need them to save.
inline const std::vector<fs::path> kEngineSchema = {fs::path(KEST_SOURCE_DIR) / "data" / "engine" /
                                                    "00_schema.sql"};

struct StartedEditor {
    explicit StartedEditor(const std::vector<fs::path>& engineSql = kEngineSchema)
        : settings(dir / "settings.ini"), run(prompt, settings), windows(run) {
        testing_support::WriteFile(dir / "heimen.ini", "[Program]\r\nDATA=data\r\n");
        fs::create_directories(dir / "data");
        if (!summary::BuildEngineTemplate(engineSql, dir / "data" / "jx_Engine3.ebf"))
            throw std::runtime_error("engine template");
        fs::create_directories(plan.parent_path());
        fs::copy_file(kSample, plan);
        run.app.programFolder = dir.path();
        run.app.env.AutoSaveInterval = model::kAutoSaveOff;
    }
    bool Start() {
        platform::SingleInstance instance(dir / "instance");
        if (shell::Main(run, plan.string(), windows, instance) != shell::StartOutcome::Interactive)
            return false;
        frame().showNormal();
        frame().resize(1000, 700);
        frame().activateWindow();
        return QTest::qWaitForWindowActive(&frame());
    }
    shell::mdiMainForm& frame() { return windows.Frame(); }
    shell::ZumenForm& zumen() { return *windows.PlanWindow(); }
    shell::PlanWindow& window() { return windows.Host()->Window(); }
    QImage Canvas() { return zumen().mainCanvas->Canvas().Image().copy(); }
    // The canvas pixel a plan point falls on.
    QPoint Pixel(model::Point at) {
        const platform::Canvas& c = zumen().mainCanvas->Canvas();
        return QPoint(static_cast<int>(c.PixelX(at.x)), static_cast<int>(c.PixelY(at.y)));
    }
    // The grid point at the middle of the canvas.
    model::Point Middle() {
        const platform::Canvas& c = zumen().mainCanvas->Canvas();
        const auto x = static_cast<int32_t>(c.ScaleLeft() + c.ScaleWidth() / 2);
        const auto y = static_cast<int32_t>(c.ScaleTop() + c.ScaleHeight() / 2);
        return {x - x % 910, y - y % 910};
    }
    // A pointer event sent straight to the canvas, 2 px inside the point's pixel.
    void Mouse(QEvent::Type type, model::Point at, Qt::MouseButton button = Qt::LeftButton) {
        const platform::Canvas& c = zumen().mainCanvas->Canvas();
        const QPointF local(c.PixelX(at.x) + 2, c.PixelY(at.y) + 2);
        const bool move = type == QEvent::MouseMove;
        QMouseEvent event(type, local, zumen().mainCanvas->mapToGlobal(local), move ? Qt::NoButton : button,
                          type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(zumen().mainCanvas, &event);
    }
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(zumen().mainCanvas, static_cast<Qt::Key>(key), modifiers);
        QCoreApplication::processEvents();
    }

    testing_support::TempDir dir;
    fs::path plan = dir / "物件" / "サンプル住宅" / "サンプル住宅.jxz";
    testing_support::ScriptedPrompt prompt;
    platform::SettingsStore settings;
    shell::EditorRun run;
    shell::FrameStartup windows;
};

}  // namespace shell_forms_test
