/*
 * Checks the two levels at which a league calendar is built. The RoundRobin tests take a Schedule,
 * a list of rounds of (home, away) pairs, straight from roundRobin and count who meets whom. The
 * LeagueStage tests call setupLeague or addGroupStage on a Competition and read groups, round
 * names, dates and neutral flags from the stage it adds. roundRobin shuffles with g_rng, so tests
 * either check properties that hold for any order or replay the shuffle on a copy of the
 * generator.
 */
#include <map>
#include <set>

#include "comp_test_util.h"

namespace {

struct Balance {
    std::map<std::pair<int, int>, int> meetings;  // unordered pair -> count
    std::map<std::pair<int, int>, int> homeOf;    // ordered (home, away) -> count
    std::map<int, int> home, away;
};

// Checks the shape every schedule must have and returns its counts.
Balance check(const Schedule& s, const std::vector<int32_t>& teams) {
    Balance b;
    std::set<int> known(teams.begin(), teams.end());
    for (size_t r = 0; r < s.size(); ++r) {
        std::set<int> seen;
        for (const Pairing& p : s[r]) {
            EXPECT_TRUE(known.count(p.first) && known.count(p.second)) << "round " << r;
            EXPECT_NE(p.first, p.second);
            EXPECT_TRUE(seen.insert(p.first).second) << "team twice in round " << r;
            EXPECT_TRUE(seen.insert(p.second).second) << "team twice in round " << r;
            b.meetings[{std::min(p.first, p.second), std::max(p.first, p.second)}]++;
            b.homeOf[{p.first, p.second}]++;
            b.home[p.first]++;
            b.away[p.second]++;
        }
    }
    return b;
}

}  // namespace

class RoundRobin : public CompTest {};

TEST_F(RoundRobin, EveryPairMeetsTheRightNumberOfTimes) {
    struct Case {
        int teams, legs;
        size_t rounds, perRound;
        int maxHomeAwayGap;   // per team over the whole schedule
    };
    // A cycle has n - 1 rounds for an even n and n rounds for an odd one, where one team rests
    // each time. Legs repeat the cycle at most four times, so 9 legs of 4 teams give 4 * 3 = 12
    // rounds. The last column is 0 where a team plays an even number of matches and 1 where it is
    // odd.
    const Case cases[] = {
        {4, 1, 3, 2, 1}, {5, 1, 5, 2, 0}, {4, 2, 6, 2, 0}, {5, 2, 10, 2, 0},
        {4, 3, 9, 2, 1}, {5, 3, 15, 2, 0}, {6, 4, 20, 3, 0}, {4, 9, 12, 2, 0},
    };
    for (const Case& c : cases) {
        std::vector<int32_t> teams = addTeams(c.teams);
        Schedule s = roundRobin(teams, c.legs);
        SCOPED_TRACE(testing::Message() << c.teams << " teams, " << c.legs << " legs");
        ASSERT_EQ(s.size(), c.rounds);
        for (const auto& round : s) EXPECT_EQ(round.size(), c.perRound);
        Balance b = check(s, teams);
        const int cycles = std::min(c.legs, 4);
        EXPECT_EQ(b.meetings.size(), (size_t)(c.teams * (c.teams - 1) / 2));
        for (const auto& [pair, n] : b.meetings) {
            EXPECT_EQ(n, cycles);
            // Home and away alternate between cycles: each side hosts half.
            int ab = b.homeOf[pair], ba = b.homeOf[{pair.second, pair.first}];
            // ab + ba is the number of cycles, so with 2 or 4 cycles the difference is even and a
            // limit of 1 means exactly 0; with 3 it allows 2 against 1.
            EXPECT_LE(std::abs(ab - ba), 1);
        }
        for (int32_t t : teams) EXPECT_LE(std::abs(b.home[t] - b.away[t]), c.maxHomeAwayGap) << "team " << t;
    }
}

TEST_F(RoundRobin, OddCountRestsEachTeamOncePerCycle) {
    std::vector<int32_t> teams = addTeams(5);
    Schedule s = roundRobin(teams, 1);
    std::map<int, int> played;
    for (const auto& round : s)
        for (const Pairing& p : round) played[p.first]++, played[p.second]++;
    for (int32_t t : teams) EXPECT_EQ(played[t], 4);  // five rounds, one rest
}

