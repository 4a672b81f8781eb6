/*
 * Describes the field order of each sheet record and reads and writes the records from those
 * descriptions. Most kinds are a single list of fields that the shared templates walk in both
 * directions. A polygon spans several lines, so its functions add the points, the extra, the
 * vertex flags and the strings around the described parts, in an order the writer and the reader
 * must share. A dimension keeps its items at the end of its own record. The point count has to be
 * read first, because the points and flags are sized by it.
 */
#include "sheet/engine/sheet_text_file_records.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace sheet {
namespace {

// The points a polygon really has, however its count reads.
int32_t UsablePointCount(const model::SheetPolygon& r) {
    // After a read, Points has one spare element more than PointCount, and the clamp keeps that
    // spare out of the file. A count of 5 over 3 stored points gives 3, and a count of -1 gives 0.
    return std::clamp<int32_t>(r.PointCount, 0, static_cast<int32_t>(r.Points.size()));
}

// The values 10 and -5 give " 10 ,-5 ". No values give an empty line, which IntegerLine reads back
// as no fields.
std::string JoinPrinted(const std::vector<int32_t>& values) {
    std::string line;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) line += ',';
        line += PrintedNumber(values[i]);
    }
    return line;
}

// The count comes first, then that many strings. Strings missing from the vector are written empty
// so that the count holds: a count of 3 with only a and b stored gives "3,a,b,".
std::string StringLine(const model::SheetPolygonExtra& x) {
    const int32_t n = std::max<int32_t>(x.StringCount, 0);
    if (n == 0) return "0";
    std::string line = FormatInteger(n);
    for (int32_t i = 0; i < n; ++i) {
        const std::string none;
        const std::string& s =
            static_cast<size_t>(i) < x.Strings.size() ? x.Strings[static_cast<size_t>(i)] : none;
        line += ',' + SequentialWriter::FreeTextField(s);
    }
    return line;
}

// PointCount must already be read and not negative, since it is cast to size_t here. Numbers
// beyond the needed pairs are ignored.
void ReadPoints(SequentialReader& in, model::SheetPolygon& r) {
    const std::vector<int32_t> values = in.IntegerLine();
    if (values.size() < static_cast<size_t>(r.PointCount) * 2)
        in.Fail("a polygon has fewer points than it says");
    // One zero point is kept past the last real one: 4 points make a vector of 5.
    r.Points.assign(static_cast<size_t>(r.PointCount) + 1, model::Point{});
    for (size_t k = 0; k < static_cast<size_t>(r.PointCount); ++k)
        r.Points[k] = {values[2 * k], values[2 * k + 1]};
}

// VertexFlags must already have room for pointCount elements; ReadJxpRecord sizes it before
// calling.
void ReadVertexFlags(SequentialReader& in, int16_t pointCount, model::SheetPolygonExtra& x) {
    const std::vector<int32_t> values = in.IntegerLine();
    if (values.size() < static_cast<size_t>(pointCount))
        in.Fail("a polygon has fewer vertex flags than points");
    for (size_t k = 0; k < static_cast<size_t>(pointCount); ++k) {
        if (values[k] < INT16_MIN || values[k] > INT16_MAX) in.Fail("a vertex flag is out of range");
        x.VertexFlags[k] = static_cast<int16_t>(values[k]);
    }
}

void ReadStrings(SequentialReader& in, model::SheetPolygonExtra& x) {
    const std::vector<std::string> fields = in.StringLine();
    int32_t n = 0;
    if (!ParseInteger(fields.front(), n) || n < 0 || n > INT16_MAX)
        in.Fail("a polygon's string count is malformed");
    // The count is itself a field, so 2 strings need at least 3 fields.
    if (fields.size() < static_cast<size_t>(n) + 1) in.Fail("a polygon has fewer strings than it says");
    x.StringCount = static_cast<int16_t>(n);
    x.Strings.clear();
    if (n > 0) {
        x.Strings.assign(fields.begin() + 1, fields.begin() + 1 + n);
        // A list that is not empty gets one empty string past its end, which StringCount leaves
        // out; with a count of 0 the vector stays empty.
        x.Strings.emplace_back();
    }
}

}  // namespace

// The polygon's point count as the points it really has; read as it stands, never negative.
struct JxpPolygonCount {
    void Write(SequentialWriter& out, const model::SheetPolygon& r, const JxpExtras&) const {
        out.Integer(UsablePointCount(r));
    }
    void Read(SequentialReader& in, model::SheetPolygon& r, JxpExtras&) const {
        r.PointCount = in.Int16();
        // Refused at once, because the lines that follow use the count as a size.
        if (r.PointCount < 0) in.Fail("a polygon's point count is negative");
    }
};

// The item count, then the items in the same record; the count written is the items there are.
struct JxpSunpouItems {
    // Both bodies stand below the descriptions, because they need the one of SheetSunpouItem,
    // while the description of SheetSunpou needs this type.
    void Write(SequentialWriter& out, const model::SheetSunpou& r, const JxpExtras&) const;
    void Read(SequentialReader& in, model::SheetSunpou& r, JxpExtras&) const;
};

