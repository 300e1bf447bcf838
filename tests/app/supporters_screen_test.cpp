// The supporters screen on the hub fixture's league: which club it shows
// (out of range, a national team, supporters switched off), the first opening
// of a career whose supporters were never made, the tabs and their keys, the
// bars' colours, the stadium button, the replay of a party from the events,
// the attendance text, and every tab drawn in French and English.
#include <gtest/gtest.h>

#include <string>

#include "app/club_screens/club_menu.h"
#include "app/mode_screens/supporters_screen.h"
#include "career/career.h"
#include "club/extensions/supporters.h"
#include "render/text.h"
#include "tests/app/drawn_texts.h"
#include "tests/app/english_check.h"
#include "tests/app/supporters_fixture.h"
#include "world/world.h"

namespace {

constexpr Color BAR_BACK{12, 22, 42, 255};

using SupportersScreen = SupportersTest;

// A club index that names no team returns at once, before anything is made.
TEST_F(SupportersScreen, AnIndexOutOfRangeReturnsAtOnce) {
    makeCareer();
    for (const int club : {-1, -7, (int)g_world.teams.size(), (int)g_world.teams.size() + 3}) {
        SCOPED_TRACE(club);
        openSupporters(club, 0, SCR_HUB);
        recordFrame();
        EXPECT_EQ(g_screen, SCR_HUB);
        EXPECT_FALSE(drawn_texts::drawn("Résumé"));
        EXPECT_EQ(g_career.supporters.initialised, 0);
        EXPECT_TRUE(g_career.supporters.profiles.empty());
    }
}

// A national team has no stored supporters: the screen shows the default
// profile, and the career keeps (and saves) nothing for it.
TEST_F(SupportersScreen, ANationalTeamShowsTheDefaultProfileWithoutKeepingIt) {
    makeFans();
    const int nation = world.addTeam("FRA", 0);
    const size_t kept = g_career.supporters.profiles.size();
    openSupporters(nation);
    recordFrame();
    EXPECT_EQ(g_screen, SCR_SUPPORTERS);
    EXPECT_TRUE(drawn_texts::drawn("50 supporters"));
    EXPECT_TRUE(drawn_texts::drawn("noyau actif 0"));
    EXPECT_EQ(g_career.supporters.profiles.count(nation), 0u);
    EXPECT_EQ(g_career.supporters.profiles.size(), kept);
}

// Outside a plain club career only the simple text and its footer show, and
// back leaves; nothing of the supporters is made.
TEST_F(SupportersScreen, SupportersOffShowOnlyTheSimpleText) {
    struct Case {
        const char* what;
        int mode;
        bool playOnly, euroOnly;
    } cases[] = {
        {"a national-team career", MODE_NATIONAL, false, false},
        {"a custom competition", MODE_CUSTOM, false, false},
        {"matches only", MODE_CLUB, true, false},
        {"European cups only", MODE_CLUB, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        makeCareer();
        g_career.supporters = SupporterState{};
        g_career.mode = c.mode;
        g_career.opts[OPT_PLAY_ONLY] = c.playOnly;
        g_career.euroOnly = c.euroOnly;
        openSupporters(clubs[0], 3, SCR_HUB);
        recordFrame();
        ASSERT_EQ(g_screen, SCR_SUPPORTERS);
        EXPECT_TRUE(drawn_texts::drawn("public et ambiance sans gestion"));
        EXPECT_TRUE(drawn_texts::drawn("Mode Simple"));
        for (const char* tab : SUP_TABS) EXPECT_FALSE(drawn_texts::drawn(tab)) << tab;
        EXPECT_FALSE(drawn_texts::drawn("rubrique suivante"));
        EXPECT_EQ(g_career.supporters.initialised, 0);
        EXPECT_TRUE(g_career.supporters.profiles.empty());
        tap(KEY_ESCAPE);
        EXPECT_EQ(g_screen, SCR_HUB);
        g_career = Career();
    }
}

// Opened before the career made its supporters, the screen makes them and
// runs every campaign, but the receipts never reach the club's cash.
TEST_F(SupportersScreen, TheFirstOpeningCampaignsWithoutCredit) {
    makeCareer();
    g_career.manager.cash = 12345;
    ASSERT_EQ(g_career.supporters.initialised, 0);
    openSupporters(clubs[1]);
    frame();
    EXPECT_EQ(g_screen, SCR_SUPPORTERS);
    EXPECT_EQ(g_career.supporters.initialised, 1);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const SupporterProfile& p = fans(i);
        EXPECT_EQ(p.campaignYear, 2030);
        EXPECT_GT(p.seasonTicketReceipts, 0) << "a credited campaign would have paid the user's club";
    }
    EXPECT_EQ(g_career.manager.cash, 12345);
    const SupporterProfile before = fans(0);
    frame();
    EXPECT_EQ(fans(0).seasonTicketHolders, before.seasonTicketHolders) << "made once";
}

// Tab and the tab bar change the tab and put both lists back at their top;
// Tab wraps after the last tab.
TEST_F(SupportersScreen, TabsMoveWithTheKeyAndTheBar) {
    makeFans();
    struct Case {
        const char* what;
        int from;
        int clickTab;   // -1: the Tab key
        int to;
    } cases[] = {
        {"Tab to the next", 3, -1, 4},
        {"Tab wraps from the last", 7, -1, 0},
        {"Tab from the first", 0, -1, 1},
        {"a click on the events", 0, 6, 6},
        {"a click on the summary", 7, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openSupporters(clubs[0], c.from);
        frame();
        g_supRows.sel = g_supRows.top = 2;
        g_supLines.sel = 1;
        g_supLines.hl = 1;
        if (c.clickTab < 0)
            tap(KEY_TAB);
        else
            clickAt(12 + 77 * c.clickTab + 37, 42);
        EXPECT_EQ(g_supPage, c.to);
        EXPECT_EQ(g_screen, SCR_SUPPORTERS);
        for (const ListW* l : {&g_supRows, &g_supLines}) {
            EXPECT_EQ(l->sel, 0);
            EXPECT_EQ(l->top, 0);
        }
    }
}

// The summary's trait bars: red below 30, gold from 30 to 70, green from 71,
// filled over value x 105 / 100 pixels of the 105-pixel background.
TEST_F(SupportersScreen, BarsTakeTheirColourAndLengthFromTheValue) {
    makeFans();
    struct Case {
        int value;
        Color fill;
    } cases[] = {
        {1, C_BAD}, {29, C_BAD}, {30, C_HI}, {50, C_HI}, {70, C_HI}, {71, C_GOOD}, {99, C_GOOD},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_COLOR(supBarColour(c.value), c.fill);
        fans(0).loyalty = c.value;        // the bar at y 128
        fans(0).localIdentity = 100 - c.value;  // the bar at y 236
        openSupporters(clubs[0]);
        frame();
        const int w = c.value * 105 / 100, wi = (100 - c.value) * 105 / 100;
        EXPECT_COLOR(at(163, 133), c.fill);
        EXPECT_COLOR(at(163 + w - 1, 133), c.fill);
        EXPECT_COLOR(at(163 + w, 133), BAR_BACK);
        EXPECT_COLOR(at(163 + wi - 1, 241), supBarColour(100 - c.value));
        EXPECT_COLOR(at(163 + wi, 241), BAR_BACK);
        EXPECT_COLOR(at(267, 135), BAR_BACK) << "the background's last column";
    }
    fans(0).loyalty = 0;
    frame();
    EXPECT_COLOR(at(163, 133), BAR_BACK) << "nothing filled at 0";
    fans(0).loyalty = 100;
    frame();
    EXPECT_COLOR(at(267, 133), C_GOOD) << "all filled at 100";
    save("supporters_bars");
}

// The season-ticket tab's stadium button opens the stadium on its first tab,
// for the user's club only and only while the director holds a post.
TEST_F(SupportersScreen, TheStadiumButtonIsForTheUsersClubInPost) {
    struct Case {
        const char* what;
        int club;            // index into clubs
        bool sporting, attached;
        bool button;
    } cases[] = {
        {"the user's club", 0, false, false, true},
        {"a computer club", 2, false, false, false},
        {"the director's club", 0, true, true, true},
        {"a director without a post", 0, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        makeFans();
        g_career.sporting.active = c.sporting;
        g_career.sporting.attached = c.attached;
        g_stTab = 3;
        openSupporters(clubs[c.club], 1);
        recordFrame();
        EXPECT_EQ(drawn_texts::drawn("Prix et équipement du stade"), c.button);
        clickAt(318, 307);
        EXPECT_EQ(g_screen, c.button ? SCR_STADIUM : SCR_SUPPORTERS);
        EXPECT_EQ(g_stTab, c.button ? 0 : 3);
        g_career = Career();
    }
}

// The events newest first; a title or promotion party of the user's club
// replays on the party screen, which then returns here. Any other event, or
// a computer club's party, does nothing.
TEST_F(SupportersScreen, OnlyTheUsersPartiesReplayFromTheEvents) {
    struct Case {
        const char* what;
        int club;   // index into clubs
        int row;    // row clicked, newest first
        int party;  // event opened, -1 none
    } cases[] = {
        {"the promotion, newest", 0, 0, 3},
        {"the title", 0, 1, 2},
        {"a tifo", 0, 2, -1},
        {"a relegation", 0, 3, -1},
        {"a computer club's promotion", 1, 0, -1},
        {"a computer club's title", 1, 1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        makeFans();
        for (int i : {0, 1}) {
            SupporterProfile& p = fans(i);
            p.events.clear();
            addEvent(p, SUP_RELEGATION, 2027, "La relégation pèse sur le public.");
            addEvent(p, SUP_TIFO, 2028, "Tifo géant.");
            addEvent(p, SUP_TITLE, 2029, "Ligue test : 900 supporters.", 1);
            addEvent(p, SUP_PROMOTION, 2030, "Fête de la montée : 500 supporters.", 1);
        }
        openSupporters(clubs[c.club], 6);
        recordFrame();
        EXPECT_TRUE(drawn_texts::drawn("FÊTE DE LA MONTÉE"));
        EXPECT_TRUE(drawn_texts::drawn("500 supporters."));
        EXPECT_EQ(supEventOrder(fans(c.club)), (std::vector<int>{3, 2, 1, 0}));
        g_supParty = -1;
        g_supPartyBack = SCR_HUB;
        clickAt(100, 82 + 17 * c.row + 8);
        if (c.party < 0) {
            EXPECT_EQ(g_screen, SCR_SUPPORTERS);
            EXPECT_EQ(g_supParty, -1);
            continue;
        }
        EXPECT_EQ(g_screen, SCR_SUPPORTER_PARTY);
        EXPECT_EQ(g_supParty, c.party);
        EXPECT_EQ(g_supPartyBack, SCR_SUPPORTERS);
        tap(KEY_ENTER);
        EXPECT_EQ(g_screen, SCR_SUPPORTERS);
        EXPECT_EQ(g_supPage, 6) << "back on the events";
        g_career = Career();
    }
}

// The attendance tab: averages and fill of this season, and the record with
// its match or, before the archives, the note that it has no date.
TEST_F(SupportersScreen, TheAttendanceTextReadsTheSeasonAndTheRecord) {
    makeFans();
    g_world.teams[clubs[0]].stadiumInfo.stands[0].capacity = 1000;
    g_world.teams[clubs[0]].stadiumInfo.stands[2].capacity = 2000;
    g_world.teams[clubs[1]].status = 0;   // 20,000 places for the supporters
    const std::string undated = "Record antérieur aux archives détaillées, date non disponible.\n";
    struct Case {
        const char* what;
        int club;                // index into clubs; clubs[0] has 3000 places in its stands
        int matches, total, recordYear;
        std::string lines;       // the text's first lines
        std::string record;      // what follows "RECORD PERSISTANT : 4200\n"
    } cases[] = {
        {"no home match yet", 0, 0, 0, 0,
         "Matchs à domicile : 0\nMoyenne : 0 spectateur\nMeilleure affluence : 1600 | plus faible : 1400\n"
         "Remplissage moyen : 0 %\n",
         undated},
        {"half full", 0, 2, 3000, 0,
         "Matchs à domicile : 2\nMoyenne : 1500 spectateurs\nMeilleure affluence : 1600 | plus faible : 1400\n"
         "Remplissage moyen : 50 %\n",
         undated},
        {"a dated record", 0, 3, 9000, 2029,
         "Matchs à domicile : 3\nMoyenne : 3000 spectateurs\nMeilleure affluence : 1600 | plus faible : 1400\n"
         "Remplissage moyen : 100 %\n",
         "Club 2 | Ligue test\nsam. 12 mai 20h45\n"},
        {"stands never set up: the supporters' capacity", 1, 2, 4000, 0,
         "Matchs à domicile : 2\nMoyenne : 2000 spectateurs\nMeilleure affluence : 1600 | plus faible : 1400\n"
         "Remplissage moyen : 10 %\n",
         undated},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SupporterProfile p = fans(c.club);
        p.homeMatches = c.matches;
        p.homeAttendance = c.total;
        p.bestAttendance = 1600;
        p.lowestAttendance = 1400;
        p.recordAttendance = 4200;
        p.recordYear = c.recordYear;
        p.recordOpponentName = "Club 2";
        p.recordCompetitionName = "Ligue test";
        p.recordKickoff = "sam. 12 mai 20h45";
        p.lastVisitors = 120;
        const std::string text = supAttendanceText(p, clubs[c.club]);
        EXPECT_EQ(text, c.lines + "RECORD PERSISTANT : 4200\n" + c.record +
                            "Dernier déplacement reçu : 120 visiteurs.\n"
                            "Distances et demandes de public sont des estimations de simulation.");
    }
}

// Every tab of a club with rivals, events and past seasons, drawn in French
// and in English, with nothing left in French in the English run; the
// pictures are build/test-output/supporters_tab_<n>_<lang>.png.
class SupportersTabs : public english_check::InBothLanguages<SupportersTest> {};

TEST_P(SupportersTabs, EveryTabDrawsInBothLanguages) {
    makeFans();
    english_check::learnNames();
    english_check::learnCompetitionNames();
    SupporterProfile& p = fans(0);
    supporter::rivalry(p, clubs[1], 72, 0, 2029);
    supporter::rivalry(p, clubs[3], 40, 2, 2030);
    p.attendanceHistory.push_back(SupporterAttendance{2028, 17, 102000, 9000, 4100, 12000, 3100});
    p.attendanceHistory.push_back(SupporterAttendance{2029, 17, 119000, 9800, 5200, 12000, 3300});
    p.lastCrowd = 8700;
    p.lastVisitors = 640;
    p.protest = 2;
    p.boycottMatches = 1;
    p.lastTifo = 3;
    p.recordAttendance = 9800;
    g_career.supportersOnTitle(clubs[0], 0);
    g_career.supportersEvent(clubs[0], SUP_RELEGATION, "La relégation pèse sur le public ; les fidèles restent présents.",
                             65, 0, -1, -1, 0);
    const std::string lang = GetParam();
    for (int tab = 0; tab < SUP_TAB_COUNT; ++tab) {
        SCOPED_TRACE(tab);
        openSupporters(clubs[0], tab);
        frame();
        frame();
        ASSERT_EQ(g_screen, SCR_SUPPORTERS);
        save(("supporters_tab_" + std::to_string(tab) + "_" + lang).c_str());
    }
    EXPECT_EQ(english_check::frenchMisses(), "");
}

INSTANTIATE_TEST_SUITE_P(Languages, SupportersTabs, ::testing::Values("fr", "en"));

}  // namespace
