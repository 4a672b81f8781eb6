/*
 * Builds the room palette's controls, loads its first list and answers callers about the selected
 * entry. The constructor fixes the order: controls, mode toolbar, Load, then ConnectHandlers. Load
 * presses ribbons whose handlers are already connected, so the toggled signals themselves fill the
 * list and the preview, while the shape ribbons stay silent until ConnectHandlers has run. The
 * list's current row is the shared state: the preview, GetRoomIndex, GetRoomName and GetRoomInfo
 * all read it. Failures inside a signal handler end in a message through Report, whereas
 * GetRoomInfo and ReLoad hand theirs back to the caller.
 */
#include "elements/rooms/forms/room_select_form.h"

#include <QAction>
#include <QActionGroup>
#include <QButtonGroup>
#include <QEvent>
#include <QFrame>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QToolBar>
#include <string_view>

#include "editor/command_keys.h"
#include "elements/rooms/forms/ribbon_button.h"
#include "elements/rooms/forms/room_entry_list.h"
#include "platform/font_faces.h"
#include "platform/forms/canvas_widget.h"
#include "platform/forms/form_font.h"
#include "platform/qt_string.h"
#include "summary/catalogue_lookups.h"

namespace rooms {

namespace {

// Where the palette's controls sit, in pixels.
constexpr int kFormWidth = 182;
// The design height is also a reference for resizeEvent: the preview's top stays 486 − 351 = 135
// pixels above the bottom edge at other heights.
constexpr int kFormHeight = 486;
constexpr int kLeft = 6;
constexpr int kWidth = 169;
constexpr int kShapeTops[3] = {6, 27, 48};
constexpr int kRibbonHeight = 22;
constexpr int kLineTops[2] = {75, 108};
constexpr int kViewLefts[2] = {6, 90};
constexpr int kViewTop = 81;
constexpr int kViewWidth = 85;
constexpr int kPanelTop = 114;
// Holds four rows of category ribbons: three steps of 18 plus one ribbon height of 19 give 73.
constexpr int kPanelHeight = 73;
constexpr int kCategoryWidth = 56;
constexpr int kCategoryHeight = 19;
constexpr int kCategoryRowStep = 18;
// Five pixels below the category panel: 114 + 73 + 5 = 192. ShowCategoryView computes the same
// top, but replaces the height below once a view is shown.
constexpr int kListTop = 192;
constexpr int kListHeight = 151;
constexpr int kPreviewTop = 351;
constexpr int kPreviewHeight = 109;
constexpr int kToolbarTop = 462;
constexpr int kToolbarHeight = 22;

// 0x00A66649 as red, green, blue.
const QColor kBackColour(0x49, 0x66, 0xA6);

const char* const kShapeCaptions[3] = {"   矩形部屋", "   多角部屋", "   アール形状"};

// The pictures of the drawing shapes: a rectangle, a polygon and a shape with an arc.
QIcon ShapeIcon(int shape) {
    // The coordinates below end in .5 so that the thin strokes run through pixel centres of the 16
    // × 16 picture.
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(QColor(255, 255, 255));
    QPainterPath path;
    switch (shape) {
        case 0:
            path.addRect(2.5, 3.5, 11, 9);
            break;
        case 1:
            path.moveTo(2.5, 3.5);
            path.lineTo(13.5, 3.5);
            path.lineTo(13.5, 12.5);
            path.lineTo(7.5, 12.5);
            path.lineTo(7.5, 8.5);
            path.lineTo(2.5, 8.5);
            path.closeSubpath();
            break;
        default:
            path.moveTo(2.5, 12.5);
            path.lineTo(2.5, 3.5);
            path.lineTo(8, 3.5);
            // The box puts the ellipse's centre at (8, 12.5). Starting at 90 degrees and sweeping
            // −90 leads from its top (8, 3.5) clockwise to its right edge (13.5, 12.5), so the arc
            // joins the line before it without a gap.
            path.arcTo(2.5, 3.5, 11, 18, 90, -90);
            path.lineTo(2.5, 12.5);
            break;
    }
    p.drawPath(path);
    return QIcon(pixmap);
}

}  // namespace

// The database, commands, settings and prompt are kept as references and must outlive the form;
// the program folder is copied.
RoomSelectForm::RoomSelectForm(summary::EngineDatabase& db, RoomCommands& commands,
                               const RoomEnvSettings& env, const std::filesystem::path& programFolder,
                               platform::Prompt& prompt, QWidget* parent)
    : QWidget(parent),
      db_(db),
      commands_(commands),
      env_(env),
      programFolder_(programFolder),
      prompt_(prompt) {
    setObjectName("RoomSelectForm");
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    // A widget that is not shown yet gets its resize event later, just before showing. So
    // resizeEvent does not run here, where the panel, list and preview it moves do not exist.
    resize(kFormWidth, kFormHeight);
    BuildControls();
    BuildModeToolbar();
    Load();
    ConnectHandlers();
}

void RoomSelectForm::BuildControls() {
    QFont uiFont(QString::fromStdString(platform::SystemFamilyFor("ＭＳ Ｐゴシック")), 9);
    for (int i = 0; i < 3; ++i) {
        auto* r = new RibbonButton(QString::fromUtf8(kShapeCaptions[i]), this);
        r->setObjectName(QString("SSRibbon1_%1").arg(i));
        r->setFont(uiFont);
        r->setIcon(ShapeIcon(i));
        r->setGeometry(kLeft, kShapeTops[i], kWidth, kRibbonHeight);
        shapeRibbons_[static_cast<std::size_t>(i)] = r;
    }
    for (int i = 0; i < 2; ++i) {
        auto* line = new QFrame(this);
        line->setObjectName(QString("Line1_%1").arg(i));
        line->setStyleSheet("background-color: white;");
        line->setGeometry(kLeft, kLineTops[i], kWidth, 1);
        lines_[static_cast<std::size_t>(i)] = line;
    }
    const char* const viewCaptions[2] = {"カテゴリー", "全て表示"};
    for (int i = 0; i < 2; ++i) {
        auto* r = new RibbonButton(QString::fromUtf8(viewCaptions[i]), this);
        r->setObjectName(QString("SSRibbon2_%1").arg(i));
        r->setFont(uiFont);
        r->setGeometry(kViewLefts[i], kViewTop, kViewWidth, kRibbonHeight);
        viewRibbons_[static_cast<std::size_t>(i)] = r;
    }
    panel_ = new QWidget(this);
    panel_->setObjectName("Picture1");
    panel_->setGeometry(kLeft, kPanelTop, kWidth, kPanelHeight);
    for (int i = 0; i < 12; ++i) {
        auto* r = new RibbonButton(QString(), panel_);
        r->setObjectName(QString("SSRibbon3_%1").arg(i));
        r->setFont(uiFont);
        // Filled row by row, three to a row: ribbon 7 gets column 1 and row 2, so x = 56 and y =
        // 36. The step is one pixel less than the ribbon height, so neighbouring rows share a
        // border line.
        r->setGeometry((i % 3) * kCategoryWidth, (i / 3) * kCategoryRowStep, kCategoryWidth, kCategoryHeight);
        categoryRibbons_[static_cast<std::size_t>(i)] = r;
    }
    // One exclusive group per ribbon array: pressing one releases the one pressed before.
    auto group = [this](auto& ribbons) {
        auto* g = new QButtonGroup(this);
        g->setExclusive(true);
        for (RibbonButton* r : ribbons) g->addButton(r);
    };
    // Releasing the old ribbon also emits toggled, so each change reaches the handlers twice: once
    // with pressed false for the old ribbon and once with true for the new one.
    group(shapeRibbons_);
    group(viewRibbons_);
    group(categoryRibbons_);

    list_ = new RoomEntryList(this);
    list_->setObjectName("List1");
    QFont listFont(QString::fromStdString(platform::SystemFamilyFor("ＭＳ ゴシック")));
    listFont.setPointSizeF(9.75);
    list_->setFont(listFont);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Nothing may be dropped on the list: a dragged room shows the no-drop pointer over it.
    list_->setAcceptDrops(false);
    list_->setGeometry(kLeft, kListTop, kWidth, kListHeight);

    preview_ = new platform::CanvasWidget(this, 0xFFFFFF);
    preview_->setObjectName("picPrev");
    preview_->SetBorder(platform::BorderStyle::None, platform::Appearance::Flat);
    preview_->setGeometry(kLeft, kPreviewTop, kWidth, kPreviewHeight);

    // The form's own font; the controls keep theirs.
    setFont(platform::FormFont("Arial", 6));
    // A picture that cannot be read gives a null image rather than an error; paintEvent then
    // leaves the plain back colour.
    background_ = QImage(QString::fromStdString((programFolder_ / "picture" / "背景.bmp").string()));
}

void RoomSelectForm::BuildModeToolbar() {
    // The room divide has no way in but this toolbar, so it is shown below the preview with the two
    // room shapes beside it; the others stay hidden (selection and the stairs pattern have their own
    // buttons, the arc its ribbon, and the rest do nothing).
    toolbar_ = new QToolBar(this);
    toolbar_->setObjectName("Toolbar1");
    toolbar_->setGeometry(kLeft, kToolbarTop, kWidth, kToolbarHeight);
    toolbar_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    toolbar_->setFont(QFont(QString::fromStdString(platform::SystemFamilyFor("ＭＳ Ｐゴシック")), 9));
    toolbar_->setStyleSheet("QToolButton { padding: 0px 2px; }");
    modes_ = new QActionGroup(this);
    modes_->setExclusive(true);
    struct ModeButton {
        std::string_view key;
        const char* tip;
        bool shown;
    };
    // The order here is the order in which GetMode searches the buttons. A hidden entry is still a
    // real action in the group and can be the checked one.
    static constexpr ModeButton kButtons[] = {
        {editor::keys::kSelectMode, "選択", false},
        {editor::keys::kPolygonMode, "多角", true},
        {editor::keys::kBoxMode, "矩形", true},
        {editor::keys::kArcMode, "", false},
        {editor::keys::kDivideMode, "分割線", true},
        {editor::keys::kDelkabeMode, "", false},
        {"", "", false},
        {"pattern", "模様", false},
    };
    for (const ModeButton& b : kButtons) {
        QAction* a =
            toolbar_->addAction(*b.tip != '\0' ? QString::fromUtf8(b.tip) : platform::ToQString(b.key));
        // The object name carries the mode key. GetMode, ActivatePattern and ModeButtonClicked
        // find the mode by it, so it must stay equal to the key, whatever the visible text says.
        a->setObjectName(platform::ToQString(b.key));
        a->setToolTip(QString::fromUtf8(b.tip));
        a->setCheckable(true);
        a->setVisible(b.shown);
        modes_->addAction(a);
        // setCheckable has to come first, as an action that is not checkable ignores this.
        // Checking from code does not emit triggered, the signal that runs mode commands, so
        // preselecting the box mode starts nothing.
        a->setChecked(b.key == editor::keys::kBoxMode);
    }
}

void RoomSelectForm::ConnectHandlers() {
    // Shape ribbons act on toggled, so pressing the one already pressed does not start its command
    // again, but pressing one from code does start it.
    for (int i = 0; i < 3; ++i)
        connect(shapeRibbons_[static_cast<std::size_t>(i)], &QAbstractButton::toggled, this,
                [this, i](bool pressed) { ShapeRibbonClicked(i, pressed); });
    for (std::size_t i = 0; i < categoryRibbons_.size(); ++i) {
        RibbonButton* r = categoryRibbons_[i];
        connect(r, &RibbonButton::Hovered, this, [this, r] { HighlightPaletteButton(r); });
    }
    for (RibbonButton* r : shapeRibbons_)
        connect(r, &RibbonButton::Hovered, this, [this, r] { HighlightPaletteButton(r); });
    for (RibbonButton* r : viewRibbons_)
        connect(r, &RibbonButton::Hovered, this, [this, r] { HighlightPaletteButton(r); });
    // An exclusive group still emits triggered when its checked action is pressed again, so a
    // mode's command can be repeated from the same button.
    for (QAction* a : toolbar_->actions())
        connect(a, &QAction::triggered, this, [this, a] { ModeButtonClicked(a->objectName()); });
    // The picture box keeps no picture of a size it did not have yet.
    connect(preview_, &platform::CanvasWidget::Resized, this, [this] { ShowRoomPreview(); });
    // Clicking the row that is already current emits no currentRowChanged, so this connection is
    // what redraws the preview then.
    connect(list_, &QListWidget::itemClicked, this, [this] { ShowRoomPreview(); });
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] { commands_.ChangeRoomName(); });
}

