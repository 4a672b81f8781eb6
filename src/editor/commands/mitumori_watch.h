#pragma once
// The watch of an estimate program the editor would have started. The editor starts none, so nothing
// arms the watch: it always answers that no such program runs, and waiting for one returns at once.
namespace editor {

struct MitumoriWatch {
    bool MitumoriRunning = false;
};

bool IsMitumoriRunning(MitumoriWatch& watch);
// Before the main window closes: waits for a started estimate program to end.
void WaitMitumoriExit(MitumoriWatch& watch);

}  // namespace editor
