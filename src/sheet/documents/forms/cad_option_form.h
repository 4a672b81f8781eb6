#pragma once
// The sheet window's options dialog "ｵﾌﾟｼｮﾝ": the plan figures' drawing switches, the area table
// 面積表 of the engine database with its computation from the plan, and the company record that title
// blocks print. Made for one use: the caller shows it modally, reads the results once it has hidden
// itself, and drops it.
#include <QAbstractTableModel>
#include <QDialog>
#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/plan.h"
#include "platform/prompt.h"
#include "platform/result.h"
#include "platform/settings_store.h"
#include "platform/sqlite_db.h"
#include "sheet/documents/sheet_options.h"
#include "summary/quantity_state.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;
class QWidget;

namespace sheet {

// What "面積を計算する" asks of the layers above; each unset: nothing is computed or written.
struct OptionServices {
    // CalcMensekiList over the plan: the area items it made.
    std::function<platform::Result<summary::AreaItemTable>()> calcMensekiList;
    // The site plan's site area in m² (0 without a site).
    std::function<double()> shikichiMenseki;
    // WriteMensekiTable: rows 1-10 of 面積表 from the design-summary and area texts.
    std::function<platform::Status(platform::SqliteDb& db)> writeMensekiTable;
};

// The rows of 面積表 in ID order, the area editable; every accepted edit is stored at once.
class AreaTableModel final : public QAbstractTableModel {
    Q_OBJECT

  public:
    AreaTableModel(platform::SqliteDb& db, platform::Prompt& prompt, QObject* parent = nullptr);
    platform::Status Requery();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

  private:
    struct Row {
        int16_t id = 0;
        double area = 0;
        bool shown = false;
    };
    platform::SqliteDb& db_;
    platform::Prompt& prompt_;
    std::vector<Row> rows_;
};

class CADOptionForm final : public QDialog {
    Q_OBJECT

  public:
    // figures: the run's figure display settings; northAngle: the plan's north direction; both are
    // changed on accept.
    CADOptionForm(QWidget* owner, model::Plan& plan, platform::SettingsStore& settings,
                  FigureDisplaySettings& figures, const std::filesystem::path& engineDbPath,
                  platform::Prompt& prompt, OptionServices services = {});
    ~CADOptionForm() override;

    void SetCurrentTab(int16_t n);
    bool GetOK() const { return accepted_; }
    bool IsRitumenModified() const;
    bool GetGaikou3D() const;
    void SetupControls();
    void ModifySekkeigaiyouMenseki();
    int16_t GetGridDisp() const;
    void SetDir(float angle);
    bool IsDirModified() const { return dirModified_; }
    // Shown modally until "設定" or "ｷｬﾝｾﾙ" hides it.
    void ShowModal();

    // "面積を計算する".
    void SSCommand2Click();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildHeimenPage(QWidget* page);
    void BuildMensekiPage(QWidget* page);
    void BuildYousiPage(QWidget* page);
    void OpenDatabase();
    void FloorOptionClick(int i);
    void DirectionClick(int k);
    // "設定" (0) or "ｷｬﾝｾﾙ" (1).
    void SSCommand1Click(int index);

    model::Plan& plan_;
    platform::SettingsStore& settings_;
    FigureDisplaySettings& figures_;
    std::filesystem::path engineDbPath_;
    platform::Prompt& prompt_;
    OptionServices services_;

    bool accepted_ = false;
    float dir_ = 0;
    bool dirModified_ = false;
    bool gaikouAtOpening_ = false;
    OptionOpening opening_;
    std::optional<platform::SqliteDb> db_;
    std::optional<CompanyRecord> company_;

    QTabWidget* tabStrip1_ = nullptr;
    std::array<QRadioButton*, 3> ssopMadori_{};
    std::array<QCheckBox*, 4> ssCheck5_{};
    QCheckBox* ssCheck1_ = nullptr;
    QCheckBox* ssCheck2_ = nullptr;
    QCheckBox* ssCheck3_ = nullptr;
    QCheckBox* ssCheck4_ = nullptr;
    QCheckBox* ssCheck6_ = nullptr;
    QCheckBox* ssCheck7_ = nullptr;
    QCheckBox* check1_ = nullptr;
    QCheckBox* check2_ = nullptr;
    QCheckBox* check3_ = nullptr;
    std::array<QRadioButton*, 4> ssRibbon1_{};
    QTableView* tdbGrid1_ = nullptr;
    AreaTableModel* areaModel_ = nullptr;
    QPushButton* ssCommand2_ = nullptr;
    QLineEdit* text2_ = nullptr;
    std::array<QLineEdit*, 6> text1_{};
    std::array<QPushButton*, 2> ssCommand1_{};
};

}  // namespace sheet
