/*
 * Wires the site menu, the table button and the text boxes of CADForm, then handles the boxes' key
 * and focus events. WireSite must run once, because a second call would connect each slot again.
 * After that SiteBoxEvent takes the events and answers true for one it has used up, false for one
 * the box should get. While state_.handles.EditedGuide is 0 or more, Text1 edits a setback and its
 * changes go to GuideEditChanged; below 0 its events are left alone here. The remaining methods
 * place, focus, hide and measure the two Text2 boxes.
 */
#include <QApplication>
#include <QFocusEvent>
#include <QFont>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>
#include <QVariant>
#include <cmath>
#include <optional>
#include <string>

#include "editor/command_keys.h"
#include "platform/forms/canvas_widget.h"
#include "sheet/documents/site_figures.h"
#include "sheet/editor/command_keys.h"
#include "sheet/editor/forms/cad_form.h"
#include "sheet/editor/forms/qt_names.h"
#include "sheet/editor/sheet_editor_log.h"
#include "sheet/editor/sheet_site_commands.h"
#include "sheet/editor/sheet_value_boxes.h"

namespace sheet_editor {
namespace {

constexpr std::string_view kMnuShikichiGaikou = "mnuShikichi_Gaikou";
// The box's own property for the text it keeps: the guide Text1 edits, the text Text4 had.
constexpr const char* kTag = "Tag";

QFont BoxFont() {
    QFont font(QString::fromUtf8("ＭＳ ゴシック"));
    font.setPointSizeF(12);
    return font;
}

std::string TextOf(const QLineEdit* box) {
    return box->text().toStdString();
}

std::string TagOf(const QObject* box) {
    return box->property(kTag).toString().toStdString();
}

// Works on a copy of the box's own palette, so its other colours, such as a changed background,
// are kept.
void SetTextColour(QLineEdit* box, Qt::GlobalColor colour) {
    QPalette palette = box->palette();
    palette.setColor(QPalette::Text, colour);
    box->setPalette(palette);
}

// A typed character as the key filters read it: its code, 0 for a key without one.
int KeyCode(const QKeyEvent& key) {
    // Both Enter keys are mapped before the text is read, so they give one code.
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) return kKeyEnter;
    if (key.key() == Qt::Key_Escape) return kKeyEscape;
    const QString text = key.text();
    if (text.isEmpty()) return 0;
    // Only the first character counts: "A" gives 65, while "あ" gives -1.
    const char16_t c = text.at(0).unicode();
    // Characters beyond ASCII come as the input method's, which pass every filter.
    return c > 0x7F ? -1 : static_cast<int>(c);
}

}  // namespace

void CADForm::WireSite() {
    pointer_->hasShikichiOutline = [this] { return sheet::HasShikichiOutline(window_->plan.sheet); };
    QMenu* site = menuBar()->addMenu(QString::fromUtf8("敷地(&G)"));
    site->setObjectName(QtName(editor::keys::kMnuShikichi));
    // The menu bar shows a menu through its action, so the hiding has to go through menuAction().
    site->menuAction()->setVisible(false);
    QAction* transfer = site->addAction(QString::fromUtf8("平面図に反映"));
    transfer->setObjectName(QtName(kMnuShikichiGaikou));
    connect(transfer, &QAction::triggered, this, [this] {
        // The hooks are read at the click, so they may be set after the wiring. Without gaikouType
        // the type passed is 0.
        mnuShikichi_Gaikou_Click(*window_, hooks.gaikouType ? hooks.gaikouType() : 0, hooks.planUndoPoint);
    });
    if (auto* table = findChild<QPushButton*>("SSCommand1")) {
        table->setText(QString::fromUtf8("求積表"));
        connect(table, &QPushButton::clicked, this, [this, table] {
            Reached(*table->parent(), table->objectName(), true);
            // An empty optional is no failure here: only a status that is present and bad is
            // logged.
            if (std::optional<platform::Status> done = SiteToolbarClick(*window_, keys::kShikichiMenseki);
                done && !*done)
                LogSheetEditorFailure("求積表", done->error());
        });
    }
    for (int16_t k = 0; k < 2; ++k) sheetPanel_.text2[static_cast<size_t>(k)]->setFont(BoxFont());
    sheetPanel_.text1->setFont(BoxFont());
    QPalette green = sheetPanel_.text1->palette();
    green.setColor(QPalette::Base, QColor(0xC0, 0xFF, 0xC0));
    sheetPanel_.text1->setPalette(green);
    // Each change of a setback distance recomputes the setback lines; a refused one is put back.
    connect(sheetPanel_.text1, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (state_.handles.EditedGuide < 0) return;
        // Putting a different text back emits textChanged again, so this slot runs once more with
        // that text. It settles when GuideEditChanged returns nothing or the very text it was
        // given, since setting an equal text emits no signal.
        if (const std::optional<std::string> back = GuideEditChanged(text.toStdString()))
            sheetPanel_.text1->setText(QString::fromStdString(*back));
    });
    if (auto* text4 = findChild<QLineEdit*>("Text4")) {
        connect(text4, &QLineEdit::textChanged, this, [this, text4](const QString& text) {
            SetTextColour(text4, Text4_Change(state_, text.toStdString()) ? Qt::black : Qt::red);
        });
    }
}

