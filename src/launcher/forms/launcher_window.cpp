/*
 * Builds the launcher's main window and steers it by five numbered ribbons. A click or PressRibbon
 * checks a ribbon, its toggled signal reaches RibbonDown, and that shows a page, continues the
 * last edit or closes the window. Choices made on the top and new-plan pages come back here and
 * can lead to a ribbon, a web page or a line for RunChainLine. An editor run is followed by
 * AfterEditorRun, which returns to the top page and reads the property root again.
 */
#include "launcher/forms/launcher_window.h"

#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>

#include "launcher/forms/choice_page.h"
#include "launcher/forms/launcher_pictures.h"
#include "launcher/forms/open_page.h"
#include "launcher/forms/sitae_dialog.h"
#include "launcher/launcher_files.h"
#include "launcher/launcher_start.h"
#include "platform/forms/form_font.h"

namespace launcher {

namespace {

// Twips of the window's layout at 15 twips a pixel.
constexpr int kPanelWidth = 182;
constexpr int kRibbonWidth = 169;
constexpr int kRibbonHeight = 43;
// Steps of 42 under a height of 43 make neighbouring ribbons share one pixel row: the first covers
// rows 6 to 48 and the second starts at 48.
constexpr std::array<int, 5> kRibbonTops = {6, 48, 90, 132, 174};
const QColor kFrameBack(0x80, 0x80, 0xFF);  // 0x00FF8080
const QColor kPanelBack(0x49, 0x66, 0xA6);  // 0x00A66649

QString WindowText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

void ClickLabel::enterEvent(QEnterEvent* event) {
    Q_EMIT Hovered();
    QLabel::enterEvent(event);
}

// Repeats the report on each move, so a mark cleared while the pointer rested on the label returns
// with the next move. Moves without a button held arrive only if the owner turns mouse tracking
// on.
void ClickLabel::mouseMoveEvent(QMouseEvent* event) {
    Q_EMIT Hovered();
    QLabel::mouseMoveEvent(event);
}

// Qt keeps sending the mouse to the label where the button went down, so the rectangle test lets a
// user cancel by dragging off. Clicked is sent before the base handler runs; a connected slot must
// not delete the label.
void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) Q_EMIT Clicked();
    QLabel::mouseReleaseEvent(event);
}

SidePanel::SidePanel(const std::filesystem::path& programFolder, QWidget* parent)
    : QWidget(parent), programFolder_(programFolder) {
    setFixedWidth(kPanelWidth);
    setMouseTracking(true);
    PaintLauncherBackground();
}

// A failed load leaves background_ null, the state paintEvent tests before it draws.
void SidePanel::PaintLauncherBackground() {
    if (!background_.load(QString::fromStdString(BackgroundPicture(programFolder_).string())))
        background_ = QPixmap();
    update();
}

void SidePanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), kPanelBack);
    if (!background_.isNull()) p.drawPixmap(0, 0, background_);
}

void SidePanel::mouseMoveEvent(QMouseEvent* event) {
    // A move over a ribbon reaches the panel too, once the ribbon has marked itself.
    if (!childAt(event->position().toPoint())) Q_EMIT PointerMoved();
    QWidget::mouseMoveEvent(event);
}

void SidePanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Q_EMIT Resized();
}

