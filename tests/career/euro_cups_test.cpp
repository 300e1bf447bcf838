// The European club cups of the season start in their classic format, from
// place lists the tests set.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "career/career.h"
#include "tests/career/pyramid_fixture.h"

namespace {

// Builds the European cups from place lists filled by hand and checks the competitions created. A
// test fills g_career.euroSpots and sets holder or options first, then calls startClassicEuroCups,
// or startSeason where the format is chosen by option, because the cups are made from what is
// there at that moment. The cups are then found through the indices the career keeps, such as
// uclComp, where a negative value means the cup is not played. Tests with several cases start each
// one from a fresh Career.
struct EuroCups : ::testing::Test {
    WorldFixture world;

    // `count` clubs of as many nations as possible, so that draws stay free.
    std::vector<int32_t> clubs(int count) {
        // Nations repeat after eight clubs: the ninth is English again, so clubs(16) holds two of
        // each nation.
        static const char* const NATIONS_USED[] = {"ENG", "ESP", "ITA", "GER", "POR", "NED", "BEL", "TUR"};
        std::vector<int32_t> list;
        for (int i = 0; i < count; ++i) list.push_back(world.addTeam(NATIONS_USED[i % 8]));
        return list;
    }
    // The index must be that of a cup in play; for a cup that is not played, at() throws on the
    // negative value.
    static const Competition& comp(int index) { return g_career.season.competitions.at(index); }
    // Every team of the stage's ties, byes included.
    static std::vector<int32_t> stageTeams(const Stage& stage) {
        // Sorted before it is returned, so callers can compare it with a sorted place list
        // whatever the draw, and search it by halving.
        std::vector<int32_t> teams;
        for (const Tie& tie : stage.ties) {
            teams.push_back(tie.teamA);
            if (tie.teamB >= 0) teams.push_back(tie.teamB);
        }
        std::sort(teams.begin(), teams.end());
        return teams;
    }
};

}  // namespace

