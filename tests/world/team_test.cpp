/*
 * Checks how a team's kits are derived from its colours, what a new team holds, and how the
 * career's team list manages its room. The away kit depends on whether the shirt and the second
 * colour count as bright, so the cases sit on both sides of that threshold and exactly on it. The
 * list test is one sequence: reserve, fit, fill, then overflow, each step relying on the size and
 * capacity left by the one before.
 */
#include <gtest/gtest.h>

#include <string>

#include "world/team.h"
#include "world/team_list.h"
#include "world/world.h"

namespace {

// Kit values are listed as shirt, second colour, shorts, socks and pattern; the order matters
// because the cases fill them by position.
struct KitCase {
    const char* what;
    uint32_t c1, c2, c3;
    int pattern;
    Kit home, away;
};

bool same(const Kit& a, const Kit& b) {
    return a.shirt == b.shirt && a.second == b.second && a.shorts == b.shorts && a.socks == b.socks &&
           a.pattern == b.pattern;
}

}  // namespace

TEST(Team, KitDerivation) {
    // Brightness weighs red, green and blue by 299, 587 and 114. In the third case 0xFFD500 scores
    // 201276, bright, and 0x005BBB scores 74735, dark, so the second colour becomes the away
    // shirt. When both are bright the away shirt is navy, and a dark home shirt gives a white one.
    const KitCase cases[] = {
        {"white on white: navy away", 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0,
         {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0}, {0x1B2A63, 0xFFFFFF, 0x1B2A63, 0x1B2A63, 0}},
        {"black home: white away trimmed black", 0x000000, 0xFF0000, 0x000000, 0,
         {0x000000, 0xFF0000, 0x000000, 0x000000, 0}, {0xFFFFFF, 0x000000, 0xFFFFFF, 0xFFFFFF, 0}},
        {"light home, dark second: second away", 0xFFD500, 0x005BBB, 0xFFD500, 0,
         {0xFFD500, 0x005BBB, 0xFFD500, 0xFFD500, 0}, {0x005BBB, 0xFFFFFF, 0x005BBB, 0x005BBB, 0}},
        {"patterned home: socks of the second colour", 0xFFFFFF, 0x000000, 0x000000, 1,
         {0xFFFFFF, 0x000000, 0x000000, 0x000000, 1}, {0x000000, 0xFFFFFF, 0x000000, 0x000000, 0}},
        {"light second equal to the shirt: navy", 0xFFD500, 0xFFD500, 0x000000, 0,
         {0xFFD500, 0xFFD500, 0x000000, 0xFFD500, 0}, {0x1B2A63, 0xFFFFFF, 0x1B2A63, 0x1B2A63, 0}},
    };
    for (const KitCase& c : cases) {
        Team t;
        // Taken before the call because makeKits must leave the third kit as it was.
        Kit third = t.kits[2];
        makeKits(t, c.c1, c.c2, c.c3, c.pattern);
        EXPECT_TRUE(same(t.kits[0], c.home)) << c.what;
        EXPECT_TRUE(same(t.kits[1], c.away)) << c.what;
        EXPECT_TRUE(same(t.kits[2], third)) << c.what;
    }
}

TEST(Team, BrightnessThresholdIsInclusive) {
    // 0xFF00FF: 299*255 + 114*255 = 105315, dark. Grey 0x979797 (151) gives
    // 151 x 1000 = 151000 exactly: bright. 0x969696 (150) gives 150000: dark.
    Team bright;
    // The second colour is dark, 170 * 114 = 19380, so the away shirt shows how the home shirt was
    // judged: second colour if bright, white if dark.
    makeKits(bright, 0x979797, 0x0000AA, 0x979797, 0);
    EXPECT_EQ(bright.kits[1].shirt, 0x0000AA);
    Team dark;
    makeKits(dark, 0x969696, 0x0000AA, 0x969696, 0);
    EXPECT_EQ(dark.kits[1].shirt, 0xFFFFFF);
    EXPECT_EQ(dark.kits[1].second, 0x969696);
    // A second colour of brightness exactly 151000 is bright: navy away.
    Team lightSecond;
    makeKits(lightSecond, 0xFFFFFF, 0x979797, 0xFFFFFF, 0);
    EXPECT_EQ(lightSecond.kits[1].shirt, 0x1B2A63);
}

TEST(Team, DefaultConstruction) {
    Team t;
    EXPECT_EQ(t.kind, 1);
    EXPECT_EQ(t.nation, -1);
    EXPECT_EQ(t.status, 2);
    EXPECT_FLOAT_EQ(t.strength, 50);
    EXPECT_FALSE(t.hasThirdKit);
    // The third kit has the same default colours as the others even though hasThirdKit is false.
    for (const Kit& k : t.kits) {
        EXPECT_EQ(k.shirt, 0xFFFFFF);
        EXPECT_EQ(k.second, 0);
        EXPECT_EQ(k.shorts, 0xFFFFFF);
        EXPECT_EQ(k.socks, 0xFFFFFF);
    }
    EXPECT_EQ(t.slotTactics[3].intent, 1);
    EXPECT_EQ(t.slotTactics[3].posOverride, 255);
    EXPECT_EQ(t.lastMatchDate, -1);
    // The flag is 0 although the fields below already hold usable defaults, so 0 does not mean a
    // blank stadium.
    EXPECT_EQ(t.stadiumInfo.initialised, 0);
    EXPECT_EQ(t.stadiumInfo.turfQuality, 85);
    EXPECT_EQ(t.stadiumInfo.supporters, 500);
    EXPECT_EQ(t.stadiumInfo.stands[0].price, 10);
    EXPECT_EQ(t.stadiumInfo.stands[0].vipPrice, 40);
    EXPECT_EQ(t.merch.initialised, 0);
}

// The team list a career keeps: the build's reservation gives way to the room
// of the teams and LATER_TEAMS, and a full list grows by that room, never
// doubling, every team keeping its index.
TEST(Team, TeamListKeepsTheRoomOfLaterSides) {
    World world;
    world.teams.reserve(ID_TEAMS);
    for (int i = 0; i < 3; ++i) {
        Team t;
        t.name = "Club " + std::to_string(i);
        EXPECT_EQ(appendTeam(world, std::move(t)), i);
    }
    fitTeamList(world);
    ASSERT_EQ(world.teams.size(), 3u);
    EXPECT_EQ(world.teams.capacity(), 3 + LATER_TEAMS);
    EXPECT_EQ(world.teams[2].name, "Club 2");

    // The address of the first team shows whether the vector was reallocated, which would
    // invalidate pointers and references to teams.
    const Team* before = world.teams.data();
    // Adds LATER_TEAMS teams, up to the exact capacity. The loop ends because appending within the
    // room leaves the capacity alone.
    while (world.teams.size() < world.teams.capacity()) {
        Team t;
        t.name = "Club " + std::to_string(world.teams.size());
        appendTeam(world, std::move(t));
    }
    EXPECT_EQ(world.teams.data(), before) << "the room is taken without moving the list";
    fitTeamList(world);
    EXPECT_EQ(world.teams.data(), before) << "a list within its room is left as it is";

    const size_t full = world.teams.size();
    Team last;
    last.name = "Dernier";
    EXPECT_EQ(appendTeam(world, std::move(last)), (int)full);
    // The list was full at 3 + LATER_TEAMS, so one more team brings the capacity to 3 + 2 *
    // LATER_TEAMS.
    EXPECT_EQ(world.teams.capacity(), full + LATER_TEAMS);
    EXPECT_EQ(world.teams[full].name, "Dernier");
    EXPECT_EQ(world.teams[1].name, "Club 1");
}
