"""Writers for the picture formats the program embeds.

Pillow cannot give every measure the program relies on (GIF version, frames without a graphic
control block, per-frame disposal, exact palette sizes, NETSCAPE loop counts, ICO colour depth,
32-bit BMP with an alpha mask), so GIF, ICO and BMP are written here byte by byte.  JPEG goes
through Pillow, which already writes baseline JFIF.
"""
import io
import struct
from dataclasses import dataclass
from typing import Optional, Sequence

import numpy as np
from PIL import Image


def lzw_encode(indexes: bytes, min_code_size: int) -> bytes:
    """GIF-flavoured variable-length LZW, packed least significant bit first."""
    clear = 1 << min_code_size
    end = clear + 1
    out = bytearray()
    bit_buffer = 0
    bit_count = 0

    def emit(code: int, size: int) -> None:
        nonlocal bit_buffer, bit_count
        bit_buffer |= code << bit_count
        bit_count += size
        while bit_count >= 8:
            out.append(bit_buffer & 0xFF)
            bit_buffer >>= 8
            bit_count -= 8

    code_size = min_code_size + 1
    next_code = end + 1
    table: dict = {}
    emit(clear, code_size)
    if not indexes:
        emit(end, code_size)
    else:
        prefix = indexes[0]
        for symbol in indexes[1:]:
            key = (prefix, symbol)
            code = table.get(key)
            if code is not None:
                prefix = code
                continue
            emit(prefix, code_size)
            if next_code < 4096:
                table[key] = next_code
                next_code += 1
                if next_code > (1 << code_size) and code_size < 12:
                    code_size += 1
            else:
                # Table full: start afresh so the decoder's table never overflows.
                emit(clear, code_size)
                table.clear()
                code_size = min_code_size + 1
                next_code = end + 1
            prefix = symbol
        emit(prefix, code_size)
        emit(end, code_size)
    if bit_count:
        out.append(bit_buffer & 0xFF)
    return bytes(out)


def sub_blocks(data: bytes) -> bytes:
    chunks = bytearray()
    for start in range(0, len(data), 255):
        piece = data[start:start + 255]
        chunks.append(len(piece))
        chunks += piece
    chunks.append(0)
    return bytes(chunks)


@dataclass
class GifFrame:
    indexes: np.ndarray                 # h x w palette indexes (uint8)
    delay_cs: Optional[int] = None      # None: no graphic control block at all
    transparent: Optional[int] = None   # palette index shown as transparent
    disposal: int = 0                   # 0 none, 1 keep, 2 restore to background, 3 restore previous
    left: int = 0
    top: int = 0


def palette_bits(entries: int) -> int:
    bits = 1
    while (1 << bits) < entries:
        bits += 1
    return bits


def write_gif(path: str, width: int, height: int, palette: Sequence[Sequence[int]],
              frames: Sequence[GifFrame], version: str = "GIF89a",
              loop: Optional[int] = None, palette_size: Optional[int] = None) -> None:
    """Writes a GIF with one global colour table of palette_size entries (a power of two).

    loop: None writes no NETSCAPE block; 0 loops forever; n stores n as the loop count.
    """
    if version not in ("GIF87a", "GIF89a"):
        raise ValueError(version)
    bits = palette_bits(palette_size or max(len(palette), 2))
    size = 1 << bits
    if len(palette) > size:
        raise ValueError("palette larger than its table")
    table = bytearray()
    for entry in list(palette) + [(0, 0, 0)] * (size - len(palette)):
        table += bytes(int(c) for c in entry[:3])
    out = bytearray(version.encode("ascii"))
    out += struct.pack("<HHBBB", width, height, 0x80 | ((bits - 1) << 4) | (bits - 1), 0, 0)
    out += table
    if loop is not None:
        if version == "GIF87a":
            raise ValueError("GIF87a holds no extensions")
        out += b"\x21\xFF\x0BNETSCAPE2.0\x03\x01" + struct.pack("<H", loop) + b"\x00"
    min_code_size = max(2, bits)
    for frame in frames:
        h, w = frame.indexes.shape
        if frame.indexes.max(initial=0) >= size:
            raise ValueError("index outside the palette")
        wants_control = frame.delay_cs is not None or frame.transparent is not None or frame.disposal
        if wants_control:
            if version == "GIF87a":
                raise ValueError("GIF87a holds no graphic control blocks")
            flags = (frame.disposal << 2) | (1 if frame.transparent is not None else 0)
            out += b"\x21\xF9\x04" + struct.pack("<BHB", flags, frame.delay_cs or 0,
                                                 frame.transparent or 0) + b"\x00"
        out += b"\x2C" + struct.pack("<HHHHB", frame.left, frame.top, w, h, 0)
        out.append(min_code_size)
        out += sub_blocks(lzw_encode(frame.indexes.astype(np.uint8).tobytes(), min_code_size))
    out.append(0x3B)
    with open(path, "wb") as f:
        f.write(out)


