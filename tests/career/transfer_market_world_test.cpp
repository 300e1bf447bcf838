// The computer clubs' market on the real world through a season of a club
// career, every match simulated: after each call of the market, no player is
// in two squads, a player leaves the game only as the market drops one, and
// the clubs' squads stay within their bounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "career/career.h"
#include "competition/season.h"
#include "competition/simulation.h"
#include "tests/support/world_fixture.h"
#include "tests/support/world_season.h"
#include "world/rng.h"
#include "world/world.h"

namespace {

constexpr int POOL_CAP = 150;

struct Squads {
    std::unordered_map<int32_t, int> teamOf;   // player id -> team
    std::vector<int> size, keepers;
    std::vector<int32_t> pool;                 // the pool's ids, oldest first
};

// Every squad of the world; a player met twice fails the test.
Squads squads() {
    Squads s;
    const int pool = freeAgentsTeam();
    for (int t = 0; t < (int)g_world.teams.size(); ++t) {
        const std::vector<Player>& squad = g_world.teams[t].squad;
        s.size.push_back((int)squad.size());
        s.keepers.push_back((int)std::count_if(squad.begin(), squad.end(), [](const Player& p) { return p.pos == 0; }));
        for (const Player& p : squad) {
            const auto [at, fresh] = s.teamOf.emplace(p.id, t);
            EXPECT_TRUE(fresh) << "player " << p.id << " in " << g_world.teams[at->second].name << " and "
                               << g_world.teams[t].name;
            if (t == pool) s.pool.push_back(p.id);
        }
    }
    return s;
}

// Runs one market call and checks what it did to the world.
void checkCall(const char* what, const std::function<void()>& call) {
    SCOPED_TRACE(what);
    const int pool = freeAgentsTeam();
    const Squads before = squads();
    const size_t logged = g_career.manager.transfers.size();
    call();
    const Squads after = squads();

    std::set<int> buyers, sellers;
    for (size_t i = logged; i < g_career.manager.transfers.size(); ++i) {
        buyers.insert(g_career.manager.transfers[i].toClub);
        sellers.insert(g_career.manager.transfers[i].fromClub);
    }
    // Gone from the game: a buying club's weakest, or the pool's oldest
    // beyond its cap.
    const int trimmed = std::max(0, (int)before.pool.size() - POOL_CAP);
    const std::set<int32_t> oldest(before.pool.begin(), before.pool.begin() + trimmed);
    int vanished = 0;
    for (const auto& [id, team] : before.teamOf) {
        if (after.teamOf.count(id)) continue;
        ++vanished;
        EXPECT_TRUE(buyers.count(team) || (team == pool && oldest.count(id)))
            << "player " << id << " of " << g_world.teams[team].name << " vanished";
    }
    for (int t = 0; t < (int)g_world.teams.size(); ++t) {
        if (t == pool || t == g_career.userTeam || t >= (int)before.size.size()) continue;
        const std::string& name = g_world.teams[t].name;
        EXPECT_GE(after.size[t], std::min(before.size[t], 16)) << name;
        if (sellers.count(t)) {
            EXPECT_GE(after.keepers[t], std::min(before.keepers[t], 2)) << name;
        }
        const int cap = buyers.count(t) ? 29 : 23;
        EXPECT_LE(after.size[t], std::max(before.size[t], cap)) << name;
    }
    const int poolChange = (int)after.pool.size() - (int)before.pool.size();
    std::printf("%s: %zu transfers, pool %zu -> %zu (%+d), %d players gone from the game\n", what,
                g_career.manager.transfers.size() - logged, before.pool.size(), after.pool.size(), poolChange,
                vanished);
    EXPECT_LE((int)after.pool.size(), std::max((int)before.pool.size(), POOL_CAP) + 40);
}

}  // namespace

TEST(TransferMarketWorld, ASeasonOfAClubCareerAndItsChange) {
    BuiltWorldFixture fixture;
    RngGuard rng;
    g_rng = Rng(0xC0FFEE);
    // The creation's refresh of the pool finds no club with its squad
    // generated yet on a fresh world: the pool starts empty.
    ASSERT_GT(startWorldCareer(), 0);
    squads();
    EXPECT_TRUE(g_world.teams[freeAgentsTeam()].squad.empty());

    // January's market, as the monthly cycle will run it.
    Season& season = g_career.season;
    while (season.date < 21.0) {
        const FixtureRef next = season.advance(false);
        if (next == ADVANCE_AWARD) continue;
        ASSERT_GE(next, 0);
        const int c = fixtureCompetition(next), m = fixtureMatch(next);
        simulateMatch(season.competitions[c].matches[m], &season.competitions[c]);
        season.recordResult(c, m, false);
        season.finishRoundOthers(c, m);
        season.checkRound(c);
    }
    checkCall("aiTransfers(40)", [] { g_career.aiTransfers(40); });
    checkCall("refreshFreeAgents(15)", [] { g_career.refreshFreeAgents(15); });

    FixtureRef r = g_career.season.advance(true);
    while (r == ADVANCE_AWARD) r = g_career.season.advance(true);
    ASSERT_EQ(r, ADVANCE_FINISHED);
    g_career.endSeason();
    squads();
    // The summer market of the new season, as the season change runs it.
    checkCall("aiTransfers(120)", [] { g_career.aiTransfers(120); });
    checkCall("refreshFreeAgents(40)", [] { g_career.refreshFreeAgents(40); });
    EXPECT_LE((int)g_world.teams[freeAgentsTeam()].squad.size(), POOL_CAP + 40);
}
