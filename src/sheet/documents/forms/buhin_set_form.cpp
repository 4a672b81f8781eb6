/*
 * Saves one layer of the store as a part file, with a base point and, for one kind of part, a
 * wall-thickness flag. The caller sets the mode, layer and suggested name before showing the
 * dialog; Register then asks for the target file, writes it and closes the dialog only when the
 * write succeeded. SetLayer and Register both make the part's layer current for a moment and put
 * the previous one back, because the selection functions they call work on the current layer. OK
 * and GetFileName carry the result.
 */
#include "sheet/documents/forms/buhin_set_form.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QPushButton>
#include <QToolButton>
#include <filesystem>
#include <system_error>
#include <utility>

#include "model/sheet_layer_slots.h"
#include "platform/forms/canvas_widget.h"
#include "sheet/engine/sheet_extents.h"
#include "sheet/engine/sheet_selection.h"
#include "sheet/engine/sheet_text_file.h"

namespace sheet {
namespace {

// The preview size is kept in twips for PartPreviewWindow; divided by 15 it gives a canvas of 239
// by 219 pixels.
constexpr int kSetPreviewWidth = 3585;
constexpr int kSetPreviewHeight = 3285;
constexpr int kSetFormTwipsPerPixel = 15;
constexpr std::string_view kSetPartFilter = "図面データ (*.jxp)|*.jxp";
// The base points' pictures: a corner, the left middle, the bottom corner, the centre.
constexpr const char* kSetBaseCaptions[] = {"┏", "┠", "┗", "╋"};

}  // namespace

BuhinSetForm::BuhinSetForm(QWidget* owner, model::SheetStore& store, std::filesystem::path dataFolder,
                           platform::Prompt& prompt, PartLayerDrawer draw)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      store_(store),
      dataFolder_(std::move(dataFolder)),
      prompt_(prompt, this),
      draw_(std::move(draw)) {
    setObjectName("BuhinSetForm");
    setFixedSize(400, 280);
    picture_ = new platform::CanvasWidget(this);
    picture_->setObjectName("Picture1");
    picture_->setGeometry(8, 8, kSetPreviewWidth / kSetFormTwipsPerPixel,
                          kSetPreviewHeight / kSetFormTwipsPerPixel);
    auto* frame = new QFrame(this);
    frame->setObjectName("Frame1");
    frame->setGeometry(256, 8, 136, 40);
    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    for (int i = 0; i < 4; ++i) {
        auto* button = new QToolButton(frame);
        button->setObjectName(QStringLiteral("SSRibbon1(%1)").arg(i));
        button->setText(QString::fromUtf8(kSetBaseCaptions[i]));
        button->setCheckable(true);
        button->setGeometry(2 + i * 33, 4, 32, 32);
        group->addButton(button, i);
        basePoints_[static_cast<size_t>(i)] = button;
    }
    // Checked before the signal is connected, so SetBasePoint does not run yet; basePoint_ already
    // starts at 0, which matches.
    basePoints_[0]->setChecked(true);
    // A change of button emits idToggled twice, for the one going off and the one going on; only
    // the latter carries the new base point.
    connect(group, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on) SetBasePoint(static_cast<int16_t>(id));
    });
    kabe_ = new QCheckBox(QString::fromUtf8("壁厚を考慮"), this);
    kabe_->setObjectName("Check1");
    kabe_->setGeometry(256, 60, 136, 24);
    kabe_->hide();
    auto* registerButton = new QPushButton(QString::fromUtf8("登録"), this);
    registerButton->setObjectName("Command1");
    registerButton->setGeometry(256, 196, 136, 30);
    connect(registerButton, &QPushButton::clicked, this, [this] { Register(); });
    auto* cancel = new QPushButton(QString::fromUtf8("キャンセル"), this);
    cancel->setObjectName("Command2");
    cancel->setGeometry(256, 236, 136, 30);
    connect(cancel, &QPushButton::clicked, this, [this] {
        ok_ = false;
        hide();
        done(QDialog::Rejected);
    });
}

