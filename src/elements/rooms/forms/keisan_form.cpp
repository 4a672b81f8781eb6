/*
 * Builds the formula editor and wires its controls together. Choosing a category refills the
 * symbol tree through FillSymbols, a click on a symbol shows its signature and comment through
 * SymbolClicked, and a double click or an operator button puts text into the formula line through
 * Insert. The mode narrows the symbols when the tree is filled, so it has to be set before the
 * first show. RunKeisanForm goes through the whole sequence: create, set mode and text, run, read
 * the result.
 */
#include "elements/rooms/forms/keisan_form.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <optional>

#include "elements/rooms/keisan_command.h"
#include "platform/forms/form_font.h"
#include "summary/formula_symbols.h"

namespace rooms {
namespace {

// The layout in twips, 15 to the pixel.
int KeisanTwips(int twips) {
    // The division drops any remainder, but the measures used here are multiples of 15: a width of
    // 6720 gives 448 pixels.
    return twips / 15;
}
void PlaceKeisan(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(KeisanTwips(left), KeisanTwips(top), KeisanTwips(width), KeisanTwips(height));
}

struct KeisanCategory {
    const char* caption;
    const char* tag;
};
// The order is that of the radio buttons, and the first entry is the one selected when the editor
// is first shown. The tag is what FillSymbols passes on to pick the symbols.
constexpr std::array<KeisanCategory, 5> kKeisanCategories = {
    {{"面積", "a"}, {"長さ", "l"}, {"個数", "k"}, {"数値", "v"}, {"関数", "f"}}};
// Each text is both the button's caption and what is inserted, so the blanks end up in the
// formula. The order must match the array of left edges in the constructor.
constexpr std::array<const char*, 12> kKeisanOperators = {" + ", " - ", " * ", " / ",  " (",   ") ",
                                                          " = ", " < ", " > ", " <= ", " >= ", " <> "};

}  // namespace

// The tables are held by reference and read on each refill and click, so they must outlive the
// form.
KeisanForm::KeisanForm(const summary::FormulaTables& tables, QWidget* parent)
    : QDialog(parent), tables_(tables) {
    setObjectName("KeisanForm");
    setWindowTitle("計算式エディタ");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(KeisanTwips(6720), KeisanTwips(3930));
    auto* frame = new QGroupBox(this);
    PlaceKeisan(frame, 0, 0, 6705, 3165);
    for (size_t i = 0; i < kKeisanCategories.size(); ++i) {
        auto* option = new QRadioButton(kKeisanCategories[i].caption, frame);
        PlaceKeisan(option, 90, 180 + static_cast<int>(i) * 360, 705, 255);
        categories_[i] = option;
        // toggled also fires for the button that is being switched off; only the one switched on
        // may fill the tree.
        connect(option, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) FillSymbols(kKeisanCategories[i].tag);
        });
    }
    tree_ = new QTreeWidget(frame);
    tree_->setHeaderHidden(true);
    tree_->setRootIsDecorated(false);
    PlaceKeisan(tree_, 840, 150, 2565, 2595);
    signature_ = new QLabel(frame);
    signature_->setFrameShape(QFrame::Box);
    PlaceKeisan(signature_, 3450, 150, 3165, 255);
    description_ = new QPlainTextEdit(frame);
    description_->setReadOnly(true);
    description_->setFont(platform::FormFont("ＭＳ ゴシック", 9));
    PlaceKeisan(description_, 3450, 420, 3165, 2325);
    // The edges lie 360 twips apart and a button is 345 wide, that is 24 and 23 pixels, which
    // leaves a gap of one pixel.
    constexpr std::array<int, 12> lefts = {390,  750,  1110, 1470, 1830, 2190,
                                           2550, 2910, 3270, 3630, 3990, 4350};
    for (size_t i = 0; i < kKeisanOperators.size(); ++i) {
        auto* button = new QPushButton(kKeisanOperators[i], frame);
        PlaceKeisan(button, lefts[i], 2790, 345, 315);
        operators_[i] = button;
        connect(button, &QPushButton::clicked, this, [this, i] { Insert(kKeisanOperators[i]); });
    }
    clear_ = new QPushButton("クリア", frame);
    PlaceKeisan(clear_, 5670, 2790, 735, 315);
    formula_ = new QLineEdit(this);
    PlaceKeisan(formula_, 0, 3180, 6705, 315);
    okButton_ = new QPushButton("OK", this);
    PlaceKeisan(okButton_, 4350, 3540, 1065, 345);
    cancelButton_ = new QPushButton("ｷｬﾝｾﾙ", this);
    PlaceKeisan(cancelButton_, 5550, 3540, 1065, 345);

    connect(tree_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        SymbolClicked(item->data(0, Qt::UserRole).toString().toStdString());
    });
    // The first click of a double click has already run SymbolClicked, so the signature is in the
    // label by now. The whole signature is inserted, not just the name.
    connect(tree_, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (clicked_.empty()) return;
        Insert(signature_->text());
    });
    connect(clear_, &QPushButton::clicked, this, [this] { formula_->clear(); });
    // ok_ is never set back to false, so a form is good for one run only.
    connect(okButton_, &QPushButton::clicked, this, [this] {
        ok_ = true;
        accept();
    });
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
}

