#!/usr/bin/python3
"""The DXF peer of import_bench.

  import_bench_ezdxf.py write FILE N   writes a grid of 3DFACEs over N distinct corners with ezdxf
  import_bench_ezdxf.py read FILE      prints the milliseconds of ezdxf.readfile, the 3DFACE query and
                                       the faces made into a scene as the reader makes them (two
                                       triangles a face, corners welded on their exact coordinates,
                                       rounded vertices, a normal a triangle, the bounds), the faces and
                                       the vertices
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


def scene(faces):
    welded = {}
    vertices = []
    triangles = []
    normals = []
    low = [float("inf")] * 3
    high = [float("-inf")] * 3

    def vertex(c):
        # The DXF's X, Y, Z are the scene's x, z, y.
        key = (c[0], c[2], c[1])
        found = welded.get(key)
        if found is None:
            found = welded[key] = len(vertices)
            v = (round(key[0]), round(key[1]), round(key[2]))
            vertices.append(v)
            for k in range(3):
                low[k] = min(low[k], v[k])
                high[k] = max(high[k], v[k])
        return found

    for face in faces:
        corners = [face.dxf.vtx0, face.dxf.vtx1, face.dxf.vtx2, face.dxf.vtx3]
        for t in ((3, 2, 1), (3, 1, 0)):
            a, b, c = (vertex(corners[i]) for i in t)
            triangles.append((a, b, c))
            p, q, r = vertices[a], vertices[b], vertices[c]
            u = (q[0] - p[0], q[1] - p[1], q[2] - p[2])
            w = (r[0] - p[0], r[1] - p[1], r[2] - p[2])
            n = (u[1] * w[2] - u[2] * w[1], u[2] * w[0] - u[0] * w[2], u[0] * w[1] - u[1] * w[0])
            length = (n[0] * n[0] + n[1] * n[1] + n[2] * n[2]) ** 0.5 or 1.0
            normals.append((n[0] / length, n[1] / length, n[2] / length))
    return len(triangles) // 2, len(vertices)


def read(path):
    start = time.perf_counter()
    doc = ezdxf.readfile(path)
    faces, vertices = scene(doc.modelspace().query("3DFACE"))
    ms = (time.perf_counter() - start) * 1000
    print("%.3f %d %d" % (ms, faces, vertices))


if __name__ == "__main__":
    if sys.argv[1] == "write":
        write(sys.argv[2], int(sys.argv[3]))
    else:
        read(sys.argv[2])
