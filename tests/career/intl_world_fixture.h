// The real world shared by the tests of the national-team tournament
// careers: built once per test program, copied back before each test; the
// career, the tournament state and the generator are put back after it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <vector>

#include "career/career.h"
#include "career/international/intl.h"
#include "competition/season.h"
#include "tests/support/world_fixture.h"
#include "world/world.h"
#include "world/world_tables.h"

using Pairs = std::vector<std::pair<int32_t, int32_t>>;

// The two teams of each tie of a stage, in draw order.
inline Pairs tiePairs(const Competition& c, int stage = 0) {
    Pairs pairs;
    for (const Tie& tie : c.stages.at(stage).ties) pairs.push_back({tie.teamA, tie.teamB});
    return pairs;
}

inline bool listed(const std::vector<int32_t>& list, int32_t team) {
    return std::find(list.begin(), list.end(), team) != list.end();
}

struct IntlWorld : ::testing::Test {
    static inline World* built = nullptr;
    WorldFixture fixture;
    RngGuard rng;
    IntlState savedIntl = g_intl;

    IntlWorld() {
        if (!built) {
            g_world.build();
            built = new World(g_world);
        } else {
            g_world = *built;
        }
        g_careerActive = true;
    }
    ~IntlWorld() override { g_intl = savedIntl; }

    static const Competition* ofKind(int kind) {
        for (const Competition& c : g_career.season.competitions)
            if (c.kind == kind) return &c;
        return nullptr;
    }
    static const Competition& finals() { return g_career.season.competitions.at(g_career.intlFinalComp); }
    static std::vector<int32_t> teamsOf(const Competition& c) {
        std::vector<int32_t> teams;
        for (const auto& g : c.stages.at(0).groups) teams.insert(teams.end(), g.begin(), g.end());
        return teams;
    }
    static std::vector<size_t> groupSizes(const Competition& c) {
        std::vector<size_t> sizes;
        for (const auto& g : c.stages.at(0).groups) sizes.push_back(g.size());
        return sizes;
    }
    static std::vector<double> dates(const Competition& c) {
        std::vector<double> list;
        for (const Round& r : c.stages.at(0).rounds) list.push_back(r.date);
        return list;
    }
    static int countConf(const std::vector<int32_t>& teams, int conf) {
        return (int)std::count_if(teams.begin(), teams.end(), [conf](int32_t t) { return NATIONS[t].confed == conf; });
    }
    // Results that rank every group of the competition's first stage as
    // listed, or in the order `order` gives a group's list: of two teams the
    // one ranked higher wins by the group's margin (g + 1 goals in group g),
    // so that a group with a larger margin has the better winners and the
    // worse lasts. Every match is played; the stage and the competition end.
    using GroupOrder = std::function<std::vector<int32_t>(const std::vector<int32_t>&)>;
    static void rankGroups(Competition& c, const GroupOrder& order = nullptr) {
        Stage& stage = c.stages.at(0);
        std::vector<std::vector<int32_t>> ranked;
        for (const auto& group : stage.groups) ranked.push_back(order ? order(group) : group);
        for (Round& round : stage.rounds) {
            for (int32_t index : round.matches) {
                MatchRes& m = c.matches[index];
                const std::vector<int32_t>& list = ranked.at(m.group);
                const auto home = std::find(list.begin(), list.end(), m.home);
                const auto away = std::find(list.begin(), list.end(), m.away);
                const int16_t margin = (int16_t)(m.group + 1);
                m.homeGoals = home < away ? margin : 0;
                m.awayGoals = home < away ? 0 : margin;
                m.played = 1;
            }
            round.closed = true;
        }
        stage.finished = true;
        c.finished = true;
    }
    static Competition& compOfKind(int kind) {
        for (Competition& c : g_career.season.competitions)
            if (c.kind == kind) return c;
        throw std::runtime_error("no competition of that kind");
    }
    static int indexOf(const Competition& c) { return (int)(&c - g_career.season.competitions.data()); }
    static std::vector<int32_t> teamsOfRows(const std::vector<Standing>& rows) {
        std::vector<int32_t> teams;
        for (const Standing& row : rows) teams.push_back(row.team);
        return teams;
    }

    // Plays every remaining match of the season; the last value of advance.
    static FixtureRef playAll() {
        FixtureRef r = ADVANCE_AWARD;
        for (int guard = 0; guard < 100 && r == ADVANCE_AWARD; ++guard) r = g_career.season.advance(true);
        return r;
    }
};

