// Shared fixtures of the competition tests: the globals they touch are saved
// and restored, and a small hand-made world stands in for the real one.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "career/career.h"
#include "competition/comp_internal.h"
#include "competition/competition.h"
#include "world/rng.h"
#include "world/world.h"

// Saves g_world, g_career (and whether it runs), its level cache and g_rng,
// gives a fixed seed and no running career, and restores them all; the
// competition-tier cache, which reads the career, is emptied both ways.
class CompTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedWorld_ = g_world;
        savedCareer_ = std::move(g_career);
        savedLevels_ = std::move(g_levelCache);
        savedRng_ = g_rng;
        savedActive_ = g_careerActive;
        g_careerActive = false;
        g_world = World();
        g_career = Career();
        g_levelCache.clear();
        g_rng = Rng(12345);
        resetTierCache();
    }
    void TearDown() override {
        resetTierCache();
        g_world = savedWorld_;
        g_career = std::move(savedCareer_);
        g_levelCache = std::move(savedLevels_);
        g_rng = savedRng_;
        g_careerActive = savedActive_;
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
    std::vector<int16_t> savedLevels_;
    Rng savedRng_;
    bool savedActive_ = false;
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

// Plays a competition the way the season schedule does, without dates: every
// open round is played at once (the stronger side wins 1-0, the home side when
// equal), closed rounds finish their stage, and the end of the current stage
// calls onStageFinished. Stops when finished or when nothing is left to play
// (a deferred draw). Returns the number of stage ends.
inline int playOut(Competition& c) {
    int stageEnds = 0;
    for (int guard = 0; guard < 10000 && !c.finished; ++guard) {
        bool changed = false;
        for (size_t s = 0; s < c.stages.size() && !changed; ++s) {
            Stage& st = c.stages[s];
            if (st.finished) continue;
            for (; st.openRound < (int)st.rounds.size(); ++st.openRound) {
                for (int32_t idx : st.rounds[st.openRound].matches) {
                    MatchRes& m = c.matches[idx];
                    if (m.played) continue;
                    bool homeWins = g_world.teams[m.home].strength >= g_world.teams[m.away].strength;
                    setResult(m, homeWins ? 1 : 0, homeWins ? 0 : 1);
                }
                st.rounds[st.openRound].closed = true;
            }
            if ((int)s == c.currentStage) {
                c.onStageFinished();
                ++stageEnds;
            } else {
                st.finished = true;
            }
            changed = true;
        }
        if (!changed) break;
    }
    return stageEnds;
}

// The strongest of a list of teams.
inline int32_t strongest(const std::vector<int32_t>& teams) {
    return *std::max_element(teams.begin(), teams.end(), [](int32_t a, int32_t b) {
        return g_world.teams[a].strength < g_world.teams[b].strength;
    });
}
