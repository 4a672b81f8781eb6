#pragma once
// The layout of menus and toolbar at every interactive start: what this edition does not offer is
// hidden, what it uses is shown, relabelled or inserted. Items are only hidden, never removed, so that
// hidden ones keep their commands.
#include "model/app.h"
#include "shell/command_line.h"
#include "shell/forms/zumen_form.h"

namespace shell {

// The menu trimming, then SetupMenuToolbar, then the debug items of "-DEBUG" and "-m".
void SetupStartMenus(ZumenForm& zumen, const CommandLine& commandLine, model::App& app);
void SetupMenuToolbar(ZumenForm& zumen);

}  // namespace shell
