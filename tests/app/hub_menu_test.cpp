// The hub's menu on hand-made careers: the categories and entries each kind
// of career gets, a footballer's matches, the messages label, where the list goes with six or four
// categories, the category clamp, the scenario's bound check, and leaving the
// career through the back key's question.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/career_screens/hub.h"
#include "app/career_screens/hub_view.h"
#include "app/confirm.h"
#include "app/shell_screens.h"
#include "tests/app/hub_fixture.h"
#include "world/world.h"

namespace fs = std::filesystem;

namespace {

// Checks the menu mostly as data: hubCategories() builds it from the career as it stands, so the
// tests change a field, call it again and compare names, labels and actions. The small helpers
// here turn a menu into lists that can be compared in one line. The later tests go through frame()
// and tap() instead, where g_hubCategory and g_hubMenu hold the place in the menu from one frame
// to the next. A menu kept in a variable does not follow later changes to the career and has to be
// fetched again.
std::vector<std::string> names(const std::vector<HubCategory>& menu) {
    std::vector<std::string> out;
    for (const HubCategory& c : menu) out.push_back(c.name);
    return out;
}

// Returns a pointer into the caller's menu, or null when no category has that exact name. The menu
// must outlive the pointer: with a temporary, use the result within the same expression.
const HubCategory* find(const std::vector<HubCategory>& menu, const std::string& name) {
    for (const HubCategory& c : menu)
        if (c.name == name) return &c;
    return nullptr;
}

// Null gives an empty list, so a category missing from the menu shows up as a failed comparison
// and not as a crash.
std::vector<int> actions(const HubCategory* cat) {
    std::vector<int> out;
    if (cat)
        for (const HubEntry& e : cat->entries) out.push_back(e.action);
    return out;
}

bool anywhere(const std::vector<HubCategory>& menu, int action) {
    for (const HubCategory& c : menu)
        for (const HubEntry& e : c.entries)
            if (e.action == action) return true;
    return false;
}

class HubMenu : public HubTest {};

TEST_F(HubMenu, TheMatchCategoryFollowsThePendingMatchAndTheSeasonsEnd) {
    makeCareer();
    std::vector<HubCategory> menu = hubCategories();
    EXPECT_EQ(menu[0].name, "COMPÉTITIONS") << "no match pending, the season running";
    EXPECT_EQ(find(menu, "MATCH"), nullptr);

    pendLeagueMatch();
    menu = hubCategories();
    ASSERT_EQ(menu[0].name, "MATCH");
    EXPECT_EQ(actions(&menu[0]), (std::vector<int>{HUB_PLAY, HUB_SIMULATE, HUB_MATCHDAY, HUB_BRIBE}));
    g_career.opts[OPT_NO_BRIBES] = 1;
    // The temporary menu lives to the end of this expression, and actions() copies what it needs
    // before then.
    EXPECT_EQ(actions(&hubCategories()[0]), (std::vector<int>{HUB_PLAY, HUB_SIMULATE, HUB_MATCHDAY}));

    // A pending match that has been played since is no longer offered.
    const auto [c, m] = g_pending;
    g_career.season.competitions[c].matches[m].played = 1;
    EXPECT_EQ(find(hubCategories(), "MATCH"), nullptr);

    // g_pending still names the played match, yet MATCH comes back, now with the season's review
    // as its single entry.
    g_career.season.finished = true;
    menu = hubCategories();
    ASSERT_EQ(menu[0].name, "MATCH");
    ASSERT_EQ(menu[0].entries.size(), 1u);
    EXPECT_EQ(menu[0].entries[0].label, "Bilan de fin de saison");
    EXPECT_EQ(menu[0].entries[0].action, HUB_SEASON_END);
    g_career.mode = MODE_NATIONAL;
    EXPECT_EQ(hubCategories()[0].entries[0].label, "Bilan du tournoi");
}

// A footballer's career offers to play only the matches of the side he plays
// with: in his club's U19 side, the first team's match is only simulated, and
// the menu says why under its entries.
TEST_F(HubMenu, AFootballerPlaysOnlyTheMatchesOfHisSide) {
    struct Case {
        const char* what;
        bool youth;
        bool female;
        const char* note;
    };
    const Case cases[] = {
        {"in the first team", false, false, ""},
        {"in the U19 side", true, false, "Lou Varenne joue avec Club 0 U19 : il n'est pas du match"},
        {"a woman in the U19 side", true, true, "Lou Varenne joue avec Club 0 U19 : elle n'est pas du match"},
    };
    makeCareer();
    pendLeagueMatch();
    // Bribes are switched off so that the expected lists differ only by HUB_PLAY.
    g_career.opts[OPT_NO_BRIBES] = 1;
    const int youth = world.addTeam("FRA");
    g_world.teams[youth].name = "Club 0 U19";
    // The parent link is what ties the U19 side to the user's club; the name alone is just text
    // for the note.
    g_world.teams[youth].parent = clubs[0];
    Player me = ratedPlayer(9001, 3, 55);
    me.name = "Lou Varenne";
    me.age = 17;
    g_career.life.asPlayer = 1;
    g_career.life.playerId = me.id;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The player is taken out of both squads by id before being put back in one. Otherwise he
        // would stay in the previous case's squad as well, and his side would be ambiguous.
        for (int t : {clubs[0], youth}) std::erase_if(g_world.teams[t].squad, [&](const Player& p) { return p.id == me.id; });
        // Set before push_back, which stores a copy: a later change to `me` would not reach the
        // squad.
        me.female = c.female;
        g_world.teams[c.youth ? youth : clubs[0]].squad.push_back(me);
        const std::vector<HubCategory> menu = hubCategories();
        ASSERT_EQ(menu[0].name, "MATCH");
        EXPECT_EQ(menu[0].note, c.note);
        const std::vector<int> offered =
            c.youth ? std::vector<int>{HUB_SIMULATE, HUB_MATCHDAY} : std::vector<int>{HUB_PLAY, HUB_SIMULATE, HUB_MATCHDAY};
        EXPECT_EQ(actions(&menu[0]), offered);
    }
    // The last case, the woman in the U19 side, is still in place, so the frame draws MATCH with
    // its note.
    g_hubCategory = 0;
    frame();
    save("hub_menu_footballer_in_u19");
}

