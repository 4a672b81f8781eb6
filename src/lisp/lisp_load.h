#pragma once
// Lisp source files: built-in 38, and the start-up files of the program folder.
#include <filesystem>
#include <string_view>

#include "lisp/lisp_machine.h"

namespace lisp {

// Built-in 38: each element names a file, which is read (regular files only, as CP932 text), its
// lines starting with ";" dropped, tabs made blanks, the lines joined with nothing between them, and
// evaluated expression after expression; an error in one is reported and the next goes on. A file
// that cannot be opened gives "「name」がオープンできません。". The result is nil.
LispResult<LispValue> LispLoadFiles(LispMachine& m, LispValue names);
// Reads and evaluates expression after expression of a joined text.
void LispLoadText(LispMachine& m, std::string_view text);
// The joined text of a source file's UTF-8 lines: ";" lines dropped, tabs as blanks, CR LF, CR or LF
// ending a line.
std::string LispJoinSourceLines(std::string_view text);
// The start-up of the interpreter: init.lsp from the program folder, then debug.lsp and initcad.lsp
// when they are there.
void LispStartUp(LispMachine& m, const std::filesystem::path& programFolder);

}  // namespace lisp