TEST_F(RoundRobin, CircleMethodOrderAndCycles) {
    // Replays the shuffle to know the circle: the last entry is fixed and
    // alternates home and away; the second cycle starts with the return of the
    // first cycle's second round; the third repeats the first shifted by two.
    std::vector<int32_t> teams = addTeams(4);
    // The copy has to be taken before roundRobin advances g_rng, and the replay holds only while
    // that shuffle is its first draw.
    Rng copy = g_rng;
    std::vector<int> t = teams;
    copy.shuffle(t);
    Schedule s = roundRobin(teams, 3);
    ASSERT_EQ(s.size(), 9u);
    for (int r = 0; r < 3; ++r) {
        Pairing fixedMatch = r % 2 == 0 ? Pairing{t[3], t[r]} : Pairing{t[r], t[3]};
        EXPECT_EQ(s[r][0], fixedMatch) << "round " << r;
        // In round 0, r - 1 is -1 and % keeps the sign in C++, so 3 is added before the second %,
        // giving index 2. Round 0 is therefore t[3]-t[0] and t[2]-t[1].
        Pairing other{t[((r - 1) % 3 + 3) % 3], t[(r + 1) % 3]};  // j = 1: b at home
        EXPECT_EQ(s[r][1], other) << "round " << r;
    }
    for (int i = 0; i < 3; ++i) {
        for (size_t k = 0; k < 2; ++k) {
            // Round 3 is round 1 with home and away swapped, round 5 is round 0 swapped, and round
            // 6 is round 2 unchanged. So no pair meets in two successive rounds where one cycle
            // passes into the next.
            Pairing first = s[(i + 1) % 3][k];
            EXPECT_EQ(s[3 + i][k], Pairing(first.second, first.first));
            EXPECT_EQ(s[6 + i][k], s[(i + 2) % 3][k]);
        }
    }
}

TEST_F(RoundRobin, OneTeamAndNone) {
    Schedule one = roundRobin(addTeams(1), 2);
    ASSERT_EQ(one.size(), 2u);  // one round per cycle, nobody to meet
    for (const auto& round : one) EXPECT_TRUE(round.empty());
    EXPECT_TRUE(roundRobin({}, 2).empty());
}

class LeagueStage : public CompTest {};

TEST_F(LeagueStage, SetupLeagueDealsGroupsAndSpreadsMatchdays) {
    std::vector<int32_t> teams = addTeams(8);
    Competition c;
    // The arguments after the teams are legs, first date, last date and group count. Teams are
    // dealt in turn, so group 0 gets indexes 0, 2, 4 and 6. Four teams over two legs need 6
    // rounds, and the span of 30 over 5 gaps puts one every 6.0. Both groups share a round: 6 * 2
    // * 2 = 24 matches.
    c.setupLeague(teams, 2, 3.0, 33.0, 2);
    ASSERT_EQ(c.stages.size(), 1u);
    const Stage& s = c.stages[0];
    EXPECT_EQ(s.name, "Phase de groupes");
    EXPECT_EQ(s.legs, 2);
    ASSERT_EQ(s.groups.size(), 2u);
    EXPECT_EQ(s.groups[0], (std::vector<int32_t>{teams[0], teams[2], teams[4], teams[6]}));
    ASSERT_EQ(s.rounds.size(), 6u);
    EXPECT_EQ(s.rounds[0].name, "Journée 1");
    EXPECT_DOUBLE_EQ(s.rounds[0].date, 3.0);
    EXPECT_DOUBLE_EQ(s.rounds[1].date, 9.0);
    EXPECT_DOUBLE_EQ(s.rounds[5].date, 33.0);
    EXPECT_EQ(c.matches.size(), 24u);
    for (const Round& r : s.rounds) {
        for (int32_t m : r.matches) {
            const MatchRes& f = c.matches[m];
            const auto& g = s.groups[f.group];
            EXPECT_NE(std::find(g.begin(), g.end(), f.home), g.end());
            EXPECT_NE(std::find(g.begin(), g.end(), f.away), g.end());
            EXPECT_EQ(f.tie, -1);
            EXPECT_EQ(f.played, 0);
            EXPECT_EQ(f.homeGoals, -1);
        }
    }
}

TEST_F(LeagueStage, GroupCountBelowOneIsOneTable) {
    std::vector<int32_t> teams = addTeams(4);
    for (int groups : {0, -3}) {
        Competition c;
        c.setupLeague(teams, 1, 1.0, 40.0, groups);
        ASSERT_EQ(c.stages[0].groups.size(), 1u);
        EXPECT_EQ(c.stages[0].name, "Championnat");
        EXPECT_EQ(c.matches.size(), 6u);
    }
}

