// The U19 continental cup: at every season start each country of the
// coefficient table sends the U19 side of its champion (France its U19
// champion), ranked by the country's coefficient. Up to 32 sides are drawn
// straight into groups; more first play a one-match preliminary round, the
// best-ranked going through to the groups without it.
#include <algorithm>
#include <utility>
#include <vector>

#include "career/career.h"
#include "career/season_cups.h"
#include "world/rng.h"
#include "world/text.h"
#include "world/world.h"
#include "world/youth_pyramids.h"

namespace {

constexpr int MIN_ENTRANTS = 8;     // fewer: no cup this season
constexpr int GROUP_PLACES = 32;    // sides drawn into the groups at most

using Ranked = std::pair<int, int32_t>;   // (country rank, team)

// The strongest team of the list that passes `keep`, the first one met
// winning a tie; -1 none.
template <typename Keep>
int32_t strongest(const std::vector<int32_t>& teams, Keep keep) {
    int32_t best = -1;
    for (int32_t team : teams) {
        if (!g_world.validTeam(team) || !keep(g_world.teams[team])) continue;
        if (best < 0 || g_world.teams[team].strength > g_world.teams[best].strength) best = team;
    }
    return best;
}

// France's entrant: the last French U19 champion, else the strongest side of
// the national U19 league.
int32_t frenchEntrant(const Career& career, const Pyramid& u19) {
    const int32_t champion = career.u19Champion;
    if (g_world.validTeam(champion) && g_world.teams[champion].category == CAT_U19) return champion;
    std::vector<int32_t> national;
    for (const Pool& pool : u19.pools)
        if (pool.tier == 0) national.insert(national.end(), pool.teams.begin(), pool.teams.end());
    return strongest(national, [](const Team&) { return true; });
}

// Another country's entrant: the U19 side of its champion, else of its
// strongest club; the side is founded, outside every pyramid, when the club
// has none. -1 when the country has no club.
int32_t foreignEntrant(const Career& career, const std::string& code) {
    int32_t club = -1;
    const auto champion = career.champions.find(code);
    if (champion != career.champions.end() && g_world.validTeam(champion->second)) {
        club = champion->second;
    } else {
        const auto clubs = g_world.countryClubs.find(code);
        if (clubs != g_world.countryClubs.end())
            club = strongest(clubs->second, [](const Team& team) { return team.parent < 0; });
    }
    if (club < 0) return -1;
    if (g_world.validTeam(g_world.teams[club].parent)) club = g_world.teams[club].parent;
    for (int t = 0; t < (int)g_world.teams.size(); ++t)
        if (g_world.teams[t].parent == club && g_world.teams[t].category == CAT_U19) return t;
    const int side = makeU19Team(g_world, club);
    g_world.teams[side].baseTier = -1;
    return side;
}

// The entrants of the season, best-ranked country first (then by team).
std::vector<Ranked> rankedEntrants(Career& career, const Pyramid& u19) {
    std::vector<Ranked> entrants;
    for (size_t row = 0; row < career.uefaCountries.size(); ++row) {
        const std::string code = career.uefaCountries[row].code;
        if (code == "LIE") continue;
        const int32_t team = code == "FRA" ? frenchEntrant(career, u19) : foreignEntrant(career, code);
        if (team < 0) continue;
        const bool entered = std::any_of(entrants.begin(), entrants.end(),
                                         [team](const Ranked& entrant) { return entrant.second == team; });
        if (!entered) entrants.push_back({career.uefaRank(code), team});
    }
    std::sort(entrants.begin(), entrants.end());
    return entrants;
}

// The preliminary round of the entrants past the direct places: best against
// worst, each tie's host drawn; a middle side left over goes through.
void startPreliminaryRound(Career& career, const std::vector<Ranked>& entrants) {
    const int count = (int)entrants.size();
    const int direct = count <= 63 ? 2 * GROUP_PLACES - count : 0;
    for (int i = 0; i < direct; ++i) career.youthUclEntrants.push_back(entrants[i].second);

    std::vector<int32_t> rest;
    for (int i = direct; i < count; ++i) rest.push_back(entrants[i].second);
    const int n = (int)rest.size();
    std::vector<Pairing> ties;
    for (int j = 0; j < n / 2; ++j) {
        const int32_t better = rest[j], worse = rest[n - 1 - j];
        ties.push_back(g_rng.uniform() < 0.5f ? Pairing{worse, better} : Pairing{better, worse});
    }
    if (n % 2 == 1) career.youthUclEntrants.push_back(rest[n / 2]);

    Competition round =
        namedComp("Ligue des champions U19 - tour préliminaire", "UYL (tour prél.)", FMT_LADDER, 20);
    round.paramC = (int32_t)ties.size();
    round.stageDates = {5.2};
    round.stageNames = {"Tour préliminaire"};
    round.stageLegs = {1};
    round.addKOStage(ties, 1, 5.2, "Tour préliminaire", false);
    career.youthUclPrelimComp = addComp(career.season, std::move(round));
}

}  // namespace

