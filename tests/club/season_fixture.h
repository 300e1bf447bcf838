// A club career on a hand-made pyramid for the tests of the club's season
// money: the user's club in one group of a division whose league has
// finished in a chosen order, clubs without wages (amateur licences) so that
// the budget is the floor, and a date in August.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "career/career.h"
#include "tests/career/season_change_fixture.h"
#include "tests/support/world_fixture.h"
#include "world/rng.h"
#include "world/world.h"

struct ClubSeason : ::testing::Test {
    WorldFixture guard;
    RngGuard rng;
    std::vector<int32_t> clubs;   // strongest first: strength 80, 79...
    int user = -1;
    int nextId = 1;

    // The user's club is the `expected`-th strongest of a group of n in
    // division `tier` of a pyramid keyed `key`, and stands `place`-th in the
    // group's finished league. Every club has `squad` players.
    void league(const char* key, int tier, int n, int expected, int place, int region = -1, int squad = 18) {
        const char* nation = std::string(key) == "FRA" || std::string(key).size() != 3 ? "FRA" : key;
        Pyramid p = makePyramid(key, std::max(tier + 1, 14), region);
        clubs.clear();
        for (int i = 0; i < n; ++i) {
            const int t = guard.addTeam(nation);
            Team& team = g_world.teams[t];
            team.name = "Club " + std::to_string(i + 1);
            team.strength = 80.0f - i;
            team.status = 0;
            team.reputation = 50;
            for (int k = 0; k < squad; ++k) team.squad.push_back(player(k < 2 ? 0 : 1 + k % 3, 50, 25));
            clubs.push_back(t);
        }
        user = clubs[expected - 1];
        std::vector<int32_t> order = clubs;
        order.erase(order.begin() + (expected - 1));
        order.insert(order.begin() + (place - 1), user);
        addLeaguePool(p, tier, 0, {order});
        g_career.pyramids.push_back(std::move(p));
        g_career.mode = MODE_CLUB;
        g_career.userTeam = user;
        g_career.year = 2026;
        g_career.season.year = 2026;
        g_career.season.date = 0.5;
        g_career.season.controlledTeams = {user};
        for (int32_t t : clubs) guard.setLevel(t, tier + pyramidLevelShift(g_career.pyramids.back()));
    }
    TierConf& tier(int t) { return g_career.pyramids.back().tiers[t]; }

    // A player on an amateur licence (no wage) with all ratings r.
    Player player(int pos, int r, int age) {
        Player p = ratedPlayer(nextId++, pos, r, "FRA");
        p.name = "Joueur " + std::to_string(p.id);
        p.age = (uint8_t)age;
        p.potential = (uint8_t)r;
        p.contractKind = 2;
        return p;
    }
    Team& club() { return g_world.teams[user]; }
    std::vector<Player>& squad() { return g_world.teams[user].squad; }
    ManagerState& m() { return g_career.manager; }
    std::vector<std::string>& news() { return g_career.season.news; }
    // The club months up to the season date.
    void runTo(double weeks) {
        g_career.season.date = weeks;
        g_career.mgrTick();
    }
    // An entry of a competition registered as `index` (uclComp...) holding the user's club and one other.
    int cup(int32_t& index, const char* name, int kind) {
        Competition c;
        c.name = name;
        c.shortName = name;
        c.kind = kind;
        c.format = FMT_QUALIFYING;
        c.entrants = {{user, clubs.back()}};
        g_career.season.competitions.push_back(c);
        index = (int32_t)g_career.season.competitions.size() - 1;
        return index;
    }
};
