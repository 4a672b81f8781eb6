#pragma once
// The side windows: palettes docked one at a time in the left pane of the main window. A command
// docks and shows the palette of its family; CancelCommand closes it when the next command belongs to
// another family. The frame implements SideWindows over the real palettes; tests log the calls.
#include <cstdint>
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

// The fitting palette.
class TateguPalette : public SidePalette {
  public:
    // Each takes True to lock or set, False to release.
    virtual void LockSize(bool locked) = 0;
    virtual void LockPanel(bool locked) = 0;
    virtual void SetModifyMode(bool on) = 0;
    // Adapts the width list to fitting input mode 0 or 1.
    virtual void InputMode(int16_t mode) = 0;
};

// The roof palette.
class YanePalette : public SidePalette {
  public:
    // Re-reads the values of the current floor.
    virtual void ChangeKai() = 0;
    // 0 input, 1 eaves change, 2 roof-face change.
    virtual int16_t GetChangeMode() const = 0;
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
    virtual TateguPalette& Tategu() = 0;
    virtual YanePalette& Yane() = 0;
    virtual KabePalette& Kabe() = 0;
    virtual GaikouPalette& Gaikou() = 0;
    virtual TextPalette& Text() = 0;
};

}  // namespace editor
