#include "model/plan_file/plan_file_kind_records.h"

namespace model {

void RecordLayout<RoomRecord>::Write(FieldPacker& out, const RoomRecord& r) {
    out.WriteInt16(r.Owner.value());
    WritePoint(out, r.LabelPos);
    WriteByteRun(out, r.Bytes10);
    out.WriteText(r.Name, "room name");
    out.WriteText(r.Text2, "room text");
    out.WriteInt16(r.Int1);
    out.WriteInt16(r.Int2);
    out.WriteInt32(r.Long1);
    out.WriteInt16(r.Int3);
    out.WriteInt32(r.Long2);
    out.WriteDouble(r.Menseki);
    out.WriteDouble(r.Perimeter);
    out.WriteInt16(r.Texture);
    out.WriteInt16(r.Flag);
    out.WriteInt16(r.SheetID);
    out.WriteInt16(r.Int4);
    out.WriteInt16(r.YukaHeight);
    out.WriteInt16(r.Int5);
    for (float v : {r.YukaM, r.YukaMinus, r.TenjoM, r.TenjoMinus, r.KabeM, r.KetujoM, r.KetujoL})
        out.WriteFloat(v);
    out.WriteInt16(r.HasSheet);
}

// The fixed fields before the two texts and behind them.
constexpr size_t kRoomHeadBytes = 2 + 8 + 8;
constexpr size_t kRoomTailBytes = 2 + 2 + 4 + 2 + 4 + 8 + 8 + 6 * 2 + 7 * 4 + 2;
static_assert(kRoomHeadBytes + 2 + 2 + kRoomTailBytes == RecordLayout<RoomRecord>::kMinBytes);

RoomRecord RecordLayout<RoomRecord>::Read(FieldCursor& cursor) {
    RoomRecord r;
    ReadFixedFields(cursor, kRoomHeadBytes, [&](auto& in) {
        r.Owner = ElementIndex{in.ReadInt16("room owner")};
        r.LabelPos = ReadPoint(in, "room point");
        r.Bytes10 = ReadByteRun<8>(in, "room fields");
    });
    cursor.ReadText(r.Name, "room name");
    cursor.ReadText(r.Text2, "room text");
    ReadFixedFields(cursor, kRoomTailBytes, [&](auto& in) {
        r.Int1 = in.ReadInt16("room field");
        r.Int2 = in.ReadInt16("room field");
        r.Long1 = in.ReadInt32("room field");
        r.Int3 = in.ReadInt16("room field");
        r.Long2 = in.ReadInt32("room field");
        r.Menseki = in.ReadDouble("room area");
        r.Perimeter = in.ReadDouble("room perimeter");
        r.Texture = in.ReadInt16("room texture");
        r.Flag = in.ReadInt16("room flags");
        r.SheetID = in.ReadInt16("room sheet");
        r.Int4 = in.ReadInt16("room field");
        r.YukaHeight = in.ReadInt16("room floor height");
        r.Int5 = in.ReadInt16("room field");
        for (float* v : {&r.YukaM, &r.YukaMinus, &r.TenjoM, &r.TenjoMinus, &r.KabeM, &r.KetujoM, &r.KetujoL})
            *v = in.ReadFloat("room finish");
        r.HasSheet = in.ReadInt16("room has sheet");
    });
    return r;
}

void RecordLayout<YaneFaceRecord>::Write(FieldPacker& out, const YaneFaceRecord& r) {
    out.WriteInt16(r.Owner.value());
    out.WriteInt16(r.SuiheiNokiUra);
    for (const Point& p : r.BaseLine) WritePoint(out, p);
    WritePoint(out, r.ThirdPoint);
    out.WriteInt32(r.BaseHeight);
    out.WriteDouble(r.Koubai);
    for (double v : r.Plane) out.WriteDouble(v);
    WriteByteRun(out, r.Bytes72);
    out.WriteInt16(r.PlaneIndex);
}

YaneFaceRecord RecordLayout<YaneFaceRecord>::Read(FieldCursor& in) {
    YaneFaceRecord r;
    r.Owner = ElementIndex{in.ReadInt16("roof face owner")};
    r.SuiheiNokiUra = in.ReadInt16("roof face soffit");
    for (Point& p : r.BaseLine) p = ReadPoint(in, "roof face base line");
    r.ThirdPoint = ReadPoint(in, "roof face point");
    r.BaseHeight = in.ReadInt32("roof face height");
    r.Koubai = in.ReadDouble("roof face pitch");
    for (double& v : r.Plane) v = in.ReadDouble("roof face plane");
    r.Bytes72 = ReadByteRun<8>(in, "roof face fields");
    r.PlaneIndex = in.ReadInt16("roof face field");
    return r;
}

void RecordLayout<KerabaRecord>::Write(FieldPacker& out, const KerabaRecord& r) {
    out.WriteInt16(r.Owner.value());
    out.WriteInt16(r.KerabaType);
    out.WriteInt32(r.KerabaNode);
    WriteByteRun(out, r.Bytes8);
    out.WriteFloat(r.Koubai);
}

KerabaRecord RecordLayout<KerabaRecord>::Read(FieldCursor& in) {
    KerabaRecord r;
    r.Owner = ElementIndex{in.ReadInt16("verge owner")};
    r.KerabaType = in.ReadInt16("verge type");
    r.KerabaNode = in.ReadInt32("verge overhang");
    r.Bytes8 = ReadByteRun<8>(in, "verge fields");
    r.Koubai = in.ReadFloat("verge pitch");
    return r;
}

void RecordLayout<DoumaRecord>::Write(FieldPacker& out, const DoumaRecord& r) {
    out.WriteInt16(r.Owner.value());
    out.WriteInt16(r.Int2);
    out.WriteInt16(r.YaneFace);
    out.WriteFloat(r.YaneKoubai);
    out.WriteFloat(r.Koubai);
    out.WriteInt32(r.Height);
    out.WriteInt32(r.Width);
    out.WriteInt16(r.Int22);
    out.WriteInt16(r.HasSheet);
}

DoumaRecord RecordLayout<DoumaRecord>::Read(FieldCursor& in) {
    DoumaRecord r;
    r.Owner = ElementIndex{in.ReadInt16("dormer owner")};
    r.Int2 = in.ReadInt16("dormer field");
    r.YaneFace = in.ReadInt16("dormer roof face");
    r.YaneKoubai = in.ReadFloat("dormer roof pitch");
    r.Koubai = in.ReadFloat("dormer pitch");
    r.Height = in.ReadInt32("dormer height");
    r.Width = in.ReadInt32("dormer width");
    r.Int22 = in.ReadInt16("dormer field");
    r.HasSheet = in.ReadInt16("dormer has sheet");
    return r;
}

void RecordLayout<EntotuRecord>::Write(FieldPacker& out, const EntotuRecord& r) {
    out.WriteInt16(r.Owner.value());
    out.WriteInt32(r.Size);
    out.WriteInt32(r.Height);
    out.WriteInt16(r.Int10);
    out.WriteInt16(r.HasSheet);
}

EntotuRecord RecordLayout<EntotuRecord>::Read(FieldCursor& in) {
    EntotuRecord r;
    r.Owner = ElementIndex{in.ReadInt16("chimney owner")};
    r.Size = in.ReadInt32("chimney size");
    r.Height = in.ReadInt32("chimney height");
    r.Int10 = in.ReadInt16("chimney field");
    r.HasSheet = in.ReadInt16("chimney has sheet");
    return r;
}

void RecordLayout<RoofWindowRecord>::Write(FieldPacker& out, const RoofWindowRecord& r) {
    out.WriteInt16(r.Owner.value());
    out.WriteInt32(r.Width);
    out.WriteInt32(r.Height);
    out.WriteInt16(r.YaneFace);
    out.WriteFloat(r.YaneKoubai);
    out.WriteInt16(r.Int16);
    out.WriteInt16(r.HasSheet);
}

RoofWindowRecord RecordLayout<RoofWindowRecord>::Read(FieldCursor& in) {
    RoofWindowRecord r;
    r.Owner = ElementIndex{in.ReadInt16("roof window owner")};
    r.Width = in.ReadInt32("roof window width");
    r.Height = in.ReadInt32("roof window height");
    r.YaneFace = in.ReadInt16("roof window face");
    r.YaneKoubai = in.ReadFloat("roof window pitch");
    r.Int16 = in.ReadInt16("roof window field");
    r.HasSheet = in.ReadInt16("roof window has sheet");
    return r;
}

void RecordLayout<KaidanRecord>::Write(FieldPacker& out, const KaidanRecord& r) {
    out.WriteInt16(r.Owner.value());
    for (int16_t v : {r.ShapeCode, r.Width, r.EndWidth, r.StepCount, r.Spare}) out.WriteInt16(v);
    out.WriteInt32(r.StartHeight);
    out.WriteInt32(r.EndHeight);
    out.WriteInt16(r.SheetID);
    out.WriteInt16(r.HasSheet);
}

KaidanRecord RecordLayout<KaidanRecord>::Read(FieldCursor& in) {
    KaidanRecord r;
    r.Owner = ElementIndex{in.ReadInt16("stairs owner")};
    for (int16_t* v : {&r.ShapeCode, &r.Width, &r.EndWidth, &r.StepCount, &r.Spare})
        *v = in.ReadInt16("stairs field");
    r.StartHeight = in.ReadInt32("stairs height");
    r.EndHeight = in.ReadInt32("stairs height");
    r.SheetID = in.ReadInt16("stairs sheet");
    r.HasSheet = in.ReadInt16("stairs has sheet");
    return r;
}

void RecordLayout<BihinPlaceRecord>::Write(FieldPacker& out, const BihinPlaceRecord& r) {
    out.WriteInt16(r.Owner.value());
    out.WriteInt32(r.Width);
    out.WriteInt32(r.Depth);
    out.WriteInt16(r.SheetId);
    out.WriteInt16(r.HasSheet);
}

BihinPlaceRecord RecordLayout<BihinPlaceRecord>::Read(FieldCursor& in) {
    BihinPlaceRecord r;
    r.Owner = ElementIndex{in.ReadInt16("fixture owner")};
    r.Width = in.ReadInt32("fixture width");
    r.Depth = in.ReadInt32("fixture depth");
    r.SheetId = in.ReadInt16("fixture sheet");
    r.HasSheet = in.ReadInt16("fixture has sheet");
    return r;
}

void RecordLayout<NokiBaseRecord>::Write(FieldPacker& out, const NokiBaseRecord& r) {
    out.WriteInt16(r.Owner.value());
    out.WriteInt32(r.NokiHeight);
    out.WriteFloat(r.NokiKoubai);
    out.WriteInt32(r.NokiNode);
    out.WriteInt16(r.SuiheiNokiUra);
}

NokiBaseRecord RecordLayout<NokiBaseRecord>::Read(FieldCursor& in) {
    NokiBaseRecord r;
    r.Owner = ElementIndex{in.ReadInt16("eaves owner")};
    r.NokiHeight = in.ReadInt32("eaves height");
    r.NokiKoubai = in.ReadFloat("eaves pitch");
    r.NokiNode = in.ReadInt32("eaves overhang");
    r.SuiheiNokiUra = in.ReadInt16("eaves soffit");
    return r;
}

void RecordLayout<GaikouPartRecord>::Write(FieldPacker& out, const GaikouPartRecord& r) {
    out.WriteInt16(r.Owner.value());
    out.WriteText(r.ModelFile, "part model file");
    out.WriteInt16(r.Int1);
    out.WriteInt16(r.SymbolSheet);
    out.WriteInt16(r.Int2);
    for (const Point& p : r.PlacePoints) WritePoint(out, p);
    WriteByteRun(out, r.Bytes8);
    for (const Point& p : r.MorePoints) WritePoint(out, p);
    out.WriteInt32(r.Long1);
    out.WriteInt32(r.Long2);
    out.WriteInt16(r.Int3);
    out.WriteInt16(r.HasSheet);
}

GaikouPartRecord RecordLayout<GaikouPartRecord>::Read(FieldCursor& in) {
    GaikouPartRecord r;
    r.Owner = ElementIndex{in.ReadInt16("part owner")};
    r.ModelFile = in.ReadText("part model file");
    r.Int1 = in.ReadInt16("part field");
    r.SymbolSheet = in.ReadInt16("part symbol");
    r.Int2 = in.ReadInt16("part field");
    for (Point& p : r.PlacePoints) p = ReadPoint(in, "part point");
    r.Bytes8 = ReadByteRun<8>(in, "part fields");
    for (Point& p : r.MorePoints) p = ReadPoint(in, "part point");
    r.Long1 = in.ReadInt32("part field");
    r.Long2 = in.ReadInt32("part field");
    r.Int3 = in.ReadInt16("part field");
    r.HasSheet = in.ReadInt16("part has sheet");
    return r;
}

void RecordLayout<TateguRecord>::Write(FieldPacker& out, const TateguRecord& r) {
    for (int16_t v : {r.Owner.value(), r.Type, r.Maisu, r.Width, r.Kinzoku, r.Flags}) out.WriteInt16(v);
    out.WriteText(r.Text1, "fitting text");
    out.WriteInt16(r.Int1);
    out.WriteInt32(r.Long1);
    WriteByteRun(out, r.Bytes4);
    for (int16_t v : {r.SheetID, r.Int2, r.HasSheet, r.Int3}) out.WriteInt16(v);
    WritePoint(out, r.KosyouPos);
    out.WriteText(r.Kosyou, "fitting name");
    out.WriteText(r.Text3, "fitting text");
    out.WriteInt16(r.Int4);
    out.WriteInt16(r.KosyouFlag);
}

TateguRecord RecordLayout<TateguRecord>::Read(FieldCursor& in) {
    TateguRecord r;
    r.Owner = ElementIndex{in.ReadInt16("fitting field")};
    for (int16_t* v : {&r.Type, &r.Maisu, &r.Width, &r.Kinzoku, &r.Flags}) *v = in.ReadInt16("fitting field");
    r.Text1 = in.ReadText("fitting text");
    r.Int1 = in.ReadInt16("fitting field");
    r.Long1 = in.ReadInt32("fitting field");
    r.Bytes4 = ReadByteRun<4>(in, "fitting field");
    for (int16_t* v : {&r.SheetID, &r.Int2, &r.HasSheet, &r.Int3}) *v = in.ReadInt16("fitting field");
    r.KosyouPos = ReadPoint(in, "fitting name position");
    r.Kosyou = in.ReadText("fitting name");
    r.Text3 = in.ReadText("fitting text");
    r.Int4 = in.ReadInt16("fitting field");
    r.KosyouFlag = in.ReadInt16("fitting name flag");
    return r;
}

void RecordLayout<GaikouAreaRecord>::Write(FieldPacker& out, const GaikouAreaRecord& r) {
    out.WriteInt16(r.Owner.value());
    WritePoint(out, r.Point1);
    out.WriteInt32(r.Long1);
    out.WriteInt32(r.Long2);
    WriteByteRun(out, r.Bytes18);
    out.WriteInt16(r.HasSheet);
}

GaikouAreaRecord RecordLayout<GaikouAreaRecord>::Read(FieldCursor& in) {
    GaikouAreaRecord r;
    r.Owner = ElementIndex{in.ReadInt16("exterior area owner")};
    r.Point1 = ReadPoint(in, "exterior area point");
    r.Long1 = in.ReadInt32("exterior area field");
    r.Long2 = in.ReadInt32("exterior area field");
    r.Bytes18 = ReadByteRun<82>(in, "exterior area fields");
    r.HasSheet = in.ReadInt16("exterior area has sheet");
    return r;
}

void RecordLayout<KabeRecord>::Write(FieldPacker& out, const KabeRecord& r) {
    out.WriteInt16(r.Owner.value());
    out.WriteInt16(r.Type);
    out.WriteInt32(r.Height);
    out.WriteInt32(r.Long1);
    WriteByteRun(out, r.Bytes12);
    out.WriteInt32(r.Long2);
    out.WriteInt16(r.Sheet);
    out.WriteInt16(r.HasSheet);
}

KabeRecord RecordLayout<KabeRecord>::Read(FieldCursor& cursor) {
    KabeRecord r;
    ReadFixedFields(cursor, kMinBytes, [&](auto& in) {
        r.Owner = ElementIndex{in.ReadInt16("wall owner")};
        r.Type = in.ReadInt16("wall type");
        r.Height = in.ReadInt32("wall height");
        r.Long1 = in.ReadInt32("wall field");
        r.Bytes12 = ReadByteRun<8>(in, "wall fields");
        r.Long2 = in.ReadInt32("wall field");
        r.Sheet = in.ReadInt16("wall sheet");
        r.HasSheet = in.ReadInt16("wall has sheet");
    });
    return r;
}

void RecordLayout<LineRecord>::Write(FieldPacker& out, const LineRecord& r) {
    out.WriteInt16(r.Owner.value());
    out.WriteInt32(r.LineWidth);
    out.WriteInt16(r.DashStyle);
    out.WriteInt32(r.StartArrow);
    out.WriteInt32(r.EndArrow);
    out.WriteInt32(r.LineColor);
}

LineRecord RecordLayout<LineRecord>::Read(FieldCursor& cursor) {
    LineRecord r;
    ReadFixedFields(cursor, kMinBytes, [&](auto& in) {
        r.Owner = ElementIndex{in.ReadInt16("line owner")};
        r.LineWidth = in.ReadInt32("line width");
        r.DashStyle = in.ReadInt16("line style");
        r.StartArrow = in.ReadInt32("line start arrow");
        r.EndArrow = in.ReadInt32("line end arrow");
        r.LineColor = in.ReadInt32("line colour");
    });
    return r;
}

void RecordLayout<SunpouRecord>::Write(FieldPacker& out, const SunpouRecord& r) {
    out.WriteInt16(r.Owner.value());
    out.WriteInt16(r.TextSizeMode);
    out.WriteInt16(r.TextLevel);
    out.WriteText(r.Text, "dimension text");
}

SunpouRecord RecordLayout<SunpouRecord>::Read(FieldCursor& in) {
    SunpouRecord r;
    r.Owner = ElementIndex{in.ReadInt16("dimension owner")};
    r.TextSizeMode = in.ReadInt16("dimension text size");
    r.TextLevel = in.ReadInt16("dimension style");
    r.Text = in.ReadText("dimension text");
    return r;
}

void RecordLayout<TextureMark>::Write(FieldPacker& out, const TextureMark& m) {
    for (int16_t v : {m.InUse, m.PartSource, m.PartSerial, m.PartKind}) out.WriteInt16(v);
    out.WriteInt32(m.PlaneIndex);
    out.WriteInt16(m.PlaneFlags);
    out.WriteInt16(m.TextureIndex);
    for (int32_t v : m.AxisPoints) out.WriteInt32(v);
    out.WriteInt16(m.TextureOffsetU);
    out.WriteInt16(m.TextureOffsetV);
    out.WriteInt32(m.TexelSizeU);
    out.WriteInt32(m.TexelSizeV);
    out.WriteInt16(m.FitMode);
    out.WriteBytes(std::string_view(reinterpret_cast<const char*>(&m.MarkFlags), 1));
    WriteByteRun(out, m.Reserved);
}

TextureMark RecordLayout<TextureMark>::Read(FieldCursor& in) {
    TextureMark m;
    for (int16_t* v : {&m.InUse, &m.PartSource, &m.PartSerial, &m.PartKind})
        *v = in.ReadInt16("texture mark key");
    m.PlaneIndex = in.ReadInt32("texture mark plane");
    m.PlaneFlags = in.ReadInt16("texture mark plane flags");
    m.TextureIndex = in.ReadInt16("texture mark texture");
    for (int32_t& v : m.AxisPoints) v = in.ReadInt32("texture mark axis");
    m.TextureOffsetU = in.ReadInt16("texture mark offset");
    m.TextureOffsetV = in.ReadInt16("texture mark offset");
    m.TexelSizeU = in.ReadInt32("texture mark texel size");
    m.TexelSizeV = in.ReadInt32("texture mark texel size");
    m.FitMode = in.ReadInt16("texture mark fit");
    m.MarkFlags = ReadByteRun<1>(in, "texture mark flags")[0];
    m.Reserved = ReadByteRun<9>(in, "texture mark reserved");
    return m;
}

void RecordLayout<KaidanStepRecord>::Write(FieldPacker& out, const KaidanStepRecord& r) {
    out.WriteInt16(r.Int0);
    WriteInt16Array(out, r.StepPairs);
    out.WriteInt32(r.Landing);
    out.WriteInt16(r.Int2);
    out.WriteFloat(r.LandingAngle);
    WriteByteRun(out, r.Bytes);
}

KaidanStepRecord RecordLayout<KaidanStepRecord>::Read(FieldCursor& in) {
    KaidanStepRecord r;
    r.Int0 = in.ReadInt16("stairs step field");
    r.StepPairs = ReadInt16Array(in, "stairs step pairs");
    r.Landing = in.ReadInt32("stairs landing");
    r.Int2 = in.ReadInt16("stairs step field");
    r.LandingAngle = in.ReadFloat("stairs landing angle");
    r.Bytes = ReadByteRun<12>(in, "stairs step data");
    return r;
}

}  // namespace model
