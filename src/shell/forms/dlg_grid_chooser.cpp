/*
 * Builds the drawing settings dialog in code with fixed positions, then fills it from the settings
 * file. The signal connections are made before the stored values are applied, so the first
 * selections run through the same handlers as a user's clicks and fill the red labels. Picking a
 * grid row writes straight into the caller's GridState, while the other controls are gathered by
 * Settings and saved when Finish runs. The loaded settings stay in stored_ as a fallback for names
 * that the lists do not offer.
 */
#include "shell/forms/dlg_grid_chooser.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <algorithm>

#include "model/env_settings.h"
#include "platform/log.h"
#include "shell/env_controls.h"
#include "shell/shell_log.h"

namespace shell {
namespace {

QLabel* ChooserHeading(QWidget* parent, const QString& text, int x, int y) {
    auto* label = new QLabel(text, parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->move(x, y);
    label->adjustSize();
    return label;
}

QLabel* ChooserText(QWidget* parent, const QString& text, int x, int y) {
    auto* label = new QLabel(text, parent);
    label->move(x, y);
    label->adjustSize();
    return label;
}

// The label starts empty and gets its text later from a signal handler, so it has a fixed width
// instead of being fitted to its text.
QLabel* ChooserRedLabel(QWidget* parent, int x, int y, int w) {
    auto* label = new QLabel(parent);
    label->setGeometry(x, y, w, 18);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->setStyleSheet("color: red");
    return label;
}

// Returns the array index of the first checked button, so the order of the array defines the
// stored number. With nothing checked the result is kEnvNoOption.
int16_t ChooserChosen(const auto& options) {
    for (size_t i = 0; i < options.size(); ++i)
        if (options[i]->isChecked()) return static_cast<int16_t>(i);
    return kEnvNoOption;
}

}  // namespace

// The grid state is held by reference and changed while the dialog is open, so it must outlive the
// dialog.
dlgGridChooser::dlgGridChooser(const std::filesystem::path& programFolder, std::vector<std::string> fontNames,
                               model::GridState& grid, QWidget* parent)
    : QDialog(parent),
      file_(programFolder / model::kEnvSettingsFileName),
      grid_(grid),
      fonts_(std::move(fontNames)),
      sets_(ListHeyaZokuseiFiles(programFolder)) {
    setObjectName("dlgGridChooser");
    setWindowTitle("描画設定");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(420, 420);

    ChooserHeading(this, "部屋の床模様設定", 12, 10);
    auto* madori = new QButtonGroup(this);
    const std::array<const char*, 3> floors = {"リアルに表現", "カラーで描画", "白黒で描画"};
    for (size_t i = 0; i < floors.size(); ++i) {
        madori_[i] = new QRadioButton(floors[i], this);
        madori_[i]->setObjectName(QString("ssopMadori_%1").arg(i));
        madori_[i]->move(24 + static_cast<int>(i) * 120, 32);
        madori->addButton(madori_[i], static_cast<int>(i));
    }
    ChooserText(this, "床模様を", 24, 60);
    madoriLabel_ = ChooserRedLabel(this, 90, 58, 200);

    ChooserHeading(this, "グリッド設定", 12, 88);
    gridList_ = new QListWidget(this);
    gridList_->setObjectName("List1");
    gridList_->setGeometry(24, 110, 120, 80);
    // Capping the count at the array size keeps the loop inside GridTypes whatever count the state
    // carries. The same limit guards the first selection below.
    const int count = std::min<int>(grid_.GridTypeCount[0], static_cast<int>(grid_.GridTypes.size()));
    for (int i = 0; i < count; ++i)
        gridList_->addItem(QString::number(grid_.GridTypes[static_cast<size_t>(i)].BaseSize));
    const QLabel* lead = ChooserText(this, "グリッド（半間）を", 154, 140);
    gridLabel_ = ChooserRedLabel(this, lead->geometry().right() + 6, 138, 44);
    ChooserText(this, "mm に設定", gridLabel_->geometry().right() + 4, 140);

    ChooserHeading(this, "部屋名の表示方法", 12, 202);
    ChooserText(this, "表示スタイル:", 24, 230);
    setList_ = new QComboBox(this);
    setList_->setObjectName("cmbHeyaZoku");
    setList_->setGeometry(130, 226, 200, 24);
    for (const std::string& name : sets_) setList_->addItem(QString::fromStdString(name));
    ChooserText(this, "フォント名:", 24, 262);
    fontList_ = new QComboBox(this);
    fontList_->setObjectName("cmbFont");
    fontList_->setGeometry(130, 258, 200, 24);
    for (const std::string& name : fonts_) fontList_->addItem(QString::fromStdString(name));
    ChooserText(this, "サイズ:", 24, 294);
    // All radio buttons here share the dialog as parent, so without separate groups Qt would treat
    // them as one exclusive set and a size choice would clear the floor choice.
    auto* sizes = new QButtonGroup(this);
    ChooserText(this, "大きさの単位:", 24, 322);
    auto* units = new QButtonGroup(this);
    const std::array<const char*, 2> sizeTexts = {"サイズ固定", "自動変更"};
    for (size_t i = 0; i < 2; ++i) {
        size_[i] = new QRadioButton(sizeTexts[i], this);
        size_[i]->move(130 + static_cast<int>(i) * 110, 292);
        sizes->addButton(size_[i]);
        jou_[i] = new QRadioButton(QString::fromUtf8(kEnvJouUnits[i].data(), kEnvJouUnits[i].size()), this);
        jou_[i]->move(130 + static_cast<int>(i) * 110, 320);
        units->addButton(jou_[i]);
    }
    roomLabel_ = new QCheckBox("ラベル表示(部屋名の文字の背景に色を着けて表現)", this);
    roomLabel_->move(24, 350);
    ok_ = new QPushButton("OK", this);
    ok_->setGeometry(180, 382, 100, 28);
    ok_->setDefault(true);
    env_ = new QPushButton("環境設定を起動", this);
    env_->setGeometry(290, 382, 120, 28);

    // Rows were added in array order from 0, so the row number is also the grid type number. Row
    // -1 means no current row and must not reach item().
    connect(gridList_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row < 0) return;
        grid_.CurGridType = static_cast<int16_t>(row);
        gridLabel_->setText(gridList_->item(row)->text());
    });
    // A change of choice signals twice, once for the button going off and once for the one going
    // on; only the latter sets the label.
    connect(madori, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on) madoriLabel_->setText(madori_[static_cast<size_t>(id)]->text());
    });
    connect(ok_, &QPushButton::clicked, this, [this] { Finish(false); });
    connect(env_, &QPushButton::clicked, this, [this] { Finish(true); });

    if (const QScreen* screen = this->screen())
        move((screen->geometry().width() - width()) / 2, (screen->geometry().height() - height()) / 2);
    if (grid_.CurGridType >= 0 && grid_.CurGridType < count) gridList_->setCurrentRow(grid_.CurGridType);
    stored_ = LoadQuickSettings(file_);
    fontList_->setCurrentIndex(SelectListText(fonts_, stored_.font));
    setList_->setCurrentIndex(SelectListText(sets_, stored_.set));
    // The floor and size values index their arrays unchecked, so LoadQuickSettings has to deliver
    // 0 to 2 and 0 to 1. The unit alone may be kEnvNoOption, which leaves both of its buttons
    // clear.
    madori_[static_cast<size_t>(stored_.byouga)]->setChecked(true);
    size_[static_cast<size_t>(stored_.size)]->setChecked(true);
    if (stored_.jou != kEnvNoOption) jou_[static_cast<size_t>(stored_.jou)]->setChecked(true);
    roomLabel_->setChecked(stored_.roomLabel != 0);
    setEnvFlag_ = false;
}

