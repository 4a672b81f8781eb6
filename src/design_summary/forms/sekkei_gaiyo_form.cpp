/*
 * Lays a two-page form of widgets over logic_, which holds the values of the boxes, lists and
 * buttons and decides what an action does. Typically a signal handler or eventFilter passes the
 * user's action to logic_, and ShowControls then copies logic_.c back to the widgets. showing_ is
 * up during that copy so that the signals it causes are not taken for input, and checking_ keeps
 * one focus check from starting another. Widgets are looked up by name in controls_, so the names
 * given while building have to agree with those used in the copy.
 */
#include "design_summary/forms/sekkei_gaiyo_form.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTabWidget>
#include <array>
#include <utility>

#include "platform/qt_string.h"
#include "summary/design_summary_checks.h"
#include "summary/forms/etched_line.h"

namespace design_summary {

using summary::GaiyouBox;

namespace {

// Pixels: a row pitch of 26 with boxes 22 high leaves a gap of 4 between rows.
constexpr int kRow = 26;
constexpr int kLabelX = 12;
constexpr int kBoxX = 100;
constexpr int kBoxH = 22;
// A quick pick is grey at rest and blue under the mouse.
const QColor kPickGrey(128, 128, 128);
const QColor kPickBlue(0, 0, 255);

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// The section of the wall beside the height boxes: ground, foundation, the three storeys and the roof
// with its eaves, in lines.
class WallSection : public QWidget {
  public:
    using QWidget::QWidget;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(QPen(Qt::black, 1));
        const int w = width();
        const int h = height();
        // The drawing is measured from the ground line and the wall axis, with fixed storey
        // heights. At the 150 by 220 that BuildSecondTab gives it, ground is 196 and wall 75, and
        // the dashed floor lines fall at 126, 66 and 16.
        const int ground = h - 24;
        const int wall = w / 2;
        p.drawLine(4, ground, w - 4, ground);
        p.drawRect(wall - 6, ground - 14, 12, 28);  // foundation
        const std::array<int, 3> floors = {ground - 70, ground - 130, ground - 180};
        p.drawLine(wall, ground - 14, wall, floors[2]);
        p.setPen(QPen(Qt::black, 1, Qt::DashLine));
        for (int y : floors) p.drawLine(wall - 30, y, wall + 30, y);
        // Back to a solid pen, since the dashes are for the floor lines alone.
        p.setPen(QPen(Qt::black, 1));
        // The roof: its slope from the eaves end past the wall, and the soffit back to the wall.
        const int eaves = wall - 34;
        p.drawLine(eaves, floors[2], w - 8, floors[2] - 34);
        p.drawLine(eaves, floors[2], eaves, floors[2] + 6);
        p.drawLine(eaves, floors[2] + 6, wall, floors[2] + 6);
        // The decorative band across the wall between the first two storeys.
        p.fillRect(wall - 3, floors[0] - 4, 6, 8, Qt::darkGray);
    }
};

}  // namespace