def write_ico(path: str, indexes: np.ndarray, palette: Sequence[Sequence[int]],
              transparent: np.ndarray, bpp: int) -> None:
    """One-image icon with a palette of 2**bpp colours (4 or 8 bits) and an AND mask."""
    if bpp not in (4, 8):
        raise ValueError(bpp)
    h, w = indexes.shape
    colours = 1 << bpp
    if len(palette) > colours:
        raise ValueError("palette larger than the colour depth")
    pal = bytearray()
    for r, g, b in list(palette) + [(0, 0, 0)] * (colours - len(palette)):
        pal += bytes((int(b), int(g), int(r), 0))
    xor_rows = []
    and_rows = []
    xor_stride = ((w * bpp + 31) // 32) * 4
    and_stride = ((w + 31) // 32) * 4
    for y in range(h - 1, -1, -1):  # bottom-up
        row = np.where(transparent[y], 0, indexes[y]).astype(np.uint8)
        if bpp == 8:
            packed = row.tobytes()
        else:
            padded = np.append(row, 0) if w % 2 else row
            packed = bytes((padded[0::2] << 4) | padded[1::2])
        xor_rows.append(packed.ljust(xor_stride, b"\0"))
        and_rows.append(np.packbits(transparent[y].astype(np.uint8)).tobytes().ljust(and_stride, b"\0"))
    pixels = b"".join(xor_rows) + b"".join(and_rows)
    header = struct.pack("<IiiHHIIiiII", 40, w, h * 2, 1, bpp, 0, len(pixels), 0, 0, colours, 0)
    image = header + bytes(pal) + pixels
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", w % 256, h % 256, colours if colours < 256 else 0, 0, 1, bpp,
                        len(image), 6 + 16)
    with open(path, "wb") as f:
        f.write(directory + entry + image)


def write_bmp32(path: str, rgba: np.ndarray) -> None:
    """32-bit BMP with a version 5 header whose bit fields name the alpha channel."""
    h, w, _ = rgba.shape
    bgra = rgba[::-1, :, [2, 1, 0, 3]].astype(np.uint8).tobytes()
    header = struct.pack("<IiiHHIIiiII", 124, w, h, 1, 32, 3, len(bgra), 2835, 2835, 0, 0)
    header += struct.pack("<IIII", 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000)
    header += struct.pack("<I", 0x73524742)  # 'sRGB'
    header += bytes(36) + bytes(12)          # end points and gammas, unused with sRGB
    header += struct.pack("<IIII", 4, 0, 0, 0)  # intent: images; no profile
    offset = 14 + len(header)
    file_header = b"BM" + struct.pack("<IHHI", offset + len(bgra), 0, 0, offset)
    with open(path, "wb") as f:
        f.write(file_header + header + bgra)


def write_jpeg(path: str, pixels: np.ndarray, quality: int = 90) -> None:
    """Baseline JFIF: greyscale for a 2-D array, colour (4:2:0) for an RGB array."""
    mode = "L" if pixels.ndim == 2 else "RGB"
    image = Image.fromarray(pixels.astype(np.uint8), mode)
    buffer = io.BytesIO()
    image.save(buffer, "JPEG", quality=quality, progressive=False, optimize=False,
               dpi=(72, 72), subsampling=2 if mode == "RGB" else -1)
    with open(path, "wb") as f:
        f.write(buffer.getvalue())
