/*
 * Builds the tabbed environment settings dialog and moves values between the settings file and the
 * controls. ShowControls spreads one EnvControls value over all pages, and Controls collects it
 * again for saving and for the grid preview. Changes to the controls mostly redraw a sample
 * picture and touch no file; writing happens in Ok. Reset only shows the defaults and notes that
 * the stored sections are to be cleared, so cancelling afterwards leaves the file as it was. The
 * pages must all exist before values are loaded, because loading reaches into each of them.
 */
#include "shell/forms/dlg_set_env.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <algorithm>

#include "model/env_settings.h"
#include "platform/log.h"
#include "shell/forms/env_previews.h"
#include "shell/shell_log.h"

namespace shell {
namespace {

constexpr int kEnvPageWidth = 600;
constexpr int kEnvPageHeight = 320;

QLabel* EnvCaption(QWidget* parent, const QString& text, int x, int y) {
    auto* label = new QLabel(text, parent);
    label->move(x, y);
    label->adjustSize();
    return label;
}

// The box frame takes one pixel on each side, which is why the Draw methods ask for images 2
// pixels smaller each way: an 83 by 83 picture gets an 81 by 81 image.
QLabel* EnvPicture(QWidget* parent, int x, int y, int w, int h) {
    auto* picture = new QLabel(parent);
    picture->setGeometry(x, y, w, h);
    picture->setFrameShape(QFrame::Box);
    return picture;
}

void ShowEnvImage(QLabel* label, const QImage& image) {
    label->setPixmap(QPixmap::fromImage(image));
}

QGroupBox* EnvFrame(QWidget* parent, const QString& title, int x, int y, int w, int h) {
    auto* frame = new QGroupBox(title, parent);
    frame->setGeometry(x, y, w, h);
    return frame;
}

// The number is kept as a property beside the palette colour, so EnvSwatchColour returns exactly
// what was stored and need not convert a painted colour back.
void SetEnvSwatch(QLabel* swatch, platform::Color colour) {
    swatch->setProperty("bgr", colour);
    QPalette p = swatch->palette();
    p.setColor(QPalette::Window, EnvColour(colour));
    swatch->setPalette(p);
}

platform::Color EnvSwatchColour(const QLabel* swatch) {
    return swatch->property("bgr").toInt();
}

// Row -1 is what a failed lookup passes in; it leaves the list with neither a selection nor a
// current item.
void SelectEnvRow(QListWidget* list, int row) {
    list->clearSelection();
    list->setCurrentRow(row);
    if (row < 0) list->setCurrentItem(nullptr);
}

// The ids are the stored option numbers. With nothing checked Qt returns -1, and that value goes
// on to the previews and the saved settings.
int16_t EnvCheckedIn(const QButtonGroup* group) {
    return static_cast<int16_t>(group->checkedId());
}

// The first option at the position is chosen; a position beyond the options chooses none.
void ChooseEnvOption(QButtonGroup* group, int16_t position) {
    // An exclusive group will not let its checked button be cleared, so exclusivity is lifted
    // while the states are set. Position 5 in a group of three then clears all three, and
    // EnvCheckedIn reports -1.
    group->setExclusive(false);
    for (QAbstractButton* b : group->buttons()) b->setChecked(group->id(b) == position);
    group->setExclusive(true);
}

// The stored states are 0 cleared, 1 ticked and 2 greyed; Qt numbers the last two the other way.
void SetEnvCheckState(QCheckBox* box, int16_t state) {
    // The third state is enabled only for a stored 2, so a box loaded as 0 or 1 cannot be clicked
    // into grey. Any value other than 1 or 2 shows as cleared.
    box->setTristate(state == 2);
    box->setCheckState(state == 1 ? Qt::Checked : state == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

// Reverses SetEnvCheckState, so a greyed box that nobody touches is saved as 2 again.
int16_t EnvCheckState(const QCheckBox* box) {
    switch (box->checkState()) {
        case Qt::Checked:
            return 1;
        case Qt::PartiallyChecked:
            return 2;
        default:
            return 0;
    }
}

// Qt returns an invalid colour when its dialog is cancelled. The preset is then handed back, so
// the result holds a value either way and the swatch keeps its colour.
std::optional<platform::Color> SystemColourDialog(platform::Color preset, QWidget* owner) {
    const QColor chosen = QColorDialog::getColor(EnvColour(preset), owner);
    return chosen.isValid() ? EnvColourOf(chosen) : preset;
}

}  // namespace

// The prompt is kept by reference and used by the save page, so it must outlive the dialog.
dlgSetEnv::dlgSetEnv(const std::filesystem::path& programFolder, std::vector<std::string> fontNames,
                     platform::Prompt& prompt, QWidget* parent)
    : QDialog(parent),
      programFolder_(programFolder),
      file_(programFolder / model::kEnvSettingsFileName),
      fontNames_(std::move(fontNames)),
      prompt_(prompt) {
    setObjectName("dlgSetEnv");
    setWindowTitle("環境設定");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The outer size is 624 by 404. The button row starts at y 366 and is 28 high, so it ends at
    // 394, inside the lower edge.
    setFixedSize(kEnvPageWidth + 24, kEnvPageHeight + 84);
    pickColour_ = [this](platform::Color preset) { return SystemColourDialog(preset, this); };
    // Sorting has to come before the font pages are built: a position found in fontNames_ is used
    // directly as a row of their lists. The set names are likewise needed before the room page
    // fills its box.
    std::sort(fontNames_.begin(), fontNames_.end());
    sets_ = ListHeyaZokuseiFiles(programFolder_);

    tabs_ = new QTabWidget(this);
    tabs_->setGeometry(8, 8, kEnvPageWidth + 8, kEnvPageHeight + 30);
    tabs_->addTab(MakeFontPage(0), "フォント(部屋)");
    tabs_->addTab(MakeFontPage(1), "フォント(文字)");
    tabs_->addTab(MakeGridPage(), "グリッド");
    tabs_->addTab(MakeTateguPage(), "建具");
    tabs_->addTab(MakeKaidanPage(), "階段");
    tabs_->addTab(MakeSunpouPage(), "寸法線");
    tabs_->addTab(MakeRoomPage(), "部屋属性");
    tabs_->addTab(MakeSavePage(), "保存");

    const int buttonsY = kEnvPageHeight + 46;
    reset_ = new QPushButton("規定値に戻す", this);
    reset_->setGeometry(8, buttonsY, 110, 28);
    ok_ = new QPushButton("ＯＫ", this);
    ok_->setGeometry(width() - 200, buttonsY, 92, 28);
    ok_->setDefault(true);
    cancelButton_ = new QPushButton("キャンセル", this);
    cancelButton_->setGeometry(width() - 100, buttonsY, 92, 28);
    connect(reset_, &QPushButton::clicked, this, [this] { Reset(); });
    connect(ok_, &QPushButton::clicked, this, [this] { Ok(); });
    // The flag is set as well as rejecting, because RunEnvironmentDialog asks Cancel() and ignores
    // the result of exec().
    connect(cancelButton_, &QPushButton::clicked, this, [this] {
        cancel_ = true;
        reject();
    });

    if (const QScreen* screen = this->screen())
        move((screen->geometry().width() - width()) / 2, (screen->geometry().height() - height()) / 2);
    LoadEnvControls();
    // These three are drawn explicitly because ShowControls does not do it. Setting an already
    // cleared box to cleared sends no toggled signal, so the door and stair pictures could
    // otherwise stay blank.
    DrawGridPreview();
    DrawTateguPreview();
    DrawKaidanPreview();
    // Tabs count from 0, so the dialog opens on the seventh page, the room attributes.
    tabs_->setCurrentIndex(6);
}

// Without autoFillBackground the palette colour set by SetEnvSwatch would not be painted. Starting
// at 0 gives the property a value before anything is loaded.
QLabel* dlgSetEnv::Swatch(QWidget* page, int x, int y) {
    auto* swatch = new QLabel(page);
    swatch->setGeometry(x, y, 44, 20);
    swatch->setFrameShape(QFrame::Box);
    swatch->setAutoFillBackground(true);
    SetEnvSwatch(swatch, 0);
    return swatch;
}

// The button is 26 high against the swatch's 20, so starting 3 pixels higher centres both on the
// same line. The picker is looked up at the time of the click, and an empty result changes
// nothing. The after callback may be empty; it runs once the swatch holds the new colour, so a
// redraw sees it.
QPushButton* dlgSetEnv::PickButton(QWidget* page, int x, int y, QLabel* swatch, std::function<void()> after) {
    auto* button = new QPushButton("参照", page);
    button->setGeometry(x, y - 3, 52, 26);
    connect(button, &QPushButton::clicked, this, [this, swatch, after = std::move(after)] {
        const std::optional<platform::Color> chosen = pickColour_(EnvSwatchColour(swatch));
        if (!chosen) return;
        SetEnvSwatch(swatch, *chosen);
        if (after) after();
    });
    return button;
}

// Index 0 is the room font and 1 the text font. The controls are stored in fonts_[index], and the
// handlers capture the index to find them again. The page has no parent here; addTab gives it one.
QWidget* dlgSetEnv::MakeFontPage(int index) {
    auto* page = new QWidget;
    FontPage& f = fonts_[static_cast<size_t>(index)];
    EnvCaption(page, "フォント名(&F)", 10, 8);
    f.faceLabel = new QLabel(page);
    f.faceLabel->setGeometry(10, 26, 180, 20);
    f.faceLabel->setFrameShape(QFrame::Panel);
    f.faceLabel->setFrameShadow(QFrame::Sunken);
    f.fontList = new QListWidget(page);
    f.fontList->setGeometry(10, 48, 180, 130);
    for (const std::string& name : fontNames_) f.fontList->addItem(QString::fromStdString(name));
    EnvCaption(page, "スタイル(&Y)", 200, 8);
    f.styleLabel = new QLabel(page);
    f.styleLabel->setGeometry(200, 26, 110, 20);
    f.styleLabel->setFrameShape(QFrame::Panel);
    f.styleLabel->setFrameShadow(QFrame::Sunken);
    f.styleList = new QListWidget(page);
    f.styleList->setGeometry(200, 48, 110, 80);
    for (std::string_view style : kEnvFontStyles)
        f.styleList->addItem(QString::fromUtf8(style.data(), style.size()));
    EnvCaption(page, "サイズ(&S)", 320, 8);
    f.sizeBox = new QLineEdit(page);
    f.sizeBox->setGeometry(320, 26, 60, 20);
    f.sizeList = new QListWidget(page);
    f.sizeList->setGeometry(320, 48, 60, 130);
    for (std::string_view size : kEnvFontSizes)
        f.sizeList->addItem(QString::fromUtf8(size.data(), size.size()));
    QGroupBox* decoration = EnvFrame(page, "文字飾り", 10, 186, 180, 64);
    f.strike = new QCheckBox("取り消し線(&K)", decoration);
    f.strike->move(10, 20);
    // The user cannot change this box, but ShowFont still sets it from the room font's stored
    // value and FontOf reads it back, so the setting survives a save.
    f.strike->setEnabled(false);
    f.under = new QCheckBox("下線(&U)", decoration);
    f.under->move(10, 40);
    EnvCaption(page, "色(&C):", 200, 142);
    f.fore = Swatch(page, 250, 140);
    f.foreButton = PickButton(page, 300, 140, f.fore, [this, index] { DrawFontSample(index); });
    // Only the text font has a background colour. The room page leaves back null, and the code
    // that reads or sets it tests for that.
    if (index == 1) {
        EnvCaption(page, "背景色:", 200, 170);
        f.back = Swatch(page, 250, 168);
        f.backButton = PickButton(page, 300, 168, f.back, [this, index] { DrawFontSample(index); });
    }
    QGroupBox* sample = EnvFrame(page, "サンプル", 200, 196, 260, 112);
    f.sample = EnvPicture(sample, 8, 20, 244, 84);

    connect(f.fontList, &QListWidget::currentRowChanged, this, [this, index](int row) {
        FontPage& p = fonts_[static_cast<size_t>(index)];
        if (row >= 0) p.faceLabel->setText(p.fontList->item(row)->text());
        DrawFontSample(index);
    });
    connect(f.styleList, &QListWidget::currentRowChanged, this, [this, index](int row) {
        FontPage& p = fonts_[static_cast<size_t>(index)];
        if (row >= 0) p.styleLabel->setText(p.styleList->item(row)->text());
        DrawFontSample(index);
    });
    // There is no redraw here because changing the text of sizeBox triggers one through
    // textChanged. A size typed by hand takes that same path.
    connect(f.sizeList, &QListWidget::currentRowChanged, this, [this, index](int row) {
        FontPage& p = fonts_[static_cast<size_t>(index)];
        if (row >= 0) p.sizeBox->setText(p.sizeList->item(row)->text());
    });
    connect(f.sizeBox, &QLineEdit::textChanged, this, [this, index] { DrawFontSample(index); });
    connect(f.under, &QCheckBox::toggled, this, [this, index] { DrawFontSample(index); });
    connect(f.strike, &QCheckBox::toggled, this, [this, index] { DrawFontSample(index); });
    return page;
}

QWidget* dlgSetEnv::MakeGridPage() {
    auto* page = new QWidget;
    QGroupBox* image = EnvFrame(page, "グリッドイメージ", 10, 10, 120, 120);
    gridPicture_ = EnvPicture(image, 18, 24, 83, 83);
    // The row order fixes the meaning of grid_[0] to grid_[3]: line, dividing line, background,
    // centre. ShowControls and Controls use the same numbers, so reordering the captions alone
    // would swap colours.
    static constexpr std::array<const char*, 4> kGridRows = {"線:", "分割線:", "背景:", "中心:"};
    for (size_t row = 0; row < kGridRows.size(); ++row) {
        const int y = 24 + static_cast<int>(row) * 32;
        EnvCaption(page, kGridRows[row], 150, y + 2);
        grid_[row] = Swatch(page, 210, y);
        gridButtons_[row] = PickButton(page, 262, y, grid_[row], [this] { DrawGridPreview(); });
    }
    return page;
}

QWidget* dlgSetEnv::MakeTateguPage() {
    auto* page = new QWidget;
    tateguWhite_ = new QCheckBox("建具を白抜きで表示", page);
    tateguWhite_->move(10, 12);
    QGroupBox* preview = EnvFrame(page, "プレビュー", 10, 40, 240, 150);
    tateguPicture_ = EnvPicture(preview, 10, 22, 220, 118);
    connect(tateguWhite_, &QCheckBox::toggled, this, [this] { DrawTateguPreview(); });
    return page;
}

QWidget* dlgSetEnv::MakeKaidanPage() {
    auto* page = new QWidget;
    kaidanAllow_ = new QCheckBox("階段に矢印を描画する", page);
    kaidanAllow_->move(10, 12);
    QGroupBox* preview = EnvFrame(page, "プレビュー", 10, 40, 240, 150);
    kaidanPicture_ = EnvPicture(preview, 10, 22, 220, 118);
    connect(kaidanAllow_, &QCheckBox::toggled, this, [this] { DrawKaidanPreview(); });
    return page;
}

QWidget* dlgSetEnv::MakeSunpouPage() {
    auto* page = new QWidget;
    sunpouNoVal_ = new QCheckBox("寸法値を表示しない", page);
    sunpouNoVal_->move(10, 12);
    QGroupBox* patterns = EnvFrame(page, "描画パターン", 10, 40, 200, 260);
    sunpouGroup_ = new QButtonGroup(this);
    for (int style = 0; style < kEnvSunpouTypes; ++style) {
        auto* option = new QRadioButton(patterns);
        option->setIcon(QPixmap::fromImage(EndMarkImage(style)));
        option->setIconSize(QSize(60, 24));
        option->setGeometry(12, 22 + style * 33, 120, 30);
        // The style number serves as the button id, so EnvCheckedIn yields the value to store
        // without a table.
        sunpouGroup_->addButton(option, style);
        sunpouTypes_[static_cast<size_t>(style)] = option;
    }
    QGroupBox* preview = EnvFrame(page, "プレビュー", 220, 40, 240, 110);
    sunpouPicture_ = EnvPicture(preview, 10, 22, 220, 78);
    // Moving from one style to another toggles two buttons; reacting only to the one going on
    // draws the preview once.
    connect(sunpouGroup_, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on) DrawSunpouPreview();
    });
    connect(sunpouNoVal_, &QCheckBox::toggled, this, [this] { DrawSunpouPreview(); });
    return page;
}

QWidget* dlgSetEnv::MakeRoomPage() {
    auto* page = new QWidget;
    EnvCaption(page, "表示スタイル:", 10, 14);
    setList_ = new QComboBox(page);
    setList_->setGeometry(100, 10, 170, 24);
    for (const std::string& name : sets_) setList_->addItem(QString::fromStdString(name));
    // Builds one exclusive set of radio buttons, with ids and array slots following the order of
    // the texts from 0. The buttons share the page as parent, so each set needs its own group.
    // With across set, x 100 and step 90 put the buttons at x 100 and 190; otherwise the step runs
    // downwards.
    const auto options = [this, page](QButtonGroup*& group, auto& buttons,
                                      std::initializer_list<const char*> texts, int x, int y, int step,
                                      bool across) {
        group = new QButtonGroup(this);
        int i = 0;
        for (const char* text : texts) {
            auto* option = new QRadioButton(text, page);
            option->move(across ? x + i * step : x, across ? y : y + i * step);
            group->addButton(option, i);
            buttons[static_cast<size_t>(i)] = option;
            ++i;
        }
    };
    options(byougaGroup_, byouga_, {"リアルに表現", "カラーで描画", "白黒で描画"}, 10, 46, 24, false);
    yukamoyou_ = new QCheckBox("床の模様", page);
    yukamoyou_->move(10, 122);
    tatamimoyou_ = new QCheckBox("畳", page);
    tatamimoyou_->move(100, 122);
    EnvCaption(page, "サイズ:", 10, 156);
    options(sizeGroup_, roomNameSize_, {"サイズ固定", "自動変更"}, 100, 154, 90, true);
    EnvCaption(page, "大きさの単位:", 10, 186);
    options(jouGroup_, jou_, {"帖", "畳"}, 100, 184, 60, true);
    roomLabel_ = new QCheckBox("ラベル表示", page);
    roomLabel_->move(10, 220);
    roomLabelWaku_ = new QCheckBox("枠付き", page);
    roomLabelWaku_->move(30, 246);
    roomLabelCaption_ = EnvCaption(page, "背景色:", 110, 248);
    roomLabelColour_ = Swatch(page, 170, 246);
    // No callback is passed, since DrawRoomPreview does not use the label colour.
    roomLabelButton_ = PickButton(page, 222, 246, roomLabelColour_, {});
    roomPicture_ = EnvPicture(page, 290, 46, 170, 130);
    connect(byougaGroup_, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on) DrawRoomPreview();
    });
    // The clicked signal answers only the user, so states set by ShowControls cause no extra
    // drawing; it draws the preview itself at the end.
    connect(yukamoyou_, &QCheckBox::clicked, this, [this] { DrawRoomPreview(); });
    connect(tatamimoyou_, &QCheckBox::clicked, this, [this] { DrawRoomPreview(); });
    connect(roomLabel_, &QCheckBox::stateChanged, this, [this] { EnableLabelControls(); });
    return page;
}

