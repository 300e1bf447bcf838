// The club card on hand-made worlds, through the shell's frame: which
// information rows and pages each kind of side gets, the tab row's place, the
// keys between pages, and where the squad, related-sides, editor and back
// actions lead.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "app/club_screens/club_card.h"
#include "app/club_screens/player_card.h"
#include "app/editors/club_editor.h"
#include "app/openers.h"
#include "tests/app/hub_fixture.h"
#include "world/geography.h"
#include "world/world_tables.h"

namespace {

// Tests here put a side into the global world, open its card with openFiche, then either read what
// the card is built from (ficheInfoRows, fichePages, g_ficheRelated) or draw it with frame and
// send keys and clicks. The page, list position and team shown are globals, so a test can set them
// directly to start from a given state, and teardown has to clear what would carry over. The
// helpers reduce the information rows to plain text, which lets a case name only the labels and
// values it cares about.
class ClubCard : public HubTest {
protected:
    void TearDown() override {
        g_fichePage = 0;
        g_ficheLW = ListW{};
        g_lastFicheCal = -1;   // a calendar tab drawn here must not spend the next test's jump
        HubTest::TearDown();
    }
    // A side of clubs[0] of that category (reserves by rank).
    int addSide(int category, int rank = 1) {
        const int t = world.addTeam("FRA");
        // The reference is taken after addTeam because adding a team may move the existing ones;
        // the same holds for any Team& kept across a call to addSide.
        Team& side = g_world.teams[t];
        side.name = "Côté " + std::to_string(t);
        side.parent = clubs[0];
        side.category = category;
        // The rank argument only counts for senior sides. Any other category gets 8 + category and
        // ignores it.
        side.reserveRank = category == CAT_SENIOR ? rank : 8 + category;
        return t;
    }
    static std::vector<std::string> labels(int team) {
        std::vector<std::string> out;
        for (const FicheRow& r : ficheInfoRows(team)) out.push_back(r.label);
        return out;
    }
    // Gives the first row with that label. A missing row yields "(none)", so a comparison fails
    // visibly instead of matching an empty value.
    static std::string value(int team, const std::string& label) {
        for (const FicheRow& r : ficheInfoRows(team))
            if (r.label == label) return r.value;
        return "(none)";
    }
    // Compares whole strings, so "Président" does not match "Présidente"; the cases on the
    // president's gender depend on this.
    static bool has(const std::vector<std::string>& list, const std::string& s) {
        return std::find(list.begin(), list.end(), s) != list.end();
    }
};

using Pages = std::vector<int>;
// The order counts as well as the content: these lists are compared element by element with
// fichePages, and the arrow keys and tab positions follow the same order.
const Pages ALL = {FICHE_SQUAD, FICHE_HONOURS, FICHE_RELATED, FICHE_ARCHIVE, FICHE_CALENDAR};
const Pages NO_ARCHIVE = {FICHE_SQUAD, FICHE_HONOURS, FICHE_RELATED, FICHE_CALENDAR};
const Pages NO_CAREER = {FICHE_SQUAD, FICHE_HONOURS, FICHE_RELATED};

TEST_F(ClubCard, RowsAndPagesOfEachKindOfSide) {
    makeCareer();
    const int club = clubs[0];
    const int reserve = addSide(CAT_SENIOR);
    const int u19 = addSide(CAT_U19);
    const int france = world.addTeam("FRA", 0);
    // A youth national team past the nation table's rows.
    while ((int)g_world.teams.size() <= NUM_NATIONS) world.addTeam("", 1);
    // Added after the padding above, so its team index lies beyond NUM_NATIONS. The confederation
    // expected below can then only come from the team's own nation, not from using its index as a
    // nation number.
    const int youth = world.addTeam("ARG", 0);
    int paris = -1;
    for (int d = 0; d < NUM_DEPTS; ++d)
        if (std::string(DEPTS[d].code) == "75") paris = d;
    ASSERT_GE(paris, 0);

    struct Case {
        const char* what;
        // Runs inside the loop, not when the table is built, so each case changes a world already
        // restored from the case before.
        std::function<int()> setUp;   // the side shown
        Pages pages;
        // Partial lists: a row named in neither is not checked, whereas pages must match exactly.
        std::vector<std::string> present, absent;
        std::function<void(int)> check;
    } cases[] = {
        {"a national team", [&] { return france; }, NO_ARCHIVE, {"Confédération", "Statut", "Note"},
         {"Président", "Division", "Ville"},
         [](int t) {
             EXPECT_EQ(value(t, "Confédération"), "UEFA (Europe)");
             EXPECT_EQ(value(t, "Statut"), "Sélection nationale");
         }},
        {"a youth national team at 211 or more", [&] { return youth; }, NO_ARCHIVE, {"Confédération"}, {},
         [](int t) { EXPECT_EQ(value(t, "Confédération"), "CONMEBOL (Amérique du Sud)"); }},
        {"a club without a career",
         [&] {
             g_careerActive = false;
             return club;
         },
         NO_CAREER, {"Président", "Division", "Statut"}, {"Confédération"}, nullptr},
        {"a club in a national-team career",
         [&] {
             g_career.mode = MODE_NATIONAL;
             return club;
         },
         NO_ARCHIVE, {}, {}, nullptr},
        {"a club in a custom-competition career",
         [&] {
             g_career.mode = MODE_CUSTOM;
             return club;
         },
         NO_ARCHIVE, {}, {}, nullptr},
        {"a town named as its department",
         [&] {
             g_world.teams[club].department = paris;
             g_world.teams[club].town = "Paris";
             return club;
         },
         ALL, {"Département"}, {"Ville"},
         [](int t) { EXPECT_EQ(value(t, "Département"), "Paris (75)"); }},
        {"another town",
         [&] {
             g_world.teams[club].department = paris;
             g_world.teams[club].town = "Brest";
             return club;
         },
         ALL, {"Ville"}, {}, nullptr},
        {"a reserve", [&] { return reserve; }, ALL, {"Division"}, {"Président", "Présidente"}, nullptr},
        {"a woman president",
         [&] {
             g_world.teams[club].presFemale = true;
             g_world.teams[club].presName = "Anne Test";
             g_world.teams[club].presAge = 51;
             g_world.teams[club].presPlace = "Quimper";
             return club;
         },
         ALL, {"Présidente"}, {"Président"},
         [](int t) { EXPECT_EQ(value(t, "Présidente"), "Anne Test (51 ans, né à Quimper)"); }},
        {"a stadium never set up",
         [&] {
             g_world.teams[club].stadium = "Stade Test";
             return club;
         },
         ALL, {}, {}, [](int t) { EXPECT_EQ(value(t, "Stade"), "Stade Test"); }},
        {"a stadium set up with a naming",
         [&] {
             Team& t = g_world.teams[club];
             t.stadium = "Stade Test";
             t.stadiumInfo.initialised = 1;
             for (int s = 0; s < NUM_STANDS; ++s) {
                 // The VIP seats add to the stand's capacity: with four stands, 4 x (1000 + 50)
                 // gives the 4200 places expected in the row.
                 t.stadiumInfo.stands[s].capacity = 1000;
                 t.stadiumInfo.stands[s].vipSeats = 50;
             }
             t.stadiumInfo.namingIncome = 1;
             std::snprintf(t.stadiumInfo.namingName, sizeof t.stadiumInfo.namingName, "Arena Test");
             return club;
         },
         ALL, {}, {}, [](int t) { EXPECT_EQ(value(t, "Stade"), "Stade Test  (4\u00A0200 places)  - Arena Test"); }},
        {"a club made in the editor",
         [&] {
             g_world.teams[club].customClub = true;
             g_world.teams[club].editedClub = true;
             g_world.teams[club].founded = 2026;
             return club;
         },
         ALL, {"Origine", "Fondé en"}, {},
         [](int t) {
             EXPECT_EQ(value(t, "Origine"), "Club créé avec l'éditeur");
             EXPECT_EQ(value(t, "Fondé en"), "2026");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only clubs[0] is copied, so a setUp that changes another team would leak into later
        // cases. The copy must come before setUp runs.
        const Team saved = g_world.teams[club];
        const bool active = g_careerActive;
        const int mode = g_career.mode;
        const int team = c.setUp();
        openFiche(team, SCR_HUB);
        EXPECT_EQ(fichePages(team), c.pages);
        const std::vector<std::string> rows = labels(team);
        for (const std::string& l : c.present) EXPECT_TRUE(has(rows, l)) << l;
        for (const std::string& l : c.absent) EXPECT_FALSE(has(rows, l)) << l;
        // Whatever the kind of side, the rating row closes the list.
        EXPECT_EQ(rows.back(), "Note");
        // A case without a check passes nullptr, which leaves the function empty; calling it would
        // throw.
        if (c.check) c.check(team);
        g_world.teams[club] = saved;
        g_careerActive = active;
        // Without this, MODE_NATIONAL would stay set and the later cases expecting ALL would lose
        // their archive page.
        g_career.mode = mode;
    }
    // A reserve lists its first team first; a U19 side by its category.
    openFiche(reserve, SCR_HUB);
    ASSERT_FALSE(g_ficheRelated.empty());
    EXPECT_EQ(g_ficheRelated[0], (std::pair<int, std::string>{club, "Équipe première"}));
    EXPECT_TRUE(has({g_ficheRelated.back().second}, "Équipe U19"));
    EXPECT_EQ(g_ficheRelated.back().first, u19);
}

TEST_F(ClubCard, TabsKeysAndALeftOverPage) {
    makeCareer();
    const int club = clubs[0];
    openFiche(club, SCR_HUB);
    frame();
    tap(KEY_LEFT);
    EXPECT_EQ(g_fichePage, FICHE_CALENDAR) << "left on the first tab wraps to the last";
    tap(KEY_RIGHT);
    EXPECT_EQ(g_fichePage, FICHE_SQUAD);
    tap(KEY_RIGHT);
    tap(KEY_RIGHT);
    EXPECT_EQ(g_fichePage, FICHE_RELATED);
    EXPECT_EQ(g_ficheLW.sel, 0);

    // A click on the fourth tab, at the row under the information rows.
    const int tabY = ficheTabY((int)ficheInfoRows(club).size());
    // Tabs start at x = 12 and are 110 wide, so the fourth begins at 12 + 330 = 342 and the click
    // lands at 392, well inside it. The height is computed because the tab row moves with the
    // number of information rows.
    clickAt(12 + 110 * 3 + 50, (float)tabY + 6);
    EXPECT_EQ(g_fichePage, FICHE_ARCHIVE);

    // No career: pages 3 and 4 fall back to the squad; three tabs wrap.
    for (int page : {FICHE_ARCHIVE, FICHE_CALENDAR}) {
        g_careerActive = false;
        g_fichePage = page;
        // The left-over page is corrected while drawing, so a frame has to run before the page is
        // read or a key is sent.
        frame();
        EXPECT_EQ(g_fichePage, FICHE_SQUAD) << page;
        tap(KEY_LEFT);
        EXPECT_EQ(g_fichePage, FICHE_RELATED);
    }
    EXPECT_EQ(g_screen, SCR_FICHE);
}

TEST_F(ClubCard, NineRowsPutTheTabsAt152WithFourteenListRows) {
    makeCareer();
    const int club = clubs[0];
    for (int k = 0; k < 20; ++k) addSide(CAT_SENIOR, 2);
    // Which rows appear depends on the fields filled in. The town, founding year and edited mark
    // are set and the place indexes cleared to reach nine rows, which is asserted before the tab
    // position is tested.
    Team& t = g_world.teams[club];
    t.town = "Brest";
    t.founded = 1950;
    t.editedClub = true;
    t.nation = t.region = t.department = t.district = -1;
    openFiche(club, SCR_HUB);
    ASSERT_EQ(ficheInfoRows(club).size(), 9u) << ::testing::PrintToString(labels(club));
    EXPECT_EQ(ficheTabY(9), 152);
    EXPECT_EQ(ficheTabY(3), 130) << "never above 130";

    // The related list shows 14 rows: the 15th scrolls it by one.
    g_fichePage = FICHE_RELATED;
    frame();
    // Thirteen steps go from row 0 to row 13, the last of the fourteen visible, so the top stays
    // at 0. One more selects row 14 and the top becomes 1.
    for (int k = 0; k < 13; ++k) tap(KEY_DOWN);
    EXPECT_EQ(g_ficheLW.sel, 13);
    EXPECT_EQ(g_ficheLW.top, 0);
    tap(KEY_DOWN);
    EXPECT_EQ(g_ficheLW.top, 1);
}

TEST_F(ClubCard, WhereTheRowsAndKeysLead) {
    makeCareer();
    const int club = clubs[0];
    const int reserve = addSide(CAT_SENIOR);
    g_world.teams[reserve].squad = g_world.teams[clubs[1]].squad;
    const int france = world.addTeam("FRA", 0);

    // A squad row opens the player card, which comes back to the card.
    openFiche(club, SCR_HUB);
    frame();
    // Moves off row 0, so that the index 1 checked below proves the selected row was passed on and
    // not a default.
    tap(KEY_DOWN);
    tap(KEY_ENTER);
    EXPECT_EQ(g_screen, SCR_PLAYER);
    EXPECT_EQ(g_plTeam, club);
    EXPECT_EQ(g_plIdx, 1);
    EXPECT_EQ(g_plBack, SCR_FICHE);

    // A related side's card keeps the first card's return screen.
    openFiche(club, SCR_CLUB_MENU);
    g_fichePage = FICHE_RELATED;
    frame();
    tap(KEY_ENTER);
    EXPECT_EQ(g_screen, SCR_FICHE);
    EXPECT_EQ(g_ficheTeam, reserve);
    // The new card starts on the squad although the first was left on the related sides.
    EXPECT_EQ(g_fichePage, FICHE_SQUAD);
    tap(KEY_ESCAPE);
    EXPECT_EQ(g_screen, SCR_CLUB_MENU);

    // Tab opens the club editor on a club, not on a national team.
    openFiche(club, SCR_HUB);
    frame();
    tap(KEY_TAB);
    EXPECT_EQ(g_screen, SCR_CLUB_EDIT);
    EXPECT_EQ(g_editTeam, club);
    EXPECT_EQ(g_editBack, SCR_FICHE);
    openFiche(france, SCR_HUB);
    frame();
    tap(KEY_TAB);
    EXPECT_EQ(g_screen, SCR_FICHE);
    tap(KEY_ESCAPE);
    EXPECT_EQ(g_screen, SCR_HUB);

    // A card whose team is gone returns at once.
    openFiche(club, SCR_COEFF);
    // The size is one past the last valid index. No key is sent afterwards, so the card itself has
    // to notice the bad team and go back to the screen given to openFiche.
    g_ficheTeam = (int)g_world.teams.size();
    frame();
    frame();
    EXPECT_EQ(g_screen, SCR_COEFF);
}

}  // namespace
