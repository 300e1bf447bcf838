// The coefficients screen and its European places tab on hand-made careers:
// the season labels, the rank bars, the clubs' table and when it is made
// again, the counts per list group, the places per column and per country,
// the preview computed once a season, and the tabs and back keys through the
// shell's frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/career_screens/coeff_screens.h"
#include "app/career_screens/season_end_tabs.h"
#include "render/text.h"
#include "tests/app/honours_screens_state.h"
#include "tests/app/hub_fixture.h"

namespace {

// The hub's small hand-made world with helpers that give clubs and countries a chosen five-season
// total. The preview hook is a global function pointer that a test may replace, so the fixture
// keeps the one it found.
class CoeffScreens : public HubTest {
protected:
    // Read when the fixture is constructed, before a test body can replace the hook, and put back
    // in TearDown.
    EuroSpots (*savedPreview)() = g_previewEuroFn;

    void TearDown() override {
        resetCoeffScreen();
        g_previewEuroFn = savedPreview;
        HubTest::TearDown();
    }
    // A club of that nation with those five season points.
    int club(const char* nation, float points, int parent = -1, int category = CAT_SENIOR) {
        // The total is spread evenly over the five seasons: 10 points become 2 a season. A parent
        // makes the club a reserve side, which the club table must leave out.
        const int t = world.addTeam(nation);
        Team& team = g_world.teams[t];
        team.name = std::string("Club ") + std::to_string(t);
        for (float& p : team.coeffPoints) p = points / 5;
        team.parent = parent;
        team.category = category;
        return t;
    }
    static void countries(std::initializer_list<std::pair<const char*, float>> table) {
        // Replaces the whole table, in the order given and not by rank, so a test can check that
        // the screen sorts it. A total of 80 is stored as 16 a season.
        g_career.uefaCountries.clear();
        for (const auto& [code, total] : table) {
            UefaCountry c;
            c.code = code;
            for (float& s : c.seasons) s = total / 5;
            g_career.uefaCountries.push_back(c);
        }
    }
    void clickAt(float x, float y) {
        HubTest::clickAt(x, y);
        // One more frame after the click, so that the checks see the screen once it has been drawn
        // in its new state.
        frame();
    }
};

TEST_F(CoeffScreens, SeasonLabelsAndRankBars) {
    // Index 0 is the oldest of the five seasons and index 4 the one ending in the given year. The
    // start year is year - 5 + k: 2026 with k = 0 gives 2021, "21-22".
    const char* const in2026[5] = {"21-22", "22-23", "23-24", "24-25", "25-26"};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(coeffSeasonLabel(2026, k), in2026[k]);
    // 2103 - 5 + 1 = 2099, so the season ends in 2100 and both halves keep two digits.
    EXPECT_EQ(coeffSeasonLabel(2103, 1), "99-00") << "the century turns";
    // Both ends of each band: 1 to 3, 4 to 6, 7 to 15 and 16 to 21; from 22 on the bar is dim.
    struct Case {
        int rank;
        Color colour;
    } cases[] = {{1, C_GOOD},  {3, C_GOOD},  {4, Color{150, 220, 120, 255}},  {6, Color{150, 220, 120, 255}},
                 {7, C_HI},    {15, C_HI},   {16, Color{255, 170, 60, 255}},   {21, Color{255, 170, 60, 255}},
                 {22, C_DIM},  {99, C_DIM}};
    for (const Case& c : cases) {
        const Color got = coeffRankColour(c.rank);
        EXPECT_TRUE(got.r == c.colour.r && got.g == c.colour.g && got.b == c.colour.b) << "rank " << c.rank;
    }
}

TEST_F(CoeffScreens, TheClubTableHoldsTheBest200SeniorFirstTeamsWithPoints) {
    g_career.year = 2026;
    std::vector<int> ranked;
    // Totals from 1 to 201, one club more than the table holds, so exactly the club with 1 point
    // must fall out and the one with 2 points comes last.
    for (int i = 0; i < 201; ++i) ranked.push_back(club("FRA", 1.0f + i));
    const int first = ranked.back();
    // The four sides with 900 points would lead the table if their filter failed: a reserve by its
    // parent, a youth and a women's side by category, a national team by its kind.
    const int reserve = club("FRA", 900, first);
    const int youth = club("FRA", 900, -1, CAT_U19);
    const int women = club("FRA", 900, -1, CAT_WOMEN);
    const int national = club("FRA", 900);
    g_world.teams[national].kind = 0;
    const int pointless = club("FRA", 0);
    const std::vector<int>& clubs = coeffClubs();
    ASSERT_EQ(clubs.size(), 200u);
    EXPECT_EQ(clubs.front(), first);
    EXPECT_EQ(clubs.back(), ranked[1]) << "the club with the fewest points is left out";
    for (int left : {reserve, youth, women, national, pointless, ranked[0]})
        EXPECT_EQ(std::count(clubs.begin(), clubs.end(), left), 0) << left;

    // Kept for the year; made again for the next one.
    for (float& p : g_world.teams[ranked[0]].coeffPoints) p = 1000;
    // ranked[0] now has 5000 points, far above the 201 of the leader, yet the table of this year
    // stays as it was made.
    EXPECT_EQ(coeffClubs().front(), first);
    // The year decides when the table is made again; a change of points alone does not.
    ++g_career.year;
    EXPECT_EQ(coeffClubs().front(), ranked[0]);
}

TEST_F(CoeffScreens, ClubsCountPerListGroupAndPerColumn) {
    countries({{"ESP", 50}, {"FRA", 80}, {"LIE", 1}});
    const int a = club("FRA", 10), b = club("FRA", 10), c = club("ESP", 10), stateless = club("FRA", 10);
    // Listed for the C3 below but without a nation, so it may count for no country.
    g_world.teams[stateless].nation = -1;
    // The lists are not in the order of the columns: list 3 feeds column 0, list 0 column 3, list
    // 5 column 4 and list 6 column 8.
    EuroSpots spots;
    spots.lists[3] = {a, c};      // C1 group stage: column 0
    spots.lists[0] = {b};         // C1 first qualifying round: column 3
    spots.lists[5] = {b, stateless};  // C3 first round: column 4
    spots.lists[6] = {a};         // Intertoto 1: column 8
    struct Case {
        const char* code;
        int groups[3];
    } cases[] = {{"FRA", {2, 1, 1}}, {"ESP", {1, 0, 0}}, {"LIE", {0, 0, 0}}, {"", {0, 0, 0}}};
    // France has a and b in the C1, b again in the C3 and a again in the Intertoto: 2, 1, 1. A
    // club in two groups counts in both.
    for (const Case& k : cases) {
        int counts[3];
        coeffListCounts(spots, k.code, counts);
        for (int g = 0; g < 3; ++g) EXPECT_EQ(counts[g], k.groups[g]) << k.code << " group " << g;
    }
    // The option changes only the third group's name: the Intertoto gives way to the C4.
    g_career.opts[OPT_LEAGUE_PHASE] = 0;
    EXPECT_STREQ(coeffListsHeader(), "C1 / C3 / IT");
    g_career.opts[OPT_LEAGUE_PHASE] = 1;
    EXPECT_STREQ(coeffListsHeader(), "C1 / C3 / C4");

    // The rows follow the five-season totals, so France with 80 comes before Spain with 50,
    // although Spain was entered first.
    const std::vector<EuroRow> rows = euroRows(spots);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].code, "FRA");
    EXPECT_EQ(rows[0].rank, 1);
    // Column 0 holds a alone, since the other club in that list is Spanish; columns 3 and 4 hold
    // b, and column 8 holds a.
    const int france[9] = {1, 0, 0, 1, 1, 0, 0, 0, 1};
    for (int col = 0; col < 9; ++col) EXPECT_EQ(rows[0].counts[col], france[col]) << "column " << col;
    // A country without clubs: every column empty, and no club on its page.
    EXPECT_EQ(rows[2].code, "LIE");
    for (int col = 0; col < 9; ++col) {
        EXPECT_EQ(rows[2].counts[col], 0);
        EXPECT_EQ(euroColumnClubs(spots, col, "LIE"), "");
    }
    EXPECT_EQ(euroColumnClubs(spots, 0, "FRA"), g_world.teams[a].name);
    EXPECT_EQ(euroColumnClubs(spots, 4, "FRA"), g_world.teams[b].name) << "a club without a nation is skipped";
}

