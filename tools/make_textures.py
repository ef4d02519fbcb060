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
#
# Each texture is first made as a field of any scale, then toned: its 1st and
# 99th percentiles are stretched to the darkest and lightest level it should
# have, so every texture spans most of the tonal range whatever the noise
# averages to. Textured multiplies its crayons by the texture, so its papers
# stay light on the whole; Charcoal Sketch shows its papers as they are where
# the picture is dark, so they are the dark marks of charcoal on paper whose
# tooth shows through.

def percentile(sorted_values, fraction):
    return sorted_values[min(len(sorted_values) - 1, int(fraction * len(sorted_values)))]


def tone(field, darkest, lightest, gamma=1.0):
    """Stretches field so that its 1st..99th percentiles run darkest..lightest.

    gamma above 1 leaves more of the texture dark, below 1 more light."""
    values = sorted(v for row in field for v in row)
    lo, hi = percentile(values, 0.01), percentile(values, 0.99)
    span = hi - lo if hi > lo else 1.0
    out = []
    for row in field:
        toned = []
        for v in row:
            t = min(1.0, max(0.0, (v - lo) / span))
            toned.append(darkest + (lightest - darkest) * t ** gamma)
        out.append(toned)
    return out


def wrapped_strokes(img, rng, count, lengths, depths):
    """Short straight strokes darkening img, wrapped at the edges so the tile repeats."""
    for _ in range(count):
        x, y = rng.uniform(0, SIZE), rng.uniform(0, SIZE)
        a = rng.uniform(0, math.pi)
        length = rng.uniform(*lengths)
        depth = rng.uniform(*depths)
        for s in range(int(length)):
            px = int(x + s * math.cos(a)) % SIZE
            py = int(y + s * math.sin(a)) % SIZE
            img[py][px] -= depth


def paper(rng):
    # Tooth a few pixels across, a faint cloud, and fibres.
    tooth = fbm(rng, [(64, 1.0), (128, 0.8), (256, 0.4)])
    cloud = fbm(rng, [(4, 1.0), (8, 0.7), (16, 0.5)])
    img = [[tooth[y][x] + 0.35 * cloud[y][x] for x in range(SIZE)] for y in range(SIZE)]
    wrapped_strokes(img, rng, 900, (6, 22), (0.04, 0.12))
    return tone(img, 55, 255, 0.8), (4, 1, -6)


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
            row.append(profile + 0.3 * (slub[y][x] - 0.5) + 0.25 * (grain[y][x] - 0.5))
        img.append(row)
    return tone(img, 45, 250, 0.7), (6, 2, -10)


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
            shade = 0.3 + 0.7 * math.sin(math.pi * strip_pos)
            # Strips dip where they pass under their neighbours.
            shade *= 0.7 + 0.3 * math.sin(math.pi * along)
            row.append(shade + 0.25 * (grain[y][x] - 0.5))
        img.append(row)
    return tone(img, 40, 250, 0.8), (10, 4, -14)


def laid_paper(rng):
    # Charcoal on laid paper: dark where it caught the ridges of the laid
    # lines and the tooth, the paper showing in the furrows between them.
    tooth = fbm(rng, [(128, 1.0), (256, 0.6)])
    cloud = fbm(rng, [(8, 1.0), (16, 0.6)])
    img = []
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            furrow = 0.5 + 0.5 * math.cos(2 * math.pi * y / 8)    # laid lines, 8 pixels apart
            chain = max(0.0, math.cos(2 * math.pi * x / 64)) ** 24  # sparse chain lines
            row.append(tooth[y][x] + 0.22 * furrow + 0.3 * cloud[y][x] - 0.15 * chain)
        img.append(row)
    return tone(img, 12, 235, 1.6), (0, 0, 0)


def coarse_tooth(rng):
    # Charcoal on coarse paper: the peaks of the tooth take it, the valleys
    # stay the paper's white.
    bumps = fbm(rng, [(64, 1.0), (128, 0.9), (256, 0.5)])
    cloud = fbm(rng, [(8, 1.0), (16, 0.5)])
    img = [[bumps[y][x] + 0.25 * cloud[y][x] for x in range(SIZE)] for y in range(SIZE)]
    return tone(img, 10, 245, 2.0), (2, 1, -2)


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
