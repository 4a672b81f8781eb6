// The palette's controls, its loading, activation and lock, and the members that set or read them.
#include "elements/fittings/forms/tategu_select_form.h"

#include <QAction>
#include <QActionGroup>
#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <array>
#include <cmath>
#include <utility>

#include "model/records/tategu_code.h"
#include "platform/forms/canvas_widget.h"
#include "platform/forms/palette_background.h"
#include "platform/forms/ribbon_button.h"
#include "platform/numbers.h"

namespace fittings {
namespace {

// Both sizes are the twips divided by 15: 2940 / 15 = 196.
constexpr int kPaletteWidthPx = 196;   // 2940 twips
constexpr int kPaletteHeightPx = 438;  // 6570 twips
constexpr int kCategoryHeightPx = 16;
const QColor kPaletteBack(0x49, 0x66, 0xA6);

// The key doubles as the object name, by which OptionAction and Toolbar4Triggered find the button
// again. Without a group a button toggles independently of the others.
QAction* AddButton(QToolBar* bar, QActionGroup* group, const QString& key) {
    QAction* a = bar->addAction(key);
    a->setObjectName(key);
    a->setCheckable(true);
    if (group) group->addAction(a);
    return a;
}

QComboBox* NewBox(QWidget* parent, const char* name) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(true);
    // Text the user types stays in the edit field and is not added to the list on Enter.
    box->setInsertPolicy(QComboBox::NoInsert);
    return box;
}

QFrame* Separator(QWidget* parent, const char* name) {
    auto* line = new QFrame(parent);
    line->setObjectName(name);
    line->setFrameShape(QFrame::HLine);
    return line;
}

}  // namespace

// The painters take the wall from the settings_ member, since the parameter has been moved from by
// then. The panel is built before the face, which puts some ribbons on it, and Load comes last
// because it presses and fills the controls of both.
TateguSelectForm::TateguSelectForm(TateguEditorLink& editor, TateguCatalogue& catalogue,
                                   TateguPaletteSettings settings, QWidget* parent)
    : QWidget(parent),
      editor_(editor),
      catalogue_(catalogue),
      settings_(std::move(settings)),
      painters_(noPainters_, settings_.wall) {
    setObjectName("TateguSelectForm");
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setAutoFillBackground(true);
    QPalette back = palette();
    back.setColor(QPalette::Window, kPaletteBack);
    setPalette(back);
    resize(kPaletteWidthPx, kPaletteHeightPx);
    BuildPanel();
    BuildFace();
    Load();
}

TateguSelectForm::~TateguSelectForm() = default;

// The panel stays hidden, yet its buttons and boxes hold the palette's state: the face's picture
// list presses them, and KindId and the getters read them.
void TateguSelectForm::BuildPanel() {
    panel_ = new QWidget(this);
    panel_->setObjectName("SSPanel1");
    panel_->hide();
    auto* column = new QVBoxLayout(panel_);
    typeBar_ = new QToolBar("Toolbar1", panel_);
    leafBar_ = new QToolBar("Toolbar2", panel_);
    materialBar_ = new QToolBar("Toolbar3", panel_);
    optionBar_ = new QToolBar("Toolbar4", panel_);
    for (QToolBar* bar : {typeBar_, leafBar_, materialBar_, optionBar_}) {
        bar->setObjectName(bar->windowTitle());
        column->addWidget(bar);
    }
    typeGroup_ = new QActionGroup(this);
    leafGroup_ = new QActionGroup(this);
    materialGroup_ = new QActionGroup(this);
    // Optional exclusion lets a group have no button pressed, a state GetMaisu reports as none.
    for (QActionGroup* g : {typeGroup_, leafGroup_, materialGroup_})
        g->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (size_t t = 0; t < typeButtons_.size(); ++t) {
        const std::string_view key = TateguKinds()[t].key;
        typeButtons_[t] = AddButton(typeBar_, typeGroup_, QString::fromUtf8(key.data(), int(key.size())));
        // triggered fires on a user's press but not on setChecked, so code that presses a type
        // button must call ChooseType itself where the choice should take effect. The leaf and
        // material buttons work the same way.
        connect(typeButtons_[t], &QAction::triggered, this, [this, key] { ChooseType(key); });
    }
    for (size_t n = 0; n < leafButtons_.size(); ++n) {
        const std::string_view key = kLeafKeys[n];
        leafButtons_[n] = AddButton(leafBar_, leafGroup_, QString::fromUtf8(key.data(), int(key.size())));
        connect(leafButtons_[n], &QAction::triggered, this, [this, key] { ChooseLeaves(key); });
    }
    // Metal is index 0 and wood index 1 throughout; KindId, GetKinzoku and the material rules
    // depend on this order.
    materialButtons_ = {AddButton(materialBar_, materialGroup_, "kinzoku"),
                        AddButton(materialBar_, materialGroup_, "moku")};
    connect(materialButtons_[0], &QAction::triggered, this, [this] { ChooseMaterial("kinzoku"); });
    connect(materialButtons_[1], &QAction::triggered, this, [this] { ChooseMaterial("moku"); });
    for (const char* key : {"amado", "amido", "hisasi", "amadoType", "shutter", "kousi"}) {
        QAction* a = AddButton(optionBar_, nullptr, key);
        connect(a, &QAction::triggered, this, [this, a] { Toolbar4Triggered(a); });
    }

    widthBox_ = NewBox(panel_, "Combo2");
    heightBox_ = NewBox(panel_, "Combo1");
    headBox_ = NewBox(panel_, "Combo3");
    const std::array<std::pair<const char*, QComboBox*>, 3> boxes{
        {{"幅", widthBox_}, {"高さ", heightBox_}, {"取付高", headBox_}}};
    for (const auto& [label, box] : boxes) {
        auto* row = new QHBoxLayout;
        row->addWidget(new QLabel(QString::fromUtf8(label), panel_));
        row->addWidget(box);
        column->addLayout(row);
        // Keys and focus changes go to the box's inner line edit, so the filter has to watch that
        // and not the box.
        box->lineEdit()->installEventFilter(this);
    }
    // activated and textEdited report only what the user does, so filling the box or setting its
    // text from code does not run these handlers.
    connect(widthBox_, &QComboBox::activated, this, [this](int) { WidthClick(); });
    connect(widthBox_->lineEdit(), &QLineEdit::textEdited, this, [this](const QString&) { WidthChange(); });
    picture1_ = new QWidget(panel_);
    picture1_->setObjectName("Picture1");
    column->addWidget(picture1_);
}

