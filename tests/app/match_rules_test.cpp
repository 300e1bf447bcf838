// The match screen's rules that do not draw: fixed steps and speed, gamepad
// pulses, the goal tune, walk-out music and anthems, tie winners, the league
// title and the pitch invasion decision.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "app/matchday/match_rules.h"
#include "app/settings.h"
#include "career/career.h"
#include "competition/competition.h"
#include "match/match.h"
#include "platform/raylib/headless.h"
#include "platform/raylib/raylib.h"
#include "platform/rumble.h"
#include "tests/match/match_support.h"
#include "tests/platform/platform_fixture.h"
#include "world/world_tables.h"

namespace {

int totalSteps(float dt, int factor, int frames) {
    float acc = 0;
    int total = 0;
    for (int i = 0; i < frames; ++i) total += takeFixedSteps(acc, dt, factor);
    return total;
}

}  // namespace

TEST(MatchRules, FixedStepsPerFrame) {
    struct Case {
        float dt;
        int factor, frames, steps;
    } cases[] = {
        {1.0f / 60, 1, 600, 600},   // one step a frame at 60 fps
        {1.0f / 30, 1, 300, 600},   // two at 30 fps
        {0.5f, 1, 100, 600},        // six for a half-second frame (0.1 s cap)
        {0.1f, 8, 100, 4800},       // FULL MANAGER x8: 48 a frame
    };
    for (const Case& c : cases) {
        const int total = totalSteps(c.dt, c.factor, c.frames);
        EXPECT_NEAR(total, c.steps, 1) << "dt " << c.dt << " x" << c.factor;
    }
    float acc = 0;
    EXPECT_EQ(takeFixedSteps(acc, 0.1f, 8), 48);   // no cap on the steps themselves
}

TEST(MatchRules, SpeedCyclesAndShortSkipsShowNoCard) {
    int speed = 1;
    const int expected[] = {2, 4, 8, 1, 2};
    for (int e : expected) {
        speed = nextFmSpeed(speed);
        EXPECT_EQ(speed, e);
    }
    EXPECT_FALSE(highlightTitleCard(0));
    EXPECT_FALSE(highlightTitleCard(30));
    EXPECT_TRUE(highlightTitleCard(31));
    EXPECT_TRUE(highlightTitleCard(HIGHLIGHT_MAX_STEPS));
}

TEST(MatchRules, SpeedAppliesOnlyInQuietOpenPlayOfAManagedSide) {
    MatchWorld w;
    Match m;
    ASSERT_TRUE(initSeeded(m, watchedSetup(w.addClub("Alpha", "ALP", 16), w.addClub("Beta", "BET", 16)), 5));
    m.phase = Match::Play;
    m.ballPos = CENTRE_SPOT;
    m.ballOwner = -1;
    EXPECT_EQ(stepFactor(m, 8), 1);   // no FULL MANAGER side
    m.setup.managedSide = 0;
    ASSERT_FALSE(m.hotPhase());
    EXPECT_EQ(stepFactor(m, 8), 8);
    m.phase = Match::SetPiece;
    EXPECT_EQ(stepFactor(m, 8), 1);
}

class VibrationTest : public HeadlessWindow {
protected:
    void SetUp() override {
        HeadlessWindow::SetUp();
        for (int pad = 0; pad < 4; ++pad) headlessGamepadConnect(pad, "Pad");
        headlessPollInput();
        rumbleStopAll();
        rumbleSetStrength(0.8f);
    }
    void TearDown() override {
        rumbleStopAll();
        for (int pad = 0; pad < 4; ++pad) headlessGamepadDisconnect(pad);
        HeadlessWindow::TearDown();
    }
    static bool vibrated(int pad) {
        float l = 0, r = 0, s = 0;
        return headlessGamepadVibration(pad, &l, &r, &s) && (l > 0 || r > 0);
    }
};

