// The ends of the French youth competitions: the national final phases and
// champions, the U19 continental cup's groups and winner, and the national
// phase of the Coupe Tolmière.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "career/career.h"
#include "tests/career/pyramid_fixture.h"
#include "world/rng.h"

namespace {

// Drives the ends of youth competitions by hand: the tests put competitions with ready-made
// results into g_career.season, set their finished flag and pass their index to
// Career::onU19CompDone, then look at what it made, who became champion and which news line
// appeared. buildYouth supplies the pyramid whose four national groups feed the final phases. The
// tests work on the globals g_career, g_world and g_rng, and the destructor puts the random
// generator back as it was when the fixture was built. Competitions are known by their index in
// the season's list, with -1 for one not made yet.
struct YouthEnds : ::testing::Test {
    WorldFixture world;
    Rng savedRng = g_rng;
    ~YouthEnds() override { g_rng = savedRng; }

    // Per youth pyramid: the leagues of its national pool's four groups (A to
    // D) and of one lower pool, their final orders the clubs' order.
    struct Youth {
        int pyramid = -1;
        // Season indices, in step with tables: groups[g] is the league whose final order is
        // tables[g].
        std::vector<int> groups;
        std::vector<std::vector<int32_t>> tables;
        int lowerLeague = -1;
    };

    // Pool 0 gets four groups of three clubs and pool 1 a single group of four. The leagues are
    // left unfinished, so a test chooses when and in which order they end.
    Youth buildYouth(const char* key) {
        Youth y;
        Pyramid p = makePyramid(key, 2);
        for (int g = 0; g < 4; ++g) y.tables.push_back(addClubs(world, 3));
        addPool(p, 0, 0, y.tables);
        const std::vector<int32_t> lower = addClubs(world, 4);
        addPool(p, 1, 0, {lower});
        // The pyramid goes into the career before the leagues are made, because league() records
        // its index through g_career.pyramids. p is moved from here, so the code below uses
        // y.pyramid instead.
        g_career.pyramids.push_back(std::move(p));
        y.pyramid = (int)g_career.pyramids.size() - 1;
        for (int g = 0; g < 4; ++g) y.groups.push_back(league(y.pyramid, 0, g, y.tables[g]));
        y.lowerLeague = league(y.pyramid, 1, 0, lower);
        return y;
    }
    // The given order serves as entrants and as final table, so order[0] wins without a match
    // being played; an empty order is not allowed.
    int league(int pyramid, int pool, int group, const std::vector<int32_t>& order) {
        Competition c;
        c.name = "Groupe " + std::to_string(group);
        c.kind = 1;
        // The id packs the three positions into one number: pyramid 1, pool 0, group 2 gives
        // 100002. It stays unambiguous while groups are below 100 and pools below 1000.
        c.contextId = pyramid * 100000 + pool * 100 + group;
        c.setupLeague(order, 2, 3, 35, 1);
        c.finalOrder = order;
        c.winner = order[0];
        const int index = addComp(g_career.season, std::move(c));
        g_career.pyramids[pyramid].pools[pool].leagueComps.push_back(index);
        return index;
    }
    static Competition& comp(int index) { return g_career.season.competitions.at(index); }
    static std::vector<std::string>& news() { return g_career.season.news; }
    // Calling it again for the same index repeats the end of that competition, which the tests use
    // to check that nothing is made twice.
    void finish(int c) {
        comp(c).finished = true;
        g_career.onU19CompDone(c);
    }
};

}  // namespace