TEST_F(HubMenu, TheCoefficientsShowInEuropeAndAlwaysInAEuropeanCupsCareer) {
    makeCareer();
    EXPECT_TRUE(anywhere(hubCategories(), HUB_COEFFICIENTS)) << "a French club";
    // The pyramid and the club's nation are changed together, so the whole career is Brazilian and
    // nothing European is left to bring the coefficients in.
    g_career.pyramids[0].key = "BRA";
    g_world.teams[clubs[0]].nation = World::nationIndex("BRA");
    EXPECT_FALSE(anywhere(hubCategories(), HUB_COEFFICIENTS)) << "a Brazilian club";
    g_career.euroOnly = true;
    EXPECT_EQ(actions(find(hubCategories(), "COMPÉTITIONS")),
              (std::vector<int>{HUB_COMPETITIONS, HUB_FIXTURES, HUB_COEFFICIENTS}));
    // Cleared before the custom mode is tried, since this flag alone brings the coefficients back,
    // as the Brazilian club has just shown.
    g_career.euroOnly = false;
    g_career.mode = MODE_CUSTOM;
    EXPECT_EQ(actions(find(hubCategories(), "COMPÉTITIONS")), (std::vector<int>{HUB_COMPETITIONS, HUB_FIXTURES}));
}

TEST_F(HubMenu, TheThirdCategoryByKindOfCareer) {
    makeCareer();
    EXPECT_EQ(actions(find(hubCategories(), "CLUB")), (std::vector<int>{HUB_SQUAD, HUB_CLUB, HUB_LIFE, HUB_NEWS}));
    g_career.opts[OPT_NO_MANAGER_LIFE] = 1;
    EXPECT_EQ(actions(find(hubCategories(), "CLUB")), (std::vector<int>{HUB_SQUAD, HUB_CLUB, HUB_NEWS}));
    g_career.life.asPlayer = 1;
    std::vector<HubCategory> menu = hubCategories();
    EXPECT_EQ(find(menu, "CLUB"), nullptr);
    EXPECT_EQ(actions(find(menu, "MA CARRIÈRE")), (std::vector<int>{HUB_MY_CARD, HUB_LIFE, HUB_SQUAD, HUB_NEWS}))
        << "the manager-life option does not matter to a player";
    // asPlayer is still 1 from above: the national mode takes precedence over it, and coachMode
    // then decides between SÉLECTION and ÉQUIPE.
    g_career.mode = MODE_NATIONAL;
    g_career.coachMode = 1;
    EXPECT_EQ(actions(find(hubCategories(), "SÉLECTION")),
              (std::vector<int>{HUB_CALLUP, HUB_SQUAD, HUB_HOSTS, HUB_COACH_LOG, HUB_NEWS}));
    g_career.coachMode = 0;
    EXPECT_EQ(actions(find(hubCategories(), "ÉQUIPE")), (std::vector<int>{HUB_SQUAD, HUB_TEAM_CARD}));
    // Nothing happens for a team card without a controlled team.
    g_career.season.controlledTeams.clear();
    runHubAction(HUB_TEAM_CARD);
    EXPECT_EQ(g_screen, SCR_HUB);
}

