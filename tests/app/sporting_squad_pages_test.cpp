// The hub's squad pages on the hand-made director career: the squad plan's
// player, status and successor, the links to the director screen and the
// club's market, offers and reserves, the sale prices and "Mettre en vente",
// and the young players with their paths.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/career_screens/sporting_hub.h"
#include "app/career_screens/sporting_squad_pages.h"
#include "app/club_screens/club_menu.h"
#include "app/mode_screens/director_screen.h"
#include "club/extensions/director.h"
#include "club/extensions/sporting.h"
#include "tests/app/drawn_texts.h"
#include "tests/app/english_check.h"
#include "tests/app/sporting_hub_fixture.h"
#include "world/positions.h"

namespace {

class SportingSquadPages : public SportingHubTest {
protected:
    void SetUp() override {
        SportingHubTest::SetUp();
        // The page alone where the hub draws it, so a click reaches only it.
        g_screens[SCR_SPORTING] = ScreenEntry{"screenSporting",
                                              [] {
                                                  ClearBackground(Color{12, 16, 28, 255});
                                                  sdFrameBegin();
                                                  sdPageRun(g_sdPage);
                                              },
                                              nullptr, true, true};
    }
    void TearDown() override {
        g_dsPage = 0;
        g_mkTab = 0;
        SportingHubTest::TearDown();
    }
    void show(int page, int sel = 0) {
        g_screen = SCR_SPORTING;
        g_sdPage = page;
        g_sdRows = ListW{};
        g_sdRows.sel = sel;
        g_sdText = ListW{};
    }
    // A click whose frame is the last one run.
    void click(float x, float y) { clickAt(x, y); }
    std::vector<Player>& squad() { return g_world.teams[clubs[0]].squad; }
    const DirectorPlayerPolicy* policyOf(int id) {
        for (const DirectorPlayerPolicy& p : g_career.director.policies)
            if (p.playerId == id) return &p;
        return nullptr;
    }

    int reserve = -1, youth = -1, stranger = -1;

