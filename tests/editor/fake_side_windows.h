/*
 * Replaces the editor's palettes by objects whose getters return fields the test can set and whose
 * commands are written to a log. FakeSideWindows owns one palette per window and one SideWindowLog
 * that they all write to through FakePalette's Log, so the lines keep the order of calls across
 * palettes. Some setters also store their value for a getter to return, while others only log, so
 * a test that needs the changed value there has to set the field itself. Palette is the single way
 * in, and it can give out a real palette in place of a fake.
 */
#pragma once
// SideWindows for tests: every palette is a fake that keeps its visibility and logs each call as
// "<form name> <call>" into one shared log, so a test reads the order across palettes.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/palettes/bihin_palette.h"
#include "editor/palettes/gaikou_palette.h"
#include "editor/palettes/hojyo_palette.h"
#include "editor/palettes/kabe_palette.h"
#include "editor/palettes/line_palette.h"
#include "editor/palettes/room_palette.h"
#include "editor/palettes/tategu_palette.h"
#include "editor/palettes/text_palette.h"
#include "editor/palettes/yane_palette.h"

namespace editor_testing {

class SideWindowLog {
  public:
    void Add(editor::SideWindow w, const std::string& call) {
        lines.push_back(std::string(editor::NameOf(w)) + " " + call);
    }
    // The palettes that were sent a call ("Unload"...), in order.
    std::vector<std::string> Called(std::string_view call) const {
        std::vector<std::string> out;
        for (const std::string& l : lines) {
            // The first blank ends the form name, and the blanks after it belong to the call and
            // its arguments.
            const size_t blank = l.find(' ');
            // The whole rest of the line has to match, arguments included: for the line
            // RoomSelectForm SetMode input, asking for SetMode finds nothing, while SetMode input
            // gives RoomSelectForm.
            if (std::string_view(l).substr(blank + 1) == call) out.push_back(l.substr(0, blank));
        }
        return out;
    }
    std::vector<std::string> lines;
};

// The calls every palette answers; Base is the palette interface it stands in for.
template <typename Base>
class FakePalette : public Base {
  public:
    // Keeps a reference to the log and not a copy, so the log has to live at least as long as the
    // palette is called.
    FakePalette(editor::SideWindow window, SideWindowLog& log) : window_(window), log_(log) {}
    void Show() override {
        visible = true;
        Log("Show");
    }
    void Hide() override {
        visible = false;
        Log("Hide");
    }
    // Leaves the same visibility as Hide, so only the log tells the two apart. The palette's other
    // fields keep their values, and a later Show brings it back with them.
    void Unload() override {
        visible = false;
        Log("Unload");
    }
    bool IsVisible() const override { return visible; }

    bool visible = false;

  protected:
    void Log(const std::string& call) { log_.Add(window_, call); }

