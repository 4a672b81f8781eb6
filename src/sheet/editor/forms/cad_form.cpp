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

void Report(const platform::Status& status, const char* what) {
    if (!status) LogSheetEditorFailure(what, status.error());
}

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
    BuildMenus();
    statusBar()->setObjectName("StatusBar1");
    statusBar()->setFixedHeight(Px(375));
    statusBar()->addWidget(Label(statusBar(), keys::kMsg, ""), 1);

    central_ = new QWidget(this);
    central_->setObjectName("CADFormClient");
    setCentralWidget(central_);
    BuildTopBar(central_);
    BuildSplitter(central_);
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
    picture1_->SetOverlayPainter([this](QPainter& painter) { PaintOverlay(painter); });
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

CADForm::~CADForm() {
    qApp->removeEventFilter(this);
}

void CADForm::BuildMenus() {
    menuBar()->addMenu(QString::fromUtf8("ファイル"))->setObjectName(QtName(keys::kMnuCADFile));
    QMenu* edit = menuBar()->addMenu(QString::fromUtf8("編集(&E)"));
    edit->setObjectName(QtName(editor::keys::kMnuPopup));
    connect(edit, &QMenu::aboutToShow, this, [this] { ApplyEditMenuState(mnuPopup_Click(*pointer_)); });
    for (const EditMenuItem& item : EditMenuItems()) {
        QMenu* parent = item.parent.empty() ? edit : findChild<QMenu*>(QtName(item.parent));
        if (parent == nullptr) continue;
        const QString caption =
            QString::fromUtf8(item.caption.data(), static_cast<qsizetype>(item.caption.size()));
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
    pageList_ = new QMenu(this);
    pageList_->setObjectName(QtName(keys::kMnuPopPageSel));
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
        auto* click = item.click;
        connect(action, &QAction::triggered, this, [this, click] { Report(click(*palette_), "配置"); });
    }
    fillMenu_ = new QMenu(this);
    fillMenu_->setObjectName(QtName(keys::kMnuPopupFillMenu));
    QAction* fillOn = fillMenu_->addAction(QString::fromUtf8("塗りつぶし"));
    fillOn->setObjectName(QtName(keys::kMnuFillOn));
    QAction* fillOff = fillMenu_->addAction(QString::fromUtf8("透明"));
    fillOff->setObjectName(QtName(keys::kMnuFillOff));
    for (QAction* item : {fillOn, fillOff}) item->setCheckable(true);
    connect(fillOn, &QAction::triggered, this, [this] { mnuFillOn_Click(*palette_); });
    connect(fillOff, &QAction::triggered, this, [this] { mnuFillOff_Click(*palette_); });
    connect(fillMenu_, &QMenu::aboutToShow, this, [this, fillOn, fillOff] {
        fillOn->setChecked(state_.CurFillOn);
        fillOff->setChecked(!state_.CurFillOn);
    });
}

