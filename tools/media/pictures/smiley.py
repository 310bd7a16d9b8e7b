"""The pinyin page's small animation: a smiley that changes its expression."""
import math

from .canvas import ellipse, fill_stroke, new_canvas, radial, rgba_of, set_colour, transparent_frames
from .formats import GifFrame, write_gif

OUTLINE = "#B86E00"


def face(ctx):
    ctx.arc(16, 16, 14.6, 0, 2 * math.pi)
    fill_stroke(ctx, radial(16, 16, 0, 15, [(0, "#FFF48A", 1), (0.6, "#FFD92A", 1), (1, "#F5AE00", 1)],
                            fx=12, fy=10), OUTLINE, 1.3)


def cheeks(ctx, alpha=0.45):
    for x in (8.2, 23.8):
        ellipse(ctx, x, 19.5, 2.6, 1.6)
        set_colour(ctx, "#FF6F7F", alpha)
        ctx.fill()


def dot_eyes(ctx, ry=2.4):
    for x in (11.3, 20.7):
        ellipse(ctx, x, 12.2, 1.7, ry)
        set_colour(ctx, "#4A2800")
        ctx.fill()
        ellipse(ctx, x - 0.5, 11.2, 0.6, 0.7)
        ctx.set_source_rgb(1, 1, 1)
        ctx.fill()


def arc_line(ctx, x0, y0, xc, yc, x1, y1, width=1.5, colour="#4A2800"):
    ctx.move_to(x0, y0)
    ctx.curve_to(xc, yc, xc, yc, x1, y1)
    ctx.set_line_width(width)
    ctx.set_line_cap(1)
    set_colour(ctx, colour)
    ctx.stroke()


def open_mouth(ctx, top, depth, tongue=True):
    ctx.move_to(9, top)
    ctx.curve_to(10.5, top + depth, 21.5, top + depth, 23, top)
    ctx.close_path()
    fill_stroke(ctx, "#8A2A10", "#5A1A00", 1.1)
    if tongue:
        ctx.save()
        ctx.move_to(9, top)
        ctx.curve_to(10.5, top + depth, 21.5, top + depth, 23, top)
        ctx.close_path()
        ctx.clip()
        ellipse(ctx, 16, top + depth * 0.8, 4.2, 2.6)
        set_colour(ctx, "#FF7A8A")
        ctx.fill()
        ctx.restore()


def heart(ctx, cx, cy, size):
    ctx.move_to(cx, cy + size * 0.9)
    ctx.curve_to(cx - size * 1.4, cy - size * 0.1, cx - size * 0.7, cy - size * 1.1, cx, cy - size * 0.3)
    ctx.curve_to(cx + size * 0.7, cy - size * 1.1, cx + size * 1.4, cy - size * 0.1, cx, cy + size * 0.9)
    ctx.close_path()
    fill_stroke(ctx, "#FF3355", "#B0102A", 0.6)


def expression(ctx, which):
    if which == 0:  # gentle smile
        dot_eyes(ctx)
        cheeks(ctx)
        arc_line(ctx, 9.5, 19.5, 16, 25.5, 22.5, 19.5, 1.7)
    elif which == 1:  # big grin
        dot_eyes(ctx)
        cheeks(ctx)
        open_mouth(ctx, 18.2, 9.0)
    elif which == 2:  # wink
        ellipse(ctx, 11.3, 12.2, 1.7, 2.4)
        set_colour(ctx, "#4A2800")
        ctx.fill()
        arc_line(ctx, 18.4, 12.6, 20.7, 10.2, 23.0, 12.6, 1.6)
        cheeks(ctx)
        arc_line(ctx, 10, 19.5, 16, 25, 22.5, 18.5, 1.7)
    elif which == 3:  # surprised
        dot_eyes(ctx, 2.9)
        arc_line(ctx, 8.6, 8.0, 11.3, 5.6, 14.0, 8.0, 1.2)
        arc_line(ctx, 18.0, 8.0, 20.7, 5.6, 23.4, 8.0, 1.2)
        ellipse(ctx, 16, 21.8, 2.6, 3.0)
        fill_stroke(ctx, "#8A2A10", "#5A1A00", 1.0)
    elif which == 4:  # laughing, eyes shut
        for x in (11.3, 20.7):
            arc_line(ctx, x - 2.6, 13, x, 9.2, x + 2.6, 13, 1.6)
        cheeks(ctx, 0.6)
        open_mouth(ctx, 17.6, 10.0)
    elif which == 5:  # tongue out
        dot_eyes(ctx)
        cheeks(ctx)
        arc_line(ctx, 10, 20, 16, 23.5, 22, 20, 1.6)
        ctx.move_to(13.4, 21.4)
        ctx.curve_to(13.4, 27.5, 18.6, 27.5, 18.6, 21.4)
        ctx.close_path()
        fill_stroke(ctx, "#FF7A8A", "#B0303A", 0.9)
    elif which == 6:  # in love
        heart(ctx, 11.3, 12.4, 3.4)
        heart(ctx, 20.7, 12.4, 3.4)
        cheeks(ctx)
        arc_line(ctx, 9.5, 19.5, 16, 25.5, 22.5, 19.5, 1.7)
    else:  # cheeky grin, one eyebrow up
        dot_eyes(ctx, 2.0)
        arc_line(ctx, 8.8, 8.6, 11, 6.6, 13.6, 8.2, 1.2)
        arc_line(ctx, 18.4, 8.8, 20.7, 8.0, 23.2, 8.8, 1.2)
        cheeks(ctx)
        ctx.move_to(9.5, 19)
        ctx.curve_to(12, 25.5, 20, 25.5, 22.5, 19)
        ctx.curve_to(19, 21, 13, 21, 9.5, 19)
        ctx.close_path()
        fill_stroke(ctx, "#FFFFFF", "#5A1A00", 1.1)


def smiley_frame(which):
    surface, ctx = new_canvas(32, 32)
    face(ctx)
    expression(ctx, which)
    return rgba_of(surface)


def make_smiley(path):
    palette, frames = transparent_frames([smiley_frame(i) for i in range(8)], "#FFFFFF")
    write_gif(path, 32, 32, palette,
              [GifFrame(f, delay_cs=60, transparent=0, disposal=2) for f in frames],
              loop=0, palette_size=len(palette))
