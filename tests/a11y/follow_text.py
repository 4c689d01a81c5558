#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Follows the text program on a learner's Russian file the way a screen reader does: the text is
one accessible text named "Текст" holding the current line, its caret at the next character; the
keyboard picture "Клавиатура" and the marker "Рамка" are images, the marker described by the
finger; "Rus" and "Shift" are announcements, spoken as they start showing (Shift counted over the line, Rus
shown throughout and not spoken again); the figures are labels.
Types the first line by the hints alone.

Usage: follow_text.py PROGRAM_PID WORKING_DIR
"""
import sys

from atspi_reading import Atspi, check, showing, wait_for
from follow_exercise import Events, announcements, follow
from text_window import RUSSIAN, TextWindow

Role = Atspi.Role

SHIFTED = "".join(shifted for _, shifted in RUSSIAN)
ROLES = {"text": Role.TEXT, "keyboard": Role.IMAGE, "marker": Role.IMAGE, "rus": Role.NOTIFICATION,
         "shift": Role.NOTIFICATION}


def shift_runs(line):
    """How often Shift starts to be held over the line: once for each run of shifted characters."""
    return sum(1 for i, c in enumerate(line) if c in SHIFTED and (i == 0 or line[i - 1] not in SHIFTED))


def follow_text(events, program, _directory):
    window = TextWindow(program.app.get_process_id())
    for control, role in ROLES.items():
        told = getattr(window, control).get_role()
        check(told == role, f"{control} has the role {told.value_nick}")
    wait_for("the figures as labels", lambda: any(label.startswith("Скорость: ") for label in window.labels())
             and any(label.startswith("Строк: ") for label in window.labels()))
    # The window may announce "Rus" as it opens, before this reader listens: what is checked is that
    # it shows for the Russian text and is not announced again while it stays.
    wait_for("Rus showing for the Russian text", lambda: showing(window.rus))
    rus_before = announcements(events, "Rus")
    shift_before = announcements(events, "Shift")

    def each(_character, place):
        check(window.text.get_character_count() == len(line), "the text's length is not the line's")
        check(window.caret() == place, f"the caret at {window.caret()}, not {place}")

    line = window.line()
    typed = window.type_line(following_hints=True, each=each)
    wanted = shift_runs(typed)
    wait_for(f"{wanted} Shift announcements", lambda: announcements(events, "Shift") - shift_before >= wanted)
    check(announcements(events, "Shift") - shift_before == wanted, "Shift announced more often than it started showing")
    check(announcements(events, "Rus") == rus_before, "Rus announced again while it stayed")
    wait_for("the line's figures", lambda: any(label.startswith("Строка: ") and "ошибок 0," in label
                                                for label in window.labels()))
    print(f"text accessibility: {typed!r} typed by the hints, Shift announced {wanted} times, Rus not again")


if __name__ == "__main__":
    sys.exit(follow("text accessibility", follow_text))
