/*
 * Edits one sheet text along with its font, colour and alignment, and offers a list whose entries
 * are inserted into the text. The list works in one of two ways, told apart by valueMode_: a pick
 * either replaces the text with a database value or inserts a code for a table or field. The
 * caller sets the text first, since both list setups look for the entry that matches it, then
 * shows the form and reads the results after checking OK(). Font and colour are held in textFont_
 * and textColor_, and ApplyFont carries them to the box.
 */
#include "sheet/documents/forms/text_edit_form.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>
#include <QToolBar>
#include <QVBoxLayout>
#include <string>
#include <vector>

#include "platform/font_choice.h"
#include "platform/forms/font_dialog.h"
#include "platform/forms/form_font.h"
#include "sheet/engine/sheet_create.h"
#include "sheet/engine/sheet_text_fit.h"

namespace sheet {
namespace {

// Twips of the design at 15 to a pixel.
constexpr int Px(int twips) {
    // Whole-number division drops the remainder: 8055 gives 537 pixels, 100 gives 6.
    return twips / 15;
}

QString Q(std::string_view s) {
    // The length is passed along because a string_view need not end in a null character.
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// The box shows lines as the sheet stores them, CR LF, as single breaks.
QString Shown(const std::string& text) {
    QString s = QString::fromStdString(text);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return s;
}

// The reverse of Shown. Every "\n" gains a "\r", so the input must hold single breaks only; a CR
// LF already in it would come out as CR CR LF.
std::string Stored(const QString& shown) {
    QString s = shown;
    s.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return s.toStdString();
}

// addItem stores its user data under this same role, which is how Combo1Click finds an entry's
// number.
constexpr int kItemNumber = Qt::UserRole;

}  // namespace

TextEditForm::TextEditForm(QWidget* owner, bool debugMode, const std::filesystem::path& programFolder)
    : QDialog(owner, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName("TextEditForm");
    setWindowTitle("文字");
    setSizeGripEnabled(true);
    resize(Px(8055), Px(5040));

    toolbar1_ = new QToolBar(this);
    toolbar1_->setObjectName("Toolbar1");
    QAction* open = toolbar1_->addAction("開く");
    open->setObjectName("kOpen");
    open->setToolTip("ファイルから");
    linkText_ = toolbar1_->addAction("リンク");
    linkText_->setCheckable(true);
    linkText_->setToolTip("リンク文字");
    combo1_ = new QComboBox(toolbar1_);
    combo1_->setObjectName("Combo1");
    combo1_->setEditable(false);
    combo1_->setMinimumContentsLength(16);
    toolbar1_->addWidget(combo1_);
    QAction* prop = toolbar1_->addAction("属性");
    prop->setObjectName("kProp");
    prop->setToolTip("文字属性設定");
    connect(toolbar1_, &QToolBar::actionTriggered, this, [this](QAction* a) { Toolbar1Click(a); });
    // activated fires for the user's picks only, not for setCurrentIndex, so code that selects an
    // entry goes through Select.
    connect(combo1_, &QComboBox::activated, this, [this](int) { Combo1Click(); });

    text1_ = new QPlainTextEdit(this);
    text1_->setObjectName("Text1");
    text1_->setFont(platform::FormFont("ＭＳ Ｐゴシック", 9.75));

    ssPanel1_ = new QWidget(this);
    ssPanel1_->setObjectName("SSPanel1");
    auto* panel1 = new QHBoxLayout(ssPanel1_);
    auto* kinds = new QGroupBox("種類", ssPanel1_);
    auto* kindRows = new QVBoxLayout(kinds);
    auto* company = new QRadioButton("会社情報", kinds);
    company->setChecked(true);
    kindRows->addWidget(company);
    kindRows->addWidget(new QRadioButton("面積", kinds));
    panel1->addWidget(kinds);
    auto* list1 = new QListWidget(ssPanel1_);
    list1->setObjectName("List1");
    panel1->addWidget(list1, 1);
    auto* label1 = new QLabel(ssPanel1_);
    label1->setObjectName("Label1");
    panel1->addWidget(label1);
    ssPanel1_->hide();

    ssPanel2_ = new QWidget(this);
    ssPanel2_->setObjectName("SSPanel2");
    ssPanel2_->setFixedHeight(Px(600));
    ok_ = new QPushButton("ＯＫ", ssPanel2_);
    ok_->setObjectName("Command1_0");
    cancel_ = new QPushButton("ｷｬﾝｾﾙ", ssPanel2_);
    cancel_->setObjectName("Command1_1");
    connect(ok_, &QPushButton::clicked, this, [this] { Command1Click(0); });
    connect(cancel_, &QPushButton::clicked, this, [this] { Command1Click(1); });

    // The load.
    isOK_ = false;
    valueMode_ = false;
    combo1_->clear();
    if (debugMode) {
        SetupDatabase(TextValueDatabasePath(programFolder));
        AddTables();
    }
    AddFields();
    // Qt makes the first item added to an empty list current; clearing that leaves no entry
    // preselected.
    combo1_->setCurrentIndex(-1);
    ApplyFont();
    // A hidden widget gets its resize event only once it is shown, so the first layout is done
    // here.
    LayOut();
}

TextEditForm::~TextEditForm() = default;

bool TextEditForm::OK() const {
    return isOK_;
}

// Returns the box as it stands, even after a cancel, so the caller must check OK() before using
// it.
std::string TextEditForm::GetString() const {
    return Stored(text1_->toPlainText());
}

void TextEditForm::SetString(const std::string& text) {
    text1_->setPlainText(Shown(text));
    // With everything selected, the first typing or list pick replaces the old text.
    text1_->selectAll();
}

void TextEditForm::SetFont(const model::SheetStore& store, int32_t text, platform::Color colour) {
    const SheetFont f = GetSheetTextFont(store, text);
    // Both font types are filled by position, and strikethrough and underline change places
    // between this list and the one in GetFontInfo.
    textFont_ = {f.Name, static_cast<float>(f.Size), f.Bold, f.Italic, f.Strikethrough, f.Underline};
    textColor_ = colour;
    ApplyFont();
}

void TextEditForm::SetAlign(int16_t align) {
    textAlign_ = align;
}

void TextEditForm::SetFontObj(const platform::CanvasFont& font, platform::Color colour) {
    textFont_ = font;
    textColor_ = colour;
    ApplyFont();
}

void TextEditForm::GetFontObj(platform::CanvasFont& font, platform::Color& colour) const {
    font = textFont_;
    colour = textColor_;
}

int16_t TextEditForm::GetAlign() const {
    return textAlign_;
}

// Writes font, colour and alignment to the text record, but not the string, which the caller gets
// from GetString. An index outside the records changes nothing.
void TextEditForm::GetFontInfo(model::SheetStore& store, int32_t text) const {
    if (text < 0 || static_cast<size_t>(text) >= store.SheetTexts.Records.size()) return;
    SetSheetTextFont(store,
                     SheetFont{textFont_.name, textFont_.size, textFont_.bold, textFont_.italic,
                               textFont_.underline, textFont_.strikethrough},
                     text);
    model::SheetText& t = store.SheetTexts.Records[static_cast<size_t>(text)];
    t.Color = static_cast<int32_t>(textColor_);
    t.Align = textAlign_;
}

void TextEditForm::SetupDatabase(const std::filesystem::path& path) {
    // Dropped before the open, so a failed open leaves no database and the lists do without it.
    valueDatabase_.reset();
    platform::Result<TextValueDatabase> db = TextValueDatabase::Open(path);
    if (db) valueDatabase_.emplace(std::move(db.value()));
}

// Greys and disables the list first, so each early return leaves it that way; only a table with
// values enables it again.
void TextEditForm::SetupListFromDatabase(const std::string& key) {
    combo1_->clear();
    QPalette grey = combo1_->palette();
    grey.setColor(QPalette::Base, palette().color(QPalette::Disabled, QPalette::Text));
    combo1_->setPalette(grey);
    combo1_->setEnabled(false);
    if (!valueDatabase_) return;
    platform::Result<std::optional<std::vector<std::string>>> values = valueDatabase_->Values(key);
    // A key that names no table, or a table without records, leaves the list empty and in code mode.
    if (!values || !values.value() || values.value()->empty()) return;
    valueMode_ = true;
    combo1_->setEnabled(true);
    combo1_->setPalette(palette());
    const std::string current = GetString();
    int selected = -1;
    for (const std::string& v : *values.value()) {
        combo1_->addItem(QString::fromStdString(v));
        // The first of several equal values wins.
        if (selected < 0 && v == current) selected = combo1_->count() - 1;
    }
    combo1_->setCurrentIndex(-1);
    // Select inserts the value as a click would. This relies on the selection SetString left: the
    // value then replaces itself instead of being added a second time.
    if (selected >= 0) Select(selected);
}

// Lists tables, then fields, and selects the table that the current text names. Without a database
// only the fields are listed.
void TextEditForm::SetupListForMente() {
    const std::string current = MenteTableOf(GetString());
    combo1_->clear();
    int selected = -1;
    if (valueDatabase_) {
        platform::Result<std::vector<std::string>> tables = valueDatabase_->Tables();
        if (tables) {
            for (const std::string& name : tables.value()) {
                combo1_->addItem(QString::fromStdString(name), -1);
                if (selected < 0 && name == current) selected = combo1_->count() - 1;
            }
        }
    }
    AddFields();
    combo1_->setCurrentIndex(-1);
    if (selected >= 0) Select(selected);
}

void TextEditForm::ShowModal() {
    exec();
}

void TextEditForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    text1_->setFocus();
}

void TextEditForm::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    LayOut();
}

