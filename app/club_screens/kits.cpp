// The kits screen (see kits.h).
#include "app/club_screens/kits.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/club_screens/club_menu.h"
#include "app/openers.h"
#include "app/screen_frame.h"
#include "app/shell.h"
#include "app/text_utils.h"
#include "career/career.h"
#include "match/match.h"
#include "platform/input.h"
#include "platform/localization.h"
#include "platform/raylib/raylib.h"
#include "render/render.h"
#include "world/text.h"
#include "world/world.h"

// Edits the user's club kits on a working copy. openKits loads the copy from the club, the rows of
// screenKits change it through editRow while the preview shows it, and present alone writes it
// back and announces it in the news. Leaving in any other way drops the changes, since the next
// openKits loads the club's kits again. Whether changes are allowed comes from kitsEditable, asked
// again every frame.
Kit g_kitEd[3];
bool g_kitThird = false;
int g_kitRow = 0;

namespace {

// What an editing row changes.
enum KitField { F_SHIRT, F_SECOND, F_SHORTS, F_SOCKS, F_PATTERN, F_SWITCH = 9 };

// Ties an editing row to one of the three kits in g_kitEd and to the KitField it changes.
struct KitRow {
    const char* label;
    int kit;
    int field;
};

// Five rows per kit, in kit order. rowFill and kitRowY count on these groups of five, so inserting
// a row here means changing both, as well as PRESENT, CANCEL and ROWS.
const KitRow R[15] = {
    {"Domicile - couleur principale", 0, F_SHIRT},   {"Domicile - couleur secondaire", 0, F_SECOND},
    {"Domicile - motif", 0, F_PATTERN},              {"Domicile - short", 0, F_SHORTS},
    {"Domicile - chaussettes", 0, F_SOCKS},          {"Extérieur - couleur principale", 1, F_SHIRT},
    {"Extérieur - couleur secondaire", 1, F_SECOND}, {"Extérieur - motif", 1, F_PATTERN},
    {"Extérieur - short", 1, F_SHORTS},              {"Extérieur - chaussettes", 1, F_SOCKS},
    {"Troisième maillot", 2, F_SWITCH},              {"3e - couleur principale", 2, F_SHIRT},
    {"3e - couleur secondaire", 2, F_SECOND},        {"3e - motif", 2, F_PATTERN},
    {"3e - short", 2, F_SHORTS},
};

// The two button rows follow the 15 editing rows and have no entry in R, so R may be indexed only
// with a row below PRESENT.
constexpr int PRESENT = 15, CANCEL = 16, ROWS = 17;

// Any field not listed gives the socks, so callers must deal with F_PATTERN and F_SWITCH before
// calling; otherwise they would read or change the socks colour.
int32_t* colourOf(Kit& k, int field) {
    switch (field) {
        case F_SHIRT: return &k.shirt;
        case F_SECOND: return &k.second;
        case F_SHORTS: return &k.shorts;
        default: return &k.socks;
    }
}

// A pattern's name; the sash has a key of its own, since "Écharpe" alone is
// the shop's scarf.
std::string patternName(int pattern) {
    const int p = std::clamp(pattern, 0, NUM_KIT_PATTERNS - 1);
    return p == 4 ? i18n::label("kits.pattern.sash", KIT_PATTERN_NAMES[4]) : KIT_PATTERN_NAMES[p];
}

bool userClub() { return g_career.mode == MODE_CLUB && g_world.validTeam(g_career.userTeam); }

// The rows' fill by group when not selected.
Color rowFill(int row) {
    if (row < 5) return Color{44, 72, 124, 255};
    if (row < 10) return Color{38, 62, 108, 255};
    if (row < 15) return Color{50, 50, 96, 255};
    return Color{30, 46, 80, 255};
}

std::string rowValue(int row) {
    const KitRow& r = R[row];
    if (r.field == F_SWITCH) return g_kitThird ? "oui" : "non";
    // Without a third kit its rows show a dash, and editRow refuses them on the same condition, so
    // a value that is not shown cannot be changed.
    if (r.kit == 2 && !g_kitThird) return "-";
    Kit& k = g_kitEd[r.kit];
    if (r.field == F_PATTERN) return patternName(k.pattern);
    return colorName((uint32_t)*colourOf(k, r.field));
}

// step is -1 or 1. The third-kit switch ignores it, since both directions simply flip it.
void editRow(int row, int step) {
    const KitRow& r = R[row];
    if (r.field == F_SWITCH) {
        g_kitThird = !g_kitThird;
        return;
    }
    if (r.kit == 2 && !g_kitThird) return;
    Kit& k = g_kitEd[r.kit];
    if (r.field == F_PATTERN) {
        // Adding the count before the modulo keeps the result from going negative: stepping back
        // from pattern 0 gives NUM_KIT_PATTERNS - 1.
        k.pattern = (k.pattern + step + NUM_KIT_PATTERNS) % NUM_KIT_PATTERNS;
        return;
    }
    int32_t* c = colourOf(k, r.field);
    *c = stepKitColour(*c, step);
}

void present(bool editable) {
    // The button can still be reached while the kits are locked, so the refusal is explained here
    // and the screen stays open.
    if (!editable) {
        g_toast = "Changement impossible pendant la saison";
        g_toastT = 2.5f;
        return;
    }
    Team& club = g_world.teams[g_career.userTeam];
    club.kits[0] = g_kitEd[0];
    club.kits[1] = g_kitEd[1];
    club.hasThirdKit = g_kitThird;
    // With the third kit switched off the club's stored one is left as it was; only hasThirdKit
    // records the choice.
    if (g_kitThird) {
        club.kits[2] = g_kitEd[2];
        club.kits[2].socks = club.kits[2].shirt;  // the third kit has no socks row
    }
    const int year = g_career.year;
    // The second year is cut to two digits and padded: 2029 gives 2029-30, and 1999 gives 1999-00.
    g_career.season.news.push_back(club.name + " présente ses nouveaux maillots pour la saison " +
                                   fmt("%d-%02d", year, (year + 1) % 100) + ".");
    g_toast = "Nouveaux maillots présentés !";
    g_toastT = 2.5f;
    g_screen = SCR_CLUB_MENU;
}

void drawPreview(const Team& club, bool editable, float an) {
    DrawRectangle(390, 36, 236, 140, Color{34, 102, 34, 255});
    // Seven light bands of 10 pixels, one every 20, cover the 140-pixel height over the darker
    // green.
    for (int k = 0; k < 7; ++k) DrawRectangle(390, 36 + 20 * k, 236, 10, Color{40, 116, 40, 255});
    DrawRectangleLines(390, 36, 236, 140, Color{240, 240, 240, 160});
    // Three figures are drawn at a smaller scale than two so that they fit side by side. The clock
    // advances the animation six frames a second, and the offsets of 2 and 4 below keep the
    // figures out of step.
    const int px = g_kitThird ? 4 : 5, frame = (int)(an * 6);
    struct Figure {
        int kit, skin, hair, frame, x;
        const char* label;
    } figures[3] = {
        {0, 2, 0, frame, g_kitThird ? 430 : 450, "DOMICILE"},
        {1, 3, 1, frame + 2, g_kitThird ? 508 : 566, "EXTÉRIEUR"},
        {2, 4, 2, frame + 4, 586, "TROISIÈME"},
    };
    // The third figure is last in the array, so shortening the loop is enough to leave it out.
    for (int i = 0; i < (g_kitThird ? 3 : 2); ++i) {
        const Figure& f = figures[i];
        drawPlayerSprite(f.x, 150, g_kitEd[f.kit], f.skin, f.hair, 0, f.frame, 0, false, 0, px);
        drawTextCentered(f.label, f.x, 158, 10, WHITE, false);
    }
    drawTextCentered(club.name, 508, 182, 10, C_HI, false);
    if (editable) return;
    // The notice is wider than the preview: it goes on lines under it.
    const std::vector<std::string> lines =
        wrapTextSz("Saison en cours : changement de maillot possible à l'intersaison.", 236, 10);
    for (int i = 0; i < (int)lines.size(); ++i) drawTextCentered(lines[i], 508, 196 + 12 * i, 10, C_BAD, false);
}

}  // namespace