void CADForm::BuildTopBar(QWidget* central) {
    ssPanel1_ = Panel(central, "SSPanel1");
    ssPanel1_->setGeometry(0, 0, Px(12555), Px(435));
    combo3_ = new QComboBox(ssPanel1_);
    combo3_->setObjectName("Combo3");
    combo3_->setGeometry(Px(90), Px(75), Px(1410), combo3_->sizeHint().height());
    QWidget* lineType = nullptr;
    toolbar1_ = BuildToolbar(ssPanel1_, "Toolbar1", Toolbar1Rows(), &lineType);
    summary::BindToolbarImages(*toolbar1_, ButtonPictures());
    toolbar1_->setGeometry(Px(1590), Px(30), Px(8205), Px(390));
    connect(toolbar1_, &QToolBar::actionTriggered, this, [this](QAction* button) { ButtonClick(button); });
    toolbar1_->installEventFilter(this);
    connect(combo3_, &QComboBox::activated, this, [this](int index) {
        if (index >= 0) BookListClick(*window_, combo3_->isEnabled(), combo3_->itemText(index).toStdString());
    });
    auto* ssPanel2 = Panel(lineType, "SSPanel2");
    ssPanel2->setGeometry(0, 0, Px(585), Px(345));
    ssPanel2->setToolTip(QString::fromUtf8("線種設定"));
    auto* line2 = new QFrame(ssPanel2);
    line2->setObjectName("Line2");
    line2->setFrameShape(QFrame::HLine);
    line2->setGeometry(Px(90), Px(150), Px(375), 1);
    ssPanel15_ = Panel(lineType, "SSPanel15");
    ssPanel15_->setGeometry(Px(615), 0, Px(480), Px(345));
    ssPanel15_->setToolTip(QString::fromUtf8("色設定"));
    ssPanel15_->installEventFilter(this);
    ssPanel2->installEventFilter(this);
    shape3_ = new QFrame(ssPanel15_);
    shape3_->setObjectName("Shape3");
    shape3_->setFrameShape(QFrame::Box);
    shape3_->setGeometry(Px(90), Px(60), Px(300), Px(225));
    auto* ssPanel4 = Panel(toolbar1_, "SSPanel4");
    ssPanel4->setGeometry(Px(6390), 0, Px(1785), Px(375));
    Label(ssPanel4, "Label1(0)", "縮尺");
    auto* combo2 = new QComboBox(ssPanel4);
    combo2_ = combo2;
    combo2->setObjectName("Combo2");
    combo2->setGeometry(Px(585), 0, Px(1125), combo2->sizeHint().height());
    for (int32_t n : kScaleEntries) combo2->addItem(QStringLiteral("1/%1").arg(n), n);
    // Also when code selects an entry.
    connect(combo2, &QComboBox::currentIndexChanged, this, [this, combo2](int index) {
        if (index >= 0) Report(SelectScaleEntry(*window_, combo2->itemData(index).toInt()), "scale");
    });
    Label(ssPanel1_, "Label1(1)", "グリッド")->move(Px(9810), Px(90));
    auto* text4 = new QLineEdit(QStringLiteral("1"), ssPanel1_);
    text4->setObjectName("Text4");
    text4->setAlignment(Qt::AlignRight);
    text4->setGeometry(Px(10440), Px(60), Px(510), Px(300));
    Label(ssPanel1_, "Label5", "mm")->move(Px(10980), Px(90));
    auto* combo1 = new QComboBox(ssPanel1_);
    combo1->setObjectName("Combo1");
    combo1->hide();
}

void CADForm::BuildSplitter(QWidget* central) {
    ssSplitter1_ = new QSplitter(Qt::Horizontal, central);
    ssSplitter1_->setObjectName("SSSplitter1");
    ssSplitter1_->setChildrenCollapsible(false);
    auto* paneA = Panel(ssSplitter1_, "Pane A");
    paneA_ = paneA;
    auto* ssPanel5 = Panel(paneA, "SSPanel5");
    ssPanel5_ = ssPanel5;
    ssPanel5->installEventFilter(this);
    auto* paneALayout = new QVBoxLayout(paneA);
    paneALayout->setContentsMargins(0, 0, 0, 0);
    paneALayout->addWidget(ssPanel5);
    toolbar2_ = BuildToolbar(ssPanel5, "Toolbar2", Toolbar2Rows());
    toolbar2_->setOrientation(Qt::Vertical);
    toolbar2_->setGeometry(Px(30), 0, Px(765), Px(1050) * 3);
    paneA->setFixedWidth(Px(765));
    paneColumn_ = new QSplitter(Qt::Vertical, ssSplitter1_);
    paneColumn_->setObjectName("Pane C+D");
    paneColumn_->setChildrenCollapsible(false);
    auto* paneC = Panel(paneColumn_, "Pane C");
    BuildSheetPanel();
    ssPanel3_->setParent(paneC);
    auto* paneCLayout = new QVBoxLayout(paneC);
    paneCLayout->setContentsMargins(0, 0, 0, 0);
    paneCLayout->addWidget(ssPanel3_);
    auto* paneD = Panel(paneColumn_, "Pane D");
    paneD_ = paneD;
    (new QVBoxLayout(paneD))->setContentsMargins(0, 0, 0, 0);
    paneD->setFixedHeight(Px(435));
    paneD->hide();
    paneColumn_->setStretchFactor(0, 1);
    ssSplitter1_->setStretchFactor(1, 1);
    // The splitter's pane notification; the layout's own move of the splitter is no reason to lay out.
    connect(ssSplitter1_, &QSplitter::splitterMoved, this, [this] {
        if (!inLayout_) ResizeControls();
    });
}

