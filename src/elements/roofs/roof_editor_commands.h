#pragma once
// The roof commands of the plan window: entering the roof states from the roof window's buttons, the
// roof of one floor, the automatic eaves made the user's, the part sizes read from the roof window, and
// an eaves base or roof face changed through it.
#include <cstdint>

#include "model/indices.h"
#include "model/point.h"

namespace editor {
struct Editor;
}

namespace roofs {

// Every generated eaves base and roof face and every eaves line of all floors goes; the user's eaves
// bases and the roof parts stay.
void ResetYaneLayer(editor::Editor& e);

void CmdYaneSelect(editor::Editor& e);
void CmdInputNokiBox(editor::Editor& e);
void CmdInputNokiPolygon(editor::Editor& e);
void CmdYaneBox(editor::Editor& e);
void CmdYanePolygon(editor::Editor& e);
void CmdNokiSet(editor::Editor& e);
void CmdDoumaInput(editor::Editor& e);
void CmdEntotuInput(editor::Editor& e);
void CmdRoofWindowInput(editor::Editor& e);
// Enters the state of the roof window's pressed button.
void CmdInputYane(editor::Editor& e);
void CmdYaneYosemune(editor::Editor& e);
void CmdAutoNokiToNoki(editor::Editor& e);

// The part's sizes from the roof window; a part shown in its own state is shown again at the new size.
void LoadDoumaSize(editor::Editor& e);
void LoadEntotuSize(editor::Editor& e);
void LoadRoofWindSize(editor::Editor& e);

// The one selected eaves base or roof face loaded into the roof window, and its values applied back.
void mnuNokiChange_Click(editor::Editor& e);
void CmdChangeYane(editor::Editor& e);
void ChangeNokiBaseInfo(editor::Editor& e);
void ChangeYaneInfo(editor::Editor& e);
// The roof window's values wait for the next press in roof selection, or for the state's end: applied
// by the window's change mode (1 eaves base, 2 roof face) once, and the element under change forgotten.
void ApplyPendingYane(editor::Editor& e);

}  // namespace roofs