// areas and quantities are kept as references and have to outlive the form. The pages are built
// before the first ShowControls, because that method uses several looked-up controls without
// testing them for null.
SekkeiGaiyoForm::SekkeiGaiyoForm(summary::GaiyouContext context, summary::AreaCalcServices& areas,
                                 summary::QuantityState& quantities, summary::InputBoxAsk ask,
                                 QWidget* parent)
    : QDialog(parent),
      logic_(std::move(context)),
      areas_(areas),
      quantities_(quantities),
      ask_(std::move(ask)) {
    setObjectName("SekkeiGaiyoForm");
    setWindowTitle("設計概要");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(640, 560);
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName("SSTab1");
    tabs_->setGeometry(8, 8, 624, 500);
    auto* first = new QWidget();
    auto* second = new QWidget();
    tabs_->addTab(first, "設 計 概 要");
    tabs_->addTab(second, "外 部 仕 上");
    BuildFirstTab(first);
    BuildSecondTab(second);

    ok_ = new QPushButton("OK", this);
    auto* cancel = new QPushButton("ｷｬﾝｾﾙ", this);
    auto* update = new QPushButton("更新(&A)", this);
    ok_->setGeometry(400, 520, 108, 28);
    cancel->setGeometry(520, 520, 108, 28);
    update->setGeometry(520, 520, 108, 28);  // at the place of the cancel button
    const std::array<QPushButton*, 3> buttons = {ok_, cancel, update};
    for (int i = 0; i < 3; ++i) {
        // The number is both the suffix of the name and the argument of Command1_Click: 0 is OK, 1
        // cancel and 2 update.
        Keep(buttons[static_cast<std::size_t>(i)], "Command1_" + std::to_string(i));
        connect(buttons[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
                [this, i] { Command1_Click(i); });
    }
    ok_->setDefault(true);
    // Push buttons in a dialog are auto-default from the start, and one that gains the focus would
    // take the default role. With this off for the three, OK's role follows logic_.c.okDefault.
    ok_->setAutoDefault(false);
    cancel->setAutoDefault(false);
    update->setAutoDefault(false);
    // Adding the first page already makes it current and emits currentChanged, so the connection
    // is made after both pages exist.
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int tab) {
        // ShowControls turns the page itself to match c.tab; that turn must not go back to the
        // logic as a user's choice.
        if (showing_) return;
        logic_.SelectTab(tab);
        ShowControls();
    });

    // The caption of option 1 read at load takes the width the name needs.
    const std::string designed = "２X４工法";
    if (logic_.c.KouhouCaption[1] != designed) ResizeOption1(designed);
    // primaryScreen can be null, and the position is then left to the window system. The size was
    // fixed above, so the centre is already right.
    if (QScreen* screen = QApplication::primaryScreen()) move(screen->geometry().center() - rect().center());
    summary::DrawEtchedLine(*this);
    ShowControls();
}

// The boxes lose their focus as they go, after this form's members: they stop reporting first.
SekkeiGaiyoForm::~SekkeiGaiyoForm() {
    for (const auto& watched : boxes_) watched.first->removeEventFilter(this);
    for (const auto& watched : quickPicks_) watched.first->removeEventFilter(this);
    remarks_->removeEventFilter(this);
    option1_->removeEventFilter(this);
}

// A name kept here also puts the widget's visibility under c.Visible at the next ShowControls,
// apart from the two exceptions made there. Names have to be unique: a second widget of the same
// name would replace the first in the map.
void SekkeiGaiyoForm::Keep(QWidget* w, const std::string& name) {
    w->setObjectName(Q(name));
    controls_[name] = w;
}

// Gives null for an unknown name. Callers that use the result without a test depend on the name
// having been kept while the pages were built.
QWidget* SekkeiGaiyoForm::Control(const std::string& name) const {
    const auto found = controls_.find(name);
    return found == controls_.end() ? nullptr : found->second;
}

QLabel* SekkeiGaiyoForm::AddLabel(QWidget* page, const QString& text, QRect at, const char* name) {
    auto* label = new QLabel(text, page);
    label->setGeometry(at);
    // A label without a name stays out of controls_, so ShowControls neither hides nor shows it.
    if (name != nullptr) Keep(label, name);
    return label;
}

// Files the box twice: by name for ShowControls, and by pointer in boxes_, from which eventFilter
// learns its kind and number for focus and key events.
QLineEdit* SekkeiGaiyoForm::AddBox(QWidget* page, GaiyouBox box, int index, QRect at) {
    auto* edit = new QLineEdit(page);
    edit->setGeometry(at);
    Keep(edit, summary::GaiyouBoxName(box, index));
    boxes_[edit] = {box, index};
    edit->installEventFilter(this);
    // textEdited reports typing but not setText, so the texts written by ShowControls do not come
    // back through Edited.
    connect(edit, &QLineEdit::textEdited, this,
            [this, box, index](const QString& t) { Edited(box, index, t); });
    return edit;
}

