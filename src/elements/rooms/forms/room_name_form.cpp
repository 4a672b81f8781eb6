/*
 * Edits a room label and redraws a preview as it changes. The text lives in the edit box, while
 * the font and colour live in members, and GetName joins the three into one label string. Text
 * changes reach Redraw through the box's signal; font and colour changes call it directly. Line
 * ends are converted at the border: the box works with LF, the label and drawing functions get CR
 * LF. ShowModal returns whether the OK button set the tag.
 */
#include "elements/rooms/forms/room_name_form.h"

#include <QAction>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolBar>
#include <algorithm>

#include "elements/rooms/room_label.h"
#include "platform/font_faces.h"
#include "platform/forms/canvas_widget.h"
#include "platform/text_width.h"
#include "sheet/engine/sheet_draw_primitives.h"

namespace rooms {
namespace {

// Fifteen twips make one pixel at 96 dpi. The division drops the remainder: 4635 becomes 309, and
// 2200 becomes 146.
int Twips(int t) {
    return t / 15;
}
void Place(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(Twips(left), Twips(top), Twips(width), Twips(height));
}

// The box shows lines with "\n"; labels keep CR LF.
std::string ToLabelLines(const QString& text) {
    // Expects text without CR, as the box gives it: "a\nb" becomes "a\r\nb". Going byte by byte is
    // fine in UTF-8, where no multi-byte character contains the LF byte.
    std::string s;
    for (const char c : text.toStdString()) {
        if (c == '\n') s += '\r';
        s += c;
    }
    return s;
}
QString ToBoxLines(const std::string& text) {
    QString s = QString::fromStdString(text);
    s.remove('\r');
    return s;
}

}  // namespace

RoomNameForm::RoomNameForm(std::vector<std::string> screenFonts, FontChooser chooseFont, QWidget* parent)
    : QDialog(parent), screenFonts_(std::move(screenFonts)), chooseFont_(std::move(chooseFont)) {
    setObjectName("RoomNameForm");
    setWindowTitle("部屋名変更");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(Twips(4635), Twips(2775));

    auto* previewTitle = new QLabel("プレビュー", this);
    previewTitle->move(Twips(720), Twips(135));
    preview_ = new platform::CanvasWidget(this, 0xE0E0E0);
    preview_->setObjectName("picPreview");
    Place(preview_, 45, 450, 2200, 2200);
    // The preview draws before the dialog is first shown, when a hidden widget has had no resize yet.
    preview_->Canvas().Resize(preview_->size());
    preview_->Canvas().SetScaleMode(platform::ScaleUnits::Pixels);
    text_ = new QPlainTextEdit(this);
    text_->setObjectName("Text1");
    Place(text_, 2340, 90, 2200, 555);
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    fontName_ = new QLabel(this);
    fontName_->setObjectName("lblFontName");
    fontName_->setFrameShape(QFrame::Box);
    QFont labelFont(QString::fromStdString(platform::SystemFamilyFor("ＭＳ Ｐゴシック")));
    labelFont.setPointSizeF(11.25);
    fontName_->setFont(labelFont);
    Place(fontName_, 2340, 765, 2205, 285);
    auto* fontButton = new QPushButton("フォント変更", this);
    fontButton->setObjectName("cmdFont");
    Place(fontButton, 2340, 1125, 2200, 330);

    toolbar_ = new QToolBar(this);
    toolbar_->setObjectName("Toolbar1");
    // As wide as the column: the buttons show their keys as text, which a narrower bar would fold away.
    Place(toolbar_, 2340, 1530, 2200, 390);
    toolbar_->setStyleSheet("QToolButton { padding: 0px; }");
    // Each key is the button's caption, its object name and the string Press compares, so a key
    // changed here must change there too. The empty key stands for a separator.
    const std::vector<std::pair<const char*, const char*>> buttons = {
        {"V", "縦書き"}, {"H", "横書き"}, {"", ""}, {"Zen", "全角"}, {"Han", "半角"}};
    for (const auto& [key, tip] : buttons) {
        if (*key == '\0') {
            toolbar_->addSeparator();
            continue;
        }
        QAction* a = toolbar_->addAction(key);
        a->setObjectName(key);
        a->setToolTip(tip);
        // The key is copied into the lambda because the loop variable is gone by the time the
        // button is pressed.
        connect(a, &QAction::triggered, this, [this, k = QString(key)] { Press(k); });
    }

    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("Command1_0");
    Place(ok, 2340, 2295, 1050, 375);
    auto* cancel = new QPushButton("ｷｬﾝｾﾙ", this);
    cancel->setObjectName("Command1_1");
    Place(cancel, 3465, 2295, 1095, 375);
    connect(ok, &QPushButton::clicked, this, [this] {
        tag_ = "OK";
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, [this] {
        tag_.clear();
        reject();
    });
    connect(fontButton, &QPushButton::clicked, this, [this] { Press("フォント変更"); });
    connect(text_, &QPlainTextEdit::textChanged, this, &RoomNameForm::Redraw);
    connect(preview_, &platform::CanvasWidget::Resized, this, &RoomNameForm::Redraw);
    ShowFontName();
    Redraw();
}

void RoomNameForm::SetName(const std::string& text) {
    // Replacing the text emits textChanged, which redraws the preview.
    text_->setPlainText(ToBoxLines(text));
}

std::string RoomNameForm::GetName() const {
    return JoinRoomLabel(ToLabelLines(text_->toPlainText()), font_, colour_);
}

void RoomNameForm::SetFont(const platform::CanvasFont& font, platform::Color colour) {
    font_ = font;
    colour_ = colour;
    ShowFontName();
    Redraw();
}

bool RoomNameForm::ShowModal() {
    exec();
    return OK();
}

void RoomNameForm::ShowFontName() {
    fontName_->setText(QString::fromStdString(font_.name));
}

void RoomNameForm::Redraw() {
    platform::ImageCanvas& c = preview_->Canvas();
    c.Cls();
    c.SetForeColor(colour_);
    c.SetFont(font_);
    // Half the canvas in whole pixels, passed as both points: a 146-pixel side gives 73.
    const model::Point centre{static_cast<int32_t>(c.ScaleWidth()) / 2,
                              static_cast<int32_t>(c.ScaleHeight()) / 2};
    sheet::DrawTextInBox(c, ToLabelLines(text_->toPlainText()), centre, centre, 2);
    preview_->update();
}

// A leading "@" marks the vertical form of a face. From "ＭＳ Ｐゴシック", asking for vertical looks up
// "@ＭＳ Ｐゴシック" among the screen fonts, and the font changes only when that exact name is listed.
void RoomNameForm::ChangeWriting(bool vertical) {
    const bool isVertical = !font_.name.empty() && font_.name.front() == '@';
    if (isVertical == vertical) return;
    // substr(1) is reached only when the name begins with "@", so it is never called on an empty
    // name.
    const std::string candidate = vertical ? "@" + font_.name : font_.name.substr(1);
    if (std::find(screenFonts_.begin(), screenFonts_.end(), candidate) != screenFonts_.end()) {
        font_.name = candidate;
        ShowFontName();
    }
    Redraw();
}

// Shared by the toolbar and the font button; a key it does not know does nothing.
void RoomNameForm::Press(const QString& key) {
    if (key == "V" || key == "H") {
        ChangeWriting(key == "V");
    } else if (key == "Zen" || key == "Han") {
        // Conversion runs on the label form with CR LF, and SetName strips the CR again on the way
        // back to the box.
        const std::string text = ToLabelLines(text_->toPlainText());
        SetName(key == "Zen" ? platform::ToFullWidth(text) : platform::ToHalfWidth(text));
        Redraw();
    } else if (key == "フォント変更") {
        const std::optional<FontChoice> chosen = chooseFont_({font_, colour_});
        // Without a choice, the font, colour and preview stay as they were.
        if (!chosen) return;
        font_ = chosen->font;
        colour_ = chosen->colour;
        ShowFontName();
        QPalette p = text_->palette();
        // The colour keeps red in its low byte, then green, then blue: 0x0080FF gives red 255,
        // green 128, blue 0.
        p.setColor(QPalette::Text,
                   QColor(int(colour_ & 0xFF), int((colour_ >> 8) & 0xFF), int((colour_ >> 16) & 0xFF)));
        text_->setPalette(p);
        Redraw();
    }
}

// A name found in both sources is listed twice, which does not matter to ChangeWriting, as it only
// asks whether a name is present.
std::vector<std::string> ScreenFontNames() {
    std::vector<std::string> names = platform::WindowsFaceNames();
    for (const QString& family : QFontDatabase::families()) names.push_back(family.toStdString());
    return names;
}

}  // namespace rooms
