/*
 * Turns the sections and comma-separated items of bihin.ini into the plan's kinds and fixture
 * records, and answers lookups by code, name and icon. Both loading routes rebuild the kinds first
 * and then walk the sections in order, so an item's kind number is the position of its section.
 * InitBihinCatalog empties the fixture table and allocates a record per item, while LoadBihinIni
 * keeps the table and allocates only where no record fits. SetBihinFromItem needs the outlines
 * already read, because the symbol field is checked against them to decide the record's code.
 */
#include "elements/placed_parts/bihin_catalog.h"

#include <optional>

#include "elements/placed_parts/bihin_symbols.h"
#include "elements/placed_parts/fixtures_log.h"
#include "model/ini_helpers.h"
#include "model/records/bihin_names.h"
#include "platform/log.h"
#include "platform/number_text.h"
#include "platform/numbers.h"
#include "platform/paths.h"
#include "threed/model/jx3_model.h"

namespace fixtures {
namespace {

// Fields 0 to 2 are the name, the symbol and the part file; 3 to 7 are the five parameters.
constexpr size_t kItemFieldsWithParams = 8;

// Empty fields are kept and nothing is trimmed: "a,,b" gives "a", "" and "b". Even an empty value
// gives one field, so the result is never empty; LoadBihinIni relies on this when it reads
// fields[0].
std::vector<std::string> SplitItem(std::string_view value) {
    std::vector<std::string> fields;
    size_t at = 0;
    while (true) {
        const size_t comma = value.find(',', at);
        fields.emplace_back(
            value.substr(at, comma == std::string_view::npos ? std::string_view::npos : comma - at));
        if (comma == std::string_view::npos) return fields;
        at = comma + 1;
    }
}

// The values of Item1, Item2, ... of a section up to the first missing or empty one.
std::vector<std::string> ItemValues(const platform::IniSnapshot& ini, std::string_view section) {
    std::vector<std::string> values;
    for (int n = 1;; ++n) {
        std::string v = model::ReadIniString(section, "Item" + std::to_string(n), "", ini);
        // A gap ends the list: with Item1, Item2 and Item4 set, Item4 is not read.
        if (v.empty()) return values;
        values.push_back(std::move(v));
    }
}

std::filesystem::path BihinIniPath(const model::App& app) {
    return app.dataFolder / "bihin.ini";
}

// The path as the messages show it: the data folder and the name as the catalogue spells it.
std::string ShownDataPath(const model::App& app, std::string_view name) {
    return app.dataFolder.string() + "\\" + std::string(name);
}

// A part's extent in the plan's axes, rounded to whole numbers.
struct PartBounds {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;
    int32_t Height = 0;
};

// The model's y is vertical: the plan's y is the model's z.
std::optional<PartBounds> ReadPartBounds(const model::App& app, std::string_view part) {
    const std::optional<std::filesystem::path> file = ResolveDataFile(app, part);
    if (!file) return std::nullopt;
    const platform::Result<threed::ModelBound> b = PartFileBound(app, *file);
    if (!b) return std::nullopt;
    // Every value and span of the bound fits 32 bits (PartFileBound).
    const threed::ModelBound& v = b.value();
    PartBounds r;
    // The bound holds the three minima in v[0] to v[2], then the three maxima in v[3] to v[5].
    r.Left = platform::Round32(v[0]);
    r.Top = platform::Round32(v[2]);
    r.Right = platform::Round32(v[3]);
    r.Bottom = platform::Round32(v[5]);
    // The difference is taken before rounding, so only one rounding enters. From 0.4 to 2.6 the
    // height is 2.2 and becomes 2; rounding the ends first would give 3.
    r.Height = platform::Round32(static_cast<double>(v[4]) - v[1]);
    return r;
}

void WarnPartMissing(const model::App& app, std::string_view part) {
    app.prompt.Message(ShownDataPath(app, part) + "が見つかりません。", platform::PromptIcon::Warning);
}

// On failure the user is warned and the bounds in the record stay as they were. SetBihinFromItem
// uses the result to drop the parameters; LoadBihinIni ignores it, so a merged record keeps its
// earlier bounds.
bool ReadPartInto(const model::App& app, model::BihinRecord& r) {
    const std::optional<PartBounds> b = ReadPartBounds(app, r.Part);
    if (!b) {
        WarnPartMissing(app, r.Part);
        return false;
    }
    r.Left = b->Left;
    r.Top = b->Top;
    r.Right = b->Right;
    r.Bottom = b->Bottom;
    r.Height = b->Height;
    return true;
}

// Fields 3-7; an item that stops inside them takes 0 for the rest, after one warning.
void SetBihinParams(const model::App& app, model::BihinRecord& r, const std::vector<std::string>& fields) {
    auto field = [&fields](size_t n) -> std::string_view {
        return n < fields.size() ? std::string_view(fields[n]) : std::string_view("0");
    };
    // Callers come here only with more than three fields, so an item that ends at its part file
    // gives no warning. An item of five fields sets Param1 and Param2 from its text and the other
    // three to 0.
    if (fields.size() < kItemFieldsWithParams)
        app.prompt.Message("「" + r.Name + "」の項目が足りません。足りない値は0とします。",
                           platform::PromptIcon::Warning);
    r.Param1 = model::WholeNumber16Or(field(3), 0);
    r.Param2 = model::WholeNumber32Or(field(4), 0);
    r.Param3 = model::WholeNumber32Or(field(5), 0);
    r.Param4 = model::WholeNumber16Or(field(6), 0);
    r.Param5 = model::WholeNumber32Or(field(7), 0);
}

// A built-in outline's number, when the symbol field is one the outlines hold.
std::optional<int16_t> OutlineNumberOf(std::string_view symbol, const BihinOutlineTable& outlines) {
    const std::optional<double> n = platform::WholeNumberText(symbol);
    if (!n) return std::nullopt;
    const double rounded = platform::RoundHalfEven(*n);
    // The range is tested on the double, before it is narrowed to 16 bits. With 40 outlines, "39"
    // gives 39 and "40" gives none.
    if (rounded < 0 || rounded >= outlines.BihinOutlineCount()) return std::nullopt;
    return static_cast<int16_t>(rounded);
}

// Replaces the kind tables whole, which also empties the member lists; the callers refill them as
// they walk the items. The caller's `sections` comes back in kind order, so sections[k] belongs to
// BihinKinds[k].
void BuildKinds(model::Plan& plan, const platform::IniSnapshot& ini, std::vector<std::string>& sections) {
    sections = ItemValues(ini, "Types");
    if (sections.empty()) sections.assign(kDefaultBihinSections.begin(), kDefaultBihinSections.end());
    model::BihinKindTables& k = plan.bihinKinds;
    k.BihinKindCount = static_cast<int16_t>(sections.size());
    // One blank kind follows the named ones and is not counted. With the twelve default sections
    // the count is 12 and the spare sits at index 12, the value of kBihinKindSymbol.
    k.BihinKinds.assign(sections.size() + 1, model::BihinKind{});
    for (size_t i = 0; i < sections.size(); ++i) {
        model::BihinKind& kind = k.BihinKinds[i];
        kind.Section = sections[i];
        kind.Icon = model::ReadIniString(sections[i], "Icon", "", ini);
        kind.Folder = model::ReadIniString(sections[i], "Folder", "", ini);
        kind.Name = model::ReadIniString(sections[i], "Name", "", ini);
    }
}

// Keeps a 0 behind the last member: adding 5 and then 7 gives {5, 0} and then {5, 7, 0}, with
// MemberCount 1 and then 2. As 0 is also a valid record index, MemberCount and not the 0 tells
// where the list ends.
void AddMember(model::BihinKind& kind, int16_t index) {
    if (!kind.Members.empty()) kind.Members.pop_back();
    kind.Members.push_back(index);
    kind.Members.push_back(0);
    ++kind.MemberCount;
}

// The record an item of a kind merges into: the first that no earlier item took with the item's name,
// kind and symbol, else with its name and kind, else the first of its name. A name listed in two kinds
// keeps the record of each, as the start-up made them, and an item whose symbol changed finds the
// record its first merge added.
int16_t MergeTarget(const model::Plan& plan, const std::vector<bool>& taken, const std::string& name,
                    int16_t kind, const std::string& symbol) {
    const model::BihinCatalog& c = plan.bihin;
    int16_t sameKind = -1;
    for (int16_t i = 0; i < c.BihinCount && static_cast<size_t>(i) < c.BihinTable.size(); ++i) {
        const model::BihinRecord& r = c.BihinTable[static_cast<size_t>(i)];
        // `taken` can be shorter than the table, because LoadBihinIni grows it only as far as the
        // highest index merged; a record beyond its end counts as free.
        if (r.Name != name || r.Kind != kind ||
            (static_cast<size_t>(i) < taken.size() && taken[static_cast<size_t>(i)]))
            continue;
        if (r.Symbol == symbol) return i;
        if (sameKind < 0) sameKind = i;
    }
    // The search by name alone ignores `taken` and the kind, so it can return a record that an
    // earlier item already used. A negative result makes LoadBihinIni allocate.
    return sameKind >= 0 ? sameKind : model::FindBihinByName(plan, name);
}

// The pointer leads into the fixture table, so it must not be kept across a call that adds
// records.
const model::BihinRecord* RecordOfCode(const model::Plan& plan, int16_t code) {
    const int16_t i = model::FindBihinByCode(plan, code);
    return i < 0 ? nullptr : &plan.bihin.BihinTable[static_cast<size_t>(i)];
}

}  // namespace

std::optional<std::filesystem::path> ResolveDataFile(const model::App& app, std::string_view name) {
    std::optional<std::filesystem::path> path = platform::ResolveUnder(app.dataFolder, name);
    // Part names come from bihin.ini and from plan records, so the resolved path is checked before
    // a caller uses it.
    if (!path || !platform::IsInside(app.dataFolder, *path)) return std::nullopt;
    return path;
}

// The fields are taken by value because a part that cannot be read cuts them short here.
void SetBihinFromItem(model::Plan& plan, const model::App& app, const BihinOutlineTable& outlines,
                      std::vector<std::string> fields, int16_t index, int16_t kind) {
    model::BihinRecord& r = plan.bihin.BihinTable[static_cast<size_t>(index)];
    r.Name = fields.empty() ? std::string() : fields[0];
    r.Symbol.clear();
    r.Part.clear();
    r.Height = 0;
    r.Uses = 0;
    r.Kind = kind;
    if (fields.size() > 1) r.Symbol = fields[1];
    if (fields.size() > 2) {
        r.Part = fields[2];
        // Cutting the item to three fields skips the parameters, so a missing part file gives its
        // own message and not a second one about missing fields.
        if (!r.Part.empty() && !ReadPartInto(app, r)) fields.resize(3);
    }
    if (fields.size() > 3) SetBihinParams(app, r, fields);
    // An item with a name alone still leaves a named record of its kind, but the return comes
    // before a code is chosen.
    if (fields.size() <= 1) {
        app.prompt.Message(app.dataFolder.string() + "\\bihin.iniファイルが壊れている可能性があります.",
                           platform::PromptIcon::Error);
        return;
    }
    // A built-in outline's number is itself the code, so two items with symbol "5" share code 5
    // and NextBihinCode is not asked.
    if (const std::optional<int16_t> outline = OutlineNumberOf(r.Symbol, outlines)) {
        r.Code = *outline;
        return;
    }
    // A number outside the outlines is only logged; the item goes on to take a code like one whose
    // symbol is not a number.
    if (platform::WholeNumberText(r.Symbol))
        platform::Log(LogCategory(), platform::LogLevel::Warning,
                      "bihin.ini: " + r.Name + " names the outline " + r.Symbol + ", which bihin.txt lacks");
    const platform::Result<int16_t> code = model::NextBihinCode(plan);
    if (!code) {
        app.prompt.Message(code.error().message, platform::PromptIcon::Warning);
        return;
    }
    r.Code = code.value();
}

void InitBihinCatalog(model::Plan& plan, const model::App& app, BihinOutlineTable& outlines) {
    platform::Result<BihinOutlineTable> read = ReadBihinOutlines(app.programFolder / "bihin.txt");
    if (read) {
        outlines = std::move(read.value());
    } else {
        platform::LogRefusal(LogCategory(), "bihin.txt", read.error());
        outlines = BihinOutlineTable{};
    }
    plan.bihin = model::BihinCatalog{};
    const platform::IniSnapshot ini = model::OpenIni(BihinIniPath(app));
    std::vector<std::string> sections;
    BuildKinds(plan, ini, sections);
    for (size_t k = 0; k < sections.size(); ++k) {
        model::BihinKind& kind = plan.bihinKinds.BihinKinds[k];
        for (const std::string& item : ItemValues(ini, sections[k])) {
            // Items are not merged here: a name listed twice gets two records.
            const int16_t index = model::AllocBihin(plan);
            SetBihinFromItem(plan, app, outlines, SplitItem(item), index, static_cast<int16_t>(k));
            AddMember(kind, index);
        }
    }
}

void LoadBihinIni(model::Plan& plan, const model::App& app, const BihinOutlineTable& outlines) {
    const platform::IniSnapshot ini = model::OpenIni(BihinIniPath(app));
    std::vector<std::string> sections;
    BuildKinds(plan, ini, sections);
    std::vector<bool> taken;
    for (size_t k = 0; k < sections.size(); ++k) {
        const auto kind = static_cast<int16_t>(k);
        for (const std::string& item : ItemValues(ini, sections[k])) {
            const std::vector<std::string> fields = SplitItem(item);
            const std::string symbol = fields.size() > 1 ? fields[1] : std::string();
            int16_t i = MergeTarget(plan, taken, fields[0], kind, symbol);
            if (i < 0) {
                i = model::AllocBihin(plan);
                SetBihinFromItem(plan, app, outlines, fields, i, kind);
            } else {
                model::BihinRecord& r = plan.bihin.BihinTable[static_cast<size_t>(i)];
                // Only an item that reaches the parameters updates a matched record. With three
                // fields or fewer, even the part is left alone, and an empty part field keeps the
                // record's own.
                if (fields.size() > 3) {
                    if (!fields[2].empty()) {
                        r.Part = fields[2];
                        ReadPartInto(app, r);
                    }
                    SetBihinParams(app, r, fields);
                }
                // The old record keeps its symbol and code, which placed fixtures may refer to,
                // and the item gets a new record. If the plan has a name with symbol 2 and the
                // item now says 3, the first load adds a record with 3; the next load matches that
                // one exactly and adds nothing. After the allocation `r` may dangle, so only `i`
                // is used.
                if (symbol != r.Symbol) {
                    i = model::AllocBihin(plan);
                    SetBihinFromItem(plan, app, outlines, fields, i, kind);
                }
            }
            if (taken.size() <= static_cast<size_t>(i)) taken.resize(static_cast<size_t>(i) + 1);
            // Marks the record the item ended up with. One left behind by a symbol change stays
            // free, so a later item can still merge into it.
            taken[static_cast<size_t>(i)] = true;
            AddMember(plan.bihinKinds.BihinKinds[k], i);
        }
    }
}

int16_t AddSymbolBihin(model::Plan& plan, const model::App& app, std::string_view name,
                       std::string_view symbol, std::string_view part) {
    const int16_t found = model::FindBihinByName(plan, name);
    if (found >= 0) return plan.bihin.BihinTable[static_cast<size_t>(found)].Code;
    // The code is fetched before the record is allocated, so running out of codes leaves the table
    // unchanged.
    const platform::Result<int16_t> code = model::NextBihinCode(plan);
    if (!code) {
        app.prompt.Message(code.error().message, platform::PromptIcon::Warning);
        return -1;
    }
    const int16_t i = model::AllocBihin(plan);
    model::BihinRecord& r = plan.bihin.BihinTable[static_cast<size_t>(i)];
    r.Name = std::string(name);
    r.Symbol = std::string(symbol);
    r.Part = std::string(part);
    r.Code = code.value();
    // The record joins no kind's member list; only its Kind marks it as a symbol.
    r.Kind = kBihinKindSymbol;
    return r.Code;
}

// The first call for a plan may add the record, which is why the plan is not const; later calls
// find it by name.
int16_t GetHouiMarkCode(model::Plan& plan, const model::App& app) {
    return AddSymbolBihin(plan, app, kHouiMarkName, kHouiMarkSymbol, "");
}

int32_t GetBihinHeight(const model::Plan& plan, int16_t code) {
    const model::BihinRecord* r = RecordOfCode(plan, code);
    return r == nullptr ? 0 : r->Height;
}

int16_t FindBihinKindByIcon(const model::Plan& plan, std::string_view icon) {
    const model::BihinKindTables& k = plan.bihinKinds;
    for (int16_t i = 0; i < k.BihinKindCount && static_cast<size_t>(i) < k.BihinKinds.size(); ++i)
        if (k.BihinKinds[static_cast<size_t>(i)].Icon == icon) return i;
    // The loop stops before the spare kind, so its blank icon is never compared.
    return k.BihinKindCount;
}

std::filesystem::path GetBihinThumbnailPath(const model::Plan& plan, const model::App& app, int16_t code) {
    const model::BihinRecord* r = RecordOfCode(plan, code);
    if (r == nullptr || r->Part.empty()) return {};
    // The name is cut at its first dot, so "a.b.jxp" looks for "a.jpg". A name without a dot is
    // used whole, and a folder in front of the name is kept.
    const std::string stem = r->Part.substr(0, r->Part.find('.'));
    return ResolveDataFile(app, "サムネイル\\" + stem + ".jpg").value_or(std::filesystem::path());
}

}  // namespace fixtures
