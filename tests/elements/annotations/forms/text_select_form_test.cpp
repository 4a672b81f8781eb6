// The text palette offscreen on a plan window that records what it is sent: the style it opens with,
// the size box's rules, vertical faces, the colour ribbons with the fill box, the buttons' properties,
// and the style of a stored text shown without sending anything.
#include "elements/annotations/forms/text_select_form.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QTest>
#include <optional>
#include <string>
#include <vector>

#include "editor/editor_fixture.h"
#include "editor/services/text_inputs.h"
#include "elements/annotations/forms/text_select_form_window.h"
#include "elements/annotations/plan_texts.h"
#include "elements/annotations/plugged_annotations.h"
#include "elements/annotations/text_command.h"
#include "elements/annotations/text_sheet.h"
#include "model/element_chain.h"
#include "model/element_store.h"
#include "platform/forms/ribbon_button.h"
#include "support/picture_check.h"
#include "support/widget_app.h"

namespace {

// The plan window's texts, with every property the palette sends written down as "name value".
class RecordingTexts final : public editor::TextInputs {
  public:
    void Text_SetInput(editor::Editor& e, editor::TextInputMode mode) override {
        inner.Text_SetInput(e, mode);
    }
    void TextChanged(editor::Editor& e) override { inner.TextChanged(e); }
    void AddTextElement(editor::Editor& e) override { inner.AddTextElement(e); }
    void BeginTextEdit(editor::Editor& e, model::ElementIndex el) override { inner.BeginTextEdit(e, el); }
    void EndTextEdit(editor::Editor& e, model::ElementIndex el) override { inner.EndTextEdit(e, el); }
    // The entry is written before the call is passed on, so it records what the palette sent
    // whatever PlanTexts then does with it. The other overrides forward without a trace, which is
    // why an empty log means that no property was sent, not that no call was made.
    void Text_SetProperty(editor::Editor& e, std::string_view property, std::string_view value) override {
        sent.push_back(std::string(property) + " " + std::string(value));
        inner.Text_SetProperty(e, property, value);
    }

    // MakeText calls this object directly for the typing and the commit, while the palette reaches
    // it through the wrapper that the editor's service pointer names.
    annotations::PlanTexts inner;
    std::vector<std::string> sent;
};

// Red sits in the lowest byte of a platform colour, so this one would be sent as the decimal
// 8388608, that is 128 * 65536.
constexpr platform::Color kTextTestFore = platform::Rgb(0, 0, 128);
constexpr platform::Color kTextTestBack = platform::Rgb(255, 255, 192);

// The widget application comes first: the editor's canvas measures fonts.
struct TextPaletteApp {
    testing_support::WidgetApp widgetApp;
};

// The application is a base class rather than a member because bases are constructed in the order
// listed and before all members. TextPaletteApp therefore has to stay in front of EditorFixture.
struct TextPaletteFixture : TextPaletteApp, editor_testing::EditorFixture {
    // Everything the palette reads on opening has to be in place before window.Show() at the end:
    // the plugged services, the text service, the font, both colours and the list of faces. A
    // value set later would miss the opening style that the tests compare.
    TextPaletteFixture() {
        annotations_testing::PlugAnnotations(plugins, windows);
        editor.services.texts = &texts;
        app.env.EnvTextFont.font = {.name = "ＭＳ 明朝", .size = 10.5f, .bold = true};
        app.env.EnvTextFontColor = kTextTestFore;
        app.env.EnvTextBackColor = kTextTestBack;
        // The two Japanese faces each have a partner whose name starts with "@", the mark of a
        // vertical face, and Arial has none. The vertical writing test needs both situations.
        app.fontNameCache =
            std::vector<std::string>{"ＭＳ ゴシック", "@ＭＳ ゴシック", "ＭＳ 明朝", "@ＭＳ 明朝", "Arial"};
        // The press in MakeText at (910, 455) lies on this grid, two steps of 455 across and one
        // down, so snapping does not move the text.
        plan.grid.GridModule = 910;
        plan.grid.SnapStep = 455;
        view.canvas.Scale(-4000.0f, -3000.0f, 4000.0f, 3000.0f);
        window.Show();
    }
    // Valid only while the window has its palette loaded, since the pointer is dereferenced
    // unchecked. Not for use in ChoosingTextPalette, which unloads that palette and has its own
    // form.
    annotations::TextSelectForm& Form() { return *window.LoadedForm(); }
    std::vector<std::string>& Sent() { return texts.sent; }
    // trigger() toggles a checkable action and emits triggered as a user's click does, whereas
    // setChecked() would change the state without that signal.
    void Click(const char* key) { Form().Button(key)->trigger(); }
    // A text placed and committed through the plan window's texts.
    model::ElementIndex MakeText(const std::string& text) {
        // Repeats the steps of a user: the state, the press that opens the input box, the typed
        // text, the commit. The result is the head of LayerRoom1 after the commit, so a test has
        // to take this index before it adds another element to that layer.
        editor.CurState = editor::EditorState::StateText;
        annotations::TextPresses()[0].press(editor, {editor::MouseButton::Left, {}, 910.0f, 455.0f});
        view.overlay.txtInput.Text = text;
        // The text was assigned straight to the overlay box with no edit widget to report it, so
        // the change has to be announced by hand before the commit.
        texts.inner.TextChanged(editor);
        texts.inner.AddTextElement(editor);
        return plan.elements.LayerHeads[model::LayerRoom1].Head;
    }

