#pragma once
// The underlay editor without its widgets: the palette with its two button groups, the pointer modes
// and the points they take, the base point, the view's zoom, fit, area zoom and scrolling, and the
// public members the plan window calls. The window hands it its events and shows what it sets.
#include <QImage>
#include <cstdint>
#include <string>
#include <string_view>

#include "editor/pointer_event.h"
#include "platform/prompt.h"
#include "underlay/shitae_image_work.h"
#include "underlay/shitae_state.h"
#include "underlay/shitae_view.h"

namespace underlay {

class ShitaeEditor {
  public:
    // jouUnit is the tatami-count unit word the scale guide names.
    ShitaeEditor(ShitaeView& view, platform::Prompt& prompt, ShitaeImageWork& work, std::string jouUnit);
    ShitaeEditor(const ShitaeEditor&) = delete;
    ShitaeEditor& operator=(const ShitaeEditor&) = delete;

    ShitaeState& State() { return s_; }
    const ShitaeState& State() const { return s_; }

    // ---- Public members, as the plan window calls them ----
    bool Cancel() const { return s_.cancelled; }
    // A copy of the image; a null picture without one.
    QImage GetPicture() const;
    // The base offset and the image's natural size in underlay units (0 x 0 without an image).
    void GetRect(int32_t& left, int32_t& top, int32_t& width, int32_t& height) const;
    void PostMsg(editor::ShitaeStart command) { s_.startCommand = command; }
    // Takes an existing underlay: the window opens with the correction tools, in the rotation mode.
    void SetPicture(const QImage& picture, int32_t left, int32_t top);
    void ShitaeType(int16_t kind) { s_.ShitaeType = kind; }

    // ---- Events of the window ----
    void Form_Load();
    // The first one sets the view up and draws it; every one then runs the start command.
    void Form_Activate();
    // The view's client size changed.
    void Form_Resize();
    // The close box: the show ends cancelled.
    void Form_Unload();
    // The user's click on a palette button: it goes down, or up when it was down.
    void RibbonPressed(int index);
    // The pointer over a palette button.
    void CaptionHighlight(int index);
    void picMain_MouseDown(editor::MouseButton button, float x, float y);
    void picMain_MouseMove(float x, float y);
    // A view toolbar button by key; `down` is the toggle's state after the click.
    void tbrPalette_ButtonClick(std::string_view key, bool down);
    void mnuVis_Fit_Click() { Fit(); }
    void mnuVis_Zoom_Click(int index) { Zoom(index); }
    void mnuVis_AreaZoom_Click();
    void mnuFile_SaveAs_Click() { work_.SaveAs(*this); }
    void mnuFile_SelectSource_Click() { work_.SelectSource(*this); }
    void HScroll1_Change(int16_t value);
    void VScroll1_Change(int16_t value);

    // ---- Operations the image work uses too ----
    // Sets a palette button down or up by code: within its group the one that was down comes up first,
    // and a change runs the button's Click.
    void SetRibbon(int index, bool down);
    void EnableSave(bool on);
    void ResetMode();
    void SetModeRotate();
    void SetModeResize();
    void SetModeBasePoint();
    void MoveBasePoint();
    void Zoom(int index);  // 0 in (拡大), 1 out (縮小)
    void Fit();
    void StartAreaZoom();
    void EndAreaZoom();
    void DrawAreaZoomRect();
    void ExecAreaZoom();
    void DrawShitae();

  private:
    void RibbonClick(int index, bool down);
    void PlaceView();
    void SetScrollValues(int16_t horizontal, int16_t vertical);
    double MainWidthTwips();
    double MainHeightTwips();

    ShitaeView& view_;
    platform::Prompt& prompt_;
    ShitaeImageWork& work_;
    std::string jouUnit_;
    ShitaeState s_;
};

}  // namespace underlay
