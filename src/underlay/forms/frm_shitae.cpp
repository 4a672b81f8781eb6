/*
 * Builds the underlay editor's window and stands between its widgets and the ShitaeEditor it owns.
 * Clicks, scrolling, resizing and mouse events become calls on the editor; its state is then
 * copied to the widgets by ShowPalette and drawn over the view by PaintShapes. Mouse positions go
 * through UnitsAt on the way in and shape corners through PixelAt on the way out, both using the
 * editor's current view rectangle. The widgets have to exist before Form_Load, since MainCanvas
 * dereferences picMain.
 */
#include "underlay/forms/frm_shitae.h"

#include <QAction>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include "editor/command_keys.h"
#include "platform/forms/form_font.h"
#include "platform/forms/palette_background.h"
#include "summary/forms/toolbar_images.h"
#include "underlay/command_keys.h"
#include "underlay/forms/shitae_images.h"
#include "underlay/shitae_texts.h"

namespace underlay {

namespace {

// The length is passed along because a string_view need not end in a null character.
QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// 0x00BBGGRR as the widgets take it.
QColor Bgr(int32_t colour) {
    // Taken from the low byte up: 0x00A66649 gives red 0x49 (73), green 0x66 (102) and blue 0xA6
    // (166). The top byte is dropped.
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

constexpr int32_t kPaletteBack = 0x00A66649;
// The constructor divides this by kUnitsPerPixel and adds 0.5 before the cast, so the pixel width
// is rounded, not cut off.
constexpr double kPaletteWidthTwips = 2729.764;
constexpr int32_t kGuideColour = 0x0000FFFF;
constexpr int32_t kCrossHairColour = 0x0000FFFF;
constexpr int32_t kBaseLineColour = 0x00FF0000;

// Buttons beyond the three, such as side buttons, come out as None and are still passed to
// picMain_MouseDown.
editor::MouseButton ButtonOf(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return editor::MouseButton::Left;
        case Qt::RightButton:
            return editor::MouseButton::Right;
        case Qt::MiddleButton:
            return editor::MouseButton::Middle;
        default:
            return editor::MouseButton::None;
    }
}

}  // namespace

// The editor receives *this while picMain and the other widget pointers are still null, so its
// constructor must not ask for MainCanvas; ShowPalette, ShowShapes and ShowScrollValues return
// early in that state. Without an image work in the setup it is given noWork_, which is declared
// before editor_ and so is already constructed.
frmShitae::frmShitae(const ShitaeWindowSetup& setup, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      editor_(*this, setup.prompt, setup.work != nullptr ? *setup.work : noWork_, setup.jouUnit) {
    setObjectName(QStringLiteral("frmShitae"));
    setWindowTitle(Text(texts::kCaption));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    BuildMenus();
    // The bar is looked up by the object name BuildMenus gave it; a changed name would leave the
    // layout without a menu bar.
    layout->setMenuBar(findChild<QMenuBar*>(QStringLiteral("menuBar")));
    SSSplitter1 = new QSplitter(Qt::Horizontal, this);
    SSSplitter1->setObjectName(QStringLiteral("SSSplitter1"));
    SSSplitter1->addWidget(BuildPalette(setup.programFolder));
    SSSplitter1->addWidget(BuildView());
    // Stretch 0 against 1: when the window widens, the view takes the extra room and the palette
    // keeps its width.
    SSSplitter1->setStretchFactor(0, 0);
    SSSplitter1->setStretchFactor(1, 1);
    layout->addWidget(SSSplitter1);
    // Load: the palette's width, its background, the view's defaults, the toolbar's pictures.
    const int paletteWidth = static_cast<int>(kPaletteWidthTwips / kUnitsPerPixel + 0.5);
    picPalette->setMinimumWidth(paletteWidth);
    SSSplitter1->setSizes({paletteWidth, 1});
    platform::PaintFormBack(*picPalette, setup.programFolder);
    summary::BindToolbarImages(*tbrPalette, MakeImageList4());
    editor_.Form_Load();
    ShowPalette();
}

// The overlay painter captures this and reads editor_. Members are destroyed before QWidget
// deletes its children, so picMain outlives the editor for a moment; clearing the painter first
// keeps a late paint from reading a dead editor.
frmShitae::~frmShitae() {
    picMain->SetOverlayPainter({});
}

void frmShitae::BuildMenus() {
    auto* bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("menuBar"));
    QMenu* file = bar->addMenu(Text(texts::kMenuFile));
    file->setObjectName(QStringLiteral("mnuFile"));
    mnuFile_SaveAs = file->addAction(Text(texts::kMenuSaveAs));
    mnuFile_SaveAs->setObjectName(QStringLiteral("mnuFile_SaveAs"));
    file->addSeparator();
    mnuFile_SelectSource = file->addAction(Text(texts::kMenuSelectSource));
    mnuFile_SelectSource->setObjectName(QStringLiteral("mnuFile_SelectSource"));
    QMenu* vis = bar->addMenu(Text(texts::kMenuView));
    vis->setObjectName(QStringLiteral("mnuVis"));
    mnuVis_Fit = vis->addAction(Text(texts::kMenuFit));
    mnuVis_Fit->setObjectName(QStringLiteral("mnuVis_Fit"));
    mnuVis_Zoom[0] = vis->addAction(Text(texts::kMenuZoomIn));
    mnuVis_Zoom[0]->setObjectName(QStringLiteral("mnuVis_Zoom0"));
    mnuVis_Zoom[1] = vis->addAction(Text(texts::kMenuZoomOut));
    mnuVis_Zoom[1]->setObjectName(QStringLiteral("mnuVis_Zoom1"));
    mnuVis_AreaZoom = vis->addAction(Text(texts::kMenuAreaZoom));
    mnuVis_AreaZoom->setObjectName(QStringLiteral("mnuVis_AreaZoom"));
    mnuVis_AreaZoom->setCheckable(true);
    // triggered follows a user's action, not setChecked or setEnabled, so ShowPalette can change
    // these items without starting a command.
    connect(mnuFile_SaveAs, &QAction::triggered, this, [this] { editor_.mnuFile_SaveAs_Click(); });
    connect(mnuFile_SelectSource, &QAction::triggered, this,
            [this] { editor_.mnuFile_SelectSource_Click(); });
    connect(mnuVis_Fit, &QAction::triggered, this, [this] { editor_.mnuVis_Fit_Click(); });
    connect(mnuVis_Zoom[0], &QAction::triggered, this, [this] { editor_.mnuVis_Zoom_Click(0); });
    connect(mnuVis_Zoom[1], &QAction::triggered, this, [this] { editor_.mnuVis_Zoom_Click(1); });
    connect(mnuVis_AreaZoom, &QAction::triggered, this, [this] { editor_.mnuVis_AreaZoom_Click(); });
}

// Creates every ribbon in one loop, then places them by name in three groups: at the top, inside
// fraPalette0 and at the bottom. The order on screen is thus independent of the button index, but
// a new button must also be added to one of the groups or it gets no place in the layout. The
// panel has no parent until the constructor puts it in the splitter.
QWidget* frmShitae::BuildPalette(const std::filesystem::path& programFolder) {
    static_cast<void>(programFolder);
    picPalette = new QWidget;
    picPalette->setObjectName(QStringLiteral("picPalette"));
    // A plain child widget does not paint its own background, so without this the Window colour
    // set below would not show.
    picPalette->setAutoFillBackground(true);
    QPalette colours = picPalette->palette();
    colours.setColor(QPalette::Window, Bgr(kPaletteBack));
    picPalette->setPalette(colours);
    auto* column = new QVBoxLayout(picPalette);
    column->setContentsMargins(6, 6, 6, 6);
    for (int i = 0; i < kShitaeButtons; ++i) {
        auto* ribbon = new platform::RibbonButton(picPalette);
        ribbon->setObjectName(QStringLiteral("SSRibbon1_%1").arg(i));
        ribbon->setText(Text(texts::kButtonCaptions[static_cast<size_t>(i)]));
        // The ribbon's picture is made in eventFilter when the ribbon is resized, as it depends on
        // the width.
        ribbon->installEventFilter(this);
        connect(ribbon, &QAbstractButton::clicked, this, [this, i] { editor_.RibbonPressed(i); });
        connect(ribbon, &platform::RibbonButton::PointerMoved, this,
                [this, i] { editor_.CaptionHighlight(i); });
        SSRibbon1[static_cast<size_t>(i)] = ribbon;
    }
    for (int i : {ButtonLoad, ButtonScan, ButtonCorrect})
        column->addWidget(SSRibbon1[static_cast<size_t>(i)]);
    fraPalette0 = new QGroupBox(Text(texts::kFrameCorrect), picPalette);
    fraPalette0->setObjectName(QStringLiteral("fraPalette0"));
    auto* tools = new QVBoxLayout(fraPalette0);
    for (int i : {ButtonRotate, ButtonResize, ButtonBasePoint})
        tools->addWidget(SSRibbon1[static_cast<size_t>(i)]);
    column->addWidget(fraPalette0);
    fraPalette2 = new QGroupBox(Text(texts::kFrameView), picPalette);
    fraPalette2->setObjectName(QStringLiteral("fraPalette2"));
    auto* viewBox = new QVBoxLayout(fraPalette2);
    tbrPalette = new QToolBar(fraPalette2);
    tbrPalette->setObjectName(QStringLiteral("tbrPalette"));
    for (std::string_view key :
         {keys::kFit, editor::keys::kZoomUp, editor::keys::kZoomDown, editor::keys::kAreaZoom}) {
        QAction* button = tbrPalette->addAction(QString());
        button->setObjectName(Text(key));
        const bool toggle = key == editor::keys::kAreaZoom;
        button->setCheckable(toggle);
        // The lambda runs long after this loop has ended, so it holds its own copy of the key. For
        // the buttons that are not checkable, down arrives as false.
        const std::string kept(key);
        connect(button, &QAction::triggered, this,
                [this, kept](bool down) { editor_.tbrPalette_ButtonClick(kept, down); });
    }
    viewBox->addWidget(tbrPalette);
    column->addWidget(fraPalette2);
    lblGuide = new QLabel(picPalette);
    lblGuide->setObjectName(QStringLiteral("lblGuide"));
    lblGuide->setWordWrap(true);
    lblGuide->setFont(platform::FormFont("ＭＳ Ｐゴシック", 12));
    lblGuide->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette guide = lblGuide->palette();
    guide.setColor(QPalette::WindowText, Bgr(kGuideColour));
    lblGuide->setPalette(guide);
    // The stretch of 1 gives the guide the spare height, which pushes the last two ribbons to the
    // bottom.
    column->addWidget(lblGuide, 1);
    for (int i : {ButtonDone, ButtonCancel}) column->addWidget(SSRibbon1[static_cast<size_t>(i)]);
    return picPalette;
}

QWidget* frmShitae::BuildView() {
    picBack = new QWidget;
    picBack->setObjectName(QStringLiteral("picBack"));
    auto* grid = new QGridLayout(picBack);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    picMain = new platform::CanvasWidget(picBack);
    picMain->setObjectName(QStringLiteral("picMain"));
    // Without a border the widget's pixels are the canvas's.
    picMain->SetBorder(platform::BorderStyle::None, platform::Appearance::Flat);
    // Without tracking, Qt sends moves only while a button is held, and picMain_MouseMove would
    // miss the free pointer.
    picMain->setMouseTracking(true);
    picMain->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    picMain->installEventFilter(this);
    picMain->SetOverlayPainter([this](QPainter& p) { PaintShapes(p); });
    connect(picMain, &platform::CanvasWidget::Resized, this, [this] { editor_.Form_Resize(); });
    HScroll1 = new QScrollBar(Qt::Horizontal, picBack);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    VScroll1 = new QScrollBar(Qt::Vertical, picBack);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    // Range and value are set before valueChanged is connected, so this set-up does not reach the
    // editor as scrolling.
    for (QScrollBar* bar : {HScroll1, VScroll1}) {
        bar->setRange(kMinScroll, kMaxScroll);
        bar->setPageStep(kScrollLargeChange);
        bar->setSingleStep(1);
        bar->setValue(0);
    }
    // The cast loses nothing as long as kMinScroll and kMaxScroll fit in 16 bits.
    connect(HScroll1, &QScrollBar::valueChanged, this,
            [this](int value) { editor_.HScroll1_Change(static_cast<int16_t>(value)); });
    connect(VScroll1, &QScrollBar::valueChanged, this,
            [this](int value) { editor_.VScroll1_Change(static_cast<int16_t>(value)); });
    grid->addWidget(picMain, 0, 0);
    grid->addWidget(VScroll1, 0, 1);
    grid->addWidget(HScroll1, 1, 0);
    return picBack;
}

// Finds the action by the key BuildPalette set as its object name; null when no button has that
// key.
QAction* frmShitae::ToolbarButton(std::string_view key) const {
    return tbrPalette->findChild<QAction*>(Text(key));
}

// exec blocks until the dialog is finished, by HideWindow or by reject. Its result is dropped
// because callers ask Cancel instead. The OR keeps the other window state flags.
void frmShitae::ShowModal() {
    setWindowState(windowState() | Qt::WindowMaximized);
    exec();
}

// Copies the editor's palette state to the widgets in one direction. The null test covers calls
// made before BuildPalette has run.
void frmShitae::ShowPalette() {
    if (picPalette == nullptr) return;
    const ShitaePalette& p = editor_.State().palette;
    for (int i = 0; i < kShitaeButtons; ++i) {
        platform::RibbonButton* ribbon = SSRibbon1[static_cast<size_t>(i)];
        const ShitaeRibbon& r = p.SSRibbon1[static_cast<size_t>(i)];
        // setChecked emits toggled when the state changes; the blocker keeps a shown state from
        // looking like input.
        const QSignalBlocker quiet(ribbon);
        ribbon->setChecked(r.down);
        ribbon->setEnabled(r.enabled);
        const QColor caption = Bgr(r.foreColor);
        if (ribbon->ForeColor() != caption) ribbon->SetForeColor(caption);
    }
    fraPalette0->setEnabled(p.fraPalette0Enabled);
    QString guide = QString::fromStdString(p.lblGuide);
    guide.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lblGuide->setText(guide);
    mnuFile_SaveAs->setEnabled(p.mnuFile_SaveAs);
    {
        // The menu item and the toolbar button stand for one flag, so both take areaZoomDown
        // whichever of them was pressed.
        const QSignalBlocker quiet(mnuVis_AreaZoom);
        mnuVis_AreaZoom->setChecked(p.areaZoomDown);
    }
    if (QAction* areaZoom = ToolbarButton(editor::keys::kAreaZoom)) {
        const QSignalBlocker quiet(areaZoom);
        areaZoom->setChecked(p.areaZoomDown);
    }
}

// Asks for a repaint, which runs PaintShapes again. The shapes are an overlay and not part of the
// canvas, so old positions need no erasing.
void frmShitae::ShowShapes() {
    if (picMain != nullptr) picMain->update();
}

// Signals are not blocked here: a value that differs from the bar's comes back through
// HScroll1_Change or VScroll1_Change, and an equal one emits nothing. The horizontal call runs
// before VScroll1 has its new value.
void frmShitae::ShowScrollValues(int16_t horizontal, int16_t vertical) {
    if (HScroll1 == nullptr) return;
    HScroll1->setValue(horizontal);
    VScroll1->setValue(vertical);
}

// Scales the pixel by view size over canvas size and adds the view's origin. With viewLeft 100,
// viewWidth 400 and a canvas 800 pixels wide, pixel 200 gives 100 + 200 * 400 / 800 = 200 units. A
// canvas without size counts as 1 pixel to avoid dividing by zero.
QPointF frmShitae::UnitsAt(QPointF pixel) const {
    const ShitaeViewState& v = editor_.State().view;
    platform::ImageCanvas& c = picMain->Canvas();
    const double w = c.PixelWidth() > 0 ? c.PixelWidth() : 1;
    const double h = c.PixelHeight() > 0 ? c.PixelHeight() : 1;
    return {v.viewLeft + pixel.x() * v.viewWidth / w, v.viewTop + pixel.y() * v.viewHeight / h};
}

// The inverse of UnitsAt: with the same numbers, 200 units give (200 - 100) * 800 / 400 = pixel
// 200. A view of zero width or height gets scale 0, so that coordinate becomes 0 and not infinity.
QPointF frmShitae::PixelAt(double x, double y) const {
    const ShitaeViewState& v = editor_.State().view;
    platform::ImageCanvas& c = picMain->Canvas();
    const double sx = v.viewWidth != 0 ? c.PixelWidth() / v.viewWidth : 0;
    const double sy = v.viewHeight != 0 ? c.PixelHeight() / v.viewHeight : 0;
    return {(x - v.viewLeft) * sx, (y - v.viewTop) * sy};
}

// Draws the zoom frame and the base line normally and the cross hair last, because the XOR mode
// stays in force until restore.
void frmShitae::PaintShapes(QPainter& p) {
    const ShitaeShapes& s = editor_.State().shapes;
    p.save();
    if (s.shpAreaZoom.Visible) {
        const QPointF a = PixelAt(s.shpAreaZoom.Left, s.shpAreaZoom.Top);
        const QPointF b =
            PixelAt(s.shpAreaZoom.Left + s.shpAreaZoom.Width, s.shpAreaZoom.Top + s.shpAreaZoom.Height);
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(a, b).toRect());
    }
    if (s.linBase.Visible) {
        p.setPen(QPen(Bgr(kBaseLineColour), 3));
        p.drawLine(PixelAt(s.linBase.X1, s.linBase.Y1), PixelAt(s.linBase.X2, s.linBase.Y2));
    }
    // XOR keeps the cross hair visible on light and dark pictures: yellow 0xFFFF00 over white
    // 0xFFFFFF leaves blue 0x0000FF, and over black it stays yellow.
    p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    p.setPen(QPen(Bgr(kCrossHairColour), 1));
    for (const ShitaeLine& line : s.linAx)
        if (line.Visible)
            p.drawLine(PixelAt(line.X1, line.Y1).toPoint(), PixelAt(line.X2, line.Y2).toPoint());
    p.restore();
}

