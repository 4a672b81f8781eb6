#pragma once
// The launcher's entry: one copy per user, the program folder writable, a Japanese user language, the
// rescue of a plan the editor left behind, then the launcher window until 終了.
namespace launcher {

// kestmenu takes no arguments; argv gives the program name.
int LauncherMain(char** argv);

}  // namespace launcher
