// Five seasons of a club career on the real world with the league-phase
// European cups, every match simulated: each season the three cups run from
// their qualifying rounds to a winner through 36-club league phases, every
// route between them applies once, no club plays in two cups but by being
// sent down, and the holders and places move on at each change. The first
// season is saved and loaded while the Ligue Europa waits for its first
// clubs and again during the Champions League's league phase.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "career/career.h"
#include "career/international/league_phase.h"
#include "career/save/raw_save.h"
#include "competition/simulation.h"
#include "tests/support/world_fixture.h"
#include "tests/support/world_season.h"
#include "world/rng.h"

namespace {

// Every club that played a match of the cup.
std::set<int32_t> playersOf(const Competition& c) {
    std::set<int32_t> teams;
    for (const MatchRes& m : c.matches) teams.insert({m.home, m.away});
    teams.erase(-1);
    return teams;
}

const Stage* leaguePhaseOf(const Competition& c) {
    for (const Stage& s : c.stages)
        if (s.type == STAGE_LEAGUE_PHASE) return &s;
    return nullptr;
}

// Saves the running career and loads it back.
void saveAndLoad() {
    const std::string bytes = rawSaveBytes(g_career);
    ASSERT_FALSE(bytes.empty());
    ASSERT_TRUE(rawLoadBytes(g_career, bytes));
}

// Plays the season to its end; the player's matches are simulated as the
// others. `during` runs before each of them.
void playLeaguePhaseSeason(const std::function<void()>& during) {
    for (;;) {
        const FixtureRef r = g_career.season.advance(false);
        if (r == ADVANCE_AWARD) continue;
        ASSERT_NE(r, ADVANCE_STUCK);
        if (r < 0) return;
        during();
        Season& season = g_career.season;
        const int c = fixtureCompetition(r), m = fixtureMatch(r);
        simulateMatch(season.competitions[c].matches[m], &season.competitions[c]);
        season.recordResult(c, m, false);
        season.finishRoundOthers(c, m);
        season.checkRound(c);
    }
}

// The three cups of a finished season.
void checkCups(int season) {
    const Season& s = g_career.season;
    const int indices[3] = {g_career.uclComp, g_career.uelComp, g_career.ueclComp};
    std::set<int32_t> inLeaguePhases;
    for (int k = 0; k < 3; ++k) {
        ASSERT_GE(indices[k], 0);
        const Competition& cup = s.competitions[indices[k]];
        SCOPED_TRACE(cup.name);
        EXPECT_EQ(cup.format, FMT_LEAGUE_PHASE);
        EXPECT_TRUE(cup.finished);
        EXPECT_TRUE(g_world.validTeam(cup.winner));
        EXPECT_EQ(cup.finalOrder, std::vector<int32_t>{cup.winner});
        const Stage* phase = leaguePhaseOf(cup);
        ASSERT_NE(phase, nullptr);
        ASSERT_EQ(phase->groups.size(), 1u);
        EXPECT_EQ(phase->groups[0].size(), 36u);
        for (int32_t t : phase->groups[0]) EXPECT_TRUE(inLeaguePhases.insert(t).second) << g_world.teams[t].name;
        EXPECT_EQ(cup.stages.back().name, "Finale");
        EXPECT_EQ(cup.deferredStage, -1);

        // The clubs the reserve list gave.
        const int L = leagueStageNumber(cup);
        std::vector<std::string> called;
        for (int32_t t : phase->groups[0]) {
            bool entered = false;
            for (int st = 0; st <= L && st < (int)cup.entrants.size(); ++st) entered = entered || listed(cup.entrants[st], t);
            if (!entered) called.push_back(g_world.teams[t].name);
        }
        std::cout << "season " << season << ", " << cup.name << ": " << called.size() << " from the reserve list";
        for (const std::string& name : called) std::cout << " | " << name;
        std::cout << "\n";
    }
    // Every route applied, once.
    EXPECT_EQ(s.competitions[g_career.uelComp].readyStages, 0b111);
    EXPECT_EQ(s.competitions[g_career.ueclComp].readyStages, 0b11010);
    struct Route {
        int from, fromStage, to, toStage;
    };
    const Route routes[] = {{indices[0], 0, indices[2], 1}, {indices[0], 1, indices[1], 0},
                            {indices[0], 2, indices[1], 1}, {indices[0], 3, indices[1], 2},
                            {indices[1], 0, indices[2], 3}, {indices[1], 1, indices[2], 4}};
    for (const Route& r : routes) {
        const Competition& to = s.competitions[r.to];
        for (int32_t loser : newEuroLosers(s.competitions[r.from], r.fromStage))
            EXPECT_EQ(std::count(to.entrants.at(r.toStage).begin(), to.entrants.at(r.toStage).end(), loser), 1)
                << g_world.teams[loser].name;
    }
    // A club plays in a second cup only after a bigger one knocked it out
    // of a qualifying round.
    for (int big = 0; big < 3; ++big)
        for (int small = big + 1; small < 3; ++small) {
            const Competition& from = s.competitions[indices[big]];
            std::set<int32_t> sent;
            for (int st = 0; st < leagueStageNumber(from); ++st)
                for (int32_t t : newEuroLosers(from, st)) sent.insert(t);
            const std::set<int32_t> second = playersOf(s.competitions[indices[small]]);
            for (int32_t t : playersOf(from))
                if (second.count(t)) {
                    EXPECT_TRUE(sent.count(t)) << g_world.teams[t].name;
                }
        }
}

// France's places worked out by hand from the table the season change left:
// its rank (five-season totals, highest first, equal totals by code), the
// latest season's best two countries, Ligue 1's final order, the cup's
// winner and finalist, and the holders. Lists: 2 the C1's third qualifying
// round, 4 its league phase, 9 the C3's league phase, 15 the C4's.
std::map<int, std::vector<int32_t>> frenchPlacesByHand(const std::vector<int32_t>& ligue1, int32_t cupWinner,
                                                       int32_t cupFinalist) {
    const UefaCountry* fra = nullptr;
    for (const UefaCountry& row : g_career.uefaCountries)
        if (row.code == "FRA") fra = &row;
    EXPECT_NE(fra, nullptr);
    if (!fra) return {};
    auto total = [](const UefaCountry& row) { return row.seasons[0] + row.seasons[1] + row.seasons[2] + row.seasons[3] + row.seasons[4]; };
    int rank = 1, aheadLastSeason = 0;
    for (const UefaCountry& row : g_career.uefaCountries) {
        if (row.code == "FRA") continue;
        if (total(row) > total(*fra) || (total(row) == total(*fra) && row.code < "FRA")) ++rank;
        if (row.code != "LIE" && (row.seasons[4] > fra->seasons[4] || (row.seasons[4] == fra->seasons[4] && row.code < "FRA")))
            ++aheadLastSeason;
    }
    std::cout << "France ranks " << rank << ", " << aheadLastSeason + 1 << " on the latest season\n";
    EXPECT_LE(rank, 5) << "the working below covers the first five ranks";

    std::map<int, std::vector<int32_t>> lists;
    std::set<int32_t> placed;
    const int nation = World::nationIndex("FRA");
    auto french = [&](int32_t t) { return g_world.validTeam(t) && g_world.teams[t].nation == nation; };
    auto put = [&](int list, int32_t t) {
        if (t >= 0 && placed.insert(t).second) lists[list].push_back(t);
    };
    auto nextFree = [&] {
        for (int32_t t : ligue1)
            if (!placed.count(t) && g_world.teams[t].parent < 0) return t;
        return -1;
    };
    // The holders first: the C1's and the C3's into the C1's league phase.
    for (int32_t holder : {g_career.uclHolder, g_career.uelHolder})
        if (french(holder)) put(4, holder);
    // The champion (or the next club when it holds a cup), then three more up
    // to rank 4 and two at rank 5, and one for a country among the latest
    // season's best two; rank 5 adds one to the third qualifying round.
    put(4, ligue1.empty() || placed.count(ligue1[0]) ? nextFree() : ligue1[0]);
    for (int k = 0; k < (rank <= 4 ? 3 : 2); ++k) put(4, nextFree());
    if (aheadLastSeason < 2) put(4, nextFree());
    if (rank == 5) put(2, nextFree());
    // The C3: the cup winner (else its finalist, else the next club), one more
    // club, and the C4's holder when French; the C4: the next club.
    const int32_t cup = !placed.count(cupWinner) && cupWinner >= 0 ? cupWinner
                        : cupWinner >= 0 && cupFinalist >= 0 && !placed.count(cupFinalist) ? cupFinalist
                                                                                              : nextFree();
    put(9, cup);
    if (french(g_career.ueclHolder)) put(9, g_career.ueclHolder);
    put(9, nextFree());
    put(15, nextFree());
    return lists;
}

// The French clubs of those lists, in list order.
std::map<int, std::vector<int32_t>> frenchPlacesGiven(const NewEuroSpots& spots) {
    std::map<int, std::vector<int32_t>> lists;
    const int nation = World::nationIndex("FRA");
    for (int list : {0, 1, 2, 3, 4, 7, 8, 9, 11, 12, 13, 14, 15})
        for (int32_t t : spots.lists[list])
            if (g_world.teams[t].nation == nation) lists[list].push_back(t);
    return lists;
}

}  // namespace