    RecordingTexts texts;
    // Empty stands for a cancelled colour dialog.
    std::optional<platform::Color> chosen;
    // Declared after texts, hence destroyed before it, so the log outlives the palette that writes
    // to it.
    annotations::TextPaletteWindow window{[this] { return &editor; }, nullptr, nullptr};
};

// The colour dialog of the fixture answers with `chosen`.
struct ChoosingTextPalette : TextPaletteFixture {
    // Replaces the window's palette by a form built directly, because the colour answer is a
    // callback in the form's host. Properties still go through texts, so Sent() works as in the
    // base fixture. The callback reads chosen at each call, which lets a test change the answer
    // between two clicks.
    ChoosingTextPalette() {
        window.Unload();
        annotations::TextFormHost host{[this](std::string_view name, std::string_view value) {
                                           texts.Text_SetProperty(editor, name, value);
                                       },
                                       [this](platform::Color) { return chosen; }};
        annotations::TextFormStart start{app.env.EnvTextFont.font, kTextTestFore, kTextTestBack,
                                         *app.fontNameCache, app.programFolder};
        form = std::make_unique<annotations::TextSelectForm>(std::move(host), std::move(start));
        form->show();
    }
    // Destroyed before the base fixture's members, which its callbacks reach through the captured
    // this.
    std::unique_ptr<annotations::TextSelectForm> form;
};

// Reads the middle pixel of the ribbon's icon and masks the alpha away. The result is in Qt's
// order with red in the highest byte, unlike the numbers the palette sends: Rgb(255, 255, 192)
// reads as 0xFFFFC0 here.
QRgb RibbonFace(platform::RibbonButton* ribbon) {
    const QImage face = ribbon->icon().pixmap(ribbon->iconSize()).toImage();
    return face.pixel(face.width() / 2, face.height() / 2) & 0xFFFFFF;
}

// The expectations come from the values the fixture put in the environment. The face list arrives
// with a plain name first, so finding an "@" name at index 0 shows the sorting. The size 10.5 lies
// halfway between two whole numbers and goes to the even one, 10, in the box. The empty log at the
// end shows that filling the controls does not count as a user's choice.
TEST(TextSelectForm, FirstOpeningShowsTheEnvironmentsStyleLeftAlignedAndUnfilled) {
    TextPaletteFixture f;
    ASSERT_NE(f.window.LoadedForm(), nullptr);
    EXPECT_EQ(f.Form().FontBox()->currentText(), QStringLiteral("ＭＳ 明朝"));
    EXPECT_EQ(f.Form().FontBox()->itemText(0), QStringLiteral("@ＭＳ ゴシック")) << "a sorted list";
    EXPECT_EQ(f.Form().SizeBox()->currentText(), QStringLiteral("10")) << "10.5 shown to the even neighbour";
    EXPECT_EQ(f.Form().SizeBox()->count(), 16);
    EXPECT_TRUE(f.Form().Button("kBold")->isChecked());
    EXPECT_FALSE(f.Form().Button("kVertic")->isChecked());
    EXPECT_TRUE(f.Form().Button("kLeft")->isChecked());
    EXPECT_FALSE(f.Form().Button("kCenter")->isChecked());
    EXPECT_TRUE(f.Form().NoFillBox()->isChecked());
    EXPECT_EQ(f.Form().NoFillBox()->text(), QStringLiteral("塗り無し"));
    EXPECT_EQ(f.Form().ColorRibbon(1)->ForeColor(), QColor(0, 0, 128));
    EXPECT_EQ(RibbonFace(f.Form().ColorRibbon(0)), 0xFFFFC0u);
    EXPECT_EQ(f.window.GetForeColor(), kTextTestFore);
    EXPECT_EQ(f.window.GetBackColor(), kTextTestBack);
    EXPECT_EQ(f.window.GetAlign(), 0);
    EXPECT_TRUE(f.window.GetNoFill());
    EXPECT_EQ(f.window.GetFont().name, "ＭＳ 明朝");
    EXPECT_EQ(f.Form().size(), QSize(4080 / 15, 6180 / 15));
    EXPECT_TRUE(f.Sent().empty());
}

// Traced from the opening font of 10.5: text that is no number, or none at all, gives 10, the
// rounded size shown on opening. 0 and -3 are raised to 1. 16 is taken as it is. 5000 is refused,
// and then the font's own 10.5 stays and is shown unrounded. Typing alone sends nothing in any of
// these cases.
TEST(TextSelectForm, ASizeThatIsNoNumberTakesTheFontsAndOneIsTheLeast) {
    struct Case {
        const char* typed;
        float size;
        const char* shown;
    };
    const std::vector<Case> cases = {
        {"abc", 10.0f, "10"}, {"", 10.0f, "10"},   {"0", 1.0f, "1"},
        {"-3", 1.0f, "1"},    {"16", 16.0f, "16"}, {"5000", 10.5f, "10.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // A new palette for each case, because a refused size falls back to the font's present
        // one: after the case of 16, a shared palette would no longer start from 10.5.
        TextPaletteFixture f;
        f.Form().SizeBox()->setEditText(c.typed);
        EXPECT_EQ(f.window.GetFontSize(), c.size);
        EXPECT_EQ(f.Form().SizeBox()->currentText(), QString::fromUtf8(c.shown));
        EXPECT_TRUE(f.Sent().empty());
    }
}

TEST(TextSelectForm, ASizeChosenFromTheListIsSentAtOnce) {
    TextPaletteFixture f;
    // A QComboBox emits activated only for a choice by the user, not for setCurrentIndex, so the
    // signal is emitted by hand. The single entry in the log shows that the index change alone
    // sends no size.
    f.Form().SizeBox()->setCurrentIndex(6);
    emit f.Form().SizeBox()->activated(6);
    EXPECT_EQ(f.Sent(), std::vector<std::string>{"FontSize 16"});
    EXPECT_EQ(f.window.GetFont().size, 16.0f);
}

// The button looks for the present name with "@" put in front, or taken away again, and changes
// the face only if the list holds the result. Arial has no such partner, so the third press of the
// button leaves the name alone and sends nothing.
TEST(TextSelectForm, VerticalWritingSwitchesToTheAtFaceAndBackOnlyWhereOneIsListed) {
    TextPaletteFixture f;
    QAction* vertical = f.Form().Button("kVertic");
    vertical->trigger();
    EXPECT_EQ(f.Form().FontBox()->currentText(), QStringLiteral("@ＭＳ 明朝"));
    EXPECT_EQ(f.window.GetFont().name, "@ＭＳ 明朝");
    vertical->trigger();
    EXPECT_EQ(f.Form().FontBox()->currentText(), QStringLiteral("ＭＳ 明朝"));
    EXPECT_EQ(f.Sent(), (std::vector<std::string>{"FontName @ＭＳ 明朝", "FontName ＭＳ 明朝"}));
    // Here the index change alone is enough to send the face, unlike in the size box. The log is
    // cleared afterwards so that this entry does not hide what the next trigger does.
    f.Form().FontBox()->setCurrentIndex(f.Form().FontBox()->findText("Arial"));
    EXPECT_EQ(f.Sent().back(), "FontName Arial");
    f.Sent().clear();
    vertical->trigger();
    EXPECT_EQ(f.Form().FontBox()->currentText(), QStringLiteral("Arial"));
    EXPECT_TRUE(f.Sent().empty());
}

// Ribbon 0 is the background and ribbon 1 the text colour. Colours are sent as decimals with red
// in the lowest byte: pure red is 255, green 255 * 256 = 65280 and blue 255 * 65536 = 16711680.
TEST(TextSelectForm, ABackgroundColourTurnsFillingOnAndATextColourIsSent) {
    ChoosingTextPalette f;
    annotations::TextSelectForm& form = *f.form;
    f.chosen = platform::Rgb(255, 0, 0);
    ASSERT_TRUE(form.NoFillBox()->isChecked());
    form.ColorRibbon(0)->click();
    // The colour goes first and the fill after it, and the order is part of the comparison. The
    // second background colour below is sent without a Fill, since filling is already on by then.
    EXPECT_EQ(f.Sent(), (std::vector<std::string>{"BackColor 255", "Fill -1"}));
    EXPECT_FALSE(form.NoFillBox()->isChecked());
    EXPECT_FALSE(form.ColorRibbon(0)->isChecked()) << "the ribbon is released again";
    EXPECT_EQ(RibbonFace(form.ColorRibbon(0)), 0xFF0000u);
    f.Sent().clear();
    f.chosen = platform::Rgb(0, 255, 0);
    form.ColorRibbon(0)->click();
    EXPECT_EQ(f.Sent(), std::vector<std::string>{"BackColor 65280"});
    f.Sent().clear();
    f.chosen.reset();
    form.ColorRibbon(1)->click();
    form.ColorRibbon(0)->click();
    EXPECT_TRUE(f.Sent().empty()) << "a cancelled dialog changes nothing";
    // The cancelled dialog leaves the last accepted colour, the green, and not the one the palette
    // opened with.
    EXPECT_EQ(form.GetBackColor(), platform::Rgb(0, 255, 0));
    f.chosen = platform::Rgb(0, 0, 255);
    form.ColorRibbon(1)->click();
    EXPECT_EQ(f.Sent(), std::vector<std::string>{"ForeColor 16711680"});
    EXPECT_EQ(form.ColorRibbon(1)->ForeColor(), QColor(0, 0, 255));
    f.Sent().clear();
    // The accepted red had unticked the box, so this click ticks it again and sends the fill as 0.
    // Filling on is sent as -1.
    form.NoFillBox()->click();
    EXPECT_EQ(f.Sent(), std::vector<std::string>{"Fill 0"});
}

// Left is pressed from the start and still sends its 0 when clicked. Bold comes switched on from
// the environment's font, so its first click sends False, while italic and underline start off and
// send True. The last alignment clicked is right, hence GetAlign() is 1.
TEST(TextSelectForm, ButtonsSendTheirPropertiesAlignmentAsZeroTwoOne) {
    TextPaletteFixture f;
    for (const char* key : {"kLeft", "kCenter", "kRight", "kBold", "kItalic", "kUnder"}) f.Click(key);
    EXPECT_EQ(f.Sent(), (std::vector<std::string>{"Align 0", "Align 2", "Align 1", "FontBold False",
                                                  "FontItalic True", "FontUnderline True"}));
    EXPECT_EQ(f.window.GetAlign(), 1);
    const platform::CanvasFont font = f.window.GetFont();
    EXPECT_FALSE(font.bold);
    EXPECT_TRUE(font.italic);
    EXPECT_TRUE(font.underline);
}

TEST(TextSelectForm, AStoredTextShowsItsStyleWithoutSendingAnything) {
    struct Case {
        int16_t storedAlign;
        int16_t polyFlags;
        const char* pressed;
        bool noFill;
    };
    // The two lowest bits of the stored alignment choose the button: 8 gives 0 and left, 10 = 8 +
    // 2 gives centre, 9 = 8 + 1 gives right. 14 = 8 + 4 + 2 is centre as well, so the bit of value
    // 4 must not take part. The no-fill box follows the absence of kSheetPolyFilled.
    const std::vector<Case> cases = {
        {8, model::kSheetPolyClosed | model::kSheetPolyNoOutline, "kLeft", true},
        {10, model::kSheetPolyClosed | model::kSheetPolyFilled, "kCenter", false},
        {14, model::kSheetPolyClosed | model::kSheetPolyFilled, "kCenter", false},
        {9, model::kSheetPolyClosed | model::kSheetPolyNoOutline, "kRight", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storedAlign);
        TextPaletteFixture f;
        const model::ElementIndex el = f.MakeText("様式");
        const annotations::TextSheetEntries entries =
            annotations::FindTextSheetEntries(f.plan.sheet, annotations::FindTextSheetOf(f.plan, el));
        ASSERT_NE(entries.text, nullptr);
        ASSERT_NE(entries.back, nullptr);
        entries.text->Align = c.storedAlign;
        // A stored size may be negative; the palette shows it without the sign, as 20.
        entries.text->FontSize = -20.0f;
        entries.text->Italic = 1;
        entries.text->Color = platform::Rgb(1, 2, 3);
        entries.back->FillColor = platform::Rgb(4, 5, 6);
        entries.back->PolyFlags = c.polyFlags;
        // Drops whatever placing the text has logged, so that the check at the end speaks of
        // SetText alone.
        f.Sent().clear();
        f.window.SetText(el);
        EXPECT_TRUE(f.Form().Button(c.pressed)->isChecked());
        EXPECT_EQ(f.Form().NoFillBox()->isChecked(), c.noFill);
        EXPECT_EQ(f.Form().SizeBox()->currentText(), QStringLiteral("20"));
        EXPECT_TRUE(f.Form().Button("kItalic")->isChecked());
        EXPECT_EQ(f.window.GetForeColor(), platform::Rgb(1, 2, 3));
        EXPECT_EQ(f.window.GetBackColor(), platform::Rgb(4, 5, 6));
        EXPECT_TRUE(f.Sent().empty());
    }
}

// Three arguments are tried that name no text: index 0 before a text is placed, kNoElement, and a
// plain element carrying a text's SubType. The last shows that SubType alone must not decide;
// without a further test SetText would take the style of an unrelated element.
TEST(TextSelectForm, AnElementThatIsNoTextChangesNothing) {
    TextPaletteFixture f;
    f.window.SetText(model::ElementIndex{0});
    f.window.SetText(model::kNoElement);
    // Another element whose sub-type happens to hold a text's code.
    const model::ElementIndex text = f.MakeText("他");
    const model::ElementIndex other = model::NewElement(f.plan, model::LayerRoom1);
    ASSERT_NE(other, model::kNoElement);
    model::ElementAt(f.plan, other).SubType = model::ElementAt(f.plan, text).SubType;
    f.Sent().clear();
    f.window.SetText(other);
    EXPECT_EQ(f.Form().FontBox()->currentText(), QStringLiteral("ＭＳ 明朝"));
    EXPECT_TRUE(f.Form().NoFillBox()->isChecked());
    EXPECT_TRUE(f.Sent().empty());
}

TEST(TextSelectForm, SetTextInfoShowsTheEditedStyleAndSendsNothing) {
    TextPaletteFixture f;
    annotations::TextInfo info;
    info.font = {.name = "@ＭＳ ゴシック", .size = 24.0f, .strikethrough = true, .underline = true};
    info.foreColor = platform::Rgb(10, 20, 30);
    info.backColor = platform::Rgb(40, 50, 60);
    // 8 + 4 + 1 = 13; its two lowest bits are 1, the code for right, which is what GetAlign()
    // returns.
    info.align = 8 | 4 | 1;
    info.filled = true;
    f.window.SetTextInfo(info);
    EXPECT_EQ(f.Form().FontBox()->currentText(), QStringLiteral("@ＭＳ ゴシック"));
    EXPECT_TRUE(f.Form().Button("kVertic")->isChecked());
    EXPECT_TRUE(f.Form().Button("kUnder")->isChecked());
    EXPECT_TRUE(f.Form().Button("kRight")->isChecked()) << "a stored bit 2 still presses a button";
    EXPECT_EQ(f.window.GetAlign(), 1);
    EXPECT_FALSE(f.Form().NoFillBox()->isChecked());
    EXPECT_EQ(f.Form().SizeBox()->currentText(), QStringLiteral("24"));
    // Strike-through went in as true and comes back false, so the font read from the palette is
    // not a full copy of the one given to SetTextInfo.
    EXPECT_FALSE(f.window.GetFont().strikethrough);
    EXPECT_TRUE(f.Sent().empty());
}

// Centre would be 2; the 0 read after unloading is the left alignment of a first opening.
TEST(TextSelectForm, UnloadingForgetsTheStyle) {
    TextPaletteFixture f;
    f.Click("kCenter");
    f.window.Unload();
    EXPECT_FALSE(f.window.IsVisible());
    EXPECT_EQ(f.window.GetAlign(), 0);
}

// The picture holds the opening state, so a change to the fixture's font, colours or face list
// also needs a new reference picture.
TEST(TextSelectForm, ThePictureOfThePalette) {
    TextPaletteFixture f;
    EXPECT_TRUE(testing_support::MatchesPicture(
        f.Form().grab().toImage(), "elements/annotations/forms/pictures/text_select_form.png", {16, 8}));
}

}  // namespace