    // The user club's players 2 (20) and 5 (18) are young; its reserve side
    // holds a 19- and a 22-year-old around a 30-year-old, its youth side one
    // of 17; another club's reserve one of 19.
    void makeYouth() {
        makeSportingCareer(true, 14);
        squad()[2].age = 20;
        squad()[5].age = 18;
        const auto side = [this](int parent, std::vector<int> ages) {
            const int t = world.addTeam("FRA");
            g_world.teams[t].parent = parent;
            for (int i = 0; i < (int)ages.size(); ++i) {
                Player p = ratedPlayer(squadPlaceId(t, i), 2, 45);
                p.name = "Espoir " + std::to_string(t) + "-" + std::to_string(i);
                p.age = (uint8_t)ages[i];
                g_world.teams[t].squad.push_back(p);
            }
            return t;
        };
        reserve = side(clubs[0], {19, 30, 22});
        stranger = side(clubs[1], {19});
        youth = side(clubs[0], {17});
    }
    void recordFrame() {
        drawn_texts::start(scratch.file("zz"), scratch.file("zz.ini"));
        frame();
        drawn_texts::stop(scratch.file("none"), scratch.file("none.ini"));
    }
};

// Buttons of the squad page.
constexpr float NAME_X = 288, STATUS_X = 515, ROW_Y = 301, SUCCESSOR_X = 403, SUCCESSOR_Y = 326;

// The page works on one player: a selection past the squad is the last one,
// the name button goes to the next and wraps; the plan is made for him with
// his natural position and "Rotation".
TEST_F(SportingSquadPages, PlanTakesOnePlayerClampedAndWrapping) {
    struct Case {
        int sel, shown, afterClick;
    } cases[] = {{50, 10, 0}, {-3, 0, 1}, {4, 4, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sel);
        makeSportingCareer(true, 7);
        show(7, c.sel);
        frame();
        ASSERT_EQ(g_career.sporting.playerPlans.size(), 1u);
        const SportingPlayerPlan plan = g_career.sporting.playerPlans[0];
        EXPECT_EQ(plan.playerId, squad()[c.shown].id);
        EXPECT_EQ(plan.plannedPosition, naturalPosition(squad()[c.shown]));
        EXPECT_EQ(plan.status, 2);
        EXPECT_EQ(plan.successorId, 0);
        click(NAME_X, ROW_Y);
        EXPECT_EQ(g_sdRows.sel, c.afterClick);
        frame();
        EXPECT_NE(sdFindPlan(squad()[c.afterClick].id), nullptr) << "the next player's plan";
    }
}

// Each press of the status button moves the plan one status on and hands
// the automation its status and protection.
TEST_F(SportingSquadPages, StatusCyclesIntoTheAutomationsPolicy) {
    struct Case {
        int from, to, directorStatus;
        bool protect;
    } cases[] = {
        {6, 7, 4, false},  // "Intouchable" -> "Fin de cycle": for sale, unprotected
        {7, 0, 1, false},  // wraps to "Titulaire": important
        {5, 6, 0, true},   // "Intouchable" is protected
        {2, 3, 3, false},  // "Espoir": available
        {0, 1, 1, false},
        {3, 4, 4, false},
        {4, 5, 5, false},
        {1, 2, 2, false},
    };
    makeSportingCareer(true, 7);
    show(7, 2);
    frame();
    const int id = squad()[2].id;
    g_career.directorPolicy(id, 0, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        sdFindPlan(id)->status = c.from;
        click(STATUS_X, ROW_Y);
        EXPECT_EQ(sdFindPlan(id)->status, c.to);
        const DirectorPlayerPolicy* policy = policyOf(id);
        ASSERT_NE(policy, nullptr);
        EXPECT_EQ(policy->status, c.directorStatus);
        EXPECT_EQ(policy->protect != 0, c.protect);
    }
    EXPECT_EQ(g_career.sporting.playerPlans.size(), 1u);
}

// The successor: the first target at once when there are targets; without
// any, a search at the player's position, whose first target is taken, and
// none when it finds nobody.
TEST_F(SportingSquadPages, SuccessorIsTheFirstTarget) {
    struct Case {
        const char* what;
        std::vector<int> targets;  // already listed
        bool othersEmpty;          // the other clubs have no players to find
        bool searched;
    } cases[] = {
        {"listed targets", {9001, 9002}, false, false},
        {"a search finding nobody", {}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        makeSportingCareer(true, 7);
        if (c.othersEmpty)
            for (size_t i = 1; i < clubs.size(); ++i) g_world.teams[clubs[i]].squad.clear();
        show(7, 1);
        frame();
        DirectorState& d = g_career.director;
        d.targets.clear();
        for (int id : c.targets) {
            DirectorTarget t;
            t.playerId = id;
            t.position = 14;
            d.targets.push_back(t);
        }
        d.request.position = -1;
        click(SUCCESSOR_X, SUCCESSOR_Y);
        const SportingPlayerPlan* plan = sdFindPlan(squad()[1].id);
        ASSERT_NE(plan, nullptr);
        EXPECT_EQ(d.request.position, c.searched ? naturalPosition(squad()[1]) : -1);
        if (c.othersEmpty) {
            EXPECT_TRUE(d.targets.empty());
            EXPECT_EQ(plan->successorId, 0);
        } else {
            ASSERT_FALSE(d.targets.empty());
            EXPECT_EQ(plan->successorId, d.targets.front().playerId);
        }
        if (!c.targets.empty()) { EXPECT_EQ(plan->successorId, c.targets.front()); }
        recordFrame();
        EXPECT_EQ(drawn_texts::drawn("Successeur"), plan->successorId != 0);
        EXPECT_EQ(drawn_texts::drawn("Identifier un successeur (cibles)"), plan->successorId == 0);
    }
}

// Every button that leaves a page, with the screen and the director's page
// it opens; a picture of each page before its first button.
TEST_F(SportingSquadPages, LinksOpenTheirScreens) {
    struct Case {
        int page;
        float x, y;
        int screen, dsPage;  // dsPage -1: not the director screen
    } cases[] = {
        {7, 403, 272, SCR_DIRECTOR, DS_STATUSES},  {8, 403, 231, SCR_DIRECTOR, DS_TARGETS},
        {8, 403, 265, SCR_MARKET, -1},             {8, 403, 299, SCR_DIRECTOR, DS_LIMITS},
        {9, 515, 311, SCR_OFFERS, -1},             {10, 403, 233, SCR_DIRECTOR, DS_CONTRACTS},
        {10, 403, 278, SCR_DIRECTOR, DS_STATUSES}, {11, 403, 233, SCR_DIRECTOR, DS_LOANS},
        {11, 403, 278, SCR_DIRECTOR, DS_STATUSES}, {14, 403, 324, SCR_RESERVES, -1},
    };
    int lastPage = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << " y " << c.y);
        makeSportingCareer(true, c.page);
        show(c.page);
        g_mkTab = 3;
        g_dsPage = 0;
        frame();
        if (c.page != lastPage) save(("sporting_squad_page_" + std::to_string(c.page)).c_str());
        lastPage = c.page;
        click(c.x, c.y);
        EXPECT_EQ(g_screen, c.screen);
        if (c.dsPage >= 0) { EXPECT_EQ(g_dsPage, c.dsPage); }
        if (c.screen == SCR_MARKET) { EXPECT_EQ(g_mkTab, 0); }
    }
}

