// The tournament catalogue and the builders of the national-team competitions,
// on the nation table and on hand-made teams.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "career/career.h"
#include "career/international/intl.h"
#include "tests/support/world_fixture.h"
#include "world/world.h"
#include "world/world_tables.h"

namespace {

// Sets g_intl's hosts and finalist count for the time of a test.
struct IntlGuard {
    // The whole state is copied when the guard is constructed and written back by the destructor,
    // so the guard must be declared before the test first writes g_intl. The destructor also runs
    // when a failed ASSERT leaves the test early.
    IntlState saved = g_intl;
    ~IntlGuard() { g_intl = saved; }
};

struct IntlBuilders : ::testing::Test {
    WorldFixture world;
    RngGuard rng;

    // `count` teams of distinct strengths, the first strongest.
    std::vector<int32_t> teams(int count) {
        std::vector<int32_t> list;
        for (int i = 0; i < count; ++i) {
            const int t = world.addTeam("");
            // The strengths fall by one from 1000, so creation order is already ranking order: 52
            // teams run from 1000 down to 949. A second call starts again at 1000, so ranks can be
            // compared only within one returned list.
            g_world.teams[t].strength = 1000.0f - (float)i;
            list.push_back(t);
        }
        return list;
    }
    // The rank (0 the strongest) of a team made by teams().
    static int rank(const std::vector<int32_t>& made, int32_t team) {
        // The position in the list is the rank because teams() returns the strongest first. A team
        // that is not in the list gives made.size(), one past the last valid rank.
        return (int)(std::find(made.begin(), made.end(), team) - made.begin());
    }
};

}  // namespace

TEST(IntlCatalogue, NationsYearsAndHosts) {
    int ineligible = 0;
    // The count of one together with the check on RUS below shows that no other nation of the
    // table is ineligible.
    for (int n = 0; n < NUM_NATIONS; ++n) ineligible += !nationEligible(n);
    EXPECT_EQ(ineligible, 1);
    EXPECT_FALSE(nationEligible(nation("RUS")));
    EXPECT_FALSE(nationEligible(-1));
    EXPECT_FALSE(nationEligible(NUM_NATIONS));

    // Indexed by confederation number. The six sizes add up to 210, which is what the list for -1
    // must also hold.
    const size_t perConf[] = {54, 10, 35, 54, 46, 11};
    size_t total = 0;
    for (int conf = 0; conf < 6; ++conf) {
        const std::vector<int32_t> list = nationsOfConf(conf);
        EXPECT_EQ(list.size(), perConf[conf]) << conf;
        EXPECT_TRUE(std::is_sorted(list.begin(), list.end())) << conf;
        for (int32_t n : list) EXPECT_EQ(NATIONS[n].confed, conf);
        total += list.size();
    }
    EXPECT_EQ(nationsOfConf(-1).size(), total);

    EXPECT_EQ(intlYear(14), 2028);
    EXPECT_EQ(intlYear(-1), 2028);
    EXPECT_EQ(intlYear(12), 2029);
    EXPECT_EQ(intlYear(0), 2030);
    EXPECT_EQ(defaultHosts(6), std::vector<int32_t>{nation("NZL")});
    EXPECT_EQ(defaultHosts(99), std::vector<int32_t>{nation("NZL")});
    EXPECT_EQ(defaultHosts(0), (std::vector<int32_t>{nation("MAR"), nation("ESP"), nation("POR")}));
    EXPECT_EQ(defaultHosts(8), (std::vector<int32_t>{nation("ALB"), nation("SRB")}));

    EXPECT_EQ(intlFinalCount(0, 0), 32);
    EXPECT_EQ(intlFinalCount(0, 1), 48);
    EXPECT_EQ(intlFinalCount(1, 1), 24);
    EXPECT_EQ(intlFinalCount(3, 1), 16);
    EXPECT_EQ(intlFinalCount(6, 0), 8);
}