void CADForm::BuildSheetPanel() {
    ssPanel3_ = Panel(nullptr, "SSPanel3");
    picture1_ = new platform::CanvasWidget(ssPanel3_);
    picture1_->setObjectName("Picture1");
    picture1_->SetBorder(platform::BorderStyle::None, platform::Appearance::Flat);
    picture1_->setAcceptDrops(true);
    vScroll1_ = new QScrollBar(Qt::Vertical, ssPanel3_);
    vScroll1_->setObjectName("VScroll1");
    hScroll1_ = new QScrollBar(Qt::Horizontal, ssPanel3_);
    hScroll1_->setObjectName("HScroll1");
    for (QScrollBar* bar : {vScroll1_, hScroll1_}) {
        bar->setRange(kScrollMin, kScrollMax);
        bar->setSingleStep(50);
        bar->setPageStep(200);
        connect(bar, &QScrollBar::valueChanged, this, [this] { ScrollMoved(); });
    }
    connect(picture1_, &platform::CanvasWidget::Resized, this, [this] { AllDraw(); });
    ssPanel3_->installEventFilter(this);

    waitPanel_ = new QFrame(ssPanel3_);
    waitPanel_->setObjectName("WaitPanel");
    waitPanel_->setFrameShape(QFrame::Panel);
    waitPanel_->setAutoFillBackground(true);
    waitPanel_->resize(Px(4755), Px(1365));
    waitMsgPanel_ = Label(waitPanel_, "WaitMsgPanel", "");
    waitMsgPanel_->setAlignment(Qt::AlignCenter);
    waitMsgPanel_->setGeometry(Px(120), Px(90), Px(4515), Px(690));
    waitBarPanel_ = new QProgressBar(waitPanel_);
    waitBarPanel_->setObjectName("WaitBarPanel");
    waitBarPanel_->setRange(0, 100);
    waitBarPanel_->setGeometry(Px(120), Px(870), Px(4515), Px(345));
    waitPanel_->hide();

    for (int16_t k = 0; k < 3; ++k) {
        text2_[static_cast<size_t>(k)] = new QLineEdit(picture1_);
        text2_[static_cast<size_t>(k)]->setObjectName(QStringLiteral("Text2(%1)").arg(k));
        text2_[static_cast<size_t>(k)]->hide();
    }
    text1_ = new QLineEdit(picture1_);
    text1_->setObjectName("Text1");
    text1_->hide();
    shape1_ = new QFrame(picture1_);
    shape1_->setObjectName("Shape1");
    shape1_->hide();
    label2_[0] = Label(picture1_, "Label2(0)", "サイズｘ");
    label2_[1] = Label(picture1_, "Label2(1)", "サイズｙ");
    for (QLabel* l : label2_) l->hide();
}

