#!/usr/bin/python3
"""Draws every built-in picture of the program into content/media/.

Usage: make_pictures.py [output folder] [picture name ...]
"""
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from pictures import backgrounds, frame, menu_icons, poem, reward, smiley, splash  # noqa: E402

PICTURES = {
    "splash.gif": splash.make_splash,
    "fairy.gif": splash.make_fairy,
    "program.ico": splash.make_program_icon,
    "banner.gif": frame.make_banner,
    "title_end.bmp": frame.make_title_end,
    "emblem.ico": frame.make_emblem,
    "minimise.gif": frame.make_minimise,
    "close.gif": frame.make_close,
    "smiley.gif": smiley.make_smiley,
    "menu_icons.bmp": menu_icons.make_menu_icons,
    "poem_panel.jpg": poem.make_poem_panel,
    "reward_15.gif": reward.make_reward_15,
    "reward_14.gif": reward.make_reward_14,
    "reward_13.gif": reward.make_reward_13,
    "reward_12.gif": reward.make_reward_12,
    "reward_11.gif": reward.make_reward_11,
    "reward_10.gif": reward.make_reward_10,
    "background1.gif": backgrounds.make_background1,
    "background2.jpg": backgrounds.make_background2,
    "background3.jpg": backgrounds.make_background3,
    "background4.jpg": backgrounds.make_background4,
    "colour_close.gif": backgrounds.make_colour_close,
}


def main(argv):
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    out_dir = argv[1] if len(argv) > 1 else os.path.join(root, "content", "media")
    wanted = argv[2:] or list(PICTURES)
    os.makedirs(out_dir, exist_ok=True)
    for name in wanted:
        PICTURES[name](os.path.join(out_dir, name))
        print(name)


if __name__ == "__main__":
    main(sys.argv)
