#include <gtest/gtest.h>

#include <cstddef>

#include "competition/events.h"
#include "tests/competition/comp_test_util.h"
#include "tests/support/world_fixture.h"

static_assert(offsetof(MEv, playerId) == 4 && offsetof(MEv, assistId) == 8 && offsetof(MEv, team) == 12 &&
              offsetof(MEv, kind) == 16 && offsetof(MEv, minute) == 17 && offsetof(MEv, side) == 18 &&
              offsetof(MEv, penalty) == 19);

namespace {

class Events : public CompTest {
protected:
    // A team whose squad is the given players, ready (never generated).
    int teamWith(const std::vector<Player>& squad) {
        int t = addTeam("Club");
        g_world.teams[t].squad = squad;
        g_world.teams[t].squadReady = true;
        return t;
    }
    // A full squad: a goalkeeper, defenders, midfielders and forwards.
    int fullTeam(int firstId, int rating = 60) {
        std::vector<Player> squad;
        for (int i = 0; i < 18; ++i) {
            int pos = i == 0 || i == 11 ? 0 : i < 5 ? 1 : i < 9 || i >= 12 ? 2 : 3;
            squad.push_back(ratedPlayer(firstId + i, pos, rating - i % 3));
        }
        return teamWith(squad);
    }
    // A competition holding one played fixture.
    Competition played(int home, int away, int hg, int ag, int kind = 0, bool extraTime = false) {
        Competition c;
        c.kind = kind;
        MatchRes m{};
        m.home = home;
        m.away = away;
        setResult(m, hg, ag);
        m.extraTime = extraTime ? 1 : 0;
        c.matches.push_back(m);
        return c;
    }
};

// Bans and injuries are served by the schedule, not here: clear them between
// the matches of a loop.
void healAll(int team) {
    for (Player& p : g_world.teams[team].squad) p.suspension = p.injury = 0;
}

int countKind(const Competition& c, MEvKind kind) {
    int n = 0;
    for (const MEv& e : c.events) n += e.kind == kind;
    return n;
}

bool isGoal(const MEv& e) { return e.kind == MEvKind::Goal || e.kind == MEvKind::OwnGoal; }

}  // namespace

TEST_F(Events, GoalsAreSortedAndCounted) {
    int home = fullTeam(1), away = fullTeam(100);
    for (int i = 0; i < 50; ++i) {
        Competition c = played(home, away, 2, 1);
        genMatchEvents(c, 0);
        int goals = countKind(c, MEvKind::Goal) + countKind(c, MEvKind::OwnGoal);
        EXPECT_EQ(goals, 3);
        int homeSide = 0;
        for (size_t k = 0; k < c.events.size(); ++k) {
            const MEv& e = c.events[k];
            EXPECT_EQ(e.match, 0);
            EXPECT_GE(e.minute, 1);
            EXPECT_LE(e.minute, 90);   // no extra time played
            if (k > 0) { EXPECT_LE(c.events[k - 1].minute, e.minute); }
            if (isGoal(e) && e.side == 0) ++homeSide;
            if (e.kind == MEvKind::OwnGoal) { EXPECT_NE(e.team, e.side == 0 ? home : away); }   // the other side's player
        }
        EXPECT_EQ(homeSide, 2);
        healAll(home);
        healAll(away);
    }
    int scored = 0;
    for (const Player& p : g_world.teams[home].squad) scored += p.goals;
    EXPECT_GT(scored, 80);   // 100 home goals, a few of them own goals of the visitors
    EXPECT_LE(scored, 100);
}

TEST_F(Events, UnplayedMatchesAndBadIndicesAreLeftAlone) {
    int home = fullTeam(1), away = fullTeam(100);
    Competition c = played(home, away, 1, 0);
    c.matches[0].played = 0;
    uint64_t before = g_rng.state;
    genMatchEvents(c, 0);
    genMatchEvents(c, 5);
    genMatchEvents(c, -1);
    EXPECT_TRUE(c.events.empty());
    EXPECT_EQ(g_rng.state, before);
}

TEST_F(Events, MinutesFollowTheMatchLength) {
    int home = fullTeam(1), away = fullTeam(100);
    bool lateGoal = false;
    for (int i = 0; i < 200; ++i) {
        Competition youth = played(home, away, 3, 3, KIND_YOUTH_CENTRE);
        genMatchEvents(youth, 0);
        for (const MEv& e : youth.events) ASSERT_LE(e.minute, 40);

        Competition extra = played(home, away, 2, 2, 0, true);
        genMatchEvents(extra, 0);
        for (const MEv& e : extra.events) {
            ASSERT_LE(e.minute, 120);
            if (isGoal(e) && e.minute > 90) lateGoal = true;
        }
        healAll(home);
        healAll(away);
    }
    EXPECT_TRUE(lateGoal);
}

