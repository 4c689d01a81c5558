#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes russian.txt and english.txt beside this file from what Debian's packages ship.

Russian: every Cyrillic word form in the texts of the packages named on the command line is
counted as written, lower-cased, with ё restored where the ё dictionary's safe list says so;
only forms the Russian hunspell dictionary accepts and no offensive one are kept, most frequent
first. English: SCOWL's levels 10 and 20, words of the letters a-z only, level 10 first.
The texts are read and counted, never copied: only the word forms and their ranks are written.

Both lists hold one word a line, "RANK<TAB>WORD"; words that tie share a rank, which is one
more than the number of words before them.
"""

import argparse
import collections
import gzip
import html
import pathlib
import re
import struct
import subprocess
import sys

HERE = pathlib.Path(__file__).resolve().parent
# Words joined by hyphens ("кто-то", "давай-ка") are one word of their own, not counted as parts.
RUSSIAN_WORD = re.compile(r"[а-яёА-ЯЁ]+(?:-[а-яёА-ЯЁ]+)*")
ENGLISH_WORD = re.compile(r"[a-z]+")
MIN_RUSSIAN = 20000
MIN_SEEN = 2  # a form seen once may be a slip that the dictionary happens to accept


# --- Offensive fragments -------------------------------------------------------------------

def offensive_pattern(path):
    """One regular expression for the fragments of offensive.txt: a fragment matches anywhere
    in a word, unless "^" ties it to the word's start or "$" to its end."""
    parts = []
    for line in path.read_text(encoding="utf-8").splitlines():
        start, end = line.startswith("^"), line.endswith("$")
        core = re.escape(line.strip("^$"))
        parts.append(("^" if start else "") + core + ("$" if end else ""))
    return re.compile("|".join(parts))


# --- Texts ---------------------------------------------------------------------------------

def translations(data):
    """The translated strings of a gettext .mo file, plural forms and all."""
    order = "<" if data[:4] == b"\xde\x12\x04\x95" else ">"
    count, _, table = struct.unpack(order + "3I", data[8:20])
    for i in range(count):
        length, offset = struct.unpack(order + "2I", data[table + 8 * i:table + 8 * i + 8])
        yield data[offset:offset + length].decode("utf-8", "replace").replace("\0", " ")


def text_of(path):
    """The readable text of one unpacked file, or None for files that hold no Russian text."""
    if path.is_symlink() or not path.is_file():
        return None
    name, where = path.name, path.as_posix()
    if name.startswith(("changelog", "copyright")):
        return None
    if "/usr/share/man/" in where and name.endswith(".gz"):
        # Roff requests and escapes are Latin; the Cyrillic words between them are the text.
        return gzip.decompress(path.read_bytes()).decode("utf-8", "replace")
    if name.endswith(".mo") and "/ru/" in where:
        return "\n".join(translations(path.read_bytes()))
    if name.endswith((".html", ".htm")):
        page = path.read_text(encoding="utf-8", errors="replace")
        page = re.sub(r"(?is)<(script|style)\b.*?</\1>", " ", page)
        return html.unescape(re.sub(r"<[^>]*>", " ", page))
    if "/games/fortunes/" in where and not name.endswith(".dat"):
        # A saying's source ("-- русская пословица") is not part of its text.
        text = path.read_text(encoding="utf-8", errors="replace")
        return re.sub(r"(?m)^\s+--.*$", " ", text)
    return None


def count_forms(folders):
    """Word forms as written (case kept, for the ё dictionary) in the files under the folders,
    and how often each occurs."""
    counts = collections.Counter()
    for folder in folders:
        words = 0
        for path in sorted(folder.rglob("*")):
            text = text_of(path)
            if text is not None:
                found = [w for w in RUSSIAN_WORD.findall(text) if "-" not in w]
                counts.update(found)
                words += len(found)
        print(f"{folder.name}: {words} Russian words", file=sys.stderr)
    return counts


# --- ё -------------------------------------------------------------------------------------

