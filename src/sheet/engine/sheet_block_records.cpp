/*
 * Describes each record as a list of members in file order, and both reading and writing are
 * driven by that list. An older layout is a second description over the same model type, so old
 * records arrive already converted. Small templates connect the descriptions to the byte streams,
 * and the public overloads choose the description by the type of the record or vector passed in.
 * The counter check stands apart and has to run before a table's slots are read, since the readers
 * take the number of slots as given.
 */
#include "sheet/engine/sheet_block_records.h"

#include <string>
#include <vector>

#include "model/plan_file/record_fields.h"
#include "sheet/engine/sheet_block_format.h"

namespace sheet {

// The older layouts, read and converted, never written: entries with a 16-bit entity index, the layers
// that hold them, and the oldest books, whose pages hold only a layer name and a mode.
struct OldSheetOp;
// These names are only tags that select a description. They need no definition, because the data
// itself is held in the current model types.
struct OldSheetLayer;
struct OldSheetPage;
struct OldSheetBook;

}  // namespace sheet

namespace model {

// One field a line, in file order, so that a description reads as the layout it follows. A record
// used inside another is described before it.
// clang-format off
template <>
struct RecordFields<SheetOp> {
    using R = SheetOp;
    // The order and the stored type of each member are the file format: moving, adding or removing
    // a line changes what is read and written. The strings are the field names given to the
    // toolkit.
    static constexpr std::tuple kFields{
        Field{&R::OpCode, "entry op code"},
        Field{&R::EntityIndex, "entry entity"},
        Field{&R::OpFlags, "entry flags"},
        Field{&R::AttrCode, "entry attribute"},
    };
};

template <>
struct RecordFields<sheet::OldSheetOp> {
    using R = SheetOp;
    // Only the entity index differs. It takes 16 bits in the file and is widened into the 32-bit
    // member, so an entry of 8 bytes here takes 10 in the current layout.
    static constexpr std::tuple kFields{
        Field{&R::OpCode, "entry op code"},
        FieldAs<StoredAs<int16_t>>(&R::EntityIndex, "entry entity"),
        Field{&R::OpFlags, "entry flags"},
        Field{&R::AttrCode, "entry attribute"},
    };
};

template <>
struct RecordFields<SheetLine> {
    using R = SheetLine;
    // Must stay free of strings and arrays: lines are read as one run of fixed size, which an
    // assertion below enforces.
    static constexpr std::tuple kFields{
        Field{&R::P1, "line start"},
        Field{&R::P2, "line end"},
        Field{&R::Width, "line width"},
        Field{&R::Sensyu, "line style"},
        Field{&R::Color, "line colour"},
    };
};

template <>
struct RecordFields<SheetText> {
    using R = SheetText;
    // The string in the middle makes the record's length vary, so a text can be found only by
    // reading the ones before it.
    static constexpr std::tuple kFields{
        Field{&R::P1, "text corner"},
        Field{&R::P2, "text corner"},
        Field{&R::Text, "text"},
        Field{&R::FontIndex, "text font"},
        Field{&R::FontSize, "text font size"},
        Field{&R::Color, "text colour"},
        Field{&R::Reserved, "text reserved"},
        Field{&R::Bold, "text bold"},
        Field{&R::Italic, "text italic"},
        Field{&R::Strikethrough, "text strikethrough"},
        Field{&R::Underline, "text underline"},
        Field{&R::Align, "text alignment"},
    };
};

template <>
struct RecordFields<SheetPolygon> {
    using R = SheetPolygon;
    // The point count is stored in addition to the element count in the array's own header, so
    // both have to be kept in step when points are added or removed.
    static constexpr std::tuple kFields{
        Field{&R::PointCount, "polygon point count"},
        Field{&R::Points, "polygon points"},
        Field{&R::Width, "polygon width"},
        Field{&R::LineColor, "polygon line colour"},
        Field{&R::FillColor, "polygon fill colour"},
        Field{&R::PolyFlags, "polygon flags"},
    };
};

template <>
struct RecordFields<SheetArea> {
    using R = SheetArea;
    static constexpr std::tuple kFields{
        Field{&R::X1, "area x1"},
        Field{&R::Y1, "area y1"},
        Field{&R::X2, "area x2"},
        Field{&R::Y2, "area y2"},
    };
};

template <>
struct RecordFields<SheetImage> {
    using R = SheetImage;
    // The reserved fields are read into members and written from them, so their values survive a
    // load and save.
    static constexpr std::tuple kFields{
        Field{&R::Pos, "image position"},
        Field{&R::Width, "image width"},
        Field{&R::Height, "image height"},
        Field{&R::Reserved, "image reserved"},
        Field{&R::Path, "image path"},
        Field{&R::Reserved2, "image reserved"},
        Field{&R::PixelWidth, "image pixel width"},
        Field{&R::PixelHeight, "image pixel height"},
        Field{&R::Reserved3, "image reserved"},
        Field{&R::Pixels, "image pixels"},
    };
};

template <>
struct RecordFields<SheetSunpouItem> {
    using R = SheetSunpouItem;
    static constexpr std::tuple kFields{
        Field{&R::Position, "dimension item position"},
        Field{&R::Text, "dimension item text"},
        Field{&R::Tier, "dimension item tier"},
        Field{&R::Spare, "dimension item spare"},
    };
};

template <>
struct RecordFields<SheetSunpou> {
    using R = SheetSunpou;
    // Items carries its own element count beside ItemCount, and each item holds a string, so the
    // fields after the items have no fixed offset.
    static constexpr std::tuple kFields{
        Field{&R::Origin, "dimension origin"},
        Field{&R::ItemCount, "dimension item count"},
        Field{&R::Items, "dimension items"},
        Field{&R::BoxWidth, "dimension box width"},
        Field{&R::BoxHeight, "dimension box height"},
        Field{&R::Angle, "dimension angle"},
        Field{&R::Spare1, "dimension spare"},
        Field{&R::TopTier, "dimension top tier"},
        Field{&R::Scale, "dimension scale"},
        Field{&R::Anchor, "dimension anchor"},
        Field{&R::Spare2, "dimension spare"},
    };
};

template <>
struct RecordFields<SheetPolygonExtra> {
    using R = SheetPolygonExtra;
    // The spare fields hold their place in the file; leaving one out would shift every field after
    // it.
    static constexpr std::tuple kFields{
        Field{&R::Tag, "polygon extra tag"},
        Field{&R::Spare1, "polygon extra spare"},
        Field{&R::VertexFlags, "vertex flags"},
        Field{&R::StartArrow, "start arrow"},
        Field{&R::StartArrowRatio, "start arrow ratio"},
        Field{&R::StartArrowExtra, "start arrow extra"},
        Field{&R::EndArrow, "end arrow"},
        Field{&R::EndArrowRatio, "end arrow ratio"},
        Field{&R::EndArrowExtra, "end arrow extra"},
        Field{&R::Spare2, "polygon extra spare"},
        Field{&R::DashStyle, "polygon dash style"},
        Field{&R::Spare3, "polygon extra spare"},
        Field{&R::Spare4, "polygon extra spare"},
        Field{&R::Spare5, "polygon extra spare"},
        Field{&R::Spare6, "polygon extra spare"},
        Field{&R::Spare7, "polygon extra spare"},
        Field{&R::StringCount, "polygon string count"},
        Field{&R::Strings, "polygon strings"},
    };
};

template <>
struct RecordFields<SheetLayer> {
    using R = SheetLayer;
    // The use count comes after the entries, so the entries of an unused layer must be read too,
    // and whether its counters matter is known only once the whole layer is in.
    static constexpr std::tuple kFields{
        Field{&R::Name, "layer name"},
        Field{&R::Flags, "layer flags"},
        Field{&R::Scale, "layer scale"},
        Field{&R::Count, "layer entry count"},
        Field{&R::LoadMark, "layer load mark"},
        Field{&R::Capacity, "layer capacity"},
        Field{&R::Ops, "layer entries"},
        Field{&R::UseCount, "layer use count"},
    };
};

template <>
struct RecordFields<sheet::OldSheetLayer> {
    using R = SheetLayer;
    // Differs from the current layer only in the element type of the entries. The two lists have
    // to be kept alike in everything else.
    static constexpr std::tuple kFields{
        Field{&R::Name, "layer name"},
        Field{&R::Flags, "layer flags"},
        Field{&R::Scale, "layer scale"},
        Field{&R::Count, "layer entry count"},
        Field{&R::LoadMark, "layer load mark"},
        Field{&R::Capacity, "layer capacity"},
        FieldAs<ArrayOf<sheet::OldSheetOp>>(&R::Ops, "layer entries"),
        Field{&R::UseCount, "layer use count"},
    };
};

template <>
struct RecordFields<SheetPage> {
    using R = SheetPage;
    static constexpr std::tuple kFields{
        Field{&R::LayerName, "page layer"},
        Field{&R::Mode, "page mode"},
        Field{&R::Spare1, "page spare"},
        Field{&R::Spare2, "page spare"},
    };
};

template <>
struct RecordFields<sheet::OldSheetPage> {
    using R = SheetPage;
    // The two spare members of the page are not in these bytes and keep the values they had in the
    // slot.
    static constexpr std::tuple kFields{
        Field{&R::LayerName, "page layer"},
        Field{&R::Mode, "page mode"},
    };
};

template <>
struct RecordFields<SheetBook> {
    using R = SheetBook;
    // The pages come before their count, so the count can be compared with the stored pages only
    // after the read.
    static constexpr std::tuple kFields{
        Field{&R::Pages, "book pages"},
        Field{&R::PageCount, "book page count"},
        Field{&R::PaperSetup, "paper set-up"},
        Field{&R::Slot, "book slot"},
        Field{&R::Mode, "book mode"},
        Field{&R::Name, "book name"},
    };
};

template <>
struct RecordFields<sheet::OldSheetBook> {
    using R = SheetBook;
    // Only the page elements differ from the current book; the fields around them are the same.
    static constexpr std::tuple kFields{
        FieldAs<ArrayOf<sheet::OldSheetPage>>(&R::Pages, "book pages"),
        Field{&R::PageCount, "book page count"},
        Field{&R::PaperSetup, "paper set-up"},
        Field{&R::Slot, "book slot"},
        Field{&R::Mode, "book mode"},
        Field{&R::Name, "book name"},
    };
};
// clang-format on

}  // namespace model

