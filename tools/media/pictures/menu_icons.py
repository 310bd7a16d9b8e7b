"""The menu tree's image list: 18 icons of 16 x 15 pixels in one strip."""
import math

import numpy as np

from .canvas import (ellipse, fill_stroke, hex_rgb, linear, new_canvas, radial, rgba_of,
                     rounded_rect, set_colour, star_path)
from .formats import write_bmp32

WIDTH, HEIGHT = 16, 15


def mix(colour, other, t):
    a, b = np.array(hex_rgb(colour)), np.array(hex_rgb(other))
    return "#%02X%02X%02X" % tuple(int(round(c * 255)) for c in a + (b - a) * t)


def folder(ctx, base, edge=None):
    edge = edge or mix(base, "#000000", 0.45)
    # Back with its tab
    ctx.move_to(1.5, 3.5)
    ctx.line_to(5.5, 3.5)
    ctx.line_to(7, 5)
    ctx.line_to(14.5, 5)
    ctx.line_to(14.5, 12.5)
    ctx.line_to(1.5, 12.5)
    ctx.close_path()
    fill_stroke(ctx, mix(base, "#000000", 0.15), edge, 1.0)
    # Front flap, leaning slightly
    ctx.move_to(1.5, 13)
    ctx.line_to(3, 7)
    ctx.line_to(15.5, 7)
    ctx.line_to(14.2, 13)
    ctx.close_path()
    fill_stroke(ctx, linear(0, 7, 0, 13, [(0, mix(base, "#FFFFFF", 0.45)), (1, base)]), edge, 1.0)


def web_page(ctx):
    ctx.move_to(3, 0.5)
    ctx.line_to(10, 0.5)
    ctx.line_to(13.5, 4)
    ctx.line_to(13.5, 14.5)
    ctx.line_to(3, 14.5)
    ctx.close_path()
    fill_stroke(ctx, "#FFFFFF", "#6A7A8A", 1.0)
    ctx.move_to(10, 0.5)
    ctx.line_to(10, 4)
    ctx.line_to(13.5, 4)
    fill_stroke(ctx, "#D8E4F0", "#6A7A8A", 1.0)
    ctx.rectangle(4.5, 5, 7.5, 2)
    set_colour(ctx, "#2D7FE0")
    ctx.fill()
    for y in (9, 11, 13):
        ctx.rectangle(4.5, y - 0.5, 4 if y == 13 else 7.5, 1)
        set_colour(ctx, "#9AA8B8")
        ctx.fill()
    globe(ctx, 11.2, 11.3, 3.3)


def globe(ctx, cx, cy, r):
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    fill_stroke(ctx, radial(cx, cy, 0, r, [(0, "#8FD4FF", 1), (1, "#1F7FD8", 1)],
                            fx=cx - r / 3, fy=cy - r / 3), "#0D4F96", max(0.8, r / 8))
    ctx.save()
    ctx.arc(cx, cy, r - 0.3, 0, 2 * math.pi)
    ctx.clip()
    # Two green land masses
    for dx, dy, rx, ry in ((-0.35, -0.25, 0.38, 0.3), (0.35, 0.35, 0.3, 0.36)):
        ellipse(ctx, cx + dx * r, cy + dy * r, rx * r, ry * r)
        set_colour(ctx, "#3CB043")
        ctx.fill()
    ctx.set_line_width(max(0.5, r / 12))
    set_colour(ctx, "#FFFFFF", 0.6)
    ellipse(ctx, cx, cy, r * 0.45, r)
    ctx.stroke()
    ctx.move_to(cx - r, cy)
    ctx.line_to(cx + r, cy)
    ctx.stroke()
    ctx.restore()


def windows(ctx):
    for x, y, title in ((1, 1.5, "#7FA8D8"), (5, 5, "#1F6FD0")):
        rounded_rect(ctx, x + 0.5, y + 0.5, 10, 8.5, 1)
        fill_stroke(ctx, "#FFFFFF", "#2A4A7A", 1.0)
        ctx.rectangle(x + 1, y + 1, 9, 2.2)
        set_colour(ctx, title)
        ctx.fill()


def ball(ctx, colour):
    ctx.arc(8, 7.5, 4.6, 0, 2 * math.pi)
    fill_stroke(ctx, radial(8, 7.5, 0, 4.8, [(0, "#FFFFFF", 1), (0.3, mix(colour, "#FFFFFF", 0.3), 1),
                                               (1, mix(colour, "#000000", 0.2), 1)], fx=6.4, fy=5.8),
                mix(colour, "#000000", 0.45), 0.9)


def icon(index):
    surface, ctx = new_canvas(WIDTH, HEIGHT)
    folders = {1: "#FFCC33", 4: "#FFCC33", 5: "#F04848", 6: "#A455D8", 7: "#3F7FF0", 8: "#2CC8DC",
               9: "#3CB043", 10: "#FFFFFF", 11: "#C4C4C4", 12: "#6E6E6E"}
    if index == 0:
        web_page(ctx)
    elif index in folders:
        folder(ctx, folders[index], "#8A8A8A" if index == 10 else None)
    elif index == 2:
        star_path(ctx, 8, 7.9, 7.3, 3.1)
        fill_stroke(ctx, radial(8, 7.5, 0, 7, [(0, "#FFF6A0", 1), (0.5, "#FFD21A", 1), (1, "#F0A000", 1)]),
                    "#B87400", 1.0)
    elif index == 3:
        globe(ctx, 8, 7.5, 6.6)
    elif index == 13:
        windows(ctx)
    else:
        ball(ctx, {14: "#9B4DFF", 15: "#FF8C1A", 16: "#2DBE45", 17: "#5CC4FF"}[index])
    return rgba_of(surface)


def make_menu_icons(path):
    write_bmp32(path, np.concatenate([icon(i) for i in range(18)], axis=1))