TEST_F(VibrationTest, ASidesRequestReachesEachOfItsGamepads) {
    MatchWorld w;
    Match m;
    ASSERT_TRUE(initSeeded(m, watchedSetup(w.addClub("Alpha", "ALP", 16), w.addClub("Beta", "BET", 16)), 5));
    m.setup.control[2] = 0;   // gamepad 0 and gamepad 2 steer the home side
    m.setup.control[4] = 0;
    m.setup.control[3] = 1;   // gamepad 1 the away side
    m.rumbleCount = 0;
    m.pushRumble(-1, RUMBLE_GOAL_FOR);   // the home side
    m.pushRumble(0, RUMBLE_KICK);        // keyboards: dropped
    m.pushRumble(1, RUMBLE_KICK);
    m.pushRumble(9, RUMBLE_KICK);        // no such controller
    serveRumble(m, true);
    EXPECT_EQ(m.rumbleCount, 0);
    rumbleUpdate(1.0f / 60);
    EXPECT_TRUE(vibrated(0));
    EXPECT_TRUE(vibrated(2));
    EXPECT_FALSE(vibrated(1));
    EXPECT_FALSE(vibrated(3));

    rumbleStopAll();
    m.pushRumble(3, RUMBLE_KICK);   // controller 3 is gamepad 1
    serveRumble(m, true);
    rumbleUpdate(1.0f / 60);
    EXPECT_TRUE(vibrated(1));
    EXPECT_FALSE(vibrated(0));
}

TEST_F(VibrationTest, WithVibrationOffTheQueueStillEmpties) {
    MatchWorld w;
    Match m;
    ASSERT_TRUE(initSeeded(m, watchedSetup(w.addClub("Alpha", "ALP", 16), w.addClub("Beta", "BET", 16)), 5));
    m.setup.control[2] = 0;
    m.rumbleCount = 0;
    m.pushRumble(-1, RUMBLE_GOAL_FOR);
    m.pushRumble(2, RUMBLE_KICK);
    serveRumble(m, false);
    EXPECT_EQ(m.rumbleCount, 0);
    rumbleUpdate(1.0f / 60);
    EXPECT_FALSE(vibrated(0));
}

TEST(MatchRules, GoalTune) {
    MatchWorld w;
    Match m;
    ASSERT_TRUE(initSeeded(m, watchedSetup(w.addClub("Alpha", "ALP", 16), w.addClub("Beta", "BET", 16)), 5));
    struct Case {
        int scorer;
        bool neutral, tune;
        int atmosphere, drill;
        bool invasion, plays;
    } cases[] = {
        {0, false, true, 40, 0, false, true},    // a home goal with the stadium's tune
        {0, false, false, 60, 0, false, true},   // or a loud crowd
        {0, false, false, 59, 0, false, false},
        {1, false, true, 90, 0, false, false},   // never for an away goal
        {0, true, true, 90, 0, false, false},    // never at a neutral venue
        {0, false, true, 90, 2, false, false},   // nor in a drill
        {0, false, true, 90, 0, true, false},    // nor during an invasion
    };
    for (const Case& c : cases) {
        m.lastGoalSide = c.scorer;
        m.setup.neutral = c.neutral;
        m.setup.goalTune = c.tune;
        m.setup.crowdMood[0] = c.atmosphere;
        m.setup.drill = c.drill;
        m.invasion = c.invasion;
        EXPECT_EQ(goalTuneWanted(m), c.plays) << "scorer " << c.scorer << " atmosphere " << c.atmosphere;
    }
}

