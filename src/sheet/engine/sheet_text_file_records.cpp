#include "sheet/engine/sheet_text_file_records.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/paths.h"

namespace sheet {
namespace {

// The points a polygon really has, however its count reads.
int32_t UsablePointCount(const model::SheetPolygon& r) {
    return std::clamp<int32_t>(r.PointCount, 0, static_cast<int32_t>(r.Points.size()));
}

std::string JoinPrinted(const std::vector<int32_t>& values) {
    std::string line;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) line += ',';
        line += PrintedNumber(values[i]);
    }
    return line;
}

std::string StringLine(const model::SheetPolygonExtra& x) {
    const int32_t n = std::max<int32_t>(x.StringCount, 0);
    if (n == 0) return "0";
    std::string line = std::to_string(n);
    for (int32_t i = 0; i < n; ++i) {
        const std::string none;
        const std::string& s =
            static_cast<size_t>(i) < x.Strings.size() ? x.Strings[static_cast<size_t>(i)] : none;
        line += ',' + SequentialWriter::FreeTextField(s);
    }
    return line;
}

void WriteExtra(SequentialWriter& out, const model::SheetPolygonExtra& x) {
    out.Integer(x.Tag).Integer(x.Spare2).Integer(x.DashStyle).Integer(x.Spare7).Integer(x.Spare3);
    out.Integer(x.Spare4).Integer(x.Spare5);
    out.Integer(x.StartArrow)
        .Integer(x.StartArrowRatio)
        .Integer(x.StartArrowExtra[0])
        .Integer(x.StartArrowExtra[1]);
    out.Integer(x.EndArrow).Integer(x.EndArrowRatio).Integer(x.EndArrowExtra[0]).Integer(x.EndArrowExtra[1]);
    out.EndRecord();
}

void ReadExtra(SequentialReader& in, model::SheetPolygonExtra& x) {
    x.Tag = in.Int32();
    x.Spare2 = in.Int16();
    x.DashStyle = in.Int16();
    x.Spare7 = in.Int16();
    x.Spare3 = in.Int16();
    x.Spare4 = in.Int32();
    x.Spare5 = in.Int32();
    x.StartArrow = in.Int32();
    x.StartArrowRatio = in.Int32();
    x.StartArrowExtra[0] = in.Int32();
    x.StartArrowExtra[1] = in.Int32();
    x.EndArrow = in.Int32();
    x.EndArrowRatio = in.Int32();
    x.EndArrowExtra[0] = in.Int32();
    x.EndArrowExtra[1] = in.Int32();
}

void ReadPoints(SequentialReader& in, model::SheetPolygon& r) {
    const std::vector<int32_t> values = in.IntegerLine();
    if (values.size() < static_cast<size_t>(r.PointCount) * 2)
        in.Fail("a polygon has fewer points than it says");
    r.Points.assign(static_cast<size_t>(r.PointCount) + 1, model::Point{});
    for (size_t k = 0; k < static_cast<size_t>(r.PointCount); ++k)
        r.Points[k] = {values[2 * k], values[2 * k + 1]};
}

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
    if (fields.size() < static_cast<size_t>(n) + 1) in.Fail("a polygon has fewer strings than it says");
    x.StringCount = static_cast<int16_t>(n);
    x.Strings.clear();
    if (n > 0) {
        x.Strings.assign(fields.begin() + 1, fields.begin() + 1 + n);
        x.Strings.emplace_back();
    }
}

}  // namespace

void WriteJxpRecord(SequentialWriter& out, const model::SheetLine& r) {
    out.Integer(r.P1.x).Integer(r.P1.y).Integer(r.P2.x).Integer(r.P2.y);
    out.Integer(r.Width).Integer(r.Color).Integer(r.Sensyu);
    out.EndRecord();
}

void WriteJxpRecord(SequentialWriter& out, const model::SheetText& r, std::string_view fontName) {
    out.Integer(r.P1.x).Integer(r.P1.y).Integer(r.P2.x).Integer(r.P2.y);
    out.String(r.Text).String(fontName).Single(r.FontSize).Integer(r.Color);
    out.Boolean(r.Bold).Boolean(r.Italic).Boolean(r.Strikethrough).Boolean(r.Underline);
    out.Integer(r.Align).Single(r.Reserved);
    out.EndRecord();
}

void WriteJxpRecord(SequentialWriter& out, const model::SheetArea& r) {
    out.Integer(r.X1).Integer(r.Y1).Integer(r.X2).Integer(r.Y2);
    out.EndRecord();
}

void WriteJxpRecord(SequentialWriter& out, const model::SheetPolygon& r, const model::SheetPolygonExtra& x) {
    const int32_t n = UsablePointCount(r);
    out.Integer(r.LineColor).Integer(r.FillColor).Integer(r.Width).Integer(r.PolyFlags).Integer(n);
    out.EndRecord();
    std::vector<int32_t> coordinates;
    for (int32_t k = 0; k < n; ++k) {
        coordinates.push_back(r.Points[static_cast<size_t>(k)].x);
        coordinates.push_back(r.Points[static_cast<size_t>(k)].y);
    }
    out.Line(JoinPrinted(coordinates));
    WriteExtra(out, x);
    out.Line(JoinPrinted(std::vector<int32_t>(static_cast<size_t>(n), 0)));
    out.Line(StringLine(x));
}

void WriteJxpRecord(SequentialWriter& out, const model::SheetImage& r) {
    out.Integer(r.Pos.x).Integer(r.Pos.y).Integer(r.Width).Integer(r.Height).Single(r.Reserved);
    out.String(platform::WindowsFromNative(r.Path));
    out.Integer(r.Reserved2).Integer(r.PixelWidth).Integer(r.PixelHeight);
    out.EndRecord();
}

