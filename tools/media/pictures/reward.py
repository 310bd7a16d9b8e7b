"""The reward panel's six small animations.

Each picture box shows its GIF at its own size on the button-face colour, so the figures are drawn
at their own size with the transparent colour around them; edges are blended over that colour.
"""
import math

from .canvas import (ellipse, fill_stroke, linear, new_canvas, radial, rgba_of, rounded_rect,
                     set_colour, star_path, transparent_frames)
from .formats import GifFrame, write_gif

FACE_MATTE = "#D4D0C8"
SKIN, SKIN_EDGE = "#FFDCC0", "#B07850"
INK = "#3A2A20"


def limb(ctx, x0, y0, x1, y1, colour, width, edge=SKIN_EDGE):
    """A rounded stroke with a thin outline of its own."""
    ctx.move_to(x0, y0)
    ctx.line_to(x1, y1)
    ctx.set_line_cap(1)
    ctx.set_line_width(width + 1.2)
    set_colour(ctx, edge, 0.9)
    ctx.stroke_preserve()
    ctx.set_line_width(width)
    set_colour(ctx, colour)
    ctx.stroke()


def child_head(ctx, cx, cy, r, hair="#7A4A20"):
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    fill_stroke(ctx, SKIN, SKIN_EDGE, 0.9)
    ctx.arc(cx, cy, r, math.pi * 1.02, math.pi * 1.98)
    ctx.curve_to(cx + r * 0.6, cy - r * 0.55, cx - r * 0.4, cy - r * 0.2, cx - r, cy - r * 0.05)
    ctx.close_path()
    fill_stroke(ctx, hair, "#4A2A10", 0.8)
    for dx in (-0.38, 0.38):
        ctx.arc(cx + dx * r, cy + 0.1 * r, 0.75, 0, 2 * math.pi)
        set_colour(ctx, INK)
        ctx.fill()
    ctx.arc(cx, cy + 0.3 * r, 0.38 * r, 0.15 * math.pi, 0.85 * math.pi)
    ctx.set_line_width(0.9)
    set_colour(ctx, "#C03040")
    ctx.stroke()


def waving_child(frame):
    surface, ctx = new_canvas(36, 40)
    cx = 15
    wave = 0 if frame == 0 else math.sin((frame - 0.5) / 11 * 2 * math.pi * 2)
    # Legs and shoes
    for dx in (-2.6, 2.6):
        limb(ctx, cx + dx, 30, cx + dx, 36, SKIN, 2.6)
        ellipse(ctx, cx + dx * 1.2, 37.2, 2.6, 1.4)
        fill_stroke(ctx, "#3A3A8A")
    # Body: a red shirt and blue shorts
    ctx.move_to(cx - 5, 17)
    ctx.line_to(cx + 5, 17)
    ctx.line_to(cx + 6, 28)
    ctx.line_to(cx - 6, 28)
    ctx.close_path()
    fill_stroke(ctx, linear(0, 17, 0, 28, [(0, "#FF5A5A"), (1, "#E02828")]), "#901818", 0.9)
    rounded_rect(ctx, cx - 6, 27, 12, 5, 1.2)
    fill_stroke(ctx, "#3D7FE8", "#1A4A9A", 0.9)
    # Arms: the left hangs, the right waves over the head
    limb(ctx, cx - 5, 19, cx - 8, 27, SKIN, 2.4)
    angle = math.radians(-60 + wave * 28)
    hx, hy = cx + 5 + 9 * math.cos(angle), 19 + 9 * math.sin(angle)
    limb(ctx, cx + 5, 19, hx, hy, SKIN, 2.4)
    ctx.arc(hx, hy, 1.9, 0, 2 * math.pi)
    fill_stroke(ctx, SKIN, SKIN_EDGE, 0.7)
    child_head(ctx, cx, 10.5, 6.5)
    return rgba_of(surface)


