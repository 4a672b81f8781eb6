#pragma once
// The sheet's text dialog as the logic calls it: the text, its font, colour and alignment, and the
// list of codes or stock values. The window's dialog implements it; tests fake it. Callers load it,
// run the setters and at most one list set-up, show it, and read the results only after OK.
#include <cstdint>
#include <filesystem>
#include <string>

#include "model/sheet_store.h"
#include "platform/canvas_types.h"

namespace sheet {

class SheetTextDialog {
  public:
    virtual ~SheetTextDialog() = default;

    virtual bool OK() const = 0;
    virtual std::string GetString() const = 0;
    // The text put in, all of it selected.
    virtual void SetString(const std::string& text) = 0;
    // The font of a sheet text and the colour the caller gives.
    virtual void SetFont(const model::SheetStore& store, int32_t text, platform::Color colour) = 0;
    virtual void SetAlign(int16_t align) = 0;
    virtual void SetFontObj(const platform::CanvasFont& font, platform::Color colour) = 0;
    virtual void GetFontObj(platform::CanvasFont& font, platform::Color& colour) const = 0;
    // What SetAlign gave: the dialog has no control for it.
    virtual int16_t GetAlign() const = 0;
    // The dialog's font, colour and alignment written into a sheet text.
    virtual void GetFontInfo(model::SheetStore& store, int32_t text) const = 0;
    // Opens the stock-value database anew; one that cannot be opened leaves none open.
    virtual void SetupDatabase(const std::filesystem::path& path) = 0;
    virtual void SetupListFromDatabase(const std::string& key) = 0;
    virtual void SetupListForMente() = 0;
    // Modal; returns when the dialog has hidden itself.
    virtual void ShowModal() = 0;
};

// The stock-value database of the print templates, under the program folder.
std::filesystem::path TextValueDatabasePath(const std::filesystem::path& programFolder);

}  // namespace sheet
