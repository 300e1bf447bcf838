// Kits that can be told apart, goalkeeper shirts, the weather of a month and
// the pitch it leaves.
#include <gtest/gtest.h>

#include <set>

#include "tests/match/match_support.h"

namespace {

struct Kits : ::testing::Test {
    MatchWorld world;
    // A club whose home kit is `shirt` with `shorts` and whose away kit is `awayShirt`.
    int club(int32_t shirt, int32_t shorts, int32_t awayShirt) {
        return world.addClub("Club", "CLU", 11, 60, MatchWorld::kit(shirt, shorts),
                             MatchWorld::kit(awayShirt, awayShirt));
    }
    void kitsOf(int home, int away, Kit out[2], int homeChoice = -1, int awayChoice = -1) {
        MatchSetup s = setupFor(home, away);
        s.kit[0] = homeChoice;
        s.kit[1] = awayChoice;
        matchKits(s, out);
    }
};

}  // namespace

TEST_F(Kits, AwaySideChangesUntilTheShirtsDiffer) {
    struct Case {
        const char* what;
        int32_t homeShirt, homeShorts, awayShirt, awayShorts, awaySecondShirt;
        int32_t expectShirt, expectShorts;
    };
    const Case cases[] = {
        {"identical shirts: away kit", 0xC8102E, 0xFFFFFF, 0xC8102E, 0xFFFFFF, 0x1D428A, 0x1D428A, 0x1D428A},
        {"away kit as close: white", 0xC8102E, 0xFFFFFF, 0xC8102E, 0xFFFFFF, 0xD01030, 0xFFFFFF, 0xFFFFFF},
        {"white against white: near-black", 0xFFFFFF, 0x000000, 0xFFFFFF, 0x000000, 0xFAFAFA, 0x111111, 0x111111},
        {"170 apart, equal shorts: away kit", 0x000000, 0x808080, 0x780000, 0x808080, 0x00FF00, 0x00FF00, 0x00FF00},
        {"170 apart, shorts apart: kept", 0x000000, 0x000000, 0x780000, 0xFFFFFF, 0x00FF00, 0x780000, 0xFFFFFF},
        {"far apart: kept", 0xFFFFFF, 0xFFFFFF, 0x000080, 0x000080, 0xFFFFFF, 0x000080, 0x000080},
    };
    for (const Case& c : cases) {
        const int home = club(c.homeShirt, c.homeShorts, 0x777777);
        const int away = world.addClub("Away", "AWA", 11, 60, MatchWorld::kit(c.awayShirt, c.awayShorts),
                                       MatchWorld::kit(c.awaySecondShirt, c.awaySecondShirt));
        Kit kits[2];
        kitsOf(home, away, kits);
        EXPECT_EQ(kits[0].shirt, c.homeShirt) << c.what;
        EXPECT_EQ(kits[1].shirt, c.expectShirt) << c.what;
        EXPECT_EQ(kits[1].shorts, c.expectShorts) << c.what;
    }
}

TEST_F(Kits, AnExplicitChoiceWins) {
    const int home = club(0xC8102E, 0xFFFFFF, 0x1D428A);
    const int away = club(0xC8102E, 0xFFFFFF, 0x1D428A);   // a clash the automatic choice would solve
    Kit kits[2];
    kitsOf(home, away, kits, 1, 0);
    EXPECT_EQ(kits[0].shirt, 0x1D428A);
    EXPECT_EQ(kits[1].shirt, 0xC8102E);
}

TEST_F(Kits, ThirdKitIsTheOwnOneOrTheCandidateFarthestFromBothKits) {
    const int redBlue = club(0xC8102E, 0xFFFFFF, 0x1D428A);
    const Team& t = g_world.teams[redBlue];
    const Kit made = teamKit(t, 2);   // no third kit: white, with near-black shorts
    EXPECT_EQ(made.shirt, 0xFFFFFF);
    EXPECT_EQ(made.shorts, 0x111111);
    EXPECT_EQ(made.second, 0xC8102E);
    EXPECT_EQ(made.socks, 0xFFFFFF);
    EXPECT_EQ(made.pattern, 0);
    const int whiteBlack = club(0xFFFFFF, 0xFFFFFF, 0x111111);
    const Kit gold = teamKit(g_world.teams[whiteBlack], 7);   // any other value: the third kit
    EXPECT_EQ(gold.shirt, 0xFFD700);
    EXPECT_EQ(gold.shorts, 0xFFD700);
    g_world.teams[whiteBlack].hasThirdKit = true;
    g_world.teams[whiteBlack].kits[2] = MatchWorld::kit(0x00843D, 0x00843D);
    EXPECT_EQ(teamKit(g_world.teams[whiteBlack], 2).shirt, 0x00843D);
    EXPECT_EQ(teamKit(g_world.teams[whiteBlack], -1).shirt, 0xFFFFFF);
    EXPECT_EQ(teamKit(g_world.teams[whiteBlack], 1).shirt, 0x111111);
}

