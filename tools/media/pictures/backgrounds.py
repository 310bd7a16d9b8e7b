"""The four panel backgrounds and the colour window's close picture.

The panels stretch every background to 396 x 284, so the scenes are drawn in those coordinates.
Numbers and words in red, blue, green and black stand over them, so every scene ends washed
towards white: bright, but soft.
"""
import math
import random

import numpy as np

from .canvas import (design_space, ellipse, fill_stroke, linear, new_canvas, radial,
                     rgba_of, rounded_rect, set_colour, shared_palette, star_path)
from .formats import GifFrame, write_gif, write_jpeg

PANEL_W, PANEL_H = 396, 284
SOFTEN = 0.32  # share of white mixed into every scene


def soften(rgb):
    return np.clip(rgb * (1 - SOFTEN) + 255 * SOFTEN, 0, 255).astype(np.uint8)


def scene(width, height, draw):
    surface, ctx = new_canvas(width, height)
    design_space(ctx, width, height, PANEL_W, PANEL_H)
    draw(ctx, random.Random(width * 7 + height))
    return soften(rgba_of(surface)[..., :3].astype(np.float64))


def cloud(ctx, x, y, s, alpha=0.95):
    for dx, dy, r in ((0, 0, 10), (12, -7, 12), (26, -2, 11), (14, 3, 10), (36, 3, 8)):
        ctx.new_sub_path()
        ctx.arc(x + dx * s, y + dy * s, r * s, 0, 2 * math.pi)
    ctx.set_source_rgba(1, 1, 1, alpha)
    ctx.fill()


def sun(ctx, x, y, r, rays=True):
    ctx.arc(x, y, r * 2.4, 0, 2 * math.pi)
    ctx.set_source(radial(x, y, r, r * 2.4, [(0, "#FFF3A0", 0.8), (1, "#FFF3A0", 0)]))
    ctx.fill()
    if rays:
        ctx.set_line_cap(1)
        ctx.set_line_width(r * 0.22)
        set_colour(ctx, "#FFC83A")
        for i in range(12):
            a = i * math.pi / 6
            ctx.move_to(x + math.cos(a) * r * 1.3, y + math.sin(a) * r * 1.3)
            ctx.line_to(x + math.cos(a) * r * 1.75, y + math.sin(a) * r * 1.75)
        ctx.stroke()
    ctx.arc(x, y, r, 0, 2 * math.pi)
    fill_stroke(ctx, radial(x - r / 3, y - r / 3, 0, r * 1.2, [(0, "#FFFBD8", 1), (1, "#FFCC2A", 1)]),
                "#F0A020", r * 0.08)
    for dx in (-0.35, 0.35):
        ctx.arc(x + dx * r, y - 0.1 * r, r * 0.09, 0, 2 * math.pi)
        set_colour(ctx, "#A06010")
        ctx.fill()
    ctx.arc(x, y + 0.1 * r, r * 0.45, 0.2 * math.pi, 0.8 * math.pi)
    ctx.set_line_width(r * 0.08)
    ctx.stroke()


def hill(ctx, points, top_colour, bottom_colour, y_bottom=PANEL_H + 2):
    ctx.move_to(points[0][0], y_bottom)
    ctx.line_to(*points[0])
    for (ax, ay), (bx, by) in zip(points, points[1:]):
        mid = (ax + bx) / 2
        ctx.curve_to(mid, ay, mid, by, bx, by)
    ctx.line_to(points[-1][0], y_bottom)
    ctx.close_path()
    top = min(y for _, y in points)
    ctx.set_source(linear(0, top, 0, y_bottom, [(0, top_colour), (1, bottom_colour)]))
    ctx.fill()


def flower(ctx, x, y, r, petal, centre="#FFD21A", petals=5):
    for i in range(petals):
        a = i * 2 * math.pi / petals
        ellipse(ctx, x + math.cos(a) * r, y + math.sin(a) * r, r * 0.85, r * 0.85)
    set_colour(ctx, petal)
    ctx.fill()
    ctx.arc(x, y, r * 0.6, 0, 2 * math.pi)
    set_colour(ctx, centre)
    ctx.fill()


