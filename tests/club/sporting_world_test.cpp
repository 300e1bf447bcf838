// Two seasons of a sporting-director career at a French top-division club of
// the real world, driven headless as the hub drives it: the calendar advances
// to the user's next match, the monthly steps run, the user's matches are
// simulated with the head coach's formation and eleven, the director resigns
// and takes another post from his offers, and each season ends with a save
// that loads back identical.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "career/career.h"
#include "career/save/raw_save.h"
#include "club/extensions/sporting_ops.h"
#include "competition/events.h"
#include "competition/season.h"
#include "competition/simulation.h"
#include "tests/support/world_fixture.h"
#include "tests/support/world_season.h"
#include "world/world.h"

namespace {

const SportingCoach* coachOf(int club) {
    for (const SportingCoach& c : g_career.sporting.coaches)
        if (c.club == club) return &c;
    return nullptr;
}

struct Drive {
    int userMatches = 0;
    int formationsKept = 0;
    int elevensPlayed = 0;
    bool resigned = false;
    int newClub = -1;
};

// The best offer the director can take: the highest chance above 44.
int bestOffer() {
    int best = -1, chance = 44;
    for (const SportingJob& j : g_career.sporting.jobs)
        if (!j.refused && j.chance > chance) best = j.club, chance = j.chance;
    return best;
}

// One season as the hub plays it; in the first season the director resigns
// at the fourth month and applies at once for his best offer.
void driveSeason(Drive& d, bool resign) {
    Career& career = g_career;
    Season& season = career.season;
    for (int guard = 0; guard < 100000; ++guard) {
        const FixtureRef next = season.advance(false);
        career.mercatoPress();
        career.mgrTick();
        career.sportingTick();   // the hub's call after the calendar moved
        if (resign && !d.resigned && sportingMonthIndex(season.date) >= 3 && career.sporting.attached) {
            d.resigned = true;
            sportingLeave(career, 0, "Démission.");
            EXPECT_EQ(career.sporting.attached, 0);
            EXPECT_TRUE(season.controlledTeams.empty());
            career.sportingTick();
            const int club = bestOffer();
            ASSERT_GE(club, 0);
            std::string err;
            ASSERT_TRUE(sportingApply(career, club, false, err)) << err;
            d.newClub = club;
            EXPECT_EQ(career.userTeam, club);
            EXPECT_EQ(season.controlledTeams, std::vector<int32_t>{club});
            continue;   // the fixture found before the move is no longer the user's
        }
        if (next == ADVANCE_AWARD) continue;
        if (next < 0) return;
        const int c = fixtureCompetition(next), m = fixtureMatch(next);
        const int user = career.userTeam;
        bool mine = false;
        std::vector<int32_t> eleven;
        std::map<int32_t, int> apps;
        {
            Competition& comp = season.competitions[c];
            MatchRes& match = comp.matches[m];
            mine = match.home == user || match.away == user;
            if (mine) {
                career.sportingPrepare(user);   // as the hub does before it advances
                eleven = g_world.teams[user].savedEleven;
                for (const Player& p : g_world.teams[user].squad) apps[p.id] = p.apps;
            }
            simulateMatch(match, &comp);
            if (mine) {
                ++d.userMatches;
                const SportingCoach* coach = coachOf(user);
                if (coach && g_world.teams[user].formation == std::clamp(coach->formation, 0, 6)) ++d.formationsKept;
            }
        }
        season.recordResult(c, m, false);
        genMatchEvents(season.competitions[c], m);
        if (mine) {
            // The coach's eleven was set before the match, all of it in the squad.
            bool set = eleven.size() == 11;
            for (int32_t id : eleven) set = set && apps.count(id) == 1;
            d.elevensPlayed += set;
        }
        season.finishRoundOthers(c, m);
        career.mgrAfterMatch(c, m);
        season.checkRound(c);
    }
}

}  // namespace

TEST(SportingCareerWorld, TwoSeasonsOfASportingDirector) {
    BuiltWorldFixture fixture;
    RngGuard rng;
    g_rng = Rng(0xC0FFEE);
    g_careerActive = true;
    SportingProfile profile;
    std::strcpy(profile.firstName, "Paul");
    std::strcpy(profile.lastName, "Durand");
    profile.reputation = 60;
    profile.experience = 10;
    profile.background = 1;
    const int club = firstFrenchClub();
    ASSERT_GE(club, 0);
    g_career.sportingStart(club, 2026, profile);
    ASSERT_EQ(g_career.sporting.attached, 1);
    ASSERT_EQ(g_career.userTeam, club);

    Drive d;
    for (int season = 0; season < 2; ++season) {
        SCOPED_TRACE(season);
        driveSeason(d, season == 0);
        ASSERT_TRUE(g_career.season.finished);
        g_career.endSeason();
        EXPECT_EQ(g_career.year, 2027 + season);
        EXPECT_EQ(g_career.sporting.lastReviewYear, 2027 + season);

        const std::string saved = rawSaveBytes(g_career);
        const SportingCareer& s = g_career.sporting;
        const uint8_t active = s.active, attached = s.attached;
        const size_t posts = s.history.size();
        ASSERT_TRUE(rawLoadBytes(g_career, saved));
        EXPECT_EQ(rawSaveBytes(g_career), saved);
        EXPECT_EQ(g_career.sporting.active, active);
        EXPECT_EQ(g_career.sporting.attached, attached);
        EXPECT_EQ(g_career.sporting.history.size(), posts);
    }
    EXPECT_TRUE(d.resigned);
    EXPECT_GE(d.newClub, 0);
    EXPECT_GT(d.userMatches, 40);
    EXPECT_EQ(d.formationsKept, d.userMatches);
    EXPECT_EQ(d.elevensPlayed, d.userMatches);
    EXPECT_GE(g_career.sporting.history.size(), 2u);
    EXPECT_EQ(g_career.sporting.history[0].club, club);
    EXPECT_NE(g_career.sporting.history[0].endYear, 0);
}
