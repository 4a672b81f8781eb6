// The sheet window's pointer side: presses on the drawing box translated into sheet units, the
// overlay painted over the page, and the controls the pointer's logic shows and hides.
#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QFrame>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QSplitter>
#include <QToolBar>
#include <cmath>
#include <string>

#include "platform/canvas_device.h"
#include "platform/forms/canvas_widget.h"
#include "sheet/editor/command_keys.h"
#include "sheet/editor/forms/cad_form.h"
#include "sheet/editor/handle_drag.h"
#include "sheet/editor/sheet_edit_menu.h"
#include "sheet/editor/sheet_figure_scale.h"
#include "sheet/editor/sheet_handles.h"
#include "sheet/editor/sheet_press.h"

namespace sheet_editor {
namespace {

// Other buttons, and the NoButton that Qt reports for a mouse move, become None.
SheetButton ButtonOf(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return SheetButton::Left;
        case Qt::RightButton:
            return SheetButton::Right;
        case Qt::MiddleButton:
            return SheetButton::Middle;
        default:
            return SheetButton::None;
    }
}

// The length is passed because a string_view need not end in a null character.
QString Name(std::string_view key) {
    return QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
}

}  // namespace

// Uses the button that caused the event. That is None for a move, so a caller that needs a held
// button there passes it to the other overload.
SheetPointerEvent CADForm::SheetEventOf(const QMouseEvent& mouse) const {
    return SheetEventOf(mouse, ButtonOf(mouse.button()));
}

// The mouse position is relative to the widget that received the event and is taken here as a
// position in the drawing box. Scaling turns it into a distance from the box's corner, so the
// box's origin is added: with ScaleLeft at 100 and a distance worth 25 units, x is 125.
SheetPointerEvent CADForm::SheetEventOf(const QMouseEvent& mouse, SheetButton button) const {
    const platform::Canvas& box = sheetPanel_.picture1->Canvas();
    const QPointF at = mouse.position();
    SheetPointerEvent event;
    event.button = button;
    const Qt::KeyboardModifiers m = mouse.modifiers();
    event.keys = {m.testFlag(Qt::ShiftModifier), m.testFlag(Qt::ControlModifier),
                  m.testFlag(Qt::AltModifier)};
    event.x = static_cast<float>(
        box.ScaleLeft() + box.ScaleX(at.x(), platform::ScaleUnits::Pixels, platform::ScaleUnits::User));
    event.y = static_cast<float>(
        box.ScaleTop() + box.ScaleY(at.y(), platform::ScaleUnits::Pixels, platform::ScaleUnits::User));
    return event;
}

// update() only queues a repaint, so the overlay is drawn after the press has been dealt with in
// full.
void CADForm::PicturePress(const QMouseEvent& press) {
    Picture1_MouseDown(*pointer_, SheetEventOf(press));
    sheetPanel_.picture1->update();
}

void CADForm::HandleDrag(const QMouseEvent& mouse, bool released) {
    const SheetPointerEvent event = SheetEventOf(mouse);
    if (released)
        Handle_MouseUp(*pointer_, event);
    else
        Handle_MouseMove(*pointer_, event);
    sheetPanel_.picture1->update();
}

