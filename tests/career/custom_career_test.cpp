// European-cups-only careers and careers of one custom competition.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "career/career.h"
#include "career/international/intl.h"
#include "tests/career/pyramid_fixture.h"
#include "world/rng.h"

namespace {

// Starts custom competitions and European-cups-only careers on the global g_career and checks the
// rules, calendars and stages that come out. A test puts clubs into the world, describes a
// competition in a CustomCompDef, hands it to newCustom and reads the result back through only();
// several then play the season to its end with advance(true). Clubs are referred to by their index
// in g_world.teams, so they must be added before a career or a group draw uses them. World, career
// and random generator are shared global state, and the fixture puts the generator back after each
// test.
struct CustomCareer : ::testing::Test {
    WorldFixture world;
    // Copied when the fixture is built and written back by the destructor, so the draws of one
    // test do not shift the random sequence of the next.
    Rng savedRng = g_rng;
    ~CustomCareer() override { g_rng = savedRng; }

    // `count` clubs of distinct strengths (the first strongest).
    std::vector<int32_t> clubs(int count) {
        std::vector<int32_t> list;
        for (int i = 0; i < count; ++i) {
            const int t = world.addTeam("FRA");
            // Strength falls by one per club, so no two are equal: clubs(30) runs from 80 down to
            // 51. Tests rely on list order being strength order.
            g_world.teams[t].strength = 80.0f - (float)i;
            g_world.teams[t].name = "Club " + std::to_string(i + 1);
            list.push_back(t);
        }
        return list;
    }
    // Fields not set here keep the defaults of CustomCompDef. In the tests below, format 0 is a
    // league, 1 a knock-out cup, 2 groups then knock-out, 3 a regular season with play-offs.
    static CustomCompDef definition(int format, const std::vector<int32_t>& teams) {
        CustomCompDef def;
        def.format = format;
        def.teams = teams;
        return def;
    }
    // The reference points into the season's list, so the tests call this again after newCustom
    // has rebuilt the season. On an empty list the expectation is recorded first, then at(0)
    // throws.
    static const Competition& only() {
        EXPECT_EQ(g_career.season.competitions.size(), 1u);
        return g_career.season.competitions.at(0);
    }
    // Byes and drawn ties of a knock-out stage.
    static int byes(const Stage& stage) {
        // A bye is stored as a tie whose teamB is negative.
        return (int)std::count_if(stage.ties.begin(), stage.ties.end(), [](const Tie& t) { return t.teamB < 0; });
    }
};

}  // namespace

TEST_F(CustomCareer, CareerAndCompetitionRules) {
    CustomCompDef def = definition(0, clubs(4));
    def.winPoints = 2;
    def.tieBreak = 2;
    def.awayGoals = true;
    def.thirdPlace = true;
    def.yellowBan = 0;
    def.finalLegs = 1;
    // Leftovers of an earlier career: newCustom must put the year back to 2026 and drop the old
    // summary line.
    g_career.year = 2031;
    g_career.seasonSummaries = {"ancienne ligne"};
    g_career.newCustom(def, {def.teams[1]});
    EXPECT_EQ(g_career.mode, MODE_CUSTOM);
    EXPECT_EQ(g_career.year, 2026);
    EXPECT_TRUE(g_career.seasonSummaries.empty());
    EXPECT_EQ(g_career.season.year, 2026);
    EXPECT_EQ(g_career.season.spare, 2);
    EXPECT_EQ(g_career.season.controlledTeams, (std::vector<int32_t>{def.teams[1]}));
    EXPECT_EQ(g_career.customDef.teams, def.teams);
    const Competition& c = only();
    EXPECT_EQ(c.name, "Tournoi personnalisé");
    EXPECT_EQ(c.shortName, "Tournoi personnalisé");
    EXPECT_EQ(c.contextId, CUSTOM_COMPETITION_ID);
    EXPECT_EQ(c.pointsWin, 2);
    // The competition's value is two above the definition's: 2 becomes 4 here, and 1 becomes 3 in
    // the second half.
    EXPECT_EQ(c.tieBreak, 4);
    EXPECT_TRUE(c.awayGoalsRule);
    EXPECT_TRUE(c.thirdPlaceMatch);
    // A yellowBan of 0 switches the ban off by way of a threshold of 99 cards, while 4 is taken
    // over unchanged below.
    EXPECT_EQ(c.cardsPerBan, 99) << "no ban for yellow cards";
    // A final of one leg is on neutral ground; with finalLegs 2 the flag is off.
    EXPECT_TRUE(c.neutralFinal);
    EXPECT_EQ(c.startYear, 2026);
    EXPECT_TRUE(c.registered);

    def.name = "Coupe des copains";
    def.winPoints = 5;
    def.tieBreak = 1;
    def.yellowBan = 4;
    def.finalLegs = 2;
    g_career.newCustom(def, {});
    EXPECT_EQ(only().name, "Coupe des copains");
    // Points for a win are capped at 3, so 5 becomes 3 while the 2 of the first half was kept.
    EXPECT_EQ(only().pointsWin, 3);
    EXPECT_EQ(only().tieBreak, 3);
    EXPECT_EQ(only().cardsPerBan, 4);
    EXPECT_FALSE(only().neutralFinal);
}

