// The match-day tests: the shell's headless window on the real world, the
// preparation's globals reset, and competitions of the career's season made
// by hand for the career fixtures.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "app/matchday/broadcast.h"
#include "app/matchday/custom_ads.h"
#include "app/matchday/launch.h"
#include "app/matchday/setup.h"
#include "career/career.h"
#include "competition/competition.h"
#include "match/match.h"
#include "tests/app/shell_fixture.h"
#include "tests/support/world_fixture.h"
#include "world/rng.h"
#include "world/world.h"

class MatchdayTest : public ShellTest {
protected:
    WorldFixture world;
    Rng savedRng = g_rng;

    void SetUp() override {
        ShellTest::SetUp();
        g_world.build();
        resetMatchday();
    }
    void TearDown() override {
        for (int p = 0; p < 4; ++p) headlessGamepadDisconnect(p);
        resetMatchday();
        g_rng = savedRng;
        ShellTest::TearDown();
    }
    static void resetMatchday() {
        releaseMatch();
        g_setup = MatchSetup();
        g_mctx = MatchContext();
        g_setupRow = 0;
        g_tv = TvInfo();
        g_customAds.clear();
        g_adsLoaded = false;
    }

public:
    // Team index of a national team by its code.
    static int nation(const char* code) { return World::nationIndex(code); }
    // The first club of the world whose name is `name`, -1 none.
    static int club(const std::string& name) {
        for (int t = g_world.firstClub; t < (int)g_world.teams.size(); ++t)
            if (g_world.teams[t].name == name) return t;
        return -1;
    }
    // A running club career of `user` whose season holds no competition yet.
    static void startCareer(int user) {
        g_careerActive = true;
        g_career.mode = MODE_CLUB;
        g_career.userTeam = user;
        g_career.season.controlledTeams = {user};
    }
    // Appends a competition to the career's season and returns its index.
    static int addSeasonComp(Competition comp) {
        g_career.season.competitions.push_back(std::move(comp));
        return (int)g_career.season.competitions.size() - 1;
    }
    // A one-round league of kind 1 between the pairs, dated `weeks`.
    static int addLeagueRound(const std::vector<Pairing>& pairs, double weeks) {
        Competition c;
        c.name = "Championnat test";
        c.kind = 1;
        Stage stage;
        stage.name = "Championnat";
        Round round;
        round.date = weeks;
        round.name = "Journée 5";
        for (const Pairing& p : pairs) {
            MatchRes m;
            m.home = p.first;
            m.away = p.second;
            m.group = 0;
            round.matches.push_back((int)c.matches.size());
            c.matches.push_back(m);
        }
        stage.rounds.push_back(round);
        c.stages.push_back(stage);
        return addSeasonComp(std::move(c));
    }
};
