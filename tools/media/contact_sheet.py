#!/usr/bin/python3
"""Contact sheet of the built-in pictures: each at its own size and as the program shows it.

Usage: contact_sheet.py [media folder] [output.png]
"""
import os
import sys

from PIL import Image, ImageDraw, ImageSequence

FACE = (212, 208, 200)  # button face behind picture boxes
BLUE = (0, 136, 255)

# name: (shown size or None, colour behind it, zoom for the own-size row)
SHOWN = {
    "splash.gif": ((268, 152), (0, 128, 0), 1),
    "fairy.gif": ((64, 80), (255, 255, 255), 1),
    "program.ico": (None, (255, 255, 255), 2),
    "banner.gif": ((417, 18), FACE, 1),
    "title_end.bmp": ((132, 20), FACE, 1),
    "emblem.ico": ((24, 20), (255, 255, 255), 2),
    "minimise.gif": ((16, 16), (51, 153, 255), 2),
    "close.gif": ((16, 16), (51, 153, 255), 2),
    "smiley.gif": (None, (255, 255, 255), 2),
    "menu_icons.bmp": (None, (255, 255, 255), 2),
    "poem_panel.jpg": ((396, 284), None, 1),
    "reward_15.gif": (None, FACE, 2),
    "reward_14.gif": (None, FACE, 2),
    "reward_13.gif": (None, FACE, 2),
    "reward_12.gif": (None, FACE, 2),
    "reward_11.gif": (None, FACE, 2),
    "reward_10.gif": (None, FACE, 2),
    "background1.gif": ((396, 284), (255, 255, 255), 1),
    "background2.jpg": ((396, 284), None, 1),
    "background3.jpg": ((396, 284), None, 1),
    "background4.jpg": ((396, 284), None, 1),
    "colour_close.gif": (None, (255, 255, 255), 3),
}


def frames_of(path):
    image = Image.open(path)
    return [frame.convert("RGBA") for frame in ImageSequence.Iterator(image)]


def on(colour, image):
    if colour is None:
        return image.convert("RGB")
    ground = Image.new("RGBA", image.size, colour + (255,))
    ground.alpha_composite(image)
    return ground.convert("RGB")


def title_bar(media):
    """The top of the main window as the frame lays it out."""
    bar = Image.new("RGB", (541, 64), BLUE)
    draw = ImageDraw.Draw(bar)
    draw.rectangle((0, 0, 411, 31), fill=(255, 255, 255))
    end = on(FACE, frames_of(os.path.join(media, "title_end.bmp"))[0]).resize((132, 20), Image.BILINEAR)
    bar.paste(end, (409, 2))
    for name, x in (("minimise.gif", 59), ("close.gif", 86)):
        button = frames_of(os.path.join(media, name))[0].resize((16, 16), Image.LANCZOS)
        bar.paste(on((51, 153, 255), button), (409 + x, 2))
    emblem = frames_of(os.path.join(media, "emblem.ico"))[0].resize((24, 20), Image.LANCZOS)
    bar.paste(on((255, 255, 255), emblem), (8, 1))
    for y in range(22, 38):
        t = abs((y - 22) / 15 * 2 - 1)
        draw.line((0, y, 540, y), fill=tuple(int(255 + (c - 255) * t) for c in BLUE))
    banner = frames_of(os.path.join(media, "banner.gif"))[9].resize((417, 18), Image.BILINEAR)
    bar.paste(banner.convert("RGB"), (112, 42))
    draw.text((40, 5), "Pellory learning machine", fill=(255, 0, 0))
    return bar


def main(argv):
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    media = argv[1] if len(argv) > 1 else os.path.join(root, "content", "media")
    output = argv[2] if len(argv) > 2 else "contact_sheet.png"
    rows = [("main window title bar", [title_bar(media)])]
    for name, (shown, ground, zoom) in SHOWN.items():
        path = os.path.join(media, name)
        if not os.path.exists(path):
            continue
        frames = frames_of(path)
        tiles = [on(ground, f).resize((f.width * zoom, f.height * zoom), Image.NEAREST)
                 for f in frames[:19]]
        if shown:
            tiles.append(on(ground, frames[min(9, len(frames) - 1)]).resize(shown, Image.BILINEAR))
        rows.append((f"{name}: {frames[0].width}x{frames[0].height}, {len(frames)} frame(s)", tiles))
    width = 1400
    layout, y = [], 4
    for label, tiles in rows:
        x, line_height = 4, 0
        layout.append((label, 4, y))
        y += 14
        for tile in tiles:
            if x + tile.width > width - 4:
                x, y = 4, y + line_height + 4
                line_height = 0
            layout.append((tile, x, y))
            x += tile.width + 6
            line_height = max(line_height, tile.height)
        y += line_height + 8
    sheet = Image.new("RGB", (width, y + 4), (250, 250, 246))
    draw = ImageDraw.Draw(sheet)
    for item, x, yy in layout:
        if isinstance(item, str):
            draw.text((x, yy), item, fill=(0, 0, 0))
        else:
            sheet.paste(item, (x, yy))
    sheet.save(output)
    print(output)


if __name__ == "__main__":
    main(sys.argv)
