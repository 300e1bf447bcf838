// The custom competition's definition and selection: models, created clubs,
// completion, the course text, the rows and what they change, the launch (see
// custom_comp.h). The screen's drawing is custom_comp_screen.cpp.
#include "app/mode_screens/custom_comp.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/career_screens/hub.h"
#include "app/clean_slate.h"
#include "app/confirm.h"
#include "app/matchday/menu_links.h"
#include "app/matchday/picker.h"
#include "app/openers.h"
#include "app/screens.h"
#include "app/shell.h"
#include "career/career.h"
#include "career/international/intl.h"
#include "platform/localization.h"
#include "platform/progress.h"
#include "platform/raylib/raylib.h"
#include "world/rng.h"
#include "world/text.h"
#include "world/world.h"
#include "world/world_tables.h"

// clang-format off
const CustomPreset CUSTOM_PRESETS[NUM_CUSTOM_PRESETS] = {
    // name                                              fmt legs grp qual ko fin 3es 3e  ext teams
    {"Personnalisé",                                      0, 2,   0,  0,   1, 1,  0,  0,  0,  0},
    {"Mondial à 32 (8 groupes de 4)",                     2, 1,   8,  2,   1, 1,  0,  1,  0,  32},
    {"Mondial à 48 (12 groupes de 4)",                    2, 1,  12,  2,   1, 1,  1,  1,  0,  48},
    {"Euro à 24 (6 groupes + meilleurs 3es)",             2, 1,   6,  2,   1, 1,  1,  0,  0,  24},
    {"Ligue des champions (8 groupes, aller-retour)",     2, 2,   8,  2,   2, 1,  0,  0,  1,  32},
    {"Coupe nationale à 64",                              1, 1,   0,  0,   1, 1,  0,  0,  0,  64},
    {"Coupe aller-retour à 16",                           1, 2,   0,  0,   2, 2,  0,  0,  1,  16},
    {"Championnat à 20 clubs",                            0, 2,   0,  0,   1, 1,  0,  0,  0,  20},
    {"Championnat + Final Four (12 clubs)",               3, 2,   0,  4,   1, 1,  0,  1,  0,  12},
    {"Mini-tournoi à 8 (2 groupes)",                      2, 1,   2,  2,   1, 1,  0,  1,  0,  8},
    {"Tournoi de clubs créés",                            2, 1,   2,  2,   1, 1,  0,  1,  0,  0},
};
// clang-format on

const char* const CUSTOM_FMT[4] = {"Championnat (tous contre tous)", "Coupe (élimination directe)",
                                   "Groupes + phase finale", "Championnat + play-offs"};

// These variables carry the set-up from frame to frame: customRows turns them into labels,
// customChange and customAction alter them, customFixup brings them back into range and
// customLaunch hands them to the career.
CustomCompDef g_cdef;
int g_cdefPreset = 0;
bool g_cdefTyping = false;
std::vector<int> g_customSel;
// The slots hold positions in the selection, not team indices, so cutting or refilling g_customSel
// can change which team a slot means. customFixup clears a slot that points past the end.
int g_customCtrl[NUM_CUSTOM_SLOTS] = {-1, -1, -1, -1};