TEST_F(HubMenu, TheMessagesLabelCountsTheUnreadLines) {
    makeCareer();
    g_career.season.news = {"Première nouvelle", "Deuxième nouvelle", "Troisième nouvelle"};
    struct Case {
        std::vector<std::string> read;
        const char* label;
    } cases[] = {
        {{"Première nouvelle", "Deuxième nouvelle", "Troisième nouvelle"}, "Messages (0 non lu)"},
        {{"Première nouvelle", "Troisième nouvelle"}, "Messages (1 non lu)"},
        {{"Première nouvelle"}, "Messages (2 non lus)"},
        {{}, "Messages (3 non lus)"},
    };
    for (const Case& c : cases) {
        g_career.newsRead = c.read;
        // Kept in a variable because `club` points into it and is used by the statements that
        // follow.
        const std::vector<HubCategory> menu = hubCategories();
        const HubCategory* club = find(menu, "CLUB");
        ASSERT_NE(club, nullptr);
        EXPECT_EQ(club->entries.back().label, c.label);
    }
}

TEST_F(HubMenu, SixCategoriesTakeThreeRowsOfButtonsFourTakeTwo) {
    // Two buttons share a row of 20, and the list starts at 140 + 20 per row: six categories make
    // three rows and 200, four make two rows and 180. List rows are 18 high and must fit above
    // 338, so (338 - 200) / 18 gives 7 and (338 - 180) / 18 gives 8.
    const HubMenuLayout six = hubMenuLayout(6), four = hubMenuLayout(4), five = hubMenuLayout(5);
    EXPECT_EQ(six.listY, 200);
    EXPECT_EQ(six.visibleRows, 7);
    EXPECT_EQ(six.sectionY, 186);
    EXPECT_EQ(four.listY, 180);
    EXPECT_EQ(four.visibleRows, 8);
    EXPECT_EQ(five.listY, 200) << "an odd category takes a row of its own";

    // The real menus: all six with a pending match in a French club career,
    // four in a national-team career without one.
    makeCareer();
    pendLeagueMatch();
    EXPECT_EQ(names(hubCategories()), (std::vector<std::string>{"MATCH", "COMPÉTITIONS", "CLUB",
                                                                "PALMARÈS & RÉCOMPENSES", "FORMATION", "PARTIE"}));
    g_career.mode = MODE_NATIONAL;
    // Without the pending match MATCH goes too, which leaves four categories.
    g_pending = {-1, -1};
    EXPECT_EQ(hubCategories().size(), 4u);
}

TEST_F(HubMenu, TheCategoryComesBackIntoRangeWhenFormationGoes) {
    makeCareer();
    pendLeagueMatch();
    ASSERT_EQ(hubCategories().size(), 6u);
    // PARTIE is the last category both before and after FORMATION goes, so the clamp from 5 to 4
    // keeps the user on the same one.
    g_hubCategory = 5;  // PARTIE
    g_hubMenu.sel = 2;
    frame();
    EXPECT_EQ(g_hubCategory, 5);
    g_world.teams[clubs[0]].nation = World::nationIndex("BEL");  // no youth centres for a Belgian club
    ASSERT_EQ(hubCategories().size(), 5u);
    frame();
    EXPECT_EQ(g_hubCategory, 4) << "the last category";
    EXPECT_EQ(g_hubMenu.sel, 2) << "the clamp does not reset the list";

    // Left and right wrap around and reset the list.
    tap(KEY_RIGHT);
    EXPECT_EQ(g_hubCategory, 0);
    EXPECT_EQ(g_hubMenu.sel, 0);
    tap(KEY_LEFT);
    EXPECT_EQ(g_hubCategory, 4);
    // Tab moves forward like Right, from the last category round to the first.
    tap(KEY_TAB);
    EXPECT_EQ(g_hubCategory, 0);
}

