#!/usr/bin/env python3
"""Writes seeded random spans of every case with the rows and block a depth-tested span leaves.

The span kernel is written here a second time, from its description: 32-bit sums and products wrap,
division rounds toward zero, right shifts are arithmetic. A zero divisor leaves the pixel as it was; the
walk through the reduced copies stops at the smallest, and a zero threshold keeps the full-size texel.

usage: span_oracle.py SEED COUNT OUTPUT
The output is little-endian int32 throughout: the textures (count; next, previous, width, height,
pixels), then the cases (count; fields, row length, colour, depth and id rows before, the same after,
fields after, colour and depth pointer advances in pixels).
"""
import random
import sys

import numpy as np

FAR_DEPTH = 0x3FFFFFFF
FIELDS = ('XEnd', 'XStart', 'KeyColor', 'TexelDivU', 'TexelDivV', 'MaskU', 'MaskV', 'InvDepth',
          'DepthNumerator', 'StepU', 'StepV', 'OriginU', 'OriginV', 'AccU', 'AccV', 'StepInvDepth', 'MipScale',
          'TextureIndex', 'PlaneId', 'RowOffset', 'Opacity', 'MipShift', 'Flat')
COLUMNS = 24
SLACK = 4  # colour-row pixels beyond the columns, for RowOffset


def w32(x):
    x &= 0xFFFFFFFF
    return x - (1 << 32) if x & 0x80000000 else x


def w16(x):
    x &= 0xFFFF
    return x - 0x10000 if x & 0x8000 else x


def div(a, b):
    q = abs(a) // abs(b)
    return w32(q if (a < 0) == (b < 0) else -q)


def sar(a, n):
    return a >> (n & 31)


def shl(a, n):
    return w32(a << (n & 31))


class Texture:
    def __init__(self, next_level, prev_level, width, height, pixels):
        self.next, self.prev, self.width, self.height, self.pixels = next_level, prev_level, width, height, pixels


def make_textures(rng):
    def pixels(n):
        return [rng.getrandbits(24) | (rng.getrandbits(8) << 24 if rng.random() < 0.1 else 0) for _ in range(n)]
    textures = [Texture(0, 0, 8, 4, pixels(32)), Texture(1, 1, 4, 4, pixels(16))]
    sides = [16, 8, 4, 2, 1]
    first = len(textures)
    for i, side in enumerate(sides):
        n = first + (i + 1) % len(sides)
        p = first + (i - 1) % len(sides)
        textures.append(Texture(n, p, side, side, pixels(side * side)))
    return textures


def as_signed(pixel):
    return w32(pixel)


def blend(old, texel):
    return ((old >> 1) & 0x7F7F7F) + ((texel >> 1) & 0x7F7F7F)


def level_texel(t, c, r, a):
    return t.pixels[(sar(c, a) & (t.width - 1)) + (sar(r, 2 * a) & ((t.height - 1) * t.width))]


def reduced(textures, full, c, r, z, threshold):
    if threshold == 0 or z <= threshold:
        return textures[full].pixels[w32(c + r)]
    a, g = 1, textures[full].next
    while z >= shl(threshold, a) and textures[g].next != full:
        g, a = textures[g].next, a + 1
    low = shl(threshold, a - 1)
    span = w32(shl(threshold, a) - low)
    if span == 0:
        return textures[full].pixels[w32(c + r)]
    tg = level_texel(textures[g], c, r, a)
    tk = level_texel(textures[textures[g].prev], c, r, a - 1)
    j = w16(div(w32(w32(z - low) * 128), span))
    out = 0xFF000000
    for shift in (0, 8, 16):
        gc, kc = (tg >> shift) & 255, (tk >> shift) & 255
        v = w16(w32(kc + sar(w32((gc - kc) * j), 7)))
        out |= min(max(v, 0), 255) << shift
    return out


def map_line(b, colour, depth, ids, textures):
    """Draws one span in place; returns the colour and depth pointer advances in pixels."""
    colour_base = b['RowOffset']
    depth_at = b['XStart']
    full = b['TextureIndex']
    flat = b['Flat'] != 0
    copies = textures[full].next != full
    if flat:
        kind = 'flat'
    elif b['Opacity'] != 255:
        kind = 'half'
    elif b['KeyColor'] == -1:
        kind = 'opaque'
    else:
        kind = 'keyed'
    threshold = 0
    if kind == 'opaque' and copies:
        d = b['TexelDivU'] if abs(b['TexelDivU']) > abs(b['TexelDivV']) else b['TexelDivV']
        scaled = w32(b['MipScale'] * d)
        threshold = sar(w32(-scaled) if scaled < 0 else scaled, b['MipShift'])
    if flat:
        flat_colour = textures[textures[full].prev].pixels[0]
    else:
        width = w32(b['MaskU'] + 1)
        b['TexelDivV'] = 0 if width == 0 else div(b['TexelDivV'], width)
        b['MaskV'] = w32(b['MaskV'] * width)
    x = b['XStart']
    while x <= b['XEnd']:
        w = sar(b['InvDepth'], 15)
        u, v = b['AccU'], b['AccV']
        b['InvDepth'] = w32(b['InvDepth'] + b['StepInvDepth'])
        if not flat:
            b['AccU'] = w32(b['AccU'] + b['StepU'])
            b['AccV'] = w32(b['AccV'] + b['StepV'])
        here = depth_at
        depth_at += 1
        x_now = x
        x += 1
        if w == 0:
            continue
        z = div(b['DepthNumerator'], w)
        if not z < depth[here]:
            if kind == 'half' and copies:
                ids[x_now] = -1
            continue
        if flat:
            depth[here], colour[colour_base + x_now], ids[x_now] = z, flat_colour, b['PlaneId']
            continue
        if b['TexelDivU'] == 0 or b['TexelDivV'] == 0:
            continue
        c = div(w32(b['OriginU'] + w32(z * sar(u, 10))), b['TexelDivU']) & b['MaskU']
        r = div(w32(b['OriginV'] + w32(z * sar(v, 10))), b['TexelDivV']) & b['MaskV']
        if kind == 'opaque' and copies:
            colour[colour_base + x_now] = reduced(textures, full, c, r, z, threshold)
            depth[here], ids[x_now] = z, b['PlaneId']
            continue
        texel = textures[full].pixels[w32(c + r)]
        if kind == 'opaque':
            depth[here], colour[colour_base + x_now], ids[x_now] = z, texel, b['PlaneId']
        elif as_signed(texel) != b['KeyColor']:
            if kind == 'half':
                colour[colour_base + x_now] = blend(colour[colour_base + x_now], texel)
            else:
                depth[here], colour[colour_base + x_now] = z, texel
            ids[x_now] = b['PlaneId']
    return colour_base, depth_at