namespace {

// Index of the last row of CUSTOM_PRESETS. customApplyPreset also tests the preset numbers 3, 5, 7
// and 8 directly, so moving a row of the table means updating those tests with it.
constexpr int PRESET_CREATED = 10;
// Indexed by legs - 1, so a count must be brought into 1..4 before the lookup.
constexpr const char* LEGS_NAMES[4] = {"aller simple", "aller-retour", "3 matchs", "4 matchs"};
constexpr const char* TIE_BREAKS[3] = {"différence de buts", "confrontations directes", "buts marqués"};
// customChange relies on this order: it takes index 0 for 2 places, 1 for 4 and 2 for 8.
constexpr int PLAYOFF_PLACES[3] = {2, 4, 8};
// 0 is shown as "jamais". There is no 1, so one step up from never is a ban after 2 yellow cards.
constexpr int YELLOW_BANS[5] = {0, 2, 3, 4, 5};
// Must stay in rising order, because the completion row takes the first step greater than the
// present count.
constexpr int FILL_STEPS[7] = {8, 12, 16, 20, 24, 32, 48};
constexpr double DEFAULT_LEVEL = 80;   // the level completion aims at on an empty list
// A draw of 0.5 adds 3 to a candidate's key, as much as a strength gap of 3. Raising this gives
// more varied fields, lowering it gives closer levels.
constexpr double DRAW_SPREAD = 6;      // weight of the random draw against the strength gap

// Wraps v into 0..n-1 for negative values too, where % alone would keep the sign: mod(-1, 4) is
// (-1 + 4) % 4 = 3. n must be above zero.
int mod(int v, int n) { return ((v % n) + n) % n; }
int selected() { return (int)g_customSel.size(); }
// Wrapped into 0..3, so the result can index CUSTOM_FMT whatever value the definition holds.
int format() { return mod(g_cdef.format, 4); }
bool validTeam(int t) { return t >= 0 && t < (int)g_world.teams.size(); }

// 12 gives 16 and 16 stays 16; anything up to 1 gives 1.
int powerOfTwoAtLeast(int n) {
    int p = 1;
    while (p < n) p *= 2;
    return p;
}
// 12 gives 8 and 16 stays 16; anything below 2 gives 1.
int powerOfTwoAtMost(int n) {
    int p = 1;
    while (p * 2 <= n) p *= 2;
    return p;
}

// Groups the selection allows: a third of it, at least 1.
int maxGroups() { return std::max(1, selected() / 3); }
// The legs a league (1..4) or a group phase or regular season (1..2) plays.
int legsCap() { return format() == 0 ? 4 : 2; }
// Qualifiers per group as shown, 1 or 2; play-off places as shown, 2, 4 or 8.
int groupQualifiers() { return g_cdef.qualifiers > 1 ? 2 : 1; }
// Rounds the stored number down to a bracket size: up to 3 reads as 2, 4 to 7 as 4, and 8 or more
// as 8.
int playoffPlaces() { return g_cdef.qualifiers >= 8 ? 8 : g_cdef.qualifiers > 3 ? 4 : 2; }

const char* yesNo(bool on) { return on ? "oui" : "non"; }

// There is one message at a time: a new one replaces the text and restarts its display time.
void toast(const std::string& text) {
    g_toast = text;
    g_toastT = TOAST_SECONDS;
}

bool isSelected(int team) { return std::find(g_customSel.begin(), g_customSel.end(), team) != g_customSel.end(); }

// Appends the created clubs not chosen yet while the list holds fewer than
// `cap` teams; the number added.
int addCreatedClubs(size_t cap) {
    int added = 0;
    for (int t : customCreatedClubs()) {
        // Tested before each addition, so a list already at the cap or beyond it is left as it is.
        if (g_customSel.size() >= cap) break;
        // Skipping clubs already in the list lets the row be used repeatedly without duplicates.
        if (isSelected(t)) continue;
        g_customSel.push_back(t);
        ++added;
    }
    return added;
}

// The eligible nation of the greatest strength, the lowest index on equal strength.
int strongestNation() {
    // Stays -1 when no nation is eligible, which the caller has to test before using the result as
    // an index.
    int best = -1;
    // Nations sit at the start of the teams array with their nation number as index; the second
    // bound covers a world holding fewer teams than that.
    for (int n = 0; n < NUM_NATIONS && n < (int)g_world.teams.size(); ++n)
        if (nationEligible(n) && (best < 0 || g_world.teams[n].strength > g_world.teams[best].strength)) best = n;
    return best;
}

// The controlled slot `slot` moved by d through none and the positions of
// the selection, skipping positions another slot holds.
void cycleSlot(int slot, int d) {
    // Values run from -1 to n - 2 and are shifted up by one for the wrap. With 3 teams n is 4, and
    // stepping forward from the last position, 2, gives mod(2 + 1 + 1, 4) - 1 = -1, which is none.
    const int n = selected() + 1;   // none, then each position
    // The list may have shrunk since the slot was set, so an old position is first pulled back to
    // the last one.
    int v = std::clamp(g_customCtrl[slot], -1, n - 2);
    // n steps visit each value once. None is never held by another slot, so the search finds a
    // free value even when the other slots take up every position.
    for (int step = 0; step < n; ++step) {
        v = mod(v + 1 + d, n) - 1;
        bool held = false;
        for (int other = 0; other < NUM_CUSTOM_SLOTS; ++other)
            held = held || (other != slot && v >= 0 && g_customCtrl[other] == v);
        if (!held) break;
    }
    g_customCtrl[slot] = v;
}

}  // namespace

