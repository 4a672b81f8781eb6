// The pattern library on a temporary data folder with two kinds, driven offscreen; the sheet window
// that edits a pattern is scripted.
#include "elements/placed_parts/forms/bihin_settei_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "elements/placed_parts/bihin_categories.h"
#include "elements/placed_parts/fixtures_test_env.h"
#include "elements/placed_parts/forms/bihin_palette_state.h"
#include "elements/placed_parts/forms/bihin_select_form.h"
#include "elements/placed_parts/forms/thumbnail_control.h"
#include "model/sheet_layer_slots.h"
#include "platform/forms/ribbon_button.h"
#include "sheet/engine/sheet_create.h"
#include "sheet/engine/sheet_text_file.h"
#include "support/picture_check.h"
#include "support/temp_trash.h"
#include "support/widget_app.h"

namespace bihin_settei_form_test {

namespace fs = std::filesystem;

// A part file at 1/20: a rectangle of w × d millimetres in sheet units of 1/56.7 mm of paper.
void WritePattern(const fs::path& file, double w, double d) {
    // The pattern is drawn in a plan of its own, so writing a file leaves the sheet layers of the
    // plan under test alone. A failed ASSERT leaves this function but not the test that called it.
    model::Plan scratch;
    model::SheetStore& store = scratch.sheet;
    const model::SheetLayerIndex layer = model::NewSheetLayer(store, "p");
    // The polygon goes into the current layer, so the layer is chosen before it is added.
    model::SetCurSheetLayer(store, layer);
    // Turns millimetres into sheet units at 1/20 and cuts off the fraction: 600 mm gives 1701
    // units, and 900 mm gives 2551 from 2551.5.
    const auto u = [](double mm) { return static_cast<int32_t>(mm * 56.7 / 20); };
    const std::array<model::Point, 4> corners = {{{0, 0}, {u(w), 0}, {u(w), u(d)}, {0, u(d)}}};
    ASSERT_GE(sheet::AddSheetPolygon(store, corners, 4, 0, 0xFFFFFF, 1, model::kSheetPolyClosed).value(), 0);
    fs::create_directories(file.parent_path());
    ASSERT_TRUE(sheet::SaveSheetFile(store, file, layer));
}

// Three kinds with patterns for two of them. The form lists the files it finds when it is built,
// so a test has the files in place before it makes one.
struct Library {
    Library() {
        model::BihinKindTables& k = run.plan.bihinKinds;
        k.BihinKindCount = 3;
        // One entry more than BihinKindCount, so a tree that went by the size of the table would
        // show a fourth node.
        k.BihinKinds.assign(4, model::BihinKind{});
        k.BihinKinds[0] = {"kToilet", "トイレ", "Toilet", "トイレ", {}, 0};
        // An icon the window's images lack: a node all the same.
        k.BihinKinds[1] = {"kTable", "テーブル", "Table", "家具", {}, 0};
        k.BihinKinds[2] = {"kBath", "浴室", "Bath", "浴室", {}, 0};
        WritePattern(Folder("トイレ") / "便器.jxp", 600, 900);
        WritePattern(Folder("トイレ") / "手洗い.jxp", 400, 300);
        WritePattern(Folder("浴室") / "浴槽.jxp", 1600, 800);
    }
    fs::path Folder(const char* name) const { return fixtures::BihinKindFolder(run.app.dataFolder, name); }
    // Finds a kind by its name, or a pattern by the names of its kind and itself, and gives
    // nullptr when there is none. The tests look a node up again after changes to the tree instead
    // of holding on to the old pointer.
    QTreeWidgetItem* Node(fixtures::BihinSetteiForm& f, const char* kind, const char* pattern = nullptr) {
        for (QTreeWidgetItemIterator it(f.Tree()); *it; ++it) {
            QTreeWidgetItem* n = *it;
            // Kinds are the top level and have no parent; a node that is not a kind can therefore
            // be asked for its parent's name.
            const bool isKind = n->parent() == nullptr;
            if (pattern == nullptr && isKind && n->text(0) == kind) return n;
            if (pattern != nullptr && !isKind && n->parent()->text(0) == kind && n->text(0) == pattern)
                return n;
        }
        return nullptr;
    }
    void Click(fixtures::BihinSetteiForm& f, QTreeWidgetItem* node) {
        f.Tree()->setCurrentItem(node);
        // The item's rectangle is in the coordinates of the viewport, so the click is sent there
        // and not to the tree widget around it.
        QTest::mouseClick(f.Tree()->viewport(), Qt::LeftButton, {}, f.Tree()->visualItemRect(node).center());
    }