void SekkeiGaiyoForm::BuildFirstTab(QWidget* page) {
    // Row n starts at 10 + 26n, so row(7) is at 192. Rows 3 to 6 hold the zoning quick picks,
    // which is why the boxes go on from row 2 to row 7.
    const auto row = [](int n) { return 10 + n * kRow; };
    AddLabel(page, "工事名称", {kLabelX, row(0), 84, kBoxH});
    AddBox(page, GaiyouBox::GaiyoText, 0, {kBoxX, row(0), 300, kBoxH});
    AddLabel(page, "建築場所", {kLabelX, row(1), 84, kBoxH});
    AddBox(page, GaiyouBox::GaiyoText, 1, {kBoxX, row(1), 300, kBoxH});
    AddLabel(page, "用途地域", {kLabelX, row(2), 84, kBoxH});
    AddBox(page, GaiyouBox::GaiyoText, 2, {kBoxX, row(2), 300, kBoxH});
    AddLabel(page, "防火指定", {kLabelX, row(7), 84, kBoxH});
    AddBox(page, GaiyouBox::GaiyoText, 3, {kBoxX, row(7), 200, kBoxH});
    AddLabel(page, "工　法", {kLabelX, row(8), 84, kBoxH}, "LabelKouhou");
    AddBox(page, GaiyouBox::GaiyoText, 4, {kBoxX, row(8), 200, kBoxH});
    for (int i = 0; i < summary::kKouhouOptCount; ++i) {
        auto* option = new QRadioButton(page);
        option->setGeometry(306 + i * 100, row(8), i == 2 ? 110 : 96, kBoxH);
        Keep(option, "KouhouOpt_" + std::to_string(i));
        // clicked comes from the user's action and not from setChecked, and the test on the flag
        // lets through just the option being switched on.
        connect(option, &QRadioButton::clicked, this, [this, i](bool on) {
            if (showing_ || !on) return;
            logic_.KouhouOptOn(i);
            ShowControls();
        });
        if (i == 1) {
            // This option is watched for the double click that renames it.
            option1_ = option;
            option->installEventFilter(this);
        }
    }
    AddLabel(page, "初期設定", {kLabelX, row(9), 84, kBoxH}, "LabelBukkenCmb");
    auto* files = new QComboBox(page);
    files->setGeometry(kBoxX, row(9), 200, kBoxH);
    Keep(files, "BukkenCmb");
    // activated is emitted for a user's choice, even of the entry already shown, and not for
    // setCurrentIndex, so ShowControls can set the selection without calling the logic. The other
    // lists of the form use the same signal.
    connect(files, &QComboBox::activated, this, [this](int i) {
        logic_.BukkenCmbClick(i);
        ShowControls();
    });
    auto* browse = new QPushButton("参照...", page);
    browse->setGeometry(306, row(9), 80, kBoxH + 2);
    Keep(browse, "Command4");

    // The quick picks: 0-2 beside the work name, 3-15 under the zoning, 16-18 beside the fire zone.
    for (int i = 0; i < summary::kQuickPickCount; ++i) {
        auto* pick = new QLabel(Q(std::string(summary::QuickPickCaption(i))), page);
        QRect at;
        if (i <= 2) {
            at = {408 + i * 68, row(0), 66, kBoxH};
        } else if (i <= 15) {
            // Four picks to a line: for i = 10, n is 7, so it stands in column 3 of the second
            // line, at x 484 and y 114.
            const int n = i - 3;
            at = {kBoxX + (n % 4) * 128, row(3) + (n / 4) * kRow, 126, kBoxH};
        } else {
            at = {306 + (i - 16) * 90, row(7), 88, kBoxH};
        }
        pick->setGeometry(at);
        // The longest zoning names fit four to a line.
        QFont small = pick->font();
        small.setPointSizeF(small.pointSizeF() * 0.85);
        pick->setFont(small);
        pick->setCursor(Qt::PointingHandCursor);
        // Without tracking, moves are reported only while a mouse button is held, and the hover
        // colour needs them at other times too.
        pick->setMouseTracking(true);
        pick->installEventFilter(this);
        Keep(pick, "meisyoSelectBtn_" + std::to_string(i));
        quickPicks_[pick] = i;
        PaintQuickPick(i, false);
    }

    // index is the gaiyoText number, column is 0 or 1 at a pitch of 200 pixels, and line is the
    // row. For 吹抜面積 in column 1 the label starts at x 212, its box at 300 and the unit at 384.
    struct Area {
        const char* label;
        int index;
        int column;
        int line;
    };
    const Area areas[] = {{"敷地面積", 5, 0, 10},  {"建築面積", 6, 1, 10},   {"延床面積", 7, 0, 11},
                          {"吹抜面積", 13, 1, 11}, {"床面積1F", 8, 0, 12},   {"床面積2F", 9, 1, 12},
                          {"床面積3F", 10, 0, 13}, {"ﾍﾞﾗﾝﾀﾞ面積", 14, 1, 13}};
    for (const Area& a : areas) {
        const int x = kLabelX + a.column * 200;
        AddLabel(page, a.label, {x, row(a.line), 84, kBoxH});
        QLineEdit* box = AddBox(page, GaiyouBox::GaiyoText, a.index, {x + 88, row(a.line), 80, kBoxH});
        box->setAlignment(Qt::AlignRight);
        AddLabel(page, "㎡", {x + 172, row(a.line), 20, kBoxH});
    }
    auto* fromDrawing = new QPushButton("図面参照(&S)", page);
    fromDrawing->setGeometry(430, row(10), 130, kBoxH + 4);
    Keep(fromDrawing, "Command2");
    connect(fromDrawing, &QPushButton::clicked, this, [this] {
        // A plan whose outlines cannot be rebuilt leaves the boxes as they were.
        static_cast<void>(logic_.AreasFromDrawing(areas_, quantities_));
        ShowControls();
    });
    auto* sheets = new QPushButton("シート管理(&M)", page);
    sheets->setGeometry(430, row(12), 130, kBoxH + 4);
    Keep(sheets, "Command3");

    AddLabel(page, "付帯設備", {kLabelX, row(14), 84, kBoxH}, "LabelFutai");
    AddBox(page, GaiyouBox::GaiyoText, 11, {kBoxX, row(14), 300, kBoxH});
    auto* futai = new QComboBox(page);
    futai->setGeometry(408, row(14), 196, kBoxH);
    // This list continues the numbers of the second page, whose lists are 3 to 9. The name suffix
    // and the number given to SheetSelectClick have to stay equal.
    Keep(futai, "SheetSelectCmb_10");
    connect(futai, &QComboBox::activated, this, [this](int i) {
        logic_.SheetSelectClick(10, i);
        ShowControls();
    });
    AddLabel(page, "備　考", {kLabelX, row(15), 84, kBoxH});
    remarks_ = new QPlainTextEdit(page);
    remarks_->setGeometry(kBoxX, row(15), 504, 56);
    remarks_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Keep(remarks_, "gaiyoText_12");
    remarks_->installEventFilter(this);
    // QPlainTextEdit has no signal for typing alone, and textChanged also fires for setPlainText.
    // The test of showing_ is therefore what keeps the text written by ShowControls from being
    // reported as an edit.
    connect(remarks_, &QPlainTextEdit::textChanged, this, [this] {
        if (showing_) return;
        logic_.c.gaiyoText[12] = remarks_->toPlainText().toStdString();
        logic_.TextChanged(GaiyouBox::GaiyoText, 12);
    });

    // The code boxes: no path of the dialog shows their panel.
    auto* panel = new QWidget(page);
    panel->setGeometry(430, row(11), 170, kBoxH + 4);
    Keep(panel, "SSPanel1");
    for (int i = 0; i < 2; ++i) {
        auto* code = new QLineEdit(panel);
        code->setGeometry(i * 84, 2, 80, kBoxH);
        Keep(code, "Text1_" + std::to_string(i));
        boxes_[code] = {GaiyouBox::Text1, i};
        code->installEventFilter(this);
        connect(code, &QLineEdit::textEdited, this,
                [this, i](const QString& t) { Edited(GaiyouBox::Text1, i, t); });
    }
}

