/*
 * Edits the drawing options, the area table and the company details in one tabbed modal dialog.
 * The constructor reads the settings, builds the pages, opens the database and fills the controls,
 * in that order, because the later steps fill widgets the earlier ones made. Options, company
 * fields and the north angle stay in the controls until SSCommand1Click(0) carries them to the
 * plan, the database and the settings. Areas do not wait for that: AreaTableModel writes an edited
 * area at once, and SSCommand2Click recalculates them at once.
 */
#include "sheet/documents/forms/cad_option_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>
#include <cmath>
#include <string>
#include <utility>

#include "platform/number_text.h"
#include "summary/engine_db.h"
#include "summary/formula_text.h"

namespace sheet {
namespace {

constexpr std::string_view kNotANumber = "数値を入力してください。";

struct CompanyBox {
    const char* label;
};
// The order is fixed: the same index picks the label here, the length limit in kCompanyMaxLength,
// the edit box in text1_ and the field of the company record.
constexpr std::array<CompanyBox, 6> kCompanyBoxes{
    {{"社名"}, {"〒"}, {"住所"}, {"住所２"}, {"ＴＥＬ"}, {"ＦＡＸ"}}};

QString OptionQ(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

int16_t OptionState(const QCheckBox* box) {
    return box->isChecked() ? 1 : 0;
}

// Any value but 0 ticks the box, so both the 1 of OptionState and the -1 of GetGridDisp read back
// as on.
void OptionTick(QCheckBox* box, int16_t flag) {
    box->setChecked(flag != 0);
}

QCheckBox* OptionCheck(QWidget* parent, const char* name, const char* caption) {
    auto* box = new QCheckBox(QString::fromUtf8(caption), parent);
    box->setObjectName(QString::fromUtf8(name));
    return box;
}

// The direction button of an angle: the angle ÷ 90 to the nearest, halves to even; -1 outside 0..3.
int OptionDirectionButton(float angle) {
    // For example 135 gives 1.5 and so button 2, while 45 gives 0.5 and so button 0. 315 gives
    // 3.5, which rounds to 4 and has no button, hence -1.
    const double k = std::nearbyint(static_cast<double>(angle) / 90.0);
    return k >= 0 && k <= 3 ? static_cast<int>(k) : -1;
}

std::string OptionNumberText(double v) {
    return platform::GeneralText(v, 15);
}

}  // namespace

AreaTableModel::AreaTableModel(platform::SqliteDb& db, platform::Prompt& prompt, QObject* parent)
    : QAbstractTableModel(parent), db_(db), prompt_(prompt) {}

// Reads the whole table into rows_. Errors are kept in result instead of returned early, because
// every beginResetModel needs its endResetModel, or attached views would stay in the middle of a
// reset. After a failed step the rows read up to then remain.
platform::Status AreaTableModel::Requery() {
    beginResetModel();
    rows_.clear();
    auto q = db_.Prepare("SELECT ID, 面積, DispFlag FROM 面積表 ORDER BY ID");
    platform::Status result;
    if (!q) {
        result = q.error();
    } else {
        for (;;) {
            auto step = q.value().Step();
            if (!step) {
                result = step.error();
                break;
            }
            if (!step.value()) break;
            // A null area counts as 0 and a null flag as not shown.
            rows_.push_back({q.value().Int16(0), q.value().DoubleOr(1, 0), q.value().Int16Or(2, 0) != 0});
        }
    }
    endResetModel();
    return result;
}

// The table is flat: a valid parent is a cell, and cells have no children.
int AreaTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int AreaTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 3;
}

// Column 0 offers only a check state, column 1 the item's name found by the row's ID, and column 2
// the area. An ID without a target gives an empty name. The edit role returns the same text as the
// display role, so an editor opens with what the cell shows.
QVariant AreaTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || static_cast<size_t>(index.row()) >= rows_.size()) return {};
    const Row& r = rows_[static_cast<size_t>(index.row())];
    if (role == Qt::CheckStateRole && index.column() == 0) return r.shown ? Qt::Checked : Qt::Unchecked;
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    switch (index.column()) {
        case 1:
            for (const AreaRowTarget& t : AreaRowTargets())
                if (t.id == r.id) return OptionQ(t.item);
            return {};
        case 2:
            return OptionQ(OptionNumberText(r.area));
        default:
            return {};
    }
}

