"""Pictures of the splash window: the garden fountain, the flying fairy and the program icon."""
import math
import random

from .canvas import (design_space, ellipse, fill_stroke, linear, new_canvas, radial, rgba_of,
                     rounded_rect, set_colour, shared_palette, star_path, transparent_frames)
from .formats import GifFrame, write_gif
from .icons import save_icon


def cloud(ctx, x, y, s):
    for dx, dy, r in ((0, 0, 7), (8, -4, 8), (17, 0, 7), (8, 2, 7)):
        ctx.new_sub_path()
        ctx.arc(x + dx * s, y + dy * s, r * s, 0, 2 * math.pi)
    ctx.set_source_rgba(1, 1, 1, 0.92)
    ctx.fill()


def tree_row(ctx, y, colours, rng, step, radius):
    x = -10
    while x < 280:
        r = radius * rng.uniform(0.8, 1.25)
        ctx.arc(x, y - r * 0.4, r, 0, 2 * math.pi)
        fill_stroke(ctx, radial(x, y - r * 0.4, 0, r, [(0, colours[0], 1), (1, colours[1], 1)],
                                fx=x - r / 3, fy=y - r))
        x += step * rng.uniform(0.7, 1.1)


def flower_bed(ctx, cx, cy, rx, ry, rng, colours):
    ellipse(ctx, cx, cy, rx, ry)
    fill_stroke(ctx, radial(cx, cy - ry / 2, 0, rx, [(0, "#4FBF3A", 1), (1, "#2E8F2A", 1)]))
    for _ in range(int(rx * ry / 9)):
        a, d = rng.uniform(0, 2 * math.pi), math.sqrt(rng.uniform(0, 1))
        x, y = cx + math.cos(a) * d * rx * 0.85, cy + math.sin(a) * d * ry * 0.75 - 1
        colour = rng.choice(colours)
        for p in range(5):
            pa = p * 2 * math.pi / 5
            ctx.new_sub_path()
            ctx.arc(x + math.cos(pa) * 1.3, y + math.sin(pa) * 1.1, 1.2, 0, 2 * math.pi)
        set_colour(ctx, colour)
        ctx.fill()
        ctx.arc(x, y, 0.8, 0, 2 * math.pi)
        set_colour(ctx, "#FFE24A")
        ctx.fill()


def water_arc(ctx, x0, y0, peak_x, peak_y, x1, y1, width):
    ctx.move_to(x0, y0)
    ctx.curve_to(x0 + (peak_x - x0) * 0.6, peak_y - (y0 - peak_y) * 0.35,
                 peak_x + (x1 - peak_x) * 0.4, peak_y, x1, y1)
    ctx.set_line_cap(1)
    ctx.set_line_width(width + 1.6)
    set_colour(ctx, "#7CC8F0", 0.55)
    ctx.stroke_preserve()
    ctx.set_line_width(width)
    set_colour(ctx, "#F2FBFF", 0.95)
    ctx.stroke()