TEST_F(Events, PenaltiesHaveNoAssist) {
    int home = fullTeam(1), away = fullTeam(100);
    int penalties = 0, assists = 0;
    for (int i = 0; i < 100; ++i) {
        Competition c = played(home, away, 6, 5);
        genMatchEvents(c, 0);
        for (const MEv& e : c.events) {
            if (e.kind != MEvKind::Goal) continue;
            if (e.penalty) {
                ++penalties;
                EXPECT_EQ(e.assistId, 0);
            }
            if (e.assistId != 0) {
                ++assists;
                EXPECT_NE(e.assistId, e.playerId);
            }
        }
        healAll(home);
        healAll(away);
    }
    EXPECT_GT(penalties, 20);
    EXPECT_GT(assists, 500);
}

// One player alone on his side is the only one who can be booked: the seeds
// are searched for the bookings each case needs.
TEST_F(Events, SecondYellowGivesARedAndABan) {
    int lone = teamWith({ratedPlayer(7, 1, 60)});
    int other = fullTeam(100);
    bool seen = false;
    for (uint64_t seed = 1; seed < 5000 && !seen; ++seed) {
        Player& p = g_world.teams[lone].squad[0];
        p = ratedPlayer(7, 1, 60);
        g_rng = Rng(seed);
        Competition c = played(lone, other, 0, 0);
        genMatchEvents(c, 0);
        std::vector<MEvKind> kinds;
        for (const MEv& e : c.events)
            if (e.side == 0 && (e.kind == MEvKind::Yellow || e.kind == MEvKind::Red)) kinds.push_back(e.kind);
        if (kinds != std::vector<MEvKind>{MEvKind::Yellow, MEvKind::Red}) continue;
        seen = true;
        EXPECT_EQ(p.suspension, 1);
        EXPECT_EQ(p.redsOfSeason, 1);
        EXPECT_EQ(p.yellowsOfSeason, 1);
        EXPECT_EQ(p.yellows, 1);
    }
    EXPECT_TRUE(seen);
}

TEST_F(Events, BanAtTheYellowCardLimit) {
    int lone = teamWith({ratedPlayer(7, 1, 60)});
    int other = fullTeam(100);
    struct Case { int before, limit, suspension, after; };
    const Case cases[] = {
        {2, 3, 1, 0},   // the third caution bans him
        {1, 3, 0, 2},
        {4, 3, 1, 0},   // already past a limit lowered since: banned all the same
        {0, 1, 1, 0},
    };
    for (const Case& k : cases) {
        bool seen = false;
        for (uint64_t seed = 1; seed < 5000 && !seen; ++seed) {
            Player& p = g_world.teams[lone].squad[0];
            p = ratedPlayer(7, 1, 60);
            p.yellows = (uint8_t)k.before;
            g_rng = Rng(seed);
            Competition c = played(lone, other, 0, 0);
            c.cardsPerBan = k.limit;
            genMatchEvents(c, 0);
            int yellows = 0, reds = 0;
            for (const MEv& e : c.events)
                if (e.side == 0) yellows += e.kind == MEvKind::Yellow, reds += e.kind == MEvKind::Red;
            if (yellows != 1 || reds != 0) continue;
            seen = true;
            EXPECT_EQ(p.suspension, k.suspension) << k.before << "/" << k.limit;
            EXPECT_EQ(p.yellows, k.after);
        }
        EXPECT_TRUE(seen);
    }
}

// A player banned during the match is out of every later draw of it: booked
// again he would get a red card, and injured he would be hurt while banned.
TEST_F(Events, BannedInTheMatchIsNeverDrawnAgain) {
    int lone = teamWith({ratedPlayer(7, 1, 60)});
    int other = fullTeam(100);
    int banned = 0;
    for (uint64_t seed = 1; seed < 400; ++seed) {
        Player& p = g_world.teams[lone].squad[0];
        p = ratedPlayer(7, 1, 60);
        g_rng = Rng(seed);
        Competition c = played(lone, other, 0, 0);
        c.cardsPerBan = 1;
        genMatchEvents(c, 0);
        int yellows = 0, others = 0;
        for (const MEv& e : c.events)
            if (e.side == 0) (e.kind == MEvKind::Yellow ? yellows : others) += 1;
        if (yellows == 0) continue;
        ++banned;
        EXPECT_EQ(yellows, 1) << seed;
        EXPECT_EQ(others, 0) << seed;
        EXPECT_EQ(p.suspension, 1);
        EXPECT_EQ(p.injury, 0);
    }
    EXPECT_GT(banned, 100);
}

