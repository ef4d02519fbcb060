#!/usr/bin/env python3
"""Writes the texture images the program ships in data/ReadOnlyData/Textures.

Texture-1 (paper), Texture-2 (canvas), Texture-3 (weave) shade the Textured
effect; Charcoal-Type-I (laid paper) and Charcoal-Type-II (coarse tooth) are
the papers of the Charcoal Sketch effect. All are 512 x 512 and tile
seamlessly, since the effects repeat them over the canvas. Each is made
procedurally from a fixed seed, written as PPM and compressed with cjpeg
(Debian package libjpeg-turbo-progs) at quality 85.

Run from anywhere: python3 tools/make_textures.py [output folder]
"""

import math
import os
import random
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DEFAULT_OUT = os.path.join(ROOT, "data", "ReadOnlyData", "Textures")
SIZE = 512
QUALITY = 85


# ---------------------------------------------------------------- tileable noise

def smooth(t):
    return t * t * (3 - 2 * t)


def noise_layer(rng, cells):
    """Value noise on a cells x cells lattice that wraps, sampled at SIZE."""
    grid = [[rng.random() for _ in range(cells)] for _ in range(cells)]
    step = cells / SIZE
    # Per column: lattice index and weight, computed once.
    cols = []
    for x in range(SIZE):
        gx = x * step
        i = int(gx)
        cols.append((i % cells, (i + 1) % cells, smooth(gx - i)))
    rows = []
    for y in range(SIZE):
        gy = y * step
        j = int(gy)
        r0, r1, ty = grid[j % cells], grid[(j + 1) % cells], smooth(gy - j)
        row = []
        for i0, i1, tx in cols:
            a = r0[i0] + (r0[i1] - r0[i0]) * tx
            b = r1[i0] + (r1[i1] - r1[i0]) * tx
            row.append(a + (b - a) * ty)
        rows.append(row)
    return rows


def fbm(rng, octaves):
    """Sum of noise layers, each (cells, weight); result roughly 0..1."""
    total = sum(w for _, w in octaves)
    out = [[0.0] * SIZE for _ in range(SIZE)]
    for cells, weight in octaves:
        layer = noise_layer(rng, cells)
        for y in range(SIZE):
            o, l = out[y], layer[y]
            for x in range(SIZE):
                o[x] += l[x] * weight / total
    return out


def white_noise(rng):
    return [[rng.random() for _ in range(SIZE)] for _ in range(SIZE)]


# ---------------------------------------------------------------- the textures

def paper(rng):
    cloud = fbm(rng, [(4, 1.0), (8, 0.7), (16, 0.5), (32, 0.35), (64, 0.25)])
    grain = fbm(rng, [(128, 1.0), (256, 0.6)])
    img = [[230 + 26 * (cloud[y][x] - 0.5) + 12 * (grain[y][x] - 0.5) for x in range(SIZE)] for y in range(SIZE)]
    # Fibres: short faint strokes, wrapped at the edges so the tile repeats.
    for _ in range(500):
        x, y = rng.uniform(0, SIZE), rng.uniform(0, SIZE)
        a = rng.uniform(0, math.pi)
        length = rng.uniform(6, 22)
        depth = rng.uniform(4, 10)
        for s in range(int(length)):
            px = int(x + s * math.cos(a)) % SIZE
            py = int(y + s * math.sin(a)) % SIZE
            img[py][px] -= depth
    return img, (4, 1, -6)


def canvas(rng):
    period = 8  # divides SIZE, so the threads meet themselves across the edge
    slub = fbm(rng, [(16, 1.0), (32, 0.5)])
    grain = fbm(rng, [(128, 1.0)])
    img = []
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            cx, cy = x // period, y // period
            fx, fy = (x % period + 0.5) / period, (y % period + 0.5) / period
            weft_on_top = (cx + cy) % 2 == 0
            # A thread is brightest along its middle and dark at its edges.
            profile = math.sin(math.pi * (fy if weft_on_top else fx))
            v = 150 + 75 * profile + 20 * (slub[y][x] - 0.5) + 14 * (grain[y][x] - 0.5)
            row.append(v)
        img.append(row)
    return img, (6, 2, -10)


def weave(rng):
    block, strips = 32, 4
    grain = fbm(rng, [(64, 1.0), (128, 0.6)])
    img = []
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            bx, by = x // block, y // block
            across = (bx + by) % 2 == 0
            pos = (y if across else x) % block
            strip_pos = (pos % (block // strips) + 0.5) / (block // strips)
            along = (x if across else y) % block / block
            shade = 0.55 + 0.45 * math.sin(math.pi * strip_pos)
            # Strips dip where they pass under their neighbours.
            shade *= 0.85 + 0.15 * math.sin(math.pi * along)
            row.append(90 + 140 * shade + 18 * (grain[y][x] - 0.5))
        img.append(row)
    return img, (10, 4, -14)


def laid_paper(rng):
    tooth = fbm(rng, [(128, 1.0), (256, 0.8)])
    cloud = fbm(rng, [(8, 1.0), (16, 0.6)])
    img = []
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            laid = 0.5 + 0.5 * math.cos(2 * math.pi * y / 4)     # fine laid lines
            chain = max(0.0, math.cos(2 * math.pi * x / 64)) ** 24  # sparse chain lines
            v = 205 + 40 * (tooth[y][x] - 0.5) + 10 * laid + 12 * (cloud[y][x] - 0.5) - 14 * chain
            row.append(v)
        img.append(row)
    return img, (0, 0, 0)


def coarse_tooth(rng):
    bumps = fbm(rng, [(64, 1.0), (128, 0.9), (256, 0.5)])
    img = []
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            b = bumps[y][x]
            # Valleys of the tooth catch the charcoal: steepen the low end.
            v = 250 - 150 * max(0.0, 0.62 - b) ** 1.3
            row.append(v)
        img.append(row)
    return img, (2, 1, -2)


TEXTURES = {
    "Texture-1": (paper, 11),
    "Texture-2": (canvas, 22),
    "Texture-3": (weave, 33),
    "Charcoal-Type-I": (laid_paper, 44),
    "Charcoal-Type-II": (coarse_tooth, 55),
}


# ---------------------------------------------------------------- output

def clamp(v):
    return 0 if v < 0 else 255 if v > 255 else int(v)


def write_jpeg(path, img, tint):
    data = bytearray()
    for row in img:
        for v in row:
            data += bytes((clamp(v + tint[0]), clamp(v + tint[1]), clamp(v + tint[2])))
    with tempfile.NamedTemporaryFile(suffix=".ppm", delete=False) as ppm:
        ppm.write(b"P6\n%d %d\n255\n" % (SIZE, SIZE))
        ppm.write(bytes(data))
        ppm_path = ppm.name
    try:
        with open(path, "wb") as out:
            subprocess.run(["cjpeg", "-quality", str(QUALITY), "-optimize", ppm_path], stdout=out, check=True)
    finally:
        os.unlink(ppm_path)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else DEFAULT_OUT
    os.makedirs(out, exist_ok=True)
    for name, (make, seed) in TEXTURES.items():
        img, tint = make(random.Random(seed))
        path = os.path.join(out, name + ".JPG")
        write_jpeg(path, img, tint)
        print("%s: %d bytes" % (path, os.path.getsize(path)))


if __name__ == "__main__":
    main()
