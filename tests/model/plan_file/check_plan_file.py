#!/usr/bin/env python3
"""Checks a saved plan file (.jxz, version 28) on its own: the header and directory positions, the
version, the upgrade word and the order of the blocks. It decodes the element table, every record pool,
the stairs step table, the auxiliary lines, the texture names, the fixture tables and the plan-wide
records and the sheet block (37) by layouts written here apart from the program's own; given a JSON
file of values, it checks that the decoded records hold them. Exit status 0 when the file is sound and
holds the values, 1 with a message otherwise."""
import json
import struct
import sys

WRITER_ORDER = [0, 8, 2, 3, 5, 9, 10, 11, 13, 6, 15, 17, 20, 22, 50, 25, 27, 24, 35, 28, 29, 32, 34,
                33, 31, 36, 40, 38, 39, 42, 59, 43, -1, -2, 37, -3, 52, 57, 58, -4, 61, -6, -7, -8,
                67, -9]
HEADER_FILLED = {0, 2, 3, 5, 6, 8, 9, 10, 11, 13, 15, 17}
DIRECTORY_FILLED = {2, 4, 5, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 22, 23, 30, 32, 37,
                    38, 39, 41, 47}


class Bad(Exception):
    pass


class File:
    def __init__(self, data):
        self.data = data
        self.pos = 0

    def take(self, n):
        if n < 0 or self.pos + n > len(self.data):
            raise Bad("cut short at offset %d (needs %d bytes)" % (self.pos, n))
        b = self.data[self.pos:self.pos + n]
        self.pos += n
        return b

    def i16(self):
        return struct.unpack("<h", self.take(2))[0]

    def i32(self):
        return struct.unpack("<i", self.take(4))[0]

    def skip(self, n):
        self.take(n)

    def text(self):
        n = self.i16()
        if n < 0:
            raise Bad("negative text length at offset %d" % (self.pos - 2))
        return self.take(n).decode("cp932")

    def tag(self):
        return self.take(4).decode("ascii", "replace")

    def texts(self, n):
        for _ in range(n):
            self.text()

    def array(self, element):
        dims = self.i16()
        if dims == 0:
            return
        if dims != 1:
            raise Bad("array of %d dimensions at offset %d" % (dims, self.pos - 2))
        count = self.i32()
        self.i32()  # lower bound
        for _ in range(count):
            element()

    def pool(self, record):
        count, capacity, free = self.i16(), self.i16(), self.i16()
        if capacity < 0 or count < 0:
            raise Bad("pool bounds %d/%d" % (count, capacity))
        records = [record() for _ in range(capacity + 1)] if capacity != 0 else []
        return {"count": count, "capacity": capacity, "free": free, "records": records}


# Record layouts in file order: (name, width). Widths: i16, i32, f32, f64, pt (two Longs), text, i16s
# and i32s (array fields of 16- and 32-bit integers), pts (an array field of points), texts (an array
# field of texts), bytesN, or a layout (an array field of such records); "name*k" repeats a width k
# times into a list. Names are those of the record tables; unnamed fields are named by their place.
ROOM = [("Owner", "i16"), ("LabelPos", "pt"), ("Bytes10", "bytes8"), ("Name", "text"), ("Text2", "text"),
        ("Int1", "i16"), ("Int2", "i16"), ("Long1", "i32"), ("Int3", "i16"), ("Module", "i32"),
        ("Menseki", "f64"), ("SyuiL", "f64"), ("Texture", "i16"), ("Flag", "i16"),
        ("SheetID", "i16"), ("Int4", "i16"), ("YukaHeight", "i16"), ("Int5", "i16"),
        ("Singles", "f32*7"), ("HasSheet", "i16")]
YANE_FACE = [("Owner", "i16"), ("SuiheiNokiUra", "i16"), ("BaseLine", "pt*2"), ("ThirdPoint", "pt"),
             ("BaseHeight", "i32"), ("Koubai", "f64"), ("Plane", "f64*4"), ("Bytes72", "bytes8"),
             ("Int80", "i16")]
KERABA = [("Owner", "i16"), ("Int2", "i16"), ("KerabaNode", "i32"), ("Bytes8", "bytes8"),
          ("Koubai", "f32")]