bool CADForm::SiteBoxEvent(QObject* watched, QEvent* event) {
    auto* text4 = findChild<QLineEdit*>("Text4");
    const QEvent::Type type = event->type();
    if (watched == text4 && text4 != nullptr) {
        if (type == QEvent::FocusIn) {
            // Keeps the text as it was on entry. On leaving, Text4_LostFocus gets both this and
            // the typed text, and its answer becomes the box's text.
            text4->setProperty(kTag, text4->text());
            text4->selectAll();
        } else if (type == QEvent::FocusOut) {
            text4->setText(QString::fromStdString(Text4_LostFocus(state_, TextOf(text4), TagOf(text4))));
        } else if (type == QEvent::KeyPress) {
            // A filter answer of 0 means the key is refused, so the event is reported as used up
            // and the box never sees it.
            return Text4_KeyPress(KeyCode(*static_cast<QKeyEvent*>(event))) == 0;
        }
        return false;
    }
    // Text1 filters and ends its edit only while it edits a setback: as the text tool's editor it is left to
    // it.
    if (watched == sheetPanel_.text1 && state_.handles.EditedGuide >= 0) {
        if (type == QEvent::KeyPress)
            return Text1_KeyPress(*pointer_, KeyCode(*static_cast<QKeyEvent*>(event))) == 0;
        if (type == QEvent::FocusOut) {
            // The edit ends first, while the box still has its text and Tag; the Tag is emptied
            // last.
            GuideEditEnded();
            sheetPanel_.text1->hide();
            sheetPanel_.text1->setProperty(kTag, QString());
        }
        return false;
    }
    for (int16_t k = 0; k < 2; ++k) {
        if (watched != sheetPanel_.text2[static_cast<size_t>(k)] || type != QEvent::KeyPress) continue;
        const int key = KeyCode(*static_cast<QKeyEvent*>(event));
        // Other keys go to the box as plain typing, so Text2_KeyPress sees just Enter and Escape,
        // together with the whole text.
        if (key != kKeyEnter && key != kKeyEscape) return false;
        // The window sees its keys first: Escape also asks a running wait to stop.
        if (key == kKeyEscape) KeyDown(Qt::Key_Escape);
        Text2_KeyPress(*pointer_, k, key, TextOf(sheetPanel_.text2[static_cast<size_t>(k)]));
        return true;
    }
    return false;
}

// Clears and moves the box before showing it, so neither the last input nor the old place appears.
// It does not take the focus: FocusSiteBox does that. An index other than 0 or 1 is ignored.
void CADForm::ShowSiteBox(int16_t k, model::Point at) {
    if (k < 0 || k > 1) return;
    QLineEdit* box = sheetPanel_.text2[static_cast<size_t>(k)];
    box->clear();
    MoveValueBox(k, at);
    box->show();
    box->raise();
}

void CADForm::FocusSiteBox(int16_t k) {
    if (k < 0 || k > 1) return;
    sheetPanel_.text2[static_cast<size_t>(k)]->setFocus();
}

void CADForm::HideSiteBox(int16_t k) {
    if (k < 0 || k > 1) return;
    QLineEdit* box = sheetPanel_.text2[static_cast<size_t>(k)];
    // The focus would pass on to the next control, the grid box, where typed digits change the grid.
    const bool focused = box->hasFocus();
    // The focus was asked for above because hiding the box takes it away. It goes to the picture
    // only if this box had it, so hiding an idle box leaves the user's focus alone.
    box->hide();
    if (focused) sheetPanel_.picture1->setFocus(Qt::OtherFocusReason);
}

// Measures box 0 alone and converts its pixels to the picture's user units at the current scale,
// so the result should be asked for again after a scale change. Halves round to the even number by
// default: 2.5 gives 2 and 3.5 gives 4.
model::Point CADForm::SiteBoxSize() const {
    const platform::Canvas& box = sheetPanel_.picture1->Canvas();
    const QLineEdit* text2 = sheetPanel_.text2[0];
    return {static_cast<int32_t>(std::nearbyint(
                box.ScaleX(text2->width(), platform::ScaleUnits::Pixels, platform::ScaleUnits::User))),
            static_cast<int32_t>(std::nearbyint(
                box.ScaleY(text2->height(), platform::ScaleUnits::Pixels, platform::ScaleUnits::User)))};
}

}  // namespace sheet_editor
