// A small French world for the sporting-director career's tests: "Club Test"
// (professional, strength 66) with a full squad, three more French clubs of
// the top division, a club of the ninth division and an English club, all in
// the career's and the default pyramids.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "career/career.h"
#include "club/extensions/sporting_ops.h"
#include "club/staff.h"
#include "tests/club/director_fixture.h"
#include "tests/support/world_fixture.h"
#include "world/positions.h"
#include "world/pyramid.h"
#include "world/world.h"

struct SportingWorld : ::testing::Test {
    WorldFixture guard;
    RngGuard rng;
    int club = -1;                 // "Club Test"
    std::vector<int32_t> top;      // the top division, Club Test first
    int deep = -1;                 // the ninth division's only club
    int english = -1;
    int nextId = 1;

    int addClub(const char* name, const char* nation, int status, int reputation, float strength) {
        const int t = guard.addTeam(nation);
        Team& team = g_world.teams[t];
        team.name = name;
        team.status = status;
        team.reputation = (uint8_t)reputation;
        team.strength = strength;
        for (int i = 0; i < 18; ++i) team.squad.push_back(player(i, 55 + i % 5, 100, 24 + i % 8));
        return t;
    }

    Player player(int place, int rating, int wage, int age) {
        static const int POS[] = {0, 1, 1, 1, 1, 2, 2, 2, 3, 3, 3};
        Player p = ratedPlayer(nextId++, POS[place % 11], rating, "FRA");
        p.name = "Joueur " + std::to_string(p.id);
        p.wage = wage;
        p.age = (uint8_t)age;
        p.contractKind = 0;
        p.contractYears = 3;
        initPositions(p);
        return p;
    }

    static Pyramid pyramid(const char* key, int tiers) {
        Pyramid p;
        p.key = key;
        p.name = key;
        for (int t = 0; t < tiers; ++t) {
            TierConf tier;
            tier.name = "Division " + std::to_string(t + 1);
            p.tiers.push_back(tier);
        }
        return p;
    }

    static void pool(Pyramid& p, int tier, std::vector<int32_t> teams) {
        Pool pool;
        pool.tier = tier;
        pool.teams = teams;
        pool.groups = {teams};
        pool.groupCount = 1;
        p.pools.push_back(pool);
    }

    void SetUp() override {
        guard.addTeam("FRA", 0);
        guard.addTeam("ENG", 0);
        g_world.firstClub = (int)g_world.teams.size();
        club = addClub("Club Test", "FRA", 0, 60, 66);
        top = {club, addClub("Club Deux", "FRA", 0, 58, 60), addClub("Club Trois", "FRA", 1, 40, 45),
               addClub("Club Quatre", "FRA", 2, 30, 30)};
        deep = addClub("Club Profond", "FRA", 2, 10, 15);
        english = addClub("Club Anglais", "ENG", 0, 50, 55);
        Pyramid france = pyramid("FRA", 9);
        pool(france, 0, top);
        pool(france, 8, {deep});
        Pyramid england = pyramid("ENG", 1);
        pool(england, 0, {english});
        g_basePyramids = {france, england};
        g_career.pyramids = g_basePyramids;
        g_career.mode = MODE_CLUB;
        g_career.userTeam = club;
        g_career.year = 2026;
        g_career.season.year = 2026;
        g_career.season.date = 0;
        g_career.manager.cash = 10000;
        g_career.manager.budget = 8000;
        g_career.manager.objectiveKind = 3;
        g_career.managerName = "Manager";
    }

    SportingCareer& s() { return g_career.sporting; }
    Team& team(int t) { return g_world.teams[t]; }

    // A director whose every skill is `skill`, made active but not attached.
    void director(int reputation, int skill, int background = 1) {
        SportingCareer& c = g_career.sporting;
        c = SportingCareer{};
        c.active = 1;
        std::strcpy(c.profile.firstName, "Paul");
        std::strcpy(c.profile.lastName, "Durand");
        c.profile.reputation = reputation;
        c.profile.background = background;
        c.profile.nation = World::nationIndex("FRA");
        std::memset(c.profile.skills, skill, sizeof c.profile.skills);
    }

    // An experienced director of reputation 20 with the skills a start derives
    // (31 each, 46 in his speciality 0), attached to Club Test.
    void attached() {
        director(20, 31);
        s().profile.skills[0] = 46;
        sportingAttach(g_career, club);
    }

    const SportingCoach* coachOf(int t) {
        for (const SportingCoach& c : s().coaches)
            if (c.club == t) return &c;
        return nullptr;
    }

    int journalCount(int kind) {
        int n = 0;
        for (const SportingMeeting& m : s().journal) n += m.kind == kind;
        return n;
    }

    std::string lastJournal() { return s().journal.empty() ? std::string() : s().journal.back().text; }

    // Moves the season's date to month index `month` of the same year.
    void month(int m) { g_career.season.date = m * 4.2 + 0.1; }
};
