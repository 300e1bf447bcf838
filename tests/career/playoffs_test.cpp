// Promotion play-offs between two divisions and the French cup's national
// phase, made when the competitions they need have finished.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "career/career.h"
#include "career/playoffs.h"
#include "tests/career/pyramid_fixture.h"
#include "world/rng.h"

namespace {

struct Playoffs : ::testing::Test {
    WorldFixture world;
    Rng savedRng = g_rng;
    ~Playoffs() override { g_rng = savedRng; }

    int pyramid = -1;
    int upperLeague = -1, lowerLeague = -1;
    std::vector<int32_t> upper, lower;   // final orders, best first

    // A pyramid of two national divisions ("Division 1" of 6 clubs,
    // "Division 2" of 8) whose lower division has that play-off kind and two
    // direct promotions; both leagues are registered, unfinished, their final
    // orders the clubs' order.
    void build(const char* key, int kind) {
        Pyramid p = makePyramid(key, 2);
        p.tiers[1].playoffPlaces = kind;
        p.tiers[1].promoted = 2;
        upper = addClubs(world, 6, key);
        lower = addClubs(world, 8, key);
        addPool(p, 0, 0, {upper});
        addPool(p, 1, 0, {lower});
        g_career.pyramids.push_back(std::move(p));
        pyramid = (int)g_career.pyramids.size() - 1;
        upperLeague = league(0, upper);
        lowerLeague = league(1, lower);
    }
    int league(int tier, const std::vector<int32_t>& order) {
        Competition c;
        c.name = "Division " + std::to_string(tier + 1);
        c.kind = 1;
        c.contextId = pyramid * 100000 + tier * 100;
        c.setupLeague(order, 2, 1, 40, 1);
        c.finalOrder = order;
        const int index = addComp(g_career.season, std::move(c));
        g_career.pyramids[pyramid].pools[tier].leagueComps = {index};
        return index;
    }
    static Competition& comp(int index) { return g_career.season.competitions.at(index); }
    // The play-off competitions of the season.
    static std::vector<int> playoffs() {
        std::vector<int> list;
        for (int c = 0; c < (int)g_career.season.competitions.size(); ++c)
            if (comp(c).kind == PLAYOFF_KIND) list.push_back(c);
        return list;
    }
    void finish(int league) {
        comp(league).finished = true;
        g_career.onCompetitionDone(league);
    }
};

}  // namespace

// Play-offs of four clubs of the lower division need only its table; the
// barrage and the ladder, which bring in the upper division's third-last,
// wait for both.
TEST_F(Playoffs, StartWhenTheLeaguesTheyNeedHaveFinished) {
    for (int kind : {PLAYOFF_BARRAGE, PLAYOFF_FOUR, PLAYOFF_LADDER}) {
        g_career.season = Season();
        g_career.pyramids.clear();
        g_career.season.date = 40.0;
        build("TST", kind);
        finish(lowerLeague);
        EXPECT_EQ(playoffs().size(), kind == PLAYOFF_FOUR ? 1u : 0u) << kind;
        finish(upperLeague);
        ASSERT_EQ(playoffs().size(), 1u) << kind;
        finish(lowerLeague);   // a second end report
        ASSERT_EQ(playoffs().size(), 1u) << "one play-off a season, kind " << kind;

        const Competition& c = comp(playoffs()[0]);
        EXPECT_EQ(c.name, "Barrages Division 1 / Division 2");
        EXPECT_EQ(c.shortName, "Barrages");
        EXPECT_EQ(c.format, FMT_LADDER);
        EXPECT_EQ(c.contextId, 100 * pyramid + 1);
        EXPECT_EQ(c.paramC, 1);
        EXPECT_EQ(playoffKind(c), kind);
        EXPECT_FALSE(c.neutralFinal);
        ASSERT_EQ(c.stages.size(), 1u);
        const Stage& first = c.stages[0];
        EXPECT_DOUBLE_EQ(first.rounds.at(0).date, 40.3);
        if (kind == PLAYOFF_BARRAGE) {
            EXPECT_EQ(first.name, "Barrage");
            EXPECT_EQ(first.legs, 2);
            ASSERT_EQ(first.ties.size(), 1u);
            EXPECT_EQ(first.ties[0].teamA, lower[2]);
            EXPECT_EQ(first.ties[0].teamB, upper[3]);
        } else if (kind == PLAYOFF_FOUR) {
            EXPECT_EQ(first.name, "Play-offs : demi-finales");
            EXPECT_EQ(first.legs, 2);
            ASSERT_EQ(first.ties.size(), 2u);
            EXPECT_EQ(first.ties[0].teamA, lower[5]);
            EXPECT_EQ(first.ties[0].teamB, lower[2]);
            EXPECT_EQ(first.ties[1].teamA, lower[4]);
            EXPECT_EQ(first.ties[1].teamB, lower[3]);
            EXPECT_EQ(c.stageLegs, (std::vector<int32_t>{2, 2}));
            EXPECT_EQ(c.stageDates, (std::vector<double>{40.3, 41.5}));
        } else {
            EXPECT_EQ(first.name, "Barrages L2 : 4e - 5e");
            EXPECT_EQ(first.legs, 1);
            ASSERT_EQ(first.ties.size(), 1u);
            EXPECT_EQ(first.ties[0].teamA, lower[3]);
            EXPECT_EQ(first.ties[0].teamB, lower[4]);
            EXPECT_EQ(c.extraTeams, (std::vector<int32_t>{lower[2], upper[3]}));
            EXPECT_EQ(c.stageLegs, (std::vector<int32_t>{1, 1, 2}));
            ASSERT_EQ(c.stageDates.size(), 3u);
            EXPECT_DOUBLE_EQ(c.stageDates[1], 40.7);
            EXPECT_DOUBLE_EQ(c.stageDates[2], 41.1);
        }
    }
}

