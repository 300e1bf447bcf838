// A small club career for the private-life tests: the user's club with a
// footballer of id 5 on an amateur licence (no wage), an opponent, and one
// competition whose fixtures the tests add.
#pragma once

#include <string>
#include <vector>

#include "career/career.h"
#include "tests/support/world_fixture.h"
#include "world/rng.h"

struct LifeCareer : WorldFixture {
    RngGuard rng;
    int club = -1;       // the user's club
    int rival = -1;      // another club
    int other = -1;      // a club the user's club never meets

    LifeCareer() {
        club = addTeam("FRA");
        rival = addTeam("FRA");
        other = addTeam("FRA");
        const int teams[] = {club, rival, other};
        const char* names[] = {"Union Test", "Racing Test", "Stade Test"};
        for (int i = 0; i < 3; ++i) {
            g_world.teams[teams[i]].name = names[i];
            g_world.teams[teams[i]].strength = 50.0f;
        }
        Player footballer;
        footballer.id = 5;
        footballer.contractKind = 2;   // amateur licence: no wage
        g_world.teams[club].squad.push_back(footballer);
        Player mate;
        mate.id = 6;
        mate.morale = 50;
        g_world.teams[club].squad.push_back(mate);
        for (int t : {club, rival, other}) setLevel(t, 0);
        g_career.mode = MODE_CLUB;
        g_career.userTeam = club;
        g_career.season.competitions.emplace_back();
        g_rng = Rng(0x5EED);
    }

    // Appends a fixture to the season's first competition; its index.
    int fixture(int home, int away, int homeGoals = -1, int awayGoals = -1) {
        MatchRes m;
        m.home = home;
        m.away = away;
        if (homeGoals >= 0) {
            m.homeGoals = (int16_t)homeGoals;
            m.awayGoals = (int16_t)awayGoals;
            m.played = 1;
        }
        std::vector<MatchRes>& matches = g_career.season.competitions[0].matches;
        matches.push_back(m);
        return (int)matches.size() - 1;
    }

    Player& footballer() { return g_world.teams[club].squad[0]; }

    bool hasNews(const std::string& line) const {
        const std::vector<std::string>& news = g_career.season.news;
        for (const std::string& n : news)
            if (n == line) return true;
        return false;
    }
};

// Sets g_rng to the first state from `seed` on whose next uniform draw `wanted`
// holds, so that a test takes the branch it means to.
template <class Pred>
void rngWhoseNextDraw(Pred wanted, uint64_t seed = 1) {
    for (;; ++seed) {
        Rng probe(seed);
        if (wanted(probe.uniform())) {
            g_rng = Rng(seed);
            return;
        }
    }
}
