// The settings dialogs driven as the user drives them: the environment dialog's pages, its minutes
// box, its reset and its write-back of names no list holds; the drawing-settings quick dialog; the
// formula editor; and, in the started editor, "環境設定..." relabelling the sample's rooms and the
// snap-step label opening the grid dialog. Each dialog's picture is pictures/<name>.png.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include "dialogs_support.h"
#include "forms_fixture.h"
#include "model/element_chain.h"
#include "model/floor_levels.h"
#include "platform/ini_file.h"
#include "platform/text_codec.h"
#include "shell/forms/dlg_grid_chooser.h"
#include "shell/forms/dlg_set_env.h"
#include "shell/forms/env_previews.h"
#include "shell/forms/grid_form.h"
#include "shell/forms/zumen_screen.h"
#include "started_editor.h"
#include "summary/formula_symbols.h"
#include "support/scripted_prompt.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using shell_testing::MatchesPicture;
using testing_support::ReadFile;
using testing_support::WriteFile;

// The face list handed to each dialog, so the rows do not depend on the fonts installed. It must
// keep "ＭＳ Ｐゴシック", the face shown when the settings name none; a face outside it, such as "無い書体",
// leaves the list with no current row.
const std::vector<std::string> kFonts = {"ＭＳ Ｐゴシック", "ＭＳ 明朝", "Arial"};

// A program folder with two room-attribute sets and the settings file given.
struct EnvFolder {
    // App() comes first because Qt needs its application object before a widget is made. The text
    // is converted to CP932, the encoding the settings file is kept in. An empty string writes no
    // file at all, so the dialog starts from its defaults.
    explicit EnvFolder(std::string_view ini) {
        shell_forms_test::App();
        // The tests look at the names of these two sets; with none chosen in the settings,
        // "日本語.hzf" is expected as the current one.
        WriteFile(dir / "部屋属性" / "日本語.hzf", "x");
        WriteFile(dir / "部屋属性" / "英語.hzf", "x");
        // Without the recursive option this copies the files directly in Picture and leaves out
        // its subfolders.
        fs::copy(fs::path(KEST_SOURCE_DIR) / "data" / "Picture", dir / "Picture");
        if (!ini.empty()) WriteFile(dir / "kestrum.ini", platform::ToCp932(ini));
    }
    fs::path Ini() const { return dir / "kestrum.ini"; }
    // The tests declare the folder before the dialog, so the dialog is destroyed first, while the
    // directory and the prompt still exist.
    testing_support::TempDir dir;
    testing_support::ScriptedPrompt prompt;
};

// Sends the focus event straight to the widget, so the test needs no active window. sendEvent runs
// the handler before it returns and does not take ownership, which is why the event can live on
// the stack.
void Focus(QWidget* w, QEvent::Type type) {
    QFocusEvent event(type);
    QApplication::sendEvent(w, &event);
}

TEST(DlgSetEnv, OpensOnTheRoomPageAndShowsEveryPage) {
    EnvFolder f("[EnvSave]\r\nBukkenPath=\\home\\sato\\物件\r\n");
    shell::dlgSetEnv dialog(f.dir.path(), kFonts, f.prompt);
    EXPECT_EQ(dialog.windowTitle(), "環境設定");
    EXPECT_EQ(dialog.Tabs()->currentIndex(), 6);
    EXPECT_EQ(dialog.Tabs()->tabText(6), "部屋属性");
    EXPECT_EQ(dialog.SetList()->currentText(), "日本語.hzf");
    // Option 0 stands for the unit word "帖" and option 1 for "畳"; the settings given here have no
    // Jou key, so the first is expected.
    EXPECT_TRUE(dialog.JouOption(0)->isChecked());
    // The stored state 1 is a tick, not the greyed state.
    EXPECT_EQ(dialog.Tatamimoyou()->checkState(), Qt::Checked);
    EXPECT_EQ(dialog.RoomLabel()->checkState(), Qt::Checked);
    EXPECT_EQ(dialog.Controls().tatamimoyou, 1);
    EXPECT_EQ(dialog.Font(0).faceLabel->text(), "ＭＳ Ｐゴシック");
    EXPECT_EQ(dialog.Font(0).sizeBox->text(), "10");
    EXPECT_FALSE(dialog.Font(1).strike->isEnabled());
    EXPECT_EQ(dialog.BukkenLabel()->text(), "/home/sato/物件");  // a Linux path, with '/'
    // Chosen before the loop, so that the pictures below are taken with this option on.
    dialog.SunpouOption(6)->setChecked(true);
    dialog.show();
    // One name a tab, in tab order, and as many as the loop counts. The file number is one higher
    // than the index: page 6 is compared with set_env_7_room.png.
    const std::vector<std::string> names = {"font_room", "font_text", "grid", "tategu",
                                            "kaidan",    "sunpou",    "room", "save"};
    for (int page = 0; page < 8; ++page) {
        dialog.Tabs()->setCurrentIndex(page);
        EXPECT_TRUE(
            MatchesPicture(dialog, "set_env_" + std::to_string(page + 1) + "_" + names[page] + ".png"))
            << names[page];
    }
}