// context_ copies the folder path but holds references to the starter, the prompt and the
// settings, so those three must outlive the window. The widgets belong to Qt parents, hence the
// raw pointers.
mdiMainForm::mdiMainForm(const LauncherContext& context, QWidget* parent)
    : QMainWindow(parent),
      context_(context),
      panel_(new SidePanel(context.programFolder, this)),
      ribbonGroup_(new QButtonGroup(this)),
      convert_(new QPushButton(QStringLiteral("データコンバート"), panel_)),
      lblTop_(new ClickLabel(QStringLiteral("トップ"), panel_)),
      image1_(new ClickLabel(panel_)),
      shape1_(new QWidget(panel_)),
      pages_(new QStackedWidget(this)),
      none_(new QWidget(pages_)) {
    ReadBukkenRoot();
    setWindowTitle(WindowText(kApplicationTitle));
    setWindowIcon(ProgramIcon());
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kFrameBack);
    setPalette(palette);
    setAutoFillBackground(true);

    static constexpr std::array<const char*, 5> kCaptions = {"　新規作成", "　開く", "　前回の続き", "　終了",
                                                             "　トップ"};
    // The loop index is at once the group id, the slot in ribbons_ and the case in RibbonDown, so
    // captions, tops and cases must keep the same order.
    for (int i = 0; i < 5; ++i) {
        auto* ribbon = new platform::RibbonButton(panel_);
        ribbon->setText(QString::fromUtf8(kCaptions[static_cast<size_t>(i)]));
        QFont font = ribbon->font();
        font.setPointSizeF(12);
        font.setBold(true);
        ribbon->setFont(font);
        ribbon->setGeometry(6, kRibbonTops[static_cast<size_t>(i)], kRibbonWidth, kRibbonHeight);
        ribbonGroup_->addButton(ribbon, i);
        // toggled also fires when a ribbon comes up; only the one going down may choose a page.
        connect(ribbon, &QAbstractButton::toggled, this, [this, i](bool down) {
            if (down) RibbonDown(i);
        });
        connect(ribbon, &platform::RibbonButton::PointerMoved, this,
                [this, ribbon] { SSRibbon_Reset(ribbon); });
        ribbons_[static_cast<size_t>(i)] = ribbon;
    }
    // Stays in the group although hidden: checking it lifts the ribbon that was down, so the top
    // page shows with no visible ribbon pressed.
    ribbons_[4]->hide();
    ribbonGroup_->setExclusive(true);

    convert_->setGeometry(6, 222, kRibbonWidth, kRibbonHeight);
    convert_->setVisible(IsReinsConvertOffered(context_.settings));
    connect(convert_, &QPushButton::clicked, this, [this] { RunChainLine(std::string(kConverterLine)); });

    lblTop_->setFont(platform::FormFont("ＭＳ Ｐゴシック", 12, true));
    lblTop_->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    lblTop_->setAlignment(Qt::AlignCenter);
    lblTop_->setGeometry(40, 195, 100, 24);
    lblTop_->setMouseTracking(true);
    connect(lblTop_, &ClickLabel::Clicked, this, [this] { PressRibbon(4); });
    connect(lblTop_, &ClickLabel::Hovered, this, [this] {
        // The reset comes first, as it would wipe the underline and the red set below.
        SSRibbon_Reset(nullptr);
        QFont font = lblTop_->font();
        font.setUnderline(true);
        lblTop_->setFont(font);
        lblTop_->setStyleSheet(QStringLiteral("color: red; background: transparent;"));
    });

    image1_->setPixmap(BannerPixmap());
    image1_->setFixedSize(150, 60);
    image1_->setMouseTracking(true);
    image1_->setCursor(Qt::PointingHandCursor);
    connect(image1_, &ClickLabel::Clicked, this, &mdiMainForm::Image1_Click);
    connect(image1_, &ClickLabel::Hovered, this, [this] { shape1_->show(); });
    shape1_->setStyleSheet(QStringLiteral("border: 1px dotted yellow; background: transparent;"));
    // The frame lies over the banner, so it must let the mouse through for clicks to reach
    // image1_.
    shape1_->setAttribute(Qt::WA_TransparentForMouseEvents);
    shape1_->hide();
    connect(panel_, &SidePanel::PointerMoved, this, [this] { SSRibbon_Reset(panel_); });
    connect(panel_, &SidePanel::Resized, this, &mdiMainForm::LayOutPanel);

    // Choices 0 to 3 follow the ribbon numbers, because TopChosen passes them straight to
    // PressRibbon; the update choice is 4.
    top_ = new ChoicePage(
        PageLook{QStringLiteral(" ようこそ"), QColor(0xFF, 0xC0, 0xC0), QColor(0xC0, 0x00, 0x00),
                 QColor(0xFF, 0x80, 0x80),
                 QStringLiteral("間取り図の作成を快適にサポートするVarnelloへようこそ！！")},
        {{QStringLiteral("新規作成"), QStringLiteral("新しく間取り図を作成します。"), ChoiceIcon::NewPlan, 0,
          0},
         {QStringLiteral("開く"), QStringLiteral("保存されている間取り図のデータを読み込んで編集します。"),
          ChoiceIcon::Open, 1, 0},
         {QStringLiteral("前回の続き"), QStringLiteral("直前に作成していた間取り図を読み込んで編集します。"),
          ChoiceIcon::Continue, 0, 1},
         {QStringLiteral("終了"), QStringLiteral("プログラムを終了します。"), ChoiceIcon::Quit, 1, 1},
         {QStringLiteral("ソフトウェアのアップデート"),
          QStringLiteral("Varnelloを最新の状態にアップデートします。"), ChoiceIcon::Update, 2, 0, 2}},
        pages_);
    top_->setObjectName(QStringLiteral("frmTop"));
    top_->SetCornerPicture(QPixmap(QString::fromStdString(CautionPicture(context_.programFolder).string())));
    connect(top_, &ChoicePage::Chosen, this, &mdiMainForm::TopChosen);
    connect(top_, &ChoicePage::PointerOverPage, this, [this] { SSRibbon_Reset(top_); });

    new_ = new ChoicePage(
        PageLook{QStringLiteral(" 新規作成"),
                 QColor(0xFF, 0xE0, 0xC0),
                 QColor(0xFF, 0x80, 0x00),
                 QColor(0xFF, 0xC0, 0x80),
                 {}},
        {{QStringLiteral("間取り図を新規作成する"),
          QStringLiteral("間取り図を新規作成する場合に利用します。\r\n"), ChoiceIcon::NewPlan, 0, 0},
         {QStringLiteral("敷地図から新規作成する"),
          QStringLiteral("間取り図を新規作成する場合に敷地図の画面から始めたい時に利用します。"),
          ChoiceIcon::SitePlan, 1, 0}},
        pages_);
    new_->setObjectName(QStringLiteral("frmNew"));
    connect(new_, &ChoicePage::Chosen, this, &mdiMainForm::NewPlanChosen);
    connect(new_, &ChoicePage::PointerOverPage, this, [this] { SSRibbon_Reset(new_); });

    pages_->addWidget(none_);
    pages_->addWidget(top_);
    pages_->addWidget(new_);
    pages_->setCurrentWidget(none_);

    auto* central = new QWidget(this);
    auto* layout = new QHBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(panel_);
    layout->addWidget(pages_, 1);
    setCentralWidget(central);
    resize(1024, 700);
    setWindowState(Qt::WindowMaximized);
}

