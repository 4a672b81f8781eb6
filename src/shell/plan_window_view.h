#pragma once
// What the plan window's commands ask of its widgets and of the frame around it: the toolbar's buttons
// by key, the menu items by control name, the caption, the floor switch, the snap-step strip, the mode
// palette, closing. The plan window implements it; tests keep the states in tables and log the calls.
//
// A key or name the window does not hold reads as disabled, released, unchecked and hidden, and setting
// it changes nothing: commands name buttons that an edition may not have.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

enum class WindowClose {
    AskFirst,  // the close runs the save prompt while the window is shown
    Hidden,    // the window is hidden first, so its close asks nothing
};

class PlanWindowView {
  public:
    virtual ~PlanWindowView() = default;

    // ---- The toolbar SSPanelTop ----
    virtual bool ButtonEnabled(std::string_view key) const = 0;
    virtual void SetButtonEnabled(std::string_view key, bool enabled) = 0;
    // The pressed state of a check or group button; plain buttons are never pressed.
    virtual bool ButtonPressed(std::string_view key) const = 0;
    virtual void SetButtonPressed(std::string_view key, bool pressed) = 0;
    // The keys of every button of the group style, in toolbar order.
    virtual std::vector<std::string> GroupButtonKeys() const = 0;
    // The toolbar as a whole takes no clicks while a command runs; a button's own state stays.
    virtual void SetToolbarEnabled(bool enabled) = 0;
    virtual void RepaintToolbar() = 0;

    // ---- Menu items by control name ----
    // The state the item was last given, also while it is hidden.
    virtual bool ItemEnabled(std::string_view name) const = 0;
    virtual void SetItemEnabled(std::string_view name, bool enabled) = 0;
    virtual bool ItemChecked(std::string_view name) const = 0;
    virtual void SetItemChecked(std::string_view name, bool checked) = 0;
    virtual bool ItemVisible(std::string_view name) const = 0;
    virtual void SetItemVisible(std::string_view name, bool visible) = 0;
    // A toolbar button shown on or taken off the toolbar; hidden, it still runs when dispatched.
    virtual void SetButtonVisible(std::string_view key, bool visible) = 0;

    // ---- The window ----
    virtual void SetCaption(std::string_view caption) = 0;
    virtual bool IsShown() const = 0;
    virtual void CloseWindow(WindowClose how) = 0;
    // Ends the editor at once, the frame with it.
    virtual void EndEditor() = 0;
    // Closes the frame, which closes the plan window with its save prompt first.
    virtual void CloseFrame() = 0;
    // The hourglass pointer over the editor's windows while true.
    virtual void SetWaitPointer(bool waiting) = 0;
    // Lets pending window events run.
    virtual void ProcessEvents() = 0;
    // Shows the scroll bars; activation brings them back whatever hid them.
    virtual void ShowScrollBars() = 0;
    // Hides the banner panel and status panel 1 and shows panel 2, as the window starts.
    virtual void ShowStartPanels() = 0;

    // ---- The floor switch: pressing a floor button or selecting a tab raises its click ----
    virtual void PressFloorButton(model::FloorIndex floor) = 0;
    virtual void SelectFloorTab(model::FloorIndex floor) = 0;

    // ---- The strip above the toolbar ----
    virtual void SetSnapLabel(std::string_view caption) = 0;
    // SSRibbon3(index): whether the program is pressing it itself ("Locked").
    virtual bool SnapButtonLocked(int16_t index) const = 0;
    // The sheet-name label i drawn opaque and in front, or transparent again.
    virtual void SetSheetLabelOpaque(int16_t index, bool opaque) = 0;

    // ---- The frame's palettes ----
    // Presses ribbon `index` of the mode palette; its own click dispatches its key.
    virtual void PressModeRibbon(int index) = 0;
    // Shows ribbon `index` pressed without its click: the command it would start is running.
    virtual void ShowModeRibbonDown(int index) = 0;

    // ---- The plan on screen ----
    // Plan millimetres per canvas pixel.
    virtual double ZoomX() const = 0;
    // Sets the zoom the next redraw shows, the view origin kept.
    virtual void SetZoom(double zoom) = 0;
    virtual void CmdDispFit() = 0;
    virtual void CmdZoomIn() = 0;
    virtual void CmdZoomOut() = 0;
    virtual void BeginAreaZoom() = 0;
    virtual void TermAreaZoom() = 0;
};

}  // namespace shell
