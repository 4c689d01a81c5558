#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes assets/Cool.avi, the start window's looping decoration.

A keyboard key is pressed once for every letter of "ПАЛЬЦЕБЕГ", and the letter appears on a
little screen above it; the finished word glows a few times under a tick on the key, then the
screen clears.
60 x 39 pixels, 8-bit palette, RLE8 frames: the first is whole, the rest carry only the pixels
that change (delta skips), as the clip player expects. The ground is the banner's pale green,
so the clip continues the banner beside it.
"""

import pathlib
import struct

WIDTH, HEIGHT = 60, 39
FRAMES_PER_SECOND = 10
WORD = "ПАЛЬЦЕБЕГ"

PALETTE = [
    (198, 223, 198),  # ground: the banner's pale green
    (255, 255, 255),  # screen, key highlight
    (128, 0, 0),      # typed letters: the banner's maroon
    (60, 60, 60),     # outlines, caret
    (236, 236, 226),  # key face
    (214, 214, 202),  # key face, pressed
    (150, 150, 140),  # key side
    (0, 0, 200),      # letter on the key
    (150, 180, 150),  # screen frame, key shadow
    (255, 200, 60),   # spark of a key press
    (255, 244, 190),  # screen, glowing
    (0, 140, 0),      # tick
]
(GROUND, WHITE, MAROON, DARK, FACE, FACE_DOWN, SIDE, KEY_LETTER, FRAME, SPARK, GLOW,
 TICK) = range(len(PALETTE))

# 5 x 7 letters; Ц keeps its tail in an eighth row.
GLYPHS = {
    "П": ["#####", "#...#", "#...#", "#...#", "#...#", "#...#", "#...#"],
    "А": [".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "Л": ["..###", ".#..#", ".#..#", ".#..#", ".#..#", ".#..#", "#...#"],
    "Ь": ["#....", "#....", "#....", "####.", "#...#", "#...#", "####."],
    "Ц": ["#..#.", "#..#.", "#..#.", "#..#.", "#..#.", "#..#.", "#####", "....#"],
    "Е": ["#####", "#....", "#....", "####.", "#....", "#....", "#####"],
    "Б": ["#####", "#....", "#....", "####.", "#...#", "#...#", "####."],
    "Г": ["#####", "#....", "#....", "#....", "#....", "#....", "#...."],
    "✓": [".....", "....#", "....#", "...#.", "#..#.", ".#.#.", "..#.."],
}

# The screen strip at the top and the key below it.
SCREEN = (1, 1, 58, 12)            # left, top, width, height
TEXT_LEFT, TEXT_TOP, LETTER_PITCH = 3, 3, 6
KEY_LEFT, KEY_TOP, KEY_WIDTH, KEY_FACE_HEIGHT, KEY_DEPTH = 19, 15, 22, 19, 4
PRESS_TRAVEL = 3


class Canvas:
    def __init__(self):
        self.pixels = [[GROUND] * WIDTH for _ in range(HEIGHT)]

    def put(self, x, y, colour):
        if 0 <= x < WIDTH and 0 <= y < HEIGHT:
            self.pixels[y][x] = colour

    def fill(self, left, top, width, height, colour):
        for y in range(top, top + height):
            for x in range(left, left + width):
                self.put(x, y, colour)

    def rounded_box(self, left, top, width, height, fill, outline):
        """A box with its corner pixels cut, so it reads as rounded."""
        self.fill(left, top, width, height, outline)
        self.fill(left + 1, top + 1, width - 2, height - 2, fill)
        for x, y in ((left, top), (left + width - 1, top), (left, top + height - 1),
                     (left + width - 1, top + height - 1)):
            self.put(x, y, GROUND)

    def glyph(self, letter, left, top, colour, scale=1):
        for row, line in enumerate(GLYPHS[letter]):
            for column, mark in enumerate(line):
                if mark == "#":
                    self.fill(left + column * scale, top + row * scale, scale, scale, colour)


def draw_screen(canvas, typed, caret_on, glowing):
    left, top, width, height = SCREEN
    canvas.rounded_box(left, top, width, height, GLOW if glowing else WHITE, FRAME)
    for i, letter in enumerate(WORD[:typed]):
        canvas.glyph(letter, TEXT_LEFT + i * LETTER_PITCH, TEXT_TOP, MAROON)
    if caret_on:
        canvas.fill(TEXT_LEFT + typed * LETTER_PITCH, TEXT_TOP, 1, 7, DARK)


def draw_key(canvas, letter, colour, pressed):
    """A key seen from the front and slightly above: the face over a darker side. Pressed, the
    face sinks into the side, which leaves less of the side to be seen."""
    travel = PRESS_TRAVEL if pressed else 0
    bottom = KEY_TOP + KEY_FACE_HEIGHT + KEY_DEPTH
    canvas.fill(KEY_LEFT + 1, bottom, KEY_WIDTH - 2, 1, FRAME)  # shadow on the ground
    canvas.rounded_box(KEY_LEFT, KEY_TOP + travel, KEY_WIDTH, bottom - KEY_TOP - travel, SIDE, DARK)
    face_top = KEY_TOP + travel
    canvas.rounded_box(KEY_LEFT, face_top, KEY_WIDTH, KEY_FACE_HEIGHT, FACE_DOWN if pressed else FACE, DARK)
    if not pressed:
        canvas.fill(KEY_LEFT + 2, face_top + 1, KEY_WIDTH - 4, 1, WHITE)
    if letter:
        canvas.glyph(letter, KEY_LEFT + 6, face_top + 3, colour, scale=2)


def draw_sparks(canvas):
    """Short rays either side of the key as it hits bottom."""
    middle = KEY_TOP + PRESS_TRAVEL + KEY_FACE_HEIGHT // 2
    for dy in (-3, 0, 3):
        for step in range(2):
            y = middle + dy + step * (dy // 3)
            canvas.put(KEY_LEFT - 3 - step, y, SPARK)
            canvas.put(KEY_LEFT + KEY_WIDTH + 2 + step, y, SPARK)


def typing_frame(typed, key_letter="", pressed=False, sparks=False, caret_on=True):
    """`typed` letters on the screen, the caret after them until the word is whole."""
    canvas = Canvas()
    draw_screen(canvas, typed, caret_on and typed < len(WORD), glowing=False)
    draw_key(canvas, key_letter, KEY_LETTER, pressed)
    if sparks:
        draw_sparks(canvas)
    return canvas.pixels


def finished_frame(glowing):
    canvas = Canvas()
    draw_screen(canvas, len(WORD), caret_on=False, glowing=glowing)
    draw_key(canvas, "✓", TICK, pressed=False)
    return canvas.pixels


def held(picture, frames):
    return [picture] * frames


def story():
    """The frames of one loop, as pixel rows (top row first) of palette indices. Every picture is
    held for two frames or more, a fifth of a second: the player wakes only when the picture
    changes, at the same moments as START's blinking."""
    frames = []
    for i, letter in enumerate(WORD):
        frames += held(typing_frame(i, letter), 2)                                # the next letter on the key
        frames += held(typing_frame(i + 1, letter, pressed=True, sparks=True), 2)  # it lands on the screen
        frames += held(typing_frame(i + 1, letter, caret_on=False), 2)
    for _ in range(3):                                                             # the word glows three times
        frames += held(finished_frame(glowing=True), 4) + held(finished_frame(glowing=False), 2)
    frames += held(typing_frame(0), 4)                                             # the screen clears
    return frames


