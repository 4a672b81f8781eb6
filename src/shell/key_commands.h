#pragma once
// The command of every toolbar key, the vocabulary the dispatch runs.
#include <string_view>

#include "shell/plan_window.h"

namespace shell {

enum class DispatchEnd {
    Normal,
    WindowClosed,  // the plan window is gone: the dispatch ends without restoring the toolbar
};

// Runs the key's command; a key without one runs nothing.
DispatchEnd RunKeyCommand(PlanWindow& w, std::string_view key);

// The 3-D views: the drawing brought up to date and the scene built from it; no view window opens.
void PersShow(PlanWindow& w);
void NaikanShow(PlanWindow& w);

}  // namespace shell
