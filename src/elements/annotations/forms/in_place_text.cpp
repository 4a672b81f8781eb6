#include "elements/annotations/forms/in_place_text.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPointer>
#include <algorithm>
#include <cmath>
#include <string>

#include "editor/editor.h"
#include "editor/forms/plan_canvas_area.h"
#include "editor/services/text_inputs.h"
#include "platform/font_faces.h"

namespace annotations {
namespace {

constexpr int kInPlaceTextBorder = 2;  // the canvas widget's border, as PlanPoint counts it

QString InPlaceShown(const std::string& text) {
    QString s = QString::fromStdString(text);
    s.replace("\r\n", "\n");
    return s;
}

QColor InPlaceColour(platform::Color c) {
    return QColor(platform::RedOf(c), platform::GreenOf(c), platform::BlueOf(c));
}

}  // namespace

// The box is measured with the canvas's font; the widget lays the text out with its own and needs room
// for the cursor after the last character, or it scrolls the line and cuts a character off.
int InPlaceText::ShownWidth(int boxWidth) const {
    const QFontMetrics metrics(font());
    int widest = 0;
    for (const QString& line : toPlainText().split('\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return std::max(boxWidth, widest + cursorWidth() + 1);
}

InPlaceText::InPlaceText(QWidget* canvasWidget) : QPlainTextEdit(canvasWidget) {
    setObjectName("txtInput");
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    document()->setDocumentMargin(0);
    hide();
    connect(this, &QPlainTextEdit::textChanged, this, [this] { Typed(); });
}

void InPlaceText::Follow(const planview::OverlayTextBox& box, const platform::Canvas& canvas, double zoom) {
    if (!box.Visible) {
        if (isVisible()) hide();
        return;
    }
    following_ = true;
    if (toPlainText() != InPlaceShown(box.Text)) setPlainText(InPlaceShown(box.Text));
    // The family that draws the face on the canvas, so that the box shows the text as it will stand.
    QFont font(QString::fromStdString(platform::SystemFamilyFor(box.Font.name)));
    // The box's font size is in points of the canvas; the widget shows it at the canvas's pixels.
    const platform::DeviceFont device = canvas.DeviceFontFor(box.Font, 0);
    font.setPixelSize(std::max(1, std::abs(device.height)));
    font.setBold(box.Font.bold);
    font.setItalic(box.Font.italic);
    font.setUnderline(box.Font.underline);
    setFont(font);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, InPlaceColour(box.BackColor));
    colours.setColor(QPalette::Text, InPlaceColour(box.ForeColor));
    setPalette(colours);
    // Whole pixels as the canvas places its own drawing at a plan point.
    const int x = static_cast<int>(canvas.PixelX(box.Left)) + kInPlaceTextBorder;
    const int y = static_cast<int>(canvas.PixelY(box.Top)) + kInPlaceTextBorder;
    const int w = ShownWidth(std::max(1, static_cast<int>(std::lround(box.Width / zoom))));
    const int h = std::max(1, static_cast<int>(std::lround(box.Height / zoom)));
    if (geometry() != QRect(x, y, w, h)) setGeometry(x, y, w, h);
    following_ = false;
    if (!isVisible()) {
        show();
        setFocus();
    }
}

void InPlaceText::keyPressEvent(QKeyEvent* event) {
    // Escape has no effect on the text; the key stays here so that the plan does not see it.
    if (event->key() == Qt::Key_Escape) return event->accept();
    QPlainTextEdit::keyPressEvent(event);
}

void InPlaceText::Typed() {
    if (following_ || editor_ == nullptr) return;
    planview::OverlayTextBox& box = editor_->view.Overlay().txtInput;
    QString text = toPlainText();
    text.replace("\n", "\r\n");
    box.Text = text.toStdString();
    editor_->services.texts->TextChanged(*editor_);
    following_ = true;
    const int w =
        ShownWidth(std::max(1, static_cast<int>(std::lround(box.Width / editor_->view.PlanContext().ZoomX))));
    const int h = std::max(1, static_cast<int>(std::lround(box.Height / editor_->view.PlanContext().ZoomX)));
    resize(w, h);
    // Back to the first character, as the box scrolls when it grows.
    const QTextCursor cursor = textCursor();
    moveCursor(QTextCursor::Start);
    setTextCursor(cursor);
    following_ = false;
}

namespace {

struct InPlaceTextRegistered {
    bool done = false;
};

// The editor over the canvas while the holder lives; the canvas may have taken it down first.
class AttachedInPlaceText {
  public:
    AttachedInPlaceText(editor::PlanCanvasArea& area, editor::Editor& e)
        : area_(&area), widget_(new InPlaceText(area.mainCanvas)) {
        widget_->SetEditor(&e);
        area.SetOverlayFollower([widget = widget_, &e](const platform::Canvas& canvas, double zoom) {
            if (widget) widget->Follow(e.view.Overlay().txtInput, canvas, zoom);
        });
    }
    ~AttachedInPlaceText() {
        if (area_) area_->SetOverlayFollower({});
        delete widget_.data();
    }
    AttachedInPlaceText(const AttachedInPlaceText&) = delete;
    AttachedInPlaceText& operator=(const AttachedInPlaceText&) = delete;

  private:
    QPointer<editor::PlanCanvasArea> area_;
    QPointer<InPlaceText> widget_;
};

}  // namespace

std::shared_ptr<void> AttachInPlaceText(editor::PlanCanvasArea& area, editor::Editor& e) {
    return std::make_shared<AttachedInPlaceText>(area, e);
}

void RegisterInPlaceText(editor::Plugins& plugins) {
    InPlaceTextRegistered& registered = plugins.Keep<InPlaceTextRegistered>();
    if (registered.done) return;
    registered.done = true;
    plugins.AddWindowStep([](editor::Editor& e) -> std::shared_ptr<void> {
        editor::PlanCanvasArea* area = e.plugins->Lent<editor::PlanCanvasArea>();
        return area != nullptr ? AttachInPlaceText(*area, e) : nullptr;
    });
}

}  // namespace annotations