  private:
    editor::SideWindow window_;
    SideWindowLog& log_;
};

// Its commands are logged with their arguments, flags as 1 or 0, and change no field. GetMode and
// GetChoice answer from mode and choice, so LockSize or SetModifyMode has no effect on what they
// return.
class FakeTateguPalette : public FakePalette<editor::TateguPalette> {
  public:
    using FakePalette::FakePalette;
    void LockSize(bool locked) override { Log(std::string("LockSize ") + (locked ? "1" : "0")); }
    void LockPanel(bool locked) override { Log(std::string("LockPanel ") + (locked ? "1" : "0")); }
    void SetModifyMode(bool on) override { Log(std::string("SetModifyMode ") + (on ? "1" : "0")); }
    void InputMode(int16_t mode) override { Log("InputMode " + std::to_string(mode)); }
    void SetHight(int32_t height) override { Log("SetHight " + std::to_string(height)); }
    void SetupModifyTategu() override { Log("SetupModifyTategu"); }
    void SetTateguButton(int16_t type) override { Log("SetTateguButton " + std::to_string(type)); }
    std::string GetMode() override { return mode; }
    void ReLoad() override { Log("ReLoad"); }
    std::string mode = "input";
    editor::TateguChoice GetChoice() override { return choice; }
    editor::TateguChoice choice;
};

// SetMode and SetRoomType leave roomInfo as it is; the test fills it with what GetRoomInfo is to
// return.
class FakeRoomPalette : public FakePalette<editor::RoomPalette> {
  public:
    using FakePalette::FakePalette;
    editor::RoomInfo GetRoomInfo() override { return roomInfo; }
    void SetMode(const std::string& mode) override { Log("SetMode " + mode); }
    void SetRoomType(int16_t id) override { Log("SetRoomType " + std::to_string(id)); }
    editor::RoomInfo roomInfo;
};

// Here the code and the size do come back: what SetBihin and SetBihinSize receive is what
// GetBihinType and GetBihinSize return next. The type is -1 until a code is set.
class FakeBihinPalette : public FakePalette<editor::BihinPalette> {
  public:
    using FakePalette::FakePalette;
    void SetMode(const std::string& mode) override { Log("SetMode " + mode); }
    void SetBihin(int16_t code) override {
        type = code;
        Log("SetBihin " + std::to_string(code));
    }
    int16_t GetBihinType() const override { return type; }
    editor::BihinSize GetBihinSize() const override { return size; }
    void SetBihinSize(const editor::BihinSize& s) override {
        size = s;
        Log("SetBihinSize " + std::to_string(s.width) + " " + std::to_string(s.depth) + " " +
            std::to_string(s.height));
    }
    void LockPanel(bool locked) override { Log(std::string("LockPanel ") + (locked ? "1" : "0")); }
    // Only logged; the type set before stays, so GetBihinType still returns it after a clear.
    void SelClear() override { Log("SelClear"); }
    int16_t type = -1;
    editor::BihinSize size;
};

// The getters return the fields below, which start at usable values. Of the setters only the two
// change modes write a field: after SetNokiHeight(3000), GetNokiHeight still returns 5800 unless
// the test changes nokiHeight.
class FakeYanePalette : public FakePalette<editor::YanePalette> {
  public:
    using FakePalette::FakePalette;
    void ChangeKai() override { Log("ChangeKai"); }
    int16_t GetChangeMode() const override { return changeMode; }
    double GetNokiHeight() const override { return nokiHeight; }
    double GetNokiKoubai() const override { return nokiKoubai; }
    double GetNokinode() const override { return nokinode; }
    bool GetMakeYaneFlag() const override { return makeYane; }
    int16_t GetSuiheiNokiUra() const override { return suiheiNokiUra; }
    double GetKoubai() const override { return koubai; }
    void YaneInputState(int16_t step) override { Log("YaneInputState " + std::to_string(step)); }
    std::string GetMode() const override { return mode; }
    double GetDoumaKoubai() const override { return doumaKoubai; }
    double GetDoumaHigh() const override { return doumaHigh; }
    double GetDoumaWidth() const override { return doumaWidth; }
    double GetEntotuSize() const override { return entotuSize; }
    double GetEntotuHeight() const override { return entotuHeight; }
    double GetRoofWindWidth() const override { return roofWindWidth; }
    double GetRoofWindHeight() const override { return roofWindHeight; }
    double GetKerabanode() const override { return kerabanode; }
    void SetNokiHeight(int32_t v) override { Log("SetNokiHeight " + std::to_string(v)); }
    // std::to_string writes a float with six decimals, so a value of 4.5 is logged as
    // SetNokiKoubai 4.500000, and an expected line has to be spelled that way.
    void SetNokiKoubai(float v) override { Log("SetNokiKoubai " + std::to_string(v)); }
    void SetNokiNode(int32_t v) override { Log("SetNokiNode " + std::to_string(v)); }
    void SetSuiheiNokiUra(int16_t v) override { Log("SetSuiheiNokiUra " + std::to_string(v)); }
    void SetMakeYaneFlag(int16_t v) override { Log("SetMakeYaneFlag " + std::to_string(v)); }
    void SetNokiChangeMode(bool on) override {
        // Shares changeMode with SetYaneChangeMode, 1 for this mode and 2 for the other. Switching
        // either off gives 0 whichever was on: SetYaneChangeMode(true) followed by
        // SetNokiChangeMode(false) ends at 0 and not at 2.
        changeMode = on ? 1 : 0;
        Log(std::string("SetNokiChangeMode ") + (on ? "1" : "0"));
    }
    void SetYaneChangeMode(bool on) override {
        changeMode = on ? 2 : 0;
        Log(std::string("SetYaneChangeMode ") + (on ? "1" : "0"));
    }
    // The height bounds are exclusive and the slope's is inclusive: heights 0 and 100000 are
    // refused, a slope of 100 passes. The starting values 5800 and 4 are accepted, so a test of
    // the refusal has to change one of them.
    bool IsAcceptable() const override { return nokiHeight > 0 && nokiHeight < 100000 && nokiKoubai <= 100; }
    std::string mode;
    double doumaKoubai = 4, doumaHigh = 910, doumaWidth = 1820;
    double entotuSize = 600, entotuHeight = 7700;
    double roofWindWidth = 910, roofWindHeight = 1820;
    double kerabanode = 450;
    int16_t changeMode = 0;
    double nokiHeight = 5800;
    double nokiKoubai = 4;
    double nokinode = 600;
    bool makeYane = true;
    int16_t suiheiNokiUra = 0;
    double koubai = 5;
};

class FakeKabePalette : public FakePalette<editor::KabePalette> {
  public:
    using FakePalette::FakePalette;
    void ChangeKai(model::FloorIndex kai) override { Log("ChangeKai " + std::to_string(kai.value())); }
};

// SetGLHeight stores the level for GetGLHeight, but SetHeight only logs, so GetHeight goes on
// returning the field's 100 until the test changes it.
class FakeGaikouPalette : public FakePalette<editor::GaikouPalette> {
  public:
    using FakePalette::FakePalette;
    void SetMode(int16_t mode) override { Log("SetMode " + std::to_string(mode)); }
    int32_t GetHeight() const override { return height; }
    int32_t GetGLHeight() const override { return glHeight; }
    void SetGLHeight(int32_t level) override {
        glHeight = level;
        Log("SetGLHeight " + std::to_string(level));
    }
    void SetHeight(int32_t v) override { Log("SetHeight " + std::to_string(v)); }
    void SelClear() override { Log("SelClear"); }
    int32_t height = 100;
    int32_t glHeight = 0;
};

class FakeHojyoPalette : public FakePalette<editor::HojyoPalette> {
  public:
    using FakePalette::FakePalette;
    // An empty offset lets a test play a palette that has no value to give. NextOffset does not
    // touch it, so repeated calls return the same offset.
    std::optional<int32_t> GetOffset() override { return offset; }
    int16_t GetLineType() override { return lineType; }
    void NextOffset() override { Log("NextOffset"); }
    void SetPanel(std::string_view key) override { Log("SetPanel " + std::string(key)); }
    bool ToolPressed(std::string_view key) override { return pressedTool == key; }
    void SetToolPressed(std::string_view key, bool pressed) override {
        Log(std::string(pressed ? "Press " : "Release ") + std::string(key));
        // One tool is remembered at a time. Pressing a second one replaces the first without a
        // Release line for it, and a late release of the first then leaves the second pressed,
        // because only the remembered key is cleared.
        if (pressed)
            pressedTool = key;
        else if (pressedTool == key)
            pressedTool.clear();
    }
    std::optional<int32_t> offset = 910;
    int16_t lineType = 1;
    std::string pressedTool;
};

class FakeTextPalette : public FakePalette<editor::TextPalette> {
  public:
    using FakePalette::FakePalette;
    void SetText(model::ElementIndex element) override { Log("SetText " + std::to_string(element.value())); }
    float GetFontSize() override { return fontSize; }
    int16_t GetAlign() override { return align; }
    platform::Color GetForeColor() override { return foreColor; }
    platform::Color GetBackColor() override { return backColor; }
    platform::CanvasFont GetFont() override { return font; }
    bool GetNoFill() override { return noFill; }
    // Not logged; the last info received is kept in shown, where a test compares it. The getters
    // do not read it and go on returning their own fields.
    void SetTextInfo(const editor::TextInfo& info) override { shown = info; }

