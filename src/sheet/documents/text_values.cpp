/*
 * Builds and takes apart the short codes written into sheet texts, and reads stock values from an
 * SQLite database. A selectable text starts with a three-character mark, followed by a key, a
 * semicolon and the remaining text. Values takes a key as the name of a table and returns that
 * table's entries in row order. Failures in opening, preparing or stepping come back as error
 * results.
 */
#include "sheet/documents/text_values.h"

#include <system_error>
#include <utility>

#include "sheet/documents/text_dialog.h"

namespace sheet {

std::filesystem::path TextValueDatabasePath(const std::filesystem::path& programFolder) {
    return programFolder / "印刷テンプレート" / "初期値.mdb";
}

std::string TextCodeInsertion(std::string_view entry, int16_t itemNumber) {
    if (itemNumber < 0) return "??s" + std::string(entry) + ";";
    return "??c" + std::to_string(itemNumber) + ";";
}

// A single CR anywhere counts as a sign that the text is already converted, and it is returned
// unchanged.
std::string WithCrLf(std::string_view value) {
    if (value.find('\n') == std::string_view::npos || value.find('\r') != std::string_view::npos)
        return std::string(value);
    std::string out;
    out.reserve(value.size() + 8);
    for (char c : value) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

std::string MenteTableOf(std::string_view text) {
    const size_t semi = text.find(';');
    if (semi == std::string_view::npos) return std::string(text);
    if (semi <= 3) return {};
    return std::string(text.substr(3, semi - 3));
}

bool IsSelectableText(std::string_view text) {
    return text.substr(0, 3) == "??s";
}

SelectableText SplitSelectableText(std::string_view text) {
    const std::string_view rest = text.size() > 3 ? text.substr(3) : std::string_view{};
    const size_t semi = rest.find(';');
    if (semi == std::string_view::npos) return {std::string(rest), {}};
    return {std::string(rest.substr(0, semi)), std::string(rest.substr(semi + 1))};
}

platform::Result<TextValueDatabase> TextValueDatabase::Open(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        return platform::Error{path.string() + ": no stock-value database"};
    // The rollback journal is what the file is made with: opening it so writes nothing.
    platform::Result<platform::SqliteDb> db = platform::SqliteDb::Open(
        path, {.create = platform::SqliteCreate::No, .journal = platform::SqliteJournal::Rollback});
    if (!db) return db.error();
    return TextValueDatabase(std::move(db.value()));
}

platform::Result<std::vector<std::string>> TextValueDatabase::Tables() {
    // An underscore is a wildcard in LIKE, hence the escape that limits the exclusion to SQLite's
    // own tables.
    platform::Result<platform::SqliteStatement> st = db_.Prepare(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' "
        "ORDER BY rowid");
    if (!st) return st.error();
    std::vector<std::string> names;
    for (;;) {
        platform::Result<bool> row = st.value().Step();
        if (!row) return row.error();
        if (!row.value()) break;
        names.push_back(st.value().TextOrEmpty(0));
    }
    return names;
}

// An absent table gives an empty optional, kept apart from an error and from a table without rows.
// The key is matched against the table list before it enters the SQL, since a table name cannot be
// bound as a parameter.
platform::Result<std::optional<std::vector<std::string>>> TextValueDatabase::Values(std::string_view key) {
    platform::Result<std::vector<std::string>> tables = Tables();
    if (!tables) return tables.error();
    bool named = false;
    for (const std::string& t : tables.value()) named = named || t == key;
    if (!named) return std::optional<std::vector<std::string>>{};
    platform::Result<platform::SqliteStatement> st =
        db_.Prepare("SELECT \"値\" FROM " + platform::QuoteIdentifier(key) + " ORDER BY rowid");
    if (!st) return st.error();
    std::vector<std::string> values;
    for (;;) {
        platform::Result<bool> row = st.value().Step();
        if (!row) return row.error();
        if (!row.value()) break;
        values.push_back(st.value().TextOrEmpty(0));
    }
    return std::optional<std::vector<std::string>>(std::move(values));
}

}  // namespace sheet