// The chosen property folder is shown as it is and stored with '\\', as the file keeps paths.
TEST(DlgSetEnv, TheChosenPropertyFolderIsShownWithSlashesAndStoredWithBackslashes) {
    EnvFolder f("");
    // No settings file exists yet, so the path falls back to the folder 物件 under the program
    // folder. This dialog is a temporary and is gone at the end of the statement; toStdString has
    // copied the text by then.
    EXPECT_EQ(shell::dlgSetEnv(f.dir.path(), kFonts, f.prompt).BukkenLabel()->text().toStdString(),
              (f.dir / "物件").string());
    shell::dlgSetEnv dialog(f.dir.path(), kFonts, f.prompt);
    // The answer is queued before the click, because the click itself asks the prompt for a
    // folder.
    f.prompt.chosenPaths.push_back("/home/sato/新しい物件");
    dialog.BukkenButton()->click();
    EXPECT_EQ(dialog.BukkenLabel()->text(), "/home/sato/新しい物件");
    dialog.OkButton()->click();
    EXPECT_EQ(platform::IniGet(f.Ini(), "EnvSave", "BukkenPath", ""), "\\home\\sato\\新しい物件");
}

// All cases run on one box in order, so each refusal shows what an earlier case left: "７" is
// accepted as "7", and the refused entries after it all return to "7". Reordering the cases
// changes the expected texts.
TEST(DlgSetEnv, TheMinutesBoxRestoresItsLastAcceptedText) {
    EnvFolder f("");
    shell::dlgSetEnv dialog(f.dir.path(), kFonts, f.prompt);
    QLineEdit* box = dialog.MinutesBox();
    struct Case {
        QString typed;
        QString shown;
        const char* message;
    };
    // A null message means the entry is accepted silently. 0 and 60 are both accepted, so the
    // range includes its ends. "0x10" and "1e1" must be refused although C's number parsing would
    // read them.
    const std::vector<Case> cases = {{"７", "7", nullptr},
                                     {"60.5", "7", "60以下の実数で入力して下さい"},
                                     {"-1", "7", "実数で入力して下さい"},
                                     {"abc", "7", "数字で入力して下さい"},
                                     {"0x10", "7", "数字で入力して下さい"},
                                     {"1e1", "7", "数字で入力して下さい"},
                                     {"0", "0", nullptr},
                                     {"60", "60", nullptr}};
    for (const Case& c : cases) {
        Focus(box, QEvent::FocusIn);
        box->setText(c.typed);
        // Counted after the text is set and before the focus leaves, so the message has to come
        // from leaving the box and not from typing.
        const size_t before = f.prompt.shown.size();
        Focus(box, QEvent::FocusOut);
        EXPECT_EQ(box->text(), c.shown) << c.typed.toStdString();
        if (c.message != nullptr) {
            // Stops the test here if no message came, since back() on an empty list is undefined.
            ASSERT_EQ(f.prompt.shown.size(), before + 1);
            EXPECT_EQ(f.prompt.shown.back().text, c.message);
            EXPECT_EQ(f.prompt.shown.back().icon, platform::PromptIcon::Warning);
        } else {
            EXPECT_EQ(f.prompt.shown.size(), before) << c.typed.toStdString();
        }
    }
}