def butterfly(ctx, x, y, s, colour):
    for side in (-1, 1):
        ellipse(ctx, x + side * 3.2 * s, y - 2 * s, 3.4 * s, 3 * s)
        ellipse(ctx, x + side * 2.6 * s, y + 2.4 * s, 2.4 * s, 2.2 * s)
    fill_stroke(ctx, colour, "#6A3A80", 0.5 * s)
    ellipse(ctx, x, y, 0.8 * s, 3.6 * s)
    set_colour(ctx, "#4A2A50")
    ctx.fill()


def meadow(ctx, rng):
    ctx.rectangle(0, 0, PANEL_W, PANEL_H)
    ctx.set_source(linear(0, 0, 0, 170, [(0, "#7CCBFF"), (1, "#E4F6FF")]))
    ctx.fill()
    sun(ctx, 60, 52, 24)
    cloud(ctx, 150, 44, 1.0)
    cloud(ctx, 280, 70, 0.8)
    hill(ctx, [(-10, 168), (90, 140), (200, 162), (300, 132), (406, 150)], "#A6E07A", "#6CC24A")
    hill(ctx, [(-10, 200), (120, 178), (260, 196), (406, 174)], "#8FDA5C", "#4DB33C")
    # A little tree on the far hill
    rounded_rect(ctx, 296, 120, 5, 20, 2)
    set_colour(ctx, "#8A5A2A")
    ctx.fill()
    ctx.arc(298.5, 110, 15, 0, 2 * math.pi)
    fill_stroke(ctx, radial(293, 104, 0, 16, [(0, "#8EDC5A", 1), (1, "#3C9E34", 1)]))
    for _ in range(44):
        x, y = rng.uniform(0, PANEL_W), rng.uniform(196, PANEL_H)
        flower(ctx, x, y, rng.uniform(1.4, 2.4) * (y / 240),
               rng.choice(["#FF6A8A", "#FFFFFF", "#FFD23A", "#C27AFF", "#FF9A3A"]))
    butterfly(ctx, 210, 110, 2.2, "#FFB0E0")
    butterfly(ctx, 352, 200, 1.8, "#FFE07A")


def sea(ctx, rng):
    ctx.rectangle(0, 0, PANEL_W, PANEL_H)
    ctx.set_source(linear(0, 0, 0, 120, [(0, "#8AD2FF"), (1, "#E6F7FF")]))
    ctx.fill()
    sun(ctx, 330, 46, 20, rays=False)
    cloud(ctx, 40, 40, 0.9)
    cloud(ctx, 180, 30, 0.7)
    ctx.rectangle(0, 118, PANEL_W, PANEL_H)
    ctx.set_source(linear(0, 118, 0, PANEL_H, [(0, "#5EC8E8"), (1, "#2E9ED8")]))
    ctx.fill()
    # Distant island with a palm
    ellipse(ctx, 70, 120, 46, 9)
    set_colour(ctx, "#F4DFA0")
    ctx.fill()
    ctx.move_to(72, 118)
    ctx.curve_to(74, 104, 78, 96, 84, 88)
    ctx.set_line_width(2.4)
    set_colour(ctx, "#8A5A2A")
    ctx.stroke()
    for a in (-2.6, -2.0, -1.2, -0.5, 0.2):
        ctx.move_to(84, 88)
        ctx.curve_to(84 + math.cos(a) * 8, 88 + math.sin(a) * 8 - 4, 84 + math.cos(a) * 14,
                     88 + math.sin(a) * 10, 84 + math.cos(a) * 17, 88 + math.sin(a) * 12 + 4)
        ctx.set_line_width(3)
        set_colour(ctx, "#3CAE44")
        ctx.stroke()
    # Gentle waves
    ctx.set_line_cap(1)
    for row in range(8):
        y = 132 + row * 20
        for x0 in np.arange(-20 + (row % 2) * 30, PANEL_W, 60):
            ctx.move_to(x0, y)
            ctx.curve_to(x0 + 6, y - 4, x0 + 12, y - 4, x0 + 18, y)
            ctx.set_line_width(1.2 + row * 0.12)
            ctx.set_source_rgba(1, 1, 1, 0.4)
            ctx.stroke()
    # Sailing boats
    for x, y, s, sail, hull in ((150, 150, 1.0, "#FF6A6A", "#C8552A"), (268, 190, 1.4, "#FFE04A", "#3A6AD8"),
                                (340, 140, 0.7, "#FFFFFF", "#D84A8A")):
        ctx.move_to(x - 22 * s, y)
        ctx.line_to(x + 22 * s, y)
        ctx.line_to(x + 15 * s, y + 9 * s)
        ctx.line_to(x - 15 * s, y + 9 * s)
        ctx.close_path()
        fill_stroke(ctx, hull, "#5A3A2A", 0.8)
        ctx.move_to(x, y)
        ctx.line_to(x, y - 40 * s)
        ctx.set_line_width(1.4 * s)
        set_colour(ctx, "#6A4A2A")
        ctx.stroke()
        ctx.move_to(x + 2 * s, y - 38 * s)
        ctx.curve_to(x + 18 * s, y - 26 * s, x + 22 * s, y - 12 * s, x + 20 * s, y - 4 * s)
        ctx.line_to(x + 2 * s, y - 4 * s)
        ctx.close_path()
        fill_stroke(ctx, sail, "#8A6A5A", 0.8)
        ctx.move_to(x - 2 * s, y - 32 * s)
        ctx.line_to(x - 2 * s, y - 6 * s)
        ctx.line_to(x - 16 * s, y - 6 * s)
        ctx.close_path()
        fill_stroke(ctx, "#FFFFFF", "#8A6A5A", 0.8)
    for x, y in ((220, 60), (236, 70), (120, 80)):
        ctx.move_to(x - 6, y - 2)
        ctx.curve_to(x - 3, y - 5, x - 1, y - 3, x, y)
        ctx.curve_to(x + 1, y - 3, x + 3, y - 5, x + 6, y - 2)
        ctx.set_line_width(1.3)
        set_colour(ctx, "#5A6A7A")
        ctx.stroke()


