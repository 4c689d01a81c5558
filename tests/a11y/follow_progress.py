#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the progress window as a screen reader does, through its AT-SPI tree only: the summary
labels and the table's row count over the prepared log, then again after a record appended to
the log as the trainer appends it; then the tab "Клавиши" chosen, its labels (the course's among
them), the course's button, the key table cell by cell and a key half of the map over the prepared
key log, chosen for the practice.

Usage: follow_progress.py PROGRAM_PID WORKING_DIR
"""
import sys

from atspi_reading import Atspi, Failure, check, children, descendants, find_app, showing, wait_for

Role = Atspi.Role

TITLE = "Пальцебег — прогресс"

# The prepared log: 12 records, 9 of them accepted, and one stray line. The speeds of the accepted
# ones add up to 1085 characters a minute.
BEFORE = (
    "Упражнений: 12",
    "Засчитано: 9",
    "Лучшая скорость: 150 зн/мин",
    "Последние 10: 121 зн/мин",
    "Не прочитано записей: 1",
)
# One more accepted, at 200: the last ten are (1085 + 200) / 10 = 128.5.
RECORD = (
    "15.12.2026 09:30:00\r\n"
    "Скорость печати: 0,3 символов в секунду.\r\n"
    "Набранно 15 символов. Допущенно 0 ошибок.\r\n"
    "ОЦЕНКА 10 БАЛЛОВ.\r\n"
    "\r\n"
)
AFTER = (
    "Упражнений: 13",
    "Засчитано: 10",
    "Лучшая скорость: 200 зн/мин",
    "Последние 10: 129 зн/мин",
    "Не прочитано записей: 1",
)

SUMMARY_LABELS = tuple(text.split(":")[0] + ":" for text in BEFORE)

# The prepared key log: one exercise of fifteen «ж» at 500 ms, the fifth typed as ";" (the key's
# Latin character), and one of the Russian course at its first level of fifteen «э» at 700 ms.
# Less each first press, 14 presses a key: weakness 500 × (14 + 2) / 14 000 = 0.57 s (grade 9
# under help.txt) and 0.7 s (grade 8). The course's first keys have no presses. The letter pair
# «жж» loses the two presses beside the slip: 12 presses, «ээ» 14.
KEY_LABELS = (
    "Слабые клавиши: «э» (рус.), «ж» (рус.)",
    "Медленные сочетания: «ээ» 700 мс, «жж» 500 мс",
    "Ошибки: не та раскладка 1, Shift 0, соседняя клавиша 0, другие 0",
    "Курс, русские буквы: 4 из 33, следующая «ы».",
    "Ещё не освоены: «а» (нажатий 0 из 10), «о» (нажатий 0 из 10), «в» (нажатий 0 из 10), «л» (нажатий 0 из 10).",
)
# With a course line, the column "Курс" too; neither key is open in the course, so its cells are empty.
KEY_COLUMNS = ("Клавиша", "Раскладка", "Нажатий", "Медиана, мс", "Ошибок, %", "Оценка", "Чаще всего вместо неё", "Курс")
KEY_ROWS = (
    ("«э» (рус.)", "рус.", "14", "700", "0", "8", "", ""),
    ("«ж» (рус.)", "рус.", "14", "500", "7", "9", "; (не та раскладка)", ""),
)
KEY_HALF = "«ж» (рус.)"
KEY_HALF_DESCRIPTION = "«ж» (рус.): 14 нажатий, медиана 500 мс, ошибок 7 %, оценка 9"


def window(app):
    return next((w for w in children(app) if w.get_name() == TITLE and showing(w)), None)


def labels(window):
    return tuple(node.get_name() for node in descendants(window) if node.get_role() == Role.LABEL and showing(node))


def table(window):
    return next((node for node in descendants(window) if node.get_role() == Role.TABLE), None)


def rows(node):
    return Atspi.Table.get_n_rows(node)


def named(window, role, name):
    return next((node for node in descendants(window) if node.get_role() == role and node.get_name() == name), None)


def cells(node):
    return tuple(tuple(Atspi.Table.get_accessible_at(node, row, column).get_name()
                       for column in range(Atspi.Table.get_n_columns(node)))
                 for row in range(rows(node)))


def columns(node):
    return tuple(Atspi.Table.get_column_header(node, column).get_name()
                 for column in range(Atspi.Table.get_n_columns(node)))


def read_keys(shown):
    """The tab "Клавиши" chosen as a screen reader's user chooses it, then read."""
    tab = wait_for("the tab Клавиши", lambda: named(shown, Role.PAGE_TAB, "Клавиши"))
    check(Atspi.Action.do_action(tab, 0), "the tab Клавиши cannot be chosen")
    keys = wait_for("the key table", lambda: next((node for node in descendants(shown) if node.get_role() == Role.TABLE
                                                   and node.get_name() == "Клавиши" and showing(node)), None))
    for text in KEY_LABELS:
        wait_for(f"the label {text!r}", lambda: text in labels(shown))
    check(named(shown, Role.PUSH_BUTTON, "Продолжить курс") is not None, "no button Продолжить курс")
    check(columns(keys) == KEY_COLUMNS, f"the key table's columns read {columns(keys)!r}")
    check(cells(keys) == KEY_ROWS, f"the key table reads {cells(keys)!r}")
    # A half is a check box: checked, it is chosen for the practice.
    half = named(shown, Role.CHECK_BOX, KEY_HALF)
    check(half is not None, f"no key half {KEY_HALF} on the map")
    check(half.get_description() == KEY_HALF_DESCRIPTION, f"the key half reads {half.get_description()!r}")
    check(Atspi.Action.do_action(half, 0), f"the key half {KEY_HALF} cannot be chosen")
    wait_for("the chosen key half checked", lambda: half.get_state_set().contains(Atspi.StateType.CHECKED))
    wait_for("the practice button for the chosen keys",
             lambda: named(shown, Role.PUSH_BUTTON, "Тренировать выбранные клавиши"))
    return rows(keys)


def summary(window):
    return tuple(name for name in labels(window) if name.startswith(SUMMARY_LABELS))


def read_summary(shown, wanted, when):
    """The summary labels must read exactly so, in order."""
    try:
        wait_for(f"the summary {when}", lambda: summary(shown) == wanted)
    except Failure:
        raise Failure(f"the summary {when} reads {summary(shown)!r}, not {wanted!r}") from None


def main():
    pid, directory = int(sys.argv[1]), sys.argv[2]
    try:
        app = find_app(pid)
        shown = wait_for("the progress window", lambda: window(app))
        read_summary(shown, BEFORE, "of the prepared log")
        records = wait_for("the table of records", lambda: table(shown))
        check(records.get_name() == "Упражнения", f"the table is named {records.get_name()!r}")
        check(rows(records) == 12, f"the table has {rows(records)} rows")
        charts = {node.get_name(): node.get_description() for node in descendants(shown)
                  if node.get_name() in ("График скорости", "График ошибок")}
        check(len(charts) == 2 and all(charts.values()), f"the charts read as {charts!r}")

        with open(f"{directory}/Rezyltat.txt", "ab") as log:
            log.write(RECORD.encode("windows-1251"))
        read_summary(shown, AFTER, "after a record was appended")
        wait_for("the appended record in the table", lambda: rows(records) == 13)
        key_rows = read_keys(shown)
        print(f"progress accessibility: summary and {rows(records)} rows read, the appended record seen, "
              f"the key page's labels, {key_rows} keys and a key half read, the half chosen")
        return 0
    except Failure as failure:
        print(f"progress accessibility: {failure}", file=sys.stderr)
        return 1


if __name__ == "__main__":
    sys.exit(main())