void SekkeiGaiyoForm::BuildSecondTab(QWidget* page) {
    // box and index say which array of logic_.c the field belongs to and where in it. limit is the
    // largest number of characters that may be typed: 3 for the roof slope and 5 for the lengths
    // in mm.
    struct Height {
        const char* label;
        GaiyouBox box;
        int index;
        const char* unit;
        int limit;
    };
    const Height heights[] = {
        {"屋根勾配", GaiyouBox::TextSiyou, 0, "寸", 3},   {"軒出長さ", GaiyouBox::TextSiyou, 1, "mm", 5},
        {"３階軒高", GaiyouBox::TextSiyou, 2, "mm", 5},   {"２階軒高", GaiyouBox::TextSiyou, 3, "mm", 5},
        {"１階軒高", GaiyouBox::TextSiyou, 4, "mm", 5},   {"基礎幅木高", GaiyouBox::TextSiyou, 5, "mm", 5},
        {"化粧胴高", GaiyouBox::TextGaiheki, 0, "mm", 5}, {"化粧胴幅", GaiyouBox::TextGaiheki, 1, "mm", 5}};
    for (int n = 0; n < 8; ++n) {
        const Height& h = heights[n];
        const int y = 10 + n * kRow;
        AddLabel(page, h.label, {kLabelX, y, 84, kBoxH});
        QLineEdit* box = AddBox(page, h.box, h.index, {kBoxX, y, 64, kBoxH});
        box->setAlignment(Qt::AlignRight);
        // QLineEdit's own maximum length would also cut texts set by ShowControls, so the limit is
        // kept here and applied to key presses in eventFilter.
        typingLimits_[box] = h.limit;
        AddLabel(page, h.unit, {kBoxX + 68, y, 30, kBoxH});
    }
    auto* sketch = new WallSection(page);
    sketch->setGeometry(206, 10, 150, 220);
    Keep(sketch, "WallSection");

    auto* tategu = new QGroupBox("建具", page);
    tategu->setGeometry(370, 6, 236, 52);
    Keep(tategu, "FrameTategu");
    // The Textgaibu boxes of this page are numbered 3 to 10: number 10 is here, the others are
    // made in the loop at the end of this method.
    AddBox(tategu, GaiyouBox::Textgaibu, 10, {10, 22, 216, kBoxH});
    auto* frames = new QGroupBox("建具枠", page);
    frames->setGeometry(370, 64, 236, 52);
    Keep(frames, "FrameTateguWaku");
    const std::array<const char*, 2> frameCaptions = {"造作材", "建材"};
    for (int i = 0; i < 2; ++i) {
        // Radio buttons exclude one another within the same parent, so the group box makes these
        // two a set of their own, apart from the construction method options.
        auto* option = new QRadioButton(frameCaptions[static_cast<std::size_t>(i)], frames);
        option->setGeometry(12 + i * 100, 22, 90, kBoxH);
        Keep(option, "TateguOption_" + std::to_string(i));
        connect(option, &QRadioButton::clicked, this, [this, i](bool on) {
            if (showing_ || !on) return;
            logic_.TateguOptionClick(i);
            ShowControls();
        });
    }
    AddLabel(page, "キー選択", {374, 126, 60, kBoxH});
    auto* keys = new QComboBox(page);
    keys->setGeometry(438, 126, 168, kBoxH);
    Keep(keys, "KeyCombo");
    connect(keys, &QComboBox::activated, this, [this](int i) {
        logic_.KeyComboClick(i);
        ShowControls();
    });

    auto* gaibu = new QGroupBox("外部仕様", page);
    gaibu->setGeometry(kLabelX, 240, 594, 220);
    Keep(gaibu, "FrameGaibu");
    const std::array<const char*, 7> names = {"屋　根",   "軒裏仕上", "軒裏下地", "外　壁",
                                              "外壁仕上", "基　礎",   "柱"};
    for (int i = 0; i < 7; ++i) {
        const int y = 24 + i * kRow;
        AddLabel(gaibu, names[static_cast<std::size_t>(i)], {10, y, 70, kBoxH});
        AddBox(gaibu, GaiyouBox::Textgaibu, i + 3, {84, y, 230, kBoxH});
        auto* list = new QComboBox(gaibu);
        list->setGeometry(322, y, 260, kBoxH);
        Keep(list, "SheetSelectCmb_" + std::to_string(i + 3));
        connect(list, &QComboBox::activated, this, [this, i](int at) {
            logic_.SheetSelectClick(i + 3, at);
            ShowControls();
        });
    }
}

