#pragma once
// The work copy of the fitting kind catalogue: the fitting attribute dialog edits Temp建具リスト in the
// engine database and writes it back whole; dropping it discards the edits.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/result.h"
#include "platform/sqlite_db.h"

namespace fittings {

// A row of the work copy as the dialog shows it.
struct TateguListRow {
    int64_t rowId = 0;
    int32_t id = 0;     // 建具種別ID
    std::string name;   // 建具種別
    std::string image;  // 画像, "" for Null
};

class TateguWorkList {
  public:
    // Opens a connection of its own and makes the work copy: a copy left behind is emptied and
    // refilled, else one is made with the columns of 建具リスト.
    static platform::Result<std::unique_ptr<TateguWorkList>> Open(const std::filesystem::path& engineDbPath);

    // The rows in display order.
    platform::Result<std::vector<TateguListRow>> Rows();
    platform::Status SetImage(int64_t rowId, const std::string& image);
    // Replaces every row of 建具リスト by the work copy's, in one transaction: on a failure the
    // catalogue stays as it was.
    platform::Status CommitTempList();

  private:
    explicit TateguWorkList(platform::SqliteDb db) : db_(std::move(db)) {}
    platform::Status MakeTempList();

    platform::SqliteDb db_;
};

// Drops the work copy when it is there, on a connection of its own.
platform::Status DropTateguWorkList(const std::filesystem::path& engineDbPath);

}  // namespace fittings
