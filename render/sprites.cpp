// Procedural player sprites: every footballer of the program as a small pixel
// figure drawn from the character maps of sprite_maps.cpp.
//
// Goals: one function draws any direction, run frame and pose with an outline,
// edge shading and highlights; the map is edited in a fixed-size local copy so
// that nothing is allocated per figure; cell colours come from pixelColor,
// which the match view uses too.
#include <cstring>
#include <iterator>

#include "render/layout_record.h"
#include "render/render_internal.h"

// Turns the character maps into coloured rectangles. drawPlayerSprite normalises direction and
// pose, then sends poses 1 to 3 to the lying figure and the rest to the upright one, which copies
// a map into a SpriteWork, edits head, hair, gloves and special pose in that order, and paints
// first the outline and then the shaded cells. Every cell colour starts in pixelColor. The g_
// variables are inputs shared by all figures: pose and hair settings must be in place before the
// call, while g_bootCol is rewritten for each figure before its cells are coloured.
const uint32_t SKIN[NUM_SKINS] = {0xF2C9A0, 0xD9A066, 0xA86B3C, 0x6B4226, 0xFFE0C8, 0x8A5A34};
const char* const SKIN_NAMES[NUM_SKINS] = {"claire", "mate", "hâlée", "foncée", "très claire", "brune"};
const uint32_t HAIR[NUM_HAIRS] = {0x1A1A1A, 0x5A3A1A, 0xE8C35A, 0xB5502A, 0x3B2A1A, 0x9A9A9A, 0xEDEDED};
const char* const HAIR_NAMES[NUM_HAIRS] = {"noirs", "châtains", "blonds", "roux", "bruns", "gris", "blancs"};
// The first two entries are equal, so two indices lead to the same boots.
const uint32_t BOOT[NUM_BOOTS] = {0x111111, 0x111111, 0xF2F2F2, 0xE8B830, 0xD83A2A};
// Names and colours are matched by index, so an entry added to one table needs its partner in the
// other.
static_assert(std::size(SKIN_NAMES) == std::size(SKIN) && std::size(HAIR_NAMES) == std::size(HAIR));

// Read by drawUprightSprite alone; 0 means no special pose. It stays in force for later figures
// until it is reset, as drawPosedSprite does.
int g_sprPose = 0;
// A negative value lets drawUprightSprite work out the style itself; 0 or more forces that style,
// and numbers without a case in applyHairStyle leave the map's hair as it is.
int g_sprHairStyle = -1;
bool g_sprLongHair = false;
// Carries the boot colour to pixelColor, which has no parameter for it.
int g_bootCol = 0;

// Any integer is accepted: wrapIndex turns -1 into the last colour.
uint32_t skinColorOf(int i) { return SKIN[wrapIndex(i, NUM_SKINS)]; }
uint32_t hairColorOf(int i) { return HAIR[wrapIndex(i, NUM_HAIRS)]; }

uint32_t contrastTrim(uint32_t shirt) {
    float r = (float)((shirt >> 16) & 0xFF), g = (float)((shirt >> 8) & 0xFF), b = (float)(shirt & 0xFF);
    // The weights add up to 1, so the result runs from 0 to 1. A white shirt gives 1 and gets the
    // dark trim; pure red gives 0.3 and gets the light one.
    float luminance = (0.3f * r + 0.59f * g + 0.11f * b) / 255.0f;
    return luminance > 0.55f ? 0x202020u : 0xF2F2F2u;
}

// Multiplies red, green and blue by k and truncates (k at most 1 here).
static Color darker(Color c, float k) {
    return Color{(unsigned char)(c.r * k), (unsigned char)(c.g * k), (unsigned char)(c.b * k), c.a};
}