// Stores the typed text in the array that belongs to the box, then lets the logic react to it and
// refreshes the form, as one entry can change other controls.
void SekkeiGaiyoForm::Edited(GaiyouBox box, int index, const QString& text) {
    if (showing_) return;
    const std::string name = summary::GaiyouBoxName(box, index);
    std::string value = text.toStdString();
    auto& c = logic_.c;
    switch (box) {
        case GaiyouBox::GaiyoText:
            c.gaiyoText[static_cast<std::size_t>(index)] = value;
            break;
        case GaiyouBox::TextSiyou:
            c.TextSiyou[static_cast<std::size_t>(index)] = value;
            break;
        case GaiyouBox::TextGaiheki:
            c.TextGaiheki[static_cast<std::size_t>(index)] = value;
            break;
        case GaiyouBox::Textgaibu:
            // The box numbers start at kFirstGaibuBox but the array starts at 0.
            c.Textgaibu[static_cast<std::size_t>(index - summary::kFirstGaibuBox)] = value;
            break;
        case GaiyouBox::Text1:
            c.Text1[static_cast<std::size_t>(index)] = value;
            break;
    }
    // The value has to be in logic_.c by now: ShowControls writes back what it finds there, and an
    // old value would overwrite the typing.
    logic_.TextChanged(box, index);
    ShowControls();
}

