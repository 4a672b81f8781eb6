/*
 * Builds the sheet drawing window and passes its input on to the editor's functions. The
 * constructor makes the widgets first, then the SheetWindow, the SheetPointerWindow on top of it
 * and the SheetPalette on top of that. Clicks and keys come in through signals and eventFilter,
 * which hand them to the form's own handlers or to free functions taking *window_, *pointer_ or
 * *palette_. Those functions can act back on the form through the methods in the SheetView part.
 * The state they share is state_, which the SheetWindow is given at construction.
 */
#include "sheet/editor/forms/cad_form.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QEventLoop>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "editor/command_keys.h"
#include "platform/font_faces.h"
#include "platform/forms/canvas_widget.h"
#include "platform/forms/font_dialog.h"
#include "sheet/documents/forms/part_dialog_forms.h"
#include "sheet/editor/command_keys.h"
#include "sheet/editor/forms/book_form.h"
#include "sheet/editor/forms/qt_names.h"
#include "sheet/editor/forms/sheet_images.h"
#include "sheet/editor/forms/sheet_toolbars.h"
#include "sheet/editor/handle_drag.h"
#include "sheet/editor/sheet_edit_menu.h"
#include "sheet/editor/sheet_editor_log.h"
#include "sheet/editor/sheet_editor_plugin.h"
#include "sheet/editor/sheet_figure_scale.h"
#include "sheet/editor/sheet_page_button.h"
#include "sheet/editor/sheet_pages.h"
#include "sheet/editor/sheet_preview_figures.h"
#include "sheet/editor/sheet_print.h"
#include "sheet/editor/sheet_redraw.h"
#include "sheet/editor/sheet_scale_list.h"
#include "sheet/editor/sheet_toolbar_commands.h"
#include "sheet/editor/sheet_view_zoom.h"
#include "sheet/editor/sheet_wait.h"
#include "summary/forms/toolbar_images.h"

