/*
 * Runs the whole roof rebuild on the editor's plan under a wait pointer and reports what failed.
 * Both commands share RunRemakeAllYane and differ only in where the failures go: a message to the
 * user or the log.
 */
#include "elements/roofs/roof_commands.h"

#include <QLoggingCategory>
#include <string>

#include "editor/commands/command_boundary.h"
#include "editor/editor.h"
#include "editor/editor_log.h"
#include "editor/editor_view.h"
#include "elements/roofs/roof_rebuild.h"
#include "model/app.h"

namespace roofs {

// Restores the earlier pointer shape on leaving the scope, early exits included. Copying is barred
// because a copy would restore it a second time.
class YaneBusyPointer {
  public:
    explicit YaneBusyPointer(editor::EditorView& view) : view_(view), before_(view.Pointer()) {
        view_.SetPointer(editor::PointerShape::Wait);
    }
    ~YaneBusyPointer() { view_.SetPointer(before_); }
    YaneBusyPointer(const YaneBusyPointer&) = delete;
    YaneBusyPointer& operator=(const YaneBusyPointer&) = delete;

  private:
    editor::EditorView& view_;
    editor::PointerShape before_;
};

namespace {

YaneRebuildLog RunRemakeAllYane(editor::Editor& e) {
    YaneRebuildLog log;
    // It ends with this function, so the pointer is back before a failure is told.
    YaneBusyPointer busy(e.view);
    roofs::RemakeAllYane(e.plan, e.rows, e.gaisyuStamps, e.app.heimen.KabeHalfWidth, log);
    return log;
}

}  // namespace

void RemakeAllYane(editor::Editor& e) {
    const YaneRebuildLog log = RunRemakeAllYane(e);
    if (log.ok()) return;
    std::string all;
    for (const std::string& f : log.failures) all += (all.empty() ? "" : "\n") + f;
    // The rest of the roof is made; the user learns which parts are missing.
    editor::TellRefusal(e, "屋根", platform::Error(all));
}

void RemakeAllYaneFor3D(editor::Editor& e) {
    const YaneRebuildLog log = RunRemakeAllYane(e);
    for (const std::string& f : log.failures) qCWarning(editor::LogCategory()) << "roof:" << f.c_str();
}

}  // namespace roofs
