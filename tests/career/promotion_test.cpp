// Promotion and relegation inside a pyramid, on hand-made pyramids whose
// leagues finished in a known order.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "career/playoffs.h"
#include "career/promotion.h"
#include "career/pyramid_move.h"
#include "tests/career/season_change_fixture.h"
#include "world/groups.h"

namespace {

struct Promotion : ::testing::Test {
    WorldFixture world;

    std::vector<int32_t> clubs(int n, const char* nation = "ENG") { return addClubs(world, n, nation); }
    int reserveOf(int club, int rank) {
        const int t = world.addTeam("ENG");
        g_world.teams[t].parent = club;
        g_world.teams[t].reserveRank = rank;
        return t;
    }
    Pyramid& pyramid() { return g_career.pyramids[0]; }
    // Moves pyramid 0 and returns the ranking it made.
    RankMap move() {
        RankMap ranks;
        movePyramid(g_career, 0, ranks);
        return ranks;
    }
};

}  // namespace

TEST_F(Promotion, RankingByPlaceAndPointsPerGame) {
    const auto top = clubs(3), lone = clubs(1);
    Pyramid p = makePyramid("ENG", 2);
    addLeaguePool(p, 0, 0, {top});
    addLeaguePool(p, 1, 0, {lone});
    g_career.pyramids = {p};
    RankMap ranks = move();
    EXPECT_FLOAT_EQ(ranks[lone[0]].relPos, 0.0f);   // a group of one: its winner
    EXPECT_FLOAT_EQ(ranks[top[0]].relPos, 0.0f);
    EXPECT_FLOAT_EQ(ranks[top[1]].relPos, 0.5f);
    EXPECT_FLOAT_EQ(ranks[top[2]].relPos, 1.0f);
    EXPECT_FLOAT_EQ(ranks[top[0]].pointsPerGame, 3.0f);
    EXPECT_FLOAT_EQ(ranks[top[1]].pointsPerGame, 1.5f);
    EXPECT_FLOAT_EQ(ranks[top[2]].pointsPerGame, 0.0f);
    // A side that played no league counts as last with no points.
    EXPECT_FLOAT_EQ(ranks[9999].relPos, 1.0f);
    EXPECT_FLOAT_EQ(ranks[9999].pointsPerGame, 0.0f);
}

// A reserve side that wins its group under its club's division is passed
// over; the runner-up takes its place as the group's first candidate and
// beats the other group's winner on points per game.
TEST_F(Promotion, ReserveWinnerPassedOverForTheRunnerUp) {
    const auto top = clubs(2);
    const int reserve = reserveOf(top[0], 1);
    const auto a = clubs(2), b = clubs(2);
    Pyramid p = makePyramid("ENG", 2);
    p.tiers[1].promoted = 1;
    const int q0 = addLeaguePool(p, 0, 0, {top});
    const int q1 = addLeaguePool(p, 1, 0, {{reserve, a[0], a[1]}, {b[0], b[1]}}, {{b[0], b[1]}});
    p.pools[q0].openBottom = p.pools[q1].openBottom = true;   // no balancing
    p.pools[q1].promoted = 1;
    g_career.pyramids = {p};
    move();
    EXPECT_EQ(tierIn(pyramid(), a[0]), 0);      // 1.5 points per game as a first candidate
    EXPECT_EQ(tierIn(pyramid(), b[0]), 1);      // 1.0
    EXPECT_EQ(tierIn(pyramid(), reserve), 1);
}

