#!/usr/bin/python3
"""Writes the DXF fixtures beside this script with ezdxf (as R12, the smallest file ezdxf writes), and what ezdxf reads back from each
(layer, colour and corners of every 3DFACE) as <name>.faces.txt."""
import os

import ezdxf

HERE = os.path.dirname(os.path.abspath(__file__))


def path(name):
    return os.path.join(HERE, name)


def dump(name):
    """One line per 3DFACE as ezdxf reads the file: layer, colour, then x y z of the four corners."""
    doc = ezdxf.readfile(path(name))
    lines = []
    for face in doc.modelspace().query("3DFACE"):
        corners = " ".join("%g %g %g" % tuple(face.dxf.get("vtx%d" % i)) for i in range(4))
        lines.append("%s %d %s" % (face.dxf.layer, face.dxf.color, corners))
    with open(path(name[:-4] + ".faces.txt"), "w", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


def cube():
    doc = ezdxf.new("R12")
    doc.layers.add("TOP", color=3)
    doc.layers.add("SIDES", color=5)
    msp = doc.modelspace()
    x, y, z = 100, 200, 300
    p = [(0, 0, 0), (x, 0, 0), (x, y, 0), (0, y, 0), (0, 0, z), (x, 0, z), (x, y, z), (0, y, z)]
    quads = {"TOP": [(4, 5, 6, 7), (0, 3, 2, 1)],
             "SIDES": [(0, 1, 5, 4), (1, 2, 6, 5), (2, 3, 7, 6), (3, 0, 4, 7)]}
    for layer, faces in quads.items():
        for q in faces:
            msp.add_3dface([p[i] for i in q], dxfattribs={"layer": layer})
    doc.saveas(path("cube.dxf"))
    dump("cube.dxf")


def colours():
    doc = ezdxf.new("R12")
    doc.layers.add("GREEN", color=3)
    msp = doc.modelspace()
    tri = [(0, 0, 0), (10, 0, 0), (0, 10, 0), (0, 10, 0)]
    for colour in (256, 0, 8):
        msp.add_3dface(tri, dxfattribs={"color": colour})
    # No group 62: the table's colour, then a layer the table does not hold.
    msp.add_3dface(tri, dxfattribs={"layer": "GREEN"})
    msp.add_3dface(tri, dxfattribs={"layer": "LOOSE"})
    doc.saveas(path("colours.dxf"))
    # ezdxf leaves the default colour 256 (by layer) out; the first face states it.
    with open(path("colours.dxf"), newline="") as f:
        text = f.read()
    nl = "\r\n" if "\r\n" in text else "\n"
    lines = text.split(nl)
    first = lines.index("3DFACE")
    layer = next(i for i in range(first + 1, len(lines), 2) if lines[i].strip() == "8")
    lines[layer + 2:layer + 2] = [" 62", "256"]
    text = nl.join(lines)
    with open(path("colours.dxf"), "w", newline="") as f:
        f.write(text)
    dump("colours.dxf")


def marked():
    """The cube with the comment of a writer whose numbers are a tenth of the millimetres."""
    with open(path("cube.dxf"), newline="") as f:
        text = f.read()
    nl = "\r\n" if "\r\n" in text else "\n"
    with open(path("cube_formz.dxf"), "w", newline="") as f:
        f.write("999" + nl + "written by form*Z 8" + nl + text)


def unterminated():
    """The cube cut right after its last face's corners: no group 0 follows it."""
    with open(path("cube.dxf"), newline="") as f:
        lines = f.read().splitlines(keepends=True)
    last = max(i for i, l in enumerate(lines) if l.strip() == "3DFACE")
    end = next(i for i in range(last + 1, len(lines), 2) if lines[i].strip() == "0")
    with open(path("cube_cut.dxf"), "w", newline="") as f:
        f.write("".join(lines[:end]))


cube()
colours()
marked()
unterminated()
