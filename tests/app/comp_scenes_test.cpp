// The test scenes of a club career's competition screens on the real world:
// each builds its career as the program does, runs 150 frames headless
// without input in French and in English and leaves
// build/test-output/scene_<name>_<fr|en>.png; the English runs draw no French
// text. One test case a run, so that CTest runs them side by side. Beside
// them, the scenes whose competition the career lacks end on the hub, the
// match sheet opens on nothing without a played fixture and the confirm
// dialog's first action does nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/career_screens/coeff_screens.h"
#include "app/career_screens/comp_view.h"
#include "app/career_screens/comps_screens.h"
#include "app/career_screens/hub.h"
#include "app/career_screens/hub_checks.h"
#include "app/career_screens/user_matches.h"
#include "app/club_screens/player_card.h"
#include "app/confirm.h"
#include "app/editors/player_editor.h"
#include "app/matchday/match_sheet.h"
#include "app/openers.h"
#include "app/test_blocks.h"
#include "app/test_harness.h"
#include "app/test_scenes_comps.h"
#include "career/career.h"
#include "platform/localization.h"
#include "tests/app/real_world_fixture.h"
#include "tests/app/scene_run_fixture.h"
#include "world/rng.h"
#include "world/team.h"
#include "world/world.h"

namespace {

using namespace scene_run;

// Starts each scene by name and compares the state it leaves with what its row in a table expects.
// A row names the screen, the club and a check function, and the checks are built from small
// helpers that read the career and the globals of the competition view. The state is checked right
// after the start, then the language is set and the frames run, possibly on to another screen. Two
// more fixtures cover scenes that must fall back to the hub and calls made without a scene. The
// view's globals outlive a test, so the tests that change them put them back.
struct CompScene {
    const char* scene;
    const char* lang;
    int screen;
    const char* club;             // null: the world's first club
    std::function<void()> check;  // the state the scene builds
    int after = -1;               // the screen the program reaches by itself in 150 frames; -1 its own
};

// Googletest finds this overload by the type's namespace and uses it to print the parameter, which
// has no readable form of its own.
void PrintTo(const CompScene& c, std::ostream* os) { *os << c.scene << "_" << c.lang; }

// at() throws when g_cv is no index of the season, so a wrong index fails the test instead of
// reading past the list.
const Competition& shown() { return g_career.season.competitions.at(g_cv); }

// The teams of a competition's fixtures.
std::vector<int> fixtureTeams(const Competition& c) {
    std::vector<int> teams;
    for (const MatchRes& m : c.matches) {
        teams.push_back(m.home);
        teams.push_back(m.away);
    }
    // unique removes neighbours that are equal, so the list must be sorted first: 7, 3, 3, 7
    // becomes 3, 3, 7, 7 and then 3, 7.
    std::sort(teams.begin(), teams.end());
    teams.erase(std::unique(teams.begin(), teams.end()), teams.end());
    return teams;
}

// A competition with fixtures whose every team is of `category`.
bool allOfCategory(const Competition& c, int category) {
    const std::vector<int> teams = fixtureTeams(c);
    // all_of is true for an empty range, so a competition without fixtures has to be ruled out
    // separately. validTeam comes before the lookup because a fixture may hold an index that is no
    // team.
    return !teams.empty() && std::all_of(teams.begin(), teams.end(), [category](int t) {
               return g_world.validTeam(t) && g_world.teams[t].category == category;
           });
}

// Goes by the fixtures, so a competition that has none yet does not hold the user.
bool holdsUser(const Competition& c) {
    const std::vector<int> teams = fixtureTeams(c);
    return std::find(teams.begin(), teams.end(), g_career.userTeam) != teams.end();
}

// The state of a career in which no match has been played or is waiting. A negative first index in
// g_pending stands for no pending fixture.
void newCompSceneCareer() {
    EXPECT_EQ(userPlayed(), 0);
    EXPECT_LT(g_pending.first, 0) << "nothing pending";
}

// The common starting point of the scenes that show a career under way; other checks call it
// before their own conditions.
void fourteenCompRounds() {
    EXPECT_EQ(userPlayed(), 14);
    EXPECT_TRUE(g_needAdvance);
}

void openBrowser(int category, int sub) {
    EXPECT_EQ(g_compsCat, category);
    // The sub-page is compared for categories 1 and 2 alone, so the 0 that the world row passes
    // with category 4 is not looked at.
    if (category == 1 || category == 2) {
        EXPECT_EQ(g_compsSub, sub);
    }
}

// The scenes of the coefficient screen differ in their tab, and all of them start from a career
// without a match played.
void coefficients(int tab) {
    EXPECT_EQ(g_coeffTab, tab);
    newCompSceneCareer();
}

// The user's own league on page `mode`, its current stage.
void userLeagueOn(int mode) {
    // A failed ASSERT leaves this function but not its caller, so lavalLeague goes on to its own
    // checks with the failure already recorded.
    ASSERT_GE(userLeague(), 0);
    EXPECT_EQ(g_cv, userLeague());
    EXPECT_EQ(g_cvMode, mode);
    EXPECT_EQ(shown().format, FMT_LEAGUE);
    EXPECT_TRUE(holdsUser(shown()));
}

// The standard options: no private life, no bribes, the league cup played.
void setStandardOptions() {
    // These lines compare and set nothing, in spite of the function's name: the scene must have
    // chosen the options before the check runs.
    EXPECT_EQ(g_career.opts[OPT_LEAGUE_CUP], 1);
    EXPECT_EQ(g_career.opts[OPT_NO_MANAGER_LIFE], 1);
    EXPECT_EQ(g_career.opts[OPT_NO_BRIBES], 1);
    EXPECT_EQ(g_career.opts[OPT_PLAY_ONLY], 0);
}

// The stage and group are the first ones, and the category test covers every team in the fixtures,
// so a senior league opened by mistake would fail.
void u19League() {
    EXPECT_TRUE(g_needAdvance);
    EXPECT_EQ(g_cvStage, 0);
    EXPECT_EQ(g_cvGroup, 0);
    EXPECT_EQ(shown().format, FMT_LEAGUE);
    EXPECT_TRUE(allOfCategory(shown(), CAT_U19)) << shown().name;
}

void youthEuropeanCup() {
    EXPECT_EQ(g_cv, g_career.youthUclComp);
    // The scene has to move the season forward before it opens the view; a career that has just
    // begun would fail here.
    EXPECT_GE(g_career.season.date, 13);
    EXPECT_EQ(g_cvStage, 0);
    EXPECT_TRUE(allOfCategory(shown(), CAT_U19)) << shown().name;
}

void brestEditor() {
    const Team& brest = g_world.teams[g_career.userTeam];
    EXPECT_EQ(g_plTeam, g_career.userTeam);
    EXPECT_EQ(g_plIdx, 0);
    // Stops the check before squad[0] is read from an empty squad.
    ASSERT_FALSE(brest.squad.empty());
    // The editor works on g_pe, so its id and name are compared with the player at g_plIdx to show
    // that the right one was loaded.
    EXPECT_EQ(g_pe.id, brest.squad[0].id);
    EXPECT_EQ(g_pe.name, brest.squad[0].name);
    EXPECT_GT(g_pe.birthDay, 0) << "the birth date fixed for editing";
}

void rulesOfTheLeague() {
    setStandardOptions();
    userLeagueOn(4);
}

void rulesOfTheEuropeanCup() {
    setStandardOptions();
    EXPECT_EQ(g_career.opts[OPT_LEAGUE_PHASE], 1) << "the current European format";
    EXPECT_EQ(g_cv, g_career.uclComp);
    EXPECT_EQ(g_cvMode, 4);
    EXPECT_EQ(shown().format, FMT_LEAGUE_PHASE);
}

void rulesOfTheFrenchCup() {
    setStandardOptions();
    // The cup's main competition is used once it has an index. Until then the index is negative
    // and the first regional competition stands in; at() throws if there is none of those either.
    const int cup = g_career.cdfComp >= 0 ? g_career.cdfComp : g_career.cdfRegionalComps.at(0);
    EXPECT_EQ(g_cv, cup);
    EXPECT_EQ(g_cvMode, 4);
    EXPECT_EQ(shown().format, FMT_CUP);
}

// Shared by the table (page 0) and the scorers (page 2).
void lavalLeague(int mode) {
    fourteenCompRounds();
    userLeagueOn(mode);
    // The view must show real results, so at least one match of this league has to be played; the
    // fourteen rounds counted above may include other competitions.
    EXPECT_GT(std::count_if(shown().matches.begin(), shown().matches.end(),
                            [](const MatchRes& m) { return m.played; }),
              0);
}

void leagueCup() {
    fourteenCompRounds();
    EXPECT_EQ(g_cv, g_career.leagueCupComp);
    EXPECT_EQ(g_cvStage, 2);
    EXPECT_EQ(shown().format, FMT_CUP);
}

void frenchTopTable() {
    fourteenCompRounds();
    EXPECT_EQ(g_cvStage, 0);
    EXPECT_EQ(g_cvGroup, 0);
    EXPECT_EQ(g_cvMode, 0);
    const Pyramid& france = g_career.pyramids.at(g_career.seniorPyramid("FRA"));
    // The pool of tier 0 with key 0. MISSING_COMPS changes that key to make this lookup fail.
    const int top = france.poolIndex(0, 0);
    ASSERT_GE(top, 0);
    EXPECT_EQ(g_cv, france.pools[top].leagueComps.at(0));
    // Shows that the scene went through the pyramid to find the league and did not just open the
    // user's own.
    EXPECT_FALSE(holdsUser(shown())) << "Laval does not play in the top league";
}

void europeanGroups() {
    EXPECT_EQ(g_cv, g_career.uclComp);
    // Stage 3 is the fourth, so the competition needs more than three stages before the index
    // below makes sense.
    EXPECT_GT(shown().stages.size(), 3u);
    EXPECT_EQ(g_cvStage, 3);
    EXPECT_EQ(g_cvGroup, 0);
    EXPECT_EQ(g_cvMode, 0);
}

// More than fourteen matches shows that the season was played on to its end and not just marked as
// finished.
void compSeasonOver() {
    EXPECT_TRUE(g_career.season.finished);
    EXPECT_GT(userPlayed(), 14);
}

void lastPlayedSheet() {
    fourteenCompRounds();
    // True asks for played fixtures alone, as pairs of a competition index and a match index. They
    // come in playing order, so the last pair is the latest result.
    const std::vector<std::pair<int, int>> played = userMatches(true);
    ASSERT_FALSE(played.empty());
    EXPECT_EQ(std::make_pair(g_miComp, g_miMatch), played.back());
    EXPECT_EQ(g_miBack, SCR_HUB);
    const MatchRes& m = g_career.season.competitions.at(g_miComp).matches.at(g_miMatch);
    EXPECT_TRUE(m.played);
    EXPECT_TRUE(m.home == g_career.userTeam || m.away == g_career.userTeam);
}

void confirmOverTheHub() {
    fourteenCompRounds();
    EXPECT_TRUE(g_confirm.active);
    EXPECT_EQ(g_confirm.message, "Revenir au menu principal ? (la partie est sauvegardée automatiquement)");
    EXPECT_EQ(g_confirm.label1, "Oui");
    EXPECT_EQ(g_confirm.label2, "Non");
    ASSERT_TRUE(g_confirm.action1);
    // target returns a pointer only when the stored callable has exactly this type. The action
    // must therefore be the plain function itself; a lambda that calls it would give null.
    const auto* target = g_confirm.action1.target<void (*)()>();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(*target, &sceneEmptyAction) << "the harness's empty action";
    // The second answer has no action stored: choosing it just closes the dialog.
    EXPECT_FALSE(g_confirm.action2);
}

// The scene plays on until a match outside the league is the user's next one, and stops before
// playing it.
void cupFixturePending() {
    ASSERT_GE(g_pending.first, 0);
    EXPECT_FALSE(g_needAdvance);
    const Competition& cup = g_career.season.competitions.at(g_pending.first);
    EXPECT_NE(cup.format, FMT_LEAGUE) << cup.name;
    const MatchRes& m = cup.matches.at(g_pending.second);
    EXPECT_FALSE(m.played);
    EXPECT_TRUE(m.home == g_career.userTeam || m.away == g_career.userTeam);
    // Every fixture played past the group's fourteen was a league one.
    const std::vector<std::pair<int, int>> played = userMatches(true);
    ASSERT_GE(played.size(), 14u);
    // Index 14 is the fifteenth fixture. The first fourteen may be of any kind; after them a cup
    // match would mean that the scene ran past the one it should have stopped at. With exactly
    // fourteen played the loop has nothing to check.
    for (size_t k = 14; k < played.size(); ++k) {
        const Competition& c = g_career.season.competitions[played[k].first];
        EXPECT_EQ(c.format, FMT_LEAGUE) << c.name;
    }
}

class CompScenes : public SceneRun<CompScene> {
protected:
    // Puts back the pages, tabs and list positions that the scenes set, so that a later test in
    // the same process does not start from them. The base class cleans up last.
    void TearDown() override {
        g_compsCat = g_compsSub = 0;
        g_compsLW = ListW{};
        g_coeffTab = 0;
        g_cv = g_cvStage = g_cvGroup = g_cvMode = 0;
        g_cvRound = -1;
        g_cvLW = ListW{};
        g_rolePlayerTab = 0;
        SceneRun::TearDown();
    }
};

TEST_P(CompScenes, RunsFor150FramesOnItsScreen) {
    const CompScene& c = GetParam();
    // A fixed seed makes each run build the same career, which the checks on rounds and pending
    // fixtures depend on.
    buildWorld(0xC0FFEE);
    appTestStart(c.scene);
    ASSERT_EQ(g_screen, c.screen);
    ASSERT_TRUE(g_careerActive);
    // Rows without a club expect the career to start with the first club of the world.
    if (c.club)
        ASSERT_EQ(g_world.teams[g_career.userTeam].name, c.club);
    else
        ASSERT_EQ(g_career.userTeam, g_world.firstClub);
    // Runs before the language is set, so a check that compares a message, as confirmOverTheHub
    // does, can use the French text in both runs.
    c.check();
    ASSERT_TRUE(startLanguage());
    // A row without a following screen must still be on its own after the frames. The hub2 row
    // gives one: it starts on SCR_HUB and must end on SCR_BALLON.
    finishOn(c.after >= 0 ? c.after : c.screen, WORLD_NAMES | SEASON_NAMES,
             "no input: the scene's screen, or where it leads by itself");
}

// The language is left empty here because inBothLanguages makes a French and an English case of
// each row. The last field is given just where the program moves on by itself.
const std::vector<CompScene> COMP_SCENES = inBothLanguages<CompScene>({
    {"u19comps", "", SCR_COMP_VIEW, "Stade Brestois 29", u19League},
    {"playeredit", "", SCR_PLAYER_EDIT, "Stade Brestois 29", brestEditor},
    {"youthucl", "", SCR_COMP_VIEW, "Stade Brestois 29", youthEuropeanCup},
    {"coeffpts", "", SCR_COEFF, "Stade Brestois 29", [] { coefficients(3); }},
    {"jeunes", "", SCR_COMPS, "Stade Brestois 29", [] { openBrowser(1, 3); }},
    {"spots", "", SCR_COEFF, "Stade Brestois 29", [] { coefficients(0); }},
    {"coeff", "", SCR_COEFF, nullptr, [] { coefficients(0); }},
    {"coeffclub", "", SCR_COEFF, nullptr, [] { coefficients(1); }},
    {"eurospots", "", SCR_COEFF, nullptr, [] { coefficients(2); }},
    {"compsreg", "", SCR_COMPS, "Stade Briochin", [] { openBrowser(2, 1); }},
    {"compsdist", "", SCR_COMPS, "Stade Briochin", [] { openBrowser(2, 2); }},
    {"comps2", "", SCR_COMPS, "Stade Lavallois", [] { openBrowser(1, 0); newCompSceneCareer(); }},
    {"rules2", "", SCR_COMP_VIEW, "Stade Lavallois", rulesOfTheLeague},
    {"rulesucl", "", SCR_COMP_VIEW, "Stade Lavallois", rulesOfTheEuropeanCup},
    {"rulescdf", "", SCR_COMP_VIEW, "Stade Lavallois", rulesOfTheFrenchCup},
    {"rules", "", SCR_COMP_VIEW, "Stade Lavallois", [] { userLeagueOn(2); }},
    {"table", "", SCR_COMP_VIEW, "Stade Lavallois", [] { lavalLeague(0); }},
    {"scorers", "", SCR_COMP_VIEW, "Stade Lavallois", [] { lavalLeague(2); }},
    {"cup", "", SCR_COMP_VIEW, "Stade Lavallois", leagueCup},
    {"table1", "", SCR_COMP_VIEW, "Stade Lavallois", frenchTopTable},
    {"groups", "", SCR_COMP_VIEW, "Stade Lavallois", europeanGroups},
    {"hub2", "", SCR_HUB, "Stade Lavallois", fourteenCompRounds, SCR_BALLON},
    {"fixtures", "", SCR_FIXTURES, "Stade Lavallois", fourteenCompRounds},
    {"end", "", SCR_SEASON_END, "Stade Lavallois", compSeasonOver, SCR_SEASON_AWARDS},
    {"compsfr", "", SCR_COMPS, "Stade Lavallois", [] { fourteenCompRounds(); openBrowser(1, 0); }},
    {"compsworld", "", SCR_COMPS, "Stade Lavallois", [] { fourteenCompRounds(); openBrowser(4, 0); }},
    {"minfo", "", SCR_MATCH_INFO, "Stade Lavallois", lastPlayedSheet},
    {"confirm", "", SCR_HUB, "Stade Lavallois", confirmOverTheHub},
    {"cuphub", "", SCR_HUB, "Stade Lavallois", cupFixturePending, SCR_BALLON},
});

INSTANTIATE_TEST_SUITE_P(CompScenes, CompScenes, ::testing::ValuesIn(COMP_SCENES), CaseName{});

// A scene whose competition the career lacks opens no view and ends on the
// hub: the career's options or the world take the competition away first.
struct MissingComp {
    const char* scene;
    const char* what;
    // Runs between the building of the world and the start of the scene, so that the career is
    // created without the competition.
    std::function<void()> takeAway;
};

void PrintTo(const MissingComp& c, std::ostream* os) { *os << c.scene << " " << c.what; }

// Erasing moves the pyramids behind the removed one forward, so an index into g_basePyramids taken
// earlier may no longer fit.
void dropBasePyramids(const char* key) {
    std::erase_if(g_basePyramids, [key](const Pyramid& p) { return p.key == key; });
}

// Joins the shell's fixture with a parameter, as RealWorldShellTest takes none itself.
class CompScenesGuards : public RealWorldShellTest, public ::testing::WithParamInterface<MissingComp> {};

TEST_P(CompScenesGuards, EndOnTheHubWithTheViewClosed) {
    const MissingComp& c = GetParam();
    buildWorld(0xC0FFEE);
    c.takeAway();
    // No competition has a negative index, so if g_cv still holds this value the view was not
    // opened, not even on competition 0.
    constexpr int UNTOUCHED = -7;
    g_cv = UNTOUCHED;
    appTestStart(c.scene);
    EXPECT_EQ(g_screen, SCR_HUB);
    EXPECT_EQ(g_cv, UNTOUCHED) << "the competition view never opened";
    ASSERT_TRUE(g_careerActive);
    // The scene name is a plain character pointer; turning one side into a string compares the
    // text and not the addresses.
    EXPECT_EQ(g_world.teams[g_career.userTeam].name, c.scene == std::string("u19comps") ? "Stade Brestois 29"
                                                                                        : "Stade Lavallois");
    // One more frame shows that the hub does not open the view afterwards either.
    frame();
    EXPECT_EQ(g_cv, UNTOUCHED);
    // The marker is no valid index and must not be left for the next test.
    g_cv = 0;
}

const MissingComp MISSING_COMPS[] = {
    {"cup", "no league cup", [] { g_career.opts[OPT_LEAGUE_CUP] = 0; }},
    {"u19comps", "no U19 pyramid", [] { dropBasePyramids("U19"); }},
    {"table1", "no top pool of the French pyramid",
     [] {
         // The pools stay in place, but none of tier 0 keeps key 0, so the scene's lookup of the
         // top pool finds nothing.
         Pyramid& france = g_basePyramids.at(frenchSeniorPyramid());
         for (Pool& pool : france.pools)
             if (pool.tier == 0) pool.key = 1;
     }},
};

INSTANTIATE_TEST_SUITE_P(CompScenes, CompScenesGuards, ::testing::ValuesIn(MISSING_COMPS),
                         [](const ::testing::TestParamInfo<MissingComp>& info) {
                             // Test names must be unique and may hold no spaces, so the scene name
                             // serves and the description does not. A second row for the same
                             // scene would need another name.
                             return std::string(info.param.scene);
                         });

class CompScenesEdges : public RealWorldShellTest {};

// An index past the season's competitions is refused as a negative one.
TEST_F(CompScenesEdges, ACompetitionIndexOutsideTheSeasonOpensTheHub) {
    g_world.build();
    g_rng = Rng(0xC0FFEE);
    startClubCareer(requireTeam("Stade Lavallois"));
    const int count = (int)g_career.season.competitions.size();
    // Both sides of the valid range 0 to count - 1: the value below it, the first one past the end
    // and one further out.
    for (int index : {-1, count, count + 5}) {
        SCOPED_TRACE(index);
        // Known values to start from: the screen must change to the hub, while g_cv must keep its
        // 3 after a refusal.
        g_screen = SCR_FIXTURES;
        g_cv = 3;
        EXPECT_FALSE(showCompetitionOrHub(index, 0, 0));
        EXPECT_EQ(g_screen, SCR_HUB);
        EXPECT_EQ(g_cv, 3);
    }
    // The counterpart with a valid index; -1 for the stage and the group is accepted and does not
    // count as a bad index.
    EXPECT_TRUE(showCompetitionOrHub(userLeague(), -1, -1));
    EXPECT_EQ(g_screen, SCR_COMP_VIEW);
    EXPECT_EQ(g_cv, userLeague());
    g_cv = 0;
}

// "minfo"'s sheet: nothing before the user's first result, then the last one.
TEST_F(CompScenesEdges, TheMatchSheetWaitsForAPlayedFixture) {
    g_world.build();
    g_rng = Rng(0xC0FFEE);
    startClubCareer(requireTeam("Stade Lavallois"));
    openHub();
    // Cleared so that a refused call can be seen to leave the match indices alone.
    g_miComp = g_miMatch = -1;
    EXPECT_FALSE(openLastUserMatch(SCR_HUB));
    EXPECT_EQ(g_screen, SCR_HUB);
    EXPECT_EQ(g_miComp, -1);

    // The return value is the number of fixtures played, so the test stops here if the season gave
    // fewer than two.
    ASSERT_EQ(simulateUserFixtures(2), 2);
    // The argument is the screen to go back to, not the one to open; it differs from the first
    // call to show that it is stored.
    ASSERT_TRUE(openLastUserMatch(SCR_FIXTURES));
    EXPECT_EQ(g_screen, SCR_MATCH_INFO);
    EXPECT_EQ(g_miBack, SCR_FIXTURES);
    EXPECT_EQ(std::make_pair(g_miComp, g_miMatch), userMatches(true).back());
}

// The dialog over the hub: either button closes it and changes nothing.
TEST_F(CompScenesEdges, EitherAnswerOfTheConfirmSceneClosesItAndChangesNothing) {
    g_world.build();
    protectWorldNames(g_world);
    struct Case {
        const char* answer;
        // The dialog starts on its second button. "Non" therefore needs Enter alone, while "Oui"
        // needs a step to the left first.
        std::vector<int> keys;
    } cases[] = {{"Oui", {KEY_LEFT, KEY_ENTER}}, {"Non", {KEY_ENTER}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // Seeded again for each answer, so that both are given in the same career.
        g_rng = Rng(0xC0FFEE);
        appTestStart("confirm");
        ASSERT_TRUE(g_confirm.active);
        g_needAdvance = false;   // the hub stays as it is while the dialog is answered
        for (int f = 0; f < 30; ++f) frame();
        // Taken after the waiting frames and just before the keys, so that the comparison covers
        // the answer and nothing earlier.
        const int screen = g_screen;
        const double date = g_career.season.date;
        for (int key : c.keys) tap(key);
        EXPECT_FALSE(g_confirm.active);
        EXPECT_EQ(g_screen, screen);
        EXPECT_EQ(screen, SCR_HUB);
        EXPECT_TRUE(g_careerActive);
        // An exact comparison of doubles is right here: the date must not have been touched at
        // all.
        EXPECT_EQ(g_career.season.date, date);
    }
}

}  // namespace
