#!/usr/bin/env python3
"""Draws the client's pictures: the toolbar strip, one icon strip per
navigation group, the window icon and the two pictures of the window's
drawn caption and frame. Usage:
    make_artwork.py OUTDIR TOOLBAR_COUNT GROUP_COUNT...
Strips are 24-bit BMP files on a magenta mask colour; the icon is a 32-bit
ICO with 32x32 and 16x16 images."""
import math
import struct
import sys

MASK = (255, 0, 255)


def hue(h, s=0.65, v=0.85):
    h = (h % 360) / 60.0
    c = v * s
    x = c * (1 - abs(h % 2 - 1))
    m = v - c
    r, g, b = [(c, x, 0), (x, c, 0), (0, c, x), (0, x, c), (x, 0, c), (c, 0, x)][int(h) % 6]
    return tuple(int(255 * (t + m)) for t in (r, g, b))


# Glyphs as inside-tests on coordinates in [-1, 1].
def glyph(n):
    shapes = [
        lambda x, y: x * x + y * y < 0.36,                                  # disc
        lambda x, y: abs(x) < 0.55 and abs(y) < 0.55,                       # square
        lambda x, y: y > -0.6 and abs(x) < (y + 0.6) * 0.55,                # triangle
        lambda x, y: abs(x) + abs(y) < 0.7,                                 # diamond
        lambda x, y: abs(x) < 0.18 or abs(y) < 0.18,                        # cross
        lambda x, y: 0.2 < x * x + y * y < 0.45,                            # ring
        lambda x, y: abs(y) < 0.6 and (abs(x + 0.4) < 0.12 or abs(x) < 0.12 or abs(x - 0.4) < 0.12),  # bars
        lambda x, y: abs(y - x * 0.0) < 0.6 and abs(x) < 0.6 and (y < -0.2 or abs(x) < 0.15),         # T
        lambda x, y: abs(x - y) < 0.2 or abs(x + y) < 0.2,                  # X
        lambda x, y: (abs(y + 0.3) < 0.12 or abs(y - 0.05) < 0.12 or abs(y - 0.4) < 0.12) and abs(x) < 0.6,  # lines
        lambda x, y: x * x + y * y < 0.5 and not (x > 0 and abs(y) < x),    # pie
        lambda x, y: abs(y) < 0.2 and x < 0.3 or (x >= 0.1 and abs(y) < 0.65 - (x - 0.1) * 1.2),       # arrow
    ]
    return shapes[n % len(shapes)]


def tile(size, colour, shape, rounded=True):
    """Rows top to bottom of (r, g, b, alpha)."""
    rows = []
    r0 = size * 0.18
    for py in range(size):
        row = []
        for px in range(size):
            # Rounded square background.
            dx = max(0.0, abs(px + 0.5 - size / 2) - (size / 2 - r0))
            dy = max(0.0, abs(py + 0.5 - size / 2) - (size / 2 - r0))
            inside = dx * dx + dy * dy <= r0 * r0 if rounded else True
            if px in (0, size - 1) or py in (0, size - 1):
                inside = False
            if not inside:
                row.append(MASK + (0,))
                continue
            x = (px + 0.5) / size * 2 - 1
            y = 1 - (py + 0.5) / size * 2
            shade = 1.0 - 0.25 * (py / size)
            if shape(x, y):
                row.append((255, 255, 255, 255))
            else:
                row.append(tuple(int(c * shade) for c in colour) + (255,))
        rows.append(row)
    return rows


def write_bmp(path, images, size):
    count = max(1, len(images))
    rows = []
    for py in range(size):
        row = []
        for i in range(count):
            for px in range(size):
                row.append(images[i][py][px][:3] if images else MASK)
        rows.append(row)
    write_rows(path, rows)


def write_rows(path, rows):
    """A 24-bit BMP from rows top to bottom of (r, g, b)."""
    width, height = len(rows[0]), len(rows)
    stride = (width * 3 + 3) & ~3
    pixels = bytearray()
    for row in reversed(rows):  # bottom-up
        line = bytearray()
        for r, g, b in row:
            line += bytes((b, g, r))
        line += b"\0" * (stride - len(line))
        pixels += line
    header = struct.pack("<2sIHHI", b"BM", 54 + len(pixels), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info + pixels)


def mix(a, b, t):
    return tuple(int(round(x + (y - x) * t)) for x, y in zip(a, b))


# The caption picture, 640 x 48: the caption pieces at x 0 to 240 (active) and
# 400 to 640 (inactive); the button images from x 241, pressed ones 20 lower.
# The title band is y 0 to 25, the menu band (from y 26) below it.
CAPTION_THEMES = {
    # top of the title band, its bottom, the menu band, the frame's edge
    0: ((40, 70, 150), (70, 110, 190), (214, 214, 240), (30, 50, 110)),
    400: ((105, 105, 112), (130, 130, 138), (226, 226, 230), (90, 90, 96)),
}
FRAME = ((30, 50, 110), (120, 140, 200), (214, 214, 240))  # outer, middle, inner