mdiMainForm::~mdiMainForm() = default;

// Centres the banner 15 pixels above the bottom, with the frame one pixel outside it. In a panel
// 182 wide and 700 high the 150 by 60 banner lands at 16, 625, and the frame at 15, 624 measures
// 152 by 62.
void mdiMainForm::LayOutPanel() {
    image1_->move((panel_->width() - image1_->width()) / 2, panel_->height() - image1_->height() - 15);
    shape1_->setGeometry(image1_->geometry().adjusted(-1, -1, 1, 1));
}

frmOpen* mdiMainForm::Open() {
    if (!open_) {
        open_ = new frmOpen(*this, pages_);
        open_->setObjectName(QStringLiteral("frmOpen"));
        pages_->addWidget(open_);
    }
    return open_;
}

QWidget* mdiMainForm::VisiblePage() const {
    QWidget* page = pages_->currentWidget();
    return page == none_ ? nullptr : page;
}

void mdiMainForm::ReadBukkenRoot() {
    // The qualifier is needed: the bare name would find this member function instead.
    bukkenRoot_ = launcher::ReadBukkenRoot(context_.programFolder);
}

void mdiMainForm::HideForChain() {
    hide();
}

void mdiMainForm::ShowAfterChain() {
    show();
    raise();
    activateWindow();
}

void mdiMainForm::RunChainLine(std::string line) {
    ChainServices chain{context_.programFolder, context_.starter, *this, context_.prompt};
    RunChain(chain, std::move(line));
}

bool mdiMainForm::RescueBackupPlan() {
    ChainServices chain{context_.programFolder, context_.starter, *this, context_.prompt};
    return launcher::RescueBackupPlan(chain);
}