// Nobody scores, gives a pass or is booked after he has left the pitch: the
// second booking's red follows the first, and a player sent off or injured has
// no later event, whatever order the minutes were drawn in.
TEST_F(Events, NoPlayerActsAfterLeavingThePitch) {
    int home = fullTeam(100), away = fullTeam(200);
    int leavings = 0;
    for (uint64_t seed = 1; seed < 3000; ++seed) {
        healAll(home);
        healAll(away);
        g_rng = Rng(seed);
        Competition c = played(home, away, 3, 2, 0, seed % 4 == 0);
        c.cardsPerBan = 99;
        genMatchEvents(c, 0);
        for (const MEv& out : c.events) {
            if (out.kind != MEvKind::Red && out.kind != MEvKind::Injury) continue;
            ++leavings;
            for (const MEv& e : c.events) {
                if (&e != &out && (e.playerId == out.playerId || e.assistId == out.playerId)) {
                    EXPECT_LE(e.minute, out.minute) << "seed " << seed << ": player " << out.playerId;
                }
            }
        }
    }
    EXPECT_GT(leavings, 500);
}

TEST_F(Events, PickPlayerSkipsWhoCannotPlay) {
    std::vector<Player> squad;
    for (int i = 0; i < 35; ++i) squad.push_back(ratedPlayer(i + 1, 3, 70));
    squad[0].injury = 2;
    squad[1].suspension = 1;
    int t = teamWith(squad);
    Team& team = g_world.teams[t];
    for (int i = 0; i < 3000; ++i) {
        int k = pickPlayer(team, g_rng, WEIGHTS_SCORER, true, 3);
        ASSERT_GE(k, 3);     // not the injured, the suspended or the excluded (id 3 at index 2)
        ASSERT_LT(k, 30);    // nobody past the 30th
    }
    for (Player& p : team.squad) p.injury = 1;
    uint64_t before = g_rng.state;
    EXPECT_EQ(pickPlayer(team, g_rng, WEIGHTS_SCORER, true, NO_EXCLUDED_PLAYER), -1);
    EXPECT_EQ(g_rng.state, before);   // no draw when nobody can be chosen
    Team empty;
    EXPECT_EQ(pickPlayer(empty, g_rng, WEIGHTS_SCORER, true, NO_EXCLUDED_PLAYER), -1);
}

TEST_F(Events, AppearancesAndSideWithoutPlayers) {
    int home = fullTeam(1);
    std::vector<Player> hurt = {ratedPlayer(200, 0, 60), ratedPlayer(201, 2, 60)};
    for (Player& p : hurt) p.injury = 3;
    int away = teamWith(hurt);
    Competition c = played(home, away, 0, 2);
    genMatchEvents(c, 0);
    for (const MEv& e : c.events)
        if (e.side == 1) { EXPECT_EQ(e.kind, MEvKind::OwnGoal); }   // only own goals of the home side: nobody else to credit
    const Team& h = g_world.teams[home];
    int apps = 0;
    for (const Player& p : h.squad) apps += p.apps;
    EXPECT_GE(apps, 11);
    EXPECT_LE(apps, 14);
    EXPECT_EQ(h.squad[0].apps, 1);    // the better goalkeeper
    EXPECT_EQ(h.squad[11].apps, 0);
    for (const Player& p : g_world.teams[away].squad) EXPECT_EQ(p.apps, 0);
}

// The ten starters are the best outfield players whenever the ratings set
// them further apart than luck can; up to three substitutes follow. Squads of
// up to 64 are ranked through rows of squad places, bigger ones sorted: both
// the same, the 64th place included.
TEST_F(Events, AppearancesGoToTheBestOutfieldPlayers) {
    for (int outfield : {30, 63, 64, 65, 80}) {
        std::vector<Player> squad = {ratedPlayer(1, 0, 60)};
        for (int i = 0; i < outfield; ++i) {
            const int fromLast = outfield - 1 - i;
            const bool star = fromLast % 3 == 0 && fromLast / 3 < 10;   // ten stars spread up to the last place
            squad.push_back(ratedPlayer(2 + i, 1 + i % 3, star ? 90 : 50));
        }
        int t = teamWith(squad);
        int other = fullTeam(500);
        Competition c = played(t, other, 0, 0);
        genMatchEvents(c, 0);
        const Team& team = g_world.teams[t];
        int stars = 0, others = 0;
        for (int i = 1; i <= outfield; ++i) {
            const Player& p = team.squad[i];
            if (p.overall() == 90) {
                EXPECT_EQ(p.apps, 1) << outfield << " " << i;
                ++stars;
            } else {
                others += p.apps;
            }
        }
        EXPECT_EQ(stars, 10) << outfield;
        EXPECT_LE(others, 3) << outfield;
        EXPECT_EQ(team.squad[0].apps, 1) << outfield;
    }
}