QWidget* dlgSetEnv::MakeSavePage() {
    auto* page = new QWidget;
    QGroupBox* folder = EnvFrame(page, "物件フォルダ", 10, 10, 450, 64);
    bukken_ = new QLabel(folder);
    bukken_->setGeometry(10, 26, 360, 24);
    bukken_->setFrameShape(QFrame::Panel);
    bukken_->setFrameShadow(QFrame::Sunken);
    bukkenButton_ = new QPushButton("参照", folder);
    bukkenButton_->setGeometry(380, 24, 60, 28);
    QGroupBox* backup = EnvFrame(page, "バックアップ", 10, 86, 450, 84);
    backupAuto_ = new QCheckBox("自動バックアップ", backup);
    backupAuto_->move(10, 24);
    minutes_ = new QLineEdit(backup);
    minutes_->setGeometry(30, 50, 50, 22);
    EnvCaption(backup, "分ごとに行う", 88, 53);
    // The filter lets eventFilter see the field gain and lose focus, which is when the minutes are
    // remembered and checked.
    minutes_->installEventFilter(this);
    connect(bukkenButton_, &QPushButton::clicked, this, [this] {
        const std::string chosen = prompt_.ChooseFolder("", "");
        // An empty answer means that no folder was chosen, and the shown path stays.
        if (chosen.empty()) return;
        bukken_->setText(QString::fromStdString(chosen));
        bukken_->setToolTip(bukken_->text());
    });
    return page;
}