void Career::setupYouthUcl() {
    youthUclPrelimComp = -1;
    youthUclComp = -1;
    youthUclEntrants.clear();
    const int p = u19Pyramid();
    if (p < 0 || euroOnly || mode != MODE_CLUB) return;

    const std::vector<Ranked> entrants = rankedEntrants(*this, pyramids[p]);
    const int count = (int)entrants.size();
    if (count < MIN_ENTRANTS) return;
    if (count <= GROUP_PLACES) {
        std::vector<int32_t> teams;
        for (const Ranked& entrant : entrants) teams.push_back(entrant.second);
        startYouthGroups(teams);
        return;
    }
    startPreliminaryRound(*this, entrants);
}

void Career::startYouthGroups(const std::vector<int32_t>& teams) {
    std::vector<Ranked> ranked;
    for (int32_t team : teams) {
        if (!g_world.validTeam(team)) continue;
        const Team& side = g_world.teams[team];
        int nation = g_world.validTeam(side.parent) ? g_world.teams[side.parent].nation : side.nation;
        if (nation < 1 || nation >= NUM_NATIONS) nation = 0;
        ranked.push_back({uefaRank(sanitize(NATIONS[nation].code)), team});
    }
    std::stable_sort(ranked.begin(), ranked.end());

    const int count = (int)ranked.size();
    const int groupCount = count < 16 ? 2 : count < 32 ? 4 : 8;
    const int drawn = std::min(count, GROUP_PLACES);
    const int perGroup = drawn / groupCount;
    if (perGroup == 0) return;   // too few sides to fill a pot

    // Pot d holds the next groupCount sides by rank; each pot is shuffled and
    // dealt one side to each group.
    std::vector<std::vector<int32_t>> groups(groupCount);
    for (int d = 0; d < perGroup; ++d) {
        std::vector<int32_t> pot;
        for (int i = 0; i < groupCount; ++i) pot.push_back(ranked[d * groupCount + i].second);
        g_rng.shuffle(pot);
        for (int i = 0; i < groupCount; ++i) groups[i].push_back(pot[i]);
    }

    Competition cup = namedComp("Ligue des champions U19", "Ligue des champions U19", FMT_TOURNAMENT, 21);
    cup.meetings = 1;
    cup.tieBreak = 3;
    cup.stageDates = {26.2, 29.2, 33.2, 38.5};
    cup.addGroupStage(groups, 2, {7.2, 9.2, 12.2, 14.2, 18.2, 20.2}, "Phase de groupes");
    youthUclComp = addComp(season, std::move(cup));
    season.news.push_back(fmt("Ligue des champions U19 : tirage de la phase de groupes (%d équipes, %d groupes de %d, "
                              "aller-retour ; phase finale en matchs secs).",
                              drawn, groupCount, perGroup));
}
