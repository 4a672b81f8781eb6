// roomroster, the room category tool; a program that edits rooms starts it with roomroster.ini.
#include "roomroster/forms/roster_main.h"

int main(int, char** argv) {
    return roomroster::RosterMain(argv);
}