QVariant AreaTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    static const std::array<const char*, 3> kCaptions{"表示", "項目", "面積（㎡）"};
    return section >= 0 && section < 3 ? QString::fromUtf8(kCaptions[static_cast<size_t>(section)])
                                       : QVariant();
}

// Only the area column can be edited, in line with what setData accepts.
Qt::ItemFlags AreaTableModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.column() == 2) f |= Qt::ItemIsEditable;
    return f;
}

// Changes an area in the database first and in rows_ after that, so a refused or failed edit
// leaves the grid showing the stored value. An invalid index has column -1 and is turned away by
// the column test.
bool AreaTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || index.column() != 2 || static_cast<size_t>(index.row()) >= rows_.size())
        return false;
    const std::optional<double> v = summary::ParseStandardNumber(value.toString().trimmed().toStdString());
    if (!v) {
        prompt_.Message(kNotANumber, platform::PromptIcon::Error);
        return false;
    }
    Row& r = rows_[static_cast<size_t>(index.row())];
    // This goes straight to the table and does not wait for the "設定" button.
    if (platform::Status s = db_.Exec("UPDATE 面積表 SET 面積 = ?1 WHERE ID = ?2", {*v, r.id}); !s) {
        prompt_.Message(s.error().message, platform::PromptIcon::Error);
        return false;
    }
    r.area = *v;
    emit dataChanged(index, index);
    return true;
}

