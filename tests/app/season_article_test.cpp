// The start-of-season preview of a club career on a hand-made career: the
// European entrants by round, the news line once a season, the favourites,
// the finals' venues and the other careers left alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/media/article.h"
#include "app/screens.h"
#include "app/shell.h"
#include "career/career.h"
#include "competition/competition.h"
#include "tests/app/shell_fixture.h"
#include "tests/support/world_fixture.h"
#include "world/pyramid.h"
#include "world/world.h"

namespace {

// Calls showSeasonArticle on a small French career and reads back the globals it writes: the
// article's paragraphs and title, the current screen and the season's news. SetUp adds five clubs
// to the world once, then reset() builds a fresh career around them. A test adds its European cups
// with cup() and stores the returned index in the career before calling. Cups must come after
// reset(), which replaces g_career and everything in it.
class SeasonArticle : public ShellTest {
protected:
    WorldFixture world;
    int club[5] = {};   // the user, then A, B, C, D

    void SetUp() override {
        ShellTest::SetUp();
        const char* names[5] = {"FC Nous", "A", "B", "C", "D"};
        // A and C tie at 80, ahead of B at 70, so the favourites come out as A, C and B; the user
        // at 50 and D at 40 stay off the list.
        const float strengths[5] = {50, 80, 70, 80, 40};
        for (int i = 0; i < 5; ++i) {
            club[i] = world.addTeam("FRA");
            g_world.teams[club[i]].name = names[i];
            g_world.teams[club[i]].strength = strengths[i];
        }
        // Comes last because the pyramid and the user's team are made from the indices just stored
        // in club.
        reset();
    }
    // A club career in 2031 with the five clubs in the top division, no cup.
    void reset() {
        Pyramid france;
        france.key = "FRA";
        france.officialFrance = 1;
        france.tiers.resize(1);
        france.tiers[0].name = "Ligue 1";
        Pool top;
        top.tier = 0;
        top.key = 0;
        top.teams = {club[0], club[1], club[2], club[3], club[4]};
        // A single group holding the whole pool. It is a copy, so shortening the pool's teams
        // later does not shorten the group.
        top.groups = {top.teams};
        france.pools.push_back(top);
        g_career = Career();
        g_career.mode = MODE_CLUB;
        g_career.year = 2031;
        g_career.userTeam = club[0];
        g_career.pyramids = {france};
        // Kind 3 with rank 10 is what the article words as "Milieu de tableau (top 10)".
        g_career.manager.objectiveKind = 3;
        g_career.manager.objectiveRank = 10;
        g_careerActive = true;
        // The article, its flags and the screen are put back to a known state, so what a test
        // finds afterwards was written by its own call.
        g_article.clear();
        g_articleNoMatch = g_articleBack = false;
        g_screen = SCR_HUB;
    }
    // A European cup whose entry rounds list these teams; returns its index.
    int cup(std::vector<std::vector<int32_t>> entrants) {
        Competition c;
        // The position in the outer list is the entry round, so empty lists are needed to place a
        // team in a later one.
        c.entrants = std::move(entrants);
        g_career.season.competitions.push_back(c);
        return (int)g_career.season.competitions.size() - 1;
    }
    // Matches a whole paragraph exactly; a paragraph that merely contains the text does not count.
    static bool has(const std::string& paragraph) {
        return std::find(g_article.begin(), g_article.end(), paragraph) != g_article.end();
    }
    static int newsLines() {
        const std::vector<std::string>& news = g_career.season.news;
        // rfind with position 0 tests for a prefix, so only lines that open with these words are
        // counted.
        return (int)std::count_if(news.begin(), news.end(),
                                  [](const std::string& n) { return n.rfind("Coupes d'Europe ", 0) == 0; });
    }
};

TEST_F(SeasonArticle, EntrantsByRoundAndTheNewsLineOnce) {
    g_career.opts[OPT_LEAGUE_PHASE] = 1;
    // B sits at position 2 and A at position 4, which read as the third qualifying round and the
    // league phase.
    g_career.uclComp = cup({{}, {}, {club[2]}, {}, {club[1]}});
    // Position 2 is already the league phase in this cup. 99999 is no team of this world and must
    // be left out of the text, which names C alone.
    g_career.uelComp = cup({{}, {}, {club[3], 99999}});
    g_career.uclFinalVenue = "Stade Lumière";
    g_career.uelFinalVenue = "Arena Nord";
    showSeasonArticle();
    // The second call repeats the first on purpose: the article is shown again, but the news must
    // still hold one line.
    showSeasonArticle();

    EXPECT_EQ(g_screen, SCR_ARTICLE);
    EXPECT_TRUE(g_articleNoMatch);
    EXPECT_TRUE(g_articleBack);
    EXPECT_EQ(g_paper, "LE JOURNAL DU FOOT");
    EXPECT_EQ(g_articleTitle, "Saison 2031-32 : c'est reparti !");
    // An assertion that stops the test, since the checks below index into the article.
    ASSERT_GE(g_article.size(), 5u);
    EXPECT_EQ(g_article[0].rfind("La nouvelle saison est lancée. FC Nous évoluera en Ligue 1. Objectif fixé par le "
                                 "président : Milieu de tableau (top 10).", 0),
              0u)
        << g_article[0];
    EXPECT_EQ(g_article[1], "En Ligue des champions, la France sera représentée par B (3e tour de qualification) et "
                            "A (phase de ligue).");
    EXPECT_EQ(g_article[2], "En Ligue Europa : C (phase de ligue).");
    EXPECT_TRUE(has("Les favoris de la Ligue 1 : A, C et B.")) << "equal strengths keep pool order";
    EXPECT_TRUE(has("L'UEFA a annoncé les lieux des finales : la Ligue des champions se jouera au Stade Lumière, la "
                    "Ligue Europa au Arena Nord."));
    EXPECT_EQ(g_article.back().rfind("Nouvelle formule : phase de ligue à 36 clubs", 0), 0u);
    EXPECT_EQ(newsLines(), 1);
    EXPECT_EQ(g_career.season.news.back(),
              "Coupes d'Europe 2031-32 - clubs français : Ligue des champions : B (3e tour de qualification) et A "
              "(phase de ligue). Ligue Europa : C (phase de ligue). ");
}

TEST_F(SeasonArticle, ClassicFormatNoEntrantsFewClubsAndVenues) {
    struct Case {
        const char* label;
        bool uefaEntrant;        // A in the Coupe UEFA's third entry round
        int topClubs;            // clubs left in the top pool
        std::string uclVenue, uelVenue, superCupVenue;
        std::vector<std::string> want, unwanted;
    };
    const Case cases[] = {
        {"no entrant", false, 5, "", "Arena Nord", "",
         {"Aucun club français n'est engagé en coupe d'Europe cette saison."},
         {"L'UEFA a annoncé"}},
        {"UEFA entrant without a label", true, 2, "Stade Lumière", "", "Parc Sud",
         {"En Coupe UEFA : A.", "L'UEFA a annoncé les lieux des finales : la Ligue des champions se jouera au Stade "
                                "Lumière.",
          "Le Trophée des Champions se disputera au Parc Sud.",
          "Coupe Intertoto : trois billets pour le 1er tour de la Coupe UEFA sont en jeu cet été."},
         {"Les favoris"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Needed in each round of the loop: cups, news and the shortened pool of the previous case
        // would otherwise carry over.
        reset();
        g_career.opts[OPT_LEAGUE_PHASE] = 0;
        // A cup is registered in both cases, but the first has no entry rounds at all, which must
        // give the "Aucun club français" paragraph and no news line.
        g_career.uelComp = cup(c.uefaEntrant ? std::vector<std::vector<int32_t>>{{}, {}, {club[1]}}
                                             : std::vector<std::vector<int32_t>>{});
        // Keeps the first clubs of the pool: with 2, the user and A remain, too few for a
        // favourites paragraph.
        g_career.pyramids[0].pools[0].teams.resize(c.topClubs);
        // The first case gives only the Europa venue and expects no announcement; the second gives
        // only the Champions League venue and expects a sentence that ends there.
        g_career.uclFinalVenue = c.uclVenue;
        g_career.uelFinalVenue = c.uelVenue;
        g_career.frSuperCupVenue = c.superCupVenue;
        showSeasonArticle();
        for (const std::string& p : c.want) EXPECT_TRUE(has(p)) << p;
        // Unwanted texts are searched for inside every paragraph, while wanted ones must equal a
        // full paragraph.
        for (const std::string& part : c.unwanted)
            for (const std::string& p : g_article) EXPECT_EQ(p.find(part), std::string::npos) << p;
        EXPECT_EQ(newsLines(), c.uefaEntrant ? 1 : 0);
    }
}

TEST_F(SeasonArticle, OtherCareersAreLeftAlone) {
    for (int mode : {MODE_NATIONAL, MODE_CUSTOM}) {
        g_career.mode = mode;
        // A marker value: if it survives the call, the title was not rewritten.
        g_articleTitle = "avant";
        showSeasonArticle();
        EXPECT_EQ(g_screen, SCR_HUB);
        EXPECT_EQ(g_articleTitle, "avant");
        EXPECT_FALSE(g_articleBack);
    }
}

}  // namespace