// The text is remembered on entry so that MinutesLeft can put it back. Events go on to the base
// class, so the field still handles its own focus changes.
bool dlgSetEnv::eventFilter(QObject* watched, QEvent* event) {
    if (watched == minutes_) {
        if (event->type() == QEvent::FocusIn) minutesKept_ = minutes_->text().toStdString();
        if (event->type() == QEvent::FocusOut) MinutesLeft();
    }
    return QDialog::eventFilter(watched, event);
}

// The text of the check result has two roles: the warning to show when the entry is refused, and
// the form to put in the field when it is accepted. If the field held 10 on entry and the new text
// is refused, 10 returns.
void dlgSetEnv::MinutesLeft() {
    const MinutesCheck check = CheckBackupMinutes(minutes_->text().toStdString());
    if (!check.accepted) {
        prompt_.Message(check.text, platform::PromptIcon::Warning);
        minutes_->setText(QString::fromStdString(minutesKept_));
        return;
    }
    minutes_->setText(QString::fromStdString(check.text));
    minutesKept_ = check.text;
}

// Selecting rows fires the handlers, which write the face and size texts, so the stored texts are
// set after the selections and have the last word. A size missing from the list thus stays in the
// box. The closing draw covers the case where no control changed and no signal came.
void dlgSetEnv::ShowFont(int page, const EnvFontControls& font) {
    FontPage& f = fonts_[static_cast<size_t>(page)];
    SetEnvSwatch(f.fore, font.fore);
    if (f.back != nullptr) SetEnvSwatch(f.back, font.back);
    SelectEnvRow(f.fontList, SelectListText(fontNames_, font.face));
    // A face that is not installed stays in the label, and is written back as it stands.
    f.faceLabel->setText(QString::fromStdString(font.face));
    SelectEnvRow(f.styleList, font.style);
    std::vector<std::string> sizes(kEnvFontSizes.begin(), kEnvFontSizes.end());
    SelectEnvRow(f.sizeList, SelectListText(sizes, font.size));
    f.sizeBox->setText(QString::fromStdString(font.size));
    f.strike->setChecked(page == 0 && font.strike);
    f.under->setChecked(font.under);
    DrawFontSample(page);
}

