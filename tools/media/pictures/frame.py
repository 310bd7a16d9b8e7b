"""Pictures of the main window's frame: banner, title-bar end piece, emblem and the two buttons."""
import math

from .canvas import (design_space, ellipse, fill_stroke, hex_rgb, linear, new_canvas, radial,
                     rgba_of, rounded_rect, set_colour, shared_palette, star_path,
                     transparent_frames)
from .formats import GifFrame, write_bmp32, write_gif
from .icons import save_icon

BULB_COLOURS = ["#FF3B3B", "#FF9F1A", "#FFE11A", "#3DDC5A", "#1AD6FF", "#3B7BFF", "#B04BFF",
                "#FF5FC8"]
BULBS = 16


def banner_frame(lit):
    """lit: for each bulb, its colour or None when unlit."""
    surface, ctx = new_canvas(528, 29)
    design_space(ctx, 528, 29, 417, 18)
    ctx.rectangle(0, 0, 417, 18)
    ctx.set_source(linear(0, 0, 0, 18, [(0, "#FFFFFF"), (1, "#D8EEFF")]))
    ctx.fill()
    spacing = 417 / BULBS
    # Glows first, so the wire and the other bulbs stay crisp on top of them.
    for i, colour in enumerate(lit):
        if colour:
            cx = spacing * (i + 0.5)
            ctx.save()
            ctx.translate(cx, 12)
            ctx.scale(1.0, 0.8)
            ctx.arc(0, 0, 11, 0, 2 * math.pi)
            ctx.set_source(radial(0, 0, 0, 11, [(0, colour, 0.75), (0.45, colour, 0.35),
                                                 (1, colour, 0.0)]))
            ctx.fill()
            ctx.restore()
    # The wire hangs in a shallow swag between hooks, dipping where each bulb hangs.
    ctx.move_to(-2, 2.5)
    for i in range(BULBS):
        x0, x1 = spacing * i, spacing * (i + 1)
        ctx.curve_to(x0 + spacing * 0.25, 6.5, x1 - spacing * 0.25, 6.5, x1, 2.5)
    ctx.set_line_width(1.3)
    set_colour(ctx, "#1C8C34")
    ctx.stroke()
    for i, colour in enumerate(lit):
        cx = spacing * (i + 0.5)
        tilt = math.radians(10 if i % 2 else -10)
        ctx.save()
        ctx.translate(cx, 5.6)
        ctx.rotate(tilt)
        rounded_rect(ctx, -1.9, 0, 3.8, 3.0, 0.8)
        fill_stroke(ctx, "#2FA84A", "#166B27", 0.6)
        # Bulb: a rounded drop below its socket.
        ctx.move_to(-1.7, 2.8)
        ctx.curve_to(-4.6, 5.0, -4.4, 11.2, 0, 11.6)
        ctx.curve_to(4.4, 11.2, 4.6, 5.0, 1.7, 2.8)
        ctx.close_path()
        if colour:
            fill = radial(0, 7.4, 0, 5.2, [(0, "#FFFFFF", 1.0), (0.35, colour, 1.0),
                                           (1, colour, 1.0)], fx=-1.2, fy=5.8)
            r, g, b = hex_rgb(colour)
            edge = "#%02X%02X%02X" % tuple(int(c * 255 * 0.7) for c in (r, g, b))
            fill_stroke(ctx, fill, edge, 0.6)
        else:
            fill = radial(0, 7.4, 0, 5.2, [(0, "#FFFFFF", 1.0), (0.6, "#FFFFFF", 1.0),
                                           (1, "#E4E8EC", 1.0)], fx=-1.2, fy=5.8)
            fill_stroke(ctx, fill, "#8E9AA6", 0.6)
        # A small shine on every bulb.
        ellipse(ctx, -1.3, 6.2, 0.7, 1.3)
        set_colour(ctx, "#FFFFFF", 0.9)
        ctx.fill()
        ctx.restore()
    return rgba_of(surface)[..., :3]


def banner_frames():
    colours = [BULB_COLOURS[i % len(BULB_COLOURS)] for i in range(BULBS)]
    frames = [[None] * BULBS]
    for count in range(1, BULBS + 1):
        frames.append(colours[:count] + [None] * (BULBS - count))
    frames.append([c if i % 2 == 0 else None for i, c in enumerate(colours)])
    frames.append([c if i % 2 == 1 else None for i, c in enumerate(colours)])
    return frames


def make_banner(path):
    images = [banner_frame(lit) for lit in banner_frames()]
    palette, indexed = shared_palette(images, 256)
    # No graphic control block: the frames carry no delay of their own.
    write_gif(path, 528, 29, palette, [GifFrame(i) for i in indexed], loop=0, palette_size=256)