def fountain(ctx, cx):
    # Lower basin: stone rim and body, water inside.
    ctx.move_to(cx - 60, 117)
    ctx.line_to(cx - 56, 134)
    ctx.curve_to(cx - 30, 143, cx + 30, 143, cx + 56, 134)
    ctx.line_to(cx + 60, 117)
    ctx.close_path()
    fill_stroke(ctx, linear(cx - 60, 0, cx + 60, 0, [(0, "#B8AE98"), (0.35, "#ECE6D8"), (1, "#A89C84")]),
                "#7E735E", 1.0)
    ellipse(ctx, cx, 117, 60, 12)
    fill_stroke(ctx, "#E8E1D0", "#7E735E", 1.0)
    ellipse(ctx, cx, 117.5, 54, 9)
    fill_stroke(ctx, radial(cx, 117, 0, 54, [(0, "#BDE8FF", 1), (1, "#4FB4EC", 1)]))
    for r in (14, 26, 38):
        ellipse(ctx, cx, 117.5, r, r * 0.17)
        ctx.set_line_width(0.8)
        ctx.set_source_rgba(1, 1, 1, 0.6)
        ctx.stroke()
    # Pedestal
    ctx.move_to(cx - 7, 118)
    ctx.curve_to(cx - 4, 104, cx - 4, 92, cx - 9, 82)
    ctx.line_to(cx + 9, 82)
    ctx.curve_to(cx + 4, 92, cx + 4, 104, cx + 7, 118)
    ctx.close_path()
    fill_stroke(ctx, linear(cx - 9, 0, cx + 9, 0, [(0, "#B8AE98"), (0.4, "#F2ECDE"), (1, "#9E927A")]),
                "#7E735E", 0.9)
    # Upper bowl
    ctx.move_to(cx - 25, 79)
    ctx.curve_to(cx - 20, 88, cx + 20, 88, cx + 25, 79)
    ctx.close_path()
    fill_stroke(ctx, linear(cx - 25, 0, cx + 25, 0, [(0, "#B8AE98"), (0.4, "#F2ECDE"), (1, "#9E927A")]),
                "#7E735E", 0.9)
    ellipse(ctx, cx, 79, 25, 4.5)
    fill_stroke(ctx, "#9ED8FA", "#7E735E", 0.9)
    # Top spout
    rounded_rect(ctx, cx - 2.5, 66, 5, 13, 2)
    fill_stroke(ctx, "#E4DDCC", "#7E735E", 0.8)
    # Jets: one up from the spout, curtains falling over the bowl into the basin.
    for side in (-1, 1):
        water_arc(ctx, cx, 66, cx + side * 6, 44, cx + side * 20, 78, 1.6)
        water_arc(ctx, cx, 66, cx + side * 3, 40, cx + side * 12, 76, 1.2)
        for k in range(5):
            x = cx + side * (17 + k * 2)
            ctx.move_to(x, 81)
            ctx.curve_to(x + side * 6, 84, x + side * (10 + k * 2), 96, x + side * (12 + k * 3), 114)
            ctx.set_line_width(1.2)
            set_colour(ctx, "#E8F7FF", 0.85)
            ctx.stroke()
    ctx.move_to(cx, 66)
    ctx.line_to(cx, 41)
    ctx.set_line_width(2.2)
    set_colour(ctx, "#F2FBFF", 0.95)
    ctx.stroke()
    rng = random.Random(7)
    for _ in range(26):
        a = rng.uniform(-math.pi, 0)
        d = rng.uniform(4, 13)
        ctx.arc(cx + math.cos(a) * d * 1.4, 45 + math.sin(a) * d * 0.5 + 6, rng.uniform(0.5, 1.0), 0,
                2 * math.pi)
        set_colour(ctx, "#FFFFFF", 0.9)
        ctx.fill()
    for _ in range(30):
        x = cx + rng.uniform(-50, 50)
        ctx.arc(x, 117 + rng.uniform(-4, 4), rng.uniform(0.5, 1.1), 0, 2 * math.pi)
        set_colour(ctx, "#FFFFFF", 0.9)
        ctx.fill()


def make_splash(path):
    surface, ctx = new_canvas(200, 197)
    design_space(ctx, 200, 197, 268, 152)
    rng = random.Random(3)
    ctx.rectangle(0, 0, 268, 152)
    ctx.set_source(linear(0, 0, 0, 80, [(0, "#6CC4FF"), (1, "#DDF4FF")]))
    ctx.fill()
    ctx.arc(34, 24, 26, 0, 2 * math.pi)
    ctx.set_source(radial(34, 24, 0, 26, [(0, "#FFF7B0", 1), (0.45, "#FFF3A0", 0.8), (1, "#FFF3A0", 0)]))
    ctx.fill()
    ctx.arc(34, 24, 11, 0, 2 * math.pi)
    fill_stroke(ctx, radial(34, 24, 0, 11, [(0, "#FFFBE0", 1), (1, "#FFD83A", 1)]))
    cloud(ctx, 70, 22, 1.0)
    cloud(ctx, 128, 14, 0.8)
    tree_row(ctx, 70, ("#8FD06A", "#4C9E3E"), rng, 15, 12)
    tree_row(ctx, 80, ("#6CBF4A", "#2F7F2E"), rng, 13, 10)
    ctx.rectangle(0, 76, 268, 80)
    ctx.set_source(linear(0, 76, 0, 152, [(0, "#8EE06A"), (1, "#4DB33C")]))
    ctx.fill()
    # Gravel path from the viewer to the fountain
    ctx.move_to(80, 152)
    ctx.curve_to(100, 130, 104, 110, 108, 96)
    ctx.line_to(132, 96)
    ctx.curve_to(136, 110, 140, 130, 160, 152)
    ctx.close_path()
    fill_stroke(ctx, linear(0, 96, 0, 152, [(0, "#EFE3C4"), (1, "#DCCAA0")]))
    # Clipped hedges along the lawn
    for x, w in ((-6, 70), (168, 106)):
        rounded_rect(ctx, x, 82, w, 12, 6)
        fill_stroke(ctx, linear(0, 82, 0, 94, [(0, "#4FAE3C"), (1, "#2E7F2A")]), "#2A6E26", 0.8)
    flower_bed(ctx, 32, 126, 30, 12, rng, ["#FF4D6D", "#FF9ACB", "#FFFFFF", "#FFB13B"])
    flower_bed(ctx, 212, 128, 38, 13, rng, ["#FF4D6D", "#C86BFF", "#FFFFFF", "#FF7A3B"])
    flower_bed(ctx, 232, 104, 26, 8, rng, ["#FFE24A", "#FF9ACB", "#FFFFFF"])
    flower_bed(ctx, 20, 102, 22, 7, rng, ["#C86BFF", "#FFFFFF", "#FF4D6D"])
    fountain(ctx, 120)
    palette, (indexed,) = shared_palette([rgba_of(surface)[..., :3]], 256, dither=True)
    write_gif(path, 200, 197, palette, [GifFrame(indexed)], palette_size=256)