CASES = ('flat', 'plain opaque', 'plain keyed', 'plain half', 'reduced opaque', 'reduced keyed', 'reduced half')


def random_block(rng, textures, case):
    texture = rng.choice((0, 1)) if case.startswith('plain') else 2
    if case == 'flat':
        texture = rng.randrange(len(textures))
    t = textures[texture]
    x0 = rng.randrange(COLUMNS)
    b = {name: 0 for name in FIELDS}
    b['XStart'] = x0
    b['XEnd'] = min(COLUMNS - 1, x0 + rng.randrange(-2, COLUMNS))
    b['TextureIndex'] = texture
    b['MaskU'], b['MaskV'] = t.width - 1, t.height - 1
    b['KeyColor'] = -1
    if case.endswith('keyed') or case.endswith('half'):
        b['KeyColor'] = as_signed(rng.choice(t.pixels)) if rng.random() < 0.8 else rng.choice((-1, 12345))
    b['Opacity'] = rng.choice((128, 0, 254, 300)) if case.endswith('half') else 255
    b['Flat'] = rng.choice((1, -1, 7)) if case == 'flat' else 0

    def pick(small, big):
        return rng.randrange(-small, small + 1) if rng.random() < 0.85 else rng.randrange(-big, big + 1)
    b['TexelDivU'] = 0 if rng.random() < 0.03 else pick(3000, 1 << 31 - 1) or 1
    b['TexelDivV'] = rng.randrange(-t.width + 1, t.width) if rng.random() < 0.05 else pick(3000 * t.width, 1 << 30) or 1
    b['InvDepth'] = rng.randrange(-(2 << 15), 60 << 15) if rng.random() < 0.2 else rng.randrange(1 << 15, 60 << 15)
    b['StepInvDepth'] = pick(6000, 1 << 31 - 1)
    b['DepthNumerator'] = pick(1 << 20, 1 << 31 - 1)
    for name in ('StepU', 'StepV'):
        b[name] = pick(1 << 16, 1 << 31 - 1)
    for name in ('AccU', 'AccV', 'OriginU', 'OriginV'):
        b[name] = pick(1 << 22, 1 << 31 - 1)
    b['MipScale'] = rng.randrange(-2000, 2001) if rng.random() < 0.9 else 0
    b['MipShift'] = rng.randrange(0, 21)
    b['PlaneId'] = rng.randrange(-32768, 32768)
    b['RowOffset'] = rng.randrange(0, SLACK + 1)
    for name in ('XEnd', 'XStart', 'MipScale', 'TextureIndex', 'PlaneId', 'RowOffset', 'MipShift', 'Flat'):
        assert -32768 <= b[name] <= 32767
    for name in FIELDS:
        b[name] = w32(b[name])
    return b


def random_rows(rng, b):
    colour = [rng.getrandbits(32) for _ in range(COLUMNS + SLACK)]
    ids = [w32(rng.getrandbits(32)) for _ in range(COLUMNS)]
    depth = []
    inv = b['InvDepth']
    for x in range(COLUMNS):
        w = sar(inv, 15)
        z = div(b['DepthNumerator'], w) if w != 0 else 0
        roll = rng.random()
        if roll < 0.3:
            depth.append(FAR_DEPTH)
        elif roll < 0.45:
            depth.append(z)  # equal depth does not draw
        else:
            depth.append(w32(z + rng.randrange(-5000, 5000)))
        if x >= b['XStart']:
            inv = w32(inv + b['StepInvDepth'])
    return colour, depth, ids


def main():
    seed, count, output = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
    rng = random.Random(seed)
    textures = make_textures(rng)
    words = [len(textures)]
    for t in textures:
        words += [t.next, t.prev, t.width, t.height] + [as_signed(p) for p in t.pixels]
    words.append(count)
    for i in range(count):
        b = random_block(rng, textures, CASES[i % len(CASES)])
        colour, depth, ids = random_rows(rng, b)
        words += [b[name] for name in FIELDS] + [COLUMNS]
        words += [as_signed(c) for c in colour] + depth + ids
        colour_after, depth_after, ids_after = list(colour), list(depth), list(ids)
        colour_advance, depth_advance = map_line(b, colour_after, depth_after, ids_after, textures)
        words += [as_signed(c) for c in colour_after] + depth_after + ids_after
        words += [b[name] for name in FIELDS] + [colour_advance, depth_advance]
    np.array(words, dtype='<i4').tofile(output)
    return 0


if __name__ == '__main__':
    sys.exit(main())