void RoomSelectForm::Load() {
    // The list and the view and category ribbons work from the start; the rectangle ribbon is
    // pressed before its handler is connected, so loading starts no command.
    for (int i = 0; i < 2; ++i)
        connect(viewRibbons_[static_cast<std::size_t>(i)], &QAbstractButton::toggled, this,
                [this, i](bool pressed) { ViewRibbonClicked(i, pressed); });
    for (int i = 0; i < 12; ++i)
        connect(categoryRibbons_[static_cast<std::size_t>(i)], &QAbstractButton::toggled, this,
                [this, i](bool pressed) { CategoryRibbonClicked(i, pressed); });
    connect(list_, &QListWidget::currentRowChanged, this, [this] { ShowRoomPreview(); });
    // Nothing is selected yet, so this draws the preview of no entry before the first fill.
    ShowRoomPreview();
    // A failure is shown to the user, and loading goes on with the ribbons as they stand.
    Report(LoadRoomCategories());
    auto enabled = [](RibbonButton* r) { return r->isEnabled(); };
    auto first = std::find_if(categoryRibbons_.begin(), categoryRibbons_.end(), enabled);
    if (first == categoryRibbons_.end()) {
        // Without a usable category the full list is shown instead. Checking this ribbon runs
        // ShowAllView at once, and the category view is then barred until ReLoad finds an enabled
        // category.
        viewRibbons_[1]->setChecked(true);
        viewRibbons_[0]->setEnabled(false);
    } else {
        // The view is pressed before the category: with no category checked, ShowCategoryView only
        // lays out the panel and list. The category pressed next then fills the list, so the query
        // runs once.
        viewRibbons_[0]->setEnabled(true);
        viewRibbons_[0]->setChecked(true);
        (*first)->setChecked(true);
    }
    shapeRibbons_[0]->setChecked(true);
    // The shape handlers are not connected yet, so the pressed look has to be set by hand for all
    // three ribbons.
    shapeRibbons_[0]->ShowPressed(true);
    shapeRibbons_[1]->ShowPressed(false);
    shapeRibbons_[2]->ShowPressed(false);
    // Ribbons that were never toggled had no handler call, so their look is brought in line with
    // their checked state here.
    for (RibbonButton* r : viewRibbons_) r->ShowPressed(r->isChecked());
    for (RibbonButton* r : categoryRibbons_) r->ShowPressed(r->isChecked());
    update();
}

