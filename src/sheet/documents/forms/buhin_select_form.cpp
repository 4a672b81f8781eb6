/*
 * Lets the user pick one part file from the folder of its kind and hands it over as a loaded
 * layer. SetMode comes first, since it sets the folder and fills the list; SetFileName or a click
 * then changes the current row, and that signal runs Preview, which loads the file into layer_.
 * The dialog owns layer_ until TakeLayer passes it on, and the destructor releases what is still
 * held. OK is enabled only once a load has succeeded.
 */
#include "sheet/documents/forms/buhin_select_form.h"

#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

#include "model/sheet_layer_slots.h"
#include "platform/forms/canvas_widget.h"
#include "sheet/engine/sheet_extents.h"
#include "sheet/engine/sheet_text_file.h"

namespace sheet {
namespace {

constexpr int kSelectPreviewPixels = 200;
// At 15 twips a pixel the 200-pixel preview is 3000 twips a side, the size Preview hands to
// PartPreviewWindow.
constexpr int kSelectTwipsPerPixel = 15;
constexpr platform::Color kSelectDebugBackground = 0xE6F0F0;  // RGB (240, 240, 230)

}  // namespace

BuhinSelectForm::BuhinSelectForm(QWidget* owner, model::SheetStore& store, std::filesystem::path dataFolder,
                                 PictureFolders pictures, PartLayerDrawer draw, bool debugMode)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      store_(store),
      dataFolder_(std::move(dataFolder)),
      pictures_(std::move(pictures)),
      draw_(std::move(draw)) {
    setObjectName("BuhinSelectForm");
    setWindowTitle(QString::fromUtf8("図形部品の選択"));
    setFixedSize(440, 260);
    list_ = new QListWidget(this);
    list_->setObjectName("File1");
    list_->setGeometry(8, 8, 208, 200);
    picture_ = new platform::CanvasWidget(this, debugMode ? kSelectDebugBackground : 0xFFFFFF);
    picture_->setObjectName("Picture1");
    picture_->setGeometry(228, 8, kSelectPreviewPixels, kSelectPreviewPixels);
    ok_button_ = new QPushButton(QStringLiteral("OK"), this);
    ok_button_->setObjectName("Command1");
    ok_button_->setGeometry(228, 220, 96, 30);
    ok_button_->setEnabled(false);
    auto* cancel = new QPushButton(QString::fromUtf8("ｷｬﾝｾﾙ"), this);
    cancel->setObjectName("Command2");
    cancel->setGeometry(332, 220, 96, 30);
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) { Preview(row); });
    connect(ok_button_, &QPushButton::clicked, this, [this] {
        ok_ = true;
        hide();
        done(QDialog::Accepted);
    });
    connect(cancel, &QPushButton::clicked, this, [this] {
        hide();
        done(QDialog::Rejected);
    });
}

// After TakeLayer layer_ is kNoSheetLayer, so a layer the caller took over is not released a
// second time here.
BuhinSelectForm::~BuhinSelectForm() {
    model::ReleaseSheetLayer(store_, layer_);
}

void BuhinSelectForm::SetMode(int16_t mode, const std::string& sub) {
    const PartKindRow* row = PartKindOf(mode);
    if (row == nullptr) return;
    setWindowTitle(
        QString::fromUtf8(row->selectCaption.data(), static_cast<qsizetype>(row->selectCaption.size())));
    sub_ = sub;
    folder_ = PartFolder(dataFolder_, mode);
    std::vector<std::string> names;
    std::error_code error;
    // With the error code a folder that cannot be opened gives an empty range instead of an
    // exception, and the list just stays empty.
    for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
        const std::filesystem::path& p = entry.path();
        std::string ext = p.extension().string();
        // Lower-casing lets "A.JXP" match as well. The unsigned char parameter matters: tolower is
        // undefined for the negative values that bytes above 127 may have as plain char.
        std::transform(ext.begin(), ext.end(), ext.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (entry.is_regular_file(error) && ext == ".jxp") names.push_back(p.filename().string());
    }
    // Directory order is unspecified, so the names are sorted, by bytes: upper case comes before
    // lower case.
    std::sort(names.begin(), names.end());
    // Refilling the list may move its current row; blocked signals keep that from running Preview
    // halfway through.
    const QSignalBlocker quiet(list_);
    list_->clear();
    for (const std::string& name : names) list_->addItem(QString::fromStdString(name));
}

void BuhinSelectForm::SetFileName(const std::string& name) {
    if (name.empty()) return;
    for (int row = 0; row < list_->count(); ++row) {
        // The match is exact, case included. Selecting the row emits currentRowChanged, which is
        // what runs Preview.
        if (list_->item(row)->text().toStdString() == name) {
            list_->setCurrentRow(row);
            return;
        }
    }
    list_->setCurrentRow(-1);
}

// Clearing the member is what moves ownership; the destructor and the next Preview then leave the
// caller's layer alone.
model::SheetLayerIndex BuhinSelectForm::TakeLayer() {
    const model::SheetLayerIndex layer = layer_;
    layer_ = model::kNoSheetLayer;
    return layer;
}

bool BuhinSelectForm::OkEnabled() const {
    return ok_button_->isEnabled();
}

bool BuhinSelectForm::Preview(int row) {
    if (row < 0 || row >= list_->count()) return false;
    // Off until the load has succeeded, so a file that cannot be read can never be confirmed.
    ok_button_->setEnabled(false);
    fileName_ = list_->item(row)->text().toStdString();
    // The previous scratch layer goes first, as the new one is made under the same name. If the
    // load below fails, the new layer stays in layer_ until the next preview or the destructor
    // releases it.
    model::ReleaseSheetLayer(store_, layer_);
    layer_ = model::NewSheetLayer(store_, kPreviewLayerName);
    PartSettings part;
    if (!LoadSheetFile(store_, folder_ / fileName_, layer_, pictures_, part)) return false;
    baseId_ = part.PartBasePoint;
    model::BoundingBox box;
    GetSheetLayerExtent(store_, layer_, box);
    const double side = kSelectPreviewPixels * kSelectTwipsPerPixel;
    preview_ = PartPreviewWindow(box, side, side);
    Redraw();
    ok_button_->setEnabled(true);
    return true;
}

// A file chosen through SetFileName before the dialog opens gets its picture here.
void BuhinSelectForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Redraw();
}

void BuhinSelectForm::Redraw() {
    if (!ok_button_->isEnabled() || !store_.LayerTable.Holds(layer_)) return;
    static_cast<void>(DrawPartPreview(picture_->Canvas(), store_, layer_, preview_, baseId_, draw_));
    picture_->update();
}

}  // namespace sheet
