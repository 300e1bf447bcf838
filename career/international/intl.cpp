/*
 * Holds the catalogue of national-team tournaments and turns lists of nations into groups, ties
 * and season competitions. A type number picks a row of fixed data, from which year, hosts and
 * field size are read. Nation indices then pass through potGroups or rankedPairs, and the result
 * goes to a builder that fills a Competition, gives it its first stage and only then moves it into
 * the season. The shared state is g_intl, read for the World Cup places, so its hosts and team
 * count must be set before wcSlots is asked, and g_rng, drawn on by the shorter potGroups.
 */
#include "career/international/intl.h"

#include <algorithm>
#include <iterator>
#include <numeric>

#include "career/career.h"
#include "career/international/euro_places.h"
#include "career/international/tournament_internal.h"
#include "world/rng.h"
#include "world/world.h"
#include "world/world_tables.h"

// Indexed by tournament type, in the same order as the rows in typeDef; a new type needs an entry
// at the same position in both.
const char* const INTL_NAMES[] = {
    "Coupe du Monde",               // 0
    "Euro",                         // 1
    "Coupe d'Afrique des Nations",  // 2
    "Copa América",                 // 3
    "Coupe d'Asie",                 // 4
    "Gold Cup",                     // 5
    "Coupe d'Océanie",              // 6
    "Tournoi olympique",            // 7
    "Euro Espoirs",                 // 8
    "Euro U19",                     // 9
    "Euro U17",                     // 10
    "Tournoi olympique féminin",    // 11
    "Euro féminin",                 // 12
    "Coupe du Monde féminine",      // 13
};
static_assert(std::size(INTL_NAMES) == NUM_INTL_TYPES);

namespace {

// Per type: the default year of the final, the teams of the final tournament
// (the smaller format) and the default hosts.
struct IntlTypeDef {
    int year;
    int finalTeams;
    std::vector<const char*> hosts;
};

// An out-of-range type falls back to UNKNOWN, so callers need no check of their own. DEFS has a
// fixed size: a row left out at the end would still compile, as year 0 with no teams and no hosts.
const IntlTypeDef& typeDef(int type) {
    static const IntlTypeDef DEFS[NUM_INTL_TYPES] = {
        {2030, 32, {"MAR", "ESP", "POR"}},  // World Cup (48 with the option)
        {2028, 16, {"ENG"}},                // Euro (24 with the option)
        {2027, 24, {"KEN"}},                // Africa Cup of Nations
        {2028, 16, {"ARG"}},                // Copa América
        {2027, 24, {"KSA"}},                // Asian Cup
        {2027, 16, {"USA"}},                // Gold Cup
        {2028, 8, {"NZL"}},                 // Oceania Cup
        {2028, 16, {"USA"}},                // Olympic tournament
        {2027, 16, {"ALB", "SRB"}},         // U21 Euro
        {2027, 8, {"SVK"}},                 // U19 Euro
        {2027, 8, {"CRO"}},                 // U17 Euro
        {2028, 12, {"USA"}},                // women's Olympic tournament
        {2029, 16, {"GER"}},                // women's Euro
        {2027, 32, {"BRA"}},                // women's World Cup
    };
    static const IntlTypeDef UNKNOWN = {2028, 32, {"NZL"}};
    return type >= 0 && type < NUM_INTL_TYPES ? DEFS[type] : UNKNOWN;
}

}  // namespace

// Without the self-assignment test, the swap below would empty the very list about to be moved.
IntlState& IntlState::operator=(IntlState&& other) noexcept {
    if (this == &other) return *this;
    // Lists are reached through member pointers, so a list added to IntlState must be added here
    // too or assignment by move will skip it.
    for (auto member : {&IntlState::qualified, &IntlState::southAmericaPlayoff, &IntlState::asiaPlayoff,
                        &IntlState::concacafPlayoff, &IntlState::oceaniaPlayoff, &IntlState::hosts}) {
        // Swapping with a temporary releases the old storage at once, which clear() would not do.
        std::vector<int32_t>().swap(this->*member);
        this->*member = std::move(other.*member);
        (other.*member).clear();
    }
    finalTeams = other.finalTeams;
    return *this;
}