// Lays out what the user sees: category ribbons, two option ribbons and the picture list. The
// other three option ribbons go on the hidden panel but take part in the same rules.
void TateguSelectForm::BuildFace() {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(2, 2, 2, 2);
    column->setSpacing(1);
    auto* categories = new QButtonGroup(this);
    categories->setExclusive(true);
    // A small gap follows each of these ribbons, which splits the eleven into 0-2, 3-4, 5, 6-8 and
    // 9-10.
    const int groupEnds[] = {2, 4, 5, 8};
    for (int i = 0; i < kTateguCategories; ++i) {
        auto* ribbon = new platform::RibbonButton(this);
        ribbon->setObjectName(QString("SSRibbon3_%1").arg(i));
        ribbon->setCheckable(true);
        ribbon->setFixedHeight(kCategoryHeightPx);
        const std::string_view caption = TateguCategories()[size_t(i)].name;
        ribbon->setText(QString::fromUtf8(caption.data(), int(caption.size())));
        categories->addButton(ribbon, i);
        categoryRibbons_[size_t(i)] = ribbon;
        // toggled also fires when code presses the ribbon, which Load relies on to build the first
        // list.
        connect(ribbon, &QAbstractButton::toggled, this, [this, i](bool on) { CategoryToggled(i, on); });
        connect(ribbon, &platform::RibbonButton::PointerMoved, this,
                [this, ribbon] { platform::HighlightPaletteButton(*this, ribbon); });
        column->addWidget(ribbon);
        for (int end : groupEnds)
            if (i == end) column->addSpacing(4);
    }
    column->addWidget(Separator(this, "Line1_1"));
    auto* options = new QHBoxLayout;
    const char* tips[] = {"雨戸", "シャッター雨戸", "面格子", "庇", "網戸"};
    for (int i = 0; i < 5; ++i) {
        auto* ribbon = new platform::RibbonButton(i == 0 || i == 2 ? this : panel_);
        // The names form two series: ribbons 0 to 2 are SSRibbon1_0 to _2, while 3 and 4 become
        // SSRibbon2_0 and _1.
        ribbon->setObjectName(i < 3 ? QString("SSRibbon1_%1").arg(i) : QString("SSRibbon2_%1").arg(i - 3));
        ribbon->setCheckable(true);
        ribbon->setToolTip(QString::fromUtf8(tips[i]));
        ribbon->setText(QString::fromUtf8(tips[i]));
        optionRibbons_[size_t(i)] = ribbon;
        connect(ribbon, &QAbstractButton::toggled, this, [this, i](bool on) { OptionRibbonToggled(i, on); });
        if (i != 0 && i != 2) continue;
        options->addWidget(ribbon);
        connect(ribbon, &platform::RibbonButton::PointerMoved, this,
                [this, ribbon] { platform::HighlightPaletteButton(*this, ribbon); });
    }
    column->addLayout(options);
    separator2_ = Separator(this, "Line1_2");
    column->addWidget(separator2_);
    column->addStretch(1);
    // Placed by the palette's resize rule, outside the layout.
    picList_ = new platform::CanvasWidget(this);
    picList_->setObjectName("picList");
    picList_->installEventFilter(this);
    scroll_ = new QScrollBar(Qt::Vertical, picList_);
    scroll_->setObjectName("VScroll1");
    // SetScrollQuietly and SetupListScroll raise scrollLocked_ to move the bar without a redraw.
    connect(scroll_, &QScrollBar::valueChanged, this, [this](int) {
        if (!scrollLocked_) DrawPictureList();
    });
    // The order matters: LayoutList sets the canvas size and scale, SetupListScroll counts rows
    // from them, and the drawing uses that count.
    connect(picList_, &platform::CanvasWidget::Resized, this, [this] {
        LayoutList();
        SetupListScroll();
        DrawPictureList();
    });
}

