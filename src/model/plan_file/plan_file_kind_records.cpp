/*
 * Describes how each kind record is packed in the plan file and turns every description into the
 * Write and Read that the header declares. A RecordFields specialisation lists a record's members
 * in a tuple, and the macro at the end defines both functions from that one list, so writing and
 * reading keep the same order. The pool block templates in the header then call them once per
 * slot. The size check compares totals only: swapping two lines still builds but changes the byte
 * order of the file, and a new member left out of its list builds too and is lost on saving.
 */
#include "model/plan_file/plan_file_kind_records.h"

#include "model/plan_file/record_fields.h"

namespace model {

// One field a line, in file order, so that a description reads as the layout table it follows.
// clang-format off
template <>
struct RecordFields<RoomRecord> {
    using R = RoomRecord;
    // 94 bytes is the smallest room, with every text empty, so records are read one after another
    // and cannot be located by multiplying. A block of capacity 10 holds 11 rooms, at least 11 *
    // 94 = 1034 bytes behind the pool header. Seven members share the label "room finish", which
    // alone does not tell them apart.
    static constexpr std::tuple kFields{
        Field{&R::Owner, "room owner"},
        Field{&R::LabelPos, "room point"},
        Field{&R::LabelWidth, "room label width"},
        Field{&R::LabelHeight, "room label height"},
        Field{&R::LabelText, "room label"},
        Field{&R::Name, "room name"},
        Field{&R::Style, "room style"},
        Field{&R::SizeDisp, "room size display"},
        Field{&R::Color, "room colour"},
        Field{&R::HeyaID, "room list id"},
        Field{&R::Module, "room module"},
        Field{&R::Menseki, "room area"},
        Field{&R::SyuiL, "room perimeter"},
        Field{&R::YukaMap, "room texture"},
        Field{&R::Flag, "room flags"},
        Field{&R::SheetID, "room sheet"},
        Field{&R::Int4, "room field"},
        Field{&R::YukaHeight, "room floor height"},
        Field{&R::KabeHeight, "room wall height"},
        Field{&R::YukaM, "room finish"},
        Field{&R::YukaKetujoM, "room finish"},
        Field{&R::TenjoM, "room finish"},
        Field{&R::TenjoKetujoM, "room finish"},
        Field{&R::KabeM, "room finish"},
        Field{&R::KetujoM, "room finish"},
        Field{&R::KetujoL, "room finish"},
        Field{&R::HasSheet, "room has sheet"},
    };
};

template <>
struct RecordFields<YaneFaceRecord> {
    using R = YaneFaceRecord;
    // Bytes72 is listed like the named members, so what was read there goes back to the file on
    // saving. Dropping it would bring the total below the header's 82 bytes and stop the build.
    static constexpr std::tuple kFields{
        Field{&R::Owner, "roof face owner"},
        Field{&R::SuiheiNokiUra, "roof face soffit"},
        Field{&R::BaseLine, "roof face base line"},
        Field{&R::ThirdPoint, "roof face point"},
        Field{&R::BaseHeight, "roof face height"},
        Field{&R::Koubai, "roof face pitch"},
        Field{&R::Plane, "roof face plane"},
        Field{&R::Bytes72, "roof face fields"},
        Field{&R::PlaneIndex, "roof face field"},
    };
};

template <>
struct RecordFields<KerabaRecord> {
    using R = KerabaRecord;
    // The pitch lies behind Bytes8, not beside the overhang. Moving it up would keep the total of
    // 20 and pass the size check, yet existing files would then give the pitch from the wrong
    // bytes.
    static constexpr std::tuple kFields{
        Field{&R::Owner, "verge owner"},
        Field{&R::KerabaType, "verge type"},
        Field{&R::KerabaNode, "verge overhang"},
        Field{&R::Bytes8, "verge fields"},
        Field{&R::Koubai, "verge pitch"},
    };
};

template <>
struct RecordFields<DoumaRecord> {
    using R = DoumaRecord;
    // Height comes before Width here, the reverse of RoofWindowRecord, so the order of one list
    // must not be copied to the other.
    static constexpr std::tuple kFields{
        Field{&R::Owner, "dormer owner"},
        Field{&R::Int2, "dormer field"},
        Field{&R::YaneFace, "dormer roof face"},
        Field{&R::YaneKoubai, "dormer roof pitch"},
        Field{&R::Koubai, "dormer pitch"},
        Field{&R::Height, "dormer height"},
        Field{&R::Width, "dormer width"},
        Field{&R::Sheet, "dormer sheet"},
        Field{&R::HasSheet, "dormer has sheet"},
    };
};

template <>
struct RecordFields<EntotuRecord> {
    using R = EntotuRecord;
    // A pool of capacity 0 writes no chimney at all, while capacity 1 writes two, slots 0 and 1,
    // at least 2 * 14 = 28 bytes.
    static constexpr std::tuple kFields{
        Field{&R::Owner, "chimney owner"},
        Field{&R::Size, "chimney size"},
        Field{&R::Height, "chimney height"},
        Field{&R::Sheet, "chimney sheet"},
        Field{&R::HasSheet, "chimney has sheet"},
    };
};

template <>
struct RecordFields<RoofWindowRecord> {
    using R = RoofWindowRecord;
    // As for every pooled kind, slots that the pool's vector does not reach are written from a
    // default-constructed record, so the defaults of these members can end up in the file.
    static constexpr std::tuple kFields{
        Field{&R::Owner, "roof window owner"},
        Field{&R::Width, "roof window width"},
        Field{&R::Height, "roof window height"},
        Field{&R::YaneFace, "roof window face"},
        Field{&R::YaneKoubai, "roof window pitch"},
        Field{&R::Sheet, "roof window sheet"},
        Field{&R::HasSheet, "roof window has sheet"},
    };
};

template <>
struct RecordFields<KaidanRecord> {
    using R = KaidanRecord;
    // Spare has to stay listed because it holds its place in the 24 bytes; without it StartHeight
    // and everything behind it would be read too early.
    static constexpr std::tuple kFields{
        Field{&R::Owner, "stairs owner"},
        Field{&R::ShapeCode, "stairs field"},
        Field{&R::Width, "stairs field"},
        Field{&R::EndWidth, "stairs field"},
        Field{&R::StepCount, "stairs field"},
        Field{&R::Spare, "stairs field"},
        Field{&R::StartHeight, "stairs height"},
        Field{&R::EndHeight, "stairs height"},
        Field{&R::SheetID, "stairs sheet"},
        Field{&R::HasSheet, "stairs has sheet"},
    };
};

template <>
struct RecordFields<BihinPlaceRecord> {
    using R = BihinPlaceRecord;
    // Blocks tagged TagOldBihin fill the same table through ReadOldBihinBlock, so a record can
    // reach Write without having come through this Read.
    static constexpr std::tuple kFields{
        Field{&R::Owner, "fixture owner"},
        Field{&R::Width, "fixture width"},
        Field{&R::Depth, "fixture depth"},
        Field{&R::SheetId, "fixture sheet"},
        Field{&R::HasSheet, "fixture has sheet"},
    };
};

template <>
struct RecordFields<NokiBaseRecord> {
    using R = NokiBaseRecord;
    // SuiheiNokiUra closes this record but stands second in YaneFaceRecord; the shared name does
    // not mean a shared place.
    static constexpr std::tuple kFields{
        Field{&R::Owner, "eaves owner"},
        Field{&R::NokiHeight, "eaves height"},
        Field{&R::NokiKoubai, "eaves pitch"},
        Field{&R::NokiNode, "eaves overhang"},
        Field{&R::SuiheiNokiUra, "eaves soffit"},
    };
};

template <>
struct RecordFields<GaikouPartRecord> {
    using R = GaikouPartRecord;
    // The header gives this size as a sum, 2 + 2 + 6 + 16 + 8 + 16 + 8 + 4 = 62. A member whose
    // stored size changes needs that sum changed too, and files already written no longer match
    // the new layout.
    static constexpr std::tuple kFields{
        Field{&R::Owner, "part owner"},
        Field{&R::ModelFile, "part model file"},
        Field{&R::Int1, "part field"},
        Field{&R::SymbolSheet, "part symbol"},
        Field{&R::Int2, "part field"},
        Field{&R::Width, "part width"},
        Field{&R::Depth, "part depth"},
        Field{&R::PlacePoint2, "part point"},
        Field{&R::Height, "part height"},
        Field{&R::GLHeight, "part ground level"},
        Field{&R::ModelBounds, "part footprint"},
        Field{&R::Low, "part low"},
        Field{&R::High, "part high"},
        Field{&R::ReplacedMark, "part replaced mark"},
        Field{&R::HasSheet, "part has sheet"},
    };
};

template <>
struct RecordFields<TateguRecord> {
    using R = TateguRecord;
    // HasSheet stands in the middle here, while the other records that have it keep it last.
    // Moving it to the end for uniformity would leave the total of 48 as it is and shift Int3 and
    // the members behind it.
    static constexpr std::tuple kFields{
        Field{&R::Owner, "fitting field"},
        Field{&R::Type, "fitting field"},
        Field{&R::Maisu, "fitting field"},
        Field{&R::Width, "fitting field"},
        Field{&R::Kinzoku, "fitting field"},
        Field{&R::Flags, "fitting field"},
        Field{&R::Texture, "fitting texture"},
        Field{&R::PairPart, "fitting pair part"},
        Field{&R::Uwaba, "fitting head height"},
        Field{&R::Bytes4, "fitting field"},
        Field{&R::SheetID, "fitting field"},
        Field{&R::Height, "fitting field"},
        Field{&R::HasSheet, "fitting field"},
        Field{&R::Int3, "fitting field"},
        Field{&R::KosyouPos, "fitting name position"},
        Field{&R::Kosyou, "fitting name"},
        Field{&R::Text3, "fitting text"},
        Field{&R::Int4, "fitting field"},
        Field{&R::KosyouFlag, "fitting name flag"},
    };
};

template <>
struct RecordFields<GaikouAreaRecord> {
    using R = GaikouAreaRecord;
    // Bytes18 keeps its bytes as one member between Height and HasSheet. Splitting it into named
    // members is possible only if they cover the same bytes in the same order, so that the total
    // stays 102.
    static constexpr std::tuple kFields{
        Field{&R::Owner, "exterior area owner"},
        Field{&R::Point1, "exterior area point"},
        Field{&R::GLHeight, "exterior area ground level"},
        Field{&R::Height, "exterior area height"},
        Field{&R::Bytes18, "exterior area fields"},
        Field{&R::HasSheet, "exterior area has sheet"},
    };
};

template <>
struct RecordFields<KabeRecord> {
    using R = KabeRecord;
    // SubSheet, the second sheet, comes before Sheet in the file. Putting them in the more natural
    // order would exchange the two sheets of every wall in existing files if both are stored
    // alike, and the size check would not notice.
    static constexpr std::tuple kFields{
        Field{&R::Owner, "wall owner"},
        Field{&R::Type, "wall type"},
        Field{&R::Height, "wall height"},
        Field{&R::Height2, "wall second height"},
        Field{&R::Menseki1, "wall face area"},
        Field{&R::Menseki2, "wall face area"},
        Field{&R::SubSheet, "wall second sheet"},
        Field{&R::Sheet, "wall sheet"},
        Field{&R::HasSheet, "wall has sheet"},
    };
};

template <>
struct RecordFields<LineRecord> {
    using R = LineRecord;
    // StartArrow must stay ahead of EndArrow: exchanged, they would turn the arrows of stored
    // lines round while the total remained 20.
    static constexpr std::tuple kFields{
        Field{&R::Owner, "line owner"},
        Field{&R::LineWidth, "line width"},
        Field{&R::DashStyle, "line style"},
        Field{&R::StartArrow, "line start arrow"},
        Field{&R::EndArrow, "line end arrow"},
        Field{&R::LineColor, "line colour"},
    };
};

template <>
struct RecordFields<SunpouRecord> {
    using R = SunpouRecord;
    // The 8 bytes count Text as empty; a dimension with text takes more, and the next record
    // starts only where that text ends.
    static constexpr std::tuple kFields{
        Field{&R::Owner, "dimension owner"},
        Field{&R::TextSizeMode, "dimension text size"},
        Field{&R::TextLevel, "dimension style"},
        Field{&R::Text, "dimension text"},
    };
};

template <>
struct RecordFields<TextureMark> {
    using R = TextureMark;
    // Marks are read by PlanFileReader::ReadTextureMarks and not through ReadPoolBlock. It uses
    // the 64 bytes to check that the table fits before allocating it: capacity 10 means 11 marks,
    // so 704 bytes. Reserved counts towards those 64 and must stay listed.
    static constexpr std::tuple kFields{
        Field{&R::InUse, "texture mark key"},
        Field{&R::PartSource, "texture mark key"},
        Field{&R::PartSerial, "texture mark key"},
        Field{&R::PartKind, "texture mark key"},
        Field{&R::PlaneIndex, "texture mark plane"},
        Field{&R::PlaneFlags, "texture mark plane flags"},
        Field{&R::TextureIndex, "texture mark texture"},
        Field{&R::AxisPoints, "texture mark axis"},
        Field{&R::TextureOffsetU, "texture mark offset"},
        Field{&R::TextureOffsetV, "texture mark offset"},
        Field{&R::TexelSizeU, "texture mark texel size"},
        Field{&R::TexelSizeV, "texture mark texel size"},
        Field{&R::FitMode, "texture mark fit"},
        Field{&R::MarkFlags, "texture mark flags"},
        Field{&R::Reserved, "texture mark reserved"},
    };
};

template <>
struct RecordFields<KaidanStepRecord> {
    using R = KaidanStepRecord;
    // The header's sum is 2 + 2 + 4 + 2 + 4 + 12 = 26 bytes. Int2 separates the cut length from
    // the cut angle, so these two cannot be read as a pair.
    static constexpr std::tuple kFields{
        Field{&R::Int0, "stairs step field"},
        Field{&R::StepPairs, "stairs step pairs"},
        Field{&R::CutLength, "stairs cut length"},
        Field{&R::Int2, "stairs step field"},
        Field{&R::CutAngle, "stairs cut angle"},
        Field{&R::Bytes, "stairs step data"},
    };
};

// clang-format on

// The sizes in the header are the file's; a description that disagrees with them does not build.
#define KEST_RECORD_FROM_FIELDS(Record)                                        \
    static_assert(kRecordMinBytes<Record> == RecordLayout<Record>::kMinBytes); \
    void RecordLayout<Record>::Write(FieldPacker& out, const Record& r) {      \
        WriteRecordFields(out, r);                                             \
    }                                                                          \
    Record RecordLayout<Record>::Read(FieldCursor& in) {                       \
        Record r;                                                              \
        ReadRecordFields(in, r);                                               \
        return r;                                                              \
    }

// Each line needs its RecordFields specialisation above it and its KEST_RECORD_LAYOUT line in the
// header, or it does not compile. The functions are ordinary members of explicit specialisations,
// so each is defined here exactly once; a missing line shows up only when linking code that uses
// that record.
KEST_RECORD_FROM_FIELDS(RoomRecord)
KEST_RECORD_FROM_FIELDS(YaneFaceRecord)
KEST_RECORD_FROM_FIELDS(KerabaRecord)
KEST_RECORD_FROM_FIELDS(DoumaRecord)
KEST_RECORD_FROM_FIELDS(EntotuRecord)
KEST_RECORD_FROM_FIELDS(RoofWindowRecord)
KEST_RECORD_FROM_FIELDS(KaidanRecord)
KEST_RECORD_FROM_FIELDS(BihinPlaceRecord)
KEST_RECORD_FROM_FIELDS(NokiBaseRecord)
KEST_RECORD_FROM_FIELDS(GaikouPartRecord)
KEST_RECORD_FROM_FIELDS(TateguRecord)
KEST_RECORD_FROM_FIELDS(GaikouAreaRecord)
KEST_RECORD_FROM_FIELDS(KabeRecord)
KEST_RECORD_FROM_FIELDS(LineRecord)
KEST_RECORD_FROM_FIELDS(SunpouRecord)
KEST_RECORD_FROM_FIELDS(TextureMark)
KEST_RECORD_FROM_FIELDS(KaidanStepRecord)

#undef KEST_RECORD_FROM_FIELDS

}  // namespace model
