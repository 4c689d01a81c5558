# SPDX-License-Identifier: GPL-3.0-or-later
"""The text window as a screen reader reads it, and typing in it by what it shows, for the
accessibility and end-to-end tests: the line to type is the accessible text "Текст" from its
caret; the hints are the marker "Рамка" over a key of the keyboard picture "Клавиатура" and the
announcements "Rus" and "Shift". The key under the marker is found from the keyboard's own table
of key positions, and the character it gives from the layouts as they are printed on keyboards."""
import pathlib
import re
import subprocess

from atspi_reading import Atspi, check, children, descendants, find_app, showing, wait_for

Role = Atspi.Role

TITLE = "Пальцебег — тексты"
SOURCE = pathlib.Path(__file__).resolve().parents[2]

# Each row's keys left to right, without Shift and with it, as the layouts are printed: the digit
# row, the upper letter row, the home row, the lower row.
LATIN = [("`1234567890-=\\", "~!@#$%^&*()_+|"), ("qwertyuiop[]", "QWERTYUIOP{}"),
         ("asdfghjkl;'", 'ASDFGHJKL:"'), ("zxcvbnm,./", "ZXCVBNM<>?")]
RUSSIAN = [("ё1234567890-=\\", 'Ё!"№;%:?*()_+/'), ("йцукенгшщзхъ", "ЙЦУКЕНГШЩЗХЪ"),
           ("фывапролджэ", "ФЫВАПРОЛДЖЭ"), ("ячсмитьбю.", "ЯЧСМИТЬБЮ,")]
ROWS = ("DigitRowTop", "UpperRowTop", "HomeRowTop", "LowerRowTop")


def key_positions():
    """The marker's left and top over each key, by (row, place in the row), from the program's
    keyboard geometry and key table."""
    geometry = {name: int(value) for name, value in
                re.findall(r"constexpr int (\w+) = (\d+);", (SOURCE / "keyboard/KeyboardGeometry.h").read_text())}
    table = (SOURCE / "keyboard/KeyMap.cpp").read_text()
    positions = {}
    for row, top in enumerate(ROWS):
        lefts = [int(left) for left in re.findall(r"\{" + top + r", (\d+), \{", table)]
        for place, left in enumerate(lefts):
            positions[(left, geometry[top])] = (row, place)
    return geometry, positions


GEOMETRY, KEYS = key_positions()
FINGER_NAMES = ("мизинец", "безымянный", "средний", "указательный")


def type_text(text):
    subprocess.run(["xdotool", "type", "--file", "-"], input=text.encode(), check=True)


class TextWindow:
    """The window of the program of that pid, and its controls, once it shows a line."""

    def __init__(self, pid):
        self.app = find_app(pid)
        self.window = wait_for(f"the window {TITLE!r}", lambda: next(
            (w for w in children(self.app) if w.get_name() == TITLE and showing(w)), None))
        named = wait_for("the text, the keyboard and its hints", self._controls)
        self.text, self.keyboard, self.marker = named["Текст"], named["Клавиатура"], named["Рамка"]
        self.rus, self.shift = named["Rus"], named["Shift"]
        wait_for("a line to type", self.line)
        window = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid), "--name", TITLE],
                                capture_output=True, text=True, check=True).stdout.split()
        subprocess.run(["xdotool", "windowfocus", "--sync", window[0]], check=True)

    def _controls(self):
        named = {node.get_name(): node for node in descendants(self.window)}
        wanted = ("Текст", "Клавиатура", "Рамка", "Rus", "Shift")
        return all(name in named for name in wanted) and named

    def labels(self):
        return [node.get_name() for node in descendants(self.window) if node.get_role() == Role.LABEL]

    def line(self):
        return self.text.get_text(0, -1)

    def caret(self):
        return self.text.get_caret_offset()

    def hinted_key(self):
        """The key under the marker, by (row, place), or None for the space bar's hint."""
        if not showing(self.marker):
            return None
        marker = self.marker.get_extents(Atspi.CoordType.WINDOW)
        keyboard = self.keyboard.get_extents(Atspi.CoordType.WINDOW)
        at = (marker.x - keyboard.x + GEOMETRY["PictureLeft"], marker.y - keyboard.y + GEOMETRY["PictureTop"])
        check(at in KEYS, f"the marker at {at} frames no key")
        return KEYS[at]

    def hinted_character(self):
        """What the hints say to type: the marked key with Shift and the layout shown, or the space."""
        key = self.hinted_key()
        if key is None:
            return " "
        row, place = key
        layout = RUSSIAN if showing(self.rus) else LATIN
        return layout[row][1 if showing(self.shift) else 0][place]

    def check_finger(self, character):
        """The marker's description names the finger, with the other hand's Shift when it is held."""
        told = self.marker.get_description()
        if character == " ":
            return
        shifted = showing(self.shift)
        finger, _, shift = told.partition(" + ")
        check(finger.split()[0] in ("левый", "правый") and finger.split()[-1] in FINGER_NAMES,
              f"the marker for {character!r} is described as {told!r}")
        check(bool(shift) == shifted and (not shift or shift.split()[0] != finger.split()[0]),
              f"the marker for {character!r} is described as {told!r} with Shift {'shown' if shifted else 'hidden'}")

    def type_line(self, following_hints=False, each=None):
        """Types the current line to its end with no error, character by character: what the text
        shows at its caret, or what the hints say (which must be that character). `each`, given
        the character and its place, checks the window before it is typed. The line typed."""
        line = self.line()
        check(self.caret() == 0, f"the line {line!r} starts with the caret at {self.caret()}")
        for place, wanted in enumerate(line):
            check(self.caret() == place, f"the caret at {self.caret()}, not {place}, in {line!r}")
            if each:
                each(wanted, place)
            typed = wanted
            if following_hints:
                typed = self.hinted_character()
                check(typed == wanted, f"the hints give {typed!r} for {wanted!r} at {place} of {line!r}")
            self.check_finger(wanted)
            type_text(typed)
            if place + 1 < len(line):
                wait_for(f"the caret after {wanted!r} at {place} of {line!r}",
                         lambda: self.line() == line and self.caret() == place + 1)
        wait_for(f"the next line after {line!r}", lambda: self.caret() == 0 and self.line() != line)
        return line
