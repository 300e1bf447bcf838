/*
 * Holds the kit pattern names and derives home and away kits, using the brightness of the colours
 * to choose the away shirt.
 */
#include "world/team.h"

const char* const KIT_PATTERN_NAMES[NUM_KIT_PATTERNS] = {
    "Uni",                  // 0
    "Rayures verticales",   // 1
    "Cerceaux",             // 2
    "Moitiés",              // 3
    "Écharpe",              // 4
    "Damier",               // 5
    "Manches contrastées",  // 6
    "Fines rayures",        // 7
    "Quartiers",            // 8
    "Bande pectorale",      // 9
    "Épaules contrastées",  // 10
    "Chevron",              // 11
    "Croix",                // 12
    "Diagonale",            // 13
};

// Perceived brightness, 0..255000; from 151000 a shirt counts as light.
static int brightness(uint32_t c) {
    return 299 * ((c >> 16) & 0xFF) + 587 * ((c >> 8) & 0xFF) + 114 * (c & 0xFF);
}
constexpr int BRIGHT = 151000;
constexpr int32_t NAVY = 0x1B2A63;

void makeKits(Team& team, uint32_t c1, uint32_t c2, uint32_t c3, int pattern) {
    // With pattern 0 the socks repeat the shirt colour; any other pattern gives them the second
    // colour.
    team.kits[0] = Kit{(int32_t)c1, (int32_t)c2, (int32_t)c3, (int32_t)(pattern ? c2 : c1), pattern};
    if (brightness(c1) < BRIGHT) {
        // Dark home shirt: plain white away kit trimmed in the home colour.
        team.kits[1] = Kit{0xFFFFFF, (int32_t)c1, 0xFFFFFF, 0xFFFFFF, 0};
        return;
    }
    // A light home shirt needs a dark away one. White with red (brightness 76245) gives a red away
    // shirt; white with yellow falls back to navy.
    int32_t away = (c2 == c1 || brightness(c2) >= BRIGHT) ? NAVY : (int32_t)c2;
    team.kits[1] = Kit{away, 0xFFFFFF, away, away, 0};
}