// Serves two kinds of watched widget: ribbons for Resize, which is handled and still passed on,
// and picMain for presses and moves, which end here.
bool frmShitae::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize) {
        // The picture keeps to the button's left edge, where the caption's leading blanks leave room.
        for (int i = 0; i < kShitaeButtons; ++i) {
            platform::RibbonButton* ribbon = SSRibbon1[static_cast<size_t>(i)];
            if (watched != ribbon) continue;
            // The picture is a strip as wide as the ribbon, so the icon size must follow it or Qt
            // would scale the strip down. Buttons without a drawing give a null icon and keep
            // their icon size.
            const QIcon picture = RibbonPicture(i, ribbon->width());
            ribbon->setIcon(picture);
            if (!picture.isNull()) ribbon->setIconSize(QSize(ribbon->width(), kRibbonPictureHeight));
        }
    }
    if (watched == picMain) {
        if (event->type() == QEvent::MouseButtonPress) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            const QPointF at = UnitsAt(mouse->position());
            editor_.picMain_MouseDown(ButtonOf(mouse->button()), static_cast<float>(at.x()),
                                      static_cast<float>(at.y()));
            // True stops the event, so picMain itself does not see the press. Other mouse events,
            // releases among them, go on to the widget.
            return true;
        }
        if (event->type() == QEvent::MouseMove) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            const QPointF at = UnitsAt(mouse->position());
            editor_.picMain_MouseMove(static_cast<float>(at.x()), static_cast<float>(at.y()));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Form_Activate runs each time the window becomes active, and again from showEvent's timer, so it
// must bear repeated calls.
bool frmShitae::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) editor_.Form_Activate();
    return QDialog::event(event);
}

void frmShitae::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Once the layout has given the view its size, as the first activation would.
    QTimer::singleShot(0, this, [this] {
        // The zero timer fires after control returns to the event loop. By then the window may be
        // hidden again, hence the test; with this as context, a destroyed window cancels the call.
        if (isVisible()) editor_.Form_Activate();
    });
}

// For a visible dialog QDialog::closeEvent calls reject, so closing from the title bar runs
// Form_Unload twice.
void frmShitae::closeEvent(QCloseEvent* event) {
    editor_.Form_Unload();
    QDialog::closeEvent(event);
}

// Esc arrives here without a close event, so Form_Unload is called here too. HideWindow goes
// straight to done and skips it.
void frmShitae::reject() {
    editor_.Form_Unload();
    QDialog::reject();
}

}  // namespace underlay
