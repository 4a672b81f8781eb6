#include "model/upgrade/plan_file_old_blocks.h"

#include <string>
#include <vector>

#include "model/plan.h"
#include "model/plan_file/plan_file_fields.h"
#include "model/textures/texture_marks.h"

namespace model {

using platform::ByteReader;
using platform::Status;

namespace {

// Smallest stored sizes of the old records (texts empty).
constexpr size_t kOldTateguBytes = 6 * 2 + 2 + 2 + 16;
constexpr size_t kOldBihinBytes = 3 * 2;
constexpr size_t kOldKabeBytes = 12;
constexpr size_t kOldKabe2Bytes = 24;
constexpr size_t kOldNokiBaseBytes = 14;
constexpr size_t kOldTextureMarkBytes = 32;
constexpr int kOldBukkenTextCount = 14;

struct OldTategu {
    TateguRecord kept;  // the fields the old record shares with the current one
};

struct OldBihin {
    ElementIndex Owner;
    int16_t Sheet = 0;
    int16_t HasSheet = 0;
};

struct OldKabe {
    ElementIndex Owner;
    int16_t Type = 0;
    int32_t Height = 0;
    int16_t Sheet = 0;
    int16_t HasSheet = 0;
};

OldTategu ReadOldTategu(FieldCursor& in) {
    TateguRecord r;
    r.Owner = ElementIndex{in.ReadInt16("old fitting field")};
    for (int16_t* v : {&r.Type, &r.Maisu, &r.Width, &r.Kinzoku, &r.Flags})
        *v = in.ReadInt16("old fitting field");
    r.Texture = in.ReadText("old fitting text");
    r.PairPart = in.ReadInt16("old fitting field");
    r.Uwaba = in.ReadInt32("old fitting field");
    in.ReadBytes(4, "old fitting field");
    r.SheetID = in.ReadInt16("old fitting sheet");
    r.Height = in.ReadInt16("old fitting height");
    r.HasSheet = in.ReadInt16("old fitting has sheet");
    in.ReadInt16("old fitting field");
    return OldTategu{std::move(r)};
}

OldBihin ReadOldBihin(FieldCursor& in) {
    OldBihin r;
    r.Owner = ElementIndex{in.ReadInt16("old fixture owner")};
    r.Sheet = in.ReadInt16("old fixture sheet");
    r.HasSheet = in.ReadInt16("old fixture has sheet");
    return r;
}

OldKabe ReadOldKabe(FieldCursor& in) {
    OldKabe r;
    r.Owner = ElementIndex{in.ReadInt16("old wall owner")};
    r.Type = in.ReadInt16("old wall type");
    r.Height = in.ReadInt32("old wall height");
    r.Sheet = in.ReadInt16("old wall sheet");
    r.HasSheet = in.ReadInt16("old wall has sheet");
    return r;
}

OldKabe ReadOldKabe2(FieldCursor& in) {
    OldKabe r;
    r.Owner = ElementIndex{in.ReadInt16("old wall owner")};
    r.Type = in.ReadInt16("old wall type");
    r.Height = in.ReadInt32("old wall height");
    in.ReadBytes(12, "old wall fields");
    r.Sheet = in.ReadInt16("old wall sheet");
    r.HasSheet = in.ReadInt16("old wall has sheet");
    return r;
}

NokiBaseRecord ReadOldNokiBase(FieldCursor& in) {
    NokiBaseRecord r;
    r.Owner = ElementIndex{in.ReadInt16("old eaves owner")};
    r.NokiHeight = in.ReadInt32("old eaves height");
    r.NokiKoubai = in.ReadFloat("old eaves pitch");
    r.NokiNode = in.ReadInt32("old eaves overhang");
    r.SuiheiNokiUra = 0;
    return r;
}

OldTextureMark ReadOldMark(FieldCursor& in) {
    OldTextureMark m;
    for (int16_t* v : {&m.InUse, &m.Source, &m.Serial, &m.Kind, &m.Plane, &m.Texture})
        *v = in.ReadInt16("old texture mark");
    m.Unused = ReadByteRun<4>(in, "old texture mark");
    m.OffsetU = in.ReadInt16("old texture mark");
    m.OffsetV = in.ReadInt16("old texture mark");
    m.TexelSizeU = in.ReadInt32("old texture mark");
    m.TexelSizeV = in.ReadInt32("old texture mark");
    m.FitMode = in.ReadInt16("old texture mark");
    m.Flags = in.ReadInt16("old texture mark");
    return m;
}

KabeRecord FromOldKabe(const OldKabe& o) {
    KabeRecord r;
    r.Owner = o.Owner;
    r.Type = o.Type;
    r.Height = o.Height;
    r.Height2 = o.Height;
    r.Sheet = o.Sheet;
    r.HasSheet = o.HasSheet;
    return r;
}

// Which old records carry over: most blocks take the records handed out, the eaves bases one more.
enum class Carried { BelowCount, UpToCount };

// The old pool header and its records; empty after a failure, which the reader then holds.
template <typename Old, typename ReadOld>
std::vector<Old> ReadOldPool(FieldCursor& in, PoolHeader& h, size_t oldBytes, std::string_view table,
                             ReadOld readOld) {
    h = ReadPoolHeader(in, oldBytes, table);
    if (!in.ok()) return {};
    std::vector<Old> old(static_cast<size_t>(h.Capacity) + 1);
    if (h.Capacity != 0)
        for (Old& o : old) o = readOld(in);
    return old;
}

template <typename Old, typename Record, typename ReadOld, typename Convert>
Status ReadConvertedPool(ByteReader& reader, RecordPool<Record>& pool, size_t oldBytes,
                         std::string_view table, Carried carried, ReadOld readOld, Convert convert) {
    FieldCursor in(reader);
    PoolHeader h;
    std::vector<Old> old = ReadOldPool<Old>(in, h, oldBytes, table, readOld);
    if (Status s = in.Finish(); !s) return s;
    std::vector<Record> records(old.size());
    const int last = carried == Carried::UpToCount ? h.Count : h.Count - 1;
    for (int i = 0; i <= last; ++i) records[static_cast<size_t>(i)] = convert(old[static_cast<size_t>(i)]);
    pool.Header = h;
    pool.Records = std::move(records);
    return {};
}

}  // namespace

Status ReadOldLayerHeads(LayerHeadTable& heads, ByteReader& in) {
    LayerHeadTable read = heads;
    for (int16_t i = 0; i < kLayerHeadCount; ++i) {
        const ElementIndex head{in.ReadInt16("old layer head")};
        const int16_t count = in.ReadInt16("old layer count");
        if (i < kLayerHeadCount - 1) read[LayerIndex{i}] = ElementLayerHead{head, count};
    }
    if (!in.ok()) return in.status();
    heads = read;
    return {};
}

Status ReadOldTateguBlock(RecordPool<TateguRecord>& pool, ByteReader& in) {
    return ReadConvertedPool<OldTategu>(in, pool, kOldTateguBytes, "old fittings", Carried::BelowCount,
                                        ReadOldTategu, [](const OldTategu& o) { return o.kept; });
}

Status ReadOldBihinBlock(RecordPool<BihinPlaceRecord>& pool, ByteReader& in) {
    return ReadConvertedPool<OldBihin>(in, pool, kOldBihinBytes, "old fixtures", Carried::BelowCount,
                                       ReadOldBihin, [](const OldBihin& o) {
                                           BihinPlaceRecord r;
                                           r.Owner = o.Owner;
                                           r.SheetId = o.Sheet;
                                           r.HasSheet = o.HasSheet;
                                           return r;
                                       });
}

Status ReadOldKabeBlock(RecordPool<KabeRecord>& pool, ByteReader& in) {
    return ReadConvertedPool<OldKabe>(in, pool, kOldKabeBytes, "old walls", Carried::BelowCount, ReadOldKabe,
                                      FromOldKabe);
}

Status ReadOldKabe2Block(RecordPool<KabeRecord>& pool, ByteReader& in) {
    return ReadConvertedPool<OldKabe>(in, pool, kOldKabe2Bytes, "old walls", Carried::BelowCount,
                                      ReadOldKabe2, FromOldKabe);
}

Status ReadOldNokiBaseBlock(RecordPool<NokiBaseRecord>& pool, ByteReader& in) {
    return ReadConvertedPool<NokiBaseRecord>(in, pool, kOldNokiBaseBytes, "old eaves bases",
                                             Carried::UpToCount, ReadOldNokiBase,
                                             [](const NokiBaseRecord& o) { return o; });
}

Status ReadOldBukkenTexts(BukkenRecord& r, ByteReader& in) {
    BukkenRecord read = r;
    for (int i = 0; i < kOldBukkenTextCount; ++i)
        read.Texts[static_cast<size_t>(i)] = in.ReadText("property text");
    for (float* v :
         {&read.Koubai, &read.NokiNode, &read.Noki3, &read.Noki2, &read.Noki1, &read.Kiso, &read.SpareSingle})
        *v = in.ReadFloat("property value");
    for (std::string& t : read.Gaibu) t = in.ReadText("exterior sheet name");
    for (int16_t* v : {&read.TateguOption[0], &read.TateguOption[1], &read.SpareInteger1, &read.DouHeight,
                       &read.DouSasi, &read.SpareInteger2})
        *v = in.ReadInt16("property value");
    if (!in.ok()) return in.status();
    r = std::move(read);
    return {};
}

// Only the count and the capacity of the header are used, as for the current marks.
Status ReadOldTextureMarks(Plan& plan, ByteReader& reader) {
    FieldCursor in(reader);
    const int16_t count = in.ReadInt16("old texture mark count");
    const int16_t capacity = in.ReadInt16("old texture mark capacity");
    in.ReadInt16("old texture mark free head");
    if (in.ok() && (capacity < 0 || count < 0 || count > capacity))
        in.Fail("old texture marks", "count " + std::to_string(count) + " and capacity " +
                                         std::to_string(capacity) + " do not fit");
    std::vector<OldTextureMark> old;
    if (in.ok() && (capacity == 0 || CheckRoomFor(in, static_cast<size_t>(capacity) + 1, kOldTextureMarkBytes,
                                                  "old texture marks"))) {
        old.resize(static_cast<size_t>(capacity) + 1);
        if (capacity != 0)
            for (OldTextureMark& m : old) m = ReadOldMark(in);
    }
    if (Status s = in.Finish(); !s) return s;
    LoadOldTextureMarks(plan, old, count);
    return {};
}

}  // namespace model