namespace sheet_editor {
namespace {

// The design is in twips of a 96-dpi screen.
constexpr double kTwipsPerPixel = 15.0;

// Design sizes are divided by 15 and rounded to the nearest pixel: the window's 12555 by 9255
// twips come out as 837 by 617 pixels.
int Px(int twips) {
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

QWidget* Panel(QWidget* parent, const char* name) {
    auto* panel = new QWidget(parent);
    panel->setObjectName(name);
    return panel;
}

QLabel* Label(QWidget* parent, std::string_view name, const char* text) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setObjectName(QtName(name));
    return label;
}

// A success leaves no trace and a failure goes to the log under the given label; the caller
// carries on in both cases.
void Report(const platform::Status& status, const char* what) {
    if (!status) LogSheetEditorFailure(what, status.error());
}

// Holds a flag at true for the length of a block and then puts back the earlier value, not false.
// That matters when ResizeControls is entered again while it sets the splitter's geometry: the
// inner scope ends, yet the flag stays up for the outer one. It cannot be copied, as a copy would
// write the flag a second time.
class InLayoutScope {
  public:
    explicit InLayoutScope(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
    ~InLayoutScope() { flag_ = was_; }
    InLayoutScope(const InLayoutScope&) = delete;
    InLayoutScope& operator=(const InLayoutScope&) = delete;

  private:
    bool& flag_;
    bool was_;
};

}  // namespace

CADForm::CADForm(editor::Plugins& plugins, model::App& app, model::Plan& plan, QWidget* parent)
    : QMainWindow(parent), programFolder_(app.programFolder) {
    setObjectName("CADForm");
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    resize(Px(12555), Px(9255));
    // The Build steps run while window_, pointer_ and palette_ are still null. Their handlers
    // capture this and read those members when called, so nothing in these steps may raise a
    // signal whose handler needs them.
    BuildMenus();
    statusBar()->setObjectName("StatusBar1");
    statusBar()->setFixedHeight(Px(375));
    statusBar()->addWidget(Label(statusBar(), keys::kMsg, ""), 1);

    frame_.central = new QWidget(this);
    frame_.central->setObjectName("CADFormClient");
    setCentralWidget(frame_.central);
    BuildTopBar(frame_.central);
    BuildSplitter(frame_.central);
    BuildModeBars();
    BuildPalette();
    BuildLibraryPane();

    SheetEditorRun& run = plugins.Keep<SheetEditorRun>();
    // Its boxes and file dialogs stand over this window, not over the plan window behind it.
    prompt_ = std::make_unique<platform::OwnedPrompt>(app.prompt, this);
    window_ = std::unique_ptr<SheetWindow>(
        new SheetWindow{plan, state_, *this, run, SheetServicesOf(plugins, app, plan, *prompt_), {}});
    SetupPrinterInfo(*window_, false);
    pointer_ = std::unique_ptr<SheetPointerWindow>(
        new SheetPointerWindow{*window_, *this, nullptr, {}, {}, {}, nullptr, {}});
    pointer_->handlePress = [this](int16_t handle, const SheetPointerEvent& event) {
        Handle_MouseDown(*pointer_, handle, event);
    };
    // The data check is offered in the developer mode only.
    if (QAction* check = findChild<QAction*>(QtName(keys::kMnuDataCheck)))
        check->setVisible(window_->run.DebugMode);
    sheetPanel_.picture1->SetOverlayPainter([this](QPainter& painter) { PaintOverlay(painter); });
    palette_ = std::unique_ptr<SheetPalette>(new SheetPalette{*pointer_, *this, {}, {}});
    ConnectFigureBars();
    WireDrawing();
    WireGuides();
    WireOptions(plugins, app);
    WireSite();
    WireFiles();
    // Keys come here before the control that has the focus.
    qApp->installEventFilter(this);
}

// Takes the application-wide filter off before the members are destroyed, since eventFilter reads
// sheetPanel_, frame_ and state_ for whatever event comes in.
CADForm::~CADForm() {
    qApp->removeEventFilter(this);
}

void CADForm::BuildMenus() {
    menuBar()->addMenu(QString::fromUtf8("ファイル"))->setObjectName(QtName(keys::kMnuCADFile));
    QMenu* edit = menuBar()->addMenu(QString::fromUtf8("編集(&E)"));
    edit->setObjectName(QtName(editor::keys::kMnuPopup));
    connect(edit, &QMenu::aboutToShow, this, [this] { ApplyEditMenuState(mnuPopup_Click(*pointer_)); });
    for (const EditMenuItem& item : EditMenuItems()) {
        // An item with no parent goes into the edit menu itself. Otherwise its parent must already
        // have been built, so a submenu has to stand before its items in EditMenuItems(); an item
        // whose parent is not found is left out.
        QMenu* parent = item.parent.empty() ? edit : findChild<QMenu*>(QtName(item.parent));
        if (parent == nullptr) continue;
        const QString caption =
            QString::fromUtf8(item.caption.data(), static_cast<qsizetype>(item.caption.size()));
        // An entry becomes a submenu as soon as another one names it as parent. Its QMenu and the
        // menu's action then get the same object name, which works because findChild asks for the
        // type too.
        const bool submenu = std::any_of(EditMenuItems().begin(), EditMenuItems().end(),
                                         [&](const EditMenuItem& other) { return other.parent == item.key; });
        QAction* action = nullptr;
        if (submenu) {
            QMenu* menu = parent->addMenu(caption);
            menu->setObjectName(QtName(item.key));
            action = menu->menuAction();
        } else {
            action = parent->addAction(caption);
        }
        action->setObjectName(QtName(item.key));
        if (!item.shortcut.empty())
            action->setShortcut(QKeySequence(
                QString::fromUtf8(item.shortcut.data(), static_cast<qsizetype>(item.shortcut.size()))));
        // When the constructor calls this, window_ is null and the debugOnly part passes, so
        // item.shown alone decides. The constructor sets the data check's visibility itself once
        // it has the run.
        const bool shown = item.shown && (!item.debugOnly || window_ == nullptr || window_->run.DebugMode);
        action->setVisible(shown);
        if (item.separator) {
            QAction* separator = parent->addSeparator();
            separator->setObjectName(QtName(item.separatorKey));
            separator->setVisible(shown);
        }
        if (submenu) continue;
        ConnectEditItem(action, item.key);
    }
    QAction* page = menuBar()->addAction(QString::fromUtf8("ページ管理"));
    page->setObjectName(QtName(keys::kMnuPage));
    connect(page, &QAction::triggered, this, [this] { OpenBookForm(); });
    frame_.pageList = new QMenu(this);
    frame_.pageList->setObjectName(QtName(keys::kMnuPopPageSel));
    QMenu* haichi = menuBar()->addMenu(QString::fromUtf8("配置"));
    haichi->setObjectName(QtName(keys::kMnuHaichi));
    haichi->menuAction()->setVisible(false);
    const struct {
        std::string_view key;
        const char* caption;
        platform::Status (*click)(SheetPalette&);
    } items[] = {{keys::kMnuHaichiMensekiHyou, "面積表", mnuHaichi_MensekiHyou_Click},
                 {keys::kMnuHaichiShikichi, "敷地図", mnuHaichi_Shikichi_Click},
                 {keys::kMnuHaichiGazouFile, "画像ファイル", mnuHaichi_GazouFile_Click}};
    for (const auto& item : items) {
        QAction* action = haichi->addAction(QString::fromUtf8(item.caption));
        action->setObjectName(QtName(item.key));
        // The function pointer is copied out because the lambda outlives items, a local array that
        // item refers into.
        auto* click = item.click;
        connect(action, &QAction::triggered, this, [this, click] { Report(click(*palette_), "配置"); });
    }
    frame_.fillMenu = new QMenu(this);
    frame_.fillMenu->setObjectName(QtName(keys::kMnuPopupFillMenu));
    QAction* fillOn = frame_.fillMenu->addAction(QString::fromUtf8("塗りつぶし"));
    fillOn->setObjectName(QtName(keys::kMnuFillOn));
    QAction* fillOff = frame_.fillMenu->addAction(QString::fromUtf8("透明"));
    fillOff->setObjectName(QtName(keys::kMnuFillOff));
    for (QAction* item : {fillOn, fillOff}) item->setCheckable(true);
    connect(fillOn, &QAction::triggered, this, [this] { mnuFillOn_Click(*palette_); });
    connect(fillOff, &QAction::triggered, this, [this] { mnuFillOff_Click(*palette_); });
    // A click on a checkable action flips its own mark. Setting both from CurFillOn at each
    // opening shows exactly one of the two checked, whoever changed the fill last.
    connect(frame_.fillMenu, &QMenu::aboutToShow, this, [this, fillOn, fillOff] {
        fillOn->setChecked(state_.style.CurFillOn);
        fillOff->setChecked(!state_.style.CurFillOn);
    });
}

void CADForm::BuildTopBar(QWidget* central) {
    frame_.ssPanel1 = Panel(central, "SSPanel1");
    frame_.ssPanel1->setGeometry(0, 0, Px(12555), Px(435));
    frame_.combo3 = new QComboBox(frame_.ssPanel1);
    frame_.combo3->setObjectName("Combo3");
    frame_.combo3->setGeometry(Px(90), Px(75), Px(1410), frame_.combo3->sizeHint().height());
    QWidget* lineType = nullptr;
    // BuildToolbar also hands back, through lineType, the widget that the line and colour panels
    // below are placed in, so the toolbar has to come first.
    frame_.toolbar1 = BuildToolbar(frame_.ssPanel1, "Toolbar1", Toolbar1Rows(), &lineType);
    summary::BindToolbarImages(*frame_.toolbar1, ButtonPictures());
    frame_.toolbar1->setGeometry(Px(1590), Px(30), Px(8205), Px(390));
    connect(frame_.toolbar1, &QToolBar::actionTriggered, this,
            [this](QAction* button) { ButtonClick(button); });
    frame_.toolbar1->installEventFilter(this);
    // activated is raised by the user's choice only, so code may fill this list or select in it
    // without BookListClick being called.
    connect(frame_.combo3, &QComboBox::activated, this, [this](int index) {
        if (index >= 0)
            BookListClick(*window_, frame_.combo3->isEnabled(), frame_.combo3->itemText(index).toStdString());
    });
    auto* ssPanel2 = Panel(lineType, "SSPanel2");
    ssPanel2->setGeometry(0, 0, Px(585), Px(345));
    ssPanel2->setToolTip(QString::fromUtf8("線種設定"));
    auto* line2 = new QFrame(ssPanel2);
    line2->setObjectName("Line2");
    line2->setFrameShape(QFrame::HLine);
    line2->setGeometry(Px(90), Px(150), Px(375), 1);
    frame_.ssPanel15 = Panel(lineType, "SSPanel15");
    frame_.ssPanel15->setGeometry(Px(615), 0, Px(480), Px(345));
    frame_.ssPanel15->setToolTip(QString::fromUtf8("色設定"));
    frame_.ssPanel15->installEventFilter(this);
    ssPanel2->installEventFilter(this);
    frame_.shape3 = new QFrame(frame_.ssPanel15);
    frame_.shape3->setObjectName("Shape3");
    frame_.shape3->setFrameShape(QFrame::Box);
    frame_.shape3->setGeometry(Px(90), Px(60), Px(300), Px(225));
    auto* ssPanel4 = Panel(frame_.toolbar1, "SSPanel4");
    ssPanel4->setGeometry(Px(6390), 0, Px(1785), Px(375));
    Label(ssPanel4, "Label1(0)", "縮尺");
    auto* combo2 = new QComboBox(ssPanel4);
    frame_.combo2 = combo2;
    combo2->setObjectName("Combo2");
    combo2->setGeometry(Px(585), 0, Px(1125), combo2->sizeHint().height());
    // The number goes along as the entry's data, so an entry reading 1/100 gives 100 without
    // parsing. The entries are added before the signal is connected: the first one added becomes
    // the current index by itself, and that would call SelectScaleEntry while window_ is still
    // null.
    for (int32_t n : kScaleEntries) combo2->addItem(QStringLiteral("1/%1").arg(n), n);
    // Also when code selects an entry.
    connect(combo2, &QComboBox::currentIndexChanged, this, [this, combo2](int index) {
        if (index >= 0) Report(SelectScaleEntry(*window_, combo2->itemData(index).toInt()), "scale");
    });
    Label(frame_.ssPanel1, "Label1(1)", "グリッド")->move(Px(9810), Px(90));
    auto* text4 = new QLineEdit(QStringLiteral("1"), frame_.ssPanel1);
    text4->setObjectName("Text4");
    text4->setAlignment(Qt::AlignRight);
    text4->setGeometry(Px(10440), Px(60), Px(510), Px(300));
    Label(frame_.ssPanel1, "Label5", "mm")->move(Px(10980), Px(90));
    auto* combo1 = new QComboBox(frame_.ssPanel1);
    combo1->setObjectName("Combo1");
    combo1->hide();
}

void CADForm::BuildSplitter(QWidget* central) {
    frame_.ssSplitter1 = new QSplitter(Qt::Horizontal, central);
    frame_.ssSplitter1->setObjectName("SSSplitter1");
    frame_.ssSplitter1->setChildrenCollapsible(false);
    auto* paneA = Panel(frame_.ssSplitter1, "Pane A");
    frame_.paneA = paneA;
    auto* ssPanel5 = Panel(paneA, "SSPanel5");
    frame_.ssPanel5 = ssPanel5;
    ssPanel5->installEventFilter(this);
    auto* paneALayout = new QVBoxLayout(paneA);
    paneALayout->setContentsMargins(0, 0, 0, 0);
    paneALayout->addWidget(ssPanel5);
    frame_.toolbar2 = BuildToolbar(ssPanel5, "Toolbar2", Toolbar2Rows());
    frame_.toolbar2->setOrientation(Qt::Vertical);
    frame_.toolbar2->setGeometry(Px(30), 0, Px(765), Px(1050) * 3);
    paneA->setFixedWidth(Px(765));
    frame_.paneColumn = new QSplitter(Qt::Vertical, frame_.ssSplitter1);
    frame_.paneColumn->setObjectName("Pane C+D");
    frame_.paneColumn->setChildrenCollapsible(false);
    auto* paneC = Panel(frame_.paneColumn, "Pane C");
    BuildSheetPanel();
    sheetPanel_.ssPanel3->setParent(paneC);
    auto* paneCLayout = new QVBoxLayout(paneC);
    paneCLayout->setContentsMargins(0, 0, 0, 0);
    paneCLayout->addWidget(sheetPanel_.ssPanel3);
    auto* paneD = Panel(frame_.paneColumn, "Pane D");
    frame_.paneD = paneD;
    (new QVBoxLayout(paneD))->setContentsMargins(0, 0, 0, 0);
    paneD->setFixedHeight(Px(435));
    paneD->hide();
    // Pane C takes the spare height and the right-hand column the spare width; pane A is fixed at
    // a width of 51 pixels, and pane D, 29 pixels high, starts hidden.
    frame_.paneColumn->setStretchFactor(0, 1);
    frame_.ssSplitter1->setStretchFactor(1, 1);
    // The splitter's pane notification; the layout's own move of the splitter is no reason to lay out.
    connect(frame_.ssSplitter1, &QSplitter::splitterMoved, this, [this] {
        if (!inLayout_) ResizeControls();
    });
}

void CADForm::BuildSheetPanel() {
    sheetPanel_.ssPanel3 = Panel(nullptr, "SSPanel3");
    sheetPanel_.picture1 = new platform::CanvasWidget(sheetPanel_.ssPanel3);
    sheetPanel_.picture1->setObjectName("Picture1");
    sheetPanel_.picture1->SetBorder(platform::BorderStyle::None, platform::Appearance::Flat);
    sheetPanel_.picture1->setAcceptDrops(true);
    sheetPanel_.vScroll1 = new QScrollBar(Qt::Vertical, sheetPanel_.ssPanel3);
    sheetPanel_.vScroll1->setObjectName("VScroll1");
    sheetPanel_.hScroll1 = new QScrollBar(Qt::Horizontal, sheetPanel_.ssPanel3);
    sheetPanel_.hScroll1->setObjectName("HScroll1");
    for (QScrollBar* bar : {sheetPanel_.vScroll1, sheetPanel_.hScroll1}) {
        // The range and steps are set before the signal is connected, so they cannot cause a
        // ScrollMoved call, which needs window_. The steps of 50 and 200 hold until SetScrollSteps
        // replaces them.
        bar->setRange(kScrollMin, kScrollMax);
        bar->setSingleStep(50);
        bar->setPageStep(200);
        connect(bar, &QScrollBar::valueChanged, this, [this] { ScrollMoved(); });
    }
    connect(sheetPanel_.picture1, &platform::CanvasWidget::Resized, this, [this] { AllDraw(); });
    sheetPanel_.ssPanel3->installEventFilter(this);

    wait_.Build(sheetPanel_.ssPanel3, Px);

    // The boxes are children of the canvas, so their positions count in its pixels, as
    // MoveValueBox assumes.
    for (int16_t k = 0; k < 3; ++k) {
        sheetPanel_.text2[static_cast<size_t>(k)] = new QLineEdit(sheetPanel_.picture1);
        sheetPanel_.text2[static_cast<size_t>(k)]->setObjectName(QStringLiteral("Text2(%1)").arg(k));
        sheetPanel_.text2[static_cast<size_t>(k)]->hide();
    }
    sheetPanel_.text1 = new QLineEdit(sheetPanel_.picture1);
    sheetPanel_.text1->setObjectName("Text1");
    sheetPanel_.text1->hide();
    sheetPanel_.shape1 = new QFrame(sheetPanel_.picture1);
    sheetPanel_.shape1->setObjectName("Shape1");
    sheetPanel_.shape1->hide();
    sheetPanel_.label2[0] = Label(sheetPanel_.picture1, "Label2(0)", "サイズｘ");
    sheetPanel_.label2[1] = Label(sheetPanel_.picture1, "Label2(1)", "サイズｙ");
    for (QLabel* l : sheetPanel_.label2) l->hide();
}

void CADForm::BuildModeBars() {
    frame_.ssPanel7 = Panel(this, "SSPanel7");
    auto* command2 = new QPushButton(QString::fromUtf8("3D描画"), frame_.ssPanel7);
    command2->setObjectName("Command2");
    command2->setGeometry(0, 0, Px(1125), Px(345));
    connect(command2, &QPushButton::clicked, this, [this, command2] {
        Reached(*frame_.ssPanel7, command2->objectName(), true);
        Command2_Click();
    });
    frame_.toolbar3 = BuildToolbar(frame_.ssPanel7, "Toolbar3", Toolbar3Rows());
    frame_.toolbar3->move(Px(1260), 0);
    auto* ssPanel8 = Panel(this, "SSPanel8");
    BuildToolbar(ssPanel8, "Toolbar4", Toolbar4Rows());
    frame_.ssPanel10 = Panel(this, "SSPanel10");
    Label(frame_.ssPanel10, "SSPanel11(0)", "")->move(Px(120), 0);
    frame_.toolbar5 = BuildToolbar(frame_.ssPanel10, "Toolbar5", Toolbar5Rows());
    frame_.toolbar5->move(Px(795), 0);
    const int lefts[] = {1410, 3450, 5490, 7485};
    for (int i = 0; i < 4; ++i)
        Label(frame_.toolbar5, QStringLiteral("SSPanel11(%1)").arg(i + 1).toStdString(), "")
            ->move(Px(lefts[i]), 0);
    auto* ssPanel12 = Panel(this, "SSPanel12");
    auto* reset = new QPushButton(QString::fromUtf8("全初期化"), ssPanel12);
    reset->setObjectName("Command3(0)");
    reset->setGeometry(Px(210), 0, Px(945), Px(285));
    auto* settings = new QPushButton(QString::fromUtf8("設定"), ssPanel12);
    settings->setObjectName("Command3(1)");
    settings->setGeometry(Px(1440), 0, Px(945), Px(285));
    auto* ssPanel13 = Panel(this, "SSPanel13");
    summary::BindToolbarImages(*BuildToolbar(ssPanel13, "Toolbar6", Toolbar6Rows()), ButtonPictures());
    auto* ssPanel6 = Panel(this, "SSPanel6");
    Label(ssPanel6, "Label3", "開口幅")->hide();
    auto* text3 = new QLineEdit(ssPanel6);
    text3->setObjectName("Text3");
    text3->hide();
    Label(ssPanel6, "Label4", "モジュール")->hide();
    auto* ssPanel9 = Panel(this, "SSPanel9");
    (new QPushButton(ssPanel9))->setObjectName("SSCommand1");
    Panel(this, "SSPanel14");
    auto* ssPanel17 = Panel(this, "SSPanel17");
    BuildToolbar(ssPanel17, "Toolbar7", Toolbar7Rows());
    // The bars are direct children of the window and would appear with it, because children that
    // were not hidden explicitly are shown with their parent. SSPanel14 is found by name because
    // no pointer to it was kept.
    for (QWidget* bar : {frame_.ssPanel7, ssPanel8, frame_.ssPanel10, ssPanel12, ssPanel13, ssPanel6,
                         ssPanel9, findChild<QWidget*>("SSPanel14"), ssPanel17})
        bar->hide();
}

void CADForm::BuildLibraryPane() {
    auto* picture2 = Panel(this, "Picture2");
    picture2->resize(Px(3705), Px(5835));
    auto* ssSplitter2 = new QSplitter(Qt::Vertical, picture2);
    ssSplitter2->setObjectName("SSSplitter2");
    auto* picture3 = Panel(ssSplitter2, "Picture3");
    (new QTabBar(picture3))->setObjectName("TabStrip1");
    Panel(ssSplitter2, "Picture4");
    picture2->hide();
    Panel(this, "SSPanel16")->hide();
    auto* frame1 = Panel(this, "Frame1");
    (new QPushButton(QString::fromUtf8("保存"), frame1))->setObjectName("Command1(0)");
    (new QPushButton(QString::fromUtf8("読込"), frame1))->setObjectName("Command1(1)");
    frame1->hide();
}

// Gives the splitter the client area below the top bar, then shares the sheet panel between the
// canvas and its scroll bars. With 17-pixel bars, a panel of 800 by 600 gives a canvas of 783 by
// 583, the vertical bar at x = 783 and the horizontal one at y = 583. The corner of 17 by 17 stays
// empty. The panel's size is read after the splitter is set, because that call can change it.
void CADForm::ResizeControls() {
    const int vw = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, sheetPanel_.vScroll1);
    const int hh = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, sheetPanel_.hScroll1);
    // isVisibleTo asks whether the bar would show together with the window, so the height is right
    // even before the window itself is on screen.
    const int top = frame_.ssPanel1->isVisibleTo(this) ? frame_.ssPanel1->height() : 0;
    const int width = frame_.central->width();
    // The status bar lies outside the client area.
    const int height = frame_.central->height() - top;
    if (width > 0 && height > 0) {
        const InLayoutScope moving(inLayout_);
        frame_.ssSplitter1->setGeometry(0, top, width, height);
    }
    const int w = sheetPanel_.ssPanel3->width();
    const int h = sheetPanel_.ssPanel3->height();
    // A panel too small for canvas and bars leaves them as they were, since the sizes would turn
    // zero or negative.
    if (w - vw > 0 && h - hh > 0) {
        sheetPanel_.picture1->setGeometry(0, 0, w - vw, h - hh);
        sheetPanel_.vScroll1->setGeometry(w - vw, 0, vw, h - hh);
        sheetPanel_.hScroll1->setGeometry(0, h - hh, w - vw, hh);
    }
}