TEST(DlgSetEnv, ResetShowsTheDefaultsAndEmptiesTheFileOnlyOnOk) {
    const std::string ini =
        "[EnvFontRoom]\r\nFontName=Arial\r\nCharset=128\r\n[EnvRoomZokusei]\r\nJou=畳\r\n";
    EnvFolder f(ini);
    {
        // The inner scope destroys the cancelled dialog before the file is read and a second
        // dialog opens on it.
        shell::dlgSetEnv dialog(f.dir.path(), kFonts, f.prompt);
        EXPECT_TRUE(dialog.JouOption(1)->isChecked());
        dialog.ResetButton()->click();
        EXPECT_TRUE(dialog.JouOption(0)->isChecked());
        EXPECT_EQ(dialog.Font(0).faceLabel->text(), "ＭＳ Ｐゴシック");
        dialog.CancelButton()->click();
        EXPECT_TRUE(dialog.Cancel());
    }
    // Compares the whole file, so a cancelled reset may not even rewrite or reorder its lines.
    EXPECT_EQ(ReadFile(f.Ini()), platform::ToCp932(ini));
    shell::dlgSetEnv dialog(f.dir.path(), kFonts, f.prompt);
    dialog.ResetButton()->click();
    dialog.OkButton()->click();
    EXPECT_FALSE(dialog.Cancel());
    EXPECT_EQ(platform::IniGet(f.Ini(), "EnvFontRoom", "FontName", ""), "ＭＳ Ｐゴシック");
    EXPECT_EQ(platform::IniGet(f.Ini(), "EnvRoomZokusei", "Jou", ""), "帖");
    // The dialog does not write Charset, so its absence shows that the file was emptied first and
    // the defaults were not merely written over the old keys.
    EXPECT_FALSE(platform::IniGetRaw(f.Ini(), "EnvFontRoom", "Charset"));
}

TEST(DlgSetEnv, OkWritesBackAFaceAndASetThatNoListHolds) {
    // The face is not in kFonts and the set is not in the folder. RoomLabel=0 also greys the frame
    // and colour controls, whose stored 1 and 255 must still come back on OK.
    EnvFolder f(
        "[EnvFontRoom]\r\nFontName=無い書体\r\nFontSize=13\r\n[EnvRoomZokusei]\r\nHeyaZokusei=消えた.hzf\r\n"
        "RoomLabel=0\r\nRoomLabelWaku=1\r\nRoomLabelColor=255\r\n");
    shell::dlgSetEnv dialog(f.dir.path(), kFonts, f.prompt);
    EXPECT_EQ(dialog.Font(0).fontList->currentRow(), -1);
    EXPECT_EQ(dialog.Font(0).faceLabel->text(), "無い書体");
    EXPECT_EQ(dialog.SetList()->currentIndex(), -1);
    EXPECT_FALSE(dialog.RoomLabelWaku()->isEnabled());
    EXPECT_FALSE(dialog.RoomLabelButton()->isEnabled());
    // A size that is not a number is never stored: EnvFontString ends up with 10. The first font's
    // valid 13 is kept.
    dialog.Font(1).sizeBox->setText("大");
    dialog.OkButton()->click();
    EXPECT_EQ(platform::IniGet(f.Ini(), "EnvFontRoom", "FontName", ""), "無い書体");
    EXPECT_EQ(platform::IniGet(f.Ini(), "EnvFontRoom", "FontSize", ""), "13");
    EXPECT_EQ(platform::IniGet(f.Ini(), "EnvFontString", "FontSize", ""), "10");
    EXPECT_EQ(platform::IniGet(f.Ini(), "EnvFontString", "FontStrike", ""), "False");
    EXPECT_EQ(platform::IniGet(f.Ini(), "EnvRoomZokusei", "HeyaZokusei", ""), "消えた.hzf");
    EXPECT_EQ(platform::IniGet(f.Ini(), "EnvRoomZokusei", "RoomLabelWaku", ""), "1");
    EXPECT_EQ(platform::IniGet(f.Ini(), "EnvRoomZokusei", "RoomLabelColor", ""), "255");
}

