// The annual best-player award: its date, when an edition is held, who the
// jury looks at, its order and its news lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "career/career.h"
#include "tests/career/pyramid_fixture.h"

namespace {

// Runs the award against the global career and world: SetUp puts g_career in club mode on the
// award's own date, so ballonTick() holds an edition at once unless a test changes the date or a
// setting. Tests fill g_world through club() and player(), call ballonTick(), then read the
// nominees in ballonEditions and the lines in season.news. An edition on record blocks another in
// the same year, so a test that wants a second vote clears ballonEditions first. ballonPending()
// gives the index of an edition still to be shown, or -1.
struct Ballon : ::testing::Test {
    WorldFixture world;

    void SetUp() override {
        g_career.mode = MODE_CLUB;
        g_career.season.year = 2026;
        g_career.season.date = ballonDate(2026);
    }
    int club(const char* name, int category = CAT_SENIOR) {
        const int t = world.addTeam("FRA");
        g_world.teams[t].name = name;
        g_world.teams[t].category = category;
        return t;
    }
    // A player of overall `overall` with this season's figures.
    Player& player(int team, int id, const char* name, int overall, int goals = 0, int assists = 0, int apps = 0) {
        Player p = ratedPlayer(id, 2, overall);
        p.name = name;
        p.goals = (int16_t)goals;
        p.assists = (int16_t)assists;
        p.apps = (int16_t)apps;
        p.female = g_world.teams[team].category == CAT_WOMEN;
        g_world.teams[team].squad.push_back(p);
        // The reference points into the squad, so adding another player to the same club may leave
        // it dangling; use it before the next call.
        return g_world.teams[team].squad.back();
    }
};

}  // namespace

TEST(BallonDate, LateOctoberInSeasonWeeks) {
    // Dates count in weeks, so 86 / 7.0 is day 86. With day 82 on 22 October, that is 26 October.
    EXPECT_DOUBLE_EQ(ballonDate(2026), 86 / 7.0);
    EXPECT_DOUBLE_EQ(ballonDate(2025), 85 / 7.0);
    for (int y = 2000; y < 2100; ++y) {
        // Turned back into days, the fraction of a week can miss a whole number by a rounding
        // error, hence the 1e-9 margin on both bounds.
        const double days = ballonDate(y) * 7;
        EXPECT_GE(days, 82 - 1e-9) << y;   // 22 October
        EXPECT_LE(days, 88 + 1e-9) << y;   // 28 October
    }
}

TEST_F(Ballon, HeldOnceFromItsDate) {
    const int a = club("Olympique Test");
    player(a, 1, "Buteur", 70, 10);

    g_career.season.date = ballonDate(2026) - 1.0 / 7;
    EXPECT_FALSE(g_career.ballonTick()) << "a day early";
    EXPECT_TRUE(g_career.ballonEditions.empty());
    EXPECT_TRUE(g_career.season.news.empty());

    g_career.season.date = ballonDate(2026);
    ASSERT_TRUE(g_career.ballonTick());
    ASSERT_EQ(g_career.ballonEditions.size(), 1u);
    EXPECT_EQ(g_career.ballonPending(), 0);

    g_career.season.date += 3;
    EXPECT_FALSE(g_career.ballonTick()) << "a second time the same year";
    EXPECT_EQ(g_career.ballonEditions.size(), 1u);
    EXPECT_EQ(g_career.season.news.size(), 1u);

    // Marking the edition as shown is what clears the pending index. The next year's edition is
    // then reported as 1, since the first stays in the list.
    g_career.ballonEditions[0].shown = 1;
    EXPECT_EQ(g_career.ballonPending(), -1);
    g_career.season.year = 2027;
    g_career.season.date = ballonDate(2027);
    EXPECT_TRUE(g_career.ballonTick());
    EXPECT_EQ(g_career.ballonPending(), 1);
}

