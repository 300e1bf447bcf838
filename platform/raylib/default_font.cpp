// The built-in default font: a small bitmap font of our own design for ASCII,
// the Latin-1 letters and signs French needs, and a few others (œ, Œ, €, ’, …).
//
// Glyphs are drawn on a grid of 11 rows, drawn from one pixel above the text
// box (offsetY -1): grid rows 0..1 take the accents of capitals, rows 2..8 hold
// capitals, digits and ascenders (text box rows 1..7), lowercase letters sit
// on grid rows 4..8 under their accents on rows 2..3, and rows 9..10 take
// descenders and the cedilla. The font's base size is 10; each glyph's width is its own and
// the advance is that width (text adds the spacing). Accented letters are
// composed at start-up from a base letter and an accent mark.
#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "platform/raylib/internal.h"

namespace {

// One glyph: rows from grid row 2 down, separated by '/', '#' for ink.
struct GlyphDef {
    int codepoint;
    const char* rows;
};

const GlyphDef GLYPHS[] = {
    {' ', "...///////"},
    {'!', "#/#/#/#/#/./#"},
    {'"', "#.#/#.#"},
    {'#', "...../.#.#./#####/.#.#./#####/.#.#."},
    {'$', "..#../.####/#.#../.###./..#.#/####./..#.."},
    {'%', "##..#/##.#./...#./..#../.#.../.#.##/#..##"},
    {'&', ".##../#..#./#.#../.#.../#.#.#/#..#./.##.#"},
    {'\'', "#/#"},
    {'(', "..#/.#./#../#../#../.#./..#"},
    {')', "#../.#./..#/..#/..#/.#./#.."},
    {'*', "...../#.#.#/.###./#####/.###./#.#.#"},
    {'+', "...../..#../..#../#####/..#../..#.."},
    {',', "../../../../../.#/.#/#."},
    {'-', "..../..../..../####"},
    {'.', "././././././#"},
    {'/', "....#/....#/...#./..#../.#.../#..../#...."},
    {'0', ".###./#...#/#..##/#.#.#/##..#/#...#/.###."},
    {'1', "..#../.##../..#../..#../..#../..#../.###."},
    {'2', ".###./#...#/....#/...#./..#../.#.../#####"},
    {'3', ".###./#...#/....#/..##./....#/#...#/.###."},
    {'4', "...#./..##./.#.#./#..#./#####/...#./...#."},
    {'5', "#####/#..../####./....#/....#/#...#/.###."},
    {'6', ".###./#..../#..../####./#...#/#...#/.###."},
    {'7', "#####/....#/...#./..#../..#../..#../..#.."},
    {'8', ".###./#...#/#...#/.###./#...#/#...#/.###."},
    {'9', ".###./#...#/#...#/.####/....#/....#/.###."},
    {':', "././#/./././#"},
    {';', "../../.#/../../.#/.#/#."},
    {'<', "...#/..#./.#../#.../.#../..#./...#"},
    {'=', "..../..../####/..../####"},
    {'>', "#.../.#../..#./...#/..#./.#../#..."},
    {'?', ".###./#...#/....#/...#./..#../...../..#.."},
    {'@', ".###./#...#/#.###/#.#.#/#.###/#..../.###."},
    {'A', ".###./#...#/#...#/#####/#...#/#...#/#...#"},
    {'B', "####./#...#/#...#/####./#...#/#...#/####."},
    {'C', ".###./#...#/#..../#..../#..../#...#/.###."},
    {'D', "####./#...#/#...#/#...#/#...#/#...#/####."},
    {'E', "#####/#..../#..../####./#..../#..../#####"},
    {'F', "#####/#..../#..../####./#..../#..../#...."},
    {'G', ".###./#...#/#..../#.###/#...#/#...#/.####"},
    {'H', "#...#/#...#/#...#/#####/#...#/#...#/#...#"},
    {'I', "###/.#./.#./.#./.#./.#./###"},
    {'J', "....#/....#/....#/....#/#...#/#...#/.###."},
    {'K', "#...#/#..#./#.#../##.../#.#../#..#./#...#"},
    {'L', "#..../#..../#..../#..../#..../#..../#####"},
    {'M', "#...#/##.##/#.#.#/#.#.#/#...#/#...#/#...#"},
    {'N', "#...#/##..#/#.#.#/#.#.#/#..##/#...#/#...#"},
    {'O', ".###./#...#/#...#/#...#/#...#/#...#/.###."},
    {'P', "####./#...#/#...#/####./#..../#..../#...."},
    {'Q', ".###./#...#/#...#/#...#/#.#.#/#..#./.##.#"},
    {'R', "####./#...#/#...#/####./#.#../#..#./#...#"},
    {'S', ".###./#...#/#..../.###./....#/#...#/.###."},
    {'T', "#####/..#../..#../..#../..#../..#../..#.."},
    {'U', "#...#/#...#/#...#/#...#/#...#/#...#/.###."},
    {'V', "#...#/#...#/#...#/#...#/.#.#./.#.#./..#.."},
    {'W', "#...#/#...#/#...#/#.#.#/#.#.#/##.##/#...#"},
    {'X', "#...#/#...#/.#.#./..#../.#.#./#...#/#...#"},
    {'Y', "#...#/#...#/.#.#./..#../..#../..#../..#.."},
    {'Z', "#####/....#/...#./..#../.#.../#..../#####"},
    {'[', "###/#../#../#../#../#../###"},
    {'\\', "#..../#..../.#.../..#../...#./....#/....#"},
    {']', "###/..#/..#/..#/..#/..#/###"},
    {'^', "..#../.#.#./#...#"},
    {'_', "...../...../...../...../...../...../...../#####"},
    {'`', "#./.#"},
    {'a', "...../...../.###./....#/.####/#...#/.####"},
    {'b', "#..../#..../####./#...#/#...#/#...#/####."},
    {'c', "..../..../.###/#.../#.../#.../.###"},
    {'d', "....#/....#/.####/#...#/#...#/#...#/.####"},
    {'e', "...../...../.###./#...#/#####/#..../.###."},
    {'f', "..##/.#../###./.#../.#../.#../.#.."},
    {'g', "...../...../.####/#...#/#...#/#...#/.####/....#/.###."},
    {'h', "#..../#..../####./#...#/#...#/#...#/#...#"},
    {'i', "#/./#/#/#/#/#"},
    {'j', "..#/.../..#/..#/..#/..#/..#/#.#/.#."},
    {'k', "#.../#.../#..#/#.#./##../#.#./#..#"},
    {'l', "#./#./#./#./#./#./.#"},
    {'m', "...../...../##.#./#.#.#/#.#.#/#.#.#/#.#.#"},
    {'n', "..../..../###./#..#/#..#/#..#/#..#"},
    {'o', "...../...../.###./#...#/#...#/#...#/.###."},
    {'p', "...../...../####./#...#/#...#/#...#/####./#..../#...."},
    {'q', "...../...../.####/#...#/#...#/#...#/.####/....#/....#"},
    {'r', "..../..../#.##/##../#.../#.../#..."},
    {'s', "..../..../.###/#.../.##./...#/###."},
    {'t', ".#../.#../###./.#../.#../.#../..##"},
    {'u', "..../..../#..#/#..#/#..#/#..#/.###"},
    {'v', "...../...../#...#/#...#/#...#/.#.#./..#.."},
    {'w', "...../...../#...#/#...#/#.#.#/#.#.#/.#.#."},
    {'x', "...../...../#...#/.#.#./..#../.#.#./#...#"},
    {'y', "..../..../#..#/#..#/#..#/#..#/.###/...#/.##."},
    {'z', "..../..../####/...#/.##./#.../####"},
    {'{', "..#/.#./.#./#../.#./.#./..#"},
    {'|', "#/#/#/#/#/#/#"},
    {'}', "#../.#./.#./..#/.#./.#./#.."},
    {'~', "...../...../.#.../#.#.#/...#."},
    {0xA0, "...///////"},                                              // no-break space
    {0xA1, "./././#/./#/#/#/#"},                                       // inverted exclamation
    {0xA2, "..#../..#../.###./#.#../#.#../.###./..#.."},               // cent
    {0xA3, "..##./.#..#/.#.../###../.#.../.#..#/#####"},               // pound
    {0xA7, ".###/#.../.##./#..#/.##./...#/###."},                      // section
    {0xA8, "#.#"},                                                     // diaeresis
    {0xA9, ".###./#...#/#.#.#/##..#/#.#.#/#...#/.###."},               // copyright
    {0xAA, ".##/..#/.##/#.#/.##"},                                     // feminine ordinal
    {0xAB, "...../...../..#.#/.#.#./#.#../.#.#./..#.#"},               // left guillemet
    {0xAD, "..../..../..../####"},                                     // soft hyphen
    {0xAE, ".###./#...#/##..#/#.#.#/##..#/#.#.#/.###."},               // registered
    {0xB0, ".#./#.#/.#."},                                             // degree
    {0xB1, "..#../..#../#####/..#../..#../...../#####"},               // plus-minus
    {0xB2, "##./..#/.#./###"},                                         // superscript two
    {0xB3, "##./..#/.#./..#/##."},                                     // superscript three
    {0xB4, ".#/#."},                                                   // acute
    {0xB5, "...../...../#...#/#...#/#...#/##..#/#.##./#..../#...."},   // micro
    {0xB7, "./././#"},                                                 // middle dot
    {0xB9, ".#/##/.#/.#/.#"},                                          // superscript one
    {0xBA, ".#./#.#/#.#/.#."},                                         // masculine ordinal
    {0xBB, "...../...../#.#../.#.#./..#.#/.#.#./#.#.."},               // right guillemet
    {0xBF, "..#../...../..#../.#.../#..../#...#/.###."},               // inverted question
    {0xC6, ".####/#.#../#.#../####./#.#../#.#../#.###"},               // AE
    {0xD0, "####./.#..#/.#..#/###.#/.#..#/.#..#/####."},               // Eth
    {0xD7, "...../...../#...#/.#.#./..#../.#.#./#...#"},               // multiplication
    {0xD8, ".###./#..##/#.#.#/#.#.#/#.#.#/##..#/.###."},               // O stroke
    {0xDE, "#..../####./#...#/#...#/####./#..../#...."},               // Thorn
    {0xDF, ".##../#..#./#..#./#.#../#..#./#..#./#.##."},               // sharp s
    {0xE6, "...../...../##.#./..#.#/.####/#.#../.#.##"},               // ae
    {0xF0, "#.#../.#.../#.#../.###./#...#/#...#/.###."},               // eth
    {0xF7, "...../..#../...../#####/...../..#.."},                     // division
    {0xF8, "...../...../.###./#..##/#.#.#/##..#/.###."},               // o stroke
    {0xFE, "...../#..../####./#...#/#...#/#...#/####./#..../#...."},   // thorn
    {0x152, ".####/#.#../#.#../#.###/#.#../#.#../.####"},              // OE
    {0x153, "...../...../.#.#./#.#.#/#.###/#.#../.#.##"},              // oe
    {0x2019, ".#/.#/#."},                                              // right single quote
    {0x2018, ".#/#./#."},                                              // left single quote
    {0x201C, ".#.#/#.#./#.#."},                                        // left double quote
    {0x201D, ".#.#/.#.#/#.#."},                                        // right double quote
    {0x2013, "..../..../..../####"},                                   // en dash
    {0x2014, "...../...../...../#####"},                               // em dash
    {0x2026, "...../...../...../...../...../...../#.#.#"},             // ellipsis
    {0x20AC, "..###/.#.../####./.#.../####./.#.../..###"},             // euro
};

enum Accent { GRAVE, ACUTE, CIRCUMFLEX, TILDE, DIAERESIS, RING, CEDILLA };

// Two rows each, drawn above the letter (cedilla: below it).
const char* const ACCENT_ROWS[][2] = {
    {"#..", ".#."},  // GRAVE
    {"..#", ".#."},  // ACUTE
    {".#.", "#.#"},  // CIRCUMFLEX
    {".#.#", "#.#."}, // TILDE
    {"...", "#.#"},  // DIAERESIS
    {"###", "#.#"},  // RING
    {".#.", "##."},  // CEDILLA
};

struct Composed {
    int codepoint;
    char base;   // 'i' means the dotless i
    Accent accent;
};

const Composed COMPOSED[] = {
    {0xC0, 'A', GRAVE}, {0xC1, 'A', ACUTE}, {0xC2, 'A', CIRCUMFLEX}, {0xC3, 'A', TILDE},
    {0xC4, 'A', DIAERESIS}, {0xC5, 'A', RING}, {0xC7, 'C', CEDILLA}, {0xC8, 'E', GRAVE},
    {0xC9, 'E', ACUTE}, {0xCA, 'E', CIRCUMFLEX}, {0xCB, 'E', DIAERESIS}, {0xCC, 'I', GRAVE},
    {0xCD, 'I', ACUTE}, {0xCE, 'I', CIRCUMFLEX}, {0xCF, 'I', DIAERESIS}, {0xD1, 'N', TILDE},
    {0xD2, 'O', GRAVE}, {0xD3, 'O', ACUTE}, {0xD4, 'O', CIRCUMFLEX}, {0xD5, 'O', TILDE},
    {0xD6, 'O', DIAERESIS}, {0xD9, 'U', GRAVE}, {0xDA, 'U', ACUTE}, {0xDB, 'U', CIRCUMFLEX},
    {0xDC, 'U', DIAERESIS}, {0xDD, 'Y', ACUTE}, {0xE0, 'a', GRAVE}, {0xE1, 'a', ACUTE},
    {0xE2, 'a', CIRCUMFLEX}, {0xE3, 'a', TILDE}, {0xE4, 'a', DIAERESIS}, {0xE5, 'a', RING},
    {0xE7, 'c', CEDILLA}, {0xE8, 'e', GRAVE}, {0xE9, 'e', ACUTE}, {0xEA, 'e', CIRCUMFLEX},
    {0xEB, 'e', DIAERESIS}, {0xEC, 'i', GRAVE}, {0xED, 'i', ACUTE}, {0xEE, 'i', CIRCUMFLEX},
    {0xEF, 'i', DIAERESIS}, {0xF1, 'n', TILDE}, {0xF2, 'o', GRAVE}, {0xF3, 'o', ACUTE},
    {0xF4, 'o', CIRCUMFLEX}, {0xF5, 'o', TILDE}, {0xF6, 'o', DIAERESIS}, {0xF9, 'u', GRAVE},
    {0xFA, 'u', ACUTE}, {0xFB, 'u', CIRCUMFLEX}, {0xFC, 'u', DIAERESIS}, {0xFD, 'y', ACUTE},
    {0xFF, 'y', DIAERESIS}, {0x178, 'Y', DIAERESIS},
};

constexpr int GRID_ROWS = 11;  // grid row 0 is one pixel above the text box
constexpr int FIRST_ROW = 2;   // grid row of a glyph's first written row

// A glyph as an ink grid of GRID_ROWS rows.
struct Bitmap {
    int width = 0;
    std::vector<unsigned char> ink;  // width * GRID_ROWS
    unsigned char& at(int x, int row) { return ink[(size_t)row * width + x]; }
};

Bitmap parse(const char* rows) {
    Bitmap b;
    const char* slash = std::strchr(rows, '/');
    b.width = (int)(slash ? slash - rows : std::strlen(rows));
    b.ink.assign((size_t)b.width * GRID_ROWS, 0);
    int row = FIRST_ROW, x = 0;
    for (const char* p = rows; *p; ++p) {
        if (*p == '/') {
            ++row;
            x = 0;
            continue;
        }
        if (row < GRID_ROWS && x < b.width && *p == '#') b.at(x, row) = 1;
        ++x;
    }
    return b;
}

const char* findRows(int codepoint) {
    for (const GlyphDef& g : GLYPHS)
        if (g.codepoint == codepoint) return g.rows;
    return nullptr;
}

Bitmap compose(const Composed& c) {
    Bitmap base = c.base == 'i' ? parse("././#/#/#/#/#") : parse(findRows(c.base));
    const char* const* acc = ACCENT_ROWS[c.accent];
    int aw = (int)std::strlen(acc[0]);
    Bitmap out;
    out.width = std::max(base.width, aw);
    out.ink.assign((size_t)out.width * GRID_ROWS, 0);
    int bx = (out.width - base.width) / 2;
    for (int r = 0; r < GRID_ROWS; ++r)
        for (int x = 0; x < base.width; ++x) out.at(bx + x, r) = base.at(x, r);
    bool capital = c.base >= 'A' && c.base <= 'Z';
    // Accents of capitals on grid rows 0..1, of lowercase letters on rows
    // 2..3; the cedilla on rows 9..10.
    int top = c.accent == CEDILLA ? 9 : capital ? 0 : 2;
    int ax = (out.width - aw) / 2;
    for (int r = 0; r < 2; ++r) {
        int row = top + r;
        if (row < 0 || row >= GRID_ROWS) continue;
        for (int x = 0; x < aw; ++x)
            if (acc[r][x] == '#') out.at(ax + x, row) = 1;
    }
    return out;
}

} // namespace

namespace rlx {

// Fills the glyph list of the default font: every code point with its bitmap.
void defaultFontGlyphs(std::vector<int>& codepoints, std::vector<std::vector<unsigned char>>& inks,
                       std::vector<int>& widths) {
    auto add = [&](int cp, const Bitmap& b) {
        codepoints.push_back(cp);
        inks.push_back(b.ink);
        widths.push_back(b.width);
    };
    for (const GlyphDef& g : GLYPHS) add(g.codepoint, parse(g.rows));
    for (const Composed& c : COMPOSED) add(c.codepoint, compose(c));
}

int defaultFontGridRows() { return GRID_ROWS; }

} // namespace rlx
