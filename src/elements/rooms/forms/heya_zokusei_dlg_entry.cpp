/*
 * Shows one room entry on the first tab and stores the user's changes to it. List1_Click makes the
 * list's entry the current row of the edit, and ShowHeyaListEntry spreads its view over the
 * controls. The handlers update the control state first and then write the field through
 * StoreStyle or StoreCurrent. The preview is drawn from markedStyle_, previewColor_ and the
 * checked colour option, never from the record, so these must be set before DrawPreview.
 */
#include <QColorDialog>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>

#include "elements/rooms/forms/click_frame.h"
#include "elements/rooms/forms/heya_zokusei_dlg.h"
#include "elements/rooms/forms/texture_chooser.h"
#include "elements/rooms/room_preview.h"
#include "elements/rooms/room_tables.h"
#include "elements/rooms/texture_preview.h"
#include "platform/canvas_device.h"
#include "platform/forms/canvas_widget.h"

namespace rooms {

namespace {

QColor QColorOf(platform::Color c) {
    return platform::ToQColor(c);
}

}  // namespace

// ---- Showing the current entry ----

void HeyaZokuseiDlg::MarkStyle(int16_t pattern) {
    // A pattern outside 0 to 6 marks no frame but is still remembered: after 9, the next call has
    // no old frame to reset.
    if (markedStyle_ >= 0 && markedStyle_ < 7)
        styleFrames_[static_cast<std::size_t>(markedStyle_)]->SetBackground(
            palette().color(QPalette::Button));
    if (pattern >= 0 && pattern < 7)
        styleFrames_[static_cast<std::size_t>(pattern)]->SetBackground(QColorOf(0));
    markedStyle_ = pattern;
}

int16_t HeyaZokuseiDlg::SelectedColorOption() const {
    for (int i = 0; i < 3; ++i)
        if (colorOptions_[static_cast<std::size_t>(i)]->isChecked()) return static_cast<int16_t>(i);
    // Reached when no option is checked, which ShowHeyaListEntry allows for an entry without a
    // colour option; 0 then stands in for it.
    return 0;
}

void HeyaZokuseiDlg::DrawPreview() {
    RoomColors colors = PreviewColorsOfOption(SelectedColorOption(), previewColor_);
    DrawStyleSwatch(roomImage_->Canvas(), colors, FillOfPattern(markedStyle_), 3);
}

QImage HeyaZokuseiDlg::PreviewImage() const {
    return roomImage_->Canvas().Image();
}

// Without a view the controls keep what they show. Nothing is written back here: the radio buttons
// and combos are connected to signals that only the user's actions emit.
void HeyaZokuseiDlg::ShowHeyaListEntry() {
    std::optional<HeyaEntryView> view = ViewOfHeyaListEntry(*edit_, context_.env.EnvJouUnit);
    if (!view) return;
    MarkStyle(view->pattern);
    previewColor_ = view->drawColor;
    // Qt does not let the checked button of an exclusive group be unchecked, so exclusiveness is
    // off while the buttons are set. Otherwise an entry without an option would keep the previous
    // entry's mark.
    for (QRadioButton* o : colorOptions_) o->setAutoExclusive(false);
    for (int i = 0; i < 3; ++i)
        colorOptions_[static_cast<std::size_t>(i)]->setChecked(view->colorOption && *view->colorOption == i);
    for (QRadioButton* o : colorOptions_) o->setAutoExclusive(true);
    colorOptions_[1]->setEnabled(view->monoOptionsEnabled);
    colorOptions_[2]->setEnabled(view->monoOptionsEnabled);
    DrawPreview();
    // Kept so that roomMeiDsp_Click can ignore a click on the choice already shown.
    shownSizeDisplay_ = view->sizeDisplayValue;
    for (QRadioButton* o : meiDsp_) o->setAutoExclusive(false);
    for (int i = 0; i < 4; ++i)
        meiDsp_[static_cast<std::size_t>(i)]->setChecked(view->sizeDisplay && *view->sizeDisplay == i);
    for (QRadioButton* o : meiDsp_) o->setAutoExclusive(true);
    roomJyohoMei_->setText(QString::fromStdString(view->caption));
    // An entry whose type is not in the combo gives -1, which leaves the combo without a
    // selection.
    typeCmb_->setCurrentIndex(view->typeIndex.value_or(-1));
    lblTexture_->setText(QString::fromStdString(view->texture));
    // Reads the name from lblTexture_, so the label has to be set first.
    DrawTexturePreview();
    cmbCategory_->setCurrentIndex(view->categoryIndex.value_or(-1));
}

void HeyaZokuseiDlg::DrawTexturePreview() {
    // The qualifier is needed: inside the class the plain name finds this method and not the free
    // function.
    rooms::DrawTexturePreview(picTexture_->Canvas(), context_.programFolder,
                              lblTexture_->text().toStdString(), context_.textureFolder);
}

void HeyaZokuseiDlg::ShowColorCell(int index) {
    colorCells_[static_cast<std::size_t>(index)]->SetBackground(
        QColorOf(colors_[static_cast<std::size_t>(index)].color));
}

// ---- Handlers of the first tab ----

void HeyaZokuseiDlg::List1_Click() {
    // Looks the record up by its id and not by the list row, because the grid may have been
    // reordered since the list was filled. An unknown id leaves the current entry as it is.
    QListWidgetItem* item = list1_->currentItem();
    if (!item) return;
    int row = edit_->Data1().FindRow("部屋ID", platform::DbValue(int64_t{item->data(Qt::UserRole).toInt()}));
    if (row < 0) return;
    edit_->SetCurrentRow(row);
    ShowHeyaListEntry();
}

void HeyaZokuseiDlg::roomStyleSelectLbl_Click(int index) {
    if (index == markedStyle_ || edit_->CurrentRow() < 0) return;
    MarkStyle(static_cast<int16_t>(index));
    bool solid = index == kSolidPattern;
    // The solid pattern goes with option 0 only. It is checked before DrawPreview and StoreStyle,
    // as both take the option from the buttons; setChecked emits no clicked, so Option1_Click does
    // not store it a second time.
    if (solid) colorOptions_[0]->setChecked(true);
    colorOptions_[1]->setEnabled(!solid);
    colorOptions_[2]->setEnabled(!solid);
    DrawPreview();
    Report(edit_->StoreStyle(static_cast<int16_t>(index), SelectedColorOption()));
    EnableApply(true);
}

// The button is already checked when clicked arrives, so DrawPreview sees the new option. Style
// and option are stored together, the style coming from markedStyle_.
void HeyaZokuseiDlg::Option1_Click(int index) {
    if (edit_->CurrentRow() < 0) return;
    DrawPreview();
    Report(edit_->StoreStyle(markedStyle_, static_cast<int16_t>(index)));
    EnableApply(true);
}

void HeyaZokuseiDlg::colorPalet_Click(int index) {
    if (edit_->CurrentRow() < 0) return;
    previewColor_ = colors_[static_cast<std::size_t>(index)].color;
    // Stores the colour itself and not the cell number, so recolouring the cell later does not
    // change this entry.
    Report(edit_->StoreCurrent("描画色", platform::DbValue(int64_t{previewColor_})));
    DrawPreview();
    EnableApply(true);
}

void HeyaZokuseiDlg::colorPalet_DblClick(int index) {
    RoomColorCell& cell = colors_[static_cast<std::size_t>(index)];
    QColor chosen = QColorDialog::getColor(QColorOf(cell.color), this);
    // An invalid colour means that the chooser was cancelled.
    if (!chosen.isValid()) return;
    // Changes the cell in memory only; the colour file is written by OK and "更新(&A)", so "ｷｬﾝｾﾙ"
    // drops it. The tag is the same number as decimal text: colour 255 gives "255".
    cell.color = platform::Rgb(chosen.red(), chosen.green(), chosen.blue());
    cell.tag = std::to_string(cell.color);
    ShowColorCell(index);
}

void HeyaZokuseiDlg::roomMeiDsp_Click(int index) {
    if (index == shownSizeDisplay_ || edit_->CurrentRow() < 0) return;
    Report(edit_->StoreCurrent("ｻｲｽﾞ表示", platform::DbValue(int64_t{index})));
    shownSizeDisplay_ = static_cast<int16_t>(index);
    // The view is taken after the store, so the caption follows the new size display.
    std::optional<HeyaEntryView> view = ViewOfHeyaListEntry(*edit_, context_.env.EnvJouUnit);
    roomJyohoMei_->setText(view ? QString::fromStdString(view->caption) : QString());
    EnableApply(true);
}

void HeyaZokuseiDlg::TypeCmb_Click(int index) {
    if (index < 0 || edit_->CurrentRow() < 0) return;
    // Stores the number kept with the combo item, not its position in the combo.
    Report(edit_->StoreCurrent("フラグ", platform::DbValue(int64_t{typeCmb_->itemData(index).toInt()})));
    EnableApply(true);
}

void HeyaZokuseiDlg::cmbCategory_Click(int index) {
    if (index < 0 || edit_->CurrentRow() < 0) return;
    Report(edit_->StoreCurrent("分類ID", platform::DbValue(int64_t{cmbCategory_->itemData(index).toInt()})));
}

void HeyaZokuseiDlg::cmdTexture_Click() {
    std::string initial = lblTexture_->text().toStdString();
    std::optional<std::string> chosen =
        context_.chooseTexture ? context_.chooseTexture(initial) : ChooseTextureFile(initial);
    // No choice leaves the label, the record and the preview unchanged.
    if (!chosen) return;
    lblTexture_->setText(QString::fromStdString(*chosen));
    Report(edit_->StoreCurrent("画像", platform::DbValue::TextOrNull(*chosen)));
    DrawTexturePreview();
}

void HeyaZokuseiDlg::TabStrip1_Click(int index) {
    // Back on the first tab the list follows the names and order the grid may have changed.
    if (index != 0) return;
    // The refill selects nothing, so the first entry is shown next, whichever was shown before.
    // This also sets the type combo again after SaveCurrentType has rebuilt it.
    FillHeyaListBox();
    SelectFirstListItem();
}

std::optional<std::string> HeyaZokuseiDlg::ChooseTextureFile(const std::string& initial) {
    return ChooseTextureUnder(this, context_.programFolder, initial, context_.prompt);
}

}  // namespace rooms
