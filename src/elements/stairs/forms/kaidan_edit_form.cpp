/*
 * Runs a modal dialog that edits a working copy of one stair, with a picture whose parts can be
 * clicked to change their step counts. SetCurData loads the copy, and the handlers change it and
 * redraw the preview from it. The number field belongs to the part selected at the moment, so its
 * text has to be committed before the selection moves on. Store alone writes the copy into the
 * plan; cancelling leaves the dialog without that step.
 */
#include "elements/stairs/forms/kaidan_edit_form.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "elements/stairs/kaidan_draw.h"
#include "model/geometry/geometry_boxes.h"
#include "platform/forms/canvas_widget.h"
#include "platform/numbers.h"

namespace stairs {
namespace {

constexpr int kKaidanPreviewSize = 320;
constexpr int kKaidanPreviewMargin = 4;
constexpr int kKaidanCountChars = 6;  // a text this long is refused
constexpr platform::Color kKaidanPickRed = 0x0000FF;
// The index is the number of the radio button, and SetCurData maps the sign of an angle back to
// the same positions.
constexpr std::array<float, 3> kKaidanCutAngles{0.0f, 30.0f, -30.0f};

// The text as a 16-bit integer; none when it is not one or is too long.
std::optional<int16_t> KaidanCount(const QString& text) {
    // The length is taken before trimming, so blanks and a sign count: "12345" is accepted,
    // "-12345" with its six characters is refused although it would fit in 16 bits.
    if (text.size() >= kKaidanCountChars) return std::nullopt;
    const std::string s = text.trimmed().toStdString();
    int16_t value = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The end test refuses trailing characters, as in "12a"; a value such as 40000 fails with a
    // range error.
    if (s.empty() || error != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

}  // namespace

KaidanEditForm::KaidanEditForm(KaidanEditLink link, QWidget* parent)
    : QDialog(parent), link_(std::move(link)) {
    setWindowTitle(QStringLiteral("階段情報変更"));
    setModal(true);
    auto* layout = new QHBoxLayout(this);
    picture_ = new platform::CanvasWidget(this);
    picture_->SetBorder(platform::BorderStyle::None, platform::Appearance::Flat);
    picture_->setFixedSize(kKaidanPreviewSize, kKaidanPreviewSize);
    picture_->installEventFilter(this);
    // The picture gets its size when the dialog is laid out: the preview is framed again then.
    connect(picture_, &platform::CanvasWidget::Resized, this, [this] { RedrawPreview(); });
    layout->addWidget(picture_);

    auto* side = new QVBoxLayout;
    side->addWidget(new QLabel(QStringLiteral("段数"), this));
    text1_ = new QLineEdit(this);
    text1_->setAlignment(Qt::AlignCenter);
    // The field is enabled only while a part of the stair is selected, since its text has no
    // target otherwise.
    text1_->setEnabled(false);
    text1_->installEventFilter(this);
    side->addWidget(text1_);
    reverse_ = new QPushButton(QStringLiteral("方向を反転"), this);
    side->addWidget(reverse_);
    auto* frame = new QGroupBox(this);
    auto* frameLayout = new QVBoxLayout(frame);
    cut_ = new QCheckBox(QStringLiteral("カット"), frame);
    frameLayout->addWidget(cut_);
    const std::array<const char*, 3> captions{"水平", "斜め1", "斜め2"};
    for (size_t i = 0; i < options_.size(); ++i) {
        options_[i] = new QRadioButton(QString::fromUtf8(captions[i]), frame);
        frameLayout->addWidget(options_[i]);
        // The index is captured by value because the loop variable is gone when the button is
        // clicked. The clicked signal, unlike toggled, is not sent by setChecked, so loading a
        // stair into the controls does not run the handlers.
        connect(options_[i], &QRadioButton::clicked, this, [this, i] { OptionChosen(static_cast<int>(i)); });
    }
    side->addWidget(frame);
    side->addStretch(1);
    confirm_ = new QPushButton(QStringLiteral("設定"), this);
    cancel_ = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    side->addWidget(confirm_);
    side->addWidget(cancel_);
    layout->addLayout(side);

    connect(reverse_, &QPushButton::clicked, this, [this] {
        // The copy is empty until SetCurData has succeeded, so the handlers test it before use.
        if (!edit_) return;
        ReverseKaidanEdit(*edit_, Env());
        RedrawPreview();
    });
    connect(cut_, &QCheckBox::clicked, this, [this] { CutClicked(); });
    connect(confirm_, &QPushButton::clicked, this, [this] { Store(); });
    connect(cancel_, &QPushButton::clicked, this, [this] { reject(); });
}

bool KaidanEditForm::SetCurData(model::ElementIndex element) {
    edit_ = LoadKaidanEdit(link_.plan, element, Env());
    if (!edit_) return false;
    cut_->setChecked(edit_->cutLength > 0);
    // Angles of 0, 30 and -30 select buttons 0, 1 and 2. Another angle, say 45, shows as button 1
    // but stays 45 in the copy until a button is clicked.
    const int option = edit_->cutAngle == 0 ? 0 : (edit_->cutAngle > 0 ? 1 : 2);
    options_[static_cast<size_t>(option)]->setChecked(true);
    for (QRadioButton* o : options_) o->setEnabled(cut_->isChecked());
    RedrawPreview();
    return true;
}

QPoint KaidanEditForm::PixelOf(model::Point p) const {
    // This is the inverse of the conversion in PreviewPressed; both rest on the left_, top_ and
    // zoom_ of the last framing.
    return {platform::Round32((p.x - left_) / zoom_), platform::Round32((p.y - top_) / zoom_)};
}

void KaidanEditForm::RedrawPreview() {
    platform::Canvas& canvas = picture_->Canvas();
    canvas.Cls();
    if (!edit_) return;
    // The frame is taken from the element in the plan, while the shape drawn below comes from the
    // working copy.
    const std::vector<model::Point> outline = GetKaidanOutline(link_.plan, edit_->element, link_.kabeWidth);
    if (outline.empty()) return;
    model::BoundingBox box;
    model::PointsBoundingBox(outline, box, model::BoxStart::FromFirstVertex);
    const int pw = canvas.PixelWidth(), ph = canvas.PixelHeight();
    const double bw = double(box.max.x) - box.min.x, bh = double(box.max.y) - box.min.y;
    const double fit = std::max(bw / (pw - kKaidanPreviewMargin), bh / (ph - kKaidanPreviewMargin));
    // Whole plan units per pixel, always above the exact fit, which leaves a border. An outline of
    // 3160 x 1580 on 320 x 320 pixels gives fit = 10 and z = 14, a scale width of 316 * 14 = 4424
    // and thus 632 units free on the left and on the right.
    const int z = std::max(1, static_cast<int>(std::floor(fit)) + kKaidanPreviewMargin);
    const double scaleWidth = double(pw - kKaidanPreviewMargin) * z;
    const double scaleHeight = double(ph - kKaidanPreviewMargin) * z;
    left_ = ((double(box.min.x) + box.max.x) - scaleWidth) / 2;
    top_ = ((double(box.min.y) + box.max.y) - scaleHeight) / 2;
    // The width alone gives the zoom for both axes, which holds because the picture is square: in
    // the example 4424 / 320 = 13.825 units per pixel.
    zoom_ = scaleWidth / pw;
    canvas.Scale(static_cast<float>(left_), static_cast<float>(top_), static_cast<float>(left_ + scaleWidth),
                 static_cast<float>(top_ + scaleHeight));

    planview::DrawContext ctx(canvas, none_);
    ctx.ZoomX = ctx.ZoomY = zoom_;
    ctx.KabeWidth = link_.kabeWidth;
    const KaidanShape shape{edit_->points, edit_->width, edit_->cutLength, edit_->cutAngle};
    DrawKaidanShape(ctx, {link_.plan, link_.floor, link_.noArrow}, shape, edit_->steps, canvas.ForeColor());
    if (edit_->selected >= 0) {
        if (const auto polygon = GetDanPolygon(*edit_, edit_->selected)) {
            const auto& q = *polygon;
            for (size_t k = 0; k < q.size(); ++k) {
                // At k = 0 this joins the last corner to the first, which closes the polygon;
                // adding the size before subtracting 1 keeps the unsigned index from wrapping
                // below zero.
                const model::Point a = q[(k + q.size() - 1) % q.size()], b = q[k];
                canvas.Line(a.x, a.y, b.x, b.y, kKaidanPickRed);
            }
        }
    }
    canvas.Refresh();
    picture_->update();
}

void KaidanEditForm::PreviewPressed(Qt::MouseButton button, QPoint pixel) {
    if (!edit_) return;
    if (edit_->selected >= 0) {
        // CommitText writes to the part that is still selected, so it must run before the new part
        // is looked up. Setting -1 afterwards keeps a later loss of focus from writing the old
        // text again.
        CommitText();
        edit_->selected = -1;
    }
    if (button != Qt::LeftButton) return;
    const model::Point p{platform::Round32(left_ + pixel.x() * zoom_),
                         platform::Round32(top_ + pixel.y() * zoom_)};
    edit_->selected = GetClickIdx(*edit_, p);
    if (edit_->selected >= 0) {
        // The field shows the count without its sign: -12 appears as 12.
        text1_->setText(QString::number(std::abs(edit_->steps[static_cast<size_t>(edit_->selected)])));
        text1_->setEnabled(true);
    } else {
        text1_->clear();
        text1_->setEnabled(false);
    }
    RedrawPreview();
    text1_->selectAll();
    if (text1_->isEnabled()) text1_->setFocus();
    // A field that already has the focus gets no FocusIn event, so the text to fall back on is
    // also kept here.
    focusText_ = text1_->text();
}

// A count that is no 16-bit number beeps, puts the text back and makes the part automatic.
void KaidanEditForm::CommitText() {
    if (!edit_ || edit_->selected < 0) return;
    // A reference into the copy, so both outcomes below change the part at once; the plan is not
    // touched.
    int16_t& value = edit_->steps[static_cast<size_t>(edit_->selected)];
    if (const auto count = KaidanCount(text1_->text())) {
        value = *count;
        return;
    }
    if (link_.beep) link_.beep();
    text1_->setText(focusText_);
    value = -1;
}

void KaidanEditForm::CutClicked() {
    if (!edit_) return;
    // Switching the cut off forgets the loaded length; switching it on again gives
    // kKaidanDialogCut, not the former value.
    edit_->cutLength = cut_->isChecked() ? kKaidanDialogCut : 0;
    for (QRadioButton* o : options_) o->setEnabled(cut_->isChecked());
    RedrawPreview();
}

void KaidanEditForm::OptionChosen(int index) {
    if (!edit_) return;
    edit_->cutAngle = kKaidanCutAngles[static_cast<size_t>(index)];
    RedrawPreview();
}

void KaidanEditForm::Store() {
    if (edit_) {
        // Text still standing in the field has to reach the copy before the copy is written to the
        // plan. The undo point follows the write.
        CommitText();
        StoreKaidanEdit(link_.plan, *edit_);
        if (link_.undoPoint) link_.undoPoint();
    }
    accept();
}

bool KaidanEditForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == picture_ && event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        PreviewPressed(mouse->button(), mouse->position().toPoint());
        return true;
    }
    if (watched == text1_) {
        if (event->type() == QEvent::FocusIn) focusText_ = text1_->text();
        // Disabling the field also takes its focus away, but the selection is -1 by then, so
        // nothing is committed.
        if (event->type() == QEvent::FocusOut && edit_ && edit_->selected >= 0) {
            CommitText();
            RedrawPreview();
        }
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // Enter shows the typed count at once; it presses no button and makes no sound.
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                if (edit_ && edit_->selected >= 0) {
                    CommitText();
                    RedrawPreview();
                    text1_->selectAll();
                }
                return true;
            }
            const QString text = key->text();
            // Keys without text, such as the arrows, and control characters such as backspace go
            // on to the field. A blank passes too and is trimmed when the count is read.
            if (text.isEmpty() || text[0].unicode() <= 32) return false;
            // isDigit also accepts digits of other scripts, such as full-width ones, which
            // from_chars cannot read; hence the limit to ASCII. Pasted text does not come through
            // here, so KaidanCount still has to check the whole text.
            if (text[0].isDigit() && text[0].unicode() < 128) return false;
            if (link_.beep) link_.beep();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace stairs