void CADForm::AllDraw() {
    RedrawOrLog(*window_, "redraw");
}

void CADForm::CadZoom(bool zoomIn) {
    const model::Point centre = ViewCentre(*window_);
    // The sheet_editor:: prefix is needed: inside the class the plain name means this member,
    // which hides the free function.
    Report(
        sheet_editor::CadZoom(*window_, zoomIn, static_cast<float>(centre.x), static_cast<float>(centre.y)),
        "zoom");
}

void CADForm::CadFitDisp() {
    Report(sheet_editor::CadFitDisp(*window_), "fit");
}

// Shows the window and returns only after it has been closed. modalLoop_ points at a local loop,
// so it is cleared as soon as exec() returns; closeEvent tests it and so works after a plain
// show() as well.
void CADForm::ShowModal() {
    setWindowModality(Qt::ApplicationModal);
    show();
    QEventLoop loop;
    modalLoop_ = &loop;
    loop.exec();
    modalLoop_ = nullptr;
}

void CADForm::closeEvent(QCloseEvent* event) {
    // A refusal leaves the window open and skips everything below, so the unload hook runs for a
    // real closing only.
    if (!QueryUnload(*files_)) {
        event->ignore();
        return;
    }
    if (hooks.onUnload) hooks.onUnload(state_.job.FormMode);
    if (modalLoop_ != nullptr) modalLoop_->quit();
    QMainWindow::closeEvent(event);
}

