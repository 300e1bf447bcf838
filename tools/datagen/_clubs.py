"""Shared readers and checks of the club tables (leagues, pools, foreign leagues).

Every check stops the build with a message naming the file and the row, so that a
hand edit that breaks a table never reaches the program.
"""

import os
import sys

from _grounds import check_ground
from _tsv import read_tsv

# Letters the game's text sanitizer folds to ASCII; any other character above
# U+00FF (except the two ligatures) would be drawn as '?'.
_FOLDED = set(
    "şśšșŞŚŠȘıīİğĞęěēəĘąăāĄĂńňŃłľĺŁźżžŻŽćčĆČđďĐřŕŘůűūţțťőŐ\u2019\u2018\u2013Œœ")


def fail(msg):
    sys.exit(msg)


def check_text(text, where, allow_empty=False):
    if not text and not allow_empty:
        fail(f"{where}: empty text")
    for ch in text:
        if ch in "\t\n|;":
            fail(f"{where}: {text!r} holds a separator character")
        if ord(ch) > 0xFF and ch not in _FOLDED:
            fail(f"{where}: {text!r} holds {ch!r}, which the game cannot draw")
        if ord(ch) < 0x20:
            fail(f"{where}: {text!r} holds a control character")


def sanitize(text):
    """The game's sanitizer on text that passed check_text: fold, '_' to space."""
    table = {}
    for letters, to in (("şśšș", "s"), ("ŞŚŠȘ", "S"), ("ıī", "i"), ("İ", "I"), ("ğ", "g"),
                        ("Ğ", "G"), ("ęěēə", "e"), ("Ę", "E"), ("ąăā", "a"), ("ĄĂ", "A"),
                        ("ńň", "n"), ("Ń", "N"), ("łľĺ", "l"), ("Ł", "L"), ("źżž", "z"),
                        ("ŻŽ", "Z"), ("ćč", "c"), ("ĆČ", "C"), ("đď", "d"), ("Đ", "D"),
                        ("řŕ", "r"), ("Ř", "R"), ("ůűū", "u"), ("ţțť", "t"), ("ő", "o"),
                        ("Ő", "O"), ("\u2019\u2018", "'"), ("\u2013", "-")):
        for ch in letters:
            table[ch] = to
    table["Œ"] = "OE"
    table["œ"] = "oe"
    table["_"] = " "
    return "".join(table.get(ch, ch) for ch in text)


def colour(text, where):
    if len(text) != 6 or any(c not in "0123456789ABCDEFabcdef" for c in text):
        fail(f"{where}: colour {text!r} is not RRGGBB")
    return int(text, 16)


def integer(text, lo, hi, where):
    try:
        value = int(text)
    except ValueError:
        fail(f"{where}: {text!r} is not a number")
    if not lo <= value <= hi:
        fail(f"{where}: {value} outside {lo}..{hi}")
    return value


def nation_codes(data_dir):
    return {r["code"] for r in read_tsv(os.path.join(data_dir, "world", "nations.tsv"))}


def read_leagues(data_dir):
    return read_tsv(os.path.join(data_dir, "world", "leagues.tsv"))


def club_row(r, where, nations, nation=None):
    """A checked club definition from a row of league_clubs.tsv or pool_clubs.tsv."""
    check_text(r["name"], where)
    check_text(r["code"], where)
    check_text(r["stadium"], where, allow_empty=True)
    check_ground(r["stadium"], where)
    nat = nation if nation is not None else r["nation"]
    if nat not in nations:
        fail(f"{where}: nation {nat!r} is not in nations.tsv")
    key = r["dbkey"]
    if key == "=":
        key = r["name"]
    return {
        "name": r["name"],
        "code": r["code"],
        "rating": integer(r["rating"], 1, 99, where),
        "c1": colour(r["shirt"], where),
        "c2": colour(r["second"], where),
        "c3": colour(r["shorts"], where),
        "pattern": integer(r["pattern"], 0, 13, where),
        "nation": nat,
        "stadium": r["stadium"],
        "dbkey": key,
    }


def read_league_clubs(data_dir, leagues, nations):
    """{league key: [club]} in file order, checked against the leagues' counts."""
    path = os.path.join(data_dir, "world", "league_clubs.tsv")
    by_key = {l["key"]: [] for l in leagues}
    for i, r in enumerate(read_tsv(path)):
        if r["league"] not in by_key:
            fail(f"{path} row {i + 1}: unknown league {r['league']!r}")
        league = next(l for l in leagues if l["key"] == r["league"])
        by_key[r["league"]].append(club_row(r, f"{path} row {i + 1}", nations, league["nation"]))
    for l in leagues:
        if len(by_key[l["key"]]) != int(l["count"]):
            fail(f"{path}: league {l['key']} has {len(by_key[l['key']])} clubs, leagues.tsv says {l['count']}")
    return by_key


def read_pools(data_dir, nations):
    """(euro clubs, world clubs) in file order."""
    path = os.path.join(data_dir, "world", "pool_clubs.tsv")
    pools = {"EURO": [], "WORLD": []}
    for i, r in enumerate(read_tsv(path)):
        if r["pool"] not in pools:
            fail(f"{path} row {i + 1}: unknown pool {r['pool']!r}")
        pools[r["pool"]].append(club_row(r, f"{path} row {i + 1}", nations))
    return pools["EURO"], pools["WORLD"]