TEST(LeaguePhaseWorld, FiveSeasonsOfTheLeaguePhaseCups) {
    BuiltWorldFixture fixture;
    RngGuard rng;
    g_rng = Rng(0xC0FFEE);
    g_career.opts[OPT_LEAGUE_PHASE] = 1;
    ASSERT_GT(startWorldCareer(), 0);
    ASSERT_EQ(g_career.opts[OPT_LEAGUE_PHASE], 1);
    EXPECT_EQ(g_career.newEuroSpots.lists[4].size(), 29u);
    EXPECT_EQ(g_career.ueclHolder, -1);

    // Saved while the Ligue Europa waits for the Champions League's clubs.
    ASSERT_EQ(g_career.season.competitions.at(g_career.uelComp).deferredStage, 0);
    saveAndLoad();
    ASSERT_EQ(g_career.season.competitions.at(g_career.uelComp).deferredStage, 0);

    for (int season = 1; season <= 5; ++season) {
        SCOPED_TRACE(season);
        bool savedInLeaguePhase = season != 1;
        playLeaguePhaseSeason([&] {
            const Competition& c1 = g_career.season.competitions[g_career.uclComp];
            if (savedInLeaguePhase || c1.stages.empty() || c1.stages[c1.currentStage].type != STAGE_LEAGUE_PHASE)
                return;
            savedInLeaguePhase = true;
            saveAndLoad();
        });
        if (season == 1) {
            EXPECT_TRUE(savedInLeaguePhase);
        }
        checkCups(season);
        // The Ligue Europa's paused first round was drawn once.
        const Competition& c3 = g_career.season.competitions[g_career.uelComp];
        EXPECT_EQ(std::count_if(c3.stages.begin(), c3.stages.end(),
                                [](const Stage& st) { return st.name == "3e tour de qualification"; }),
                  1);

        const int32_t winners[3] = {g_career.season.competitions[g_career.uclComp].winner,
                                    c3.winner, g_career.season.competitions[g_career.ueclComp].winner};
        const NewEuroSpots before = g_career.newEuroSpots;
        // The season-end page's forecast is what the change gives.
        const EuroSpots forecast = g_career.previewEuro();
        const int france = g_career.seniorPyramid("FRA");
        ASSERT_GE(france, 0);
        const Pyramid& fr = g_career.pyramids[france];
        const std::vector<int32_t> ligue1 =
            g_career.season.competitions.at(fr.pools.at(fr.poolIndex(0, 0)).leagueComps.at(0)).finalOrder;
        const Competition& frenchCup = g_career.season.competitions.at(g_career.cdfNationalComp);
        // Read before the change: it makes the new season's competitions.
        const int32_t cupWinner = frenchCup.winner;
        int32_t finalist = -1;
        if (!frenchCup.stages.empty() && frenchCup.stages.back().ties.size() == 1) {
            const Tie& final = frenchCup.stages.back().ties[0];
            finalist = final.teamA == frenchCup.winner ? final.teamB : final.teamA;
        }
        g_career.endSeason();
        for (int list = 0; list < 9; ++list) EXPECT_EQ(forecast.lists[list], g_career.euroSpots.lists[list]) << list;
        if (season == 1) {
            EXPECT_EQ(frenchPlacesGiven(g_career.newEuroSpots), frenchPlacesByHand(ligue1, cupWinner, finalist));
        }
        EXPECT_EQ(g_career.uclHolder, winners[0]);
        EXPECT_EQ(g_career.uelHolder, winners[1]);
        EXPECT_EQ(g_career.ueclHolder, winners[2]);
        EXPECT_NE(g_career.newEuroSpots.lists[4], before.lists[4]);
        EXPECT_EQ(g_career.newEuroSpots.lists[4].at(0), winners[0]);
    }
}
