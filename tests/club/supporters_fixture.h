// A plain club career on a hand-made world for the supporters' tests: clubs
// of one nation with their towns and districts, a league of four of them, a
// reserve side and helpers for the profiles.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "career/career.h"
#include "club/extensions/supporters.h"
#include "tests/career/season_change_fixture.h"
#include "tests/support/world_fixture.h"
#include "world/world.h"

struct SupportersCareer : ::testing::Test {
    WorldFixture guard;
    RngGuard rng;
    std::vector<int32_t> clubs;   // the league's four clubs, the user's first
    int user = -1;
    int league = -1;              // the league competition
    int nextId = 1;

    void SetUp() override {
        Pyramid p = makePyramid("FRA", 8);
        for (int i = 0; i < 4; ++i) {
            const int t = club("Club " + std::to_string(i + 1), 0);
            for (int k = 0; k < 16; ++k) g_world.teams[t].squad.push_back(player(k < 2 ? 0 : 1 + k % 3, 20 + k));
            clubs.push_back(t);
        }
        user = clubs[0];
        const int q = addPool(p, 0, 0, {clubs});
        Competition c;
        c.name = "Ligue test";
        c.kind = 1;
        c.setupLeague(clubs, 2, 1.0, 10.0, 1);
        g_career.season.competitions.push_back(c);
        league = (int)g_career.season.competitions.size() - 1;
        p.pools[q].leagueComps = {league};
        g_career.pyramids.push_back(std::move(p));
        g_career.mode = MODE_CLUB;
        g_career.userTeam = user;
        g_career.year = 2026;
        g_career.season.year = 2026;
        g_career.season.date = 0.5;
        g_career.manager.cash = 5000;
    }

    // A professional club of its own town, at a league level.
    int club(const std::string& name, int level) {
        const int t = guard.addTeam("FRA");
        Team& team = g_world.teams[t];
        team.name = name;
        team.stadium = "Stade de " + name;
        team.town = "Ville de " + name;
        team.status = 0;
        team.id = 0x1000u + (uint32_t)t * 77u;
        guard.setLevel(t, level);
        return t;
    }

    Player player(int pos, int age) {
        Player p = ratedPlayer(nextId++, pos, 60, "FRA");
        p.name = "Joueur " + std::to_string(p.id);
        p.age = (uint8_t)age;
        return p;
    }

    Competition& comp(int index) { return g_career.season.competitions[index]; }
    SupporterProfile& profile(int team) { return g_career.supportersProfile(team); }
};
