/*
 * Runs a command so that a refusal or a run-time error ends in one message and, for
 * PlanKept::Copied, in the old plan. The outermost call owns a frame that e.boundary.running
 * points to; refusals raised deeper down are recorded there and judged once the command has
 * returned. With no frame, a refusal is shown at once.
 */
#include "editor/commands/command_boundary.h"

#include <optional>
#include <string>

#include "editor/commands/cancel_command.h"
#include "editor/editor_log.h"
#include "platform/log.h"
#include "platform/run_time_error.h"

namespace editor {
namespace {

constexpr std::string_view kRefusedText = "この操作はできませんでした。図面は操作の前のままです。";

}  // namespace

struct BoundaryFrame {
    std::optional<platform::Error> refusal;
    std::string refusedBy;  // the command inside that refused, when it is not the boundary's own
};

namespace {

// Allocated on first use and then kept in the editor, so later commands copy into the same plan
// object.
model::Plan& SparePlan(Editor& e) {
    if (!e.boundary.spare) e.boundary.spare = std::make_unique<model::Plan>();
    return *e.boundary.spare;
}

// Clears the pointer on every way out, including an exception the boundary does not catch;
// otherwise the next command would be taken for a nested one and write to a dead frame.
class Running {
  public:
    Running(Editor& e, BoundaryFrame& frame) : e_(e) { e_.boundary.running = &frame; }
    ~Running() { e_.boundary.running = nullptr; }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

  private:
    Editor& e_;
};

void Tell(Editor& e, std::string_view name, const platform::Error& reason) {
    platform::LogRefusal(LogCategory(), "command " + std::string(name), reason);
    e.app.prompt.MessageWithDetail(kRefusedText, reason.message, platform::PromptIcon::Warning);
}

platform::Error FromRunTimeError(const platform::RunTimeError& error) {
    platform::Error reason(error.what());
    reason.code = static_cast<int32_t>(error.code());
    return reason;
}

}  // namespace

void RunGuardedCommand(Editor& e, std::string_view name, PlanKept kept,
                       const std::function<platform::Status()>& command) {
    // The outer boundary answers for a command started inside another.
    if (e.boundary.running != nullptr) {
        // A nested command gets no copy and no catch of its own: a failed status goes into the
        // outer frame, and a run-time error unwinds to the outer boundary.
        RefuseIfFailed(e, name, command());
        return;
    }
    BoundaryFrame frame;
    model::Plan* before = nullptr;
    if (kept == PlanKept::Copied) {
        before = &SparePlan(e);
        *before = e.plan;
    }
    platform::Status status;
    bool stopped = false;
    {
        Running running(e, frame);
        try {
            status = command();
        } catch (const platform::RunTimeError& error) {
            status = FromRunTimeError(error);
            stopped = true;
            platform::Log(LogCategory(), platform::LogLevel::Warning,
                          "command " + std::string(name) + " stopped by a run-time error: " + error.what());
        }
    }
    // A command may return success although something inside it called Refuse; the recorded
    // refusal then turns the result into a failure. A failure the command returned itself takes
    // precedence.
    if (status.ok() && frame.refusal) status = std::move(*frame.refusal);
    if (status.ok()) return;
    if (before != nullptr) {
        // Swapping avoids a second copy; the half-changed plan stays in the spare until the next
        // copied command overwrites it.
        std::swap(e.plan, *before);
    } else if (stopped) {
        // A move has no copy to go back to: the input it tracked ends, so that the next move does not
        // meet the same error.
        CancelCommand(e, e.CurState);
    }
    // Command "A" refused by an inner "B" is logged as "A (B)"; when both names agree it is just
    // "A".
    const std::string named = frame.refusedBy.empty() || frame.refusedBy == name
                                  ? std::string(name)
                                  : std::string(name) + " (" + frame.refusedBy + ")";
    Tell(e, named, status.error());
    DrawZumen(e);
}

void Refuse(Editor& e, std::string_view command, const platform::Error& reason) {
    if (BoundaryFrame* frame = e.boundary.running) {
        // The first refusal is kept, and later ones in the same run are dropped.
        if (!frame->refusal) {
            frame->refusal = reason;
            frame->refusedBy = command;
        }
        return;
    }
    Tell(e, command, reason);
}

void TellRefusal(Editor& e, std::string_view command, const platform::Error& reason) {
    Tell(e, command, reason);
}

void RefuseIfFailed(Editor& e, std::string_view command, const platform::Status& status) {
    if (!status.ok()) Refuse(e, command, status.error());
}

}  // namespace editor
