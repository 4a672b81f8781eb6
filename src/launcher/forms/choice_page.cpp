/*
 * Builds a page of large choices and turns pointer events into highlights and a chosen index. Each
 * ChoiceArea emits Hovered and Clicked, which the page's constructor ties to Highlight and Chosen
 * with the choice's position in the vector. A move over the page itself clears the marks. The
 * corner picture stands outside the layout and is placed by hand on each resize.
 */
#include "launcher/forms/choice_page.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "platform/forms/form_font.h"

namespace launcher {

namespace {

// The number beside it has blue in the high byte, so 0x80 lands in the last argument here.
const QColor kChoiceText(0x00, 0x00, 0x80);  // 0x00800000
const QColor kMarkedText(0xFF, 0x00, 0x00);

// Gives "#rrggbb" without alpha, the form style sheets take: the choice text becomes "#000080".
QString ColourCss(const QColor& c) {
    return c.name(QColor::HexRgb);
}

}  // namespace

void ChoiceArea::enterEvent(QEnterEvent* event) {
    Q_EMIT Hovered();
    QWidget::enterEvent(event);
}

void ChoiceArea::mouseMoveEvent(QMouseEvent* event) {
    // Repeated on each move, not just on entry, so a pointer already resting inside marks its
    // choice at the next move once the page is no longer busy.
    Q_EMIT Hovered();
    // Taken here: the page under the choice would mark nothing again.
    event->accept();
}

void ChoiceArea::mouseReleaseEvent(QMouseEvent* event) {
    // Qt sends the release to the widget that was pressed even when the pointer has left it, so
    // the position is tested: dragging off a choice before letting go cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) Q_EMIT Clicked();
    QWidget::mouseReleaseEvent(event);
}

ChoicePage::ChoicePage(const PageLook& look, const std::vector<PageChoice>& choices, QWidget* parent)
    : QWidget(parent) {
    // A child widget does not paint its palette's Window colour unless this is on.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, look.back);
    setPalette(palette);
    // Without tracking, Qt reports moves only while a button is held.
    setMouseTracking(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* header = new QLabel(look.header, this);
    // At 15 twips to a pixel (1440 to the inch, 96 pixels to the inch) 735 twips make 49, and the
    // 120 of the bar below make 8.
    header->setFixedHeight(49);  // 735 twips
    QFont headerFont = platform::FormFont("ＭＳ ゴシック", 20.25);
    headerFont.setItalic(true);
    header->setFont(headerFont);
    header->setStyleSheet(QStringLiteral("color: white; background: %1;").arg(ColourCss(look.headerBack)));
    layout->addWidget(header);
    auto* bar = new QWidget(this);
    bar->setFixedHeight(8);  // 120 twips
    bar->setStyleSheet(QStringLiteral("background: %1;").arg(ColourCss(look.bar)));
    layout->addWidget(bar);
    if (!look.welcome.isEmpty()) {
        auto* welcome = new QLabel(look.welcome, this);
        welcome->setFont(platform::FormFont("ＭＳ Ｐゴシック", 14.25, true));
        welcome->setStyleSheet(QStringLiteral("color: %1; margin: 12px 16px;").arg(ColourCss(kChoiceText)));
        layout->addWidget(welcome);
    }

    auto* grid = new QGridLayout;
    grid->setContentsMargins(24, 16, 24, 16);
    grid->setHorizontalSpacing(24);
    grid->setVerticalSpacing(16);
    for (size_t i = 0; i < choices.size(); ++i) {
        const PageChoice& choice = choices[i];
        auto* area = new ChoiceArea(this);
        area->setMouseTracking(true);
        auto* row = new QHBoxLayout(area);
        auto* icon = new QLabel(area);
        icon->setPixmap(ChoiceIconPixmap(choice.icon, 64));
        icon->setFixedSize(64, 64);
        // The icon and both texts let the mouse through, so the whole area acts as one target and
        // its release handler gets the click.
        icon->setAttribute(Qt::WA_TransparentForMouseEvents);
        row->addWidget(icon, 0, Qt::AlignTop);
        auto* texts = new QVBoxLayout;
        auto* caption = new QLabel(choice.caption, area);
        caption->setFont(platform::FormFont("ＭＳ ゴシック", 18, true));
        auto* description = new QLabel(choice.description, area);
        description->setFont(platform::FormFont("ＭＳ Ｐゴシック", 14.25));
        description->setWordWrap(true);
        for (QLabel* label : {caption, description}) {
            label->setAttribute(Qt::WA_TransparentForMouseEvents);
            SetMarked(label, false);
            texts->addWidget(label);
        }
        texts->addStretch();
        row->addLayout(texts, 1);
        // The place in the grid comes from the choice; the number reported by Chosen is its place
        // in the vector, so moving a choice on the page does not change it.
        grid->addWidget(area, choice.row, choice.column, 1, choice.columnSpan);
        const int index = static_cast<int>(i);
        connect(area, &ChoiceArea::Hovered, this, [this, index] { Highlight(index); });
        connect(area, &ChoiceArea::Clicked, this, [this, index] {
            // No choice has index -1, so this clears them all, before the receiver of Chosen runs.
            // Being busy holds back the highlight, not this signal.
            ResetHighlights(-1);
            Q_EMIT Chosen(index);
        });
        // The three vectors grow together: index i must mean the same choice in each, as
        // ChoiceCount looks at areas_ alone.
        areas_.push_back(area);
        captions_.push_back(caption);
        descriptions_.push_back(description);
    }
    layout->addLayout(grid);
    layout->addStretch();
    // In no layout, and created last so that it lies above the other widgets.
    corner_ = new QLabel(this);
    corner_->hide();
}

void ChoicePage::SetMarked(QLabel* label, bool marked) {
    QFont font = label->font();
    if (font.underline() == marked && label->property("marked").toBool() == marked) return;
    font.setUnderline(marked);
    label->setFont(font);
    label->setProperty("marked", marked);
    label->setStyleSheet(QStringLiteral("color: %1;").arg(ColourCss(marked ? kMarkedText : kChoiceText)));
}

void ChoicePage::ResetHighlights(int keep) {
    for (int i = 0; i < ChoiceCount(); ++i) {
        if (i == keep) continue;
        SetMarked(Caption(i), false);
        SetMarked(Description(i), false);
    }
}

void ChoicePage::Highlight(int i) {
    // Marks already shown stay as they are while the page is busy.
    if (busy_) return;
    ResetHighlights(i);
    SetMarked(Caption(i), true);
    SetMarked(Description(i), true);
}

void ChoicePage::SetCornerPicture(const QPixmap& picture) {
    corner_->setPixmap(picture);
    corner_->setFixedSize(picture.size());
    corner_->setVisible(!picture.isNull());
    // A new picture does not resize the page, so the placing is run by hand; the null event tells
    // the handler to leave out the base class call.
    resizeEvent(nullptr);
}

void ChoicePage::mouseMoveEvent(QMouseEvent* event) {
    ResetHighlights(-1);
    Q_EMIT PointerOverPage();
    QWidget::mouseMoveEvent(event);
}

void ChoicePage::resizeEvent(QResizeEvent* event) {
    // Leaves 5 pixels below the picture: on a page 600 high, one 100 high goes to y 495. The
    // pointer is null until the end of the constructor.
    if (corner_) corner_->move(10, height() - corner_->height() - 5);
    if (event) QWidget::resizeEvent(event);
}

}  // namespace launcher