TEST_F(Kits, KeepersAgainstTwoWhiteKits) {
    const int home = club(0xFFFFFF, 0xFFFFFF, 0xFFFFFF);
    const int away = club(0xFFFFFF, 0xFFFFFF, 0xFFFFFF);
    MatchSetup s = setupFor(home, away);
    s.kit[0] = s.kit[1] = 0;   // both in white
    Match m;
    ASSERT_TRUE(initSeeded(m, s, 1));
    EXPECT_EQ(m.kits[0].shirt, 0xFFFFFF);
    EXPECT_EQ(m.kits[1].shirt, 0xFFFFFF);
    EXPECT_EQ(m.keeperColour[0], 0x222222);   // the farthest from white
    EXPECT_EQ(m.keeperColour[1], 0xF2D21B);   // the farthest from white and from the first keeper
}

TEST(Weather, KnownDraws) {
    EXPECT_EQ(meteoForMonth(0, 0, 0), 0);
    EXPECT_EQ(meteoForMonth(4, 0, 1), 2);
    EXPECT_EQ(meteoForMonth(0, 1, 42), 1);
    EXPECT_EQ(meteoForMonth(0, 1, 42), meteoForMonth(0, 1, 42));
    EXPECT_STREQ(METEO_NAMES[0], "canicule");
    EXPECT_STREQ(METEO_NAMES[5], "neige");
}

TEST(Weather, ClimatesKeepTheirSeasons) {
    for (uint64_t seed = 0; seed < 5000; ++seed) {
        for (int month = 0; month < 12; ++month) ASSERT_NE(meteoForMonth(month, 1, seed), 5) << "snow in a hot climate";
        for (int month = 2; month <= 8; ++month)   // October to April
            for (int climate : {0, 3}) ASSERT_NE(meteoForMonth(month, climate, seed), 0) << month << " " << climate;
    }
    // A hot climate keeps its heatwaves all year, a cold one its winter snow.
    std::set<int> hotJanuary, coldJanuary;
    for (uint64_t seed = 0; seed < 2000; ++seed) {
        hotJanuary.insert(meteoForMonth(5, 1, seed));
        coldJanuary.insert(meteoForMonth(5, 3, seed));
    }
    EXPECT_TRUE(hotJanuary.count(0));
    EXPECT_TRUE(coldJanuary.count(5));
    // Out-of-range months read as the nearest row: no crash, a kind 0..5.
    for (int month : {-3, 11, 40}) EXPECT_GE(meteoForMonth(month, 2, 9), 0);
}

TEST(Weather, PitchFollowsTheWeather) {
    struct Case { int weather, turf; bool noFrost; int pitch, precipitation; };
    const Case cases[] = {
        {5, 80, false, 4, 3},   // snow freezes the pitch
        {5, 80, true, 2, 3},    // unless frost is kept off
        {4, 45, false, 3, 2},   // a storm on a poor turf: always muddy
        {0, 100, false, 1, 0},  // a heatwave dries it
    };
    for (const Case& c : cases) {
        for (int home = 0; home < 30; ++home) {
            MatchSetup s;
            s.home = home;
            s.away = home + 7;
            s.weather = c.weather;
            meteoApply(s, c.noFrost, c.turf);
            EXPECT_EQ(s.pitch, c.pitch) << c.weather << " " << home;
            EXPECT_EQ(s.precipitation, c.precipitation);
        }
    }
    // Rain: wet, or muddy on a worn turf; the same teams always get the same pitch.
    std::set<int> rain;
    for (int home = 0; home < 60; ++home) {
        MatchSetup s, again;
        s.home = again.home = home;
        s.weather = again.weather = 3;
        meteoApply(s, false, 10);
        meteoApply(again, false, 10);
        EXPECT_EQ(s.pitch, again.pitch);
        rain.insert(s.pitch);
    }
    EXPECT_EQ(rain, (std::set<int>{2, 3}));
}
