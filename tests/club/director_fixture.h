// A French professional club of a club career with a sporting director, for
// the director's tests.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "career/career.h"
#include "club/extensions/director.h"
#include "club/staff.h"
#include "tests/support/world_fixture.h"
#include "world/world.h"

inline StaffMember staffMember(const char* name, int role, int level, int wage, int age = 50) {
    StaffMember m;
    std::strncpy(m.name, name, sizeof m.name - 1);
    m.role = role;
    m.level = level;
    m.wage = wage;
    m.age = age;
    return m;
}

// Delegation levels of a domain: 2 lets the director negotiate, 3 hands him
// the domain.
constexpr int NEGOTIATION = 2, FULL_DELEGATION = 3;

// A French professional club "Club Test" of a club career in 2026 with a
// squad whose wage bill is 5,000 (best wage 300), a director "Directeur Test"
// of level 3 paid 500, income 8,000 and 1,000 available.
struct DirectorClub : ::testing::Test {
    WorldFixture guard;
    RngGuard rng;
    int club = -1;
    int nextId = 1;

    void SetUp() override {
        club = guard.addTeam("FRA");
        Team& team = g_world.teams[club];
        team.name = "Club Test";
        team.status = 0;
        team.squad.push_back(squadPlayer(1, 60, 300));
        for (int i = 0; i < 20; ++i) team.squad.push_back(squadPlayer(1 + i % 3, 60, 235));
        g_career.mode = MODE_CLUB;
        g_career.userTeam = club;
        g_career.year = 2026;
        g_career.season.year = 2026;
        g_career.manager.cash = 1000;
        g_career.manager.budget = 8000;
        g_career.manager.staff = {staffMember("Directeur Test", STAFF_DIRECTOR, 3, 500)};
    }

    Player squadPlayer(int pos, int rating, int wage) {
        Player p = ratedPlayer(nextId++, pos, rating, "FRA");
        p.name = "Joueur " + std::to_string(p.id);
        p.wage = wage;
        p.contractKind = 0;
        return p;
    }

    Team& team() { return g_world.teams[club]; }
    DirectorState& state() { return g_career.director; }

    // The envelope still open to the director.
    int64_t openEnvelope() {
        const DirectorLimits& l = state().limits;
        return std::max<int64_t>(0, std::min(l.budgetShare * l.envelopeBase / 100, l.presidentFeeCap) -
                                        l.envelopeUsed);
    }

    // Moves the career on by `seasons` years and synchronises.
    void nextSeason(int seasons = 1) {
        g_career.year += seasons;
        g_career.season.year = g_career.year;
        g_career.directorSync();
    }
};