// One field a line, in file order, so that a description reads as the layout it follows.
// clang-format off
template <>
struct JxpFields<model::SheetLine> {
    using R = model::SheetLine;
    static constexpr std::tuple kFields{
        Jxp(&R::P1),
        Jxp(&R::P2),
        Jxp(&R::Width),
        Jxp(&R::Color),
        Jxp(&R::Sensyu),
    };
    // Counts fields, not numbers: the two points are one field each, so the older record has 4
    // fields in 6 numbers and lacks Sensyu.
    static constexpr size_t kOldFields = 4;
};

template <>
struct JxpFields<model::SheetText> {
    using R = model::SheetText;
    // The font name takes the fourth place through JxpExtras. FontIndex is not in the list, and
    // the caller must set it from the name after a read.
    static constexpr std::tuple kFields{
        Jxp(&R::P1),
        Jxp(&R::P2),
        Jxp(&R::Text),
        JxpFontName{},
        Jxp(&R::FontSize),
        Jxp(&R::Color),
        JxpAs<JxpBoolean>(&R::Bold),
        JxpAs<JxpBoolean>(&R::Italic),
        JxpAs<JxpBoolean>(&R::Strikethrough),
        JxpAs<JxpBoolean>(&R::Underline),
        Jxp(&R::Align),
        Jxp(&R::Reserved),
    };
    // The older record ends after Underline, without Align and Reserved.
    static constexpr size_t kOldFields = 10;
};

template <>
struct JxpFields<model::SheetArea> {
    using R = model::SheetArea;
    static constexpr std::tuple kFields{
        Jxp(&R::X1),
        Jxp(&R::Y1),
        Jxp(&R::X2),
        Jxp(&R::Y2),
    };
    static constexpr size_t kOldFields = 4;
};

// The first line of a polygon; the points, the extra, the vertex flags and the strings follow on lines
// of their own.
template <>
struct JxpFields<model::SheetPolygon> {
    using R = model::SheetPolygon;
    static constexpr std::tuple kFields{
        Jxp(&R::LineColor),
        Jxp(&R::FillColor),
        Jxp(&R::Width),
        Jxp(&R::PolyFlags),
        JxpPolygonCount{},
    };
    static constexpr size_t kOldFields = 5;
};

template <>
struct JxpFields<model::SheetPolygonExtra> {
    using R = model::SheetPolygonExtra;
    // Only the first two numbers of each arrow's extra array are in the file; a read leaves any
    // further ones as they were.
    static constexpr std::tuple kFields{
        Jxp(&R::Tag),
        Jxp(&R::Spare2),
        Jxp(&R::DashStyle),
        Jxp(&R::Spare7),
        Jxp(&R::Spare3),
        Jxp(&R::Spare4),
        Jxp(&R::Spare5),
        Jxp(&R::StartArrow),
        Jxp(&R::StartArrowRatio),
        JxpAs<JxpLeading<2>>(&R::StartArrowExtra),
        Jxp(&R::EndArrow),
        Jxp(&R::EndArrowRatio),
        JxpAs<JxpLeading<2>>(&R::EndArrowExtra),
    };
    // An older polygon has no line for the extra at all.
    static constexpr size_t kOldFields = 0;
};

template <>
struct JxpFields<model::SheetImage> {
    using R = model::SheetImage;
    static constexpr std::tuple kFields{
        Jxp(&R::Pos),
        Jxp(&R::Width),
        Jxp(&R::Height),
        Jxp(&R::Reserved),
        JxpAs<JxpWindowsPath>(&R::Path),
        Jxp(&R::Reserved2),
        Jxp(&R::PixelWidth),
        Jxp(&R::PixelHeight),
    };
    static constexpr size_t kOldFields = 8;
};

template <>
struct JxpFields<model::SheetObject> {
    using R = model::SheetObject;
    static constexpr std::tuple kFields{
        Jxp(&R::Pos),
        Jxp(&R::Width),
        Jxp(&R::Height),
        Jxp(&R::Kind),
        Jxp(&R::Text1),
        Jxp(&R::Text2),
        Jxp(&R::Text3),
    };
    // The older record ends after Text1.
    static constexpr size_t kOldFields = 5;
};

template <>
struct JxpFields<model::SheetSunpouItem> {
    using R = model::SheetSunpouItem;
    static constexpr std::tuple kFields{
        Jxp(&R::Position),
        Jxp(&R::Text),
        Jxp(&R::Tier),
        Jxp(&R::Spare),
    };
    static constexpr size_t kOldFields = 4;
};

template <>
struct JxpFields<model::SheetSunpou> {
    using R = model::SheetSunpou;
    // The items come last because their number varies; the fields before them keep fixed places.
    static constexpr std::tuple kFields{
        Jxp(&R::Origin),
        Jxp(&R::BoxWidth),
        Jxp(&R::BoxHeight),
        Jxp(&R::Angle),
        Jxp(&R::Spare1),
        Jxp(&R::TopTier),
        Jxp(&R::Scale),
        Jxp(&R::Anchor),
        Jxp(&R::Spare2),
        JxpSunpouItems{},
    };
    static constexpr size_t kOldFields = 10;
};
// clang-format on

