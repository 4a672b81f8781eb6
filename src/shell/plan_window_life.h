#pragma once
// The plan window's life: its load, each activation, its close, the keys it handles itself and the
// floor switch of its buttons, tabs and Display menu.
#include <cstdint>
#include <string_view>

#include "shell/plan_window.h"

namespace shell {

// The start state of window and editor, in the order of the load; the window stays hidden. The plan
// path and its caption come from start-up afterwards.
void Form_Load(PlanWindow& w);
// What each activation shows and hides again.
void Form_Activate(PlanWindow& w);
// Before the window closes: true when it must stay (the save prompt was cancelled or its save did not
// happen). Otherwise the backup file goes.
bool Form_QueryUnload(PlanWindow& w);

// ---- The floor switch ----
// A floor button reports its new state; only a press switches.
void KaisuBtn_Click(PlanWindow& w, int16_t index, bool pressed);
// The tab strip reports its current tab's caption; while it is locked the program moves it itself.
void SSTab1_Click(PlanWindow& w, std::string_view caption, bool locked);
// "１階", "２階", "３階" of the Display menu.
void mnuInputKai_Click(PlanWindow& w, model::FloorIndex floor);

// ---- Keys ----
enum class PlanKey { None, Delete, NextSnap, ZoomUp, ZoomDown, DesignSummary };

struct KeyModifiers {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};

// The window's own keys by their key code (46 Delete, 32 Space, 38 Up, 40 Down, 71 G); every other
// key or combination of modifiers is not the window's.
PlanKey PlanKeyOf(int keyCode, KeyModifiers modifiers);
// A key's toolbar button runs only while it is enabled.
void RunPlanKey(PlanWindow& w, PlanKey key);

}  // namespace shell
