// The sheet window's drawing side: movements and releases over the drawing box in sheet units, the
// size labels, the tip of the debug mode, the text dialog for the text tool and the selectable texts,
// and the form objects' templates and object bar.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QRadioButton>
#include <QToolBar>
#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "editor/command_keys.h"
#include "model/sheet_layer_slots.h"
#include "platform/forms/canvas_widget.h"
#include "platform/forms/form_font.h"
#include "sheet/documents/forms/text_edit_form.h"
#include "sheet/editor/command_keys.h"
#include "sheet/editor/forms/cad_form.h"
#include "sheet/editor/sheet_editor_log.h"
#include "sheet/editor/sheet_object_tool.h"
#include "sheet/editor/sheet_pointer_move.h"
#include "sheet/editor/sheet_tools.h"
#include "sheet/engine/sheet_layers.h"

namespace sheet_editor {
namespace {

// The tests run left, right, middle, so a chord is reduced to one button: left and right held
// together count as Left. None is the answer for a move with nothing held.
SheetButton HeldButton(Qt::MouseButtons held) {
    if (held & Qt::LeftButton) return SheetButton::Left;
    if (held & Qt::RightButton) return SheetButton::Right;
    if (held & Qt::MiddleButton) return SheetButton::Middle;
    return SheetButton::None;
}

// The hidden, disabled controls of the drawing box that objects are measured on.
class CadObjectTemplates final : public sheet::FormObjectTemplates {
  public:
    // The controls become children of the box, so Qt deletes them with it and the map only borrows
    // them. The box therefore has to outlive every call made here.
    explicit CadObjectTemplates(platform::CanvasWidget& box) : box_(box) {
        Add("ObjOption", new QRadioButton("Obj", &box));
        Add("ObjCheck", new QCheckBox("Obj", &box));
        auto* combo = new QComboBox(&box);
        combo->setEditable(false);
        Add("ObjCombo", combo);
        Add("ObjText", new QLineEdit("Obj", &box));
    }

    // Creates nothing: the controls exist from construction on, and the answer says only whether
    // the kind has one. ObjCommand and ObjScript answer true through ObjText.
    bool MakeCadObject(std::string_view kind) override { return Template(kind) != nullptr; }

    // Lets Qt do the measuring: the control takes the font, shrinks to its size hint, moves to the
    // pixel of left and top, and its geometry is converted back into sheet units. The result lies
    // on whole pixels, so it can differ slightly from the position asked for.
    model::BoundingBox PlaceTemplate(std::string_view kind, float fontSize, float left, float top) override {
        QWidget* t = Template(kind);
        if (t == nullptr) return {};
        const platform::Canvas& c = box_.Canvas();
        QFont font = platform::FormFont("ＭＳ Ｐゴシック", fontSize > 0 ? fontSize : 9);
        t->setFont(font);
        t->setStyleSheet("background: white");
        t->adjustSize();
        // The position is cut twice, first to whole sheet units and then to whole pixels: a left
        // of 100.9 is looked up as 100.
        t->move(static_cast<int>(c.PixelX(static_cast<int32_t>(left))),
                static_cast<int>(c.PixelY(static_cast<int32_t>(top))));
        // Painting waits for the event loop, so a control shown and hidden within one call does
        // not normally flash up on the sheet.
        t->show();
        const QRect r = t->geometry();
        t->hide();
        // Converts lengths, not positions, which is why the corner below adds the canvas origin
        // and the width and height do not. Halves go to the even number in the default rounding
        // mode: 2.5 becomes 2, 3.5 becomes 4.
        auto units = [&](double px, bool vertical) {
            return static_cast<int32_t>(std::nearbyint(
                vertical ? c.ScaleY(px, platform::ScaleUnits::Pixels, platform::ScaleUnits::User)
                         : c.ScaleX(px, platform::ScaleUnits::Pixels, platform::ScaleUnits::User)));
        };
        const model::Point min{static_cast<int32_t>(c.ScaleLeft()) + units(r.left(), false),
                               static_cast<int32_t>(c.ScaleTop()) + units(r.top(), true)};
        return {min, {min.x + units(r.width(), false), min.y + units(r.height(), true)}};
    }

  private:
    void Add(const char* kind, QWidget* w) {
        // The object name carries an index, as in ObjText(0), while the map is keyed by the bare
        // kind that Template looks up.
        w->setObjectName(QString::fromUtf8(kind) + "(0)");
        w->setFont(platform::FormFont("ＭＳ Ｐゴシック", 9));
        w->setEnabled(false);
        w->hide();
        templates_[kind] = w;
    }
    QWidget* Template(std::string_view kind) const {
        // The text box stands for the command and script objects too.
        if (kind == "ObjCommand" || kind == "ObjScript") kind = "ObjText";
        const auto found = templates_.find(std::string(kind));
        return found == templates_.end() ? nullptr : found->second;
    }

