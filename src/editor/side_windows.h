#pragma once
// The side windows: palettes docked one at a time in the left pane of the main window. A command
// docks and shows the palette of its family; CancelCommand closes it when the next command belongs to
// another family. The frame implements SideWindows over the real palettes; tests log the calls.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/indices.h"

namespace editor {

enum class SideWindow : int8_t {
    RoomSelectForm,
    TateguSelectForm,
    YaneSelectForm,
    KabeSelectForm,
    BihinSelectForm,
    GaikouSelectForm,
    HojyoForm,
    TextSelectForm,
    PatternSelectForm,  // the stairs pattern palette; it belongs to no family
};

std::string_view NameOf(SideWindow window);

// What every palette answers.
class SidePalette {
  public:
    virtual ~SidePalette() = default;
    // Visible and modeless; a palette that is not loaded is loaded first.
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Closes the palette and forgets its state; nothing when it is not loaded.
    virtual void Unload() = 0;
    virtual bool IsVisible() const = 0;
};

// What the room palette's selected entry gives a new room: the entry and its row of the room list.
struct RoomInfo {
    int16_t listId = -1;  // -1 with no entry selected
    std::string name;
    int16_t wallHeight = 0;
    int16_t sheet = 0;
    int16_t style = 0;
    int16_t floorHeight = 0;
    int32_t color = 0;
    int16_t sizeDisplay = 0;
    int16_t flags = 0;
    int16_t bihin = -1;  // the fixture the room kind brings, -1 none
};

// The room palette.
class RoomPalette : public SidePalette {
  public:
    // The selected entry; a failing room list is the palette's to report, and its values stay at the
    // defaults above.
    virtual RoomInfo GetRoomInfo() = 0;
};

// The options of the fitting palette that a fitting takes.
struct TateguChoice {
    int16_t kinzoku = 0;     // metal frame
    bool amido = false;      // insect screen
    bool amado = false;      // storm shutter
    bool hisashi = false;    // hood
    bool amadoType = false;  // the shutter variant
    bool kousi = false;      // lattice
    int16_t height = 0;
    int32_t uwaba = 0;  // head height
};

// The fitting palette.
class TateguPalette : public SidePalette {
  public:
    virtual TateguChoice GetChoice() = 0;
    // Each takes True to lock or set, False to release.
    virtual void LockSize(bool locked) = 0;
    virtual void LockPanel(bool locked) = 0;
    virtual void SetModifyMode(bool on) = 0;
    // Adapts the width list to fitting input mode 0 or 1.
    virtual void InputMode(int16_t mode) = 0;
    // Shows the height; 0 shows the palette's default.
    virtual void SetHight(int32_t height) = 0;
    // Shows the current fitting's settings for its modification.
    virtual void SetupModifyTategu() = 0;
    // Presses the type's button; no rule runs.
    virtual void SetTateguButton(int16_t type) = 0;
    // "input" or "select": which command the fitting tool key starts.
    virtual std::string GetMode() = 0;
    // Draws the picture list again, as the environment settings may have changed.
    virtual void ReLoad() = 0;
};

// The roof palette.
class YanePalette : public SidePalette {
  public:
    // Re-reads the values of the current floor.
    virtual void ChangeKai() = 0;
    // 0 input, 1 eaves change, 2 roof-face change.
    virtual int16_t GetChangeMode() const = 0;
    // The eaves values of the panel in use (the single-face panel while a single face is drawn).
    virtual double GetNokiHeight() const = 0;
    virtual double GetNokiKoubai() const = 0;
    virtual double GetNokinode() const = 0;        // the eaves overhang
    virtual bool GetMakeYaneFlag() const = 0;      // roofs are generated over the eaves
    virtual int16_t GetSuiheiNokiUra() const = 0;  // 1 level soffit, 0 sloped
    // The slope of a single face.
    virtual double GetKoubai() const = 0;
    // Lights the step of a single face: 0 outline, 1 first slope point, 2 second; negative none.
    virtual void YaneInputState(int16_t step) = 0;
};

// The wall palette.
class KabePalette : public SidePalette {
  public:
    virtual void ChangeKai(int16_t kai) = 0;
};

// The exterior palette.
class GaikouPalette : public SidePalette {
  public:
    // 0 compact, 1 with the part list, 2 compact with level and height fields.
    virtual void SetMode(int16_t mode) = 0;
    // The height and the height above ground of new exterior areas, in mm; 0 when a box holds no number
    // that fits 32 bits.
    virtual int32_t GetHeight() const = 0;
    virtual int32_t GetGLHeight() const = 0;
};

// The auxiliary-line palette.
class HojyoPalette : public SidePalette {
  public:
    // The offset distance in mm (a box without a number reads as the grid module); none when the
    // number does not fit 32 bits.
    virtual std::optional<int32_t> GetOffset() = 0;
};

// The text palette.
class TextPalette : public SidePalette {
  public:
    // Shows the font, size, style, alignment, fill and colours of a text element.
    virtual void SetText(model::ElementIndex element) = 0;
};

// The palette pane and the palettes that dock in it.
class SideWindows {
  public:
    virtual ~SideWindows() = default;
    // Gives the pane to the palette (loading it when needed); it is not shown by this.
    virtual void Dock(SideWindow window) = 0;
    // Every palette; the typed accessors below give the same objects.
    virtual SidePalette& Palette(SideWindow window) = 0;
    virtual RoomPalette& Room() = 0;
    virtual TateguPalette& Tategu() = 0;
    virtual YanePalette& Yane() = 0;
    virtual KabePalette& Kabe() = 0;
    virtual GaikouPalette& Gaikou() = 0;
    virtual TextPalette& Text() = 0;
    virtual HojyoPalette& Hojyo() = 0;
};

}  // namespace editor