def caption_piece(x, y, theme):
    top, bottom, band, edge = theme
    if y == 0 or x in (0, 240):
        return edge
    if y < 26:
        c = mix(top, bottom, y / 25)
    else:
        c = mix(band, (255, 255, 255), 0.3) if y == 26 else band
    # The emblem in the left piece: a ring within x 12 to 42, y 11 to 43.
    d = math.hypot(x - 27, y - 17)
    if x <= 90 and 6.5 < d < 10.5:
        return (235, 190, 90) if theme is CAPTION_THEMES[0] else (200, 200, 200)
    # The right piece ends in a rounded shoulder above the menu band.
    if x >= 200 and y < 26 and y < (x - 200) * 0.12:
        return mix(c, edge, 0.5)
    return c


def caption_button(kind, x, y, pressed):
    """One 19 x 20 button image; kind is close, restore, maximise or minimise."""
    if x in (0, 18) or y in (0, 19):
        return (60, 60, 70) if pressed else (235, 235, 245)
    shift = 1 if pressed else 0
    gx, gy = x - 9 - shift, y - 9 - shift
    face = (150, 160, 200) if pressed else (200, 205, 230)
    if kind == "close":
        on = abs(abs(gx) - abs(gy)) < 1 and abs(gx) <= 4
    elif kind == "maximise":
        on = -5 <= gx <= 4 and -4 <= gy <= 4 and (gx in (-5, 4) or gy in (-4, -3, 4))
    elif kind == "restore":
        back = -2 <= gx <= 5 and -6 <= gy <= 0 and (gx in (-2, 5) or gy in (-6, -5))
        front = -5 <= gx <= 2 and -2 <= gy <= 4 and (gx in (-5, 2) or gy in (-2, -1, 4))
        inside_front = -4 <= gx <= 1 and 0 <= gy <= 3
        on = front or (back and not inside_front)
    else:
        on = -4 <= gx <= 3 and gy in (3, 4)
    return (20, 20, 40) if on else face


def caption_picture():
    rows = [[(0, 0, 0)] * 640 for _ in range(48)]
    for offset, theme in CAPTION_THEMES.items():
        for y in range(48):
            # The inactive strip's last column would lie past the picture; it
            # is drawn past the window's edge anyway.
            for x in range(min(241, 640 - offset)):
                rows[y][offset + x] = caption_piece(x, y, theme)
    # Drawn in this order, each 19 wide: restore overlaps the close image's last column.
    for kind, left in (("close", 241), ("restore", 259), ("maximise", 278), ("minimise", 297)):
        for pressed in (False, True):
            for y in range(20):
                for x in range(19):
                    rows[y + (20 if pressed else 0)][left + x] = caption_button(kind, x, y, pressed)
    return rows


def frame_picture():
    """70 x 10: left side, -, bottom-left corner, bottom edge, right side, -, bottom-right corner."""
    outer, middle, inner = FRAME

    def shade(d):  # d: distance from the window's outer edge
        return outer if d == 0 else inner if d == 9 else mix(middle, inner, d / 9)

    rows = [[(0, 0, 0)] * 70 for _ in range(10)]
    for y in range(10):
        for x in range(10):
            rows[y][x] = shade(x)
            rows[y][10 + x] = middle
            rows[y][20 + x] = shade(min(x, 9 - y))
            rows[y][30 + x] = shade(9 - y)
            rows[y][40 + x] = shade(9 - x)
            rows[y][50 + x] = middle
            rows[y][60 + x] = shade(min(9 - x, 9 - y))
    return rows


def icon_image(rows):
    size = len(rows)
    xor = bytearray()
    for py in range(size - 1, -1, -1):
        for r, g, b, a in rows[py]:
            xor += bytes((b, g, r, a)) if a else b"\0\0\0\0"
    mask_stride = ((size + 31) // 32) * 4
    mask = bytearray()
    for py in range(size - 1, -1, -1):
        bits = bytearray(mask_stride)
        for px, (_, _, _, a) in enumerate(rows[py]):
            if not a:
                bits[px // 8] |= 0x80 >> (px % 8)
        mask += bits
    info = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, len(xor) + len(mask), 0, 0, 0, 0)
    return info + xor + mask


def write_ico(path, images):
    data = [icon_image(rows) for rows in images]
    out = struct.pack("<HHH", 0, 1, len(data))
    offset = 6 + 16 * len(data)
    for rows, blob in zip(images, data):
        size = len(rows)
        out += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(blob), offset)
        offset += len(blob)
    with open(path, "wb") as f:
        f.write(out + b"".join(data))


def main():
    outdir, toolbar_count = sys.argv[1], int(sys.argv[2])
    groups = [int(n) for n in sys.argv[3:]]
    write_bmp(f"{outdir}/toolbar.bmp",
              [tile(24, hue(i * 360 / toolbar_count), glyph(i)) for i in range(toolbar_count)], 24)
    for g, count in enumerate(groups):
        write_bmp(f"{outdir}/group{g}.bmp",
                  [tile(32, hue(g * 40 + k * 7, 0.55 + 0.03 * (k % 5)), glyph(k + g)) for k in range(count)], 32)
    # The window icon: a fur-brown tile with a ring.
    brown = (150, 95, 55)
    write_ico(f"{outdir}/publisher.ico", [tile(32, brown, glyph(5)), tile(16, brown, glyph(5))])
    write_rows(f"{outdir}/caption.bmp", caption_picture())
    write_rows(f"{outdir}/border.bmp", frame_picture())


if __name__ == "__main__":
    main()