TEST_F(Ballon, OnlyInTheCareersThatRunIt) {
    const int a = club("Olympique Test");
    player(a, 1, "Buteur", 70, 10);
    struct Case { int mode; bool coach; bool euroOnly; int playOnly; bool held; };
    // National mode needs coachMode, club mode loses the award to either euroOnly or the play-only
    // option, and custom mode has none.
    const Case cases[] = {
        {MODE_NATIONAL, false, false, 0, false}, {MODE_NATIONAL, true, false, 0, true},
        {MODE_CLUB, false, true, 0, false},      {MODE_CLUB, false, false, 1, false},
        {MODE_CUSTOM, false, false, 0, false},   {MODE_CLUB, false, false, 0, true},
    };
    for (const Case& c : cases) {
        // Without this, an edition held by an earlier case would block the later ones through the
        // once-a-year rule, whatever their settings.
        g_career.ballonEditions.clear();
        g_career.mode = c.mode;
        g_career.coachMode = c.coach;
        g_career.euroOnly = c.euroOnly;
        g_career.opts[OPT_PLAY_ONLY] = (uint8_t)c.playOnly;
        EXPECT_EQ(g_career.ballonTick(), c.held) << c.mode << c.coach << c.euroOnly << c.playOnly;
        EXPECT_EQ(g_career.ballonEditions.size(), c.held ? 1u : 0u);
        EXPECT_EQ(g_career.ballonPending(), c.held ? 0 : -1);
    }
    // The last case was held, so its unshown edition is still here, and only the mode change below
    // can turn the answer into -1.
    g_career.ballonEditions.resize(1);
    g_career.mode = MODE_NATIONAL;
    g_career.coachMode = false;
    EXPECT_EQ(g_career.ballonPending(), -1) << "kept, but not reported once the award is off";
}

TEST_F(Ballon, JuryScoresThisSeasonAndTheWholeOfTheLast) {
    const int a = club("Olympique Test");
    // Adding last season takes each total past its cap: 70 + 20 = 90 goals over 80, 41 + 20 = 61
    // assists over 60, 61 + 20 = 81 matches over 80.
    Player& p = player(a, 1, "Buteur", 70, 70, 41, 61);
    p.history.push_back({2025, 20, a, 20, 20});   // last season
    p.history.push_back({2024, 30, a, 30, 30});   // the season before: not counted
    ASSERT_TRUE(g_career.ballonTick());
    const BallonNominee& n = g_career.ballonEditions[0].men[0];
    // The nominee keeps the uncapped sums; the caps act on the score alone, 400 + 280 + 180 + 160
    // = 1020.
    EXPECT_EQ(n.goals, 90);
    EXPECT_EQ(n.assists, 61);
    EXPECT_EQ(n.matches, 81);
    EXPECT_EQ(n.overall, 70);
    EXPECT_EQ(n.score, 5 * 80 + 4 * 70 + 3 * 60 + 2 * 80) << "goals, assists and matches capped";
    EXPECT_EQ(n.team, a);
    EXPECT_EQ(n.playerId, 1);
}

TEST_F(Ballon, WhoTheJuryLooksAt) {
    const int user = club("Club de l'utilisateur");
    const int weak = club("Petit club");
    const int strong = club("Grand club");
    for (int t : {user, weak, strong}) {
        g_world.teams[t].squadReady = false;
        g_world.teams[t].strength = 50;
    }
    g_world.teams[strong].strength = 60;
    g_career.userTeam = user;
    const int reserve = club("Réserve");
    g_world.teams[reserve].reserveRank = 1;
    const int youth = club("U19", CAT_U19);
    const int nation = world.addTeam("FRA", 0);
    const int agents = club("Joueurs libres");
    g_world.teams[agents].freeAgentPool = true;
    // At overall 99 with 80 goals, any of these would lead the vote, so one wrongly let in would
    // show in menCount and in first place.
    for (int t : {reserve, youth, nation, agents}) player(t, 1000 + t, "Hors jury", 99, 80, 60, 80);
    const int a = club("Olympique Test");
    const int b = club("Racing Test");
    // Same identifier and same figures in both clubs, so only the order of the clubs decides which
    // team is kept.
    player(a, 7, "Double licence", 60, 5);
    player(b, 7, "Double licence", 60, 5);

    // The first vote is what gets the missing squads built.
    ASSERT_TRUE(g_career.ballonTick());
    // A player listed in two squads is counted once, with the first of them.
    g_career.ballonEditions.clear();
    // The players built for these two clubs would crowd the result, so they are removed;
    // squadReady stays set and the second vote does not refill them.
    for (int t : {user, strong}) g_world.teams[t].squad.clear();
    ASSERT_TRUE(g_career.ballonTick());
    ASSERT_EQ(g_career.ballonEditions[0].menCount, 1);
    EXPECT_EQ(g_career.ballonEditions[0].men[0].team, a);
    EXPECT_FALSE(g_world.teams[weak].squadReady) << "an unbuilt club under strength 60 is skipped";
    EXPECT_TRUE(g_world.teams[strong].squadReady);
    EXPECT_TRUE(g_world.teams[user].squadReady) << "unless it is the user's";

}

