#pragma once
// The formula definition files keisan.txt and keisan2.txt of the program folder: named functions
// of the formula language, loaded once at start-up into the symbol table.
//
// A line that does not begin with a blank is a header: two characters of category code, the name,
// and after a ":" the parameter names separated by ",". Blank-first lines after it are its body:
// "'" starts a comment line (the description), any other line is a formula. With two or more
// formula lines the function is conditional: each line is a (condition, value) pair and the first
// that holds gives the value. The reading order is the system's: a header on the last line is not
// loaded, and a function can call only those above it and itself.
#include <filesystem>
#include <vector>

#include "platform/result.h"
#include "summary/formula_tables.h"

namespace summary {

struct KeisanFileReport {
    bool read = false;             // the file existed and could be read
    int functions = 0;             // functions added to the table
    std::vector<int> failedLines;  // 1-based lines whose formula did not parse (later lines of
                                   // the same body are skipped)
    platform::Status status;       // the table or the pool could not grow; the file's loading ended
};

// Empties the tables and reads keisan.txt, then keisan2.txt, from the program folder; a missing
// file is skipped. Nothing is reported to the user.
void LoadKeisanFiles(FormulaTables& t, const std::filesystem::path& programFolder);

// Appends the functions of one file to the table. A missing or unreadable file adds nothing.
KeisanFileReport ReadKeisanFile(FormulaTables& t, const std::filesystem::path& path);

}  // namespace summary
