#pragma once
// The stock values of the print templates and the codes the text dialog's list inserts. The database
// holds one table per category, each value in the field "値". A table is named only by an exact match
// with the names the database lists, and reaches SQL only as a quoted identifier.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"
#include "platform/sqlite_db.h"

namespace sheet {

// The company and project fields, in the list's order, with the number their "??c" code carries.
struct TextCodeField {
    std::string_view name;
    int16_t number;
};
inline constexpr std::array<TextCodeField, 9> kTextCodeFields = {{
    {"会社名", 0},
    {"郵便番号", 9},
    {"会社住所", 1},
    {"会社住所１", 2},
    {"会社ＴＥＬ", 4},
    {"会社ＦＡＸ", 5},
    {"工事名称", 6},
    {"建築場所", 7},
    {"日付", 8},
}};

// What a code entry inserts: a table (item number below 0) "??s" + name + ";", a field "??c" + n + ";".
std::string TextCodeInsertion(std::string_view entry, int16_t itemNumber);

// A stock value as the text box takes it: bare line feeds become CR LF.
std::string WithCrLf(std::string_view value);

// The table a text names for the print-form editor: with a ";", the text from its fourth character up
// to the first ";" (the key of a "??s" code); else the whole text.
std::string MenteTableOf(std::string_view text);

// A selectable text "??s" key ";" value split after its first three characters; without a ";" the
// rest is the key and the value is empty.
struct SelectableText {
    std::string key;
    std::string value;
};
SelectableText SplitSelectableText(std::string_view text);
bool IsSelectableText(std::string_view text);

class TextValueDatabase {
  public:
    // An existing file only; nothing is created or written.
    static platform::Result<TextValueDatabase> Open(const std::filesystem::path& path);

    // The tables in the database's order, SQLite's own left out.
    platform::Result<std::vector<std::string>> Tables();
    // The "値" of every record of the table named key; none when no table has exactly that name.
    platform::Result<std::optional<std::vector<std::string>>> Values(std::string_view key);

  private:
    explicit TextValueDatabase(platform::SqliteDb db) : db_(std::move(db)) {}
    platform::SqliteDb db_;
};

}  // namespace sheet