def make_title_end(path):
    """Right end of the title bar: a blue tab whose left side slopes at 45 degrees."""
    width, height = 305, 100
    surface, ctx = new_canvas(width, height)
    set_colour(ctx, "#FFFFFF")
    ctx.paint()
    top, bottom, left, right, radius = 8.0, 104.0, 6.0, 299.0, 16.0
    slope_top = left + (bottom - top)  # 45 degrees: as far across as down
    ctx.move_to(left, bottom)
    ctx.line_to(slope_top - 4, top + 4)
    ctx.curve_to(slope_top - 2, top + 1, slope_top, top, slope_top + 6, top)
    ctx.line_to(right - radius, top)
    ctx.arc(right - radius, top + radius, radius, -math.pi / 2, 0)
    ctx.line_to(right, bottom)
    ctx.close_path()
    set_colour(ctx, "#3399FF")
    ctx.fill_preserve()
    # The picture is shown about 132 x 20, so the outline is drawn in shown pixels to stay even.
    ctx.save()
    ctx.scale(305 / 132, 100 / 20)
    ctx.set_line_width(1.3)
    ctx.set_line_join(1)
    set_colour(ctx, "#4080BF")
    ctx.stroke()
    ctx.restore()
    rgba = rgba_of(surface)
    rgba[..., 3] = 255
    write_bmp32(path, rgba)


def make_emblem(path):
    """Title emblem: an open book with a gold star, shown 24 x 20 on white."""
    surface, ctx = new_canvas(32, 32)
    design_space(ctx, 32, 32, 38.4, 32)
    # Pages
    for side in (-1, 1):
        ctx.move_to(19.2, 13)
        ctx.curve_to(19.2 + side * 5, 10.5, 19.2 + side * 11, 10.5, 19.2 + side * 16.5, 12)
        ctx.line_to(19.2 + side * 16.5, 27)
        ctx.curve_to(19.2 + side * 11, 25.5, 19.2 + side * 5, 25.5, 19.2, 28.5)
        ctx.close_path()
        fill_stroke(ctx, "#FFFFFF", "#0060C0", 1.6)
        for line in range(3):
            y = 16 + line * 3.5
            ctx.move_to(19.2 + side * 3.5, y)
            ctx.curve_to(19.2 + side * 7, y - 1.2, 19.2 + side * 10, y - 1.2, 19.2 + side * 13, y - 0.5)
            ctx.set_line_width(1.2)
            set_colour(ctx, "#7FB8F0")
            ctx.stroke()
    # Cover edge under the pages
    ctx.move_to(2.2, 27.5)
    ctx.curve_to(8, 26.5, 14, 27, 19.2, 30.5)
    ctx.curve_to(24.4, 27, 30.4, 26.5, 36.2, 27.5)
    ctx.set_line_width(2.2)
    set_colour(ctx, "#0088FF")
    ctx.stroke()
    star_path(ctx, 19.2, 6.4, 6.4, 2.7)
    fill_stroke(ctx, "#FFC800", "#E07000", 1.2)
    save_icon(path, rgba_of(surface), colours=16, bpp=4, matte="#FFFFFF")


def make_minimise(path):
    surface, ctx = new_canvas(32, 32)
    rounded_rect(ctx, 1.5, 1.5, 29, 29, 8)
    fill_stroke(ctx, linear(0, 1, 0, 31, [(0, "#7BE07B"), (0.5, "#2DBB4A"), (1, "#158A30")]),
                "#0F6B25", 1.6)
    # Gloss over the upper half
    rounded_rect(ctx, 4, 3.5, 24, 11, 5.5)
    ctx.set_source(radial(16, 3.5, 0, 14, [(0, "#FFFFFF", 0.55), (1, "#FFFFFF", 0.12)]))
    ctx.fill()
    ctx.set_line_cap(1)
    ctx.set_line_width(3.0)
    ctx.set_source_rgb(1, 1, 1)
    for i in range(8):
        angle = i * math.pi / 4
        ctx.move_to(16 + 5 * math.cos(angle), 16 + 5 * math.sin(angle))
        ctx.line_to(16 + 10 * math.cos(angle), 16 + 10 * math.sin(angle))
    ctx.stroke()
    palette, frames = transparent_frames([rgba_of(surface)], "#3399FF", 256)
    write_gif(path, 32, 32, palette, [GifFrame(frames[0], delay_cs=0, transparent=0)],
              palette_size=len(palette))


def make_close(path):
    surface, ctx = new_canvas(16, 16)
    rounded_rect(ctx, 0.75, 0.75, 14.5, 14.5, 4)
    fill_stroke(ctx, linear(0, 0, 0, 16, [(0, "#FF8A4A"), (0.5, "#F45A1E"), (1, "#D03A0A")]),
                "#A02A05", 1.0)
    ctx.set_line_cap(1)
    ctx.set_line_width(1.7)
    ctx.set_source_rgb(1, 1, 1)
    ctx.arc(8, 8.6, 4.2, math.radians(-55), math.radians(235))
    ctx.stroke()
    ctx.move_to(8, 3.4)
    ctx.line_to(8, 8.2)
    ctx.stroke()
    palette, frames = transparent_frames([rgba_of(surface)], "#3399FF", 256)
    write_gif(path, 16, 16, palette, [GifFrame(frames[0], delay_cs=0, transparent=0)],
              palette_size=len(palette))