TEST(IntlCatalogue, WorldCupPlacesLeftByTheFurtherHosts) {
    IntlGuard guard;
    const int32_t mar = nation("MAR"), esp = nation("ESP"), por = nation("POR");
    struct Case {
        std::vector<int32_t> hosts;
        int finalTeams, europe, africa;
    };
    // The first host costs its confederation nothing, and each further host takes one place from
    // its own. With 32 teams the full quotas are 13 and 5: hosts MAR, ESP, POR leave Europe 13 - 2
    // = 11 and Africa 5, while ESP, POR, MAR leave 12 and 4. The order of the hosts therefore
    // matters.
    const Case cases[] = {
        {{mar, esp, por}, 32, 11, 5},
        {{mar, esp, por}, 48, 14, 9},
        {{esp, por, mar}, 32, 12, 4},
        {{esp, por, mar}, 48, 15, 8},
        {{esp}, 32, 13, 5},   // a single host subtracts nothing
        {{mar}, 48, 16, 9},
        {{}, 32, 13, 5},
    };
    for (const Case& c : cases) {
        g_intl.hosts = c.hosts;
        g_intl.finalTeams = c.finalTeams;
        EXPECT_EQ(wcSlots(CONF_UEFA), c.europe) << c.hosts.size() << " " << c.finalTeams;
        EXPECT_EQ(wcSlots(CONF_CAF), c.africa) << c.hosts.size() << " " << c.finalTeams;
    }
    // Six European hosts, the first of them free: 13 - 5 = 8.
    g_intl.hosts = {esp, nation("FRA"), nation("GER"), nation("ITA"), nation("ENG"), nation("NED")};
    g_intl.finalTeams = 32;
    EXPECT_EQ(wcSlots(CONF_UEFA), 8);
    // Nineteen further hosts would give 13 - 19 = -6, so the result has to be held at 0.
    g_intl.hosts.assign(20, esp);
    EXPECT_EQ(wcSlots(CONF_UEFA), 0) << "never negative";
}