// Changes the width by the difference of the two text widths, so the room for the round mark and
// the margins is kept. A caption 30 pixels wider than before widens the button by 30, and a
// shorter one narrows it.
void SekkeiGaiyoForm::ResizeOption1(const std::string& before) {
    const QFontMetrics metrics(option1_->font());
    const int grow =
        metrics.horizontalAdvance(Q(logic_.c.KouhouCaption[1])) - metrics.horizontalAdvance(Q(before));
    option1_->resize(option1_->width() + grow, option1_->height());
}

void SekkeiGaiyoForm::PaintQuickPick(int index, bool hot) {
    auto* label = qobject_cast<QLabel*>(Control("meisyoSelectBtn_" + std::to_string(index)));
    // A number without a label is passed over, so the pair from HoverQuickPick can be handed on
    // untested.
    if (label == nullptr) return;
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, hot ? kPickBlue : kPickGrey);
    label->setPalette(palette);
}

// Sees the events of the watched widgets before they do. Returning true stops an event there;
// false lets the widget handle it as usual. The quick picks, option 1 and the remarks are dealt
// with first, so what follows concerns the line edits in boxes_.
bool SekkeiGaiyoForm::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (const auto pick = quickPicks_.find(watched); pick != quickPicks_.end()) {
        if (type == QEvent::MouseButtonPress) {
            logic_.QuickPick(pick->second);
            ShowControls();
            return true;
        }
        if (type == QEvent::MouseMove || type == QEvent::Enter) {
            const std::pair<int, int> change = logic_.HoverQuickPick(pick->second);
            // Grey is painted before blue, so if both numbers name the same pick it ends up blue.
            PaintQuickPick(change.first, false);
            PaintQuickPick(change.second, true);
        }
        return false;
    }
    if (watched == option1_ && type == QEvent::MouseButtonDblClick) {
        // The old caption is kept because ResizeOption1 needs both texts; an unchanged caption
        // leaves the width alone.
        const std::string before = logic_.c.KouhouCaption[1];
        logic_.RenameKouhouOpt(1, ask_);
        if (logic_.c.KouhouCaption[1] != before) ResizeOption1(before);
        ShowControls();
        return true;
    }
    if (watched == remarks_) {
        if (type == QEvent::FocusIn || type == QEvent::FocusOut) {
            logic_.RemarksFocus(type == QEvent::FocusIn);
            // Only OK's default role is refreshed here, without a full ShowControls.
            ok_->setDefault(logic_.c.okDefault);
        }
        return false;
    }
    const auto found = boxes_.find(watched);
    if (found == boxes_.end()) return QDialog::eventFilter(watched, event);
    const auto [box, index] = found->second;
    auto* edit = static_cast<QLineEdit*>(watched);
    if (type == QEvent::FocusIn) {
        logic_.FocusIn(box, index);
    } else if (type == QEvent::FocusOut && !checking_ && !showing_) {
        // Both ShowControls and setFocus can move the focus, which sends another FocusOut through
        // this filter. The flag stays up over both, so the check runs once for one departure. A
        // refused entry gets the focus back after the controls show the logic's values.
        checking_ = true;
        const bool accepted = logic_.FocusOut(box, index);
        ShowControls();
        if (!accepted) edit->setFocus();
        checking_ = false;
    } else if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
        // The code boxes report the press and the release of a key; the rest of this branch deals
        // with presses alone.
        if (box == GaiyouBox::Text1) logic_.CodeBoxKey(type == QEvent::KeyPress);
        if (type != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        const bool firstTab = box == GaiyouBox::GaiyoText;
        // A line edit passes Enter on to the dialog, where it would press the default button. It
        // is stopped for the first page's boxes and for the heights and band sizes; the Textgaibu
        // and code boxes let it through.
        if (enter && (firstTab || box == GaiyouBox::TextSiyou || box == GaiyouBox::TextGaiheki)) return true;
        // The lengths bound typing only: a value the code set stays whole.
        if (const auto limit = typingLimits_.find(watched);
            limit != typingLimits_.end() && !key->text().isEmpty() && key->text().at(0).isPrint()) {
            // Selected text is about to be replaced, so it does not count. With a limit of 5 and
            // two characters of 12345 selected, length is 3 and one more key makes 4, which
            // passes; with nothing selected it would make 6 and the key is dropped. Backspace and
            // the arrow keys carry no printable text and do not get here.
            const int length =
                static_cast<int>(edit->text().size()) - static_cast<int>(edit->selectedText().size());
            if (length + static_cast<int>(key->text().size()) > limit->second) return true;
        }
    }
    return false;
}

