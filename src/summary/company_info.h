#pragma once
// The user's company as the title blocks show it: one field of the row of 会社情報 whose Mark is 1,
// or one of the plan's property texts or today's date.
#include <cstdint>
#include <filesystem>
#include <string>

#include "model/property_record.h"
#include "platform/result.h"

namespace summary {

// Fields: 0 会社名, 1 会社所在地1, 2 会社所在地2, 3 "TEL " TEL番号 " / " "FAX " FAX番号 (each half
// empty without its number), 4 TEL番号, 5 FAX番号, 6 and 7 the project name and building site of
// the plan, 8 today's date, 9 郵便番号, 10 "〒" 郵便番号 (empty without one); an empty field, a
// missing row or any other number gives "". The database is opened for the call and closed after;
// a missing database or table is an error.
platform::Result<std::string> GetCompanyInfo(const std::filesystem::path& engineDbPath,
                                             const model::BukkenRecord& bukken, int16_t field);

}  // namespace summary