// Selecting the row also runs the row handler, so a new match changes CurGridType and the red
// label as well.
void dlgGridChooser::Default(int16_t module) {
    const int line = ModuleLine(grid_, module);
    if (line >= 0) gridList_->setCurrentRow(line);
}

QuickSettings dlgGridChooser::Settings() const {
    QuickSettings s;
    // A stored face or set that no entry matches is written back as it was.
    s.font = fontList_->currentIndex() >= 0 ? fontList_->currentText().toStdString() : stored_.font;
    s.set = setList_->currentIndex() >= 0 ? setList_->currentText().toStdString() : stored_.set;
    s.byouga = ChooserChosen(madori_);
    s.size = ChooserChosen(size_);
    // A unit that was never chosen comes back as kEnvNoOption, the value that the constructor
    // tests for.
    s.jou = ChooserChosen(jou_);
    s.roomLabel = roomLabel_->isChecked() ? 1 : 0;
    return s;
}

// Both buttons save and accept; they differ only in the flag, which is set before accept() so that
// it is ready when the dialog closes. A failed write is logged and the dialog still closes as
// accepted.
void dlgGridChooser::Finish(bool openEnv) {
    setEnvFlag_ = openEnv;
    if (const platform::Status written = SaveQuickSettings(file_, Settings()); !written)
        platform::LogRefusal(LogCategory(), "drawing settings", written.error());
    accept();
}

}  // namespace shell
