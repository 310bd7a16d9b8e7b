"""Palette icons from drawings."""
import numpy as np

from .canvas import flatten, shared_palette
from .formats import write_ico


def save_icon(path, rgba, colours, bpp, matte):
    """One-image icon: opaque pixels on a palette of `colours`, the rest masked out."""
    rgb, clear = flatten(rgba, matte)
    opaque = rgb[~clear].reshape(1, -1, 3)
    palette, (indexed,) = shared_palette([opaque], colours)
    indexes = np.zeros(clear.shape, np.uint8)
    indexes[~clear] = indexed.reshape(-1)
    write_ico(path, indexes, palette, clear, bpp)