// Brings the new controls in line with the editor's record, then builds the first category. That
// last step applies the category's picked entry, so loading can change the type and leaf count in
// the editor.
void TateguSelectForm::Load() {
    FillTopHeightList();
    const int16_t type = editor_.CurTategu().Type;
    if (type >= 0 && type < kTateguTypes) {
        typeButtons_[size_t(type)]->setChecked(true);
        // Needed besides the press above, since setChecked does not run the choice.
        ChooseType(TateguKinds()[size_t(type)].key);
    } else {
        ChooseType({});
    }
    RefreshSizeLists(editor_.CurTategu().Type);
    heightTable_ = {600, 900, 1200, 1500, 1800, 2000, 2100, 2200};
    SetTakasaCombo();
    materialBar_->hide();
    optionRibbons_[3]->hide();
    optionRibbons_[4]->hide();
    // The row count is measured in the canvas's twips, so the scale must be set before
    // SetupListScroll.
    LayoutList();
    SetupListScroll();
    // Pressing a ribbon that is already down fires no signal, so in that case the handler is
    // called directly; otherwise the press itself calls it.
    if (categoryRibbons_[0]->isChecked())
        CategoryToggled(0, true);
    else
        categoryRibbons_[0]->setChecked(true);
    if (!settings_.programFolder.empty())
        platform::PaintPaletteBack(*this, settings_.programFolder, settings_.modePaletteHeight);
}

// Only presses the buttons that match the record. No Choose method runs, so coming back to the
// palette does not reset the fitting's options or sizes.
void TateguSelectForm::Activate() {
    const model::TateguRecord& cur = editor_.CurTategu();
    if (cur.Type >= 0 && cur.Type < kTateguTypes) typeButtons_[size_t(cur.Type)]->setChecked(true);
    if (cur.Maisu >= 1 && cur.Maisu <= 8) leafButtons_[size_t(cur.Maisu - 1)]->setChecked(true);
}

void TateguSelectForm::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange) {
        if (isActiveWindow())
            Activate();
        else
            platform::HighlightPaletteButton(*this, this);
    }
    QWidget::changeEvent(event);
}

// Takes over input meant for the boxes and the list. Returning true stops an event here; the rest
// goes on to the base class.
bool TateguSelectForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == widthBox_->lineEdit() && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // A key that WidthKey refuses is swallowed and never reaches the width text.
        return !WidthKey(key->key(), key->text());
    }
    // Does not return, because the line edit still needs its own focus handling.
    if (event->type() == QEvent::FocusOut) {
        if (watched == heightBox_->lineEdit()) HeightLostFocus();
        if (watched == headBox_->lineEdit()) HeadHeightLostFocus();
    }
    if (watched == picList_ && event->type() == QEvent::MouseButtonPress) {
        auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::LeftButton) {
            // ClickList counts in the canvas's twips, while the mouse position is in pixels. Other
            // buttons do nothing, but their presses are still consumed below.
            ClickList(picList_->Canvas().ScaleY(press->position().y(), platform::ScaleUnits::Pixels,
                                                platform::ScaleUnits::Twips));
        }
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// ---- Members ----

std::optional<int16_t> TateguSelectForm::GetMaisu() const {
    // The first pressed button counts, and its index plus one is the number of leaves.
    for (size_t n = 0; n < leafButtons_.size(); ++n)
        if (leafButtons_[n]->isChecked()) return static_cast<int16_t>(n + 1);
    return std::nullopt;
}

