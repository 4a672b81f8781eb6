/*
 * Runs the grid tool window: widget events go into table_, and the form then redraws itself from
 * what the table reports. A chosen or typed module, a toggle or a double-clicked row changes the
 * table, whose View() carries enabled states and one-shot flags for refilling the module box,
 * updating the snap label and redrawing the plan. The base-point page shares the same area and
 * switches the editor's base-point mode on and off. The guards typing_, refreshing_ and closed_
 * keep the form's own updates from being taken for user actions. CloseAndWriteBack is the common
 * end of confirming, double-clicking and closing the window.
 */
#include "shell/forms/grid_form.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

#include "editor/input/grid_base_mode.h"
#include "editor/services/grid_window.h"
#include "planview/snap_step_text.h"
#include "platform/forms/form_font.h"
#include "shell/forms/twips.h"

namespace shell {
namespace {

constexpr int kGridFormHeightTwips = 2970;

}  // namespace

GridForm::GridForm(PlanWindow& window, QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint),
      w_(window),
      table_(window.run.plan, window.run.app.prompt) {
    setObjectName("GridForm");
    setWindowTitle("グリッド");
    // The form is deleted once it has closed, so a pointer kept to it must not be used after
    // CloseAndWriteBack.
    setAttribute(Qt::WA_DeleteOnClose);
    const int width = Twips(3270);
    setFixedSize(width, Twips(kGridFormHeightTwips));
    auto* caption = new QLabel("ﾓｼﾞｭｰﾙ", this);
    caption->move(8, 10);
    combo_ = new QComboBox(this);
    combo_->setObjectName("Combo1");
    combo_->setEditable(true);
    combo_->setInsertPolicy(QComboBox::NoInsert);
    combo_->setGeometry(60, 6, 80, 24);
    basePanel_ = new QToolButton(this);
    basePanel_->setObjectName("SSPanel3");
    basePanel_->setText("基点");
    basePanel_->setCheckable(true);
    basePanel_->setGeometry(148, 6, 58, 24);

    divisionFrame_ = new QGroupBox("分割数", this);
    divisionFrame_->setObjectName("SSFrame1");
    divisionFrame_->setGeometry(6, 36, width - 12, 62);
    // Two rows of five, with button i standing for divisor i + 1. Divisor 7 is i = 6, so it sits
    // in column 1, row 1, at x = 8 + 38 = 46 and y = 18 + 21 = 39.
    for (int i = 0; i < kGridToggleCount; ++i) {
        auto* toggle = new QToolButton(divisionFrame_);
        toggle->setObjectName(QString("SSRibbon1_%1").arg(i));
        toggle->setText(QString::number(i + 1));
        toggle->setCheckable(true);
        toggle->setGeometry(8 + (i % 5) * 38, 18 + (i / 5) * 21, 36, 20);
        toggles_[static_cast<size_t>(i)] = toggle;
        connect(toggle, &QToolButton::toggled, this, [this, i](bool on) { Toggled(i + 1, on); });
    }
    divisions_ = new QListWidget(this);
    divisions_->setObjectName("List1");
    divisions_->setGeometry(6, 102, width - 12, 62);
    divisions_->setFont(platform::FormFont("ＭＳ ゴシック", 9));
    confirm_ = new QPushButton("確定", this);
    confirm_->setObjectName("Command1");
    confirm_->setGeometry(width - 80, 168, 74, 26);

    // Covers the area of the division frame and list together: it starts at y = 36 like the frame
    // and ends at 36 + 128 = 164, where the list ends (102 + 62).
    basePage_ = new QWidget(this);
    basePage_->setGeometry(6, 36, width - 12, 128);
    basePage_->hide();
    basePoints_ = new QListWidget(basePage_);
    basePoints_->setObjectName("List2");
    basePoints_->setGeometry(0, 0, width - 90, 128);
    newBase_ = new QPushButton("新規", basePage_);
    changeBase_ = new QPushButton("変更", basePage_);
    deleteBase_ = new QPushButton("削除", basePage_);
    int y = 0;
    for (QPushButton* b : {newBase_, changeBase_, deleteBase_}) {
        b->setGeometry(width - 84, y, 66, 26);
        y += 30;
    }
    changeBase_->hide();
    deleteBase_->setEnabled(false);

    // activated comes from the user's choice and not from setCurrentIndex, so code that sets the
    // row has to call ChooseModule itself, as SetCurGrid does.
    connect(combo_, qOverload<int>(&QComboBox::activated), this, [this](int index) { ChooseModule(index); });
    // textEdited is not emitted for text set by code, so the corrections ModuleTyped writes back
    // do not arrive here as new typing.
    connect(combo_->lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString& text) { ModuleTyped(text); });
    connect(divisions_, &QListWidget::itemDoubleClicked, this, [this] {
        if (divisions_->currentRow() < 0) return;
        table_.ChooseDivision(static_cast<int16_t>(divisions_->currentRow()));
        CloseAndWriteBack();
    });
    connect(confirm_, &QPushButton::clicked, this, [this] { Confirm(); });
    // The two pages swap places. The type is stored in the editor before the mode starts, so the
    // mode begins with the type being edited; releasing the button cancels the mode.
    connect(basePanel_, &QToolButton::toggled, this, [this](bool pressed) {
        table_.Bump();
        basePage_->setVisible(pressed);
        divisionFrame_->setVisible(!pressed);
        divisions_->setVisible(!pressed);
        if (pressed) {
            RefreshBasePointList();
            w_.editor.GridBase.Type = table_.EditedType();
            editor::GridBaseModeStart(w_.editor);
        } else {
            editor::GridBaseModeCancel(w_.editor);
        }
    });
    connect(basePoints_, &QListWidget::currentRowChanged, this, [this](int row) {
        changeBase_->setEnabled(row > 0);
        deleteBase_->setEnabled(row > 0);
    });
    // Pressing the base-point button has already started the mode, so it is cancelled and started
    // afresh before the input command begins.
    connect(newBase_, &QPushButton::clicked, this, [this] {
        table_.Bump();
        editor::GridBaseModeCancel(w_.editor);
        editor::GridBaseModeStart(w_.editor);
        editor::CmdInputGridBase(w_.editor, table_.EditedType());
    });
    connect(basePoints_, &QListWidget::itemDoubleClicked, this, [this] {
        table_.ChooseBasePoint(static_cast<int16_t>(basePoints_->currentRow()));
        editor::CancelGridBase(w_.editor);
        CloseAndWriteBack();
    });

