#!/usr/bin/env python3
"""Compares two screenshots of the game: prints how far apart they are, and writes the two side by side with their
difference as a third picture, brightened so that small changes show.

    tools/picture_difference.py BEFORE.png AFTER.png OUT.png

Only the standard library: it reads the 8-bit RGB and RGBA pictures that the game's screenshots are.
"""

import struct
import sys
import zlib

SIGNATURE = b"\x89PNG\r\n\x1a\n"
BRIGHTEN = 8


def read_png(path):
    with open(path, "rb") as file:
        data = file.read()
    if not data.startswith(SIGNATURE):
        sys.exit(f"{path} is not a PNG picture")
    position, packed = len(SIGNATURE), []
    while position < len(data):
        length, kind = struct.unpack(">I4s", data[position : position + 8])
        body = data[position + 8 : position + 8 + length]
        position += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour not in (2, 6) or interlace:
                sys.exit(f"{path}: only 8-bit RGB or RGBA pictures without interlacing")
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            packed.append(body)
    raw = zlib.decompress(b"".join(packed))
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, row = raw[start], bytearray(raw[start + 1 : start + 1 + stride])
        for x in range(stride):
            left = row[x - channels] if x >= channels else 0
            up = previous[x]
            corner = previous[x - channels] if x >= channels else 0
            if kind == 1:
                row[x] = (row[x] + left) & 0xFF
            elif kind == 2:
                row[x] = (row[x] + up) & 0xFF
            elif kind == 3:
                row[x] = (row[x] + (left + up) // 2) & 0xFF
            elif kind == 4:
                guess = left + up - corner
                near = min((abs(guess - left), 0, left), (abs(guess - up), 1, up), (abs(guess - corner), 2, corner))
                row[x] = (row[x] + near[2]) & 0xFF
        rgb = bytearray()
        for x in range(width):
            rgb += row[x * channels : x * channels + 3]
        rows.append(rgb)
        previous = row
    return width, height, rows


def write_png(path, width, height, rows):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    raw = b"".join(b"\x00" + bytes(row) for row in rows)
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    with open(path, "wb") as file:
        file.write(SIGNATURE + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b""))


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    before, after, out = sys.argv[1:]
    width, height, old = read_png(before)
    other_width, other_height, new = read_png(after)
    if (width, height) != (other_width, other_height):
        sys.exit(f"The pictures differ in size: {width}x{height} and {other_width}x{other_height}")

    changed = noticeable = total = largest = 0
    side_by_side = []
    for old_row, new_row in zip(old, new):
        difference = bytearray()
        for x in range(0, 3 * width, 3):
            step = max(abs(old_row[x + i] - new_row[x + i]) for i in range(3))
            total += step
            largest = max(largest, step)
            changed += step > 0
            noticeable += step > 16
            difference += bytes([min(255, step * BRIGHTEN)]) * 3
        side_by_side.append(old_row + new_row + difference)
    write_png(out, 3 * width, height, side_by_side)

    pixels = width * height
    print(
        f"{before} -> {after}: {100 * changed / pixels:.2f}% of the pixels changed, "
        f"{100 * noticeable / pixels:.2f}% by more than 16 of 255, mean step {total / pixels:.3f}, largest {largest}"
    )


if __name__ == "__main__":
    main()
