/*
 * Lays out the plan window's toolbar and menus as start-up does and compares the result with
 * tables of expected values. Laid parses a command line and hands it, with the application model,
 * to SetupStartMenus, which changes the window; the tests then read the buttons and items back
 * without showing the window. The toolbar is compared position by position and in full, the menus
 * by item name and only for chosen items, with three menus also listed whole. The switches are
 * tried on a new Laid for each case, so one case cannot affect the next.
 */
#include "shell/forms/menu_layout.h"

#include <gtest/gtest.h>

#include <QActionGroup>
#include <QMenu>

#include "forms_fixture.h"
#include "support/scripted_prompt.h"
#include "support/temp_dir.h"

namespace {

using shell_forms_test::Key;

struct Laid : shell_forms_test::WithApp {
    explicit Laid(const std::string& line) : settings(dir / "s.ini"), app(prompt, settings) {
        shell::SetupStartMenus(zumen, shell::ParseCommandLine(line), app);
    }
    // Construction follows this order: settings needs dir, and app needs prompt and settings. The
    // window comes last, so it is destroyed first, while the model it was laid out with still
    // exists.
    testing_support::TempDir dir;
    testing_support::ScriptedPrompt prompt;
    platform::SettingsStore settings;
    model::App app;
    shell::ZumenForm zumen;
};

// Every button after start-up, in order: key ("-" for a keyless separator), shown, caption, tooltip and
// style ('n' normal, 'g' group, 'c' check, 's' separator).
struct Row {
    const char* key;
    bool shown;
    // Compared with toStdString(), which gives UTF-8, so these literals must be UTF-8 too.
    // Half-width and full-width katakana are different characters here and must be typed as the
    // program has them.
    const char* caption;
    const char* tip;
    char style;
};

// The rows are matched by index, so a button added to the toolbar needs its row at the same place.
// Hidden buttons keep their rows: kInputRoom is row 9 although it is not shown.
const Row kToolbarAfterStartUp[] = {
    {"kNewFile", true, "新規", "新規", 'n'},
    {"kOpenFile", true, "開く", "開く", 'n'},
    {"kSaveFile", true, "保存", "上書保存", 'n'},
    {"kPreview", true, "印刷", "印刷ﾌﾟﾚﾋﾞｭｰ", 'n'},
    {"kBitmap", true, "画像", "画像形式で保存", 'n'},
    {"kSep1", true, "", "", 's'},
    {"kDummy", false, "", "", 'g'},
    {"kSelect", true, "選択", "選択", 'g'},
    {"-", true, "", "", 's'},
    {"kInputRoom", false, "", "部屋入力", 'g'},
    {"kInputTategu", false, "", "建具入力", 'g'},
    {"kInputKabe", true, "柱・壁", "壁・柱", 'g'},
    {"kInputKaidan", true, "階段", "階段パターン", 'g'},
    {"kInputBihin", false, "", "備品入力", 'g'},
    {"kInputKiso", false, "", "基礎", 'g'},
    {"kInputYane", false, "", "屋根入力", 'g'},
    {"kKabeChange", false, "", "壁面入力", 'g'},
    {"kInputPlusYou", false, "", "間仕切システム", 'g'},
    {"kKabeHaichi", false, "", "外壁部品入力", 'g'},
    {"kGaikou", false, "", "外構入力", 'g'},
    {"kLine", true, "線", "線・矢印", 'g'},
    {"kSunpou", true, "寸法線", "寸法", 'g'},
    {"kKabeatu", false, "", "壁厚み", 'g'},
    {"kRect", false, "", "", 'g'},
    {"kText", false, "", "", 'n'},
    {"kInputHoui", false, "", "方位マーク", 'g'},
    {"kSep2", true, "", "", 's'},
    {"kDispRoomInfo", false, "", "シート情報", 'g'},
    {"kSep3", false, "", "", 's'},
    {"kInputSeinou", false, "", "性能診断", 'n'},
    {"kPointMove", false, "", "ポイント移動", 'n'},
    {"kHojyosen", false, "", "補助線", 'n'},
    {"kDispRoomSpec", false, "", "仕様一覧", 'n'},
    {"kSep4", false, "", "", 's'},
    {"kUndo", true, "戻る", "戻る", 'n'},
    {"kRedo", true, "進む", "進む", 'n'},
    {"-", true, "", "", 's'},
    {"kDelete", true, "削除", "削除", 'n'},
    {"-", true, "", "", 's'},
    {"k2F1F", false, "", "２階を１階に複製", 'n'},
    {"k3F1F", false, "", "３階を１階に複製", 'n'},
    {"kAllDelete", false, "", "全削除", 'n'},
    {"kAllMove", false, "", "全体移動", 'n'},
    {"kDispFit", true, "全体図", "全体図", 'n'},
    {"kZoomUp", true, "拡大", "拡大", 'n'},
    {"kZoomDown", true, "縮小", "縮小", 'n'},
    {"kAreaZoom", true, "範囲", "範囲拡大", 'c'},
    {"kRedraw", false, "", "再描画", 'n'},
    {"kSep5", false, "", "", 's'},
    {"kMainMenu", false, "", "メニュー", 'n'},
    {"kGaiyou", false, "", "概要", 'n'},
    {"kPers", false, "", "パース", 'n'},
    {"kNaikan", false, "", "内観", 'n'},
    {"kMitumori", false, "", "見積書", 'n'},
    {"kBuzai", false, "", "", 'n'},
    {"kSdMitumori", false, "", "シート別見積書", 'n'},
    {"kPTool", false, "", "プレゼンツール", 'n'},
    {"kKanniSekisan", false, "", "簡易見積", 'n'},
    {"kKibiroi", false, "", "木拾い", 'n'},
    {"kSep6", false, "", "", 's'},
    {"kEnd", false, "", "終了", 'n'},
};

// Separators are tested first, since they are not checkable and would otherwise count as 'n'. A
// checkable button without a group, such as kAreaZoom, gives 'c', while kSelect, which has one,
// gives 'g'.
char StyleOf(const QAction* a) {
    if (a->isSeparator()) return 's';
    if (!a->isCheckable()) return 'n';
    return a->actionGroup() ? 'g' : 'c';
}

TEST(SetupStartMenus, TheToolbarAsThisEditionOffersIt) {
    Laid laid("");
    const std::vector<shell::ToolButton>& buttons = laid.zumen.Toolbar().Buttons();
    // Stops the test on a difference in length, because the loop uses the same index for both
    // lists and would read past the end of the table if there were more buttons than rows.
    ASSERT_EQ(buttons.size(), std::size(kToolbarAfterStartUp));
    for (size_t i = 0; i < buttons.size(); ++i) {
        const Row& row = kToolbarAfterStartUp[i];
        const QAction* a = buttons[i].action;
        const std::string key = Key(a).empty() ? "-" : Key(a);
        EXPECT_EQ(key, row.key) << i;
        EXPECT_EQ(laid.zumen.Toolbar().IsVisible(a), row.shown) << row.key;
        // A hidden button is taken off the toolbar widget, not just made invisible there. It stays
        // in Buttons() and can still be found by its key.
        EXPECT_EQ(laid.zumen.Toolbar().Widget()->actions().contains(a), row.shown) << row.key;
        EXPECT_EQ(StyleOf(a), row.style) << row.key;
        // A separator has no caption, tooltip or picture to check.
        if (row.style == 's') continue;
        EXPECT_EQ(a->text().toStdString(), row.caption) << row.key;
        EXPECT_EQ(a->toolTip().toStdString(), row.tip) << row.key;
        // Every shown button carries its own picture.
        if (row.shown) {
            EXPECT_FALSE(a->icon().isNull()) << row.key;
        }
    }
    // Start disabled; the first redraw enables them as undo and the selection allow.
    EXPECT_FALSE(laid.zumen.Button("kRedo")->isEnabled());
    EXPECT_FALSE(laid.zumen.Button("kDelete")->isEnabled());
    EXPECT_TRUE(laid.zumen.Button("kUndo")->isEnabled());
    // kInputRoom is hidden yet enabled, and that matters: the room ribbon of the frame runs this
    // button, and the dispatch drops disabled buttons but not hidden ones. kKabeChange is both
    // hidden and disabled.
    EXPECT_TRUE(laid.zumen.Button("kInputRoom")->isEnabled());
    EXPECT_FALSE(laid.zumen.Button("kKabeChange")->isEnabled());
    // The inserted buttons joined the run they stand in; kText ends it, and kInputHoui stands alone.
    const auto group = [&laid](const char* key) { return laid.zumen.Button(key)->actionGroup(); };
    EXPECT_EQ(group("kSunpou"), group("kInputRoom"));
    EXPECT_EQ(group("kKabeatu"), group("kRect"));
    // kDummy and kSelect are rows 6 and 7. The separator in row 8 ends their run, so kInputKabe in
    // row 11 belongs to another group and pressing it does not release kSelect through the group.
    EXPECT_EQ(group("kDummy"), group("kSelect"));
    EXPECT_NE(group("kSelect"), group("kInputKabe"));
    EXPECT_NE(group("kInputHoui"), group("kRect"));
    // kInputHoui is row 25, between kText in row 24, which is not checkable, and the separator in
    // row 26. That leaves it a group with one member.
    EXPECT_EQ(group("kInputHoui")->actions().size(), 1);
    // The window is never shown, so isVisible() would be false whatever the layout did.
    // isVisibleTo() tells whether the ribbon would appear once the window is shown.
    EXPECT_TRUE(laid.zumen.SSRibbon1->isVisibleTo(&laid.zumen));
    EXPECT_EQ(laid.zumen.SSRibbon1->toolTip().toStdString(), "補助線ON/OFF");
}

// One expected menu item, looked up by name. Unlike the toolbar rows, these may stand in any order
// and need not cover every item.
struct MenuRow {
    const char* name;
    bool shown;
    const char* caption;  // "" where the caption is not checked
};

// The items start-up changes, and their neighbours that it leaves alone.
const MenuRow kMenusAfterStartUp[] = {
    {"mnuSaveBukkenSheet", false, ""},
    {"mnuDummy01", true, ""},
    {"mnuDummy010", false, ""},
    {"mnuBMPWrite", true, "画像形式で保存"},
    {"mnuDummy02", true, ""},
    {"mnuPrinterConf", true, ""},
    {"mnuPrint", false, ""},
    {"mnuPrintHeyabetuMitumori", false, ""},
    {"mnuPrintSiagehyou", false, ""},
    {"mnuDispTategu", false, ""},
    {"mnuPrintBihinList", false, ""},
    {"mnuNetwork", false, ""},
    {"mnuDXFOut", false, ""},
    {"mnuDummy04", false, ""},
    {"mnuPrintHeimen", true, "印刷(&P)"},
    {"mnuUndo1", false, ""},
    {"mnuUndo2", true, "元に戻す"},
    {"mnuRedo", true, "やり直し"},
    {"mnuKaiCopy", true, ""},
    {"mnuAllMove", true, ""},
    {"mnuDummy30", false, ""},
    {"mnuChangeKabeAttr", false, ""},
    {"mnuRoomSiyou", false, ""},
    {"mnuPointMove", true, ""},
    {"mnuDummy40", true, ""},
    {"mnuSikichiEdit", true, ""},
    {"mnuHaichiEdit", false, ""},
    {"mnuGaikouPattern", false, ""},
    {"mnuDispSunpou", true, "自動寸法表示"},
    {"mnuTateguKosyou", false, ""},
    {"mnuDispKonkyo", false, ""},
    {"mnuDebugCad", false, ""},
    {"mnuInputKabe", true, "壁・柱"},
    {"mnuInputKiso", false, ""},
    {"mnuInputYane", false, ""},
    {"mnuInputHojyosen", true, ""},
    {"mnuPersSetting", false, ""},
    {"mnuDummy1000", false, ""},
    {"mnuTateguProp", false, ""},
    {"mnuDefaultSheet", false, ""},
    {"mnuSheetBrowser", false, ""},
    {"mnuEnvSettei", false, ""},
    {"mnuDummy1010", false, ""},
    {"mnuUserBihinSet", true, ""},
    {"mnuTateguPatternSet", false, ""},
    {"mnuDummy1020", false, ""},
    {"mnuSeinou", false, ""},
    {"mneHelpMokuji", true, "マニュアル"},
    {"mnuHelpKeyword", false, ""},
    {"mnuDummy0000", false, ""},
    {"mnuToTavrinHome", false, ""},
    {"mnuDummy0010", false, ""},
    {"mnuUndo", false, ""},
    {"mnuDummy401", false, ""},
    {"mnuRevCopy", true, ""},
    {"mnuSunpouValue", true, ""},
};

// The captions of a menu's shown items, "-" for a separator.
std::vector<std::string> Shown(const shell::ZumenForm& zumen, const char* menu) {
    // Hidden separators are left out like other hidden items, so the list reads as the user sees
    // the menu. The named menu must exist.
    std::vector<std::string> items;
    for (const QAction* a : zumen.Menus().Menu(menu)->actions())
        if (a->isVisible()) items.push_back(a->isSeparator() ? "-" : a->text().toStdString());
    return items;
}

TEST(SetupStartMenus, TheMenusAsThisEditionOffersThem) {
    Laid laid("");
    for (const MenuRow& row : kMenusAfterStartUp) {
        const QAction* item = laid.zumen.MenuItem(row.name);
        ASSERT_NE(item, nullptr) << row.name;
        // An action keeps its visible flag whether or not its menu is open, so it can be read
        // without popping up the menu.
        EXPECT_EQ(item->isVisible(), row.shown) << row.name;
        if (*row.caption) {
            EXPECT_EQ(item->text().toStdString(), row.caption) << row.name;
        }
    }
    // This flag is in the model, not in the window, which is why the layout is given app as well.
    EXPECT_TRUE(laid.app.sheetMenusHidden);
    // Listing a whole menu also catches what the table cannot: a shown item that has no row, a
    // wrong order, or two separators side by side.
    EXPECT_EQ(Shown(laid.zumen, "mnuOption"),
              (std::vector<std::string>{"部屋属性...", "備品設定...", "-", "環境設定..."}));
    EXPECT_EQ(Shown(laid.zumen, "mnuHelp"), (std::vector<std::string>{"マニュアル", "ﾊﾞｰｼﾞｮﾝ情報"}));
    EXPECT_EQ(Shown(laid.zumen, "mnuFile"),
              (std::vector<std::string>{"新規図面(&N)", "開く(&O)", "-", "上書保存(&S)",
                                        "名前を付けて保存(&A)", "-", "画像形式で保存", "-", "ﾌﾟﾘﾝﾀの設定",
                                        "印刷(&P)", "-", "データ読み込み", "終了"}));
    // The popups are menus of the menu bar that the bar does not show.
    for (const char* popup : {"mnuPopupEdit", "mnuPopupTateguEdit", "mnuPopupHojyoEdit"}) {
        const QMenu* menu = laid.zumen.Menus().Menu(popup);
        ASSERT_NE(menu, nullptr) << popup;
        EXPECT_FALSE(menu->menuAction()->isVisible()) << popup;
    }
    EXPECT_EQ(laid.zumen.MenuItem("mnuNewFile")->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
    // This item's name begins with mne, not mnu, and the lookup needs it spelled that way.
    EXPECT_EQ(laid.zumen.MenuItem("mneHelpMokuji")->shortcut(), QKeySequence(Qt::Key_F1));
}

TEST(SetupStartMenus, DebugAndExteriorPatternSwitchesShowTheirItems) {
    // A command line and whether each of the three items is shown with it. The debug switch works
    // in capitals and in small letters and shows two items together; the pattern switch works only
    // as a small letter. So "-debug -m" shows all three and "-M" none.
    struct Case {
        const char* line;
        bool konkyo, cad, pattern;
    } cases[] = {
        {"", false, false, false},  {"-DEBUG", true, true, false}, {"-debug -m", true, true, true},
        {"-m", false, false, true}, {"-M", false, false, false},
    };
    for (const Case& c : cases) {
        Laid laid(c.line);
        EXPECT_EQ(laid.zumen.MenuItem("mnuDispKonkyo")->isVisible(), c.konkyo) << c.line;
        EXPECT_EQ(laid.zumen.MenuItem("mnuDebugCad")->isVisible(), c.cad) << c.line;
        EXPECT_EQ(laid.zumen.MenuItem("mnuGaikouPattern")->isVisible(), c.pattern) << c.line;
    }
}

}  // namespace
