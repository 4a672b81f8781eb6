/*
 * Lists the slots of the layer table as they were when the window was made, and can show one of
 * those layers or check them all. ShowLayer goes from the selected row by name to the live layer,
 * puts it into a temporary book, lets the callback show that book and then deletes it. CheckLayers
 * reads the table afresh, so its results may cover other slots than the grid does.
 */
#include "sheet/documents/forms/cad_info_form.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "model/sheet_layer_slots.h"
#include "sheet/engine/sheet_books.h"

namespace sheet {
namespace {

// The print-form mode of the sheet window, which a book shown for a layer takes.
constexpr int16_t kSheetModePrintForm = 9;

// Tries the plain name first and then appends 2, 3 and so on: with the plain name and the one
// ending in 2 both taken, the one ending in 3 is returned. This keeps ShowLayer from emptying and
// deleting a book that was there before.
std::string FreeBookName(const model::SheetStore& store) {
    std::string name(kCadInfoBook);
    for (int n = 2; FindSheetBook(store, name) != model::kNoSheetBook; ++n)
        name = std::string(kCadInfoBook) + std::to_string(n);
    return name;
}

}  // namespace

CADInfoForm::CADInfoForm(model::SheetStore& store, ShowPage showPage, QWidget* parent)
    : QDialog(parent), store_(store), showPage_(std::move(showPage)) {
    setObjectName("CADInfoForm");
    setWindowTitle("ＣＡＤデバッグ情報");
    setModal(true);
    grid_ = new QTableWidget(this);
    grid_->setObjectName("TDBGrid1");
    grid_->setColumnCount(2);
    grid_->setHorizontalHeaderLabels({"レイヤ名", "データ数"});
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->horizontalHeader()->setStretchLastSection(true);
    show_ = new QPushButton("表示", this);
    show_->setObjectName("Command2");
    check_ = new QPushButton("Command1", this);
    check_->setObjectName("Command1");
    status_ = new QStatusBar(this);
    status_->setObjectName("StatusBar1");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(show_);
    buttons->addWidget(check_);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid_, 1);
    layout->addLayout(buttons);
    layout->addWidget(status_);
    resize(360, 420);
    connect(show_, &QPushButton::clicked, this, [this] { ShowLayer(); });
    connect(check_, &QPushButton::clicked, this, [this] { CheckLayers(); });

    // Load: a snapshot of every slot.
    const int n = std::max<int>(store_.LayerTable.Count, 0);
    grid_->setRowCount(n);
    // The loop stops at the end of Layers even if Count is larger; rows past it get no items,
    // which is why ShowLayer tests the item for null.
    for (int i = 0; i < n && static_cast<size_t>(i) < store_.LayerTable.Layers.size(); ++i) {
        const model::SheetLayer& l = store_.LayerTable.Layers[static_cast<size_t>(i)];
        grid_->setItem(i, 0, new QTableWidgetItem(QString::fromStdString(l.Name)));
        grid_->setItem(i, 1,
                       new QTableWidgetItem(l.UseCount > 0 ? QString::number(l.Count) : QString("削除")));
    }
}

void CADInfoForm::ShowLayer() {
    const int row = grid_->currentRow();
    if (row < 0 || !showPage_) return;
    const QTableWidgetItem* name = grid_->item(row, 0);
    if (name == nullptr) return;
    // The grid is a snapshot, so the layer is looked up again by name. One that has since gone is
    // not found, and nothing is shown.
    const model::SheetLayerIndex layer = model::FindSheetLayer(store_, name->text().toStdString());
    if (layer == model::kNoSheetLayer) return;
    // The extra use keeps the layer when the book's release drops one use of each page.
    ++store_.LayerTable.At(layer).UseCount;
    const std::string bookName = FreeBookName(store_);
    const model::SheetBookIndex book = GetSheetBook(store_, bookName);
    store_.BookTable.At(book).Mode = kSheetModePrintForm;
    // GetSheetBook gave the new book a first page of its own: only the layer is to be shown.
    ClearSheetBookPages(store_, FindSheetBook(store_, bookName));
    // The book is found by its name again after its pages were cleared, instead of relying on the
    // index obtained before.
    AddSheetPage(store_, FindSheetBook(store_, bookName), layer);
    showPage_(bookName, layer, this);
    // The callback may have changed the book table, so the book is looked up once more and deleted
    // only if it still exists.
    const model::SheetBookIndex shown = FindSheetBook(store_, bookName);
    if (shown != model::kNoSheetBook) DeleteSheetBook(store_, shown);
}

// Each run replaces the earlier results. Free slots are checked too, so entry i of checks_ belongs
// to slot i.
void CADInfoForm::CheckLayers() {
    checks_.clear();
    const int n = std::max<int>(store_.LayerTable.Count, 0);
    for (int i = 0; i < n; ++i)
        checks_.push_back(CheckSheetLayer(store_, model::SheetLayerIndex{static_cast<int16_t>(i)}));
}

}  // namespace sheet
