#pragma once
// frmroomroster, "部屋分類設定": the room categories on tab 分類リスト, and the rooms of each category
// on tab 分類属性. Every edit goes to the database at once; Cancel after a change puts both tables
// back as they were at start.
#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QWindow>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/prompt.h"
#include "roomroster/category_edits.h"
#include "roomroster/roster_session.h"

namespace roomroster {

class frmroomroster : public QDialog {
    Q_OBJECT

  public:
    // The start-up: settings, database, backups. A failure is reported and gives no dialog.
    static std::unique_ptr<frmroomroster> Create(const std::filesystem::path& programFolder,
                                                 platform::Prompt& prompt);
    ~frmroomroster() override;

    void LoadCategoryList();
    void AddCategory();
    void mfnEditBunrui();
    void MoveCategory(MoveDirection direction);
    void DeleteCategories();
    void RefreshCategoryTabs();
    void ShowCategoryRooms(const QString& tabKey);
    void AssignRoomsToCategory();
    void mfncancelHeyaList();
    void MoveCategoryRoom(MoveDirection direction);

    bool Changed() const { return session_ && session_->Changed(); }
    bool Cancelled() const { return cancelled_; }
    // The owner window the settings named, where the window system has one; null elsewhere.
    QWindow* Owner() const { return owner_; }
    platform::SqliteDb& db() { return session_->db(); }
    const RosterSettings& Settings() const { return settings_; }

    QTabWidget* SSTab1() { return tabs_; }
    QListWidget* List1() { return list1_; }
    QListWidget* List2() { return list2_; }
    QTabBar* TabStrip1() { return tabStrip_; }
    QPushButton* Command1(int index) { return index == 1 ? ok_ : cancel_; }
    QPushButton* Command2(int index) { return command2_[index]; }
    QPushButton* Command3(int index) { return command3_[index]; }

  public Q_SLOTS:
    void done(int result) override;

  private:
    frmroomroster(RosterSession session, platform::Prompt& prompt);
    QWidget* MakeCategoryTab();
    QWidget* MakeMemberTab();
    // The name the user types, asked again while it is taken or too long; "" when given up.
    std::string AskCategoryName(std::string_view text, std::string_view title, std::string proposal,
                                const QString& unchanged);
    int32_t CurrentCategory(bool& exists) const;
    // The current entry of a list, alone selected when several were; null when none.
    QListWidgetItem* CurrentEntry(QListWidget& list);
    void SwapWithNeighbour(QListWidget& list, int index, int neighbour);
    void Report(const platform::Status& status);
    void AttachOwner();

    std::optional<RosterSession> session_;
    RosterSettings settings_;
    platform::Prompt& prompt_;
    bool cancelled_ = true;
    bool finished_ = false;
    bool refreshing_ = false;
    int lastTab_ = 0;
    QWindow* owner_ = nullptr;
    QTabWidget* tabs_;
    QListWidget* list1_;
    QListWidget* list2_;
    QTabBar* tabStrip_;
    QPushButton* ok_;
    QPushButton* cancel_;
    QPushButton* command2_[5];
    QPushButton* command3_[4];
};

}  // namespace roomroster
