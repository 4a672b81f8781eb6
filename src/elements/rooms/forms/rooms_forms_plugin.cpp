/*
 * Connects the room windows and dialogs to the editor's plugins. RegisterForms records the dock
 * and owner of the current plan window and, on its first call, adds the window step, menu
 * commands, settings step and dialog makers. The window step, AttachPalette, creates the palette
 * and lends it through the plugins for as long as the returned object lives; the menu commands and
 * the settings step look it up there. Each command gathers what it needs from the plugins when it
 * runs, and returns without opening anything if a required part has not been lent.
 */
#include "elements/rooms/forms/rooms_forms_plugin.h"

#include <QPointer>
#include <memory>
#include <string>

#include "editor/editor.h"
#include "editor/room_services.h"
#include "elements/rooms/forms/heya_zokusei_menu.h"
#include "elements/rooms/forms/keisan_form.h"
#include "elements/rooms/forms/room_attr_form.h"
#include "elements/rooms/forms/room_connect_dlg_form.h"
#include "elements/rooms/forms/room_name_form.h"
#include "elements/rooms/forms/room_palette_window.h"
#include "elements/rooms/forms/texture_chooser.h"
#include "elements/rooms/keisan_command.h"
#include "elements/rooms/room_attr_change.h"
#include "elements/rooms/room_palette_commands.h"
#include "elements/rooms/room_popup_commands.h"
#include "elements/rooms/room_window_work.h"
#include "elements/rooms/rooms_log.h"
#include "model/change_stamps.h"
#include "model/plan_file/block_tags.h"
#include "planview/texture_store.h"
#include "platform/forms/font_dialog.h"
#include "platform/log.h"
#include "summary/engine_db.h"

namespace rooms {
namespace {

// Where the windows of the plan window being made go.
struct RoomFormsPlace {
    bool registered = false;
    platform::PaletteDock* dock = nullptr;
    // Becomes null by itself when the widget is destroyed, so a dialog made later gets no parent
    // rather than a dangling one.
    QPointer<QWidget> owner;
};

// The palette lent while the window lives; it docks into the pane of the window's frame.
class AttachedRoomPalette {
  public:
    AttachedRoomPalette(editor::Editor& e, summary::EngineDatabase& engine, const RoomEnvSettings& env,
                        platform::PaletteDock* dock)
        : e_(e), commands_(e), palette_(engine, e.app.programFolder, e.app.prompt, env, commands_, dock) {
        // The callback captures this, so the object must stay at its address until the destructor
        // replaces the entry; copying is deleted for that reason too.
        e.plugins->AddSidePalette(
            {editor::SideWindow::RoomSelectForm, &palette_, [this] { palette_.Dock(); }});
        e.plugins->Lend<editor::RoomPaletteModes>(&palette_);
        e.plugins->Lend<RoomPaletteWindow>(&palette_);
    }
    ~AttachedRoomPalette() {
        // The loans and the side palette entry are withdrawn before the form is unloaded, so
        // nobody can reach the palette through the plugins while it is being taken down.
        e_.plugins->Lend<RoomPaletteWindow>(nullptr);
        e_.plugins->Lend<editor::RoomPaletteModes>(nullptr);
        e_.plugins->AddSidePalette({editor::SideWindow::RoomSelectForm, nullptr, {}});
        palette_.Unload();
    }
    AttachedRoomPalette(const AttachedRoomPalette&) = delete;
    AttachedRoomPalette& operator=(const AttachedRoomPalette&) = delete;