void JxpSunpouItems::Write(SequentialWriter& out, const model::SheetSunpou& r, const JxpExtras&) const {
    // Clamped so that the count and the items written agree: an ItemCount of 4 over 2 stored items
    // writes 2.
    const int32_t n = std::clamp<int32_t>(r.ItemCount, 0, static_cast<int32_t>(r.Items.size()));
    out.Integer(n);
    // Written without ending the record, so that the items stay within the record of their
    // dimension.
    for (int32_t k = 0; k < n; ++k) WriteJxpFieldsInline(out, r.Items[static_cast<size_t>(k)]);
}

void JxpSunpouItems::Read(SequentialReader& in, model::SheetSunpou& r, JxpExtras&) const {
    const int16_t n = in.Int16();
    if (n < 0) in.Fail("a dimension's item count is negative");
    // The items are read into a local vector, so a failure part way leaves the record's own count
    // and items as they were.
    std::vector<model::SheetSunpouItem> items(static_cast<size_t>(n));
    for (model::SheetSunpouItem& item : items) ReadJxpFields(in, item);
    r.ItemCount = n;
    r.Items = std::move(items);
}

void WriteJxpRecord(SequentialWriter& out, const model::SheetLine& r) {
    WriteJxpFields(out, r);
}

void WriteJxpRecord(SequentialWriter& out, const model::SheetText& r, std::string_view fontName) {
    // The record knows its font only by index, so the caller supplies the name to write.
    WriteJxpFields(out, r, JxpExtras{std::string(fontName)});
}

void WriteJxpRecord(SequentialWriter& out, const model::SheetArea& r) {
    WriteJxpFields(out, r);
}

void WriteJxpRecord(SequentialWriter& out, const model::SheetPolygon& r, const model::SheetPolygonExtra& x) {
    // The same clamped count as in the first line, so the numbers of points and flags written
    // agree with it.
    const int32_t n = UsablePointCount(r);
    WriteJxpFields(out, r);
    std::vector<int32_t> coordinates;
    for (int32_t k = 0; k < n; ++k) {
        coordinates.push_back(r.Points[static_cast<size_t>(k)].x);
        coordinates.push_back(r.Points[static_cast<size_t>(k)].y);
    }
    out.Line(JoinPrinted(coordinates));
    WriteJxpFields(out, x);
    // One zero is written for each point, whatever flags the extra holds; the reader demands at
    // least that many values.
    out.Line(JoinPrinted(std::vector<int32_t>(static_cast<size_t>(n), 0)));
    out.Line(StringLine(x));
}

void WriteJxpRecord(SequentialWriter& out, const model::SheetImage& r) {
    WriteJxpFields(out, r);
}

void WriteJxpRecord(SequentialWriter& out, const model::SheetObject& r) {
    WriteJxpFields(out, r);
}

void WriteJxpRecord(SequentialWriter& out, const model::SheetSunpou& r) {
    WriteJxpFields(out, r);
}

void ReadJxpRecord(SequentialReader& in, model::SheetLine& r, JxpForm form) {
    JxpExtras x;
    ReadJxpFields(in, r, form, x);
}

std::string ReadJxpRecord(SequentialReader& in, model::SheetText& r, JxpForm form) {
    JxpExtras x;
    ReadJxpFields(in, r, form, x);
    // The name is a member of a local, which a return would copy without the explicit move.
    return std::move(x.fontName);
}

void ReadJxpRecord(SequentialReader& in, model::SheetArea& r) {
    ReadJxpFields(in, r);
}

void ReadJxpRecord(SequentialReader& in, model::SheetPolygon& r, model::SheetPolygonExtra& x, JxpForm form) {
    // The first line has the same five fields in both forms, so the form matters only after the
    // points.
    ReadJxpFields(in, r);
    ReadPoints(in, r);
    // Sized like Points, with one spare element, and zeroed, so an older polygon also ends up with
    // a flag for each point.
    x.VertexFlags.assign(static_cast<size_t>(r.PointCount) + 1, 0);
    switch (form) {
        case JxpForm::Old:
            // With no extra line to read, the dash style is set here so that a reused slot does
            // not pass on its old one.
            x.DashStyle = 0;
            return;
        case JxpForm::Current:
            break;
    }
    // From here the order is that of the writer: extra, flags, strings. With the first line and
    // the points this makes the five lines that kJxpLinesPerPolygon counts.
    ReadJxpFields(in, x);
    ReadVertexFlags(in, r.PointCount, x);
    ReadStrings(in, x);
}

void ReadJxpRecord(SequentialReader& in, model::SheetImage& r) {
    ReadJxpFields(in, r);
    // Pixels are not part of the text, so those left in a reused slot are dropped here; the loader
    // fetches the picture afterwards.
    r.Pixels.clear();
}

void ReadJxpRecord(SequentialReader& in, model::SheetObject& r, JxpForm form) {
    JxpExtras x;
    ReadJxpFields(in, r, form, x);
}

void ReadJxpRecord(SequentialReader& in, model::SheetSunpou& r) {
    ReadJxpFields(in, r);
}

}  // namespace sheet
