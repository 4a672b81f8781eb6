/*
 * Lets the user pick one row of a part list and hands back its id. DialogType fills the list and
 * stores each part's id in its item, and the row handler copies the id of the current row to
 * buiId_, so BuiID follows the selection whichever button ends the dialog. The buttons, a double
 * click and Esc meet in Close, which records cancel_ before the modal loop ends. DialogType has to
 * run before the dialog is shown, or there is nothing to choose.
 */
#include "design_summary/forms/input_dlg.h"

#include <QFont>
#include <QFrame>
#include <QListWidget>
#include <QPushButton>
#include <QString>
#include <QVariant>

#include "summary/forms/etched_line.h"
#include "summary/part_masters.h"

namespace design_summary {

namespace {

// Twips at the form's 15 twips a pixel.
int Px(int twips) {
    // The sizes used in this form are multiples of 15, so the integer division loses nothing: 2910
    // gives 194.
    return twips / 15;
}

}  // namespace

InputDlg::InputDlg(std::filesystem::path engineDbPath, QWidget* parent)
    : QDialog(parent), engineDbPath_(std::move(engineDbPath)) {
    setObjectName("InputDlg");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(Px(2910), Px(5250));
    auto* panel = new QFrame(this);
    panel->setObjectName("SSPanel1");
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setGeometry(Px(120), Px(120), Px(2685), Px(4575));
    list_ = new QListWidget(panel);
    list_->setObjectName("List1");
    list_->setGeometry(Px(90), Px(120), Px(2415), Px(4335));
    list_->setFont(QFont("ＭＳ ゴシック", 11));
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("Command1_0");
    ok->setGeometry(Px(240), Px(4830), Px(1215), Px(300));
    ok->setDefault(true);
    auto* cancel = new QPushButton("キャンセル", this);
    cancel->setObjectName("Command1_1");
    cancel->setGeometry(Px(1560), Px(4830), Px(1215), Px(300));
    for (QPushButton* b : {ok, cancel}) b->setFont(QFont("ＭＳ ゴシック", 10));
    summary::DrawEtchedLine(*this);

    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        // The row is -1 when no item is current; buiId_ then keeps its last value.
        if (row >= 0) buiId_ = static_cast<int16_t>(list_->item(row)->data(Qt::UserRole).toInt());
    });
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] {
        if (list_->currentRow() >= 0) Close(false);
    });
    connect(ok, &QPushButton::clicked, this, [this] { Close(false); });
    connect(cancel, &QPushButton::clicked, this, [this] { Close(true); });
}

platform::Status InputDlg::DialogType(int16_t type) {
    if (std::optional<summary::PartMaster> m = summary::PartMasterOf(type)) {
        setWindowTitle(QString::fromUtf8(m->caption.data(), static_cast<int>(m->caption.size())));
        table_ = std::string(m->table);
    }
    // Set before the read, so a failed read also leaves the dialog reporting a cancel.
    cancel_ = true;
    auto parts = summary::ReadPartMaster(engineDbPath_, table_);
    if (!parts) return parts.error();
    for (const auto& part : parts.value()) {
        // Giving list_ as the parent appends the item and makes the list its owner.
        auto* item = new QListWidgetItem(QString::fromStdString(part.first), list_);
        item->setData(Qt::UserRole, part.second);
    }
    // Making the first row current runs the handler above, so OK works without a click. An empty
    // list leaves buiId_ as it was.
    if (list_->count() > 0) list_->setCurrentRow(0);
    return {};
}

void InputDlg::Close(bool cancel) {
    cancel_ = cancel;
    // done does not call reject, so the reject override can go through Close without recursion.
    done(cancel ? QDialog::Rejected : QDialog::Accepted);
}

}  // namespace design_summary
