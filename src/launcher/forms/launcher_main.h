#pragma once
// The launcher's entry: one copy per user, the program folder writable, a Japanese user language, the
// rescue of a plan the editor left behind, then the launcher window until 終了.
namespace launcher {

int LauncherMain(int argc, char** argv);

}  // namespace launcher