void CADForm::BuildModeBars() {
    ssPanel7_ = Panel(this, "SSPanel7");
    auto* command2 = new QPushButton(QString::fromUtf8("3D描画"), ssPanel7_);
    command2->setObjectName("Command2");
    command2->setGeometry(0, 0, Px(1125), Px(345));
    connect(command2, &QPushButton::clicked, this, [this, command2] {
        Reached(*ssPanel7_, command2->objectName(), true);
        Command2_Click();
    });
    toolbar3_ = BuildToolbar(ssPanel7_, "Toolbar3", Toolbar3Rows());
    toolbar3_->move(Px(1260), 0);
    auto* ssPanel8 = Panel(this, "SSPanel8");
    BuildToolbar(ssPanel8, "Toolbar4", Toolbar4Rows());
    ssPanel10_ = Panel(this, "SSPanel10");
    Label(ssPanel10_, "SSPanel11(0)", "")->move(Px(120), 0);
    toolbar5_ = BuildToolbar(ssPanel10_, "Toolbar5", Toolbar5Rows());
    toolbar5_->move(Px(795), 0);
    const int lefts[] = {1410, 3450, 5490, 7485};
    for (int i = 0; i < 4; ++i)
        Label(toolbar5_, QStringLiteral("SSPanel11(%1)").arg(i + 1).toStdString(), "")->move(Px(lefts[i]), 0);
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
    for (QWidget* bar : {ssPanel7_, ssPanel8, ssPanel10_, ssPanel12, ssPanel13, ssPanel6, ssPanel9,
                         findChild<QWidget*>("SSPanel14"), ssPanel17})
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

void CADForm::ResizeControls() {
    const int vw = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, vScroll1_);
    const int hh = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, hScroll1_);
    const int top = ssPanel1_->isVisibleTo(this) ? ssPanel1_->height() : 0;
    const int width = central_->width();
    // The status bar lies outside the client area.
    const int height = central_->height() - top;
    if (width > 0 && height > 0) {
        const InLayoutScope moving(inLayout_);
        ssSplitter1_->setGeometry(0, top, width, height);
    }
    const int w = ssPanel3_->width();
    const int h = ssPanel3_->height();
    if (w - vw > 0 && h - hh > 0) {
        picture1_->setGeometry(0, 0, w - vw, h - hh);
        vScroll1_->setGeometry(w - vw, 0, vw, h - hh);
        hScroll1_->setGeometry(0, h - hh, w - vw, hh);
    }
}

void CADForm::AllDraw() {
    RedrawOrLog(*window_, "redraw");
}

void CADForm::CadZoom(bool zoomIn) {
    const model::Point centre = ViewCentre(*window_);
    Report(
        sheet_editor::CadZoom(*window_, zoomIn, static_cast<float>(centre.x), static_cast<float>(centre.y)),
        "zoom");
}

void CADForm::CadFitDisp() {
    Report(sheet_editor::CadFitDisp(*window_), "fit");
}

void CADForm::CadFitNoDisp() {
    sheet_editor::CadFitNoDisp(*window_);
}

void CADForm::ShowModal() {
    setWindowModality(Qt::ApplicationModal);
    show();
    QEventLoop loop;
    modalLoop_ = &loop;
    loop.exec();
    modalLoop_ = nullptr;
}

void CADForm::closeEvent(QCloseEvent* event) {
    if (!QueryUnload(*files_)) {
        event->ignore();
        return;
    }
    if (onUnload) onUnload(state_.FormMode);
    if (modalLoop_ != nullptr) modalLoop_->quit();
    QMainWindow::closeEvent(event);
}

void CADForm::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    ResizeControls();
}

void CADForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    ResizeControls();
    if (activated_) return;
    // The first activation: redraws may run from now on, and the view fits.
    activated_ = true;
    AddLibraryBrowser();
    state_.DrawLock = 0;
    const model::BoundingBox box = FitExtents(*window_);
    Report(FitRectAndDraw(*window_, box.min, box.max), "first fit");
}

bool CADForm::eventFilter(QObject* watched, QEvent* event) {
    if (PanelEvent(watched, event)) return true;
    if (SiteBoxEvent(watched, event)) return true;
    if (watched == picture1_ && DropEvent(event)) return true;
    if (watched == ssPanel3_ && event->type() == QEvent::Resize) ResizeControls();
    if (watched == picture1_ && event->type() == QEvent::MouseButtonPress) {
        PicturePress(*static_cast<QMouseEvent*>(event));
        return true;
    }
    if (watched == picture1_ && state_.DragHandle >= 0 &&
        (event->type() == QEvent::MouseMove || event->type() == QEvent::MouseButtonRelease)) {
        HandleDrag(*static_cast<QMouseEvent*>(event), event->type() == QEvent::MouseButtonRelease);
        return true;
    }
    if (watched == picture1_ && event->type() == QEvent::MouseMove) {
        PictureMove(*static_cast<QMouseEvent*>(event));
        return true;
    }
    if (watched == picture1_ && event->type() == QEvent::MouseButtonRelease) {
        PictureRelease(*static_cast<QMouseEvent*>(event));
        return true;
    }
    if (watched == toolbar1_ && event->type() == QEvent::MouseButtonPress) {
        auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::RightButton) {
            ShowPageList(press->globalPosition().toPoint());
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        (watched == this || isAncestorOf(static_cast<QWidget*>(watched)))) {
        const int key = static_cast<QKeyEvent*>(event)->key();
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
            hScroll1_->setValue(hScroll1_->value() - hScroll1_->singleStep());
            break;
        case Qt::Key_Right:
            hScroll1_->setValue(hScroll1_->value() + hScroll1_->singleStep());
            break;
        case Qt::Key_Up:
            vScroll1_->setValue(vScroll1_->value() - vScroll1_->singleStep());
            break;
        case Qt::Key_Down:
            vScroll1_->setValue(vScroll1_->value() + vScroll1_->singleStep());
            break;
        default:
            break;
    }
}

