"""The poem page's picture: a calm ink-wash landscape on pale paper, in greyscale.

It is stretched from 1024 x 198 to the panel's 396 x 284, so it is drawn in panel coordinates.
The areas under the poem text and the two captions stay pale so that the text reads well.
"""
import math
import random

import cairo
import numpy as np
from PIL import Image, ImageFilter

from .canvas import design_space, ellipse, linear, new_canvas, rgba_of
from .formats import write_jpeg

W, H = 1024, 198
PANEL_W, PANEL_H = 396, 284


def grey(level, alpha=1.0):
    return (level / 255, level / 255, level / 255, alpha)


def ridge(rng, x0, x1, base, peaks, roughness):
    """Points of a mountain ridge by midpoint displacement around a few main peaks."""
    points = [(x0, base)] + peaks + [(x1, base)]
    for _ in range(5):
        refined = [points[0]]
        for (ax, ay), (bx, by) in zip(points, points[1:]):
            span = bx - ax
            refined.append(((ax + bx) / 2, (ay + by) / 2 + rng.uniform(-1, 1) * span * roughness))
            refined.append((bx, by))
        points = refined
    return points


def mountain(ctx, points, top_level, mist_depth, alpha=1.0):
    top = min(y for _, y in points)
    ctx.move_to(*points[0])
    for x, y in points[1:]:
        ctx.line_to(x, y)
    ctx.line_to(points[-1][0], top + mist_depth)
    ctx.line_to(points[0][0], top + mist_depth)
    ctx.close_path()
    gradient = linear(0, top, 0, top + mist_depth, [])
    gradient.add_color_stop_rgba(0, *grey(top_level, alpha))
    gradient.add_color_stop_rgba(0.55, *grey(top_level + 25, alpha * 0.55))
    gradient.add_color_stop_rgba(1, *grey(top_level + 40, 0))
    ctx.set_source(gradient)
    ctx.fill()


def wash_layer(rng):
    surface, ctx = new_canvas(W, H)
    design_space(ctx, W, H, PANEL_W, PANEL_H)
    ctx.rectangle(0, 0, PANEL_W, PANEL_H)
    paper = linear(0, 0, 0, PANEL_H, [])
    paper.add_color_stop_rgb(0, *grey(246)[:3])
    paper.add_color_stop_rgb(1, *grey(238)[:3])
    ctx.set_source(paper)
    ctx.fill()
    # A pale moon with a faint wash of sky around it.
    ctx.arc(318, 30, 30, 0, 2 * math.pi)
    halo = cairo.RadialGradient(318, 30, 11, 318, 30, 30)
    halo.add_color_stop_rgba(0, *grey(210, 0.5))
    halo.add_color_stop_rgba(1, *grey(230, 0))
    ctx.set_source(halo)
    ctx.fill()
    ctx.arc(318, 30, 10.5, 0, 2 * math.pi)
    ctx.set_source_rgba(*grey(252))
    ctx.fill()
    # Far ranges behind the notes, then nearer and darker peaks at the right edge.
    mountain(ctx, ridge(rng, 196, 400, 96, [(238, 56), (282, 66), (330, 48), (372, 62)], 0.10), 202, 60)
    mountain(ctx, ridge(rng, 230, 400, 100, [(262, 74), (300, 64), (356, 44), (392, 54)], 0.12), 168, 52)
    mountain(ctx, ridge(rng, 340, 400, 110, [(376, 30), (398, 40)], 0.14), 128, 70)
    # Low hills of the far shore across the bottom
    mountain(ctx, ridge(rng, -10, 260, 176, [(40, 156), (120, 162), (200, 154)], 0.06), 212, 30)
    mountain(ctx, ridge(rng, 220, 400, 182, [(280, 168), (350, 160), (398, 166)], 0.08), 186, 26)
    # Water: a few faint horizontal strokes
    for y in range(186, 284, 9):
        x = rng.uniform(-20, 300)
        ctx.move_to(x, y)
        ctx.line_to(x + rng.uniform(60, 140), y + rng.uniform(-0.5, 0.5))
        ctx.set_line_width(1.0)
        ctx.set_source_rgba(*grey(205, 0.6))
        ctx.stroke()
    # Corner shadow of an old scroll
    ctx.rectangle(0, 0, PANEL_W, PANEL_H)
    vignette = cairo.RadialGradient(PANEL_W / 2, PANEL_H / 2, 150, PANEL_W / 2,
                                                   PANEL_H / 2, 260)
    vignette.add_color_stop_rgba(0, *grey(200, 0))
    vignette.add_color_stop_rgba(1, *grey(190, 0.35))
    ctx.set_source(vignette)
    ctx.fill()
    return surface


