#!/usr/bin/env python3
"""Writes runtime/locales/template.tsv, the blank catalogue for translators,
from the keys of runtime/locales/en.tsv (section comments kept, values left
empty). Run it after adding entries to en.tsv; a test checks both agree."""
import pathlib
import sys

HEADER = """\
# Blank catalogue for a new language: copy it to <code>.tsv (2 to 16 letters,
# digits, '_' or '-', starting with a lower-case letter, for example "de.tsv")
# and write each translation after the TAB. Lines without a translation are
# ignored, and their texts stay in French.
# - "@name" is required: the language's name as its speakers write it.
# - A key is the French text exactly as the program shows it. "{0}", "{1}"...
#   stand for pieces the program fills in (names, numbers); the translation
#   uses the same numbers, in any order, as often as needed. In keys, "{0:d}"
#   stands for a whole number, "{0:f}" for a number with decimals and "{0:c}"
#   for one character.
# - Escapes: \\n new line, \\t TAB, \\\\ backslash. Lines starting with "#" are
#   comments. The file is UTF-8.
"""


def main():
    root = pathlib.Path(__file__).resolve().parents[2]
    source = root / "runtime" / "locales" / "en.tsv"
    target = root / "runtime" / "locales" / "template.tsv"
    out = [HEADER]
    in_header = True
    for raw in source.read_bytes().decode("utf-8").split("\n"):
        line = raw.rstrip("\r")
        if in_header and line.startswith("#"):
            continue  # en.tsv's own header
        in_header = False
        if not line or line.startswith("#"):
            out.append(line + "\n" if line else "")
            continue
        if "\t" not in line:
            sys.exit(f"en.tsv: line without a TAB: {line!r}")
        out.append(line.split("\t", 1)[0] + "\t\n")
    target.write_bytes("".join(out).encode("utf-8"))


if __name__ == "__main__":
    main()
