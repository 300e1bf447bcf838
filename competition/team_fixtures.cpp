// The team fixture index: each competition's fixtures are read once, those
// appended since the last look (a competition only ever appends fixtures), so
// that following a season costs a comparison of counts per competition after
// a noted change, and nothing otherwise. A league's days are worked out the
// first time one of its clubs is asked about: its fixtures never change.
#include "competition/team_fixtures.h"

#include <algorithm>
#include <cmath>

#include "career/career.h"
#include "competition/competition.h"
#include "competition/kickoff.h"
#include "competition/season.h"
#include "world/world.h"

namespace {

struct TeamFixtureIndex {
    const Season* season = nullptr;
    uint64_t serial = 0;               // the season's
    int year = 0;
    const Competition* storage = nullptr;
    size_t competitions = 0;           // of the season's list, looked at
    uint64_t edits = 0;                // g_competitionEdits when last followed
    std::vector<int32_t> indexed;      // the competitions followed (no pool's league)
    std::vector<size_t> fixtures;      // per followed competition: its fixtures read
    std::vector<std::vector<TeamFixture>> byTeam;
    std::vector<uint64_t> lastArrival;       // by week + WEEK_OFFSET: g_arrivals when its last came
};
TeamFixtureIndex g_teamFixtures;
uint64_t g_arrivals = 0;                     // fixtures taken in, by every index since the start

// Weeks before week 0 (the summer's qualifying rounds) count from here.
constexpr int WEEK_OFFSET = 64;

void noteArrival(TeamFixtureIndex& index, int week) {
    const int at = week + WEEK_OFFSET;
    if (at < 0) return;
    if ((size_t)at >= index.lastArrival.size()) index.lastArrival.resize((size_t)at + 1, 0);
    index.lastArrival[at] = ++g_arrivals;
}

const std::vector<TeamFixture> NO_FIXTURES;
const std::vector<int16_t> NO_DAYS;

struct LeagueDayIndex {
    const Season* season = nullptr;
    uint64_t serial = 0;               // the season's
    int year = 0;
    const Competition* storage = nullptr;
    std::vector<int32_t> leagueOf;               // by team: its group's league, -1 none
    std::vector<uint8_t> read;                   // by competition: its days are in byTeam
    std::vector<std::vector<int16_t>> byTeam;    // in order
};
LeagueDayIndex g_leagueDays;

void startLeagueDays(LeagueDayIndex& index, const Season& season) {
    index = LeagueDayIndex();
    index.season = &season;
    index.serial = season.serial;
    index.year = season.year;
    index.storage = season.competitions.data();
    index.leagueOf.assign(g_world.teams.size(), -1);
    index.read.assign(season.competitions.size(), 0);
    index.byTeam.resize(g_world.teams.size());
    for (const Pyramid& pyramid : g_career.pyramids)
        for (const Pool& pool : pyramid.pools)
            for (size_t g = 0; g < pool.leagueComps.size() && g < pool.groups.size(); ++g) {
                const int32_t c = pool.leagueComps[g];
                if (c < 0 || c >= (int32_t)season.competitions.size()) continue;
                for (int32_t t : pool.groups[g])
                    if (t >= 0 && t < (int32_t)index.leagueOf.size() && index.leagueOf[t] < 0) index.leagueOf[t] = c;
            }
}

// Every fixture of league `c`, each at the first round listing it, on the
// days of both its clubs.
void readLeagueDays(LeagueDayIndex& index, const Season& season, int32_t c) {
    index.read[c] = 1;
    const Competition& comp = season.competitions[c];
    std::vector<bool> seen(comp.matches.size(), false);
    std::vector<int> kickoffs;
    std::vector<int32_t> teams;
    for (int s = 0; s < (int)comp.stages.size(); ++s) {
        const std::vector<Round>& rounds = comp.stages[s].rounds;
        for (int r = 0; r < (int)rounds.size(); ++r) {
            roundKickoffs(season, c, s, r, kickoffs);
            const int week = (int)std::floor(rounds[r].date);
            for (size_t k = 0; k < rounds[r].matches.size() && k < kickoffs.size(); ++k) {
                const int32_t m = rounds[r].matches[k];
                if (m < 0 || m >= (int32_t)comp.matches.size() || seen[m]) continue;
                seen[m] = true;
                for (int32_t team : {comp.matches[m].home, comp.matches[m].away}) {
                    if (team < 0 || team >= (int32_t)index.byTeam.size() || index.leagueOf[team] != c) continue;
                    index.byTeam[team].push_back((int16_t)(week * 7 + kickoffs[k] / 1440));
                    teams.push_back(team);
                }
            }
        }
    }
    std::sort(teams.begin(), teams.end());
    teams.erase(std::unique(teams.begin(), teams.end()), teams.end());
    for (int32_t team : teams) std::sort(index.byTeam[team].begin(), index.byTeam[team].end());
}

// The fixtures of `comp` from `from` on, each at the first round listing it.
void readFixtures(TeamFixtureIndex& index, const Competition& comp, int32_t c, size_t from) {
    const size_t count = comp.matches.size();
    std::vector<bool> seen(count - from, false);
    for (int32_t s = 0; s < (int32_t)comp.stages.size(); ++s) {
        const std::vector<Round>& rounds = comp.stages[s].rounds;
        for (int32_t r = 0; r < (int32_t)rounds.size(); ++r) {
            const int32_t week = (int32_t)std::floor(rounds[r].date);
            for (int32_t m : rounds[r].matches) {
                if (m < (int32_t)from || m >= (int32_t)count || seen[m - from]) continue;
                seen[m - from] = true;
                noteArrival(index, week);
                for (int32_t team : {comp.matches[m].home, comp.matches[m].away}) {
                    if (team < 0) continue;
                    if ((size_t)team >= index.byTeam.size()) index.byTeam.resize((size_t)team + 1);
                    index.byTeam[team].push_back({c, m, s, r, week});
                }
            }
        }
    }
}

void follow(TeamFixtureIndex& index, const Season& season) {
    const size_t count = season.competitions.size();
    if (index.season != &season || index.serial != season.serial || index.year != season.year ||
        index.storage != season.competitions.data() || count < index.competitions) {
        index = TeamFixtureIndex();
        index.season = &season;
        index.serial = season.serial;
        index.year = season.year;
        index.storage = season.competitions.data();
        index.edits = g_competitionEdits - 1;   // read everything once
    }
    if (count == index.competitions && index.edits == g_competitionEdits) return;
    for (size_t c = index.competitions; c < count; ++c)
        if (compTier((int)c) < 0) {
            index.indexed.push_back((int32_t)c);
            index.fixtures.push_back(0);
        }
    index.competitions = count;
    index.edits = g_competitionEdits;
    for (size_t i = 0; i < index.indexed.size(); ++i) {
        const Competition& comp = season.competitions[index.indexed[i]];
        if (comp.matches.size() <= index.fixtures[i]) continue;
        readFixtures(index, comp, index.indexed[i], index.fixtures[i]);
        index.fixtures[i] = comp.matches.size();
    }
}

}  // namespace

