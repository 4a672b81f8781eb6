// kestmenu, the launcher: the program a user starts.
#include "launcher/forms/launcher_main.h"

int main(int, char** argv) {
    return launcher::LauncherMain(argv);
}