  private:
    editor::Editor& e_;
    // Declared before the palette, which keeps a reference to it: members are built in this order
    // and destroyed in reverse, so the commands outlast the palette.
    EditorRoomCommands commands_;
    RoomPaletteWindow palette_;
};

std::shared_ptr<void> AttachPalette(editor::Editor& e) {
    const RoomFormsPlace& place = e.plugins->Keep<RoomFormsPlace>();
    RoomWindowWork* work = RoomWorkOf(*e.plugins);
    summary::EngineDatabase* engine = e.plugins->Lent<summary::EngineDatabase>();
    // Without the room work or the engine database no palette is made, and RoomPaletteWindowOf
    // finds nothing for this window.
    if (work == nullptr || engine == nullptr) return nullptr;
    // The shared pointer to void still remembers the real type, so releasing the last copy runs
    // the destructor that withdraws the palette.
    return std::make_shared<AttachedRoomPalette>(e, *engine, work->env, place.dock);
}

// The browser the program set, else the file chooser.
std::function<std::optional<std::string>(const std::string&)> TextureChooserOf(editor::Editor& e) {
    const RoomTextureBrowser& browser = e.plugins->Keep<RoomTextureBrowser>();
    // The owner is read now and kept as a plain pointer in the returned function, which therefore
    // must not outlive that window. The function for the file chooser holds the editor by
    // reference as well.
    QWidget* owner = e.plugins->Keep<RoomFormsPlace>().owner;
    if (browser.choose)
        return
            [choose = browser.choose, owner](const std::string& initial) { return choose(owner, initial); };
    return [&e, owner](const std::string& initial) {
        return ChooseTextureUnder(owner, e.app.programFolder, initial, e.app.prompt);
    };
}

// The room types of the engine database in code order; none when it cannot be read.
std::vector<std::pair<std::string, int16_t>> RoomTypesByCode(editor::Editor& e) {
    std::vector<std::pair<std::string, int16_t>> types;
    summary::EngineDatabase* engine = e.plugins->Lent<summary::EngineDatabase>();
    if (engine == nullptr || !engine->mainConnection) return types;
    platform::Result<platform::SqliteStatement> q = engine->mainConnection->Prepare(
        "SELECT 部屋タイプ, タイプコード FROM 部屋タイプ ORDER BY タイプコード");
    // A failed Prepare is turned into a failed row, so the loop is skipped and both kinds of
    // failure reach the one log call below.
    platform::Result<bool> row = q ? q.value().Step() : platform::Result<bool>(q.error());
    // Ends at the last row or at the first error; rows read before an error stay in the result. A
    // null name becomes empty text and a null code 0.
    for (; row && row.value(); row = q.value().Step())
        types.emplace_back(q.value().TextOrEmpty(0), q.value().Int16Or(1, 0));
    if (!row) platform::LogRefusal(LogCategory(), "room attribute change: the room types", row.error());
    return types;
}

void ChangeRoomAttrItem(editor::Editor& e) {
    RoomWindowWork* work = RoomWorkOf(*e.plugins);
    if (work == nullptr) return;
    // The dialog reaches the plan only through these functions. They hold the editor by reference,
    // which is enough because the dialog is a local of this function.
    RoomAttrLink link;
    link.programFolder = e.app.programFolder;
    link.textureFolder = e.app.textFolder;
    link.types = RoomTypesByCode(e);
    link.change = [&e](model::ElementIndex room, const RoomAttrValues& values) {
        ChangeRoomAttr(e, room, values);
    };
    link.loadTexture = [&e](const std::string& name) -> int16_t {
        planview::TextureStore* textures = e.view.PlanContext().textures;
        // Without a texture store the room gets the value for no floor texture instead of an
        // index.
        return textures != nullptr ? textures->LoadTexture(name) : model::kNoYukaMap;
    };
    link.textureName = [&e](int16_t texture) -> std::string {
        const auto& entries = e.plan.textures.TextureEntries;
        // Negative and too large indexes give an empty name; the sign is tested first because the
        // cast would turn −1 into a huge number.
        return texture >= 0 && size_t(texture) < entries.size() ? entries[size_t(texture)].FileName : "";
    };
    // The texture is the room's record's own, but the plan counts as changed all the same; the plan
    // shows it at once, as it shows the dialog's other changes.
    link.setTexture = [&e](model::ElementIndex room, int16_t texture) {
        // The element index is not the record index: the element's KindIndex leads to its room
        // record. The record is written before the redraw, so the drawing shows the new texture.
        e.plan.records.RoomRecords[e.plan.elements.At(room).KindIndex].YukaMap = texture;
        model::BumpChangeStamp(e.plan, model::TagRooms);
        editor::DrawZumen(e);
    };
    link.chooseTexture = TextureChooserOf(e);
    RoomAttrForm dialog(std::move(link), e.plugins->Keep<RoomFormsPlace>().owner);
    ChangeSelectedRoomAttr(work->refresh, work->steps, e.CurKai, dialog);
}

void HeyaZokuseiItem(editor::Editor& e) {
    RoomWindowWork* work = RoomWorkOf(*e.plugins);
    summary::EngineDatabase* engine = e.plugins->Lent<summary::EngineDatabase>();
    if (work == nullptr || engine == nullptr) return;
    HeyaZokuseiContext context(engine->EngineDbPath, e.app.programFolder, e.app.dataFolder, work->env,
                               e.app.prompt);
    context.plan = &e.plan;
    context.textureFolder = e.app.textFolder;
    context.chooseTexture = TextureChooserOf(e);
    // Form() would load a palette that was never opened, so the form is passed on only when it is
    // loaded already; otherwise the menu gets null.
    RoomPaletteWindow* palette = RoomPaletteWindowOf(*e.plugins);
    mnuHeyaZokusei_Click(std::move(context),
                         palette != nullptr && palette->IsLoaded() ? &palette->Form() : nullptr,
                         e.plugins->Keep<RoomFormsPlace>().owner);
}

// "部屋帖数計算式の設定" on the formulas the run lent.
void JyousuSetteiItem(editor::Editor& e) {
    // The pointer is captured by the function below, which runs the formula dialog on the same
    // tables the menu works with.
    summary::FormulaTables* formulas = e.plugins->Lent<summary::FormulaTables>();
    if (formulas == nullptr) return;
    QWidget* owner = e.plugins->Keep<RoomFormsPlace>().owner;
    mnuJyousuSettei_Click(e.app, *formulas,
                          [formulas, owner](const std::string& text, std::string_view mode) {
                              return RunKeisanForm(*formulas, text, mode, owner);
                          });
}

}  // namespace

void RegisterForms(editor::Plugins& plugins, platform::PaletteDock* dock, QWidget* owner) {
    // The kept place is one shared object: a later call replaces its dock and owner even though it
    // registers nothing more, and the functions added on the first call then see the new values.
    RoomFormsPlace& place = plugins.Keep<RoomFormsPlace>();
    place.dock = dock;
    place.owner = owner;
    // Stops a second call from adding the same step and commands again; it has to follow the two
    // assignments above, which each call needs.
    if (place.registered) return;
    place.registered = true;
    plugins.AddWindowStep(AttachPalette);
    plugins.AddCommand(std::string(kHeyaZokuseiItem), HeyaZokuseiItem);
    plugins.AddCommand(std::string(kChangeRoomAttr), ChangeRoomAttrItem);
    plugins.AddCommand(editor::keys::kMnuJyousuSettei, JyousuSetteiItem);
    // An open palette shows the categories of the set the settings name now.
    plugins.AddSettingsStep([](editor::Editor& e, const editor::EnvironmentBefore&) {
        // A palette that is not loaded is left alone, since asking for its form would load it; it
        // reads the current categories when it is first opened.
        RoomPaletteWindow* palette = RoomPaletteWindowOf(*e.plugins);
        if (palette != nullptr && palette->IsLoaded()) static_cast<void>(palette->Form().ReLoad());
    });
    RoomDialogMakers& makers = plugins.Keep<RoomDialogMakers>();
    // The place is captured by reference, so the owner is the one valid when the dialog is made,
    // not when the maker was registered.
    makers.connect = [&place](editor::Editor&) -> std::unique_ptr<RoomConnectDialog> {
        return std::make_unique<RoomConnectDlgForm>(place.owner);
    };
    makers.name = [&place](editor::Editor& e) -> std::unique_ptr<RoomNameDialog> {
        // The faces of the system, read once a run.
        if (!e.app.fontNameCache) e.app.fontNameCache = ScreenFontNames();
        // Read once, so that the form and the font dialog it opens share the same parent.
        QWidget* owner = place.owner;
        return std::make_unique<RoomNameForm>(
            *e.app.fontNameCache,
            [owner](const FontChoice& current) { return platform::ChooseFontAndColour(owner, current); },
            owner);
    };
}

RoomPaletteWindow* RoomPaletteWindowOf(const editor::Plugins& plugins) {
    // Null before AttachPalette has lent a palette and again after that palette is gone, so
    // callers have to test it.
    return plugins.Lent<RoomPaletteWindow>();
}

}  // namespace rooms