TEST(MatchRules, WalkOutKeys) {
    const std::map<std::string, std::string> files = {
        {"coupe", "short.ogg"},
        {"Coupe de France", "long.ogg"},
        {"coupe de france - finale", "exact.ogg"},
        {"ligue", "ligue.ogg"},
        {"", "empty-key.ogg"},
    };
    struct Case {
        const char* name;
        const char* file;
    } cases[] = {
        {"Coupe de France - Finale", "exact.ogg"},   // an exact key beats every prefix
        {"COUPE DE FRANCE - 8es", "long.ogg"},       // the longer prefix wins, any case
        {"Coupe de la Ligue", "short.ogg"},
        {"Ligue 1", "ligue.ogg"},
        {"Championnat", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(walkMusicFor(files, c.name), c.file) << c.name;
    // Bytes above 127 are compared as they are, never folded as signed values.
    EXPECT_EQ(walkMusicFor({{"\xC3\x89lite", "e.ogg"}}, "\xC3\x89lite cup"), "e.ogg");
}

TEST(MatchRules, Anthems) {
    EXPECT_FLOAT_EQ(anthemLengthFor(120), 90);
    EXPECT_FLOAT_EQ(anthemLengthFor(3), 8);
    EXPECT_FLOAT_EQ(anthemLengthFor(30), 30.5f);
    MatchWorld w;
    Match m;
    const int home = w.addClub("Alpha", "ALP", 16), away = w.addClub("Beta", "BET", 16);
    g_world.teams[home].nation = -1;
    g_world.teams[away].nation = World::nationIndex("ARG");
    ASSERT_TRUE(initSeeded(m, watchedSetup(home, away), 5));
    EXPECT_EQ(anthemCodeFor(m, 0), "FRA");   // a nation without code plays the French anthem
    EXPECT_EQ(anthemCodeFor(m, 1), "ARG");
    m.setup.anthemCode = "BRA";
    EXPECT_EQ(anthemCodeFor(m, 1), "BRA");
}

TEST(MatchRules, TieWinners) {
    MatchWorld w;
    Match m;
    ASSERT_TRUE(initSeeded(m, watchedSetup(w.addClub("Alpha", "ALP", 16), w.addClub("Beta", "BET", 16)), 5));
    struct Case {
        int home, away, firstHome, firstAway;
        bool secondLeg;
        uint8_t awayGoals;
        bool shootout;
        int pensHome, pensAway, winner;
    } cases[] = {
        {2, 1, 0, 0, false, 0, false, 0, 0, 0},
        {0, 1, 0, 0, false, 0, false, 0, 0, 1},
        {1, 0, 0, 2, true, 1, false, 0, 0, 1},    // aggregate
        {2, 1, 0, 1, true, 1, false, 0, 0, 1},    // 2-2, the away side scored once here, the home side none away
        {1, 0, 1, 2, true, 1, false, 0, 0, 0},    // 2-2, the home side scored once away, the away side none here
        {1, 1, 1, 1, true, 0, false, 0, 0, -1},   // no away-goals rule, no shoot-out
        {1, 1, 0, 0, false, 0, true, 4, 3, 0},
        {1, 1, 0, 0, false, 0, true, 3, 4, 1},
        {1, 1, 1, 1, true, 1, true, 5, 6, 1},     // away goals level (1 and 1): the shoot-out
        {0, 0, 0, 0, false, 0, false, 0, 0, -1},
    };
    for (const Case& c : cases) {
        m.score[0] = c.home;
        m.score[1] = c.away;
        m.setup.firstLegHome = c.firstHome;
        m.setup.firstLegAway = c.firstAway;
        m.setup.secondLeg = c.secondLeg;
        m.setup.awayGoals = c.awayGoals;
        m.shootout = c.shootout;
        m.shootGoals[0] = c.pensHome;
        m.shootGoals[1] = c.pensAway;
        EXPECT_EQ(tieWinnerSide(m), c.winner) << c.home << "-" << c.away << " first leg " << c.firstHome << "-"
                                              << c.firstAway;
    }
}

namespace {

// A league of four teams meeting once: three rounds of two fixtures. Every
// fixture but `open` is played with the given scores.
struct SmallLeague {
    Competition comp;
    int teams[4];
    SmallLeague(MatchWorld& w) {
        for (int i = 0; i < 4; ++i) teams[i] = w.addClub(("Club " + std::to_string(i)).c_str(), "C", 16);
        comp.name = "Ligue test";
        comp.format = FMT_LEAGUE;
        comp.setupLeague({teams[0], teams[1], teams[2], teams[3]}, 1, 1, 3, 1);
    }
    const Round& lastRound() const { return comp.stages[0].rounds.back(); }
};

}  // namespace

TEST(MatchRules, LeagueTitleDecidedByTheTableWithThisScore) {
    MatchWorld w;
    SmallLeague league(w);
    ASSERT_EQ(league.comp.stages.size(), 1u);
    const Round& last = league.lastRound();
    ASSERT_EQ(last.matches.size(), 2u);
    const int mine = last.matches[0], other = last.matches[1];
    // Everything before the last round ends level: all draws.
    for (int i = 0; i < (int)league.comp.matches.size(); ++i) {
        if (i == mine) continue;
        MatchRes& f = league.comp.matches[i];
        f.homeGoals = f.awayGoals = 1;
        f.played = 1;
    }
    MatchRes& f = league.comp.matches[mine];
    Match m;
    ASSERT_TRUE(initSeeded(m, watchedSetup(f.home, f.away), 5));
    unsigned char before[sizeof(MatchRes)];
    std::memcpy(before, &f, sizeof f);

    m.score[0] = 3;
    m.score[1] = 0;
    EXPECT_EQ(leagueTitleSide(league.comp, mine, m), 0);
    EXPECT_EQ(std::memcmp(before, &f, sizeof f), 0);   // the fixture restored byte for byte
    m.score[0] = 0;
    m.score[1] = 2;
    EXPECT_EQ(leagueTitleSide(league.comp, mine, m), 1);
    EXPECT_EQ(std::memcmp(before, &f, sizeof f), 0);
    // The other match of the round was won 5-0: its winner leads, not this match's sides.
    MatchRes& o = league.comp.matches[other];
    o.homeGoals = 5;
    o.awayGoals = 0;
    m.score[0] = 1;
    m.score[1] = 0;
    EXPECT_EQ(leagueTitleSide(league.comp, mine, m), -1);
    // A fixture of an earlier round decides nothing, nor one whose round is not over.
    EXPECT_EQ(leagueTitleSide(league.comp, league.comp.stages[0].rounds[0].matches[0], m), -1);
    o.played = 0;
    EXPECT_EQ(leagueTitleSide(league.comp, mine, m), -1);
}

namespace {

// A career with one pyramid of two tiers: the user's league is the second
// tier's only pool (two promotion places), its competition the season's first.
struct InvasionCareer {
    MatchWorld w;
    SmallLeague league{w};
    int mine = -1;
    explicit InvasionCareer(int tier) {
        Pyramid p;
        p.key = "FRA";
        p.tiers.resize(2);
        p.tiers[1].promoted = 2;
        Pool pool;
        pool.tier = tier;
        pool.teams = {league.teams[0], league.teams[1], league.teams[2], league.teams[3]};
        pool.groups = {pool.teams};
        pool.leagueComps = {0};
        p.pools.push_back(pool);
        g_career.pyramids = {p};
        g_career.season.competitions = {league.comp};
        Competition& c = g_career.season.competitions[0];
        mine = c.stages[0].rounds.back().matches[0];
        for (int i = 0; i < (int)c.matches.size(); ++i) {
            if (i == mine) continue;
            c.matches[i].homeGoals = 1;
            c.matches[i].awayGoals = 1;
            c.matches[i].played = 1;
        }
    }
    MatchRes& fixture() { return g_career.season.competitions[0].matches[mine]; }
};

}  // namespace

TEST(MatchRules, InvasionAtTheLastHomeMatchInsideThePromotionPlaces) {
    InvasionCareer c(1);
    Match m;
    ASSERT_TRUE(initSeeded(m, watchedSetup(c.fixture().home, c.fixture().away), 5));
    m.score[0] = 2;   // a home win puts the home side first
    int invaded = 0;
    SetRandomSeed(1234);
    for (int i = 0; i < 1000; ++i) invaded += invasionWanted(m, 0, c.mine, false);
    EXPECT_NEAR(invaded, 550, 50);
    EXPECT_TRUE(invasionWanted(m, 0, c.mine, true));
    // Outside the places (a heavy defeat leaves it last): never.
    m.score[0] = 0;
    m.score[1] = 4;
    EXPECT_FALSE(invasionWanted(m, 0, c.mine, true));
    // Not its last home match: never.
    m.score[0] = 2;
    m.score[1] = 0;
    MatchRes later;
    later.home = c.fixture().home;
    later.away = c.fixture().away;
    g_career.season.competitions[0].matches.push_back(later);
    EXPECT_FALSE(invasionWanted(m, 0, c.mine, true));
}

TEST(MatchRules, NoInvasionInTheTopTierOrAtANeutralVenue) {
    {
        InvasionCareer c(0);
        Match m;
        ASSERT_TRUE(initSeeded(m, watchedSetup(c.fixture().home, c.fixture().away), 5));
        m.score[0] = 2;
        EXPECT_FALSE(invasionWanted(m, 0, c.mine, true));
    }
    // The other match of the last round won 5-0: no title for this one, whose
    // home side finishes second, inside the places.
    InvasionCareer c(1);
    Competition& comp = g_career.season.competitions[0];
    const int other = comp.stages[0].rounds.back().matches[1];
    comp.matches[other].homeGoals = 5;
    comp.matches[other].awayGoals = 0;
    Match m;
    ASSERT_TRUE(initSeeded(m, watchedSetup(c.fixture().home, c.fixture().away), 5));
    m.score[0] = 2;
    m.over = true;
    EXPECT_EQ(homePlaceWithScore(comp, c.mine, m), 1);
    setenv("VRLX_INVASION", "1", 1);
    EXPECT_EQ(fullTimeDecision(m, 0, c.mine).kind, FullTimeScene::Invasion);
    m.setup.neutral = true;
    EXPECT_EQ(fullTimeDecision(m, 0, c.mine).kind, FullTimeScene::None);
    unsetenv("VRLX_INVASION");
}