TEST(DlgSetEnv, ColoursComeFromThePickerAndAFailedPickerLeavesTheSwatch) {
    EnvFolder f("");
    shell::dlgSetEnv dialog(f.dir.path(), kFonts, f.prompt);
    // Green reads the same whether red or blue is the low byte, so the check does not depend on
    // the colour's byte order.
    std::optional<platform::Color> answer = 0x00FF00;
    // The picker holds the answer by reference, so changing the variable between clicks changes
    // what the next click gets; an empty answer stands for a picker that failed.
    dialog.SetColourPicker([&answer](platform::Color) { return answer; });
    dialog.GridButton(2)->click();
    answer.reset();
    dialog.GridButton(0)->click();
    // Read from the dialog without pressing OK. Button 2 sets the canvas background, and button 0
    // the grid line, which keeps its earlier value.
    const shell::EnvControls c = dialog.Controls();
    EXPECT_EQ(c.canvasBack, 0x00FF00);
    EXPECT_EQ(c.gridLine, 13158600);
}

TEST(EnvPreviews, TheRoomPictureCombinesItsOverlaysByAnd) {
    shell_forms_test::App();
    const fs::path folder = fs::path(KEST_SOURCE_DIR) / "data";
    // The pixels tested below lie on particular lines of the drawn pictures, so they hold for this
    // size only.
    const QSize size(160, 120);
    // A board line of the floor pattern over the coloured wooden floor.
    const QColor coloured = shell::RoomPreviewImage(size, folder, 1, true, false).pixelColor(20, 6);
    // The AND is taken channel by channel: 255 & 120 is 120, 220 & 120 is 88 and 170 & 120 is 40.
    EXPECT_EQ(coloured, QColor(255 & 120, 220 & 120, 170 & 120));
    // The realistic floors take no floor pattern; the tatami lines go over any floor.
    const QImage realistic = shell::RoomPreviewImage(size, folder, 0, true, true);
    // The same pixel with both overlays off must match: the floor pattern is ignored here and no
    // tatami line crosses this point.
    EXPECT_EQ(realistic.pixelColor(20, 6),
              shell::RoomPreviewImage(size, folder, 0, false, false).pixelColor(20, 6));
    // This point does lie on a tatami line: 196 & 90 is 64, 200 & 90 is 72 and 130 & 90 is 2.
    EXPECT_EQ(realistic.pixelColor(100, 40), QColor(196 & 90, 200 & 90, 130 & 90));
    // Without the pictures the preview stays empty.
    EXPECT_EQ(shell::RoomPreviewImage(size, folder / "none", 1, true, true).pixelColor(20, 6),
              QColor(Qt::white));
}

TEST(DlgGridChooser, MakesTheModulesTypeCurrentAndWritesOnEitherButton) {
    EnvFolder f("[EnvRoomZokusei]\r\nHeyaZokusei=消えた.hzf\r\nJou=畳\r\n");
    model::GridState grid;
    // Types 0, 1 and 2 get the sizes 1000, 910 and 1000. The repeated 1000 shows which match wins;
    // the fourth slot lies beyond the count of three.
    grid.GridTypes.resize(4);
    for (int i = 0; i < 3; ++i)
        grid.GridTypes[static_cast<size_t>(i)].BaseSize = static_cast<int16_t>(i == 1 ? 910 : 1000);
    grid.GridTypeCount = {3, 3};
    grid.CurGridType = 0;
    {
        shell::dlgGridChooser dialog(f.dir.path(), kFonts, grid);
        dialog.Default(910);
        EXPECT_EQ(grid.CurGridType, 1);
        EXPECT_EQ(dialog.GridLabel()->text(), "910");
        // No type has this size, so the current type stays at 1.
        dialog.Default(455);
        EXPECT_EQ(grid.CurGridType, 1);
        dialog.Default(1000);
        EXPECT_EQ(grid.CurGridType, 2);  // the last of two
        EXPECT_EQ(dialog.MadoriLabel()->text(), "リアルに表現");
        EXPECT_TRUE(dialog.JouOption(1)->isChecked());
        dialog.show();
        EXPECT_TRUE(MatchesPicture(dialog, "grid_chooser.png"));
        dialog.Madori(2)->setChecked(true);
        dialog.EnvButton()->click();
        EXPECT_TRUE(dialog.SetEnvFlag());
    }
    EXPECT_EQ(platform::IniGet(f.Ini(), "EnvRoomZokusei", "ByougaType", ""), "2");
    EXPECT_EQ(platform::IniGet(f.Ini(), "EnvRoomZokusei", "HeyaZokusei", ""), "消えた.hzf");
    // The settings given had no font section, so finding the face here shows that the whole set of
    // settings is written, with defaults where nothing was stored.
    EXPECT_EQ(platform::IniGet(f.Ini(), "EnvFontRoom", "FontName", ""), "ＭＳ Ｐゴシック");
}