std::vector<int> customCreatedClubs() {
    std::vector<int> clubs;
    // The scan starts at builtinCount, so a team below that index is not returned even if it is
    // flagged as a custom club.
    for (int t = std::max(0, g_world.builtinCount); t < (int)g_world.teams.size(); ++t)
        if (g_world.teams[t].customClub && g_world.teams[t].kind == 1) clubs.push_back(t);
    return clubs;
}

// Ranks the candidates by strength gap plus a random share, then appends from the closest until
// the list holds n teams. Teams already chosen keep their places, so the controlled positions stay
// valid.
void customFillTo(int n) {
    if (selected() >= n) return;
    const std::vector<Team>& teams = g_world.teams;
    double level = DEFAULT_LEVEL;
    if (!g_customSel.empty()) {
        double sum = 0;
        for (int t : g_customSel) sum += validTeam(t) ? teams[t].strength : 0;
        // The target is the plain average of the list: strengths 70, 80 and 90 aim at 80.
        level = sum / selected();
    }
    std::vector<int> candidates;
    // The first team alone decides between nations and clubs; a mixed list follows whatever stands
    // at position 0.
    if (!g_customSel.empty() && validTeam(g_customSel[0]) && teams[g_customSel[0]].kind == 0) {
        for (int nation = 0; nation < NUM_NATIONS && nation < (int)teams.size(); ++nation)
            if (nationEligible(nation)) candidates.push_back(nation);
    } else {
        for (int t = std::max(0, g_world.firstClub); t < (int)teams.size(); ++t) {
            const Team& team = teams[t];
            // Keeps independent senior clubs: youth and other categories, teams attached to a
            // parent, reserve sides and the free-agent pool are left out.
            if (team.kind == 1 && team.parent < 0 && team.category == CAT_SENIOR && !team.freeAgentPool &&
                team.reserveRank == 0)
                candidates.push_back(t);
        }
    }
    std::vector<std::pair<double, int>> keyed;
    keyed.reserve(candidates.size());
    // The draw is made for candidates already chosen as well, so the number of draws does not
    // depend on which of them are in the list. With a level of 80, strength 83 and a draw of 0.5
    // give 3 + 3 = 6, behind strength 80 with a draw of 0.9, which gives 5.4.
    for (int t : candidates) keyed.push_back({std::fabs(teams[t].strength - level) + DRAW_SPREAD * g_rng.uniform(), t});
    // Pairs compare by key first and by team index on equal keys, so the same draws give the same
    // order.
    std::sort(keyed.begin(), keyed.end());
    // One flag per team of the world, so each candidate is checked without searching the whole
    // selection again.
    std::vector<char> chosen(teams.size(), 0);
    for (int t : g_customSel)
        if (validTeam(t)) chosen[t] = 1;
    for (const auto& [key, t] : keyed) {
        if (selected() >= n) break;
        if (chosen[t]) continue;
        chosen[t] = 1;
        g_customSel.push_back(t);
    }
}

