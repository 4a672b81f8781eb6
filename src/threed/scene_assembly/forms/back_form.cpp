/*
 * Lets the user choose the bitmap behind the model and switch it on or off. The name is kept as it
 * was set or chosen and becomes a path under the texture root only when it is loaded or returned.
 * showEvent works out the box and the picture from the name and the remembered check mark, so the
 * name has to be set before the window is shown. GetName does not look at how the window was
 * closed; GetOK tells that.
 */
#include "threed/scene_assembly/forms/back_form.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

namespace threed {
namespace {

// Where the browser opens when no bitmap is named yet.
constexpr std::string_view kBackgroundFolder = "背景\\";

// Names come with backslashes: "背景\a.bmp" under "/t" becomes "/t/背景/a.bmp".
std::filesystem::path UnderTextureRoot(const std::filesystem::path& root, std::string name) {
    std::replace(name.begin(), name.end(), '\\', '/');
    return root / name;
}

}  // namespace

BackForm::BackForm(std::filesystem::path textureRoot, Chooser choose, QWidget* parent)
    : QDialog(parent), root_(std::move(textureRoot)), choose_(std::move(choose)) {
    setWindowTitle("背景");
    setObjectName("BackForm");
    auto* frame = new QGroupBox(this);
    check_ = new QCheckBox("背景ビットマップ", frame);
    picture_ = new QLabel(frame);
    picture_->setFixedSize(160, 120);
    picture_->setFrameShape(QFrame::Box);
    picture_->setScaledContents(true);
    nameBox_ = new QLineEdit(frame);
    nameBox_->setReadOnly(true);
    // Neither widget has a clicked signal, so eventFilter watches for the mouse.
    for (QWidget* w : {static_cast<QWidget*>(picture_), static_cast<QWidget*>(nameBox_)})
        w->installEventFilter(this);
    auto* inner = new QVBoxLayout(frame);
    inner->addWidget(check_);
    inner->addWidget(picture_);
    inner->addWidget(nameBox_);
    okButton_ = new QPushButton("ＯＫ", this);
    cancelButton_ = new QPushButton("ｷｬﾝｾﾙ", this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton_);
    buttons->addWidget(cancelButton_);
    auto* all = new QVBoxLayout(this);
    all->addWidget(frame);
    all->addLayout(buttons);
    // clicked comes only from the user, so the setChecked calls in showEvent and ChooseBitmap do
    // not run Checked again.
    connect(check_, &QCheckBox::clicked, this, [this](bool on) { Checked(on); });
    connect(okButton_, &QPushButton::clicked, this, [this] {
        ok_ = true;
        hide();
        accept();
    });
    connect(cancelButton_, &QPushButton::clicked, this, [this] {
        hide();
        reject();
    });
    adjustSize();
}

std::string BackForm::GetName() const {
    if (!check_->isChecked()) return {};
    return UnderTextureRoot(root_, name_).string();
}

void BackForm::showEvent(QShowEvent* event) {
    ok_ = false;
    missing_ = false;
    if (!name_.empty()) Refresh();
    // The box comes back checked only if it was on before and its bitmap still loads.
    check_->setChecked(remembered_ && !missing_);
    picture_->setEnabled(check_->isChecked());
    nameBox_->setEnabled(check_->isChecked());
    if (const QScreen* s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
}

void BackForm::Refresh() {
    QPixmap pm;
    if (!name_.empty()) pm.load(QString::fromStdString(UnderTextureRoot(root_, name_).string()));
    missing_ = pm.isNull();
    if (missing_)
        picture_->clear();
    else
        picture_->setPixmap(pm);
    nameBox_->setText(QString::fromStdString(name_));
}

void BackForm::Checked(bool on) {
    picture_->setEnabled(on);
    nameBox_->setEnabled(on);
    remembered_ = on;
    // Without a usable bitmap the browser opens at once; cancelling it takes the check mark away
    // again.
    if (on && (name_.empty() || missing_)) ChooseBitmap();
}

void BackForm::ChooseBitmap() {
    const std::optional<std::string> chosen =
        choose_ ? choose_(this, name_.empty() ? std::string(kBackgroundFolder) : name_) : std::nullopt;
    if (chosen) {
        name_ = *chosen;
        Refresh();
        // Cleared after Refresh, so a bitmap just chosen keeps the box checked even if it did not
        // load; the next showEvent tests it again.
        missing_ = false;
        check_->setChecked(!name_.empty());
    } else if (name_.empty() || missing_) {
        // Cancelled with no usable bitmap to fall back on. With one, cancelling changes nothing.
        check_->setChecked(false);
    }
    picture_->setEnabled(check_->isChecked());
    nameBox_->setEnabled(check_->isChecked());
    remembered_ = check_->isChecked();
}

bool BackForm::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == picture_ || watched == nameBox_) && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        ChooseBitmap();
        // The event ends here, so the widget itself does not see the release.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace threed
