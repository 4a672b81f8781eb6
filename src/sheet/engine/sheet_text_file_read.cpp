/*
 * Loads a sheet text file into one layer of a store, appending to what the store already holds.
 * LoadSheetFile checks its arguments, decodes the text and drives one SheetFileLoad: Begin notes
 * the table and layer counts, ReadSections fills the tables section by section and then checks the
 * new entries, and RollBack puts the counts back when the reading threw. Element indices in the
 * file count from the file's own records, so an entry of a known kind is shifted by the count its
 * table had at Begin, whatever order the sections come in.
 */
#include <algorithm>
#include <limits>
#include <string>

#include "platform/atomic_file.h"
#include "platform/capped_file.h"
#include "platform/log.h"
#include "platform/numbers.h"
#include "platform/run_time_error.h"
#include "platform/text_codec.h"
#include "sheet/engine/sheet_compact.h"
#include "sheet/engine/sheet_create.h"
#include "sheet/engine/sheet_images.h"
#include "sheet/engine/sheet_layers.h"
#include "sheet/engine/sheet_log.h"
#include "sheet/engine/sheet_tables.h"
#include "sheet/engine/sheet_text_file.h"
#include "sheet/engine/sheet_text_file_format.h"
#include "sheet/engine/sheet_text_file_records.h"

namespace sheet {
namespace {

// Text indices past this cannot be handed out (see AllocSheetText).
constexpr int32_t kTextIndexLimit = 32768;

// The counts of the tables when the load began; entries of this load refer to records from there on.
struct Bases {
    // Begin fills these by position in braces. All are int32_t, so a reordering here would still
    // compile and would shift entries onto the wrong records.
    int32_t lines = 0, texts = 0, areas = 0, polygons = 0, images = 0, objects = 0, sunpous = 0;
};

// The load refers to the store, folders, part settings and reader without owning them, so they
// must outlive it. Begin has to run before ReadSections and RollBack, which both work from the
// counts it takes.
class SheetFileLoad {
  public:
    SheetFileLoad(model::SheetStore& store, model::SheetLayerIndex layer, const PictureFolders& folders,
                  PartSettings& part, SequentialReader& in)
        : s_(store), layer_(layer), folders_(folders), part_(part), in_(in) {}

    void Begin();
    void ReadSections();
    void RollBack();

  private:
    model::SheetLayer& Layer() { return SheetLayerAt(s_, layer_); }
    void Section(const std::string& keyword, int16_t count);
    template <typename Record, typename ReadOne>
    void ReadEntities(model::SheetTable<Record>& t, int32_t n, ReadOne readOne);
    void ReadPolygons(int32_t n, JxpForm form);
    void ReadImages(int32_t n);
    void ReadEntries(int32_t n, JxpEntrySection section);
    void ReadNumbers(int32_t n);
    void CheckEntries();
    int32_t BaseOf(int16_t op) const;