void CADForm::Reached(const QObject& bar, const QString& key, bool hasCommand) {
    if (hasCommand && buttonReached) buttonReached(bar.objectName().toStdString(), key.toStdString());
}

void CADForm::ButtonClick(QAction* button) {
    Reached(*toolbar1_, button->objectName(),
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
    pageList_->clear();
    for (size_t n = 0; n < captions.size(); ++n) {
        QAction* item = pageList_->addAction(QString::fromStdString(captions[n]));
        item->setObjectName(QStringLiteral("%1(%2)").arg(QtName(keys::kMnuPageList)).arg(n));
        const auto page = static_cast<int16_t>(n);
        connect(item, &QAction::triggered, this, [this, page] { ShowPageOfList(*window_, page); });
    }
    pageList_->popup(at);
}

void CADForm::OpenBookForm() {
    {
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
    return picture1_->Canvas();
}

double CADForm::TwipsPerPixelX() const {
    return kTwipsPerPixel;
}

double CADForm::TwipsPerPixelY() const {
    return kTwipsPerPixel;
}

int32_t CADForm::ScrollValue(ScrollAxis axis) const {
    return (axis == ScrollAxis::Horizontal ? hScroll1_ : vScroll1_)->value();
}

void CADForm::SetScrollValue(ScrollAxis axis, int32_t value) {
    (axis == ScrollAxis::Horizontal ? hScroll1_ : vScroll1_)->setValue(value);
}

void CADForm::SetScrollSteps(ScrollAxis axis, int32_t large, int32_t small) {
    QScrollBar* bar = axis == ScrollAxis::Horizontal ? hScroll1_ : vScroll1_;
    bar->setPageStep(large);
    bar->setSingleStep(small);
}

bool CADForm::ValueBoxVisible(int16_t k) const {
    return k >= 0 && k < 3 && text2_[static_cast<size_t>(k)]->isVisible();
}

void CADForm::MoveValueBox(int16_t k, model::Point at) {
    platform::Canvas& box = picture1_->Canvas();
    text2_[static_cast<size_t>(k)]->move(static_cast<int>(box.PixelX(at.x)),
                                         static_cast<int>(box.PixelY(at.y)));
}

bool CADForm::HighlightVisible() const {
    return shape1_->isVisible();
}

void CADForm::MoveHighlight(model::Point at) {
    platform::Canvas& box = picture1_->Canvas();
    shape1_->move(static_cast<int>(box.PixelX(at.x)), static_cast<int>(box.PixelY(at.y)));
}

void CADForm::HideSizeLabels() {
    for (QLabel* l : label2_) l->hide();
}

QToolBar* CADForm::ToolbarOf(SheetToolbar toolbar) const {
    switch (toolbar) {
        case SheetToolbar::Main:
            return toolbar1_;
        case SheetToolbar::Preview:
            return toolbar3_;
        case SheetToolbar::Performance:
            return toolbar5_;
        case SheetToolbar::Drawing:
            return toolbar2_;
        case SheetToolbar::Palette:
            return nullptr;
    }
    return nullptr;
}

void CADForm::NoControl(std::string_view key) {
    if (std::find(missingControls_.begin(), missingControls_.end(), key) != missingControls_.end()) return;
    missingControls_.emplace_back(key);
    LogSheetEditorFailure("controls", platform::Error{"the window holds no control " + std::string(key)});
}

void CADForm::SetButtonEnabled(SheetToolbar toolbar, std::string_view key, bool enabled) {
    const QString name = QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
    bool found = false;
    if (toolbar == SheetToolbar::Palette) {
        if (auto* ribbon = picPalette_->findChild<QAbstractButton*>(name)) {
            ribbon->setEnabled(enabled);
            found = true;
        }
        if (QAction* button = PaletteButton(key)) {
            button->setEnabled(enabled);
            found = true;
        }
    } else {
        for (QAction* action : ToolbarOf(toolbar)->actions())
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
        if (auto* ribbon = picPalette_->findChild<QAbstractButton*>(name)) return ribbon->isEnabled();
        QAction* button = PaletteButton(key);
        return button != nullptr && button->isEnabled();
    }
    for (QAction* action : ToolbarOf(toolbar)->actions())
        if (action->objectName() == name) return action->isEnabled();
    return false;
}

std::vector<std::string> CADForm::ButtonKeys(SheetToolbar toolbar) const {
    std::vector<std::string> keys;
    if (QToolBar* bar = ToolbarOf(toolbar))
        for (QAction* action : bar->actions())
            if (!action->objectName().isEmpty()) keys.push_back(action->objectName().toStdString());
    return keys;
}

bool CADForm::PreviewBarVisible() const {
    return ssPanel7_->isVisibleTo(this);
}

bool CADForm::PerformanceBarVisible() const {
    return ssPanel10_->isVisibleTo(this);
}

void CADForm::SetFillSample(bool filled) {
    SetFillSample(state_.CurFillColor, filled);
}

void CADForm::SetWaitMessage(const std::string& text) {
    waitMsgPanel_->setText(QString::fromStdString(text));
}

void CADForm::SetWaitPercent(int16_t percent) {
    waitBarPanel_->setValue(percent);
}

void CADForm::ShowWaitPanel(bool shown) {
    if (!shown) {
        waitPanel_->hide();
        return;
    }
    waitPanel_->show();
    // Centred in the window, in the sheet panel's coordinates.
    const QPoint centre = ssPanel3_->mapFrom(
        this, QPoint((width() - waitPanel_->width()) / 2, (height() - waitPanel_->height()) / 2));
    waitPanel_->move(centre);
    waitPanel_->raise();
}

void CADForm::RemoveBottomBar() {
    QLayout* layout = paneD_->layout();
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* held = item->widget()) {
            held->hide();
            held->setParent(this);
        }
        delete item;
    }
    paneD_->hide();
}