    // From here the editor can reach the form; CloseAndWriteBack clears this pointer again.
    w_.editor.GridBase.dialog = this;
    if (const QScreen* screen = this->screen())
        move((screen->geometry().width() - this->width()) / 2, (screen->geometry().height() - height()) / 2);
    // Comes last because it fills the combo box, toggles and lists, which must all exist by then.
    SetCurGrid(w_.run.plan.grid.CurGridType);
}

// The editor forgets the dialog when it closes (CloseAndWriteBack); a dialog dropped with its window
// leaves an editor that goes too.
GridForm::~GridForm() = default;

// Clearing the box loses its current row, so callers set the row again after the refill.
void GridForm::FillModules() {
    combo_->clear();
    for (const std::string& text : table_.ModuleTexts()) combo_->addItem(QString::fromStdString(text));
}

// The type number doubles as the row in the module box, so ModuleTexts must list the types in that
// order.
void GridForm::SetCurGrid(int16_t type) {
    FillModules();
    combo_->setCurrentIndex(type);
    ChooseModule(type);
}

// The table takes the entry first, because choosing it may ask for new module texts. That request
// is cleared as it is served, and the row is restored since the refill drops it.
void GridForm::ChooseModule(int index) {
    table_.ChooseEntry(static_cast<int16_t>(index));
    if (table_.View().refillModules) {
        table_.View().refillModules = false;
        FillModules();
        combo_->setCurrentIndex(index);
    }
    ApplyView();
    RefreshDivisionPage();
}

// Every edit goes through the table, which returns the text to keep. The box is rewritten only
// when the two differ, because setting the text would move the cursor to the end. While divisions
// are disabled their toggles and list keep their former content.
void GridForm::ModuleTyped(const QString& text) {
    if (typing_) return;
    typing_ = true;
    const QString kept = QString::fromStdString(table_.Typed(text.toStdString()));
    if (kept != combo_->currentText()) combo_->setEditText(kept);
    ApplyView();
    if (table_.View().divisionsEnabled) RefreshDivisionPage();
    typing_ = false;
}

