// The sporting-director hub's pages on the director himself, by injected
// input on the hand-made careers: the contract's buttons and the
// resignation, the career's posts and trades, the offers with their
// buttons, the journal.
// Pictures: build/test-output/sporting_page_<name>.png.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "app/career_screens/sporting_own_pages.h"
#include "club/extensions/director.h"
#include "club/money.h"
#include "tests/app/sporting_own_fixture.h"
#include "world/text.h"

namespace {

const char* const PROFILE_BUTTONS[4] = {"Renouveler mon contrat", "Démissionner maintenant", "Départ fin de saison",
                                        "Départ fin de contrat"};

class SportingOwnPages : public SportingScreenTest {
protected:
    // Offers at clubs 1 to `count`, kept for the month.
    void offers(int count) {
        SportingCareer& sc = g_career.sporting;
        sc.jobs.clear();
        for (int i = 1; i <= count; ++i) {
            SportingJob j;
            j.club = clubs[i];
            j.salary = 120 * i;
            j.power = i % 4;
            j.chance = 95;
            sc.jobs.push_back(j);
        }
        sc.jobsStamp = sportingMonthStamp(g_career);
    }
    // No club of the league may offer a post: the offers stay empty.
    void noClubOffers() {
        for (Pool& pool : g_career.pyramids[0].pools) pool.teams.clear();
        g_career.sporting.jobs.clear();
    }
};

TEST_F(SportingOwnPages, TheContractsButtonsNeedAPost) {
    for (bool attached : {true, false}) {
        SCOPED_TRACE(attached ? "with a post" : "without a post");
        makeSportingCareer(attached, 1);
        g_career.sporting.contractSeasons = 2;
        g_career.sporting.salary = 300;
        recordFrame();
        for (const char* b : PROFILE_BUTTONS) EXPECT_EQ(shown(b), attached) << b;
        EXPECT_TRUE(shown("Contrat : 2 saisons | Salaire " + money(300) + " / an"));
        EXPECT_TRUE(shown("Paul Durand | 35 ans | 2 ans d'expérience"));
        if (attached) save("sporting_page_profile");
    }
}

// The skills past the automation's twelve take the page's own names; each
// line shows the value and the experience counter as stored.
TEST_F(SportingOwnPages, TheProfileNamesEverySkill) {
    makeSportingCareer(true, 1);
    SportingProfile& p = g_career.sporting.profile;
    p.skills[0] = 61;
    p.learning[0] = 12;
    p.skills[14] = 44;
    p.learning[14] = 170;
    struct Case {
        int skill;
        std::string name;
    } cases[] = {{0, directorSkillName(0)},
                 {11, directorSkillName(11)},
                 {12, "Gestion entraîneur"},
                 {13, "Diplomatie président"},
                 {14, "Vision sportive"}};
    for (const Case& c : cases) EXPECT_EQ(sdSkillName(c.skill), c.name) << c.skill;
    const std::string text = sdProfileText();
    EXPECT_NE(text.find(std::string(directorSkillName(0)) + " : 61 (12 / 100 XP)\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Vision sportive : 44 (170 / 100 XP)\n"), std::string::npos) << text;
}

// Resigning asks first: "Quitter" ends the post and shows the offers with the
// column's row kept, "Rester" changes nothing.
TEST_F(SportingOwnPages, ResigningAsksThenShowsTheOffers) {
    for (bool leave : {true, false}) {
        SCOPED_TRACE(leave ? "Quitter" : "Rester");
        makeSportingCareer(true, 1);
        frame();
        clickAt(515, 298);
        ASSERT_TRUE(g_confirm.active);
        EXPECT_EQ(g_confirm.message, "Quitter votre poste de directeur sportif ?");
        EXPECT_EQ(g_confirm.label1, "Quitter");
        EXPECT_EQ(g_confirm.label2, "Rester");
        if (leave) {
            answerFirst();
        } else {
            waitForDialog();
            tap(KEY_ENTER);
            frame();
        }
        EXPECT_FALSE(g_confirm.active);
        EXPECT_EQ((bool)g_career.sporting.attached, !leave);
        EXPECT_EQ(std::string(g_career.sporting.statusText), leave ? "Démission immédiate." : "");
        EXPECT_EQ(g_sdPage, leave ? 17 : 1);
        EXPECT_EQ(g_sdNav.sel, 1) << "the column keeps its row";
    }
}

// The planned departures and the renewal: the first two leave the director
// in post with the departure planned, the renewal shows its message.
TEST_F(SportingOwnPages, TheOtherContractButtons) {
    struct Case {
        const char* what;
        float x, y;
        int scheduled;
        bool toast;
    } cases[] = {
        {"end of season", 297, 323, 1, false},
        {"end of contract", 515, 323, 2, false},
        {"renewal", 297, 298, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        makeSportingCareer(true, 1);
        g_toast.clear();
        frame();
        clickAt(c.x, c.y);
        EXPECT_TRUE(g_career.sporting.attached);
        EXPECT_EQ(g_career.sporting.leaveScheduled, c.scheduled);
        EXPECT_EQ(!g_toast.empty(), c.toast) << g_toast;
    }
}

// The posts with their end year ("actuel" for the one held) and the trades
// with their result: sale less fee less wages.
TEST_F(SportingOwnPages, TheCareerShowsPostsAndTrades) {
    makeSportingCareer(true, 16);
    SportingCareer& sc = g_career.sporting;
    SportingHistory old;
    old.club = clubs[2];
    old.startYear = 2026;
    old.endYear = 2029;
    old.seasons = 3;
    old.promotions = 1;
    old.titles = 2;
    old.youngPlayers = 4;
    old.spent = 1500;
    old.received = 2500;
    sc.history.insert(sc.history.begin(), old);
    ASSERT_EQ(sc.history.size(), 2u);
    const auto trade = [](const char* name, int fee, int wages, int sale) {
        SportingTrade t;
        std::strcpy(t.playerName, name);
        t.fee = fee;
        t.wagesPaid = wages;
        t.saleFee = sale;
        return t;
    };
    sc.trades = {trade("Gagnant", 1000, 300, 2000), trade("Perdant", 2000, 100, 500), trade("Gardé", 800, 200, 0)};
    const std::string text = sdCareerText();
    const std::string lines[] = {
        "Clubs et palmarès personnel :\n",
        g_world.teams[clubs[2]].name + " | 2026 - 2029\n3 saisons | 1 montée | 2 trophées | 4 jeunes\n",
        "Achats " + money(1500) + " | ventes " + money(2500) + "\n",
        g_world.teams[clubs[0]].name + " | 2030 - actuel\n",
        "Trading : achat / salaires / vente / résultat\n",
        "Gagnant | " + money(1000) + " / " + money(300) + " / " + money(2000) + " | " + money(700) + "\n",
        "Perdant | " + money(2000) + " / " + money(100) + " / " + money(500) + " | " + money(-1600) + "\n",
        "Gardé | " + money(800) + " / " + money(200) + " / " + money(0) + " | " + money(-1000) + "\n",
    };
    size_t at = 0;
    for (const std::string& line : lines) {
        const size_t found = text.find(line, at);
        EXPECT_NE(found, std::string::npos) << "in order: " << line << "\n" << text;
        if (found != std::string::npos) at = found + line.size();
    }
    frame();
    save("sporting_page_career");
}

// The offers' list, lines and buttons with and without a post, and with no
// offer at all.
TEST_F(SportingOwnPages, TheOffersShowWhatApplies) {
    struct Case {
        bool attached;
        int count;
    } cases[] = {{true, 3}, {false, 3}, {false, 0}, {true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.attached ? "with a post, " : "without a post, ") + std::to_string(c.count));
        makeSportingCareer(c.attached, 17);
        if (c.count > 0)
            offers(c.count);
        else
            noClubOffers();
        recordFrame();
        ASSERT_EQ((int)g_career.sporting.jobs.size(), c.count);
        const bool any = c.count > 0;
        if (any) {
            const SportingJob& j = g_career.sporting.jobs[0];
            // The offer's row: how the recorder cuts its club and power
            // depends on what the catalogue met before, so its interest is
            // the piece looked for.
            EXPECT_TRUE(shown(fmt("intérêt %d %%", j.chance)));
            EXPECT_TRUE(shown("Salaire " + money(j.salary) + " / an | contrat 3 saisons"));
            EXPECT_TRUE(shown(g_career.teamLevelName(j.club) + " | centre niveau 0"));
        }
        for (const char* b : {"Postuler", "Négocier", "Refuser"}) EXPECT_EQ(shown(b), any) << b;
        EXPECT_EQ(shown("Avancer jusqu'à une nouvelle offre"), !c.attached);
        if (!c.attached && any) save("sporting_page_jobs");
    }
}

// "Postuler" always leaves for the dashboard with an advance asked and no
// match pending; "Refuser" leaves only itself usable.
TEST_F(SportingOwnPages, ApplyingAndRefusing) {
    makeSportingCareer(false, 17);
    offers(2);
    frame();
    clickAt(552, 292);  // "Refuser" on the first offer
    ASSERT_EQ(g_career.sporting.jobs[0].refused, 1);
    g_toast.clear();
    clickAt(251, 292);  // "Postuler"
    clickAt(400, 292);  // "Négocier"
    EXPECT_EQ(g_sdPage, 17) << "nothing applied";
    EXPECT_TRUE(g_toast.empty()) << g_toast;
    EXPECT_FALSE(g_career.sporting.attached);

    tap(KEY_RIGHT);
    tap(KEY_DOWN);  // the second offer
    ASSERT_EQ(g_sdRows.sel, 1);
    const int club = g_career.sporting.jobs[1].club;
    g_pending = {0, 0};
    g_needAdvance = false;
    clickAt(251, 292);
    EXPECT_EQ(g_sdPage, 0);
    EXPECT_TRUE(g_needAdvance);
    EXPECT_EQ(g_pending, (std::pair<int, int>{-1, -1}));
    EXPECT_FALSE(g_toast.empty());
    if (g_career.sporting.attached) {
        EXPECT_EQ(g_career.userTeam, club) << g_toast;
    }
}

// Without a post the calendar moves only from the offers: the rest of the
// season is played, the season changes, and the offers are those of the new
// month.
TEST_F(SportingOwnPages, AdvancingToANewOfferPlaysOutTheSeason) {
    makeSportingCareer(false, 17);
    offers(1);
    g_career.sporting.jobs[0].refused = 1;
    frame();
    clickAt(403, 324);
    EXPECT_GT(g_career.year, 2030) << "the season changed";
    EXPECT_EQ(g_career.sporting.jobsStamp, sportingMonthStamp(g_career));
    for (const SportingJob& j : g_career.sporting.jobs) EXPECT_EQ(j.refused, 0) << "fresh offers";
}

// The journal newest first, the stored month shown one higher.
TEST_F(SportingOwnPages, TheJournalReadsNewestFirst) {
    makeSportingCareer(true, 18);
    const auto entry = [](int year, int month, const char* text) {
        SportingMeeting m;
        m.year = year;
        m.month = month;
        std::strcpy(m.text, text);
        return m;
    };
    g_career.sporting.journal = {entry(2030, 0, "Premier"), entry(2030, 5, "Deuxième"), entry(2031, 11, "Dernier")};
    const std::string text = sdCalendarText();
    // Dated by month and calendar year: the season 2030 runs from August
    // 2030 to July 2031.
    const size_t last = text.find("juillet 2032 | Dernier\n");
    const size_t second = text.find("janvier 2031 | Deuxième\n");
    const size_t first = text.find("août 2030 | Premier\n");
    ASSERT_NE(first, std::string::npos) << text;
    ASSERT_NE(second, std::string::npos) << text;
    ASSERT_NE(last, std::string::npos) << text;
    EXPECT_LT(last, second);
    EXPECT_LT(second, first);
    EXPECT_EQ(text.rfind(g_career.windowText() + "\n", 0), 0u) << "the window's line first";
    frame();
    save("sporting_page_calendar");
}

}  // namespace