CADOptionForm::CADOptionForm(QWidget* owner, model::Plan& plan, platform::SettingsStore& settings,
                             FigureDisplaySettings& figures, const std::filesystem::path& engineDbPath,
                             platform::Prompt& prompt, OptionServices services)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      plan_(plan),
      settings_(settings),
      figures_(figures),
      engineDbPath_(engineDbPath),
      prompt_(prompt),
      services_(std::move(services)) {
    setObjectName("CADOptionForm");
    setWindowTitle(QString::fromUtf8("ｵﾌﾟｼｮﾝ"));
    setModal(true);
    setFixedSize(420, 330);

    // Read before any control is filled; the values are also needed at the end, when
    // WriteOptionSettings gets them together with the new ones.
    opening_ = ReadOptionSettings(settings_, figures_);

    tabStrip1_ = new QTabWidget(this);
    tabStrip1_->setObjectName("TabStrip1");
    tabStrip1_->setGeometry(8, 8, 404, 274);
    auto* heimen = new QWidget;
    auto* menseki = new QWidget;
    auto* yousi = new QWidget;
    BuildHeimenPage(heimen);
    BuildMensekiPage(menseki);
    BuildYousiPage(yousi);
    tabStrip1_->clear();
    tabStrip1_->addTab(heimen, QString::fromUtf8("平面図"));
    tabStrip1_->addTab(menseki, QString::fromUtf8("面積表"));
    tabStrip1_->addTab(yousi, QString::fromUtf8("会社情報"));

    for (int i = 0; i < 2; ++i) {
        ssCommand1_[static_cast<size_t>(i)] =
            new QPushButton(QString::fromUtf8(i == 0 ? "設定" : "ｷｬﾝｾﾙ"), this);
        ssCommand1_[static_cast<size_t>(i)]->setObjectName(QStringLiteral("SSCommand1(%1)").arg(i));
        ssCommand1_[static_cast<size_t>(i)]->setGeometry(i == 0 ? 220 : 320, 292, 90, 28);
        connect(ssCommand1_[static_cast<size_t>(i)], &QPushButton::clicked, this,
                [this, i] { SSCommand1Click(i); });
    }
    ssCommand1_[0]->setDefault(false);
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter in a text box
    // would then press one of them and close the dialog.
    ssCommand1_[0]->setAutoDefault(false);
    ssCommand1_[1]->setAutoDefault(false);

    // The controls no page shows keep their values here.
    ssCheck1_ = OptionCheck(this, "SSCheck1", "屋根の線を表示する");
    ssCheck2_ = OptionCheck(this, "SSCheck2", "階数表示");
    ssCheck3_ = OptionCheck(this, "SSCheck3", "方向表示");
    ssCheck7_ = OptionCheck(this, "SSCheck7", "柱を表示する");
    check1_ = OptionCheck(this, "Check1", "用紙枠が存在すれば使用する");
    check2_ = OptionCheck(this, "Check2", "グリッド表示");
    check3_ = OptionCheck(this, "Check3", "外構を表示する");
    // These two mirror the floor choice: FloorOptionClick sets them, and SSCommand1Click reads
    // them instead of the radio buttons.
    ssCheck5_[2] = OptionCheck(this, "SSCheck5(2)", "床を白黒にする");
    ssCheck5_[3] = OptionCheck(this, "SSCheck5(3)", "床テクスチャ");
    auto* houi = new QGroupBox(QString::fromUtf8("方位"), this);
    houi->setObjectName("Frame方位");
    for (int k = 0; k < 4; ++k) {
        ssRibbon1_[static_cast<size_t>(k)] = new QRadioButton(houi);
        ssRibbon1_[static_cast<size_t>(k)]->setObjectName(QStringLiteral("SSRibbon1(%1)").arg(k));
        connect(ssRibbon1_[static_cast<size_t>(k)], &QRadioButton::toggled, this, [this, k](bool on) {
            if (on) DirectionClick(k);
        });
    }
    // Children of the dialog would appear with it, on top of the tabs, if they were not hidden
    // explicitly.
    for (QWidget* hidden :
         std::initializer_list<QWidget*>{ssCheck1_, ssCheck2_, ssCheck3_, ssCheck7_, check1_, check2_,
                                         check3_, ssCheck5_[2], ssCheck5_[3], houi})
        hidden->hide();

    // Needs the pages to exist, as it fills the grid and the company boxes or disables their tabs.
    OpenDatabase();
    text2_->setText(QString::fromStdString(opening_.TuboPara));
    OptionTick(check3_, opening_.DispGaikou3D);
    // The starting state that IsRitumenModified compares with, so it has to be taken right after
    // the box is filled.
    gaikouAtOpening_ = check3_->isChecked();
    check1_->setEnabled(false);
    SetupControls();

    const QRect screen =
        QApplication::primaryScreen() != nullptr ? QApplication::primaryScreen()->geometry() : QRect();
    move(screen.center() - rect().center());
}

CADOptionForm::~CADOptionForm() = default;

void CADOptionForm::BuildHeimenPage(QWidget* page) {
    auto* frame = new QGroupBox(QString::fromUtf8("描画設定"), page);
    frame->setObjectName("Frame描画設定");
    frame->setGeometry(12, 10, 372, 130);
    static const std::array<const char*, 3> kOptions{"床リアル", "床カラー", "床白黒"};
    for (int i = 0; i < 3; ++i) {
        auto* o = new QRadioButton(QString::fromUtf8(kOptions[static_cast<size_t>(i)]), frame);
        o->setObjectName(QStringLiteral("ssopMadori(%1)").arg(i));
        o->setGeometry(16 + i * 112, 26, 104, 24);
        ssopMadori_[static_cast<size_t>(i)] = o;
        // The handler uses ssCheck5_[2] and ssCheck5_[3], which the constructor makes only after
        // this page. No button may therefore be checked here; SetupControls does it once they
        // exist.
        connect(o, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) FloorOptionClick(i);
        });
    }
    ssCheck5_[0] = OptionCheck(frame, "SSCheck5(0)", "床の模様");
    ssCheck5_[0]->setGeometry(16, 62, 160, 24);
    ssCheck5_[1] = OptionCheck(frame, "SSCheck5(1)", "畳");
    ssCheck5_[1]->setGeometry(16, 94, 160, 24);
    ssCheck4_ = OptionCheck(page, "SSCheck4", "寸法線を表示する");
    ssCheck4_->setGeometry(16, 156, 300, 24);
    ssCheck6_ = OptionCheck(page, "SSCheck6", "通り芯を表示する");
    ssCheck6_->setGeometry(16, 188, 300, 24);
}

