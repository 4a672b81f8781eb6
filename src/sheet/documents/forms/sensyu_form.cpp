/*
 * Lets the user choose a pen as a dash style or a width, together with a colour, and shows it on a
 * sample line. Option clicks and SetSensyu both go through ChooseOption, which turns an option
 * number into style_ and width_, while swatch clicks and SetColor change colour_. Each of these
 * paths redraws the sample from those three fields. The swatches are plain labels, so their mouse
 * presses arrive through the event filter.
 */
#include "sheet/documents/forms/sensyu_form.h"

#include <QButtonGroup>
#include <QColorDialog>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QVBoxLayout>

namespace sheet {
namespace {

// The Windows pen styles by their codes 0..4.
constexpr std::array<Qt::PenStyle, kSensyuStyleCount> kSensyuPenStyles = {
    Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine, Qt::DashDotDotLine};

constexpr std::array<platform::Color, 4> kSensyuPureColours = {
    platform::Rgb(0, 0, 0), platform::Rgb(255, 0, 0), platform::Rgb(0, 0, 255), platform::Rgb(0, 255, 0)};

QColor QColorOf(platform::Color c) {
    return QColor(platform::RedOf(c), platform::GreenOf(c), platform::BlueOf(c));
}

platform::Color ColorOf(const QColor& c) {
    return platform::Rgb(c.red(), c.green(), c.blue());
}

// A short horizontal line in one pen, the sample beside an option and the sample Line2.
class SampleLine final : public QWidget {
  public:
    explicit SampleLine(QWidget* parent) : QWidget(parent) {}
    QPen pen{Qt::black};

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(pen);
        const int y = height() / 2;
        // Leaves four pixels free at either end: a widget 90 wide draws from 4 to 85.
        painter.drawLine(4, y, width() - 5, y);
    }
};

}  // namespace

SensyuForm::SensyuForm(QWidget* owner) : QDialog(owner) {
    setObjectName("SensyuForm");
    setWindowTitle("線");
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    options_ = new QButtonGroup(this);
    options_->setExclusive(true);
    for (int i = 0; i < kSensyuOptionCount; ++i) {
        const bool isWidth = i >= kSensyuStyleCount;
        // Button ids 0 to 4 are the styles, without text; 5 to 9 are the widths, "1pt" to "5pt".
        // Id 7 reads "3pt" and lands in row 7 % 5 = 2 of the right-hand pair of columns.
        auto* option = new QRadioButton(isWidth ? QString("%1pt").arg(i - 4) : QString(), this);
        option->setObjectName(QString("Option1_%1").arg(i));
        options_->addButton(option, i);
        auto* line = new SampleLine(this);
        line->setFixedSize(90, 14);
        line->pen =
            isWidth ? QPen(Qt::black, i - 3) : QPen(Qt::black, 1, kSensyuPenStyles[static_cast<size_t>(i)]);
        const int column = isWidth ? 2 : 0;
        grid->addWidget(option, i % kSensyuStyleCount, column);
        grid->addWidget(line, i % kSensyuStyleCount, column + 1);
    }
    layout->addLayout(grid);
    auto* row = new QHBoxLayout;
    row->setSpacing(2);
    const platform::Color face = ColorOf(palette().color(QPalette::Window));
    for (int k = 0; k < kSensyuSwatchCount; ++k) {
        // The first four swatches get the pure colours, the others start in the window's
        // background colour.
        swatchColours_[static_cast<size_t>(k)] = k < static_cast<int>(kSensyuPureColours.size())
                                                     ? kSensyuPureColours[static_cast<size_t>(k)]
                                                     : face;
        auto* swatch = new QLabel(this);
        swatch->setObjectName(QString("Label1_%1").arg(k));
        swatch->setFixedSize(16, 16);
        swatch->setFrameShape(QFrame::Box);
        swatch->setAutoFillBackground(true);
        swatch->installEventFilter(this);
        swatches_[static_cast<size_t>(k)] = swatch;
        // PaintSwatch reads both arrays, so the colour and the label must be stored before this
        // call.
        PaintSwatch(k);
        row->addWidget(swatch);
    }
    layout->addLayout(row);
    sample_ = new SampleLine(this);
    sample_->setObjectName("Line2");
    sample_->setFixedHeight(20);
    sample_->setAutoFillBackground(true);
    QPalette white = sample_->palette();
    white.setColor(QPalette::Window, Qt::white);
    sample_->setPalette(white);
    layout->addWidget(sample_);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(options_, &QButtonGroup::idClicked, this, [this](int i) { ChooseOption(i); });
    // Checking a button from code does not emit idClicked, so ChooseOption does not run here and
    // the width and sample are set by hand.
    options_->button(0)->setChecked(true);
    // Load.
    width_ = 0;
    DrawSample();
}