// Whether the shirt pattern gives the stored cell (x, y) the second colour.
static bool patternCell(int pattern, int x, int y) {
    // Coordinates are those of the stored map, so a mirrored figure has its pattern mirrored too.
    // The shirt of an upright figure mostly lies in rows 4 to 7, where y % 4 runs from 0 to 3.
    switch (pattern) {
    case 1: return x % 2 == 0;
    case 2: return y % 2 == 1;
    case 3: return x >= 4;
    case 4: return (x + y) % 5 <= 1;
    case 5: return (x + y) % 2 == 1;
    case 6: return x < 2 || x > 4;
    case 7: return x % 3 == 1;
    // The two halves swap every two rows: columns 4 to 6 in rows 4 and 5, columns 0 to 3 in rows 6
    // and 7.
    case 8: return (x >= 4) == (y % 4 < 2);
    case 9: return y % 4 == 2;
    case 10: return y % 4 == 0;
    // The distance from column 3 must equal y % 4: column 3 in row 4, columns 2 and 4 in row 5,
    // and so on to 0 and 6 in row 7, a chevron with its point at the top.
    case 11: return y % 4 == (x > 3 ? x - 3 : 3 - x);
    case 12: return x == 3 || y % 4 == 2;
    // A diagonal edge: columns 1 to 6 in row 4, 3 to 6 in row 5, 5 and 6 in row 6, none in row 7.
    case 13: return x > 2 * (y % 4);
    // Pattern 0 and unknown numbers give a plain shirt.
    default: return false;
    }
}

// Collar, number and trim colour of a field player's kit.
static uint32_t trimOf(const Kit& kit) {
    // A second colour equal to the shirt would make collar and number vanish, so a contrasting one
    // is used instead.
    return kit.second != kit.shirt ? (uint32_t)kit.second : contrastTrim((uint32_t)kit.shirt);
}

Color pixelColor(char ch, int x, int y, const Kit& kit, int skin, int hair, bool keeper, uint32_t keeperColour) {
    switch (ch) {
    case 'S':
        // A keeper's shirt skips the pattern and both kit colours.
        if (keeper) return hexc(keeperColour);
        return hexc((uint32_t)(patternCell(kit.pattern, x, y) ? kit.second : kit.shirt));
    case 'c':
    case 'n':
        // The shirt around it is plain keeperColour, so collar and number are a darker shade of it
        // to remain visible.
        if (keeper) return darker(hexc(keeperColour), 0.75f);
        return hexc(trimOf(kit));
    case 'K': return hexc(keeper ? keeperColour : trimOf(kit));
    case 'P': return hexc(keeper ? 0x222222u : (uint32_t)kit.shorts);
    case 'k': return hexc(keeper ? keeperColour : (uint32_t)kit.socks);
    // The index comes from the global, so g_bootCol must be set before any map with boots is
    // coloured.
    case 'b': return hexc(BOOT[wrapIndex(g_bootCol, NUM_BOOTS)]);
    case 's': return hexc(skinColorOf(skin));
    case 't': return darker(hexc(skinColorOf(skin)), 0.82f);
    case 'h': return hexc(hairColorOf(hair));
    case 'H': return darker(hexc(hairColorOf(hair)), 0.7f);
    case 'e': return hexc(0x191414);
    case 'g': return hexc(0xD8F060);
    default: return Color{0, 0, 0, 0};
    }
}

void drawKitIcon(const Kit& kit, int x, int y, int px) {
    layoutShape(LayoutShape::Kit, x, y, 8 * px, 8 * px);
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c) {
            char ch = KIT_ICON[r][c];
            if (ch == '.') continue;
            // Skin and hair can be 0 because the icon's map holds only shirt and shorts cells.
            DrawRectangle(x + c * px, y + r * px, px, px, pixelColor(ch, c, r, kit, 0, 0, false, 0));
        }
}

void drawKitIconOutlined(const Kit& kit, int x, int y, int px, Color ring) {
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c)
            if (KIT_ICON[r][c] != '.') DrawRectangle(x + c * px - 1, y + r * px - 1, px + 2, px + 2, ring);
    // Must come after the ring, whose enlarged cells also cover the inside of the icon.
    drawKitIcon(kit, x, y, px);
}