// Metal exists for this count if the catalogue has a row for the kind. A catalogue that cannot be
// read gives false as well, just like a missing row.
bool TateguSelectForm::IsKinzoku(int16_t type, int16_t leaves) {
    return catalogue_
        .GetTateguListItem(model::MakeTateguSyubetuID(type, model::TateguMaterial::Metal, leaves))
        .has_value();
}

bool TateguSelectForm::IsMoku(int16_t type, int16_t leaves) {
    return catalogue_
        .GetTateguListItem(model::MakeTateguSyubetuID(type, model::TateguMaterial::Wooden, leaves))
        .has_value();
}

void TateguSelectForm::buttonState(QToolBar* toolbar, bool enabled) {
    // The actions are set one by one besides the bar because the rules test and change each
    // button's own enabled state, as LeafFallBack does.
    for (QAction* a : toolbar->actions()) a->setEnabled(enabled);
    toolbar->setEnabled(enabled);
}

void TateguSelectForm::ClearTateguView() {
    picture1_->update();
}

// Covers the type, leaf and material bars and two of the option buttons; the option ribbons are
// not touched. It also sets the size lock to the same state, so a caller wanting a different one
// must call LockSize afterwards.
void TateguSelectForm::LockPanel(bool locked) {
    for (QToolBar* bar : {typeBar_, leafBar_, materialBar_}) buttonState(bar, !locked);
    OptionAction("amado")->setEnabled(!locked);
    OptionAction("amido")->setEnabled(!locked);
    if (locked) ClearTateguView();
    LockSize(locked);
}

// Presses the button without running ChooseType, so the editor's record stays as it is; a type out
// of range is ignored.
void TateguSelectForm::SetTateguButton(int16_t type) {
    if (type >= 0 && type < kTateguTypes) typeButtons_[size_t(type)]->setChecked(true);
}

void TateguSelectForm::SetTateguMaisu(int16_t leaves) {
    if (leaves >= 1 && leaves <= 8) leafButtons_[size_t(leaves - 1)]->setChecked(true);
    // Runs for any count, even one without a button.
    SetWidthOfMaisu(leaves);
}

void TateguSelectForm::SetTateguWidth(int16_t width) {
    SetWidthText(std::to_string(width));
}

// 1 for metal and 0 otherwise, which includes the case of no material pressed.
int16_t TateguSelectForm::GetKinzoku() const {
    return materialButtons_[0]->isChecked() ? 1 : 0;
}

bool TateguSelectForm::GetAmido() const {
    return optionRibbons_[4]->isChecked();
}

// The shutter type is a form of the same option, so either ribbon answers yes.
bool TateguSelectForm::GetAmado() const {
    return optionRibbons_[0]->isChecked() || optionRibbons_[1]->isChecked();
}

bool TateguSelectForm::GetHisashi() const {
    return optionRibbons_[3]->isChecked();
}

bool TateguSelectForm::GetKousi() const {
    return optionRibbons_[2]->isChecked();
}

// Goes through SetRibbon, so a change also reaches the editor's flags; the other option setters
// that use it do the same.
void TateguSelectForm::SetAmido(bool state) {
    SetRibbon(4, state);
}

void TateguSelectForm::SetAmado(bool state, bool shutterType) {
    SetRibbon(0, state);
    // The shutter ribbon is pressed only along with the option itself: a shutter type without it
    // leaves both released.
    SetRibbon(1, state && shutterType);
}

void TateguSelectForm::SetHisashi(bool state) {
    // The toolbar button is pressed only for show, as setChecked does not fire triggered; the
    // ribbon carries the change to the editor.
    OptionAction("hisasi")->setChecked(state);
    SetRibbon(3, state);
}

// Presses the button only. The editor's material is set by ChooseMaterial, which this does not
// call.
void TateguSelectForm::SetKinzoku(bool metal) {
    materialButtons_[metal ? 0 : 1]->setChecked(true);
}

void TateguSelectForm::SetKousi(bool state) {
    SetRibbon(2, state);
}

void TateguSelectForm::ReLoad() {
    DrawPictureList();
}

// Finds the button by the object name AddButton gave it. An unknown key gives null, and LockPanel
// and SetHisashi use the result unchecked, so their keys must stay in BuildPanel's list.
QAction* TateguSelectForm::OptionAction(std::string_view key) const {
    for (QAction* a : optionBar_->actions())
        if (a->objectName().toStdString() == key) return a;
    return nullptr;
}

}  // namespace fittings