void customApplyPreset(int preset) {
    // "Personnalisé" and numbers outside the table leave the definition and the selection
    // untouched.
    if (preset <= 0 || preset >= NUM_CUSTOM_PRESETS) return;
    const CustomPreset& p = CUSTOM_PRESETS[preset];
    g_cdef.format = p.format;
    g_cdef.legs = p.legs;
    // Presets 5 to 8 have no group phase and hold 0 in that column, so the group count set earlier
    // is kept for a later return to groups.
    if (preset < 5 || preset > 8) g_cdef.groups = p.groups;
    // Preset 8 is left out of this exception because its 4 qualifiers are the places of its Final
    // Four.
    if (preset < 5 || preset > 7) g_cdef.qualifiers = p.qualifiers;
    g_cdef.koLegs = p.koLegs;
    g_cdef.finalLegs = p.finalLegs;
    g_cdef.bestThirds = p.bestThirds != 0;
    g_cdef.thirdPlace = p.thirdPlace != 0;
    g_cdef.awayGoals = p.awayGoals != 0;
    const std::string name = p.name;
    // "Mondial à 32 (8 groupes de 4)" becomes "Mondial à 32". A name without " (" makes find
    // return npos, and substr then keeps it whole.
    g_cdef.name = name.substr(0, name.find(" ("));
    // This model's field is 0 teams, so it must return before the cut below, which would otherwise
    // empty the list.
    if (preset == PRESET_CREATED) {
        addCreatedClubs(SIZE_MAX);
        return;
    }
    // Seeding the list with a nation is what makes customFillTo choose nations; an empty list
    // would be completed with clubs. A list that already has teams keeps its own kind.
    if (preset <= 3 && g_customSel.empty()) {
        const int nation = strongestNation();
        if (nation >= 0) g_customSel.push_back(nation);
    }
    customFillTo(p.teams);
    // The cut drops teams from the end, so the earliest choices survive. Slots left pointing past
    // the new end are cleared by the next customFixup.
    if (selected() > p.teams) g_customSel.resize(p.teams);
}

std::string customPlan(int n) {
    std::string plan;
    // Each pass is one round with k teams left, so 16 gives "8es > quarts > demies > finale". The
    // callers pass powers of two; below 2 the text is empty.
    for (int k = n; k >= 2; k /= 2) {
        if (!plan.empty()) plan += " > ";
        switch (k) {
            case 2: plan += "finale"; break;
            case 4: plan += "demies"; break;
            case 8: plan += "quarts"; break;
            case 16: plan += "8es"; break;
            case 32: plan += "16es"; break;
            case 64: plan += "32es"; break;
            default: plan += "tour"; break;
        }
    }
    return plan;
}

std::string customCourse() {
    const int n = selected();
    if (n < 2) return "Choisissez au moins 2 équipes.";
    switch (format()) {
        case 0: {
            const int legs = std::clamp(g_cdef.legs, 1, 4);
            // With an odd number one team rests each day, so 5 teams need 5 days a leg and 6 teams
            // also need 5. Five teams over 2 legs give 10 days and 5 * 4 / 2 * 2 = 20 matches.
            const int days = (n + n % 2 - 1) * legs, matches = n * (n - 1) / 2 * legs;
            return fmt("%d équipes, %d journée%s, %d match%s au total.", n, days, i18n::plural(days, "", "s"), matches,
                       i18n::plural(matches, "", "s"));
        }
        case 2: {
            // At least 1, because the group sizes below divide by it.
            const int groups = std::max(g_cdef.groups, 1);
            const int q = groupQualifiers();
            const int b = groups * q;
            // Best thirds fill the bracket up to the next power of two, at most one from each
            // group. Six groups with 2 qualifiers send 12 teams, and 16 - 12 = 4 thirds join them;
            // twelve groups send 24 and need 8.
            const int thirds = g_cdef.bestThirds && g_cdef.qualifiers == 2 ? std::min(groups, powerOfTwoAtLeast(b) - b) : 0;
            // Rounded down when there are no thirds to fill the gap: 12 qualifiers alone give a
            // bracket of 8.
            const int p = powerOfTwoAtMost(b + thirds);
            // The two sizes are the division rounded down and up: 26 teams in 6 groups make groups
            // of 4 to 5.
            std::string text = fmt("%d groupes de %d à %d, %d qualifié%s par groupe", groups, n / groups,
                                   (n + groups - 1) / groups, q, i18n::plural(q, "", "s"));
            if (thirds > 0) text += fmt(" + %d meilleurs 3es", thirds);
            // One group with one qualifier gives p = 1, for which customPlan would be empty; the
            // floor of 2 still names a final.
            return text + " : " + customPlan(std::max(p, 2)) + ".";
        }
        case 3: {
            const int k = playoffPlaces();
            return fmt("Saison régulière à %d, puis les %d premiers : ", n, k) + customPlan(k) + ".";
        }
        default: {
            // The bracket is rounded up and the missing places become byes: 12 teams play in a
            // bracket of 16 with 4 exempt from the first round.
            const int p = powerOfTwoAtLeast(n);
            std::string text = fmt("%d équipes", n);
            if (p > n) text += fmt(" (%d exemptée%s au 1er tour)", p - n, i18n::plural(p - n, "", "s"));
            return text + " : " + customPlan(p) + ".";
        }
    }
}