std::optional<platform::FontChoice> CADForm::ChooseFont(const platform::FontChoice& current) {
    return platform::ChooseFontAndColour(this, current);
}

bool CADForm::InPlaceTextVisible() const {
    return text1_->isVisible();
}

void CADForm::SetInPlaceTextFont(const platform::CanvasFont& font) {
    QFont f(QString::fromStdString(platform::SystemFamilyFor(font.name)));
    if (font.size > 0) f.setPointSizeF(font.size);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setStrikeOut(font.strikethrough);
    f.setUnderline(font.underline);
    text1_->setFont(f);
    text1_->update();
}

void CADForm::SetZoomCursor(bool on) {
    if (!on) {
        picture1_->unsetCursor();
        return;
    }
    for (const auto& entry : ImageList1())
        if (entry.first == QtName(editor::keys::kZoomUp))
            picture1_->setCursor(QCursor(entry.second.pixmap(24, 24)));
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
    toolbar1_->setEnabled(!busy);
    picture1_->setEnabled(!busy);
    // The window stays able to take the Escape key that stops the operation.
    central_->setEnabled(!busy);
}

void CADForm::LetEventsThrough() {
    QCoreApplication::processEvents();
}

void CADForm::SetWaitPointer(bool on) {
    if (on == waitPointer_) return;
    waitPointer_ = on;
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

}  // namespace sheet_editor