// With a league phase, columns 6 and 7 have no name and column 8 becomes the Conference League.
// Column 9 is past the end and gives an empty name, not a failure.
TEST_F(CoeffScreens, ColumnNamesByFormat) {
    EXPECT_STREQ(euroColumnName(0, false), "Ligue des champions - phase de groupes");
    EXPECT_STREQ(euroColumnName(0, true), "Ligue des champions - phase de ligue");
    EXPECT_STREQ(euroColumnName(8, true), "Ligue Conférence (qualifications ou phase de ligue)");
    EXPECT_STREQ(euroColumnName(6, false), "Coupe Intertoto - 3e tour");
    EXPECT_STREQ(euroColumnName(6, true), "");
    EXPECT_STREQ(euroColumnName(7, true), "");
    EXPECT_STREQ(euroColumnName(9, false), "");
}

int g_previews = 0;
// Takes the place of the real preview through the hook, so the test can count the calls. It lists
// the user's club in the C1 group stage, which gives the page something to show.
EuroSpots countedPreview() {
    ++g_previews;
    EuroSpots spots;
    spots.lists[3] = {g_career.userTeam};
    return spots;
}

TEST_F(CoeffScreens, ThePreviewIsComputedOnceASeasonAndItsCountryPageClosesOnBack) {
    makeCareer();
    countries({{"FRA", 80}, {"ESP", 50}});
    g_previewEuroFn = countedPreview;
    // The counter is a global of the file, so it is cleared before use.
    g_previews = 0;
    g_coeffTab = 2;
    g_screen = SCR_COEFF;
    frame();
    clickAt(534 + 48, 37);
    // The second click on the same tab must use the kept result; the count stays at 1.
    clickAt(534 + 48, 37);
    EXPECT_EQ(g_previews, 1);
    EXPECT_EQ(g_esMode, 1);
    // The country page of France, then back to the table, then to the hub.
    tap(KEY_ENTER);
    EXPECT_EQ(g_esOpen, 0);
    tap(KEY_ESCAPE);
    EXPECT_EQ(g_esOpen, -1);
    EXPECT_EQ(g_screen, SCR_COEFF) << "back on a country page stays on the screen";
    clickAt(440 + 45, 37);
    EXPECT_EQ(g_esMode, 0);
    // The kept preview belongs to one year. After this step, going back to its tab has to compute
    // it anew.
    ++g_career.year;
    clickAt(534 + 48, 37);
    EXPECT_EQ(g_previews, 2) << "a new season computes it again";
    // No country page is open now, so a single Escape leaves the screen.
    tap(KEY_ESCAPE);
    EXPECT_EQ(g_screen, SCR_HUB);
}

