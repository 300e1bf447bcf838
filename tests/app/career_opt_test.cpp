// The career options before a club career (screen 29) on the real world: the
// rows a French club, a foreign club and a women's team show and which of
// them change, the European format and the away goals, the manager row, the
// start through the frame with its manager required, modes and budgets, the
// season preview and the automatic save. Pictures:
// build/test-output/career_opt_{brest,foreign}.png.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/autosave.h"
#include "app/club_screens/squad.h"
#include "app/club_screens/club_menu.h"
#include "app/career_screens/hub_view.h"
#include "app/clean_slate.h"
#include "app/matchday/managers.h"
#include "app/matchday/menu_links.h"
#include "app/media/article.h"
#include "app/mode_screens/career_opt.h"
#include "app/mode_screens/managers_screen.h"
#include "app/screens.h"
#include "app/test_blocks.h"
#include "career/modes/women.h"
#include "tests/app/real_world_fixture.h"
#include "world/world.h"

namespace {

class CareerOptTest : public RealWorldShellTest {
protected:
    int brest = -1;

    void SetUp() override {
        RealWorldShellTest::SetUp();
        g_world.build();
        brest = requireTeam("Stade Brestois 29");
        reset();
    }
    void TearDown() override {
        reset();
        RealWorldShellTest::TearDown();
    }
    void reset() {
        g_managers.clear();
        g_managerSel = -1;
        g_managersLoaded = true;   // no file: none
        g_mgEdit = -1;
        g_mgTyping = false;
        g_mgReturn = -1;
        g_mgResume = nullptr;
        g_textMode = false;
        g_optMode = 2;
        g_optNoSack = false;
        g_optBudget = 1;
        g_optRules = Career::Opts();
        g_newTeam = brest;
        g_newBack = 1;
        g_coptLW = ListW{};
        g_careerActive = false;
    }
    void addManager(const std::string& name) {
        ManagerDef m;
        m.name = name;
        g_managers.push_back(m);
    }
    // Opens the screen on row `row` (one frame drawn).
    void openOn(int row) {
        g_coptLW = ListW{row, 0, -1.0f};
        g_screen = SCR_CAREER_OPT;
        frame();
    }
    // The first club of the world outside France, not a women's team.
    static int foreignClub() {
        for (int t = g_world.firstClub; t < (int)g_world.teams.size(); ++t) {
            const Team& team = g_world.teams[t];
            if (team.kind == 1 && team.nation >= 0 && !coptFrench(t) && !isWomenTeam(t) && team.parent < 0) return t;
        }
        return -1;
    }
    static int womensTeam() {
        for (int t = g_world.firstClub; t < (int)g_world.teams.size(); ++t)
            if (isWomenTeam(t)) return t;
        return -1;
    }
};

TEST_F(CareerOptTest, RowsOfAFrenchClubAndOfOthers) {
    openOn(4);
    save("career_opt_brest");
    EXPECT_EQ(coptRowText(4), "Coupe de la Ligue : Activée");
    EXPECT_EQ(coptRowText(6), "Prolongation coupe nationale : Oui");
    tap(KEY_RIGHT);
    EXPECT_EQ(coptRowText(4), "Coupe de la Ligue : Désactivée") << "a French club changes it";

    const int others[2] = {foreignClub(), womensTeam()};
    for (int club : others) {
        ASSERT_GE(club, 0);
        SCOPED_TRACE(g_world.teams[club].name);
        g_newTeam = club;
        g_optRules = Career::Opts();
        g_optRules[OPT_CUP_EXTRA_TIME] = 0;
        for (int row : {4, 6}) {
            openOn(row);
            tap(KEY_RIGHT);
            tap(KEY_LEFT);
            tap(KEY_ENTER);
            ASSERT_EQ(g_screen, SCR_CAREER_OPT);
        }
        EXPECT_EQ(coptRowText(4), "Coupe de la Ligue : Selon le pays");
        EXPECT_EQ(coptRowText(6), "Prolongation coupe nationale : Règlement du pays");
        EXPECT_EQ(g_optRules[OPT_LEAGUE_CUP], 1) << "left, right and OK ignored";
        EXPECT_EQ(g_optRules[OPT_CUP_EXTRA_TIME], 0);
        if (club == others[0]) save("career_opt_foreign");
    }

    addManager("Alex Martin");
    ASSERT_TRUE(requireManager(SCR_CAREER_OPT, nullptr));
    g_newTeam = others[0];
    coptStart();
    ASSERT_TRUE(g_careerActive);
    EXPECT_EQ(g_career.opts[OPT_LEAGUE_CUP], 1) << "the stored values reach the career";
    EXPECT_EQ(g_career.opts[OPT_CUP_EXTRA_TIME], 0);
}

TEST_F(CareerOptTest, EuropeanFormatAwayGoalsAndTheManagerRow) {
    openOn(7);
    tap(KEY_RIGHT);
    EXPECT_EQ(coptRowText(7), "Coupes d'Europe : Formule actuelle");
    EXPECT_EQ(coptRowText(5), "Buts à l'extérieur UEFA : Non");
    tap(KEY_ENTER);
    EXPECT_EQ(coptRowText(7), "Coupes d'Europe : Formule 2003");
    EXPECT_EQ(coptRowText(5), "Buts à l'extérieur UEFA : Non") << "back to 2003 leaves the away goals";

    EXPECT_EQ(coptRowText(3), "Manager : anonyme (créez-le dans Éditeurs > managers)");
    addManager("Alex Martin");
    addManager("Sam Roux");
    openOn(3);
    const int right[4] = {0, 1, -1, 0};
    for (int want : right) {
        tap(KEY_RIGHT);
        EXPECT_EQ(g_managerSel, want);
    }
    EXPECT_EQ(coptRowText(3), "Manager : Alex Martin");
    const int left[4] = {-1, 1, 0, -1};
    for (int want : left) {
        tap(KEY_LEFT);
        EXPECT_EQ(g_managerSel, want);
    }
    EXPECT_EQ(coptRowText(3), "Manager : anonyme");
}

// The name typed over the default and validated; then "Terminé" starts the
// career with that manager at once, while Back returns to the options, on the
// start row, whose OK starts it.
TEST_F(CareerOptTest, WithoutAManagerTheStartOpensTheManagersScreenThenStartsWithIt) {
    for (bool done : {false, true}) {
        SCOPED_TRACE(done ? "Terminé" : "Back");
        reset();
        openOn(COPT_START_ROW);
        tap(KEY_ENTER);
        EXPECT_FALSE(g_careerActive) << "no career without a manager";
        ASSERT_EQ(g_screen, SCR_MANAGERS);
        ASSERT_EQ(g_managers.size(), 1u);
        EXPECT_EQ(g_managers[0].name, "Nouveau manager");
        EXPECT_TRUE(g_mgTyping);
        EXPECT_EQ(g_toast, "Un entraîneur est obligatoire : créez votre manager");
        EXPECT_EQ(g_mgReturn, SCR_CAREER_OPT);

        for (size_t i = 0; i < std::string("Nouveau manager").size(); ++i) tap(KEY_BACKSPACE);
        for (char ch : std::string("Camille Vernier")) {
            headlessTypeChar(ch);
            frame();
        }
        tap(KEY_ENTER);
        if (done) {
            for (int i = 0; i < 12; ++i) tap(KEY_DOWN);
            ASSERT_EQ(managerRowText(g_mgLW.sel), "Terminé");
            tap(KEY_ENTER);
        } else {
            tap(KEY_ESCAPE);
            ASSERT_EQ(g_screen, SCR_CAREER_OPT);
            EXPECT_FALSE(g_careerActive);
            EXPECT_EQ(g_coptLW.sel, COPT_START_ROW);
            EXPECT_EQ(coptRowText(3), "Manager : Camille Vernier");
            tap(KEY_ENTER);
        }
        ASSERT_TRUE(g_careerActive);
        EXPECT_NE(g_screen, SCR_MANAGERS);
        EXPECT_EQ(g_career.managerName, "Camille Vernier");
    }
}

TEST_F(CareerOptTest, TheStartAppliesModeSackingAndBudget) {
    addManager("Alex Martin");
    addManager("Sam Roux");
    struct Case {
        int mode;
        bool noSack;
        int budget;
        uint8_t managerMode, noSacking, fullManager;
    };
    const Case cases[] = {
        {0, false, 1, 0, 1, 0},   // "JEU": no management and no sacking whatever row 1 says
        {1, false, 0, 1, 0, 1},   // "MANAGER": the matches watched
        {2, true, 2, 1, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        g_rng = Rng(0xB0D6E7);
        g_managerSel = -1;
        g_optMode = c.mode;
        g_optNoSack = c.noSack;
        g_optBudget = c.budget;
        g_optRules = Career::Opts();
        g_optRules[OPT_LEAGUE_PHASE] = 1;
        openOn(COPT_START_ROW);
        tap(KEY_ENTER);
        ASSERT_TRUE(g_careerActive);
        EXPECT_EQ(g_toast, "Manager : Alex Martin (modifiable dans les options de carrière)");
        EXPECT_EQ(g_career.managerName, "Alex Martin") << "none chosen: the first";
        EXPECT_EQ(g_career.mode, MODE_CLUB);
        EXPECT_EQ(g_career.userTeam, brest);
        EXPECT_EQ(g_career.opts[OPT_LEAGUE_PHASE], 1);
        EXPECT_EQ(g_career.manager.managerMode, c.managerMode);
        EXPECT_EQ(g_career.manager.noSacking, c.noSacking);
        EXPECT_EQ(g_career.manager.fullManagerMode, c.fullManager);
        EXPECT_EQ(g_hubNotice, "Bienvenue ! Saison 2026-27 : " + g_career.teamLevelName(brest));
        ASSERT_EQ(g_screen, SCR_ARTICLE) << "the season preview opens over the hub";
        EXPECT_TRUE(g_articleNoMatch);
        tap(KEY_ENTER);
        EXPECT_EQ(g_screen, SCR_HUB);
        EXPECT_TRUE(std::ifstream("saves/auto.sav").good()) << "the automatic save is written";
    }
    // The same club and seed with each budget: the cash halved (truncated) or doubled.
    auto cashWith = [&](int budget) {
        g_rng = Rng(0xB0D6E7);
        g_optMode = 2;
        g_optBudget = budget;
        g_managerSel = 0;
        openOn(COPT_START_ROW);
        tap(KEY_ENTER);
        return g_career.manager.cash - g_career.manager.gateIncome;   // less the season tickets sold
    };
    const int64_t normal = cashWith(1);
    EXPECT_EQ(cashWith(0), normal / 2);
    EXPECT_EQ(cashWith(2), normal * 2);
}

// The cursors a player moves in one career (the hub's category and entry, the
// squad's row and team, the club menu's tile) are at their tops in the next
// career he starts, and in a career he loads.
TEST_F(CareerOptTest, TheNextCareerFindsEveryListAtItsTop) {
    addManager("Alex Martin");
    g_managerSel = 0;
    auto moveCursors = [&] {
        g_hubCategory = 2;   // as the hub's keys leave them, its first frame having moved the calendar
        g_hubMenu = ListW{1, 0, 1.0f};
        runHubAction(HUB_SQUAD);
        ASSERT_EQ(g_screen, SCR_SQUAD);
        for (int i = 0; i < 3; ++i) tap(KEY_DOWN);
        g_screen = SCR_CLUB_MENU;
        frame();
        tap(KEY_RIGHT);
        tap(KEY_DOWN);
        ASSERT_NE(g_hubCategory, 0);
        ASSERT_NE(g_hubMenu.sel, 0);
        ASSERT_NE(g_squadLW.sel, 0);
        ASSERT_NE(g_cmSel, 0);
    };
    auto expectTops = [] {
        EXPECT_EQ(g_hubCategory, 0);
        EXPECT_EQ(g_hubMenu.sel, 0);
        EXPECT_EQ(g_squadLW.sel, 0);
        EXPECT_EQ(g_squadLW.top, 0);
        EXPECT_EQ(g_squadTeamIdx, 0);
        EXPECT_EQ(g_cmSel, 0);
    };

    g_newTeam = brest;
    coptStart();
    ASSERT_TRUE(g_careerActive);
    moveCursors();
    g_newTeam = foreignClub();
    coptStart();
    ASSERT_TRUE(g_careerActive);
    ASSERT_EQ(g_career.userTeam, g_newTeam);
    {
        SCOPED_TRACE("a career started");
        expectTops();
    }

    moveCursors();
    ASSERT_TRUE(loadOnCleanSlate([] { return true; }));
    SCOPED_TRACE("a save loaded");
    expectTops();
}

TEST_F(CareerOptTest, BackAndTheOtherClubRowReturnWhereTheScreenWasOpenedFrom) {
    for (int back : {1, 32, 0}) {
        g_newBack = back;
        openOn(COPT_BACK_ROW);
        tap(KEY_ENTER);
        EXPECT_EQ(g_screen, back);
        openOn(2);
        tap(KEY_ESCAPE);
        EXPECT_EQ(g_screen, back);
    }
    EXPECT_FALSE(g_careerActive);
}

}  // namespace
