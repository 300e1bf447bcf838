// The transfer window, the joker and the club month.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "club/window.h"
#include "tests/career/pyramid_fixture.h"

// Checks how the season's date in weeks decides the transfer window, its text and the joker.
// clubMonth turns weeks into a month counted from August as 0, and transferWindow, jokerAvailable
// and windowText are then read from g_career. The joker also depends on the league holding the
// user's club, so a pyramid with that club in a pool must be in place before asking.
TEST(Window, ClubMonthOfADate) {
    struct Case { double weeks; int month; };
    // A month lasts 4.2 weeks and the fraction is dropped: 21.0 / 4.2 = 5, January. Results stay
    // within 0 to 10, even for 1e300, which no int could hold, and for NAN, which gives 0.
    const Case cases[] = {
        {0.0, 0}, {4.19, 0}, {4.2, 1}, {21.0, 5}, {25.2, 6},
        {29.4, 6},   // 6.999... in double precision
        {37.8, 8}, {41.9, 9}, {42.0, 10}, {60.0, 10}, {1e300, 10}, {-3.0, 0}, {NAN, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(clubMonth(c.weeks), c.month) << c.weeks;
}

TEST(Window, OpenInAugustAndJanuaryAndOnceTheSeasonIsOver) {
    WorldFixture w;
    const int club = w.addTeam("FRA");
    g_career.userTeam = club;
    Pyramid fra = makePyramid("FRA", 10);
    addPool(fra, 1, 0, {{club}});
    g_career.pyramids = {fra};
    struct Case { double weeks; bool finished, jokerUsed; bool open, joker; const char* text; };
    // A finished season opens the window in whatever month, but the text still follows the month.
    // The joker needs a closed window before January and must be unused: at 25.2 weeks, month 6,
    // it is gone even if never played.
    const Case cases[] = {
        {4.19, false, false, true, false, "Mercato d'été ouvert (jusqu'à fin août)"},
        {4.2, false, false, false, true, "Mercato fermé : 1 joueur joker autorisé"},
        {12.0, false, true, false, false, "Mercato fermé (réouverture en janvier)"},
        {21.0, false, false, true, false, "Mercato d'hiver ouvert (janvier)"},
        {25.2, false, false, false, false, "Mercato fermé (réouverture l'été prochain)"},
        {37.8, false, false, false, false, "Mercato fermé (réouverture l'été prochain)"},
        {44.0, true, false, true, false, "Mercato fermé (réouverture l'été prochain)"},
        {12.0, true, false, true, false, "Mercato fermé (réouverture en janvier)"},
    };
    for (const Case& c : cases) {
        g_career.season.date = c.weeks;
        g_career.season.finished = c.finished;
        g_career.manager.jokerUsed = c.jokerUsed;
        EXPECT_EQ(g_career.transferWindow(), c.open) << c.weeks;
        EXPECT_EQ(g_career.jokerAvailable(), c.joker) << c.weeks;
        EXPECT_EQ(g_career.windowText(), c.text) << c.weeks;
    }
    g_career.mode = MODE_NATIONAL;
    // Month 0 would be open in a club career, so the refusal comes from the mode.
    g_career.season.date = 1.0;
    EXPECT_FALSE(g_career.transferWindow());
    EXPECT_EQ(g_career.windowText(), "");
}

TEST(Window, TheJokerServesTheTopThreeFrenchLevels) {
    WorldFixture w;
    const int club = w.addTeam("FRA");
    g_career.userTeam = club;
    g_career.season.date = 10.0;   // October
    struct Case { const char* key; int region, tier; bool joker; };
    const Case cases[] = {
        {"FRA", -1, 0, true}, {"FRA", -1, 1, true}, {"FRA", -1, 2, true}, {"FRA", -1, 3, false},
        {"U19", -1, 1, false}, {"ESP", -1, 0, false},
        {"FRA", 13, 0, false},   // an overseas first division is level 5
    };
    for (const Case& c : cases) {
        Pyramid p = makePyramid(c.key, 10, c.region);
        addPool(p, c.tier, 0, {{club}});
        // Replaces the list, so the club sits in one league per row.
        g_career.pyramids = {p};
        EXPECT_EQ(g_career.jokerAvailable(), c.joker) << c.key << " " << c.region << " " << c.tier;
    }
    g_career.pyramids.clear();
    EXPECT_FALSE(g_career.jokerAvailable());   // in no league
}
