// The test scenes of friendly matches, set pieces, shoot-outs and drills:
// each scene (and a few of their parameters) is built as the program builds
// it and runs headless, with no input, up to the frame of its first shot; its
// state is checked there and the picture is left in
// build/test-output/scene_<name>.png. One test case a scene, so that CTest
// runs them side by side.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/matchday/locker.h"
#include "app/matchday/match_screen.h"
#include "app/matchday/post_record.h"
#include "app/matchday/train_mode.h"
#include "app/test_harness.h"
#include "app/test_scenes.h"
#include "app/window.h"
#include "tests/app/matchday_fixture.h"
#include "tests/app/real_program.h"

namespace {

// One row of the table. The parameterised test sets VRLX_TEST and the row's parameters, builds the
// scene, runs it for SHOT_EVERY frames, then calls `check` and saves the picture. Several rows may
// share one `scene`, but `shot` must differ in each, since it names both the picture and the test
// case.
struct SceneCase {
    const char* scene;
    const char* shot;                                   // the picture's name after "scene_"
    // Set before the scene is built and removed again in TearDown, so one row's parameters do not
    // reach the next.
    std::vector<std::pair<const char*, const char*>> env;   // VRLX_ parameters
    // Takes no argument because it reads the program's globals. A failing ASSERT inside it returns
    // from the check alone: the test body goes on and still saves the picture, which helps to see
    // what went wrong.
    std::function<void()> check;                        // the state the scene shows at its first shot
};

// A case's name in the test list: its picture's name.
void PrintTo(const SceneCase& c, std::ostream* os) { *os << c.shot; }

// Dereferences without a test, so a match must exist. Rows that expect a set-up or menu screen
// read g_setup and the screen globals instead.
Match& M() { return *g_match; }

// Adds up the flags over both sides, because `players` holds the two teams in one array.
int sentOff() {
    int n = 0;
    for (const MPlayer& p : M().players) n += p.sentOff;
    return n;
}

// Compares each axis on its own, with a tolerance of a centimetre, to absorb float rounding while
// still catching a player or ball that has moved.
bool closeTo(V2 a, V2 b) { return std::fabs(a.x - b.x) < 0.01f && std::fabs(a.y - b.y) < 0.01f; }

// The spot `metres` in front of the goal the home side attacks, at x.
V2 homeAttackSpot(float x, float metres) {
    // Sides can attack either end, so the distance is measured from whichever goal line
    // goalCenter(0) lies on. With 24 metres, y is 24 when that goal is at y = 0, otherwise
    // PITCH_LENGTH - 24. x is not mirrored. Needs a live match.
    return V2{x, M().goalCenter(0).y < 1 ? metres : PITCH_LENGTH - metres};
}

// A set piece of the home side at `spot`, still to be taken: the players in
// place, the taker at the ball, waiting for the first keyboard.
void expectSetPiece(int kind, V2 spot) {
    // Everything below goes through M(), so stop here when the scene built no match.
    ASSERT_NE(g_match, nullptr);
    EXPECT_EQ(M().phase, Match::SetPiece) << "not taken yet";
    EXPECT_TRUE(M().spReady) << "the walk-in is over";
    EXPECT_EQ(M().spKind, kind);
    EXPECT_EQ(M().spTeam, 0);
    // The home side belongs to the first keyboard and the test gives no input, which is why the
    // set piece is still waiting after all the frames.
    EXPECT_EQ(M().setup.control[0], 0);
    EXPECT_TRUE(closeTo(M().spSpot, spot)) << M().spSpot.x << ", " << M().spSpot.y;
    // Checked before it serves as an index: a negative taker would read outside `players`.
    ASSERT_GE(M().spTaker, 0);
    // Looser than the check on the spot, as the taker stands beside the ball and not on it.
    EXPECT_LT(distance(M().players[M().spTaker].pos, spot), 1.0f) << "the taker at the ball";
}

// Means only that the ceremony is over and the match screen is up. It says nothing of the phase: a
// stoppage, a break or a finished match passes too, so rows that care check the phase themselves.
void expectInPlay() {
    ASSERT_NE(g_match, nullptr);
    EXPECT_FALSE(M().ceremony);
    EXPECT_EQ(g_screen, SCR_MATCH);
}

// `tier` is also the index into SCENE_TROPHIES, while the name is written out in each row, so a
// reordered table shows up as a failure. VRLX_TROPHY_TIER is clamped to the table: the rows expect
// 9 to give tier 4 and -2 to give tier 0.
void expectTrophy(int tier, const char* name) {
    ASSERT_NE(g_match, nullptr);
    EXPECT_TRUE(M().trophy);
    EXPECT_TRUE(M().over);
    EXPECT_TRUE(g_trophyChecked);
    EXPECT_EQ(M().trTier, tier);
    EXPECT_EQ(M().trName, name);
    // The league flag is the opposite of the table's cup flag.
    EXPECT_EQ(M().trLeague, SCENE_TROPHIES[tier].cup ? 0 : 1);
}

// Built once, on the first call, and shared from then on. The lambdas capture nothing, so they can
// be copied with their rows and run much later, against whatever match is current.
const std::vector<SceneCase>& sceneCases() {
    static const std::vector<SceneCase> cases = {
        // The in-play family.
        {"lap", "lap", {}, [] { expectInPlay(); EXPECT_TRUE(M().lap); EXPECT_TRUE(M().over); EXPECT_TRUE(g_trophyChecked); }},
        {"duel", "duel", {}, [] {
             expectInPlay();
             EXPECT_TRUE(M().duel) << "the first keyboard plays the home side: the mini-game";
             // One fighter from each side: the away side's slots start at 11, so 16 is its place
             // 5, facing the home side's slot 5.
             EXPECT_EQ(M().fighterA, 5);
             EXPECT_EQ(M().fighterB, 16);
         }},
        {"reds", "reds", {}, [] { expectInPlay(); EXPECT_EQ(sentOff(), 3); EXPECT_EQ(M().phase, Match::Play); }},
        {"anthem", "anthem", {}, [] {
             ASSERT_NE(g_match, nullptr);
             EXPECT_TRUE(M().ceremony);
             EXPECT_EQ(M().ceremonyState, 10);
             // The same place in both line-ups: slot 3 is the home side's place 3, slot 14 the
             // away side's, 11 + 3.
             EXPECT_TRUE(closeTo(M().players[3].pos, anthemSpot(0, 3)));
             EXPECT_TRUE(closeTo(M().players[14].pos, anthemSpot(1, 3)));
         }},
        {"anthem", "anthem_ceremony", {{"VRLX_CER", ""}, {"VRLX_ASSIST", ""}}, [] {
             ASSERT_NE(g_match, nullptr);
             EXPECT_TRUE(M().ceremony) << "VRLX_CER wins: the ceremony from its start";
             EXPECT_LT(M().ceremonyState, 0);
             // VRLX_ASSIST is set as well; no goal-line officials here shows that it was passed
             // over. The next row sets it alone and gets them.
             EXPECT_FALSE(M().setup.goalLineOfficials);
         }},
        {"anthem", "anthem_assist", {{"VRLX_ASSIST", "1"}}, [] {
             expectInPlay();
             EXPECT_TRUE(M().setup.goalLineOfficials);
             EXPECT_EQ(M().phase, Match::Play);
         }},
        {"anthem", "anthem_pres", {{"VRLX_PRES", "1"}}, [] {
             ASSERT_NE(g_match, nullptr);
             EXPECT_EQ(M().ceremonyState, 12);
             EXPECT_EQ(M().setup.anthemCode, "FRA");
             EXPECT_TRUE(M().setup.anthems);
             EXPECT_TRUE(M().setup.headOfState);
         }},
        {"ettoss", "ettoss", {}, [] {
             expectInPlay();
             EXPECT_EQ(M().phase, Match::Break);
             // The phase alone would not tell this break from another; restartKind names what
             // follows it.
             EXPECT_EQ(M().restartKind, Match::BreakExtraTime) << "the break before extra time";
             EXPECT_EQ(M().miniToss, 1) << "the toss before extra time";
             EXPECT_TRUE(M().setup.needWinner);
         }},
        {"setupfr", "setupfr", {}, [] {
             EXPECT_EQ(g_screen, SCR_SETUP);
             EXPECT_EQ(g_setupRow, 9);
             EXPECT_EQ(g_match, nullptr);
             EXPECT_EQ(g_setup.home, World::nationIndex("FRA"));
             EXPECT_EQ(g_setup.away, World::nationIndex("ARG"));
         }},
        {"hl", "hl", {}, [] { expectInPlay(); EXPECT_TRUE(M().setup.highlights); }},
        {"medic", "medic", {}, [] {
             expectInPlay();
             EXPECT_TRUE(M().players[16].injured);
             EXPECT_EQ(M().phase, Match::Stoppage);
             EXPECT_EQ(M().medicPatient, 16) << "the medics at work";
             EXPECT_EQ(M().restartKind, Match::FreeKick);
             // The free kick goes to side 1, the side of the injured player in slot 16.
             EXPECT_EQ(M().restartTeam, 1);
         }},
        {"card", "card", {}, [] {
             expectInPlay();
             EXPECT_EQ(M().phase, Match::Stoppage);
             EXPECT_EQ(M().cardSlot, 5);
             EXPECT_EQ(M().cardKind, 1);
             EXPECT_TRUE(closeTo(M().restartSpot, M().players[5].pos));
         }},
        {"pstats", "pstats", {{"VRLX_TV_HUD", ""}}, [] {
             expectInPlay();
             EXPECT_TRUE(M().setup.televised);
             EXPECT_EQ(M().setup.channel, "ANTENNE SPORT");
             EXPECT_TRUE(g_paused);
             EXPECT_EQ(g_pauseMenu, 2);
             EXPECT_EQ(M().score[0], 1);
             EXPECT_EQ(M().players[4].yellowCards, 1);
             // Must stop on a wrong count, since back() on an empty list is undefined. The order
             // matters too: the goal is read as the last event.
             ASSERT_EQ(M().events.size(), 2u) << "the caution, then the made-up goal";
             const MatchEvent& goal = M().events.back();
             EXPECT_EQ(goal.minute, 12);
             EXPECT_NE(goal.player.find(' '), std::string::npos) << goal.player;
             EXPECT_NE(goal.assist.find(' '), std::string::npos) << goal.assist;
             EXPECT_EQ(M().setup.attendance, 12345);
         }},
        {"pstats", "pstats_post", {{"VRLX_POST", "2"}}, [] {
             EXPECT_EQ(g_screen, SCR_POST);
             EXPECT_EQ(g_postPage, 2);
             EXPECT_FALSE(g_paused);
         }},
        {"fk", "fk", {}, [] { expectSetPiece(Match::FreeKick, homeAttackSpot(26, 24)); }},
        {"brawl", "brawl", {}, [] {
             expectInPlay();
             EXPECT_EQ(M().fighterA, 5);
             EXPECT_EQ(M().fighterB, 16);
             EXPECT_GT(M().fightTimer, 0);
             EXPECT_FALSE(M().duel) << "the computer on both sides";
         }},
        {"corner", "corner", {}, [] { expectSetPiece(Match::Corner, homeAttackSpot(0.3f, 0.3f)); }},
        {"throwin", "throwin", {}, [] {
             expectSetPiece(Match::ThrowIn, homeAttackSpot(0, 30));
             EXPECT_EQ(M().players[M().spTaker].action, 5) << "the ball in the thrower's hands";
         }},
        {"pen", "pen", {}, [] { expectSetPiece(Match::Penalty, homeAttackSpot(34, 11)); }},
        {"offside", "offside", {}, [] {
             expectInPlay();
             EXPECT_EQ(M().offsides[0], 1) << "the flag went up";
             EXPECT_EQ(M().restartKind, Match::OffsideFreeKick);
             EXPECT_TRUE(M().offsideReplay) << "the freeze frame";
             EXPECT_EQ(M().offsideReplaySlot, 9);
         }},
        // The live-match family.
        {"match", "match", {}, [] {
             ASSERT_NE(g_match, nullptr);
             EXPECT_EQ(g_screen, SCR_MATCH);
             EXPECT_TRUE(M().ceremony);
             EXPECT_EQ(M().setup.pitch, 1);
         }},
        {"match", "match_end", {{"VRLX_ENDTEST", ""}}, [] {
             expectInPlay();
             EXPECT_EQ(M().period, 1);
             // A range and not one value, because the clock runs on during the frames before the
             // shot.
             EXPECT_GE(M().clock, 89.95f);
             EXPECT_LT(M().clock, 91.0f);
             EXPECT_EQ(M().score[0], 2);
             EXPECT_EQ(M().score[1], 1);
         }},
        {"match2", "match2", {{"VRLX_METEO", "9"}, {"VRLX_TURF", "30"}}, [] {
             ASSERT_NE(g_match, nullptr);
             EXPECT_EQ(M().setup.control[0], 0);
             // The parameter asks for 9, above the highest weather, and ends at 5.
             EXPECT_EQ(M().setup.weather, 5) << "the weather clamped to snow";
             EXPECT_EQ(M().setup.turf, 30);
             EXPECT_EQ(M().setup.pitch, 4) << "meteoApply: frozen";
         }},
        {"board", "board", {}, [] {
             expectInPlay();
             EXPECT_GE(M().clock, 43.7f);
             EXPECT_LT(M().clock, M().periodEnd);
             EXPECT_FALSE(g_paused);
         }},
        {"board", "board_pause", {{"VRLX_CLOCK", "44.5"}, {"VRLX_PAUSE", ""}}, [] {
             expectInPlay();
             // An exact minute can be expected only because the scene is paused: the frames run
             // before the shot leave the clock at 44.5.
             EXPECT_FLOAT_EQ(M().clock, 44.5f);
             EXPECT_TRUE(g_paused);
             EXPECT_EQ(g_pauseMenu, 0);
             EXPECT_EQ(M().setup.control[0], 0);
             EXPECT_EQ(g_setup.control[0], 0);
         }},
        {"subtest", "subtest", {}, [] {
             expectInPlay();
             EXPECT_EQ(M().phase, Match::Stoppage);
             EXPECT_EQ(M().restartKind, Match::ThrowIn);
             // Either stage of the change will do: still queued, or already on the fourth
             // official's board.
             EXPECT_TRUE(!M().pendingSubs.empty() || M().boardTime > 0) << "the change asked for";
         }},
        {"goaltest", "goaltest", {{"VRLX_CELEB", "9"}}, [] {
             expectInPlay();
             EXPECT_EQ(M().score[0], 1);
             EXPECT_EQ(M().phase, Match::Celebration);
             EXPECT_EQ(M().celebKind, 9);
         }},
        {"cardtest", "cardtest", {{"VRLX_SECOND", ""}}, [] {
             expectInPlay();
             EXPECT_EQ(M().cardSlot, 14);
             EXPECT_EQ(M().cardKind, 1);
             // At least one and not an exact count, so the check holds whether or not the second
             // caution has been added yet.
             EXPECT_GE(M().players[14].yellowCards, 1) << "already cautioned";
         }},
        {"photo", "photo", {}, [] {
             ASSERT_NE(g_match, nullptr);
             EXPECT_TRUE(M().setup.cupMatch);
             // Side 1: the first keyboard plays the away team here, not the home team as in the
             // set-piece scenes.
             EXPECT_EQ(M().setup.control[0], 1);
         }},
        {"toss", "toss", {}, [] {
             ASSERT_NE(g_match, nullptr);
             EXPECT_EQ(M().ceremonyState, 3);
             EXPECT_EQ(M().setup.control[0], 1);
         }},
        {"trophy", "trophy", {}, [] { expectTrophy(2, "Coupe de France"); }},
        {"trophy2", "trophy2", {}, [] { expectTrophy(3, "Ligue 1"); }},
        {"trophy", "trophy_tier9", {{"VRLX_TROPHY_TIER", "9"}}, [] { expectTrophy(4, "Ligue des champions"); }},
        {"trophy", "trophy_tier-2", {{"VRLX_TROPHY_TIER", "-2"}}, [] { expectTrophy(0, "District 1"); }},
        {"motm", "motm", {}, [] {
             ASSERT_NE(g_match, nullptr);
             EXPECT_TRUE(M().over);
             EXPECT_TRUE(g_trophyChecked);
             EXPECT_EQ(M().setup.channel, "GRADINS TV");
             EXPECT_EQ(M().cueCount, 0);
         }},
        {"locker", "locker", {{"VRLX_LOCKER", "1"}, {"VRLX_SCORE", "31"}, {"VRLX_LOCKER_PHASE", "1"}}, [] {
             ASSERT_NE(g_match, nullptr);
             // VRLX_SCORE holds one digit a side, home first: "31" is 3-1. The next row gives a
             // single digit, which leaves the score at 0-0.
             EXPECT_EQ(M().score[0], 3);
             EXPECT_EQ(M().score[1], 1);
             EXPECT_EQ(g_screen, SCR_LOCKER);
             EXPECT_EQ(g_lockerPhase, 1);
         }},
        {"locker", "locker_one_digit", {{"VRLX_LOCKER", "1"}, {"VRLX_SCORE", "3"}}, [] {
             ASSERT_NE(g_match, nullptr);
             EXPECT_EQ(M().score[0], 0) << "one character: the score unchanged";
             EXPECT_EQ(M().score[1], 0);
             EXPECT_EQ(g_lockerPhase, 0);
         }},
        {"invasion", "invasion", {}, [] {
             ASSERT_NE(g_match, nullptr);
             EXPECT_TRUE(M().invasion);
             EXPECT_TRUE(M().over);
             EXPECT_EQ(M().score[0], 3);
         }},
        // The extra friendlies.
        {"setup", "setup", {}, [] {
             EXPECT_EQ(g_screen, SCR_SETUP);
             EXPECT_EQ(g_setup.away, World::nationIndex("BRA"));
             EXPECT_EQ(g_match, nullptr);
         }},
        {"penonly", "penonly", {}, [] {
             ASSERT_NE(g_match, nullptr);
             EXPECT_TRUE(M().setup.shootoutOnly);
             EXPECT_EQ(M().setup.away, World::nationIndex("ENG"));
         }},
        {"penpick", "penpick", {}, [] {
             ASSERT_NE(g_match, nullptr);
             EXPECT_TRUE(M().players[15].sentOff);
             EXPECT_FALSE(M().players[15].onPitch);
             EXPECT_EQ(M().setup.control[0], 0);
         }},
        {"throw", "throw", {}, [] {
             // A fixed point on the touchline, not measured from the attacked goal as in
             // "throwin".
             expectSetPiece(Match::ThrowIn, V2{0, 60});
             EXPECT_EQ(M().players[M().spTaker].action, 5) << "the ball in the thrower's hands";
         }},
        {"rain", "rain", {}, [] { ASSERT_NE(g_match, nullptr); EXPECT_EQ(M().setup.pitch, 2); }},
        {"snow", "snow", {}, [] { ASSERT_NE(g_match, nullptr); EXPECT_EQ(M().setup.pitch, 4); EXPECT_EQ(M().bannerTime, 0); }},
        // Training.
        {"trainfk", "trainfk", {}, [] {
             ASSERT_NE(g_match, nullptr);
             EXPECT_EQ(g_screen, SCR_MATCH);
             EXPECT_EQ(M().setup.drill, 2);
             EXPECT_EQ(g_world.teams[g_trainTeam].name, "Olympique de Marseille");
             EXPECT_EQ(M().setup.home, g_trainTeam);
             EXPECT_EQ(M().setup.stadium, "Centre d'entraînement");
         }},
        {"trainpen", "trainpen", {{"VRLX_TRAIN_DRILL", "12"}}, [] {
             ASSERT_NE(g_match, nullptr);
             // 12 is beyond the last drill and becomes 7.
             EXPECT_EQ(M().setup.drill, 7) << "the drill clamped to 1..7";
         }},
        {"trainmode", "trainmode", {}, [] {
             EXPECT_EQ(g_screen, SCR_TRAIN_MODE);
             EXPECT_EQ(g_match, nullptr);
         }},
    };
    return cases;
}

// Runs one row of the table as one test. Environment variables and the program's globals outlive a
// test when several run in the same process, so whatever a row changes is put back in TearDown.
class MatchScenes : public MatchdayTest, public ::testing::WithParamInterface<SceneCase> {
protected:
    std::vector<std::string> set;
    void TearDown() override {
        for (const std::string& name : set) unsetenv(name.c_str());
        unsetenv("VRLX_TEST");
        g_paused = false;
        g_trainTeam = -1;
        MatchdayTest::TearDown();
    }
    // Overwrites an existing value and remembers the name for TearDown. Setting a name twice does
    // no harm, as removing a variable that is already gone does nothing.
    void env(const char* name, const char* value) {
        setenv(name, value, 1);
        set.push_back(name);
    }
};

// GoogleTest accepts only letters, digits and underscores in a case name: "trophy_tier-2" becomes
// "trophy_tier_2". Two pictures whose names differ only in punctuation would therefore clash.
std::string caseName(const ::testing::TestParamInfo<SceneCase>& info) {
    std::string n = info.param.shot;
    for (char& c : n)
        if (!std::isalnum((unsigned char)c)) c = '_';
    return n;
}

}  // namespace