// Picks the handler by key: scale items first, then display items, then the two with handlers of
// their own, and EditMenuClick for the rest. Each branch returns, so an action gets exactly one
// handler. Calling this twice for one action would run its command twice per click.
void CADForm::ConnectEditItem(QAction* action, std::string_view key) {
    for (const ScaleItem& item : kScaleItems)
        if (item.key == key) {
            action->setCheckable(true);
            const int16_t code = item.scaleCode;
            connect(action, &QAction::triggered, this, [this, code] { ChangeScale(*window_, code); });
            return;
        }
    for (const DisplayItem& item : kDisplayItems)
        if (item.key == key) {
            action->setCheckable(true);
            // Qt switches a checkable action before it emits triggered. For an unticked item Qt
            // sets the tick, the handler takes it away and the command sets it again; without the
            // middle step the command would start from the wrong state. setChecked does not emit
            // triggered, so there is no loop.
            connect(action, &QAction::triggered, this, [this, action, item] {
                // The command turns the check mark over itself.
                action->setChecked(!action->isChecked());
                SwitchFigureDisplay(*window_, item.key, item.bit);
            });
            return;
        }
    // An action that is not checkable ignores setChecked, so these must be made checkable before
    // ApplyEditMenuState can tick them. The three text items still go on to the general handler at
    // the end.
    if (key == keys::kMnuStrVTop || key == keys::kMnuStrVMid || key == keys::kMnuStrVBtm ||
        key == keys::kMnuKoutaiKyori)
        action->setCheckable(true);
    if (key == keys::kMnuKoutaiKyori) {
        connect(action, &QAction::triggered, this, [this, action] {
            // The command turns the check mark over itself.
            action->setChecked(!action->isChecked());
            mnuKoutaiKyori_Click();
        });
        return;
    }
    if (key == keys::kMnuPasteClip) {
        connect(action, &QAction::triggered, this, [this] {
            // The clipboard is read at each click, not when the menu is connected. Image and text
            // are both filled in when both are offered, and the choice between them is left to the
            // paste command.
            SystemClipboard clipboard;
            if (const QMimeData* data = QGuiApplication::clipboard()->mimeData()) {
                if (data->hasImage()) clipboard.image = qvariant_cast<QImage>(data->imageData());
                if (data->hasText()) clipboard.text = data->text().toStdString();
            }
            mnuPasteClip_Click(*pointer_, clipboard);
            sheetPanel_.picture1->update();
        });
        return;
    }
    // The handler outlives this call and the view may not, so it keeps a copy of the key.
    const std::string name(key);
    connect(action, &QAction::triggered, this, [this, name] {
        EditMenuClick(*pointer_, name);
        sheetPanel_.picture1->update();
    });
}

// Setting a state here runs no command, because setEnabled and setChecked do not emit triggered. A
// key without an action goes to NoControl and the rest are still applied.
void CADForm::ApplyEditMenuState(const EditMenuState& state) {
    for (const auto& [key, on] : state.enabled) {
        if (QAction* action = findChild<QAction*>(Name(key)))
            action->setEnabled(on);
        else
            NoControl(key);
    }
    for (const auto& [key, on] : state.checked) {
        if (QAction* action = findChild<QAction*>(Name(key)))
            action->setChecked(on);
        else
            NoControl(key);
    }
}

// Draws the two boxes, then the lines, then the handles, so the handles lie on top. Positions are
// converted from sheet units to pixels, while pens of width 0 stay one pixel wide at any zoom. The
// painter's state is saved and restored around it all.
void CADForm::PaintOverlay(QPainter& painter) const {
    const platform::Canvas& box = sheetPanel_.picture1->Canvas();
    auto pixel = [&](model::Point p) { return QPointF(box.PixelX(p.x), box.PixelY(p.y)); };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    const SheetOverlayBox& shape1 = overlay_.Shape1;
    if (shape1.visible) {
        painter.setPen(QPen(Qt::black, 0));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(pixel(shape1.min), pixel(shape1.max)));
    }
    const SheetOverlayBox& shape2 = overlay_.Shape2;
    if (shape2.visible) {
        painter.setPen(QPen(Qt::black, 0, Qt::DotLine));
        painter.drawRect(QRectF(pixel(shape2.min), pixel(shape2.max)));
    }
    for (const SheetOverlayLine& line : overlay_.Line1) {
        if (!line.visible) continue;
        painter.setPen(QPen(line.exclusiveOr ? Qt::white : Qt::black, 0));
        // Exclusive-or with white inverts what lies below, so the line shows on any background: a
        // channel of 255 becomes 0 and 0 becomes 255.
        painter.setCompositionMode(line.exclusiveOr ? QPainter::RasterOp_SourceXorDestination
                                                    : QPainter::CompositionMode_SourceOver);
        painter.drawLine(pixel(line.a), pixel(line.b));
    }
    // Without this, handles drawn after an inverting line would be inverted too.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setPen(QPen(Qt::black, 0));
    // Handles are whole pixels, white with a one-pixel border, centred on their point.
    painter.setBrush(Qt::white);
    // The second limit keeps the index inside the array should HandleCount exceed its size.
    for (int16_t id = 0; id < state_.handles.HandleCount && static_cast<size_t>(id) < overlay_.Handle.size();
         ++id) {
        const SheetHandleItem& h = overlay_.Handle[static_cast<size_t>(id)];
        if (!h.visible) continue;
        const QPointF c = pixel(h.pos);
        // If kHandlePixels were 7, a centre at 100.6 would give 100 - 3 = 97. The rectangle is
        // made one pixel smaller because its border adds one, so it covers 97 to 103. floor also
        // rounds negative positions down, where a bare cast would round them towards zero.
        const int left = static_cast<int>(std::floor(c.x())) - kHandlePixels / 2;
        const int top = static_cast<int>(std::floor(c.y())) - kHandlePixels / 2;
        painter.drawRect(QRect(left, top, kHandlePixels - 1, kHandlePixels - 1));
    }
    painter.restore();
}

