#include "summary/keisan_file.h"

#include <string>
#include <string_view>
#include <system_error>

#include "platform/atomic_file.h"
#include "platform/text_codec.h"
#include "summary/formula_nodes.h"
#include "summary/formula_parser.h"
#include "summary/formula_symbols.h"
#include "summary/formula_text.h"

namespace summary {
namespace {

struct Header {
    std::string_view code;
    std::string_view name;
    std::string_view parameters;
};

// The function of one header while its body is read.
struct Function {
    int16_t symbol = -1;
    int16_t entry = -1;
    int16_t ownCount = 0;  // the table count after the function's own entry
    int bodyLines = 0;
    bool failed = false;  // a formula line did not parse; the rest of the body is skipped
    int16_t firstClause = -1;
    int clauses = 0;
};

bool IsBodyLine(std::string_view line) {
    return !line.empty() && line.front() == ' ';
}

// Lines end with CR LF; a line ended by LF alone is taken too.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t lf = text.find('\n');
        std::string_view line = text.substr(0, lf);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        text = lf == std::string_view::npos ? std::string_view{} : text.substr(lf + 1);
    }
    return lines;
}

Header SplitHeader(std::string_view line) {
    const std::size_t colon = line.find(':');
    const std::string_view before = TrimBlanks(line.substr(0, colon));
    const std::size_t code = Utf8Prefix(before, 2);
    const std::string_view after =
        colon == std::string_view::npos ? std::string_view{} : line.substr(colon + 1);
    return {before.substr(0, code), before.substr(code), TrimBlanks(after)};
}

platform::Error Full(const char* what) {
    return platform::Error{std::string("keisan file: ") + what + " full"};
}

// Appends the function's entry and its parameters, which its body may name from now on, as it may
// name the function itself.
platform::Result<Function> BeginFunction(FormulaTables& t, const Header& h) {
    Function f;
    f.symbol = AppendFormulaSymbol(t, h.name);
    if (f.symbol == -1) return Full("symbol table");
    f.entry = AllocFormulaNode(t);
    if (f.entry == -1) {
        t.symbols.count = f.symbol;
        return Full("node pool");
    }
    t.pool.nodes[f.entry].type = FormulaNodeType::Cond;  // no clause yet
    FormulaSymbol& s = t.symbols.entries[f.symbol];
    s.code.assign(h.code);
    s.parameters.assign(h.parameters);
    s.node = f.entry;
    f.ownCount = t.symbols.count;
    std::string_view rest = h.parameters;
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        const int16_t p = AppendFormulaSymbol(t, TrimBlanks(rest.substr(0, comma)));
        if (p == -1) {
            FreeFormulaNode(t, f.entry);
            t.symbols.count = f.symbol;
            return Full("symbol table");
        }
        t.symbols.entries[p].kind = FormulaSymbolKind::Parameter;
        t.symbols.entries[p].node = static_cast<int16_t>(p - f.ownCount);
        rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
    }
    return f;
}

platform::Status ReadBodyLine(FormulaTables& t, Function& f, std::string_view line, int lineNumber,
                              KeisanFileReport& report) {
    if (f.failed) return {};
    const std::string_view text = TrimBlanks(line);
    FormulaSymbol& s = t.symbols.entries[f.symbol];
    if (!text.empty() && text.front() == '\'') {
        s.description.append(text.substr(1)).append("\r\n");
        return {};
    }
    s.body.append(text).push_back('\t');
    ++f.bodyLines;
    const int16_t root = ParseFormulaText(t, text);
    if (root == -1) {
        f.failed = true;
        report.failedLines.push_back(lineNumber);
        return {};
    }
    const int16_t clause = AllocFormulaNode(t);
    if (clause == -1) {
        FreeFormulaNode(t, root);
        return Full("node pool");
    }
    t.pool.nodes[clause].type = FormulaNodeType::Seq;
    t.pool.nodes[clause].A = root;
    if (f.firstClause == -1)
        f.firstClause = clause;
    else
        AppendFormulaListNode(t, f.firstClause, clause);
    ++f.clauses;
    return {};
}

// A single formula line becomes the function's value, any other body a conditional over its lines.
// The single line's root is moved into the entry node rather than the entry being dropped: calls
// of the function from that line were parsed against the entry node and must reach the final tree.
void CompleteFunction(FormulaTables& t, const Function& f) {
    std::vector<FormulaNode>& nodes = t.pool.nodes;
    if (f.bodyLines == 1 && f.clauses == 1) {
        const int16_t root = nodes[f.firstClause].A;
        ReleaseFormulaNode(t, f.firstClause);
        nodes[f.entry] = nodes[root];
        ReleaseFormulaNode(t, root);
    } else {
        nodes[f.entry].A = f.firstClause;
        nodes[f.entry].B = -1;
    }
    FormulaSymbol& s = t.symbols.entries[f.symbol];
    if (nodes[f.entry].type == FormulaNodeType::SysValue) {
        // Formulas naming an alias get the system value directly.
        s.kind = FormulaSymbolKind::Alias;
        s.node = nodes[f.entry].A;
        ReleaseFormulaNode(t, f.entry);
    }
    t.symbols.count = f.ownCount;  // the parameters go
}

// A function cut short by a full table leaves nothing behind.
void DropFunction(FormulaTables& t, const Function& f) {
    t.pool.nodes[f.entry].A = f.firstClause;
    FreeFormulaNode(t, f.entry);
    t.symbols.count = f.symbol;
}

}  // namespace

void LoadKeisanFiles(FormulaTables& t, const std::filesystem::path& programFolder) {
    // The symbol table goes with the pool: its functions point into it.
    ResetFormulaNodes(t);
    t.symbols.count = 0;
    // Loading is silent: a missing file, or one cut short by a full table, keeps what it added.
    ReadKeisanFile(t, programFolder / "keisan.txt");
    ReadKeisanFile(t, programFolder / "keisan2.txt");
}

KeisanFileReport ReadKeisanFile(FormulaTables& t, const std::filesystem::path& path) {
    KeisanFileReport report;
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return report;
    platform::Result<std::string> bytes = platform::ReadWholeFile(path);
    if (!bytes) return report;
    report.read = true;
    const std::string text = platform::FromCp932(bytes.value());
    const std::vector<std::string_view> lines = SplitLines(text);
    if (lines.empty()) return report;

    // The end of the file is tested after a line has been read, so a header on the last line
    // starts no function.
    std::size_t next = 0;
    std::string_view current = lines[next++];
    bool atEnd = next == lines.size();
    while (!atEnd) {
        platform::Result<Function> begun = BeginFunction(t, SplitHeader(current));
        if (!begun) {
            report.status = begun.error();
            return report;
        }
        Function& f = begun.value();
        while (!atEnd) {
            current = lines[next++];
            atEnd = next == lines.size();
            if (!IsBodyLine(current)) break;
            platform::Status read = ReadBodyLine(t, f, current, static_cast<int>(next), report);
            if (!read) {
                DropFunction(t, f);
                report.status = read;
                return report;
            }
        }
        CompleteFunction(t, f);
        ++report.functions;
    }
    return report;
}

}  // namespace summary