TEST_F(Promotion, PromotionTotalOfThePool) {
    struct Case {
        int total;
        int firstUp, secondUp;   // whether each group winner goes up
    };
    const Case cases[] = {{-1, 1, 1}, {0, 0, 0}, {1, 1, 0}, {2, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        g_career = Career();
        const auto top = clubs(2), a = clubs(2), b = clubs(2);
        Pyramid p = makePyramid("ENG", 2);
        p.tiers[1].promoted = 1;
        const int q0 = addLeaguePool(p, 0, 0, {top});
        const int q1 = addLeaguePool(p, 1, 0, {a, b}, {{b[0], b[1]}});
        p.pools[q0].openBottom = p.pools[q1].openBottom = true;
        p.pools[q0].promoted = -1;   // the top division never sends anyone up
        p.pools[q1].promoted = c.total;
        g_career.pyramids = {p};
        move();
        EXPECT_EQ(tierIn(pyramid(), a[0]), c.firstUp ? 0 : 1);
        EXPECT_EQ(tierIn(pyramid(), b[0]), c.secondUp ? 0 : 1);
        EXPECT_EQ(tierIn(pyramid(), top[0]), 0);
        EXPECT_EQ(tierIn(pyramid(), a[1]), 1);
    }
}

TEST_F(Promotion, NoRelegationFromADivisionWithoutIt) {
    for (bool suspended : {false, true}) {
        SCOPED_TRACE(suspended);
        g_career = Career();
        const auto top = clubs(2), middle = clubs(2), bottom = clubs(1);
        Pyramid p = makePyramid("ENG", 3);
        p.tiers[1].relegated = 1;
        p.tiers[1].groupsBySize = suspended;
        p.tiers[2].groupsBySize = true;
        const int q0 = addLeaguePool(p, 0, 0, {top});
        addLeaguePool(p, 1, 0, {middle});
        addLeaguePool(p, 2, 0, {bottom});
        p.pools[q0].openBottom = true;
        g_career.pyramids = {p};
        move();
        EXPECT_EQ(tierIn(pyramid(), middle[1]), suspended ? 1 : 2);
    }
}

// Relegated from the national top: a side whose region has no pool in the
// next division goes to the first lower one that has, else back up to the
// nearest one above.
TEST_F(Promotion, RelegatedSidesFindTheirPool) {
    const auto top = clubs(3), regional = clubs(1), local = clubs(1);
    g_world.teams[top[1]].region = 2;
    g_world.teams[top[2]].region = 3;
    g_world.teams[regional[0]].region = 1;
    g_world.teams[local[0]].region = 2;
    Pyramid p = makePyramid("ENG", 3);
    p.tiers[0].relegated = 2;
    p.tiers[1].scope = p.tiers[2].scope = SCOPE_REGIONAL;
    p.tiers[1].groupsBySize = p.tiers[2].groupsBySize = true;
    const int q0 = addLeaguePool(p, 0, 0, {top});
    p.pools[q0].nextGroupSizes = {2};
    addLeaguePool(p, 1, 1, {regional});
    addLeaguePool(p, 2, 2, {local});
    g_career.pyramids = {p};
    move();
    EXPECT_EQ(tierIn(pyramid(), top[1]), 2);
    EXPECT_EQ(tierIn(pyramid(), top[2]), 0);
    EXPECT_EQ(pyramid().pools[q0].teams.size(), 2u);
}

TEST_F(Promotion, PlayoffsOfThePyramid) {
    struct Case {
        const char* name;
        int kind;
        int tieA, tieB;        // places in `all` (-1 no tie)
        int winner;            // place in `all`
        int upTo0, downTo1;    // places whose tier changes (-1 none)
    };
    // all = top 0, 1, 2 then lower 3, 4, 5
    const Case cases[] = {
        {"four-club play-off won from the lower division", PLAYOFF_FOUR, -1, -1, 4, 4, -1},
        {"four-club play-off won from elsewhere", PLAYOFF_FOUR, -1, -1, 1, -1, -1},
        {"barrage won by the lower side", PLAYOFF_BARRAGE, 2, 3, 3, 3, 2},
        {"barrage won by the upper side", PLAYOFF_BARRAGE, 3, 2, 2, -1, -1},
        {"ladder won by the lower side", PLAYOFF_LADDER, 2, 5, 5, 5, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_career = Career();
        const auto top = clubs(3), lower = clubs(3);
        std::vector<int32_t> all = top;
        all.insert(all.end(), lower.begin(), lower.end());
        Pyramid p = makePyramid("ENG", 2);
        const int q0 = addLeaguePool(p, 0, 0, {top});
        const int q1 = addLeaguePool(p, 1, 0, {lower});
        p.pools[q0].openBottom = p.pools[q1].openBottom = true;
        g_career.pyramids = {p};
        Competition playoff;
        playoff.kind = PLAYOFF_KIND;
        playoff.contextId = playoffId(0, 1);
        playoff.finished = true;
        playoff.winner = all[c.winner];
        setPlayoffKind(playoff, c.kind);
        if (c.tieA >= 0) {
            Stage final;
            Tie tie;
            tie.teamA = all[c.tieA], tie.teamB = all[c.tieB], tie.winner = all[c.winner];
            final.ties.push_back(tie);
            playoff.stages.push_back(final);
        }
        g_career.season.competitions.push_back(playoff);
        move();
        for (int i = 0; i < 6; ++i) {
            const int expected = i == c.upTo0 ? 0 : i == c.downTo1 ? 1 : i < 3 ? 0 : 1;
            EXPECT_EQ(tierIn(pyramid(), all[i]), expected) << i;
        }
        const bool news = hasLine(g_career.season.news,
                                  g_world.teams[all[c.winner]].name + " remporte le barrage et monte en Division 1 !");
        EXPECT_EQ(news, c.kind != PLAYOFF_FOUR && c.upTo0 >= 0);
    }
}

// Three reserve sides of one club that all win their groups end in three
// divisions, each strictly below the side above it.
TEST_F(Promotion, ReservesOfOneClubEndBelowEachOther) {
    const auto top = clubs(2);
    const int r1 = reserveOf(top[0], 1), r2 = reserveOf(top[0], 2), r3 = reserveOf(top[0], 3);
    const auto others = clubs(4);
    Pyramid p = makePyramid("ENG", 5);
    p.tiers[3].promoted = 1;
    for (TierConf& tier : p.tiers) tier.groupsBySize = true;   // no balancing
    addLeaguePool(p, 0, 0, {top});
    addLeaguePool(p, 2, 0, {{others[3]}});
    const int q3 = addLeaguePool(p, 3, 0, {{r1, others[0]}, {r2, others[1]}, {r3, others[2]}});
    p.pools[q3].promoted = -1;
    addPool(p, 4, 0, {});
    g_career.pyramids = {p};
    move();
    EXPECT_EQ(tierIn(pyramid(), r1), 2);
    EXPECT_EQ(tierIn(pyramid(), r2), 3);
    EXPECT_EQ(tierIn(pyramid(), r3), 4);
    // The runners-up behind the passed-over reserves go up instead.
    EXPECT_EQ(tierIn(pyramid(), others[1]), 2);
    EXPECT_EQ(tierIn(pyramid(), others[2]), 2);
}

TEST_F(Promotion, TargetsLeftUnmetAreReported) {
    // Over target with nothing below.
    const auto crowd = clubs(4);
    Pyramid p = makePyramid("ENG", 1);
    const int q = addLeaguePool(p, 0, 0, {crowd});
    p.pools[q].groupSize = 3;
    g_career.pyramids = {p};
    move();
    EXPECT_TRUE(hasLine(g_career.season.news,
                        "Division 1 : effectif cible non atteint dans la zone 0, aucun mouvement supplementaire eligible."));
    EXPECT_FALSE(hasLineContaining(g_career.season.news, "retour aux effectifs prevus"));
    EXPECT_EQ(pyramid().pools[0].teams.size(), 4u);

    // Short, with no side below that may come up: a reserve of a club of
    // that division.
    g_career = Career();
    const auto top = clubs(3);
    const int reserve = reserveOf(top[0], 1);
    Pyramid two = makePyramid("ENG", 2);
    two.tiers[1].groupsBySize = true;
    const int q0 = addLeaguePool(two, 0, 0, {top});
    two.pools[q0].nextGroupSizes = {4};
    addLeaguePool(two, 1, 0, {{reserve}});
    g_career.pyramids = {two};
    move();
    EXPECT_TRUE(hasLine(g_career.season.news,
                        "Division 1 : effectif cible non atteint dans la zone 0, aucun mouvement supplementaire eligible."));
    EXPECT_FALSE(hasLineContaining(g_career.season.news, "retour aux effectifs prevus"));
    EXPECT_EQ(tierIn(pyramid(), reserve), 1);
}

// Extra relegations take the worst side that was already there, not the
// newcomer; repechages take the best side that stayed below before the one
// just relegated.
TEST_F(Promotion, IncumbentsGoDownBeforeNewcomers) {
    const auto top = clubs(3), lower = clubs(2);
    Pyramid p = makePyramid("ENG", 2);
    p.tiers[1].promoted = 1;
    addLeaguePool(p, 0, 0, {top});
    addLeaguePool(p, 1, 0, {lower});
    g_career.pyramids = {p};
    move();
    EXPECT_EQ(tierIn(pyramid(), lower[0]), 0);
    EXPECT_EQ(tierIn(pyramid(), top[2]), 1);
    EXPECT_EQ(tierIn(pyramid(), top[1]), 0);
    EXPECT_TRUE(hasLine(g_career.season.news, "ENG : retour aux effectifs prevus, 1 descentes supplementaires et 0 "
                                              "repechages/montees complementaires."));

    g_career = Career();
    const auto top2 = clubs(3), lower2 = clubs(2);
    Pyramid q = makePyramid("ENG", 2);
    q.tiers[0].relegated = 1;
    addLeaguePool(q, 0, 0, {top2});
    addLeaguePool(q, 1, 0, {lower2});
    g_career.pyramids = {q};
    move();
    EXPECT_EQ(tierIn(pyramid(), top2[2]), 1);
    EXPECT_EQ(tierIn(pyramid(), lower2[0]), 0);
    EXPECT_EQ(tierIn(pyramid(), lower2[1]), 1);
    EXPECT_TRUE(hasLine(g_career.season.news, "ENG : retour aux effectifs prevus, 0 descentes supplementaires et 1 "
                                              "repechages/montees complementaires."));
}

// The balancing stops at the first sweep that changes nothing, and after
// twice as many sweeps as divisions at the latest.
TEST_F(Promotion, BalancingSweepsStop) {
    const auto top = clubs(2), lower = clubs(2);
    Pyramid p = makePyramid("ENG", 2);
    addLeaguePool(p, 0, 0, {top});
    addLeaguePool(p, 1, 0, {lower});
    g_career.pyramids = {p};
    RankMap ranks;
    PyramidMove settled;
    beginMove(settled, g_career, 0, ranks);
    decideMoves(settled);
    EXPECT_EQ(balanceSweeps(settled).sweeps, 1);

    // A club relegated onto its reserve's level sends the reserve below; the
    // repechages that follow change the first sweep, the next changes nothing.
    g_career = Career();
    const auto first = clubs(3), second = clubs(2), third = clubs(2);
    const int reserve = reserveOf(first[2], 1);
    Pyramid q = makePyramid("ENG", 3);
    q.tiers[0].relegated = 1;
    addLeaguePool(q, 0, 0, {first});
    addLeaguePool(q, 1, 0, {{second[0], reserve, second[1]}});
    addLeaguePool(q, 2, 0, {third});
    g_career.pyramids = {q};
    PyramidMove moving;
    beginMove(moving, g_career, 0, ranks);
    decideMoves(moving);
    const BalanceCounts counts = balanceSweeps(moving);
    EXPECT_GE(counts.sweeps, 2);
    EXPECT_LE(counts.sweeps, 6);
    EXPECT_GT(moving.planned[reserve], moving.planned[first[2]]);
}

TEST_F(Promotion, StrengthFollowsTheNewLevel) {
    // Abroad: the place in the table, and 2 points for a change of division.
    const auto top = clubs(2), lower = clubs(2);
    Pyramid p = makePyramid("ENG", 2);
    p.tiers[0].relegated = 1;
    p.tiers[1].promoted = 1;
    addLeaguePool(p, 0, 0, {top});
    addLeaguePool(p, 1, 0, {lower});
    g_career.pyramids = {p};
    for (int t : {top[0], top[1], lower[0], lower[1]}) g_world.teams[t].strength = 50;
    move();
    ASSERT_EQ(tierIn(pyramid(), top[1]), 1);
    EXPECT_GE(g_world.teams[top[1]].strength, 45.8f - 1e-3f);   // 50 - 1 - 2 +- 1.2
    EXPECT_LE(g_world.teams[top[1]].strength, 48.2f + 1e-3f);
    EXPECT_GE(g_world.teams[lower[0]].strength, 51.8f - 1e-3f);  // 50 + 1 + 2 +- 1.2
    EXPECT_LE(g_world.teams[lower[0]].strength, 54.2f + 1e-3f);
    EXPECT_GE(g_world.teams[top[0]].strength, 49.8f - 1e-3f);    // 50 + 1 +- 1.2
    EXPECT_LE(g_world.teams[top[0]].strength, 52.2f + 1e-3f);
    EXPECT_EQ(g_world.teams[top[1]].baseTier, 1);

    // France from the fourth level down: a quarter of the way to the level's
    // base strength, without the 2 points of a relegation.
    g_career = Career();
    const auto third = clubs(2, "FRA"), fourth = clubs(2, "FRA");
    Pyramid fr = makePyramid("FRA", 5);
    fr.tiers[3].relegated = 1;
    addLeaguePool(fr, 3, 0, {third});
    addLeaguePool(fr, 4, 0, {fourth});
    fr.pools[1].nextGroupSizes = {3};
    g_career.pyramids = {fr};
    for (int t : {third[0], third[1]}) g_world.teams[t].strength = 70;
    move();
    ASSERT_EQ(tierIn(pyramid(), third[1]), 4);
    EXPECT_NEAR(g_world.teams[third[0]].strength, 70 + (46 - 70) * 0.25f, 1.5f + 1e-3f);
    EXPECT_NEAR(g_world.teams[third[1]].strength, 70 + (41 - 70) * 0.25f, 1.5f + 1e-3f);

    // A youth side: its level's base (five below the senior levels), then
    // pulled toward 0.6 x its club + 14; its players move with it.
    g_career = Career();
    const int club = clubs(1)[0];
    g_world.teams[club].strength = 80;
    const int youth = reserveOf(club, 9);
    Team& side = g_world.teams[youth];
    side.category = CAT_U19;
    side.strength = 30;
    Player keeper, striker;
    keeper.pos = 0, keeper.goalkeeping = 40, keeper.pace = 40;
    striker.pos = 3, striker.goalkeeping = 20, striker.pace = 40;
    side.squad = {keeper, striker};
    Pyramid u19 = makePyramid("U19", 1);
    addLeaguePool(u19, 0, 0, {{youth}});
    g_career.pyramids = {u19};
    move();
    const float s = g_world.teams[youth].strength;
    EXPECT_GE(s, 0.7f * 30.25f + 18.6f - 1e-3f);
    EXPECT_LE(s, 0.7f * 33.25f + 18.6f + 1e-3f);
    const int d = (int)std::lround(s - 30);
    EXPECT_EQ(g_world.teams[youth].squad[0].pace, 40 + d);
    EXPECT_EQ(g_world.teams[youth].squad[0].goalkeeping, 40 + d);
    EXPECT_EQ(g_world.teams[youth].squad[1].goalkeeping, 20);
}

TEST_F(Promotion, SeasonResultsOfOnePyramidOnly) {
    const auto top = clubs(2), lower = clubs(2);
    Pyramid p = makePyramid("ENG", 2);
    p.tiers[0].relegated = 1;
    p.tiers[1].promoted = 1;
    addLeaguePool(p, 0, 0, {top});
    addLeaguePool(p, 1, 0, {lower});
    g_career.pyramids = {p};
    for (int index : {-1, 1}) {
        applyPyramidSeasonResults(g_career, index);
        EXPECT_EQ(pyramid().pools[0].teams, top);
        EXPECT_EQ(pyramid().pools[1].teams, lower);
        EXPECT_TRUE(g_career.season.news.empty());
    }
    applyPyramidSeasonResults(g_career, 0);
    EXPECT_EQ(tierIn(pyramid(), lower[0]), 0);
    EXPECT_EQ(tierIn(pyramid(), top[1]), 1);
}

// A division of fewer than two clubs is left out of the season and named:
// its club plays in the bottom division, and at the season change the club
// relegated from the division above goes past it, as the one promoted from
// below does; every club of the pyramid plays a league in both seasons.
TEST_F(Promotion, ADivisionLeftOutLeavesNoClubWithoutALeague) {
    const auto top = clubs(4), lone = clubs(1), bottom = clubs(4);
    Pyramid p = makePyramid("ENG", 3);
    p.tiers[0].relegated = 1;
    p.tiers[1].promoted = p.tiers[1].relegated = 1;
    p.tiers[2].promoted = 1;
    addPool(p, 0, 0, {top});
    addPool(p, 1, 0, {lone});
    addPool(p, 2, 0, {bottom});
    p.pools[0].groupSize = 4;
    p.pools[2].groupSize = 5;   // with the club of the division left out
    g_career = Career();
    g_career.pyramids = {p};
    const auto everyClubPlays = [&](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(g_career.leftOutDivisions, std::vector<std::string>{"Division 2"});
        for (const auto& list : {top, lone, bottom})
            for (int32_t club : list) {
                const int q = poolOf(pyramid(), club);
                ASSERT_GE(q, 0) << club;
                ASSERT_FALSE(pyramid().pools[q].leagueComps.empty()) << club;
                for (int32_t comp : pyramid().pools[q].leagueComps) EXPECT_GE(comp, 0) << club;
            }
    };
    g_career.startLeagues();
    everyClubPlays("the first season");
    EXPECT_EQ(tierIn(pyramid(), lone[0]), 2);

    // Each league ends in the order of its group.
    for (const Pool& pool : pyramid().pools)
        for (size_t g = 0; g < pool.leagueComps.size(); ++g)
            if (pool.leagueComps[g] >= 0)
                g_career.season.competitions[pool.leagueComps[g]] = finishedLeague(pool.groups[g]);
    const int32_t relegated = pyramid().pools[0].groups[0].back();
    const int32_t promoted = pyramid().pools[2].groups[0].front();
    move();
    EXPECT_EQ(tierIn(pyramid(), relegated), 2) << "past the division left out";
    EXPECT_EQ(tierIn(pyramid(), promoted), 0);
    EXPECT_TRUE(pyramid().pools[1].teams.empty());

    g_career.season = Season();
    formGroups(pyramid(), g_world);
    g_career.startLeagues();
    everyClubPlays("the second season");
}