void CADForm::AllHandleClear() {
    // The qualified name reaches the free function; without it the member would call itself. The
    // same holds for the next two.
    sheet_editor::AllHandleClear(*pointer_);
}
void CADForm::MakePickHandle() {
    sheet_editor::MakePickHandle(*pointer_);
}
void CADForm::RePosHandle() {
    sheet_editor::RePosHandle(*pointer_);
}

void CADForm::SetPointerShape(SheetPointerShape shape) {
    switch (shape) {
        case SheetPointerShape::Arrow:
            sheetPanel_.picture1->setCursor(Qt::ArrowCursor);
            break;
        case SheetPointerShape::Cross:
            sheetPanel_.picture1->setCursor(Qt::CrossCursor);
            break;
        case SheetPointerShape::IBeam:
            sheetPanel_.picture1->setCursor(Qt::IBeamCursor);
            break;
        case SheetPointerShape::SizeAll:
            sheetPanel_.picture1->setCursor(Qt::SizeAllCursor);
            break;
        // Kept leaves whatever cursor was set last.
        case SheetPointerShape::Kept:
            break;
    }
}

// The null tests allow a call before the boxes have been made.
void CADForm::HideInPlaceBoxes() {
    if (sheetPanel_.text1 != nullptr) sheetPanel_.text1->hide();
    for (int k = 0; k < 2; ++k)
        if (sheetPanel_.text2[static_cast<size_t>(k)] != nullptr)
            sheetPanel_.text2[static_cast<size_t>(k)]->hide();
}

// The points may be any two opposite corners: (10, 5) and (2, 8) are sorted into (2, 5) and (10,
// 8) before the box is placed.
void CADForm::ShowInPlaceText(model::Point p1, model::Point p2, const platform::CanvasFont& font,
                              const std::string& text) {
    const platform::Canvas& box = sheetPanel_.picture1->Canvas();
    QFont f(QString::fromStdString(font.name));
    // Qt accepts only a positive point size, so zero or less falls back to 9.
    f.setPointSizeF(font.size > 0 ? font.size : 9);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setStrikeOut(font.strikethrough);
    f.setUnderline(font.underline);
    sheetPanel_.text1->setFont(f);
    const QPointF a(box.PixelX(std::min(p1.x, p2.x)), box.PixelY(std::min(p1.y, p2.y)));
    const QPointF b(box.PixelX(std::max(p1.x, p2.x)), box.PixelY(std::max(p1.y, p2.y)));
    sheetPanel_.text1->setGeometry(QRectF(a, b).toRect());
    sheetPanel_.text1->setText(QString::fromStdString(text));
    sheetPanel_.text1->show();
    // Focus is given after the box is shown, so that typing goes straight into it.
    sheetPanel_.text1->setFocus();
}

// The point is in sheet units and goes through box pixels to screen coordinates. An unknown or
// empty menu is not opened.
void CADForm::ShowPopup(std::string_view menu, model::Point at) {
    auto* popup = findChild<QMenu*>(Name(menu));
    if (popup == nullptr && menu == keys::kMnuPopup) {
        popup = new QMenu(QString::fromUtf8("編集(&E)"), this);
        popup->setObjectName(Name(menu));
    }
    if (popup == nullptr || popup->isEmpty()) return;
    const platform::Canvas& box = sheetPanel_.picture1->Canvas();
    const QPoint pixel(static_cast<int>(box.PixelX(at.x)), static_cast<int>(box.PixelY(at.y)));
    const QPoint global = sheetPanel_.picture1->mapToGlobal(pixel);
    // The menu is centred across the point: one 120 wide at screen x 500 opens at 440. popup()
    // returns at once, so the choice arrives later through the action's own handler.
    popup->popup(QPoint(global.x() - popup->sizeHint().width() / 2, global.y()));
}