// The ladder played through: the 4th-5th winner visits the 3rd, whose winner
// meets the upper division's third-last over two legs, hosting the first.
TEST_F(Playoffs, LadderPlayedToItsWinner) {
    g_career.season.date = 41.0;
    build("TST", PLAYOFF_LADDER);
    finish(upperLeague);
    finish(lowerLeague);
    const int c = playoffs().at(0);
    EXPECT_DOUBLE_EQ(comp(c).stages[0].rounds[0].date, 41.3);
    playCurrentStage(c);
    ASSERT_EQ(comp(c).stages.size(), 2u);
    EXPECT_EQ(comp(c).stages[1].name, "Barrages L2 : contre le 3e");
    EXPECT_EQ(comp(c).stages[1].ties.at(0).teamA, lower[2]);
    EXPECT_EQ(comp(c).stages[1].ties.at(0).teamB, lower[3]);
    playCurrentStage(c);
    ASSERT_EQ(comp(c).stages.size(), 3u);
    const Stage& final = comp(c).stages[2];
    EXPECT_EQ(final.name, "Barrage L1 / L2");
    EXPECT_EQ(final.legs, 2);
    EXPECT_EQ(final.ties.at(0).teamA, lower[2]);
    EXPECT_EQ(final.ties.at(0).teamB, upper[3]);
    playCurrentStage(c);
    EXPECT_TRUE(comp(c).finished);
    EXPECT_EQ(comp(c).winner, lower[2]);
}

// Reserve sides hold no play-off place: the places are counted on the lower
// table without them.
TEST_F(Playoffs, ReservesTakeNoPlace) {
    build("TST", PLAYOFF_FOUR);
    g_world.teams[lower[2]].parent = upper[0];
    g_world.teams[lower[4]].parent = upper[1];
    finish(lowerLeague);
    const Competition& c = comp(playoffs().at(0));
    const Stage& first = c.stages.at(0);
    EXPECT_EQ(first.ties.at(0).teamA, lower[7]);
    EXPECT_EQ(first.ties.at(0).teamB, lower[3]);
    EXPECT_EQ(first.ties.at(1).teamA, lower[6]);
    EXPECT_EQ(first.ties.at(1).teamB, lower[5]);
}

// Too short a lower table after the reserves: no play-off.
TEST_F(Playoffs, TooFewClubsGiveNoPlayoff) {
    build("TST", PLAYOFF_FOUR);
    for (int i : {3, 5, 6}) g_world.teams[lower[i]].parent = upper[0];
    finish(lowerLeague);
    EXPECT_TRUE(playoffs().empty());
}

// In the English pyramid the play-off final is one match on neutral ground.
TEST_F(Playoffs, EnglishFinalIsOneNeutralMatch) {
    build("ENG", PLAYOFF_FOUR);
    finish(lowerLeague);
    const int c = playoffs().at(0);
    EXPECT_TRUE(comp(c).neutralFinal);
    EXPECT_EQ(comp(c).stageLegs, (std::vector<int32_t>{2, 1}));
    playCurrentStage(c);
    ASSERT_EQ(comp(c).stages.size(), 2u);
    const Stage& final = comp(c).stages[1];
    EXPECT_EQ(final.name, "Play-offs : finale");
    EXPECT_EQ(final.legs, 1);
    ASSERT_EQ(final.rounds.size(), 1u);
    ASSERT_EQ(final.rounds[0].matches.size(), 1u);
    EXPECT_EQ(comp(c).matches[final.rounds[0].matches[0]].neutral, 1);
    playCurrentStage(c);
    EXPECT_TRUE(comp(c).finished);
    EXPECT_GE(comp(c).winner, 0);
}

namespace {

// A French pyramid with a first pool of `topClubs` clubs and a second of 20,
// and `regions` finished regional-round competitions of the French cup, each
// with its qualifiers.
struct CdfNational : Playoffs {
    std::vector<int32_t> top, second, qualifiers;