DOUMA = [("Owner", "i16"), ("Int2", "i16"), ("YaneFace", "i16"), ("YaneKoubai", "f32"), ("Koubai", "f32"),
         ("Height", "i32"), ("Width", "i32"), ("Sheet", "i16"), ("HasSheet", "i16")]
ENTOTU = [("Owner", "i16"), ("Size", "i32"), ("Height", "i32"), ("Sheet", "i16"), ("HasSheet", "i16")]
ROOF_WINDOW = [("Owner", "i16"), ("Width", "i32"), ("Height", "i32"), ("YaneFace", "i16"),
               ("YaneKoubai", "f32"), ("Sheet", "i16"), ("HasSheet", "i16")]
KAIDAN = [("Owner", "i16"), ("ShapeCode", "i16"), ("Width", "i16"), ("EndWidth", "i16"),
          ("StepCount", "i16"), ("Spare", "i16"), ("Long12", "i32"), ("Long16", "i32"), ("SheetID", "i16"),
          ("HasSheet", "i16")]
BIHIN = [("Owner", "i16"), ("Width", "i32"), ("Depth", "i32"), ("Int10", "i16"), ("HasSheet", "i16")]
NOKI_BASE = [("Owner", "i16"), ("NokiHeight", "i32"), ("NokiKoubai", "f32"), ("NokiNode", "i32"),
             ("SuiheiNokiUra", "i16")]
GAIKOU_PART = [("Owner", "i16"), ("ModelFile", "text"), ("Int1", "i16"), ("SymbolSheet", "i16"),
               ("Int2", "i16"), ("PlacePoints", "pt*2"), ("Bytes8", "bytes8"), ("MorePoints", "pt*2"),
               ("Long1", "i32"), ("Long2", "i32"), ("Int3", "i16"), ("HasSheet", "i16")]
TATEGU = [("Owner", "i16"), ("Type", "i16"), ("Maisu", "i16"), ("Width", "i16"), ("Kinzoku", "i16"),
          ("Flags", "i16"), ("Text1", "text"), ("Int1", "i16"), ("Long1", "i32"), ("Bytes4", "bytes4"),
          ("SheetID", "i16"), ("Height", "i16"), ("HasSheet", "i16"), ("Int3", "i16"), ("KosyouPos", "pt"),
          ("Kosyou", "text"), ("Text3", "text"), ("Int4", "i16"), ("KosyouFlag", "i16")]
GAIKOU_AREA = [("Owner", "i16"), ("Point1", "pt"), ("GLHeight", "i32"), ("Height", "i32"),
               ("Bytes18", "bytes82"), ("HasSheet", "i16")]
KABE = [("Owner", "i16"), ("Type", "i16"), ("Height", "i32"), ("Height2", "i32"), ("Menseki1", "f32"),
        ("Menseki2", "f32"), ("SubSheet", "i32"), ("Sheet", "i16"), ("HasSheet", "i16")]
LINE = [("Owner", "i16"), ("Bytes2", "bytes6"), ("Bytes8", "bytes12")]
SUNPOU = [("Owner", "i16"), ("TextSizeMode", "i16"), ("Style", "i16"), ("Text", "text")]
TEXTURE_MARK = [("Key", "bytes16"), ("Group16", "bytes12"), ("Group28", "bytes12"), ("Bytes40", "bytes24")]
KAIDAN_STEP = [("Int0", "i16"), ("StepPairs", "i16s"), ("Landing", "i32"), ("Int2", "i16"),
               ("LandingAngle", "f32"), ("Bytes", "bytes12")]
HOJYO_LINE = [("Flags", "i16"), ("X1", "i32"), ("Y1", "i32"), ("X2", "i32"), ("Y2", "i32"),
              ("Label", "text"), ("TypeOrNextFree", "i16"), ("NextSelected", "i16"), ("Floor", "i16")]
LEGACY_BIHIN_ITEM = [("Name", "text"), ("Symbol", "text"), ("Code", "i16"), ("Footprint", "i32*4"),
                     ("Uses", "i32"), ("Flags", "i16")]
BIHIN_KIND = [("Icon", "text"), ("Name", "text"), ("Section", "text"), ("Folder", "text"),
              ("Members", "i16s"), ("MemberCount", "i16")]