void CADForm::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    ResizeControls();
}

void CADForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Runs before the fit so that the canvas has its size by then. The part below the activated_
    // test runs once, though the window may be shown again later.
    ResizeControls();
    if (activated_) return;
    // The first activation: redraws may run from now on, and the view fits.
    activated_ = true;
    AddLibraryBrowser();
    state_.job.DrawLock = 0;
    const model::BoundingBox box = FitExtents(*window_);
    Report(FitRectAndDraw(*window_, box.min, box.max), "first fit");
}

// Sees events from the whole application and again from the objects it was installed on directly,
// so one that is not consumed can come through twice. The first branch to return true ends the
// matter, and the widget does not get the event. The order counts: panel, site box and drop
// handling have first refusal, then come the mouse branches, then the keys.
bool CADForm::eventFilter(QObject* watched, QEvent* event) {
    if (PanelEvent(watched, event)) return true;
    if (SiteBoxEvent(watched, event)) return true;
    if (watched == sheetPanel_.picture1 && DropEvent(event)) return true;
    if (watched == sheetPanel_.ssPanel3 && event->type() == QEvent::Resize) ResizeControls();
    if (watched == sheetPanel_.picture1 && event->type() == QEvent::MouseButtonPress) {
        PicturePress(*static_cast<QMouseEvent*>(event));
        return true;
    }
    // Stands before the plain move and release branches, which would otherwise take the events of
    // a handle drag. The last argument tells HandleDrag whether this is the release.
    if (watched == sheetPanel_.picture1 && state_.handles.Dragging() &&
        (event->type() == QEvent::MouseMove || event->type() == QEvent::MouseButtonRelease)) {
        HandleDrag(*static_cast<QMouseEvent*>(event), event->type() == QEvent::MouseButtonRelease);
        return true;
    }
    if (watched == sheetPanel_.picture1 && event->type() == QEvent::MouseMove) {
        PictureMove(*static_cast<QMouseEvent*>(event));
        return true;
    }
    if (watched == sheetPanel_.picture1 && event->type() == QEvent::MouseButtonRelease) {
        PictureRelease(*static_cast<QMouseEvent*>(event));
        return true;
    }
    if (watched == frame_.toolbar1 && event->type() == QEvent::MouseButtonPress) {
        auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::RightButton) {
            ShowPageList(press->globalPosition().toPoint());
            return true;
        }
    }
    // The filter hears the keys of other windows too. isAncestorOf is true only for widgets within
    // this same window, so this branch leaves dialogs such as BookForm their arrow and Home keys.
    // isWidgetType comes first because the cast to QWidget is valid only then.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        (watched == this || isAncestorOf(static_cast<QWidget*>(watched)))) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // LetterOrEscape has the first try; what it leaves is compared with the navigation keys,
        // and those are consumed whichever widget of the window has the focus.
        if (LetterOrEscape(watched, *static_cast<QKeyEvent*>(event))) return true;
        switch (key) {
            case Qt::Key_PageUp:
            case Qt::Key_PageDown:
            case Qt::Key_Home:
            case Qt::Key_Left:
            case Qt::Key_Right:
            case Qt::Key_Up:
            case Qt::Key_Down:
                KeyDown(key);
                return true;
            default:
                break;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// An arrow key moves a scroll bar by one single step: with a value of 300 and a step of 50, Left
// gives 250. setValue keeps the result within the bar's range and raises valueChanged only on a
// real change, which leads to ScrollMoved.
void CADForm::KeyDown(int key) {
    switch (key) {
        case Qt::Key_PageUp:
            CadZoom(true);
            break;
        case Qt::Key_PageDown:
            CadZoom(false);
            break;
        case Qt::Key_Home:
            CadFitDisp();
            break;
        case Qt::Key_Left:
            sheetPanel_.hScroll1->setValue(sheetPanel_.hScroll1->value() -
                                           sheetPanel_.hScroll1->singleStep());
            break;
        case Qt::Key_Right:
            sheetPanel_.hScroll1->setValue(sheetPanel_.hScroll1->value() +
                                           sheetPanel_.hScroll1->singleStep());
            break;
        case Qt::Key_Up:
            sheetPanel_.vScroll1->setValue(sheetPanel_.vScroll1->value() -
                                           sheetPanel_.vScroll1->singleStep());
            break;
        case Qt::Key_Down:
            sheetPanel_.vScroll1->setValue(sheetPanel_.vScroll1->value() +
                                           sheetPanel_.vScroll1->singleStep());
            break;
        default:
            break;
    }
}

// Tells the hook, if one is set, that a button press has arrived, before the command itself runs.
// A button without a command is not reported.
void CADForm::Reached(const QObject& bar, const QString& key, bool hasCommand) {
    if (hasCommand && hooks.buttonReached)
        hooks.buttonReached(bar.objectName().toStdString(), key.toStdString());
}

void CADForm::ButtonClick(QAction* button) {
    Reached(*frame_.toolbar1, button->objectName(),
            button->objectName() == QtName(keys::kSave) ||
                Toolbar1HasCommand(button->objectName().toStdString()));
    if (button->objectName() == QtName(keys::kSave)) {
        CadFileSaveAs();
        return;
    }
    Report(Toolbar1Click(*window_, button->objectName().toStdString(), button->isChecked()), "toolbar");
}

void CADForm::ShowPageList(const QPoint& at) {
    const std::vector<std::string> captions = PageListCaptions(*window_);
    if (captions.empty()) return;
    frame_.pageList->clear();
    for (size_t n = 0; n < captions.size(); ++n) {
        QAction* item = frame_.pageList->addAction(QString::fromStdString(captions[n]));
        item->setObjectName(QStringLiteral("%1(%2)").arg(QtName(keys::kMnuPageList)).arg(n));
        // Captured by value, so entry n keeps its own page number; popup() returns at once, and
        // the choice is made after this method has ended.
        const auto page = static_cast<int16_t>(n);
        connect(item, &QAction::triggered, this, [this, page] { ShowPageOfList(*window_, page); });
    }
    frame_.pageList->popup(at);
}

void CADForm::OpenBookForm() {
    {
        // The inner block destroys the dialog before PageButton runs. PageButton follows whichever
        // way the dialog was closed, since its additions and deletions are already in the tables.
        BookForm form(window_->plan.sheet, this);
        form.exec();
    }
    PageButton(*window_);
}

void CADForm::ScrollMoved() {
    Report(ScrollBarChange(*window_), "scroll");
}

// ---- SheetView ---------------------------------------------------------------------------------

platform::Canvas& CADForm::Picture() {
    return sheetPanel_.picture1->Canvas();
}

// A fixed 15 twips per pixel, whatever the screen's real resolution; this method and the next must
// agree with the factor Px uses.
double CADForm::TwipsPerPixelX() const {
    return kTwipsPerPixel;
}

double CADForm::TwipsPerPixelY() const {
    return kTwipsPerPixel;
}

int32_t CADForm::ScrollValue(ScrollAxis axis) const {
    return sheetPanel_.ScrollBar(axis)->value();
}

// A real change raises valueChanged, so ScrollMoved runs from here just as it does for the user's
// own scrolling; setting the present value again does nothing. A caller that sets both axes gets
// up to two such calls.
void CADForm::SetScrollValue(ScrollAxis axis, int32_t value) {
    sheetPanel_.ScrollBar(axis)->setValue(value);
}

void CADForm::SetScrollSteps(ScrollAxis axis, int32_t large, int32_t small) {
    QScrollBar* bar = sheetPanel_.ScrollBar(axis);
    bar->setPageStep(large);
    bar->setSingleStep(small);
}

// A k outside 0 to 2 answers false here, whereas MoveValueBox has no such test and relies on a k
// from 0 to 2.
bool CADForm::ValueBoxVisible(int16_t k) const {
    return k >= 0 && k < 3 && sheetPanel_.text2[static_cast<size_t>(k)]->isVisible();
}

void CADForm::MoveValueBox(int16_t k, model::Point at) {
    platform::Canvas& box = sheetPanel_.picture1->Canvas();
    // The point is turned into canvas pixels and cut to whole ones, so 12.8 becomes 12; the box's
    // upper left corner goes there.
    sheetPanel_.text2[static_cast<size_t>(k)]->move(static_cast<int>(box.PixelX(at.x)),
                                                    static_cast<int>(box.PixelY(at.y)));
}

bool CADForm::HighlightVisible() const {
    return sheetPanel_.shape1->isVisible();
}

void CADForm::MoveHighlight(model::Point at) {
    platform::Canvas& box = sheetPanel_.picture1->Canvas();
    sheetPanel_.shape1->move(static_cast<int>(box.PixelX(at.x)), static_cast<int>(box.PixelY(at.y)));
}

void CADForm::HideSizeLabels() {
    for (QLabel* l : sheetPanel_.label2) l->hide();
}

// Logs a missing control once per key. The keys already reported are remembered in
// missingControls_, so a refresh that asks for the same one over and over does not fill the log.
void CADForm::NoControl(std::string_view key) {
    if (std::find(missingControls_.begin(), missingControls_.end(), key) != missingControls_.end()) return;
    missingControls_.emplace_back(key);
    LogSheetEditorFailure("controls", platform::Error{"the window holds no control " + std::string(key)});
}

// In the palette a key may belong to a ribbon button, to an action or to both, and both are set.
// In a toolbar the loop goes on after a match, so all actions of that name change. A key matching
// nothing goes to NoControl.
void CADForm::SetButtonEnabled(SheetToolbar toolbar, std::string_view key, bool enabled) {
    const QString name = QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
    bool found = false;
    if (toolbar == SheetToolbar::Palette) {
        if (auto* ribbon = frame_.picPalette->findChild<QAbstractButton*>(name)) {
            ribbon->setEnabled(enabled);
            found = true;
        }
        if (QAction* button = PaletteButton(key)) {
            button->setEnabled(enabled);
            found = true;
        }
    } else {
        for (QAction* action : frame_.Toolbar(toolbar)->actions())
            if (action->objectName() == name) {
                action->setEnabled(enabled);
                found = true;
            }
    }
    if (!found) NoControl(key);
}

bool CADForm::ButtonEnabled(SheetToolbar toolbar, std::string_view key) const {
    const QString name = QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
    if (toolbar == SheetToolbar::Palette) {
        // A ribbon button answers before an action of the same key. A key that is not found counts
        // as disabled and, unlike in SetButtonEnabled, is not logged.
        if (auto* ribbon = frame_.picPalette->findChild<QAbstractButton*>(name)) return ribbon->isEnabled();
        QAction* button = PaletteButton(key);
        return button != nullptr && button->isEnabled();
    }
    for (QAction* action : frame_.Toolbar(toolbar)->actions())
        if (action->objectName() == name) return action->isEnabled();
    return false;
}

// Actions without an object name, such as unnamed separators, are left out; a toolbar that is null
// gives an empty list.
std::vector<std::string> CADForm::ButtonKeys(SheetToolbar toolbar) const {
    std::vector<std::string> keys;
    if (QToolBar* bar = frame_.Toolbar(toolbar))
        for (QAction* action : bar->actions())
            if (!action->objectName().isEmpty()) keys.push_back(action->objectName().toStdString());
    return keys;
}

bool CADForm::PreviewBarVisible() const {
    return frame_.ssPanel7->isVisibleTo(this);
}

bool CADForm::PerformanceBarVisible() const {
    return frame_.ssPanel10->isVisibleTo(this);
}

void CADForm::SetFillSample(bool filled) {
    SetFillSample(state_.style.CurFillColor, filled);
}

void CADForm::SetWaitMessage(const std::string& text) {
    wait_.SetMessage(text);
}

void CADForm::SetWaitPercent(int16_t percent) {
    wait_.SetPercent(percent);
}

void CADForm::ShowWaitPanel(bool shown) {
    wait_.Show(shown, *this);
}

void CADForm::RemoveBottomBar() {
    QLayout* layout = frame_.paneD->layout();
    // takeAt hands over the layout item, which has to be deleted here, while the widget in it is
    // kept. It is hidden and made a child of the window, so it no longer depends on pane D and can
    // be placed again.
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* held = item->widget()) {
            held->hide();
            held->setParent(this);
        }
        delete item;
    }
    frame_.paneD->hide();
}

