// The scripted test harness: matching scenario names, the checked parameters,
// the building blocks and the missing-fixture exit, the shell's own scenes,
// and the real program given a name that matches nothing.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

#include "app/start_screens.h"
#include "app/test_blocks.h"
#include "app/test_harness.h"
#include "app/test_params.h"
#include "career/career.h"
#include "tests/app/real_program.h"
#include "tests/app/shell_fixture.h"
#include "tests/support/world_fixture.h"

namespace {

struct Prefix {
    const char* prefix;
    SceneFamily family;
};
// The nation family is left out because its prefix includes the hyphen: bare "nation" belongs to
// no family, while bare "director" belongs to its own. The list test checks "nation-" on a line of
// its own.
constexpr Prefix FAMILY_PREFIXES[] = {{"personality", SCENE_PERSONALITY}, {"supporters", SCENE_SUPPORTERS},
                                      {"sporting", SCENE_SPORTING},       {"director", SCENE_DIRECTOR},
                                      {"museum", SCENE_MUSEUM}};

// A scene the tests install, recording the name it was given.
std::string s_built;
// Has the signature of a scene function, so it can be put in a row or in a family's slot; a test
// then compares s_built to see which scene ran and the name it received.
void recordScene(const std::string& name) { s_built = name; }

// Restores the scene table after a test that installs fixture scenes.
struct SceneTableGuard {
    // Copies by value, so a test may null or replace entries of the global tables freely. The
    // arrays must be as long as the tables, since std::copy writes as many elements as the source
    // holds.
    TestScene rows[TEST_SCENE_COUNT];
    SceneFn families[SCENE_FAMILY_COUNT];
    SceneTableGuard() {
        std::copy(std::begin(g_testScenes), std::end(g_testScenes), rows);
        std::copy(std::begin(g_familyScenes), std::end(g_familyScenes), families);
        // A marker that no scene name equals, so a name left by an earlier test is not mistaken
        // for a scene run in this one.
        s_built = "(none)";
    }
    ~SceneTableGuard() {
        std::copy(std::begin(rows), std::end(rows), g_testScenes);
        std::copy(std::begin(families), std::end(families), g_familyScenes);
    }
};

// Compares the characters, not the pointers, and gives -1 for a name not in the list. Several
// tests index g_testScenes with the result directly, so the names they pass must be listed.
int rowOf(const char* name) {
    for (int r = 0; r < TEST_SCENE_COUNT; ++r)
        if (std::string_view(g_testScenes[r].name) == name) return r;
    return -1;
}

}  // namespace

TEST(SceneNames, TheListHoldsEachNameOnceInItsFamilysPlace) {
    std::set<std::string> names;
    for (const TestScene& s : g_testScenes) EXPECT_TRUE(names.insert(s.name).second) << s.name;
    EXPECT_EQ(names.size(), (size_t)TEST_SCENE_COUNT);
    // Rows 0 to 4 are regional and rows 5 to 20 in play, so adding or removing a scene in either
    // group means moving these limits.
    for (int r = 0; r < 5; ++r) EXPECT_EQ(g_testScenes[r].family, SCENE_REGIONAL) << r;
    for (int r = 5; r < 21; ++r) EXPECT_EQ(g_testScenes[r].family, SCENE_IN_PLAY) << r;
    // Each prefix family is one block of names that all begin with its prefix,
    // and no other name begins with one.
    for (const TestScene& s : g_testScenes) {
        // Comparing the two booleans checks both directions at once: a family's name must carry
        // the prefix, and a name with the prefix must belong to the family.
        for (const Prefix& p : FAMILY_PREFIXES)
            EXPECT_EQ(std::string_view(s.name).starts_with(p.prefix), s.family == p.family) << s.name;
        EXPECT_EQ(std::string_view(s.name).starts_with("nation-"), s.family == SCENE_NATION) << s.name;
    }
    for (const Prefix& p : FAMILY_PREFIXES) {
        // The span from first to last equals the count only if no other family's row lies between
        // them: rows 30, 31 and 33 would span 4 with a count of 3.
        int first = -1, last = -1, n = 0;
        for (int r = 0; r < TEST_SCENE_COUNT; ++r) {
            if (g_testScenes[r].family != p.family) continue;
            if (first < 0) first = r;
            last = r;
            ++n;
        }
        EXPECT_GT(n, 0) << p.prefix;
        EXPECT_EQ(last - first + 1, n) << p.prefix << " is one block";
    }
}