TEST_P(MatchScenes, ShowsItsStateAtItsFirstShot) {
    const SceneCase& c = GetParam();
    env("VRLX_TEST", c.scene);   // as the program runs it
    for (const auto& [name, value] : c.env) env(name, value);
    g_paused = false;
    appTestStart(c.scene);
    // Noted before the first frame, so that the last check can tell a scene that left the match
    // screen from one that opened elsewhere, such as the set-up.
    const int first = g_screen;
    for (int f = 0; f < SHOT_EVERY; ++f) frame();
    c.check();
    save((std::string("scene_") + c.shot).c_str());
    if (first == SCR_MATCH && g_match) {
        EXPECT_EQ(g_screen, SCR_MATCH) << "no input: the match goes on";
    }
}

// The full names read Friendlies/MatchScenes.ShowsItsStateAtItsFirstShot/lap, which is the form a
// test filter needs.
INSTANTIATE_TEST_SUITE_P(Friendlies, MatchScenes, ::testing::ValuesIn(sceneCases()), caseName);

// Without "Olympique de Marseille" the drill trains the world's first club.
TEST_F(MatchdayTest, TheTrainingScenesTakeTheFirstClubWithoutMarseille) {
    // The new name still begins with the old one, so the lookup must compare the whole name to
    // miss it.
    for (Team& t : g_world.teams)
        if (t.name == "Olympique de Marseille") t.name = "Olympique de Marseille (ancien)";
    EXPECT_EQ(trainingSceneTeam(), g_world.firstClub);
    setenv("VRLX_TEST", "trainfk", 1);
    appTestStart("trainfk");
    unsetenv("VRLX_TEST");
    ASSERT_NE(g_match, nullptr);
    EXPECT_EQ(g_match->setup.home, g_world.firstClub);
    EXPECT_EQ(g_trainTeam, g_world.firstClub);
    g_trainTeam = -1;
}