QAbstractButton* SensyuForm::Option(int i) const {
    return options_->button(i);
}

void SensyuForm::ChooseOption(int i) {
    options_->button(i)->setChecked(true);
    if (i < kSensyuStyleCount) {
        width_ = 0;
        style_ = static_cast<int16_t>(i);
    } else {
        // Option 5 gives width 1 and option 9 width 5; style_ is not touched.
        width_ = static_cast<int16_t>(i - 4);
    }
    DrawSample();
}

void SensyuForm::SetColor(platform::Color colour) {
    colour_ = colour;
    DrawSample();
}

void SensyuForm::SetSensyu(int16_t style, int16_t width) {
    // Width 3 selects option 7. Any other width, 0 included, falls back to solid, and then a style
    // within 0 to 4 replaces it.
    if (width >= 1 && width <= 5) {
        ChooseOption(width + 4);
        width_ = width;
        style_ = 0;
    } else {
        ChooseOption(0);
        width_ = 0;
        if (style >= 0 && style < kSensyuStyleCount) ChooseOption(style);
    }
    DrawSample();
}

void SensyuForm::DrawSample() {
    auto* line = static_cast<SampleLine*>(sample_);
    // Width 0 means a dash style was chosen and is drawn one pixel wide.
    line->pen =
        QPen(QColorOf(colour_), width_ == 0 ? 1 : width_, kSensyuPenStyles[static_cast<size_t>(style_)]);
    line->update();
}

void SensyuForm::PaintSwatch(int k) {
    QLabel* swatch = swatches_[static_cast<size_t>(k)];
    QPalette p = swatch->palette();
    p.setColor(QPalette::Window, QColorOf(swatchColours_[static_cast<size_t>(k)]));
    swatch->setPalette(p);
}

void SensyuForm::SwatchClick(int k) {
    colour_ = swatchColours_[static_cast<size_t>(k)];
    DrawSample();
}

void SensyuForm::SwatchDblClick(int k) {
    const QColor start = QColorOf(swatchColours_[static_cast<size_t>(k)]);
    std::optional<QColor> chosen;
    if (colourChooser) {
        chosen = colourChooser(start);
    } else {
        const QColor c = QColorDialog::getColor(start, this);
        if (c.isValid()) chosen = c;
    }
    // The current colour waits for the next click on the swatch.
    swatchColours_[static_cast<size_t>(k)] = ColorOf(chosen.value_or(start));
    PaintSwatch(k);
}

// Qt sends a press before the double click, so a double click first makes the swatch's old colour
// current and then opens the chooser. The event is passed on to the base class in either case.
bool SensyuForm::eventFilter(QObject* watched, QEvent* event) {
    for (int k = 0; k < kSensyuSwatchCount; ++k) {
        if (watched != swatches_[static_cast<size_t>(k)]) continue;
        if (event->type() == QEvent::MouseButtonPress) SwatchClick(k);
        if (event->type() == QEvent::MouseButtonDblClick) SwatchDblClick(k);
    }
    return QDialog::eventFilter(watched, event);
}

void SensyuForm::showEvent(QShowEvent* event) {
    if (const QWidget* owner = parentWidget()) {
        const QRect area = owner->frameGeometry();
        // An owner centred on (500, 400) puts a 200 by 100 dialog at (401, 351), as its own centre
        // is (99, 49).
        move(area.center() - rect().center());
    }
    QDialog::showEvent(event);
}

}  // namespace sheet
