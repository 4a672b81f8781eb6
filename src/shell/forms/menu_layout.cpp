#include "shell/forms/menu_layout.h"

#include <initializer_list>
#include <string_view>

#include "platform/check.h"
#include "platform/qt_string.h"
#include "shell/forms/editor_icons.h"

namespace shell {
namespace {

using Names = std::initializer_list<std::string_view>;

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
    const int at = zumen.Toolbar().IndexOf(after) + 1;
    KEST_CHECK(at > 0);
    for (const auto& [key, style] : buttons) zumen.Toolbar().Insert(at, key, style);
    for (const auto& [key, style] : buttons)
        for (const auto& [imageKey, icon] : images)
            if (!key.empty() && imageKey == platform::ToQString(key)) zumen.Button(key)->setIcon(icon);
}

void LayOutMenus(ZumenForm& zumen) {
    ShowItems(zumen, {"mnuInputYane"}, false);
    ShowItems(zumen, {"mnuInputHojyosen", "mnuPointMove", "mnuPrinterConf", "mnuPrint", "mnuDummy02"}, true);
    ShowItems(zumen, {"mnuPersSetting", "mnuDummy1000"}, false);
    ShowItems(zumen, {"mnuBMPWrite"}, true);
    Caption(zumen, "mnuBMPWrite", "画像形式で保存");
    ShowItems(zumen, {"mnuDummy01", "mnuAllMove"}, true);
    Caption(zumen, "mnuInputKabe", "壁・柱");
    ShowItems(zumen, {"mnuEnvSettei"}, false);
    ShowItems(zumen, {"mnuUserBihinSet", "mneHelpMokuji"}, true);
    Caption(zumen, "mneHelpMokuji", "マニュアル");
    ShowItems(zumen, {"mnuHelpKeyword", "mnuDummy0000", "mnuUndo1"}, false);
    ShowItems(zumen, {"mnuRedo", "mnuUndo2"}, true);
    Caption(zumen, "mnuRedo", "やり直し");
    Caption(zumen, "mnuUndo2", "元に戻す");
    ShowItems(zumen, {"mnuUndo", "mnuDummy401"}, false);
    ShowItems(zumen, {"mnuSunpouValue"}, true);
    Caption(zumen, "mnuDispSunpou", "自動寸法表示");
    ShowItems(zumen, {"mnuRevCopy"}, true);
}

void SetToolTips(ZumenForm& zumen) {
    const std::pair<std::string_view, std::string_view> tips[] = {
        {"kBitmap", "画像形式で保存"},
        {"kLine", "線・矢印"},
        {"kKabeatu", "壁厚み"},
        {"kSunpou", "寸法"},
        {"kDelete", "削除"},
        {"kUndo", "戻る"},
        {"kRedo", "進む"},
        {"k2F1F", "２階を１階に複製"},
        {"k3F1F", "３階を１階に複製"},
        {"kInputKabe", "壁・柱"},
    };
    for (const auto& [key, tip] : tips) ButtonOf(zumen, key)->setToolTip(platform::ToQString(tip));
}

void SetCaptions(ZumenForm& zumen) {
    const std::pair<std::string_view, std::string_view> captions[] = {
        {"kBitmap", "画像"}, {"kDelete", "削除"}, {"kSunpou", "寸法線"}, {"kRedo", "進む"}};
    for (const auto& [key, caption] : captions) ButtonOf(zumen, key)->setText(platform::ToQString(caption));
}

}  // namespace

void SetupStartMenus(ZumenForm& zumen, const CommandLine& commandLine, model::App& app) {
    // The floor exchange 階層変更... stays shown: its menu item is the only way to it.
    ShowItems(zumen,
              {"mnuSheetBrowser",
               "mnuToTavrinHome",
               "mnuDummy0010",
               "mnuTateguKosyou",
               "mnuDummy1020",
               "mnuSeinou",
               "mnuPrintHeyabetuMitumori",
               "mnuPrintSiagehyou",
               "mnuDispTategu",
               "mnuSaveBukkenSheet",
               "mnuDummy010",
               "mnuPrintBihinList",
               "mnuDummy30",
               "mnuChangeKabeAttr",
               "mnuRoomSiyou",
               "mnuDummy40",
               "mnuSikichiEdit",
               "mnuHaichiEdit",
               "mnuInputKiso",
               "mnuDefaultSheet",
               "mnuTateguProp",
               "mnuDummy1010",
               "mnuUserBihinSet",
               "mnuTateguPatternSet",
               "mnuBMPWrite",
               "mnuDummy01",
               "mnuPrinterConf",
               "mnuPrint",
               "mnuDummy02",
               "mnuDXFOut",
               "mnuNetwork",
               "mnuDummy04"},
              false);
    app.sheetMenusHidden = true;
    ShowButtons(
        zumen,
        {"kInputSeinou", "kInputKiso", "kDispRoomInfo", "kMitumori", "kSdMitumori", "kPreview", "kKibiroi"},
        false);
    SetupMenuToolbar(zumen);
    if (commandLine.DebugMode) ShowItems(zumen, {"mnuDispKonkyo", "mnuDebugCad"}, true);
    if (commandLine.ShowGaikouPatternMenu) ShowItems(zumen, {"mnuGaikouPattern"}, true);
}

void SetupMenuToolbar(ZumenForm& zumen) {
    const summary::ToolbarImageList images = MakeToolbarImages();
    zumen.Toolbar().BindImages(images);
    ShowButtons(zumen, {"kInputYane", "kGaiyou", "kPers"}, false);
    ShowButtons(zumen, {"kPreview", "kLine"}, true);
    zumen.SSRibbon1->setVisible(true);
    zumen.SSRibbon1->setToolTip(QStringLiteral("補助線ON/OFF"));
    LayOutMenus(zumen);
    InsertAfter(zumen, "kPreview", {{"kBitmap", ButtonStyle::Plain}}, images);
    InsertAfter(zumen, "kLine", {{"kKabeatu", ButtonStyle::Group}, {"kSunpou", ButtonStyle::Group}}, images);
    InsertAfter(zumen, "kUndo",
                {{"k3F1F", ButtonStyle::Plain},
                 {"k2F1F", ButtonStyle::Plain},
                 {"", ButtonStyle::Separator},
                 {"kDelete", ButtonStyle::Plain},
                 {"", ButtonStyle::Separator},
                 {"kRedo", ButtonStyle::Plain}},
                images);
    SetToolTips(zumen);
    ButtonOf(zumen, "kRedo")->setEnabled(false);
    ButtonOf(zumen, "kDelete")->setEnabled(false);
    SetCaptions(zumen);
    ShowButtons(zumen, {"kKabeatu", "k3F1F", "k2F1F", "kRedraw", "kSep3", "kSep4", "kSep5", "kSep6"}, false);
    ShowItems(zumen, {"mnuSikichiEdit", "mnuDummy40"}, true);
    ShowItems(zumen, {"mnuPrint"}, false);
}

}  // namespace shell