def bunny(frame, last):
    surface, ctx = new_canvas(26, 40)
    # Two hops of five frames between sitting still at the start and a happy rest at the end.
    sitting = frame in (0, last)
    lift = 0 if sitting else (2.5, 6.0, 7.0, 4.5, 1.0)[(frame - 1) % 5]
    squash = 1.0 if lift > 1.5 else 0.9
    cx, ground = 12, 39
    ctx.translate(0, -lift)
    ears_back = min(lift / 7, 1) * 14
    resting = frame == last
    for dx, tilt in ((-2.6, -8), (2.6, 38 if resting else 10)):
        ctx.save()
        ctx.translate(cx + dx, ground - 20)
        ctx.rotate(math.radians(tilt + ears_back))
        ellipse(ctx, 0, -6, 2.5, 6.5)
        fill_stroke(ctx, "#FFFFFF", "#8A8A98", 0.9)
        ellipse(ctx, 0, -5.6, 1.1, 4.6)
        set_colour(ctx, "#FFB0C8")
        ctx.fill()
        ctx.restore()
    # Body and tail
    ellipse(ctx, cx + 6.5, ground - 6, 2.4, 2.4)
    fill_stroke(ctx, "#FFFFFF", "#8A8A98", 0.8)
    ellipse(ctx, cx, ground - 7 * squash, 7, 7 * squash)
    fill_stroke(ctx, radial(cx - 2, ground - 9, 0, 9, [(0, "#FFFFFF", 1), (1, "#E4E4EE", 1)]),
                "#8A8A98", 0.9)
    ellipse(ctx, cx - 3.5, ground - 1.2, 3.2, 1.6)
    fill_stroke(ctx, "#FFFFFF", "#8A8A98", 0.8)
    # Head
    ellipse(ctx, cx, ground - 16, 6, 5.2)
    fill_stroke(ctx, radial(cx - 2, ground - 18, 0, 7, [(0, "#FFFFFF", 1), (1, "#E8E8F0", 1)]),
                "#8A8A98", 0.9)
    for dx in (-2.4, 2.4):
        if resting:  # eyes shut in a smile
            ctx.arc(cx + dx, ground - 16.6, 1.1, math.pi * 1.1, math.pi * 1.9)
            ctx.set_line_width(0.8)
            set_colour(ctx, INK)
            ctx.stroke()
        else:
            ctx.arc(cx + dx, ground - 17, 0.9, 0, 2 * math.pi)
            set_colour(ctx, INK)
            ctx.fill()
    ctx.arc(cx, ground - 14.6, 0.8, 0, 2 * math.pi)
    set_colour(ctx, "#FF7A9A")
    ctx.fill()
    for dx in (-3.8, 3.8):
        ellipse(ctx, cx + dx, ground - 14, 1.4, 0.8)
        set_colour(ctx, "#FFB0C8", 0.8)
        ctx.fill()
    return rgba_of(surface)


def spinning_star(frame):
    surface, ctx = new_canvas(22, 36)
    turn = frame / 6 * 2 * math.pi  # frame 0 faces the viewer and rests longest
    width = math.cos(turn)
    ctx.save()
    ctx.translate(11, 12.5)
    ctx.scale(max(abs(width), 0.14), 1)
    star_path(ctx, 0, 0, 10, 4.4)
    front = width >= 0
    fill_stroke(ctx, radial(-2, -3, 0, 11, [(0, "#FFFBD0", 1), (0.5, "#FFD81A", 1),
                                             (1, "#F0A000" if front else "#D88800", 1)]),
                "#B07000", 1.0)
    if front and abs(width) > 0.4:
        for dx in (-2.6, 2.6):
            ellipse(ctx, dx, -0.5, 0.9, 1.3)
            set_colour(ctx, INK)
            ctx.fill()
        ctx.arc(0, 1.4, 2.2, 0.15 * math.pi, 0.85 * math.pi)
        ctx.set_line_width(0.9)
        set_colour(ctx, "#C04020")
        ctx.stroke()
    ctx.restore()
    # Three sparkles under the star twinkle in turn: each grows to a bright four-pointed glint
    # and shrinks again, so at the picture's own size they read as twinkling, not as specks.
    for k, (x, y, size, colour) in enumerate(((5.5, 27.5, 4.8, "#FF4FB8"), (16.5, 26.5, 4.4, "#1FA8FF"),
                                              (11.5, 31.5, 4.0, "#FF9A00"))):
        glow = 0.5 + 0.5 * math.cos((frame / 7 - k / 3) * 2 * math.pi)
        reach = size * (0.65 + 0.35 * glow)
        star_path(ctx, x, y, reach, reach * 0.3, points=4)
        fill_stroke(ctx, colour)
        ctx.arc(x, y, 0.35 + 0.5 * glow, 0, 2 * math.pi)
        set_colour(ctx, "#FFFFFF")
        ctx.fill()
    return rgba_of(surface)


