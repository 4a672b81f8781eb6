#pragma once
// What a command that hands the open plan to another program of the package asks of the plan window:
// the plan drawn and saved as the window's own commands do, chain.dat written for the launcher, and the
// window closed. The plan window lends it the registry while it lives; none lent: no window, and
// nothing can be handed over.
#include "platform/result.h"

namespace editor {

enum class HandOverClose {
    AskFirst,  // closed as the user closes it: a modified plan is offered a save first
    Hidden,    // hidden first, so that the close asks nothing
};

class ProgramHandOver {
  public:
    virtual ~ProgramHandOver() = default;
    // The plan drawn again; the next redraw is told that what is displayed changed.
    virtual void Redraw() = 0;
    // The File menu's save (a chooser for a plan without a name): true when the plan was written.
    virtual bool SavePlan() = 0;
    // chain.dat in the program folder: the lumber take-off program with the plan just saved.
    virtual platform::Status WriteChainFile() = 0;
    // The plan window closes; once it did, the dispatch that ran the command ends without touching
    // the window again.
    virtual void CloseWindow(HandOverClose how) = 0;
};

}  // namespace editor
