/*
 * Turns a path into evaluated expressions: the file is read under a size cap and decoded, its
 * lines are joined into one text, and that text is read and evaluated until nothing is left.
 * Start-up files and files named by a script take the same steps. A file or expression that fails
 * shows a message and is passed over, so what earlier expressions did to the machine stays.
 */
#include "lisp/lisp_load.h"

#include <string>
#include <system_error>

#include "lisp/lisp_eval.h"
#include "lisp/lisp_reader.h"
#include "platform/capped_file.h"
#include "platform/prompt.h"
#include "platform/text_codec.h"

namespace lisp {
namespace {

// Source files are a few kilobytes of text.
constexpr platform::FileCap kLispSourceCap{"Lisp source", 16 * platform::kMebibyte};

void Show(LispMachine& m, const std::string& text, platform::PromptIcon icon) {
    if (m.eval.prompt) m.eval.prompt->Message(text, icon, platform::PromptButtons::Ok);
}

// The file's text as UTF-8, or nothing when it is no regular file or cannot be read.
bool ReadSource(LispMachine& m, const std::filesystem::path& path, std::string& text) {
    // With loading forbidden the disk is not touched, and LoadFile shows the same message as for a
    // missing file.
    if (!m.eval.mayLoadFiles) return false;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return false;
    const platform::Result<std::string> bytes = platform::ReadCappedFile(path, kLispSourceCap);
    if (!bytes.ok()) return false;
    text = platform::FromCp932(bytes.value());
    return true;
}

void LoadFile(LispMachine& m, const std::string& name) {
    std::string text;
    if (!ReadSource(m, std::filesystem::path(name), text)) {
        Show(m, "「" + name + "」がオープンできません。", platform::PromptIcon::None);
        return;
    }
    LispLoadText(m, LispJoinSourceLines(text));
}

}  // namespace

std::string LispJoinSourceLines(std::string_view text) {
    std::string joined;
    joined.reserve(text.size());
    while (!text.empty()) {
        const size_t end = text.find_first_of("\r\n");
        const std::string_view line = text.substr(0, end);
        if (end == std::string_view::npos) {
            text = {};
        } else {
            const bool crlf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
            text.remove_prefix(end + (crlf ? 2 : 1));
        }
        // Only a ";" in the first column drops the line; an indented one stays in the text.
        if (!line.empty() && line[0] == ';') continue;
        for (const char c : line) joined += c == '\t' ? ' ' : c;
    }
    return joined;
}

void LispLoadText(LispMachine& m, std::string_view text) {
    while (!text.empty()) {
        // The loop relies on LispRead to shorten the text even when it fails, or the same error
        // would come back for ever. The noted top lets go of slots a failed evaluation left, which
        // would otherwise stay roots of the collector.
        const int16_t top = m.saveTop;
        const LispResult<LispValue> form = LispRead(m, text);
        if (!form.ok()) {
            Show(m, form.error().text, platform::PromptIcon::Error);
            continue;
        }
        // The evaluator has reported an error; loading goes on with the next expression.
        if (!LispEval(m, form.value()).ok()) m.saveTop = top;
    }
}

// A list among the names has no text, so its error is shown and the walk goes on; a number is
// tried under its printed form.
LispResult<LispValue> LispLoadFiles(LispMachine& m, LispValue names) {
    for (LispValue p = names; LispIsCell(p);) {
        KEST_LISP_ASSIGN(const LispValue e, LispCar(m, p));
        const LispResult<std::string> name = LispAtomText(m, e);
        if (name.ok()) {
            LoadFile(m, name.value());
        } else {
            Show(m, name.error().text, platform::PromptIcon::None);
        }
        KEST_LISP_ASSIGN(p, LispCdr(m, p));
    }
    return kLispNil;
}

// A missing init.lsp gives a message, while the other two are skipped in silence.
void LispStartUp(LispMachine& m, const std::filesystem::path& programFolder) {
    LoadFile(m, (programFolder / "init.lsp").string());
    for (const char* optional : {"debug.lsp", "initcad.lsp"}) {
        const std::filesystem::path path = programFolder / optional;
        std::error_code ec;
        if (std::filesystem::exists(path, ec)) LoadFile(m, path.string());
    }
}

}  // namespace lisp