// "motm" steps the match at most 2,400 times towards minute 89.5.
TEST_F(MatchdayTest, TheManOfTheMatchSceneStopsAfter2400Steps) {
    MatchSetup s;
    s.home = World::nationIndex("FRA");
    s.away = World::nationIndex("ARG");
    std::fill(std::begin(s.control), std::end(s.control), -1);
    // At 3,600 seconds a half, 40 seconds of play move the clock by about 45 x 40 / 3600 = 0.5
    // minute.
    s.halfSeconds = 3600;   // a slow clock: 40 s of play bring it nowhere near 89.5
    ASSERT_TRUE(newMatch(s));
    Match& m = *g_match;
    m.ceremony = false;
    m.startPeriod(1);
    // Set after startPeriod, so that open play is the phase whatever starting the period chose.
    m.phase = Match::Play;
    // The result is the number of steps taken; getting the limit back means the minute was not
    // reached.
    EXPECT_EQ(stepMatchUntil(m, 89.5f, 2400), 2400);
    EXPECT_LT(m.clock, 89.5f);
    // 0.01 minute short of the target, some 0.8 seconds or 48 steps at this pace, far below the
    // limit.
    m.clock = 89.49f;
    EXPECT_LT(stepMatchUntil(m, 89.5f, 2400), 2400) << "the clock reached first";
}

