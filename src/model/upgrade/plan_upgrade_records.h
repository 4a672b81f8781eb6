#pragma once
// Upgrade steps that repair fields of the kind records and texture names of older plan files.
#include "model/app.h"
#include "model/plan.h"
#include "platform/result.h"

namespace model {

// Files older than version 8: each exterior texture name that holds a texture folder of heimen.ini
// keeps only its part from the first folder found on.
void UpgradeTextureNames(const App& app, Plan& plan);

// Files older than version 8: folding doors counted their leaves in pairs (2 became 1, 4 became 2).
platform::Status UpgradeFoldingDoors(Plan& plan);

// Files older than version 9: the outline length of every room.
platform::Status UpgradeRoomPerimeters(Plan& plan);

// Files older than version 9 that were not marked as already upgraded: the opening width of every
// fitting from its first edge less the wall thickness of heimen.ini.
platform::Status UpgradeTateguWidths(const App& app, Plan& plan);

// Files up to version 11: each roof face record names its element.
platform::Status SetRoofFaceOwners(Plan& plan);

// Files up to version 12: rooms of subtype bit 0x80 get the floor height 200.
platform::Status UpgradeFloorHeights(Plan& plan);

// The standard wall thickness, heimen.ini [Default] Kabeatu of the data folder (120 by default).
int16_t ReadKabeWidth(const App& app);

}  // namespace model