TEST_F(Ballon, EqualScoresGoByNameThenIdentifier) {
    const int a = club("Olympique Test");
    // Overall is worth 4 a point, so Bernard and both Alberts have 280, Zoé 240 + 45 = 285 and
    // Aaron 276 + 3 = 279.
    player(a, 5, "Bernard", 70);
    player(a, 9, "Albert", 70);
    player(a, 3, "Albert", 70);
    player(a, 4, "Zoé", 60, 9);       // 40 points of overall short, 45 of goals: first
    player(a, 8, "Aaron", 69, 0, 1);  // 4 points short, 3 points of assists: last
    ASSERT_TRUE(g_career.ballonTick());
    const BallonEdition& e = g_career.ballonEditions[0];
    // Five candidates compete for three places: Bernard, behind both Alberts by name, and Aaron
    // drop out.
    ASSERT_EQ(e.menCount, 3);
    EXPECT_EQ(e.men[0].playerId, 4);
    EXPECT_EQ(e.men[1].playerId, 3);
    EXPECT_EQ(e.men[2].playerId, 9);
}

TEST_F(Ballon, NewsLinesOfBothAwards) {
    const int men = club("Olympique Test");
    player(men, 1, "Jean Marvaud", 80, 20);
    player(men, 2, "Luc Petit", 70);

    ASSERT_TRUE(g_career.ballonTick());
    EXPECT_EQ(g_career.ballonEditions[0].menCount, 2);
    EXPECT_EQ(g_career.ballonEditions[0].womenCount, 0);
    EXPECT_EQ(g_career.ballonEditions[0].women[0].team, -1) << "an empty place";
    ASSERT_EQ(g_career.season.news.size(), 1u) << "no eligible women's club: one line";
    EXPECT_EQ(g_career.season.news[0],
              "Trophée du meilleur joueur 2026 : Jean Marvaud (Olympique Test), lauréat du jury simulé.");

    const int women = club("Féminines Test", CAT_WOMEN);
    player(women, 3, "Léa Durand", 75, 12);
    // Both lists are emptied so that the same year can vote again and the news counts from index
    // 0, men's line first.
    g_career.ballonEditions.clear();
    g_career.season.news.clear();
    ASSERT_TRUE(g_career.ballonTick());
    EXPECT_EQ(g_career.ballonEditions[0].womenCount, 1);
    ASSERT_EQ(g_career.season.news.size(), 2u);
    EXPECT_EQ(g_career.season.news[1],
              "Trophée de la meilleure joueuse 2026 : Léa Durand (Féminines Test), lauréate du jury simulé.");
}

TEST_F(Ballon, NoEditionWithoutAnyCandidate) {
    // The date and mode would allow an edition here, so the empty squad is the only thing that
    // stops it.
    club("Club vide");
    EXPECT_FALSE(g_career.ballonTick());
    EXPECT_TRUE(g_career.ballonEditions.empty());
    EXPECT_TRUE(g_career.season.news.empty());
}