std::optional<platform::FontChoice> CADForm::ChooseFont(const platform::FontChoice& current) {
    return platform::ChooseFontAndColour(this, current);
}

bool CADForm::InPlaceTextVisible() const {
    return sheetPanel_.text1->isVisible();
}

void CADForm::SetInPlaceTextFont(const platform::CanvasFont& font) {
    QFont f(QString::fromStdString(platform::SystemFamilyFor(font.name)));
    if (font.size > 0) f.setPointSizeF(font.size);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setStrikeOut(font.strikethrough);
    f.setUnderline(font.underline);
    sheetPanel_.text1->setFont(f);
    sheetPanel_.text1->update();
}

void CADForm::SetZoomCursor(bool on) {
    if (!on) {
        sheetPanel_.picture1->unsetCursor();
        return;
    }
    // The cursor is the zoom button's own picture at 24 by 24 pixels, with the hot spot at its
    // centre, as QCursor places it when none is given. Without a matching picture the cursor stays
    // as it is.
    for (const auto& entry : ImageList1())
        if (entry.first == QtName(editor::keys::kZoomUp))
            sheetPanel_.picture1->setCursor(QCursor(entry.second.pixmap(24, 24)));
}

bool CADForm::MenuChecked(std::string_view key) const {
    auto* item = findChild<QAction*>(QtName(key));
    return item != nullptr && item->isChecked();
}

void CADForm::SetMenuChecked(std::string_view key, bool checked) {
    if (auto* item = findChild<QAction*>(QtName(key)))
        item->setChecked(checked);
    else
        NoControl(key);
}

void CADForm::SetBusy(bool busy) {
    frame_.toolbar1->setEnabled(!busy);
    sheetPanel_.picture1->setEnabled(!busy);
    // The window stays able to take the Escape key that stops the operation.
    frame_.central->setEnabled(!busy);
}

// Runs the handlers of waiting events inside the caller's own call, so a long operation stays
// responsive. State may have changed when it returns, so a caller must not rely on what it read
// before.
void CADForm::LetEventsThrough() {
    QCoreApplication::processEvents();
}

void CADForm::SetWaitPointer(bool on) {
    wait_.SetWaitPointer(on);
}

}  // namespace sheet_editor
