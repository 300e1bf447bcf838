/*
 * Checks the Swiss-style draw made by setupSwiss. Each test adds teams to the shared world, draws
 * a competition from them and inspects its stage; most pass it through one tally of the last
 * stage, which counts games, repeated pairings, same-nation pairings and home balance. No match is
 * played: only the draw is examined.
 */
#include <map>
#include <set>

#include "comp_test_util.h"

class Swiss : public CompTest {
protected:
    struct Summary {
        std::map<int32_t, std::set<int32_t>> opponents;
        std::map<int32_t, int> games;
        int repeats = 0;
        int sameNation = 0;
        int hostBreaksBalance = 0;  // hosts that already had more home matches
    };
    Summary summarise(const Competition& c) {
        Summary s;
        std::map<int32_t, int> homes;
        for (const Round& r : c.stages.back().rounds) {
            for (int32_t idx : r.matches) {
                const MatchRes& m = c.matches[idx];
                // A failed insert means the two have already met. Both directions are stored, so a
                // return match with the venues swapped also counts as a repeat.
                if (!s.opponents[m.home].insert(m.away).second) ++s.repeats;
                s.opponents[m.away].insert(m.home);
                s.games[m.home]++;
                s.games[m.away]++;
                // Must come before the increment below, so that it compares home matches from
                // earlier pairings only: 1 against 0 counts, 1 against 1 does not.
                if (homes[m.home] > homes[m.away]) ++s.hostBreaksBalance;
                homes[m.home]++;
                int n = g_world.teams[m.home].nation;
                // Teams with a negative nation never count as compatriots.
                if (n >= 0 && n == g_world.teams[m.away].nation) ++s.sameNation;
                EXPECT_EQ(m.group, 0);
                EXPECT_EQ(m.tie, -1);
            }
        }
        return s;
    }
    std::vector<int32_t> field(int n, int nations) {
        std::vector<int32_t> v;
        for (int i = 0; i < n; ++i) v.push_back(addTeam("Club " + std::to_string(i), 50, i % nations));
        return v;
    }
};

TEST_F(Swiss, ThirtySixTeamsOverEightMatchdays) {
    std::vector<int32_t> teams = field(36, 9);
    Competition c;
    c.setupSwiss(teams, 8, {20.0, 21.0, 22.0});
    const Stage& st = c.stages[0];
    EXPECT_EQ(st.type, STAGE_LEAGUE_PHASE);
    EXPECT_EQ(st.name, "Phase de ligue");
    ASSERT_EQ(st.groups.size(), 1u);
    ASSERT_EQ(st.rounds.size(), 8u);
    EXPECT_EQ(st.rounds[7].name, "Journée 8");
    EXPECT_DOUBLE_EQ(st.rounds[2].date, 22.0);
    EXPECT_DOUBLE_EQ(st.rounds[7].date, 22.0);  // past the list: its last date
    for (const Round& r : st.rounds) EXPECT_EQ(r.matches.size(), 18u);
    Summary s = summarise(c);
    EXPECT_EQ(s.repeats, 0);
    EXPECT_EQ(s.sameNation, 0);
    EXPECT_EQ(s.hostBreaksBalance, 0);
    for (int32_t t : teams) {
        EXPECT_EQ(s.games[t], 8);
        EXPECT_EQ(s.opponents[t].size(), 8u);
    }
}

TEST_F(Swiss, CrowdedNationAllowsSameNationButNeverRepeats) {
    // 20 of 36 clubs from one nation: same-nation pairings cannot be avoided.
    std::vector<int32_t> teams;
    // Clubs 20 to 35 each get a nation of their own. With only 16 foreign opponents for 20
    // compatriots, a full matchday has at least two same-nation matches.
    for (int i = 0; i < 36; ++i) teams.push_back(addTeam("Club " + std::to_string(i), 50, i < 20 ? 0 : i));
    Competition c;
    c.setupSwiss(teams, 6, {10.0});
    Summary s = summarise(c);
    EXPECT_EQ(s.repeats, 0);
    EXPECT_GT(s.sameNation, 0);
    for (int32_t t : teams) EXPECT_EQ(s.games[t], 6);
}

TEST_F(Swiss, OddCountLeavesATeamOutEachMatchday) {
    std::vector<int32_t> teams = field(7, 7);
    Competition c;
    c.setupSwiss(teams, 3, {5.0});
    Summary s = summarise(c);
    EXPECT_EQ(s.repeats, 0);
    // Seven teams make three pairs at most, with one resting.
    for (const Round& r : c.stages[0].rounds) EXPECT_LE(r.matches.size(), 3u);
}

TEST_F(Swiss, NoMatchdays) {
    Competition c;
    c.setupSwiss(field(4, 4), 0, {});
    ASSERT_EQ(c.stages.size(), 1u);
    EXPECT_EQ(c.stages[0].groups[0].size(), 4u);
    EXPECT_TRUE(c.stages[0].rounds.empty());
}
