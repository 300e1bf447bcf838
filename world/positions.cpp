#include "world/positions.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "career/career.h"
#include "club/extensions/personality.h"
#include "world/world.h"

// Detailed positions ----------------------------------------------------------

namespace {

struct PositionDef {
    const char* name;    // the short name of tables and pitches
    const char* words;   // the name in a sentence
    int family;          // 0 goalkeeper, 1 defender, 2 midfielder, 3 forward
    int depth2;          // depth in half steps: 0 goal line .. 8 striker
    int side;            // -1 left, 0 centre, 1 right
};

constexpr PositionDef POSITIONS[] = {
    {"GB",    "gardien de but",    0, 0, 0},     // 0
    {"DD",    "arrière droit",     1, 2, 1},     // 1
    {"DC",    "défenseur central", 1, 2, 0},     // 2
    {"DG",    "arrière gauche",    1, 2, -1},    // 3
    {"PIS D", "piston droit",      1, 3, 1},     // 4
    {"PIS G", "piston gauche",     1, 3, -1},    // 5
    {"MDC",   "milieu défensif",   2, 4, 0},     // 6
    {"MC",    "milieu central",    2, 5, 0},     // 7
    {"MD",    "milieu droit",      2, 5, 1},     // 8
    {"MG",    "milieu gauche",     2, 5, -1},    // 9
    {"MOC",   "milieu offensif",   2, 6, 0},     // 10
    {"AD",    "ailier droit",      3, 7, 1},     // 11
    {"AG",    "ailier gauche",     3, 7, -1},    // 12
    {"SA",    "second attaquant",  3, 7, 0},     // 13
    {"BU",    "avant-centre",      3, 8, 0},     // 14
};
static_assert(std::size(POSITIONS) == NUM_DETAILED_POS);

constexpr bool familiesAgree() {
    for (int p = 0; p < NUM_DETAILED_POS; ++p)
        if (POSITIONS[p].family != POSITION_FAMILIES[p]) return false;
    return true;
}
static_assert(familiesAgree(), "POSITION_FAMILIES follows POSITIONS");

constexpr const PositionDef& positionDef(int position) {
    return POSITIONS[std::clamp(position, 0, NUM_DETAILED_POS - 1)];
}

}  // namespace

const char* detailedPositionName(int position) { return positionDef(position).name; }
const char* detailedPositionWords(int position) { return positionDef(position).words; }
bool isWidePosition(int position) { return positionDef(position).side != 0; }

// Formations -----------------------------------------------------------------------
//
// The slots of every row run defence first, then midfield, then attack, each
// line from left to right. The line-up choice relies on that order when it
// falls back on a fixed family per slot.

