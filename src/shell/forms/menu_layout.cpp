/*
 * Sets the starting visibility, captions, tool tips and order of a ZumenForm's menu items and
 * toolbar buttons, looking each one up by name. SetupStartMenus hides a broad list first and
 * SetupMenuToolbar then shows part of it again, so for an item named in several lists the last
 * call decides. New buttons go in beside a neighbour found by key, and tool tips, enabled states
 * and captions follow because they need those buttons to exist. Insertion does not look for
 * buttons of an earlier run, so a form takes this layout once.
 */
#include "shell/forms/menu_layout.h"

#include <initializer_list>
#include <string_view>

#include "editor/command_keys.h"
#include "platform/check.h"
#include "platform/qt_string.h"
#include "shell/command_keys.h"
#include "shell/forms/editor_icons.h"

namespace shell {
namespace {

using Names = std::initializer_list<std::string_view>;

// Callers use the result without testing it, so a name the form does not know has to trip the
// check here, with the name in the message.
QAction* ItemOf(ZumenForm& zumen, std::string_view name) {
    QAction* item = zumen.MenuItem(name);
    KEST_CHECK_MSG(item, "no menu item " + std::string(name));
    return item;
}

QAction* ButtonOf(ZumenForm& zumen, std::string_view key) {
    QAction* button = zumen.Button(key);
    KEST_CHECK_MSG(button, "no toolbar button " + std::string(key));
    return button;
}

void ShowItems(ZumenForm& zumen, Names names, bool visible) {
    for (std::string_view name : names) ItemOf(zumen, name)->setVisible(visible);
}

// Goes through the toolbar and not QAction::setVisible, which ShowItems uses for menu items: a
// QAction hidden that way is also disabled, while a button taken off the toolbar keeps its enabled
// state.
void ShowButtons(ZumenForm& zumen, Names keys, bool visible) {
    for (std::string_view key : keys) zumen.Toolbar().SetVisible(ButtonOf(zumen, key), visible);
}

void Caption(ZumenForm& zumen, std::string_view name, std::string_view caption) {
    ItemOf(zumen, name)->setText(platform::ToQString(caption));
}

// Puts a button after the button of `after` (each at that same place, so the last comes first).
void InsertAfter(ZumenForm& zumen, std::string_view after,
                 std::initializer_list<std::pair<std::string_view, ButtonStyle>> buttons,
                 const summary::ToolbarImageList& images) {
    // IndexOf gives -1 for an unknown key, so `at` becomes 0 and the check fails; a neighbour
    // found at index 4 gives 5, the place right behind it.
    const int at = zumen.Toolbar().IndexOf(after) + 1;
    KEST_CHECK(at > 0);
    for (const auto& [key, style] : buttons) zumen.Toolbar().Insert(at, key, style);
    // The inserted buttons come without an icon and were not there when BindImages ran, so they
    // get theirs here. Separators have an empty key and are passed over.
    for (const auto& [key, style] : buttons)
        for (const auto& [imageKey, icon] : images)
            if (!key.empty() && imageKey == platform::ToQString(key)) zumen.Button(key)->setIcon(icon);
}

// Works through the items group by group; the result is not final, as SetupMenuToolbar changes
// kMnuPrint, kMnuSikichiEdit and kMnuDummy40 afterwards.
void LayOutMenus(ZumenForm& zumen) {
    ShowItems(zumen, {keys::kMnuInputYane}, false);
    ShowItems(zumen,
              {keys::kMnuInputHojyosen, keys::kMnuPointMove, keys::kMnuPrinterConf, keys::kMnuPrint,
               keys::kMnuDummy02},
              true);
    ShowItems(zumen, {editor::keys::kMnuPersSetting, keys::kMnuDummy1000}, false);
    // SetupStartMenus has hidden this item already; here it comes back under a new caption.
    ShowItems(zumen, {keys::kMnuBMPWrite}, true);
    Caption(zumen, keys::kMnuBMPWrite, "画像形式で保存");
    ShowItems(zumen, {keys::kMnuDummy01, keys::kMnuAllMove}, true);
    Caption(zumen, keys::kMnuInputKabe, "壁・柱");
    ShowItems(zumen, {keys::kMnuEnvSettei}, false);
    ShowItems(zumen, {keys::kMnuUserBihinSet, editor::keys::kMneHelpMokuji}, true);
    Caption(zumen, editor::keys::kMneHelpMokuji, "マニュアル");
    // Of the undo items just kMnuUndo2 stays on show: kMnuUndo1 goes here and kMnuUndo below, and
    // kMnuUndo2 takes the undo caption.
    ShowItems(zumen, {editor::keys::kMnuHelpKeyword, keys::kMnuDummy0000, keys::kMnuUndo1}, false);
    ShowItems(zumen, {editor::keys::kMnuRedo, editor::keys::kMnuUndo2}, true);
    Caption(zumen, editor::keys::kMnuRedo, "やり直し");
    Caption(zumen, editor::keys::kMnuUndo2, "元に戻す");
    ShowItems(zumen, {keys::kMnuUndo, keys::kMnuDummy401}, false);
    ShowItems(zumen, {keys::kMnuSunpouValue}, true);
    // Relabelled only. No list here or in SetupStartMenus names kMnuDispSunpou, so its visibility
    // stays as it was, and the same holds for kMnuInputKabe above.
    Caption(zumen, editor::keys::kMnuDispSunpou, "自動寸法表示");
    ShowItems(zumen, {editor::keys::kMnuRevCopy}, true);
}

// Has to run after the InsertAfter calls: kBitmap, kKabeatu, kSunpou, kDelete, kRedo and the two
// floor copy buttons are created there, and ButtonOf checks that each key exists.
void SetToolTips(ZumenForm& zumen) {
    const std::pair<std::string_view, std::string_view> tips[] = {
        {editor::keys::kBitmap, "画像形式で保存"},
        {editor::keys::kLine, "線・矢印"},
        {editor::keys::kKabeatu, "壁厚み"},
        {editor::keys::kSunpou, "寸法"},
        {editor::keys::kDelete, "削除"},
        {editor::keys::kUndo, "戻る"},
        {editor::keys::kRedo, "進む"},
        {keys::k2F1F, "２階を１階に複製"},
        {keys::k3F1F, "３階を１階に複製"},
        {editor::keys::kInputKabe, "壁・柱"},
    };
    for (const auto& [key, tip] : tips) ButtonOf(zumen, key)->setToolTip(platform::ToQString(tip));
}

// Covers inserted buttons too, so it also follows InsertAfter. The other inserted buttons,
// kKabeatu, k2F1F and k3F1F, get no caption here and are taken off the toolbar right afterwards.
void SetCaptions(ZumenForm& zumen) {
    const std::pair<std::string_view, std::string_view> captions[] = {{editor::keys::kBitmap, "画像"},
                                                                      {editor::keys::kDelete, "削除"},
                                                                      {editor::keys::kSunpou, "寸法線"},
                                                                      {editor::keys::kRedo, "進む"}};
    for (const auto& [key, caption] : captions) ButtonOf(zumen, key)->setText(platform::ToQString(caption));
}

}  // namespace

void SetupStartMenus(ZumenForm& zumen, const CommandLine& commandLine, model::App& app) {
    // The floor exchange 階層変更... stays shown: its menu item is the only way to it.
    ShowItems(zumen,
              {keys::kMnuSheetBrowser,
               editor::keys::kMnuToTavrinHome,
               keys::kMnuDummy0010,
               keys::kMnuTateguKosyou,
               keys::kMnuDummy1020,
               keys::kMnuSeinou,
               keys::kMnuPrintHeyabetuMitumori,
               keys::kMnuPrintSiagehyou,
               keys::kMnuDispTategu,
               editor::keys::kMnuSaveBukkenSheet,
               keys::kMnuDummy010,
               keys::kMnuPrintBihinList,
               keys::kMnuDummy30,
               keys::kMnuChangeKabeAttr,
               keys::kMnuRoomSiyou,
               keys::kMnuDummy40,
               keys::kMnuSikichiEdit,
               keys::kMnuHaichiEdit,
               keys::kMnuInputKiso,
               keys::kMnuDefaultSheet,
               keys::kMnuTateguProp,
               keys::kMnuDummy1010,
               keys::kMnuUserBihinSet,
               keys::kMnuTateguPatternSet,
               keys::kMnuBMPWrite,
               keys::kMnuDummy01,
               keys::kMnuPrinterConf,
               keys::kMnuPrint,
               keys::kMnuDummy02,
               keys::kMnuDXFOut,
               keys::kMnuNetwork,
               keys::kMnuDummy04},
              false);
    app.sheetMenusHidden = true;
    ShowButtons(zumen,
                {keys::kInputSeinou, keys::kInputKiso, keys::kDispRoomInfo, keys::kMitumori,
                 keys::kSdMitumori, editor::keys::kPreview, editor::keys::kKibiroi},
                false);
    // Must follow the hiding above, because it shows some of the same entries again, for example
    // kMnuPrinterConf, kMnuUserBihinSet and the kPreview button. In the reverse order they would
    // end up hidden.
    SetupMenuToolbar(zumen);
    // The switches can only show items. Without them the debug items keep the visibility they
    // already had, since no list above names them.
    if (commandLine.DebugMode) ShowItems(zumen, {keys::kMnuDispKonkyo, keys::kMnuDebugCad}, true);
    if (commandLine.DebugMode) ShowItems(zumen, {keys::kMnuLisp}, true);
    if (commandLine.ShowGaikouPatternMenu) ShowItems(zumen, {keys::kMnuGaikouPattern}, true);
}

void SetupMenuToolbar(ZumenForm& zumen) {
    const summary::ToolbarImageList images = MakeToolbarImages();
    // Reaches just the buttons that exist now, hence the same image list is handed to each
    // InsertAfter below.
    zumen.Toolbar().BindImages(images);
    ShowButtons(zumen, {editor::keys::kInputYane, keys::kGaiyou, editor::keys::kPers}, false);
    ShowButtons(zumen, {editor::keys::kPreview, editor::keys::kLine}, true);
    zumen.SSRibbon1->setVisible(true);
    zumen.SSRibbon1->setToolTip(QStringLiteral("補助線ON/OFF"));
    LayOutMenus(zumen);
    InsertAfter(zumen, editor::keys::kPreview, {{editor::keys::kBitmap, ButtonStyle::Plain}}, images);
    // Both go in at the same index, so the toolbar reads kLine, kSunpou, kKabeatu. As neighbours
    // of the Group style they share one exclusive group.
    InsertAfter(zumen, editor::keys::kLine,
                {{editor::keys::kKabeatu, ButtonStyle::Group}, {editor::keys::kSunpou, ButtonStyle::Group}},
                images);
    // Listed from right to left: the finished order is kUndo, kRedo, separator, kDelete,
    // separator, k2F1F, k3F1F.
    InsertAfter(zumen, editor::keys::kUndo,
                {{keys::k3F1F, ButtonStyle::Plain},
                 {keys::k2F1F, ButtonStyle::Plain},
                 {"", ButtonStyle::Separator},
                 {editor::keys::kDelete, ButtonStyle::Plain},
                 {"", ButtonStyle::Separator},
                 {editor::keys::kRedo, ButtonStyle::Plain}},
                images);
    SetToolTips(zumen);
    // New buttons start enabled, so these two are switched off explicitly.
    ButtonOf(zumen, editor::keys::kRedo)->setEnabled(false);
    ButtonOf(zumen, editor::keys::kDelete)->setEnabled(false);
    SetCaptions(zumen);
    // Taken off only after they were inserted and set up: they stay in the toolbar's list at their
    // place, where SetVisible can bring them back.
    ShowButtons(zumen,
                {editor::keys::kKabeatu, keys::k3F1F, keys::k2F1F, keys::kRedraw, keys::kSep3, keys::kSep4,
                 keys::kSep5, keys::kSep6},
                false);
    // These last two calls override earlier ones: SetupStartMenus hid kMnuSikichiEdit and
    // kMnuDummy40, and LayOutMenus showed kMnuPrint.
    ShowItems(zumen, {keys::kMnuSikichiEdit, keys::kMnuDummy40}, true);
    ShowItems(zumen, {keys::kMnuPrint}, false);
}

}  // namespace shell
