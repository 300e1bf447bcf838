// The league season awards: when an edition is built, and the six
// distinctions of the user's league.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "career/career.h"
#include "competition/competition.h"
#include "tests/career/pyramid_fixture.h"

namespace {

// The tests play no match: the fixture writes a finished one-league season straight into g_career
// and g_world, and each test then adds the players and goal events it needs. prepareSeasonAwards()
// turns that state into an edition and returns its index in seasonAwards, or -1 when it builds
// none. Goals and assists are counted from the league's events, while appearances, age and rating
// come from the squads. The enumerators index the edition's winners and awarded arrays, so their
// order matters.
enum { BEST_PLAYER, TOP_SCORER, TOP_ASSISTER, BEST_KEEPER, BEST_YOUNG, COACH };

// A two-club league of the user's pyramid: the user's club A beat B ten times
// (8 times 2-1, twice 1-0), so A played 10, conceded 8 and has 30 points.
struct SeasonAwardsTest : ::testing::Test {
    WorldFixture world;
    // Indexes into g_world.teams, -1 until SetUp has added the clubs.
    int a = -1, b = -1;

    void SetUp() override {
        a = world.addTeam("FRA");
        b = world.addTeam("FRA");
        g_world.teams[a].name = "Olympique Test";
        g_world.teams[b].name = "Racing Test";
        Pyramid france = makePyramid("FRA", 1);
        addPool(france, 0, 0, {{a, b}});
        // leagueComps holds an index into season.competitions, here the one league stored below;
        // -1 stands for a group without a league.
        france.pools[0].leagueComps = {0};
        g_career.pyramids = {france};
        g_career.userTeam = a;
        g_career.year = 2026;

        Competition league;
        league.name = "Division 1 - Saison 2026-2027";
        league.kind = 1;
        Stage stage;
        stage.groups = {{a, b}};
        for (int i = 0; i < 10; ++i) {
            MatchRes m;
            m.home = a;
            m.away = b;
            // A scores 8 x 2 + 2 x 1 = 18 goals, the number B's goalkeeper is charged with.
            m.homeGoals = i < 8 ? 2 : 1;
            m.awayGoals = i < 8 ? 1 : 0;
            m.played = 1;
            m.group = 0;
            league.matches.push_back(m);
            Round r;
            // A round refers to its matches by index, so round i holds the match just pushed.
            r.matches = {i};
            r.closed = true;
            stage.rounds.push_back(r);
        }
        league.stages = {stage};
        league.finalOrder = {a, b};
        league.winner = a;
        g_career.season.competitions = {league};
        g_career.season.finished = 1;
    }
    // The default age of 25 keeps a player out of the young player's award. The returned reference
    // points into the squad, so adding another player to that team may invalidate it.
    Player& player(int team, int id, int pos, int overall, int apps, int age = 25) {
        Player p = ratedPlayer(id, pos, overall);
        p.name = "Joueur " + std::to_string(id);
        p.apps = (int16_t)apps;
        p.age = (uint8_t)age;
        g_world.teams[team].squad.push_back(p);
        return g_world.teams[team].squad.back();
    }
    // `count` goal events of the scorer, each with that assister (0 none).
    void goals(int scorer, int count, int assist = 0) {
        for (int i = 0; i < count; ++i) {
            MEv e;
            e.playerId = scorer;
            e.assistId = assist;
            g_career.season.competitions[0].events.push_back(e);
        }
    }
    // The reference points into seasonAwards: read it before the list is cleared.
    static const SeasonAwards& edition(int index) { return g_career.seasonAwards.at(index); }
};

}  // namespace

TEST_F(SeasonAwardsTest, BuiltOnceTheSeasonHasFinished) {
    player(a, 1, 2, 60, 10);
    g_career.season.finished = 0;
    EXPECT_EQ(g_career.prepareSeasonAwards(), -1);
    EXPECT_TRUE(g_career.seasonAwards.empty());

    g_career.season.finished = 1;
    const int index = g_career.prepareSeasonAwards();
    ASSERT_EQ(index, 0);
    // A repeated call in the same year returns the existing edition instead of adding a second
    // one.
    EXPECT_EQ(g_career.prepareSeasonAwards(), index);
    EXPECT_EQ(g_career.seasonAwards.size(), 1u);
    EXPECT_EQ(edition(index).year, 2026);
    EXPECT_STREQ(edition(index).league, "Division 1 - Saison 2026-2027");
    EXPECT_EQ(edition(index).shown, 0);

    g_career.year = 2027;   // the next season's edition is another one
    EXPECT_EQ(g_career.prepareSeasonAwards(), 1);
}