namespace sheet {
namespace {

using model::kRecordMinBytes;
using platform::ByteReader;
using platform::ByteWriter;

// The sizes in sheet_block_format.h are the file's; a description that disagrees with them does not
// build.
static_assert(kRecordMinBytes<model::SheetOp> == kOpBytes);
static_assert(kRecordMinBytes<OldSheetOp> == kOldOpBytes);
static_assert(kRecordMinBytes<model::SheetLine> == kLineBytes);
static_assert(kRecordMinBytes<model::SheetText> == kTextMinBytes);
static_assert(kRecordMinBytes<model::SheetPolygon> == kPolygonMinBytes);
static_assert(kRecordMinBytes<model::SheetArea> == kAreaBytes);
static_assert(kRecordMinBytes<model::SheetImage> == kImageMinBytes);
static_assert(kRecordMinBytes<model::SheetSunpouItem> == kSunpouItemMinBytes);
static_assert(kRecordMinBytes<model::SheetSunpou> == kSunpouMinBytes);
static_assert(kRecordMinBytes<model::SheetPolygonExtra> == kPolygonExtraMinBytes);
static_assert(kRecordMinBytes<model::SheetLayer> == kLayerMinBytes);
// Equal to the current minimum although the old entries are shorter: the smallest layer has no
// entries, and an array without elements takes the same bytes whatever its element type.
static_assert(kRecordMinBytes<OldSheetLayer> == kLayerMinBytes);
static_assert(kRecordMinBytes<model::SheetPage> == kPageMinBytes);
static_assert(kRecordMinBytes<OldSheetPage> == kOldPageMinBytes);
static_assert(kRecordMinBytes<model::SheetBook> == kBookMinBytes);
// Equal for the same reason: the smallest book has no pages, so the shorter old page does not
// count.
static_assert(kRecordMinBytes<OldSheetBook> == kBookMinBytes);
// Whole tables of these are read as one run.
static_assert(model::kRecordFixed<model::SheetOp> && model::kRecordFixed<model::SheetLine> &&
              model::kRecordFixed<model::SheetArea>);

// The description follows from the record's own type. The old tags have no objects to pass, so
// what is written is always the current layout.
template <typename Record>
void WriteRecord(ByteWriter& out, const Record& r) {
    model::FieldPacker packer(out);
    model::WriteRecordFields(packer, r);
}

// Reads the slots through one cursor, which hands the reader back its position or its failure.
template <typename Layout = void, typename Record>
void ReadRecords(ByteReader& in, std::span<Record> slots) {
    // After an earlier failure the slots stay as the caller made them.
    if (!in.ok()) return;
    model::FieldCursor cursor(in);
    // Layout names the description to use when it is not the record's own, as for the older layers
    // and books.
    model::ReadRecordRun<Layout>(cursor, slots);
    (void)cursor.Finish();
}

// The same appending n slots, made as they are read.
template <typename Record>
void AppendRecords(ByteReader& in, std::vector<Record>& slots, std::size_t n) {
    // Adds the n slots even when the reader has already failed, so that the vector has the
    // expected length either way.
    if (!in.ok()) {
        slots.resize(slots.size() + n);
        return;
    }
    model::FieldCursor cursor(in);
    model::AppendRecordRun(cursor, slots, n);
    (void)cursor.Finish();
}

}  // namespace

bool CheckTableCounters(ByteReader& in, int32_t count, int32_t capacity, std::size_t minRecordBytes,
                        std::string_view field) {
    // Keeps the first failure: counters read after it mean nothing, and a second message would
    // hide the cause.
    if (!in.ok()) return false;
    if (capacity < 0 || count < 0 || count > capacity) {
        in.Fail(field, "count " + std::to_string(count) + " and capacity " + std::to_string(capacity) +
                           " do not make a table");
        return false;
    }
    // A table has one slot more than its capacity. With 100 bytes left and records of at least 12,
    // eight fit, so capacity 7 passes and 8 fails. Being a minimum, the size does not promise that
    // longer strings fit too; it only keeps the allocation in proportion to the input. Capacity 0
    // skips the test.
    if (capacity > 0 && static_cast<std::size_t>(capacity) + 1 > in.Remaining() / minRecordBytes) {
        // Added in 64 bits, since the largest 32-bit capacity plus one would overflow.
        in.Fail(field, std::to_string(capacity + int64_t{1}) + " records do not fit the " +
                           std::to_string(in.Remaining()) + " bytes left");
        return false;
    }
    return true;
}

// For entries written on their own; those inside a layer go out through the layer's description.
void WriteSheetOp(ByteWriter& out, const model::SheetOp& op) {
    WriteRecord(out, op);
}

// The overloads are plain functions, so callers need neither the templates nor the descriptions,
// and a new record type needs its own overload here and in the header.
void WriteSheetRecord(ByteWriter& out, const model::SheetLine& r) {
    WriteRecord(out, r);
}
void WriteSheetRecord(ByteWriter& out, const model::SheetText& r) {
    WriteRecord(out, r);
}
void WriteSheetRecord(ByteWriter& out, const model::SheetPolygon& r) {
    WriteRecord(out, r);
}
void WriteSheetRecord(ByteWriter& out, const model::SheetArea& r) {
    WriteRecord(out, r);
}
void WriteSheetRecord(ByteWriter& out, const model::SheetImage& r) {
    WriteRecord(out, r);
}
void WriteSheetRecord(ByteWriter& out, const model::SheetSunpou& r) {
    WriteRecord(out, r);
}
void WriteSheetRecord(ByteWriter& out, const model::SheetPolygonExtra& r) {
    WriteRecord(out, r);
}
void WriteSheetRecord(ByteWriter& out, const model::SheetLayer& r) {
    WriteRecord(out, r);
}
void WriteSheetRecord(ByteWriter& out, const model::SheetBook& r) {
    WriteRecord(out, r);
}

// Reads into an existing book instead of appending, so the caller can stop at the first book that
// fails.
void ReadSheetRecord(ByteReader& in, model::SheetBook& r) {
    ReadRecords(in, std::span(&r, 1));
}

// The element type of the vector selects the overload, which lets generic code read any of the
// tables with the same call.
void ReadSheetRecords(ByteReader& in, std::vector<model::SheetOp>& slots, std::size_t n) {
    AppendRecords(in, slots, n);
}
void ReadSheetRecords(ByteReader& in, std::vector<model::SheetLine>& slots, std::size_t n) {
    AppendRecords(in, slots, n);
}
void ReadSheetRecords(ByteReader& in, std::vector<model::SheetText>& slots, std::size_t n) {
    AppendRecords(in, slots, n);
}
void ReadSheetRecords(ByteReader& in, std::vector<model::SheetPolygon>& slots, std::size_t n) {
    AppendRecords(in, slots, n);
}
void ReadSheetRecords(ByteReader& in, std::vector<model::SheetArea>& slots, std::size_t n) {
    AppendRecords(in, slots, n);
}
void ReadSheetRecords(ByteReader& in, std::vector<model::SheetImage>& slots, std::size_t n) {
    AppendRecords(in, slots, n);
}
void ReadSheetRecords(ByteReader& in, std::vector<model::SheetSunpou>& slots, std::size_t n) {
    AppendRecords(in, slots, n);
}
void ReadSheetRecords(ByteReader& in, std::vector<model::SheetPolygonExtra>& slots, std::size_t n) {
    AppendRecords(in, slots, n);
}
void ReadSheetRecords(ByteReader& in, std::vector<model::SheetLayer>& slots, std::size_t n) {
    AppendRecords(in, slots, n);
}
void ReadSheetRecords(ByteReader& in, std::vector<model::SheetBook>& slots, std::size_t n) {
    AppendRecords(in, slots, n);
}

// A bare string has no record description, so the names are read one by one with the string codec.
// If the second of four fails, two slots exist by then and the final resize adds the other two as
// empty strings; a reader that had failed before gives four empty ones.
void ReadSheetRecords(ByteReader& in, std::vector<std::string>& slots, std::size_t n) {
    const std::size_t end = slots.size() + n;
    slots.reserve(end);
    if (in.ok()) {
        model::FieldCursor cursor(in);
        for (std::size_t i = 0; i < n && cursor.ok(); ++i)
            model::FieldCodec<std::string>::Read(cursor, slots.emplace_back(), "font name");
        (void)cursor.Finish();
    }
    slots.resize(end);
}

// The caller sizes the slots beforehand, unlike the appending readers above. The layers come out
// with current entries, so nothing after this has to know the old form.
void ReadOldSheetRecords(ByteReader& in, std::span<model::SheetLayer> slots) {
    ReadRecords<OldSheetLayer>(in, slots);
}

// Serves only the older form of the books; the current form goes through the appending overload.
void ReadOldSheetRecords(ByteReader& in, std::span<model::SheetBook> slots) {
    ReadRecords<OldSheetBook>(in, slots);
}

}  // namespace sheet