def dancing_bear(frame):
    surface, ctx = new_canvas(34, 40)
    step = 0 if frame == 0 else math.sin((frame - 0.5) / 10 * 2 * math.pi * 2)
    brown, edge = "#C0803A", "#6A3A12"
    cx = 15
    ctx.translate(cx, 38)
    ctx.rotate(math.radians(step * 8))
    # Feet, one lifted in turn
    for dx, lift in ((-4.5, max(step, 0) * 3), (4.5, max(-step, 0) * 3)):
        ellipse(ctx, dx, -2 - lift, 3.6, 2.4)
        fill_stroke(ctx, brown, edge, 0.9)
    # Body with a light belly
    ellipse(ctx, 0, -11, 8, 9)
    fill_stroke(ctx, radial(-2, -13, 0, 10, [(0, "#D89A52", 1), (1, brown, 1)]), edge, 0.9)
    ellipse(ctx, 0, -10, 4.8, 5.6)
    set_colour(ctx, "#F4D3A0")
    ctx.fill()
    # Arms: up and down in turn
    for side in (-1, 1):
        raise_ = 0.5 + 0.5 * step * side
        angle = math.radians(180 + 30 - raise_ * 110) if side < 0 else math.radians(-30 + raise_ * 110)
        ax, ay = side * 6, -16
        hx, hy = ax + side * 7 * abs(math.cos(angle)), ay - 7 * math.sin(angle) * (1 if raise_ > 0.5 else -0.3)
        ctx.move_to(ax, ay)
        ctx.line_to(hx, hy)
        ctx.set_line_cap(1)
        ctx.set_line_width(5.2)
        set_colour(ctx, edge)
        ctx.stroke_preserve()
        ctx.set_line_width(3.6)
        set_colour(ctx, brown)
        ctx.stroke()
    # Head with round ears and a muzzle
    for dx in (-5.4, 5.4):
        ctx.arc(dx, -29.5, 2.8, 0, 2 * math.pi)
        fill_stroke(ctx, brown, edge, 0.9)
        ctx.arc(dx, -29.5, 1.3, 0, 2 * math.pi)
        set_colour(ctx, "#F4C890")
        ctx.fill()
    ctx.arc(0, -25, 7, 0, 2 * math.pi)
    fill_stroke(ctx, radial(-2, -27, 0, 8, [(0, "#D89A52", 1), (1, brown, 1)]), edge, 0.9)
    ellipse(ctx, 0, -22.6, 3.4, 2.6)
    set_colour(ctx, "#F4D3A0")
    ctx.fill()
    ellipse(ctx, 0, -23.6, 1.3, 0.9)
    set_colour(ctx, INK)
    ctx.fill()
    for dx in (-2.8, 2.8):
        ctx.arc(dx, -26.6, 0.85, 0, 2 * math.pi)
        ctx.fill()
    # A little bow tie
    ctx.move_to(0, -18)
    for x, y in ((-3.5, -19.8), (-3.5, -16.2), (0, -18), (3.5, -19.8), (3.5, -16.2)):
        ctx.line_to(x, y)
    ctx.close_path()
    fill_stroke(ctx, "#FF3B5A", "#A01830", 0.6)
    return rgba_of(surface)


def flapping_bird(frame):
    surface, ctx = new_canvas(26, 40)
    beat = 1.0 if frame == 0 else math.cos((frame - 0.5) / 11 * 2 * math.pi * 3)
    bob = 0 if frame == 0 else -2.5 * math.sin((frame - 0.5) / 11 * 2 * math.pi * 3)
    ctx.translate(0, bob)
    cx, cy = 12, 22
    def wing(alpha_scale, colour):
        ctx.save()
        ctx.translate(cx + 1, cy - 1)
        spread = beat * alpha_scale
        ctx.scale(1, math.copysign(max(abs(spread), 0.15), spread))
        ctx.move_to(-5, 0)
        ctx.curve_to(-6, -8, 2, -12, 8, -10)
        ctx.curve_to(5, -6, 4, -2, 4, 0)
        ctx.close_path()
        ctx.restore()
        fill_stroke(ctx, colour, "#1A4A8A", 0.8)
    wing(0.9, "#7AB8FF")
    # Tail and body
    ctx.move_to(cx - 6, cy + 1)
    ctx.line_to(cx - 12, cy - 2)
    ctx.line_to(cx - 11, cy + 4)
    ctx.close_path()
    fill_stroke(ctx, "#2F7FE0", "#1A4A8A", 0.8)
    ellipse(ctx, cx, cy + 1, 7, 5)
    fill_stroke(ctx, radial(cx - 1, cy - 1, 0, 8, [(0, "#8CCBFF", 1), (1, "#2F7FE0", 1)]), "#1A4A8A", 0.9)
    ellipse(ctx, cx + 1, cy + 3, 4, 2.4)
    set_colour(ctx, "#FFF0C0")
    ctx.fill()
    # Head, eye and beak
    ctx.arc(cx + 6, cy - 3, 3.8, 0, 2 * math.pi)
    fill_stroke(ctx, radial(cx + 5, cy - 4, 0, 4.5, [(0, "#8CCBFF", 1), (1, "#2F7FE0", 1)]), "#1A4A8A", 0.9)
    ctx.arc(cx + 7, cy - 3.8, 0.9, 0, 2 * math.pi)
    set_colour(ctx, INK)
    ctx.fill()
    ctx.move_to(cx + 9.4, cy - 3.6)
    ctx.line_to(cx + 13, cy - 2.4)
    ctx.line_to(cx + 9.2, cy - 1.4)
    ctx.close_path()
    fill_stroke(ctx, "#FFB01A", "#B06A00", 0.6)
    wing(1.0, "#5AA8FF")
    return rgba_of(surface)


