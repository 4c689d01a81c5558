#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Follows the course's exercise the way a screen reader does, through the trainer's AT-SPI tree
and events only, over a key log of nine exercises at the course's first level: for every
character shown the key marker says which finger types it, and the tenth exercise's result box,
activated for the reader, ends with the key it opened. Choosing the Russian letters first puts
the course's level and next key into the start window's hint box. Types the first three characters
the tree shows with their keys in the Latin layout, which brings up the layout warning, announced,
and the rest as the tree says, which takes it away.

Usage: follow_course.py PROGRAM_PID WORKING_DIR
"""
import re
import subprocess
import sys

from atspi_reading import Atspi, check, descendants, showing, wait_for
from follow_exercise import (CHARACTER, EXERCISE_LENGTH, REMAINING, RESULT, announcements, click, exercise_started,
                             follow, type_text)

Role = Atspi.Role
State = Atspi.StateType

START_TITLE = "Обучающая программа — курс"
EXERCISE_TITLE = "Пальцебег V2.2 — курс: 4 из 33, новая «л»"
RUSSIAN = "Набор букв русского алфавита"
MARKER_NAME = "Рамка"

# The fingers of the first level's keys, as touch typists are taught them: the home row's keys
# under the index and middle fingers.
FINGERS = {
    "а": "левый указательный",
    "о": "правый указательный",
    "в": "левый средний",
    "л": "правый средний",
}
# The same keys in the Latin layout.
LATIN_KEYS = {"а": "f", "о": "j", "в": "d", "л": "k"}
OPENED = "Новая клавиша: «ы», левый безымянный палец."
WARNING = "Включена латинская раскладка: переключите на русскую."
WARNING_DESCRIPTION = "Не та раскладка клавиатуры"
WRONG_LAYOUT_PRESSES = 3
# The result of the exercise with its wrong-layout presses.
RESULT_WITH_ERRORS = re.compile(RESULT.pattern.replace("ошибок: 0", f"ошибок: {WRONG_LAYOUT_PRESSES}"))
HINT = "Курс русских букв: открыто 4 из 33 (а о в л). Следующая клавиша «ы», левый безымянный палец."


def hint_text(window):
    return next((text for node in descendants(window) if node.get_role() == Role.TEXT
                 and (text := node.get_text(0, -1)).startswith("Курс")), "")


def start_exercise(trainer):
    start = wait_for("the start window titled for the course", lambda: trainer.window(START_TITLE))
    named = {node.get_name(): node for node in descendants(start)}
    check(RUSSIAN in named and "СТАРТ" in named, "no Russian mode button or START in the start window")
    click(named[RUSSIAN])
    wait_for("the Russian letters checked", lambda: named[RUSSIAN].get_state_set().contains(State.CHECKED))
    wait_for(f"the hint box beginning {HINT!r}", lambda: hint_text(start).startswith(HINT))
    click(named["СТАРТ"])
    return wait_for("the exercise window titled for the course's first level", lambda: trainer.window(EXERCISE_TITLE))


def key_marker(window):
    return next((node for node in descendants(window) if node.get_role() == Role.IMAGE
                 and node.get_name() == MARKER_NAME), None)


def type_with_hints(trainer, events, window):
    """Each character shown is one of the level's keys, and the marker says its finger. The first
    presses in the Latin layout bring up the warning, the first right press takes it away."""
    controls = wait_for("the remaining count at 15", lambda: exercise_started(trainer, window))
    marker = wait_for("the key marker", lambda: key_marker(window))
    character = controls[CHARACTER]
    warning = controls[WARNING_DESCRIPTION]
    for typed in range(EXERCISE_LENGTH):
        remaining = EXERCISE_LENGTH - typed
        shown = character.get_name()
        check(shown in FINGERS, f"{shown!r} shown at the course's first level")
        wait_for(f"the key marker described as {FINGERS[shown]!r} for {shown!r}",
                 lambda: marker.get_description() == FINGERS[shown])
        check(showing(warning) == (typed == WRONG_LAYOUT_PRESSES), f"the warning's showing after {typed} presses")
        type_text(LATIN_KEYS[shown] if typed < WRONG_LAYOUT_PRESSES else shown)
        if typed + 1 == WRONG_LAYOUT_PRESSES:
            wait_for("the warning announced", lambda: announcements(events, WARNING) == 1)
        if typed == WRONG_LAYOUT_PRESSES:
            wait_for("the warning gone after a right press", lambda: not showing(warning))
        if remaining > 1:
            wait_for(f"the remaining count at {remaining - 1} after {shown!r} was typed",
                     lambda: controls[REMAINING].get_name() == str(remaining - 1))


def read_result(trainer, events, activations_before):
    """The result box, activated so that a screen reader reads it: the mode's result, then the
    key opened."""
    box = wait_for("the result box", trainer.alert)
    wait_for("the result box activated", lambda: events.count("window:activate", Role.ALERT) > activations_before)
    texts = [node.get_name() for node in descendants(box) if node.get_role() == Role.LABEL]
    result = next((text for text in texts if text.startswith("Средняя скорость")), None)
    check(result is not None, f"the result box says {texts!r}")
    *lines, last = re.split(r"\r\n|\r|\n", result)
    check(RESULT_WITH_ERRORS.fullmatch("\n".join(lines)) is not None and last == OPENED,
          f"the result box says {result!r}")
    subprocess.run(["xdotool", "key", "Return"], check=True)
    wait_for("the start window back", lambda: trainer.window(START_TITLE))


def follow_course(events, trainer, _directory):
    window = start_exercise(trainer)
    activations = events.count("window:activate", Role.ALERT)
    type_with_hints(trainer, events, window)
    read_result(trainer, events, activations)
    print(f"course accessibility: {EXERCISE_LENGTH} keys typed with their fingers read, the layout warning "
          f"announced, {OPENED!r} read")


if __name__ == "__main__":
    sys.exit(follow("course accessibility", follow_course))