void WriteJxpRecord(SequentialWriter& out, const model::SheetObject& r) {
    out.Integer(r.Pos.x).Integer(r.Pos.y).Integer(r.Width).Integer(r.Height);
    out.String(r.Kind).String(r.Text1).String(r.Text2).String(r.Text3);
    out.EndRecord();
}

void WriteJxpRecord(SequentialWriter& out, const model::SheetSunpou& r) {
    const int32_t n = std::clamp<int32_t>(r.ItemCount, 0, static_cast<int32_t>(r.Items.size()));
    out.Integer(r.Origin.x).Integer(r.Origin.y).Integer(r.Length).Integer(r.Offset).Single(r.Angle);
    out.Integer(r.Spare1).Integer(r.Mode).Single(r.Value).Integer(r.Anchor.x).Integer(r.Anchor.y);
    out.Integer(r.Spare2).Integer(n);
    for (int32_t k = 0; k < n; ++k) {
        const model::SheetSunpouItem& item = r.Items[static_cast<size_t>(k)];
        out.Single(item.Position).String(item.Text).Integer(item.Code).Integer(item.Spare);
    }
    out.EndRecord();
}

void ReadJxpRecord(SequentialReader& in, model::SheetLine& r, JxpForm form) {
    r.P1.x = in.Int32();
    r.P1.y = in.Int32();
    r.P2.x = in.Int32();
    r.P2.y = in.Int32();
    r.Width = in.Int16();
    r.Color = in.Int32();
    switch (form) {
        case JxpForm::Current:
            r.Sensyu = in.Int16();
            break;
        case JxpForm::Old:
            break;
    }
}

std::string ReadJxpRecord(SequentialReader& in, model::SheetText& r, JxpForm form) {
    r.P1.x = in.Int32();
    r.P1.y = in.Int32();
    r.P2.x = in.Int32();
    r.P2.y = in.Int32();
    r.Text = in.String();
    std::string fontName = in.String();
    r.FontSize = in.Single();
    r.Color = in.Int32();
    r.Bold = in.Boolean();
    r.Italic = in.Boolean();
    r.Strikethrough = in.Boolean();
    r.Underline = in.Boolean();
    switch (form) {
        case JxpForm::Current:
            r.Align = in.Int16();
            r.Reserved = in.Single();
            break;
        case JxpForm::Old:
            break;
    }
    return fontName;
}

void ReadJxpRecord(SequentialReader& in, model::SheetArea& r) {
    r.X1 = in.Int32();
    r.Y1 = in.Int32();
    r.X2 = in.Int32();
    r.Y2 = in.Int32();
}

void ReadJxpRecord(SequentialReader& in, model::SheetPolygon& r, model::SheetPolygonExtra& x, JxpForm form) {
    r.LineColor = in.Int32();
    r.FillColor = in.Int32();
    r.Width = in.Int16();
    r.PolyFlags = in.Int16();
    r.PointCount = in.Int16();
    if (r.PointCount < 0) in.Fail("a polygon's point count is negative");
    ReadPoints(in, r);
    x.VertexFlags.assign(static_cast<size_t>(r.PointCount) + 1, 0);
    switch (form) {
        case JxpForm::Old:
            x.DashStyle = 0;
            return;
        case JxpForm::Current:
            break;
    }
    ReadExtra(in, x);
    ReadVertexFlags(in, r.PointCount, x);
    ReadStrings(in, x);
}

void ReadJxpRecord(SequentialReader& in, model::SheetImage& r) {
    r.Pos.x = in.Int32();
    r.Pos.y = in.Int32();
    r.Width = in.Int32();
    r.Height = in.Int32();
    r.Reserved = in.Single();
    r.Path = platform::NativeFromWindows(in.String());
    r.Reserved2 = in.Int16();
    r.PixelWidth = in.Int32();
    r.PixelHeight = in.Int32();
    r.Pixels.clear();
}

void ReadJxpRecord(SequentialReader& in, model::SheetObject& r, JxpForm form) {
    r.Pos.x = in.Int32();
    r.Pos.y = in.Int32();
    r.Width = in.Int32();
    r.Height = in.Int32();
    r.Kind = in.String();
    r.Text1 = in.String();
    switch (form) {
        case JxpForm::Current:
            r.Text2 = in.String();
            r.Text3 = in.String();
            break;
        case JxpForm::Old:
            break;
    }
}

void ReadJxpRecord(SequentialReader& in, model::SheetSunpou& r) {
    r.Origin.x = in.Int32();
    r.Origin.y = in.Int32();
    r.Length = in.Int32();
    r.Offset = in.Int32();
    r.Angle = in.Single();
    r.Spare1 = in.Int16();
    r.Mode = in.Int16();
    r.Value = in.Single();
    r.Anchor.x = in.Int32();
    r.Anchor.y = in.Int32();
    r.Spare2 = in.Int16();
    const int16_t n = in.Int16();
    if (n < 0) in.Fail("a dimension's item count is negative");
    std::vector<model::SheetSunpouItem> items;
    for (int16_t k = 0; k < n; ++k) {
        model::SheetSunpouItem item;
        item.Position = in.Single();
        item.Text = in.String();
        item.Code = in.Int16();
        item.Spare = in.Int16();
        items.push_back(std::move(item));
    }
    r.ItemCount = n;
    r.Items = std::move(items);
}

}  // namespace sheet
