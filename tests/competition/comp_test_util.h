// Shared fixtures of the competition tests: the globals they touch are saved
// and restored, and a small hand-made world stands in for the real one.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "career/career.h"
#include "competition/competition.h"
#include "world/rng.h"
#include "world/world.h"

// Saves g_world, g_career and g_rng, gives a fixed seed, restores all three.
class CompTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedWorld_ = g_world;
        savedCareer_ = g_career;
        savedRng_ = g_rng;
        g_world = World();
        g_career = Career();
        g_rng = Rng(12345);
    }
    void TearDown() override {
        g_world = savedWorld_;
        g_career = savedCareer_;
        g_rng = savedRng_;
    }

    // Appends a team and returns its index.
    int addTeam(const std::string& name, float strength = 50, int nation = -1) {
        Team t;
        t.name = name;
        t.strength = strength;
        t.nation = nation;
        g_world.teams.push_back(t);
        return (int)g_world.teams.size() - 1;
    }
    std::vector<int32_t> addTeams(int n, float strength = 50) {
        std::vector<int32_t> v;
        for (int i = 0; i < n; ++i) v.push_back(addTeam("Club " + std::to_string(i), strength));
        return v;
    }

private:
    World savedWorld_;
    Career savedCareer_;
    Rng savedRng_;
};

// Records a result on a fixture.
inline void setResult(MatchRes& m, int homeGoals, int awayGoals, int homePens = -1, int awayPens = -1) {
    m.homeGoals = (int16_t)homeGoals;
    m.awayGoals = (int16_t)awayGoals;
    m.homePens = (int16_t)homePens;
    m.awayPens = (int16_t)awayPens;
    m.played = 1;
}

// Appends a played fixture to the given stage's first round (created on need).
inline int addPlayed(Competition& c, int stage, int group, int home, int away, int hg, int ag, int hp = -1,
                     int ap = -1) {
    MatchRes m{};
    m.home = home;
    m.away = away;
    m.group = (int16_t)group;
    setResult(m, hg, ag, hp, ap);
    c.matches.push_back(m);
    Stage& s = c.stages[stage];
    if (s.rounds.empty()) s.rounds.emplace_back();
    s.rounds[0].matches.push_back((int32_t)c.matches.size() - 1);
    return (int)c.matches.size() - 1;
}

// A competition with one league stage holding the given groups and no round.
inline Competition groupComp(const std::vector<std::vector<int32_t>>& groups, int tieBreak = 0, int kind = 0) {
    Competition c;
    c.tieBreak = tieBreak;
    c.kind = kind;
    Stage s;
    s.type = STAGE_LEAGUE;
    s.groups = groups;
    c.stages.push_back(s);
    return c;
}

inline std::vector<int32_t> order(const std::vector<Standing>& rows) {
    std::vector<int32_t> v;
    for (const Standing& s : rows) v.push_back(s.team);
    return v;
}
