// Whole seasons of club careers on the real world, every match simulated, then
// every fixture of every competition placed on the shown calendar (its round's
// week and its kick-off): no team plays twice on one day.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "competition/kickoff.h"
#include "competition/season.h"
#include "tests/support/world_fixture.h"
#include "world/geography.h"
#include "world/text.h"

namespace {

// One side of a fixture on the shown calendar.
struct ShownMatch {
    int32_t team;
    int64_t day;   // days from Monday of week 0
    int competition;
    int match;
    bool operator<(const ShownMatch& o) const {
        return std::tie(team, day, competition, match) < std::tie(o.team, o.day, o.competition, o.match);
    }
};

// Every side of every fixture of the season, each fixture at the first round
// that lists it.
std::vector<ShownMatch> shownMatches(const Season& season) {
    std::vector<ShownMatch> shown;
    std::vector<int> kickoffs;
    for (int c = 0; c < (int)season.competitions.size(); ++c) {
        const Competition& comp = season.competitions[c];
        std::vector<bool> placed(comp.matches.size(), false);
        for (int s = 0; s < (int)comp.stages.size(); ++s)
            for (int r = 0; r < (int)comp.stages[s].rounds.size(); ++r) {
                const Round& round = comp.stages[s].rounds[r];
                roundKickoffs(season, c, s, r, kickoffs);
                for (size_t k = 0; k < round.matches.size() && k < kickoffs.size(); ++k) {
                    const int32_t m = round.matches[k];
                    if (m < 0 || m >= (int)comp.matches.size() || placed[m]) continue;
                    placed[m] = true;
                    const int64_t day = (int64_t)std::floor(round.date) * 7 + kickoffs[k] / 1440;
                    for (int32_t team : {comp.matches[m].home, comp.matches[m].away})
                        if (team >= 0) shown.push_back({team, day, c, m});
                }
            }
    }
    std::sort(shown.begin(), shown.end());
    return shown;
}

// A fixture as a reader sees it: competition, round and dated kick-off.
std::string shownFixture(int competition, int match) {
    const Competition& comp = g_career.season.competitions[competition];
    const RoundPos pos = roundPosOf(comp, match);
    const std::string round = pos.stage < 0 ? "?" : comp.stages[pos.stage].rounds[pos.round].name;
    return comp.name + " (" + round + ", " + kickoffText(competition, match, true) + ")";
}

// The season's clashes: each team with two matches on one day, counted by
// the pair of competitions (their short names and kinds), and the first few
// told in full.
struct Clashes {
    std::map<std::string, int> byPair;
    std::vector<std::string> firstOnes;
};

Clashes findClashes(const Season& season) {
    Clashes out;
    const std::vector<ShownMatch> shown = shownMatches(season);
    for (size_t i = 1; i < shown.size(); ++i) {
        const ShownMatch& a = shown[i - 1];
        const ShownMatch& b = shown[i];
        if (a.team != b.team || a.day != b.day) continue;
        const Competition& ca = season.competitions[a.competition];
        const Competition& cb = season.competitions[b.competition];
        ++out.byPair[fmt("%s (kind %d) and %s (kind %d)", ca.shortName.c_str(), ca.kind, cb.shortName.c_str(),
                         cb.kind)];
        if (out.firstOnes.size() < 20)
            out.firstOnes.push_back(g_world.teams[a.team].name + ": " + shownFixture(a.competition, a.match) +
                                    " and " + shownFixture(b.competition, b.match));
    }
    return out;
}

// The first club of the pool of that tier (and key, -1 any) of the world's
// senior pyramid of `country`; -1 none.
int clubOfPool(const char* country, int tier, int key) {
    for (const Pyramid& pyramid : g_basePyramids) {
        if (pyramid.key != country || pyramid.region >= 0) continue;
        for (const Pool& pool : pyramid.pools)
            if (pool.tier == tier && (key < 0 || pool.key == key) && !pool.teams.empty()) return pool.teams[0];
    }
    return -1;
}

// A club career at `club`, its first season played to the end, then every
// clash of the season listed.
void expectNoClashInTheSeason(int club) {
    ASSERT_GE(club, 0);
    g_careerActive = true;
    g_career.newClubCareer(club, 2026);
    FixtureRef r = g_career.season.advance(true);
    while (r == ADVANCE_AWARD) r = g_career.season.advance(true);
    ASSERT_EQ(r, ADVANCE_FINISHED);
    const Clashes clashes = findClashes(g_career.season);
    for (const auto& [pair, count] : clashes.byPair) ADD_FAILURE() << count << " clubs twice on a day in " << pair;
    for (const std::string& line : clashes.firstOnes) ADD_FAILURE() << line;
}

}  // namespace

// A club of the lowest division of the Ain: its league, the regional rounds of
// the French cup and the district's cup, with every other club's season.
TEST(WorldCalendar, NoClubPlaysTwiceOnADayInAFrenchCareer) {
    BuiltWorldFixture fixture;
    expectNoClashInTheSeason(clubOfPool("FRA", 11, districtIndex("Ain")));
}

// The same from a Spanish club: the career's own country's cups and nights
// follow its league.
TEST(WorldCalendar, NoClubPlaysTwiceOnADayInASpanishCareer) {
    BuiltWorldFixture fixture;
    expectNoClashInTheSeason(clubOfPool("ESP", 0, -1));
}
