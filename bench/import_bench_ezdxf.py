#!/usr/bin/python3
"""The DXF peer of import_bench.

  import_bench_ezdxf.py write FILE N   writes a grid of 3DFACEs over N distinct corners with ezdxf
  import_bench_ezdxf.py read FILE      prints the milliseconds of ezdxf.readfile and the 3DFACE query
"""
import sys
import time

import ezdxf


def write(path, n):
    columns = 250
    rows = max(2, n // columns)
    doc = ezdxf.new("R2000")
    doc.layers.add("GRID", color=3)
    msp = doc.modelspace()
    p = lambda i, j: (i * 100.0, j * 100.0, (i * j) % 7 * 10.0)
    for j in range(rows - 1):
        for i in range(columns - 1):
            msp.add_3dface([p(i, j), p(i + 1, j), p(i + 1, j + 1), p(i, j + 1)], dxfattribs={"layer": "GRID"})
    doc.saveas(path)


def read(path):
    start = time.perf_counter()
    doc = ezdxf.readfile(path)
    faces = len(doc.modelspace().query("3DFACE"))
    ms = (time.perf_counter() - start) * 1000
    print("%.3f %d" % (ms, faces))


if __name__ == "__main__":
    if sys.argv[1] == "write":
        write(sys.argv[2], int(sys.argv[3]))
    else:
        read(sys.argv[2])