    model::SheetStore& s_;
    model::SheetLayerIndex layer_;
    const PictureFolders& folders_;
    PartSettings& part_;
    SequentialReader& in_;
    Bases bases_;
    // Base of the last known element kind other than a group. BaseOf hands it out for an unknown
    // key, whose entry still takes a slot in the layer.
    int32_t previousBase_ = 0;
};

void SheetFileLoad::Begin() {
    // Compaction must come before the counts are taken; bases noted earlier would be stale if it
    // moved or dropped records.
    CompactSheetTables(s_);
    // The first entry slot of this load: CheckEntries starts here and RollBack cuts the layer back
    // to it.
    Layer().LoadMark = Layer().Count;
    bases_ = {s_.SheetLines.Count,  s_.SheetTexts.Count,   s_.SheetAreas.Count,  s_.SheetPolygons.Count,
              s_.SheetImages.Count, s_.SheetObjects.Count, s_.SheetSunpous.Count};
}

void SheetFileLoad::RollBack() {
    // Lowering a count destroys no record, so the pixels are released by hand, and clear alone
    // would keep their memory. The loop ends at the image count and so must run before that count
    // is lowered.
    for (int32_t i = bases_.images; i < s_.SheetImages.Count; ++i) {
        s_.SheetImages.Records[static_cast<size_t>(i)].Pixels.clear();
        s_.SheetImages.Records[static_cast<size_t>(i)].Pixels.shrink_to_fit();
    }
    s_.SheetLines.Count = bases_.lines;
    s_.SheetTexts.Count = bases_.texts;
    s_.SheetAreas.Count = bases_.areas;
    s_.SheetPolygons.Count = bases_.polygons;
    s_.SheetImages.Count = bases_.images;
    s_.SheetObjects.Count = bases_.objects;
    s_.SheetSunpous.Count = bases_.sunpous;
    Layer().Count = Layer().LoadMark;
}

void SheetFileLoad::ReadSections() {
    while (!in_.AtEnd()) {
        const std::string keyword = in_.String();
        const int16_t count = in_.Int16();
        // A negative count would slip through the room checks and loops as if the section were
        // empty, so it is refused here for all sections at once.
        if (count < 0) in_.Fail("a section count is negative");
        Section(keyword, count);
    }
    // The check waits for the end of the file because an entry section may stand before the
    // records it refers to.
    CheckEntries();
}

void SheetFileLoad::Section(const std::string& k, int16_t n) {
    const JxpForm cur = JxpForm::Current;
    const JxpForm old = JxpForm::Old;
    if (k == kJxpLines || k == kJxpOldLines || k == kJxpOldLinesR) {
        const JxpForm form = k == kJxpLines ? cur : old;
        ReadEntities(s_.SheetLines, n, [&](model::SheetLine& r) { ReadJxpRecord(in_, r, form); });
    } else if (k == kJxpTexts || k == kJxpOldTexts || k == kJxpOldTextsR) {
        const JxpForm form = k == kJxpTexts ? cur : old;
        // The sum may reach the limit itself, which makes 32767 the highest index: with 32760
        // texts present, 8 more pass and 9 are refused.
        if (s_.SheetTexts.Count + n > kTextIndexLimit) in_.Fail("too many texts");
        ReadEntities(s_.SheetTexts, n, [&](model::SheetText& r) {
            // The file names the font where the record keeps an index, so ReadJxpRecord returns
            // the name and it is looked up here.
            r.FontIndex = GetSheetFontIndex(s_, ReadJxpRecord(in_, r, form));
        });
    } else if (k == kJxpAreas) {
        ReadEntities(s_.SheetAreas, n, [&](model::SheetArea& r) { ReadJxpRecord(in_, r); });
    } else if (k == kJxpPolygons) {
        // Polygon sections count lines, not records: 15 lines here are 3 polygons, and 6 lines of
        // the older section are also 3.
        ReadPolygons(n / kJxpLinesPerPolygon, cur);
    } else if (k == kJxpOldPolygons) {
        ReadPolygons(n / kJxpLinesPerOldPolygon, old);
    } else if (k == kJxpImages) {
        ReadImages(n);
    } else if (k == kJxpObjects || k == kJxpOldObjects) {
        const JxpForm form = k == kJxpObjects ? cur : old;
        ReadEntities(s_.SheetObjects, n, [&](model::SheetObject& r) { ReadJxpRecord(in_, r, form); });
    } else if (k == kJxpSunpous) {
        ReadEntities(s_.SheetSunpous, n, [&](model::SheetSunpou& r) { ReadJxpRecord(in_, r); });
    } else if (k == kJxpEntries) {
        ReadEntries(n, JxpEntrySection::Current);
    } else if (k == kJxpOldEntries) {
        ReadEntries(n, JxpEntrySection::Old);
    } else if (k == kJxpInfoNumbers) {
        ReadNumbers(n);
    } else if (k == kJxpInfoStrings) {
        // These pairs of strings are read only to move past them.
        for (int16_t i = 0; i < n; ++i) {
            in_.String();
            in_.String();
        }
    } else {
        // A section with an unknown keyword is passed over by its count of lines, so it does not
        // stop the load.
        for (int16_t i = 0; i < n; ++i) in_.Line();
    }
}

// Records go to the slots from Count on; a table about to fill grows by the number of records.
template <typename Record, typename ReadOne>
void SheetFileLoad::ReadEntities(model::SheetTable<Record>& t, int32_t n, ReadOne readOne) {
    // Growing already when the sum equals the capacity keeps a slot free: Count 90, n 10 and
    // Capacity 100 give a capacity of 110.
    if (t.Count + n >= t.Capacity) ResizeSheetTable(t, t.Capacity + n);
    // The vector is kept one element longer than Capacity; this catches a table whose vector is
    // still shorter than that although no growth was due.
    if (t.Records.size() < static_cast<size_t>(t.Capacity) + 1) ResizeSheetTable(t, t.Capacity);
    for (int32_t i = 0; i < n; ++i) {
        readOne(t.Records[static_cast<size_t>(t.Count)]);
        // Count moves on only after the whole record was read, so a throw leaves the partial
        // record outside the table.
        ++t.Count;
    }
}

void SheetFileLoad::ReadPolygons(int32_t n, JxpForm form) {
    model::SheetTable<model::SheetPolygon>& t = s_.SheetPolygons;
    if (t.Count + n >= t.Capacity) ResizeSheetTable(t, t.Capacity + n);
    if (t.Records.size() < static_cast<size_t>(t.Capacity) + 1) ResizeSheetTable(t, t.Capacity);
    // A polygon and its extra share one slot number, so the extras must reach as far as the
    // records before the loop indexes both.
    if (s_.SheetPolygonExtras.size() < t.Records.size()) s_.SheetPolygonExtras.resize(t.Records.size());
    for (int32_t i = 0; i < n; ++i) {
        const auto slot = static_cast<size_t>(t.Count);
        ReadJxpRecord(in_, t.Records[slot], s_.SheetPolygonExtras[slot], form);
        ++t.Count;
    }
}

// A picture whose file is missing or refused keeps its record without pixels, drawn as a placeholder.
void SheetFileLoad::ReadImages(int32_t n) {
    const int32_t first = s_.SheetImages.Count;
    // All records are read before the first picture is reloaded, so a malformed record ends the
    // load without that work.
    ReadEntities(s_.SheetImages, n, [&](model::SheetImage& r) { ReadJxpRecord(in_, r); });
    for (int32_t i = first; i < s_.SheetImages.Count; ++i) ReloadSheetImage(s_, i, folders_);
}

// The store index that record 0 of the file has for this kind. A group refers to entries after it
// and not to a table, so its base is 0.
int32_t SheetFileLoad::BaseOf(int16_t op) const {
    switch (op) {
        case model::SheetOpLine:
            return bases_.lines;
        case model::SheetOpText:
            return bases_.texts;
        case model::SheetOpPolygon:
            return bases_.polygons;
        case model::SheetOpArea:
            return bases_.areas;
        case model::SheetOpImage:
            return bases_.images;
        case model::SheetOpSunpou:
            return bases_.sunpous;
        case model::SheetOpObject:
            return bases_.objects;
        case model::SheetOpGroup:
            return 0;
    }
    return previousBase_;
}

void SheetFileLoad::ReadEntries(int32_t n, JxpEntrySection section) {
    model::SheetLayer& l = Layer();
    if (l.Count + n >= l.Capacity) {
        // Growth may not take the capacity past 32767: from 32000, a section of 700 entries fits
        // and one of 800 is refused.
        if (l.Capacity + n > std::numeric_limits<int16_t>::max())
            in_.Fail("the layer cannot take so many entries");
        ResizeSheetLayer(l, l.Capacity + n);
    }
    if (l.Ops.size() < static_cast<size_t>(l.Capacity) + 1) ResizeSheetLayer(l, l.Capacity);
    for (int32_t i = 0; i < n; ++i) {
        model::SheetOp e;
        const std::string key = in_.String();
        const int32_t index = in_.Int32();
        switch (section) {
            case JxpEntrySection::Current:
                e.OpFlags = in_.Int16();
                e.AttrCode = in_.Int16();
                break;
            case JxpEntrySection::Old:
                // The older section has no flags or attribute code, so both keep the defaults of
                // SheetOp.
                break;
        }
        e.OpCode = JxpOpOfKey(key, section);
        const int64_t base = e.OpCode == model::SheetOpGroup ? 0 : BaseOf(e.OpCode);
        if (e.OpCode != model::SheetOpGroup && e.OpCode != kJxpUnknownOp)
            previousBase_ = static_cast<int32_t>(base);
        // Summed in 64 bits so that it cannot wrap. With 40 lines in the store at Begin, a line
        // entry with index 2 becomes 42.
        const int64_t entity = base + index;
        // Only the upper end needs a test, since a base is never negative. A negative index of a
        // known kind or a group is refused later by CheckEntries.
        if (entity > std::numeric_limits<int32_t>::max()) in_.Fail("an element index is out of range");
        e.EntityIndex = static_cast<int32_t>(entity);
        l.Ops[static_cast<size_t>(l.Count)] = e;
        ++l.Count;
    }
}

void SheetFileLoad::ReadNumbers(int32_t n) {
    for (int32_t i = 0; i < n; ++i) {
        const std::string name = in_.String();
        // Values are read as floats whatever the name, so the two part settings must still prove
        // to fit int16_t. Names not listed below are read and ignored.
        const float value = in_.Single();
        if (name == kJxpScale) {
            Layer().Scale = value;
        } else if (name == kJxpBasePoint || name == kJxpKabeFlag) {
            std::optional<int16_t> v = platform::ToInt16(value);
            if (!v) in_.Fail("a part setting is out of range");
            (name == kJxpBasePoint ? part_.PartBasePoint : part_.PartKabeFlag) = *v;
        }
    }
}

// Every entry of this load refers to a record of this load, and every group ends inside the layer.
void SheetFileLoad::CheckEntries() {
    const model::SheetLayer& l = Layer();
    // One past the last valid index of a kind; together with BaseOf it bounds the records this
    // load added.
    auto countOf = [&](int16_t op) -> int32_t {
        switch (op) {
            case model::SheetOpLine:
                return s_.SheetLines.Count;
            case model::SheetOpText:
                return s_.SheetTexts.Count;
            case model::SheetOpPolygon:
                return s_.SheetPolygons.Count;
            case model::SheetOpArea:
                return s_.SheetAreas.Count;
            case model::SheetOpImage:
                return s_.SheetImages.Count;
            case model::SheetOpSunpou:
                return s_.SheetSunpous.Count;
            case model::SheetOpObject:
                return s_.SheetObjects.Count;
            case model::SheetOpGroup:
                return 0;
        }
        return 0;
    };
    for (int32_t i = l.LoadMark; i < l.Count; ++i) {
        const model::SheetOp& e = l.Ops[static_cast<size_t>(i)];
        // No table belongs to an unknown kind, so its entry stays in the layer without a range
        // check.
        if (e.OpCode == kJxpUnknownOp) continue;
        // A group's index is the number of entries after it that it spans. At i = 3 in a layer of
        // 6 entries it may be at most 2, for entries 4 and 5.
        const bool fits = e.OpCode == model::SheetOpGroup
                              ? e.EntityIndex >= 0 && e.EntityIndex <= l.Count - 1 - i
                              : e.EntityIndex >= BaseOf(e.OpCode) && e.EntityIndex < countOf(e.OpCode);
        if (!fits) throw SheetFileError("an element refers to a record the file does not hold");
    }
}

}  // namespace

platform::Status LoadSheetFile(model::SheetStore& store, const std::filesystem::path& path,
                               model::SheetLayerIndex layer, const PictureFolders& folders,
                               PartSettings& part) {
    std::error_code ec;
    // The error_code overload makes a failed query count as false instead of throwing.
    if (!std::filesystem::is_regular_file(path, ec)) return platform::Error{path.string() + ": no such file"};
    if (layer.value() >= store.LayerTable.Count || !store.LayerTable.Holds(layer))
        return platform::Error{"no such sheet layer"};
    platform::Result<std::string> bytes = platform::ReadCappedFile(path, platform::kSheetFileCap);
    if (!bytes) {
        platform::LogRefusal(LogCategory(), "sheet file", bytes.error());
        return bytes.error();
    }
    // The reader keeps only a view of this string, so it must stay alive until the load is over.
    const std::string text = platform::FromCp932(bytes.value());
    SequentialReader in(text);
    SheetFileLoad load(store, layer, folders, part, in);
    load.Begin();
    platform::Status read;
    // Malformed text becomes a Damaged error and a run-time error becomes a Limit error; either
    // one leads to the rollback below.
    try {
        load.ReadSections();
    } catch (const SheetFileError& e) {
        read = platform::Error(path.string() + ": " + e.what(), platform::ErrorKind::Damaged);
    } catch (const platform::RunTimeError& e) {
        read = platform::Error(path.string() + ": " + e.what(), platform::ErrorKind::Limit);
    }
    if (!read) {
        load.RollBack();
        read.error().format = "sheet file";
        platform::LogRefusal(LogCategory(), "sheet file", read.error());
    }
    return read;
}

}  // namespace sheet