// For the palette both the ribbons and the bar buttons are searched. Only the shown state changes:
// setChecked emits neither clicked nor triggered, so no command runs. A key that nothing matches
// goes to NoControl.
void CADForm::SetButtonPressed(SheetToolbar toolbar, std::string_view key, bool pressed) {
    bool found = false;
    if (toolbar == SheetToolbar::Palette) {
        if (auto* ribbon = frame_.picPalette->findChild<QAbstractButton*>(Name(key))) {
            ribbon->setChecked(pressed);
            found = true;
        }
        if (QAction* button = PaletteButton(key)) {
            button->setChecked(pressed);
            found = true;
        }
    } else if (QToolBar* bar = frame_.Toolbar(toolbar)) {
        for (QAction* action : bar->actions())
            if (action->objectName() == Name(key)) {
                action->setChecked(pressed);
                found = true;
            }
    }
    if (!found) NoControl(key);
}

// A ribbon is preferred to a bar button of the same name, and an unknown key reads as not pressed.
bool CADForm::ButtonPressed(SheetToolbar toolbar, std::string_view key) const {
    if (toolbar == SheetToolbar::Palette) {
        if (auto* ribbon = frame_.picPalette->findChild<QAbstractButton*>(Name(key)))
            return ribbon->isChecked();
        QAction* button = PaletteButton(key);
        return button != nullptr && button->isChecked();
    }
    if (QToolBar* bar = frame_.Toolbar(toolbar))
        for (QAction* action : bar->actions())
            if (action->objectName() == Name(key)) return action->isChecked();
    return false;
}

// The library takes its own pane "Pane ImgList" of the splitter while it is shown.
void CADForm::ShowLibraryPane(bool shown) {
    auto* pane = findChild<QWidget*>("Picture2");
    if (pane == nullptr) return;
    // The parent test keeps a pane that is already in the splitter from being added again, which
    // would move it to the end.
    if (shown && pane->parentWidget() != frame_.ssSplitter1) {
        frame_.ssSplitter1->addWidget(pane);
        pane->setWindowTitle(QStringLiteral("Pane ImgList"));
    } else if (!shown && pane->parentWidget() == frame_.ssSplitter1) {
        pane->hide();
        // Taking the pane out of the splitter, rather than only hiding it, lets the next showing
        // add it afresh.
        pane->setParent(this);
    }
    pane->setVisible(shown);
    // The pane has joined or left the splitter by now, so the controls are laid out for the new
    // arrangement.
    ResizeControls();
}

void CADForm::ShowLineSample(bool shown) {
    if (auto* line2 = findChild<QWidget*>("Line2")) line2->setVisible(shown);
}

// Shows the line sample in the given style and then refreshes the fill sample from the current
// style. With a red colour, sensyu 2 and width 3 the style sheet is "border-top: 3px dotted
// #ff0000;". A sensyu outside 0 to 4 is drawn solid, and a width below 1 as 1.
void CADForm::ModifyLineStyle(platform::Color colour, int16_t sensyu, int16_t width) {
    ShowLineSample(true);
    if (auto* line2 = findChild<QFrame*>("Line2")) {
        // Dash styles 0-4 as the sample draws them: solid, dash, dot, dash-dot, dash-dot-dot.
        static const char* const kDashes[] = {"solid", "dashed", "dotted", "dashed", "dotted"};
        const char* dash = kDashes[sensyu >= 0 && sensyu < 5 ? sensyu : 0];
        // The frame's own shape is turned off so that only the style sheet's top border is drawn.
        line2->setFrameShape(QFrame::NoFrame);
        line2->setStyleSheet(QStringLiteral("border-top: %1px %2 %3;")
                                 .arg(width > 0 ? width : 1)
                                 .arg(QLatin1String(dash))
                                 .arg(platform::ToQColor(colour).name()));
    }
    SetFillSample(state_.style.CurFillColor, state_.style.CurFillOn);
}

}  // namespace sheet_editor