void openKits() {
    if (!userClub()) return;
    const Team& club = g_world.teams[g_career.userTeam];
    g_kitEd[0] = club.kits[0];
    g_kitEd[1] = club.kits[1];
    // A club without a third kit gets the one teamKit supplies, so switching the third kit on
    // starts from a usable design.
    g_kitEd[2] = club.hasThirdKit ? club.kits[2] : teamKit(club, 2);
    g_kitThird = club.hasThirdKit;
    g_kitRow = 0;
    g_screen = SCR_KITS;
}

int kitRowY(int row) {
    const int r = std::clamp(row, 0, ROWS - 1);
    // Rows are 14 pixels apart, with 3 more between groups of five: row 5 is at 36 + 70 + 3 = 109
    // and row 16 at 36 + 224 + 9 = 269. Drawing and mouse tests both use this, so they cannot
    // drift apart.
    return 36 + 14 * r + 3 * std::min(r / 5, 3);
}

// Moves through the palette as a ring, so a step of 1 from the last colour gives the first and a
// step of -1 from the first gives the last.
int stepKitColour(int c, int step) {
    const int i = paletteIndex((uint32_t)c);
    return (int)PALETTE[(i + step + PALETTE_COUNT) % PALETTE_COUNT];
}

void screenKits() {
    // Static, so it carries on from visit to visit and advances only on frames when this screen
    // runs.
    static float an = 0;  // the preview's running clock
    an += GetFrameTime();
    if (!userClub()) {
        openHub();
        return;
    }
    const bool editable = kitsEditable();
    const Team& club = g_world.teams[g_career.userTeam];
    drawBackground("Maillots du club");
    drawPreview(club, editable, an);
    if (IN.up) g_kitRow = (g_kitRow + ROWS - 1) % ROWS;
    if (IN.down) g_kitRow = (g_kitRow + 1) % ROWS;
    if (g_kitRow < 0 || g_kitRow >= ROWS) g_kitRow = 0;

    int clicked = -1;
    // The mouse is tested in a pass of its own before any row is drawn, so the highlight already
    // shows this frame's selection. Rows are 13 pixels high and 14 apart, so the pointer is never
    // inside two at once.
    for (int row = 0; row < ROWS; ++row) {
        const int y = kitRowY(row);
        const bool inside = IN.mouseX >= 12 && IN.mouseX < 372 && IN.mouseY >= y && IN.mouseY < y + 13;
        if (inside && IN.moved) g_kitRow = row;
        if (inside && IN.click) clicked = row;
    }
    for (int row = 0; row < ROWS; ++row) {
        const int y = kitRowY(row);
        const bool selected = row == g_kitRow;
        DrawRectangle(12, y, 360, 13, selected ? Color{240, 200, 60, 255} : rowFill(row));
        const Color ink = selected ? BLACK : editable ? C_TXT : C_DIM;
        // Must come before any use of R[row], as the button rows lie past the end of that table.
        if (row >= PRESENT) {
            drawTextCentered(row == PRESENT ? ">>> PRÉSENTER LES NOUVEAUX MAILLOTS <<<" : "Annuler", 192, y + 3, 10,
                             ink, false);
            continue;
        }
        drawTextPx(R[row].label, 18, y + 2, 10, ink);
        drawTextPx("< " + i18n::text(rowValue(row)) + " >", 228, y + 2, 10, ink);
        const KitRow& r = R[row];
        // Only colour rows get a swatch: colourOf has no colour for the switch or the pattern, and
        // the third kit's are hidden while it is off.
        if (r.field != F_SWITCH && r.field != F_PATTERN && (r.kit != 2 || g_kitThird)) {
            DrawRectangle(212, y + 2, 10, 9, hexc((uint32_t)*colourOf(g_kitEd[r.kit], r.field)));
            DrawRectangleLines(212, y + 2, 10, 9, BLACK);
        }
    }

    // A click counts only on the row already selected; with no click, clicked is -1 and matches
    // nothing. Left steps back, while right, OK and a click all step forward.
    if (editable && g_kitRow < PRESENT && (IN.left || IN.right || IN.ok || clicked == g_kitRow))
        editRow(g_kitRow, IN.left ? -1 : 1);
    drawTextPx("Le maillot extérieur doit se distinguer du maillot domicile (couleurs de l'adversaire).", 12, 326, 10,
               C_DIM);
    drawFooter("Haut/Bas : choisir   Gauche/Droite : changer   OK : valider   Retour");
    // Returns at once, because a successful present has already chosen the next screen and a
    // refused one must stay here.
    if (g_kitRow == PRESENT && (IN.ok || clicked == PRESENT)) {
        present(editable);
        return;
    }
    if (IN.back || (g_kitRow == CANCEL && (IN.ok || clicked == CANCEL))) g_screen = SCR_CLUB_MENU;
}