const FormationDef FORMATIONS[NUM_FORMATIONS] = {
    {"4-4-2",     // DG DC DC DD | MG MC MC MD | BU BU
     {{0.14f, 0.20f, 1}, {0.38f, 0.17f, 1}, {0.62f, 0.17f, 1}, {0.86f, 0.20f, 1},
      {0.12f, 0.44f, 2}, {0.38f, 0.40f, 2}, {0.62f, 0.40f, 2}, {0.88f, 0.44f, 2},
      {0.38f, 0.66f, 3}, {0.62f, 0.66f, 3}}},
    {"4-3-3",     // DG DC DC DD | MC MDC MC | AG BU AD
     {{0.14f, 0.20f, 1}, {0.38f, 0.17f, 1}, {0.62f, 0.17f, 1}, {0.86f, 0.20f, 1},
      {0.28f, 0.42f, 2}, {0.50f, 0.34f, 2}, {0.72f, 0.42f, 2},
      {0.18f, 0.62f, 3}, {0.50f, 0.68f, 3}, {0.82f, 0.62f, 3}}},
    {"4-5-1",     // DG DC DC DD | MG MC MDC MC MD | BU
     {{0.14f, 0.20f, 1}, {0.38f, 0.17f, 1}, {0.62f, 0.17f, 1}, {0.86f, 0.20f, 1},
      {0.12f, 0.44f, 2}, {0.32f, 0.40f, 2}, {0.50f, 0.34f, 2}, {0.68f, 0.40f, 2},
      {0.88f, 0.44f, 2}, {0.50f, 0.68f, 3}}},
    {"5-3-2",     // PIS G DC DC DC PIS D | MC MDC MC | BU BU
     {{0.10f, 0.26f, 1}, {0.30f, 0.17f, 1}, {0.50f, 0.15f, 1}, {0.70f, 0.17f, 1},
      {0.90f, 0.26f, 1}, {0.30f, 0.42f, 2}, {0.50f, 0.36f, 2}, {0.70f, 0.42f, 2},
      {0.38f, 0.66f, 3}, {0.62f, 0.66f, 3}}},
    {"3-5-2",     // DC DC DC | PIS G MC MDC MC PIS D | BU BU
     {{0.25f, 0.18f, 1}, {0.50f, 0.16f, 1}, {0.75f, 0.18f, 1},
      {0.10f, 0.40f, 2}, {0.32f, 0.40f, 2}, {0.50f, 0.34f, 2}, {0.68f, 0.40f, 2},
      {0.90f, 0.40f, 2}, {0.38f, 0.66f, 3}, {0.62f, 0.66f, 3}}},
    {"4-2-3-1",   // DG DC DC DD | MDC MDC AG MOC AD | BU
     {{0.14f, 0.20f, 1}, {0.38f, 0.17f, 1}, {0.62f, 0.17f, 1}, {0.86f, 0.20f, 1},
      {0.38f, 0.34f, 2}, {0.62f, 0.34f, 2}, {0.18f, 0.52f, 2}, {0.50f, 0.52f, 2},
      {0.82f, 0.52f, 3}, {0.50f, 0.68f, 3}}},
    {"3-4-3",     // DC DC DC | PIS G MC MC PIS D | AG BU AD
     {{0.25f, 0.18f, 1}, {0.50f, 0.16f, 1}, {0.75f, 0.18f, 1},
      {0.10f, 0.42f, 2}, {0.38f, 0.38f, 2}, {0.62f, 0.38f, 2}, {0.90f, 0.42f, 2},
      {0.18f, 0.62f, 3}, {0.50f, 0.68f, 3}, {0.82f, 0.62f, 3}}},
};

namespace {

int computeSlotPosition(int formation, int slot) {
    if (slot == 0) return POS_GB;
    const FormationDef& f = FORMATIONS[formation];
    const FormationSlot& s = f.slots[std::clamp(slot, 1, 10) - 1];
    int defenders = 0;
    for (const FormationSlot& o : f.slots) defenders += o.line == 1;
    bool left = s.x < 0.5f;
    bool wide = s.x < 0.22f || s.x > 0.78f;

    if (s.line == 1) {
        if (defenders > 3 && wide) {
            if (defenders == 4) return left ? POS_DG : POS_DD;
            if (defenders == 5) return left ? POS_PISG : POS_PISD;
        }
        return POS_DC;
    }
    if (s.y >= 0.5f && s.y < 0.6f && s.x > 0.3f && s.x < 0.7f) return POS_MOC;
    if (s.y >= 0.5f && (s.x < 0.25f || s.x > 0.75f)) return left ? POS_AG : POS_AD;
    if (s.line == 3) return POS_BU;
    if (wide) {
        if (defenders == 3) return left ? POS_PISG : POS_PISD;
        return left ? POS_MG : POS_MD;
    }
    return s.y <= 0.36f ? POS_MDC : POS_MC;
}

// Slots 0..10 of each formation, worked out once: line-ups, simulations and
// the position learning ask for them constantly.
using SlotPositions = std::array<std::array<int, 11>, NUM_FORMATIONS>;

const SlotPositions& slotPositionTable() {
    static const SlotPositions table = [] {
        SlotPositions t{};
        for (int f = 0; f < NUM_FORMATIONS; ++f)
            for (int k = 0; k < 11; ++k) t[f][k] = computeSlotPosition(f, k);
        return t;
    }();
    return table;
}

}  // namespace

int slotPosition(int formation, int slot) {
    if (slot == 0) return POS_GB;
    return slotPositionTable()[std::clamp(formation, 0, NUM_FORMATIONS - 1)][std::clamp(slot, 1, 10)];
}

int teamSlotPosition(const Team& team, int formation, int slot) {
    int p = slotPosition(formation, slot);
    if (!team.tacticsSet) return p;
    int over = team.slotTactics[std::clamp(slot, 0, 10)].posOverride;
    if (over < NUM_DETAILED_POS && positionFamily(over) == positionFamily(p)) return over;
    return p;
}

