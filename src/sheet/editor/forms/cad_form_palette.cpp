// The window's side of the print preview's palette and the style panels: the ribbons as toggle
// ribbons in their frames, the palette bars, the colour panel with its fill menu and dialog, the
// line-type panel, and the performance bar's captions and figure buttons.
#include <QAbstractButton>
#include <QAction>
#include <QColorDialog>
#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPalette>
#include <QSize>
#include <QToolBar>
#include <QVBoxLayout>
#include <string>
#include <vector>

#include "editor/command_keys.h"
#include "platform/canvas_device.h"
#include "platform/forms/ribbon_button.h"
#include "sheet/editor/command_keys.h"
#include "sheet/editor/forms/cad_form.h"
#include "sheet/editor/forms/qt_names.h"
#include "sheet/editor/forms/sheet_toolbars.h"
#include "sheet/editor/sheet_editor_log.h"
#include "sheet/editor/sheet_performance_figures.h"
#include "sheet/editor/sheet_preview_figures.h"
#include "sheet/editor/sheet_toolbar_commands.h"

namespace sheet_editor {
namespace {

const QColor kPaletteBack(0x49, 0x66, 0xA6);
// The palette is 10005 twips high: ribbons and frames are kept compact so that all of them fit.
constexpr int kRibbonHeight = 20;
constexpr int kSpacing = 1;
const QColor kFrameCaption(0xFF, 0xFF, 0x00);

// Only red, green and blue are carried over; an alpha value in the Qt colour is dropped.
platform::Color PaletteColorOf(const QColor& c) {
    return platform::Rgb(c.red(), c.green(), c.blue());
}

// The slots that call this have no caller to hand a status to, so an error ends in the log, with
// what naming the control it came from.
void ReportPaletteFailure(const platform::Status& status, const char* what) {
    if (!status) LogSheetEditorFailure(what, status.error());
}

// The index becomes part of the object name, and MovePaletteControls finds frames 0 and 2 by that
// name, so the numbering must stay as it is.
QGroupBox* PaletteFrame(QWidget* parent, int index, const char* caption) {
    auto* frame = new QGroupBox(QString::fromUtf8(caption), parent);
    frame->setObjectName(QStringLiteral("fraPalette(%1)").arg(index));
    QPalette colours = frame->palette();
    colours.setColor(QPalette::WindowText, kFrameCaption);
    frame->setPalette(colours);
    return frame;
}

}  // namespace

// All ribbons are made first and stored by index; the layouts then take them in display order,
// which is not index order. Adding a ribbon to a frame's layout also moves it into that frame.
// Ribbons 9 and 19 are used by number here, so kRibbonCount has to stay above 19.
void CADForm::BuildPalette() {
    frame_.picPalette = new QWidget(this);
    frame_.picPalette->setObjectName("picPalette");
    // Fixed, so that the splitter gives its pane no more than the palette.
    frame_.picPalette->setFixedWidth(2715 / 15);
    // These are twips at 15 to the pixel, which gives 181 by 667 pixels without a remainder.
    frame_.picPalette->resize(2715 / 15, 10005 / 15);
    // A plain child widget does not paint its Window colour unless it fills its own background.
    frame_.picPalette->setAutoFillBackground(true);
    QPalette colours = frame_.picPalette->palette();
    colours.setColor(QPalette::Window, kPaletteBack);
    frame_.picPalette->setPalette(colours);
    for (int16_t i = 0; i < kRibbonCount; ++i) {
        auto* ribbon = new platform::RibbonButton(frame_.picPalette);
        ribbon->setObjectName(QStringLiteral("SSRibbon1(%1)").arg(i));
        ribbon->setText(QtName(kPaletteRibbons[static_cast<size_t>(i)].caption));
        // A press on a ribbon leaves the keyboard focus where it was.
        ribbon->setFocusPolicy(Qt::NoFocus);
        ribbon->setFixedHeight(kRibbonHeight);
        // The user's press goes through the group, as a press in code does.
        connect(ribbon, &QAbstractButton::clicked, this, [this, ribbon, i](bool down) {
            Reached(*frame_.picPalette, ribbon->objectName(), true);
            // Qt has already switched the ribbon when clicked arrives, so the old state is put
            // back and SetRibbon finds the ribbon as it was before the press. For a raised ribbon
            // down is true: it is raised again here, then SetRibbon is asked to press it.
            // setChecked does not emit clicked, so the slot is not entered twice.
            ribbon->setChecked(!down);
            SetRibbon(*palette_, i, down);
        });
        connect(ribbon, &platform::RibbonButton::PointerMoved, this,
                [this, i] { SSRibbon1_MouseMove(*palette_, i); });
        frame_.ribbons[static_cast<size_t>(i)] = ribbon;
    }
    // These three get no place in a layout and would otherwise lie in the palette's corner. They
    // stay in the array, so the accessors by index still reach them.
    for (int16_t hidden : {16, 17, 18}) frame_.Ribbon(hidden)->hide();
    const char* frames[] = {"図形", "文字", "表示", "オプション"};
    std::array<QGroupBox*, 4> frame{};
    for (int i = 0; i < 4; ++i) frame[static_cast<size_t>(i)] = PaletteFrame(frame_.picPalette, i, frames[i]);
    auto* column = new QVBoxLayout(frame_.picPalette);
    column->setContentsMargins(6, 6, 6, 6);
    column->setSpacing(kSpacing);
    for (int16_t i : {0, 1, 2, 3, 4, 5}) column->addWidget(frame_.Ribbon(i));
    auto* figures = new QVBoxLayout(frame[0]);
    // Ribbon 19 is shown between 8 and 9. Ribbon 9 must be in this layout before the line-type row
    // is made, because its position decides where that row goes.
    for (int16_t i : {6, 7, 8, 19, 9}) figures->addWidget(frame_.Ribbon(i));
    column->addWidget(frame[0]);
    auto* texts = new QVBoxLayout(frame[1]);
    for (int16_t i : {10, 11}) texts->addWidget(frame_.Ribbon(i));
    const std::vector<ToolButtonRow> align = Toolbar1RowsOf({keys::kHidari, keys::kCyuou, keys::kMigi});
    const std::vector<ToolButtonRow> view =
        Toolbar1RowsOf({keys::kFit, editor::keys::kZoomUp, editor::keys::kZoomDown, editor::keys::kAreaZoom});
    // The object name matters: PaletteButton and SetAlignBarEnabled look the bar up by it.
    QToolBar* alignBar = BuildToolbar(frame[1], "tbrPalette(0)", align);
    texts->addWidget(alignBar);
    column->addWidget(frame[1]);
    auto* display = new QGridLayout(frame[2]);
    QToolBar* viewBar = BuildToolbar(frame[2], "tbrPalette(1)", view);
    // The view bar fills row 0 across three columns. Rows 1 and 2 get only their labels here; the
    // gaps at column 1 are filled by MovePaletteControls.
    display->addWidget(viewBar, 0, 0, 1, 3);
    const char* labels[] = {"線種", "縮尺", "グリッド", "mm"};
    for (int i = 0; i < 4; ++i) {
        auto* label = new QLabel(QString::fromUtf8(labels[i]), frame[i == 0 ? 0 : 2]);
        label->setObjectName(QStringLiteral("lblPalette(%1)").arg(i));
        QPalette white = label->palette();
        white.setColor(QPalette::WindowText, Qt::white);
        label->setPalette(white);
        // The line-type panel joins its label in ribbon 9's place.
        if (i == 0) {
            auto* lineType = new QHBoxLayout;
            lineType->addWidget(label);
            // With ribbons 6, 7, 8, 19 and 9 in the column, ribbon 9 is at position 4; the row
            // takes position 4 and ribbon 9 moves to 5.
            figures->insertLayout(figures->indexOf(frame_.Ribbon(9)), lineType);
        }
        if (i == 1) display->addWidget(label, 1, 0);
        if (i == 2) display->addWidget(label, 2, 0);
        if (i == 3) display->addWidget(label, 2, 2);
    }
    column->addWidget(frame[2]);
    auto* options = new QVBoxLayout(frame[3]);
    for (int16_t i : {12, 13, 14}) options->addWidget(frame_.Ribbon(i));
    column->addWidget(frame[3]);
    // This has to follow the creation of all four layouts, since box->layout() is used without a
    // test.
    for (QGroupBox* box : frame) {
        box->layout()->setContentsMargins(8, 2, 8, 4);
        box->layout()->setSpacing(kSpacing);
    }
    for (QToolBar* bar : {alignBar, viewBar}) {
        bar->setIconSize(QSize(16, 16));
        bar->setFixedHeight(kRibbonHeight + 4);
    }
    // The stretch takes the spare height and so pushes ribbon 15 to the bottom edge.
    column->addStretch(1);
    column->addWidget(frame_.Ribbon(15));
    // Both bars share one handler, which tells the buttons apart by object name. A checkable
    // button has already been switched by Qt when it runs, so isChecked() passes the new state.
    for (QToolBar* bar : {alignBar, viewBar})
        connect(bar, &QToolBar::actionTriggered, this, [this, bar](QAction* button) {
            Reached(*bar, button->objectName(), Toolbar1HasCommand(button->objectName().toStdString()));
            ReportPaletteFailure(
                tbrPalette_ButtonClick(*palette_, button->objectName().toStdString(), button->isChecked()),
                "palette bar");
        });
    // Only 文字入力 enables 文字種 and the alignment.
    frame_.Ribbon(11)->setEnabled(false);
    alignBar->setEnabled(false);
    // A child hidden explicitly stays hidden when the window itself is shown, so the palette
    // appears only once it is shown by a call of its own.
    frame_.picPalette->hide();
}

// Takes the line-type panel, Combo2 and Text4 out of their present parents and puts them into the
// frames made by BuildPalette, which must have run before. If a frame, the panel or Text4 is
// missing, nothing is moved. The parent tests let it be called again: controls already in place
// are only shown.
void CADForm::MovePaletteControls() {
    auto* figures = findChild<QGroupBox*>("fraPalette(0)");
    auto* display = findChild<QGroupBox*>("fraPalette(2)");
    auto* ssPanel2 = findChild<QWidget*>("SSPanel2");
    auto* text4 = findChild<QLineEdit*>("Text4");
    if (figures == nullptr || display == nullptr || ssPanel2 == nullptr || text4 == nullptr) return;
    // The line-type panel takes ribbon 9's place, beside its label.
    auto* label = findChild<QLabel*>("lblPalette(0)");
    if (auto* column = figures->layout();
        column != nullptr && label != nullptr && ssPanel2->parentWidget() != figures) {
        // The row is recognised by the label it holds, not by its position. Items that hold a
        // widget have no layout, so the cast gives null and they are passed over.
        for (int i = 0; i < column->count(); ++i) {
            auto* row = qobject_cast<QHBoxLayout*>(column->itemAt(i)->layout());
            if (row == nullptr || row->indexOf(label) < 0) continue;
            ssPanel2->setParent(figures);
            ssPanel2->setFixedHeight(kRibbonHeight);
            // The stretch factor of 1 gives the panel the width that the label leaves.
            row->addWidget(ssPanel2, 1);
            if (auto* line2 = ssPanel2->findChild<QFrame*>("Line2"))
                line2->setGeometry(line2->x(), kRibbonHeight / 2, 80, 1);
        }
    }
    // setParent hides a widget, so a moved control has to be shown again; the same holds for
    // Combo2 and Text4 below.
    ssPanel2->show();
    frame_.Ribbon(9)->hide();
    // Combo2 goes beside the scale label over columns 1 and 2, and Text4 between the grid label
    // and its unit. The parent of Combo2 stands for both, so the two must be moved together.
    if (auto* grid = qobject_cast<QGridLayout*>(display->layout());
        grid != nullptr && frame_.combo2->parentWidget() != display) {
        frame_.combo2->setParent(display);
        grid->addWidget(frame_.combo2, 1, 1, 1, 2);
        text4->setParent(display);
        grid->addWidget(text4, 2, 1);
    }
    frame_.combo2->show();
    text4->show();
}

// Searches the two palette bars in turn and returns the first button whose object name equals the
// key, or null. Ribbons are not covered; SetButtonPressed and ButtonPressed look for those
// separately.
QAction* CADForm::PaletteButton(std::string_view key) const {
    for (const char* name : {"tbrPalette(0)", "tbrPalette(1)"})
        if (auto* bar = frame_.picPalette->findChild<QToolBar*>(name))
            for (QAction* action : bar->actions())
                if (action->objectName() == QtName(key)) return action;
    return nullptr;
}

// A ribbon that is out of range or not yet built reads as not pressed.
bool CADForm::RibbonValue(int16_t i) const {
    return frame_.Ribbon(i) != nullptr && frame_.Ribbon(i)->isChecked();
}

// setChecked does not emit clicked, so setting the state from code does not run the press handler
// made in BuildPalette.
void CADForm::SetRibbonValue(int16_t i, bool down) {
    if (frame_.Ribbon(i) != nullptr) frame_.Ribbon(i)->setChecked(down);
}

// Gives 0 when there is no such ribbon.
platform::Color CADForm::RibbonForeColor(int16_t i) const {
    return frame_.Ribbon(i) != nullptr ? PaletteColorOf(frame_.Ribbon(i)->ForeColor()) : 0;
}

void CADForm::SetRibbonForeColor(int16_t i, platform::Color colour) {
    if (frame_.Ribbon(i) != nullptr) frame_.Ribbon(i)->SetForeColor(platform::ToQColor(colour));
}

void CADForm::SetRibbonEnabled(int16_t i, bool enabled) {
    if (frame_.Ribbon(i) != nullptr) frame_.Ribbon(i)->setEnabled(enabled);
}

// A missing ribbon gives an empty tag.
std::string CADForm::RibbonTag(int16_t i) const {
    return frame_.Ribbon(i) != nullptr ? frame_.Ribbon(i)->Tag().toStdString() : std::string();
}

void CADForm::SetRibbonTag(int16_t i, std::string_view tag) {
    if (frame_.Ribbon(i) != nullptr) frame_.Ribbon(i)->SetTag(QtName(tag));
}

void CADForm::SetAlignBarEnabled(bool enabled) {
    if (auto* bar = frame_.picPalette->findChild<QToolBar*>("tbrPalette(0)")) bar->setEnabled(enabled);
}

// The hook, when set, replaces the system dialog. The dialog reports a cancel as an invalid colour
// and the hook as an empty value; both come back as no colour.
std::optional<platform::Color> CADForm::ChooseColour(platform::Color start) {
    const QColor from = platform::ToQColor(start);
    const std::optional<QColor> chosen = hooks.colourChooser
                                             ? hooks.colourChooser(from)
                                             : std::optional<QColor>(QColorDialog::getColor(from, this));
    if (!chosen || !chosen->isValid()) return std::nullopt;
    return PaletteColorOf(*chosen);
}

// exec returns only after the menu has closed.
void CADForm::PopupFillMenu() {
    frame_.fillMenu->exec(QCursor::pos());
}

// The colour is stored even when solid is false; the sample then just does not paint it as its
// background.
void CADForm::SetFillSample(platform::Color colour, bool solid) {
    frame_.shape3->setAutoFillBackground(solid);
    QPalette colours = frame_.shape3->palette();
    colours.setColor(QPalette::Window, platform::ToQColor(colour));
    frame_.shape3->setPalette(colours);
}

void CADForm::SetSeinouCaption(int16_t panel, std::string_view caption, bool shown) {
    if (auto* label = findChild<QLabel*>(QStringLiteral("SSPanel11(%1)").arg(panel))) {
        label->setText(QtName(caption));
        label->setVisible(shown);
    }
}

// Positions count from 1, so position 1 is the first action, and a position outside the bar is
// ignored. The object name is the key that ConnectFigureBars reads at the click, so renaming a
// button also changes which figure it places.
void CADForm::SetSeinouButton(int16_t position, std::string_view key, bool shown) {
    const QList<QAction*> buttons = frame_.toolbar5->actions();
    if (position < 1 || position > buttons.size()) return;
    QAction* button = buttons[position - 1];
    button->setObjectName(QtName(key));
    button->setVisible(shown);
}

// Returns true when a press or release was handled here. SSPanel15 uses both halves of a click and
// reacts to any button; the other two panels act only on the release of the left button.
bool CADForm::PanelEvent(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease) return false;
    // The cast is valid only because the test above lets nothing but mouse presses and releases
    // through.
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (watched == frame_.ssPanel15) {
        if (type == QEvent::MouseButtonPress) {
            const Qt::MouseButton b = mouse->button();
            // The button has to be reported at the press, because the click call made at the
            // release carries no button.
            SSPanel15_MouseDown(*palette_, b == Qt::LeftButton    ? PanelButton::Left
                                           : b == Qt::RightButton ? PanelButton::Right
                                                                  : PanelButton::Other);
        } else {
            // The click follows the release of any button, as the panel's click does.
            SSPanel15_Click(*palette_);
        }
        return true;
    }
    if (type != QEvent::MouseButtonRelease || mouse->button() != Qt::LeftButton) return false;
    // This panel has no pointer in frame_, so it is known by its object name.
    if (watched->objectName() == "SSPanel2") {
        SSPanel2_Click(*palette_);
        return true;
    }
    if (watched == frame_.ssPanel5) {
        ReportPaletteFailure(SSPanel5_Click(*palette_), "tool panel");
        return true;
    }
    return false;
}