void CADOptionForm::BuildMensekiPage(QWidget* page) {
    tdbGrid1_ = new QTableView(page);
    tdbGrid1_->setObjectName("TDBGrid1");
    tdbGrid1_->setGeometry(8, 8, 380, 186);
    tdbGrid1_->verticalHeader()->setDefaultSectionSize(20);
    ssCommand2_ = new QPushButton(QString::fromUtf8("面積を計算する"), page);
    ssCommand2_->setObjectName("SSCommand2");
    ssCommand2_->setAutoDefault(false);
    ssCommand2_->setGeometry(8, 204, 130, 28);
    connect(ssCommand2_, &QPushButton::clicked, this, [this] { SSCommand2Click(); });
    auto* before = new QLabel(QString::fromUtf8("一坪 を"), page);
    before->setGeometry(160, 208, 56, 20);
    text2_ = new QLineEdit(page);
    text2_->setObjectName("Text2");
    text2_->setGeometry(216, 206, 80, 24);
    // Lets eventFilter judge each key before the edit box receives it.
    text2_->installEventFilter(this);
    auto* after = new QLabel(QString::fromUtf8("㎡ とする"), page);
    after->setGeometry(302, 208, 80, 20);
}

void CADOptionForm::BuildYousiPage(QWidget* page) {
    for (size_t k = 0; k < text1_.size(); ++k) {
        auto* label = new QLabel(QString::fromUtf8(kCompanyBoxes[k].label), page);
        label->setGeometry(16, 14 + static_cast<int>(k) * 36, 60, 24);
        auto* box = new QLineEdit(page);
        box->setObjectName(QStringLiteral("Text1(%1)").arg(k));
        box->setMaxLength(kCompanyMaxLength[k]);
        box->setGeometry(80, 12 + static_cast<int>(k) * 36, 300, 26);
        text1_[k] = box;
    }
}

// Connects the area grid and the company boxes to the database. A failed open disables both tabs,
// while a failed read disables only the tab concerned. db_ and company_ stay empty when their step
// failed, and the later methods test them before use.
void CADOptionForm::OpenDatabase() {
    auto opened = summary::OpenEngineConnection(engineDbPath_);
    if (!opened) {
        // Reported once; the pages that need it stay out of reach.
        prompt_.Message(opened.error().message, platform::PromptIcon::Error);
        tabStrip1_->widget(1)->setEnabled(false);
        tabStrip1_->widget(2)->setEnabled(false);
        return;
    }
    db_.emplace(std::move(opened.value()));
    areaModel_ = new AreaTableModel(*db_, prompt_, this);
    tdbGrid1_->setModel(areaModel_);
    // The column with the check state is not shown, which leaves the item and its area.
    tdbGrid1_->setColumnHidden(0, true);
    tdbGrid1_->setColumnWidth(1, 150);
    tdbGrid1_->horizontalHeader()->setStretchLastSection(true);
    if (platform::Status s = areaModel_->Requery(); !s) {
        prompt_.Message(s.error().message, platform::PromptIcon::Error);
        tabStrip1_->widget(1)->setEnabled(false);
    }
    auto company = OpenCompanyRecord(*db_);
    if (!company) {
        prompt_.Message(company.error().message, platform::PromptIcon::Error);
        tabStrip1_->widget(2)->setEnabled(false);
        return;
    }
    company_ = company.value();
    for (size_t k = 0; k < text1_.size(); ++k)
        text1_[k]->setText(QString::fromStdString(company_->fields[k]));
}

