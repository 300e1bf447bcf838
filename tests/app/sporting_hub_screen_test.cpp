// The sporting-director career's hub (screen 79) by injected input on the
// hand-made careers: the way out of a finished career, the page column, the
// award and the calendar advance, the panel without a post, the dashboard,
// the supporters' entry, the way back to the main menu and the list keys
// handed between the column and the page.
// Pictures: build/test-output/sporting_hub_<name>.png.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/career_screens/sporting_hub_screen.h"
#include "app/club_screens/club_menu.h"
#include "app/matchday/launch.h"
#include "app/mode_screens/supporters_screen.h"
#include "app/placeholder_screens.h"
#include "career/save/ballon.h"
#include "club/money.h"
#include "tests/app/sporting_own_fixture.h"

namespace {

const char* const NO_POST_HINT =
    "Consultez les emplois pour postuler à un club. Votre historique et vos compétences sont conservés.";

class SportingHubScreen : public SportingScreenTest {
protected:
    void SetUp() override {
        SportingScreenTest::SetUp();
        g_screens[SCR_SUPPORTERS].run = placeholderRun<SCR_SUPPORTERS>;
        g_screens[SCR_BALLON].run = placeholderRun<SCR_BALLON>;
        g_screens[SCR_SUPPORTER_PARTY].run = placeholderRun<SCR_SUPPORTER_PARTY>;
    }
    // A best-player edition of this year not shown yet.
    void pendingAward() {
        BallonEdition e;
        e.year = g_career.year;
        e.menCount = 1;
        e.men[0].team = clubs[1];
        g_career.ballonEditions.push_back(e);
    }
    // Three offers kept for the month, so that the hub does not rebuild them.
    void threeOffers() {
        SportingCareer& sc = g_career.sporting;
        sc.jobs.clear();
        for (int i = 1; i <= 3; ++i) {
            SportingJob j;
            j.club = clubs[i];
            j.salary = 100 * i;
            j.chance = 40 + i;
            sc.jobs.push_back(j);
        }
        sc.jobsStamp = sportingMonthStamp(g_career);
    }
    static bool pendingValid() { return hubPending().first >= 0; }
};

TEST_F(SportingHubScreen, AFinishedCareerGoesToTheMainMenu) {
    makeSportingCareer();
    g_career.sporting.active = 0;
    g_screen = SCR_SPORTING;
    frame();
    EXPECT_EQ(g_screen, SCR_MAIN);
}

// A page chosen in the column becomes the page with fresh lists; the column
// shows it on its last visible row when it lies below the first screenful.
TEST_F(SportingHubScreen, TheColumnChoosesThePage) {
    struct Case {
        int page, top;
    } cases[] = {{5, 0}, {15, 3}, {12, 0}, {19, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        makeSportingCareer(true, 0);
        frame();
        g_sdRows = ListW{2, 1, 1.0f};
        g_sdText = ListW{4, 3, 2.0f};
        for (int i = 0; i < c.page; ++i) tap(KEY_DOWN);
        EXPECT_EQ(g_sdPage, 0) << "moving the column changes nothing yet";
        tap(KEY_ENTER);
        EXPECT_EQ(g_screen, SCR_SPORTING);
        EXPECT_EQ(g_sdPage, c.page);
        EXPECT_EQ(g_sdNav.sel, c.page);
        EXPECT_EQ(g_sdNav.top, c.top);
        for (const ListW* l : {&g_sdRows, &g_sdText}) {
            EXPECT_EQ(l->sel, 0);
            EXPECT_EQ(l->top, 0);
        }
    }
}

// The award opens when it is due, before any advance; back from it the
// calendar moves to the next match with no action of the player. An open
// dialog holds both until it closes.
TEST_F(SportingHubScreen, TheAwardComesFirstThenTheCalendarAdvancesAlone) {
    for (bool dialog : {false, true}) {
        SCOPED_TRACE(dialog ? "with a dialog open" : "without a dialog");
        makeSportingCareer();
        g_career.ballonEditions.clear();
        pendingAward();
        g_needAdvance = true;
        if (dialog) {
            askConfirm("Une question", nullptr, "Oui", "Non", nullptr);
            frame();
            EXPECT_EQ(g_screen, SCR_SPORTING) << "no award under the dialog";
            EXPECT_TRUE(g_needAdvance) << "no advance under the dialog";
            EXPECT_FALSE(pendingValid());
            g_confirm = Confirm{};
        }
        frame();
        ASSERT_EQ(g_screen, SCR_BALLON);
        EXPECT_TRUE(g_needAdvance);
        EXPECT_FALSE(pendingValid());
        g_career.ballonEditions[0].shown = 1;
        g_screen = SCR_SPORTING;
        frame();
        EXPECT_EQ(g_screen, SCR_SPORTING);
        EXPECT_FALSE(g_needAdvance);
        EXPECT_TRUE(pendingValid()) << "the next match is waiting";
    }
}

// Without a post every page but the director's own four shows the departure
// text and the way to the offers, which leaves the column's highlight alone.
TEST_F(SportingHubScreen, WithoutAPostOnlyTheDirectorsOwnPagesShow) {
    struct Case {
        int page;
        std::string own;  // a text of the page itself; empty: the panel
    } cases[] = {
        {0, ""},
        {5, ""},
        {19, ""},
        {1, "Gestion entraîneur : 7 (30 / 100 XP)"},
        {16, "Clubs et palmarès personnel :"},
        {17, "Salaire " + money(100) + " / an | contrat 3 saisons"},
        {18, "août 2030 | Arrivée au club"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        makeSportingCareer(false, c.page);
        threeOffers();
        SportingMeeting m;
        m.year = 2030;
        std::strcpy(m.text, "Arrivée au club");
        g_career.sporting.journal = {m};
        g_career.sporting.profile.skills[12] = 7;
        g_career.sporting.profile.learning[12] = 30;
        recordFrame();
        const bool panel = c.own.empty();
        EXPECT_EQ(g_screen, SCR_SPORTING);
        EXPECT_EQ(shown("Démission immédiate."), panel);
        EXPECT_EQ(shown(NO_POST_HINT), panel);
        EXPECT_EQ(shown("Chercher un emploi"), panel);
        EXPECT_EQ(shown("Retour : menu | Emplois : candidatures"), panel);
        EXPECT_TRUE(shown("Sans club"));
        if (!panel) {
            EXPECT_TRUE(shown(c.own)) << c.own;
        }
    }
    makeSportingCareer(false, 0);
    frame();
    save("sporting_hub_no_post");
    g_sdNav.hl = 0.0f;
    clickAt(403, 315);
    EXPECT_EQ(g_sdPage, 17);
    EXPECT_EQ(g_sdNav.sel, 0) << "the column keeps its selection";
    EXPECT_FLOAT_EQ(g_sdNav.hl, 0.0f) << "and its highlight";
    frame();
    save("sporting_hub_jobs_no_post");
}

int g_fakeParty = -1;
int fakeParty() { return g_fakeParty; }

// A celebration of the supporters not yet shown opens with the hub as its
// return, before the page; the panel without a post comes before it.
TEST_F(SportingHubScreen, TheSupportersCelebrationOpensOverThePage) {
    g_hubHooks.supportersPendingEvent = fakeParty;
    struct Case {
        bool attached;
        int page;
        bool opens;
    } cases[] = {{true, 0, true}, {true, 12, true}, {false, 0, false}, {false, 16, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.attached) + " page " + std::to_string(c.page));
        makeSportingCareer(c.attached, c.page);
        g_supParty = -1;
        g_supPartyBack = SCR_HUB;
        g_fakeParty = 3;
        frame();
        EXPECT_EQ(g_screen, c.opens ? SCR_SUPPORTER_PARTY : SCR_SPORTING);
        EXPECT_EQ(g_supParty, c.opens ? 3 : -1);
        EXPECT_EQ(g_supPartyBack, c.opens ? SCR_SPORTING : SCR_HUB);
    }
    g_fakeParty = -1;
}

// The dashboard's lines and buttons with a match waiting, after the last
// match of the season, and between two matches.
TEST_F(SportingHubScreen, TheDashboardFollowsTheSeason) {
    enum { PENDING, FINISHED, NONE };
    struct Case {
        int state;
        bool coach;
        const char* matchLine;
    } cases[] = {
        {PENDING, true, "Prochain match : Club 0 - Club 1"},
        {FINISHED, false, "Saison terminée : consulter le bilan."},
        {NONE, true, "Aucun match en attente."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.matchLine);
        makeSportingCareer();
        g_career.director.negotiations.resize(2);
        if (c.state == PENDING) {
            ASSERT_GE(pendLeagueMatch().first, 0);
            const MatchRes& r = g_career.season.competitions[0].matches[g_pending.second];
            g_world.teams[r.home].name = "Club 0";
            g_world.teams[r.away].name = "Club 1";
        }
        g_career.season.finished = c.state == FINISHED;
        if (!c.coach) g_career.sporting.coaches.clear();
        g_career.sporting.coachRequestPosition = c.state == PENDING ? POS_DC : -1;
        const std::string text = sdDashboardText();
        EXPECT_NE(text.find(c.matchLine), std::string::npos) << text;
        EXPECT_EQ(text.find("Ligue test") != std::string::npos, c.state == PENDING) << text;
        EXPECT_EQ(text.find("Coach : intérim") != std::string::npos, !c.coach) << text;
        EXPECT_EQ(text.find("Besoin du coach : défenseur central") != std::string::npos, c.state == PENDING) << text;
        EXPECT_NE(text.find("\n2 négociations | 0 contrat urgent"), std::string::npos) << text;
        EXPECT_NE(text.find("Budget global : " + money(g_career.manager.cash)), std::string::npos) << text;
        recordFrame();
        EXPECT_EQ(shown("Observer le match"), c.state == PENDING);
        EXPECT_EQ(shown("Simuler le match"), c.state == PENDING);
        EXPECT_EQ(shown("Bilan et saison suivante"), c.state == FINISHED);
        EXPECT_TRUE(shown("Classements / résultats"));
        EXPECT_TRUE(shown("Musée du club"));
        EXPECT_TRUE(shown("Directeur sportif : effectif et club | Coach IA : terrain et matchs"));
        if (c.state == PENDING) save("sporting_hub_dashboard");
        if (c.state == FINISHED) {
            clickAt(403, 295);
            EXPECT_EQ(g_screen, SCR_SEASON_END);
        }
    }
}

// The dashboard's buttons lead to their screens, the simulated match comes
// back with an advance asked.
TEST_F(SportingHubScreen, TheDashboardsButtonsLeave) {
    struct Case {
        const char* what;
        float x, y;
        int screen;
    } cases[] = {
        {"competitions", 300, 323, SCR_COMPS},
        {"museum", 515, 323, SCR_MUSEUM},
        {"save slots", 87, 307, SCR_SLOTS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        makeSportingCareer();
        frame();
        clickAt(c.x, c.y);
        EXPECT_EQ(g_screen, c.screen);
    }
    makeSportingCareer();
    ASSERT_GE(pendLeagueMatch().first, 0);
    const auto [comp, match] = g_pending;
    frame();
    clickAt(515, 295);
    EXPECT_TRUE(g_career.season.competitions[comp].matches[match].played) << "simulated";
    EXPECT_TRUE(g_needAdvance);
    // Watching starts the match at once, without the set-up screen.
    makeSportingCareer();
    ASSERT_GE(pendLeagueMatch().first, 0);
    frame();
    clickAt(288, 295);
    EXPECT_NE(g_match, nullptr) << "the match is running";
    EXPECT_NE(g_screen, SCR_SPORTING);
    EXPECT_NE(g_screen, SCR_SETUP);
    releaseMatch();
}

// "Supporters" opens the club's supporters screen at once; back from it the
// hub shows the dashboard.
TEST_F(SportingHubScreen, SupportersAndBackLandOnTheDashboard) {
    makeSportingCareer(true, 3);
    g_supRows = g_supLines = ListW{3, 2, 1.0f};
    g_supPage = 4;
    frame();
    for (int i = 0; i < 4; ++i) tap(KEY_UP);  // from row 3 over the top to the last row
    ASSERT_EQ(g_sdNav.sel, 20);
    tap(KEY_ENTER);
    EXPECT_EQ(g_screen, SCR_SUPPORTERS);
    EXPECT_EQ(g_supClub, clubs[0]);
    EXPECT_EQ(g_supBack, SCR_SPORTING);
    EXPECT_EQ(g_supPage, 0);
    EXPECT_EQ(g_supRows.sel + g_supRows.top + g_supLines.sel + g_supLines.top, 0);
    EXPECT_EQ(g_sdPage, 0);
    EXPECT_EQ(g_sdNav.sel, 0);
    g_screen = g_supBack;
    recordFrame();
    EXPECT_EQ(g_screen, SCR_SPORTING);
    EXPECT_TRUE(shown("Tableau de bord"));
    EXPECT_TRUE(shown("Musée du club"));
}

// The back key and "Menu principal" save the career to the automatic slot
// before the main menu.
TEST_F(SportingHubScreen, LeavingAutosavesFirst) {
    for (bool key : {true, false}) {
        SCOPED_TRACE(key ? "back key" : "button");
        makeSportingCareer();
        ::remove("saves/auto.sav");
        frame();
        if (key)
            tap(KEY_ESCAPE);
        else
            clickAt(87, 330);
        EXPECT_EQ(g_screen, SCR_MAIN);
        struct stat st;
        EXPECT_EQ(stat("saves/auto.sav", &st), 0) << "autosaved";
    }
}

// The list keys go to one list at a time: right gives them to the page, left
// takes them back; the column keeps its row meanwhile and the buttons act on
// the offer the keys chose.
TEST_F(SportingHubScreen, TheKeysGoToOneListAtATime) {
    makeSportingCareer(false, 17);
    threeOffers();
    frame();
    tap(KEY_DOWN);
    EXPECT_EQ(g_sdNav.sel, 18) << "the column has the keys first";
    EXPECT_EQ(g_sdRows.sel, 0);
    tap(KEY_UP);
    tap(KEY_RIGHT);
    tap(KEY_DOWN);
    tap(KEY_DOWN);
    EXPECT_EQ(g_sdRows.sel, 2) << "the offers move";
    EXPECT_EQ(g_sdNav.sel, 17) << "the column stays";
    tap(KEY_ENTER);
    EXPECT_EQ(g_sdPage, 17) << "confirm does not choose the column's row";
    clickAt(552, 292);
    const std::vector<SportingJob>& jobs = g_career.sporting.jobs;
    ASSERT_EQ(jobs.size(), 3u);
    EXPECT_EQ(jobs[2].refused, 1);
    EXPECT_EQ(jobs[0].refused + jobs[1].refused, 0);
    tap(KEY_LEFT);
    tap(KEY_DOWN);
    EXPECT_EQ(g_sdNav.sel, 18) << "left gave the keys back to the column";
    EXPECT_EQ(g_sdRows.sel, 2);
}

}  // namespace
