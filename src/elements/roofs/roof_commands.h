#pragma once
// The roof commands the plan window runs: the whole roof rebuilt under the busy pointer, its failures
// told to the user; and the rebuild of the 3-D build, its failures logged.
namespace editor {
struct Editor;
}

namespace roofs {

void RemakeAllYane(editor::Editor& e);
// The rebuild that every 3-D build starts with; what fails goes to the log.
void RemakeAllYaneFor3D(editor::Editor& e);

}  // namespace roofs