def ink_layer(ctx, rng):
    design_space(ctx, W, H, PANEL_W, PANEL_H)
    # A little boat with a fisherman on the water
    ctx.move_to(214, 178)
    ctx.curve_to(220, 184, 244, 184, 252, 177)
    ctx.line_to(214, 178)
    ctx.close_path()
    ctx.set_source_rgba(*grey(70))
    ctx.fill()
    ctx.move_to(233, 177)
    ctx.line_to(233, 170)
    ctx.set_line_width(1.6)
    ctx.stroke()
    ellipse(ctx, 233, 168.5, 2.6, 1.4)
    ctx.fill()
    ctx.move_to(236, 172)
    ctx.curve_to(246, 160, 256, 158, 262, 160)
    ctx.set_line_width(0.6)
    ctx.stroke()
    ctx.move_to(208, 184)
    ctx.line_to(258, 184)
    ctx.set_line_width(0.8)
    ctx.set_source_rgba(*grey(150, 0.7))
    ctx.stroke()
    # Two birds far off
    for x, y, s in ((246, 30, 4.5), (258, 38, 3.5)):
        ctx.move_to(x - s, y - s * 0.4)
        ctx.curve_to(x - s * 0.5, y - s * 0.6, x - s * 0.2, y - s * 0.3, x, y)
        ctx.curve_to(x + s * 0.2, y - s * 0.3, x + s * 0.5, y - s * 0.6, x + s, y - s * 0.4)
        ctx.set_line_width(1.0)
        ctx.set_source_rgba(*grey(80))
        ctx.stroke()
    # A pine bough hanging in from the upper right corner
    ctx.move_to(400, 2)
    ctx.curve_to(388, 8, 376, 10, 362, 20)
    ctx.set_line_width(2.6)
    ctx.set_source_rgba(*grey(80))
    ctx.stroke()
    for cx, cy in ((366, 18), (376, 12), (388, 7), (372, 22), (384, 16)):
        for k in range(13):
            a = math.pi * (0.05 + k * 0.075) + rng.uniform(-0.04, 0.04)
            ctx.move_to(cx, cy)
            ctx.line_to(cx + math.cos(a) * 8, cy + math.sin(a) * 5.5)
            ctx.set_line_width(0.7)
            ctx.set_source_rgba(*grey(55, 0.8))
            ctx.stroke()


def make_poem_panel(path):
    rng = random.Random(11)
    surface = wash_layer(rng)
    wash = Image.fromarray(rgba_of(surface)[..., 0]).filter(ImageFilter.GaussianBlur(2.2))
    overlay, ctx = new_canvas(W, H)
    ink_layer(ctx, rng)
    ink = rgba_of(overlay)
    alpha = ink[..., 3] / 255.0
    picture = np.array(wash, np.float64) * (1 - alpha) + ink[..., 0] * alpha
    grain = np.random.default_rng(5).normal(0, 2.0, picture.shape)
    fibres = np.array(Image.fromarray(np.uint8(128 + np.random.default_rng(6).normal(0, 40, (H, W // 8))
                                               .clip(-127, 127))).resize((W, H), Image.BICUBIC),
                      np.float64) - 128
    write_jpeg(path, np.clip(picture + grain + fibres * 0.05, 0, 255), quality=92)