# --- RLE8 encoding -------------------------------------------------------------------------------

def encode_pixels(pixels):
    """Runs of equal pixels as encoded runs; stretches of differing pixels as absolute runs
    (at least 3 long, padded to a word), shorter ones as runs of one."""
    out = bytearray()
    i = 0
    while i < len(pixels):
        run = 1
        while i + run < len(pixels) and run < 255 and pixels[i + run] == pixels[i]:
            run += 1
        if run >= 3:
            out += bytes((run, pixels[i]))
            i += run
            continue
        literal_end = i
        while literal_end < len(pixels) and literal_end - i < 255:
            ahead = pixels[literal_end:literal_end + 3]
            if len(ahead) == 3 and ahead[0] == ahead[1] == ahead[2]:
                break
            literal_end += 1
        literal = pixels[i:literal_end]
        if len(literal) >= 3:
            out += bytes((0, len(literal))) + bytes(literal)
            if len(literal) % 2:
                out.append(0)
        else:
            for value in literal:
                out += bytes((1, value))
        i = literal_end
    return out


def changed_spans(previous, current, gap=4):
    """Stretches of a row that differ, joined when only a few equal pixels lie between."""
    spans = []
    for x, (old, new) in enumerate(zip(previous, current)):
        if old == new:
            continue
        if spans and x - spans[-1][1] <= gap:
            spans[-1][1] = x + 1
        else:
            spans.append([x, x + 1])
    return spans