const std::vector<TeamFixture>& teamCupFixtures(const Season& season, int team) {
    if (!season.isCareerSeason() || team < 0) return NO_FIXTURES;
    follow(g_teamFixtures, season);
    return (size_t)team < g_teamFixtures.byTeam.size() ? g_teamFixtures.byTeam[team] : NO_FIXTURES;
}

uint64_t cupFixturesStamp(const Season& season, int week) {
    if (!season.isCareerSeason()) return 0;
    TeamFixtureIndex& index = g_teamFixtures;
    follow(index, season);
    const int at = week + WEEK_OFFSET;
    return at >= 0 && (size_t)at < index.lastArrival.size() ? index.lastArrival[at] : 0;
}

const std::vector<int16_t>& teamLeagueDays(const Season& season, int team) {
    if (!season.isCareerSeason() || team < 0) return NO_DAYS;
    LeagueDayIndex& index = g_leagueDays;
    if (index.season != &season || index.serial != season.serial || index.year != season.year ||
        index.storage != season.competitions.data())
        startLeagueDays(index, season);
    if (team >= (int)index.leagueOf.size()) return NO_DAYS;
    const int32_t c = index.leagueOf[team];
    if (c < 0) return NO_DAYS;
    if (!index.read[c]) readLeagueDays(index, season, c);
    return index.byTeam[team];
}

void resetTeamFixtures() {
    g_teamFixtures = TeamFixtureIndex();
    g_leagueDays = LeagueDayIndex();
}