// Exact names give their own row, while an unlisted name with a family's prefix gives that family
// and row -1. A name that fits neither gives SCENE_NONE, also with row -1.
TEST(SceneNames, TheFirstMatchInListOrderWins) {
    struct Case {
        const char* name;
        SceneFamily family;
        bool listed;
    } cases[] = {
        {"bretagne", SCENE_REGIONAL, true},
        {"fk", SCENE_IN_PLAY, true},
        {"corner", SCENE_IN_PLAY, true},
        {"pen", SCENE_IN_PLAY, true},
        {"throw", SCENE_FRIENDLY, true},
        {"match", SCENE_FRIENDLY, true},
        {"Match", SCENE_NONE, false},        // case counts
        {" match", SCENE_NONE, false},       // no trimming
        {"match ", SCENE_NONE, false},
        {"", SCENE_NONE, false},
        {"personalityXYZ", SCENE_PERSONALITY, false},
        {"personality", SCENE_PERSONALITY, false},
        {"personality-tabs", SCENE_PERSONALITY, true},
        {"supporters-nowhere", SCENE_SUPPORTERS, false},
        {"sporting-new", SCENE_SPORTING, true},
        {"director", SCENE_DIRECTOR, false},
        {"museum-switch", SCENE_MUSEUM, true},
        {"museumX", SCENE_MUSEUM, false},
        {"nation-foo", SCENE_NATION, false},
        {"nation-hub", SCENE_NATION, true},
        {"nation", SCENE_NONE, false},
        {"nation-", SCENE_NATION, false},
        {"language-flow", SCENE_SHELL, true},
        {"editmenu", SCENE_SHELL, true},
        {"careeropt", SCENE_CLUB_SCREENS, true},
        {"hub-menu", SCENE_CLUB_CAREER, true},
        {"legend82", SCENE_OTHER_MODES, true},
        {"tdcmatch", SCENE_BROADCAST, true},
    };
    for (const Case& c : cases) {
        SceneMatch m = matchScene(c.name);
        EXPECT_EQ(m.family, c.family) << "'" << c.name << "'";
        EXPECT_EQ(m.row, c.listed ? rowOf(c.name) : -1) << "'" << c.name << "'";
    }
}

// The guard is a member, so it saves the tables before SetUp and gives them back after TearDown,
// even when a failed assertion ends the test early. The splash variables are reset by hand because
// the guard does not cover them.
class Harness : public ShellTest {
protected:
    SceneTableGuard guard;
    void TearDown() override {
        g_splashPhase = SPLASH_LOGO;
        g_splashT = 0;
        ShellTest::TearDown();
    }
};

TEST_F(Harness, ANameWhoseSceneIsNotBuiltChangesNothing) {
    // The hub, the sporting and the nation families as before their scenes were
    // built (the guard gives them back).
    g_testScenes[rowOf("hub")].run = nullptr;
    g_familyScenes[SCENE_SPORTING] = nullptr;
    g_familyScenes[SCENE_NATION] = nullptr;
    // The names cover the ways to start nothing: "Match" and "nation" match nothing, "hub" has a
    // row without a function, and "sportingXYZ" and "nation-foo" fall to families whose slot is
    // null.
    for (const char* name : {"Match", "hub", "sportingXYZ", "nation-foo", "nation", ""}) {
        // Set again for each name, so a change made by one name cannot hide or cause a failure for
        // the next.
        g_screen = SCR_LANGUAGE;
        g_languageBack = SCR_SPLASH;
        appTestStart(name);
        EXPECT_EQ(g_screen, SCR_LANGUAGE) << name;
        EXPECT_EQ(g_languageBack, SCR_SPLASH) << name;
        EXPECT_FALSE(g_languageSmoke) << name;
        EXPECT_EQ(s_built, "(none)");
    }
    // A null name must be accepted like one that matches nothing.
    appTestStart(nullptr);
    EXPECT_EQ(g_screen, SCR_LANGUAGE);
}