bool darkShirt(uint32_t rgb) {
    const int r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
    // Weights 3, 6 and 1 add up to 10, so the limit is a grey of 140: grey 140 gives 1400 and is
    // dark, 141 gives 1410 and is not. Pure red, at 765, is dark; pure green, at 1530, is light.
    return b + 6 * g + 3 * r < 1401;
}

Color inkOnShirt(uint32_t rgb) { return darkShirt(rgb) ? Color{255, 255, 255, 255} : Color{20, 20, 20, 255}; }

void drawKitIconOnDark(const Kit& kit, int x, int y, int px) { drawKitIconOutlined(kit, x, y, px, Color{200, 208, 225, 255}); }

// ---------------------------------------------------------------------------
// Lying and diving figures
// ---------------------------------------------------------------------------

static void drawLyingSprite(int x, int y, const Kit& kit, int skin, int hair, int dir, int pose, bool keeper,
                            uint32_t keeperColour, int px) {
    // The dive map is used only for pose 3 seen sideways; a dive up or down the view uses the
    // lying map.
    const char* const* map = (pose == 3 && dir >= 2) ? SPR_DIVE : SPR_LYING;
    // The same formula as for the upright figure, so a player keeps his boots when he falls.
    g_bootCol = wrapIndex(5 * skin + 3 * hair, NUM_BOOTS);
    // Reverses the map end to end for direction 3 in every lying pose, and for directions 0 and 1
    // in pose 3 only.
    bool rev = (dir < 2 && pose == 3) != (dir == 3);
    for (int i = 0; i < SPR_LIE_ROWS; ++i)
        for (int j = 0; j < SPR_LIE_COLS; ++j) {
            char ch = map[i][j];
            if (ch == '.') continue;
            // Columns 10 and 11 are skin only in SPR_DIVE, where they are the hands; in SPR_LYING
            // this changes nothing.
            if (keeper && pose == 3 && j >= 10 && ch == 's') ch = 'g';
            // Shirt patterns are made for columns 0 to 6, so the columns from 7 on start again at
            // 0: column 8 is coloured as column 1.
            Color c = pixelColor(ch, j < 7 ? j : j - 7, i, kit, skin, hair, keeper, keeperColour);
            int e = rev ? 11 - j : j;
            if (dir >= 2) {
                // Map row 4 is empty in both maps, so the lowest filled row ends at y, the same
                // ground line as for upright figures.
                DrawRectangle(x + (e - 6) * px, y - 4 * px + i * px, px, px, c);
            } else {
                // The map is turned a quarter: its rows become screen columns and its length runs
                // down the screen, centred on y. Direction 1 runs the opposite way to direction 0.
                int k = dir == 0 ? e : 11 - e;
                DrawRectangle(x + (i - 2) * px, y + (k - 6) * px, px, px, c);
            }
        }
}

// ---------------------------------------------------------------------------
// Upright figures
// ---------------------------------------------------------------------------

namespace {

// One row more than a map, for the lengthened leg that applySpecialPose can insert.
constexpr int WORK_ROWS = 13;

// The figure being drawn: a copy of its map that the steps below edit.
struct SpriteWork {
    // Plain characters without a terminating zero, so a row must not be used as a C string.
    char cell[WORK_ROWS][SPR_COLS];
    // Rows in use, counted from the top: 10 when the figure is cut short, 13 with the extra leg
    // row. Drawing measures upwards from the last one, so the feet stay on the ground line.
    int rows = SPR_ROWS;
    int view = 0;           // 0 front, 1 back, 2 right, 3 left
    bool mirrored = false;  // stored column j is drawn at visual column 6 - j