// The visible text of every room label of floors 1 to 3.
std::vector<std::string> RoomLabels(model::Plan& plan) {
    std::vector<std::string> labels;
    for (model::FloorIndex floor : model::kStoreys)
        for (model::ElementIndex i : model::LayerElements(plan, model::KaiToRoomLayer(floor))) {
            const model::PlanElement& e = plan.elements.At(i);
            // The record index is used to look into RoomRecords, so an element of another kind or
            // a room without a record must be skipped first.
            if (e.Kind() != model::KindRoom || e.KindIndex == model::kNoRecord) continue;
            const std::string& text = plan.records.RoomRecords[e.KindIndex].LabelText;
            // The visible text ends at the \x01 mark: "A\x01B" gives "A". Without a mark find
            // returns npos and substr keeps the whole text.
            labels.push_back(text.substr(0, text.find('\x01')));
        }
    return labels;
}

TEST(PlanWindowSettings, TheUnitWordChangedInTheDialogRelabelsEveryRoom) {
    shell_forms_test::StartedEditor w;
    ASSERT_TRUE(w.Start());
    // Every room of the sample shows its mat count with the unit word from its next label rebuild on.
    for (model::FloorIndex floor : model::kStoreys)
        for (model::ElementIndex i : model::LayerElements(w.run.plan, model::KaiToRoomLayer(floor)))
            if (const model::PlanElement& e = w.run.plan.elements.At(i); e.Kind() == model::KindRoom)
                w.run.plan.records.RoomRecords[e.KindIndex].SizeDisp = model::SizeDispJyousuWithUnit;
    // Changing SizeDisp rebuilt nothing, so these are still the old texts, and none of them may
    // end in "畳".
    const std::vector<std::string> before = RoomLabels(w.run.plan);
    ASSERT_FALSE(before.empty());
    bool sawRoomPage = false;
    // Queued before the menu item is triggered, because the modal dialog blocks the trigger call
    // until it closes; the timer fires inside the dialog's own event loop and presses OK there.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<shell::dlgSetEnv*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        sawRoomPage = dialog->Tabs()->currentIndex() == 6;
        dialog->JouOption(1)->setChecked(true);
        dialog->OkButton()->click();
    });
    w.zumen().MenuItem("mnuOption_Env")->trigger();
    EXPECT_TRUE(sawRoomPage);
    EXPECT_EQ(w.run.app.env.EnvJouUnit, "畳");
    const std::vector<std::string> after = RoomLabels(w.run.plan);
    // The labels are compared by position, so both lists must have the same length.
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i) {
        EXPECT_FALSE(before[i].ends_with("畳")) << before[i];
        EXPECT_TRUE(after[i].ends_with("畳")) << after[i];
    }
    EXPECT_NE(ReadFile(w.dir / "kestrum.ini").find(platform::ToCp932("Jou=畳")), std::string::npos);

    // OK with nothing changed rebuilds no label: a label edited by hand stays as it is.
    const model::ElementIndex first =
        *model::LayerElements(w.run.plan, model::KaiToRoomLayer(model::kFloor1)).begin();
    // This relies on the first element of floor 1's room layer being a room with a record.
    std::string& label = w.run.plan.records.RoomRecords[w.run.plan.elements.At(first).KindIndex].LabelText;
    // Replaces the visible part only: "A\x01B" becomes "手で書いた\x01B". Without a mark the tail
    // starts at the text's end and is empty.
    label = "手で書いた" +
            label.substr(label.find('\x01') == std::string::npos ? label.size() : label.find('\x01'));
    // A copy, because label refers to the record itself and would follow any rebuild.
    const std::string edited = label;
    QTimer::singleShot(0, [] {
        if (auto* dialog = qobject_cast<shell::dlgSetEnv*>(QApplication::activeModalWidget()))
            dialog->OkButton()->click();
    });
    w.zumen().MenuItem("mnuOption_Env")->trigger();
    EXPECT_EQ(w.run.plan.records.RoomRecords[w.run.plan.elements.At(first).KindIndex].LabelText, edited);
}