TEST(IntlCatalogue, MoveAssignmentEmptiesTheSourceAndKeepsItsCount) {
    IntlState from;
    from.qualified = {1, 2};
    from.southAmericaPlayoff = {3};
    from.asiaPlayoff = {4};
    from.concacafPlayoff = {5};
    from.oceaniaPlayoff = {6};
    from.hosts = {7, 8};
    from.finalTeams = 48;
    IntlState to;
    // The target starts with three entries to show that assignment replaces the old list and does
    // not append to it.
    to.qualified = {9, 9, 9};
    to = std::move(from);
    EXPECT_EQ(to.qualified, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(to.oceaniaPlayoff, std::vector<int32_t>{6});
    EXPECT_EQ(to.hosts, (std::vector<int32_t>{7, 8}));
    EXPECT_EQ(to.finalTeams, 48);
    // The language promises only a valid but unspecified state for a moved-from object, so the
    // emptiness checked here is a rule of IntlState itself. The plain integer finalTeams keeps its
    // value in the source.
    for (const auto* list : {&from.qualified, &from.southAmericaPlayoff, &from.asiaPlayoff, &from.concacafPlayoff,
                             &from.oceaniaPlayoff, &from.hosts})
        EXPECT_TRUE(list->empty());
    EXPECT_EQ(from.finalTeams, 48);
}

TEST_F(IntlBuilders, PotGroupsDealEachPotToTheSmallestGroups) {
    const std::vector<int32_t> made = teams(52);
    std::vector<int32_t> shuffled = made;
    // Weakest first, so the expected pots come out only if potGroups ranks the teams itself.
    std::reverse(shuffled.begin(), shuffled.end());

    // 13 groups of 4: one team of each block of 13 by strength.
    const auto thirteen = potGroups(shuffled, 13, -1);
    ASSERT_EQ(thirteen.size(), 13u);
    for (const auto& g : thirteen) {
        ASSERT_EQ(g.size(), 4u);
        std::set<int> blocks;
        // Ranks 0 to 12 give block 0, 13 to 25 block 1, and so on. Four different blocks in a
        // group of four mean one team from each pot.
        for (int32_t t : g) blocks.insert(rank(made, t) / 13);
        EXPECT_EQ(blocks.size(), 4u);
    }

    // 9 groups: five full pots, then a pot of 7 to groups 0 to 6.
    const auto nine = potGroups(shuffled, 9, -1);
    ASSERT_EQ(nine.size(), 9u);
    for (int g = 0; g < 9; ++g) {
        EXPECT_EQ(nine[g].size(), g < 7 ? 6u : 5u) << g;
        // The k-th member must come from pot k, so a group also lists its teams in pot order. Rank
        // 47, for example, belongs to the short pot 47 / 9 = 5 and must stand at index 5.
        for (size_t k = 0; k < nine[g].size(); ++k) EXPECT_EQ(rank(made, nine[g][k]) / 9, (int)k) << g;
    }

    // A fixed team heads group 0, which then gets the last team of each full pot.
    const std::vector<int32_t> sixteen(made.begin(), made.begin() + 16);
    const auto fixed = potGroups(sixteen, 4, made[0]);
    ASSERT_EQ(fixed.size(), 4u);
    for (const auto& g : fixed) EXPECT_EQ(g.size(), 4u);
    EXPECT_EQ(fixed[0][0], made[0]);
    for (int pot = 0; pot < 3; ++pot) {
        const int r = rank(made, fixed[0][pot + 1]);
        // With made[0] set apart, the pots are ranks 1 to 4, 5 to 8 and 9 to 12, hence the shift
        // by one: rank 8 gives (8 - 1) / 4 = 1.
        EXPECT_EQ((r - 1) / 4, pot) << "group 0's pot " << pot;
    }
    // After three full pots group 0 holds 1 + 3 teams and the others three, so ranks 13 to 15 go
    // to the smaller groups.
    for (int g = 1; g < 4; ++g) EXPECT_GE(rank(made, fixed[g][3]), 13) << "the short last pot to groups 1 to 3";

    // A fixed team that is not listed still heads group 0; listed twice it is dealt once.
    const std::vector<int32_t> twelve(made.begin() + 1, made.begin() + 13);
    const auto outsider = potGroups(twelve, 4, made[40]);
    EXPECT_EQ(outsider[0][0], made[40]);
    size_t total = 0;
    for (const auto& g : outsider) total += g.size();
    EXPECT_EQ(total, 13u);
    // Both entries of made[3] leave the pots. It heads group 0, made[5] goes to the still empty
    // group 1, and made[7] then joins group 0.
    const auto twice = potGroups({made[3], made[5], made[3], made[7]}, 2, made[3]);
    EXPECT_EQ(twice[0], (std::vector<int32_t>{made[3], made[7]}));
    EXPECT_EQ(twice[1], std::vector<int32_t>{made[5]});

    // A group count below 1 counts as 1.
    EXPECT_EQ(potGroups(sixteen, 0, -1).size(), 1u);
    EXPECT_EQ(potGroups(sixteen, -3, -1).at(0).size(), 16u);
    EXPECT_EQ(potGroups({}, 3, -1).size(), 3u);
}

TEST_F(IntlBuilders, RankedPairsPutTheWeakestAgainstTheStrongest) {
    const std::vector<int32_t> list = {1, 2, 3, 4, 5, 6, 7, 8};
    using P = std::pair<int32_t, int32_t>;
    EXPECT_EQ(rankedPairs(list), (std::vector<P>{{8, 1}, {7, 2}, {6, 3}, {5, 4}}));
    // With an odd count the middle entry, here 4, stays unpaired.
    EXPECT_EQ(rankedPairs({1, 2, 3, 4, 5, 6, 7}), (std::vector<P>{{7, 1}, {6, 2}, {5, 3}}));
    EXPECT_TRUE(rankedPairs({1}).empty());
}

TEST_F(IntlBuilders, GroupCompetitionsAndTheirMatchdays) {
    Season& season = g_career.season;
    // Set before the builders run, because they copy it into startYear.
    season.year = 2028;
    const std::vector<int32_t> six = teams(6);
    const int index = makeGroupComp(season, "Qualifications test", {six}, 2, 1, 22, 106);
    ASSERT_EQ(index, 0);
    // The reference is used up before the next makeGroupComp call, which adds to the vector and
    // may move its elements.
    const Competition& c = season.competitions[0];
    EXPECT_EQ(c.name, "Qualifications test");
    EXPECT_EQ(c.shortName, "Qualifications test");
    EXPECT_EQ(c.format, FMT_GROUPS_ONLY);
    EXPECT_EQ(c.meetings, 2);
    EXPECT_EQ(c.tieBreak, 3);
    EXPECT_EQ(c.kind, 106);
    EXPECT_EQ(c.startYear, 2028);
    EXPECT_TRUE(c.registered);
    ASSERT_EQ(c.stages.size(), 1u);
    EXPECT_EQ(c.stages[0].name, "Groupes");
    // Six teams need five matchdays a leg, so two legs give ten; three matches on each make the 30
    // below.
    ASSERT_EQ(c.stages[0].rounds.size(), 10u);
    EXPECT_EQ(c.stages[0].rounds[0].name, "Groupes - J1");
    // The matchdays are spread evenly with both ends included: round 3 falls on 1 + 3 * 21 / 9 =
    // 8.
    for (int r = 0; r < 10; ++r) EXPECT_NEAR(c.stages[0].rounds[r].date, 1.0 + r * 21.0 / 9.0, 1e-9) << r;
    EXPECT_EQ(c.matches.size(), 30u);

    // One leg of a group of four, then one of five: a team rests each matchday.
    makeGroupComp(season, "Un tour", {teams(4)}, 1, 1, 5, 119);
    const Stage& four = season.competitions[1].stages[0];
    ASSERT_EQ(four.rounds.size(), 3u);
    EXPECT_DOUBLE_EQ(four.rounds[1].date, 3.0);
    EXPECT_DOUBLE_EQ(four.rounds[2].date, 5.0);
    makeGroupComp(season, "Cinq", {teams(5), teams(3)}, 1, 30, 36, 111);
    // The largest group sets the number of matchdays: five for the group of five, though the group
    // of three needs three.
    EXPECT_EQ(season.competitions[2].stages[0].rounds.size(), 5u);
    makeGroupComp(season, "Seul", {teams(2)}, 1, 8, 9, 111);
    // A single matchday has no interval to spread over, as rounds - 1 is 0, and must fall on the
    // start date.
    ASSERT_EQ(season.competitions[3].stages[0].rounds.size(), 1u);
    EXPECT_DOUBLE_EQ(season.competitions[3].stages[0].rounds[0].date, 8.0);

    // Past its date list a two-leg group competition adds 0.3 weeks a matchday.
    const int dated = makeGroupCompT(season, "Dates", {teams(4), teams(3)}, {5, 6}, 114);
    const Competition& t = season.competitions[dated];
    EXPECT_EQ(t.meetings, 2);
    EXPECT_EQ(t.format, FMT_GROUPS_ONLY);
    // Two legs of four teams take six matchdays and only two dates are given, so the last four
    // continue from 6 in steps of 0.3.
    ASSERT_EQ(t.stages[0].rounds.size(), 6u);
    const double expected[] = {5, 6, 6.3, 6.6, 6.9, 7.2};
    for (int r = 0; r < 6; ++r) EXPECT_NEAR(t.stages[0].rounds[r].date, expected[r], 1e-9) << r;
}

TEST_F(IntlBuilders, KnockOutLadderFields) {
    Season& season = g_career.season;
    season.year = 2028;
    const std::vector<int32_t> four = teams(4);
    const int index = makeKO(season, "Barrages test", {{four[3], four[0]}, {four[2], four[1]}}, {2, 1}, {70, 72}, 1, 102);
    const Competition& c = season.competitions.at(index);
    EXPECT_EQ(c.format, FMT_LADDER);
    EXPECT_EQ(c.tieBreak, 0);
    EXPECT_EQ(c.kind, 102);
    EXPECT_EQ(c.paramC, 1);
    EXPECT_FALSE(c.neutralFinal);
    EXPECT_EQ(c.stageLegs, (std::vector<int>{2, 1}));
    EXPECT_EQ(c.stageDates, (std::vector<double>{70, 72}));
    EXPECT_EQ(c.startYear, 2028);
    // Only the first round exists at creation. The legs and dates of the second wait in stageLegs
    // and stageDates until the winners are known.
    ASSERT_EQ(c.stages.size(), 1u);
    const Stage& first = c.stages[0];
    EXPECT_EQ(first.type, STAGE_KNOCKOUT);
    ASSERT_EQ(first.ties.size(), 2u);
    EXPECT_EQ(first.ties[0].teamA, four[3]);
    ASSERT_EQ(first.rounds.size(), 2u);
    EXPECT_EQ(first.rounds[0].name, "Barrages (aller)");
    EXPECT_DOUBLE_EQ(first.rounds[0].date, 70.0);
    // The return leg is half a week after the first, 70 + 0.5.
    EXPECT_DOUBLE_EQ(first.rounds[1].date, 70.5);
    const MatchRes& leg = c.matches.at(first.rounds[0].matches.at(0));
    // The first team of a pair is at home in the first leg. As rankedPairs puts the weaker team
    // first, the stronger one plays its return leg at home.
    EXPECT_EQ(leg.home, four[3]);
    EXPECT_EQ(leg.neutral, 0);
}