// A player whose ratings and age give the market value `value`.
Player playerWorth(int id, int value) {
    for (int r = 20; r < 99; ++r)
        for (int age = 17; age < 36; ++age)
            for (int potential = r; potential <= 99; ++potential) {
                Player p = ratedPlayer(id, 2, r);
                p.age = (uint8_t)age;
                p.potential = (uint8_t)potential;
                if (p.value() == value) {
                    p.name = "Vendable";
                    return p;
                }
            }
    ADD_FAILURE() << "no player worth " << value;
    return ratedPlayer(id, 2, 50);
}

// Buttons of the price rows.
constexpr float MINUS_X = 581, PLUS_X = 612, MIN_Y = 247, ASK_Y = 275;

// The prices start at 80 % and 100 % of the value and move by a tenth of it
// (at least 1); the wished price never goes below the minimum, the minimum
// never below 0.
TEST_F(SportingSquadPages, SalePricesMoveByATenthWithinTheirBounds) {
    struct Press {
        float x, y;
        int min, ask;  // after the press
    };
    struct Case {
        int value, min, ask;  // the value, the prices made with the plan
        std::vector<Press> presses;
    } cases[] = {
        {15, 12, 15,
         {{PLUS_X, ASK_Y, 12, 16}, {MINUS_X, ASK_Y, 12, 15}, {MINUS_X, ASK_Y, 12, 14}, {MINUS_X, ASK_Y, 12, 13},
          {MINUS_X, ASK_Y, 12, 12}, {MINUS_X, ASK_Y, 12, 12}, {PLUS_X, MIN_Y, 13, 13}, {PLUS_X, MIN_Y, 14, 14}}},
        {12024, 9619, 12024,
         {{PLUS_X, MIN_Y, 10821, 12024}, {PLUS_X, MIN_Y, 12023, 12024}, {PLUS_X, MIN_Y, 13225, 13225},
          {MINUS_X, MIN_Y, 12023, 13225}, {MINUS_X, ASK_Y, 12023, 12023}, {MINUS_X, ASK_Y, 12023, 12023}}},
        {13, 10, 13,
         {{MINUS_X, MIN_Y, 9, 13}, {MINUS_X, MIN_Y, 8, 13}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        makeSportingCareer(true, 9);
        squad()[3] = playerWorth(squad()[3].id, c.value);
        show(9, 3);
        frame();
        const int id = squad()[3].id;
        const SportingPlayerPlan* plan = sdFindPlan(id);
        ASSERT_NE(plan, nullptr);
        EXPECT_EQ(plan->plannedPosition, -1);
        EXPECT_EQ(plan->status, 2);
        EXPECT_EQ(plan->minPrice, c.min);
        EXPECT_EQ(plan->askingPrice, c.ask);
        for (const Press& p : c.presses) {
            click(p.x, p.y);
            plan = sdFindPlan(id);
            EXPECT_EQ(plan->minPrice, p.min) << p.x << "," << p.y;
            EXPECT_EQ(plan->askingPrice, p.ask) << p.x << "," << p.y;
        }
    }
    // The minimum stops at 0.
    SportingPlayerPlan* plan = sdFindPlan(squad()[3].id);
    plan->minPrice = 2;
    for (int i = 0; i < 3; ++i) click(MINUS_X, MIN_Y);
    EXPECT_EQ(sdFindPlan(squad()[3].id)->minPrice, 0);
}

TEST(SportingSquadPrices, StepIsATenthOfTheValueAtLeastOne) {
    const int cases[][2] = {{15, 1}, {12000, 1200}, {0, 1}, {19, 1}, {20, 2}, {250000, 25000}};
    for (const auto& c : cases) EXPECT_EQ(sdPriceStep(c[0]), c[1]) << c[0];
}

// "Mettre en vente" puts the player on the automation's sale list, unprotected,
// and leaves the plan's own status and prices.
TEST_F(SportingSquadPages, PuttingOnSaleLeavesThePlan) {
    for (int status : {6, 2, 7}) {
        SCOPED_TRACE(status);
        makeSportingCareer(true, 9);
        const int id = squad()[5].id;
        SportingPlayerPlan plan;
        plan.playerId = id;
        plan.status = status;
        plan.minPrice = 40;
        plan.askingPrice = 70;
        g_career.sporting.playerPlans = {plan};
        g_career.directorPolicy(id, 0, true);
        show(9, 5);
        click(288, 311);
        EXPECT_EQ(g_toast, "Joueur proposé à la vente.");
        const DirectorPlayerPolicy* policy = policyOf(id);
        ASSERT_NE(policy, nullptr);
        EXPECT_EQ(policy->status, 4);
        EXPECT_EQ(policy->protect, 0);
        ASSERT_EQ(g_career.sporting.playerPlans.size(), 1u);
        EXPECT_EQ(g_career.sporting.playerPlans[0].status, status);
        EXPECT_EQ(g_career.sporting.playerPlans[0].minPrice, 40);
        EXPECT_EQ(g_career.sporting.playerPlans[0].askingPrice, 70);
    }
}

// An empty squad: no player button, no price rows, no plan; the ways out
// stay.
TEST_F(SportingSquadPages, AnEmptySquadHasNoPlayerRows) {
    struct Case {
        int page;
        std::vector<const char*> absent, present;
    } cases[] = {
        {7, {"Identifier un successeur (cibles)", "Rotation >"},
         {"Statuts, protection et liste des joueurs", "Âge moyen 0.0", "valeur 0 k EUR"}},
        {9, {"Prix minimum", "Mettre en vente"}, {"Offres et ventes"}},
        {14, {"Choisir la trajectoire recommandée"}, {"Intégration"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        makeSportingCareer(true, c.page);
        squad().clear();
        show(c.page);
        recordFrame();
        EXPECT_EQ(g_screen, SCR_SPORTING);
        for (const char* text : c.absent) EXPECT_FALSE(drawn_texts::drawn(text)) << text;
        for (const char* text : c.present) EXPECT_TRUE(drawn_texts::drawn(text)) << text;
        EXPECT_TRUE(g_career.sporting.playerPlans.empty());
    }
}

using SportingYouth = SportingSquadPages;

// The reserve and youth sides' young players come first, in the order of
// the teams, then the first team's; each side in squad order, 24 and older
// left out.
TEST_F(SportingYouth, ReservesComeBeforeTheFirstTeam) {
    makeYouth();
    struct Row {
        int id, team;
    };
    const std::vector<Row> expected = {
        {squadPlaceId(reserve, 0), reserve}, {squadPlaceId(reserve, 2), reserve},
        {squadPlaceId(youth, 0), youth},     {squad()[2].id, clubs[0]},
        {squad()[5].id, clubs[0]},
    };
    const std::vector<SdYoungPlayer> young = sdYoungPlayers();
    ASSERT_EQ(young.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(young[i].id, expected[i].id) << i;
        EXPECT_EQ(young[i].team, expected[i].team) << i;
    }
}

// A row names the player wherever he is now, "Joueur indisponible" once no
// squad holds him, with his plan's path or "U19" without one.
TEST_F(SportingYouth, RowsNameThePlayerAndHisPath) {
    makeYouth();
    const int moved = squadPlaceId(reserve, 0);
    g_world.teams[stranger].squad.push_back(g_world.teams[reserve].squad[0]);
    g_world.teams[reserve].squad.erase(g_world.teams[reserve].squad.begin());
    SportingPlayerPlan plan;
    plan.playerId = squad()[2].id;
    plan.pathway = 4;
    SportingPlayerPlan odd = plan;
    odd.playerId = squad()[5].id;
    odd.pathway = 9;
    g_career.sporting.playerPlans = {plan, odd};
    struct Case {
        int id, team;
        std::string label;
    } cases[] = {
        {squad()[2].id, clubs[0], squad()[2].name + " | Titulaire"},
        {squad()[5].id, clubs[0], squad()[5].name + " | Titulaire"},  // a path past the last is the last
        {moved, reserve, g_world.teams[stranger].squad.back().name + " | U19"},
        {424242, clubs[0], "Joueur indisponible | U19"},
        {424242, -1, "Joueur indisponible | U19"},
    };
    for (const Case& c : cases) EXPECT_EQ(sdYouthLabel(c.id, c.team), c.label) << c.id;
}

// "Choisir la trajectoire recommandée" makes the plan if needed, moves the
// path on (from "Titulaire" back to "U19") and teaches 5 points of skill 8.
TEST_F(SportingYouth, PathCyclesAndTeachesYouthScouting) {
    struct Case {
        int row;
        int pathBefore;  // -1: no plan yet
        int pathAfter;
    } cases[] = {{0, -1, 1}, {3, 4, 0}, {4, 2, 3}, {1, 3, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        makeYouth();
        const int id = sdYoungPlayers()[c.row].id;
        if (c.pathBefore >= 0) {
            SportingPlayerPlan plan;
            plan.playerId = id;
            plan.status = 5;
            plan.plannedPosition = 3;
            plan.pathway = c.pathBefore;
            g_career.sporting.playerPlans = {plan};
        }
        SportingProfile& me = g_career.sporting.profile;
        me.learning[8] = 97;
        const int skill = me.skills[8];
        show(14, c.row);
        frame();
        EXPECT_EQ(sdFindPlan(id) != nullptr, c.pathBefore >= 0) << "no plan made by looking";
        click(403, 292);
        const SportingPlayerPlan* plan = sdFindPlan(id);
        ASSERT_NE(plan, nullptr);
        EXPECT_EQ(plan->pathway, c.pathAfter);
        EXPECT_EQ(plan->status, c.pathBefore >= 0 ? 5 : 2);
        EXPECT_EQ(plan->plannedPosition, c.pathBefore >= 0 ? 3 : -1);
        EXPECT_EQ(me.skills[8], skill + 1);
        EXPECT_EQ(me.learning[8], 2);
        EXPECT_EQ(g_career.sporting.playerPlans.size(), 1u);
    }
}

using SquadPagesInBothLanguages = english_check::InBothLanguages<SportingSquadPages>;

// Each page drawn with a player chosen, a successor set and plans made, in
// French and English (build/test-output/sporting_squad_p<page>_<fr|en>.png);
// the English pages draw no French.
TEST_P(SquadPagesInBothLanguages, EveryPageDrawsInTheLanguage) {
    for (int page : {7, 8, 9, 10, 11, 14}) {
        SCOPED_TRACE(page);
        makeYouth();
        SportingPlayerPlan plan;
        plan.playerId = squad()[1].id;
        plan.status = 6;
        plan.successorId = g_world.teams[clubs[2]].squad[4].id;
        plan.pathway = 3;
        g_career.sporting.playerPlans = {plan};
        g_career.sporting.transferBudget = 4500;
        show(page, 1);
        headlessMouseMove(5, 350);
        frame();
        frame();
        EXPECT_EQ(g_screen, SCR_SPORTING);
        english_check::learnNames();
        save(("sporting_squad_p" + std::to_string(page) + "_" + GetParam()).c_str());
    }
    EXPECT_EQ(english_check::frenchMisses(), "");
}

INSTANTIATE_TEST_SUITE_P(Languages, SquadPagesInBothLanguages, testing::Values("fr", "en"));

}  // namespace