    float fontSize = 9.0f;
    int16_t align = 0;
    platform::Color foreColor = platform::Rgb(0, 0, 0);
    platform::Color backColor = platform::Rgb(255, 255, 255);
    platform::CanvasFont font;
    bool noFill = false;
    editor::TextInfo shown;
};

// The look it gives is set by the test; arrows without a value keep the caller's. A press that does
// not take (pressable false) leaves the mode.
class FakeLinePalette : public FakePalette<editor::LinePalette> {
  public:
    using FakePalette::FakePalette;
    int16_t GetMode() override { return mode; }
    void GetStyle(editor::LineStyleChoice& style) override {
        style.LineWidth = width;
        style.DashStyle = dash;
        // Width and dash are overwritten on every call, but the arrows only when the test gave a
        // pair, first for the start and second for the end.
        if (arrows) {
            style.StartArrow = arrows->first;
            style.EndArrow = arrows->second;
        }
    }
    void SetCtrl(editor::LineFrame frame) override {
        Log("SetCtrl " + std::to_string(static_cast<int>(frame)));
    }
    bool PressModeButton(int16_t m) override {
        Log("PressModeButton " + std::to_string(m));
        // The press is already in the log by now, so a refused one is still seen there; the mode
        // keeps its old value and the caller gets false.
        if (!pressable) return false;
        mode = m;
        return true;
    }
    int16_t mode = 0;
    int32_t width = 0;
    int16_t dash = 0;
    std::optional<std::pair<int16_t, int16_t>> arrows;
    bool pressable = true;
};

// Holds all the palettes by value, so the references that Palette returns to the fakes stay valid
// as long as this object does.
class FakeSideWindows : public editor::SideWindows {
  public:
    void Dock(editor::SideWindow w) override {
        log.Add(w, "Dock");
        // Keeps only the latest window docked; the earlier ones are found in the log.
        docked = w;
    }
    editor::SidePalette& Palette(editor::SideWindow w) override {
        // A real palette is asked for first, on every call. When the callback returns null for a
        // window, its fake is used, so a test can replace one palette and keep the others. Calls
        // to a real palette pass the fake by and leave no line from it in the log.
        if (real)
            if (editor::SidePalette* p = real(w)) return *p;
        using enum editor::SideWindow;
        switch (w) {
            case TateguSelectForm:
                return tategu;
            case YaneSelectForm:
                return yane;
            case KabeSelectForm:
                return kabe;
            case GaikouSelectForm:
                return gaikou;
            case TextSelectForm:
                return text;
            case RoomSelectForm:
                return room;
            case BihinSelectForm:
                return bihin;
            case HojyoForm:
                return hojyo;
            case PatternSelectForm:
                return pattern;
            case LineSelectForm:
                return line;
        }
        // Every case above returns, so this is reached only with a value outside them; it gives
        // the function a reference to return on that path too.
        return room;
    }

