#!/usr/bin/env python3
"""The view transform's oracle: seeded random cameras and vertices, and where each vertex lands on the
screen, computed from the camera's own frame (eye point, right, up and forward vectors) in float64
with numpy rather than from the renderer's rotation formulas.

usage: view_oracle.py SEED CASES OUTPUT
Each case is one line "angle_degrees angle_x eye_distance look_x look_y look_z focal width height
centre_x centre_y perspective scale count", then count lines "x y z pixel_x pixel_y".
"""
import sys

import numpy as np

PI = 3.1415927  # the degrees of the render sequence become radians with this value


def main():
    seed, cases, output = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
    rng = np.random.default_rng(seed)
    lines = []
    for _ in range(cases):
        degrees = int(rng.integers(0, 360))
        angle = degrees * PI / 180
        angle_x = float(rng.uniform(-0.6, 0.6))
        distance = int(rng.integers(3000, 60000))
        look = rng.integers(-20000, 20000, size=3)
        width = int(rng.integers(100, 1400))
        height = int(rng.integers(100, 1000))
        focal = int(rng.integers(width // 2, width + 1))
        centre = (int(rng.integers(0, width)), int(rng.integers(0, height)))
        perspective = bool(rng.integers(0, 2))
        scale = float(rng.uniform(0.01, 0.5))
        eye = look + distance * np.array([-np.sin(angle) * np.cos(angle_x), np.sin(angle_x),
                                          np.cos(angle) * np.cos(angle_x)])
        forward = (look - eye) / distance
        right = np.array([np.cos(angle), 0.0, np.sin(angle)])
        up = np.cross(right, forward)
        count = 20
        # Points in front of the eye that land within the viewport's guard band.
        points = []
        while len(points) < count:
            depth = rng.uniform(0.2, 2.0) * distance
            sx, sy = rng.uniform(-0.45, 0.45, size=2) * width
            across = sx * depth / focal if perspective else sx / scale
            upward = sy * depth / focal if perspective else sy / scale
            p = np.rint(eye + forward * depth + right * across + up * upward)
            rel = p - eye
            x, y, z = rel @ right, rel @ up, rel @ forward
            if perspective:
                px, py = centre[0] + focal * x / z, centre[1] - focal * y / z
            else:
                px, py = centre[0] + x * scale, centre[1] - y * scale
            points.append((p, px, py))
        lines.append(f"{degrees} {angle_x!r} {distance} {look[0]} {look[1]} {look[2]} {focal} {width} {height} "
                     f"{centre[0]} {centre[1]} {int(perspective)} {scale!r} {count}")
        for p, px, py in points:
            lines.append(f"{int(p[0])} {int(p[1])} {int(p[2])} {px!r} {py!r}")
    with open(output, "w") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
