#include <map>
#include <set>

#include "comp_test_util.h"
#include "world/text.h"

class Tournament : public CompTest {
protected:
    // groupCount groups of `size` teams; in every group the strength falls with
    // the position, and group g's k-th team is weaker than group g-1's.
    std::vector<std::vector<int32_t>> groups(int groupCount, int size = 4) {
        std::vector<std::vector<int32_t>> out(groupCount);
        for (int k = 0; k < size; ++k)
            for (int g = 0; g < groupCount; ++g)
                out[g].push_back(addTeam(fmt("%c%d", 'A' + g, k + 1), 100.0f - (float)(k * groupCount + g)));
        return out;
    }
    Competition tournament(const std::vector<std::vector<int32_t>>& drawn, int bestThirds) {
        Competition c;
        c.format = FMT_TOURNAMENT;
        c.meetings = 1;
        c.bestThirds = bestThirds;
        c.addGroupStage(drawn, 1, {1.0, 2.0, 3.0}, "Phase de groupes");
        return c;
    }
    // Plays the group stage only and returns the first knock-out stage.
    static const Stage& firstRound(Competition& c) {
        for (Round& r : c.stages[0].rounds) {
            for (int32_t idx : r.matches) {
                MatchRes& m = c.matches[idx];
                bool homeWins = g_world.teams[m.home].strength >= g_world.teams[m.away].strength;
                setResult(m, homeWins ? 1 : 0, homeWins ? 0 : 1);
            }
            r.closed = true;
        }
        c.stages[0].openRound = (int)c.stages[0].rounds.size();
        c.onStageFinished();
        return c.stages[c.currentStage];
    }
};

TEST_F(Tournament, TwentyFourTeamsUseBR6ThenThirdPlaceBeforeTheFinal) {
    auto drawn = groups(6);
    Competition c = tournament(drawn, 4);
    c.thirdPlaceMatch = true;
    Competition probe = c;
    const Stage& r16 = firstRound(c);
    EXPECT_EQ(r16.name, "8es de finale");
    EXPECT_EQ(r16.legs, 1);
    ASSERT_EQ(r16.ties.size(), 8u);
    EXPECT_DOUBLE_EQ(r16.rounds[0].date, 4.0);  // a week after the last matchday
    std::vector<Pairing> expected;
    firstRound(probe);
    ASSERT_TRUE(officialBracket(probe, 0, expected));
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(r16.ties[i].teamA, expected[i].first);
        EXPECT_EQ(r16.ties[i].teamB, expected[i].second);
    }

    playOut(c);
    ASSERT_TRUE(c.finished);
    EXPECT_EQ(c.winner, drawn[0][0]);
    // ... quarter-finals, semi-finals, then the third-place match and the final.
    const size_t n = c.stages.size();
    ASSERT_EQ(n, 6u);
    EXPECT_EQ(c.stages[3].name, "Demi-finales");
    EXPECT_EQ(c.stages[4].name, "Match pour la 3e place");
    EXPECT_EQ(c.stages[5].name, "Finale");
    EXPECT_EQ(c.currentStage, 5);
    EXPECT_DOUBLE_EQ(c.stages[4].rounds[0].date, c.stages[5].rounds[0].date - 0.2);
    EXPECT_EQ(c.matches[c.stages[4].ties[0].firstLeg].neutral, 1);
    EXPECT_EQ(c.matches[c.stages[5].ties[0].firstLeg].neutral, 1);
    EXPECT_TRUE(c.stages[4].finished);
}

TEST_F(Tournament, TwoLeggedRoundsWhenMeetingsIsTwo) {
    Competition c = tournament(groups(6), 4);
    c.meetings = 2;
    const Stage& r16 = firstRound(c);
    EXPECT_EQ(r16.legs, 2);
    playOut(c);
    EXPECT_EQ(c.stages.back().legs, 1);  // the final is a single match
}

