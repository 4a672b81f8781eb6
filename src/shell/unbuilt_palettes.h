/*
 * Stands in for palettes with fixed answers, so code that asks a palette for a choice gets a
 * defined value and code that sets one is mostly ignored. The template supplies the visibility
 * state over any palette interface, and the final classes add the answers particular to each
 * interface. UnbuiltSideWindows owns one object per palette and hands out references to them, so
 * what a caller shows, hides or presses is still there at the next lookup. The environment
 * settings enter through UnbuiltSideWindows and reach only the text palette. UnbuiltRoomPalette
 * stands apart: it implements RoomPaletteModes and is not reached through Palette().
 */
#pragma once
// The palettes of the plan window until their subsystems bring the real ones: each keeps whether it is
// shown and does nothing else, and the room palette keeps its mode, "box" as the real one starts.
#include <array>
#include <optional>
#include <string>

#include "editor/palettes/bihin_palette.h"
#include "editor/palettes/gaikou_palette.h"
#include "editor/palettes/hojyo_palette.h"
#include "editor/palettes/kabe_palette.h"
#include "editor/palettes/line_palette.h"
#include "editor/palettes/room_palette.h"
#include "editor/palettes/tategu_palette.h"
#include "editor/palettes/text_palette.h"
#include "editor/palettes/yane_palette.h"
#include "model/env_settings.h"
#include "shell/plan_window.h"

namespace shell {

// Base must declare these four functions virtual with the same signatures, or the overrides do not
// compile. Functions that remain pure in Base are left to the derived class; SidePalette itself is
// used directly as Base for the plain palettes.
template <typename Base>
class UnbuiltPalette : public Base {
  public:
    void Show() override { visible_ = true; }
    void Hide() override { visible_ = false; }
    // Unloading destroys nothing: the object stays owned by its holder and can be shown again, and
    // what a derived class keeps, such as a pressed mode, survives.
    void Unload() override { visible_ = false; }
    bool IsVisible() const override { return visible_; }

  private:
    bool visible_ = false;
};

class UnbuiltTateguPalette final : public UnbuiltPalette<editor::TateguPalette> {
  public:
    // A value-initialised choice on every call, whatever the setters below were given.
    editor::TateguChoice GetChoice() override { return {}; }
    void LockSize(bool) override {}
    void LockPanel(bool) override {}
    void SetModifyMode(bool) override {}
    void InputMode(int16_t) override {}
    void SetHight(int32_t) override {}
    void SetupModifyTategu() override {}
    void SetTateguButton(int16_t) override {}
    // Stays "input" even after SetModifyMode or InputMode, so a caller cannot read back a mode it
    // has set.
    std::string GetMode() override { return "input"; }
    void ReLoad() override {}
};

class UnbuiltYanePalette final : public UnbuiltPalette<editor::YanePalette> {
  public:
    void ChangeKai() override {}
    // The getters of this palette are constants: no change mode, zero heights and slopes, and no
    // roof making, regardless of YaneInputState.
    int16_t GetChangeMode() const override { return 0; }
    double GetNokiHeight() const override { return 0; }
    double GetNokiKoubai() const override { return 0; }
    double GetNokinode() const override { return 0; }
    bool GetMakeYaneFlag() const override { return false; }
    int16_t GetSuiheiNokiUra() const override { return 0; }
    double GetKoubai() const override { return 0; }
    void YaneInputState(int16_t) override {}
};

class UnbuiltKabePalette final : public UnbuiltPalette<editor::KabePalette> {
  public:
    void ChangeKai(model::FloorIndex) override {}
};

class UnbuiltGaikouPalette final : public UnbuiltPalette<editor::GaikouPalette> {
  public:
    void SetMode(int16_t) override {}
    // Heights are not stored: after SetHeight(500) this still returns 0, and the GL height behaves
    // the same way.
    int32_t GetHeight() const override { return 0; }
    int32_t GetGLHeight() const override { return 0; }
    void SetGLHeight(int32_t) override {}
    void SetHeight(int32_t) override {}
    void SelClear() override {}
};

// No entry is selected: a new room has no name and the default heights.
class UnbuiltRoomInfoPalette final : public UnbuiltPalette<editor::RoomPalette> {
  public:
    editor::RoomInfo GetRoomInfo() override { return {}; }
    void SetMode(const std::string&) override {}
    void SetRoomType(int16_t) override {}
};

// No catalogue: nothing is chosen and the sizes are 0.
class UnbuiltBihinPalette final : public UnbuiltPalette<editor::BihinPalette> {
  public:
    void SetMode(const std::string&) override {}
    void SetBihin(int16_t) override {}
    // Remains -1 after SetBihin, just as GetBihinSize stays value-initialised after SetBihinSize.
    int16_t GetBihinType() const override { return -1; }
    editor::BihinSize GetBihinSize() const override { return {}; }
    void SetBihinSize(const editor::BihinSize&) override {}
    void LockPanel(bool) override {}
    void SelClear() override {}
};

// No offset distance: the offset input shows no line. New lines are ordinary ones; the tool bar keeps
// one pressed key.
class UnbuiltHojyoPalette final : public UnbuiltPalette<editor::HojyoPalette> {
  public:
    // An empty optional rather than 0, so callers can tell a missing distance from a distance of
    // zero.
    std::optional<int32_t> GetOffset() override { return std::nullopt; }
    int16_t GetLineType() override { return 1; }
    void NextOffset() override {}
    void SetPanel(std::string_view) override {}
    bool ToolPressed(std::string_view key) override { return pressed_ == key; }
    // Pressing a key replaces the one held before, and releasing acts only on the key that is
    // held. Press A, then B, then release A: B stays pressed, because A no longer matches.
    void SetToolPressed(std::string_view key, bool pressed) override {
        if (pressed)
            pressed_ = key;
        else if (pressed_ == key)
            pressed_.clear();
    }

