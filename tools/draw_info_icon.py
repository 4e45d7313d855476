#!/usr/bin/env python3
"""Draws Images/W95Info.ico: the information icon of the database
confirmation dialogs, a white "i" in a blue circle, 32 x 32 pixels
(the size of the other icons and of its place in the dialogs).

Drawn here from circles and rectangles (4 x 4 samples a pixel for smooth
edges); run it again only to change the picture:
    python3 tools/draw_info_icon.py Images/W95Info.ico
"""
import struct
import sys

SAMPLES = 4


def coverage(size, inside):
    """Share of each pixel's samples for which inside(x, y) holds, x and y in
    units of a 32-pixel icon."""
    scale = 32.0 / size
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            hits = 0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = (px + (sx + 0.5) / SAMPLES) * scale
                    y = (py + (sy + 0.5) / SAMPLES) * scale
                    hits += inside(x, y)
            row.append(hits / (SAMPLES * SAMPLES))
        rows.append(row)
    return rows


def in_circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def in_letter_i(x, y):
    dot = in_circle(16.0, 9.0, 2.4)(x, y)
    stem = 14.2 <= x <= 17.8 and 13.0 <= y <= 23.5
    foot = 12.0 <= x <= 20.0 and 22.0 <= y <= 24.5
    cap = 12.6 <= x <= 17.8 and 13.0 <= y <= 14.8
    return dot or stem or foot or cap


def draw(size):
    """BGRA rows, top row first."""
    disc = coverage(size, in_circle(16.0, 16.0, 15.0))
    ring = coverage(size, in_circle(16.0, 16.0, 13.9))
    letter = coverage(size, in_letter_i)
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            # Blue, lighter towards the top left, inside a dark blue rim.
            t = (px + py) / (2.0 * size)
            fill = (int(235 - 70 * t), int(140 - 60 * t), int(40 - 20 * t))  # B, G, R
            rim = (120, 40, 10)
            a_in = ring[py][px]
            b, g, r = (fill[i] * a_in + rim[i] * (1 - a_in) for i in range(3))
            w = letter[py][px]
            b, g, r = (c * (1 - w) + 255 * w for c in (b, g, r))
            alpha = disc[py][px]
            row.append((round(b), round(g), round(r), round(255 * alpha)))
        rows.append(row)
    return rows


def ico_image(size):
    rows = draw(size)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    pixels = b"".join(bytes(p) for row in reversed(rows) for p in row)
    mask_row = ((size + 31) // 32) * 4
    mask = bytes(mask_row * size)  # transparency comes from the alpha channel
    return header + pixels + mask


def main(path):
    sizes = (32,)
    images = [ico_image(s) for s in sizes]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, data in zip(sizes, images):
        out += struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    out += b"".join(images)
    with open(path, "wb") as f:
        f.write(out)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "Images/W95Info.ico")