    platform::CanvasWidget& box_;
    std::map<std::string, QWidget*> templates_;
};

}  // namespace

// Expects the panel, the drawing-tool bar, pointer_ and window_ to exist already. Toolbar6 and the
// popup menu are looked up by name, and their wiring is skipped when the window has none.
void CADForm::WireDrawing() {
    // Without tracking, Qt sends moves only while a button is held, and PictureMove would miss
    // plain hovering.
    sheetPanel_.picture1->setMouseTracking(true);
    objectTemplates_ = std::make_unique<CadObjectTemplates>(*sheetPanel_.picture1);
    // The pointer only borrows the templates; objectTemplates_ owns them and must stay alive as
    // long as the pointer may measure with them.
    pointer_->objectTemplates = objectTemplates_.get();
    pointer_->textDialog = [this]() -> std::unique_ptr<sheet::SheetTextDialog> {
        // The debug flag is read when a dialog is made, so a change after the wiring still counts.
        return std::make_unique<sheet::TextEditForm>(this, window_->run.DebugMode, programFolder_);
    };
    pointer_->checkExClick = [this](float x, float y) { return CheckExClick(*pointer_, x, y); };
    // The drawing-tool bar chooses the pointer's tool; a mode starts with its select button.
    connect(frame_.toolbar2, &QToolBar::actionTriggered, this, [this](QAction* button) {
        Reached(*frame_.toolbar2, button->objectName(),
                DrawingToolHasCommand(button->objectName().toStdString()));
        // Qt toggles a checkable action before it signals, so isChecked is already the state after
        // the click. A failure is logged and the box is repainted all the same.
        if (platform::Status s =
                Toolbar2_ButtonClick(*pointer_, button->objectName().toStdString(), button->isChecked());
            !s)
            LogSheetEditorFailure("drawing tool", s.error());
        sheetPanel_.picture1->update();
    });
    // Setting a button's state in code is no click for Qt, so the click handler is called
    // explicitly. Its status goes back to the caller instead of to the log.
    window_->selectTool = [this] {
        SetButtonPressed(SheetToolbar::Drawing, editor::keys::kSelect, true);
        return Toolbar2_ButtonClick(*pointer_, editor::keys::kSelect, true);
    };
    if (auto* bar = findChild<QToolBar*>("Toolbar6"))
        connect(bar, &QToolBar::actionTriggered, this, [this, bar](QAction* button) {
            model::SheetStore& store = window_->plan.sheet;
            // Taken before the insertion so that the report below can compare: 7 elements before
            // and 8 after means the command did something, 7 and 7 means it did not.
            const int16_t before = sheet::GetSheetElementCount(store, model::GetCurSheetLayer(store));
            InsertObject(*pointer_, button->objectName().toStdString());
            // The object bar's command is the object it inserts.
            Reached(*bar, button->objectName(),
                    sheet::GetSheetElementCount(store, model::GetCurSheetLayer(store)) != before);
            sheetPanel_.picture1->update();
        });
    if (auto* edit = findChild<QMenu*>(QString::fromUtf8(
            editor::keys::kMnuPopup.data(), static_cast<qsizetype>(editor::keys::kMnuPopup.size())))) {
        QAction* item = edit->addAction("ｵﾌﾞｼﾞｪｸﾄ設定...");
        item->setObjectName(QString::fromUtf8(keys::kMnuSetObject.data(),
                                              static_cast<qsizetype>(keys::kMnuSetObject.size())));
        item->setVisible(false);
        connect(item, &QAction::triggered, this, [this] { mnuSetObject(*pointer_); });
    }
}

void CADForm::PictureMove(const QMouseEvent& move) {
    SheetPointerEvent event = SheetEventOf(move, HeldButton(move.buttons()));
    Picture1_MouseMove(*pointer_, event);
    ShowSizeLabels();
    sheetPanel_.picture1->update();
}

void CADForm::PictureRelease(const QMouseEvent& release) {
    // By the time of a release Qt's held set no longer contains the button let go, so the button
    // that caused the event is passed, not the set that PictureMove uses.
    SheetPointerEvent event = SheetEventOf(release, HeldButton(release.button()));
    Picture1_MouseUp(*pointer_, event);
    sheetPanel_.picture1->update();
}

void CADForm::ShowSizeLabels() {
    const platform::Canvas& box = sheetPanel_.picture1->Canvas();
    // The overlay is read by the widget's index, so it needs at least as many entries as the panel
    // has size labels.
    for (size_t i = 0; i < sheetPanel_.label2.size(); ++i) {
        const SheetOverlayLabel& l = overlay_.Label2[i];
        QLabel* label = sheetPanel_.label2[i];
        if (!l.visible) continue;
        label->setText(QString::fromStdString(l.text));
        label->adjustSize();
        label->move(static_cast<int>(box.PixelX(l.at.x)), static_cast<int>(box.PixelY(l.at.y)));
        label->setEnabled(false);
        label->show();
        label->raise();
    }
}

// Measures in the font of the first size label without touching any label. The margin is added in
// pixels before the conversion: a text of 40 by 12 pixels counts as 44 by 14, then is cut to whole
// sheet units.
model::Point CADForm::LabelSize(const std::string& text) const {
    const QSize px = sheetPanel_.label2[0]->fontMetrics().size(0, QString::fromStdString(text)) + QSize(4, 2);
    const platform::Canvas& box = sheetPanel_.picture1->Canvas();
    return {static_cast<int32_t>(
                box.ScaleX(px.width(), platform::ScaleUnits::Pixels, platform::ScaleUnits::User)),
            static_cast<int32_t>(
                box.ScaleY(px.height(), platform::ScaleUnits::Pixels, platform::ScaleUnits::User))};
}

void CADForm::SetPictureTip(const std::string& tip) {
    sheetPanel_.picture1->setToolTip(QString::fromStdString(tip));
}

void CADForm::RefreshPicture() {
    sheetPanel_.picture1->update();
}

}  // namespace sheet_editor
