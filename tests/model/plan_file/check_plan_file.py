#!/usr/bin/env python3
"""Checks a saved plan file (.jxz, version 28) on its own: the header and directory positions, the
version, the upgrade word and the order of the blocks. Blocks whose layout belongs to other parts of
the program (textures 31, sheets 37, fixture tables 40 and 52, auxiliary lines 42) are passed over by
the recorded position of the next block. Exit status 0 when the file is sound, 1 with a message
otherwise."""
import struct
import sys

WRITER_ORDER = [0, 8, 2, 3, 5, 9, 10, 11, 13, 6, 15, 17, 20, 22, 50, 25, 27, 24, 35, 28, 29, 32, 34,
                33, 31, 36, 40, 38, 39, 42, 59, 43, -1, -2, 37, -3, 52, 57, 58, -4, 61, -6, -7, -8,
                67, -9]
HEADER_FILLED = {0, 2, 3, 5, 6, 8, 9, 10, 11, 13, 15, 17}
DIRECTORY_FILLED = {2, 4, 5, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 22, 23, 30, 32, 37,
                    38, 39, 41, 47}
JUMPED = {31, 37, 40, 42, 52}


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
        if capacity != 0:
            for _ in range(capacity + 1):
                record()


def fixed(n):
    return lambda f: f.skip(n)


def room(f):
    f.skip(2 + 8 + 8)
    f.texts(2)
    f.skip(72)


def part(f):
    f.skip(2)
    f.text()
    f.skip(6 + 16 + 8 + 16 + 4 + 4 + 2 + 2)


def fitting(f):
    f.skip(12)
    f.text()
    f.skip(2 + 4 + 4 + 8 + 8)
    f.texts(2)
    f.skip(4)


def dimension(f):
    f.skip(6)
    f.text()


def element(f):
    f.array(lambda: f.skip(8))
    f.skip(30)


def step_record(f):
    f.skip(2)
    f.array(lambda: f.skip(2))
    f.skip(4 + 2 + 4 + 12)


def grid(f):
    f.skip(4)
    f.array(lambda: f.skip(2))
    f.skip(2)
    f.array(lambda: f.skip(8))
    f.skip(4)


def elements(f):
    for _ in range(f.i16() + 1):
        element(f)


def grids(f):
    count = f.i16()
    f.i16()  # current type
    for _ in range(count + 1):
        grid(f)


def property_record(f, texts, integers):
    f.texts(texts)
    f.skip(7 * 4)
    f.texts(9)
    f.skip(2 * integers)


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
    f.texts(f.i16() + 1)


def texture_marks(f):
    count, capacity, free = f.i16(), f.i16(), f.i16()
    if free != -1:
        raise Bad("block 61: third value %d, not -1" % free)
    if capacity > 0:
        f.skip(64 * (capacity + 1))


def steps(f):
    u = f.i16()
    if u > 0:
        for _ in range(u + 1):
            step_record(f)


POOLS = {2: room, 3: fixed(82), 5: fixed(20), 9: fixed(26), 10: fixed(14), 11: fixed(20),
         25: fixed(24), 29: fixed(14), 32: fixed(16), 34: part, 35: fitting, 43: fixed(102),
         50: fixed(28), 57: fixed(20), 58: dimension}
PAYLOADS = {
    8: lambda f: property_record(f, 14, 3),
    27: lambda f: property_record(f, 16, 6),
    6: elements,
    13: grids,
    15: sheet_rows,
    22: fixed(4),
    24: counted_texts,
    28: fixed(2),
    33: lambda f: f.skip(4 * (f.i16() + 1)),
    36: counted_texts,
    38: fixed(2),
    39: kouhou,
    59: fixed(80),
    61: texture_marks,
    67: steps,
}


def check(data):
    f = File(data)
    header, directory, found, values = None, None, [], {}
    positions = {}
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
        elif tag in POOLS:
            f.pool(lambda: POOLS[tag](f))
        elif tag in PAYLOADS:
            PAYLOADS[tag](f)
        elif tag in JUMPED:
            recorded = [p for p in header[:19] + [header[19]] + directory[:47] if p > position]
            if not recorded:
                raise Bad("no recorded block behind block %d" % tag)
            f.pos = min(recorded) - 1
            if tag == 37:
                # The checkpoint for version 22 lies between the sheet block and the next recorded block.
                f.pos -= 2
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


def main():
    with open(sys.argv[1], "rb") as handle:
        data = handle.read()
    try:
        check(data)
    except (Bad, struct.error, UnicodeDecodeError, KeyError, TypeError) as e:
        print("plan file check: %s" % e)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