// Whoever adds a setting must extend both this method and Controls, or the value is lost on
// saving. The grid, door and stair previews are left to the caller.
void dlgSetEnv::ShowControls(const EnvControls& c) {
    ShowFont(0, c.room);
    ShowFont(1, c.text);
    SetEnvSwatch(grid_[0], c.gridLine);
    SetEnvSwatch(grid_[1], c.gridDiv);
    SetEnvSwatch(grid_[2], c.canvasBack);
    SetEnvSwatch(grid_[3], c.gridCenter);
    tateguWhite_->setChecked(c.tateguWhite);
    kaidanAllow_->setChecked(c.kaidanAllow);
    sunpouNoVal_->setChecked(c.sunpouNoVal);
    ChooseEnvOption(sunpouGroup_, c.sunpouType);
    // Kept so that Controls can return the stored set name when the box has no matching entry.
    storedSet_ = c.heyaZokusei;
    setList_->setCurrentIndex(SelectListText(sets_, c.heyaZokusei));
    ChooseEnvOption(byougaGroup_, c.byougaType);
    ChooseEnvOption(sizeGroup_, c.roomNameSize);
    ChooseEnvOption(jouGroup_, c.jou);
    SetEnvCheckState(roomLabel_, c.roomLabel);
    SetEnvCheckState(roomLabelWaku_, c.roomLabelWaku);
    SetEnvSwatch(roomLabelColour_, c.roomLabelColor);
    SetEnvCheckState(yukamoyou_, c.yukamoyou);
    SetEnvCheckState(tatamimoyou_, c.tatamimoyou);
    bukken_->setText(QString::fromStdString(c.bukkenPath));
    backupAuto_->setChecked(c.backupAuto);
    minutes_->setText(QString::fromStdString(c.backupMinutes));
    minutesKept_ = c.backupMinutes;
    // Drawn explicitly because setting an option that is already chosen, or choosing none, sends
    // no signal that would redraw.
    DrawSunpouPreview();
    DrawRoomPreview();
    EnableLabelControls();
}