    void buildFrance(int topClubs, int regions) {
        Pyramid p = makePyramid("FRA", 3);
        top = addClubs(world, topClubs);
        second = addClubs(world, 20);
        addPool(p, 0, 0, {top});
        addPool(p, 1, 0, {second});
        g_career.pyramids.push_back(std::move(p));
        for (int r = 0; r < regions; ++r) {
            Competition c;
            c.name = "Coupe de France - tours régionaux (" + std::to_string(r) + ")";
            c.kind = 2;
            c.format = FMT_CUP;
            c.finished = true;
            c.finalOrder = addClubs(world, 30);
            qualifiers.insert(qualifiers.end(), c.finalOrder.begin(), c.finalOrder.end());
            g_career.cdfRegionalComps.push_back(addComp(g_career.season, std::move(c)));
        }
    }
};

}  // namespace

TEST_F(CdfNational, StartsAfterTheLastRegionalRound) {
    buildFrance(20, 3);
    g_world.overseas[0] = world.addTeam("FRA");
    g_world.overseas[1] = world.addTeam("FRA");
    g_world.teams[second[5]].parent = top[0];   // a reserve side: not entered
    g_career.season.date = 12.0;
    comp(g_career.cdfRegionalComps[1]).finished = false;
    g_career.onCompetitionDone(g_career.cdfRegionalComps[0]);
    EXPECT_EQ(g_career.cdfNationalComp, -1) << "a regional round is still running";
    comp(g_career.cdfRegionalComps[1]).finished = true;
    g_career.onCompetitionDone(g_career.cdfRegionalComps[1]);
    ASSERT_GE(g_career.cdfNationalComp, 0);
    EXPECT_EQ(g_career.cdfComp, g_career.cdfNationalComp);

    const Competition& cup = comp(g_career.cdfNationalComp);
    EXPECT_EQ(cup.name, "Coupe de France");
    EXPECT_EQ(cup.shortName, "CdF");
    EXPECT_EQ(cup.format, FMT_CUP);
    EXPECT_EQ(cup.kind, 2);
    EXPECT_TRUE(cup.noReserves);
    EXPECT_EQ(cup.lowerTierHosts, 1);
    EXPECT_TRUE(cup.regionalDraw);
    EXPECT_EQ(cup.paramA, 2);
    std::vector<int32_t> first = qualifiers;
    for (int32_t t : second)
        if (t != second[5]) first.push_back(t);
    first.push_back(g_world.overseas[0]);
    first.push_back(g_world.overseas[1]);
    ASSERT_EQ(cup.entrants.size(), 3u);
    EXPECT_EQ(cup.entrants[0], first);
    EXPECT_TRUE(cup.entrants[1].empty());
    EXPECT_EQ(cup.entrants[2], top);
    // 90 + 19 + 2 = 111 entrants; 20 top clubs and no holder: 44 after the "8e tour".
    EXPECT_EQ(cup.roundSurvivors, (std::vector<int32_t>{55, 44, 32, 16, 8, 4, 2, 1}));
    EXPECT_EQ(cup.stageNames, (std::vector<std::string>{"7e tour", "8e tour", "32es de finale", "16es de finale",
                                                         "8es de finale", "Quarts de finale", "Demi-finales",
                                                         "Finale"}));
    EXPECT_EQ(cup.stageDates, (std::vector<double>{15.0, 17, 20, 23, 26, 30, 35, 41.3}));
    ASSERT_EQ(cup.stages.size(), 1u);
    EXPECT_EQ(cup.stages[0].name, "7e tour");

    const size_t comps = g_career.season.competitions.size();
    g_career.onCompetitionDone(g_career.cdfRegionalComps[2]);
    EXPECT_EQ(g_career.season.competitions.size(), comps) << "made once";
}

// The holder enters with the top clubs, the first round follows a late
// regional round by half a week, and a bigger first round keeps half its field.
TEST_F(CdfNational, HolderDatesAndALargeField) {
    buildFrance(18, 6);
    g_career.cdfHolder = second[0];
    g_career.season.date = 16.0;
    g_career.onCompetitionDone(g_career.cdfRegionalComps[0]);
    const Competition& cup = comp(g_career.cdfNationalComp);
    std::vector<int32_t> last = top;
    last.push_back(second[0]);
    EXPECT_EQ(cup.entrants[2], last);
    EXPECT_EQ(std::count(cup.entrants[0].begin(), cup.entrants[0].end(), second[0]), 0);
    // 180 + 19 entrants: 99 after the first round, then 64 - 19 = 45.
    EXPECT_EQ(cup.roundSurvivors[0], 99);
    EXPECT_EQ(cup.roundSurvivors[1], 45);
    EXPECT_DOUBLE_EQ(cup.stageDates[0], 16.5);
}
