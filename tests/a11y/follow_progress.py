#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the progress window as a screen reader does, through its AT-SPI tree only: the summary
labels and the table's row count over the prepared log, then again after a record appended to
the log as the trainer appends it.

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


def window(app):
    return next((w for w in children(app) if w.get_name() == TITLE and showing(w)), None)


def labels(window):
    return tuple(node.get_name() for node in descendants(window) if node.get_role() == Role.LABEL and showing(node))


def table(window):
    return next((node for node in descendants(window) if node.get_role() == Role.TABLE), None)


def rows(node):
    return Atspi.Table.get_n_rows(node)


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
        print(f"progress accessibility: summary and {rows(records)} rows read, the appended record seen")
        return 0
    except Failure as failure:
        print(f"progress accessibility: {failure}", file=sys.stderr)
        return 1


if __name__ == "__main__":
    sys.exit(main())
