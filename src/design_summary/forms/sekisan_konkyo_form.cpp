/*
 * Shows rows of a database as a two-column text table. The constructor sets an empty model under
 * the grid, Bind clears and refills that model, and the view follows the model's changes without a
 * further call. Resizing the window stretches the grid over its whole area.
 */
#include "design_summary/forms/sekisan_konkyo_form.h"

#include <QHeaderView>
#include <QLabel>
#include <QStandardItemModel>
#include <QTableView>

#include "platform/sqlite_db.h"

namespace design_summary {

namespace {

// 15 twips make a pixel: 4935 gives 329.
int KonkyoPx(int twips) {
    return twips / 15;
}

// The column order has to match the header labels, since Bind fills columns by position. Without
// an ORDER BY the row order is left to SQLite.
constexpr const char* kBasisRows = "SELECT シート名, 計算式 FROM 積算根拠一覧";

}  // namespace

SekisanKonkyoForm::SekisanKonkyoForm(QWidget* parent) : QDialog(parent) {
    setObjectName("SekisanKonkyoForm");
    setWindowTitle("積算根拠");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setGeometry(KonkyoPx(4815), KonkyoPx(1815), KonkyoPx(5040), KonkyoPx(8400));
    auto* data = new QLabel("Data1", this);
    data->setObjectName("Data1");
    data->setGeometry(KonkyoPx(30), KonkyoPx(4830), KonkyoPx(1995), KonkyoPx(285));
    rows_ = new QStandardItemModel(0, 2, this);
    rows_->setHorizontalHeaderLabels({"シート名", "計算式"});
    grid_ = new QTableView(this);
    grid_->setObjectName("TDBGridS1");
    grid_->setModel(rows_);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->setGeometry(0, 0, KonkyoPx(4935), KonkyoPx(4815));
}

platform::Status SekisanKonkyoForm::Bind(const std::filesystem::path& engineDbPath) {
    // The old rows go first, so a database that cannot be opened does not leave them on show; the
    // header labels stay.
    rows_->removeRows(0, rows_->rowCount());
    platform::Result<platform::SqliteDb> db = platform::SqliteDb::Open(engineDbPath);
    if (!db) return db.error();
    platform::Result<platform::SqliteStatement> s = db.value().Prepare(kBasisRows);
    if (!s) return s.error();
    for (;;) {
        platform::Result<bool> row = s.value().Step();
        if (!row) return row.error();
        if (!row.value()) break;
        QList<QStandardItem*> items;
        for (int column = 0; column < 2; ++column)
            items.append(new QStandardItem(QString::fromStdString(s.value().TextOrEmpty(column))));
        // The model takes ownership of the items.
        rows_->appendRow(items);
    }
    return {};
}

void SekisanKonkyoForm::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // The grid was created after the Data1 label and lies above it, so at full size it covers the
    // label.
    grid_->setGeometry(0, 0, width(), height());
}

}  // namespace design_summary
