#include "shell/file_commands.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "editor/command_keys.h"
#include "editor/commands/backup_file.h"
#include "editor/commands/cancel_command.h"
#include "editor/commands/floor_switch.h"
#include "editor/plugins.h"
#include "editor/services/grid_window.h"
#include "editor/services/underlay_window.h"
#include "model/change_stamps.h"
#include "model/file_utils.h"
#include "model/grid_pitch.h"
#include "model/new_plan.h"
#include "model/plan_file/plan_file.h"
#include "model/records/plan_wide_records.h"
#include "platform/log.h"
#include "platform/paths.h"
#include "shell/command_keys.h"
#include "shell/launcher_files.h"
#include "shell/link_mode.h"
#include "shell/plan_steps.h"
#include "shell/shell_log.h"
#include "shell/toolbar_dispatch.h"
#include "shell/undo_points.h"
#include "shell/waiting_commands.h"

namespace shell {
namespace {

bool EndsWithLower(std::string_view text, std::string_view tail) {
    if (text.size() < tail.size()) return false;
    return std::equal(tail.begin(), tail.end(), text.end() - static_cast<std::ptrdiff_t>(tail.size()),
                      [](char t, char a) { return std::tolower(static_cast<unsigned char>(a)) == t; });
}

std::string FileNameAsStored(std::string_view path) {
    return platform::FindNoCase(std::filesystem::path(path)).filename().string();
}

void LeaveInput(PlanWindow& w) {
    editor::CancelCommand(w.editor, w.editor.CurState);
}

// 0, or the run-time error value of the failed write that the save commands hand on.
int32_t WritePlan(PlanWindow& w, const std::string& path) {
    EditorRun& run = w.run;
    const platform::Status written =
        model::WritePlanFile(run.app, run.plan, path, run.sheetServices, run.sheetRows);
    if (written) return 0;
    // The save commands answer with the code alone; the reason is for the log.
    platform::LogRefusal(LogCategory(), "saving " + path, written.error());
    return written.error().code;
}

// The record is the launcher's convenience; a plan that was written stays written without it.
void NoteSavedPlan(PlanWindow& w, std::string_view path) {
    static_cast<void>(WriteLauncherRecord(w.run.app.programFolder, path));
}

void AfterRead(PlanWindow& w) {
    CheckVersion(w);
    RunPlanEvent(w.run, editor::PlanEvent::Read);
}

// A damaged file opened with what it held: the plan goes on as a new one, so that no save overwrites
// the file unasked.
void AfterDamagedRead(PlanWindow& w) {
    w.view.SetCaption("新規（" + FileNameAsStored(w.planPath) + "）");
    w.planPath.clear();
    RunPlanEvent(w.run, editor::PlanEvent::Read);
}

void AfterFailedRead(PlanWindow& w) {
    w.planPath.clear();
    RunPlanEvent(w.run, editor::PlanEvent::NotRead);
    w.view.SetCaption("新規");
}

}  // namespace

std::string ProposedSaveName(std::string_view path) {
    const size_t dot = path.rfind('.');
    if (dot == std::string_view::npos) return std::string(path);
    const std::string_view last = path.substr(dot + 1);
    if (last == "jxz" || last == "zpp") return std::string(path.substr(0, dot));
    return std::string(path);
}

std::string WithPlanExtension(std::string_view chosen) {
    if (EndsWithLower(chosen, ".jxz")) return std::string(chosen);
    return std::string(chosen) + ".jxz";
}

bool SaveIfNeed(PlanWindow& w, std::string_view prefix) {
    switch (editor::AskSaveZumen(w.run.app, w.run.plan, prefix)) {
        case editor::SaveAnswer::Yes:
            return !CmdFileSave(w);
        case editor::SaveAnswer::No:
            return false;
        case editor::SaveAnswer::Cancel:
            return true;
    }
    return true;
}

void CheckVersion(PlanWindow& w) {
    const std::string name = FileNameAsStored(w.planPath);
    if (w.run.plan.wide.FileVersion <= model::kCurrentFileVersion) {
        w.view.SetCaption(name);
        return;
    }
    const platform::PromptAnswer answer = w.run.app.prompt.Message(
        "新しいバージョンの図面ファイルです。\r\n誤って上書きしてしまわないために、新規ファイルとして扱います"
        "か？",
        platform::PromptIcon::Warning, platform::PromptButtons::YesNo);
    if (answer == platform::PromptAnswer::Yes) {
        w.view.SetCaption("新規（" + name + "）");
        w.planPath.clear();
    } else {
        w.view.SetCaption(name);
    }
}

void CmdNewFile(PlanWindow& w) {
    if (SaveIfNeed(w, "")) return;
    ClickToolbarButton(w, editor::keys::kInputRoom);
    w.roomPalette.PressFirstShape();
    EditorRun& run = w.run;
    model::ResetPlanData(run.app, run.plan, run.sheetServices);
    w.ChosenBihinKind = -1;
    InitBihinCatalog(w);
    w.editor.windows.Palette(editor::SideWindow::BihinSelectForm).Unload();
    w.view.PressFloorButton(model::kFloor1);
    w.gDispChangeFlag = -1;
    DrawZumen(w);
    w.view.SetCaption("新規");
    // In link mode the new plan is the link folder's.
    w.planPath = LinkPlanPath(run);
    RunPlanEvent(run, editor::PlanEvent::Renewed);
    model::InitUndoRing(run.undo, run.plan, run.undoLayers);
    UndoPoint(w);
    static_cast<void>(editor::RunPlugged(w.editor, editor::keys::kWriteMensekiTable));
    editor::UnderlayWindowOf(w.run.plugins).ClearShitaePictures();
    ShowGridChooser(w, 1000);
    DrawZumen(w);
}

void CmdOpenFile(PlanWindow& w, std::string_view path, std::string_view prefix) {
    if (SaveIfNeed(w, prefix)) return;
    editor::GridWindowOf(w.run.plugins).CloseGridDialog();
    EditorRun& run = w.run;
    if (!path.empty()) {
        // A path from the command line or another process may be relative to the current folder; the
        // choosers propose the plan's folder and name from it later.
        std::error_code ec;
        const std::filesystem::path whole = std::filesystem::absolute(std::filesystem::path(path), ec);
        w.planPath = ec ? std::string(path) : whole.lexically_normal().string();
    } else {
        const std::string chosen =
            run.app.prompt.ChooseOpenFile("", run.app.env.BukkenRoot.string(), kPlanFileFilter);
        if (chosen.empty()) return;
        w.planPath = chosen;
    }
    LeaveInput(w);
    ClickToolbarButton(w, editor::keys::kSelect);
    const platform::Result<model::PlanFileRead> read =
        model::ReadPlanFile(run.app, run.plan, w.planPath, run.sheetServices, run.sheetRows);
    // The plan's fixture table, read or left empty, takes in the installed catalogue.
    RunPlanStep(run, editor::keys::kLoadBihinIni);
    if (!read)
        AfterFailedRead(w);
    else if (read.value().damage)
        AfterDamagedRead(w);
    else
        AfterRead(w);
    model::UpdateGridPitch(run.plan);
    editor::GridWindowOf(run.plugins).InitGridButton();
    w.gDispChangeFlag = -1;
    w.view.CmdDispFit();
    NoUndoPoint(w);
    static_cast<void>(editor::RunPlugged(w.editor, editor::keys::kWriteMensekiTable));
}

void CmdOpenFileByName(PlanWindow& w, std::string_view path) {
    CmdOpenFile(w, path, "読み込む前に");
}

bool CmdFileSave(PlanWindow& w) {
    LeaveInput(w);
    if (w.planPath.empty()) {
        const bool written = CmdFileSaveAs(w) == 0;
        DrawZumen(w);
        return written;
    }
    const bool written = WritePlan(w, w.planPath) == 0;
    if (written) {
        NoteSavedPlan(w, w.planPath);
        // What follows the file (the link image) shows what was saved: nothing new when the write failed.
        RunPlanEvent(w.run, editor::PlanEvent::SavedInPlace);
    }
    NoUndoPoint(w);
    DrawZumen(w);
    return written;
}

int32_t CmdFileSaveAs(PlanWindow& w) {
    const std::string old = w.planPath;
    const std::string proposed = old.empty() ? std::string() : ProposedSaveName(old);
    const std::string folder = old.empty() ? w.run.app.env.BukkenRoot.string() : model::FolderOfPath(old);
    platform::SaveChoice choice;
    choice.folder = folder;
    choice.fileName = proposed;
    choice.filter = kPlanFileFilter;
    const std::string chosen = w.run.app.prompt.ChooseSaveFile(choice);
    if (chosen.empty()) return kSaveChooserCancelled;
    const std::string path = WithPlanExtension(chosen);
    LeaveInput(w);
    const int32_t result = WritePlan(w, path);
    NoUndoPoint(w);
    // A plan that was not written there keeps its name: no later save may take the other file for it.
    if (result != 0) return result;
    NoteSavedPlan(w, path);
    w.view.SetCaption(model::FileNameOfPath(path));
    w.planPath = path;
    return result;
}

void mnuFile_Refer_Click(PlanWindow& w) {
    const std::string kept = w.planPath;
    // Not modified, so that the open asks nothing: what it loads is saved under the kept path later.
    model::MarkPlanSaved(w.run.plan);
    w.planPath.clear();
    CmdOpenFile(w);
    w.planPath = kept;
    model::BumpLayerStamps(w.run.plan, model::LayerRoom1);
}

}  // namespace shell