def yo_dictionary(path):
    """The spelling with ё of each word of the dictionary, keyed by its spelling with е, read as
    eyo-kernel reads it: "stem(end|end)" gives one word per ending, "_" marks a word that takes
    ё only when written in small letters, "#" starts a comment."""
    def e(word):
        return word.replace("ё", "е").replace("Ё", "Е")

    spellings = {}
    for line in path.read_text(encoding="utf-8").splitlines():
        entry = line.split("#")[0].strip()
        if not entry:
            continue
        parts = re.split(r"[(|)]", entry)
        words = [parts[0] + end for end in parts[1:-1]] if "(" in entry else [entry]
        for word in words:
            small_only = word.startswith("_")
            word = word.lstrip("_")
            spellings[e(word)] = word
            if word[0].islower() and not small_only:
                spellings[e(word).capitalize()] = word.capitalize()
    return spellings


def restore_yo(form, spellings):
    """The form as eyo-kernel restores it; a word in capitals is looked up in small letters."""
    if form.isupper() and len(form) > 1:
        form = form.lower()
    return spellings.get(form, form).lower()


# --- Lists ---------------------------------------------------------------------------------

def ranked(words_by_weight):
    """(rank, word) in order of weight, heaviest first; equal weights share a rank."""
    order = sorted(words_by_weight.items(), key=lambda item: (-item[1], item[0]))
    lines, rank, previous = [], 0, None
    for position, (word, weight) in enumerate(order, start=1):
        if weight != previous:
            rank, previous = position, weight
        lines.append((rank, word))
    return lines


def write_list(path, lines):
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        for rank, word in lines:
            out.write(f"{rank}\t{word}\n")


def hunspell_rejects(words, dictionary):
    run = subprocess.run(["hunspell", "-d", dictionary, "-l"], input="\n".join(words) + "\n",
                         check=True, capture_output=True, text=True)
    return set(run.stdout.split())


def russian_list(groups, yo_safe, offensive):
    """Each group of texts weighs the same: a form's weight is the sum of its shares of the
    words of each group."""
    spellings = yo_dictionary(yo_safe)
    weights, seen = collections.Counter(), collections.Counter()
    for folders in groups:
        counts = collections.Counter()
        for form, count in count_forms(folders).items():
            counts[restore_yo(form, spellings)] += count
        seen.update(counts)
        total = sum(counts.values())
        for form, count in counts.items():
            weights[form] += count / total
    rejected = hunspell_rejects(sorted(weights), "ru_RU")
    accepted = [w for w in weights if w not in rejected]
    kept = {w: weights[w] for w in accepted if seen[w] >= MIN_SEEN and not offensive.search(w)}
    print(f"Russian: {len(weights)} forms counted, {len(accepted)} accepted by hunspell, "
          f"{len(kept)} seen at least {MIN_SEEN} times and kept", file=sys.stderr)
    if len(kept) < MIN_RUSSIAN:
        sys.exit(f"only {len(kept)} Russian forms, fewer than {MIN_RUSSIAN}")
    return ranked(kept)


def english_list(scowl, offensive):
    levels = {}
    for level in (20, 10):  # level 10 last, so a word in both keeps the commoner level
        for spelling in ("english", "american"):
            for word in (scowl / f"{spelling}-words.{level}").read_text(encoding="utf-8").split():
                if ENGLISH_WORD.fullmatch(word) and not offensive.search(word):
                    levels[word] = -level
    return ranked(levels)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--yo-safe", type=pathlib.Path, required=True,
                        help="eyo-kernel's dictionary/safe.txt")
    parser.add_argument("--scowl", type=pathlib.Path, required=True,
                        help="the folder of SCOWL's lists, usr/share/dict/scowl")
    parser.add_argument("--texts", action="append", required=True,
                        help="a group of unpacked packages' folders, separated by commas")
    args = parser.parse_args()

    offensive = offensive_pattern(HERE / "offensive.txt")
    groups = [[pathlib.Path(f) for f in group.split(",")] for group in args.texts]
    write_list(HERE / "russian.txt", russian_list(groups, args.yo_safe, offensive))
    write_list(HERE / "english.txt", english_list(args.scowl, offensive))


if __name__ == "__main__":
    main()
