// The friendly chooser on the real world: forecast, random draws by filter,
// same-level opponents, the recent fixtures, the search, the gender rule of a
// searched side, the classic fixtures, and the screen driven by injected
// input up to the set-up (build/test-output/friendly_vs*.png).
#include <gtest/gtest.h>

#include <cmath>

#include "app/matchday/friendly_vs.h"
#include "app/text_utils.h"
#include "career/modes/women.h"
#include "tests/app/matchday_fixture.h"

namespace {

class FriendlyVsTest : public MatchdayTest {
protected:
    void SetUp() override {
        MatchdayTest::SetUp();
        // A fixed seed makes the random draws the same on every run, so a failure can be repeated.
        SetRandomSeed(42);
        resetChooser();
    }
    void TearDown() override {
        resetChooser();
        MatchdayTest::TearDown();
    }
    // The chooser keeps its whole state in globals. They are reset before each test as well as
    // after it, so a test neither inherits a choice nor leaves one behind. Both sides at -1 mean
    // that no team is chosen.
    static void resetChooser() {
        g_friendlyHome = g_friendlyAway = -1;
        g_frVsPick = g_frSearching = 0;
        g_frQuery.clear();
        g_frQueryDone.clear();
        g_frResults.clear();
        g_frRecent.clear();
        g_frRecentSel = g_frClassic = g_frFilter = 0;
        g_frVsLW = g_frSearchLW = ListW{};
    }
    static int firstWomenClub() {
        // Takes the first women's side that is a club (kind 1) and has no parent team. The result
        // is -1 if there is none, so callers assert on it before using it as an index.
        for (int t = 0; t < (int)g_world.teams.size(); ++t)
            if (isWomenTeam(t) && g_world.teams[t].kind == 1 && g_world.teams[t].parent < 0) return t;
        return -1;
    }
};

// Equal strengths do not give equal chances: the home side gets 49 against 28, and the verdict is
// still an even match. The sum is checked on the lopsided pair, where rounding three shares
// separately could give 99 or 101.
TEST_F(FriendlyVsTest, Forecast) {
    const FrForecast even = frForecast(70, 70);
    EXPECT_EQ(even.home, 49);
    EXPECT_EQ(even.draw, 23);
    EXPECT_EQ(even.away, 28);
    EXPECT_STREQ(even.verdict, "Match équilibré");
    EXPECT_STREQ(frForecast(80, 60).verdict, "Favori : domicile");
    EXPECT_STREQ(frForecast(60, 80).verdict, "Favori : extérieur");
    const FrForecast lopsided = frForecast(99, 20);
    EXPECT_EQ(lopsided.draw, 6);
    EXPECT_EQ(lopsided.home + lopsided.draw + lopsided.away, 100);
}

TEST_F(FriendlyVsTest, RandomDrawsByFilter) {
    // The draws are random, so each filter is tried twenty times; a single draw could satisfy the
    // checks by luck.
    for (int i = 0; i < 20; ++i) {
        // The second argument is the team to avoid and the third the gender wanted: -1 leaves it
        // open, 1 asks for women, 0 for men. The opponent is drawn with the gender of the first
        // team, as both must match.
        const int h = frRandomTeam(5, -1, -1);
        ASSERT_GE(h, 0);
        const int a = frRandomTeam(5, h, isWomenTeam(h) ? 1 : 0);
        ASSERT_GE(a, 0);
        EXPECT_TRUE(isWomenTeam(h) && isWomenTeam(a));
        EXPECT_NE(h, a);

        // Filter 4 keeps strong sides, at 75 or more, and filter 2 below gives national teams,
        // which have kind 0.
        const int bh = frRandomTeam(4, -1, -1), ba = frRandomTeam(4, bh, 0);
        ASSERT_GE(bh, 0);
        ASSERT_GE(ba, 0);
        EXPECT_GE(g_world.teams[bh].strength, 75);
        EXPECT_GE(g_world.teams[ba].strength, 75);
        EXPECT_EQ(g_world.teams[ba].kind, 1);

        const int nat = frRandomTeam(2, -1, 0);
        ASSERT_GE(nat, 0);
        EXPECT_EQ(g_world.teams[nat].kind, 0);
        EXPECT_FALSE(isWomenTeam(nat));
    }
}

TEST_F(FriendlyVsTest, SameLevelNationalTeam) {
    for (const char* code : {"FRA", "BRA", "AND", "SMR"}) {
        const int team = nation(code);
        ASSERT_GE(team, 0);
        const float s = g_world.teams[team].strength;
        // The tolerance the rule must settle on: the first of 3, 7, 11, 15 with three candidates.
        float tolerance = 15;
        // Repeats the widening search on the real teams to learn which limit applies. With two
        // candidates within 3 points and five within 7, the limit is 7. If even 15 finds fewer
        // than three, it stays at 15.
        for (float t : {3.0f, 7.0f, 11.0f, 15.0f}) {
            int n = 0;
            for (int i = 0; i < (int)g_world.teams.size(); ++i) {
                const Team& o = g_world.teams[i];
                // A candidate is another senior national side, neither a reserve nor attached to a
                // parent team. This filter has to follow the one used by frSameLevel, or the
                // tolerance computed here would be the wrong one.
                n += i != team && o.kind == 0 && o.parent < 0 && o.reserveRank == 0 && o.category == CAT_SENIOR &&
                     std::fabs(o.strength - s) <= t;
            }
            if (n >= 3) {
                tolerance = t;
                break;
            }
        }
        for (int i = 0; i < 10; ++i) {
            const int o = frSameLevel(team);
            ASSERT_GE(o, 0) << code;
            EXPECT_NE(o, team);
            EXPECT_EQ(g_world.teams[o].kind, 0) << code;
            EXPECT_FALSE(isWomenTeam(o));
            EXPECT_LE(std::fabs(g_world.teams[o].strength - s), tolerance) << code;
        }
    }
    EXPECT_EQ(frSameLevel(-1), -1);
}

TEST_F(FriendlyVsTest, RecentFixtures) {
    // The pairs run from (100, 200) to (108, 208) and the newest goes to the front. With room for
    // eight, (100, 200) drops out and (101, 201) is left at the back.
    for (int i = 0; i < 9; ++i) frRememberFixture(100 + i, 200 + i);
    ASSERT_EQ(g_frRecent.size(), 8u) << "a ninth fixture pushes the oldest out";
    EXPECT_EQ(g_frRecent.front(), std::make_pair(108, 208));
    EXPECT_EQ(g_frRecent.back(), std::make_pair(101, 201));
    // A selection other than 0 is set first, so that its return to the top row can be seen. The
    // pair (103, 203) is then in the middle of the list; remembering it again moves it to the
    // front and shifts (108, 208) to second place.
    g_frRecentSel = 4;
    frRememberFixture(103, 203);
    ASSERT_EQ(g_frRecent.size(), 8u) << "a replayed pair is not added twice";
    EXPECT_EQ(g_frRecent.front(), std::make_pair(103, 203));
    EXPECT_EQ(g_frRecentSel, 0);
    EXPECT_EQ(std::count(g_frRecent.begin(), g_frRecent.end(), std::make_pair(103, 203)), 1);
    EXPECT_EQ(g_frRecent[1], std::make_pair(108, 208));
}

TEST_F(FriendlyVsTest, Search) {
    // In UTF-8 this letter takes two bytes, so a length test on the raw text would let it through.
    // Two letters are the least that starts a search, as "ol" shows.
    g_frQuery = "é";  // one character after accent folding
    frUpdateSearch();
    EXPECT_TRUE(g_frResults.empty());
    g_frQuery = "ol";
    frUpdateSearch();
    ASSERT_FALSE(g_frResults.empty());
    EXPECT_LE(g_frResults.size(), 300u);
    // Compares each result with the one before it: strongest first, equal strengths allowed.
    for (size_t i = 1; i < g_frResults.size(); ++i)
        EXPECT_GE(g_world.teams[g_frResults[i - 1]].strength, g_world.teams[g_frResults[i]].strength);
    // The match is made on the sort key, not on the name as displayed, so the check has to go
    // through sortKey too.
    for (int t : g_frResults) EXPECT_NE(sortKey(g_world.teams[t].name).find("ol"), std::string::npos);
}

TEST_F(FriendlyVsTest, SearchedSideKeepsOneGender) {
    const int women = firstWomenClub();
    const int men = club("Olympique de Marseille");
    ASSERT_GE(women, 0);
    ASSERT_GE(men, 0);
    g_friendlyAway = men;
    // A value of 1 means that the search is open for the home side, which is where the picked team
    // lands below; 0 means closed.
    g_frSearching = 1;
    frPickSearched(men);
    EXPECT_EQ(g_toast, "Cette équipe est déjà choisie de l'autre côté");
    EXPECT_EQ(g_frSearching, 1) << "the overlay stays open";
    // The side just picked wins: the women's club is kept at home and the men's opponent is
    // replaced by a women's team, with a message to say so. Only then does the search close.
    frPickSearched(women);
    EXPECT_EQ(g_friendlyHome, women);
    EXPECT_EQ(g_toast, "Séparation stricte : adversaire changé");
    ASSERT_GE(g_friendlyAway, 0);
    EXPECT_TRUE(isWomenTeam(g_friendlyAway));
    EXPECT_EQ(g_frSearching, 0);
}

TEST_F(FriendlyVsTest, Classics) {
    // The argument lists alternatives separated by bars, and one that starts with # is a nation
    // code.
    EXPECT_EQ(frFindTeam("Paris Saint-Germain|Paris SG|PSG"), club("Paris Saint-Germain"));
    EXPECT_EQ(frFindTeam("#FRA"), nation("FRA"));
    // Three failures in a row: an empty alternative, which must not match any team, an unknown
    // code and an unknown name.
    EXPECT_EQ(frFindTeam("|#ZZZ|Nowhere At All"), -1);
    const std::vector<FrClassic>& list = frClassics();
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list[0].label, "Le Classique");
    EXPECT_EQ(g_world.teams[list[0].home].name, "Paris Saint-Germain");
    EXPECT_EQ(g_world.teams[list[0].away].name, "Olympique de Marseille");
    for (const FrClassic& c : list) EXPECT_NE(c.home, c.away);
}