TEST_F(EuroCups, ClassicCupsFromThePlaces) {
    EuroSpots& spots = g_career.euroSpots;
    // Lists 0 to 3 feed the C1, 4 and 5 the C3, 6 to 8 the Intertoto. List 3 alone gets 16 clubs.
    for (int list = 0; list < 9; ++list) spots.lists[list] = clubs(list == 3 ? 16 : 4);
    // The holder is one of list 3's clubs and must come back as the C1's hostTeam; the other two
    // cups have -1.
    const int holder = spots.lists[3][0];
    g_career.uclHolder = holder;
    g_career.startClassicEuroCups();

    struct Expect {
        int32_t index;
        const char* name;
        const char* shortName;
        int format, tieBreak, kind;
        bool neutralFinal;
        int host;
        size_t entrantLists, dates;
        double firstRound;
        const char* firstName;
        int firstList;
    };
    const Expect expected[] = {
        {g_career.uclComp, "Ligue des Champions", "C1", FMT_CHAMPIONS_2003, 3, 3, true, holder, 4, 13, -2.6,
         "1er tour de qualification", 0},
        {g_career.uelComp, "Coupe UEFA", "C3", FMT_CUP_2003, 0, 8, true, -1, 4, 8, 2.2, "Tour de qualification", 4},
        {g_career.intertotoComp, "Coupe Intertoto", "Intertoto", FMT_QUALIFYING, 0, 14, false, -1, 5, 5, -6.0,
         "1er tour", 6},
    };
    ASSERT_EQ(g_career.season.competitions.size(), 3u);
    for (size_t i = 0; i < std::size(expected); ++i) {
        const Expect& e = expected[i];
        // Checked before comp() uses the index. It also fixes the order in the season: C1, C3,
        // Intertoto.
        ASSERT_EQ(e.index, (int)i) << "registered in this order";
        const Competition& c = comp(e.index);
        EXPECT_EQ(c.name, e.name);
        EXPECT_EQ(c.shortName, e.shortName);
        EXPECT_EQ(c.format, e.format) << e.name;
        EXPECT_EQ(c.meetings, 2) << e.name;
        EXPECT_EQ(c.tieBreak, e.tieBreak) << e.name;
        EXPECT_EQ(c.kind, e.kind) << e.name;
        EXPECT_EQ(c.neutralFinal, e.neutralFinal) << e.name;
        EXPECT_EQ(c.hostTeam, e.host) << e.name;
        EXPECT_EQ(c.entrants.size(), e.entrantLists) << e.name;
        EXPECT_EQ(c.stageDates.size(), e.dates) << e.name;
        ASSERT_EQ(c.stages.size(), 1u) << e.name;
        const Stage& first = c.stages[0];
        EXPECT_EQ(first.name, e.firstName);
        // One tie round over two legs makes two dated rounds.
        ASSERT_EQ(first.rounds.size(), 2u) << e.name;
        EXPECT_DOUBLE_EQ(first.rounds[0].date, e.firstRound) << e.name;
        // A copy, because the checks after the loop compare entrants with the place lists in their
        // original order.
        std::vector<int32_t> list = spots.lists[e.firstList];
        std::sort(list.begin(), list.end());
        EXPECT_EQ(stageTeams(first), list) << e.name;
        // The neutral final does not show yet, since only the first qualifying stage has been
        // created and its matches are at home grounds.
        for (const MatchRes& m : c.matches) EXPECT_EQ(m.neutral, 0) << e.name;
    }
    EXPECT_EQ(comp(g_career.uelComp).entrants[1], spots.lists[5]);
    // This entrant slot is counted among the four but holds no club when the cup starts.
    EXPECT_TRUE(comp(g_career.uelComp).entrants[2].empty());
    // Seven stages over two legs, then a final in one match.
    EXPECT_EQ(comp(g_career.uelComp).stageLegs, (std::vector<int32_t>{2, 2, 2, 2, 2, 2, 2, 1}));
    EXPECT_EQ(comp(g_career.uclComp).entrants[3], spots.lists[3]);
    EXPECT_EQ(comp(g_career.intertotoComp).entrants[2], spots.lists[8]);
    EXPECT_EQ(g_career.ueclComp, -1);
}

TEST_F(EuroCups, WithoutFirstRoundClubsTheChampionsLeagueStartsAtItsSecondRoundAndEntersEachClubOnce) {
    EuroSpots& spots = g_career.euroSpots;
    // List 0 stays empty, so nobody can play the first qualifying round.
    spots.lists[1] = clubs(8);
    spots.lists[2] = clubs(4);
    g_career.startClassicEuroCups();
    const int c1 = g_career.uclComp;
    {
        const Competition& c = comp(c1);
        // The empty first round is still stored, without ties and already finished, so stage
        // numbers stay the same and play begins at index 1.
        ASSERT_EQ(c.stages.size(), 2u);
        EXPECT_TRUE(c.stages[0].ties.empty());
        EXPECT_TRUE(c.stages[0].finished);
        EXPECT_EQ(c.currentStage, 1);
        EXPECT_EQ(c.stages[1].name, "2e tour de qualification");
        EXPECT_DOUBLE_EQ(c.stages[1].rounds.at(0).date, -0.6);
        std::vector<int32_t> second = spots.lists[1];
        std::sort(second.begin(), second.end());
        EXPECT_EQ(stageTeams(c.stages[1]), second);
    }
    // The second round's four winners and the third round's four clubs, each once.
    playCurrentStage(c1);
    // Fetched anew after playing, since the stage list has grown; the earlier reference ended with
    // its block.
    const Competition& c = comp(c1);
    ASSERT_EQ(c.stages.size(), 3u);
    const Stage& third = c.stages[2];
    EXPECT_EQ(third.name, "3e tour de qualification");
    EXPECT_DOUBLE_EQ(third.rounds.at(0).date, 1.9);
    const std::vector<int32_t> teams = stageTeams(third);
    // Eight clubs in four ties give four winners, and list 2 adds four more.
    EXPECT_EQ(teams.size(), 8u);
    // Equal indices would stand side by side in the sorted list, so finding no such pair proves
    // that each club entered once.
    EXPECT_EQ(std::adjacent_find(teams.begin(), teams.end()), teams.end()) << "a club entered twice";
    for (int32_t club : spots.lists[2]) EXPECT_TRUE(std::binary_search(teams.begin(), teams.end(), club));
}