void KeisanForm::SetText(const std::string& text) {
    formula_->setText(QString::fromStdString(text));
}

std::string KeisanForm::GetText() const {
    return formula_->text().toStdString();
}

void KeisanForm::SetMode(const std::string& mode) {
    mode_ = mode;
}

// The first show selects the first category; the filled_ flag keeps later show events from
// throwing away the user's choice. FillSymbols is also called directly because setChecked emits
// nothing when the button is already checked.
void KeisanForm::showEvent(QShowEvent* event) {
    if (!filled_) {
        filled_ = true;
        categories_[0]->setChecked(true);
        FillSymbols(kKeisanCategories[0].tag);
    }
    QDialog::showEvent(event);
}

// The tree is hidden while it is rebuilt so that it does not repaint for each item. The signature
// and description are emptied because they belong to a symbol of the old list.
void KeisanForm::FillSymbols(const std::string& tag) {
    tree_->hide();
    tree_->clear();
    for (const int16_t i : OfferedFormulaSymbols(tables_, mode_, tag)) {
        const QString name = QString::fromStdString(summary::GetFormulaSymbolName(tables_, i));
        auto* item = new QTreeWidgetItem(tree_, QStringList{name});
        item->setData(0, Qt::UserRole, name);
    }
    tree_->show();
    signature_->clear();
    description_->clear();
}

// An empty name or one not found in the tables leaves the shown signature and description as they
// are.
void KeisanForm::SymbolClicked(const std::string& name) {
    clicked_ = name;
    if (name.empty()) return;
    const int16_t i = summary::FindFormulaSymbol(tables_, name);
    if (i < 0) return;
    description_->setPlainText(QString::fromStdString(summary::GetFormulaSymbolComment(tables_, i)));
    signature_->setText(
        QString::fromStdString(FormulaSignature(name, summary::GetFormulaSymbolParams(tables_, i))));
}

// QLineEdit inserts at the cursor and replaces a selection. Giving the focus back lets the user go
// on typing right after the new text.
void KeisanForm::Insert(const QString& text) {
    formula_->insert(text);
    formula_->setFocus();
}

// Cancelling gives nullopt, which callers can tell apart from an empty string, the result of
// confirming an emptied line.
std::optional<std::string> RunKeisanForm(const summary::FormulaTables& tables, const std::string& text,
                                         std::string_view mode, QWidget* parent) {
    KeisanForm form(tables, parent);
    form.SetMode(std::string(mode));
    form.SetText(text);
    form.exec();
    if (!form.GetOK()) return std::nullopt;
    return form.GetText();
}

}  // namespace rooms
