/*
 * Turns the area texts of the plan into numbers and writes them to the area table in one
 * transaction. Each entry of kAreaRows ties a table ID to a text and its source; RowText fetches
 * that text, narrowing the summary ones, and the parsed value goes into the row.
 */
#include "editor/commands/menseki_table.h"

#include <optional>

#include "summary/formula_text.h"

namespace editor {
namespace {

enum class AreaSource { Summary, AreaText };

struct AreaRow {
    int16_t id;
    AreaSource source;
    int index;  // of BukkenData.Texts or AreaValueStrings
};

// The order of the summary texts is not that of the IDs: ID 2 reads text 8, while ID 5 reads text
// 7.
constexpr AreaRow kAreaRows[] = {
    {1, AreaSource::Summary, 5},   {2, AreaSource::Summary, 8},  {3, AreaSource::Summary, 9},
    {4, AreaSource::Summary, 10},  {5, AreaSource::Summary, 7},  {6, AreaSource::Summary, 6},
    {7, AreaSource::Summary, 14},  {8, AreaSource::Summary, 13}, {9, AreaSource::AreaText, 1},
    {10, AreaSource::AreaText, 0},
};

std::string RowText(const model::Plan& plan, const AreaRow& row) {
    switch (row.source) {
        case AreaSource::Summary: {
            const std::string text = ToHalfWidth(plan.BukkenData.Texts[static_cast<size_t>(row.index)]);
            return text.empty() ? "0.00" : text;
        }
        case AreaSource::AreaText:
            return plan.wide.AreaValueStrings[static_cast<size_t>(row.index)];
    }
    return {};
}

}  // namespace

std::string ToHalfWidth(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // U+FF01-U+FF5E are EF BC 81-BF and EF BD 80-9E in UTF-8.
        const auto b = [&](size_t k) { return static_cast<unsigned char>(text[i + k]); };
        if (i + 2 < text.size() && b(0) == 0xEF && (b(1) == 0xBC || b(1) == 0xBD)) {
            // The low two bits of the second byte choose the block of 64 and the third byte the
            // place in it: EF BC 95 gives 0xFF15, which becomes 0x35, the digit 5. The range test
            // then drops neighbours such as U+FF00.
            const unsigned code = 0xFF00u + ((b(1) & 0x03u) << 6) + (b(2) & 0x3Fu);
            if (code >= 0xFF01 && code <= 0xFF5E) {
                out.push_back(static_cast<char>(code - 0xFF01 + 0x21));
                i += 2;
                continue;
            }
        }
        out.push_back(text[i]);
    }
    return out;
}

platform::Status WriteMensekiTable(const model::Plan& plan, platform::SqliteDb& db) {
    platform::Result<platform::SqliteTransaction> transaction = platform::SqliteTransaction::Begin(db);
    if (!transaction) return transaction.error();
    for (const AreaRow& row : kAreaRows) {
        const std::optional<double> value = summary::ParseStandardNumber(RowText(plan, row));
        const double area = value.value_or(0.0);
        // The flag is judged in float, so an area too small for a float counts as 0 though the
        // double is stored.
        const int16_t shown = static_cast<float>(area) != 0.0f ? 1 : 0;
        const platform::Status s =
            db.Exec("UPDATE 面積表 SET 面積 = ?1, DispFlag = ?2 WHERE ID = ?3", {area, shown, row.id});
        // The first failing row ends the run before Commit is reached.
        if (!s.ok()) return s;
    }
    return transaction.value().Commit();
}

}  // namespace editor
