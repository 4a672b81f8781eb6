#pragma once
// A sheet-row store that records what the plan model asks of it, one text per call.
#include <string>
#include <vector>

#include "model/sheet_row_store.h"

namespace model_test {

class RecordingSheetRows : public model::SheetRowStore {
  public:
    platform::Status CopySheetRows(model::SheetRowKind kind, int16_t from, int16_t to) override {
        calls.push_back("copy " + std::to_string(static_cast<int>(kind)) + " " + std::to_string(from) + ">" +
                        std::to_string(to));
        return Outcome();
    }
    platform::Status DeleteSheetRows(model::SheetRowKind kind, int16_t sheetNo) override {
        calls.push_back("delete " + std::to_string(static_cast<int>(kind)) + " " + std::to_string(sheetNo));
        return Outcome();
    }
    platform::Result<std::vector<int16_t>> GetSheetNumbersOfKind(int16_t) override {
        return std::vector<int16_t>{};
    }

    std::vector<std::string> calls;
    // Set: every copy and delete fails with this reason, after it is recorded.
    std::string failWith;

  private:
    platform::Status Outcome() const {
        if (failWith.empty()) return {};
        return platform::Error(failWith);
    }
};

using Calls = std::vector<std::string>;

}  // namespace model_test