void dlgSetEnv::LoadEnvControls() {
    // The shell:: prefix is needed: inside the class the plain name finds this method, not the
    // free function that reads the file.
    ShowControls(shell::LoadEnvControls(file_, programFolder_));
}

// The face comes from the label and not from the list, so a font without a row is kept. A style
// list without a current row gives -1, which is raised to style 0.
EnvFontControls dlgSetEnv::FontOf(int page) const {
    const FontPage& f = fonts_[static_cast<size_t>(page)];
    EnvFontControls font;
    font.face = f.faceLabel->text().toStdString();
    font.style = static_cast<int16_t>(std::max(0, f.styleList->currentRow()));
    font.size = f.sizeBox->text().toStdString();
    font.strike = f.strike->isChecked();
    font.under = f.under->isChecked();
    font.fore = EnvSwatchColour(f.fore);
    if (f.back != nullptr) font.back = EnvSwatchColour(f.back);
    return font;
}

EnvControls dlgSetEnv::Controls() const {
    EnvControls c;
    c.room = FontOf(0);
    c.text = FontOf(1);
    c.gridLine = EnvSwatchColour(grid_[0]);
    c.gridDiv = EnvSwatchColour(grid_[1]);
    c.canvasBack = EnvSwatchColour(grid_[2]);
    c.gridCenter = EnvSwatchColour(grid_[3]);
    c.tateguWhite = tateguWhite_->isChecked();
    c.kaidanAllow = kaidanAllow_->isChecked();
    c.sunpouNoVal = sunpouNoVal_->isChecked();
    c.sunpouType = EnvCheckedIn(sunpouGroup_);
    // A stored set that the folder no longer holds is kept, not replaced by nothing.
    c.heyaZokusei = setList_->currentIndex() >= 0 ? setList_->currentText().toStdString() : storedSet_;
    c.byougaType = EnvCheckedIn(byougaGroup_);
    c.yukamoyou = EnvCheckState(yukamoyou_);
    c.tatamimoyou = EnvCheckState(tatamimoyou_);
    c.roomNameSize = EnvCheckedIn(sizeGroup_);
    c.jou = EnvCheckedIn(jouGroup_);
    c.roomLabel = EnvCheckState(roomLabel_);
    c.roomLabelWaku = EnvCheckState(roomLabelWaku_);
    c.roomLabelColor = EnvSwatchColour(roomLabelColour_);
    c.bukkenPath = bukken_->text().toStdString();
    c.backupAuto = backupAuto_->isChecked();
    c.backupMinutes = minutes_->text().toStdString();
    return c;
}

