/*
 * Drives the underlay window from one ShitaeState: events change the state, and the view is then
 * told to show it. Palette presses go through SetRibbon, which settles the button group and hands
 * the change to RibbonClick; that may call SetRibbon again, so one press on load can end in the
 * rotation mode. Pointer clicks are read by the current mode and step, and a finished line is left
 * in P1 and P2 for the image work, which reaches the same state through the editor.
 */
#include "underlay/shitae_editor.h"

#include <span>
#include <utility>

#include "model/geometry/geometry.h"
#include "platform/numbers.h"
#include "underlay/shitae_texts.h"

namespace underlay {

namespace {

constexpr int32_t kYellow = 0x0000FFFF;

// The buttons of index's group, or an empty group; at most one of a group is down.
std::span<const int> GroupOf(int index) {
    static constexpr int kSources[] = {ButtonLoad, ButtonScan, ButtonCorrect};
    static constexpr int kTools[] = {ButtonRotate, ButtonResize, ButtonBasePoint};
    if (index == ButtonLoad || index == ButtonScan || index == ButtonCorrect) return kSources;
    if (index == ButtonRotate || index == ButtonResize || index == ButtonBasePoint) return kTools;
    return {};
}

model::Point Rounded(float x, float y) {
    return {platform::Round32(x), platform::Round32(y)};
}

}  // namespace

ShitaeEditor::ShitaeEditor(ShitaeView& view, platform::Prompt& prompt, ShitaeImageWork& work,
                           std::string jouUnit)
    : view_(view), prompt_(prompt), work_(work), jouUnit_(std::move(jouUnit)) {
    ShitaePalette& p = s_.palette;
    // Correction needs a picture, so its button and tools start disabled; EnableSave and
    // RibbonClick turn them on.
    p.SSRibbon1[ButtonCorrect].enabled = false;
    for (int i : {ButtonRotate, ButtonResize, ButtonBasePoint})
        p.SSRibbon1[static_cast<size_t>(i)].enabled = false;
}

// ---- Public members ----

QImage ShitaeEditor::GetPicture() const {
    return HasImage(s_) ? s_.image.copy() : QImage();
}

void ShitaeEditor::GetRect(int32_t& left, int32_t& top, int32_t& width, int32_t& height) const {
    left = s_.baseOffset.x;
    top = s_.baseOffset.y;
    width = platform::Round32(ImageWidthUnits(s_.image));
    height = platform::Round32(ImageHeightUnits(s_.image));
}

void ShitaeEditor::SetPicture(const QImage& picture, int32_t left, int32_t top) {
    s_.image = picture.copy();
    s_.baseOffset = {left, top};
    EnableSave(true);
    SetRibbon(ButtonCorrect, true);
}

// ---- Window events ----

void ShitaeEditor::Form_Load() {
    ShitaeViewState& v = s_.view;
    v.zoomLevel = 2;
    v.zoomFactorX = v.zoomFactorY = 1.5625;
    v.gridStep = 1000;
    SetScrollValues(0, 0);
    s_.palette.lblGuide.clear();
    view_.ShowPalette();
}

void ShitaeEditor::Form_Activate() {
    ShitaeViewState& v = s_.view;
    if (!v.viewInitialised) {
        v.viewInitialised = true;
        v.viewWidth = MainWidthTwips() * v.zoomFactorX;
        v.viewHeight = MainHeightTwips() * v.zoomFactorY;
        // Halving puts the origin in the middle of the view: a width of 9375 gives -9375 / 2 =
        // -4687, the integer division dropping the half.
        v.viewLeft = platform::Round32(-v.viewWidth) / 2;
        v.viewTop = platform::Round32(-v.viewHeight) / 2;
        DrawShitae();
    }
    // The command is swapped for Open before it runs, so it runs once: a later activation, even
    // one raised while a load is still going on, finds Open and starts nothing.
    switch (std::exchange(s_.startCommand, editor::ShitaeStart::Open)) {
        case editor::ShitaeStart::Open:
            break;
        case editor::ShitaeStart::Load:
            SetRibbon(ButtonLoad, true);
            break;
        case editor::ShitaeStart::Scan:
            SetRibbon(ButtonScan, true);
            break;
    }
}

void ShitaeEditor::Form_Unload() {
    s_.cancelled = true;
}

// ---- Palette ----

void ShitaeEditor::RibbonPressed(int index) {
    if (index < 0 || index >= kShitaeButtons) return;
    const ShitaeRibbon& r = s_.palette.SSRibbon1[static_cast<size_t>(index)];
    // The enabled flag stops only the user's presses; SetRibbon called by code ignores it.
    if (!r.enabled) return;
    SetRibbon(index, !r.down);
}

void ShitaeEditor::SetRibbon(int index, bool down) {
    if (index < 0 || index >= kShitaeButtons) return;
    ShitaeRibbon& r = s_.palette.SSRibbon1[static_cast<size_t>(index)];
    // Setting a button to the state it already has does nothing, which keeps clicks from repeating
    // and ends the recursion between SetRibbon and RibbonClick.
    if (r.down == down) return;
    if (down)
        for (int other : GroupOf(index))
            if (other != index && s_.palette.SSRibbon1[static_cast<size_t>(other)].down)
                SetRibbon(other, false);
    // The state must change before the click runs. After a successful load the click puts the
    // correction button down, and that nested call must find the load button down to raise it;
    // otherwise both would end up down.
    r.down = down;
    view_.ShowPalette();
    RibbonClick(index, down);
}

void ShitaeEditor::RibbonClick(int index, bool down) {
    ShitaePalette& p = s_.palette;
    if (!down) {
        if (index == ButtonCorrect) {
            ResetMode();
            // The tools come up before they are disabled, so none is left down while it can't be
            // pressed.
            for (int i : {ButtonRotate, ButtonResize, ButtonBasePoint}) SetRibbon(i, false);
            p.fraPalette0Enabled = false;
            for (int i : {ButtonRotate, ButtonResize, ButtonBasePoint})
                p.SSRibbon1[static_cast<size_t>(i)].enabled = false;
            view_.ShowPalette();
        } else if (index == ButtonRotate || index == ButtonResize || index == ButtonBasePoint) {
            ResetMode();
        }
        return;
    }
    switch (index) {
        case ButtonLoad:
        case ButtonScan:
            if (index == ButtonLoad) {
                work_.LoadShitaeFile(*this);
            } else {
                work_.ScanShitae(*this);
            }
            // The enabled flag, set through EnableSave, tells how the load or scan ended. If it is
            // on, the correction button goes down and raises this one as a member of its group; if
            // it is off, this button simply comes up. Work that leaves the flag alone, as on a
            // cancel, returns an earlier picture to correction.
            if (p.SSRibbon1[ButtonCorrect].enabled) {
                SetRibbon(ButtonCorrect, true);
            } else {
                SetRibbon(index, false);
            }
            break;
        case ButtonCorrect:
            p.fraPalette0Enabled = true;
            for (int i : {ButtonRotate, ButtonResize, ButtonBasePoint})
                p.SSRibbon1[static_cast<size_t>(i)].enabled = true;
            view_.ShowPalette();
            SetRibbon(ButtonRotate, true);
            break;
        case ButtonDone:
            // The plan window takes the result when the show ends: the picture, its place, and for the
            // site plan the exterior box input (shell's cmdShitae).
            s_.cancelled = false;
            view_.HideWindow();
            break;
        case ButtonCancel:
            s_.cancelled = true;
            view_.HideWindow();
            break;
        case ButtonRotate:
            SetModeRotate();
            break;
        case ButtonResize:
            SetModeResize();
            break;
        case ButtonBasePoint:
            SetModeBasePoint();
            break;
        default:
            break;
    }
}

// An index outside the palette, such as -1, clears every highlight. The palette is shown again
// only if a colour changed, so repeated calls for one button cost no repaint.
void ShitaeEditor::CaptionHighlight(int index) {
    bool changed = false;
    for (int i = 0; i < kShitaeButtons; ++i) {
        ShitaeRibbon& r = s_.palette.SSRibbon1[static_cast<size_t>(i)];
        const int32_t colour = i == index ? kYellow : 0;
        if (r.foreColor == colour) continue;
        r.foreColor = colour;
        changed = true;
    }
    if (changed) view_.ShowPalette();
}

void ShitaeEditor::EnableSave(bool on) {
    s_.palette.mnuFile_SaveAs = on;
    s_.palette.SSRibbon1[ButtonCorrect].enabled = on;
    view_.ShowPalette();
}

// ---- Modes ----

void ShitaeEditor::ResetMode() {
    s_.mode = ModeNone;
    s_.step = 0;
    s_.shapes.linBase.Visible = false;
    s_.shapes.linAx[0].Visible = false;
    s_.shapes.linAx[1].Visible = false;
    s_.palette.lblGuide.clear();
    view_.ShowShapes();
    view_.ShowPalette();
}

void ShitaeEditor::SetModeRotate() {
    s_.mode = ModeRotate;
    // A line half picked in another mode is dropped, so the next left click is taken as a first
    // point.
    s_.step = 0;
    s_.palette.lblGuide = texts::kGuideRotate;
    view_.ShowPalette();
}

void ShitaeEditor::SetModeResize() {
    s_.mode = ModeResize;
    s_.step = 0;
    s_.palette.lblGuide =
        std::string(texts::kGuideResizeHead) + jouUnit_ + std::string(texts::kGuideResizeTail);
    view_.ShowPalette();
}

void ShitaeEditor::SetModeBasePoint() {
    s_.mode = ModeBasePoint;
    s_.step = 0;
    s_.palette.lblGuide = texts::kGuideBasePoint;
    view_.ShowPalette();
}

void ShitaeEditor::MoveBasePoint() {
    // The picked point becomes the origin by shifting the picture the other way: an offset of
    // (-3000, -2000) and a click at (500, 400) give (-3500, -2400). The mode stays on, so a
    // further click moves it again.
    s_.baseOffset.x -= s_.P1.x;
    s_.baseOffset.y -= s_.P1.y;
    SetScrollValues(0, 0);
    PlaceView();
    DrawShitae();
}

// ---- The pointer ----

void ShitaeEditor::picMain_MouseDown(editor::MouseButton button, float x, float y) {
    using editor::MouseButton;
    const model::Point at = Rounded(x, y);
    ShitaeLine& base = s_.shapes.linBase;
    switch (s_.mode) {
        case ModeBasePoint:
            if (button == MouseButton::Left) {
                s_.P1 = at;
                MoveBasePoint();
            } else if (button == MouseButton::Right) {
                SetRibbon(ButtonBasePoint, false);
            }
            break;
        case ModeAreaZoom:
            if (s_.step == 0) {
                if (button != MouseButton::Left) break;
                s_.A1 = at;
                s_.step = 1;
            } else if (button == MouseButton::Left) {
                s_.A2 = at;
                ExecAreaZoom();
            } else {
                // Any button but the left starts the area zoom again instead of finishing it.
                StartAreaZoom();
            }
            break;
        case ModeResize:
        case ModeRotate:
            if (s_.step == 0) {
                if (button != MouseButton::Left) break;
                s_.P1 = at;
                base.X1 = at.x;
                base.Y1 = at.y;
                s_.step = 1;
            } else if (button == MouseButton::Left) {
                s_.P2 = at;
                base.X2 = at.x;
                base.Y2 = at.y;
                // Equal points give no direction or length to correct by. The step stays at 1, so
                // the first point is kept and another second point can be picked.
                if (model::PointsEqual(s_.P1, s_.P2)) {
                    view_.ShowShapes();
                    prompt_.Message(texts::kSamePoint, platform::PromptIcon::Warning);
                    break;
                }
                // The work reads P1 and P2 from the state, so both must be set by now. The line is
                // hidden only after the work returns, which keeps it in sight while a value is
                // asked for.
                if (s_.mode == ModeResize) {
                    work_.ResizeShitae(*this);
                } else {
                    work_.RotateShitae(*this);
                }
                base.Visible = false;
                s_.step = 0;
                view_.ShowShapes();
            } else if (button == MouseButton::Right) {
                base.Visible = false;
                s_.step = 0;
                view_.ShowShapes();
            }
            break;
        default:
            break;
    }
}

void ShitaeEditor::picMain_MouseMove(float x, float y) {
    const model::Point at = Rounded(x, y);
    const ShitaeViewState& v = s_.view;
    ShitaeShapes& shapes = s_.shapes;
    if (s_.mode == ModeBasePoint) {
        shapes.linAx[0] = {true, static_cast<double>(at.x), v.viewTop, static_cast<double>(at.x),
                           v.viewTop + v.viewHeight};
        shapes.linAx[1] = {true, v.viewLeft, static_cast<double>(at.y), v.viewLeft + v.viewWidth,
                           static_cast<double>(at.y)};
        view_.ShowShapes();
    } else if (s_.mode == ModeAreaZoom && s_.step == 1) {
        s_.A2 = at;
        DrawAreaZoomRect();
    } else if ((s_.mode == ModeResize || s_.mode == ModeRotate) && s_.step == 1) {
        shapes.linBase.X2 = at.x;
        shapes.linBase.Y2 = at.y;
        s_.P2 = at;
        // The line becomes visible here and not at the first click, because until the pointer
        // moves it has no second end of its own.
        shapes.linBase.Visible = true;
        view_.ShowShapes();
    }
}

}  // namespace underlay