// ---- Public members ----

std::optional<std::string> RoomSelectForm::GetMode() const {
    // The group is exclusive, so at most one action is checked; hidden ones count too.
    for (QAction* a : toolbar_->actions())
        if (a->isChecked()) return a->objectName().toStdString();
    return std::nullopt;
}

platform::Status RoomSelectForm::SetRoomType(int16_t roomId) {
    // The toggled handler refills the list before setChecked returns, so the loop below searches
    // the full list. After such a refill row 0 is current, and that is what remains selected when
    // no id matches.
    if (!viewRibbons_[1]->isChecked()) viewRibbons_[1]->setChecked(true);
    for (int i = 0; i < list_->count(); ++i)
        if (list_->item(i)->data(Qt::UserRole).toInt() == roomId) {
            list_->setCurrentRow(i);
            break;
        }
    // A failed refill has already been shown by Report, so the status returned here is success
    // even then.
    return {};
}

void RoomSelectForm::SetMode(const std::string& mode) {
    // Only the availability of the buttons changes; no mode button is checked, and the list, view
    // and category ribbons stay usable.
    bool enabled = mode != editor::keys::kSelectMode;
    // Hidden actions are skipped, so the state ActivatePattern gave the hidden pattern button is
    // not overwritten.
    for (QAction* a : toolbar_->actions())
        if (a->isVisible()) a->setEnabled(enabled);
    for (RibbonButton* r : shapeRibbons_) r->setEnabled(enabled);
}

