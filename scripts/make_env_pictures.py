#!/usr/bin/env python3
"""Draws the room previews of the environment dialog into data/Picture: a plan of a wooden room beside
a tatami room, as the three floor drawings show it (DispType0 realistic, 1 in colour, 2 black and
white), and the two overlays combined with them by AND (the floor pattern, the tatami pattern: black
lines on white). Run it again after changing a picture here; the pictures are checked in."""
import os
import struct
import sys

W, H = 160, 120
WOOD = (0, 0, W // 2, H)      # left room: a wooden floor
TATAMI = (W // 2, 0, W, H)    # right room: six mats


def blank(colour):
    return [[colour] * W for _ in range(H)]


def fill(img, box, colour):
    x0, y0, x1, y1 = box
    for y in range(y0, y1):
        for x in range(x0, x1):
            img[y][x] = colour


def walls(img):
    for x in range(W):
        for t in range(3):
            img[t][x] = img[H - 1 - t][x] = (60, 60, 60)
    for y in range(H):
        for t in range(3):
            img[y][t] = img[y][W - 1 - t] = (60, 60, 60)
            img[y][W // 2 - 1 + t] = (60, 60, 60)


def save(img, name):
    row = W * 3
    pad = (4 - row % 4) % 4
    data = bytearray()
    for y in range(H - 1, -1, -1):
        for (r, g, b) in img[y]:
            data += bytes((b, g, r))
        data += b"\0" * pad
    header = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, W, H, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    with open(name, "wb") as f:
        f.write(header + info + data)


def main(folder):
    os.makedirs(folder, exist_ok=True)
    realistic = blank((255, 255, 255))
    for y in range(H):
        for x in range(W // 2):
            grain = 20 if (y // 6 + (x // 40) * 3) % 2 else 0
            realistic[y][x] = (200 - grain, 150 - grain, 90 - grain)
        for x in range(W // 2, W):
            realistic[y][x] = (196, 200, 130)
    walls(realistic)
    save(realistic, os.path.join(folder, "DispType0.bmp"))
    colour = blank((255, 255, 255))
    fill(colour, WOOD, (255, 220, 170))
    fill(colour, TATAMI, (210, 235, 170))
    walls(colour)
    save(colour, os.path.join(folder, "DispType1.bmp"))
    mono = blank((255, 255, 255))
    walls(mono)
    save(mono, os.path.join(folder, "DispType2.bmp"))
    boards = blank((255, 255, 255))
    for y in range(6, H, 8):
        for x in range(W // 2):
            boards[y][x] = (120, 120, 120)
    save(boards, os.path.join(folder, "DispYukamoyou.bmp"))
    mats = blank((255, 255, 255))
    x0, x1 = W // 2, W
    for x in range(x0, x1):
        mats[H // 3][x] = mats[2 * H // 3][x] = (90, 90, 90)
    for y in range(H):
        mats[y][x0 + (x1 - x0) // 2] = (90, 90, 90)
    save(mats, os.path.join(folder, "DispTatamimoyou.bmp"))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "data", "Picture"))