def encode_frame(previous, current):
    """An RLE8 frame drawn over `previous` (None for the first frame). Rows are stored bottom
    first; unchanged pixels are skipped with end-of-line and delta escapes."""
    rows = list(reversed(current))
    old_rows = list(reversed(previous)) if previous else [[None] * WIDTH for _ in rows]
    out = bytearray()
    x, y = 0, 0
    for row_index, (old, new) in enumerate(zip(old_rows, rows)):
        for start, end in changed_spans(old, new):
            if row_index > y and start < x:
                out += bytes((0, 0))
                x, y = 0, y + 1
            while (start, row_index) != (x, y):
                dx, dy = min(start - x, 255), min(row_index - y, 255)
                out += bytes((0, 2, dx, dy))
                x, y = x + dx, y + dy
            out += encode_pixels(new[start:end])
            x = end
    out += bytes((0, 1))
    return bytes(out)


# --- AVI -----------------------------------------------------------------------------------------

def chunk(fourcc, body):
    return fourcc + struct.pack("<I", len(body)) + body + (b"\0" if len(body) % 2 else b"")


def riff_list(kind, fourcc, contents):
    return chunk(kind, fourcc + contents)


def write_avi(path, encoded):
    interval_us = 1_000_000 // FRAMES_PER_SECOND
    largest = max(len(e) for e in encoded)
    main_header = struct.pack("<14I", interval_us, largest * FRAMES_PER_SECOND, 0, 0x10, len(encoded), 0, 1,
                              largest, WIDTH, HEIGHT, 0, 0, 0, 0)
    stream_header = struct.pack("<4s4sIHHIIIIIIII4h", b"vids", b"mrle", 0, 0, 0, 0, 1, FRAMES_PER_SECOND, 0,
                                len(encoded), largest, 0xFFFFFFFF, 0, 0, 0, WIDTH, HEIGHT)
    bitmap_info = struct.pack("<IiiHHIIiiII", 40, WIDTH, HEIGHT, 1, 8, 1, 0, 0, 0, len(PALETTE), 0)
    bitmap_info += b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE)
    header_list = riff_list(b"LIST", b"hdrl", chunk(b"avih", main_header) + riff_list(
        b"LIST", b"strl", chunk(b"strh", stream_header) + chunk(b"strf", bitmap_info)))

    movie = b""
    index = b""
    for number, data in enumerate(encoded):
        keyframe = 0x10 if number == 0 else 0
        index += struct.pack("<4sIII", b"00dc", keyframe, 4 + len(movie), len(data))
        movie += chunk(b"00dc", data)
    contents = header_list + riff_list(b"LIST", b"movi", movie) + chunk(b"idx1", index)
    path.write_bytes(riff_list(b"RIFF", b"AVI ", contents))


def main():
    frames = story()
    encoded = [encode_frame(frames[i - 1] if i else None, f) for i, f in enumerate(frames)]
    path = pathlib.Path(__file__).resolve().parent.parent / "assets" / "Cool.avi"
    write_avi(path, encoded)
    print(f"{path}: {len(frames)} frames, {FRAMES_PER_SECOND} fps, {path.stat().st_size} bytes")


if __name__ == "__main__":
    main()
