// A hand-made world for tests that need g_world and g_career: the globals a
// world build or a career start writes (the world, the career and whether it
// runs, its level cache, the base pyramids and the register of club names) are
// saved on construction, replaced by empty ones, and restored on destruction, so tests pass in any order.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "career/career.h"
#include "world/french_clubs.h"
#include "world/positions.h"
#include "world/pyramid.h"
#include "world/rng.h"
#include "world/world.h"

struct WorldFixture {
    World savedWorld;
    Career savedCareer;
    std::vector<int16_t> savedLevels;
    std::vector<Pyramid> savedPyramids;
    std::set<std::string, ClubNameLess> savedNames;
    bool savedActive;

    WorldFixture()
        : savedWorld(std::move(g_world)), savedCareer(std::move(g_career)),
          savedLevels(std::move(g_levelCache)), savedPyramids(std::move(g_basePyramids)),
          savedNames(std::move(g_usedNames)), savedActive(g_careerActive) {
        g_world = World();
        g_career = Career();
        g_careerActive = false;
        g_levelCache.clear();
        g_basePyramids.clear();
        g_usedNames.clear();
    }
    ~WorldFixture() {
        g_world = std::move(savedWorld);
        g_career = std::move(savedCareer);
        g_levelCache = std::move(savedLevels);
        g_basePyramids = std::move(savedPyramids);
        g_usedNames = std::move(savedNames);
        g_careerActive = savedActive;
    }
    WorldFixture(const WorldFixture&) = delete;
    WorldFixture& operator=(const WorldFixture&) = delete;

    // Appends a team of that nation code ("" none) and returns its index.
    int addTeam(const char* nation, int kind = 1) {
        Team t;
        t.name = "Équipe test";
        t.kind = kind;
        t.nation = World::nationIndex(nation);
        t.squadReady = true;
        g_world.teams.push_back(t);
        return static_cast<int>(g_world.teams.size()) - 1;
    }

    // Sets a team's league level in the career's level cache.
    void setLevel(int team, int level) {
        if ((int)g_levelCache.size() <= team) g_levelCache.resize(team + 1, 99);
        g_levelCache[team] = (int16_t)level;
    }
};

// The index of the nation of that three-letter code.
inline int nation(const char* code) { return World::nationIndex(code); }

// The index of the first team of that name, -1 when there is none.
inline int teamNamed(const std::string& name) {
    for (int i = 0; i < (int)g_world.teams.size(); ++i)
        if (g_world.teams[i].name == name) return i;
    return -1;
}

// Whether the career's news holds exactly this line.
inline bool hasNews(const std::string& line) {
    const std::vector<std::string>& news = g_career.season.news;
    return std::find(news.begin(), news.end(), line) != news.end();
}

// Puts the shared generator back as it was when the guard was made.
struct RngGuard {
    Rng saved = g_rng;
    ~RngGuard() { g_rng = saved; }
};

// The real world, built from the built-in tables for one test.
struct BuiltWorldFixture : WorldFixture {
    BuiltWorldFixture() { g_world.build(); }
};

// The same as a GoogleTest fixture, for TEST_F.
struct BuiltWorldTest : ::testing::Test {
    WorldFixture guard;
    void SetUp() override { g_world.build(); }
};

// A player of general position `pos` whose six ratings are all `r`, so his
// overall is r whatever the position.
inline Player ratedPlayer(int id, int pos, int r, const char* nation = "") {
    Player p;
    p.id = id;
    p.pos = static_cast<uint8_t>(pos);
    p.pace = p.shooting = p.passing = p.tackling = p.goalkeeping = p.stamina = static_cast<uint8_t>(r);
    p.nation = static_cast<int16_t>(World::nationIndex(nation));
    return p;
}

// The first identifier from `from` whose player of general position `pos`
// draws the natural position `natural`.
inline int idWithNatural(int pos, int natural, int from) {
    Player p;
    p.pos = static_cast<uint8_t>(pos);
    for (p.id = from;; ++p.id)
        if (naturalPosition(p) == natural) return p.id;
}
