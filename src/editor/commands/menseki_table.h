#pragma once
// The summary areas copied into the area table (面積表) of the engine database, where the sheets'
// area tables read them.
#include <string>
#include <string_view>

#include "model/plan.h"
#include "platform/result.h"
#include "platform/sqlite_db.h"

namespace editor {

// ASCII in place of the full-width characters U+FF01-U+FF5E (an area typed with full-width digits).
std::string ToHalfWidth(std::string_view text);

// Rows 1-10: the site, floor 1-3, total floor, building, veranda and atrium texts of the design summary
// (half-width, "0.00" when empty) and area texts 1 and 0 of the area calculation; DispFlag tells
// whether the area is not 0. A missing row is passed over; a text that holds no number stores 0.
platform::Status WriteMensekiTable(const model::Plan& plan, platform::SqliteDb& db);

}  // namespace editor