def fairy_frame(phase):
    surface, ctx = new_canvas(100, 160)
    design_space(ctx, 100, 160, 128, 160)
    bob = (0, -4, -1.5)[phase]
    wing = (-28, 0, 24)[phase]
    ctx.translate(0, bob)
    # Wings, behind the body: an upper and a lower pair on each side.
    for side in (-1, 1):
        for length, width, base, tint in ((30, 15, -35, "#C8F0FF"), (20, 11, 25, "#E6D4FF")):
            ctx.save()
            ctx.translate(64 + side * 5, 80)
            ctx.scale(side, 1)
            ctx.rotate(math.radians(base + wing * (1 if length == 30 else 0.6)))
            ellipse(ctx, length * 0.9, 0, length, width)
            fill_stroke(ctx, radial(length * 0.5, 0, 0, length * 1.2,
                                    [(0, "#FFFFFF", 1), (1, tint, 1)]), "#6CA8D8", 1.6)
            ctx.move_to(6, 0)
            ctx.curve_to(length * 0.6, -width * 0.2, length * 1.2, -width * 0.1, length * 1.6, 0)
            ctx.set_line_width(1.0)
            set_colour(ctx, "#9CC8EC")
            ctx.stroke()
            ctx.restore()
    # Legs dangling below the dress
    for x, lift in ((58, 0), (70, 6)):
        ctx.move_to(x, 110)
        ctx.line_to(x + (x - 64) * 0.2, 126 - lift)
        ctx.set_line_width(4.2)
        ctx.set_line_cap(1)
        set_colour(ctx, "#F3C8A8")
        ctx.stroke()
        ellipse(ctx, x + (x - 64) * 0.2 + 1.2, 127.5 - lift, 4, 2.6)
        fill_stroke(ctx, "#FF5C9A", "#B02A60", 1.0)
    # Dress: a bell of petals
    ctx.move_to(57, 76)
    ctx.curve_to(50, 92, 42, 104, 40, 112)
    for k in range(4):
        x0 = 40 + k * 12
        ctx.curve_to(x0 + 3, 118, x0 + 9, 118, x0 + 12, 112)
    ctx.curve_to(86, 104, 78, 92, 71, 76)
    ctx.close_path()
    fill_stroke(ctx, linear(0, 74, 0, 118, [(0, "#FF9CCB"), (1, "#FF5AA8")]), "#C2307A", 1.6)
    ctx.move_to(58, 86)
    ctx.line_to(70, 86)
    ctx.set_line_width(2.4)
    set_colour(ctx, "#FFFFFF")
    ctx.stroke()
    # Arms: one waving the wand
    ctx.set_line_cap(1)
    ctx.set_line_width(4)
    set_colour(ctx, "#F3C8A8")
    ctx.move_to(58, 80)
    ctx.curve_to(50, 88, 46, 92, 44, 96)
    ctx.stroke()
    wand_angle = (-0.15, 0.0, 0.18)[phase]
    ctx.move_to(70, 80)
    ctx.line_to(84, 74 - wand_angle * 20)
    ctx.stroke()
    ctx.move_to(84, 74 - wand_angle * 20)
    ctx.line_to(98, 56 - wand_angle * 40)
    ctx.set_line_width(2)
    set_colour(ctx, "#B07A20")
    ctx.stroke()
    star_path(ctx, 99, 53 - wand_angle * 40, 9, 4, turn=wand_angle)
    fill_stroke(ctx, radial(99, 53, 0, 9, [(0, "#FFFBD0", 1), (1, "#FFC81A", 1)]), "#D08A00", 1.4)
    # Head with hair
    ctx.arc(64, 58, 17, 0, 2 * math.pi)
    fill_stroke(ctx, "#FFE2CC", "#C08868", 1.4)
    ctx.move_to(46, 60)
    ctx.curve_to(44, 38, 84, 38, 82, 60)
    ctx.curve_to(78, 48, 70, 46, 64, 48)
    ctx.curve_to(58, 46, 50, 48, 46, 60)
    ctx.close_path()
    fill_stroke(ctx, linear(0, 40, 0, 60, [(0, "#FFE27A"), (1, "#F5B82A")]), "#C08010", 1.4)
    ctx.arc(64, 39, 6.5, 0, 2 * math.pi)
    fill_stroke(ctx, "#FFD85A", "#C08010", 1.4)
    star_path(ctx, 74, 44, 4.5, 2)
    fill_stroke(ctx, "#FFFFFF", "#7CB8F0", 1.0)
    for x in (58, 70):
        ellipse(ctx, x, 60, 2.2, 2.8)
        set_colour(ctx, "#3A2A40")
        ctx.fill()
        ctx.arc(x - 0.7, 59, 0.8, 0, 2 * math.pi)
        ctx.set_source_rgb(1, 1, 1)
        ctx.fill()
        ellipse(ctx, x + (x - 64) * 0.35, 65.5, 3, 1.8)
        set_colour(ctx, "#FF8CA0", 0.55)
        ctx.fill()
    ctx.move_to(60, 67)
    ctx.curve_to(62, 70, 66, 70, 68, 67)
    ctx.set_line_width(1.6)
    set_colour(ctx, "#B04050")
    ctx.stroke()
    # Sparkles trailing from the wand, a little different each frame
    for k, (x, y) in enumerate(((110, 72), (104, 92), (116, 40), (88, 34))):
        if (k + phase) % 3:
            star_path(ctx, x, y - bob, 4.5, 1.4, points=4)
            set_colour(ctx, "#FFD23A")
            ctx.fill()
    return rgba_of(surface)


