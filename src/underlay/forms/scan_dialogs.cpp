/*
 * Implements the scanner's two dialogs and the QtScanWindow that runs them. ChooseDevice shows a
 * modal list and returns the marked device's name, while AcquireWaiting shows a wait dialog and
 * reads the page in the same call. During the read the scanner's callback keeps window events
 * running, which is how a press on Cancel gets noticed.
 */
#include "underlay/forms/scan_dialogs.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt_string.h"
#include "underlay/shitae_texts.h"

namespace underlay {

namespace {

// Holds the bare device name beside the row's text, which also contains the label, so Chosen need
// not take the text apart.
constexpr int kNameRole = Qt::UserRole;

}  // namespace

ScanSourceDialog::ScanSourceDialog(const std::vector<ScanDevice>& devices, const std::string& current,
                                   QWidget* owner)
    : QDialog(owner) {
    setObjectName(QStringLiteral("ScanSourceDialog"));
    QString title = platform::ToQString(texts::kMenuSelectSource);
    // The caption is shared with the menu, and its mnemonic would show as plain text in a title
    // bar.
    setWindowTitle(title.remove(QStringLiteral("(&L)")));
    lstDevices = new QListWidget(this);
    lstDevices->setObjectName(QStringLiteral("lstDevices"));
    for (const ScanDevice& d : devices) {
        auto* item = new QListWidgetItem(QString::fromStdString(d.name + "  " + d.label), lstDevices);
        item->setData(kNameRole, QString::fromStdString(d.name));
        if (d.name == current) lstDevices->setCurrentItem(item);
    }
    // When current matches no device the first row is marked; an empty list stays unmarked and
    // Chosen returns "".
    if (lstDevices->currentItem() == nullptr && lstDevices->count() > 0) lstDevices->setCurrentRow(0);
    cmdOk = new QPushButton(platform::ToQString(texts::kOkButton), this);
    cmdOk->setDefault(true);
    cmdCancel = new QPushButton(platform::ToQString(texts::kCancelButton), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lstDevices);
    layout->addLayout(buttons);
    connect(cmdOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(lstDevices, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
}

std::string ScanSourceDialog::Chosen() const {
    const QListWidgetItem* item = lstDevices->currentItem();
    return item != nullptr ? item->data(kNameRole).toString().toStdString() : std::string();
}

ScanWaitDialog::ScanWaitDialog(QWidget* owner) : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("ScanWaitDialog"));
    setWindowTitle(platform::ToQString(texts::kScanWaitTitle));
    setModal(true);
    lblWait = new QLabel(platform::ToQString(texts::kScanWaitText), this);
    cmdCancel = new QPushButton(platform::ToQString(texts::kCancelButton), this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblWait);
    layout->addWidget(cmdCancel, 0, Qt::AlignHCenter);
    // The overridden reject merely sets cancelled_, so the dialog stays up until AcquireWaiting
    // hides it.
    connect(cmdCancel, &QPushButton::clicked, this, &ScanWaitDialog::reject);
}

// An empty result means either that the dialog was cancelled or that no device was marked.
std::string QtScanWindow::ChooseDevice(const std::vector<ScanDevice>& devices, const std::string& current) {
    ScanSourceDialog dialog(devices, current, owner_);
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.Chosen();
}

ScanOutcome QtScanWindow::AcquireWaiting(Scanner& scanner, const std::string& device) {
    ScanWaitDialog wait(owner_);
    wait.show();
    ScanOutcome page = scanner.Acquire(device, [&wait] {
        // Handles waiting events first, so a click on Cancel is already counted in the answer;
        // false tells the scanner to stop. The callback refers to the local wait and must not be
        // kept after Acquire returns.
        QCoreApplication::processEvents();
        return !wait.Cancelled();
    });
    wait.hide();
    return page;
}

}  // namespace underlay
