#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Follows two exercises of the running trainer the way a screen reader does: through its AT-SPI
tree and events only. Types what the tree says is to be typed, with xdotool.

Usage: follow_exercise.py PROGRAM_PID WORKING_DIR
"""
import re
import subprocess
import sys
import time
from collections import Counter

from atspi_reading import Atspi, Failure, GLib, check, children, descendants, find_app, showing, wait_for

Role = Atspi.Role
State = Atspi.StateType

START_TITLE = "Обучающая программа"
EXERCISE_TITLE = "Пальцебег V2.2"
EXERCISE_LENGTH = 15

# Descriptions the start window's controls must carry, by their accessible names.
START_WINDOW = {
    START_TITLE: "Выбор упражнения",
    "Пальцебег": "Название программы",
    "Анимация": "Клавиша печатает название программы",
    "Подсказка": "Подсказка к выбранному режиму",
    "СТАРТ": "Начать упражнение",
    "Набор букв латинского алфавита": "Упражнение из латинских букв",
    "Набор букв русского алфавита": "Упражнение из русских букв",
}

# The mode buttons and their laid-out widths: a click anywhere in that width checks a button.
MODE_WIDTHS = {
    "Набор букв латинского алфавита": 225,
    "Набор букв русского алфавита": 225,
    "Набор специальных символов": 209,
    "Набор произвольной символьной информации": 305,
}

# The exercise window's controls, found by their descriptions, with the roles they must have.
REMAINING = "Осталось символов"
ERRORS = "Ошибок"
CHARACTER = "Символ для набора"
ELAPSED = "Время, секунд"
AVERAGE = "Среднее время на символ, секунд"
RUS = "Нужна русская раскладка"
SHIFT = "Нужно держать Shift"
KEYBOARD = "Клавиатура, на которой рамка показывает клавишу для набора"
MARKER = "Клавиша для набора"
EXERCISE_WINDOW = {
    REMAINING: Role.LABEL,
    ERRORS: Role.LABEL,
    CHARACTER: Role.TEXT,
    ELAPSED: Role.LABEL,
    AVERAGE: Role.LABEL,
    RUS: Role.NOTIFICATION,
    SHIFT: Role.NOTIFICATION,
    KEYBOARD: Role.IMAGE,
    MARKER: Role.IMAGE,
}
PICTURE_NAMES = {KEYBOARD: "Клавиатура", MARKER: "Рамка"}

# The result of a letter exercise typed without a mistake.
RESULT = re.compile("Средняя скорость на один символ: [0-9]+,[0-9] секунд\nДопущенно ошибок: 0")


class Events:
    """Records the events a screen reader would act on, by kind, source role and source name."""

    KINDS = ("object:state-changed:showing", "object:property-change:accessible-name", "window:activate")

    def __init__(self):
        self.seen = []
        self.unread = Counter()  # why the sources of some events could not be read
        self.listener = Atspi.EventListener.new(self._record)
        for kind in self.KINDS:
            self.listener.register(kind)

    def _record(self, event):
        try:
            self.seen.append((event.type, event.detail1, event.source.get_role(), event.source.get_name()))
        except GLib.Error as error:
            self.unread[(event.type, error.message.split(" '")[0])] += 1

    def count(self, kind, role, name=None, detail1=None):
        return sum(
            1
            for (k, d, r, n) in self.seen
            if k == kind and r == role and (name is None or n == name) and (detail1 is None or d == detail1)
        )

    def summary(self):
        return Counter((k, r.value_nick) for (k, _, r, _) in self.seen)


class Trainer:
    def __init__(self, pid):
        self.app = find_app(pid)

    def window(self, title):
        return next((w for w in children(self.app) if w.get_name() == title and showing(w)), None)

    def alert(self):
        return next((w for w in children(self.app) if w.get_role() == Role.ALERT and showing(w)), None)

    def by_description(self, window):
        return {node.get_description(): node for node in descendants(window) if node.get_description()}


def click(node, inset_from_right=None):
    """Clicks the control where the tree says it is on the screen: in its middle, or that many
    pixels in from its right end."""
    box = node.get_extents(Atspi.CoordType.SCREEN)
    x = box.x + (box.width // 2 if inset_from_right is None else box.width - inset_from_right)
    y = box.y + box.height // 2
    subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--file", "-"], input=text.encode(), check=True)


def check_start_window(trainer):
    window = wait_for("the start window", lambda: trainer.window(START_TITLE))
    check(window.get_description() == START_WINDOW[START_TITLE], "the start window has no description")
    named = {node.get_name(): node for node in descendants(window)}
    for name, description in START_WINDOW.items():
        if name == START_TITLE:
            continue
        check(name in named, f"no control named {name!r} in the start window")
        check(named[name].get_description() == description,
              f"{name!r} is described as {named[name].get_description()!r}")
    check_steady_name(named["СТАРТ"], "СТАРТ")
    check(named["Пальцебег"].get_role() == Role.IMAGE, "the banner is not an image")
    check(named["Анимация"].get_role() == Role.ANIMATION, "the clip is not an animation")
    return named


def check_mode_buttons(trainer):
    """Each mode button is as wide as laid out and a click 8 px inside its right end checks it."""
    named = check_start_window(trainer)
    for mode, width in MODE_WIDTHS.items():
        check(mode in named, f"no mode button named {mode!r}")
        told = named[mode].get_extents(Atspi.CoordType.WINDOW).width
        check(told == width, f"{mode!r} is {told} px wide, laid out {width}")
        click(named[mode], inset_from_right=8)
        wait_for(f"{mode!r} checked by a click near its right end",
                 lambda: named[mode].get_state_set().contains(State.CHECKED))


def check_steady_name(node, name):
    """START blinks after an exercise; over a few blinks the reader must keep hearing one name."""
    for _ in range(6):
        check(node.get_name() == name, f"{name!r} is named {node.get_name()!r} for a moment")
        time.sleep(0.1)


def check_exercise_window(controls):
    for description, role in EXERCISE_WINDOW.items():
        check(description in controls, f"nothing in the exercise window is described as {description!r}")
        check(controls[description].get_role() == role,
              f"{description!r} has the role {controls[description].get_role().value_nick}")
    for description, name in PICTURE_NAMES.items():
        check(controls[description].get_name() == name, f"{description!r} is named {controls[description].get_name()!r}")


def expected_hints(character, russian):
    """Which hint labels a character calls for in the modes typed here: letters only."""
    return {RUS: russian, SHIFT: character.isupper()}


def exercise_started(trainer, window):
    controls = trainer.by_description(window)
    return REMAINING in controls and controls[REMAINING].get_name() == "15" and controls


def type_exercise(trainer, events, mode, russian):
    named = check_start_window(trainer)
    click(named[mode])
    wait_for(f"{mode!r} checked", lambda: named[mode].get_state_set().contains(State.CHECKED))
    click(named["СТАРТ"])
    window = wait_for("the exercise window", lambda: trainer.window(EXERCISE_TITLE))
    controls = wait_for("the remaining count at 15", lambda: exercise_started(trainer, window))
    check_exercise_window(controls)
    character = controls[CHARACTER]
    shift_shown = 0
    for remaining in range(EXERCISE_LENGTH, 0, -1):
        shown = character.get_name()
        check(len(shown) == 1, f"the character display is named {shown!r}")
        check(character.get_text(0, -1) == shown, "the character display's name is not what it shows")
        check(controls[REMAINING].get_name() == str(remaining),
              f"remaining {controls[REMAINING].get_name()!r}, expected {remaining}")
        check(controls[ERRORS].get_name() == "0", f"errors {controls[ERRORS].get_name()!r} after typing right")
        hints = expected_hints(shown, russian)
        for hint, wanted in hints.items():
            wait_for(f"{hint!r} {'shown' if wanted else 'hidden'} for {shown!r}",
                     lambda: showing(controls[hint]) == wanted)
        shift_shown += hints[SHIFT]
        names_before = events.count("object:property-change:accessible-name", Role.TEXT)
        type_text(shown)
        if remaining > 1:
            wait_for(f"the remaining count at {remaining - 1} after {shown!r} was typed",
                     lambda: controls[REMAINING].get_name() == str(remaining - 1))
            # A different character comes with a name change event of the display.
            if character.get_name() != shown:
                wait_for(f"the name event after {shown!r}",
                         lambda: events.count("object:property-change:accessible-name", Role.TEXT) > names_before)
    return shift_shown


def check_result_box(trainer, events, activations_before):
    """The result box is an alert, activated so that a screen reader reads it, with the result."""
    box = wait_for("the result box", trainer.alert)
    wait_for("the result box activated", lambda: events.count("window:activate", Role.ALERT) > activations_before)
    texts = [node.get_name() for node in descendants(box) if node.get_role() == Role.LABEL]
    check(any(RESULT.fullmatch(text) for text in texts), f"the result box says {texts!r}")
    subprocess.run(["xdotool", "key", "Return"], check=True)
    wait_for("the result box closed", lambda: trainer.alert() is None)
    wait_for("the start window back", lambda: trainer.window(START_TITLE))


def check_results_log(directory, exercises):
    with open(f"{directory}/Rezyltat.txt", "rb") as log:
        data = log.read()
    check(data.count(b"\n") == data.count(b"\r\n"), "the results log has lines not ended by CR LF")
    lines = data.decode("windows-1251").split("\r\n")
    done = [line for line in lines if line.startswith("Набранно 15 символов.")]
    check(done == ["Набранно 15 символов. Допущенно 0 ошибок."] * exercises, f"the results log says {done!r}")


def announcements(events, hint):
    return events.count("object:state-changed:showing", Role.NOTIFICATION, hint, 1)


def check_announcements(events, before, hints):
    """The hints announced since `before`, against how often each should have been."""
    for hint, wanted in hints.items():
        # Announcements of the last character may still be on their way.
        wait_for(f"{wanted} {hint} announcements", lambda: announcements(events, hint) - before[hint] >= wanted)
        told = announcements(events, hint) - before[hint]
        check(told == wanted, f"{hint} announced {told} times, expected {wanted}")


def follow_exercise(trainer, events, mode, russian, rus_announcements):
    """Types one exercise; Shift is hidden and shown again for every capital, so each is announced."""
    before = {hint: announcements(events, hint) for hint in ("Rus", "Shift")}
    activations = events.count("window:activate", Role.ALERT)
    capitals = type_exercise(trainer, events, mode, russian)
    check_result_box(trainer, events, activations)
    check_announcements(events, before, {"Rus": rus_announcements, "Shift": capitals})
    return capitals


def report(events, trainer):
    """What the reader saw, for the log of a run that failed or passed."""
    for (kind, role), n in sorted(events.summary().items()):
        print(f"  {n:4} {kind} from {role}")
    for (kind, why), n in sorted(events.unread.items()):
        print(f"  {n:4} {kind} whose source could not be read: {why}")
    if trainer is None:
        return
    for window in children(trainer.app):
        states = window.get_state_set()
        print(f"  window {window.get_name()!r} ({window.get_role().value_nick}):"
              f" showing {states.contains(State.SHOWING)}, active {states.contains(State.ACTIVE)}")


def follow_two_exercises(events, trainer, directory):
    # The exercise window first appears with the layout's "Rus" showing, and loses it for a Latin
    # letter at once: that must not be announced. For Russian letters "Rus" appears once and stays.
    check_mode_buttons(trainer)
    shifts = follow_exercise(trainer, events, "Набор букв латинского алфавита", False, rus_announcements=0)
    shifts += follow_exercise(trainer, events, "Набор букв русского алфавита", True, rus_announcements=1)
    check_results_log(directory, 2)
    print(f"accessibility: two exercises followed through AT-SPI, {shifts} Shift hints announced")


def follow(name, steps):
    """Runs steps(events, trainer, directory) on the trainer of the command line's pid and folder,
    reporting what the reader saw; the exit status."""
    pid, directory = int(sys.argv[1]), sys.argv[2]
    events = Events()
    trainer = None
    try:
        trainer = Trainer(pid)
        steps(events, trainer, directory)
        return 0
    except Failure as failure:
        print(f"{name}: {failure}", file=sys.stderr)
        return 1
    finally:
        report(events, trainer)


if __name__ == "__main__":
    sys.exit(follow("accessibility", follow_two_exercises))
