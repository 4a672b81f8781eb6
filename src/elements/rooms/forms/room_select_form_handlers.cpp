/*
 * Reacts to the palette's ribbons, list and mode buttons, and reads the database for them. A
 * pressed view or category ribbon leads to FillRoomList, which replaces the rows, selects the
 * first and has ShowRoomPreview draw it. Shape ribbons and mode buttons go to the room commands
 * instead and leave the list alone. The category tags set by LoadRoomCategories are what later
 * fills pass on, so the categories have to be read before a category ribbon is pressed.
 */
#include <QAction>
#include <QListWidget>
#include <QToolBar>
#include <string>

#include "editor/command_keys.h"
#include "elements/rooms/forms/ribbon_button.h"
#include "elements/rooms/forms/room_select_form.h"
#include "elements/rooms/room_palette_data.h"
#include "elements/rooms/room_preview.h"
#include "platform/forms/canvas_widget.h"
#include "summary/catalogue_lookups.h"

namespace rooms {

namespace {

// Stands in only for a computed height of zero or less; a small positive height, such as 20, is
// used as it is.
constexpr int kMinListHeight = 100;

}  // namespace

platform::Status RoomSelectForm::LoadRoomCategories() {
    platform::Result<RoomCategories> loaded = rooms::LoadRoomCategories(db_);
    // Returns before a ribbon is touched, so a failed read keeps the earlier captions, tags and
    // states.
    if (!loaded) return loaded.error();
    for (std::size_t k = 0; k < categoryRibbons_.size(); ++k) {
        RibbonButton* r = categoryRibbons_[k];
        if (const std::optional<std::string>& caption = loaded.value().captions[k]) {
            r->setText(QString::fromStdString(*caption));
            // Tags count from one: the first ribbon, k = 0, gets "1". A slot without a caption
            // keeps its former text and tag.
            r->tag = QString::number(k + 1);
        }
        r->setEnabled(loaded.value().enabled[k]);
    }
    return {};
}

platform::Status RoomSelectForm::FillRoomList(const std::string& category) {
    platform::Result<std::vector<RoomListItem>> items = rooms::FillRoomList(db_, category);
    // The old rows survive a failed query.
    if (!items) return items.error();
    list_->hide();
    {
        // Clearing and adding rows would otherwise emit row changes and draw previews of a
        // half-built list. The blocker ends with this block, so the selection below is announced
        // normally.
        QSignalBlocker quiet(list_);
        list_->clear();
        for (const RoomListItem& item : items.value()) {
            auto* row = new QListWidgetItem(QString::fromStdString(item.name), list_);
            row->setData(Qt::UserRole, int{item.id});
        }
    }
    if (list_->count() > 0) list_->setCurrentRow(0);
    // An empty list announces no row change, so this call is what replaces the preview of the
    // entry shown before.
    ShowRoomPreview();
    list_->show();
    return {};
}

void RoomSelectForm::ShowRoomPreview() {
    std::optional<summary::HeyaListInfo> entry;
    if (list_->currentItem()) {
        summary::HeyaListInfo info;
        platform::Status s = summary::GetHeyaListInfo(db_, GetRoomIndex(), info);
        if (s)
            entry = info;
        else
            Report(s);
    }
    // With no selection, or after a failed lookup, the entry is empty and the canvas is still
    // redrawn, so no old room stays visible.
    DrawRoomPreview(preview_->Canvas(), MakeRoomPreview(entry, GetRoomName(), env_.EnvJouUnit));
}

void RoomSelectForm::ViewRibbonClicked(int index, bool pressed) {
    viewRibbons_[static_cast<std::size_t>(index)]->ShowPressed(pressed);
    if (!pressed) return;
    if (index == 0)
        ShowCategoryView();
    else
        ShowAllView();
}

void RoomSelectForm::ShowCategoryView() {
    panel_->show();
    // At the design size this is 351 − 114 − 73 − 10 = 154: the list runs from 192 to 346, five
    // pixels short of the preview.
    int listHeight = preview_->y() - panel_->y() - panel_->height() - 10;
    list_->setGeometry(list_->x(), panel_->y() + panel_->height() + 5, list_->width(),
                       listHeight > 0 ? listHeight : kMinListHeight);
    // With no category checked the rows stay as they are; Load relies on this when it presses the
    // view first.
    for (RibbonButton* r : categoryRibbons_)
        if (r->isChecked()) {
            Report(FillRoomList(r->tag.toStdString()));
            break;
        }
}

void RoomSelectForm::ShowAllView() {
    panel_->hide();
    // The list takes over the panel's place: 351 − 114 − 5 = 232 pixels from 114, ending at 346 as
    // in the category view.
    int listHeight = preview_->y() - panel_->y() - 5;
    list_->setGeometry(list_->x(), panel_->y(), list_->width(), listHeight > 0 ? listHeight : kMinListHeight);
    Report(FillRoomList(""));
}

void RoomSelectForm::CategoryRibbonClicked(int index, bool pressed) {
    RibbonButton* r = categoryRibbons_[static_cast<std::size_t>(index)];
    r->ShowPressed(pressed);
    if (pressed) Report(FillRoomList(r->tag.toStdString()));
}

void RoomSelectForm::ShapeRibbonClicked(int index, bool pressed) {
    shapeRibbons_[static_cast<std::size_t>(index)]->ShowPressed(pressed);
    if (!pressed) return;
    switch (index) {
        case 0:
            commands_.CmdInputRoomBox();
            break;
        case 1:
            commands_.CmdInputRoomPolygon();
            break;
        case 2:
            commands_.CmdInputRoomArc();
            break;
        default:
            break;
    }
}

void RoomSelectForm::ModeButtonClicked(const QString& key) {
    const std::string mode = key.toStdString();
    // The mode toolbar shows itself for the input modes and hides for selection.
    if (mode == editor::keys::kSelectMode) {
        commands_.cmdSelect();
        toolbar_->setVisible(false);
    } else if (mode == editor::keys::kPolygonMode) {
        commands_.CmdInputRoomPolygon();
        toolbar_->setVisible(true);
    } else if (mode == editor::keys::kBoxMode) {
        commands_.CmdInputRoomBox();
        toolbar_->setVisible(true);
    } else if (mode == editor::keys::kArcMode) {
        commands_.CmdInputRoomArc();
        toolbar_->setVisible(true);
    } else if (mode == editor::keys::kDivideMode) {
        commands_.CmdDivideRoom();
        toolbar_->setVisible(true);
    } else if (mode == editor::keys::kDelkabeMode) {
        // This mode and the pattern mode leave the toolbar's visibility alone; a key that matches
        // no branch does nothing.
        commands_.CmdDelKabe();
    } else if (mode == "pattern") {
        commands_.CmdInputKaidanPattern();
    }
}

void RoomSelectForm::HighlightPaletteButton(RibbonButton* ribbon) {
    bool matched = false;
    // The search is recursive, so it also reaches the category ribbons, whose parent is the panel
    // and not the form.
    for (RibbonButton* r : findChildren<RibbonButton*>()) {
        r->SetHighlighted(r == ribbon);
        matched = matched || r == ribbon;
    }
    if (matched) setFocus();
}

void RoomSelectForm::Report(const platform::Status& status) {
    if (!status) prompt_.Message(status.error().message, platform::PromptIcon::Error);
}

}  // namespace rooms