void GridForm::Toggled(int divisor, bool pressed) {
    if (refreshing_) return;
    // A refused change leaves the button down. Signals are blocked while it is pressed again,
    // otherwise setChecked would call Toggled a second time.
    if (!table_.Toggle(static_cast<int16_t>(divisor), pressed)) {
        const QSignalBlocker quiet(toggles_[static_cast<size_t>(divisor - 1)]);
        toggles_[static_cast<size_t>(divisor - 1)]->setChecked(true);
        return;
    }
    // Each request flag is cleared before it is served, so the next toggle does not repeat the
    // work. The page is refreshed at the end because one toggle may alter the others and the
    // division lines.
    GridTableView& view = table_.View();
    if (view.refillModules) {
        view.refillModules = false;
        FillModules();
        combo_->setCurrentIndex(table_.EditedType());
    }
    if (view.pitchChanged) {
        view.pitchChanged = false;
        w_.view.SetSnapLabel(planview::SnapStepText(w_.run.plan.grid.SnapStep));
    }
    if (view.redraw) {
        view.redraw = false;
        DrawZumen(w_);
    }
    ApplyView();
    RefreshDivisionPage();
}

// setChecked emits toggled for every button that changes, and refreshing_ makes Toggled ignore
// these. PressedToggles must give at least one entry per button, as the index is not checked.
void GridForm::RefreshDivisionPage() {
    refreshing_ = true;
    const std::vector<bool> pressed = table_.PressedToggles();
    for (size_t i = 0; i < toggles_.size(); ++i) toggles_[i]->setChecked(pressed[i]);
    divisions_->clear();
    for (const std::string& line : table_.DivisionLines()) divisions_->addItem(QString::fromStdString(line));
    refreshing_ = false;
}

void GridForm::RefreshBasePointList() {
    basePoints_->clear();
    for (const std::string& line : table_.BasePointLines())
        basePoints_->addItem(QString::fromStdString(line));
    // Leaves no base point current after a refill, so an earlier selection does not carry over to
    // a list whose rows may have moved.
    basePoints_->setCurrentRow(-1);
}

void GridForm::ApplyView() {
    const GridTableView& view = table_.View();
    divisionFrame_->setEnabled(view.divisionsEnabled);
    divisions_->setEnabled(view.divisionsEnabled);
    basePanel_->setEnabled(view.basePointsEnabled);
}

// The editor side calls this through the GridBaseDialog interface. The list is refilled at once,
// but the plan is redrawn only if the table asks for it.
void GridForm::SetNewBase(int32_t x, int32_t y) {
    table_.SetNewBase({x, y});
    RefreshBasePointList();
    if (table_.View().redraw) {
        table_.View().redraw = false;
        DrawZumen(w_);
    }
}

// A selected division row takes precedence over the text in the module box. Without one, the
// repaired texts are passed through ModuleTyped one after another as if typed, which setEditText
// alone would not do.
void GridForm::Confirm() {
    if (divisions_->currentRow() >= 0) {
        table_.ChooseDivision(static_cast<int16_t>(divisions_->currentRow()));
    } else {
        for (const std::string& text : GridTable::RepairedModuleTexts(combo_->currentText().toStdString())) {
            combo_->setEditText(QString::fromStdString(text));
            ModuleTyped(QString::fromStdString(text));
        }
    }
    CloseAndWriteBack();
}

void GridForm::CloseAndWriteBack() {
    if (closed_) return;
    // Set before anything else because close() below leads to closeEvent, which calls this method
    // again; the second call must return at once.
    closed_ = true;
    w_.editor.GridBase.dialog = nullptr;
    // The table closes before the label and the plan are updated, so both show the snap step and
    // grid as they stand after the write-back.
    table_.Close();
    w_.view.SetSnapLabel(planview::SnapStepText(w_.run.plan.grid.SnapStep));
    editor::GridBaseModeCancel(w_.editor);
    DrawZumen(w_);
    editor::GridWindowOf(w_.run.plugins).InitGridButton();
    close();
}

void GridForm::closeEvent(QCloseEvent* event) {
    CloseAndWriteBack();
    event->accept();
}

}  // namespace shell
