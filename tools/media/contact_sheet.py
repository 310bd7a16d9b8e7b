#!/usr/bin/python3
"""Contact sheet of the built-in pictures: each at its own size and as the program shows it.

Usage: contact_sheet.py [media folder] [output.png]
"""
import os
import subprocess
import sys

from PIL import Image, ImageDraw, ImageFont, ImageSequence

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


def cjk_font(size):
    try:
        path = subprocess.run(["fc-match", "-f", "%{file}", "WenQuanYi Zen Hei"], capture_output=True,
                              text=True, check=True).stdout
        return ImageFont.truetype(path, size)
    except (OSError, subprocess.CalledProcessError):
        return ImageFont.load_default()


def poem_page(media):
    """The poem page with a poem, the two captions and the two boxes over the picture."""
    page = Image.new("RGB", (400, 288), FACE)
    picture = Image.open(os.path.join(media, "poem_panel.jpg")).convert("RGB").resize((396, 284), Image.BILINEAR)
    page.paste(picture, (2, 2))
    draw = ImageDraw.Draw(page)
    big, small = cjk_font(24), cjk_font(12)
    for i, line in enumerate(["床前明月光", "疑是地上霜", "举头望明月", "低头思故乡"]):
        draw.text((21 + 100 - 60, 18 + 8 + i * 30), line, font=big, fill=(255, 0, 255),
                  stroke_width=1, stroke_fill=(255, 0, 255))
    draw.text((257, 76), "【注解】：", font=small, fill=(0, 0, 0))
    draw.text((8, 170), "【评析】：", font=small, fill=(0, 0, 0))
    draw.rectangle((262, 97, 262 + 120, 97 + 72), fill=(236, 236, 236), outline=(128, 128, 128))
    draw.rectangle((14, 193, 14 + 368, 193 + 88), fill=(128, 160, 128), outline=(128, 128, 128))
    return page


def sum_panel(media, name):
    """The arithmetic panel with a question over a background picture."""
    page = Image.new("RGB", (400, 288), FACE)
    picture = frames_of(os.path.join(media, name))[0]
    page.paste(on((255, 255, 255), picture).resize((396, 284), Image.BILINEAR), (2, 2))
    draw = ImageDraw.Draw(page)
    digits, sign = cjk_font(60), cjk_font(90)
    draw.text((208, 14), "36", font=digits, fill=(0, 224, 128))
    draw.text((100, 40), "+", font=sign, fill=(255, 0, 0))
    draw.text((208, 86), "47", font=digits, fill=(0, 136, 255))
    draw.rectangle((74, 154, 74 + 296, 154 + 16), fill=(200, 220, 255))
    draw.text((76, 180), "=", font=sign, fill=(255, 0, 0))
    draw.rectangle((130, 186, 130 + 152, 186 + 56), fill=(236, 236, 236))
    draw.text((10, 234), "测试时间：  0 分钟  答对： 3 题", font=cjk_font(12), fill=(0, 0, 0))
    return page


def reward_panel(media, frame):
    """The reward panel: six picture boxes on white, each showing its GIF from the top left."""
    panel = Image.new("RGB", (400, 288), (255, 255, 255))
    draw = ImageDraw.Draw(panel)
    for name, (x, y, w, h) in (("reward_15.gif", (272, 112, 32, 40)), ("reward_14.gif", (336, 88, 24, 40)),
                               ("reward_13.gif", (232, 72, 22, 36)), ("reward_12.gif", (112, 104, 32, 40)),
                               ("reward_11.gif", (176, 88, 24, 40)), ("reward_10.gif", (32, 80, 40, 40))):
        frames = frames_of(os.path.join(media, name))
        picture = on(FACE, frames[frame % len(frames)]).crop((0, 0, w, h))
        panel.paste(picture, (x, y))
    draw.text((82, 200), "哇噻！！！ 你好棒喔！！！", font=cjk_font(19), fill=(255, 0, 0))
    draw.text((73, 250), "[ 让眼睛休息一下吧！我们接着再来！]", font=cjk_font(12), fill=(128, 128, 128))
    return panel


def main(argv):
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    media = argv[1] if len(argv) > 1 else os.path.join(root, "content", "media")
    output = argv[2] if len(argv) > 2 else "contact_sheet.png"
    rows = [("main window title bar", [title_bar(media)]), ("poem page", [poem_page(media)]),
            ("reward panel, frames 0 and 3", [reward_panel(media, 0), reward_panel(media, 3)]),
            ("panels with backgrounds", [sum_panel(media, f"background{i}.{'gif' if i == 1 else 'jpg'}")
                                         for i in range(1, 5)
                                         if os.path.exists(os.path.join(media, f"background{i}.{'gif' if i == 1 else 'jpg'}"))])]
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
