#pragma once
// "木拾い": the lumber take-off is another program of the package. The plan is saved, chain.dat names
// the program and the plan for the launcher, and the plan window closes; the launcher runs the line
// once the editor has ended.
namespace editor {
struct Editor;
}

namespace peers {

// Nothing for a plan without rooms, when the user does not confirm or the save does not happen, and
// while no plan window lent its hand-over (editor::ProgramHandOver).
void HandOverToLumberTakeOff(editor::Editor& e);

}  // namespace peers