TEST_F(FriendlyVsTest, ScreenToSetup) {
    frStartVs();
    EXPECT_EQ(g_screen, SCR_FRIENDLY_VS);
    // SetUp left both sides at -1, so these teams were chosen by frStartVs itself.
    ASSERT_GE(g_friendlyHome, 0);
    ASSERT_GE(g_friendlyAway, 0);
    EXPECT_NE(g_friendlyHome, g_friendlyAway);
    frame();
    save("friendly_vs");
    // Search the home side by typing.
    tap(KEY_DOWN);
    tap(KEY_DOWN);
    // Two steps down from the first row reach the home side's row, where Enter opens the search.
    tap(KEY_ENTER);
    ASSERT_EQ(g_frSearching, 1);
    // One frame per letter, so that the screen takes in each typed character before the next
    // arrives.
    for (char c : std::string("marseille")) {
        headlessTypeChar(c);
        frame();
    }
    ASSERT_FALSE(g_frResults.empty());
    save("friendly_vs_search");
    tap(KEY_ENTER);
    EXPECT_EQ(g_frSearching, 0);
    EXPECT_EQ(g_world.teams[g_friendlyHome].name, "Olympique de Marseille");
    // The play row is the last one: up from the first row wraps to it.
    g_frVsLW = ListW{};
    tap(KEY_UP);
    tap(KEY_ENTER);
    EXPECT_EQ(g_screen, SCR_SETUP);
    EXPECT_EQ(g_mctx.returnScreen, SCR_FRIENDLY_VS);
    // Starting the match also records the pair, so the recent list, empty until now, has it at the
    // front.
    ASSERT_FALSE(g_frRecent.empty());
    EXPECT_EQ(g_frRecent.front().first, g_friendlyHome);
}

