#!/usr/bin/env python3
"""Writes the shape files the program ships in data/ReadOnlyData/DxfFiles.

PAW-<NAME>.Dxf: paw prints for the Paws effect. Every closed polyline is one
filled pad; the print is drawn around the drawing's origin, one drawing unit
being the paw size, so each shape stays within about one unit of the origin.
Drawing y runs down the picture, like canvas y, so the toes lie at negative y.

SPARKLE-<NAME>.DXF: glints for the Sparkle effect. Each holds exactly one
closed polyline, centred on the origin, at most one unit wide and high.

Run from anywhere: python3 tools/make_dxf_shapes.py [output folder]
"""

import math
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DEFAULT_OUT = os.path.join(ROOT, "data", "ReadOnlyData", "DxfFiles")


# ---------------------------------------------------------------- geometry

def ellipse(cx, cy, rx, ry, n=28, turn=0.0):
    c, s = math.cos(turn), math.sin(turn)
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n
        x, y = rx * math.cos(a), ry * math.sin(a)
        pts.append((cx + x * c - y * s, cy + x * s + y * c))
    return pts


def blob(cx, cy, radius, n=48):
    """A closed outline around (cx, cy) whose radius at angle a is radius(a)."""
    return [(cx + radius(a) * math.cos(a), cy + radius(a) * math.sin(a))
            for a in (2 * math.pi * i / n for i in range(n))]


def toe_ring(count, spread, distance, cy, rx, ry):
    """Toes on an arc above the pad (negative y), each turned toward it."""
    toes = []
    for i in range(count):
        a = -math.pi / 2 + spread * (i - (count - 1) / 2)
        cx, ty = distance * math.cos(a), cy + distance * math.sin(a)
        toes.append(ellipse(cx, ty, rx, ry, 24, a + math.pi / 2))
    return toes


def claw(tip_x, tip_y, direction, length, width):
    """A narrow triangle pointing along direction (radians)."""
    dx, dy = math.cos(direction), math.sin(direction)
    bx, by = tip_x - dx * length, tip_y - dy * length
    return [(tip_x, tip_y), (bx - dy * width, by + dx * width), (bx + dy * width, by - dx * width)]


def tapered_stroke(angle, length, base_width, start=0.0):
    """A toe of a bird's foot: a long tapered blade from near the origin."""
    dx, dy = math.cos(angle), math.sin(angle)
    nx, ny = -dy, dx
    pts = []
    steps = 8
    for i in range(steps + 1):
        t = i / steps
        w = base_width * (1 - 0.8 * t)
        d = start + length * t
        pts.append((dx * d + nx * w, dy * d + ny * w))
    for i in range(steps, -1, -1):
        t = i / steps
        w = base_width * (1 - 0.8 * t)
        d = start + length * t
        pts.append((dx * d - nx * w, dy * d - ny * w))
    return pts


def star(points, outer, inner, n_arc=4, twist=-math.pi / 2):
    """A star whose arms curve inward between tips (a glint)."""
    pts = []
    for k in range(points):
        tip = twist + 2 * math.pi * k / points
        pts.append((outer * math.cos(tip), outer * math.sin(tip)))
        # Concave flank from this tip to the next, through the inner radius.
        for j in range(1, 2 * n_arc):
            t = j / (2 * n_arc)
            a = tip + 2 * math.pi / points * t
            r = inner + (outer - inner) * abs(1 - 2 * t) ** 2.2
            pts.append((r * math.cos(a), r * math.sin(a)))
    return pts


# ---------------------------------------------------------------- the shapes

def pad(width, height, lobes=3, lobe_depth=0.12, cy=0.18):
    def radius(a):
        # An oval, flattened toward the toes and dented into lobes below.
        base = 1.0 / math.sqrt((math.cos(a) / width) ** 2 + (math.sin(a) / height) ** 2)
        if math.sin(a) > 0:
            base *= 1 - lobe_depth * (math.sin(a) ** 4) * (0.5 + 0.5 * math.cos(lobes * (a - math.pi / 2)))
        return base
    return blob(0.0, cy, radius)


def cat():
    return [pad(0.30, 0.24)] + toe_ring(4, 0.52, 0.40, 0.10, 0.10, 0.13)


def claw_ring(count, spread, distance, cy, length):
    """Claws beyond the toes, on the same arc."""
    claws = []
    for i in range(count):
        a = -math.pi / 2 + spread * (i - (count - 1) / 2)
        claws.append(claw(distance * math.cos(a), cy + distance * math.sin(a), a, length, 0.03))
    return claws


def dog():
    toes = toe_ring(4, 0.50, 0.42, 0.12, 0.11, 0.15)
    claws = claw_ring(4, 0.50, 0.62, 0.12, 0.10)
    return [pad(0.28, 0.23, lobes=3, lobe_depth=0.10)] + toes + claws