BIHIN_RECORD = [("Name", "text"), ("Symbol", "text"), ("Part", "text"), ("Code", "i16"), ("Left", "i32"),
                ("Top", "i32"), ("Right", "i32"), ("Bottom", "i32"), ("Height", "i32"), ("Reserved1", "i16"),
                ("Uses", "i32"), ("Flags", "i16"), ("Kind", "i16"), ("Param1", "i16"), ("Param2", "i32"),
                ("Param3", "i32"), ("Param4", "i16"), ("Param5", "i32"), ("Reserved2", "i32")]
ELEMENT = [("Points", "pts"), ("Count", "i16"), ("Link", "i16"), ("GroupNext", "i16"),
           ("GroupParent", "i16"), ("LayerNext", "i16"), ("LayerPrev", "i16"), ("PickNext", "i16"),
           ("Layer", "i16"), ("Flags", "i16"), ("SubType", "i16"), ("Generated", "i16"),
           ("KindIndex", "i16"), ("Work", "i32"), ("Extra", "i16")]

# The sheet block's records.
SHEET_LINE = [("P1", "pt"), ("P2", "pt"), ("Width", "i16"), ("Sensyu", "i16"), ("Color", "i32")]
SHEET_TEXT = [("P1", "pt"), ("P2", "pt"), ("Text", "text"), ("FontIndex", "i16"), ("FontSize", "f32"),
              ("Color", "i32"), ("Reserved", "f32"), ("Bold", "i16"), ("Italic", "i16"),
              ("Strikethrough", "i16"), ("Underline", "i16"), ("Align", "i16")]
SHEET_POLYGON = [("PointCount", "i16"), ("Points", "pts"), ("Width", "i16"), ("LineColor", "i32"),
                 ("FillColor", "i32"), ("PolyFlags", "i16")]
SHEET_OP = [("OpCode", "i16"), ("EntityIndex", "i32"), ("OpFlags", "i16"), ("AttrCode", "i16")]
SHEET_AREA = [("X1", "i32"), ("Y1", "i32"), ("X2", "i32"), ("Y2", "i32")]
SHEET_LAYER = [("Name", "text"), ("Flags", "i16"), ("Scale", "f32"), ("Count", "i16"), ("LoadMark", "i16"),
               ("Capacity", "i16"), ("Ops", SHEET_OP), ("UseCount", "i16")]
SHEET_PAGE = [("LayerName", "text"), ("Mode", "i16"), ("Spare1", "i16s"), ("Spare2", "i16")]
SHEET_BOOK = [("Pages", SHEET_PAGE), ("PageCount", "i16"), ("PaperSetup", "text"), ("Slot", "i16"),
              ("Mode", "i16"), ("Name", "text")]
SHEET_IMAGE = [("Pos", "pt"), ("Width", "i32"), ("Height", "i32"), ("Reserved", "f32"), ("Path", "text"),
               ("Reserved2", "i16"), ("PixelWidth", "i32"), ("PixelHeight", "i32"), ("Reserved3", "i32"),
               ("Pixels", "i32s")]
SHEET_SUNPOU_ITEM = [("Position", "f32"), ("Text", "text"), ("Bytes", "bytes4")]
SHEET_SUNPOU = [("Origin", "pt"), ("ItemCount", "i16"), ("Items", SHEET_SUNPOU_ITEM), ("BoxWidth", "i32"),
                ("BoxHeight", "i32"), ("Angle", "f32"), ("Spare1", "i16"), ("TopTier", "i16"), ("Scale", "f32"),
                ("Anchor", "pt"), ("Spare2", "i16")]
SHEET_POLYGON_EXTRA = [("Tag", "i32"), ("Spare1", "i16"), ("VertexFlags", "i16s"), ("StartArrow", "i32"),
                       ("StartArrowRatio", "i32"), ("StartArrowExtra", "i32*3"), ("EndArrow", "i32"),
                       ("EndArrowRatio", "i32"), ("EndArrowExtra", "i32*3"), ("Spare2", "i16"),
                       ("DashStyle", "i16"), ("Spare3", "i16"), ("Spare4", "i32"), ("Spare5", "i32"),
                       ("Spare6", "i32"), ("Spare7", "i16"), ("StringCount", "i16"), ("Strings", "texts")]

