/*
 * Drives the underlay editor through its button presses and window events and checks which tools
 * are open, then how a caller gets the result, then the call that edits a plan's slot. The fixture
 * loads and activates the editor at once; tests that hand in a picture or a start command first
 * hold the activation back and trigger it themselves. Its image work logs the calls and delivers
 * no picture, so a load there counts as failed, and one test brings its own work that does
 * deliver. The slot tests replace the editor with a scripted dialog and compare the order of
 * calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "planview/plan_screen.h"
#include "shitae_fixture.h"
#include "underlay/shitae_call.h"
#include "underlay/shitae_texts.h"

namespace underlay_testing {
namespace {

using namespace underlay;

// Without a picture there is nothing to correct or save, so only the two sources and the two ways
// out are enabled. The cancelled flag starts true, so a window closed before Done counts as a
// cancelled edit.
TEST(ShitaePalette, ANewWindowHasOnlyItsSourcesAndItsEndsToHand) {
    ShitaeFixture f;
    for (int i = 0; i < kShitaeButtons; ++i) {
        const bool usable = i == ButtonLoad || i == ButtonScan || i == ButtonDone || i == ButtonCancel;
        EXPECT_EQ(f.Ribbon(i).enabled, usable) << i;
        EXPECT_FALSE(f.Ribbon(i).down) << i;
    }
    EXPECT_FALSE(f.S().palette.fraPalette0Enabled);
    EXPECT_FALSE(f.S().palette.mnuFile_SaveAs);
    EXPECT_TRUE(f.S().cancelled);
    EXPECT_EQ(f.S().mode, ModeNone);
}

TEST(ShitaePalette, APictureHandedInOpensTheCorrectionToolsInTheRotationMode) {
    // The activation is held back because the picture has to be in place when the window first
    // activates; that is what opens the tools.
    ShitaeFixture f(QSize(800, 600), false);
    // The offset puts the picture's centre on the origin: at 15 units a pixel it is 4500 x 6000,
    // and half of that is 2250 and 3000.
    f.editor.SetPicture(ShitaeFixture::Picture(300, 400), -2250, -3000);
    f.editor.Form_Activate();
    EXPECT_TRUE(f.Ribbon(ButtonCorrect).down);
    EXPECT_TRUE(f.Ribbon(ButtonRotate).down);
    EXPECT_TRUE(f.S().palette.fraPalette0Enabled);
    for (int i : {ButtonRotate, ButtonResize, ButtonBasePoint}) EXPECT_TRUE(f.Ribbon(i).enabled) << i;
    EXPECT_TRUE(f.S().palette.mnuFile_SaveAs);
    EXPECT_EQ(f.S().mode, ModeRotate);
    EXPECT_EQ(f.S().palette.lblGuide, texts::kGuideRotate);
    EXPECT_EQ(f.S().baseOffset, (model::Point{-2250, -3000}));
    // Handing in the picture and activating together paint it once, not once each.
    EXPECT_EQ(f.CanvasCount("PaintPicture"), 1);
}

TEST(ShitaePalette, LoadingAgainClosesTheToolsFirstAndAFailedLoadLeavesThemClosed) {
    ShitaeFixture f;
    f.editor.SetPicture(ShitaeFixture::Picture(300, 400), 0, 0);
    // Sets the zoom before the load, so that the level of -1 checked further down comes from the
    // fit and not from this call.
    f.editor.Zoom(0);
    f.editor.RibbonPressed(ButtonLoad);
    EXPECT_EQ(f.work.log, (std::vector<std::string>{"LoadShitaeFile"}));
    EXPECT_FALSE(f.Ribbon(ButtonLoad).down);
    EXPECT_FALSE(f.Ribbon(ButtonCorrect).down);
    // The earlier picture is still held, yet correction stays disabled: the press closes the tools
    // first, and only a load that succeeds opens them again.
    EXPECT_FALSE(f.Ribbon(ButtonCorrect).enabled);
    EXPECT_FALSE(f.Ribbon(ButtonRotate).down);
    EXPECT_FALSE(f.Ribbon(ButtonRotate).enabled);
    EXPECT_FALSE(f.S().palette.fraPalette0Enabled);
    EXPECT_FALSE(f.S().palette.mnuFile_SaveAs);
    EXPECT_EQ(f.S().mode, ModeNone);
    // The failed load fitted the view to the picture it kept.
    EXPECT_EQ(f.S().view.zoomLevel, -1);
    f.editor.RibbonPressed(ButtonScan);
    EXPECT_EQ(f.work.log, (std::vector<std::string>{"LoadShitaeFile", "ScanShitae"}));
    EXPECT_FALSE(f.Ribbon(ButtonScan).down);
}

TEST(ShitaePalette, AnImageThatArrivesOpensTheTools) {
    // Work that delivers: a load that gives an image enables save and the correction button.
    struct Delivering final : ShitaeImageWork {
        void LoadShitaeFile(ShitaeEditor& e) override {
            // The image goes in first, because Fit works from the picture in the state.
            e.State().image = ShitaeFixture::Picture(10, 10);
            e.EnableSave(true);
            e.Fit();
        }
        void ScanShitae(ShitaeEditor&) override {}
        void RotateShitae(ShitaeEditor&) override {}
        void ResizeShitae(ShitaeEditor&) override {}
        void SaveAs(ShitaeEditor&) override {}
        void SelectSource(ShitaeEditor&) override {}
    } work;
    // Built by hand because the fixture is tied to its recording work. The editor uses the view,
    // prompt and work it is given, so they are declared first and outlive it.
    testing_support::GuiApp app;
    FakeShitaeView view(QSize(800, 600));
    testing_support::ScriptedPrompt prompt;
    ShitaeEditor e(view, prompt, work, "畳");
    e.Form_Load();
    e.Form_Activate();
    e.RibbonPressed(ButtonLoad);
    EXPECT_FALSE(e.State().palette.SSRibbon1[ButtonLoad].down);
    // A delivered image ends in the same state as one handed in before activation: correction
    // pressed and the rotation mode on.
    EXPECT_TRUE(e.State().palette.SSRibbon1[ButtonCorrect].down);
    EXPECT_EQ(e.State().mode, ModeRotate);
}

TEST(ShitaePalette, TheStartCommandRunsOnceAfterTheFirstActivation) {
    struct Case {
        editor::ShitaeStart command;
        std::vector<std::string> work;
    };
    const Case cases[] = {{editor::ShitaeStart::Load, {"LoadShitaeFile"}},
                          {editor::ShitaeStart::Scan, {"ScanShitae"}},
                          {editor::ShitaeStart::Open, {}}};
    for (const Case& c : cases) {
        const int at = static_cast<int>(c.command);
        ShitaeFixture f(QSize(800, 600), false);
        // The command is posted before the window is active and only stored; the first activation
        // runs it.
        f.editor.PostMsg(c.command);
        f.editor.Form_Activate();
        EXPECT_TRUE(f.S().view.viewInitialised) << at;
        // The second activation must add nothing to the log, because the first one set the command
        // back to Open.
        f.editor.Form_Activate();
        EXPECT_EQ(f.work.log, c.work) << at;
        EXPECT_EQ(f.S().startCommand, editor::ShitaeStart::Open) << at;
    }
}

TEST(ShitaePalette, TheCaptionUnderThePointerTurnsYellowAndTheOthersBlack) {
    ShitaeFixture f;
    // The colour has red in its lowest byte and green in the next, so 0x0000FFFF is full red and
    // green, which is yellow.
    f.editor.CaptionHighlight(ButtonDone);
    for (int i = 0; i < kShitaeButtons; ++i)
        EXPECT_EQ(f.Ribbon(i).foreColor, i == ButtonDone ? 0x0000FFFF : 0) << i;
    // With -1 no button is under the pointer, and the last yellow caption goes back to black.
    f.editor.CaptionHighlight(-1);
    EXPECT_EQ(f.Ribbon(ButtonDone).foreColor, 0);
}

TEST(ShitaeProtocol, FinishingWithoutAnImageGivesAnEmptyPictureAtTheOffset) {
    ShitaeFixture f;
    f.S().baseOffset = {120, -40};
    // Done counts as finished even without a picture, so the caller learns that the slot is to be
    // empty.
    f.editor.RibbonPressed(ButtonDone);
    EXPECT_FALSE(f.editor.Cancel());
    EXPECT_EQ(f.view.log.back(), "hide");
    EXPECT_TRUE(f.editor.GetPicture().isNull());
    // The values start at 1 so that the zeros below prove GetRect wrote the width and height.
    int32_t l = 1, t = 1, w = 1, h = 1;
    f.editor.GetRect(l, t, w, h);
    EXPECT_EQ(l, 120);
    EXPECT_EQ(t, -40);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
}

TEST(ShitaeProtocol, TheResultIsThePictureAtItsNaturalSizeAndCancelOrCloseKeepItBack) {
    ShitaeFixture f;
    // A pixel is 15 units whatever resolution the picture states.
    QImage scan = ShitaeFixture::Picture(300, 400);
    // 11811 dots a metre is 300 dots an inch. Were that followed, 300 pixels would be one inch, or
    // 1440 twips; the size has to be 300 x 15 = 4500 instead.
    scan.setDotsPerMeterX(11811);
    scan.setDotsPerMeterY(11811);
    f.editor.SetPicture(scan, -2250, -3000);
    f.editor.RibbonPressed(ButtonDone);
    EXPECT_FALSE(f.editor.Cancel());
    const QImage picture = f.editor.GetPicture();
    EXPECT_EQ(picture.size(), QSize(300, 400));
    int32_t l = 0, t = 0, w = 0, h = 0;
    f.editor.GetRect(l, t, w, h);
    EXPECT_EQ((std::vector<int32_t>{l, t, w, h}), (std::vector<int32_t>{-2250, -3000, 4500, 6000}));
    // A later Cancel overrides the earlier Done, and so does unloading the window in the second
    // half: the last action decides.
    f.editor.RibbonPressed(ButtonCancel);
    EXPECT_TRUE(f.editor.Cancel());
    ShitaeFixture closed;
    closed.editor.RibbonPressed(ButtonDone);
    closed.editor.Form_Unload();
    EXPECT_TRUE(closed.editor.Cancel());
}

// The editor's public members as the call uses them, with the user's answer scripted.
class FakeDialog final : public ShitaeDialog {
  public:
    void ShitaeType(int16_t kind) override { log.push_back("type " + std::to_string(kind)); }
    void PostMsg(editor::ShitaeStart command) override {
        log.push_back(command == editor::ShitaeStart::Load ? "post Load" : "post other");
    }
    void SetPicture(const QImage& picture, int32_t left, int32_t top) override {
        log.push_back("picture " + std::to_string(picture.width()) + " " + std::to_string(left) + " " +
                      std::to_string(top));
    }
    void ShowModal() override { log.push_back("show"); }
    bool Cancel() const override { return cancelled; }
    QImage GetPicture() const override { return result; }
    // The fixed place 7, 8 differs from the slot's own -30, -40, so a test can tell which of the
    // two ended up in the slot. The size follows the 15 units a pixel.
    void GetRect(int32_t& left, int32_t& top, int32_t& width, int32_t& height) const override {
        left = 7;
        top = 8;
        width = result.width() * 15;
        height = result.height() * 15;
    }
    bool cancelled = true;
    QImage result;
    std::vector<std::string> log;
};

TEST(ShitaeCall, TheSlotsPictureGoesInWithItsPlaceAndOnlyAFinishedEditComesBack) {
    testing_support::GuiApp app;
    struct Case {
        const char* name;
        bool held;
        bool cancelled;
        std::vector<std::string> log;
    };
    // The picture is handed over only when the slot holds one, and always before the window shows.
    // The kind and the start command go in ahead of it.
    const Case cases[] = {
        {"empty slot, cancelled", false, true, {"type 2", "post Load", "show"}},
        {"held slot, cancelled", true, true, {"type 2", "post Load", "picture 4 -30 -40", "show"}},
        {"held slot, finished", true, false, {"type 2", "post Load", "picture 4 -30 -40", "show"}},
        {"empty slot, finished", false, false, {"type 2", "post Load", "show"}},
    };
    for (const Case& c : cases) {
        planview::UnderlaySlot slot;
        // The size agrees with the picture: 4 x 15 = 60 and 2 x 15 = 30.
        if (c.held) slot = {ShitaeFixture::Picture(4, 2), -30, -40, 60, 30};
        const planview::UnderlaySlot before = slot;
        FakeDialog dialog;
        dialog.cancelled = c.cancelled;
        // A result is ready even in the cancelled cases, so copying it without asking Cancel first
        // would show in the slot.
        dialog.result = ShitaeFixture::Picture(6, 5);
        EXPECT_EQ(EditShitaeSlot(dialog, slot, editor::ShitaeStart::Load, 2), !c.cancelled) << c.name;
        EXPECT_EQ(dialog.log, c.log) << c.name;
        if (c.cancelled) {
            EXPECT_EQ(slot.picture.size(), before.picture.size()) << c.name;
            EXPECT_EQ(slot.Left, before.Left) << c.name;
            EXPECT_EQ(slot.Width, before.Width) << c.name;
        } else {
            EXPECT_EQ(slot.picture.size(), QSize(6, 5)) << c.name;
            // The slot takes the place from GetRect along with the picture: 6 x 15 = 90 wide and 5
            // x 15 = 75 high.
            EXPECT_EQ((std::vector<int32_t>{slot.Left, slot.Top, slot.Width, slot.Height}),
                      (std::vector<int32_t>{7, 8, 90, 75}))
                << c.name;
        }
    }
}

}  // namespace
}  // namespace underlay_testing
