#pragma once
// A sheet-row store that records what the plan model asks of it, one text per call.
#include <string>
#include <vector>

#include "model/sheet_row_store.h"

namespace model_test {

class RecordingSheetRows : public model::SheetRowStore {
  public:
    void CopySheetRows(model::SheetRowKind kind, int16_t from, int16_t to) override {
        calls.push_back("copy " + std::to_string(static_cast<int>(kind)) + " " + std::to_string(from) + ">" +
                        std::to_string(to));
    }
    void DeleteSheetRows(model::SheetRowKind kind, int16_t sheetNo) override {
        calls.push_back("delete " + std::to_string(static_cast<int>(kind)) + " " + std::to_string(sheetNo));
    }
    std::vector<int16_t> GetSheetNumbersOfKind(int16_t) override { return {}; }

    std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

}  // namespace model_test