def ball_player(frame):
    surface, ctx = new_canvas(44, 40)
    # The ball drops from the hand to the floor and comes back, twice in a cycle.
    phase = 0.0 if frame == 0 else ((frame - 1) / 17 * 2) % 1
    drop = math.sin(phase * math.pi)
    floor, hand = 36.5, 19
    by = hand + 3.5 + (floor - 4 - hand - 3.5) * drop
    squash = 0.8 if drop > 0.97 else 1.0
    cx = 12
    for dx in (-2.6, 2.6):
        limb(ctx, cx + dx, 30, cx + dx, 36, SKIN, 2.6)
        ellipse(ctx, cx + dx * 1.2, 37.2, 2.6, 1.4)
        fill_stroke(ctx, "#C02060")
    ctx.move_to(cx - 5, 17)
    ctx.line_to(cx + 5, 17)
    ctx.line_to(cx + 7, 30)
    ctx.line_to(cx - 7, 30)
    ctx.close_path()
    fill_stroke(ctx, linear(0, 17, 0, 30, [(0, "#FFB0D8"), (1, "#FF6AB4")]), "#B02A70", 0.9)
    limb(ctx, cx - 5, 19, cx - 8, 27, SKIN, 2.4)
    hand_y = hand + drop * 3
    limb(ctx, cx + 5, 19, cx + 15, hand_y, SKIN, 2.4)
    child_head(ctx, cx, 10.5, 6.5, hair="#2A1A10")
    # Pigtails
    for dx in (-7.5, 7.5):
        ctx.arc(cx + dx, 9, 2.2, 0, 2 * math.pi)
        fill_stroke(ctx, "#2A1A10")
    # Shadow of the ball on the floor grows as it nears
    ellipse(ctx, 29, floor + 1.5, 3 + drop * 2, 0.9)
    set_colour(ctx, "#000000", 0.2 + drop * 0.2)
    ctx.fill()
    ctx.save()
    ctx.translate(29, by + 4 * (1 - squash))
    ctx.scale(1 / squash, squash)
    ctx.arc(0, 0, 4, 0, 2 * math.pi)
    ctx.restore()
    fill_stroke(ctx, radial(28, by - 1.5, 0, 5, [(0, "#FFE07A", 1), (0.5, "#FF4A3A", 1), (1, "#C02A1A", 1)]),
                "#801A10", 0.8)
    # A white band that turns as the ball spins, so going down and coming up look different
    ctx.save()
    ctx.translate(29, by)
    ctx.rotate(math.radians(frame * 40))
    ctx.move_to(-4, 0)
    ctx.curve_to(-2, -2, 2, -2, 4, 0)
    ctx.restore()
    ctx.set_line_width(0.9)
    ctx.set_source_rgb(1, 1, 1)
    ctx.stroke()
    limb(ctx, cx + 14.5, hand_y, cx + 16, hand_y + 0.5, SKIN, 2.8)
    return rgba_of(surface)


def save_animation(path, width, height, images, delays, loop):
    palette, frames = transparent_frames(images, FACE_MATTE)
    write_gif(path, width, height, palette,
              [GifFrame(f, delay_cs=d, transparent=0, disposal=2) for f, d in zip(frames, delays)],
              loop=loop, palette_size=len(palette) if len(palette) > 2 else 2)


def make_reward_15(path):
    images = [waving_child(f) for f in range(12)]
    save_animation(path, 36, 40, images, [40] + [20] * 11, 0)


def make_reward_14(path):
    images = [bunny(f, 11) for f in range(12)]
    save_animation(path, 26, 40, images, [40] + [20] * 10 + [40], 0)


def make_reward_13(path):
    images = [spinning_star(f) for f in range(7)]
    save_animation(path, 22, 36, images, [150, 23, 23, 30, 23, 23, 23], 10000)


def make_reward_12(path):
    images = [dancing_bear(f) for f in range(11)]
    save_animation(path, 34, 40, images, [40] + [20] * 10, 0)


def make_reward_11(path):
    images = [flapping_bird(f) for f in range(12)]
    save_animation(path, 26, 40, images, [40] + [20] * 11, 0)


def make_reward_10(path):
    images = [ball_player(f) for f in range(18)]
    save_animation(path, 44, 40, images, [40] + [20] * 17, 0)