// Closing from the title bar counts as a cancel, so OK() is true only after the ＯＫ button.
void TextEditForm::closeEvent(QCloseEvent* event) {
    isOK_ = false;
    QDialog::closeEvent(event);
}

void TextEditForm::Command1Click(int index) {
    isOK_ = index == 0;
    if (isOK_)
        accept();
    else
        reject();
}

void TextEditForm::Combo1Click() {
    const int at = combo1_->currentIndex();
    if (at < 0) return;
    const QString entry = combo1_->itemText(at);
    // textCursor returns a copy: inserting through it changes the document and replaces any
    // selection, but the box's own cursor moves only with setTextCursor.
    QTextCursor cursor = text1_->textCursor();
    if (valueMode_) {
        cursor.insertText(Shown(WithCrLf(entry.toStdString())));
        text1_->setTextCursor(cursor);
        // Selecting all again lets the next pick replace this value. Codes are left unselected, so
        // several can be inserted one after another.
        text1_->selectAll();
        return;
    }
    const QVariant number = combo1_->itemData(at, kItemNumber);
    cursor.insertText(Q(TextCodeInsertion(entry.toStdString(), static_cast<int16_t>(number.toInt()))));
    text1_->setTextCursor(cursor);
}

void TextEditForm::Toolbar1Click(QAction* button) {
    if (button == linkText_) {
        // The action has already toggled when the signal arrives, so isChecked gives the new
        // state. LayOut must follow, as it sizes only the widget now shown.
        panelMode_ = linkText_->isChecked();
        text1_->setVisible(!panelMode_);
        ssPanel1_->setVisible(panelMode_);
        LayOut();
        return;
    }
    if (button->objectName() == "kOpen") {
        // The chosen file is not used: the button offers the open dialog only.
        QFileDialog::getOpenFileName(this, QString(), QString(), "テキスト (*.txt);;全てのファイル (*.*)");
        return;
    }
    if (button->objectName() == "kProp") {
        const std::optional<platform::FontChoice> chosen =
            platform::ChooseFontAndColour(this, platform::FontChoice{textFont_, textColor_});
        // A cancelled dialog keeps the current font and colour.
        if (!chosen) return;
        textFont_ = chosen->font;
        textColor_ = chosen->colour;
        if (text1_->isVisible()) ApplyFont();
    }
}