// Returns early while the sample, or the text page's background swatch, does not exist yet. The
// room sample is drawn without a background colour, as FontOf leaves that field at its default
// there.
void dlgSetEnv::DrawFontSample(int page) {
    const FontPage& f = fonts_[static_cast<size_t>(page)];
    if (f.sample == nullptr || (page == 1 && f.back == nullptr)) return;
    ShowEnvImage(f.sample, FontSampleImage(f.sample->size() - QSize(2, 2), FontOf(page), page == 1));
}

// Controls reads all pages, so this may run only once they are all built and not from within a
// Make method.
void dlgSetEnv::DrawGridPreview() {
    ShowEnvImage(gridPicture_, GridPreviewImage(gridPicture_->size() - QSize(2, 2), Controls()));
}

void dlgSetEnv::DrawTateguPreview() {
    ShowEnvImage(tateguPicture_,
                 TateguPreviewImage(tateguPicture_->size() - QSize(2, 2), tateguWhite_->isChecked()));
}

void dlgSetEnv::DrawKaidanPreview() {
    ShowEnvImage(kaidanPicture_,
                 KaidanPreviewImage(kaidanPicture_->size() - QSize(2, 2), kaidanAllow_->isChecked()));
}

void dlgSetEnv::DrawSunpouPreview() {
    ShowEnvImage(sunpouPicture_, SunpouPreviewImage(sunpouPicture_->size() - QSize(2, 2),
                                                    EnvCheckedIn(sunpouGroup_), sunpouNoVal_->isChecked()));
}