// A kit the colour of its card keeps its outline: black kits on the home card
// (whose backdrop a black shirt darkens to black) stand out from it, and so
// does a dark kit in the picker's panel.
TEST_F(FriendlyVsTest, ABlackKitShowsOnItsCard) {
    const int home = club("Olympique de Marseille");
    const int away = club("Olympique Lyonnais");
    ASSERT_GE(home, 0);
    ASSERT_GE(away, 0);
    const Kit black{0x000000, 0x000000, 0x000000, 0x000000, 0};
    // Both kits are replaced because the card draws two icons, a large one and a small one, and
    // both are sampled below.
    g_world.teams[home].kits[0] = g_world.teams[home].kits[1] = black;
    g_friendlyHome = home;
    g_friendlyAway = away;
    frStartVs();
    frame();
    save("friendly_vs_black_kit");
    // Brightness is the sum of the three channels, from 0 for black to 765 for white.
    auto light = [this](int x, int y) { return at(x, y).r + at(x, y).g + at(x, y).b; };
    // The large icon: 6-pixel cells from x 22, its middle rows from x 28 (the
    // cell left of them is empty); the small one: 2-pixel cells from x 58.
    for (int y : {72, 76, 80}) {
        // The first cell covers x 22 to 27 and the shirt starts at 28. So 27 is the outline drawn
        // in the empty cell, 29 is inside the shirt, and 25 is the same empty cell away from the
        // outline, where the dark card must show.
        EXPECT_GT(light(27, y), 400) << "the edge beside the shirt, y " << y;
        EXPECT_LT(light(29, y), 30) << "the black shirt, y " << y;
        EXPECT_LT(light(25, y), 200) << "the card, y " << y;
    }
    // Same reasoning with 2-pixel cells: the first covers x 58 and 59, the shirt starts at 60, so
    // 59 is the outline and 61 the shirt.
    EXPECT_GT(light(59, 91), 400) << "the edge of the second kit";
    EXPECT_LT(light(61, 91), 30) << "the black second kit";
}

}  // namespace
