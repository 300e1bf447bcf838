// Trimming the museums: the limits of a club the user never managed.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "club/extensions/museum.h"
#include "tests/club/museum_fixture.h"

namespace {

MuseumPlayer entry(int id, int apps) {
    MuseumPlayer p;
    p.id = id;
    p.apps = apps;
    p.countedSeason = 2020;
    return p;
}

MuseumEvent event(int category, int n) {
    MuseumEvent e;
    e.category = category;
    e.season = 2026;
    std::snprintf(e.text, sizeof e.text, "%d", n);
    return e;
}

}  // namespace

TEST_F(MuseumCareer, ANeverManagedClubKeepsItsLegendsSquadAndSeasonThenTheBest) {
    const int other = clubs[1];
    ClubHistory h;
    h.club = other;
    const Team& t = g_world.teams[other];
    for (int i = 0; i < 100; ++i) h.players.push_back(entry(10000 + i, 1 + i % 50));
    h.players[3].hallOfFame = 1;       // few appearances, kept all the same
    h.players[4].id = t.squad[0].id;   // in the squad
    h.players[5].countedSeason = 2026; // seen this season
    h.players[6].apps = 0;             // nothing to his name: gone
    museumTrim(h, 2026);
    ASSERT_EQ(h.players.size(), 80u);
    EXPECT_EQ(h.players[0].id, 10003);
    EXPECT_EQ(h.players[1].id, t.squad[0].id);
    EXPECT_EQ(h.players[2].id, 10005);
    // Then the best by score, the better first and equals in their order.
    EXPECT_EQ(h.players[3].apps, 50);
    EXPECT_EQ(h.players[3].id, 10049);
    EXPECT_EQ(h.players[4].id, 10099);
    int lowest = 1000;
    for (size_t i = 3; i < h.players.size(); ++i) lowest = std::min(lowest, h.players[i].apps);
    EXPECT_GE(lowest, 12);   // 2 x 39 entries of 50 down to 12 apps, plus the three kept
    const std::vector<MuseumPlayer> once = h.players;
    museumTrim(h, 2026);
    ASSERT_EQ(h.players.size(), once.size());
    EXPECT_EQ(std::memcmp(h.players.data(), once.data(), once.size() * sizeof once[0]), 0);
}

TEST(MuseumTrim, TimelinesLoseTheirOldestMinorEntriesFirst) {
    // 70 entries, 15 of them general or stadium ones spread among the others.
    ClubHistory h;
    std::vector<int> minor;
    for (int i = 0; i < 70; ++i) {
        const bool isMinor = i % 4 == 1 && minor.size() < 15;
        if (isMinor) minor.push_back(i);
        h.timeline.push_back(event(isMinor ? (i % 8 == 1 ? MUSEUM_GENERAL : MUSEUM_STADIUMS) : MUSEUM_TROPHIES, i));
    }
    museumTrim(h, 2026);
    ASSERT_EQ(h.timeline.size(), 60u);
    std::vector<std::string> left;
    for (const MuseumEvent& e : h.timeline) left.push_back(e.text);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(std::count(left.begin(), left.end(), std::to_string(minor[i])), 0);
    for (int i = 10; i < 15; ++i) EXPECT_EQ(std::count(left.begin(), left.end(), std::to_string(minor[i])), 1);

    ClubHistory plain;
    for (int i = 0; i < 70; ++i) plain.timeline.push_back(event(MUSEUM_PLAYERS, i));
    museumTrim(plain, 2026);
    ASSERT_EQ(plain.timeline.size(), 60u);
    EXPECT_EQ(std::string(plain.timeline.front().text), "10");

    // A club the user managed keeps 1200 entries, "Records" ones included.
    ClubHistory managed;
    managed.managers.emplace_back();
    for (int i = 0; i < 70; ++i) managed.timeline.push_back(event(MUSEUM_RECORDS, i));
    museumTrim(managed, 2026);
    EXPECT_EQ(managed.timeline.size(), 70u);
    ClubHistory never;
    never.timeline = managed.timeline;
    never.timeline.push_back(event(MUSEUM_EUROPE, 70));
    museumTrim(never, 2026);
    ASSERT_EQ(never.timeline.size(), 1u);   // no "Records" entries
}

TEST(MuseumTrim, LegendaryMatchesKeepFinalsThenBigScoresTheLaterOfEquals) {
    ClubHistory h;
    const uint32_t flags[9] = {LEGEND_FIVE_GOALS, LEGEND_FINAL, LEGEND_FIVE_GOALS, LEGEND_SHOOT_OUT, LEGEND_FIVE_GOALS,
                               LEGEND_FIRST_EUROPE, LEGEND_FIVE_GOALS, LEGEND_FIVE_GOALS, LEGEND_FIVE_GOALS};
    for (int i = 0; i < 9; ++i) {
        MuseumMatch m;
        m.match = i;
        m.legend = flags[i];
        m.playerIds[0] = 5;
        m.liveLineups = i == 1 ? 1 : 0;
        h.legendary.push_back(m);
    }
    museumTrim(h, 2026);
    ASSERT_EQ(h.legendary.size(), 8u);
    std::vector<int> kept;
    for (const MuseumMatch& m : h.legendary) kept.push_back(m.match);
    // The shoot-out (15) goes; of the equal five-goal matches the earliest goes first.
    EXPECT_EQ(kept, (std::vector<int>{0, 1, 2, 4, 5, 6, 7, 8}));
    // Elevens stay only with the match the user played.
    for (const MuseumMatch& m : h.legendary) EXPECT_EQ(m.playerIds[0], m.match == 1 ? 5 : 0) << m.match;
    h.legendary.push_back(h.legendary[0]);
    h.legendary.back().match = 9;   // a later five-goal match
    museumTrim(h, 2026);
    kept.clear();
    for (const MuseumMatch& m : h.legendary) kept.push_back(m.match);
    EXPECT_EQ(kept, (std::vector<int>{1, 2, 4, 5, 6, 7, 8, 9}));
}