def crescent_path(ctx, x, y, r, cut_dx, cut_dy, cut_r):
    """The disc at (x, y) less the disc of radius cut_r at the offset given: the lit part of a moon.

    Drawn as one closed outline (the outer arc, then the cut disc's arc back inside it), so it can
    be filled, outlined and haloed alike.
    """
    d = math.hypot(cut_dx, cut_dy)
    toward = math.atan2(cut_dy, cut_dx)
    along = (r * r - cut_r * cut_r + d * d) / (2 * d)  # from (x, y) to the chord of the two circles
    half = math.acos(along / r)
    ends = [(x + r * math.cos(toward + s * half), y + r * math.sin(toward + s * half)) for s in (1, -1)]
    ctx.new_sub_path()
    ctx.arc(x, y, r, toward + half, toward + 2 * math.pi - half)
    cx, cy = x + cut_dx, y + cut_dy
    start, end = (math.atan2(py - cy, px - cx) for px, py in (ends[1], ends[0]))
    ctx.arc_negative(cx, cy, cut_r, start, end)
    ctx.close_path()


def moon(ctx, x, y, r):
    """A crescent that opens to the upper right, with a soft halo and a sleeping face."""
    cut = (0.62 * r, -0.42 * r, 0.86 * r)
    # The halo follows the crescent: wide, faint outlines under the moon itself.
    ctx.set_line_join(1)
    for step in range(10):
        crescent_path(ctx, x, y, r, *cut)
        ctx.set_line_width(r * (1.2 - step * 0.11))
        set_colour(ctx, "#FFF6C8", 0.07)
        ctx.stroke()
    crescent_path(ctx, x, y, r, *cut)
    fill_stroke(ctx, radial(x - 0.45 * r, y + 0.2 * r, 0, r * 1.1,
                            [(0, "#FFFCE6", 1), (0.6, "#FFEC8A", 1), (1, "#FFD84A", 1)]),
                "#E8B030", r * 0.06)
    # A closed eye and a small smile on the thick part of the crescent, and a rosy cheek.
    ctx.set_line_cap(1)
    ctx.set_line_width(r * 0.07)
    set_colour(ctx, "#A07820")
    ctx.arc(x - 0.5 * r, y - 0.05 * r, r * 0.14, 0.15 * math.pi, 0.85 * math.pi)
    ctx.stroke()
    ctx.arc(x - 0.28 * r, y + 0.32 * r, r * 0.16, 0.1 * math.pi, 0.7 * math.pi)
    ctx.stroke()
    ellipse(ctx, x - 0.62 * r, y + 0.28 * r, r * 0.12, r * 0.08)
    set_colour(ctx, "#FF9A8A", 0.6)
    ctx.fill()