    bool inside(int r, int c) const { return r >= 0 && r < rows && c >= 0 && c < SPR_COLS; }
    // Cells outside the map read as empty, which lets the outline and shading code ask for
    // neighbours beyond the border without tests of its own.
    char at(int r, int c) const { return inside(r, c) ? cell[r][c] : '.'; }
    bool filled(int r, int c) const { return at(r, c) != '.'; }
    bool is(int r, int c, char ch) const { return at(r, c) == ch; }
    void set(int r, int c, char ch) {
        if (inside(r, c)) cell[r][c] = ch;
    }
    void setIfEmpty(int r, int c, char ch) {
        if (inside(r, c) && cell[r][c] == '.') cell[r][c] = ch;
    }
    void replace(int r, int c, char from, char to) {
        if (is(r, c, from)) cell[r][c] = to;
    }
    // Copies exactly seven characters and does not check r, so the text must be at least that long
    // and r a valid row.
    void copyRow(int r, const char* text) { std::memcpy(cell[r], text, SPR_COLS); }
    bool isHair(int r, int c) const { return is(r, c, 'h') || is(r, c, 'H'); }
};

const char* const* chooseMap(int view, int frame, int pose, int sp) {
    // The special pose is tested first and overrides the ordinary one.
    if (sp == 2) return SPR_CELEB;
    if (sp == 6) return SPR_CELEB2;
    if (sp == 7) return SPR_HOLD;
    switch (pose) {
    case 4: return SPR_HOLD;
    case 5: return SPR_CELEB;
    // Arms up for frames 0 to 2, down for 3 to 5, then again.
    case 6: return (frame / 3) % 2 == 0 ? SPR_CELEB : SPR_CELEB2;
    case 8: return view == 0 ? SPR_KICK_DOWN : view == 1 ? SPR_KICK_UP : SPR_KICK_RIGHT;
    case 9: return SPR_HEAD;
    default: {
        int f = wrapIndex(frame, 4);
        return view == 0 ? SPR_DOWN[f] : view == 1 ? SPR_UP[f] : SPR_RIGHT[f];
    }
    }
}

// A head turned three quarters, for the diagonal directions while running.
void threeQuarterHead(SpriteWork& w) {
    if (w.view == 0) {
        const char* head[4] = {"..HhH..", ".hhhhs.", ".hsese.", "..tss.."};
        for (int r = 0; r < 4; ++r) w.copyRow(r, head[r]);
        // Narrows the shoulder on the far side and moves its hand one cell inwards. The edits use
        // stored columns, so the mirrored diagonals 5 and 7 turn the other way without a case of
        // their own.
        w.replace(4, 0, 'S', '.');
        if (w.is(5, 0, 's')) {
            w.set(5, 0, '.');
            w.replace(5, 1, 'S', 's');
        }
    } else {
        const char* head[4] = {"..HhH..", ".hhhhh.", ".hhhhs.", "..hht.."};
        for (int r = 0; r < 4; ++r) w.copyRow(r, head[r]);
        // The back's number moves from column 3 to 2 to follow the turn; the cell it leaves
        // becomes shirt again.
        for (int r = 4; r <= 8; ++r)
            if (w.is(r, 3, 'n')) {
                w.set(r, 3, 'S');
                w.set(r, 2, 'n');
            }
        w.replace(4, 0, 'S', '.');
    }
}

void applyHairStyle(SpriteWork& w, int style) {
    switch (style) {
    case 1:
        if (w.view != 1) {
            w.replace(0, 2, 'h', 's');
            w.replace(0, 4, 'h', 's');
        }
        break;
    case 2:
        w.setIfEmpty(2, 1, 'h');
        w.setIfEmpty(2, 5, 'h');
        break;
    case 3:
        if (w.view == 1)
            for (int c = 2; c <= 4; ++c) w.set(3, c, 'h');
        break;
    case 4:
        // Fills row 0 from column 1 to 5 to make the hair bulkier. Columns 0 and 6 of row 1 are
        // filled only if empty, so that the raised arms of SPR_CELEB are not overwritten.
        for (int c = 1; c <= 4; ++c)
            if (!w.filled(0, c) || w.is(0, c, 'H')) w.set(0, c, 'h');
        if (!w.filled(0, 5) || w.is(0, 5, 'H')) w.set(0, 5, 'H');
        if (w.view <= 1) {
            w.setIfEmpty(1, 0, 'h');
            w.setIfEmpty(1, 6, 'H');
        }
        break;
    case 5:
        for (int c = 0; c < SPR_COLS; ++c)
            if (w.isHair(0, c)) w.set(0, c, 'H');
        if (w.view != 1) {
            w.replace(1, 1, 'h', 't');
            w.replace(1, 5, 'h', 't');
        }
        break;
    case 6:
        if (w.view != 1) {
            // Leaves hair only on column 3 of the top row, with bare skin beside it.
            for (int c = 0; c < SPR_COLS; ++c)
                if (w.isHair(0, c)) w.set(0, c, c == 3 ? 'h' : 's');
            w.replace(1, 1, 'h', 's');
            w.replace(1, 5, 'h', 's');
        }
        break;
    default: break;
    }
}

void applyLongHair(SpriteWork& w) {
    // At the front the hair hangs only in empty cells and never covers face or shirt. From behind
    // it replaces the neck and the collar cell, and from the side it falls in the low columns,
    // away from the face.
    if (w.view == 0) {
        w.setIfEmpty(2, 1, 'h');
        w.setIfEmpty(2, 5, 'h');
        w.setIfEmpty(3, 1, 'h');
        w.setIfEmpty(3, 5, 'h');
    } else if (w.view == 1) {
        for (int c = 2; c <= 4; ++c) w.set(3, c, 'h');
        w.set(4, 3, 'h');
    } else {
        w.setIfEmpty(1, 1, 'h');
        w.setIfEmpty(2, 1, 'h');
        w.setIfEmpty(3, 1, 'h');
        w.setIfEmpty(3, 2, 'h');
    }
}

void applyGloves(SpriteWork& w, int pose) {
    // Only rows 6 to 8 are searched, because skin higher up may be the face; pose 6 adds the outer
    // columns of the top rows for raised hands.
    for (int r = 6; r <= 8; ++r)
        for (int c = 0; c < SPR_COLS; ++c) w.replace(r, c, 's', 'g');
    if (pose == 6)
        for (int r = 0; r <= 2; ++r) {
            w.replace(r, 0, 's', 'g');
            w.replace(r, 6, 's', 'g');
        }
}

// Special poses, and the stride row of a running figure at one pixel a cell.
void applySpecialPose(SpriteWork& w, int sp, int pose, int frame, int px) {
    switch (sp) {
    case 1:
    case 2:
        // Folded legs: row 9 is replaced and the two rows below it are dropped.
        w.copyRow(9, sp == 1 ? ".kk.kk." : "bkk.kkb");
        w.rows = 10;
        break;
    case 3:
        if (w.view == 0) {
            w.set(3, 4, 's');
            w.set(4, 5, 's');
            // The arm has been redrawn higher up, so its old cells are emptied; otherwise the
            // figure would have it twice.
            w.set(5, 6, '.');
            w.set(6, 6, '.');
        }
        break;
    case 4:
        if (w.view <= 1)
            for (int c : {0, 6}) {
                w.set(0, c, 's');
                w.set(1, c, 's');
                w.set(2, c, 'S');
                w.set(5, c, '.');
                w.set(6, c, '.');
            }
        break;
    case 5: {
        // Stored column 0 of the mirrored left view is drawn at visual column 6, the same screen
        // side as column 6 of the right view.
        int c = w.view == 3 ? 0 : 6;
        w.set(1, c, 's');
        w.set(2, c, 's');
        w.set(3, c, 'S');
        w.set(5, c, '.');
        w.set(6, c, '.');
        break;
    }
    case 8:
        if (w.view == 0) {
            for (int c : {0, 6}) {
                w.set(5, c, '.');
                w.set(6, c, '.');
            }
            if (frame % 2 == 0) {
                w.set(4, 3, 's');
                w.set(5, 3, 's');
            } else {
                w.set(4, 2, 's');
                w.set(5, 4, 's');
            }
        }
        break;
    default: break;
    }
    if (pose == 0 && sp == 0 && (frame & 1) && px == 1) {
        // Runs from the bottom up so that each row is copied before it is overwritten. Rows 9 to
        // 11 move to 10 to 12 and row 9 stays doubled; as the feet keep their place, the body
        // rises one pixel on odd frames.
        for (int r = SPR_ROWS; r >= 10; --r) std::memcpy(w.cell[r], w.cell[r - 1], SPR_COLS);
        w.rows = SPR_ROWS + 1;
    }
}

// Lightening with (m, a): each channel becomes min(channel, m) + a.
Color lighten(Color c, int m, int a) {
    // The callers choose m + a = 255, which keeps the sum inside a byte: with (230, 25), 100
    // becomes 125 and 255 stays 255.
    auto ch = [m, a](unsigned char v) { return (unsigned char)(std::min((int)v, m) + a); };
    return Color{ch(c.r), ch(c.g), ch(c.b), c.a};
}

Color averaged(Color a, Color b) {
    return Color{(unsigned char)((a.r + b.r) / 2), (unsigned char)((a.g + b.g) / 2), (unsigned char)((a.b + b.b) / 2),
                 a.a};
}

struct FigureLook {
    const Kit* kit;
    int skin, hair, pose, px;
    bool keeper;
    uint32_t keeperColour;
};

// Colour of the filled cell (r, j) with the kit details, edge shade and highlights.
Color shadedCell(const SpriteWork& w, int r, int j, const FigureLook& f) {
    const Kit& kit = *f.kit;
    char ch = w.cell[r][j];
    Color c = pixelColor(ch, j, r, kit, f.skin, f.hair, f.keeper, f.keeperColour);
    if (ch == 'S' && r == 4 && (j == 0 || j == 6) && !f.keeper && kit.second != 0 && kit.second != kit.shirt &&
        f.pose != 6 && kit.pattern == 0)
        c = hexc((uint32_t)kit.second);
    // Columns 1 and 5 are the outer edges of the shorts. Counting the row from the bottom keeps
    // the stripe in place when the extra leg row is present.
    if (ch == 'P' && r == w.rows - 4 && j % 4 == 1 && w.view <= 1 && !f.keeper && kit.second != kit.shorts)
        c = hexc((uint32_t)kit.second);
    // The sock cell right under the shorts is mixed half and half with the trim, as a band at the
    // top of the sock.
    if (ch == 'k' && w.is(r - 1, j, 'P')) {
        uint32_t band = f.keeper ? f.keeperColour : trimOf(kit);
        c = averaged(c, hexc(band));
    }

    // Neighbours are taken as seen on screen, so mirrored figures are also lit from the left and
    // shaded on the right.
    int next = w.mirrored ? j - 1 : j + 1;
    int prev = w.mirrored ? j + 1 : j - 1;
    bool nextEmpty = !w.filled(r, next);
    bool open = !w.filled(r, prev);
    bool cloth = ch == 'S' || ch == 'P' || ch == 'k';
    bool edge = cloth && (nextEmpty || (ch == 'S' && (r == w.rows - 1 || !w.filled(r + 1, j))));
    // Shade is decided before any highlight: a cloth cell open on both sides comes out dark.
    if (edge) return darker(c, 0.72f);
    if (ch == 's' && r >= 4 && j >= 4 && nextEmpty) return darker(c, 0.84f);
    if (ch == 'S' && r == 3 && f.px >= 2) return lighten(c, 230, 25);
    if ((ch == 'S' || ch == 'P') && open) return lighten(c, 233, 22);
    if ((ch == 'h' || ch == 'H') && (open || r == 0)) return lighten(c, 225, 30);
    if (ch == 's' && r <= 2 && open) return lighten(c, 241, 14);
    if (ch == 'b' && open) return lighten(c, 195, 60);
    return c;
}

void drawUprightSprite(int x, int y, const Kit& kit, int skin, int hair, int dir, int frame, int pose, bool keeper,
                       uint32_t keeperColour, int px) {
    SpriteWork w;
    int sp = g_sprPose;
    // Directions 4 and 5 use the front maps, 6 and 7 the back maps; 3, 5 and 7 are drawn mirrored.
    // View 3 has no map of its own and takes the right-hand ones.
    w.view = dir < 4 ? dir : (dir < 6 ? 0 : 1);
    w.mirrored = dir == 3 || dir == 5 || dir == 7;
    const char* const* map = chooseMap(w.view, frame, pose, sp);
    for (int r = 0; r < SPR_ROWS; ++r) w.copyRow(r, map[r]);
    // The maps fill rows 0 to 11 only, and the struct leaves its cells uninitialised.
    std::memset(w.cell[SPR_ROWS], '.', SPR_COLS);

    if (dir >= 4 && pose == 0 && sp == 0) threeQuarterHead(w);
    int style = g_sprHairStyle >= 0 ? g_sprHairStyle : wrapIndex(3 * skin + 7 * hair, 7);
    applyHairStyle(w, style);
    if (g_sprLongHair && pose != 6) applyLongHair(w);
    if (keeper) applyGloves(w, pose);
    g_bootCol = wrapIndex(5 * skin + 3 * hair, NUM_BOOTS);
    applySpecialPose(w, sp, pose, frame, px);

    // Column 3 lands on x and the last row ends at y. With px = 2, column 0 starts at x - 6.
    auto cellX = [&](int c) { return x + ((w.mirrored ? 6 - c : c) - 3) * px; };
    auto cellY = [&](int r) { return y + (r - w.rows) * px; };

    const Color outline = hexc(0x0A0A14, 110);
    for (int r = 0; r < w.rows; ++r)
        for (int c = -1; c <= SPR_COLS; ++c) {
            // Each empty cell beside a filled one is painted once, so the translucent outline
            // never darkens by overlapping. Columns -1 and 7 are included, but no row is added
            // above the head or below the feet.
            if (w.filled(r, c)) continue;
            if (w.filled(r, c - 1) || w.filled(r, c + 1) || w.filled(r - 1, c) || w.filled(r + 1, c))
                DrawRectangle(cellX(c), cellY(r), px, px, outline);
        }

    FigureLook look{&kit, skin, hair, pose, px, keeper, keeperColour};
    for (int r = 0; r < w.rows; ++r)
        for (int j = 0; j < SPR_COLS; ++j)
            if (w.filled(r, j)) DrawRectangle(cellX(j), cellY(r), px, px, shadedCell(w, r, j, look));
}

}  // namespace

void drawPlayerSprite(int x, int y, const Kit& kit, int skin, int hair, int dir, int frame, int pose, bool keeper,
                      uint32_t keeperColour, int px) {
    // Must precede the choices below, which compare the direction with 0 to 7.
    dir = wrapIndex(dir, 8);
    if (pose == 13) pose = 3;
    if (pose == 1 || pose == 2 || pose == 3) {
        drawLyingSprite(x, y, kit, skin, hair, dir, pose, keeper, keeperColour, px);
        return;
    }
    drawUprightSprite(x, y, kit, skin, hair, dir, frame, pose, keeper, keeperColour, px);
}

void drawPosedSprite(int x, int y, const Kit& kit, int skin, int hair, int dir, int frame, int pose, int special,
                     int px) {
    g_sprPose = special;
    drawPlayerSprite(x, y, kit, skin, hair, dir, frame, pose, false, 0, px);
    // Without this reset, the next figure drawn through drawPlayerSprite would take the special
    // pose as well.
    g_sprPose = 0;
}
