#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Finds a row of push buttons in a window's picture, so that a test clicks a button wherever the
page's layout puts it: the first button frame under the point (X, Y), then the frames of the same
colour, top and height beside it to its left. Prints each button's centre, "x y", right to left.

A button's frame is drawn in one colour; its top and bottom edges are lines as long as the button
is wide (give or take its rounded corners), of another colour than the pixels above the top and
below the bottom. A wider line is the frame of a page or table, and text draws no lines so long.

Usage: import -window ID -depth 8 ppm:- | button_row.py X Y
"""
import sys

SHORTEST = 40  # pixels: a button is at least as wide
CORNER = 4  # pixels: how far the rounded corners move a line's ends


def read_ppm(data):
    """The width, height and RGB bytes of a binary PPM, as ImageMagick writes it."""
    fields = []
    at = 0
    while len(fields) < 4:
        while data[at:at + 1].isspace():
            at += 1
        end = at
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[at:end])
        at = end
    if fields[0] != b"P6" or fields[3] != b"255":
        sys.exit("button_row: not a binary PPM of 8-bit colours")
    return int(fields[1]), int(fields[2]), data[at + 1:]


class Picture:
    def __init__(self, data):
        self.width, self.height, self.pixels = read_ppm(data)

    def colour(self, x, y):
        at = (y * self.width + x) * 3
        return self.pixels[at:at + 3]

    def run(self, x, y):
        """The first and last x of the line of one colour through (x, y)."""
        colour = self.colour(x, y)
        left, right = x, x
        while left > 0 and self.colour(left - 1, y) == colour:
            left -= 1
        while right < self.width - 1 and self.colour(right + 1, y) == colour:
            right += 1
        return left, right

    def line(self, x, y, step):
        """The ends of the line through (x, y) if it may be a button's top edge (step -1: the pixel
        above is of another colour) or bottom edge (step 1: the pixel below)."""
        if not 0 <= y + step < self.height or self.colour(x, y) == self.colour(x, y + step):
            return None
        left, right = self.run(x, y)
        return (left, right) if SHORTEST <= right - left + 1 < self.width // 2 else None


def close(one, other):
    return other is not None and all(abs(a - b) <= CORNER for a, b in zip(one, other))


def bottom_under(picture, x, top):
    """The bottom edge's row of the frame whose top edge is at (x, top)."""
    colour = picture.colour(x, top)
    below = top
    while below < picture.height and picture.colour(x, below) == colour:
        below += 1  # the top edge's thickness
    edge = picture.line(x, top, -1)
    return next((bottom for bottom in range(below, picture.height)
                 if picture.colour(x, bottom) == colour and close(edge, picture.line(x, bottom, 1))), None)


def frame_under(picture, x, y):
    """The first button frame below (x, y): its left and right x, top and bottom y."""
    for top in range(y, picture.height):
        edge = picture.line(x, top, -1)
        bottom = bottom_under(picture, x, top) if edge else None
        if bottom is not None:
            return (*edge, top, bottom)
    sys.exit(f"button_row: no button frame below ({x}, {y})")


def row(picture, x, y):
    """The frames of the row, right to left: each further one of the same colour, top and bottom."""
    frames = [frame_under(picture, x, y)]
    _, _, top, bottom = frames[0]
    colour = picture.colour(x, top)
    beside = frames[0][0] - 1
    while beside >= 0:
        edge = picture.line(beside, top, -1) if picture.colour(beside, top) == colour else None
        if edge is None:
            beside -= 1
            continue
        if not close(edge, picture.line(beside, bottom, 1)):
            break
        frames.append((*edge, top, bottom))
        beside = edge[0] - 1
    return frames


def main():
    x, y = int(sys.argv[1]), int(sys.argv[2])
    picture = Picture(sys.stdin.buffer.read())
    for left, right, top, bottom in row(picture, x, y):
        print((left + right) // 2, (top + bottom) // 2)


if __name__ == "__main__":
    main()