def make_fairy(path):
    palette, frames = transparent_frames([fairy_frame(p) for p in range(3)], "#FFFFFF")
    write_gif(path, 100, 160, palette,
              [GifFrame(f, delay_cs=20, transparent=0, disposal=2) for f in frames],
              loop=0, palette_size=len(palette))


def make_program_icon(path):
    surface, ctx = new_canvas(32, 32)
    # Notepad with a spiral binding
    rounded_rect(ctx, 4.5, 5.5, 20, 24, 2)
    set_colour(ctx, "#000000", 0.18)
    ctx.fill()
    rounded_rect(ctx, 3.5, 4.5, 20, 24, 2)
    fill_stroke(ctx, linear(0, 4, 0, 29, [(0, "#FFFFFF"), (1, "#EEF4FA")]), "#4A6A8A", 1.0)
    ctx.rectangle(4, 5, 19, 4)
    set_colour(ctx, "#3399FF")
    ctx.fill()
    for y in range(13, 28, 3):
        ctx.move_to(5, y + 0.5)
        ctx.line_to(22, y + 0.5)
        ctx.set_line_width(1)
        set_colour(ctx, "#9CC8F0")
        ctx.stroke()
    ctx.move_to(8.5, 9)
    ctx.line_to(8.5, 28)
    set_colour(ctx, "#FF7A7A")
    ctx.stroke()
    for x in (7, 11, 15, 19):
        ellipse(ctx, x, 4.5, 1.3, 2.6)
        ctx.set_line_width(1.2)
        set_colour(ctx, "#6A6A7A")
        ctx.stroke()
    # Pencil lying across the pad, tip down to the left
    ctx.save()
    ctx.translate(17.5, 17.5)
    ctx.rotate(math.radians(-45))
    ctx.rectangle(-10, 2.4, 22, 3)
    set_colour(ctx, "#000000", 0.2)
    ctx.fill()
    ctx.rectangle(-7, -2.6, 15, 5.2)
    fill_stroke(ctx, linear(0, -2.6, 0, 2.6, [(0, "#FFE066"), (0.5, "#FFC21A"), (1, "#E08A00")]),
                "#9A5A00", 0.8)
    ctx.rectangle(8, -2.6, 2.4, 5.2)
    fill_stroke(ctx, linear(0, -2.6, 0, 2.6, [(0, "#F0F0F0"), (1, "#9A9AA8")]), "#5A5A6A", 0.7)
    rounded_rect(ctx, 10.4, -2.6, 3.8, 5.2, 1.4)
    fill_stroke(ctx, "#FF8AA8", "#B03A5A", 0.7)
    ctx.move_to(-7, -2.6)
    ctx.line_to(-13, 0)
    ctx.line_to(-7, 2.6)
    ctx.close_path()
    fill_stroke(ctx, "#F5D6A8", "#9A6A3A", 0.7)
    ctx.move_to(-11, -0.9)
    ctx.line_to(-13.2, 0)
    ctx.line_to(-11, 0.9)
    ctx.close_path()
    set_colour(ctx, "#3A3A44")
    ctx.fill()
    ctx.restore()
    save_icon(path, rgba_of(surface), colours=256, bpp=8, matte="#FFFFFF")
