// A plain club career on a hand-made French pyramid for the museum's tests:
// the user's club and three others in one league of the top division, a
// reserve of the user's club, clubs of lower levels and abroad, and helpers
// that add cups and record results.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "career/career.h"
#include "club/extensions/museum.h"
#include "tests/career/season_change_fixture.h"
#include "tests/support/world_fixture.h"
#include "world/world.h"

struct MuseumCareer : ::testing::Test {
    WorldFixture guard;
    RngGuard rng;
    std::vector<int32_t> clubs;   // the league's four clubs, the user's first
    int user = -1;
    int league = -1;              // the league competition
    int nextId = 1;

    void SetUp() override {
        Pyramid p = makePyramid("FRA", 8);
        for (int i = 0; i < 4; ++i) {
            const int t = guard.addTeam("FRA");
            Team& team = g_world.teams[t];
            team.name = "Club " + std::to_string(i + 1);
            team.stadium = "Stade " + std::to_string(i + 1);
            team.town = "Ville " + std::to_string(i + 1);
            team.status = 0;
            for (int k = 0; k < 16; ++k) team.squad.push_back(player(k < 2 ? 0 : 1 + k % 3, 20 + k));
            clubs.push_back(t);
            guard.setLevel(t, 0);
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

    Player player(int pos, int age) {
        Player p = ratedPlayer(nextId++, pos, 60, "FRA");
        p.name = "Joueur " + std::to_string(p.id);
        p.age = (uint8_t)age;
        return p;
    }

    // A team of that nation, level and parent side.
    int team(const char* nation, int level, int parent = -1) {
        const int t = guard.addTeam(nation);
        g_world.teams[t].name = "Autre " + std::to_string(t);
        g_world.teams[t].parent = parent;
        guard.setLevel(t, level);
        return t;
    }

    Competition& comp(int index) { return g_career.season.competitions[index]; }

    // A one-match cup whose only stage is named `stage`, between a and b.
    int cup(int a, int b, const std::string& stage = "Finale", int kind = 2, bool neutral = false) {
        Competition c;
        c.name = "Coupe test " + std::to_string(g_career.season.competitions.size());
        c.kind = kind;
        c.format = FMT_CUP;
        c.addKOStage({{a, b}}, 1, 20.0, stage, neutral);
        g_career.season.competitions.push_back(c);
        return (int)g_career.season.competitions.size() - 1;
    }

    // Stores a result of the fixture and runs the result hooks.
    void play(int competition, int match, int homeGoals, int awayGoals, int homePens = -1, int awayPens = -1) {
        MatchRes& m = comp(competition).matches[match];
        m.homeGoals = (int16_t)homeGoals;
        m.awayGoals = (int16_t)awayGoals;
        m.homePens = (int16_t)homePens;
        m.awayPens = (int16_t)awayPens;
        m.played = 1;
        g_career.museumMatch(competition, match);
        g_career.museumEvents(competition, match);
    }

    // The first league fixture between a and b (a at home), -1 none.
    int fixture(int a, int b) {
        const std::vector<MatchRes>& ms = comp(league).matches;
        for (int i = 0; i < (int)ms.size(); ++i)
            if (ms[i].home == a && ms[i].away == b) return i;
        return -1;
    }

    ClubHistory& museum(int club) { return g_career.museums.at(club); }

    static std::vector<std::string> texts(const ClubHistory& h) {
        std::vector<std::string> out;
        for (const MuseumEvent& e : h.timeline) out.push_back(e.text);
        return out;
    }

    static const MuseumRecord* record(const ClubHistory& h, int kind) {
        for (const MuseumRecord& r : h.records)
            if (r.kind == kind) return &r;
        return nullptr;
    }
};