TEST_F(Tournament, FortyEightTeamsUseBR12) {
    auto drawn = groups(12);
    Competition c = tournament(drawn, 8);
    const Stage& r32 = firstRound(c);
    EXPECT_EQ(r32.name, "16es de finale");
    ASSERT_EQ(r32.ties.size(), 16u);
    // 1F v 2C is the third pairing of the template.
    EXPECT_EQ(r32.ties[2].teamA, drawn[5][0]);
    EXPECT_EQ(r32.ties[2].teamB, drawn[2][1]);
    std::set<int32_t> seen;
    for (const Tie& t : r32.ties) seen.insert({t.teamA, t.teamB});
    EXPECT_EQ(seen.size(), 32u);
    playOut(c);
    EXPECT_EQ(c.winner, drawn[0][0]);
}

TEST_F(Tournament, ThreeGroupsAndTwoBestThirdsUseTheSeededFallback) {
    // Winners A1 > B1 > C1, runners-up A2 > B2 > C2, thirds A3 > B3 > C3.
    auto drawn = groups(3);
    Competition c = tournament(drawn, 2);
    const Stage& qf = firstRound(c);
    EXPECT_EQ(qf.name, "Quarts de finale");
    ASSERT_EQ(qf.ties.size(), 4u);
    // Seeds A1 B1 C1 A2 meet B3 A3 C2 B2 (the last qualified first); C1 v C2
    // share a group, so C2 and B2 swap. Played in the order 1, 4, 2, 3: the best
    // seed meets the eighth.
    std::vector<Pairing> none;
    EXPECT_FALSE(officialBracket(c, 0, none));
    const Pairing expected[] = {{drawn[0][0], drawn[1][2]}, {drawn[0][1], drawn[2][1]},
                                {drawn[1][0], drawn[0][2]}, {drawn[2][0], drawn[1][1]}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(qf.ties[i].teamA, expected[i].first) << i;
        EXPECT_EQ(qf.ties[i].teamB, expected[i].second) << i;
    }
}

TEST_F(Tournament, OneGroupOfFourSendsAllFourToTheSemiFinals) {
    auto drawn = groups(1);
    Competition c = tournament(drawn, 0);
    c.groupQualifiers = 4;
    c.meetings = 2;  // four qualifiers per group: single matches all the same
    const Stage& sf = firstRound(c);
    EXPECT_EQ(sf.name, "Demi-finales");
    EXPECT_EQ(sf.legs, 1);
    ASSERT_EQ(sf.ties.size(), 2u);
    EXPECT_EQ(sf.ties[0].teamA, drawn[0][0]);
    EXPECT_EQ(sf.ties[0].teamB, drawn[0][3]);
    EXPECT_EQ(sf.ties[1].teamA, drawn[0][1]);
    EXPECT_EQ(sf.ties[1].teamB, drawn[0][2]);
}

TEST_F(Tournament, TwoGroupsOfFourQualifiersStillUseBR2) {
    auto drawn = groups(2);
    Competition c = tournament(drawn, 0);
    c.groupQualifiers = 4;
    const Stage& sf = firstRound(c);
    ASSERT_EQ(sf.ties.size(), 2u);
    EXPECT_EQ(sf.name, "Demi-finales");
    EXPECT_EQ(sf.ties[0].teamA, drawn[0][0]);
    EXPECT_EQ(sf.ties[0].teamB, drawn[1][1]);
}