// A greyed pattern box counts as ticked here, though it is saved as 2.
void dlgSetEnv::DrawRoomPreview() {
    ShowEnvImage(roomPicture_,
                 RoomPreviewImage(roomPicture_->size() - QSize(2, 2), programFolder_,
                                  EnvCheckedIn(byougaGroup_), yukamoyou_->checkState() != Qt::Unchecked,
                                  tatamimoyou_->checkState() != Qt::Unchecked));
}

// A greyed label box also enables the dependent controls. Disabling them keeps their values, which
// Controls still reads and saves.
void dlgSetEnv::EnableLabelControls() {
    const bool on = roomLabel_->checkState() != Qt::Unchecked;
    for (QWidget* w : std::initializer_list<QWidget*>{roomLabelWaku_, roomLabelCaption_, roomLabelButton_})
        w->setEnabled(on);
}

// Nothing is written yet. The flag makes Ok clear the stored sections first, and it stays set even
// if the user then edits the defaults.
void dlgSetEnv::Reset() {
    clearOnOk_ = true;
    ShowControls(DefaultEnvControls(programFolder_));
    DrawGridPreview();
    DrawTateguPreview();
    DrawKaidanPreview();
}

// Clearing comes before saving, since the other order would wipe the new values. If clearing
// fails, the save is skipped. Without a reset, saving relies on a default-made Status counting as
// success. A failure is logged, and the dialog closes as accepted all the same.
void dlgSetEnv::Ok() {
    platform::Status written;
    if (clearOnOk_) written = ClearEnvSections(file_);
    if (written) written = SaveEnvControls(file_, Controls());
    if (!written) platform::LogRefusal(LogCategory(), "environment settings", written.error());
    cancel_ = false;
    accept();
}

// Blocks until the dialog closes. True means that it was not cancelled, not that the file was
// written, because Ok only logs a failed save.
bool RunEnvironmentDialog(const std::filesystem::path& programFolder, std::vector<std::string> fontNames,
                          platform::Prompt& prompt, QWidget* parent) {
    dlgSetEnv dialog(programFolder, std::move(fontNames), prompt, parent);
    dialog.exec();
    return !dialog.Cancel();
}

}  // namespace shell
