// The characters above Latin-1 that the interface font loads whatever the
// language: those of the world's data tables (names of players, towns and
// grounds, anthem titles) and of the shipped catalogues. Compiled in by
// tools/datagen/glyphs.py, ascending.
#pragma once

extern const int FONT_EXTRA_CODEPOINTS[];
extern const int NUM_FONT_EXTRA_CODEPOINTS;