def bear():
    toes = toe_ring(5, 0.42, 0.46, 0.14, 0.09, 0.11)
    claws = claw_ring(5, 0.42, 0.70, 0.14, 0.12)
    wide = blob(0.0, 0.22, lambda a: 0.30 / math.sqrt((math.cos(a) / 1.35) ** 2 + (math.sin(a) / 0.75) ** 2)
                * (1 - 0.12 * max(0.0, -math.sin(a)) ** 3))
    return [wide] + toes + claws


def bird():
    forward = [tapered_stroke(-math.pi / 2 + d, 0.42, 0.05, 0.03) for d in (-0.6, 0.0, 0.6)]
    back = tapered_stroke(math.pi / 2, 0.22, 0.045, 0.03)
    heel = ellipse(0.0, 0.0, 0.07, 0.07, 20)
    return forward + [back, heel]


def rabbit():
    long_pad = ellipse(0.0, 0.20, 0.13, 0.26, 32)
    toes = [ellipse(x, -0.26 - 0.04 * (1 - abs(x) / 0.16), 0.07, 0.12, 20, x * 1.2)
            for x in (-0.16, -0.055, 0.055, 0.16)]
    return [long_pad] + toes


PAWS = {"CAT": cat, "DOG": dog, "BEAR": bear, "BIRD": bird, "RABBIT": rabbit}

SPARKLES = {
    "4POINT": lambda: star(4, 0.49, 0.06),
    "6POINT": lambda: star(6, 0.49, 0.10),
    "8POINT": lambda: star(8, 0.49, 0.14, 3),
    "STAR": lambda: star(5, 0.49, 0.19, 2, -math.pi / 2),
    "CROSS": lambda: [(x, y) for (x, y) in
                      [(0.06, -0.49), (0.06, -0.06), (0.49, -0.06), (0.49, 0.06), (0.06, 0.06), (0.06, 0.49),
                       (-0.06, 0.49), (-0.06, 0.06), (-0.49, 0.06), (-0.49, -0.06), (-0.06, -0.06),
                       (-0.06, -0.49)]],
    "BURST": lambda: blob(0.0, 0.0, lambda a: 0.30 + 0.19 * math.cos(12 * a) ** 3, 96),
}


# ---------------------------------------------------------------- DXF text

def num(v):
    text = "%.6f" % v
    return "0.0" if text in ("0.000000", "-0.000000") else text.rstrip("0").rstrip(".") if "." in text else text


def groups(pairs):
    return "".join("%3d\n%s\n" % (code, value) for code, value in pairs)


def header_and_tables(layer):
    return groups([
        (0, "SECTION"), (2, "HEADER"), (9, "$ACADVER"), (1, "AC1009"), (0, "ENDSEC"),
        (0, "SECTION"), (2, "TABLES"),
        (0, "TABLE"), (2, "LAYER"), (70, 1),
        (0, "LAYER"), (2, layer), (70, 0), (62, 7), (6, "CONTINUOUS"),
        (0, "ENDTAB"), (0, "ENDSEC"),
    ])


def lwpolyline(points, layer):
    pairs = [(0, "LWPOLYLINE"), (8, layer), (90, len(points)), (70, 1)]
    for x, y in points:
        pairs += [(10, num(x)), (20, num(y))]
    return groups(pairs)


def polyline(points, layer):
    pairs = [(0, "POLYLINE"), (8, layer), (66, 1), (70, 1), (10, "0.0"), (20, "0.0"), (30, "0.0")]
    for x, y in points:
        pairs += [(0, "VERTEX"), (8, layer), (10, num(x)), (20, num(y)), (30, "0.0")]
    pairs += [(0, "SEQEND"), (8, layer)]
    return groups(pairs)


def drawing(outlines, layer, old_style):
    body = "".join((polyline if old_style else lwpolyline)(p, layer) for p in outlines)
    return (header_and_tables(layer) + groups([(0, "SECTION"), (2, "ENTITIES")]) + body +
            groups([(0, "ENDSEC"), (0, "EOF")]))


def extents(outlines):
    xs = [x for p in outlines for x, _ in p]
    ys = [y for p in outlines for _, y in p]
    return max(xs) - min(xs), max(ys) - min(ys)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else DEFAULT_OUT
    os.makedirs(out, exist_ok=True)
    for name, make in PAWS.items():
        outlines = make()
        assert all(len(p) <= 400 for p in outlines)
        # The cat uses the classic POLYLINE form, the others LWPOLYLINE.
        text = drawing(outlines, "PAW", old_style=(name == "CAT"))
        with open(os.path.join(out, "PAW-%s.Dxf" % name), "w", newline="\n") as f:
            f.write(text)
    for name, make in SPARKLES.items():
        outline = make()
        w, h = extents([outline])
        assert w <= 1.0 and h <= 1.0 and len(outline) <= 400, name
        with open(os.path.join(out, "SPARKLE-%s.DXF" % name), "w", newline="\n") as f:
            f.write(drawing([outline], "SPARKLE", old_style=False))


if __name__ == "__main__":
    main()
