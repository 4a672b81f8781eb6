#!/usr/bin/env python3
"""Reads an enhanced metafile from the public record layout and checks its structure.

Usage: check_emf.py FILE [key=value ...]. Checks always: the header's signature, nBytes equal to the
file's size, nRecords equal to the records found, every record's size a multiple of 4 and inside the
file, EOF last, every object created once before it is selected or deleted and deleted at the end.
Keys: description=TEXT (the description, NULs as |), bounds=l,t,r,b, frame=l,t,r,b,
has=TYPE[,TYPE] (record types that must occur), lacks=TYPE[,TYPE], text=STRING (an EXTTEXTOUTW
with this text), textcolor=HEX (an EMR_SETTEXTCOLOR of this 0x00BBGGRR value), fonts=H[,H] (the
lfHeight of every EXTCREATEFONTINDIRECTW in order: negative a character height, positive a cell height),
device=W,H (szlDevice), inside=1 (every point of the poly records, through the window origin and the
window and viewport extents, lies inside the bounds).
Prints one line per failure and exits 1 when any check failed.
"""
import struct
import sys

NAMES = {1: "HEADER", 7: "POLYPOLYLINE", 8: "POLYPOLYGON", 9: "SETWINDOWEXTEX", 10: "SETWINDOWORGEX",
         11: "SETVIEWPORTEXTEX", 14: "EOF", 17: "SETMAPMODE", 18: "SETBKMODE", 19: "SETPOLYFILLMODE",
         20: "SETROP2", 22: "SETTEXTALIGN", 24: "SETTEXTCOLOR", 25: "SETBKCOLOR", 33: "SAVEDC",
         34: "RESTOREDC", 37: "SELECTOBJECT", 39: "CREATEBRUSHINDIRECT", 40: "DELETEOBJECT",
         59: "BEGINPATH", 60: "ENDPATH", 62: "FILLPATH", 67: "SELECTCLIPPATH", 75: "EXTSELECTCLIPRGN",
         81: "STRETCHDIBITS", 82: "EXTCREATEFONTINDIRECTW", 84: "EXTTEXTOUTW", 90: "POLYPOLYLINE16",
         91: "POLYPOLYGON16", 95: "EXTCREATEPEN"}
CREATE = {39, 82, 95}


def main():
    data = open(sys.argv[1], "rb").read()
    want = dict(a.split("=", 1) for a in sys.argv[2:])
    bad = []
    if len(data) < 108:
        print("too short")
        return 1
    rtype, rsize = struct.unpack_from("<II", data, 0)
    bounds = struct.unpack_from("<4i", data, 8)
    frame = struct.unpack_from("<4i", data, 24)
    sig, ver, nbytes, nrecords, nhandles, _, ndesc, offdesc = struct.unpack_from("<IIIIHHII", data, 40)
    if rtype != 1 or sig != 0x464D4520:
        bad.append("not an EMF header")
    if nbytes != len(data):
        bad.append(f"nBytes {nbytes} != file size {len(data)}")
    desc = data[offdesc:offdesc + 2 * ndesc].decode("utf-16-le")
    if "description" in want and desc.replace("\0", "|") != want["description"]:
        bad.append(f"description {desc!r}")
    if "bounds" in want and ",".join(map(str, bounds)) != want["bounds"]:
        bad.append(f"bounds {bounds}")
    if "frame" in want and ",".join(map(str, frame)) != want["frame"]:
        bad.append(f"frame {frame}")
    device = struct.unpack_from("<2i", data, 72)
    if "device" in want and ",".join(map(str, device)) != want["device"]:
        bad.append(f"device {device}")
    org, wext, vext, outside = (0, 0), (1, 1), (1, 1), []
    pos, count, types, live, texts, colors, fonts = 0, 0, [], set(), [], [], []
    while pos < len(data):
        if pos + 8 > len(data):
            bad.append(f"record cut at {pos}")
            break
        t, size = struct.unpack_from("<II", data, pos)
        if size < 8 or size % 4 or pos + size > len(data):
            bad.append(f"record {t} at {pos}: size {size}")
            break
        count += 1
        types.append(t)
        if t in CREATE:
            (h,) = struct.unpack_from("<I", data, pos + 8)
            if h in live or h == 0 or h >= nhandles:
                bad.append(f"handle {h} created again or out of range")
            live.add(h)
            if t == 82:
                fonts.append(struct.unpack_from("<i", data, pos + 12)[0])
        elif t in (37, 40):
            (h,) = struct.unpack_from("<I", data, pos + 8)
            if not h & 0x80000000 and h not in live:
                bad.append(f"{NAMES[t]} of unknown handle {h}")
            if t == 40:
                live.discard(h)
        elif t == 84:
            n, off = struct.unpack_from("<II", data, pos + 44)
            texts.append(data[pos + off:pos + off + 2 * n].decode("utf-16-le"))
        elif t == 24:
            colors.append(struct.unpack_from("<I", data, pos + 8)[0])
        elif t in (9, 10, 11):
            v = struct.unpack_from("<2i", data, pos + 8)
            if t == 9:
                wext = v
            elif t == 10:
                org = v
            else:
                vext = v
        elif t in (7, 8, 90, 91):
            npolys, npts = struct.unpack_from("<II", data, pos + 24)
            fmt = "<%d%s" % (2 * npts, "h" if t in (90, 91) else "i")
            pts = struct.unpack_from(fmt, data, pos + 32 + 4 * npolys)
            for x, y in zip(pts[0::2], pts[1::2]):
                dx = (x - org[0]) * vext[0] / wext[0]
                dy = (y - org[1]) * vext[1] / wext[1]
                if not (bounds[0] - 0.5 <= dx <= bounds[2] + 0.5 and bounds[1] - 0.5 <= dy <= bounds[3] + 0.5):
                    outside.append((round(dx, 1), round(dy, 1)))
        pos += size
    if want.get("inside") == "1" and outside:
        bad.append(f"{len(outside)} points outside the bounds {bounds}, such as {outside[:3]}")
    if count != nrecords:
        bad.append(f"nRecords {nrecords} != {count} records")
    if not types or types[-1] != 14:
        bad.append("EOF is not last")
    if live:
        bad.append(f"objects not deleted: {sorted(live)}")
    present = {NAMES.get(t, str(t)) for t in types}
    for name in filter(None, want.get("has", "").split(",")):
        if name not in present:
            bad.append(f"no {name} record")
    for name in filter(None, want.get("lacks", "").split(",")):
        if name in present:
            bad.append(f"a {name} record")
    if "text" in want and want["text"] not in texts:
        bad.append(f"no text {want['text']!r} among {texts}")
    if "textcolor" in want and int(want["textcolor"], 16) not in colors:
        bad.append(f"no text colour {want['textcolor']} among {colors}")
    if "fonts" in want and ",".join(map(str, fonts)) != want["fonts"]:
        bad.append(f"font heights {fonts}")
    for b in bad:
        print(b)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