void SekkeiGaiyoForm::ShowControls() {
    // Raised until the widgets match logic_.c; Edited, the remarks handler, the tab handler and
    // the focus check stand aside meanwhile.
    showing_ = true;
    const summary::GaiyouControls& c = logic_.c;
    const auto setText = [this](const std::string& name, const std::string& text) {
        // setText moves the cursor to the end and drops the selection, so a box that already shows
        // the text is left alone. This lets the user type in the middle of a text although Edited
        // calls ShowControls after a change.
        if (auto* edit = qobject_cast<QLineEdit*>(Control(name)); edit != nullptr && edit->text() != Q(text))
            edit->setText(Q(text));
    };
    // Number 12 is the remarks, which are no line edit and are written separately below.
    for (int i = 0; i < summary::kGaiyoTextCount; ++i)
        if (i != 12)
            setText(summary::GaiyouBoxName(GaiyouBox::GaiyoText, i),
                    c.gaiyoText[static_cast<std::size_t>(i)]);
    if (remarks_->toPlainText() != Q(c.gaiyoText[12])) remarks_->setPlainText(Q(c.gaiyoText[12]));
    for (int i = 0; i < summary::kSiyouCount; ++i)
        setText(summary::GaiyouBoxName(GaiyouBox::TextSiyou, i), c.TextSiyou[static_cast<std::size_t>(i)]);
    for (int i = 0; i < 2; ++i) {
        setText(summary::GaiyouBoxName(GaiyouBox::TextGaiheki, i),
                c.TextGaiheki[static_cast<std::size_t>(i)]);
        setText(summary::GaiyouBoxName(GaiyouBox::Text1, i), c.Text1[static_cast<std::size_t>(i)]);
        static_cast<QRadioButton*>(Control("TateguOption_" + std::to_string(i)))
            ->setChecked(c.TateguOption[static_cast<std::size_t>(i)]);
    }
    for (int i = 0; i < summary::kGaibuBoxCount; ++i)
        setText(summary::GaiyouBoxName(GaiyouBox::Textgaibu, i + summary::kFirstGaibuBox),
                c.Textgaibu[static_cast<std::size_t>(i)]);
    for (int i = 0; i < summary::kKouhouOptCount; ++i) {
        auto* option = static_cast<QRadioButton*>(Control("KouhouOpt_" + std::to_string(i)));
        option->setText(Q(c.KouhouCaption[static_cast<std::size_t>(i)]));
        // An exclusive group does not let its checked button be unchecked, so a state with no
        // option on could not be shown. The exclusion is lifted for the copy and then restored for
        // the user's clicks.
        option->setAutoExclusive(false);
        option->setChecked(c.KouhouOpt[static_cast<std::size_t>(i)]);
        option->setAutoExclusive(true);
    }
    const auto fill = [this](const std::string& name, const summary::TaggedList& list) {
        auto* combo = static_cast<QComboBox*>(Control(name));
        // The entries are compared one by one, and the list is rebuilt only when the number or a
        // text differs. The selection is set in either case; an index of -1 shows no entry.
        bool same = combo->count() == list.entries.Count();
        for (int i = 0; same && i < combo->count(); ++i)
            same = combo->itemText(i) == Q(list.entries.ItemText(i));
        if (!same) {
            combo->clear();
            for (const auto& [text, value] : list.entries.items) combo->addItem(Q(text), value);
        }
        combo->setCurrentIndex(list.selected);
    };
    fill("BukkenCmb", c.BukkenCmb);
    fill("KeyCombo", c.sheets.keys);
    // The suffix of the name starts at kFirstListedAttribute, while the array of lists starts at
    // 0.
    for (int i = 0; i < summary::kExteriorListCount; ++i)
        fill("SheetSelectCmb_" + std::to_string(i + summary::kFirstListedAttribute),
             c.sheets.lists[static_cast<std::size_t>(i)]);
    Control("Command1_2")->setEnabled(c.updateEnabled);
    Control("Command2")->setEnabled(c.command2Enabled);
    ok_->setDefault(c.okDefault);
    for (const auto& [name, widget] : controls_) {
        // The edition keys name these; the others keep their own visibility.
        if (name.rfind("meisyoSelectBtn_", 0) == 0 || name == "WallSection") continue;
        widget->setVisible(c.Visible(name));
    }
    // This emits currentChanged, which the tab handler ignores because showing_ is still up.
    if (tabs_->currentIndex() != c.tab) tabs_->setCurrentIndex(c.tab);
    showing_ = false;
    // The logic asks for a focus change by leaving a control's name in c.focus. This waits until
    // showing_ is down, so that the box losing the focus still gets its check.
    if (!logic_.c.focus.empty()) {
        QWidget* target = Control(logic_.c.focus);
        // Cleared before setFocus, whose focus events can call ShowControls again; the nested call
        // would otherwise find the same request. While the form is not visible the request is
        // dropped.
        logic_.c.focus.clear();
        if (target != nullptr && isVisible()) target->setFocus();
    }
}

void SekkeiGaiyoForm::DataLoad() {
    logic_.DataLoad();
    ShowControls();
}

void SekkeiGaiyoForm::DataClear() {
    logic_.DataClear();
    ShowControls();
}

void SekkeiGaiyoForm::Command1_Click(int index) {
    // The field being edited runs its check before the button acts.
    if (isVisible())
        if (QWidget* button = Control("Command1_" + std::to_string(index))) button->setFocus();
    // Override cursors are stacked, so this call has to be matched by exactly one
    // restoreOverrideCursor once the logic has finished.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool hide = logic_.Command1_Click(index);
    QApplication::restoreOverrideCursor();
    // The button may have changed values without closing the form, so the widgets are refreshed
    // whatever the result.
    ShowControls();
    // The logic decides whether the form closes. Button 1 ends it as rejected and the others as
    // accepted, while ShowDesignSummary goes by OK() and not by this result.
    if (hide) done(index == 1 ? QDialog::Rejected : QDialog::Accepted);
}

}  // namespace design_summary