TEST_F(LeagueStage, OneMatchdayIsDatedFirstDate) {
    Competition c;
    c.setupLeague(addTeams(2), 1, 5.0, 40.0, 1);
    ASSERT_EQ(c.stages[0].rounds.size(), 1u);
    EXPECT_DOUBLE_EQ(c.stages[0].rounds[0].date, 5.0);
}

TEST_F(LeagueStage, EmptyLeagueStillAppendsItsStage) {
    Competition c;
    c.setupLeague({}, 2, 1.0, 40.0, 1);
    ASSERT_EQ(c.stages.size(), 1u);
    EXPECT_TRUE(c.stages[0].rounds.empty());
}

TEST_F(LeagueStage, GroupStageDatesPastTheListAndWithoutList) {
    std::vector<int32_t> teams = addTeams(4);
    Competition c;
    c.addGroupStage({teams}, 2, {10.0, 12.0, 14.5}, "Phase de groupes");
    const Stage& s = c.stages[0];
    ASSERT_EQ(s.rounds.size(), 6u);
    // Once the three given dates run out, each further round comes 1.0 after the one before, so
    // 14.5 is followed by 15.5. With no list at all the dates are 0, 1, 2.
    const double expected[] = {10.0, 12.0, 14.5, 15.5, 16.5, 17.5};
    for (int r = 0; r < 6; ++r) EXPECT_DOUBLE_EQ(s.rounds[r].date, expected[r]) << r;
    EXPECT_EQ(s.rounds[1].name, "Phase de groupes - J2");

    c.addGroupStage({teams}, 1, {}, "Groupes");
    for (int r = 0; r < 3; ++r) EXPECT_DOUBLE_EQ(c.stages[1].rounds[r].date, r);
}

TEST_F(LeagueStage, HostRuleOfATournament) {
    std::vector<int32_t> a = addTeams(4), b = addTeams(4);
    // In a group of four over one leg the host plays 3 matches, and each must have it at home,
    // wherever the schedule first put it. Matches between other teams, including the whole group
    // without the host, are neutral.
    const int host = a[2];
    struct Case {
        const char* what;
        int format, kind, contextId;
        bool hostRule;
    };
    // Each later row changes one property of the first, the kind, the context id or the format,
    // and that alone must switch the rule off.
    const Case cases[] = {
        {"tournament", FMT_TOURNAMENT, 0, -1, true},
        {"home tournament", FMT_TOURNAMENT, KIND_HOME_TOURNAMENT, -1, false},
        {"penalty points", FMT_TOURNAMENT, KIND_PENALTY_POINTS, -1, false},
        {"named knock-out", FMT_TOURNAMENT, KIND_NAMED_KNOCKOUT, -1, false},
        {"other confederation", FMT_TOURNAMENT, 47, -1, false},
        {"custom", FMT_TOURNAMENT, 0, CUSTOM_COMPETITION_ID, false},
        {"qualifying groups", FMT_GROUPS_ONLY, 0, -1, false},
    };
    for (const Case& k : cases) {
        Competition c;
        c.format = k.format;
        c.kind = k.kind;
        c.contextId = k.contextId;
        c.hostTeam = host;
        c.addGroupStage({a, b}, 1, {}, "Phase de groupes");
        int hostMatches = 0;
        for (const MatchRes& m : c.matches) {
            if (!k.hostRule) {
                EXPECT_EQ(m.neutral, 0) << k.what;
                continue;
            }
            if (m.home == host || m.away == host) {
                ++hostMatches;
                EXPECT_EQ(m.home, host) << k.what;
                EXPECT_EQ(m.neutral, 0) << k.what;
            } else {
                EXPECT_EQ(m.neutral, 1) << k.what;
            }
        }
        if (k.hostRule) {
            EXPECT_EQ(hostMatches, 3) << k.what;
        }
    }
}

TEST_F(LeagueStage, TournamentWithoutHostIsAllNeutral) {
    Competition c;
    c.format = FMT_TOURNAMENT;
    c.addGroupStage({addTeams(4)}, 1, {}, "Groupe A");
    for (const MatchRes& m : c.matches) EXPECT_EQ(m.neutral, 1);
}
