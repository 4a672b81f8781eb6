#pragma once
// The side windows: palettes docked one at a time in the left pane of the main window. A command
// docks and shows the palette of its family; CancelCommand closes it when the next command belongs to
// another family. The frame implements SideWindows over the real palettes, and the recording palettes
// where none is. The typed palette of a family, with what the commands call of it, is declared in its
// own header, under editor/palettes/ or in the family's folder, and reached by that header's accessor
// (roofs::YanePaletteOf...).
#include <cstdint>
#include <string>
#include <string_view>

#include "editor/palette_calls.h"
#include "platform/check.h"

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
    LineSelectForm,     // the line tool's palette; it belongs to no family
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

  protected:
    // The typed palettes' own bodies are what a palette its subsystem did not make does: they answer as
    // the plan window would without that subsystem, and record the call where a log was given.
    template <typename... Args>
    void Record(std::string_view call, const Args&... args) const {
        if (calls_ != nullptr) calls_->Add(window_, CallText(call, args...));
    }
    void RecordInto(SideWindow window, PaletteCallLog* calls) {
        window_ = window;
        calls_ = calls;
    }

  private:
    SideWindow window_{};
    PaletteCallLog* calls_ = nullptr;
};

// The palette pane and the palettes that dock in it.
class SideWindows {
  public:
    virtual ~SideWindows() = default;
    // Gives the pane to the palette (loading it when needed); it is not shown by this.
    virtual void Dock(SideWindow window) = 0;
    // Every palette; a family's palette is an object of its typed palette interface.
    virtual SidePalette& Palette(SideWindow window) = 0;
};

// The palette of the window as its family's typed palette; a palette of another type is a fault of the
// program that implements SideWindows.
template <typename Typed>
Typed& PaletteAs(SideWindows& windows, SideWindow window) {
    auto* typed = dynamic_cast<Typed*>(&windows.Palette(window));
    KEST_CHECK_MSG(typed != nullptr, std::string(NameOf(window)));
    return *typed;
}

}  // namespace editor