TEST(PlanWindowSettings, TheSnapLabelOpensTheGridDialogWhoseToggleAddsAPitch) {
    shell_forms_test::StartedEditor w;
    ASSERT_TRUE(w.Start());
    model::GridState& grid = w.run.plan.grid;
    ASSERT_EQ(grid.GridTypes[static_cast<size_t>(grid.CurGridType)].BaseSize, 910);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // Delivered straight to the label, so the handler has run and the form can be fetched on the
    // next line.
    QApplication::sendEvent(w.zumen().Label1, &press);
    shell::GridForm* form = w.windows.Host()->Screen().GridDialog();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->ModuleBox()->currentText(), "910");
    EXPECT_TRUE(MatchesPicture(*form, "grid_form.png"));
    // "基点": the base point page, with the plan in grid-origin mode; a point picked there is added.
    const editor::EditorState before = w.window().editor.CurState;
    form->BasePanel()->click();
    EXPECT_EQ(w.window().editor.CurState, editor::EditorState::StateGridBase);
    const int points = form->BasePointList()->count();
    ASSERT_GE(points, 1);
    EXPECT_EQ(form->BasePointList()->item(0)->text(), "原点");
    // Called directly in place of a pick on the canvas.
    form->SetNewBase(4550, 3640);
    EXPECT_EQ(form->BasePointList()->count(), points + 1);
    EXPECT_TRUE(MatchesPicture(*form, "grid_form_base.png"));
    form->BasePanel()->click();
    EXPECT_EQ(w.window().editor.CurState, before);
    // The strip's snap buttons are captioned by their divisors; the label beside them shows the pitch.
    const auto stripButton = [&w](const QString& divisor) -> platform::RibbonButton* {
        // Slots of the strip may be null. isHidden looks at the button's own flag, so the answer
        // does not depend on whether the window around it is shown.
        for (platform::RibbonButton* button : w.zumen().SSRibbon3)
            if (button != nullptr && !button->isHidden() && button->text() == divisor) return button;
        return nullptr;
    };
    // The sample's 910 has the quarter: released and confirmed, the strip loses it.
    ASSERT_TRUE(form->Toggle(4)->isChecked());
    EXPECT_NE(stripButton("4"), nullptr);
    form->Toggle(4)->click();
    EXPECT_EQ(form->DivisionList()->count(), 2);
    form->ConfirmButton()->click();
    // Lets events queued by the confirmation run before the strip is examined.
    QCoreApplication::processEvents();
    EXPECT_EQ(stripButton("4"), nullptr);
    EXPECT_EQ(w.run.plan.grid.SnapStep, 910.0);   // untouched list: the first subdivision
    EXPECT_EQ(w.zumen().Label1->text(), "910.");  // the label's "#.#"

    // Opened again from the strip's grid button, 4 pressed and confirmed: the strip offers 227.5.
    w.zumen().SSCommand2->click();
    // Fetched again after reopening, so the pointer from the first opening is not relied on.
    form = w.windows.Host()->Screen().GridDialog();
    ASSERT_NE(form, nullptr);
    form->Toggle(4)->click();
    EXPECT_TRUE(form->Toggle(4)->isChecked());
    // The third row, after the two left by the release: 910 / 4 = 227.5, padded on the left to
    // seven characters. The label beside the strip shows the same pitch without padding.
    EXPECT_EQ(form->DivisionList()->item(2)->text(), "  227.5");
    form->ConfirmButton()->click();
    QCoreApplication::processEvents();
    platform::RibbonButton* quarter = stripButton("4");
    ASSERT_NE(quarter, nullptr);
    quarter->click();
    EXPECT_EQ(w.zumen().Label1->text(), "227.5");
}

}  // namespace
