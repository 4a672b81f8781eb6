/*
 * Runs the tool window in which the user picks a text's style, and keeps that style in font_, the
 * two colours and align_. Styles come in through the constructor or ShowStoredStyle, which fill
 * those fields and let DispTextInfo copy them to the controls. User changes run the other way: a
 * control's signal reaches its handler, which passes a property name and a value as text through
 * Send to the host. Controls whose signals also fire on changes made by code are guarded with
 * TextFormLock, so that showing a style is not reported back as an edit.
 */
#include "elements/annotations/forms/text_select_form.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QToolBar>
#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>

#include "elements/annotations/forms/palette_keys.h"
#include "platform/forms/palette_background.h"
#include "platform/forms/ribbon_button.h"
#include "platform/numbers.h"
#include "platform/qt_string.h"

namespace annotations {
namespace {

// Whole pixels: the window is 272 wide and 412 high.
constexpr int kTextFormWidth = 4080 / 15;
constexpr int kTextFormHeight = 6180 / 15;
// The controls stay inside the width of the frame's palette pane.
constexpr int kTextFormPaneWidth = 180;
constexpr int kTextToolIconSize = 16;
// The largest size a font takes, in points.
constexpr float kTextFontMaxPoints = 1638.0f;
const QColor kTextFormBackColor(73, 102, 166);
constexpr std::array<const char*, 16> kTextSizes{"8",  "9",  "10", "11", "12", "14", "16", "18",
                                                 "20", "22", "24", "26", "28", "36", "48", "72"};

struct TextTool {
    // Index into toolbar1_; the actions of bar 2 also join the exclusive alignment group.
    int bar;
    // Becomes the action's object name, by which Button finds it, and the key ToolClicked
    // compares.
    std::string_view key;
    const char* tip;
};
// The order here is the order of the buttons within a bar. DispTextInfo uses what Button returns
// without a null check, so the keys it asks for must stay in this table.
constexpr std::array<TextTool, 7> kTextTools{{
    {0, keys::kBold, "太字"},
    {0, keys::kItalic, "斜体"},
    {0, keys::kUnder, "下線"},
    {1, keys::kVertic, "縦書き"},
    {2, keys::kLeft, "左寄せ"},
    {2, keys::kCenter, "中央寄せ"},
    {2, keys::kRight, "右寄せ"},
}};

// While the palette sets a control itself the control carries the tag "Locked" and its own change
// handler does nothing.
class TextFormLock {
  public:
    explicit TextFormLock(QObject* control) : control_(control) { control_->setProperty("Tag", "Locked"); }
    // Clears the tag whatever it held before, so two locks on one control must not nest: the inner
    // one would release both. The control must outlive the lock.
    ~TextFormLock() { control_->setProperty("Tag", QString()); }
    TextFormLock(const TextFormLock&) = delete;
    TextFormLock& operator=(const TextFormLock&) = delete;

