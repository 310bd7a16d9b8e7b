"""Drawing helpers on top of cairo, and the step from drawings to palette pictures."""
import math
from typing import List, Optional, Sequence, Tuple

import cairo
import numpy as np
from PIL import Image


def hex_rgb(colour: str) -> Tuple[float, float, float]:
    colour = colour.lstrip("#")
    return tuple(int(colour[i:i + 2], 16) / 255 for i in (0, 2, 4))


def new_canvas(width: int, height: int):
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, width, height)
    return surface, cairo.Context(surface)


def design_space(ctx, width: int, height: int, design_width: float, design_height: float) -> None:
    """Draw in the coordinates of the size the picture is shown at.

    The program stretches many pictures without keeping the aspect ratio; drawing in the shown
    size and squeezing into the stored size keeps circles round on screen.
    """
    ctx.scale(width / design_width, height / design_height)


def rgba_of(surface) -> np.ndarray:
    """Straight (not premultiplied) RGBA array of a cairo image surface."""
    surface.flush()
    w, h = surface.get_width(), surface.get_height()
    data = np.ndarray((h, surface.get_stride() // 4, 4), np.uint8, surface.get_data())[:, :w]
    bgra = data.astype(np.float64)
    alpha = bgra[..., 3:4]
    with np.errstate(invalid="ignore", divide="ignore"):
        rgb = np.where(alpha > 0, bgra[..., [2, 1, 0]] * 255 / np.maximum(alpha, 1), 0)
    return np.concatenate([np.clip(np.rint(rgb), 0, 255), alpha], axis=2).astype(np.uint8)


def set_colour(ctx, colour: str, alpha: float = 1.0) -> None:
    ctx.set_source_rgba(*hex_rgb(colour), alpha)


def rounded_rect(ctx, x: float, y: float, w: float, h: float, r: float) -> None:
    r = min(r, w / 2, h / 2)
    ctx.new_sub_path()
    ctx.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    ctx.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
    ctx.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
    ctx.arc(x + r, y + r, r, math.pi, 3 * math.pi / 2)
    ctx.close_path()


def ellipse(ctx, cx: float, cy: float, rx: float, ry: float) -> None:
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(rx, ry)
    ctx.new_sub_path()
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()


def fill_stroke(ctx, fill, stroke: Optional[str] = None, width: float = 1.0) -> None:
    """Fills the current path with a colour or a pattern, then outlines it."""
    if isinstance(fill, str):
        set_colour(ctx, fill)
    else:
        ctx.set_source(fill)
    if stroke:
        ctx.fill_preserve()
        set_colour(ctx, stroke)
        ctx.set_line_width(width)
        ctx.stroke()
    else:
        ctx.fill()


def linear(x0, y0, x1, y1, stops: Sequence[Tuple[float, str]]):
    pattern = cairo.LinearGradient(x0, y0, x1, y1)
    for offset, colour in stops:
        pattern.add_color_stop_rgb(offset, *hex_rgb(colour))
    return pattern


def radial(cx, cy, r0, r1, stops: Sequence[Tuple[float, str, float]], fx=None, fy=None):
    pattern = cairo.RadialGradient(cx if fx is None else fx, cy if fy is None else fy, r0, cx, cy, r1)
    for offset, colour, alpha in stops:
        pattern.add_color_stop_rgba(offset, *hex_rgb(colour), alpha)
    return pattern


def star_path(ctx, cx: float, cy: float, outer: float, inner: float, points: int = 5,
              turn: float = 0.0) -> None:
    ctx.new_sub_path()
    for i in range(points * 2):
        radius = outer if i % 2 == 0 else inner
        angle = -math.pi / 2 + turn + i * math.pi / points
        x, y = cx + radius * math.cos(angle), cy + radius * math.sin(angle)
        ctx.line_to(x, y) if i else ctx.move_to(x, y)
    ctx.close_path()


def flatten(rgba: np.ndarray, matte: str) -> Tuple[np.ndarray, np.ndarray]:
    """Opaque colours over a matte, and the mask of pixels that are mostly see-through."""
    matte_rgb = np.array(hex_rgb(matte)) * 255
    alpha = rgba[..., 3:4].astype(np.float64) / 255
    rgb = rgba[..., :3] * alpha + matte_rgb * (1 - alpha)
    return np.clip(np.rint(rgb), 0, 255).astype(np.uint8), rgba[..., 3] < 128


def shared_palette(images: Sequence[np.ndarray], colours: int, dither: bool = False):
    """Quantises several RGB images (frames of one GIF) onto one palette.

    Returns the palette as a list of RGB tuples and the index image of each input.
    """
    strip = np.concatenate([im.reshape(-1, 3) for im in images])[None]
    source = Image.fromarray(strip, "RGB")
    unique, inverse = np.unique(strip.reshape(-1, 3), axis=0, return_inverse=True)
    if len(unique) <= colours:
        palette = [tuple(int(c) for c in row) for row in unique]
        indexed, start = [], 0
        for im in images:
            count = im.shape[0] * im.shape[1]
            indexed.append(inverse.reshape(-1)[start:start + count].astype(np.uint8).reshape(im.shape[:2]))
            start += count
        return palette, indexed
    reduced = source.quantize(colors=colours, method=Image.Quantize.MEDIANCUT,
                              dither=Image.Dither.NONE)
    flat_palette = reduced.getpalette()[:colours * 3]
    palette = [tuple(flat_palette[i:i + 3]) for i in range(0, len(flat_palette), 3)]
    # Pillow matches against a full 256-entry table; filling the unused entries with the first
    # colour lets every match outside the palette fold back to index 0 without a change.
    table = Image.new("P", (1, 1))
    table.putpalette(flat_palette + list(palette[0]) * (256 - len(palette)))
    mode = Image.Dither.FLOYDSTEINBERG if dither else Image.Dither.NONE
    indexed = []
    for im in images:
        idx = np.array(Image.fromarray(im, "RGB").quantize(palette=table, dither=mode))
        indexed.append(np.where(idx >= len(palette), 0, idx).astype(np.uint8))
    return palette, indexed


def transparent_frames(rgba_frames: Sequence[np.ndarray], matte: str, colours: int = 256,
                       dither: bool = False) -> Tuple[List, List[np.ndarray]]:
    """Frames on one palette whose index 0 is the transparent colour."""
    flattened = [flatten(f, matte) for f in rgba_frames]
    opaque = [rgb[~clear] for rgb, clear in flattened]
    palette, indexed = shared_palette([o.reshape(1, -1, 3) if o.size else np.zeros((1, 1, 3), np.uint8)
                                       for o in opaque], colours - 1, dither)
    frames = []
    for (rgb, clear), idx in zip(flattened, indexed):
        frame = np.zeros(clear.shape, np.uint8)
        frame[~clear] = idx.reshape(-1)[:int((~clear).sum())] + 1
        frames.append(frame)
    return [hex_rgb_255(matte)] + palette, frames


def hex_rgb_255(colour: str) -> Tuple[int, int, int]:
    return tuple(int(round(c * 255)) for c in hex_rgb(colour))