// A league spreads its matchdays from week 1 over 0.9 week per round, within
// 10 and 40 weeks.
TEST_F(CustomCareer, LeagueCalendar) {
    struct Case {
        int teams, legs;
        size_t matchdays;
        double last;
    };
    // 38 rounds span 38 * 0.9 = 34.2 weeks, so the last is at 35.2. Three rounds would span 2.7,
    // raised to 10, giving 11.0. Seven meetings are cut to four: 3 * 4 = 12 rounds, 10.8 weeks,
    // last at 11.8. 116 rounds would span 104.4, cut to 40, giving 41.0.
    const Case cases[] = {{20, 2, 38, 35.2}, {4, 1, 3, 11.0}, {4, 7, 12, 11.8}, {30, 4, 116, 41.0}};
    for (const Case& k : cases) {
        CustomCompDef def = definition(0, clubs(k.teams));
        def.legs = k.legs;
        g_career.newCustom(def, {});
        const Competition& c = only();
        EXPECT_EQ(c.format, FMT_LEAGUE);
        const std::vector<Round>& rounds = c.stages.at(0).rounds;
        ASSERT_EQ(rounds.size(), k.matchdays) << k.teams;
        EXPECT_DOUBLE_EQ(rounds.front().date, 1.0);
        EXPECT_NEAR(rounds.back().date, k.last, 1e-9) << k.teams << " teams, " << k.legs << " meetings";
    }
}

TEST_F(CustomCareer, KnockoutCupOfTwelveGivesFourByes) {
    // Twelve clubs need a bracket of 16: eight first-round ties, four of them byes, and four
    // rounds in all.
    CustomCompDef def = definition(1, clubs(12));
    def.koLegs = 2;
    def.finalLegs = 1;
    g_career.newCustom(def, {});
    const Competition& c = only();
    EXPECT_EQ(c.format, FMT_LADDER);
    EXPECT_EQ(c.paramC, 1);
    // The list has ten entries whatever the field; only the entry of the actual final, index 3
    // here, takes finalLegs, and the others checked keep koLegs.
    ASSERT_EQ(c.stageLegs.size(), 10u);
    EXPECT_EQ(c.stageLegs[0], 2);
    EXPECT_EQ(c.stageLegs[3], 1) << "the fourth round is the final";
    EXPECT_EQ(c.stageLegs[4], 2);
    EXPECT_DOUBLE_EQ(c.stageDates[9], 47.0);
    const Stage& first = c.stages.at(0);
    EXPECT_EQ(first.name, "8es de finale");
    EXPECT_EQ(first.legs, 2);
    EXPECT_EQ(first.ties.size(), 8u);
    EXPECT_EQ(byes(first), 4);
    // Seeded: the byes go to the four strongest.
    std::vector<int32_t> byeTeams;
    for (const Tie& t : first.ties)
        if (t.teamB < 0) byeTeams.push_back(t.teamA);
    std::sort(byeTeams.begin(), byeTeams.end());
    // Compared with a sorted list, which works because clubs() returns ascending team indices.
    std::vector<int32_t> strongest(def.teams.begin(), def.teams.begin() + 4);
    EXPECT_EQ(byeTeams, strongest);

    EXPECT_EQ(g_career.season.advance(true), ADVANCE_FINISHED);
    EXPECT_TRUE(only().finished);
    // Stops the test if there is no winner, because the index is used on g_world.teams just below.
    ASSERT_GE(only().winner, 0);
    EXPECT_EQ(only().stages.back().legs, 1);
    EXPECT_EQ(g_career.seasonSummaries,
              (std::vector<std::string>{"Tournoi personnalisé : " + g_world.teams[only().winner].name}));
}

