#include "elements/rooms/forms/room_name_form.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

#include "elements/rooms/room_label.h"
#include "platform/font_faces.h"
#include "platform/forms/canvas_widget.h"
#include "platform/text_width.h"
#include "sheet/engine/sheet_draw_primitives.h"

namespace rooms {
namespace {

int Twips(int t) {
    return t / 15;
}
void Place(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(Twips(left), Twips(top), Twips(width), Twips(height));
}

// The box shows lines with "\n"; labels keep CR LF.
std::string ToLabelLines(const QString& text) {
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
    const model::Point centre{static_cast<int32_t>(c.ScaleWidth()) / 2,
                              static_cast<int32_t>(c.ScaleHeight()) / 2};
    sheet::DrawTextInBox(c, ToLabelLines(text_->toPlainText()), centre, centre, 2);
    preview_->update();
}

void RoomNameForm::ChangeWriting(bool vertical) {
    const bool isVertical = !font_.name.empty() && font_.name.front() == '@';
    if (isVertical == vertical) return;
    const std::string candidate = vertical ? "@" + font_.name : font_.name.substr(1);
    if (std::find(screenFonts_.begin(), screenFonts_.end(), candidate) != screenFonts_.end()) {
        font_.name = candidate;
        ShowFontName();
    }
    Redraw();
}

void RoomNameForm::Press(const QString& key) {
    if (key == "V" || key == "H") {
        ChangeWriting(key == "V");
    } else if (key == "Zen" || key == "Han") {
        const std::string text = ToLabelLines(text_->toPlainText());
        SetName(key == "Zen" ? platform::ToFullWidth(text) : platform::ToHalfWidth(text));
        Redraw();
    } else if (key == "フォント変更") {
        const std::optional<FontChoice> chosen = chooseFont_({font_, colour_});
        if (!chosen) return;
        font_ = chosen->font;
        colour_ = chosen->colour;
        ShowFontName();
        QPalette p = text_->palette();
        p.setColor(QPalette::Text,
                   QColor(int(colour_ & 0xFF), int((colour_ >> 8) & 0xFF), int((colour_ >> 16) & 0xFF)));
        text_->setPalette(p);
        Redraw();
    }
}

std::vector<std::string> ScreenFontNames() {
    std::vector<std::string> names = platform::WindowsFaceNames();
    for (const QString& family : QFontDatabase::families()) names.push_back(family.toStdString());
    return names;
}

std::optional<FontChoice> ChooseFontAndColour(QWidget* parent, const FontChoice& current) {
    QDialog dialog(parent);
    dialog.setWindowTitle("フォント");
    QFont initial(QString::fromStdString(platform::SystemFamilyFor(current.font.name)));
    initial.setPointSizeF(current.font.size);
    initial.setBold(current.font.bold);
    initial.setItalic(current.font.italic);
    initial.setStrikeOut(current.font.strikethrough);
    initial.setUnderline(current.font.underline);
    auto* fonts = new QFontDialog(initial, &dialog);
    fonts->setWindowFlags(Qt::Widget);
    fonts->setOptions(QFontDialog::NoButtons | QFontDialog::ScalableFonts);
    // The sixteen colours of the system font dialog, as 0x00BBGGRR.
    const std::vector<std::pair<const char*, platform::Color>> colours = {
        {"黒", 0x000000}, {"マルーン", 0x000080}, {"緑", 0x008000},       {"オリーブ", 0x008080},
        {"紺", 0x800000}, {"紫", 0x800080},       {"ティール", 0x808000}, {"灰色", 0x808080},
        {"銀", 0xC0C0C0}, {"赤", 0x0000FF},       {"ライム", 0x00FF00},   {"黄", 0x00FFFF},
        {"青", 0xFF0000}, {"赤紫", 0xFF00FF},     {"水色", 0xFFFF00},     {"白", 0xFFFFFF}};
    auto* colour = new QComboBox(&dialog);
    for (const auto& [name, value] : colours) colour->addItem(name, QVariant::fromValue(uint(value)));
    int at = colour->findData(QVariant::fromValue(uint(current.colour)));
    if (at < 0) {
        colour->addItem("カスタム", QVariant::fromValue(uint(current.colour)));
        at = colour->count() - 1;
    }
    colour->setCurrentIndex(at);
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(box, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(fonts);
    layout->addWidget(new QLabel("色", &dialog));
    layout->addWidget(colour);
    layout->addWidget(box);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QFont f = fonts->currentFont();
    FontChoice chosen;
    chosen.font = {.name = f.family().toStdString(),
                   .size = static_cast<float>(f.pointSizeF()),
                   .bold = f.bold(),
                   .italic = f.italic(),
                   .strikethrough = f.strikeOut(),
                   .underline = f.underline()};
    chosen.colour = static_cast<platform::Color>(colour->currentData().toUInt());
    return chosen;
}

}  // namespace rooms