// Each category's final phase waits for the last of its four national groups
// and pairs each group winner with the next group's runner-up.
TEST_F(YouthEnds, FinalPhasesAfterTheFourthGroup) {
    struct Case {
        const char* key;
        int kind;
        int32_t Career::*member;
        double seasonDate, firstRound;
    };
    // From date 30.0 the U17 quarter-finals are expected at 36.3, well ahead; from 37.0 the U19
    // ones are expected at 37.4, only 0.4 later.
    const Case cases[] = {
        {"U17", 22, &Career::u17FinalComp, 30.0, 36.3},
        {"U19", 19, &Career::u19FinalComp, 37.0, 37.4},
    };
    for (const Case& k : cases) {
        // A fresh career drops the previous case's pyramids and competitions, so the member starts
        // at -1 again. g_world is not reset and keeps the earlier clubs.
        g_career = Career();
        g_career.season.date = k.seasonDate;
        const Youth youth = buildYouth(k.key);
        finish(youth.lowerLeague);
        EXPECT_EQ(g_career.*k.member, -1) << "a lower pool triggers nothing";
        for (int g = 0; g < 3; ++g) finish(youth.groups[g]);
        EXPECT_EQ(g_career.*k.member, -1) << k.key;
        finish(youth.groups[3]);
        ASSERT_GE(g_career.*k.member, 0) << k.key;

        const Competition& c = comp(g_career.*k.member);
        const std::string label = k.key;
        EXPECT_EQ(c.name, "Championnat National " + label + " - phase finale");
        EXPECT_EQ(c.shortName, "National " + label + " (finale)");
        EXPECT_EQ(c.kind, k.kind);
        EXPECT_EQ(c.format, FMT_LADDER);
        EXPECT_EQ(c.paramC, 1);
        EXPECT_TRUE(c.neutralFinal);
        EXPECT_EQ(c.stageLegs, (std::vector<int32_t>{1, 1, 1}));
        EXPECT_EQ(c.stageDates, (std::vector<double>{k.firstRound, k.firstRound + 1, k.firstRound + 2}));
        ASSERT_EQ(c.stages.size(), 1u);
        const Stage& quarters = c.stages[0];
        EXPECT_EQ(quarters.name, "Quarts de finale");
        EXPECT_DOUBLE_EQ(quarters.rounds.at(0).date, k.firstRound);
        ASSERT_EQ(quarters.ties.size(), 4u);
        for (int g = 0; g < 4; ++g) {
            EXPECT_EQ(quarters.ties[g].teamA, youth.tables[g][0]) << k.key << " group " << g;
            // The modulo closes the circle: for g = 3 the opponent is (3 + 1) % 4 = 0, the first
            // group's runner-up. No tie joins two clubs of one group.
            EXPECT_EQ(quarters.ties[g].teamB, youth.tables[(g + 1) % 4][1]) << k.key << " group " << g;
        }
        EXPECT_EQ(news(), (std::vector<std::string>{"National " + label +
                                                    " : la phase finale oppose les deux premiers de chaque poule "
                                                    "(quarts, demies et finale en matchs secs)."}));
        const size_t comps = g_career.season.competitions.size();
        finish(youth.groups[3]);
        EXPECT_EQ(g_career.season.competitions.size(), comps) << "made once";
    }
}

TEST_F(YouthEnds, ChampionsOfTheFinalPhases) {
    buildYouth("U17");
    const Youth u19 = buildYouth("U19");
    for (int g = 0; g < 4; ++g) finish(u19.groups[g]);
    // The final phase has just announced itself; its line would break the exact comparisons below.
    news().clear();
    const int32_t champion = u19.tables[2][0];
    g_world.teams[champion].name = "Espoirs du Nord";

    // A final phase without a winner changes nothing.
    comp(g_career.u19FinalComp).finished = true;
    g_career.onU19CompDone(g_career.u19FinalComp);
    EXPECT_EQ(g_career.u19Champion, -1);
    EXPECT_TRUE(news().empty());

    comp(g_career.u19FinalComp).winner = champion;
    g_career.onU19CompDone(g_career.u19FinalComp);
    EXPECT_EQ(g_career.u19Champion, champion);
    // The honour is filed with the season's label, and the exact list shows that the earlier call
    // without a winner added none.
    EXPECT_EQ(g_world.teams[champion].honours, (std::vector<std::string>{"Champion de France U19 (2026-27)"}));
    EXPECT_EQ(news(), (std::vector<std::string>{"Espoirs du Nord est sacré champion de France U19 !"}));
}

TEST_F(YouthEnds, U17ChampionAndTheCupWinnersNews) {
    buildYouth("U19");
    const int32_t winner = world.addTeam("FRA");
    g_world.teams[winner].name = "Jeunes de l'Est";
    struct Case {
        int32_t Career::*member;
        const char* line;
    };
    const Case cases[] = {
        {&Career::u17FinalComp, "Jeunes de l'Est est sacré champion de France U17 !"},
        {&Career::youthUclComp, "Jeunes de l'Est remporte la Ligue des champions U19 !"},
        {&Career::u19CupComp, "Jeunes de l'Est remporte la Coupe Tolmière !"},
    };
    for (const Case& k : cases) {
        news().clear();
        Competition c;
        c.format = FMT_LADDER;
        c.finished = true;
        const int index = addComp(g_career.season, std::move(c));
        // The three competitions are built alike; the career member holding the index is what sets
        // them apart, and with it the news line.
        g_career.*k.member = index;
        g_career.onU19CompDone(index);
        EXPECT_TRUE(news().empty()) << "no winner, no news";
        comp(index).winner = winner;
        g_career.onU19CompDone(index);
        EXPECT_EQ(news(), (std::vector<std::string>{k.line}));
    }
    EXPECT_EQ(g_career.u17Champion, winner);
    // One entry only: winning the two cups brings news but no honour.
    EXPECT_EQ(g_world.teams[winner].honours, (std::vector<std::string>{"Champion de France U17 (2026-27)"}));
}