TEST_F(SeasonAwardsTest, OnlyInAClubCareerWhoseClubPlaysALeague) {
    player(a, 1, 2, 60, 10);
    struct Case { int mode; bool euroOnly; int playOnly; bool inLeague; bool enabled; };
    const Case cases[] = {
        {MODE_NATIONAL, false, 0, true, false}, {MODE_CLUB, true, 0, true, false},
        {MODE_CLUB, false, 1, true, false},     {MODE_CLUB, false, 0, false, true},
    };
    // Each pass sets all four conditions, so nothing carries over from the case before. The last
    // case shows that awardsEnabled() does not look at the league: it is true, yet no edition is
    // built because the club's group has none.
    for (const Case& c : cases) {
        g_career.mode = c.mode;
        g_career.euroOnly = c.euroOnly;
        g_career.opts[OPT_PLAY_ONLY] = (uint8_t)c.playOnly;
        g_career.pyramids[0].pools[0].leagueComps = {c.inLeague ? 0 : -1};
        EXPECT_EQ(g_career.prepareSeasonAwards(), -1) << c.mode << c.euroOnly << c.playOnly << c.inLeague;
        EXPECT_EQ(g_career.awardsEnabled(), c.enabled);
    }
    EXPECT_TRUE(g_career.seasonAwards.empty());
}

TEST_F(SeasonAwardsTest, ScorerAssisterKeeperAndYoungPlayer) {
    player(a, 20, 3, 70, 30);          // 20 goals, 15 assists
    player(a, 21, 3, 70, 30);          // 19 goals, 2 assists
    player(a, 30, 0, 70, 12);          // A's keeper: 70 - 800 / 10 + 10,000
    player(b, 31, 0, 85, 10);          // B's keeper, better rated: 85 - 1800 / 10 + 10,000
    player(b, 40, 2, 60, 5, 21);       // young: 5 + 60
    player(b, 41, 2, 90, 5, 22);       // not young any more
    player(b, 42, 2, 99, 0);           // never played, no goal: no candidate
    goals(20, 18);
    goals(20, 2, 21);
    goals(21, 15, 20);
    goals(21, 4);

    const int i = g_career.prepareSeasonAwards();
    ASSERT_GE(i, 0);
    const SeasonAwards& e = edition(i);
    for (int d = 0; d < 6; ++d) EXPECT_EQ(e.awarded[d], 1) << d;

    EXPECT_EQ(e.winners[TOP_SCORER].playerId, 20);
    EXPECT_EQ(e.winners[TOP_SCORER].score, 100 * 20 + 15);
    EXPECT_EQ(e.winners[TOP_SCORER].goals, 20);
    EXPECT_EQ(e.winners[TOP_SCORER].matches, 10) << "at most the team's matches";
    // An assist weighs 100 and a goal 1 here: 15 x 100 + 20 = 1520 against 2 x 100 + 19 = 219.
    EXPECT_EQ(e.winners[TOP_ASSISTER].playerId, 20) << "15 assists and 20 goals beat 2 assists";

    EXPECT_EQ(e.winners[BEST_KEEPER].playerId, 30);
    // Goals conceded count 100 each, divided by the matches, which are capped at the team's 10
    // although he has 12 appearances. B's goalkeeper gets 85 - 180 + 10,000 = 9905 and loses
    // despite his rating.
    EXPECT_EQ(e.winners[BEST_KEEPER].score, 9990);
    EXPECT_EQ(e.winners[BEST_YOUNG].playerId, 40) << "21 is young, 22 is not";
    EXPECT_EQ(e.winners[BEST_YOUNG].score, 5 + 60);
    EXPECT_EQ(e.winners[BEST_PLAYER].playerId, 20);
    // That makes 345, with 10 appearances counted instead of 30; player 21 reaches 10 + 152 + 10 +
    // 70 + 30 = 272.
    EXPECT_EQ(e.winners[BEST_PLAYER].score, 10 + 8 * 20 + 5 * 15 + 70 + 30) << "with the team's points";
    EXPECT_STREQ(e.winners[BEST_PLAYER].name, "Joueur 20");
    EXPECT_EQ(e.winners[BEST_PLAYER].team, a);
}