    // Members are built before the constructor body runs, so the application and the folders exist
    // when the patterns are written.
    testing_support::WidgetApp widgets;
    fixtures_testing::FixtureRun run;
    fixtures::BihinPatternEditor editor;
};

TEST(BihinSetteiForm, OpensOnTheFirstKindWithTheKindsAndTheirPatterns) {
    Library l;
    fixtures::BihinSetteiForm f(l.run.plan, l.run.app, l.editor);
    f.show();
    EXPECT_EQ(f.windowTitle(), "備品設定");
    ASSERT_EQ(f.Tree()->topLevelItemCount(), 3);
    ASSERT_NE(l.Node(f, "テーブル"), nullptr);
    EXPECT_EQ(f.Tree()->topLevelItem(1), l.Node(f, "テーブル"));
    // Its key has no image, but the node still shows some icon and keeps its place as the second
    // kind.
    EXPECT_FALSE(l.Node(f, "テーブル")->icon(0).isNull());
    EXPECT_EQ(f.Tree()->currentItem(), l.Node(f, "トイレ"));
    // The form opens on a kind, and a kind can be neither edited nor deleted; a new pattern can be
    // made in it.
    EXPECT_FALSE(f.EditButton()->isEnabled());
    EXPECT_FALSE(f.DeleteButton()->isEnabled());
    EXPECT_TRUE(f.NewButton()->isEnabled());
    QTreeWidgetItem* toilet = l.Node(f, "トイレ");
    ASSERT_EQ(toilet->childCount(), 2);
    EXPECT_TRUE(toilet->isExpanded());
    EXPECT_EQ(toilet->child(0)->text(0), "便器");
    // The flags decide what the tree lets the user rename: patterns, not kinds.
    EXPECT_FALSE(toilet->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(toilet->child(0)->flags() & Qt::ItemIsEditable);
    EXPECT_EQ(l.Node(f, "浴室")->childCount(), 1);
}

// 600 × 900 in 216 × 216 inner pixels: s = 900 / 216 + 5, so about 98 pixels deep.
TEST(BihinSetteiForm, APatternPreviewsInMillimetres) {
    Library l;
    // Drawn straight from the file without a form. The box of 220 loses 4 pixels each way, and the
    // deeper side, 900, sets the scale.
    const fixtures::BihinPatternPreview p =
        fixtures::DrawBihinPattern(l.Folder("トイレ") / "便器.jxp", {220, 220}, l.run.app);
    EXPECT_EQ(p.width, 600);
    EXPECT_EQ(p.depth, 900);
    EXPECT_NEAR(p.scale, 900.0 / 216 + 5, 1e-9);
    ASSERT_EQ(p.picture.size(), QSize(216, 216));
    // Finds the first and last rows with dark pixels. Rows are read from the top, so the first hit
    // is the upper edge of the rectangle and the last hit the lower one.
    int top = -1, bottom = -1;
    for (int y = 0; y < 216; ++y)
        for (int x = 0; x < 216; ++x)
            if (qGray(p.picture.pixel(x, y)) < 64) {
                if (top < 0) top = y;
                bottom = y;
            }
    EXPECT_NEAR(bottom - top, 98, 1);
    // A file that does not exist and a box 4 pixels wide both give a null picture instead of an
    // error.
    EXPECT_TRUE(
        fixtures::DrawBihinPattern(l.Folder("トイレ") / "無い.jxp", {220, 220}, l.run.app).picture.isNull());
    EXPECT_TRUE(
        fixtures::DrawBihinPattern(l.Folder("トイレ") / "便器.jxp", {4, 220}, l.run.app).picture.isNull());

    fixtures::BihinSetteiForm f(l.run.plan, l.run.app, l.editor);
    f.show();
    l.Click(f, l.Node(f, "トイレ", "便器"));
    EXPECT_EQ(f.WidthLabel()->text(), "600");
    EXPECT_EQ(f.DepthLabel()->text(), "900");
    EXPECT_TRUE(f.EditButton()->isEnabled());
    EXPECT_TRUE(f.DeleteButton()->isEnabled());
    EXPECT_TRUE(testing_support::MatchesPicture(
        f.Preview()->grab().toImage(), "elements/placed_parts/forms/pictures/bihin_settei_preview.png"));
    EXPECT_TRUE(testing_support::MatchesPicture(
        f.grab().toImage(), "elements/placed_parts/forms/pictures/bihin_settei_form.png", {16, 8}));
    // Going from a pattern to a kind takes the size back to 0 and locks the edit button.
    l.Click(f, l.Node(f, "浴室"));
    EXPECT_FALSE(f.EditButton()->isEnabled());
    EXPECT_EQ(f.WidthLabel()->text(), "0");
    // The name is the kind and the file with its extension, joined by a backslash, as in the
    // records of the palette.
    f.ShowBihin("浴室\\浴槽.jxp");
    EXPECT_EQ(f.WidthLabel()->text(), "1600");
    EXPECT_EQ(f.DepthLabel()->text(), "800");
    // Clicking the kind clears the preview once more, also when it was filled by ShowBihin and not
    // by a click.
    l.Click(f, l.Node(f, "浴室"));
    EXPECT_EQ(f.WidthLabel()->text(), "0");
    EXPECT_TRUE(f.Preview()->pixmap().isNull());
}

TEST(BihinSetteiForm, RenamingInTheTreeRenamesTheFileOrSaysWhyNot) {
    Library l;
    // One rename each. An extension that is typed is kept as it stands, and a name without one
    // gets .jxp. 手洗い is taken by the second pattern. A backslash falls to the check for
    // characters, while .. passes that check and is refused with a message of its own.
    struct Case {
        const char* text;
        const char* file;     // the file that names the pattern afterwards
        const char* message;  // "" for none
    } cases[] = {
        {"X.JXP", "X.JXP", ""},
        {"便器", "便器.jxp", ""},
        {"便器.JXP", "便器.jxp", ""},  // only the case differs: nothing
        {"手洗い", "便器.jxp", "このファイル名は既に存在します。別のファイル名を指定して下さい。"},
        {"..\\a", "便器.jxp", "ファイル名には次の文字は使えません。\r\n\\/:,;*?\"<>|"},
        {"..", "便器.jxp", "ファイル名が不正です。\nファイル名を変更できませんでした。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Puts the folder back as it was, because the first case moves 便器.jxp away; without this
        // the later cases would find no node to rename.
        fs::remove(l.Folder("トイレ") / "X.JXP");
        WritePattern(l.Folder("トイレ") / "便器.jxp", 600, 900);
        l.run.prompt.shown.clear();
        // A new form for each case, since the files were changed after the last one listed them.
        fixtures::BihinSetteiForm f(l.run.plan, l.run.app, l.editor);
        f.show();
        QTreeWidgetItem* node = l.Node(f, "トイレ", "便器");
        ASSERT_TRUE(node);
        const QString was = node->text(0);
        // Changing the text from code reports a changed item just as finished typing does, so the
        // rename runs without an editor.
        node->setText(0, QString::fromUtf8(c.text));
        EXPECT_TRUE(fs::exists(l.Folder("トイレ") / c.file));
        // The old file may remain only where the case expects the pattern to keep its name; a copy
        // left behind by a rename would fail here.
        EXPECT_EQ(fs::exists(l.Folder("トイレ") / "便器.jxp"), std::string(c.file) == "便器.jxp");
        if (*c.message) {
            ASSERT_EQ(l.run.prompt.shown.size(), 1u);
            EXPECT_EQ(l.run.prompt.shown[0].text, c.message);
            // After a refusal the node shows its old name again, so tree and file still agree.
            EXPECT_EQ(node->text(0), was);
        } else {
            EXPECT_TRUE(l.run.prompt.shown.empty());
        }
        // The node still previews its own file.
        l.Click(f, node);
        EXPECT_EQ(f.WidthLabel()->text(), "600");
    }
}

TEST(BihinSetteiForm, AKindCannotBeRenamedAndAPatternIsRenamedByTyping) {
    Library l;
    fixtures::BihinSetteiForm f(l.run.plan, l.run.app, l.editor);
    f.show();
    // Keys and focus reach the tree reliably once the window is on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    f.Tree()->setFocus();
    f.Tree()->setCurrentItem(l.Node(f, "トイレ"));
    QTest::keyClick(f.Tree(), Qt::Key_F2);
    // F2 on a kind opens no line edit, so none has the focus.
    EXPECT_EQ(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr);
    f.Tree()->setCurrentItem(l.Node(f, "トイレ", "便器"));
    QTest::keyClick(f.Tree(), Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_TRUE(editor);
    // Selects the old name so that the typing replaces it instead of adding to it.
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, "X.JXP");
    EXPECT_EQ(editor->text(), "X.JXP");
    QTest::keyClick(editor, Qt::Key_Return);
    // The delegate commits in a queued call.
    QApplication::processEvents();
    EXPECT_TRUE(fs::exists(l.Folder("トイレ") / "X.JXP"));
    EXPECT_FALSE(fs::exists(l.Folder("トイレ") / "便器.jxp"));
    // The node keeps the text as typed, extension included, until the patterns are listed anew.
    EXPECT_NE(l.Node(f, "トイレ", "X.JXP"), nullptr);
    EXPECT_TRUE(l.run.prompt.shown.empty());
    // Listed again at the next opening, by its name without the extension.
    fixtures::BihinSetteiForm again(l.run.plan, l.run.app, l.editor);
    EXPECT_NE(l.Node(again, "トイレ", "X"), nullptr);
}

TEST(BihinSetteiForm, DeletingAsksAndSendsThePatternToTheTrash) {
    Library l;
    // Stands in for the user's trash inside the temporary folder, and so has to exist before
    // anything is deleted.
    testing_support::TempTrash trash(l.run.dir / "share");
    fixtures::BihinSetteiForm f(l.run.plan, l.run.app, l.editor);
    f.show();
    l.Click(f, l.Node(f, "トイレ", "便器"));
    // With No the question is asked, but the file stays and the node remains selected, so the next
    // click on the button asks about the same pattern.
    l.run.prompt.answers = {platform::PromptAnswer::No};
    f.DeleteButton()->click();
    ASSERT_EQ(l.run.prompt.shown.size(), 1u);
    EXPECT_EQ(l.run.prompt.shown[0].text, "「便器」を削除します。");
    EXPECT_EQ(l.run.prompt.shown[0].buttons, platform::PromptButtons::YesNo);
    EXPECT_TRUE(fs::exists(l.Folder("トイレ") / "便器.jxp"));
    l.run.prompt.answers = {platform::PromptAnswer::Yes};
    f.DeleteButton()->click();
    EXPECT_FALSE(fs::exists(l.Folder("トイレ") / "便器.jxp"));
    // The trash holds the file itself and an info entry beside it, the pair needed to restore it.
    EXPECT_TRUE(fs::exists(trash.File("便器.jxp")));
    EXPECT_TRUE(fs::exists(trash.Info("便器.jxp")));
    EXPECT_EQ(l.Node(f, "トイレ", "便器"), nullptr);
    // With the pattern gone its kind becomes the current node, which locks the button again.
    EXPECT_EQ(f.Tree()->currentItem(), l.Node(f, "トイレ"));
    EXPECT_FALSE(f.DeleteButton()->isEnabled());
    // A kind cannot be deleted or edited.
    f.DeleteButton()->setEnabled(true);
    f.DeleteButton()->click();
    f.EditButton()->setEnabled(true);
    f.EditButton()->click();
    EXPECT_EQ(l.run.prompt.beeps, 2);
}

TEST(BihinSetteiForm, ANewPatternSavedIntoAnotherKindIsSelectedThereAndInThePalette) {
    Library l;
    struct Call {
        fs::path folder;
        std::string fileName;
        bool isNew;
    };
    std::vector<Call> calls;
    // A 備品図 left from an earlier edit goes before the window opens.
    model::FindOrAddSheetLayer(l.run.plan.sheet, fixtures::kBihinZuLayer, fixtures::kBihinZuScale);
    // Plays the sheet window: it notes its arguments, checks that the old layer is gone, leaves a
    // layer of its own behind and saves into 浴室 although it was offered the folder of トイレ.
    l.editor.edit = [&](const fs::path& folder, const std::string& fileName, bool isNew, QWidget*) {
        calls.push_back({folder, fileName, isNew});
        EXPECT_EQ(model::FindSheetLayer(l.run.plan.sheet, fixtures::kBihinZuLayer), model::kNoSheetLayer);
        model::FindOrAddSheetLayer(l.run.plan.sheet, fixtures::kBihinZuLayer, fixtures::kBihinZuScale);
        const fs::path saved = l.Folder("浴室") / "シャワー.jxp";
        WritePattern(saved, 900, 900);
        // Reports that the pattern was saved and gives the full path, from which the form finds
        // the kind and the node to select.
        return fixtures::BihinPatternEdit{true, saved.string()};
    };
    fixtures::BihinSetteiForm f(l.run.plan, l.run.app, l.editor);
    f.show();
    f.NewButton()->click();
    ASSERT_EQ(calls.size(), 1u);
    // The form stood on トイレ when the button was pressed, so that folder is offered along with the
    // name for a new pattern.
    EXPECT_EQ(calls[0].folder, l.Folder("トイレ"));
    EXPECT_EQ(calls[0].fileName, "新規.jxp");
    EXPECT_TRUE(calls[0].isNew);
    // The layer left by the scripted window is removed after the edit too, not just before it.
    EXPECT_EQ(model::FindSheetLayer(l.run.plan.sheet, fixtures::kBihinZuLayer), model::kNoSheetLayer);
    EXPECT_EQ(f.Tree()->currentItem(), l.Node(f, "浴室", "シャワー"));
    EXPECT_EQ(f.WidthLabel()->text(), "900");
    EXPECT_TRUE(f.EditButton()->isEnabled());

    // Edited under its own name: the tree stays, the preview is drawn again.
    l.editor.edit = [&](const fs::path& folder, const std::string& fileName, bool isNew, QWidget*) {
        calls.push_back({folder, fileName, isNew});
        WritePattern(folder / fileName, 700, 500);
        return fixtures::BihinPatternEdit{true, (folder / fileName).string()};
    };
    f.EditButton()->click();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].folder, l.Folder("浴室"));
    EXPECT_EQ(calls[1].fileName, "シャワー.jxp");
    EXPECT_FALSE(calls[1].isNew);
    // The width goes from 900 to 700 without another click, so the file was read again after the
    // edit.
    EXPECT_EQ(f.WidthLabel()->text(), "700");

    // The palette lists the kind's folder under the ribbon of its name.
    fixtures::BihinPaletteState state;
    fixtures::BihinSelectForm palette(state, l.run.Env(), fixtures::BihinFormHost{});
    palette.show();
    // The position of 浴室 in the list of categories is also the number of its button.
    const auto* ribbon =
        std::find(fixtures::kBihinCategories.begin(), fixtures::kBihinCategories.end(), "浴室");
    QTest::mouseClick(palette.Category(static_cast<int>(ribbon - fixtures::kBihinCategories.begin())),
                      Qt::LeftButton);
    std::vector<std::string> listed;
    for (int32_t k = 0; k < palette.Thumbnails()->ListCount(); ++k)
        listed.push_back(palette.Thumbnails()->FileName(k).toStdString());
    // The names come with their extensions here, unlike in the tree, and the new pattern stands in
    // front of the one that was there before.
    EXPECT_EQ(listed, (std::vector<std::string>{"シャワー.jxp", "浴槽.jxp"}));
}

}  // namespace bihin_settei_form_test