TEST_F(EuroCups, IntertotoNeedsFourClubsAndAClubCareer) {
    struct Case {
        int clubs;
        bool euroOnly;
        bool played;
    };
    // Three clubs are one too few and four are enough, but a European-cups-only career has no
    // Intertoto even with four.
    for (const Case& c : {Case{3, false, false}, Case{4, false, true}, Case{4, true, false}, Case{0, false, false}}) {
        g_career = Career();
        // Without a reset this leftover would count as a cup in play and fail the cases where none
        // is expected.
        g_career.intertotoComp = 12;   // stale index of last season
        g_career.euroOnly = c.euroOnly;
        g_career.euroSpots.lists[6] = clubs(c.clubs);
        g_career.startClassicEuroCups();
        EXPECT_EQ(g_career.intertotoComp >= 0, c.played) << c.clubs << " " << c.euroOnly;
        // The two big cups exist whatever the lists hold.
        EXPECT_EQ(comp(g_career.uclComp).name, "Ligue des Champions");
        EXPECT_EQ(comp(g_career.uelComp).name, "Coupe UEFA");
        EXPECT_EQ(g_career.season.competitions.size(), c.played ? 3u : 2u);
    }
}

TEST_F(EuroCups, AwayGoalsFollowTheOption) {
    for (uint8_t option : {0, 1}) {
        g_career = Career();
        g_career.opts[OPT_AWAY_GOALS] = option;
        // Four clubs bring the Intertoto in as well, so the option is checked on all three cups.
        g_career.euroSpots.lists[6] = clubs(4);
        g_career.startClassicEuroCups();
        ASSERT_EQ(g_career.season.competitions.size(), 3u);
        for (const Competition& c : g_career.season.competitions)
            EXPECT_EQ(c.awayGoalsRule, option == 1) << c.name << " option " << (int)option;
    }
}

TEST_F(EuroCups, TheFormatOptionChoosesTheCups) {
    // startSeason gets a small one-division country; it is built once and copied into the fresh
    // career of each pass.
    Pyramid p = makePyramid("ENG", 1);
    addPool(p, 0, 0, {clubs(4)});
    for (uint8_t option : {0, 1}) {
        g_career = Career();
        g_career.pyramids = {p};
        g_career.opts[OPT_LEAGUE_PHASE] = option;
        // Filled in both passes, so that a missing Intertoto under the league phase comes from the
        // option and not from a lack of clubs.
        g_career.euroSpots.lists[6] = clubs(4);
        g_career.startSeason();
        // Reading a kind that did not occur gives 0, which is what the checks for the absent third
        // cup rely on.
        std::map<int, int> kinds;
        for (const Competition& c : g_career.season.competitions) ++kinds[c.kind];
        // One cup of each kind either way; the third is the Intertoto or the Ligue Conférence.
        EXPECT_EQ(kinds[3], 1);
        EXPECT_EQ(kinds[8], 1);
        EXPECT_EQ(kinds[14], option ? 0 : 1);
        EXPECT_EQ(kinds[9], option ? 1 : 0);
        EXPECT_EQ(g_career.intertotoComp >= 0, !option);
        EXPECT_EQ(g_career.ueclComp >= 0, (bool)option);
        const int formats[2] = {FMT_CHAMPIONS_2003, FMT_LEAGUE_PHASE};
        EXPECT_EQ(g_career.season.competitions.at(g_career.uclComp).format, formats[option]);
        EXPECT_EQ(g_career.season.competitions.at(g_career.uelComp).kind, 8);
    }
}
