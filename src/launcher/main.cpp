// kestmenu, the launcher: the program a user starts.
#include "launcher/forms/launcher_main.h"

int main(int argc, char** argv) {
    return launcher::LauncherMain(argc, argv);
}