// Only the rows that matter to the format are listed, so a row's place in the list changes with
// the format and callers must go by its id. Ids 3 to 14 are the case numbers of customChange. The
// first " : " in a label is where drawRow separates caption from value.
std::vector<CustomRow> customRows() {
    const int f = format();
    const CustomCompDef& d = g_cdef;
    std::vector<CustomRow> rows;
    rows.push_back({CROW_NAME, "Nom : " + d.name, 0});
    rows.push_back({CROW_PRESET, std::string("Modèle : ") + CUSTOM_PRESETS[mod(g_cdefPreset, NUM_CUSTOM_PRESETS)].name, 0});
    rows.push_back({CROW_FORMAT, std::string("Format : ") + CUSTOM_FMT[f], 0});
    if (f != 1) {
        const char* caption = f == 0 ? "Matchs du championnat : " : f == 3 ? "Saison régulière : " : "Matchs de groupe : ";
        // The clamp keeps the index inside LEGS_NAMES and shows at most 2 legs outside a league,
        // even if more are stored.
        rows.push_back({3, caption + std::string(LEGS_NAMES[std::clamp(d.legs, 1, legsCap()) - 1]), 1});
    }
    if (f == 2) {
        rows.push_back({4, fmt("Nombre de groupes : %d", d.groups), 1});
        rows.push_back({5, fmt("Qualifiés par groupe : %d", groupQualifiers()), 1});
        rows.push_back({6, std::string("Repêchage des meilleurs 3es : ") + yesNo(d.bestThirds), 1});
    }
    // Shares id 5 with the qualifiers per group; customChange tells them apart by the format, and
    // the two rows are never listed together.
    if (f == 3) rows.push_back({5, fmt("Qualifiés pour les play-offs : %d", playoffPlaces()), 1});
    if (f != 0) {
        rows.push_back({7, std::string("Phase à élimination : ") + (d.koLegs == 2 ? "aller-retour" : "matchs secs"), 1});
        rows.push_back(
            {8, std::string("Finale : ") + (d.finalLegs == 2 ? "aller-retour" : "match unique, terrain neutre"), 1});
        rows.push_back({9, std::string("Match pour la 3e place : ") + yesNo(d.thirdPlace), 1});
    }
    if (f != 1) {
        rows.push_back({10, fmt("Points pour une victoire : %d", d.winPoints), 2});
        rows.push_back({11, std::string("Départage à égalité : ") + TIE_BREAKS[std::clamp(d.tieBreak, 0, 2)], 2});
    }
    if (f != 0) {
        rows.push_back({12, std::string("Buts à l'extérieur (aller-retour) : ") + yesNo(d.awayGoals), 2});
        rows.push_back(
            {13, std::string("Tirage : ") + (d.seeded ? "chapeaux / têtes de série" : "entièrement au hasard"), 2});
    }
    rows.push_back({14, d.yellowBan < 1 ? "Suspension (cumul de jaunes) : jamais"
                                        : fmt("Suspension (cumul de jaunes) : après %d jaune%s", d.yellowBan,
                                              i18n::plural(d.yellowBan, "", "s")),
                    2});
    const int n = selected();
    rows.push_back({CROW_TEAMS, fmt("Choisir les équipes... (%d sélectionnée%s)", n, i18n::plural(n, "", "s")), 3});
    const int created = (int)customCreatedClubs().size();
    if (created > 0) rows.push_back({CROW_CREATED, fmt("Ajouter mes clubs créés (%d)", created), 3});
    rows.push_back({CROW_FILL, "Compléter au hasard (niveau proche)", 3});
    rows.push_back({CROW_EMPTY, "Vider la liste des équipes", 3});
    for (int slot = 0; slot < NUM_CUSTOM_SLOTS; ++slot) {
        const int pos = g_customCtrl[slot];
        // A slot whose position is out of range or whose team is invalid reads "aucune" instead of
        // indexing the arrays.
        const bool named = pos >= 0 && pos < n && validTeam(g_customSel[pos]);
        rows.push_back({CROW_SLOT + slot,
                        fmt("Équipe du joueur %d : ", slot + 1) + (named ? g_world.teams[g_customSel[pos]].name : "aucune"),
                        4});
    }
    rows.push_back({CROW_LAUNCH, ">>> LANCER LA COMPÉTITION <<<", 5});
    rows.push_back({CROW_BACK, "Retour", 5});
    return rows;
}