    // The palettes shown at the moment.
    std::vector<std::string> Visible() {
        std::vector<std::string> out;
        // Goes through Palette, so a real palette put in place of a fake is asked for its own
        // visibility. The names come in the order of kAll and not in the order the palettes were
        // shown.
        for (editor::SideWindow w : kAll)
            if (Palette(w).IsVisible()) out.emplace_back(editor::NameOf(w));
        return out;
    }

    // Visible looks at these windows alone, so one added to the switch in Palette has to be added
    // here too, or it is never reported as shown. Changing the order changes the lists that tests
    // compare.
    static constexpr editor::SideWindow kAll[] = {
        editor::SideWindow::RoomSelectForm,    editor::SideWindow::TateguSelectForm,
        editor::SideWindow::YaneSelectForm,    editor::SideWindow::KabeSelectForm,
        editor::SideWindow::BihinSelectForm,   editor::SideWindow::GaikouSelectForm,
        editor::SideWindow::HojyoForm,         editor::SideWindow::TextSelectForm,
        editor::SideWindow::PatternSelectForm, editor::SideWindow::LineSelectForm};

    // All the palettes below are constructed with a reference to this one log, which is what puts
    // their calls into one sequence.
    SideWindowLog log;
    std::optional<editor::SideWindow> docked;
    FakeRoomPalette room{editor::SideWindow::RoomSelectForm, log};
    FakeTateguPalette tategu{editor::SideWindow::TateguSelectForm, log};
    FakeYanePalette yane{editor::SideWindow::YaneSelectForm, log};
    FakeKabePalette kabe{editor::SideWindow::KabeSelectForm, log};
    FakeBihinPalette bihin{editor::SideWindow::BihinSelectForm, log};
    FakeGaikouPalette gaikou{editor::SideWindow::GaikouSelectForm, log};
    FakeHojyoPalette hojyo{editor::SideWindow::HojyoForm, log};
    FakeTextPalette text{editor::SideWindow::TextSelectForm, log};
    // Uses the common fake directly, as nothing beyond showing, hiding, unloading and visibility
    // is faked for this window.
    FakePalette<editor::SidePalette> pattern{editor::SideWindow::PatternSelectForm, log};
    FakeLinePalette line{editor::SideWindow::LineSelectForm, log};
    // A real palette in place of a window's fake; none keeps the fake.
    std::function<editor::SidePalette*(editor::SideWindow)> real;
};

}  // namespace editor_testing
