#!/usr/bin/env python3
"""Draws Setup's two built-in pictures in the 16 colours of the standard
palette: the icon (32 x 32, with its AND mask) and the side picture of the
wizard pages (120 x 260). Usage:
    make_artwork.py OUTDIR
writes OUTDIR/setup.ico and OUTDIR/side.bmp."""
import struct
import sys

# The 16 colours every display shows, in the order of the standard palette.
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, DARK_BLUE, DARK_CYAN, SILVER, GREY, YELLOW, BLUE, CYAN, WHITE = 0, 4, 6, 7, 8, 11, 12, 14, 15
DARK_YELLOW = 3
TRANSPARENT = None

# 4 x 4 ordered dither: a blend of two palette colours without banding.
BAYER = [[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]


def dither(a, b, t, x, y):
    """Colour a at t = 0, b at t = 1, mixed by the ordered pattern."""
    return b if t * 16 > BAYER[y % 4][x % 4] + 0.5 else a


def box(x, y, left, top, size):
    """The emblem: an open carton seen from the front, in a square of this size."""
    u, v = (x - left) / size, (y - top) / size
    if not (0 <= u < 1 and 0 <= v < 1):
        return None
    if 0.1 <= u <= 0.9 and 0.42 <= v <= 0.95:           # the carton's front
        if u < 0.14 or u > 0.86 or v > 0.91 or v < 0.46:
            return BLACK
        return DARK_YELLOW if u > 0.5 else YELLOW
    if 0.42 > v >= 0.12:                                 # the two flaps, folded open
        if u < 0.5 and abs((v - 0.42) + (0.5 - u) * 0.75) < 0.3 and u > 0.1:
            return SILVER if v > 0.2 else WHITE
        if u >= 0.5 and abs((v - 0.42) + (u - 0.5) * 0.75) < 0.3 and u < 0.9:
            return SILVER if v > 0.2 else WHITE
    return None


def side_picture():
    width, height = 120, 260
    rows = []
    for y in range(height):
        row = []
        for x in range(width):
            t = y / (height - 1)
            # Deep blue at the top, blue in the middle, cyan at the foot.
            c = dither(DARK_BLUE, BLUE, t * 2, x, y) if t < 0.5 else dither(BLUE, DARK_CYAN, (t - 0.5) * 2, x, y)
            emblem = box(x, y, 20, 150, 80)
            if emblem is not None:
                c = emblem
            # A light rule along the right edge, as beside a page.
            if x == width - 1:
                c = SILVER
            row.append(c)
        rows.append(row)
    return rows


def icon_picture():
    rows = []
    for y in range(32):
        row = []
        for x in range(32):
            row.append(box(x, y, 0, 0, 32))
        rows.append(row)
    return rows


def pack4(rows):
    """Rows bottom-up, two pixels a byte, each row padded to 4 bytes."""
    data = bytearray()
    for row in reversed(rows):
        line = bytearray()
        for i in range(0, len(row), 2):
            hi = row[i] or 0
            lo = (row[i + 1] or 0) if i + 1 < len(row) else 0
            line.append((hi << 4) | lo)
        line += b"\0" * (-len(line) % 4)
        data += line
    return data


def palette_bytes():
    return b"".join(bytes((b, g, r, 0)) for r, g, b in PALETTE)


def info_header(width, height, image_size):
    return struct.pack("<IiiHHIIiiII", 40, width, height, 1, 4, 0, image_size, 2835, 2835, 16, 16)


def write_bmp(path, rows):
    pixels = pack4(rows)
    offset = 14 + 40 + 64
    header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    with open(path, "wb") as f:
        f.write(header + info_header(len(rows[0]), len(rows), len(pixels)) + palette_bytes() + pixels)


def write_ico(path, rows):
    size = len(rows)
    xor = pack4([[c if c is not None else BLACK for c in row] for row in rows])
    mask = bytearray()
    stride = ((size + 31) // 32) * 4
    for row in reversed(rows):
        bits = bytearray(stride)
        for x, c in enumerate(row):
            if c is TRANSPARENT:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    image = info_header(size, size * 2, len(xor) + len(mask)) + palette_bytes() + xor + mask
    directory = struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", size, size, 16, 0, 1, 4, len(image), 22)
    with open(path, "wb") as f:
        f.write(directory + image)


def main():
    outdir = sys.argv[1]
    write_ico(f"{outdir}/setup.ico", icon_picture())
    write_bmp(f"{outdir}/side.bmp", side_picture())


if __name__ == "__main__":
    main()
