#!/usr/bin/env python3
"""Decodes a texture-mark block (tag, count, capacity, -1, then capacity + 1 records of 64 bytes when the
capacity is not 0) from a file that starts with it, by the record layout written here, and prints the
header and then one line per record: its fields in order, the axis points and reserved bytes each as
one comma-separated field."""
import struct
import sys

RECORD = struct.Struct("<hhhhihh6ihhiihB9s")


def main(path):
    data = open(path, "rb").read()
    tag, count, capacity, free = struct.unpack_from("<hhhh", data, 0)
    print(tag, count, capacity, free)
    records = capacity + 1 if capacity > 0 else 0
    if len(data) != 8 + RECORD.size * records:
        print("size", len(data), "for", records, "records")
        return 1
    for k in range(records):
        f = RECORD.unpack_from(data, 8 + RECORD.size * k)
        axis = ",".join(str(v) for v in f[7:13])
        reserved = ",".join(str(b) for b in f[19])
        print(*f[0:7], axis, *f[13:19], reserved)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