// With two clubs the first stage is already the final, so the two legs asked for by koLegs do not
// apply.
TEST_F(CustomCareer, TwoEntrantsPlayOneNeutralFinal) {
    CustomCompDef def = definition(1, clubs(2));
    def.koLegs = 2;
    g_career.newCustom(def, {});
    const Stage& first = only().stages.at(0);
    EXPECT_EQ(first.name, "Finale");
    EXPECT_EQ(first.legs, 1);
    ASSERT_EQ(first.ties.size(), 1u);
    ASSERT_EQ(first.rounds.size(), 1u);
    EXPECT_EQ(only().matches.at(first.ties[0].firstLeg).neutral, 1);
}

TEST_F(CustomCareer, GroupsThenKnockout) {
    CustomCompDef def = definition(2, clubs(24));
    def.groups = 6;
    def.qualifiers = 2;
    def.bestThirds = true;
    def.legs = 2;
    g_career.newCustom(def, {});
    const Competition& c = only();
    EXPECT_EQ(c.format, FMT_TOURNAMENT);
    EXPECT_EQ(c.groupQualifiers, 2);
    // Six groups send 2 * 6 = 12 clubs through; the next bracket size is 16, so four thirds fill
    // it.
    EXPECT_EQ(c.bestThirds, 4) << "16 places: 12 qualifiers and 4 best thirds";
    const Stage& groups = c.stages.at(0);
    EXPECT_EQ(groups.name, "Phase de groupes");
    ASSERT_EQ(groups.groups.size(), 6u);
    for (const auto& g : groups.groups) EXPECT_EQ(g.size(), 4u);
    ASSERT_EQ(groups.rounds.size(), 6u);   // 3 matchdays, twice
    EXPECT_DOUBLE_EQ(groups.rounds.back().date, 16.0);
    // The knock-out dates begin five weeks after the last group matchday, 16 + 5 = 21, and go on
    // in steps of four.
    EXPECT_EQ(c.stageDates, (std::vector<double>{21, 25, 29, 33, 37, 41}));
    EXPECT_EQ(c.stageLegs, (std::vector<int32_t>{1, 1}));
    EXPECT_EQ(c.hostTeam, -1);

    EXPECT_EQ(g_career.season.advance(true), ADVANCE_FINISHED);
    EXPECT_TRUE(only().finished);
    EXPECT_GE(only().winner, 0);
    EXPECT_EQ(only().stages[1].ties.size(), 8u) << "a bracket of 16";

    def.bestThirds = false;
    def.seeded = false;
    // Zero groups is raised to one, which then holds the whole field.
    def.groups = 0;
    g_career.newCustom(def, {});
    EXPECT_EQ(only().bestThirds, 0);
    EXPECT_EQ(only().stages.at(0).groups.size(), 1u) << "at least one group";
}

// A regular season in one table, then play-offs of its best: 8, 4 or 2
// clubs, never more than the season's field rounded down to an even number.
TEST_F(CustomCareer, RegularSeasonThenPlayoffs) {
    struct Case {
        int teams, qualifiers, legs;
        int size;
        std::vector<std::string> names;
        size_t matchdays;
    };
    // Five clubs round down to 4, so 8 qualifiers become 4; three clubs leave 2. Asking for 3 out
    // of ten gives 2, the largest allowed size not above it. With an odd field one club rests each
    // round, so five clubs need 5 matchdays for a single meeting, while ten clubs meeting twice
    // need 9 * 2 = 18.
    const Case cases[] = {
        {5, 8, 1, 4, {"Play-offs - demi-finales", "Play-offs - finale"}, 5},
        {3, 8, 1, 2, {"Play-offs - finale"}, 3},
        {10, 8, 2, 8, {"Play-offs - quarts de finale", "Play-offs - demi-finales", "Play-offs - finale"}, 18},
        {10, 3, 2, 2, {"Play-offs - finale"}, 18},
    };
    for (const Case& k : cases) {
        CustomCompDef def = definition(3, clubs(k.teams));
        def.qualifiers = k.qualifiers;
        def.legs = k.legs;
        g_career.newCustom(def, {});
        const Competition& c = only();
        EXPECT_EQ(c.format, FMT_TOURNAMENT);
        EXPECT_EQ(c.groupQualifiers, k.size) << k.teams;
        EXPECT_EQ(c.bestThirds, 0);
        EXPECT_EQ(c.stageNames, k.names) << k.teams;
        const Stage& season = c.stages.at(0);
        EXPECT_EQ(season.name, "Saison régulière");
        ASSERT_EQ(season.groups.size(), 1u);
        EXPECT_EQ(season.rounds.size(), k.matchdays) << k.teams;
        // The play-offs start at the matchday count plus three: week 8 after 5 matchdays, week 21
        // after 18.
        EXPECT_DOUBLE_EQ(c.stageDates.at(0), (double)k.matchdays + 3.0);

        EXPECT_EQ(g_career.season.advance(true), ADVANCE_FINISHED);
        ASSERT_TRUE(only().finished) << k.teams;
        EXPECT_GE(only().winner, 0);
        EXPECT_EQ(only().stages.at(1).name, k.names[0]);
        EXPECT_EQ(only().stages.back().name, "Play-offs - finale");
    }
}

