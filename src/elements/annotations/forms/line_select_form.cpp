/*
 * Builds the line palette and keeps its choices only in the checked state of the widgets, which
 * GetMode and GetStyle read afresh on each call. A pressed ribbon checks its action on the hidden
 * tool bar and goes on to ToolbarClick, which switches the arrow frame, runs the command of the
 * mode and ends in SetCtrl, which redraws the sample. Clicks on line kinds and arrowheads only
 * redraw the sample. A ribbon, its action and its mode number share one index, 0 to 2.
 */
#include "elements/annotations/forms/line_select_form.h"

#include <QAction>
#include <QActionGroup>
#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QIcon>
#include <QPixmap>
#include <QRadioButton>
#include <QToolBar>
#include <QVBoxLayout>
#include <cmath>

#include "editor/command_keys.h"
#include "elements/annotations/forms/palette_keys.h"
#include "elements/annotations/line_draw.h"
#include "platform/canvas_painter.h"
#include "platform/forms/canvas_widget.h"
#include "platform/forms/form_font.h"
#include "platform/forms/palette_background.h"
#include "platform/forms/ribbon_button.h"
#include "platform/numbers.h"

namespace annotations {
namespace {

constexpr int kLinePaletteWidthPx = 200;   // 3000 twips
constexpr int kLinePaletteHeightPx = 436;  // 6540 twips
// Docked, the frame's pane shows this much of the palette's width; the controls stay inside it.
constexpr int kLinePalettePaneWidthPx = 180;
constexpr int kLinePaletteMargin = 4;
constexpr int kLineOptionGap = 2;           // between the two columns of options, and around them
constexpr int kLineSampleWidthPx = 157;     // 2355 twips
constexpr int kLineSampleHeightPx = 30;     // 450 twips
constexpr int32_t kLineSampleMargin = 200;  // twips either end of the sample line
const QColor kLinePaletteBack(73, 102, 166);
const QColor kLineFrameBack(192, 192, 255);
constexpr std::array kLineRibbonCaptions{"   単線で描画", "   矩形で描画", "   連続線で描画"};
// The position is the mode number GetMode returns, and it must match the captions above and the
// cases in ToolbarClick: kBox is mode 1, the one without arrowheads.
constexpr std::array kLineModeKeys{editor::keys::kLine, keys::kBox, keys::kPoly};
constexpr std::array kLineFrameCaptions{"線種", "サンプル", "矢印"};
constexpr int kLineDashKinds = 5;  // options 0-4 are dash styles, 5-9 widths of 1-5 points

const QSize kLineKindPictureSize(64, 12);
const QSize kLineArrowPictureSize(72, 16);

QGroupBox* MakeLineFrame(QWidget* parent, int index) {
    auto* frame = new QGroupBox(QString::fromUtf8(kLineFrameCaptions[static_cast<size_t>(index)]), parent);
    frame->setObjectName(QStringLiteral("Frame1_%1").arg(index));
    frame->setAutoFillBackground(true);
    QPalette back = frame->palette();
    back.setColor(QPalette::Window, kLineFrameBack);
    frame->setPalette(back);
    return frame;
}

// Drawn by our own line routines on white, the way the sample draws them.
QPixmap LineKindPicture(int option) {
    platform::ImageCanvas canvas(kLineKindPictureSize);
    const int16_t dash = option < kLineDashKinds ? static_cast<int16_t>(option) : int16_t{0};
    // Options 5 to 9 give 5 - 4 = 1 up to 9 - 4 = 5 points; the dash options give 0, which the
    // floor of one pixel below turns into the thinnest line.
    const int32_t points = option < kLineDashKinds ? 0 : option - (kLineDashKinds - 1);
    canvas.SetDrawStyle(static_cast<platform::LineStyle>(dash));
    const double px = platform::RoundHalfEven(
        canvas.ScaleX(points, platform::ScaleUnits::Points, platform::ScaleUnits::Pixels));
    canvas.SetDrawWidth(static_cast<int16_t>(px < 1 ? 1 : px));
    const double y = canvas.ScaleHeight() / 2;
    canvas.Line(canvas.ScaleWidth() * 0.05, y, canvas.ScaleWidth() * 0.95, y);
    return QPixmap::fromImage(canvas.Image());
}

QPixmap LineArrowPicture(std::string_view tag) {
    platform::ImageCanvas canvas(kLineArrowPictureSize);
    const auto y = static_cast<int32_t>(std::lround(canvas.ScaleHeight() / 2));
    const auto x2 = static_cast<int32_t>(std::lround(canvas.ScaleWidth())) - 60;
    // A tag is two digits, the start and then the end arrowhead: "13" gives '1' - '0' = 1 at the
    // start and '3' - '0' = 3 at the end.
    DrawArrowLine(canvas, {60, y}, {x2, y}, static_cast<int16_t>(tag.front() - '0'),
                  static_cast<int16_t>(tag.back() - '0'));
    return QPixmap::fromImage(canvas.Image());
}

QRadioButton* PictureOption(QWidget* parent, const QString& name, const QPixmap& picture) {
    auto* option = new QRadioButton(parent);
    option->setObjectName(name);
    option->setIcon(QIcon(picture));
    option->setIconSize(picture.size());
    return option;
}

QGridLayout* OptionGrid(QGroupBox* frame) {
    auto* grid = new QGridLayout(frame);
    // Taken from the new layout before they are overwritten, so that the top and bottom margins
    // stay and only the sides are set to the gap.
    const QMargins frameMargins = grid->contentsMargins();
    grid->setContentsMargins(kLineOptionGap, frameMargins.top(), kLineOptionGap, frameMargins.bottom());
    grid->setHorizontalSpacing(kLineOptionGap);
    return grid;
}

}  // namespace

LineSelectForm::LineSelectForm(LineFormActions actions, const std::filesystem::path& programFolder,
                               QWidget* parent)
    : QWidget(parent), actions_(std::move(actions)) {
    setObjectName(QStringLiteral("LineSelectForm"));
    setWindowTitle(QStringLiteral("単線・矢印"));
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setAutoFillBackground(true);
    QPalette back = palette();
    back.setColor(QPalette::Window, kLinePaletteBack);
    setPalette(back);
    setFixedSize(kLinePaletteWidthPx, kLinePaletteHeightPx);

    auto* column = new QVBoxLayout(this);
    // The right margin is 4 + 200 - 180 = 24, so the controls end at 176 and stay inside the 180
    // pixels the pane shows.
    column->setContentsMargins(kLinePaletteMargin, kLinePaletteMargin,
                               kLinePaletteMargin + kLinePaletteWidthPx - kLinePalettePaneWidthPx,
                               kLinePaletteMargin);
    auto* ribbonGroup = new QButtonGroup(this);
    for (size_t i = 0; i < ribbons_.size(); ++i) {
        auto* r = new platform::RibbonButton(this);
        r->setObjectName(QStringLiteral("SSRibbon1_%1").arg(i));
        r->setText(QString::fromUtf8(kLineRibbonCaptions[i]));
        r->setFont(platform::FormFont("ＭＳ ゴシック", 9));
        r->setCheckable(true);
        // The group is exclusive, so pressing one ribbon releases the previous one and both report
        // toggled; RibbonToggled ignores the release. Pressing the ribbon that is already down
        // toggles nothing and does not run its command again.
        ribbonGroup->addButton(r);
        ribbons_[i] = r;
        column->addWidget(r);
        connect(r, &QAbstractButton::toggled, this,
                [this, i](bool pressed) { RibbonToggled(static_cast<int>(i), pressed); });
        connect(r, &platform::RibbonButton::PointerMoved, this,
                [this, r] { platform::HighlightPaletteButton(*this, r); });
    }

    for (int f = 0; f < 3; ++f) frames_[static_cast<size_t>(f)] = MakeLineFrame(this, f);
    QGroupBox* kindFrame = frames_[static_cast<size_t>(LineFrame::Kinds)];
    auto* kindGrid = OptionGrid(kindFrame);
    auto* kindGroup = new QButtonGroup(this);
    for (int i = 0; i < static_cast<int>(kinds_.size()); ++i) {
        QRadioButton* o = PictureOption(kindFrame, QStringLiteral("SSOption2_%1").arg(i), LineKindPicture(i));
        kindGroup->addButton(o);
        // Five rows a column, so the dash styles fill the left one and the widths the right:
        // option 7 stands in row 7 % 5 = 2 of column 7 / 5 = 1.
        kindGrid->addWidget(o, i % kLineDashKinds, i / kLineDashKinds);
        kinds_[static_cast<size_t>(i)] = o;
        // setChecked does not emit clicked, so code that marks an option has to redraw the sample
        // itself, as the constructor does at its end.
        connect(o, &QAbstractButton::clicked, this, [this] { DrawLinePreview(); });
    }
    QGroupBox* arrowFrame = frames_[static_cast<size_t>(LineFrame::Arrows)];
    auto* arrowGrid = OptionGrid(arrowFrame);
    auto* arrowGroup = new QButtonGroup(this);
    for (int i = 0; i < static_cast<int>(arrows_.size()); ++i) {
        const std::string_view tag = kLineArrowTags[static_cast<size_t>(i)];
        QRadioButton* o =
            PictureOption(arrowFrame, QStringLiteral("SSOption1_%1").arg(i), LineArrowPicture(tag));
        o->setProperty("Tag", QString::fromUtf8(tag.data(), static_cast<int>(tag.size())));
        arrowGroup->addButton(o);
        arrowGrid->addWidget(o, i % kLineDashKinds, i / kLineDashKinds);
        arrows_[static_cast<size_t>(i)] = o;
        connect(o, &QAbstractButton::clicked, this, [this] { DrawLinePreview(); });
    }
    QGroupBox* sampleFrame = frames_[static_cast<size_t>(LineFrame::Sample)];
    auto* sampleBox = new QVBoxLayout(sampleFrame);
    picture_ = new platform::CanvasWidget(sampleFrame);
    picture_->setObjectName(QStringLiteral("Picture1"));
    picture_->setFixedSize(kLineSampleWidthPx, kLineSampleHeightPx);
    picture_->SetBorder(platform::BorderStyle::FixedSingle, platform::Appearance::ThreeD);
    sampleBox->addWidget(picture_, 0, Qt::AlignHCenter);
    connect(picture_, &platform::CanvasWidget::Resized, this, [this] { DrawLinePreview(); });
    column->addWidget(kindFrame);
    column->addWidget(arrowFrame);
    column->addWidget(sampleFrame);
    column->addStretch(1);

    // Never seen: its pressed button is the mode.
    toolbar_ = new QToolBar(QStringLiteral("Toolbar1"), this);
    toolbar_->setObjectName(QStringLiteral("Toolbar1"));
    auto* modeGroup = new QActionGroup(this);
    modeGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (size_t m = 0; m < modes_.size(); ++m) {
        QAction* a = toolbar_->addAction(QString::fromUtf8(kLineModeKeys[m]));
        a->setObjectName(QString::fromUtf8(kLineModeKeys[m]));
        a->setCheckable(true);
        modeGroup->addAction(a);
        modes_[m] = a;
        connect(a, &QAction::triggered, this, [this, m] { ToolbarClick(static_cast<int>(m)); });
    }
    toolbar_->hide();
    // The palette opens showing the look the tool draws with none marked: a thin solid line, no arrows.
    kinds_[0]->setChecked(true);
    arrows_[0]->setChecked(true);

    platform::PaintPaletteBack(*this, programFolder, platform::kModePaletteHeight);
    DrawLinePreview();
}

QAction* LineSelectForm::ModeButton(std::string_view key) const {
    for (QAction* a : modes_)
        if (a->objectName() == QString::fromUtf8(key.data(), static_cast<int>(key.size()))) return a;
    return nullptr;
}

// Returns 0 both for the line mode and when no mode is checked, as when the palette opens, so a
// caller cannot tell the two apart.
int16_t LineSelectForm::GetMode() const {
    for (size_t m = 0; m < modes_.size(); ++m)
        if (modes_[m]->isChecked()) return static_cast<int16_t>(m);
    return 0;
}

// A kind option sets either a width or a dash style and the other stays 0: option 7 gives width 7
// - 4 = 3 with dash 0, option 2 gives dash 2 with width 0. The arrowheads are written only from a
// checked option and are otherwise left as the caller had them.
void LineSelectForm::GetStyle(LineStyleChoice& style) const {
    style.LineWidth = 0;
    style.DashStyle = 0;
    for (size_t i = 0; i < kinds_.size(); ++i) {
        if (!kinds_[i]->isChecked()) continue;
        if (static_cast<int>(i) >= kLineDashKinds)
            style.LineWidth = static_cast<int32_t>(i) - (kLineDashKinds - 1);
        else
            style.DashStyle = static_cast<int16_t>(i);
        break;
    }
    for (size_t i = 0; i < arrows_.size(); ++i) {
        if (!arrows_[i]->isChecked()) continue;
        style.StartArrow = static_cast<int16_t>(kLineArrowTags[i].front() - '0');
        style.EndArrow = static_cast<int16_t>(kLineArrowTags[i].back() - '0');
        break;
    }
}

// Hands the frame's enabled state on to the options that lie in it, then redraws the sample. The
// frame's own state must be set first, as it is read here. The sample frame holds no options, so
// for it only the redraw remains.
void LineSelectForm::SetCtrl(LineFrame frame) {
    QGroupBox* box = frames_[static_cast<size_t>(frame)];
    const bool enabled = box->isEnabled();
    // Qt keeps an explicitly disabled child disabled even when its parent is enabled again, so
    // once this has disabled the options, enabling the frame alone would not bring them back.
    for (QAbstractButton* o : kinds_)
        if (o->parentWidget() == box) o->setEnabled(enabled);
    for (QAbstractButton* o : arrows_)
        if (o->parentWidget() == box) o->setEnabled(enabled);
    DrawLinePreview();
}

// Checks the mode without running its command, pressing a ribbon or changing the arrow frame. A
// mode outside 0 to 2 or a disabled button gives false.
bool LineSelectForm::PressModeButton(int16_t mode) {
    if (mode < 0 || mode >= static_cast<int16_t>(modes_.size())) return false;
    QAction* button = modes_[static_cast<size_t>(mode)];
    if (!button->isEnabled()) return false;
    button->setChecked(true);
    return button->isChecked();
}

void LineSelectForm::DrawLinePreview() {
    platform::ImageCanvas& canvas = picture_->Canvas();
    canvas.Cls();
    LineStyleChoice style;
    GetStyle(style);
    // The sample of a box has no arrowheads; the marked arrow option stays marked and shows again
    // once another mode is chosen.
    if (modes_[1]->isChecked()) style.StartArrow = style.EndArrow = 0;
    canvas.SetDrawStyle(style.DashStyle >= 0 && style.DashStyle <= 4
                            ? static_cast<platform::LineStyle>(style.DashStyle)
                            : platform::LineStyle::Solid);
    canvas.SetDrawWidth(static_cast<int16_t>(style.LineWidth <= 0 ? 1 : style.LineWidth));
    const int32_t y = platform::Round32(canvas.ScaleHeight() / 2);
    const int32_t x2 = platform::Round32(canvas.ScaleWidth() - kLineSampleMargin);
    DrawArrowLine(canvas, {kLineSampleMargin, y}, {x2, y}, style.StartArrow, style.EndArrow);
    canvas.Refresh();
}

// On losing the activation this passes the palette itself where a pointer move passes a ribbon, so
// no ribbon is named as the one to highlight.
void LineSelectForm::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        platform::HighlightPaletteButton(*this, this);
    QWidget::changeEvent(event);
}

// A ribbon let go only takes its released colour; a ribbon pressed presses its mode and runs it.
void LineSelectForm::RibbonToggled(int index, bool pressed) {
    if (!pressed) return;
    // The mode is checked before the command runs, because the command may ask for it and the
    // redraw looks at the box mode. setChecked does not emit triggered, so ToolbarClick is called
    // here and runs once.
    modes_[static_cast<size_t>(index)]->setChecked(true);
    ToolbarClick(index);
}

void LineSelectForm::ToolbarClick(int mode) {
    QGroupBox* arrowFrame = frames_[static_cast<size_t>(LineFrame::Arrows)];
    arrowFrame->setEnabled(mode != 1);
    const std::function<void()>& command = mode == 0   ? actions_.inputLine
                                           : mode == 1 ? actions_.inputRect
                                                       : actions_.inputLineC;
    // An action that was not given is skipped. The form is used again after the command returns,
    // so a command that unloads the palette must not delete it at once.
    if (command) command();
    SetCtrl(LineFrame::Arrows);
}

}  // namespace annotations