TEST_F(HubMenu, AListReachingTheFooterUnderAScenarioEndsTheProgram) {
    // Nine rows of buttons leave one list row, from y 320 to the footer's 338.
    const HubMenuLayout low = hubMenuLayout(18);
    // 320 + 18 = 338 touches the limit exactly. That already counts as outside, while the 336 of
    // the sixteen categories below still passes.
    ASSERT_EQ(low.listY + 18 * low.visibleRows, 338);
    checkHubMenuBounds(low, 3);  // without a scenario: nothing
    // Has to come after the silent check above and before the others, because the bounds are
    // enforced only while this variable is set.
    EnvVar scenario("VRLX_TEST", "hub");
    checkHubMenuBounds(hubMenuLayout(6), 7);
    checkHubMenuBounds(hubMenuLayout(16), 9);  // 300 + 2 rows: 336
    // The call ends the process with code 2, so EXPECT_EXIT runs it in a child process and
    // compares what that wrote to the error stream.
    EXPECT_EXIT(checkHubMenuBounds(low, 3), ::testing::ExitedWithCode(2), "FAIL hub menu outside footer bounds\n");
}

TEST_F(HubMenu, LeavingSavesFirstAndStaysWhenTheSaveFails) {
    makeCareer();
    // "Non": nothing changes.
    tap(KEY_ESCAPE);
    ASSERT_TRUE(g_confirm.active);
    EXPECT_EQ(g_confirm.message, HUB_LEAVE_QUESTION);
    waitForDialog();
    // Escape on the open question answers no. The missing folder then shows that nothing was saved
    // before the answer.
    tap(KEY_ESCAPE);
    EXPECT_FALSE(g_confirm.active);
    EXPECT_EQ(g_screen, SCR_HUB);
    EXPECT_TRUE(g_careerActive);
    EXPECT_FALSE(fs::exists("saves"));

    // "Oui" with the save folder's place taken by a file: the hub stays.
    {
        // A plain file with the folder's name makes the save fail, because a folder cannot be
        // created or written where it stands.
        std::FILE* f = std::fopen("saves", "w");
        ASSERT_NE(f, nullptr);
        std::fclose(f);
    }
    tap(KEY_ESCAPE);
    waitForDialog();
    tap(KEY_LEFT);
    tap(KEY_ENTER);
    EXPECT_EQ(g_screen, SCR_HUB);
    EXPECT_TRUE(g_careerActive);
    EXPECT_EQ(g_toast, HUB_SAVE_FAILED);

    // "Oui" through the menu's entry, the save made: the main menu.
    fs::remove("saves");
    g_hubCategory = (int)hubCategories().size() - 1;  // PARTIE
    g_hubMenu = ListW{2, 0, -1.0f};                   // "Menu principal"
    frame();
    tap(KEY_ENTER);
    ASSERT_TRUE(g_confirm.active);
    waitForDialog();
    tap(KEY_LEFT);
    tap(KEY_ENTER);
    // The career is closed only once the save is made: the same answer left it active when the
    // save failed.
    EXPECT_TRUE(fs::exists("saves/auto.sav"));
    EXPECT_EQ(g_screen, SCR_MAIN);
    EXPECT_FALSE(g_careerActive);
}

TEST_F(HubMenu, TheOptionsReturnToTheHubFromTheirTop) {
    makeCareer();
    // Each of the three values starts away from the expected one, so the checks show that the
    // action itself sets them.
    g_optBack = false;
    g_optLW.sel = 4;
    g_optPos = 3;
    runHubAction(HUB_OPTIONS);
    EXPECT_EQ(g_screen, SCR_OPTIONS);
    EXPECT_TRUE(g_optBack);
    EXPECT_EQ(g_optLW.sel, 0);
    EXPECT_EQ(g_optPos, 0);
}

}  // namespace
