// The cup-final clipping: which finished cups are due in a French club
// career and only there, once per competition and year, the texts of the
// clipping (masthead, final, a line for the user, banner), its news line and
// its screen, which takes input only after 0.4 s. Pictures:
// build/test-output/cupnews_national.png, cupnews_won.png.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/media/cup_news.h"
#include "app/media/media.h"
#include "tests/app/hub_fixture.h"
#include "tests/support/env_var.h"
#include "world/world_tables.h"

namespace {

// Adds finished cups to the season of a club career and checks which of them get a clipping, what
// it says and how its screen opens and closes. CupNews::addCup returns the cup's index in the
// season, and cupNewsPending, openCupNews and cupClipping all work with that index. Opening a
// clipping records the cup, so the next pending one is another. The tests share g_career, so those
// that loop over cups cut the competitions back to one before each case. nationOf gives the index
// of a nation's code, or -1 when the table lacks it.
int nationOf(const char* code) {
    for (int n = 0; n < NUM_NATIONS; ++n)
        if (std::strcmp(NATIONS[n].code, code) == 0) return n;
    return -1;
}

class CupNews : public HubTest {
protected:
    // The career must exist before its fields are set. The user's club is clubs[0], which the
    // texts about the user rely on. The year is fixed so that a test can move on to 2031, and the
    // list of clippings already shown starts empty.
    void SetUp() override {
        HubTest::SetUp();
        makeCareer(0, 30.0, 6);
        g_career.year = 2030;
        g_career.monthly.cupNews.clear();
        g_cupNewsComp = -1;
    }
    void TearDown() override {
        g_cupNewsComp = -1;
        HubTest::TearDown();
    }
    // A finished cup whose final (week 35) `home` and `away` played, or none
    // when home < 0; won by `winner`. Its index in the season.
    int addCup(const char* name, int kind, int winner, int home = -1, int away = -1, int hg = 2, int ag = 1,
               int hp = -1, int ap = -1, bool extra = false) {
        // The cup is built locally and then copied into the season. Adding it can move the
        // competitions already there, so tests should keep the returned index and not a reference.
        Competition cup;
        cup.name = name;
        cup.kind = kind;
        if (home >= 0) {
            // A semi-final between two fixed clubs comes first, so the cup has an earlier played
            // match and the clipping has to pick out the final.
            cup.addKOStage({{clubs[4], clubs[5]}}, 1, 30.0, "Demi-finale", false);
            cup.matches.back().homeGoals = 1;
            cup.matches.back().awayGoals = 0;
            cup.matches.back().played = 1;
            cup.addKOStage({{home, away}}, 1, 35.0, "Finale", true);
            // Taken only after the final's stage is added, since adding matches can move the
            // earlier ones. Penalties of -1 mean that there was no shoot-out.
            MatchRes& m = cup.matches.back();
            m.homeGoals = (int16_t)hg;
            m.awayGoals = (int16_t)ag;
            m.homePens = (int16_t)hp;
            m.awayPens = (int16_t)ap;
            m.extraTime = extra;
            m.played = 1;
        }
        cup.finished = true;
        // The winner is set on its own and not worked out from the score, so a caller must pass
        // goals and penalties that agree with it.
        cup.winner = winner;
        g_career.season.competitions.push_back(cup);
        return (int)g_career.season.competitions.size() - 1;
    }
};

TEST_F(CupNews, WhichCupsAreDue) {
    // addCup gives the cup no nation, so the clubs get theirs here: clubs[3] is Italian and
    // clubs[4] Belgian.
    g_world.teams[clubs[3]].nation = nationOf("ITA");
    g_world.teams[clubs[4]].nation = nationOf("BEL");
    struct Case {
        const char* name;
        int kind;
        int winner;         // index into clubs
        bool regional;      // listed among the French cup's regional rounds
        bool due;
    };
    // Among the cups of kind 2, the French and the Italian one are due and the Belgian one is not.
    // Kinds 3, 8 and 11 are due even with the Belgian winner or the Italian one. Regional rounds
    // of the French cup are left out, and so is a championship of kind 1.
    const Case cases[] = {
        {"Coupe de France", 2, 1, false, true},
        {"Coppa Italia", 2, 3, false, true},
        {"Coupe de Belgique", 2, 4, false, false},
        {"Ligue des champions", 3, 3, false, true},
        {"Ligue Europa", 8, 4, false, true},
        {"Coupe de la Ligue", 11, 4, false, true},
        {"Coupe de France - Bretagne", 2, 1, false, false},
        {"Coupe de France (tours régionaux)", 2, 1, true, false},
        {"Championnat", 1, 1, false, false},
    };
    for (const Case& c : cases) {
        // Each new cup gets index 1 again, so the list of regional competitions must be emptied as
        // well, or an index left by an earlier case would mark the next cup as regional.
        g_career.season.competitions.resize(1);
        g_career.cdfRegionalComps.clear();
        const int cup = addCup(c.name, c.kind, clubs[c.winner]);
        if (c.regional) g_career.cdfRegionalComps.push_back(cup);
        EXPECT_EQ(cupNewsPending(), c.due ? cup : -1) << c.name;
    }
    // Unfinished, or without a winner: none.
    g_career.season.competitions.resize(1);
    const int cup = addCup("Coupe de France", 2, clubs[1]);
    g_career.season.competitions[cup].finished = false;
    EXPECT_EQ(cupNewsPending(), -1);
    // Finished again, so that the missing winner is the only reason left for refusing the cup.
    g_career.season.competitions[cup].finished = true;
    g_career.season.competitions[cup].winner = -1;
    EXPECT_EQ(cupNewsPending(), -1);
}

TEST_F(CupNews, OnlyInAClubCareerAndOncePerYear) {
    const int first = addCup("Coupe de France", 2, clubs[1]);
    const int second = addCup("Ligue des champions", 3, clubs[2]);
    ASSERT_EQ(cupNewsPending(), first);
    openCupNews(first);
    EXPECT_EQ(g_screen, SCR_CUP_NEWS);
    EXPECT_EQ(g_cupNewsComp, first);
    EXPECT_EQ(g_career.season.news.back(), "Coupure de presse : Club 1 remporte Coupe de France.");
    EXPECT_EQ(cupNewsPending(), second) << "one clipping at a time, in competition order";
    openCupNews(second);
    EXPECT_EQ(cupNewsPending(), -1);
    // Next year the same indices name next season's cups.
    g_career.year = 2031;
    // cupNewsPending does more than answer: once the year has changed it also drops the entries of
    // 2030, so the first cup is due again although its index was recorded.
    EXPECT_EQ(cupNewsPending(), first);
    EXPECT_TRUE(g_career.monthly.cupNews.empty()) << "last year's entries are dropped";

    struct Case {
        const char* what;
        int mode;
        bool coach, sporting;
        const char* test;
        const char* cupnews;
        bool due;
    };
    // The first cup stays pending through these cases, so the answer depends only on the career
    // and the two variables: VRLX_TEST alone holds the clipping back, and VRLX_CUPNEWS set to "1"
    // brings it back.
    const Case cases[] = {
        {"a scripted run", MODE_CLUB, false, false, "hub", nullptr, false},
        {"a scripted run asking for it", MODE_CLUB, false, false, "hub", "1", true},
        {"a coach career", MODE_NATIONAL, true, false, nullptr, nullptr, false},
        {"a custom career", MODE_CUSTOM, false, false, nullptr, nullptr, false},
        {"a sporting-director career", MODE_CLUB, false, true, nullptr, nullptr, false},
    };
    for (const Case& c : cases) {
        EnvVar test("VRLX_TEST", c.test), cupnews("VRLX_CUPNEWS", c.cupnews);
        g_career.mode = c.mode;
        g_career.coachMode = c.coach;
        g_career.sporting.active = c.sporting;
        EXPECT_EQ(cupNewsPending() >= 0, c.due) << c.what;
    }
    // The club career is restored first, so that the missing user team alone explains the refusal.
    g_career.mode = MODE_CLUB;
    g_career.coachMode = false;
    g_career.sporting.active = false;
    g_career.userTeam = -1;
    EXPECT_EQ(cupNewsPending(), -1) << "no user club";
}

TEST_F(CupNews, TheClippingTellsTheFinal) {
    g_world.teams[clubs[3]].nation = nationOf("ITA");
    struct Case {
        const char* what;
        const char* name;
        int kind;
        int winner, home, away, hg, ag, hp, ap;
        bool extra;
        const char* masthead;
        const char* headline;
        const char* story;
        const char* banner;
    };
    // The story joins a sentence on the final with one on the winner. The user's club lost the
    // second final 3 - 4 on penalties, so the disappointed ending is chosen. The last cup has no
    // final: its first sentence is empty and the story starts with the joining space.
    const Case cases[] = {
        {"another club's cup", "Coupe de France", 2, 1, 1, 2, 2, 1, -1, -1, false, "LE JOURNAL DU FOOT",
         "Club 1 remporte la Coupe de France !",
         "En finale, Club 1 et Club 2 se sont affrontés : 2 - 1. Le trophée rejoint la vitrine du club, sous les "
         "applaudissements du public.",
         "Coupe nationale : un nouveau nom au palmarès."},
        {"a final lost by the user", "Trophée des villes", 2, 1, 0, 1, 1, 1, 3, 4, false, "LE JOURNAL DU FOOT",
         "Club 1 remporte le Trophée des villes !",
         "En finale, Club 0 et Club 1 se sont affrontés : 1 - 1 (3 - 4 aux tirs au but). Une immense déception "
         "pour Club 0, si près du but.",
         "Coupe nationale : un nouveau nom au palmarès."},
        {"the user's cup", "Coupe de France", 2, 0, 0, 2, 2, 1, -1, -1, true, "LE JOURNAL DU FOOT",
         "Club 0 remporte la Coupe de France !",
         "En finale, Club 0 et Club 2 se sont affrontés : 2 - 1 après prolongation. Une soirée historique pour le "
         "club et ses supporters, qui ont fêté le trophée jusqu'au bout de la nuit.",
         "VOTRE CLUB EST VAINQUEUR !"},
        {"a European cup won abroad", "Ligue des champions", 3, 3, -1, -1, 0, 0, -1, -1, false,
         "L'ÉCHO DU FOOT EUROPÉEN", "Club 3 remporte la Ligue des champions !",
         " Le trophée rejoint la vitrine du club, sous les applaudissements du public.",
         "Coupes d'Europe : le palmarès s'enrichit."},
    };
    for (const Case& c : cases) {
        g_career.season.competitions.resize(1);
        // A missing club stays -1 here; used as an index into clubs it would read outside the
        // list.
        const int cup = addCup(c.name, c.kind, clubs[c.winner], c.home < 0 ? -1 : clubs[c.home],
                               c.away < 0 ? -1 : clubs[c.away], c.hg, c.ag, c.hp, c.ap, c.extra);
        const CupClipping k = cupClipping(cup);
        EXPECT_EQ(k.masthead, c.masthead) << c.what;
        EXPECT_EQ(k.headline, c.headline) << c.what;
        EXPECT_EQ(k.story, c.story) << c.what;
        EXPECT_EQ(k.banner, c.banner) << c.what;
        EXPECT_EQ(k.final >= 0, c.home >= 0) << c.what;
        EXPECT_LE(k.title.size(), 2u);
        EXPECT_FALSE(k.lines.empty());
    }
}

// cupClipping is called directly, so these cups need not be due. The article follows the name:
// "la" for Copa, Coppa, Taça and Cup, "le" for the Pokal, and "l'" before the vowel of Intertoto.
TEST_F(CupNews, TheHeadlineGivesEveryCupItsArticle) {
    const struct {
        const char* name;
        const char* headline;
    } cases[] = {
        {"Copa del Rey", "Club 1 remporte la Copa del Rey !"},
        {"Coppa Italia", "Club 1 remporte la Coppa Italia !"},
        {"Taça de Portugal", "Club 1 remporte la Taça de Portugal !"},
        {"FA Cup", "Club 1 remporte la FA Cup !"},
        {"DFB-Pokal", "Club 1 remporte le DFB-Pokal !"},
        {"Intertoto", "Club 1 remporte l'Intertoto !"},
    };
    for (const auto& c : cases) {
        g_career.season.competitions.resize(1);
        const int cup = addCup(c.name, 2, clubs[1]);
        EXPECT_EQ(cupClipping(cup).headline, c.headline);
    }
}

TEST_F(CupNews, TheScreenWaitsBeforeTakingInput) {
    const int cup = addCup("Coupe de France", 2, clubs[1], clubs[1], clubs[2], 3, 0);
    openCupNews(cup);
    frame();
    tap(KEY_ENTER);
    EXPECT_EQ(g_screen, SCR_CUP_NEWS) << "too early";
    // Thirty frames at a sixtieth of a second make 0.5 s, just past the wait of 0.4 s, so the same
    // key now closes the clipping.
    for (int i = 0; i < 30; ++i) frame();
    save("cupnews_national");
    tap(KEY_ENTER);
    EXPECT_EQ(g_screen, SCR_HUB);

    // The user's club wins as the away side, 0 - 1, so the picture shows the winner's version. The
    // wait has to pass again for this second clipping before Escape closes it.
    const int won = addCup("Coupe de la Ligue", 11, clubs[0], clubs[2], clubs[0], 0, 1);
    openCupNews(won);
    for (int i = 0; i < 40; ++i) frame();
    save("cupnews_won");
    tap(KEY_ESCAPE);
    EXPECT_EQ(g_screen, SCR_HUB);

    // A clipping whose competition is gone returns to the hub at once.
    g_cupNewsComp = 99;
    // The screen is entered without openCupNews, so the frame itself must check the index before
    // it reads the competition.
    g_screen = SCR_CUP_NEWS;
    frame();
    EXPECT_EQ(g_screen, SCR_HUB);
}

}  // namespace