// The layer is remembered even when the table does not hold it, in which case preview_ keeps its
// old value and Redraw does nothing.
void BuhinSetForm::SetLayer(model::SheetLayerIndex layer) {
    layer_ = layer;
    if (!store_.LayerTable.Holds(layer)) return;
    // GetSheetSelectionExtent takes no layer, so the part's layer has to be current while the box
    // is measured. The caller's current layer must be restored straight afterwards.
    const model::SheetLayerIndex previous = model::SetCurSheetLayer(store_, layer);
    const model::BoundingBox box = GetSheetSelectionExtent(store_);
    model::SetCurSheetLayer(store_, previous);
    preview_ = PartPreviewWindow(box, kSetPreviewWidth, kSetPreviewHeight);
}

// An unknown mode changes nothing, neither the caption nor mode_.
void BuhinSetForm::SetMode(int16_t mode) {
    const PartKindRow* row = PartKindOf(mode);
    if (row == nullptr) return;
    mode_ = mode;
    setWindowTitle(QString::fromUtf8(row->setCaption.data(), static_cast<qsizetype>(row->setCaption.size())));
    kabe_->setVisible(mode == kPartBihin);
    // The box is hidden for the other kinds, so a tick left from before is removed along with it.
    if (mode != kPartBihin) kabe_->setChecked(false);
}

// The kind must be 0 to 3, as it indexes basePoints_ unchecked. Checking a button that was off
// comes back here through idToggled; by then the button is checked, so the recursion ends after
// one round.
void BuhinSetForm::SetBasePoint(int16_t kind) {
    basePoint_ = kind;
    if (!basePoints_[static_cast<size_t>(kind)]->isChecked())
        basePoints_[static_cast<size_t>(kind)]->setChecked(true);
    Redraw();
}

void BuhinSetForm::Register() {
    // A SavePath set by the caller wins over the kind's folder and is not created here.
    const std::string folder = SavePath.empty() ? PartFolder(dataFolder_, mode_).string() : SavePath;
    // The kind's folder is where the part tools look: a data folder that has none yet gets it, so the
    // chooser starts there. One that cannot be made leaves the chooser to start where it can.
    if (SavePath.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
    }
    platform::SaveChoice choice;
    choice.title = "";
    choice.folder = folder;
    choice.fileName = fileName_;
    choice.filter = kSetPartFilter;
    const std::string chosen = prompt_.ChooseSaveFile(choice);
    // An empty name means the chooser was cancelled; the dialog stays open with nothing changed.
    if (chosen.empty()) return;
    const model::SheetLayerIndex previous = model::SetCurSheetLayer(store_, layer_);
    // Clears the selection of the part's layer, which is current now. The preview box was already
    // taken from that selection in SetLayer, so preview_ is not affected.
    ClearSheetSelection(store_);
    const int16_t kabe = mode_ == kPartBihin && kabe_->isChecked() ? 1 : 0;
    const platform::Status written = SaveBuhinFile(store_, chosen, layer_, basePoint_, kabe);
    // Restored before the result is looked at, so a failed write also leaves the caller's layer
    // current.
    model::SetCurSheetLayer(store_, previous);
    if (!written) {
        prompt_.Message(written.error().message, platform::PromptIcon::Error);
        // No name is reported after a failure, and the dialog stays open for another try.
        registered_.clear();
        return;
    }
    ok_ = true;
    // GetFileName returns this name, derived from the path really chosen, and not the suggestion
    // held in fileName_.
    registered_ = RegisteredPartName(chosen);
    hide();
    done(QDialog::Accepted);
}

// The setters normally run before the dialog is visible, so the part is drawn again once it is
// shown.
void BuhinSetForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Redraw();
}

void BuhinSetForm::Redraw() {
    if (!store_.LayerTable.Holds(layer_)) return;
    // A drawing failure leaves the part as far as it was drawn; registration does not depend on it.
    static_cast<void>(DrawPartPreview(picture_->Canvas(), store_, layer_, preview_, basePoint_, draw_));
    picture_->update();
}

}  // namespace sheet
