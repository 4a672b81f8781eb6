/*
 * Answers the caller from a TextDialogScript and writes what the caller sets back into the same
 * script. A test fills the script, lets the code under test use the dialog, then reads the calls
 * in order and the values given. The dialog holds only a reference, so the script must outlive it.
 * Plain getters leave no trace in the calls; GetFontInfo does, because it changes the store.
 */
#pragma once
// A text dialog that answers as scripted and records what the caller set and asked.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "sheet/documents/text_dialog.h"
#include "sheet/engine/sheet_text_fit.h"

namespace sheet_editor_testing {

struct TextDialogScript {
    bool ok = true;
    std::string text;
    platform::CanvasFont font{"ＭＳ 明朝", 12};
    platform::Color colour = 0x0000FF;
    int16_t align = 2;
    // What the caller did.
    std::vector<std::string> calls;
    // Stays empty until SetFontObj is called, which tells "no font given" from any font.
    std::optional<platform::CanvasFont> fontGiven;
    std::string stringGiven;
    std::filesystem::path database;
    std::string listKey;
};

class FakeTextDialog final : public sheet::SheetTextDialog {
  public:
    explicit FakeTextDialog(TextDialogScript& script) : s_(script) {}
    bool OK() const override { return s_.ok; }
    std::string GetString() const override { return s_.text; }
    void SetString(const std::string& text) override {
        s_.calls.push_back("SetString");
        s_.stringGiven = text;
    }
    void SetFont(const model::SheetStore&, int32_t, platform::Color) override {
        s_.calls.push_back("SetFont");
    }
    void SetAlign(int16_t) override { s_.calls.push_back("SetAlign"); }
    void SetFontObj(const platform::CanvasFont& font, platform::Color) override {
        s_.calls.push_back("SetFontObj");
        s_.fontGiven = font;
    }
    void GetFontObj(platform::CanvasFont& font, platform::Color& colour) const override {
        font = s_.font;
        colour = s_.colour;
    }
    int16_t GetAlign() const override { return s_.align; }
    // Of the whole text record only the colour is written; the index must name an existing record.
    void GetFontInfo(model::SheetStore& store, int32_t text) const override {
        s_.calls.push_back("GetFontInfo");
        store.SheetTexts.Records[static_cast<size_t>(text)].Color = static_cast<int32_t>(s_.colour);
    }
    void SetupDatabase(const std::filesystem::path& path) override {
        s_.calls.push_back("SetupDatabase");
        s_.database = path;
    }
    void SetupListFromDatabase(const std::string& key) override {
        s_.calls.push_back("SetupListFromDatabase");
        s_.listKey = key;
    }
    void SetupListForMente() override { s_.calls.push_back("SetupListForMente"); }
    void ShowModal() override { s_.calls.push_back("ShowModal"); }

  private:
    // Being a reference, it lets const methods such as GetFontInfo add to the calls.
    TextDialogScript& s_;
};

}  // namespace sheet_editor_testing