platform::Status RoomSelectForm::GetRoomInfo(int16_t& roomId, std::string& name, int16_t& wallHeight,
                                             int16_t& sheetId, int16_t& style, int16_t& floorHeight,
                                             int32_t& color, int16_t& sizeDisplay, int16_t& flags,
                                             int16_t& bihin) {
    // Name and id are written before the query, so the caller has them even when the lookup fails
    // and the other values are left untouched.
    name = GetRoomName();
    roomId = GetRoomIndex();
    // The caller's values seed the record, so fields the lookup does not fill come back unchanged.
    // The order is the struct's, not the parameter list's: the floor height comes second here, the
    // sheet third.
    summary::HeyaListInfo info{wallHeight, floorHeight, sheetId, style, color, sizeDisplay, flags, bihin};
    // An id of −1 means no selection; the query is skipped and the seeded values return as they
    // came.
    if (roomId >= 0)
        if (platform::Status s = summary::GetHeyaListInfo(db_, roomId, info); !s) return s;
    wallHeight = info.wallHeight;
    sheetId = info.defaultSheet;
    style = info.style;
    floorHeight = info.floorHeight;
    color = info.color;
    sizeDisplay = info.sizeDisplay;
    flags = info.flags;
    bihin = info.bihin;
    return {};
}