// The top page goes up before the rescue. The folders are not relisted for the new root here,
// since pressing the open ribbon does that through mnuUpdate_Click.
void mdiMainForm::AfterEditorRun() {
    PressRibbon(4);
    ReadBukkenRoot();
    RescueBackupPlan();
}

// A name that fits no page selects the blank one. open_ is null until Open() has run, hence the
// pointer test.
void mdiMainForm::ShowPage(const QString& name) {
    QWidget* page = none_;
    for (QWidget* candidate :
         {static_cast<QWidget*>(top_), static_cast<QWidget*>(new_), static_cast<QWidget*>(open_)})
        if (candidate && candidate->objectName() == name) page = candidate;
    pages_->setCurrentWidget(page);
}

// setChecked(true) on a ribbon already down emits no toggled, so its action is called directly;
// otherwise the press would do nothing.
void mdiMainForm::PressRibbon(int index) {
    platform::RibbonButton* ribbon = SSRibbon1(index);
    if (ribbon->isChecked()) {
        RibbonDown(index);
    } else {
        ribbon->setChecked(true);
    }
}

void mdiMainForm::RibbonDown(int index) {
    switch (index) {
        case 0:
            ShowPage(QStringLiteral("frmNew"));
            break;
        case 1:
            // Open() must come before ShowPage, which finds only a page that exists. Index 0 then
            // makes the update relist the property folders, not the plans.
            Open();
            ShowPage(QStringLiteral("frmOpen"));
            open_->gViewIndex = 0;
            open_->mnuUpdate_Click();
            break;
        case 2:
            ShowPage(QString());
            // An exclusive group refuses to leave all its buttons up, so exclusivity is off while
            // ribbon 2 is released. With the ribbon up again, the next press is a change and takes
            // effect.
            ribbonGroup_->setExclusive(false);
            ribbons_[2]->setChecked(false);
            ribbonGroup_->setExclusive(true);
            ContinueLastEdit();
            break;
        case 3:
            close();
            break;
        default:
            ShowPage(QStringLiteral("frmTop"));
            break;
    }
}

// Anything that is not a ribbon, such as a page, the window or nullptr, turns every ribbon black.
void mdiMainForm::SSRibbon_Reset(const QWidget* over) {
    QFont font = lblTop_->font();
    font.setUnderline(false);
    lblTop_->setFont(font);
    lblTop_->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    shape1_->hide();
    for (platform::RibbonButton* ribbon : ribbons_)
        ribbon->SetForeColor(ribbon == over ? Qt::red : Qt::black);
}

void mdiMainForm::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) SSRibbon_Reset(this);
}

// ContinueLastEditChoice yields a line to run or, when that is empty, a message to show. Both ways
// end on the top page, because RibbonDown has put up the blank one.
void mdiMainForm::ContinueLastEdit() {
    const LastEdit last = ContinueLastEditChoice(context_.programFolder);
    if (!last.line.empty()) {
        RunChainLine(last.line);
        AfterEditorRun();
        return;
    }
    context_.prompt.Message(last.message, platform::PromptIcon::Warning, platform::PromptButtons::Ok,
                            kApplicationTitle);
    PressRibbon(4);
}

void mdiMainForm::Image1_Click() {
    OpenWebPage(HomePageAddress(context_.programFolder));
}

void mdiMainForm::TopChosen(int choice) {
    if (choice < 4) {
        PressRibbon(choice);
        return;
    }
    top_->SetBusy(true);
    // Paints now; a queued paint would wait until this handler returns, after the busy state has
    // ended.
    top_->repaint();
    OpenWebPage(SupportPageAddress(context_.programFolder));
    top_->ResetHighlights(-1);
    top_->SetBusy(false);
}

void mdiMainForm::NewPlanChosen(int choice) {
    int flag = -1;
    {
        dlgSitae dialog(this);
        dialog.exec();
        flag = dialog.Flag();
    }
    if (flag < 0) return;
    RunChainLine(NewPlanLine(choice, flag));
    AfterEditorRun();
}

// ShowAfterChain brings show events too; topShown_ lets just the first one choose the top page, so
// a later one leaves the current page alone.
void mdiMainForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!topShown_) {
        topShown_ = true;
        PressRibbon(4);
    }
}

}  // namespace launcher