TEST_F(SeasonAwardsTest, ScorerAgainstAssister) {
    player(a, 20, 3, 70, 30);
    player(a, 21, 3, 70, 30);
    goals(20, 20);
    goals(21, 2, 20);     // 20: 20 goals, 2 assists (2002)
    goals(21, 17, 0);
    // An assist counts even when the scorer belongs to no squad, which lifts 21 to 15 assists
    // without giving 20 another goal or assist.
    goals(99, 15, 21);    // 21: 19 goals, 15 assists (1915); 99 is in no squad
    const SeasonAwards& e = edition(g_career.prepareSeasonAwards());
    EXPECT_EQ(e.winners[TOP_SCORER].playerId, 20);
    EXPECT_EQ(e.winners[TOP_SCORER].score, 2002);
    EXPECT_EQ(e.winners[TOP_ASSISTER].playerId, 21);
    EXPECT_EQ(e.winners[TOP_ASSISTER].score, 1519);
}

TEST_F(SeasonAwardsTest, AnEqualScoreGoesToTheLowerIdentifier) {
    for (bool lowerFirst : {true, false}) {
        g_world.teams[a].squad.clear();
        g_world.teams[b].squad.clear();
        // Without this the second pass would get back the first pass's edition, as the year is the
        // same.
        g_career.seasonAwards.clear();
        g_career.season.competitions[0].events.clear();
        // The two players swap clubs between passes, so the order in which squads are read cannot
        // decide the tie.
        player(a, lowerFirst ? 40 : 41, 3, 70, 10);
        player(b, lowerFirst ? 41 : 40, 3, 70, 10);
        goals(40, 5);
        goals(41, 5);
        const SeasonAwards& e = edition(g_career.prepareSeasonAwards());
        EXPECT_EQ(e.winners[TOP_SCORER].playerId, 40) << lowerFirst;
        EXPECT_EQ(e.winners[TOP_SCORER].score, 500);
    }
}

TEST_F(SeasonAwardsTest, CoachOfTheChampion) {
    player(a, 1, 2, 60, 10);
    const SeasonAwards& nameless = edition(g_career.prepareSeasonAwards());
    EXPECT_STREQ(nameless.winners[COACH].name, "Entraîneur de Olympique Test");
    EXPECT_EQ(nameless.winners[COACH].team, a);
    EXPECT_EQ(nameless.winners[COACH].playerId, -1);
    // The coach's score is his team's points: ten wins at 3 each.
    EXPECT_EQ(nameless.winners[COACH].score, 30);
    EXPECT_EQ(nameless.awarded[COACH], 1);

    g_career.seasonAwards.clear();
    g_career.managerName = "Camille Roux";
    EXPECT_STREQ(edition(g_career.prepareSeasonAwards()).winners[COACH].name, "Camille Roux");

    g_career.seasonAwards.clear();
    // With no winner recorded, the champion is the first of finalOrder. That is now B, which lost
    // all ten matches and so scores 0, and the manager's name set above is not used for it.
    g_career.season.competitions[0].winner = -1;
    g_career.season.competitions[0].finalOrder = {b, a};
    const SeasonAwards& other = edition(g_career.prepareSeasonAwards());
    EXPECT_STREQ(other.winners[COACH].name, "Entraîneur de Racing Test") << "not the user's club";
    EXPECT_EQ(other.winners[COACH].score, 0);
    EXPECT_EQ(other.winners[BEST_KEEPER].team, -1) << "no goalkeeper: an empty place";
    EXPECT_EQ(other.awarded[BEST_KEEPER], 0);
}