std::string RoomSelectForm::GetRoomName() const {
    QListWidgetItem* item = list_->currentItem();
    return item ? item->text().toStdString() : std::string();
}

int16_t RoomSelectForm::GetRoomIndex() const {
    QListWidgetItem* item = list_->currentItem();
    return item ? static_cast<int16_t>(item->data(Qt::UserRole).toInt()) : int16_t{-1};
}

void RoomSelectForm::ActivatePattern(bool enabled) {
    for (QAction* a : toolbar_->actions())
        if (a->objectName() == "pattern") a->setEnabled(enabled);
}

platform::Status RoomSelectForm::ReLoad() {
    // On failure the view and the list keep their present state.
    if (platform::Status s = LoadRoomCategories(); !s) return s;
    bool any = std::any_of(categoryRibbons_.begin(), categoryRibbons_.end(),
                           [](RibbonButton* r) { return r->isEnabled(); });
    // A category that appeared since the load can be shown again.
    viewRibbons_[0]->setEnabled(any);
    RibbonButton* view = viewRibbons_[any ? 0 : 1];
    // setChecked on a ribbon already checked emits nothing, so the handler is called directly to
    // refill the list. In the other case the toggled signal makes the same call.
    if (view->isChecked())
        ViewRibbonClicked(any ? 0 : 1, true);
    else
        view->setChecked(true);
    return {};
}

QImage RoomSelectForm::PreviewImage() const {
    return preview_->Canvas().Image();
}

// ---- Events ----

void RoomSelectForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The mode bar is shown under the preview: the two keep their distance from the bottom together.
    int top = height() - (kFormHeight - kPreviewTop);
    // At a height of 486 the preview starts at 351. At a height of 200 it would start at 65, above
    // the panel at 114, so it is put at 214 instead and may run past the bottom edge.
    if (panel_->y() >= top) top = panel_->y() + 100;
    preview_->move(list_->x(), top);
    toolbar_->move(list_->x(), top + (kToolbarTop - kPreviewTop));
    ShowCategoryView();
}

void RoomSelectForm::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), kBackColour);
    // The colour is painted first, so it fills whatever the picture does not cover.
    if (!background_.isNull()) p.drawImage(0, -backOffset_, background_);
}

void RoomSelectForm::changeEvent(QEvent* event) {
    // Passing null clears the highlight on every ribbon and leaves the keyboard focus where it is.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) HighlightPaletteButton(nullptr);
    QWidget::changeEvent(event);
}

void RoomSelectForm::leaveEvent(QEvent* event) {
    HighlightPaletteButton(nullptr);
    QWidget::leaveEvent(event);
}

}  // namespace rooms