TEST_F(CustomCareer, EuroOnlyCareerControlsEveryChosenClub) {
    const std::vector<int32_t> chosen = clubs(3);
    // Set beforehand to show that newEuroCareer switches it off.
    g_career.coachMode = true;
    g_career.newEuroCareer({chosen[2], chosen[0]}, 2027);
    EXPECT_FALSE(g_career.coachMode);
    EXPECT_EQ(g_career.mode, MODE_CLUB);
    EXPECT_TRUE(g_career.euroOnly);
    // The first club of the list becomes the user's team, and the controlled teams keep the order
    // given, not that of strength. An empty list gives user team 0 and controls nobody.
    EXPECT_EQ(g_career.userTeam, chosen[2]);
    EXPECT_EQ(g_career.year, 2027);
    EXPECT_EQ(g_career.season.controlledTeams, (std::vector<int32_t>{chosen[2], chosen[0]}));
    EXPECT_EQ(g_career.manager.managerMode, 0);
    EXPECT_EQ(g_career.manager.noSacking, 1);
    for (const Competition& c : g_career.season.competitions) EXPECT_NE(c.kind, 1) << "no league";

    g_career.newEuroCareer({}, 2026);
    EXPECT_EQ(g_career.userTeam, 0);
    EXPECT_TRUE(g_career.season.controlledTeams.empty());
}

// The pot draw deals each pot of group-count teams, strongest first, one to
// each group; a host heads the first group.
TEST_F(CustomCareer, PotGroups) {
    const std::vector<int32_t> teams = clubs(9);   // strengths 80 down to 72
    // Out of strength order on purpose, so that correct pots can only come from sorting by
    // strength.
    std::vector<int32_t> shuffled = {teams[4], teams[0], teams[8], teams[2], teams[6],
                                     teams[1], teams[7], teams[3], teams[5]};
    const std::vector<std::vector<int32_t>> groups = potGroups(shuffled, 3, -1);
    ASSERT_EQ(groups.size(), 3u);
    for (int pot = 0; pot < 3; ++pot) {
        std::vector<int32_t> drawn;
        // Position p in a group holds its club of pot p. Pot 1, for example, must be teams 3 to 5,
        // strengths 77 to 75, in whatever groups they land.
        for (const auto& g : groups) drawn.push_back(g.at(pot));
        std::sort(drawn.begin(), drawn.end());
        EXPECT_EQ(drawn, std::vector<int32_t>(teams.begin() + 3 * pot, teams.begin() + 3 * pot + 3)) << pot;
    }
    // The weakest club is the host: by strength it belongs in the last pot, yet it must come first
    // in group 0 without making any group larger than three.
    const std::vector<std::vector<int32_t>> hosted = potGroups(shuffled, 3, teams[8]);
    EXPECT_EQ(hosted.at(0).at(0), teams[8]);
    size_t total = 0;
    for (const auto& g : hosted) {
        EXPECT_EQ(g.size(), 3u);
        total += g.size();
    }
    EXPECT_EQ(total, 9u);
    // As with newCustom, zero groups counts as one.
    EXPECT_EQ(potGroups(teams, 0, -1).size(), 1u);
}