// Tabs are counted from 1 here: 1 opens the first page and 3 the last. Numbers outside that range
// are ignored.
void CADOptionForm::SetCurrentTab(int16_t n) {
    if (n >= 1 && n <= tabStrip1_->count()) tabStrip1_->setCurrentIndex(n - 1);
}

bool CADOptionForm::IsRitumenModified() const {
    return check3_->isChecked() != gaikouAtOpening_;
}

bool CADOptionForm::GetGaikou3D() const {
    return check3_->isChecked();
}

// Copies the figure settings and the plan's north angle into the controls; SSCommand1Click makes
// the way back.
void CADOptionForm::SetupControls() {
    const FigureDisplaySettings& f = figures_;
    OptionTick(ssCheck2_, f.FigDispHeimen);
    OptionTick(ssCheck1_, f.FigYanesen);
    OptionTick(ssCheck4_, f.FigDispSunpou);
    OptionTick(ssCheck6_, f.FigDispToorisin);
    OptionTick(ssCheck5_[0], f.FigDispYukamoyou);
    OptionTick(ssCheck5_[1], f.FigDispTatami);
    OptionTick(ssCheck7_, f.FigDispHasira);
    const int16_t option = FloorOption(f);
    ssopMadori_[static_cast<size_t>(option)]->setChecked(true);
    // Set directly as well, because toggled is not emitted, and FloorOptionClick does not run,
    // when the radio button was already checked.
    ssCheck5_[3]->setChecked(option == 0);
    ssCheck5_[2]->setChecked(option == 2);
    OptionTick(ssCheck3_, f.FigDispRitumen);
    SetDir(plan_.wide.NorthAngle);
    OptionTick(check1_, f.FigYoushiwaku);
    OptionTick(check2_, f.FigYoushiGrid);
}

// Choice 0 ticks only the texture box and choice 2 only the black-and-white box; choice 1 clears
// both.
void CADOptionForm::FloorOptionClick(int i) {
    ssCheck5_[2]->setChecked(i == 2);
    ssCheck5_[3]->setChecked(i == 0);
}

// The buttons stand for 0, 90, 180 and 270 degrees.
void CADOptionForm::DirectionClick(int k) {
    dir_ = static_cast<float>(k * 90);
}

// Keeps the exact angle and only marks the nearest button; an angle without a button leaves the
// buttons as they are.
void CADOptionForm::SetDir(float angle) {
    dir_ = angle;
    const int k = OptionDirectionButton(angle);
    if (k >= 0) {
        // Without the blocker the button would call DirectionClick and round the angle: 100 would
        // turn into 90, and SSCommand1Click would then write a direction nobody chose to the plan.
        const QSignalBlocker quiet(ssRibbon1_[static_cast<size_t>(k)]);
        ssRibbon1_[static_cast<size_t>(k)]->setChecked(true);
    }
}

// On is -1 here, unlike the 1 that OptionState gives the other flags.
int16_t CADOptionForm::GetGridDisp() const {
    return check2_->isChecked() ? -1 : 0;
}

void CADOptionForm::ModifySekkeigaiyouMenseki() {
    if (!db_) return;
    // The qualifier is needed: inside the class the bare name finds this method and not the
    // function of the namespace.
    if (platform::Status s = sheet::ModifySekkeigaiyouMenseki(*db_, plan_); !s)
        prompt_.Message(s.error().message, platform::PromptIcon::Error);
}