  private:
    QObject* control_;
};

// A control that was never tagged yields an invalid property, which reads as an empty string and
// so counts as unlocked.
bool TextFormLocked(const QObject* control) {
    return control->property("Tag").toString() == QStringLiteral("Locked");
}

// Red sits in the lowest byte: 0x0000FF becomes (255, 0, 0) and 0xFF0000 becomes (0, 0, 255).
QColor TextFormQColor(platform::Color c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// A number written without the locale: "10", "10.5".
std::string TextFormNumber(float v) {
    std::array<char, 32> buffer{};
    // Converting the float itself gives the shortest digits that read back to it: 10.1f becomes
    // "10.1", where widening to double first would give a long tail of digits.
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v);
    return ec == std::errc() ? std::string(buffer.data(), end) : std::string("0");
}

// The number a box holds (blanks around it allowed); none for anything else.
std::optional<double> TextFormNumberOf(const QString& text) {
    const std::string s = text.trimmed().toStdString();
    if (s.empty()) return std::nullopt;
    double v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The number must use up the whole text, so "10pt" and "10,5" give none rather than 10.
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

// The pictures of the buttons, drawn here.
QIcon TextToolIcon(std::string_view key) {
    QPixmap pixmap(kTextToolIconSize, kTextToolIconSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(Qt::black);
    QFont font("Serif");
    font.setPixelSize(13);
    const QRect r(0, 0, kTextToolIconSize, kTextToolIconSize);
    if (key == keys::kBold || key == keys::kItalic || key == keys::kUnder) {
        font.setBold(key == keys::kBold);
        font.setItalic(key == keys::kItalic);
        font.setUnderline(key == keys::kUnder);
        p.setFont(font);
        p.drawText(r, Qt::AlignCenter, key == keys::kBold ? "B" : key == keys::kItalic ? "I" : "U");
    } else if (key == keys::kVertic) {
        font.setPixelSize(7);
        p.setFont(font);
        p.drawText(QRect(3, 0, 10, 8), Qt::AlignCenter, "A");
        p.drawText(QRect(3, 7, 10, 8), Qt::AlignCenter, "B");
        p.drawLine(14, 2, 14, 13);
        p.drawLine(12, 11, 14, 13);
    } else {
        // Four strokes stand for lines of text, at y 3, 6, 9 and 12. The second, 8 wide, starts at
        // x 2 for left, 14 - 8 = 6 for right and (16 - 8) / 2 = 4 for centre.
        const std::array<int, 4> widths{12, 8, 12, 6};
        for (size_t i = 0; i < widths.size(); ++i) {
            const int w = widths[i];
            const int left = key == keys::kLeft ? 2 : key == keys::kRight ? 14 - w : (16 - w) / 2;
            const int y = 3 + 3 * static_cast<int>(i);
            p.drawLine(left, y, left + w - 1, y);
        }
    }
    return QIcon(pixmap);
}

QIcon TextColourFace(platform::Color colour, QSize size) {
    QPixmap pixmap(size);
    pixmap.fill(TextFormQColor(colour));
    QPainter p(&pixmap);
    p.setPen(Qt::black);
    // The outline drawn by drawRect reaches one pixel past the given width and height, so 1 is
    // taken off to keep its right and bottom edges inside the pixmap.
    p.drawRect(0, 0, size.width() - 1, size.height() - 1);
    return QIcon(pixmap);
}

}  // namespace

TextSelectForm::TextSelectForm(TextFormHost host, TextFormStart start, QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::Tool), host_(std::move(host)) {
    setFixedSize(kTextFormWidth, kTextFormHeight);
    QPalette back = palette();
    back.setColor(QPalette::Window, kTextFormBackColor);
    back.setColor(QPalette::WindowText, Qt::white);
    setPalette(back);
    setAutoFillBackground(true);

    cmbFont_ = new QComboBox(this);
    cmbFont_->setObjectName("cmbFont");
    cmbFont_->setGeometry(8, 8, kTextFormPaneWidth - 16, 24);
    cmbFont_->setMaxVisibleItems(20);
    label1_ = new QLabel("フォントサイズ", this);
    label1_->setGeometry(8, 40, 92, 24);
    cmbSize_ = new QComboBox(this);
    cmbSize_->setObjectName("cmbSize");
    cmbSize_->setEditable(true);
    // A typed size stays in the edit field and does not become a new entry of the list.
    cmbSize_->setInsertPolicy(QComboBox::NoInsert);
    cmbSize_->setGeometry(100, 40, 72, 24);
    for (const char* size : kTextSizes) cmbSize_->addItem(size);
    cmbSize_->setEditText("10");

    const std::array<QPoint, 4> barPlaces{QPoint(8, 72), QPoint(100, 72), QPoint(8, 104), QPoint(8, 136)};
    for (size_t i = 0; i < toolbar1_.size(); ++i) {
        toolbar1_[i] = new QToolBar(this);
        toolbar1_[i]->setObjectName(QString("Toolbar1_%1").arg(i));
        toolbar1_[i]->setIconSize(QSize(kTextToolIconSize, kTextToolIconSize));
        toolbar1_[i]->move(barPlaces[i]);
    }
    // A QActionGroup is exclusive by default, so pressing one alignment releases the other two.
    auto* alignments = new QActionGroup(this);
    for (const TextTool& tool : kTextTools) {
        QAction* a = toolbar1_[static_cast<size_t>(tool.bar)]->addAction(TextToolIcon(tool.key),
                                                                         QString::fromUtf8(tool.tip));
        a->setObjectName(platform::ToQString(tool.key));
        a->setToolTip(QString::fromUtf8(tool.tip));
        a->setCheckable(true);
        if (tool.bar == 2) alignments->addAction(a);
        const std::string key(tool.key);
        // triggered follows a user's action but not setChecked, so DispTextInfo can set these
        // buttons without a lock.
        connect(a, &QAction::triggered, this, [this, key](bool pressed) { ToolClicked(key, pressed); });
    }
    const std::array<const char*, 2> ribbonCaptions{"背景色", "文字色"};
    for (size_t i = 0; i < ssrbColor_.size(); ++i) {
        ssrbColor_[i] = new platform::RibbonButton(toolbar1_[3]);
        ssrbColor_[i]->setObjectName(QString("ssrbColor_%1").arg(i));
        ssrbColor_[i]->setCheckable(true);
        ssrbColor_[i]->setFixedSize(72, 28);
        toolbar1_[3]->addWidget(ssrbColor_[i]);
        const int ribbon = static_cast<int>(i);
        // Only the press counts: the release at the end of ColorRibbonDown comes back here with
        // down false and is ignored.
        connect(ssrbColor_[i], &QAbstractButton::toggled, this, [this, ribbon](bool down) {
            if (down) ColorRibbonDown(ribbon);
        });
    }
    ssrbColor_[0]->setIconSize(QSize(60, 18));
    ssrbColor_[1]->setText(QString::fromUtf8(ribbonCaptions[1]));
    ssrbColor_[0]->setToolTip(QString::fromUtf8(ribbonCaptions[0]));
    ssrbColor_[1]->setToolTip(QString::fromUtf8(ribbonCaptions[1]));
    for (QToolBar* bar : toolbar1_) bar->adjustSize();

    sschkNuri_ = new QCheckBox("塗り無し", this);
    sschkNuri_->setObjectName("sschkNuri");
    sschkNuri_->setGeometry(8, 176, 120, 24);

    // Connected before the face list is filled, which is why the filling further down needs a
    // lock.
    connect(cmbFont_, &QComboBox::currentIndexChanged, this, [this] { FontChosen(); });
    connect(cmbSize_, &QComboBox::activated, this, [this] { SizeChosen(); });
    connect(sschkNuri_, &QCheckBox::toggled, this, [this] { FillClicked(); });

    // Loading.
    platform::PaintPaletteBack(*this, start.programFolder, platform::kModePaletteHeight);
    font_ = start.font;
    font_.strikethrough = false;
    foreColor_ = start.foreColor;
    backColor_ = start.backColor;
    align_ = 0;
    std::vector<QString> faces;
    faces.reserve(start.faces.size());
    for (const std::string& face : start.faces) faces.push_back(QString::fromStdString(face));
    // Sorts by character code, so "@" faces stand together, ahead of names that begin with a Latin
    // letter.
    std::sort(faces.begin(), faces.end());
    {
        // The first item added to an empty box becomes the current one and would otherwise send a
        // FontName. Going back to -1 leaves the box blank, so a start font missing from the list
        // shows as no choice.
        const TextFormLock lock(cmbFont_);
        for (const QString& face : faces) cmbFont_->addItem(face);
        cmbFont_->setCurrentIndex(-1);
    }
    DispTextInfo();
}

// Not a plain getter: it corrects the box and may change font_.size, but sends nothing. Text that
// is no number is replaced by the rounded font size, which is returned while font_.size stays as
// it was. With a font size of 10, typing "0.5" gives 1 in box, font and result; typing "2000" puts
// "10" back and returns 10.
float TextSelectForm::GetFontSize() {
    const std::optional<double> typed = TextFormNumberOf(cmbSize_->currentText());
    if (!typed) {
        const auto whole = static_cast<float>(platform::RoundHalfEven(font_.size));
        cmbSize_->setEditText(QString::number(static_cast<int>(whole)));
        return whole;
    }
    double size = *typed;
    if (size < 1) {
        size = 1;
        cmbSize_->setEditText("1");
    }
    // Written so that a NaN, which from_chars accepts as text, fails the test and is replaced like
    // a size that is too large.
    if (size <= kTextFontMaxPoints)
        font_.size = static_cast<float>(size);
    else
        cmbSize_->setEditText(QString::fromStdString(TextFormNumber(font_.size)));
    return static_cast<float>(TextFormNumberOf(cmbSize_->currentText()).value_or(font_.size));
}

// The check box is the source here, because FillClicked leaves fill_ alone; fill_ only carries a
// loaded style to DispTextInfo.
bool TextSelectForm::GetNoFill() const {
    return sschkNuri_->isChecked();
}

// ShowStoredStyle overwrites the whole font, so the strikethrough held before is saved and put
// back; the flag in info has no effect.
void TextSelectForm::SetTextInfo(const TextInfo& info) {
    const bool strikethrough = font_.strikethrough;
    ShowStoredStyle(info);
    font_.strikethrough = strikethrough;
}

// Replaces the whole style and redraws without sending. The mask keeps the two low bits of the
// alignment: 6 (binary 110) becomes 2, centre.
void TextSelectForm::ShowStoredStyle(const TextInfo& info) {
    font_ = info.font;
    foreColor_ = info.foreColor;
    backColor_ = info.backColor;
    // Bits 2 and up say how the text stands vertically, not across.
    align_ = static_cast<int16_t>(info.align & 3);
    fill_ = info.filled;
    DispTextInfo();
}

// A linear search over the bars by object name; null when no action carries the key. The colour
// ribbons are widgets and are not found by their own names.
QAction* TextSelectForm::Button(std::string_view key) const {
    for (QToolBar* bar : toolbar1_)
        for (QAction* a : bar->actions())
            if (a->objectName().toStdString() == key) return a;
    return nullptr;
}

void TextSelectForm::DispTextInfo() {
    ShowRibbonColours();
    std::string_view alignKey = align_ == 0   ? keys::kLeft
                                : align_ == 2 ? keys::kCenter
                                : align_ == 1 ? keys::kRight
                                              : std::string_view();
    // All three are released first because align_ can be 3, which has no button and must leave
    // none pressed.
    for (std::string_view key : {keys::kLeft, keys::kCenter, keys::kRight}) Button(key)->setChecked(false);
    if (!alignKey.empty()) Button(alignKey)->setChecked(true);
    Button(keys::kBold)->setChecked(font_.bold);
    Button(keys::kItalic)->setChecked(font_.italic);
    Button(keys::kUnder)->setChecked(font_.underline);
    const QString face = QString::fromStdString(font_.name);
    {
        const TextFormLock lock(cmbFont_);
        const int entry = cmbFont_->findText(face, Qt::MatchExactly | Qt::MatchCaseSensitive);
        // A face that is not in the list leaves the box on its earlier entry, while font_.name
        // still holds the new name.
        if (entry >= 0) cmbFont_->setCurrentIndex(entry);
    }
    Button(keys::kVertic)->setChecked(face.startsWith('@'));
    {
        const TextFormLock lock(cmbSize_);
        cmbSize_->setEditText(QString::number(static_cast<int>(platform::RoundHalfEven(font_.size))));
    }
    {
        // setChecked emits toggled when the state changes, and without the lock FillClicked would
        // send the shown fill back as an edit. The box means "no fill", hence the negation.
        const TextFormLock lock(sschkNuri_);
        sschkNuri_->setChecked(!fill_);
    }
}

// The background ribbon shows its colour as a painted icon, the text ribbon as the colour of its
// caption. Call this after either colour field changes.
void TextSelectForm::ShowRibbonColours() {
    ssrbColor_[0]->setIcon(TextColourFace(backColor_, ssrbColor_[0]->iconSize()));
    ssrbColor_[1]->SetForeColor(TextFormQColor(foreColor_));
}

// Switches between a face and its "@" twin by picking the other entry in the font box. No lock is
// held, so the index change runs FontChosen, which stores and sends the new name. Without a twin
// in the list nothing is chosen or sent.
void TextSelectForm::SetVerticalFont(bool on) {
    const QString shown = cmbFont_->currentText();
    QString wanted = shown;
    if (on && !wanted.startsWith('@')) wanted.prepend('@');
    if (!on && wanted.startsWith('@')) wanted.remove(0, 1);
    if (wanted == shown) return;
    const int entry = cmbFont_->findText(wanted, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (entry >= 0) cmbFont_->setCurrentIndex(entry);
}

// Runs for a pick by the user and for one made by SetVerticalFont. It also brings the vertical
// button in line with the face, so choosing an "@" face directly presses it.
void TextSelectForm::FontChosen() {
    if (TextFormLocked(cmbFont_) || cmbFont_->currentIndex() < 0) return;
    const QString face = cmbFont_->currentText();
    font_.name = face.toStdString();
    Button(keys::kVertic)->setChecked(face.startsWith('@'));
    Send("FontName", font_.name);
}

// Text that is no number, or lies outside 1 to 1638, leaves font_.size unchanged, and that earlier
// size is what gets sent.
void TextSelectForm::SizeChosen() {
    if (TextFormLocked(cmbSize_)) return;
    if (const std::optional<double> typed = TextFormNumberOf(cmbSize_->currentText())) {
        if (*typed >= 1 && *typed <= kTextFontMaxPoints) font_.size = static_cast<float>(*typed);
    }
    Send("FontSize", TextFormNumber(font_.size));
}

// An alignment sends its code whatever pressed says: 0 left, 2 centre, 1 right. The vertical
// button sends nothing itself, since its change travels as a FontName through SetVerticalFont and
// FontChosen.
void TextSelectForm::ToolClicked(const std::string& key, bool pressed) {
    if (key == keys::kLeft || key == keys::kCenter || key == keys::kRight) {
        align_ = key == keys::kLeft ? 0 : key == keys::kCenter ? 2 : 1;
        Send("Align", std::to_string(align_));
    } else if (key == keys::kBold) {
        font_.bold = pressed;
        Send("FontBold", pressed ? "True" : "False");
    } else if (key == keys::kItalic) {
        font_.italic = pressed;
        Send("FontItalic", pressed ? "True" : "False");
    } else if (key == keys::kUnder) {
        font_.underline = pressed;
        Send("FontUnderline", pressed ? "True" : "False");
    } else if (key == keys::kVertic) {
        SetVerticalFont(pressed);
    }
}

// Sends the opposite of the box: checked means no fill and gives "0", unchecked gives "-1".
void TextSelectForm::FillClicked() {
    if (TextFormLocked(sschkNuri_)) return;
    Send("Fill", sschkNuri_->isChecked() ? "0" : "-1");
}

// Ribbon 0 is the background, 1 the text colour. The dialog starts from the current colour; a
// cancel, or a host without a dialog, changes nothing but still releases the button.
void TextSelectForm::ColorRibbonDown(int ribbon) {
    platform::RibbonButton* button = ssrbColor_[static_cast<size_t>(ribbon)];
    const platform::Color current = ribbon == 0 ? backColor_ : foreColor_;
    const std::optional<platform::Color> chosen =
        host_.chooseColor ? host_.chooseColor(current) : std::optional<platform::Color>();
    if (chosen) {
        if (ribbon == 0) {
            backColor_ = *chosen;
            ShowRibbonColours();
            // Colours travel as decimal text: 0xFFFFFF is sent as "16777215". The unlocked
            // setChecked below then sends a Fill of "-1" as well, but only if the box was checked.
            Send("BackColor", std::to_string(backColor_));
            // A background colour switches filling on.
            sschkNuri_->setChecked(false);
        } else {
            foreColor_ = *chosen;
            ShowRibbonColours();
            Send("ForeColor", std::to_string(foreColor_));
        }
    }
    button->setChecked(false);
}

void TextSelectForm::Send(std::string_view name, std::string_view value) const {
    // Calling an empty std::function throws, so a host without this callback is skipped.
    if (host_.setProperty) host_.setProperty(name, value);
}

}  // namespace annotations
