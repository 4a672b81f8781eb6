#pragma once
// The plan file commands of the plan window: the save prompt, new, open, save, save under a new name,
// the version check after a read and the reference of link mode. The choosers and messages go through
// the run's Prompt.
#include <cstdint>
#include <string>
#include <string_view>

#include "shell/plan_window.h"

namespace shell {

inline constexpr std::string_view kPlanFileFilter = "図面データ (*.jxz)|*.jxz";
// What a save under a new name returns when the user cancelled the chooser.
inline constexpr int32_t kSaveChooserCancelled = 32755;

// The name the save chooser proposes for a plan at `path`: without its extension when that is exactly
// "jxz" or "zpp", else the path unchanged.
std::string ProposedSaveName(std::string_view path);
// A chosen name keeps ".jxz" in any case; any other name gets it appended, so that the plan stays a
// plan file to the open chooser and the launcher.
std::string WithPlanExtension(std::string_view chosen);

// Asks to save a modified plan (prefix + "現在の図面を保存しますか"): true when the caller must stop, on
// Cancel or when the save after Yes did not write the plan.
bool SaveIfNeed(PlanWindow& w, std::string_view prefix);

// After a read: the caption becomes the file's name; a plan of a newer format may be taken as new.
void CheckVersion(PlanWindow& w);

void CmdNewFile(PlanWindow& w);
// Opens `path` (a relative one from the current folder), or the plan the open chooser names when it is
// empty; a cancelled chooser ends the command silently, after the save prompt.
void CmdOpenFile(PlanWindow& w, std::string_view path = {}, std::string_view prefix = {});
// The open that another process asks for.
void CmdOpenFileByName(PlanWindow& w, std::string_view path);
// True when the plan was written.
bool CmdFileSave(PlanWindow& w);
// 0 when the plan was written, and the plan takes the new name; the writer's error, or
// kSaveChooserCancelled, otherwise, and the plan keeps its old path and caption.
int32_t CmdFileSaveAs(PlanWindow& w);
// "参照" of link mode: another plan's content under the link plan's path.
void mnuFile_Refer_Click(PlanWindow& w);

}  // namespace shell