std::array<int, 11> teamSlotPositions(const Team& team, int formation) {
    std::array<int, 11> positions = slotPositionTable()[std::clamp(formation, 0, NUM_FORMATIONS - 1)];
    if (!team.tacticsSet) return positions;
    for (int slot = 0; slot < 11; ++slot) positions[slot] = teamSlotPosition(team, formation, slot);
    return positions;
}

int teamSlotPosition(int team, int formation, int slot) {
    if (!g_world.validTeam(team)) return slotPosition(formation, slot);
    return teamSlotPosition(g_world.teams[team], formation, slot);
}

// Position knowledge --------------------------------------------------------------------

namespace {

// Closeness of two positions in hundredths, kept exact so that values such as
// 0.45 x 80 - 10 = 26 do not lose a point to rounding: 1 - 0.22 per step of
// depth, - 0.18 when exactly one is wide, and - 0.18 when both are wide on
// opposite sides (a left back at right back).
constexpr int closeness100(int natural, int position) {
    const PositionDef& n = positionDef(natural);
    const PositionDef& p = positionDef(position);
    const int depth = n.depth2 - p.depth2;
    int c = 100 - 11 * (depth < 0 ? -depth : depth);
    bool nWide = n.side != 0, pWide = p.side != 0;
    if (nWide != pWide) c -= 18;
    if (nWide && pWide && n.side != p.side) c -= 18;
    return c;
}

// Familiarity of a fresh player at `position` given his natural position.
constexpr int computeInitialFamiliarity(int natural, int position) {
    if (position == natural) return 95;
    if (natural == POS_GB || position == POS_GB) return 0;
    int c = closeness100(natural, position);
    if (c < 8) return 0;
    int f = (std::min(c, 92) * 80 - 1000) / 100;   // truncation: the value is >= 0 here
    return std::clamp(f, 0, 85);
}

// The same as a table, a row per natural position: line-ups read it for
// every player whose knowledge is not stored yet.
using FamiliarityTable = std::array<std::array<uint8_t, NUM_DETAILED_POS>, NUM_DETAILED_POS>;

constexpr FamiliarityTable INITIAL_FAMILIARITY = [] {
    FamiliarityTable t{};
    for (int n = 0; n < NUM_DETAILED_POS; ++n)
        for (int q = 0; q < NUM_DETAILED_POS; ++q) t[n][q] = (uint8_t)computeInitialFamiliarity(n, q);
    return t;
}();

uint32_t positionHash(const Player& player) {
    return static_cast<uint32_t>(player.id) * 0x9E3779B1u;
}

// A player's natural position, fixed for life by his identifier within his
// general position: defenders and midfielders draw one of six, forwards one
// of five (twice the central one each time). By general position (forwards
// from 3 up) and the hash modulo 30, a multiple of both counts: no branch on
// the general position, which line-ups read for every player not yet placed.
constexpr uint8_t DEFENDERS[6] = {POS_DC, POS_DC, POS_DD, POS_DG, POS_PISD, POS_PISG};
constexpr uint8_t MIDFIELDERS[6] = {POS_MC, POS_MC, POS_MDC, POS_MD, POS_MG, POS_MOC};
constexpr uint8_t FORWARDS[5] = {POS_BU, POS_BU, POS_AD, POS_AG, POS_SA};
constexpr auto NATURAL_BY_HASH = [] {
    std::array<std::array<uint8_t, 30>, 4> t{};
    for (int r = 0; r < 30; ++r) {
        t[0][r] = POS_GB;
        t[1][r] = DEFENDERS[r % 6];
        t[2][r] = MIDFIELDERS[r % 6];
        t[3][r] = FORWARDS[r % 5];
    }
    return t;
}();

int drawNaturalPosition(const Player& player) {
    return NATURAL_BY_HASH[std::min<int>(player.pos, 3)][positionHash(player) % 30];
}

// The factors of the position learning, as tables of the same values: every
// simulated match teaches its starters, and a table has no branch to
// mispredict. Closeness of a position to the natural one (1 at the natural
// one); a natural position out of range (a damaged record) is read as the
// last one, without its 1.
constexpr auto LEARN_CLOSENESS = [] {
    std::array<std::array<double, NUM_DETAILED_POS>, NUM_DETAILED_POS + 1> t{};
    for (int n = 0; n <= NUM_DETAILED_POS; ++n)
        for (int q = 0; q < NUM_DETAILED_POS; ++q)
            t[n][q] = q == n ? 1.0 : std::clamp(closeness100(n, q), 8, 92) / 100.0;
    return t;
}();
constexpr auto LEARN_AGE_FACTOR = [] {   // by age
    std::array<double, 256> t{};
    for (int age = 0; age < 256; ++age) t[age] = age < 22 ? 1.5 : age <= 30 ? 1.0 : 0.55;
    return t;
}();
constexpr auto LEARN_POSITIONING = [] {   // by positioning rating
    std::array<double, 256> t{};
    for (int v = 0; v < 256; ++v) t[v] = v / 100.0 + 0.5;
    return t;
}();

}  // namespace

