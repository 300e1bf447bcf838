"""The check every generator runs on the names of grounds (stadiums and final venues).

No ground in the game is named after a person: a stadium that bears someone's name is
given by its place or a neutral name of the ground. person_names.txt, beside the
generators, lists names of people (footballers, coaches, founders, presidents, heads of
state, royals, local figures) that stadiums have carried; a ground whose words contain
one of them, in order, stops the build. Words are compared without case or accents.
"""

import os
import re
import sys
import unicodedata

PERSON_NAMES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "person_names.txt")


def words(text):
    """The words of a text, lower case and without accents; any other character
    (space, hyphen, apostrophe, dot) separates words."""
    folded = unicodedata.normalize("NFKD", text.casefold())
    folded = "".join(ch for ch in folded if not unicodedata.combining(ch))
    return tuple(w for w in re.split(r"[^0-9a-zß-ÿ\u0100-\u024f]+", folded) if w)


def load_person_names(path=PERSON_NAMES):
    names = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if line and not line.startswith("#"):
                names.append((line, words(line)))
    return names


_NAMES = None


def person_in(text, names=None):
    """The listed person whose name the text holds, or None."""
    global _NAMES
    if names is None:
        if _NAMES is None:
            _NAMES = load_person_names()
        names = _NAMES
    have = words(text)
    for name, seq in names:
        n = len(seq)
        if n and any(have[i:i + n] == seq for i in range(len(have) - n + 1)):
            return name
    return None


def check_ground(text, where):
    """Stops the build when a ground's name names a person."""
    person = person_in(text)
    if person:
        sys.exit(f"{where}: the ground {text!r} is named after a person ({person}); "
                 f"give it by its place or a neutral name of the ground")
