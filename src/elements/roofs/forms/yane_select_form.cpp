/*
 * Runs the roof input window: a toolbar chooses the mode, the mode chooses one of seven panels,
 * and the getters hand the typed values to the editor. A click first runs its command through the
 * host and then lays out the panels, so a change mode set by that command is already taken into
 * account. Height, slope and the level-soffit box exist twice, on panel 5 for eaves and on panel 6
 * for a roof face; OnChangePanel decides which set is read or written. An event filter shared by
 * the boxes limits the keys and reports finished sizes to the host.
 */
#include "elements/roofs/forms/yane_select_form.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPen>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "elements/roofs/command_keys.h"
#include "elements/roofs/forms/palette_keys.h"
#include "platform/forms/form_font.h"
#include "platform/numbers.h"
#include "platform/qt_string.h"

namespace roofs {
namespace {

// Design sizes in twips at 15 twips per pixel.
constexpr int kYaneTwipsPerPixel = 15;
// Width and height by panel number. Panel 0, for instance, becomes 3480 / 15 = 232 by 630 / 15 =
// 42 pixels.
constexpr std::array<std::pair<int, int>, 7> kYanePanelTwips{
    {{3480, 630}, {3480, 1800}, {3465, 810}, {3480, 1500}, {3480, 1500}, {3480, 1695}, {3480, 1470}}};
constexpr int kYanePreviewWidth = 1500 / kYaneTwipsPerPixel;
constexpr int kYanePreviewHeight = 1365 / kYaneTwipsPerPixel;
// Added to the floor's eaves level for the suggested chimney height: a level of 2800 suggests
// 4300.
constexpr int kYaneChimneyAbove = 1500;

// The key serves as the action's object name and as the mode text. A button that is not checkable
// only starts something and never becomes the mode.
struct YaneButton {
    std::string_view key;
    const char* tip;
    bool checkable;
};
constexpr std::array<YaneButton, 12> kYaneButtons{{{keys::kSelectMode, "選択", true},
                                                   {keys::kPolygonMode, "多角", true},
                                                   {keys::kBoxMode, "矩形", true},
                                                   {keys::kDoumaMode, "ドーマ", true},
                                                   {keys::kEntotu, "煙突", true},
                                                   {keys::kMado, "天窓", true},
                                                   {keys::kTumaMode, "妻設定", true},
                                                   {keys::kNokiBoxMode, "軒矩形", true},
                                                   {keys::kNokiPolygonMode, "軒多角", true},
                                                   {keys::kYaneOneMode, "屋根面", true},
                                                   {keys::kYosemuneMode, "自動屋根伏せ", false},
                                                   {keys::kKirizumaMode, "自動切妻", false}}};

// Whole numbers without a point, others as the shortest plain decimal; never by the locale.
QString YaneNumberText(double v) {
    // The bound keeps the cast within the range of long long. 4.0 gives "4" and 4.5 gives "4.5";
    // infinity and NaN fail the test and take the second line.
    if (v == std::floor(v) && std::fabs(v) < 1e15) return QString::number(static_cast<long long>(v));
    return QString::number(v, 'g', 15);
}

// Groups the boxes by how they treat keys and focus: text1_, then text2_ and text3_, then the
// hidden text4_, and text5_ for the rest.
enum class YaneKeyRule { Dormer, Pair, Slope, Eaves };

QLineEdit* YaneBox(QWidget* parent, const QString& text) {
    auto* box = new QLineEdit(text, parent);
    box->setFixedWidth(70);
    return box;
}

}  // namespace

// Creates the panels hidden and fills the boxes only at the end, since the loading steps write to
// boxes of several panels. defaultKeraba belongs to the caller and may be changed here.
YaneSelectForm::YaneSelectForm(YaneFormHost host, YaneFormStart start, int32_t& defaultKeraba,
                               QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), host_(std::move(host)) {
    setWindowTitle("屋根");
    setFont(platform::FormFont("Arial", 6));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    toolbar1_ = new QToolBar(this);
    auto* group = new QActionGroup(this);
    // Clicking the checked button releases it, so there can be no mode at all; GetMode is then
    // empty and LayoutPanels leaves the panel as it was.
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (const YaneButton& b : kYaneButtons) {
        QAction* a = toolbar1_->addAction(QString::fromUtf8(b.tip));
        a->setObjectName(platform::ToQString(b.key));
        a->setToolTip(QString::fromUtf8(b.tip));
        a->setCheckable(b.checkable);
        // Buttons outside the group leave the checked mode alone when clicked.
        if (b.checkable) group->addAction(a);
        const std::string key(b.key);
        // Qt sends triggered for a user's click but not for setChecked, so checking a button from
        // code runs no command.
        connect(a, &QAction::triggered, this, [this, key] { Clicked(key); });
    }
    layout->addWidget(toolbar1_);

    for (size_t p = 0; p < panels_.size(); ++p) {
        panels_[p] = new QFrame(this);
        panels_[p]->setFrameShape(QFrame::Panel);
        panels_[p]->setFixedSize(kYanePanelTwips[p].first / kYaneTwipsPerPixel,
                                 kYanePanelTwips[p].second / kYaneTwipsPerPixel);
        panels_[p]->hide();
        layout->addWidget(panels_[p]);
    }
    // 0: eaves from the outline.
    command1_ = new QPushButton("外周を軒に設定", panels_[0]);
    // run is called without a test, here and below, so the host must supply it. curKai, nokiLevel
    // and beep are tested first and may be empty.
    connect(command1_, &QPushButton::clicked, this, [this] { host_.run(keys::kCmdAutoNokiToNoki); });
    (new QVBoxLayout(panels_[0]))->addWidget(command1_);
    // 1: dormer.
    auto* g1 = new QGridLayout(panels_[1]);
    picture_ = new QLabel(panels_[1]);
    picture_->setFixedSize(kYanePreviewWidth, kYanePreviewHeight);
    g1->addWidget(picture_, 0, 0, 3, 1);
    const std::array<const char*, 3> doumaLabels{"勾配", "Ｈ", "W"};
    const std::array<const char*, 3> doumaValues{"4", "910", "1820"};
    // The index order of slope, height and width is also the order in which Enter moves through
    // the boxes.
    for (size_t i = 0; i < 3; ++i) {
        g1->addWidget(new QLabel(QString::fromUtf8(doumaLabels[i]), panels_[1]), static_cast<int>(i), 1);
        text1_[i] = YaneBox(panels_[1], doumaValues[i]);
        g1->addWidget(text1_[i], static_cast<int>(i), 2);
    }
    // 2: verge edge.
    auto* g2 = new QGridLayout(panels_[2]);
    g2->addWidget(new QLabel("ケラバの出", panels_[2]), 0, 0);
    // 3, 4: chimney and skylight.
    auto* g3 = new QGridLayout(panels_[3]);
    g3->addWidget(new QLabel("ｻｲｽﾞ", panels_[3]), 0, 0);
    text2_[0] = YaneBox(panels_[3], "600");
    g3->addWidget(text2_[0], 0, 1);
    g3->addWidget(new QLabel("高さ", panels_[3]), 1, 0);
    text2_[1] = YaneBox(panels_[3], "");
    g3->addWidget(text2_[1], 1, 1);
    auto* g4 = new QGridLayout(panels_[4]);
    g4->addWidget(new QLabel("幅", panels_[4]), 0, 0);
    text3_[0] = YaneBox(panels_[4], "910");
    g4->addWidget(text3_[0], 0, 1);
    g4->addWidget(new QLabel("高さ", panels_[4]), 1, 0);
    text3_[1] = YaneBox(panels_[4], "1820");
    g4->addWidget(text3_[1], 1, 1);
    // 5: eaves input and change.
    auto* g5 = new QGridLayout(panels_[5]);
    check1_ = new QCheckBox("屋根を作成", panels_[5]);
    check1_->setChecked(true);
    check3_ = new QCheckBox("水平軒裏", panels_[5]);
    g5->addWidget(check1_, 0, 0);
    g5->addWidget(check3_, 0, 1);
    const std::array<const char*, 3> eavesLabels{"軒高さ", "勾配", "軒の出"};
    for (size_t i = 0; i < 3; ++i) {
        g5->addWidget(new QLabel(QString::fromUtf8(eavesLabels[i]), panels_[5]), static_cast<int>(i) + 1, 0);
        // Indexes of text5_: 0 height, 1 slope and 2 overhang here on panel 5; 3 slope and 4
        // height on panel 6; 5 the verge overhang on panel 2.
        text5_[i] = YaneBox(panels_[5], "");
        g5->addWidget(text5_[i], static_cast<int>(i) + 1, 1);
    }
    // 6: single roof face and roof change.
    auto* g6 = new QGridLayout(panels_[6]);
    toolbar3_ = new QToolBar(panels_[6]);
    for (const auto& [key, tip] :
         {std::pair{keys::kYaneBoxMode, "矩形"}, std::pair{keys::kYanePolyMode, "多角形"}}) {
        QAction* a = toolbar3_->addAction(QString::fromUtf8(tip));
        a->setObjectName(key);
        a->setCheckable(true);
        const std::string_view command =
            key == keys::kYaneBoxMode ? keys::kCmdYaneBox : keys::kCmdYanePolygon;
        connect(a, &QAction::triggered, this, [this, command] { host_.run(command); });
    }
    g6->addWidget(toolbar3_, 0, 0, 1, 2);
    check2_ = new QCheckBox("水平軒裏", panels_[6]);
    g6->addWidget(check2_, 1, 0);
    g6->addWidget(new QLabel("軒高さ", panels_[6]), 2, 0);
    text5_[4] = YaneBox(panels_[6], "");
    g6->addWidget(text5_[4], 2, 1);
    g6->addWidget(new QLabel("勾配", panels_[6]), 3, 0);
    text5_[3] = YaneBox(panels_[6], "");
    g6->addWidget(text5_[3], 3, 1);
    const std::array<const char*, 3> stateLabels{"形状", "高さ", "流れ方向"};
    for (size_t i = 0; i < 3; ++i) {
        states_[i] = new QLabel(QString::fromUtf8(stateLabels[i]), panels_[6]);
        states_[i]->setEnabled(false);
        g6->addWidget(states_[i], 4, static_cast<int>(i));
    }
    check4_ = new QCheckBox("自動屋根伏せ不可", panels_[6]);
    check4_->hide();
    text5_[5] = YaneBox(panels_[2], "");
    g2->addWidget(text5_[5], 0, 1);
    // The slope outside single-roof input, kept out of sight.
    text4_ = new QLineEdit(this);
    text4_->hide();

    // A new number box must be added to this list, or it takes any character and its changes are
    // not reported.
    for (QLineEdit* box : {text1_[0], text1_[1], text1_[2], text2_[0], text2_[1], text3_[0], text3_[1],
                           text4_, text5_[0], text5_[1], text5_[2], text5_[3], text5_[4], text5_[5]})
        box->installEventFilter(this);

    // Loading.
    text4_->setText(YaneNumberText(start.koubai != 0 ? start.koubai : 4.0));
    text5_[1]->setText(text4_->text());
    text5_[3]->setText(text4_->text());
    // 0 means that no verge overhang has been chosen yet; the rounded eaves overhang then takes
    // its place in the caller's data too.
    if (defaultKeraba == 0) defaultKeraba = platform::Round32(start.nokiNode);
    text5_[5]->setText(YaneNumberText(defaultKeraba));
    text5_[2]->setText(YaneNumberText(start.nokiNode));
    // Zero is what Value answers for a slot whose box has never held a number.
    for (size_t i = 0; i < last_.size(); ++i) last_[i] = 0;
    LoadKaiDefaults();
    changeMode_ = 0;
    DrawDoumaPreview();
    // The window starts as the bare toolbar, because no panel is shown until a mode is laid out.
    setFixedSize(kYanePanelTwips[0].first / kYaneTwipsPerPixel, toolbar1_->sizeHint().height());
}

// Hides each panel but the given one; a number outside the table, such as -1, hides them all.
void YaneSelectForm::InvisiblePanels(int16_t panel) {
    for (size_t p = 0; p < panels_.size(); ++p)
        if (static_cast<int16_t>(p) != panel) panels_[p]->hide();
}

// The action group allows one checked button at most, so the first one found is the mode.
std::string YaneSelectForm::GetMode() const {
    for (QAction* a : toolbar1_->actions())
        if (a->isChecked()) return a->objectName().toStdString();
    return {};
}

QAction* YaneSelectForm::Button(std::string_view key) const {
    for (QAction* a : toolbar1_->actions())
        if (a->objectName().toStdString() == key) return a;
    return nullptr;
}

QAction* YaneSelectForm::Toolbar3Button(std::string_view key) const {
    for (QAction* a : toolbar3_->actions())
        if (a->objectName().toStdString() == key) return a;
    return nullptr;
}

// Reads by the C locale, so "4.5" means the same on each system. Empty text fails. An infinite
// number is stored but answers false, so value may be used only after true.
bool YaneSelectForm::Converts(const QLineEdit* box, double* value) {
    bool ok = false;
    const double v = QLocale::c().toDouble(box->text().trimmed(), &ok);
    if (ok && value != nullptr) *value = v;
    return ok && std::isfinite(v);
}

// Answers the last good number of the slot while the text is unreadable. If 910 was read and the
// box is then emptied, 910 comes back; a number typed but never read in between is not remembered.
double YaneSelectForm::Value(const QLineEdit* box, size_t slot) const {
    double v = 0;
    if (Converts(box, &v)) last_[slot] = v;
    return last_[slot];
}

bool YaneSelectForm::SingleRoof() const {
    QAction* one = Button(keys::kYaneOneMode);
    return one != nullptr && one->isChecked();
}

// True when panel 6 holds the valid height and slope: while a single face is entered or while a
// roof is changed (changeMode_ 2). Otherwise panel 5 holds them.
bool YaneSelectForm::OnChangePanel() const {
    return SingleRoof() || changeMode_ == 2;
}

// Replaces the height on both panels and the chimney height, including what the user typed. On a
// floor that is not a storey the boxes keep their text.
void YaneSelectForm::LoadKaiDefaults() {
    const model::FloorIndex kai = host_.curKai ? host_.curKai() : model::kFoundation;
    if (!model::IsStorey(kai) || !host_.nokiLevel) return;
    const double level = host_.nokiLevel(kai);
    text5_[0]->setText(YaneNumberText(level));
    text5_[4]->setText(YaneNumberText(level));
    text2_[1]->setText(YaneNumberText(level + kYaneChimneyAbove));
}

void YaneSelectForm::ChangeKai() {
    LoadKaiDefaults();
}

// The target depends on the mode at the time of the call, so the change mode must be set before
// the values.
void YaneSelectForm::SetNokiHeight(int32_t value) {
    (OnChangePanel() ? text5_[4] : text5_[0])->setText(QString::number(value));
}

void YaneSelectForm::SetNokiKoubai(float value) {
    (OnChangePanel() ? text5_[3] : text5_[1])->setText(YaneNumberText(static_cast<double>(value)));
}

void YaneSelectForm::SetNokiNode(int32_t value) {
    text5_[2]->setText(QString::number(value));
}

void YaneSelectForm::SetMakeYaneFlag(int16_t value) {
    check1_->setChecked(value != 0);
}

// Change modes are 0 none, 1 eaves and 2 roof. Switching either one off gives 0, even if the other
// was on.
void YaneSelectForm::SetNokiChangeMode(bool on) {
    changeMode_ = on ? 1 : 0;
    LayoutPanels();
}

void YaneSelectForm::SetYaneChangeMode(bool on) {
    changeMode_ = on ? 2 : 0;
    LayoutPanels();
}

// Both boxes are set, so the option survives a move between the panels, though only the box of the
// current panel is read.
void YaneSelectForm::SetSuiheiNokiUra(int16_t value) {
    check3_->setChecked(value != 0);
    check2_->setChecked(value != 0);
}

int16_t YaneSelectForm::GetSuiheiNokiUra() const {
    return (OnChangePanel() ? check2_ : check3_)->isChecked() ? 1 : 0;
}

// Tests the text itself, without the fallback of Value, so an emptied box is refused even if a
// good number was read earlier. The height must lie strictly between 0 and 100000, while a slope
// of exactly 100 still passes.
bool YaneSelectForm::IsAcceptable() const {
    double h = 0, s = 0;
    const bool change = OnChangePanel();
    if (!Converts(change ? text5_[4] : text5_[0], &h) || !Converts(change ? text5_[3] : text5_[1], &s))
        return false;
    return h > 0 && h < 100000 && s <= 100;
}

// The two boxes have separate slots, so the hidden slope never replaces an unreadable one of the
// single-roof panel.
double YaneSelectForm::GetKoubai() const {
    return SingleRoof() ? Value(text5_[3], 7) : Value(text4_, 8);
}

bool YaneSelectForm::GetMakeYaneFlag() const {
    return check1_->isChecked();
}

// Both panels share slot 11, so an unreadable height falls back to the last one read from either
// panel. GetNokiKoubai shares slot 7 in the same way.
double YaneSelectForm::GetNokiHeight() const {
    return OnChangePanel() ? Value(text5_[4], 11) : Value(text5_[0], 11);
}

double YaneSelectForm::GetNokiKoubai() const {
    return OnChangePanel() ? Value(text5_[3], 7) : Value(text5_[1], 7);
}

// Lights the label of the current input step, 0 to 2; another number, such as the -1 from
// LayoutPanels, leaves all three grey.
void YaneSelectForm::YaneInputState(int16_t step) {
    for (QLabel* l : states_) l->setEnabled(false);
    if (step >= 0 && step < 3) states_[static_cast<size_t>(step)]->setEnabled(true);
}

void YaneSelectForm::Clicked(const std::string& key) {
    if (key == keys::kSelectMode) host_.run(keys::kCmdYaneSelect);
    if (key == keys::kDoumaMode) {
        host_.run(keys::kCmdDoumaInput);
        DrawDoumaPreview();
    }
    if (key == keys::kEntotu) host_.run(keys::kCmdEntotuInput);
    if (key == keys::kMado) host_.run(keys::kCmdRoofWindowInput);
    if (key == keys::kTumaMode) host_.run(keys::kCmdNokiSet);
    if (key == keys::kNokiBoxMode || key == keys::kNokiPolygonMode) {
        const model::FloorIndex kai = host_.curKai ? host_.curKai() : model::kFoundation;
        // The height is reloaded only when the floor differs from that of the last eaves input, so
        // a height typed for this floor survives further clicks.
        if (kai != lastNokiKai_) {
            LoadKaiDefaults();
            lastNokiKai_ = kai;
        }
        host_.run(key == keys::kNokiBoxMode ? keys::kCmdInputNokiBox : keys::kCmdInputNokiPolygon);
    }
    if (key == keys::kYaneOneMode) {
        QAction* box = Toolbar3Button(keys::kYaneBoxMode);
        // The polygon command is the default whenever the box button is not checked.
        host_.run(box != nullptr && box->isChecked() ? keys::kCmdYaneBox : keys::kCmdYanePolygon);
    }
    if (key == keys::kYosemuneMode) host_.run(keys::kCmdYaneYosemune);
    // These two do not change the mode, so the panel in view stays.
    if (key == keys::kYosemuneMode || key == keys::kKirizumaMode) return;
    LayoutPanels();
}

// Derives the panel from the checked button and, for the three selecting modes, from changeMode_.
// If no case matches, the window keeps its present panel.
void YaneSelectForm::LayoutPanels() {
    const std::string mode = GetMode();
    if (mode == keys::kSelectMode || mode == keys::kPolygonMode || mode == keys::kBoxMode) {
        if (changeMode_ == 0) ShowPanel(0);
        if (changeMode_ == 1) ShowPanel(5);
        if (changeMode_ == 2) {
            ShowPanel(6);
            // Box or polygon is chosen only when a new face is drawn, so the shape buttons go
            // while an existing one is changed; single-roof mode brings them back below.
            toolbar3_->hide();
            YaneInputState(-1);
        }
        return;
    }
    if (mode == keys::kDoumaMode) return ShowPanel(1);
    if (mode == keys::kTumaMode) return ShowPanel(2);
    if (mode == keys::kEntotu) return ShowPanel(3);
    if (mode == keys::kMado) return ShowPanel(4);
    if (mode == keys::kNokiBoxMode || mode == keys::kNokiPolygonMode) return ShowPanel(5);
    if (mode == keys::kYaneOneMode) {
        ShowPanel(6);
        toolbar3_->show();
        YaneInputState(0);
    }
}

void YaneSelectForm::ShowPanel(int16_t panel) {
    QFrame* p = panels_[static_cast<size_t>(panel)];
    // The window is fixed to the toolbar plus one panel, so it must be resized at each change.
    // Panel 5 needs 232 pixels of width and 113 below the toolbar.
    setFixedSize(p->width(), p->height() + toolbar1_->sizeHint().height());
    p->show();
    InvisiblePanels(panel);
    shown_ = panel;
    p->update();
}

// Draws the dormer's front as a gabled outline scaled to the picture. Called once at construction,
// on choosing the dormer mode and when a dormer box loses focus.
void YaneSelectForm::DrawDoumaPreview() {
    const double k = GetDoumaKoubai(), h = GetDoumaHigh(), w = GetDoumaWidth();
    preview_ = QImage(kYanePreviewWidth, kYanePreviewHeight, QImage::Format_RGB32);
    preview_.fill(Qt::white);
    // Rise of the gable over half the width, the slope being a rise per 10: 1820 / 2 * 4 / 10 =
    // 364.
    const double b = platform::Round32(w / 2 * k / 10);
    // Plan units per pixel, taken from the tighter direction with a few pixels left free. For 1820
    // by 910 at slope 4 it is max(1820 / 96, 1274 / 87) + 1, about 19.96, so the figure is some 91
    // pixels wide. The added 1 keeps f above zero for an empty figure.
    const double f = std::max(w / (kYanePreviewWidth - 4), (b + h) / (kYanePreviewHeight - 4)) + 1;
    if (std::isfinite(f) && f > 0) {
        QPainter painter(&preview_);
        QPen pen(Qt::black);
        pen.setCosmetic(true);  // one pixel whatever the figure's scale
        painter.setPen(pen);
        // y upward, the figure's mid-height at the centre.
        painter.translate(kYanePreviewWidth / 2.0, kYanePreviewHeight / 2.0);
        painter.scale(1 / f, -1 / f);
        // The painter applies the last transformation first: points are centred in height, then
        // scaled and flipped, then moved to the middle of the picture.
        painter.translate(0, -(b + h) / 2);
        const QPointF pts[] = {{-w / 2, 0}, {-w / 2, h}, {0, h + b}, {w / 2, h}, {w / 2, 0}, {-w / 2, 0}};
        painter.drawPolyline(pts, 6);
    }
    picture_->setPixmap(QPixmap::fromImage(preview_));
}

// Returning true swallows the event, while false lets the box handle it as usual.
bool YaneSelectForm::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box == nullptr) return QWidget::eventFilter(watched, event);
    const auto in = [&](auto& boxes) { return std::find(boxes.begin(), boxes.end(), box) != boxes.end(); };
    const YaneKeyRule rule = in(text1_)                 ? YaneKeyRule::Dormer
                             : in(text2_) || in(text3_) ? YaneKeyRule::Pair
                             : box == text4_            ? YaneKeyRule::Slope
                                                        : YaneKeyRule::Eaves;
    // Selecting the whole text on entry lets the next digit replace the old number.
    if (event->type() == QEvent::FocusIn && (rule == YaneKeyRule::Dormer || rule == YaneKeyRule::Pair)) {
        QString t = box->text();
        while (!t.isEmpty() && t.back().unicode() < 32) t.chop(1);
        box->setText(t);
        box->selectAll();
        return false;
    }
    if (event->type() == QEvent::FocusOut) {
        // Sizes are reported when a box is left, not at each key, so the host does not see
        // half-typed numbers.
        if (rule == YaneKeyRule::Dormer) {
            DrawDoumaPreview();
            host_.run(keys::kLoadDoumaSize);
        }
        if (in(text2_)) host_.run(keys::kLoadEntotuSize);
        if (in(text3_)) host_.run(keys::kLoadRoofWindSize);
        return false;
    }
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        if (rule == YaneKeyRule::Dormer) {
            const size_t i =
                static_cast<size_t>(std::find(text1_.begin(), text1_.end(), box) - text1_.begin());
            // Enter goes round the three boxes: 0, 1, 2 and back to 0. In a pair it jumps to the
            // other box, and elsewhere it is only swallowed.
            text1_[(i + 1) % 3]->setFocus();
        } else if (rule == YaneKeyRule::Pair) {
            auto& pair = in(text2_) ? text2_ : text3_;
            (pair[0] == box ? pair[1] : pair[0])->setFocus();
        }
        return true;
    }
    const QString text = key->text();
    // Control characters and keys without text, such as Backspace, Tab and the arrows, must pass
    // or the box could not be edited.
    if (text.isEmpty() || text[0].unicode() < 32) return false;
    const QChar c = text[0];
    if (c.isDigit()) return false;
    if (c == '.') {
        // A second point is refused unless the first lies in the selection that the key is about
        // to replace: "4.5" with ".5" selected accepts a new point.
        if (box->text().contains('.') && !box->selectedText().contains('.')) {
            if (host_.beep) host_.beep();
            return true;
        }
        return false;
    }
    // True means swallowed: spaces are refused in the size boxes and pass in the others, where
    // Converts trims them at both ends.
    if (c == ' ') return rule == YaneKeyRule::Dormer || rule == YaneKeyRule::Pair;
    // A minus gets through only in the text5_ boxes, so a slope there can be negative.
    if (c == '-') return rule != YaneKeyRule::Eaves;
    return true;
}

}  // namespace roofs