// Each step leaves s_built as the next one's starting point: an unchanged value means that nothing
// ran, a new one that the scene just installed did.
TEST_F(Harness, AListedNameRunsItsRowAndAPrefixNameItsFamilysScene) {
    g_testScenes[rowOf("match")].run = recordScene;
    // The museum family as before its scenes were built (the guard gives them back).
    g_familyScenes[SCENE_MUSEUM] = nullptr;
    g_testScenes[rowOf("museum-detail")].run = nullptr;
    appTestStart("match");
    EXPECT_EQ(s_built, "match");
    appTestStart("museum-odd");
    EXPECT_EQ(s_built, "match") << "no default scene for the family yet";
    g_familyScenes[SCENE_MUSEUM] = recordScene;
    appTestStart("museum-odd");
    EXPECT_EQ(s_built, "museum-odd") << "the family's default scene, given the whole name";
    // The museum slot holds recordScene by now, so an unchanged s_built shows that a listed row
    // without a function does not fall back to its family's scene.
    appTestStart("museum-detail");
    EXPECT_EQ(s_built, "museum-odd") << "a listed name runs its own row, not built yet";
    g_familyScenes[SCENE_NATION] = recordScene;
    appTestStart("nation-ITA");
    EXPECT_EQ(s_built, "nation-ITA");
}

TEST_F(Harness, TheShellScenesOpenTheirScreens) {
    appTestStart("main");
    EXPECT_EQ(g_screen, SCR_MAIN);
    appTestStart("language");
    EXPECT_EQ(g_screen, SCR_LANGUAGE);
    EXPECT_EQ(g_languageBack, SCR_SPLASH);
    EXPECT_FALSE(g_languageSmoke);
    // Values other than the expected ones, so the checks below see the scene itself put the splash
    // back to its start.
    g_splashPhase = 2;
    g_splashT = 3;
    appTestStart("drelvo");
    EXPECT_EQ(g_screen, SCR_SPLASH);
    EXPECT_EQ(g_splashPhase, SPLASH_LOGO);
    EXPECT_EQ(g_splashT, 0);
    appTestStart("language-flow");
    EXPECT_EQ(g_screen, SCR_LANGUAGE);
    EXPECT_TRUE(g_languageSmoke);
}

// Numbers outside the range are brought to its nearest end, and the fallback is returned when the
// text is missing or is not a number. Blanks around a number and a leading plus are accepted. P_AD
// wraps instead of stopping at its ends: 20 % 18 gives 2.
TEST(SceneParams, EachValueIsCheckedAndBroughtIntoItsRange) {
    struct Case {
        SceneParam p;
        const char* value;
        int fallback, want;
    } cases[] = {
        {P_MEDIA_A, "7", -1, 2},
        {P_PRESS_Q, "-3", 4, 0},
        {P_SUPPORTER_PAGE, "99", 0, 7},
        {P_SUPPORTER_PAGE, " 3 ", 0, 3},
        {P_SUPPORTER_PAGE, "3x", 0, 0},       // not a number: unset
        {P_SUPPORTER_PAGE, "", 0, 0},
        {P_DIRECTOR_PAGE, nullptr, 6, 6},     // unset: the scene's own choice
        {P_SPORTING_PAGE, "99999999999", 0, 20},
        {P_SPORTING_PAGE, "-99999999999", 5, 0},
        {P_MUSEUM_PAGE, "+11", 0, 11},
        {P_TRAIN_DRILL, "0", 2, 1},
        {P_TROPHY_TIER, "9", 2, 4},
        {P_AD, "20", 0, 2},                   // one of 18 spots, wrapped
        {P_AD, "-1", 0, 17},
        {P_AD, "-99999999999", 0, (int)((((long long)INT_MIN - 1) % 18 + 18) % 18)},
    };
    // The last P_AD case shows that a huge number is held at INT_MIN - 1 before it is wrapped:
    // -2147483649 % 18 is -3, and adding 18 gives 15. Wrapping -99999999999 itself would give 9.
    // The sum is done in long long because INT_MIN - 1 does not fit an int.
    for (const Case& c : cases) {
        EXPECT_EQ(readParamInt(c.p, c.value, c.fallback), c.want)
            << SCENE_PARAMS[c.p].name << "=" << (c.value ? c.value : "(unset)");
    }
    EXPECT_DOUBLE_EQ(readParamReal(P_CLOCK, "43.7", 0), 43.7);
    EXPECT_DOUBLE_EQ(readParamReal(P_CLOCK, "500", 0), 120);
    EXPECT_DOUBLE_EQ(readParamReal(P_CLOCK, "-2", 0), 0);
    // Values that are not finite or not wholly a number give the fallback rather than an end of
    // the range, so "1e999" reads as 43.7 and not 120.
    for (const char* bad : {"nan", "inf", "1e999", "4,5", "x", ""})
        EXPECT_DOUBLE_EQ(readParamReal(P_CLOCK, bad, 43.7), 43.7) << bad;
    // Each "é" takes two bytes in UTF-8, so the limit of 32 bytes keeps 16 of the 20. With an "a"
    // in front, 15 of them reach byte 31 and the next would end at 33, so it is dropped whole.
    std::string accents;
    for (int i = 0; i < 20; ++i) accents += "é";
    EXPECT_EQ(readParamText(P_FRSEARCH, accents.c_str(), ""), accents.substr(0, 32)) << "cut between characters";
    EXPECT_EQ(readParamText(P_FRSEARCH, ("a" + accents).c_str(), "").size(), 31u) << "never inside one";
    EXPECT_EQ(readParamText(P_COUNTRY, nullptr, "GER"), "GER");
    EXPECT_EQ(readParamText(P_COUNTRY, "ITA", "GER"), "ITA");
}