// Four bars share two commands: Toolbar3 and Toolbar4 place figures through the palette, Toolbar5
// and Toolbar7 through the window. Each handler reads the key from the button's object name at the
// time of the click, tells Reached whether that key has a command, then runs the command and logs
// a failure. Toolbar3 and Toolbar5 must exist before this is called. Call it once, since a second
// call would connect every handler again.
void CADForm::ConnectFigureBars() {
    connect(frame_.toolbar3, &QToolBar::actionTriggered, this, [this](QAction* button) {
        Reached(*frame_.toolbar3, button->objectName(),
                PreviewFigureHasCommand(button->objectName().toStdString()));
        ReportPaletteFailure(Toolbar3_ButtonClick(*palette_, button->objectName().toStdString()),
                             "preview figure");
    });
    // Toolbar4 and Toolbar7 are looked up by name and may be absent; their buttons are then simply
    // not connected.
    if (auto* toolbar4 = findChild<QToolBar*>("Toolbar4"))
        connect(toolbar4, &QToolBar::actionTriggered, this, [this, toolbar4](QAction* button) {
            Reached(*toolbar4, button->objectName(),
                    PreviewFigureHasCommand(button->objectName().toStdString()));
            ReportPaletteFailure(Toolbar3_ButtonClick(*palette_, button->objectName().toStdString()),
                                 "site figure");
        });
    connect(frame_.toolbar5, &QToolBar::actionTriggered, this, [this](QAction* button) {
        Reached(*frame_.toolbar5, button->objectName(),
                PerformanceFigureHasCommand(button->objectName().toStdString()));
        ReportPaletteFailure(Toolbar5_ButtonClick(*window_, button->objectName().toStdString()),
                             "performance figure");
    });
    // The ventilation bar of a panel that no mode shows places what the performance bar's floor keys do.
    if (auto* toolbar7 = findChild<QToolBar*>("Toolbar7"))
        connect(toolbar7, &QToolBar::actionTriggered, this, [this, toolbar7](QAction* button) {
            Reached(*toolbar7, button->objectName(),
                    PerformanceFigureHasCommand(button->objectName().toStdString()));
            ReportPaletteFailure(Toolbar5_ButtonClick(*window_, button->objectName().toStdString()),
                                 "ventilation figure");
        });
}

}  // namespace sheet_editor