void customFixup() {
    // Not while the name is being typed, or erasing the last letter would put the default back
    // under the cursor.
    if (g_cdef.name.empty() && !g_cdefTyping) g_cdef.name = "Ma Coupe";
    const int n = selected();
    for (int& slot : g_customCtrl)
        if (slot >= n) slot = -1;
    // The first slot takes the first team only if no other slot holds it, so two slots never share
    // it. It also means the first slot cannot rest on none while that team is free.
    if (g_customCtrl[0] == -1 && n > 0 && g_customCtrl[1] != 0 && g_customCtrl[2] != 0 && g_customCtrl[3] != 0)
        g_customCtrl[0] = 0;
    // A group needs three teams, so 10 teams allow 1 to 3 groups, and shrinking the list lowers
    // the count here.
    g_cdef.groups = std::clamp(g_cdef.groups, 1, maxGroups());
}

// The model and the slots return early; the other settings fall through to the last line, which
// turns the model shown back to "Personnalisé" since the values no longer match it.
void customChange(int id, int d) {
    CustomCompDef& c = g_cdef;
    switch (id) {
        case CROW_PRESET:
            g_cdefPreset = mod(g_cdefPreset + d, NUM_CUSTOM_PRESETS);
            customApplyPreset(g_cdefPreset);
            return;
        case CROW_FORMAT:
            c.format = mod(format() + d, 4);
            // A regular season goes on to four play-off places unless more
            // are set; knock-out formats play one or two legs.
            if (c.format == 3 && c.qualifiers <= 2) c.qualifiers = 4;
            if (c.format != 0 && c.legs > 2) c.legs = 2;
            break;
        // The value is clamped, shifted to start at 0, wrapped and shifted back: a league at 4
        // legs stepping forward gives mod(3 + 1, 4) + 1 = 1.
        case 3: c.legs = mod(std::clamp(c.legs, 1, legsCap()) - 1 + d, legsCap()) + 1; break;
        case 4: c.groups = mod(std::clamp(c.groups, 1, maxGroups()) - 1 + d, maxGroups()) + 1; break;
        case 5:
            if (format() == 3) {
                const int at = playoffPlaces() == 8 ? 2 : playoffPlaces() == 4 ? 1 : 0;
                c.qualifiers = PLAYOFF_PLACES[mod(at + d, 3)];
            } else {
                // With two choices the direction does not matter, so d is ignored here and in the
                // other two-way settings below.
                c.qualifiers = groupQualifiers() == 2 ? 1 : 2;
            }
            break;
        case 6: c.bestThirds = !c.bestThirds; break;
        case 7: c.koLegs = c.koLegs == 2 ? 1 : 2; break;
        case 8: c.finalLegs = c.finalLegs == 2 ? 1 : 2; break;
        case 9: c.thirdPlace = !c.thirdPlace; break;
        case 10: c.winPoints = c.winPoints == 3 ? 2 : 3; break;
        case 11: c.tieBreak = mod(std::clamp(c.tieBreak, 0, 2) + d, 3); break;
        case 12: c.awayGoals = !c.awayGoals; break;
        case 13: c.seeded = !c.seeded; break;
        case 14: {
            const int* at = std::find(YELLOW_BANS, YELLOW_BANS + 5, c.yellowBan);
            // A value that is not in the table counts as the first entry, so stepping forward from
            // it gives 2.
            const int index = at == YELLOW_BANS + 5 ? 0 : (int)(at - YELLOW_BANS);
            c.yellowBan = YELLOW_BANS[mod(index + d, 5)];
            break;
        }
        default:
            if (id >= CROW_SLOT && id < CROW_SLOT + NUM_CUSTOM_SLOTS) cycleSlot(id - CROW_SLOT, d);
            return;
    }
    g_cdefPreset = 0;
}