TEST_F(Tournament, SeededFallbackOfThreeFiveAndSixPairings) {
    struct Case {
        int teams;
        std::vector<Pairing> ranks;  // table ranks from 1
    };
    const Case cases[] = {
        {6, {{1, 6}, {2, 5}, {3, 4}}},
        {10, {{1, 10}, {4, 7}, {5, 6}, {2, 9}, {3, 8}}},
        {12, {{1, 12}, {4, 9}, {5, 8}, {2, 11}, {3, 10}, {6, 7}}},
    };
    for (const Case& k : cases) {
        auto drawn = groups(1, k.teams);
        Competition c = tournament(drawn, 0);
        c.groupQualifiers = k.teams;
        const Stage& round = firstRound(c);
        ASSERT_EQ(round.ties.size(), k.ranks.size()) << k.teams;
        std::set<int32_t> used;
        for (size_t i = 0; i < k.ranks.size(); ++i) {
            EXPECT_EQ(round.ties[i].teamA, drawn[0][k.ranks[i].first - 1]) << k.teams << " tie " << i;
            EXPECT_EQ(round.ties[i].teamB, drawn[0][k.ranks[i].second - 1]) << k.teams << " tie " << i;
            used.insert({round.ties[i].teamA, round.ties[i].teamB});
        }
        EXPECT_EQ(used.size(), (size_t)k.teams);
        EXPECT_EQ(round.name, koName(k.teams));
    }
}

// Group winners only, from an odd number of groups: the middle seed rests in
// the first round instead of being left out, and the rounds are named after
// the bracket they open, down to the final.
TEST_F(Tournament, OddQualifierCountsGiveTheMiddleSeedABye) {
    struct Case {
        int groupCount;
        std::vector<std::pair<int, int>> firstTies;   // group of teamA, of teamB (-1 bye)
        std::vector<std::string> rounds;              // knock-out stage names in order
    };
    const Case cases[] = {
        {3, {{0, 2}, {1, -1}}, {"Demi-finales", "Finale"}},
        {5, {{0, 4}, {2, -1}, {1, 3}}, {"Quarts de finale", "Demi-finales", "Finale"}},
    };
    for (const Case& k : cases) {
        auto drawn = groups(k.groupCount);
        Competition c = tournament(drawn, 0);
        c.groupQualifiers = 1;
        const Stage& first = firstRound(c);
        ASSERT_EQ(first.ties.size(), k.firstTies.size()) << k.groupCount;
        for (size_t i = 0; i < k.firstTies.size(); ++i) {
            EXPECT_EQ(first.ties[i].teamA, drawn[k.firstTies[i].first][0]) << k.groupCount << " tie " << i;
            const int32_t b = k.firstTies[i].second < 0 ? -1 : drawn[k.firstTies[i].second][0];
            EXPECT_EQ(first.ties[i].teamB, b) << k.groupCount << " tie " << i;
        }
        playOut(c);
        ASSERT_TRUE(c.finished) << k.groupCount;
        EXPECT_EQ(c.winner, drawn[0][0]);
        std::vector<std::string> names;
        std::set<int32_t> played;
        for (size_t s = 1; s < c.stages.size(); ++s) {
            names.push_back(c.stages[s].name);
            for (const Tie& t : c.stages[s].ties)
                if (t.teamB >= 0) played.insert({t.teamA, t.teamB});
        }
        EXPECT_EQ(names, k.rounds) << k.groupCount;
        for (const auto& group : drawn) EXPECT_TRUE(played.count(group[0])) << k.groupCount << " a winner never played";
    }
}

TEST_F(Tournament, NamedRoundsAndCustomLegs) {
    auto drawn = groups(2);
    Competition c = tournament(drawn, 0);
    c.kind = KIND_NAMED_KNOCKOUT;
    c.stageNames = {"Demi-finales de la coupe", "Grande finale"};
    // The official bracket names its round by the teams in; later rounds take
    // the planned name of their knock-out index.
    const Stage& sf = firstRound(c);
    EXPECT_EQ(sf.name, "Demi-finales");
    playOut(c);
    EXPECT_EQ(c.stages.back().name, "Grande finale");

    Competition seeded = tournament(groups(3), 2);
    seeded.kind = KIND_NAMED_KNOCKOUT;
    seeded.stageNames = {"Quarts de la coupe"};
    EXPECT_EQ(firstRound(seeded).name, "Quarts de la coupe");

    Competition custom = tournament(groups(1), 0);
    custom.contextId = CUSTOM_COMPETITION_ID;
    custom.groupQualifiers = 4;
    custom.stageLegs = {2, 1};
    custom.stageNames = {"Demies", "Finale du tournoi"};
    EXPECT_EQ(firstRound(custom).legs, 2);
    playOut(custom);
    EXPECT_EQ(custom.stages.back().legs, 1);
    EXPECT_EQ(custom.stages.back().name, "Finale du tournoi");
}

