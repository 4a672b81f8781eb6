/*
 * Builds the width field and the panel of build options, and turns a press of the build button
 * into one patternEnd call. Typed keys pass through eventFilter before they reach the field, and
 * TextChanged then limits the length of what got in. The text is read as a number only in Build,
 * so WidthText can return an empty or half-typed value.
 */
#include "elements/stairs/forms/pattern_select_form.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "elements/stairs/kaidan_width.h"

namespace stairs {
namespace {

constexpr int kPatternWidthChars = 6;  // a text this long is emptied

}  // namespace

PatternSelectForm::PatternSelectForm(int32_t gridModule, PatternActions actions, QWidget* parent)
    : QWidget(parent), gridModule_(gridModule), actions_(std::move(actions)) {
    setWindowTitle(QStringLiteral("階段パターン"));
    auto* layout = new QVBoxLayout(this);
    label1_ = new QLabel(QStringLiteral("階段幅"), this);
    text1_ = new QLineEdit(QString::number(gridModule), this);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->installEventFilter(this);
    layout->addWidget(label1_);
    layout->addWidget(text1_);
    panel_ = new QWidget(this);
    auto* options = new QVBoxLayout(panel_);
    alongWall_ = new QCheckBox(QStringLiteral("壁に沿って配置する"), panel_);
    right_ = new QRadioButton(panel_);
    left_ = new QRadioButton(panel_);
    right_->setChecked(true);
    build_ = new QPushButton(panel_);
    options->addWidget(alongWall_);
    options->addWidget(right_);
    options->addWidget(left_);
    options->addWidget(build_);
    layout->addWidget(panel_);
    layout->addStretch(1);
    panel_->hide();
    // Connected after the grid module's text is set, so that first text does not run through the
    // length check.
    connect(text1_, &QLineEdit::textChanged, this, [this] { TextChanged(); });
    connect(build_, &QPushButton::clicked, this, [this] { Build(); });
}

std::string PatternSelectForm::WidthText() const {
    return text1_->text().toStdString();
}

void PatternSelectForm::TextChanged() {
    // Five characters stay, the sixth empties the field. clear() emits textChanged again, and the
    // empty text ends that second call here.
    if (text1_->text().size() < kPatternWidthChars) return;
    if (actions_.beep) actions_.beep();
    text1_->clear();
}

// Enter is swallowed; control keys, digits and one "." pass; anything else beeps.
bool PatternSelectForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched != text1_ || event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) return true;
    const QString text = key->text();
    // Arrows and similar keys carry no text, so emptiness is tested before text[0] is read.
    if (text.isEmpty() || text[0].unicode() <= 32) return false;
    const QChar c = text[0];
    // isDigit also accepts digits of other scripts, such as full-width ones; the bound keeps 0 to
    // 9.
    if (c.isDigit() && c.unicode() < 128) return false;
    if (c == QLatin1Char('.') && !text1_->text().contains(QLatin1Char('.'))) return false;
    if (actions_.beep) actions_.beep();
    return true;
}

void PatternSelectForm::Build() {
    const KaidanWidth width = ReadKaidanWidth(WidthText(), gridModule_);
    // A refused text only beeps: the build still goes on with the width that ReadKaidanWidth
    // returned.
    if (width.refused && actions_.beep) actions_.beep();
    if (actions_.patternEnd) actions_.patternEnd(left_->isChecked(), width.width, alongWall_->isChecked());
}

}  // namespace stairs