TEST(SceneParams, TheTableNamesEachVariableOnce) {
    std::set<std::string> names;
    for (const SceneParamDef& d : SCENE_PARAMS) {
        EXPECT_TRUE(names.insert(d.name).second) << d.name;
        EXPECT_TRUE(std::string_view(d.name).starts_with("VRLX_")) << d.name;
        // Bringing a value into its range needs the low end not to exceed the high one.
        EXPECT_LE(d.lo, d.hi) << d.name;
    }
    // A fixed count, to be changed together with the table when a parameter is added or removed.
    EXPECT_EQ(names.size(), 51u);
}

// Works on the process's real environment, so each variable is unset again before it can reach a
// later test.
TEST(SceneParams, PresenceAndScoreReadTheEnvironment) {
    unsetenv("VRLX_PAUSE");
    EXPECT_FALSE(paramSet(P_PAUSE));
    setenv("VRLX_PAUSE", "", 1);
    EXPECT_TRUE(paramSet(P_PAUSE)) << "even empty";
    unsetenv("VRLX_PAUSE");
    setenv("VRLX_MEDIA_A", "7", 1);
    EXPECT_EQ(paramInt(P_MEDIA_A, -1), 2);
    unsetenv("VRLX_MEDIA_A");
    struct Case {
        const char* value;
        bool ok;
        int home, away;
    } cases[] = {{"21", true, 2, 1}, {"07", true, 0, 7}, {"2", false, 9, 9}, {"2a", false, 9, 9}, {"213", true, 2, 1}, {"", false, 9, 9}};
    // Only the first two characters count and both must be digits, so "213" reads as 2 to 1. The
    // 9s show that a refused score leaves the caller's values as they were.
    for (const Case& c : cases) {
        setenv("VRLX_SCORE", c.value, 1);
        int home = 9, away = 9;
        EXPECT_EQ(paramScore(home, away), c.ok) << c.value;
        EXPECT_EQ(home, c.home) << c.value;
        EXPECT_EQ(away, c.away) << c.value;
    }
    unsetenv("VRLX_SCORE");
    int home = 9, away = 9;
    EXPECT_FALSE(paramScore(home, away));
}