// Recalculates the areas, puts them into the plan's texts, lets the service write the table if
// there is one, and reads the grid again. A set db_ implies a set areaModel_, so the model needs
// no test of its own.
void CADOptionForm::SSCommand2Click() {
    if (!db_ || !services_.calcMensekiList) return;
    auto items = services_.calcMensekiList();
    if (!items) {
        prompt_.Message(items.error().message, platform::PromptIcon::Error);
        return;
    }
    SetAreaTexts(plan_.BukkenData, items.value(),
                 services_.shikichiMenseki ? services_.shikichiMenseki() : 0.0);
    if (services_.writeMensekiTable) {
        // The plan already has its new texts at this point; a failed write skips only the refresh
        // of the grid.
        if (platform::Status s = services_.writeMensekiTable(*db_); !s) {
            prompt_.Message(s.error().message, platform::PromptIcon::Error);
            return;
        }
    }
    if (platform::Status s = areaModel_->Requery(); !s)
        prompt_.Message(s.error().message, platform::PromptIcon::Error);
    // An empty table has no cell to select. Otherwise the area cell of the first row ends up
    // current.
    if (areaModel_->rowCount() > 0) {
        tdbGrid1_->setCurrentIndex(areaModel_->index(areaModel_->rowCount() - 1, 2));
        tdbGrid1_->setCurrentIndex(areaModel_->index(0, 2));
    }
}

// Closes the dialog and, once accepted, stores everything. Errors are reported one by one and do
// not stop the steps after them, so a failed company record does not keep the options from being
// saved.
void CADOptionForm::SSCommand1Click(int index) {
    // Hiding ends the loop ShowModal runs, but control returns there only after this handler is
    // done, so the caller finds all values stored. No result code is set; accepted_ holds the
    // answer.
    hide();
    if (index == 0) accepted_ = true;
    if (!accepted_) return;
    // company_ is empty when the record could not be read, and then nothing is written over it.
    if (db_ && company_) {
        for (size_t k = 0; k < text1_.size(); ++k) company_->fields[k] = text1_[k]->text().toStdString();
        if (platform::Status s = CommitCompanyRecord(*db_, *company_); !s)
            prompt_.Message(s.error().message, platform::PromptIcon::Error);
    }
    ModifySekkeigaiyouMenseki();
    FigureDisplaySettings& f = figures_;
    f.FigDispHeimen = OptionState(ssCheck2_);
    f.FigYanesen = OptionState(ssCheck1_);
    f.FigDispSunpou = OptionState(ssCheck4_);
    f.FigDispToorisin = OptionState(ssCheck6_);
    f.FigDispRitumen = OptionState(ssCheck3_);
    // The paper frame keeps the value read: its box is never shown, so nothing switched it.
    f.FigYoushiGrid = GetGridDisp();
    f.FigDispYukamoyou = OptionState(ssCheck5_[0]);
    f.FigDispTatami = OptionState(ssCheck5_[1]);
    f.FigYokaWhite = OptionState(ssCheck5_[2]);
    f.FigDispHasira = OptionState(ssCheck7_);
    f.FigDispTexture = OptionState(ssCheck5_[3]);
    // An exact comparison works because SetDir keeps the plan's angle unrounded, so the two are
    // equal as long as no direction was set since.
    if (dir_ != plan_.wide.NorthAngle) {
        dirModified_ = true;
        plan_.wide.NorthAngle = dir_;
    } else {
        dirModified_ = false;
    }
    if (platform::Status s =
            WriteOptionSettings(settings_, f, opening_, text2_->text().toStdString(), check3_->isChecked());
        !s)
        prompt_.Message(s.error().message, platform::PromptIcon::Error);
}

// Filters typing in the box for the size of one tsubo; returning true swallows the key.
bool CADOptionForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == text2_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Enter is dropped here so that it does not travel on to the dialog.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) return true;
        const QString text = key->text();
        // Keys without text, such as the arrows, go through unjudged.
        if (text.isEmpty()) return false;
        // TuboKey gets the text as it is before the key takes effect, plus the key's first code
        // point.
        const KeyVerdict v = TuboKey(text2_->text().toStdString(), text.toUcs4().value(0));
        if (v.beep) prompt_.Beep();
        return !v.passes;
    }
    return QDialog::eventFilter(watched, event);
}

void CADOptionForm::closeEvent(QCloseEvent* event) {
    // Without a control box the only close is the system's: it counts as "ｷｬﾝｾﾙ".
    SSCommand1Click(1);
    event->accept();
}

// Returns once SSCommand1Click has hidden the dialog.
void CADOptionForm::ShowModal() {
    exec();
}

}  // namespace sheet