TEST_F(Tournament, ChampionsCupOfTheOldShape) {
    // Eight nations of six clubs each, strongest clubs joining latest.
    std::vector<int32_t> all;
    for (int i = 0; i < 48; ++i) {
        int t = addTeam(fmt("Club %d", i), 100.0f - i, i % 8);
        g_world.teams[t].coeffPoints[0] = 100.0f - i;
        all.push_back(t);
    }
    std::vector<int32_t> q1(all.begin() + 40, all.end()), q2(all.begin() + 36, all.begin() + 40),
        q3(all.begin() + 24, all.begin() + 36), groupEntrants(all.begin(), all.begin() + 24);
    Competition c;
    c.format = FMT_CHAMPIONS_2003;
    c.name = "Coupe des champions";
    c.entrants = {q1, q2, q3, groupEntrants};
    c.stageNames = {"1er tour de qualification", "2e tour de qualification", "3e tour de qualification"};
    for (int i = 0; i < 13; ++i) c.stageDates.push_back(2.0 + 3.0 * i);
    c.koRound(q1, 2, c.stageDates[0], c.stageNames[0], false);

    playOut(c);
    ASSERT_TRUE(c.finished);
    EXPECT_EQ(c.winner, all[0]);
    ASSERT_EQ(c.stages.size(), 8u);
    EXPECT_EQ(c.stages[2].ties.size(), 8u);
    EXPECT_EQ(c.extraTeams.size(), 8u);  // losers of the third qualifying round
    const Stage& groupStage = c.stages[3];
    EXPECT_EQ(groupStage.type, STAGE_LEAGUE);
    ASSERT_EQ(groupStage.groups.size(), 8u);
    EXPECT_DOUBLE_EQ(groupStage.rounds[5].date, c.stageDates[8]);
    EXPECT_EQ(c.groupThirds.size(), 8u);

    const Stage& r16 = c.stages[4];
    EXPECT_EQ(r16.name, "8es de finale");
    EXPECT_DOUBLE_EQ(r16.rounds[0].date, c.stageDates[9]);
    auto groupOf = [&](int32_t team) {
        for (size_t g = 0; g < groupStage.groups.size(); ++g)
            for (int32_t t : groupStage.groups[g])
                if (t == team) return (int)g;
        return -1;
    };
    for (const Tie& tie : r16.ties) {
        // The runner-up hosts the first leg; the group winner the return.
        EXPECT_NE(groupOf(tie.teamA), groupOf(tie.teamB));
        EXPECT_NE(g_world.teams[tie.teamA].nation, g_world.teams[tie.teamB].nation);
        EXPECT_EQ(c.matches[tie.secondLeg].home, tie.teamB);
    }
    EXPECT_EQ(c.stages[5].name, "Quarts de finale");
    EXPECT_DOUBLE_EQ(c.stages[5].rounds[1].date, c.stageDates[10] + 2.0);
    EXPECT_EQ(c.stages[6].name, "Demi-finales");
    const Stage& final = c.stages[7];
    EXPECT_EQ(final.name, "Finale");
    EXPECT_EQ(final.legs, 1);
    EXPECT_DOUBLE_EQ(final.rounds[0].date, c.stageDates[12]);
    EXPECT_EQ(c.matches[final.ties[0].firstLeg].neutral, 1);
}
