#!/usr/bin/env python3
"""Turns the screen file of an Xvfb started with -fbdir (an XWD picture of
a TrueColor screen) into a PNG, so a window the game drew there can be looked
at. Standard library only.

    python3 tools/xwd_to_png.py DIR/Xvfb_screen0 out.png [WIDTH HEIGHT]

With WIDTH and HEIGHT only that much of the screen's top left is kept."""

import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import assetlib  # noqa: E402

FIELDS = ("header_size file_version pixmap_format pixmap_depth width height xoffset byte_order "
          "bitmap_unit bitmap_bit_order bitmap_pad bits_per_pixel bytes_per_line visual_class "
          "red_mask green_mask blue_mask bits_per_rgb colormap_entries ncolors").split()
COLOUR_ENTRY = 12


def read_header(data):
    # The header's own byte order is the writer's: a sane size tells which it is.
    for order in (">", "<"):
        values = struct.unpack(order + "%dI" % len(FIELDS), data[:4 * len(FIELDS)])
        header = dict(zip(FIELDS, values))
        if 100 <= header["header_size"] <= 4096 and header["file_version"] == 7:
            return header
    raise ValueError("not an XWD picture")


def shift_of(mask):
    shift = 0
    while mask and not mask & 1:
        mask >>= 1
        shift += 1
    return shift, mask


def convert(data, crop=None):
    h = read_header(data)
    if h["pixmap_format"] != 2 or h["bits_per_pixel"] not in (24, 32):
        raise ValueError("only 24- or 32-bit ZPixmap screens (got format %d, %d bits)"
                         % (h["pixmap_format"], h["bits_per_pixel"]))
    width, height, stride = h["width"], h["height"], h["bytes_per_line"]
    if crop:
        width, height = min(width, crop[0]), min(height, crop[1])
    start = h["header_size"] + h["ncolors"] * COLOUR_ENTRY
    step = h["bits_per_pixel"] // 8
    endian = "little" if h["byte_order"] == 0 else "big"
    channels = [shift_of(h[m]) for m in ("red_mask", "green_mask", "blue_mask")]
    rows = bytearray()
    for y in range(height):
        line = data[start + y * stride:start + y * stride + width * step]
        rows.append(0)
        for x in range(0, width * step, step):
            pixel = int.from_bytes(line[x:x + step], endian)
            for shift, mask in channels:
                rows.append(((pixel >> shift) & mask) * 255 // max(mask, 1))
            rows.append(255)
    return assetlib.raw_png(width, height, bytes(rows))


def main():
    if len(sys.argv) not in (3, 5):
        raise SystemExit("usage: xwd_to_png.py SCREEN_FILE OUT.png [WIDTH HEIGHT]")
    crop = (int(sys.argv[3]), int(sys.argv[4])) if len(sys.argv) == 5 else None
    with open(sys.argv[1], "rb") as f:
        data = f.read()
    with open(sys.argv[2], "wb") as f:
        f.write(convert(data, crop))


if __name__ == "__main__":
    main()