bool nationEligible(int nation) {
    // The range test must come first, as it guards the table access; std::string makes the code
    // compare by content, not by pointer.
    return nation >= 0 && nation < NUM_NATIONS && std::string(NATIONS[nation].code) != "RUS";
}

std::vector<int32_t> nationsOfConf(int conf) {
    std::vector<int32_t> nations;
    for (int n = 0; n < NUM_NATIONS; ++n)
        if ((conf < 0 || NATIONS[n].confed == conf) && nationEligible(n)) nations.push_back(n);
    return nations;
}

int intlYear(int type) { return typeDef(type).year; }

// Keeps the catalogue's order, which matters because wcSlots treats the first host differently
// from the others.
std::vector<int32_t> defaultHosts(int type) {
    std::vector<int32_t> hosts;
    for (const char* code : typeDef(type).hosts) hosts.push_back(World::nationIndex(code));
    return hosts;
}

int intlFinalCount(int type, int option) {
    if (type == 0 && option) return 48;
    if (type == 1 && option) return 24;
    return typeDef(type).finalTeams;
}

// Example: with hosts MAR, ESP, POR and 32 teams, confederation 0 gets 13 - 2 = 11 for Spain and
// Portugal, while Africa keeps its 5 because Morocco is first. Any team count other than 48 uses
// the 32-team row, and Oceania (5) gets 0.
int wcSlots(int conf) {
    static constexpr int BASE_32[] = {13, 4, 3, 5, 4};
    static constexpr int BASE_48[] = {16, 6, 6, 9, 8};
    if (conf < 0 || conf > 4) return 0;
    int places = g_intl.finalTeams == 48 ? BASE_48[conf] : BASE_32[conf];
    // The first host plays on a place of its own; every further host takes
    // one of its confederation's.
    for (size_t i = 1; i < g_intl.hosts.size(); ++i) {
        const int32_t host = g_intl.hosts[i];
        if (host >= 0 && host < NUM_NATIONS && NATIONS[host].confed == conf) --places;
    }
    return std::max(places, 0);
}

std::vector<std::vector<int32_t>> potGroups(std::vector<int32_t> teams, int groupCount, int fixedTeam) {
    return potGroups(std::move(teams), groupCount, fixedTeam, g_rng);
}

// Example: 8 teams in 4 groups with one of them fixed leaves 7. The first pot of 4 goes to groups
// 1, 2, 3 and then 0, the last pot of 3 to groups 1, 2 and 3, so each group ends with 2.
std::vector<std::vector<int32_t>> potGroups(std::vector<int32_t> teams, int groupCount, int fixedTeam, Rng& rng) {
    const int count = std::max(groupCount, 1);
    sortByRating(teams);
    std::vector<std::vector<int32_t>> groups(count);
    if (fixedTeam >= 0) {
        std::erase(teams, fixedTeam);
        groups[0].push_back(fixedTeam);
    }
    std::vector<int> order(count);
    for (size_t next = 0; next < teams.size(); next += count) {
        std::vector<int32_t> pot(teams.begin() + next, teams.begin() + std::min(teams.size(), next + count));
        if (pot.size() >= 2) rng.shuffle(pot);
        // Each pot goes to the smallest groups first, the lowest index first among equals.
        std::iota(order.begin(), order.end(), 0);
        // The order is reset to 0, 1, 2... for each pot, and the stable sort then keeps the lower
        // index first among groups of equal size. A pot never exceeds the group count, so order[k]
        // stays in range.
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b) { return groups[a].size() < groups[b].size(); });
        for (size_t k = 0; k < pot.size(); ++k) groups[order[k]].push_back(pot[k]);
    }
    return groups;
}