def evening(ctx, rng):
    ctx.rectangle(0, 0, PANEL_W, PANEL_H)
    ctx.set_source(linear(0, 0, 0, 200, [(0, "#9E9AE8"), (0.6, "#D8C8F4"), (1, "#FFE2D0")]))
    ctx.fill()
    moon(ctx, 312, 58, 23)
    for _ in range(34):
        x, y = rng.uniform(4, PANEL_W - 4), rng.uniform(6, 140)
        if math.hypot(x - 312, y - 58) < 40:  # clear of the moon and its halo
            continue
        r = rng.uniform(1.6, 4.2)
        star_path(ctx, x, y, r, r * 0.45, turn=rng.uniform(0, 1))
        set_colour(ctx, rng.choice(["#FFF6A0", "#FFFFFF", "#FFE07A"]))
        ctx.fill()
    hill(ctx, [(-10, 214), (100, 190), (230, 208), (406, 184)], "#8AC8A0", "#5AA880")
    hill(ctx, [(-10, 248), (160, 230), (300, 244), (406, 232)], "#7ABE88", "#4E9C70")
    # Little houses with lit windows
    for x, y, body, roof in ((64, 186, "#FFE2C0", "#E06A5A"), (100, 194, "#E0ECFF", "#6A8AE0"),
                             (330, 178, "#FFF0C0", "#C86AB0")):
        ctx.rectangle(x, y, 26, 20)
        fill_stroke(ctx, body, "#7A5A5A", 0.8)
        ctx.move_to(x - 4, y)
        ctx.line_to(x + 13, y - 13)
        ctx.line_to(x + 30, y)
        ctx.close_path()
        fill_stroke(ctx, roof, "#7A3A3A", 0.8)
        ctx.rectangle(x + 5, y + 5, 6, 6)
        fill_stroke(ctx, "#FFE46A", "#7A5A5A", 0.6)
        ctx.rectangle(x + 15, y + 8, 6, 12)
        fill_stroke(ctx, "#B07A4A", "#7A5A5A", 0.6)
    for _ in range(24):
        x, y = rng.uniform(0, PANEL_W), rng.uniform(236, PANEL_H)
        ctx.arc(x, y, rng.uniform(1.2, 2.2), 0, 2 * math.pi)
        ctx.set_source(radial(x, y, 0, 2.5, [(0, "#FFFFD0", 1), (1, "#FFF07A", 0.6)]))
        ctx.fill()


