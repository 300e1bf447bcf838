/*
 * Assigns one row of a constant referee table to each fixture without drawing random numbers or
 * storing the choice. refereeFor gets a grade from refereeGrade, mixes the two fixture indices
 * into a hash and uses it to index the list of that grade. Repeated calls agree as long as the
 * grade does. The lists follow table order, so adding, moving or regrading a row changes which
 * referee existing fixtures get.
 */
#include "club/referees.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string>

#include "career/career.h"
#include "competition/competition.h"
#include "competition/season_access.h"

// Names are invented; the figures are the table of the game.
const Referee REFEREES[NUM_REFEREES] = {
    {"Aurélien Vasseyre", 72, 45, 60, 80, 5, 0},   // 0
    {"Damien Lestrouve", 55, 50, 75, 85, 5, 0},    // 1
    {"Florian Quérmagne", 85, 40, 40, 70, 5, 0},   // 2
    {"Romain Belcastel", 48, 55, 80, 75, 5, 0},    // 3
    {"Sylvain Parmentel", 66, 60, 55, 65, 4, 0},   // 4
    {"Jérôme Cavaillou", 78, 50, 50, 72, 4, 0},    // 5
    {"Thibault Morvenne", 40, 48, 85, 80, 4, 0},   // 6
    {"Cédric Ambrassou", 60, 70, 45, 55, 4, 0},    // 7
    {"Ludovic Sarrazet", 90, 52, 35, 60, 4, 0},    // 8
    {"Nicolas Védrinel", 52, 45, 65, 70, 4, 0},    // 9
    {"Fabien Coustarel", 62, 58, 58, 62, 3, 0},    // 10
    {"Olivier Tranchemer", 70, 65, 50, 50, 3, 0},  // 11
    {"Mickaël Fonteret", 45, 40, 70, 68, 3, 0},    // 12
    {"Sébastien Gaudrieu", 80, 55, 45, 58, 3, 0},  // 13
    {"Yannick Prévallon", 58, 72, 52, 48, 3, 0},   // 14
    {"Grégory Lancemont", 67, 50, 60, 66, 3, 0},   // 15
    {"Julien Massabrac", 50, 62, 66, 57, 2, 0},    // 16
    {"Bastien Roquebert", 75, 68, 42, 45, 2, 0},   // 17
    {"Anthony Ferlandès", 42, 50, 72, 60, 2, 0},   // 18
    {"Kévin Dalbouze", 64, 47, 61, 63, 2, 0},      // 19
    {"Loïc Tramoyat", 88, 60, 38, 50, 2, 0},       // 20
    {"Pascal Héraudin", 55, 75, 50, 40, 1, 0},     // 21
    {"Hervé Chaloubet", 60, 66, 55, 45, 1, 0},     // 22
    {"Franck Boisvernet", 70, 70, 45, 42, 1, 0},   // 23
    {"Gaëtan Merlasque", 47, 52, 68, 55, 1, 0},    // 24
    {"Thierry Vaudrecourt", 82, 64, 40, 44, 1, 0}, // 25
    {"Jonathan Pelissac", 53, 58, 63, 52, 1, 0},   // 26
    {"Émilie Castagnol", 58, 45, 70, 82, 5, 1},    // 27
    {"Laura Demontrel", 64, 48, 62, 78, 4, 1},     // 28
    {"Céline Arbousset", 50, 52, 72, 70, 3, 1},    // 29
    {"Manon Fréjacques", 70, 50, 55, 66, 3, 1},    // 30
    {"Audrey Séverac", 46, 55, 74, 64, 2, 1},      // 31
    {"Pauline Montagnol", 60, 60, 60, 58, 1, 1},   // 32
};
static_assert(std::size(REFEREES) == NUM_REFEREES);

// Grade of the referee a fixture needs: 5 for the big European nights, the
// curtain-raisers and the league cup or when a top-division club plays; then
// by the better league level of the two sides.
static int refereeGrade(int competition, int match) {
    const Competition* comp = seasonCompetition(competition);
    if (!comp) return 1;
    // 99 stands for no league level. It remains when the match index is out of range, and the
    // grade then rests on the competition alone.
    int best = 99;
    if (match >= 0 && match < (int)comp->matches.size()) {
        const MatchRes& m = comp->matches[match];
        // Lower is better: a level 0 club against a level 3 club counts as 0 and gets grade 5.
        best = std::min(teamLevel(m.home), teamLevel(m.away));
    }
    const int kind = comp->kind;
    // The first match wins, so the order matters: a Coupe de France tie with a level 0 club
    // returns 5 here and never reaches the 4 below.
    if (kind == 3 || kind == 6 || kind == 7 || kind == 8 || kind == 11 || best == 0) return 5;
    if (best == 1 || comp->name == "Coupe de France") return 4;
    if (best == 2) return 3;
    if (best == 3 || best == 4) return 2;
    return 1;
}

int refereeFor(int competition, int match) {
    const int grade = refereeGrade(competition, match);
    // Unsigned arithmetic keeps overflow and negative indices well defined, since both simply
    // wrap.
    uint32_t h = (uint32_t)competition * 7919u + (uint32_t)match * 104729u + 17u;
    h = (h ^ (h >> 13)) * 0x5BD1E995u;
    // Folding the high bits down matters because the remainder taken below depends heavily on the
    // low ones.
    h = h ^ (h >> 15);
    // The referees of each grade, listed once: every simulated match asks.
    struct Candidates {
        int at[NUM_REFEREES];
        int n = 0;
    };
    // Built on the first call and only read afterwards. A referee enters a given list at most
    // once, so NUM_REFEREES slots are enough.
    static const auto byGrade = [] {
        std::array<Candidates, 6> out{};
        for (int g = 0; g < 6; ++g)
            for (int i = 0; i < NUM_REFEREES; ++i)
                if (REFEREES[i].grade == g || (g == 1 && REFEREES[i].grade == 2)) out[g].at[out[g].n++] = i;
        return out;
    }();
    const Candidates& c = byGrade[grade];
    // Guards the remainder below against a division by zero if a grade has no referee, by choosing
    // from the whole table.
    if (c.n == 0) return (int)(h % NUM_REFEREES);
    // Grade 5 lists rows 0, 1, 2, 3 and 27, so a hash with remainder 4 picks row 27.
    return c.at[h % (uint32_t)c.n];
}