# The smallest size of each record (every text and array empty), as the record tables give it.
FIXED_SIZES = {"YANE_FACE": 82, "KERABA": 20, "DOUMA": 26, "ENTOTU": 14, "ROOF_WINDOW": 20, "KAIDAN": 24,
               "BIHIN": 14, "NOKI_BASE": 16, "GAIKOU_AREA": 102, "KABE": 28, "LINE": 20,
               "TEXTURE_MARK": 64, "ROOM": 94, "HOJYO_LINE": 26, "LEGACY_BIHIN_ITEM": 28,
               "BIHIN_RECORD": 58, "SHEET_LINE": 24, "SHEET_TEXT": 42, "SHEET_POLYGON": 16, "SHEET_OP": 10,
               "SHEET_AREA": 16, "SHEET_SUNPOU_ITEM": 10, "SHEET_PAGE": 8, "SHEET_BOOK": 12,
               "SHEET_LAYER": 18, "SHEET_IMAGE": 38, "SHEET_SUNPOU": 42, "SHEET_POLYGON_EXTRA": 72}


def width_value(f, width):
    if isinstance(width, list):
        records = []
        f.array(lambda: records.append(decode(f, width)))
        return records
    if width == "i16":
        return f.i16()
    if width == "i32":
        return f.i32()
    if width == "f32":
        return struct.unpack("<f", f.take(4))[0]
    if width == "f64":
        return struct.unpack("<d", f.take(8))[0]
    if width == "pt":
        return [f.i32(), f.i32()]
    if width == "text":
        return f.text()
    if width == "i16s":
        values = []
        f.array(lambda: values.append(f.i16()))
        return values
    if width == "i32s":
        values = []
        f.array(lambda: values.append(f.i32()))
        return values
    if width == "pts":
        points = []
        f.array(lambda: points.append([f.i32(), f.i32()]))
        return points
    if width == "texts":
        texts = []
        f.array(lambda: texts.append(f.text()))
        return texts
    if width.startswith("bytes"):
        return list(f.take(int(width[5:])))
    raise Bad("no width %s" % width)


def decode(f, layout):
    record = {}
    for name, width in layout:
        if isinstance(width, str) and "*" in width:
            one, times = width.split("*")
            record[name] = [width_value(f, one) for _ in range(int(times))]
        else:
            record[name] = width_value(f, width)
    return record


def layout_bytes(layout):
    sizes = {"i16": 2, "i32": 4, "f32": 4, "f64": 8, "pt": 8, "text": 2, "i16s": 2, "i32s": 2, "pts": 2,
             "texts": 2}
    total = 0
    for _, width in layout:
        if isinstance(width, list):
            total += 2
            continue
        one, _, times = width.partition("*")
        total += (int(one[5:]) if one.startswith("bytes") else sizes[one]) * int(times or 1)
    return total


def pool_of(layout):
    return lambda f: f.pool(lambda: decode(f, layout))


def grid(f):
    f.skip(4)
    f.array(lambda: f.skip(2))
    f.skip(2)
    f.array(lambda: f.skip(8))
    f.skip(4)


def elements(f):
    return [decode(f, ELEMENT) for _ in range(f.i16() + 1)]


def grids(f):
    count = f.i16()
    f.i16()  # current type
    for _ in range(count + 1):
        grid(f)


def property_record(f, texts, integers):
    return {"Texts": [f.text() for _ in range(texts)],
            "Singles": [width_value(f, "f32") for _ in range(7)],
            "Gaibu": [f.text() for _ in range(9)],
            "Integers": [f.i16() for _ in range(integers)]}


def kouhou(f):
    f.skip(4)
    f.text()
    f.skip(4)
    f.array(lambda: f.skip(2))
    f.skip(8 * 2 + 2 + 2)
    f.array(lambda: (f.skip(6), f.texts(2)))


def sheet_rows(f):
    n = f.i16()
    if f.i16() != n:
        raise Bad("block 15: the two row counts differ")
    f.array(lambda: (f.skip(6), f.text(), f.skip(2 + 2 + 4 + 4), f.text()))


def counted_texts(f):
    return [f.text() for _ in range(f.i16() + 1)]


def fixed(n):
    return lambda f: f.skip(n)


def texture_marks(f):
    count, capacity, free = f.i16(), f.i16(), f.i16()
    if free != -1:
        raise Bad("block 61: third value %d, not -1" % free)
    records = [decode(f, TEXTURE_MARK) for _ in range(capacity + 1)] if capacity > 0 else []
    return {"count": count, "capacity": capacity, "free": free, "records": records}