void customAction(int id) {
    switch (id) {
        case CROW_NAME:
            // Empties raylib's queue of typed characters, which returns 0 once drained, so keys
            // pressed before the row was opened do not end up in the name.
            while (GetCharPressed() != 0) {
            }
            // screenCustom clears the two flags together when the typing ends.
            g_cdefTyping = g_textMode = true;
            break;
        case CROW_TEAMS: openPick(5); break;
        case CROW_CREATED: {
            if (customCreatedClubs().empty()) {
                toast("Aucun club créé : Éditeur > Créer un nouveau club");
                break;
            }
            // May be 0 when the clubs are all in the list already or it holds 64 teams; the
            // message then reports 0.
            const int added = addCreatedClubs(CUSTOM_MAX_TEAMS);
            const char* s = i18n::plural(added, "", "s");
            toast(fmt("%d club%s créé%s ajouté%s", added, s, s, s));
            break;
        }
        case CROW_FILL: {
            const int n = selected();
            // Fewer than 4 teams go to 4, otherwise to the next step: 10 goes to 12, 12 to 16, and
            // 48 or more to 64. At 64 customFillTo returns at once.
            int target = n < 4 ? 4 : CUSTOM_MAX_TEAMS;
            for (int step : FILL_STEPS)
                if (n >= 4 && n < step) {
                    target = step;
                    break;
                }
            customFillTo(target);
            toast(fmt("Liste complétée : %d équipes", selected()));
            break;
        }
        case CROW_EMPTY:
            g_customSel.clear();
            std::fill(g_customCtrl, g_customCtrl + NUM_CUSTOM_SLOTS, -1);
            break;
        case CROW_LAUNCH: customLaunch(); break;
        case CROW_BACK: g_screen = SCR_MAIN; break;
        default: break;
    }
}

// The controlled teams of the selection as it stands; false, with the
// refusal shown, when the competition cannot start with it.
static bool launchable(std::vector<int32_t>& controlled) {
    const int n = selected();
    const int f = format();
    // Play-offs need at least 4 teams and never fewer than their places, groups need three teams
    // each, so 8 groups ask for 24, and the remaining formats need two.
    const int least = f == 3 ? std::max(4, g_cdef.qualifiers) : f == 2 ? 3 * g_cdef.groups : 2;
    if (n < least) {
        toast(fmt("Il faut au moins %d équipes", least));
        return false;
    }
    controlled.clear();
    // Slots set to none are skipped, so the controlled teams come out in slot order without gaps.
    for (int pos : g_customCtrl)
        if (pos >= 0 && pos < n) controlled.push_back(g_customSel[pos]);
    if (controlled.empty()) {
        toast("Choisissez au moins une équipe contrôlée");
        return false;
    }
    return true;
}

void customLaunch() {
    std::vector<int32_t> controlled;
    // Checked first in the present world, so a refusal leaves the running career and its world as
    // they are.
    if (!launchable(controlled)) return;
    // The selection is found again in the clean slate's world: a team of the
    // world left behind may be gone.
    ProgressTask task(NEW_CAREER_TITLE);
    cleanSlate();
    // Checked again because cleanSlate may have shortened the selection. The call also rebuilds
    // the controlled list, whose team indices were read from the old world.
    if (!launchable(controlled)) return;
    const int n = selected();
    // Copied after the clean slate, so that the definition holds team indices of the world the
    // career starts in.
    g_cdef.teams.assign(g_customSel.begin(), g_customSel.end());
    g_career.newCustom(g_cdef, controlled);
    g_careerActive = true;
    resetHub();   // the hub advances the calendar on its first frame
    g_hubNotice = g_cdef.name + fmt(" - %d équipes", n);
    openHub();
}
