/*
 * Picks one title block text by its field number. ReadCompanyRow opens the engine database, copies
 * six columns into an array and closes the database on return; GetCompanyInfo then selects from
 * that array, the plan's texts or the clock. The row is read first whatever the field, so even
 * today's date comes back as an error when the database cannot be read.
 */
#include "summary/company_info.h"

#include <QDate>
#include <QLocale>
#include <array>

#include "summary/db_field_helpers.h"
#include "summary/engine_db.h"

namespace summary {
namespace {

// Must keep the order of the SELECT in ReadCompanyRow, whose loop uses one number both as column
// and as slot. kColumns, being last, sizes the array and ends the loop.
enum Column { kName, kPostalCode, kAddress1, kAddress2, kTel, kFax, kColumns };

using CompanyRow = std::array<std::string, kColumns>;

platform::Result<CompanyRow> ReadCompanyRow(const std::filesystem::path& engineDbPath) {
    platform::Result<platform::SqliteDb> db = OpenEngineConnection(engineDbPath);
    if (!db) return db.error();
    platform::Result<platform::SqliteStatement> query = db.value().Prepare(
        "SELECT 会社名, 郵便番号, 会社所在地1, 会社所在地2, TEL番号, FAX番号 FROM 会社情報 "
        "WHERE Mark = ?1 ORDER BY rowid LIMIT 1");
    if (!query) return query.error();
    query.value().Bind(1, platform::DbValue(int32_t{1}));
    platform::Result<bool> row = query.value().Step();
    if (!row) return row.error();
    CompanyRow fields;
    // Six empty strings, a success and not an error.
    if (!row.value()) return fields;
    for (int c = 0; c < kColumns; ++c) fields[static_cast<size_t>(c)] = FieldToText(query.value().Column(c));
    return fields;
}

std::string Labelled(const char* label, const std::string& value) {
    return value.empty() ? std::string() : label + value;
}

}  // namespace

platform::Result<std::string> GetCompanyInfo(const std::filesystem::path& engineDbPath,
                                             const model::BukkenRecord& bukken, int16_t field) {
    platform::Result<CompanyRow> read = ReadCompanyRow(engineDbPath);
    if (!read) return read.error();
    const CompanyRow& row = read.value();
    switch (field) {
        case 0:
            return row[kName];
        case 1:
            return row[kAddress1];
        case 2:
            return row[kAddress2];
        case 3:
            // The slash stays even when both numbers are missing.
            return Labelled("TEL ", row[kTel]) + " / " + Labelled("FAX ", row[kFax]);
        case 4:
            return row[kTel];
        case 5:
            return row[kFax];
        case 6:
            return bukken.Texts[0];
        case 7:
            return bukken.Texts[1];
        case 8:
            // Follows the system locale, so the same day can read differently on another machine.
            return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
        case 9:
            return row[kPostalCode];
        case 10:
            return Labelled("〒", row[kPostalCode]);
        default:
            return std::string();
    }
}

}  // namespace summary
