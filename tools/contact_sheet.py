#!/usr/bin/python3
"""Puts a folder of screenshots side by side into one picture, each shrunk and captioned with its name.

    tools/contact_sheet.py build/release/shots/contact_sheet docs/contact_sheet.png

The shots are taken in name order; a leading number and underscore ("07_gacha") only orders them and is left out
of the caption. failure.png, which a failed run leaves behind, is skipped.
"""

import argparse
import pathlib
import sys

from PIL import Image, ImageDraw, ImageFont

INK = (42, 26, 46)
WELL = (59, 45, 77)
PAPER = (255, 241, 214)
FONT = "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Black.ttf"
CAPTION_HEIGHT = 34
GAP = 16


def caption_of(path):
    """The shot's name without its ordering number, its words apart."""
    stem = path.stem
    number, _, rest = stem.partition("_")
    if number.isdigit() and rest:
        stem = rest
    return stem.replace("_", " ")


def shots_in(folder):
    """The screenshots of a run, in name order."""
    shots = sorted(folder.glob("*.png"))
    return [shot for shot in shots if shot.name != "failure.png"]


def thumbnail(path, width):
    """The shot shrunk to the given width, its proportions kept."""
    image = Image.open(path).convert("RGB")
    height = round(image.height * width / image.width)
    return image.resize((width, height), Image.LANCZOS)


def draw_caption(draw, font, text, left, top, width):
    """White text with the ink outline, centred over the cell."""
    box = draw.textbbox((0, 0), text, font=font, stroke_width=2)
    x = left + (width - (box[2] - box[0])) / 2
    y = top + (CAPTION_HEIGHT - (box[3] - box[1])) / 2 - box[1]
    draw.text((x, y), text, font=font, fill=PAPER, stroke_width=2, stroke_fill=INK)


def make_sheet(shots, columns, width):
    """One picture: a grid of captioned thumbnails on the well colour."""
    thumbs = [thumbnail(shot, width) for shot in shots]
    cell_height = max(thumb.height for thumb in thumbs) + CAPTION_HEIGHT
    rows = (len(thumbs) + columns - 1) // columns
    sheet_width = columns * width + (columns + 1) * GAP
    sheet_height = rows * cell_height + (rows + 1) * GAP
    sheet = Image.new("RGB", (sheet_width, sheet_height), WELL)
    draw = ImageDraw.Draw(sheet)
    font = ImageFont.truetype(FONT, 20)
    for index, (shot, thumb) in enumerate(zip(shots, thumbs)):
        left = GAP + (index % columns) * (width + GAP)
        top = GAP + (index // columns) * (cell_height + GAP)
        draw_caption(draw, font, caption_of(shot), left, top, width)
        sheet.paste(thumb, (left, top + CAPTION_HEIGHT))
        draw.rectangle([left - 1, top + CAPTION_HEIGHT - 1, left + width, top + CAPTION_HEIGHT + thumb.height],
                       outline=INK, width=2)
    return sheet


def main():
    parser = argparse.ArgumentParser(description="Puts a folder of screenshots into one picture.")
    parser.add_argument("shots", type=pathlib.Path, help="the folder of a scenario's screenshots")
    parser.add_argument("output", type=pathlib.Path, help="the picture to write, a .png")
    parser.add_argument("--columns", type=int, default=7, help="thumbnails in a row (7)")
    parser.add_argument("--width", type=int, default=220, help="a thumbnail's width in pixels (220)")
    arguments = parser.parse_args()
    shots = shots_in(arguments.shots)
    if not shots:
        sys.exit(f"There are no screenshots in {arguments.shots}: run the scenario first.")
    sheet = make_sheet(shots, arguments.columns, arguments.width)
    # A palette of 256 colours keeps the picture small enough for the repository; the look has few colours.
    sheet = sheet.quantize(colors=256, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
    sheet.save(arguments.output, optimize=True)
    print(f"{arguments.output}: {len(shots)} screens, {sheet.width} x {sheet.height}")


if __name__ == "__main__":
    main()