void TextEditForm::AddTables() {
    if (!valueDatabase_) return;
    platform::Result<std::vector<std::string>> tables = valueDatabase_->Tables();
    if (!tables) return;
    for (const std::string& name : tables.value()) combo1_->addItem(QString::fromStdString(name), -1);
}

// Each field carries its own number as item data, where table entries carry -1.
void TextEditForm::AddFields() {
    for (const TextCodeField& f : kTextCodeFields) combo1_->addItem(Q(f.name), int{f.number});
}

// The selection from code runs the list's click, as the user's does.
void TextEditForm::Select(int entry) {
    combo1_->setCurrentIndex(entry);
    Combo1Click();
}

void TextEditForm::ApplyFont() {
    // A size of zero or less is shown as 9 points; textFont_ itself keeps its value.
    QFont f = platform::FormFont(textFont_.name, textFont_.size > 0 ? textFont_.size : 9, textFont_.bold);
    f.setItalic(textFont_.italic);
    f.setStrikeOut(textFont_.strikethrough);
    f.setUnderline(textFont_.underline);
    text1_->setFont(f);
    QPalette p = text1_->palette();
    // Red sits in the lowest byte: 0x0000FF gives red 255, and 0xFF0000 gives blue 255.
    const platform::Color c = textColor_;
    p.setColor(QPalette::Text, QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                                      static_cast<int>((c >> 16) & 0xFF)));
    text1_->setPalette(p);
    text1_->update();
}

// Places the children by hand, so it has to run after each change of size or panel mode.
void TextEditForm::LayOut() {
    const int top = toolbar1_->sizeHint().height();
    toolbar1_->setGeometry(0, 0, width(), top);
    QWidget* shown = panelMode_ ? ssPanel1_ : static_cast<QWidget*>(text1_);
    // In a form 336 high with a toolbar of 30 and the button panel of 40, the box gets 266.
    shown->setGeometry(0, top, width(), height() - (ssPanel2_->height() + top));
    ssPanel2_->setGeometry(0, height() - ssPanel2_->height(), width(), ssPanel2_->height());
    // The buttons sit inside the panel, 6 pixels either side of its middle: at width 537, ＯＫ ends
    // at 262 and ｷｬﾝｾﾙ starts at 274.
    ok_->move(width() / 2 - (ok_->width() + Px(100)), Px(60));
    cancel_->move(width() / 2 + Px(100), Px(60));
}

}  // namespace sheet
