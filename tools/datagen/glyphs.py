"""FONT_EXTRA_CODEPOINTS: every character above U+00FF that the data tables under data/
and the shipped language catalogues (runtime/locales/*.tsv, keys and translations)
hold, in ascending order. The interface font loads them beside printable ASCII and
Latin-1, so that a name, an anthem's title or a French text drawn with one of them
(Czech, Polish, Turkish, Romanian letters, the French ligatures) shows its letter.
"""

import glob
import os

from _tsv import args, write_source

data_dir, out = args()
root = os.path.dirname(os.path.abspath(data_dir))
files = sorted(glob.glob(os.path.join(data_dir, "**", "*.tsv"), recursive=True))
files += sorted(glob.glob(os.path.join(root, "runtime", "locales", "*.tsv")))
codepoints = set()
for path in files:
    with open(path, encoding="utf-8") as f:
        codepoints.update(ord(ch) for ch in f.read() if ord(ch) > 0xFF)

body = "const int FONT_EXTRA_CODEPOINTS[] = {\n"
body += "".join(f"    0x{cp:04X},  // {chr(cp)}\n" for cp in sorted(codepoints))
body += f"}};\nconst int NUM_FONT_EXTRA_CODEPOINTS = {len(codepoints)};\n"
write_source(out, body, ["render/font_codepoints.h"])
