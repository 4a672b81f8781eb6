#!/usr/bin/python3
"""Writes the 3dq fixtures beside this script: big-endian, sections from offset 904."""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))


def fixed(v):
    """16.16 fixed point as a signed 32-bit big-endian word."""
    return struct.pack(">i", int(round(v * 65536)))


def header(variant, vertices, faces):
    head = b"QUARN" + variant + b"\0\0" + struct.pack(">hh", vertices, faces) + b"\0" * 4
    return head + b"\0" * (904 - len(head))


def section(name, content, length=None):
    n = len(content) if length is None else length
    return b"\0" + struct.pack(">I", n)[1:] + name.encode("ascii") + content


def patr(names):
    return section("----PATR----", b"".join(n.encode("ascii").ljust(16, b"\0") for n in names))


def vert_records(points):
    return b"".join(fixed(x) + fixed(y) + fixed(z) + b"\0" * 4 for x, y, z in points)


def write(name, data):
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(data)


# The 16-bit variant: the header counts 4 vertices, the last equal to the first; the VERT section
# holds them, the record skipped after them and one record more, which is read as an empty section.
points = [(1.5, -0.5, 0), (100, 0, 0), (0, 0, 100), (1.5, -0.5, 0)]
vert = vert_records(points) + b"\0" * 16 + b"\0" * 16
poly = struct.pack(">hhhH", 0, 1, 2, 0x0805) + struct.pack(">hhhH", 3, 2, 1, 0x0000) + b"\0" * 8
write("short_outrun.3dq",
      header(b"0", 4, 2) + patr(["wood", "glass"]) + section("----VERT----", vert)
      + section("----POLY----", poly))

# The extended variant: VERT of 16·(3 + 1) bytes, POLY records of 16 bytes after an 8-byte tail.
ext_vert = vert_records([(0, 0, 0), (200, 0, 0), (0, 300, 0)]) + b"\0" * 16
ext_poly = b"\0\0" + struct.pack(">h", 0) + b"\0\0" + struct.pack(">h", 1) + b"\0\0" + struct.pack(
    ">h", 2) + struct.pack(">H", 0x0004) + b"\0\0"
write("extended.3dq",
      header(b"1", 0, 0) + patr(["wood", "glass"]) + section("----VERT----", ext_vert)
      + section("----POLY----", ext_poly + b"\0" * 8))

# A triangle naming vertex 7 of 3.
bad_poly = struct.pack(">hhhH", 0, 1, 7, 0) + b"\0" * 8
write("bad_vertex.3dq",
      header(b"0", 3, 1) + section("----VERT----", vert_records(points[:3]) + b"\0" * 16)
      + section("----POLY----", bad_poly))

# A VERT section whose header count outruns the file.
write("cut_vertices.3dq",
      header(b"0", 50, 0) + section("----VERT----", vert_records(points[:2])))

# Material 1 without a PATR section, whose list then holds only the empty entry 0.
write("no_names.3dq",
      header(b"0", 3, 1) + section("----VERT----", vert_records(points[:3]) + b"\0" * 16)
      + section("----POLY----", struct.pack(">hhhH", 0, 1, 2, 0x0805) + b"\0" * 8))
