// The supporters' profiles found by club index while a season advances: the
// very profiles of the career's table, those made meanwhile remembered, another
// career never served from it, nothing stale once the table is replaced (a
// load, a new career), and the museums' answer following the museums opened.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "career/save/codec.h"
#include "career/save/extension_sections.h"
#include "career/save/raw_save.h"
#include "club/extensions/supporters_index.h"
#include "tests/club/supporters_fixture.h"

TEST_F(SupportersCareer, IndexServesTheTablesOwnProfilesAndThoseMadeMeanwhile) {
    const int late = club("Club tardif", 1);   // eligible, no profile before the span
    for (int c : clubs) profile(c);
    ASSERT_EQ(g_career.supporters.profiles.count(late), 0u);
    const SupporterProfileIndex index(&g_career);
    for (int c : clubs) {
        SupporterProfile& first = profile(c);
        EXPECT_EQ(&first, &g_career.supporters.profiles.at(c)) << c;
        EXPECT_EQ(index.find(&g_career, c), &first) << c;
        EXPECT_EQ(&profile(c), &first) << "a second look finds the same record";
    }
    SupporterProfile& made = profile(late);
    ASSERT_EQ(g_career.supporters.profiles.count(late), 1u);
    EXPECT_EQ(&made, &g_career.supporters.profiles.at(late));
    EXPECT_EQ(index.find(&g_career, late), &made);
    // Not a club of the world, not a club followed: never stored, never remembered.
    EXPECT_EQ(index.find(&g_career, -1), nullptr);
    EXPECT_EQ(index.find(&g_career, (int)g_world.teams.size() + 5), nullptr);

    // Another career with the same clubs reads its own table, not the span's records.
    Career other;
    other.supporters = g_career.supporters;
    for (int c : clubs) {
        EXPECT_EQ(index.find(&other, c), nullptr);
        EXPECT_EQ(&other.supportersProfile(c), &other.supporters.profiles.at(c)) << c;
    }
}

TEST_F(SupportersCareer, IndexForgetsProfilesOfAReplacedTable) {
    for (int c : clubs) profile(c);
    profile(user).fanBase = 123456;
    Writer w;
    w.packed = true;
    supportersSave(w, g_career);
    ASSERT_TRUE(w.ok);

    const SupporterProfileIndex index(&g_career);
    profile(user).fanBase = 7;   // remembered, then changed: the load must bring the saved one
    // The old records stay alive elsewhere, so that none of the loaded ones can
    // take the place of a remembered one.
    const SupporterState old = std::move(g_career.supporters);
    Reader r = makeReader(w.bytes, true);
    supportersLoad(r, g_career, (int)SAVE_VERSION);
    ASSERT_TRUE(r.ok);
    ASSERT_EQ(g_career.supporters.profiles.count(user), 1u);
    EXPECT_EQ(&profile(user), &g_career.supporters.profiles.at(user)) << "a record of the old table was served";
    EXPECT_EQ(profile(user).fanBase, 123456);

    // A new career empties the table: the club's profile is made anew (the
    // loaded records again kept alive elsewhere).
    const SupporterState loaded = std::move(g_career.supporters);
    g_career.resetV7();
    SupporterProfile& fresh = g_career.supportersProfile(user);
    EXPECT_EQ(&fresh, &g_career.supporters.profiles.at(user));
    EXPECT_NE(fresh.fanBase, 123456);
}

TEST_F(SupportersCareer, IndexSeesMuseumsOpenedDuringTheSpan) {
    g_career.museums.erase(clubs[1]);
    g_career.museums.erase(clubs[2]);
    SupporterProfileIndex index(&g_career);
    EXPECT_FALSE(index.hasMuseum(g_career, clubs[1]));
    EXPECT_FALSE(index.hasMuseum(g_career, clubs[2]));
    g_career.museums[clubs[2]];   // another club's museum opens
    EXPECT_FALSE(index.hasMuseum(g_career, clubs[1]));
    EXPECT_TRUE(index.hasMuseum(g_career, clubs[2]));
    g_career.museums[clubs[1]];
    EXPECT_TRUE(index.hasMuseum(g_career, clubs[1]));
    // Another career's museums are its own.
    Career other;
    other.museums = g_career.museums;
    other.museums.erase(clubs[1]);
    EXPECT_FALSE(index.hasMuseum(other, clubs[1]));
}