TEST_F(CoeffScreens, TabsClubCardAndBack) {
    makeCareer();
    countries({{"FRA", 80}});
    // 15 points over five seasons, so that the club table has a row for Enter to open.
    for (float& p : g_world.teams[clubs[2]].coeffPoints) p = 3;
    // Kept values out of range are brought back.
    g_coeffTab = 7;
    // The first frame brings the tab back to 0; the open country and the mode are checked further
    // down, once the places tab has been shown.
    g_esOpen = 40;
    g_esMode = 9;
    g_screen = SCR_COEFF;
    frame();
    EXPECT_EQ(g_coeffTab, 0);
    tap(KEY_TAB);
    EXPECT_EQ(g_coeffTab, 1);
    tap(KEY_ENTER);
    ASSERT_EQ(g_screen, SCR_FICHE);
    // The tab must survive the visit to the club card: the next KEY_TAB leads to 2, which it could
    // not do from a tab reset to 0.
    tap(KEY_ESCAPE);
    EXPECT_EQ(g_screen, SCR_COEFF) << "the card returns to the coefficients";
    tap(KEY_TAB);
    EXPECT_EQ(g_coeffTab, 2);
    EXPECT_EQ(g_esOpen, -1);
    EXPECT_EQ(g_esMode, 0);
    tap(KEY_TAB);
    EXPECT_EQ(g_coeffTab, 3);
    tap(KEY_TAB);
    EXPECT_EQ(g_coeffTab, 0) << "the rules wrap to the countries";
    // Leaving for the hub must raise this counter by exactly one, so its value is taken just
    // before Escape.
    const int stamp = g_lvlStampCounter;
    tap(KEY_ESCAPE);
    EXPECT_EQ(g_screen, SCR_HUB);
    EXPECT_EQ(g_lvlStampCounter, stamp + 1);
}

}  // namespace