def garden(ctx, rng):
    ctx.rectangle(0, 0, PANEL_W, PANEL_H)
    ctx.set_source(linear(0, 0, 0, 150, [(0, "#A8DCFF"), (1, "#F0FAFF")]))
    ctx.fill()
    sun(ctx, 346, 44, 18)
    cloud(ctx, 60, 36, 0.8)
    cloud(ctx, 190, 54, 0.6)
    ctx.rectangle(0, 150, PANEL_W, PANEL_H)
    ctx.set_source(linear(0, 150, 0, PANEL_H, [(0, "#A6E07A"), (1, "#62BC48")]))
    ctx.fill()
    # Picket fence
    for x in np.arange(-4, PANEL_W, 16):
        ctx.move_to(x, 158)
        ctx.line_to(x + 5, 150)
        ctx.line_to(x + 10, 158)
        ctx.line_to(x + 10, 196)
        ctx.line_to(x, 196)
        ctx.close_path()
        fill_stroke(ctx, "#FFFFFF", "#B8A890", 0.8)
    for y in (166, 186):
        ctx.rectangle(0, y, PANEL_W, 4)
        fill_stroke(ctx, "#FFFFFF", "#B8A890", 0.8)
    # Sunflowers behind the fence
    for x, top in ((40, 110), (90, 126), (312, 116)):
        ctx.move_to(x, 200)
        ctx.line_to(x, top)
        ctx.set_line_width(2.4)
        set_colour(ctx, "#3C9E34")
        ctx.stroke()
        for i in range(14):
            a = i * 2 * math.pi / 14
            ellipse(ctx, x + math.cos(a) * 9, top + math.sin(a) * 9, 4.6, 4.6)
        set_colour(ctx, "#FFD21A")
        ctx.fill()
        ctx.arc(x, top, 7, 0, 2 * math.pi)
        fill_stroke(ctx, radial(x, top, 0, 7, [(0, "#A0642A", 1), (1, "#6A3A14", 1)]))
    # Tulips in front
    for i in range(18):
        x = 12 + i * 21.5 + rng.uniform(-4, 4)
        top = rng.uniform(212, 236)
        ctx.move_to(x, PANEL_H + 2)
        ctx.line_to(x, top)
        ctx.set_line_width(2)
        set_colour(ctx, "#3C9E34")
        ctx.stroke()
        ellipse(ctx, x - 4, top + 18, 2.6, 8)
        set_colour(ctx, "#4DB33C")
        ctx.fill()
        colour = ["#FF5A6A", "#FFB03A", "#FF8AD0", "#B06AFF", "#FFE04A"][i % 5]
        ctx.move_to(x - 6, top - 8)
        ctx.line_to(x - 3, top - 4)
        ctx.line_to(x, top - 9)
        ctx.line_to(x + 3, top - 4)
        ctx.line_to(x + 6, top - 8)
        ctx.curve_to(x + 7, top + 2, x + 4, top + 4, x, top + 4)
        ctx.curve_to(x - 4, top + 4, x - 7, top + 2, x - 6, top - 8)
        ctx.close_path()
        fill_stroke(ctx, colour, "#8A3A4A", 0.6)
    butterfly(ctx, 200, 96, 2.4, "#FFB0E0")
    butterfly(ctx, 250, 130, 1.8, "#9AD8FF")
    # A ladybird on the fence
    ctx.arc(160, 168, 4, 0, 2 * math.pi)
    fill_stroke(ctx, "#FF3A3A", "#6A1A1A", 0.6)
    for dx, dy in ((-1.6, -1), (1.6, 0.5), (-1, 2)):
        ctx.arc(160 + dx, 168 + dy, 0.8, 0, 2 * math.pi)
        set_colour(ctx, "#2A1A1A")
        ctx.fill()


def make_background1(path):
    """GIF with a 256-colour palette whose index 0 is transparent and used by one pixel only."""
    rgb = scene(400, 400, meadow)
    palette, (indexed,) = shared_palette([rgb], 255, dither=True)
    indexes = indexed.astype(np.uint8) + 1
    indexes[0, 0] = 0
    write_gif(path, 400, 400, [(255, 255, 255)] + palette,
              [GifFrame(indexes, delay_cs=0, transparent=0)], palette_size=256)


def make_background2(path):
    write_jpeg(path, scene(1024, 768, sea))


def make_background3(path):
    write_jpeg(path, scene(1024, 768, evening))


def make_background4(path):
    write_jpeg(path, scene(640, 480, garden))


def make_colour_close(path):
    """GIF87a, 16 x 16, a 128-colour table, no transparency."""
    surface, ctx = new_canvas(16, 16)
    set_colour(ctx, "#D4D0C8")
    ctx.paint()
    ctx.rectangle(1, 1, 14, 14)
    fill_stroke(ctx, linear(0, 1, 0, 15, [(0, "#FF5A4A"), (1, "#D01A10")]))
    ctx.set_line_width(1.5)
    ctx.set_source_rgb(1, 1, 1)
    ctx.arc(8, 8, 4.6, 0, 2 * math.pi)
    ctx.stroke()
    ctx.set_line_cap(1)
    ctx.set_line_width(1.5)
    ctx.move_to(8, 5.6)
    ctx.line_to(8, 10.4)
    ctx.stroke()
    palette, (indexed,) = shared_palette([rgba_of(surface)[..., :3]], 128)
    write_gif(path, 16, 16, palette, [GifFrame(indexed)], version="GIF87a", palette_size=128)