// The program itself: "match" with the mascot forced by VRLX_SCENE=15 runs
// headless, ends after its frames and its screenshot shows the scene fully in.
TEST_F(RealProgram, AMatchSceneWithAForcedCutAway) {
    // The first shot falls on frame 60, which is also the last frame, so exactly one picture is
    // expected.
    ASSERT_EQ(run("VRLX_TEST=match VRLX_SCENE=15 VRLX_FRAMES=60 VRLX_EVERY=60"), 0) << err;
    ASSERT_EQ(shots(), std::vector<std::string>{"shot_00060.png"});
    const std::string shot = dir.file("shot_00060.png");
    const auto [w, h] = pngSize(shot);
    ASSERT_GE(w, 640);
    // The HUD is 320 units wide. Multiplying before dividing keeps widths that are not a multiple
    // of 640: 960 gives 3, 1280 gives 4. The width check above keeps k at 2 or more.
    const int k = 2 * w / 640;   // window pixels a HUD unit
    Image img = LoadImage(shot.c_str());
    ASSERT_NE(img.data, nullptr);
    // One pixel in the cut-away's frame and one in its label bar, given in HUD units: at k = 4
    // they are pixels (12, 84) and (12, 284).
    const Color frame = GetImageColor(img, 3 * k, 21 * k), bar = GetImageColor(img, 3 * k, 71 * k);
    UnloadImage(img);
    // Exact channel values, so a scene still blending in would fail. The casts make a failure
    // print numbers instead of characters.
    EXPECT_EQ((int)frame.r, 230);
    EXPECT_EQ((int)frame.b, 240);
    EXPECT_EQ((int)bar.r, 190) << "the mascot's label bar";
    EXPECT_EQ((int)bar.g, 30);
}