// The continental cup's groups are drawn from the direct entrants and the
// preliminary round's winners, once even if that round's end comes twice.
TEST_F(YouthEnds, ContinentalGroupsOnceAfterThePreliminaryRound) {
    buildYouth("U19");
    g_career.youthUclEntrants = addClubs(world, 6, "ESP");
    Competition prelim;
    prelim.format = FMT_LADDER;
    prelim.finished = true;
    // Two winners here and the six direct entrants above make the 8 teams drawn below.
    prelim.finalOrder = addClubs(world, 2, "ITA");
    g_career.youthUclPrelimComp = addComp(g_career.season, std::move(prelim));
    g_career.onU19CompDone(g_career.youthUclPrelimComp);
    ASSERT_GE(g_career.youthUclComp, 0);
    const size_t comps = g_career.season.competitions.size();
    const Competition& groups = comp(g_career.youthUclComp);
    size_t drawn = 0;
    for (const std::vector<int32_t>& g : groups.stages.at(0).groups) drawn += g.size();
    EXPECT_EQ(drawn, 8u);
    g_career.onU19CompDone(g_career.youthUclPrelimComp);
    EXPECT_EQ(g_career.season.competitions.size(), comps);
}

// The Coupe Tolmière's national phase: made by the last regional round to
// finish, its first round never before week 18.
TEST_F(YouthEnds, TolmiereNationalPhaseAfterTheLastRegionalRound) {
    // Starting at 10.0, the first round is held back to 18.0, as 10.5 is too early; starting at
    // 20.0, it is at 20.5.
    for (double date : {10.0, 20.0}) {
        g_career = Career();
        g_career.season.date = date;
        const Youth u19 = buildYouth("U19");
        std::vector<int32_t> entrants;
        for (int r = 0; r < 3; ++r) {
            Competition regional;
            regional.name = "Coupe Tolmière - tours régionaux (" + std::to_string(r) + ")";
            regional.format = FMT_CUP;
            regional.finalOrder = addClubs(world, 10);
            entrants.insert(entrants.end(), regional.finalOrder.begin(), regional.finalOrder.end());
            g_career.u19CupRegionalComps.push_back(addComp(g_career.season, std::move(regional)));
        }
        // The expected list is 3 x 10 regional clubs followed by 4 x 3 national ones, 42 in all.
        for (const std::vector<int32_t>& table : u19.tables) entrants.insert(entrants.end(), table.begin(), table.end());

        // The regional rounds end in the order 2, 0, 1, while the expected entrants stay in list
        // order, so the order of finishing must not show in the field.
        finish(g_career.u19CupRegionalComps[2]);
        finish(g_career.u19CupRegionalComps[0]);
        EXPECT_EQ(g_career.u19CupComp, -1);
        finish(g_career.u19CupRegionalComps[1]);
        ASSERT_GE(g_career.u19CupComp, 0);

        const Competition& cup = comp(g_career.u19CupComp);
        EXPECT_EQ(cup.name, "Coupe Tolmière");
        EXPECT_EQ(cup.shortName, "Tolmière");
        EXPECT_EQ(cup.kind, 15);
        EXPECT_EQ(cup.format, FMT_CUP);
        EXPECT_TRUE(cup.regionalDraw);
        EXPECT_EQ(cup.paramA, 1);
        EXPECT_EQ(cup.lowerTierHosts, 1);
        EXPECT_TRUE(cup.neutralFinal);
        EXPECT_EQ(cup.entrants.at(0), entrants);
        EXPECT_EQ(cup.roundSurvivors, (std::vector<int32_t>{64, 32, 16, 8, 4, 2, 1}));
        EXPECT_EQ(cup.stageDates, (std::vector<double>{std::max(date + 0.5, 18.0), 22, 25, 28, 31.5, 35, 39.5}));
        EXPECT_EQ(cup.stageNames.at(0), "1er tour fédéral");
        ASSERT_EQ(cup.stages.size(), 1u);
        EXPECT_EQ(cup.stages[0].name, "1er tour fédéral");
        EXPECT_EQ(news().back(), "Coupe Tolmière : début de la phase nationale avec l'entrée des clubs du National U19.");
        const size_t comps = g_career.season.competitions.size();
        finish(g_career.u19CupRegionalComps[1]);
        EXPECT_EQ(g_career.season.competitions.size(), comps);
    }
}
