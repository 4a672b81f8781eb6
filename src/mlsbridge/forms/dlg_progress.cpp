/*
 * Builds a small fixed-size window around one word-wrapped label, whose text is replaced as the
 * search moves from folder to folder.
 */
#include "mlsbridge/forms/dlg_progress.h"

#include <QGroupBox>
#include <QVBoxLayout>

namespace mlsbridge {

dlgProgress::dlgProgress(QWidget* parentForm) : QDialog(parentForm), status_(new QLabel) {
    // The custom hint drops the default title bar buttons and only the title is added back, so no
    // close button is asked for.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* frame = new QGroupBox(this);
    auto* inner = new QVBoxLayout(frame);
    status_->setObjectName("lblStatus");
    status_->setWordWrap(true);
    status_->setMinimumHeight(48);
    status_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    inner->addWidget(status_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    setFixedSize(360, 110);
}

void dlgProgress::ShowFolder(const QString& folder) {
    status_->setText(folder);
    status_->repaint();
}

}  // namespace mlsbridge
