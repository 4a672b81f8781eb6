#pragma once
// The boundary around every command the user starts: a menu item, a toolbar key, a key, a popup item,
// a press, move or release on the canvas, a drop. A run-time error (a coordinate past 32 bits, a table
// that cannot grow) or a refusal stops the command with the plan as it was before it; the user is told
// in one message with the reason as its detail, and the log names the command. A broken invariant is
// no refusal: its InternalFault passes on to the event loop's guard (GuardedApplication).
#include <functional>
#include <string_view>
#include <type_traits>

#include "editor/editor.h"
#include "platform/result.h"

namespace editor {

enum class PlanKept {
    Copied,     // the boundary keeps a copy of the plan and puts it back
    ByCommand,  // a pointer move: a drag that changes the plan as it goes puts it back itself
};

void RunGuardedCommand(Editor& e, std::string_view name, PlanKept kept,
                       const std::function<platform::Status()>& command);

// Runs `command`, which returns nothing or a Status, as the user's command `name`.
template <typename Command>
void RunUserCommand(Editor& e, std::string_view name, Command&& command, PlanKept kept = PlanKept::Copied) {
    RunGuardedCommand(e, name, kept, [&command]() -> platform::Status {
        if constexpr (std::is_void_v<std::invoke_result_t<Command&>>) {
            command();
            return {};
        } else {
            return command();
        }
    });
}

// A refusal from a command whose callers take no Status (a popup item, a dialog's callback). The boundary
// it runs in answers for it when the command returns; outside any boundary the user is told at once.
void Refuse(Editor& e, std::string_view command, const platform::Error& reason);
// Tells the user of a refusal at once and logs it, for a command that goes on after it (a dialog that
// stays open for another value); the plan must be as before.
void TellRefusal(Editor& e, std::string_view command, const platform::Error& reason);
// The same as Refuse for a Status, which may have succeeded.
void RefuseIfFailed(Editor& e, std::string_view command, const platform::Status& status);

}  // namespace editor