TEST(SceneBlocks, TeamsNationsPyramidsAndFirstClubs) {
    WorldFixture world;
    int nationFra = world.addTeam("FRA", 0);
    g_world.teams[nationFra].name = "Duo";
    int a = world.addTeam("FRA");
    int b = world.addTeam("FRA");
    g_world.teams[a].name = "Duo";
    g_world.teams[b].name = "Solo";
    g_world.firstClub = a;
    // Two teams are called Duo, and the one added later is wanted. A search begun at b finds
    // neither, as both come before it.
    EXPECT_EQ(findTeamByName("Duo"), a) << "the last team with the name";
    EXPECT_EQ(findTeamByName("Solo"), b);
    EXPECT_EQ(findTeamByName("duo"), -1);
    EXPECT_EQ(findTeamByName("Duo", b), -1) << "scanned from a team on";
    EXPECT_EQ(findTeamByName("Nulle Part"), -1);
    EXPECT_EQ(findNation("FRA"), World::nationIndex("FRA"));
    EXPECT_EQ(findNation("XYZ"), -1);

    EXPECT_EQ(frenchSeniorPyramid(), -1);
    // The overseas pyramid shares the key "FRA", so the key alone does not identify the senior
    // one; its region sets it apart.
    Pyramid overseas, youth, france;
    overseas.key = "FRA";
    overseas.region = 13;
    youth.key = "U19";
    france.key = "FRA";
    france.tiers.resize(16);
    // Three pools of one tier: the empty one must be passed over, and the next one's first team is
    // b. The pools are filled before france.pools takes its copies.
    Pool empty, first, second;
    empty.tier = second.tier = first.tier = FR_TIER_DEPARTEMENTAL_2;
    first.teams = {b, a};
    second.teams = {a};
    france.pools = {empty, first, second};
    g_basePyramids = {overseas, youth, france};
    EXPECT_EQ(frenchSeniorPyramid(), 2) << "neither overseas nor youth";
    EXPECT_EQ(firstClubOfTier(g_basePyramids[2], FR_TIER_DEPARTEMENTAL_2), b) << "the first pool with a team";
    EXPECT_EQ(firstClubOfTier(g_basePyramids[2], FR_TIER_REGIONAL_1), -1);
    EXPECT_EQ(firstClubOfTier(g_basePyramids[2], 99), -1);
    EXPECT_EQ(requireFrenchTierClub(FR_TIER_DEPARTEMENTAL_2), b);
    EXPECT_EQ(requireTeam("Solo"), b);
    EXPECT_EQ(requireNation("ARG"), World::nationIndex("ARG"));
}

TEST(SceneBlocksDeathTest, AMissingFixtureEndsTheRunWithStatus5) {
    // This style runs the test program again for each death test instead of continuing in a bare
    // fork, so the world above is built afresh in the child.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    WorldFixture world;
    world.addTeam("FRA");
    // The anchors make the line the whole of the error output. The named status is used here and
    // the plain 5 below, which ties the constant to its value.
    EXPECT_EXIT(requireTeam("Nulle Part FC"), ::testing::ExitedWithCode(MISSING_FIXTURE_STATUS),
                "^FAIL missing fixture Nulle Part FC\n$");
    EXPECT_EXIT(requireNation("XYZ"), ::testing::ExitedWithCode(5), "FAIL missing fixture XYZ");
    // A missing tier club is reported under the country's key, not under the tier.
    EXPECT_EXIT(requireFrenchTierClub(FR_TIER_LIGUE_1), ::testing::ExitedWithCode(5), "FAIL missing fixture FRA");
}

// "Match" differs from a listed name only by its capital, so no scene starts, yet the program must
// run its 30 frames and exit with 0.
TEST_F(RealProgram, ANameThatMatchesNothingRunsFromTheLanguageScreenForItsFrames) {
    EXPECT_EQ(run("VRLX_TEST=Match VRLX_FRAMES=30 VRLX_EVERY=30"), 0) << err;
    ASSERT_EQ(shots(), (std::vector<std::string>{"shot_00030.png"}));
    Image shot = LoadImage(dir.file("shot_00030.png").c_str());
    ASSERT_EQ(shot.width, 1280);
    // Points are written at half the shot's size and doubled, so (182, 132) is pixel (364, 264).
    // The colours are copied out before the image is freed.
    Color french = GetImageColor(shot, 2 * 182, 2 * 132);  // the first language's button, highlighted
    Color english = GetImageColor(shot, 2 * 182, 2 * 157);
    UnloadImage(shot);
    // Wide bounds instead of exact colours: the highlighted button is yellowish, with little blue,
    // and the other one must have more blue than that.
    EXPECT_TRUE(french.r > 200 && french.g > 170 && french.b < 150) << colorText(french);
    EXPECT_GT(english.b, 100) << colorText(english);
}