void initPositions(Player& player) {
    if (positionsCurrent(player)) return;
    player.learningPos = 255;
    player.preferredRole = 255;
    player.positionsSet = true;
    uint32_t h = positionHash(player);
    player.foot = h % 7 == 0 ? 2 : h % 3 == 0 ? 1 : 0;
    int natural = drawNaturalPosition(player);
    player.naturalPos = static_cast<uint8_t>(natural);
    std::copy_n(INITIAL_FAMILIARITY[natural].begin(), NUM_DETAILED_POS, player.familiarity);
    std::fill_n(player.learnPoints, NUM_DETAILED_POS, 0);
}

int naturalPosition(const Player& player) {
    return positionsCurrent(player) ? player.naturalPos : drawNaturalPosition(player);
}

const uint8_t* initialFamiliarityRow(const Player& player) {
    return INITIAL_FAMILIARITY[drawNaturalPosition(player)].data();
}

namespace {

// The learning itself, inline in both callers: after every simulated match a
// whole eleven learns.
[[gnu::always_inline]] inline void learn(Player& player, int position, int minutes, int bonus) {
    if (!positionsCurrent(player)) initPositions(player);
    if (player.familiarity[position] >= MAX_FAMILIARITY) return;
    const int natural = player.naturalPos;
    if ((natural == POS_GB) != (position == POS_GB)) return;

    const double c = LEARN_CLOSENESS[std::min(natural, NUM_DETAILED_POS)][position];
    const double ageFactor = LEARN_AGE_FACTOR[player.age];
    const double m = personalityLearningMultiplier(g_career, player);
    const double gain = std::min(minutes, 10000) * m * (1.0 + 0.08 * std::clamp(bonus, 0, 10)) * c * ageFactor *
                        LEARN_POSITIONING[std::clamp(player.posi(), 0, 255)];
    // The factors are short decimals whose exact product may be a whole number
    // (300 x 0.82 x 1.5 = 369); the margin keeps binary rounding from losing it.
    int points = player.learnPoints[position] + std::max(1, static_cast<int>(gain + 1e-6));
    points = std::min(points, MAX_LEARN_POINTS);
    // A familiarity point per LEARN_POINTS_PER_STEP points, up to the highest
    // familiarity (the familiarity is below it here).
    const int fam = player.familiarity[position];
    const int steps = std::min(points / LEARN_POINTS_PER_STEP, MAX_FAMILIARITY - fam);
    points -= steps * LEARN_POINTS_PER_STEP;
    player.familiarity[position] = static_cast<uint8_t>(fam + steps);
    player.learnPoints[position] = static_cast<uint16_t>(points);
}

}  // namespace

void learnPosition(Player& player, int position, int minutes, int bonus) {
    if (minutes <= 0 || position < 0 || position >= NUM_DETAILED_POS) return;
    learn(player, position, minutes, bonus);
}

void learnEleven(Player* squad, const std::array<int, 11>& eleven, const std::array<int, 11>& positions,
                 int minutes) {
    if (minutes <= 0) return;
    for (int slot = 0; slot < 11; ++slot) {
        const int position = positions[slot];
        if (eleven[slot] < 0 || position < 0 || position >= NUM_DETAILED_POS) continue;
        learn(squad[eleven[slot]], position, minutes, 0);
    }
}

const char* familiarityName(int value) {
    if (value >= 90) return "Naturel";
    if (value > 74) return "Très bon";
    if (value >= 55) return "Correct";
    if (value >= 30) return "Dépannage";
    return "Inadapté";
}

// Rules -----------------------------------------------------------------------------------

RuleProfile careerRules() {
    if (!g_careerActive) return PlainRules;
    if (g_career.coachMode) return CareerRules;
    if (g_career.mode == MODE_CLUB && !g_career.euroOnly && !g_career.careerRulesOff) return CareerRules;
    return PlainRules;
}
