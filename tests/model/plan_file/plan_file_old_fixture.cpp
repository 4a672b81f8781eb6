/*
 * Writes plan files block by block in their older forms and builds a small house to fill them
 * with. The OldFileWriter methods append to one byte buffer and return the writer, so the order of
 * the chained calls is the order of the blocks in the file. BuildOldHouse adds elements and their
 * records to a plan and keeps the element indexes for later checks. OldHouseFile then takes that
 * house and a version number and picks the old or the current form of each block that changed
 * between versions.
 */
#include "plan_file_old_fixture.h"

#include <stdexcept>

#include "model/plan_file/block_tags.h"
#include "model/plan_file/plan_file_elements.h"
#include "model/plan_file/plan_file_fields.h"
#include "model/plan_file/plan_file_wide_blocks.h"
#include "model/records/kind_records.h"
#include "platform/text_codec.h"
#include "support/temp_dir.h"

namespace plan_file_test {

using model::Plan;
using model::Point;

// Version 1 is expressed by leaving the version block out.
OldFileWriter::OldFileWriter(int16_t version) {
    if (version != 1) Int16Block(model::TagVersion, version);
}

// Writes a bare 16-bit value, so it serves for marker tags without content and also for adding
// single values after a tag.
OldFileWriter& OldFileWriter::Tag(int16_t tag) {
    out_.WriteInt16(tag);
    return *this;
}

OldFileWriter& OldFileWriter::Int16Block(int16_t tag, int16_t value) {
    out_.WriteInt16(tag);
    out_.WriteInt16(value);
    return *this;
}

// The element table goes out through the current writer, whatever version the file claims.
OldFileWriter& OldFileWriter::Elements(const model::ElementStore& store) {
    out_.WriteInt16(model::TagElements);
    model::WriteElementTable(store, out_);
    return *this;
}

OldFileWriter& OldFileWriter::LayerHeads(const model::LayerHeadTable& heads) {
    out_.WriteInt16(model::TagLayerHeads);
    model::WriteLayerHeads(heads, out_);
    return *this;
}

// The last entry of the given table is not written; its place in the file takes the filler 7, 7,
// so a reader that uses it gives itself away by a count of 7.
OldFileWriter& OldFileWriter::OldLayerHeads(const model::LayerHeadTable& heads) {
    out_.WriteInt16(1);
    for (int16_t i = 0; i + 1 < model::kLayerHeadCount; ++i) {
        out_.WriteInt16(heads[model::LayerIndex{i}].Head.value());
        out_.WriteInt16(heads[model::LayerIndex{i}].Count);
    }
    out_.WriteInt16(7);
    out_.WriteInt16(7);
    return *this;
}

namespace {

// count, capacity, free head, then the records 0..capacity when the capacity is not 0.
template <typename Record, typename WriteOne>
void WriteOldPool(platform::ByteWriter& out, int16_t tag, const model::RecordPool<Record>& pool,
                  WriteOne writeOne) {
    out.WriteInt16(tag);
    out.WriteInt16(pool.Header.Count);
    out.WriteInt16(pool.Header.Capacity);
    out.WriteInt16(pool.Header.FreeHead.value());
    // A pool of capacity 0 ends after its header, even when it holds a record in slot 0.
    if (pool.Header.Capacity == 0) return;
    // The upper bound is included, so the pool must hold capacity + 1 records. An int counter can
    // pass a capacity of 32767, which a 16-bit one could not.
    for (int i = 0; i <= pool.Header.Capacity; ++i) writeOne(pool.Records[static_cast<size_t>(i)]);
}

}  // namespace

// Leaves out Kosyou and its position, which the old record has no room for.
OldFileWriter& OldFileWriter::OldTategu(const model::RecordPool<model::TateguRecord>& pool) {
    WriteOldPool(out_, 4, pool, [this](const model::TateguRecord& r) {
        for (int16_t v : {r.Owner.value(), r.Type, r.Maisu, r.Width, r.Kinzoku, r.Flags}) out_.WriteInt16(v);
        out_.WriteText(r.Texture, "text");
        out_.WriteInt16(r.PairPart);
        out_.WriteInt32(r.Uwaba);
        // Non-zero filler, here and in the closing 0x5555, so that a reader that carries these
        // bytes into the plan is noticed.
        out_.WriteBytes("\xAA\xAA\xAA\xAA");
        for (int16_t v : {r.SheetID, r.Height, r.HasSheet}) out_.WriteInt16(v);
        out_.WriteInt16(0x5555);
    });
    return *this;
}

// Six bytes a record: owner, sheet and sheet flag. Other values set in the source, such as the
// width, are lost here.
OldFileWriter& OldFileWriter::OldBihin(const model::RecordPool<model::BihinPlaceRecord>& pool) {
    WriteOldPool(out_, 7, pool, [this](const model::BihinPlaceRecord& r) {
        for (int16_t v : {r.Owner.value(), r.SheetId, r.HasSheet}) out_.WriteInt16(v);
    });
    return *this;
}

// The tag picks the form: a record takes 12 bytes under tag 14 and 24 under tag 23, which has
// twelve filler bytes between height and sheet. Height2 is not written in either.
OldFileWriter& OldFileWriter::OldKabe(int16_t tag, const model::RecordPool<model::KabeRecord>& pool) {
    WriteOldPool(out_, tag, pool, [this, tag](const model::KabeRecord& r) {
        out_.WriteInt16(r.Owner.value());
        out_.WriteInt16(r.Type);
        out_.WriteInt32(r.Height);
        if (tag == 23) out_.WriteBytes(std::string(12, '\x33'));
        out_.WriteInt16(r.Sheet);
        out_.WriteInt16(r.HasSheet);
    });
    return *this;
}

// Fourteen bytes a record; SuiheiNokiUra is not among them.
OldFileWriter& OldFileWriter::OldNokiBase(const model::RecordPool<model::NokiBaseRecord>& pool) {
    WriteOldPool(out_, 18, pool, [this](const model::NokiBaseRecord& r) {
        out_.WriteInt16(r.Owner.value());
        out_.WriteInt32(r.NokiHeight);
        out_.WriteFloat(r.NokiKoubai);
        out_.WriteInt32(r.NokiNode);
    });
    return *this;
}

OldFileWriter& OldFileWriter::OldBukken(const model::BukkenRecord& r) {
    out_.WriteInt16(26);
    for (size_t i = 0; i < 14; ++i) out_.WriteText(r.Texts[i], "text");
    // The eaves values go out as 3, 2, 1, so a reader that takes them in rising order would swap
    // the first and the third.
    for (float v : {r.Koubai, r.NokiNode, r.Noki3, r.Noki2, r.Noki1, r.Kiso, r.SpareSingle})
        out_.WriteFloat(v);
    for (const std::string& t : r.Gaibu) out_.WriteText(t, "text");
    for (int16_t v :
         {r.TateguOption[0], r.TateguOption[1], r.SpareInteger1, r.DouHeight, r.DouSasi, r.SpareInteger2})
        out_.WriteInt16(v);
    return *this;
}

// Both counts stand in front of the record and again inside it. They come from the count fields
// and not from the array sizes, so a caller can write a record whose arrays are too short for its
// counts.
OldFileWriter& OldFileWriter::OldGaibu(const model::OldGaibuRecord& r) {
    out_.WriteInt16(16);
    out_.WriteInt16(r.ItemCount);
    out_.WriteInt16(r.SheetCount);
    out_.WriteText(r.Name, "text");
    out_.WriteInt16(r.Method);
    out_.WriteInt16(r.ItemCount);
    model::WriteInt16Array(out_, r.ItemIds);
    for (int16_t v : r.ExteriorSheetIds) out_.WriteInt16(v);
    out_.WriteInt16(0);
    out_.WriteInt16(r.SheetCount);
    model::WriteArrayHeader(out_, r.Items.size());
    for (const model::OldGaibuItem& i : r.Items) {
        out_.WriteInt16(i.Id);
        out_.WriteText(i.Name, "text");
        out_.WriteInt16(i.Int1);
        out_.WriteInt16(i.SheetID);
        out_.WriteText(i.SheetName, "text");
        out_.WriteInt16(i.Int2);
        out_.WriteBytes(std::string(12, '\0'));
        out_.WriteText(i.Text, "text");
    }
    return *this;
}

// Takes at least one mark, as the capacity is the number of marks less one. A single mark gives
// capacity 0 and therefore a header without records, as in WriteOldPool. A written mark takes 32
// bytes.
OldFileWriter& OldFileWriter::OldTextureMarks(const std::vector<model::OldTextureMark>& marks,
                                              int16_t count) {
    out_.WriteInt16(30);
    out_.WriteInt16(count);
    out_.WriteInt16(static_cast<int16_t>(marks.size() - 1));
    out_.WriteInt16(-1);
    if (marks.size() == 1) return *this;
    for (const model::OldTextureMark& m : marks) {
        for (int16_t v : {m.InUse, m.Source, m.Serial, m.Kind, m.Plane, m.Texture}) out_.WriteInt16(v);
        out_.WriteBytes(std::string(4, '\0'));
        out_.WriteInt16(m.OffsetU);
        out_.WriteInt16(m.OffsetV);
        out_.WriteInt32(m.TexelSizeU);
        out_.WriteInt32(m.TexelSizeV);
        out_.WriteInt16(m.FitMode);
        out_.WriteInt16(m.Flags);
    }
    return *this;
}

// No number of kinds is written, so the reader has to know it. Within a kind, the count and the
// length of the item array are separate values and may differ.
OldFileWriter& OldFileWriter::LegacyBihinKinds(const model::BihinKindTables& kinds) {
    out_.WriteInt16(model::TagBihinKinds);
    for (const model::BihinLegacyKind& k : kinds.LegacyBihinKinds) {
        out_.WriteInt16(k.Count);
        out_.WriteText(k.Icon, "text");
        out_.WriteText(k.Name, "text");
        out_.WriteText(k.Section, "text");
        model::WriteArrayHeader(out_, k.Items.size());
        for (const model::BihinLegacyItem& i : k.Items) {
            out_.WriteText(i.Name, "text");
            out_.WriteText(i.Symbol, "text");
            out_.WriteInt16(i.Code);
            for (int32_t v : {i.Left, i.Top, i.Right, i.Bottom, i.Uses}) out_.WriteInt32(v);
            out_.WriteInt16(i.Flags);
        }
    }
    return *this;
}

// Stores the highest index, not the number of names: 31 names give 30. The list must not be empty.
OldFileWriter& OldFileWriter::ExteriorTextures(const std::vector<std::string>& names) {
    out_.WriteInt16(model::TagExteriorTextures);
    out_.WriteInt16(static_cast<int16_t>(names.size() - 1));
    for (const std::string& n : names) out_.WriteText(n, "text");
    return *this;
}

OldFileWriter& OldFileWriter::SheetBlock() {
    out_.WriteInt16(model::TagSheetBlock);
    out_.WriteBytes(FakeSheetServices::kBlock);
    return *this;
}

OldFileWriter& OldFileWriter::SheetRows(model::SheetRowStore& rows) {
    // Throwing ends the test at once instead of going on with a file that lacks its rows.
    if (!rows.SaveSheetRowBlock(out_)) throw std::runtime_error("sheet rows not written");
    return *this;
}

// Follows the LayerNext links from the layer's head and relies on the chain ending in kNoElement.
// An empty layer gives false.
bool InLayer(const Plan& plan, model::LayerIndex layer, model::ElementIndex element) {
    const model::ElementStore& s = plan.elements;
    for (auto i = s.LayerHeads[layer].Head; i != model::kNoElement; i = s.At(i).LayerNext)
        if (i == element) return true;
    return false;
}

void WriteHeimenIni(TestRun& run, const std::string& text) {
    testing_support::WriteFile(run.app.dataFolder / "heimen.ini", platform::ToCp932(text));
}

namespace {

// Four corners in order around the box; the first is not repeated at the end.
std::vector<Point> OldBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    return {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
}

model::PlanElement& At(Plan& plan, model::ElementIndex e) {
    return plan.elements.At(e);
}

// The record names kWrongOwner as its owner, so the element's KindIndex is the one correct link
// between the two.
model::ElementIndex AddOldFixture(Plan& plan, int16_t code) {
    const auto e = AddElement(plan, model::LayerRoom1, model::KindBihin, OldBox(0, 0, 600, 600), code);
    const auto r = model::NewBihinPlaceRecord(plan);
    plan.records.BihinPlaceRecords[r].Owner = kWrongOwner;
    plan.records.BihinPlaceRecords[r].SheetId = 12;
    At(plan, e).KindIndex = r;
    return e;
}

// The width of 555 does not follow from the end points: the doors span 1000 and the window 1810.
// Kosyou is lost when the file is written in the form before version 8.
model::ElementIndex AddOldFitting(Plan& plan, int16_t type, int16_t maisu, Point a, Point b) {
    const auto e = AddElement(plan, model::LayerTategu1, model::KindTategu, {a, b});
    const auto r = model::NewTateguRecord(plan);
    model::TateguRecord& t = plan.records.TateguRecords[r];
    t.Owner = e;
    t.Type = type;
    t.Maisu = maisu;
    t.Width = 555;
    t.Texture = "アルミ";
    t.Kosyou = "AW-1";
    At(plan, e).KindIndex = r;
    return e;
}

// Has a wrong owner like the fixtures. Both heights are 2400, so the old form, which stores one of
// them, loses no height.
model::ElementIndex AddWall(Plan& plan, Point a, Point b) {
    const auto e = AddElement(plan, model::LayerGaisyu1, model::KindKabe, {a, b});
    const auto r = model::NewKabeRecord(plan);
    plan.records.KabeRecords[r] = model::KabeRecord{kWrongOwner, 1, 2400, 2400, 0, 0, 0, 3, -1};
    At(plan, e).KindIndex = r;
    return e;
}

model::ElementIndex AddPart(Plan& plan, const std::string& model) {
    const auto e = AddElement(plan, model::LayerGaikou, model::KindGaikouPart, OldBox(0, 6000, 300, 6300));
    const auto r = model::NewGaikouPartRecord(plan, e);
    model::GaikouPartRecord& g = plan.records.GaikouPartRecords[r];
    g.ModelFile = model;
    g.SymbolSheet = 3;
    g.High = 77;
    At(plan, e).KindIndex = r;
    return e;
}

void AddRoomsLayer(OldHouse& h) {
    Plan& p = h.plan;
    h.room = AddElement(p, model::LayerRoom1, model::KindRoom, OldBox(0, 0, 3640, 3640), 0x80);
    At(p, h.room).KindIndex = model::NewRoomRecord(p, h.room);
    // The two stairs share one record, created for the first, so two elements have the same
    // KindIndex.
    h.stairs1 = AddElement(p, model::LayerRoom1, model::KindKaidan, OldBox(0, 3640, 910, 5460));
    h.stairs2 = AddElement(p, model::LayerRoom1, model::KindKaidan, OldBox(910, 3640, 1820, 5460));
    const auto shared = model::NewKaidanRecord(p, h.stairs1);
    At(p, h.stairs1).KindIndex = shared;
    At(p, h.stairs2).KindIndex = shared;
    // Of the three fixture codes 150, 205 and 250, the kind table below lists 205 alone.
    h.bihinBuiltIn = AddOldFixture(p, 150);
    h.bihinKnown = AddOldFixture(p, 205);
    h.bihinUnknown = AddOldFixture(p, 250);
    model::BihinLegacyKind& kitchen = p.bihinKinds.LegacyBihinKinds[0];
    kitchen.Count = 1;
    // Five slots with a count of 1: slot 0 is filled and the other four stay blank. Its box is
    // 2550 by 650, unlike the 600 by 600 outline of the fixture element.
    kitchen.Items.assign(5, model::BihinLegacyItem{});
    kitchen.Items[0] = model::BihinLegacyItem{"キッチン", "kitchen.jxp", 205, 0, 0, 2550, 650, 9, 0};
}

void AddOtherLayers(OldHouse& h) {
    Plan& p = h.plan;
    // Three doors on the same line with the same type, differing in Maisu alone: 2, 3 and 4.
    h.door2 = AddOldFitting(p, 9, 2, {0, 0}, {1000, 0});
    h.door3 = AddOldFitting(p, 9, 3, {0, 0}, {1000, 0});
    h.door4 = AddOldFitting(p, 9, 4, {0, 0}, {1000, 0});
    h.window = AddOldFitting(p, 5, 2, {1000, 0}, {2810, 0});
    h.wall = AddWall(p, {0, 0}, {9100, 0});
    // Both ends are the same point, which gives a wall of length zero.
    h.zeroWall = AddWall(p, {100, 100}, {100, 100});
    h.roofFace = AddElement(p, model::LayerYane, model::KindYaneFace, OldBox(-600, -600, 9700, 2730));
    const auto face = model::NewYaneFaceRecord(p);
    p.records.YaneFaceRecords[face].Owner = kWrongOwner;
    At(p, h.roofFace).KindIndex = face;
    // One part carries a full folder path and the next the bare file name; the texture names below
    // are paired in the same way.
    h.part = AddPart(p, "C:\\旧データ\\外構部品\\門柱.jx3");
    h.plainPart = AddPart(p, "門柱.jx3");
    h.kiso = AddElement(p, model::LayerKiso, model::KindKiso, OldBox(0, 0, 9100, 5460));
    // Lies along the top edge of the foundation box, from 0 to 9100 at y = 0, while the next one
    // runs at y = 100 and touches that edge nowhere. Both have the hidden flag in their kind code.
    h.kisoOnEdge = AddElement(p, model::LayerKiso, model::KindCode(model::KindKiso) | model::FlagHidden,
                              {{0, 0}, {9100, 0}});
    h.kisoAlone = AddElement(p, model::LayerKiso, model::KindCode(model::KindKiso) | model::FlagHidden,
                             {{0, 100}, {500, 100}});
    for (model::ElementIndex e : {h.kiso, h.kisoOnEdge, h.kisoAlone}) At(p, e).Extra = 5;
    std::vector<std::string>& names = p.exteriorTextures.SurfaceTextures;
    // Gives 31 entries, which ExteriorTextures stores as a highest index of 30.
    names.assign(31, "");
    names[0] = "C:\\データ\\外観\\屋根.bmp";
    names[1] = "壁.bmp";
}

}  // namespace

OldHouse BuildOldHouse() {
    OldHouse h;
    AddRoomsLayer(h);
    AddOtherLayers(h);
    return h;
}

// Version 3, for example, gets old layer heads, old fittings and fixtures and walls under tag 23,
// while version 20 gets current forms throughout and no sheet block. A null rows pointer leaves
// the sheet rows out.
std::string OldHouseFile(const OldHouse& house, int16_t version, std::optional<int16_t> upgradeFlags,
                         model::SheetRowStore* rows) {
    const Plan& p = house.plan;
    const model::KindRecordTables& r = p.records;
    OldFileWriter w(version);
    w.Elements(p.elements);
    if (rows != nullptr) w.SheetRows(*rows);
    if (version < 18) {
        w.OldLayerHeads(p.elements.LayerHeads);
    } else {
        w.LayerHeads(p.elements.LayerHeads);
    }
    w.Pool(model::TagRooms, r.RoomRecords).Pool(model::TagYaneFaces, r.YaneFaceRecords);
    if (version < 8) {
        w.OldTategu(r.TateguRecords).OldBihin(r.BihinPlaceRecords);
    } else {
        w.Pool(model::TagTategu, r.TateguRecords).Pool(model::TagBihin, r.BihinPlaceRecords);
    }
    if (version < 4) {
        // Version 1 uses tag 14, versions 2 and 3 use tag 23.
        w.OldKabe(version == 1 ? 14 : 23, r.KabeRecords);
    } else {
        w.Pool(model::TagKabe, r.KabeRecords);
    }
    w.Pool(model::TagKaidan, r.KaidanRecords).Pool(model::TagGaikouParts, r.GaikouPartRecords);
    w.LegacyBihinKinds(p.bihinKinds).ExteriorTextures(p.exteriorTextures.SurfaceTextures);
    // Without a value the block is missing altogether, which is not the same file as one that
    // stores 0.
    if (upgradeFlags) w.Int16Block(model::TagUpgradeFlags, *upgradeFlags);
    // From here on the version adds blocks instead of changing their form: 21 brings the sheet
    // block between its check tags, and 26 adds three more tags.
    if (version >= 21) w.Tag(model::TagCheck18).Tag(model::TagCheck19).SheetBlock().Tag(model::TagCheck22);
    if (version >= 26) w.Tag(model::TagCheck23).Tag(model::TagCheck26).Tag(model::TagCheck27);
    w.Tag(model::TagEnd);
    return w.Bytes();
}

}  // namespace plan_file_test