  private:
    // A copy of the key's text, since the string_view passed in need not outlive the call.
    std::string pressed_;
};

// The environment's text style ([EnvFontString]) for every new text; white fill when none is given.
class UnbuiltTextPalette final : public UnbuiltPalette<editor::TextPalette> {
  public:
    void SetText(model::ElementIndex) override {}
    // The pointer is kept, not the settings: they must outlive this palette or be replaced here
    // first. Passing null brings back the answers of the TextPalette base.
    void SetEnvironment(const model::EnvSettings* env) { env_ = env; }
    // The settings are read at each call, so an edit to them shows in the next text without
    // another SetEnvironment. The qualified call runs the base version; an unqualified one would
    // recurse into this override.
    float GetFontSize() override {
        return env_ != nullptr ? env_->EnvTextFont.font.size : TextPalette::GetFontSize();
    }
    platform::Color GetForeColor() override {
        return env_ != nullptr ? env_->EnvTextFontColor : TextPalette::GetForeColor();
    }
    platform::Color GetBackColor() override {
        return env_ != nullptr ? env_->EnvTextBackColor : TextPalette::GetBackColor();
    }
    platform::CanvasFont GetFont() override {
        return env_ != nullptr ? env_->EnvTextFont.font : TextPalette::GetFont();
    }

  private:
    const model::EnvSettings* env_ = nullptr;
};

// No option marked: solid thinnest lines with the arrows the caller holds; the mode pressed is kept.
class UnbuiltLinePalette final : public UnbuiltPalette<editor::LinePalette> {
  public:
    int16_t GetMode() override { return mode_; }
    // Writes only width and dash into the caller's struct; the other fields go back as they came
    // in.
    void GetStyle(editor::LineStyleChoice& style) override {
        style.LineWidth = 0;
        style.DashStyle = 0;
    }
    void SetCtrl(editor::LineFrame) override {}
    // Accepts modes 0 to 2. Any other value, such as 3 or -1, returns false and leaves the
    // previous mode in force, so GetMode never reports a mode outside that range.
    bool PressModeButton(int16_t mode) override {
        if (mode < 0 || mode > 2) return false;
        mode_ = mode;
        return true;
    }

  private:
    int16_t mode_ = 0;
};

// Holds the palettes by value, so they live exactly as long as this object and no lookup creates
// or frees one.
class UnbuiltSideWindows final : public editor::SideWindows {
  public:
    // Only the text palette reads the environment, so the pointer is passed to it alone, under the
    // same lifetime rule.
    void SetEnvironment(const model::EnvSettings* env) { text_.SetEnvironment(env); }
    void Dock(editor::SideWindow) override {}
    // The reference points into this object and must not be used after it is gone. Each window
    // value gives the same palette every time, which is what makes its visible flag meaningful
    // between calls.
    editor::SidePalette& Palette(editor::SideWindow window) override {
        using enum editor::SideWindow;
        switch (window) {
            case TateguSelectForm:
                return tategu_;
            case YaneSelectForm:
                return yane_;
            case KabeSelectForm:
                return kabe_;
            case GaikouSelectForm:
                return gaikou_;
            case TextSelectForm:
                return text_;
            case RoomSelectForm:
                return room_;
            case HojyoForm:
                return hojyo_;
            case BihinSelectForm:
                return bihin_;
            case LineSelectForm:
                return line_;
            case PatternSelectForm:
                // The enumerator's own value is the index, so it has to stay below the size of
                // plain_; renumbering the windows means checking that size.
                return plain_[static_cast<size_t>(window)];
        }
        // Reached only by a value that matches no case above; a reference must still be returned,
        // so such a value gets the first plain palette.
        return plain_[0];
    }

  private:
    UnbuiltRoomInfoPalette room_;
    UnbuiltHojyoPalette hojyo_;
    UnbuiltTateguPalette tategu_;
    UnbuiltYanePalette yane_;
    UnbuiltKabePalette kabe_;
    UnbuiltGaikouPalette gaikou_;
    UnbuiltTextPalette text_;
    UnbuiltBihinPalette bihin_;
    UnbuiltLinePalette line_;
    std::array<UnbuiltPalette<editor::SidePalette>, 9> plain_;
};

class UnbuiltRoomPalette final : public RoomPaletteModes {
  public:
    // The optional is always filled here, because mode_ starts as "box" and SetMode refuses an
    // empty string.
    std::optional<std::string> GetMode() const override { return mode_; }
    void SetMode(const std::string& mode) override {
        if (!mode.empty()) mode_ = mode;
    }
    // The first shape is the same "box" the palette starts with, so this also undoes an earlier
    // SetMode.
    void PressFirstShape() override { mode_ = "box"; }

  private:
    std::string mode_ = "box";
};

}  // namespace shell