def texture_names(f):
    count, capacity = f.i16(), f.i16()
    if count < 0 or capacity < count - 1:
        raise Bad("block 31: %d names in a table of %d" % (count, capacity))
    names = [f.text() for _ in range(count + 1)]
    if names[-1] != "":
        raise Bad("block 31: the last name is %r, not empty" % names[-1])
    return {"count": count, "capacity": capacity, "names": names[:-1]}


def legacy_bihin_kinds(f):
    kinds = []
    for k in range(13):
        kind = {"Count": f.i16(), "Icon": f.text(), "Name": f.text(), "Section": f.text(), "Items": []}
        if f.i16() != 1:
            raise Bad("block 40: kind %d has no item table" % k)
        slots, lower = f.i32(), f.i32()
        # One empty item without fixtures, else room for the count in steps of four.
        want = 1 if kind["Count"] <= 0 else 4 * ((kind["Count"] - 1) // 4) + 5
        if slots != want or lower != 0:
            raise Bad("block 40: kind %d holds %d items from %d, expected %d from 0"
                      % (k, slots, lower, want))
        kind["Items"] = [decode(f, LEGACY_BIHIN_ITEM) for _ in range(slots)]
        kinds.append(kind)
    return kinds


def bihin_block(f):
    kinds = [decode(f, BIHIN_KIND) for _ in range(f.i16() + 1)]
    count, capacity, free = f.i16(), f.i16(), f.i16()
    if count < 0 or count > capacity + 1 or free != -1:
        raise Bad("block 52: fixture table %d/%d, free head %d" % (count, capacity, free))
    records = [decode(f, BIHIN_RECORD) for _ in range(capacity + 1)]
    return {"kinds": kinds, "count": count, "capacity": capacity, "free": free, "records": records}


def steps(f):
    u = f.i16()
    records = [decode(f, KAIDAN_STEP) for _ in range(u + 1)] if u > 0 else []
    return {"upper": u, "records": records}


def sheet_table(f, layout, counter, counters, name):
    """A table section: its counters, then the records of slots 0..capacity when the capacity is above 0."""
    values = [counter() for _ in range(counters)]
    count, capacity = values[0], values[1]
    if capacity < 0 or count < 0 or count > capacity:
        raise Bad("sheet block: %s table %d/%d" % (name, count, capacity))
    records = [layout() for _ in range(capacity + 1)] if capacity > 0 else []
    table = {"count": count, "capacity": capacity, "records": records}
    if counters == 3:
        table["free"] = values[2]
    return table


def expect_tag(f, want):
    at = f.pos
    got = f.tag()
    if got != want:
        raise Bad("sheet block: %r at offset %d, expected %r" % (got, at, want))


# Op codes of the entries that refer to a record, and the table they index.
SHEET_ENTITY_TABLES = {1: "lines", 2: "texts", 5: "polygons", 7: "areas", 8: "images", 9: "sunpous"}


def sheet_block(f):
    """The block as the current writer lays it out, then each layer in use with the records its entries
    name, and each book, by name."""
    expect_tag(f, "VERS")
    if f.i16() != 2:
        raise Bad("sheet block: version is not 2")
    expect_tag(f, "V3DT")
    t = {}
    t["lines"] = sheet_table(f, lambda: decode(f, SHEET_LINE), f.i32, 3, "line")
    t["texts"] = sheet_table(f, lambda: decode(f, SHEET_TEXT), f.i32, 3, "text")
    t["polygons"] = sheet_table(f, lambda: decode(f, SHEET_POLYGON), f.i32, 3, "polygon")
    t["loose"] = sheet_table(f, lambda: decode(f, SHEET_OP), f.i16, 2, "loose entry")
    fonts = sheet_table(f, f.text, f.i16, 3, "font")
    t["areas"] = sheet_table(f, lambda: decode(f, SHEET_AREA), f.i32, 3, "area")
    t["layers"] = sheet_table(f, lambda: decode(f, SHEET_LAYER), f.i16, 2, "layer")
    if (f.i16(), f.i16()) != (0, 0):
        raise Bad("sheet block: the two Integers behind the layers are not 0")
    t["books"] = sheet_table(f, lambda: decode(f, SHEET_BOOK), f.i16, 2, "book")
    t["images"] = sheet_table(f, lambda: decode(f, SHEET_IMAGE), f.i32, 3, "image")
    expect_tag(f, "END ")
    expect_tag(f, "MES1")
    t["sunpous"] = sheet_table(f, lambda: decode(f, SHEET_SUNPOU), f.i32, 3, "dimension")
    expect_tag(f, "DPL2")
    capacity = t["polygons"]["capacity"]
    extras = [decode(f, SHEET_POLYGON_EXTRA) for _ in range(capacity + 1)] if capacity > 0 else []

    for image in t["images"]["records"][:t["images"]["count"]]:
        if image["Path"] and (image["Pixels"] or image["Reserved3"]):
            raise Bad("sheet block: image %r is stored with its pixels" % image["Path"])
    layers = {}
    for layer in t["layers"]["records"]:
        if layer["UseCount"] == 0:
            continue
        if layer["Name"] in layers:
            raise Bad("sheet block: two layers named %r" % layer["Name"])
        if not 0 <= layer["Count"] <= len(layer["Ops"]):
            raise Bad("sheet block: layer %r counts %d of %d entries"
                      % (layer["Name"], layer["Count"], len(layer["Ops"])))
        entries = []
        for op in layer["Ops"][:layer["Count"]]:
            entry = dict(op)
            if op["OpCode"] & 0x4000:
                raise Bad("sheet block: layer %r keeps a deleted entry" % layer["Name"])
            table = SHEET_ENTITY_TABLES.get(op["OpCode"])
            if table is not None:
                if not 0 <= op["EntityIndex"] < t[table]["count"]:
                    raise Bad("sheet block: layer %r names %s record %d of %d"
                              % (layer["Name"], table, op["EntityIndex"], t[table]["count"]))
                entry["entity"] = t[table]["records"][op["EntityIndex"]]
                if table == "polygons":
                    entry["extra"] = extras[op["EntityIndex"]]
            entries.append(entry)
        layers[layer["Name"]] = dict(layer, entries=entries)
    books = {}
    for book in t["books"]["records"][:t["books"]["count"]]:
        if not 0 <= book["PageCount"] < len(book["Pages"]):
            raise Bad("sheet block: book %r counts %d of %d pages"
                      % (book["Name"], book["PageCount"], len(book["Pages"])))
        for page in book["Pages"][:book["PageCount"]]:
            if page["LayerName"] not in layers:
                raise Bad("sheet block: book %r shows the missing layer %r" % (book["Name"], page["LayerName"]))
        books[book["Name"]] = book
    return {"tables": t, "fonts": fonts["records"][:fonts["count"]], "extras": extras, "layers": layers,
            "books": books}


POOLS = {2: ROOM, 3: YANE_FACE, 5: KERABA, 9: DOUMA, 10: ENTOTU, 11: ROOF_WINDOW, 25: KAIDAN, 29: BIHIN,
         32: NOKI_BASE, 34: GAIKOU_PART, 35: TATEGU, 42: HOJYO_LINE, 43: GAIKOU_AREA, 50: KABE, 57: LINE,
         58: SUNPOU}
PAYLOADS = {
    8: lambda f: property_record(f, 14, 3),
    27: lambda f: property_record(f, 16, 6),
    6: elements,
    13: grids,
    15: sheet_rows,
    22: lambda f: {"NorthAngle": width_value(f, "f32")},
    24: counted_texts,
    28: fixed(2),
    33: lambda f: f.skip(4 * (f.i16() + 1)),
    36: counted_texts,
    38: lambda f: {"TateguKeyFilter": f.i16()},
    39: kouhou,
    59: lambda f: {"SpareText": f.take(80).rstrip(b"\0").decode("cp932")},
    37: sheet_block,
    31: texture_names,
    40: legacy_bihin_kinds,
    52: bihin_block,
    61: texture_marks,
    67: steps,
}


def jump_to_next_recorded(f, header, directory, position):
    """For a sheet block that is a test's stand-in: on to the next block whose position is recorded."""
    recorded = [p for p in header[:19] + [header[19]] + directory[:47] if p > position]
    if not recorded:
        raise Bad("no recorded block behind block 37")
    # The checkpoint for version 22 lies between the sheet block and the next recorded block.
    f.pos = min(recorded) - 1 - 2


def check(data, skip_sheet_block=False):
    f = File(data)
    header, directory, found, values = None, None, [], {}
    positions, decoded = {}, {}
    while f.pos < len(data):
        position = f.pos + 1
        tag = f.i16()
        found.append(tag)
        positions[tag] = position
        if tag == 0:
            header = [f.i32() for _ in range(21)]
        elif tag == 20:
            bound = f.i16()
            if bound != 47:
                raise Bad("directory bound %d, not 47" % bound)
            directory = [f.i32() for _ in range(bound + 1)]
        elif tag in (17, 28):
            values[tag] = f.i16()
        elif tag == 37 and skip_sheet_block:
            jump_to_next_recorded(f, header, directory, position)
        elif tag in POOLS:
            decoded[tag] = f.pool(lambda: decode(f, POOLS[tag]))
        elif tag in PAYLOADS:
            decoded[tag] = PAYLOADS[tag](f)
        elif tag == -9:
            break
        elif -8 <= tag <= -1:
            pass
        else:
            raise Bad("unknown tag %d at position %d" % (tag, position))
    if f.pos != len(data):
        raise Bad("%d bytes behind the end tag" % (len(data) - f.pos))
    if found != WRITER_ORDER:
        raise Bad("block order %s" % found)
    if values.get(17) != 28:
        raise Bad("version %s" % values.get(17))
    if values.get(28) != 16390:
        raise Bad("upgrade word %s" % values.get(28))
    for t in range(19):
        want = positions[t] if t in HEADER_FILLED else 0
        if header[t] != want:
            raise Bad("header entry %d is %d, block at %d" % (t, header[t], want))
    if header[19] != positions[20] or header[20] != 0:
        raise Bad("header entries 19/20: %d/%d" % (header[19], header[20]))
    if directory[0] != 1:
        raise Bad("directory entry 0 is %d" % directory[0])
    for k in range(1, 48):
        want = positions[20 + k] if k in DIRECTORY_FILLED else 0
        if directory[k] != want:
            raise Bad("directory entry %d is %d, block at %d" % (k, directory[k], want))
    return decoded


def same(want, got):
    if isinstance(want, float) or isinstance(got, float):
        return isinstance(got, (int, float)) and abs(got - want) <= 1e-6 * max(1.0, abs(want))
    if isinstance(want, list):
        return isinstance(got, list) and len(want) == len(got) and all(map(same, want, got))
    return want == got


def expect(where, want, got):
    """want is a value, or an object naming some fields (or list places, by number) of got."""
    if isinstance(want, dict):
        for key, value in want.items():
            if isinstance(got, list):
                place = int(key)
                if not 0 <= place < len(got):
                    raise Bad("%s: no entry %d" % (where, place))
                expect("%s[%d]" % (where, place), value, got[place])
            elif isinstance(got, dict) and key in got:
                expect("%s.%s" % (where, key), value, got[key])
            else:
                raise Bad("%s: no field %s" % (where, key))
    elif not same(want, got):
        raise Bad("%s is %r, expected %r" % (where, got, want))


def check_values(decoded, expected):
    """expected: block tag -> the values set there; a pooled block's records by index."""
    for tag, want in expected.items():
        if tag.startswith("_"):
            continue
        block = decoded.get(int(tag))
        if block is None:
            raise Bad("block %s: not decoded" % tag)
        if isinstance(block, dict) and "records" in block:
            block = block["records"]
        expect("block " + tag, want, block)


def check_layouts():
    for name, size in FIXED_SIZES.items():
        if layout_bytes(globals()[name]) != size:
            raise Bad("layout %s is %d bytes, not %d" % (name, layout_bytes(globals()[name]), size))


def main():
    """check_plan_file.py [--skip-sheet-block] FILE [VALUES.json]: checks the file, and the values it
    should hold. --skip-sheet-block passes over a sheet block that is not the sheet engine's."""
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    skip_sheet_block = "--skip-sheet-block" in sys.argv[1:]
    with open(args[0], "rb") as handle:
        data = handle.read()
    try:
        check_layouts()
        decoded = check(data, skip_sheet_block)
        if len(args) > 1:
            with open(args[1], encoding="utf-8") as handle:
                check_values(decoded, json.load(handle))
    except (Bad, struct.error, UnicodeDecodeError, KeyError, TypeError, ValueError) as e:
        print("plan file check: %s" % e)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