// Passed to makeKO, these pairs let the stronger side play its second leg at home. Five teams a to
// e give (e, a) and (d, b).
std::vector<std::pair<int32_t, int32_t>> rankedPairs(const std::vector<int32_t>& teams) {
    const int n = (int)teams.size();
    std::vector<std::pair<int32_t, int32_t>> pairs;
    for (int i = 0; i < n / 2; ++i) pairs.push_back({teams[n - 1 - i], teams[i]});
    return pairs;
}

namespace tournament {

Competition groupCompetition(const std::string& name, int legs, int kind) {
    Competition c;
    c.name = c.shortName = name;
    c.format = FMT_GROUPS_ONLY;
    c.meetings = legs;
    c.tieBreak = 3;
    c.pointsWin = 3;
    c.pointsDraw = 1;
    c.pointsLoss = 0;
    c.kind = kind;
    return c;
}

// In an odd group one team rests each matchday, so 5 teams need 5 days where 4 need 3. The largest
// group decides; an empty one counts as 0.
int matchdaysPerLeg(const std::vector<std::vector<int32_t>>& groups) {
    int most = 0;
    for (const auto& g : groups) {
        const int size = (int)g.size();
        most = std::max(most, size % 2 == 0 ? size - 1 : size);
    }
    return most;
}

}  // namespace tournament

using namespace tournament;

int makeGroupComp(Season& season, const std::string& name, const std::vector<std::vector<int32_t>>& groups, int legs,
                  double start, double end, int kind) {
    Competition c = groupCompetition(name, legs, kind);
    // At least one matchday is kept even when the groups are empty.
    const int n = std::max(legs * matchdaysPerLeg(groups), 1);
    std::vector<double> dates;
    // A single matchday falls on the start date, since the spacing below would divide by zero. Six
    // matchdays from 10 to 20 come out as 10, 12, 14, 16, 18 and 20.
    if (n == 1) dates.push_back(start);
    else
        for (int i = 0; i < n; ++i) dates.push_back(start + i * (end - start) / (n - 1));
    c.addGroupStage(groups, legs, dates, "Groupes");
    return addCompPublic(season, std::move(c));
}

int makeGroupCompT(Season& season, const std::string& name, const std::vector<std::vector<int32_t>>& groups,
                   const std::vector<double>& dates, int kind) {
    Competition c = groupCompetition(name, 2, kind);
    const int n = std::max(2 * matchdaysPerLeg(groups), 1);
    std::vector<double> days;
    // Six matchdays with dates 5 and 6 give 5, 6, 6.3, 6.6, 6.9 and 7.2. Surplus dates are
    // ignored, and an empty list yields no days, which also keeps back() from being called on it.
    for (int i = 0; i < n && !dates.empty(); ++i)
        days.push_back(i < (int)dates.size() ? dates[i] : dates.back() + 0.3 * (i - (int)dates.size() + 1));
    c.addGroupStage(groups, 2, days, "Groupes");
    return addCompPublic(season, std::move(c));
}

Competition knockoutCompetition(const std::string& name, int kind) {
    Competition c;
    c.name = c.shortName = name;
    c.format = FMT_LADDER;
    c.meetings = 2;
    c.tieBreak = 0;
    c.pointsWin = 3;
    c.pointsDraw = 1;
    c.pointsLoss = 0;
    c.kind = kind;
    return c;
}

// Only the first round is created here, from entry 0 of both lists. The whole lists are stored as
// well, entry 0 included, so their index is the round number counted from 0.
int makeKO(Season& season, const std::string& name, const std::vector<std::pair<int32_t, int32_t>>& pairs,
           const std::vector<int>& legs, const std::vector<double>& dates, int qualifiers, int kind) {
    Competition c = knockoutCompetition(name, kind);
    c.paramC = qualifiers;
    c.stageLegs = legs;
    c.stageDates = dates;
    c.neutralFinal = false;
    c.addKOStage(pairs, legs.empty() ? 1 : legs[0], dates.empty() ? season.date + 1 : dates[0], "Barrages", false);
    return addCompPublic(season, std::move(c));
}
