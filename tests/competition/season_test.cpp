#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "career/save/ballon.h"
#include "competition/comp_internal.h"
#include "competition/kickoff.h"
#include "competition/season.h"
#include "competition/simulation.h"
#include "tests/competition/comp_test_util.h"
#include "tests/support/world_fixture.h"

namespace {

class SeasonTest : public CompTest {
protected:

    // A competition of one league stage whose rounds hold the given pairs.
    static Competition roundsOf(const std::vector<std::pair<double, std::vector<Pairing>>>& rounds, int kind = 0) {
        Competition c;
        c.kind = kind;
        c.name = "Test";
        Stage s;
        s.name = "Championnat";
        for (const auto& [date, pairs] : rounds) {
            Round r;
            r.date = date;
            r.name = "Journée";
            for (auto [h, a] : pairs) r.matches.push_back(appendFixture(c, newFixture(h, a, 0, -1)));
            s.rounds.push_back(r);
        }
        s.groups.push_back({});
        c.stages.push_back(s);
        return c;
    }

    // A team with a ready squad of eleven players rated 60.
    int squadTeam(const std::string& name, int firstId) {
        int t = addTeam(name, 60);
        Team& team = g_world.teams[t];
        for (int i = 0; i < 11; ++i) team.squad.push_back(ratedPlayer(firstId + i, i == 0 ? 0 : 1 + i % 3, 60));
        team.squadReady = true;
        return t;
    }

    // Plays the player's fixture as the match-day screens do for a simulated match.
    static void playUserMatch(Season& season, FixtureRef ref) {
        int c = fixtureCompetition(ref), m = fixtureMatch(ref);
        simulateMatch(season.competitions[c].matches[m], &season.competitions[c]);
        season.recordResult(c, m, false);
        season.finishRoundOthers(c, m);
        season.checkRound(c);
    }
};

bool played(const Season& s, int c, int m) {
    return s.competitions[c].matches[m].played != 0;
}

}  // namespace

TEST_F(SeasonTest, EmptySeasonFinishes) {
    Season local;
    EXPECT_EQ(local.advance(false), ADVANCE_FINISHED);
    EXPECT_TRUE(local.finished);
    EXPECT_EQ(g_career.season.advance(false), ADVANCE_FINISHED);
    EXPECT_TRUE(g_career.season.finished);
    EXPECT_EQ(local.peekNext(), NO_FIXTURE);
}

TEST_F(SeasonTest, FixtureReferences) {
    FixtureRef ref = makeFixtureRef(7, 123456);
    EXPECT_EQ(fixtureCompetition(ref), 7);
    EXPECT_EQ(fixtureMatch(ref), 123456);
    EXPECT_EQ(ref, ((int64_t)123456 << 32) | 7);
}

// Every match of kind 12 kicks off on Saturday at 17:00: rounds of one week
// start together, and the earlier competition, then the earlier stage, goes first.
TEST_F(SeasonTest, EqualStartsFollowCompetitionThenStageOrder) {
    auto t = addTeams(6);
    Season s;
    s.controlledTeams = {t[0]};
    s.competitions.push_back(roundsOf({{3, {{t[2], t[3]}}}}, 12));
    s.competitions.push_back(roundsOf({{2.6, {{t[0], t[1]}}}}, 12));
    // Competition 2: two stages open in the same week, the player in both.
    Competition two = roundsOf({{2, {{t[0], t[4]}}}}, 12);
    Stage later = two.stages[0];
    later.rounds[0].matches = {appendFixture(two, newFixture(t[5], t[0], 0, -1))};
    two.stages.push_back(later);
    s.competitions.push_back(two);

    FixtureRef first = s.advance(false);
    EXPECT_EQ(fixtureCompetition(first), 1);
    EXPECT_EQ(s.date, 2.6);
    playUserMatch(s, first);
    FixtureRef second = s.advance(false);
    EXPECT_EQ(fixtureCompetition(second), 2);
    EXPECT_EQ(fixtureMatch(second), 0);   // stage 0 before stage 1
    playUserMatch(s, second);
    FixtureRef third = s.advance(false);
    EXPECT_EQ(fixtureCompetition(third), 2);
    EXPECT_EQ(fixtureMatch(third), 1);
    playUserMatch(s, third);
    EXPECT_EQ(s.advance(false), ADVANCE_FINISHED);   // competition 0 had no controlled match
    EXPECT_TRUE(played(s, 0, 0));
    EXPECT_EQ(s.date, 3);
}

// Rounds are played in the order the calendar shows them: by week, then by
// their first kick-off, whatever the fraction of their dates says.
TEST_F(SeasonTest, RoundsArePlayedInTheOrderTheirKickoffsShow) {
    auto t = addTeams(4);
    Season s;
    // A league round dated 8.09, on the weekend (Saturday 17:00 for kind 12),
    // and a European night dated 8.3, on Tuesday 20:45 (a kind-3 knock-out
    // match of rank 0), and a league round of the next week dated 9.0.
    s.competitions.push_back(roundsOf({{8.09, {{t[0], t[1]}}}, {9.0, {{t[1], t[0]}}}}, 12));
    Competition europe = roundsOf({{8.3, {{t[0], t[2]}}}}, 3);
    europe.stages[0].type = STAGE_KNOCKOUT;
    europe.stages.push_back(europe.stages[0]);   // not the last stage: no final slot
    europe.stages[1].rounds[0].matches = {appendFixture(europe, newFixture(t[2], t[3], -1, -1))};
    europe.stages[1].rounds[0].date = 20;
    s.competitions.push_back(europe);
    ASSERT_EQ(kickoffMinutesIn(s, 1, 0), 2685);
    ASSERT_EQ(kickoffMinutesIn(s, 0, 0), 8220);
    s.controlledTeams = {t[0]};
    std::vector<int> order;
    for (FixtureRef ref = s.advance(false); ref >= 0; ref = s.advance(false)) {
        order.push_back(fixtureCompetition(ref) * 10 + fixtureMatch(ref));
        playUserMatch(s, ref);
    }
    EXPECT_EQ(order, (std::vector<int>{10, 0, 1}));
    EXPECT_DOUBLE_EQ(s.date, 20);
}

// The player's matches come in the order of their kick-offs, whatever their
// competition: a round that starts first may hold his match after one of a
// round that starts later the same week.
TEST_F(SeasonTest, PlayersMatchesFollowTheirKickoffsAcrossCompetitions) {
    auto t = addTeams(5);
    Season s;
    // Kind 20 plays rank 0 on Tuesday 14:00 and rank 1 on Wednesday 14:00: the
    // round starts on Tuesday afternoon and the player's match is on Wednesday.
    s.competitions.push_back(roundsOf({{8.0, {{t[0], t[1]}, {t[2], t[3]}}}}, 20));
    const int own = kickoffMinutesIn(s, 0, 0) == 3720 ? 0 : 1, other = 1 - own;
    const int player = s.competitions[0].matches[own].home;
    // A European night of the same week, Tuesday 20:45, the player in it too.
    Competition europe = roundsOf({{8.3, {{t[4], player}}}}, 3);
    europe.stages[0].type = STAGE_KNOCKOUT;
    europe.stages.push_back(europe.stages[0]);   // not the last stage: no final slot
    europe.stages[1].rounds[0].matches = {appendFixture(europe, newFixture(t[1], t[2], -1, -1))};
    europe.stages[1].rounds[0].date = 20;
    s.competitions.push_back(europe);
    ASSERT_EQ(kickoffMinutesIn(s, 0, other), 2280);
    ASSERT_EQ(kickoffMinutesIn(s, 0, own), 3720);
    ASSERT_EQ(kickoffMinutesIn(s, 1, 0), 2685);
    s.controlledTeams = {player};

    FixtureRef ref = s.advance(false);
    EXPECT_EQ(ref, makeFixtureRef(1, 0));
    EXPECT_EQ(s.peekNext(), ref);
    EXPECT_TRUE(played(s, 0, other));   // Tuesday afternoon came before
    EXPECT_FALSE(played(s, 0, own));
    EXPECT_DOUBLE_EQ(s.date, 8.3);
    playUserMatch(s, ref);
    ref = s.advance(false);
    EXPECT_EQ(ref, makeFixtureRef(0, own));
    EXPECT_EQ(s.peekNext(), ref);
    playUserMatch(s, ref);
}

TEST_F(SeasonTest, EarlierKickoffsArePlayedBeforeThePlayersMatch) {
    // The player plays rank 0 of a league round. Second tier: his match is on
    // Saturday 15:00, rank 1 on Monday 20:45 of the next week, the others on
    // Friday 20:00. Fourth tier: Saturday 17:00, Sunday 15:00, Saturday 18:00.
    struct Case { int tier, playerKickoff; std::set<int> earlier, later; };
    const Case cases[] = {
        {1, 8100, {6960}, {11325}},
        {3, 8220, {}, {9540, 8280}},
    };
    for (const Case& k : cases) {
        g_career = Career();
        resetTierCache();
        std::vector<Pairing> pairs;
        for (int i = 0; i < 5; ++i) pairs.push_back({addTeam("H"), addTeam("A")});
        Season& s = g_career.season;
        s.competitions.push_back(roundsOf({{1, pairs}, {2, {}}}, 1));
        Pyramid p;
        p.key = "FRA";
        p.tiers.resize(k.tier + 1);
        Pool pool;
        pool.tier = k.tier;
        pool.leagueComps = {0};
        p.pools.push_back(pool);
        g_career.pyramids.push_back(p);

        int player = -1;
        for (int m = 0; m < 5; ++m)
            if (kickoffMinutes(0, m) == k.playerKickoff) player = m;
        ASSERT_GE(player, 0);
        s.controlledTeams = {s.competitions[0].matches[player].home};

        FixtureRef ref = s.advance(false);
        ASSERT_EQ(fixtureMatch(ref), player);
        for (int m = 0; m < 5; ++m) {
            if (m == player) continue;
            int t = kickoffMinutes(0, m);
            ASSERT_TRUE(k.earlier.count(t) || k.later.count(t)) << t;
            EXPECT_EQ(played(s, 0, m), k.earlier.count(t) == 1) << k.tier << ": " << t;
        }
        playUserMatch(s, ref);
        for (int m = 0; m < 5; ++m) EXPECT_TRUE(played(s, 0, m));
        EXPECT_TRUE(s.competitions[0].stages[0].rounds[0].closed);
    }
}

TEST_F(SeasonTest, TwoControlledSidesPlayInKickoffOrder) {
    // A second-tier round (Friday 20:00, Saturday 15:00, Monday 20:45). The
    // player runs two sides whose matches are listed in the round against
    // their kick-off order: the earlier kick-off comes first all the same,
    // and the others' matches are played up to each of his.
    std::vector<Pairing> pairs;
    for (int i = 0; i < 5; ++i) pairs.push_back({addTeam("H"), addTeam("A")});
    Season& s = g_career.season;
    s.competitions.push_back(roundsOf({{1, pairs}, {2, {}}}, 1));
    Pyramid p;
    p.key = "FRA";
    p.tiers.resize(2);
    Pool pool;
    pool.tier = 1;
    pool.leagueComps = {0};
    p.pools.push_back(pool);
    g_career.pyramids.push_back(p);
    int early = -1, late = -1;
    for (int a = 0; a < 5 && early < 0; ++a)
        for (int b = 0; b < a && early < 0; ++b)
            if (kickoffMinutes(0, a) < kickoffMinutes(0, b)) early = a, late = b;
    ASSERT_GE(early, 0);
    s.controlledTeams = {s.competitions[0].matches[late].home, s.competitions[0].matches[early].away};

    std::vector<int> order;
    for (FixtureRef ref = s.advance(false); ref >= 0; ref = s.advance(false)) {
        EXPECT_EQ(s.peekNext(), ref);
        order.push_back(fixtureMatch(ref));
        for (int m = 0; m < 5; ++m)
            if (m != early && m != late) {
                EXPECT_EQ(played(s, 0, m), kickoffMinutes(0, m) < kickoffMinutes(0, fixtureMatch(ref))) << m;
            }
        playUserMatch(s, ref);
    }
    EXPECT_EQ(order, (std::vector<int>{early, late}));
}

TEST_F(SeasonTest, SameKickoffWaitsForThePlayersMatch) {
    auto t = addTeams(6);
    Season& s = g_career.season;
    s.competitions.push_back(roundsOf({{1, {{t[0], t[1]}, {t[2], t[3]}, {t[4], t[5]}}}}, 12));   // all Sat 17:00
    s.controlledTeams = {t[3]};
    FixtureRef ref = s.advance(false);
    EXPECT_EQ(fixtureMatch(ref), 1);
    EXPECT_FALSE(played(s, 0, 0));
    EXPECT_FALSE(played(s, 0, 2));
    EXPECT_EQ(s.peekNext(), ref);
}

TEST_F(SeasonTest, AwardInterruptsTheAdvance) {
    auto t = addTeams(2, 60);   // clubs the award's jury looks at
    Season& s = g_career.season;
    s.competitions.push_back(roundsOf({{5, {{t[0], t[1]}}}, {14, {{t[1], t[0]}}}}));
    const double award = ballonDate(s.year);
    ASSERT_GT(award, 5);
    ASSERT_LT(award, 14);

    EXPECT_EQ(s.advance(false), ADVANCE_AWARD);
    EXPECT_DOUBLE_EQ(s.date, award);
    EXPECT_TRUE(played(s, 0, 0));
    EXPECT_FALSE(played(s, 0, 1));
    ASSERT_EQ(g_career.ballonEditions.size(), 1u);
    EXPECT_EQ(g_career.ballonEditions[0].year, s.year);

    EXPECT_EQ(s.advance(false), ADVANCE_FINISHED);   // goes on from the award date
    EXPECT_TRUE(played(s, 0, 1));
    EXPECT_DOUBLE_EQ(s.date, 14);
    EXPECT_EQ(g_career.ballonEditions.size(), 1u);
}

TEST_F(SeasonTest, NoAwardInterruptWhenSimulatingEverythingOrOutsideTheCareer) {
    auto t = addTeams(2, 60);   // clubs the award's jury looks at
    Season local;
    local.competitions.push_back(roundsOf({{14, {{t[0], t[1]}}}}));
    EXPECT_EQ(local.advance(false), ADVANCE_FINISHED);
    EXPECT_TRUE(g_career.ballonEditions.empty());

    g_career.season.competitions.push_back(roundsOf({{14, {{t[0], t[1]}}}}));
    EXPECT_EQ(g_career.season.advance(true), ADVANCE_FINISHED);
    EXPECT_EQ(g_career.ballonEditions.size(), 1u);   // held on the way, without stopping

    g_career = Career();
    g_career.mode = MODE_NATIONAL;   // the award does not run in this career
    g_career.season.competitions.push_back(roundsOf({{14, {{t[0], t[1]}}}}));
    EXPECT_EQ(g_career.season.advance(false), ADVANCE_FINISHED);
    EXPECT_TRUE(g_career.ballonEditions.empty());
}

TEST_F(SeasonTest, TwoControlledTeamsInOneRound) {
    auto t = addTeams(4);
    Season s;
    s.controlledTeams = {t[2], t[0]};
    s.competitions.push_back(roundsOf({{1, {{t[0], t[1]}, {t[2], t[3]}}}}));
    FixtureRef first = s.advance(false);
    EXPECT_EQ(fixtureMatch(first), 0);   // the round's order, not the list of controlled teams
    playUserMatch(s, first);
    EXPECT_FALSE(played(s, 0, 1));
    FixtureRef second = s.advance(false);
    EXPECT_EQ(fixtureMatch(second), 1);
    playUserMatch(s, second);
    EXPECT_EQ(s.advance(false), ADVANCE_FINISHED);
}

TEST_F(SeasonTest, SimulateAllPlaysEveryMatch) {
    auto t = addTeams(4);
    Season s;
    s.controlledTeams = {t[0]};
    Competition c;
    c.setupLeague(t, 2, 1, 10, 1);
    s.competitions.push_back(c);
    EXPECT_EQ(s.advance(true), ADVANCE_FINISHED);
    EXPECT_TRUE(s.finished);
    const Competition& done = s.competitions[0];
    EXPECT_TRUE(done.finished);
    EXPECT_GE(done.winner, 0);
    for (const MatchRes& m : done.matches) EXPECT_TRUE(m.played);
    for (const Round& r : done.stages[0].rounds) EXPECT_TRUE(r.closed);
    EXPECT_EQ(s.date, 10);
}

TEST_F(SeasonTest, RoundsCloseWhenEverythingIsPlayed) {
    auto t = addTeams(2);
    Season s;
    s.competitions.push_back(roundsOf({{1, {}}, {2, {{t[0], t[1]}}}, {3, {{t[1], t[0]}}}}));
    setResult(s.competitions[0].matches[0], 1, 0);
    s.checkRound(0);
    const Stage& st = s.competitions[0].stages[0];
    EXPECT_TRUE(st.rounds[0].closed);   // no match: closed at once
    EXPECT_TRUE(st.rounds[1].closed);
    EXPECT_FALSE(st.rounds[2].closed);
    EXPECT_EQ(st.openRound, 2);
    s.checkRound(-1);
    s.checkRound(5);
}

TEST_F(SeasonTest, StuckRoundStopsTheAdvance) {
    auto t = addTeams(2);
    Season s;
    s.competitions.push_back(roundsOf({{1, {{t[0], t[1]}}}}));
    s.competitions[0].stages[0].rounds[0].matches.push_back(99);   // a fixture that does not exist
    EXPECT_EQ(s.advance(false), ADVANCE_STUCK);
    EXPECT_FALSE(s.finished);
    EXPECT_TRUE(played(s, 0, 0));
    EXPECT_EQ(s.advance(true), ADVANCE_STUCK);
}

TEST_F(SeasonTest, DateNeverMovesBackwards) {
    auto t = addTeams(2);
    Season s;
    s.date = 5;
    s.competitions.push_back(roundsOf({{3, {{t[0], t[1]}}}, {7, {{t[1], t[0]}}}}));
    s.controlledTeams = {t[0]};
    FixtureRef ref = s.advance(false);
    EXPECT_EQ(fixtureMatch(ref), 0);
    EXPECT_EQ(s.date, 5);
    playUserMatch(s, ref);
    s.advance(false);
    EXPECT_EQ(s.date, 7);
}

TEST_F(SeasonTest, ReserveNewsAndLoad) {
    int club = squadTeam("Club", 1);
    int reserve = squadTeam("Club B", 100);
    int opponent = squadTeam("Rival", 200);
    g_world.teams[reserve].parent = club;
    g_career.userTeam = club;
    Season s;
    Competition cup = roundsOf({{1, {{reserve, opponent}, {opponent, reserve}}}});
    cup.shortName = "Coupe";
    s.competitions.push_back(cup);
    setResult(s.competitions[0].matches[0], 1, 1, 4, 3);
    s.recordResult(0, 0, false);
    ASSERT_EQ(s.news.size(), 1u);
    EXPECT_EQ(s.news[0], "[Réserve] Coupe : Club B 1 - 1 Rival (qualifié aux tirs au but)");
    EXPECT_EQ(g_world.teams[reserve].squad[1].morale, 66);    // a win for the load
    EXPECT_EQ(g_world.teams[opponent].squad[1].morale, 55);   // a defeat

    g_world.teams[reserve].category = CAT_U17;
    s.competitions[0].shortName = "";
    setResult(s.competitions[0].matches[1], 2, 0);
    s.recordResult(0, 1, false);
    EXPECT_EQ(s.news.back(), "[U17] Test : Rival 2 - 0 Club B (défaite)");

    g_career.mode = MODE_CUSTOM;
    s.recordResult(0, 1, false);
    EXPECT_EQ(s.news.size(), 2u);
}

TEST_F(SeasonTest, BansAndInjuriesCountDown) {
    int a = squadTeam("A", 1), b = squadTeam("B", 100);
    int idle = squadTeam("C", 200);
    Team& team = g_world.teams[a];
    team.squad.push_back(ratedPlayer(50, 2, 40));   // never in the eleven
    team.squad[3].suspension = 2;
    team.squad[3].injury = 1;
    team.squad[11].suspension = 2;
    team.squad[11].injury = 1;
    g_world.teams[idle].squad[0].suspension = 1;
    Season s;
    s.competitions.push_back(roundsOf({{1, {{a, b}}}}));
    setResult(s.competitions[0].matches[0], 0, 0);
    s.recordResult(0, 0, true);
    for (int i : {3, 11}) {
        EXPECT_EQ(team.squad[i].suspension, 1);
        EXPECT_EQ(team.squad[i].injury, 0);
    }
    EXPECT_EQ(g_world.teams[idle].squad[0].suspension, 1);   // its club did not play
    s.recordResult(0, 99, true);                              // ignored
    s.recordResult(3, 0, true);
    EXPECT_EQ(team.squad[3].suspension, 1);
}

TEST_F(SeasonTest, FinishRoundOthersIgnoresBadIndices) {
    auto t = addTeams(2);
    Season s;
    s.competitions.push_back(roundsOf({{1, {{t[0], t[1]}}}}));
    s.finishRoundOthers(-1, 0);
    s.finishRoundOthers(1, 0);
    s.finishRoundOthers(0, 42);
    EXPECT_FALSE(played(s, 0, 0));
    EXPECT_EQ(s.competitions[0].stageOfMatch(0), 0);
    EXPECT_EQ(s.competitions[0].stageOfMatch(42), -1);
}

TEST_F(SeasonTest, ClubDebuts) {
    int club = addTeam("Club"), reserve = addTeam("Club B"), other = addTeam("Autre");
    g_world.teams[reserve].parent = club;
    g_career.year = 2027;
    EXPECT_FALSE(clubFirstSeason(club));
    g_career.markClubDebut(club, 2027);
    g_career.markClubDebut(club, 2028);
    ASSERT_EQ(g_career.clubDebuts.size(), 1u);
    EXPECT_EQ(g_career.clubDebuts[0].year, 2027);
    EXPECT_TRUE(clubFirstSeason(club));
    EXPECT_TRUE(clubFirstSeason(reserve));
    EXPECT_FALSE(clubFirstSeason(other));
    EXPECT_FALSE(clubFirstSeason(-1));
    g_career.year = 2028;
    EXPECT_FALSE(clubFirstSeason(club));
}

TEST_F(SeasonTest, LowestLocalTier) {
    int local = addTeam("Local"), away = addTeam("Ailleurs");
    g_world.teams[local].region = 3;
    g_world.teams[local].district = 10;
    g_world.teams[away].region = 4;
    g_world.teams[away].district = 20;
    Pyramid p;
    p.tiers.resize(3);
    p.tiers[1].scope = SCOPE_REGIONAL;
    p.tiers[2].scope = SCOPE_DISTRICT;
    Pool national, regional, district, broken;
    regional.tier = 1;
    regional.key = 3;
    district.tier = 2;
    district.key = 10;
    broken.tier = 7;   // not a division of the pyramid
    broken.key = 0;
    p.pools = {national, regional, district, broken};
    EXPECT_EQ(lowestLocalTier(p, local), 2);
    EXPECT_EQ(lowestLocalTier(p, away), 0);
    p.pools = {regional};
    EXPECT_EQ(lowestLocalTier(p, away), -1);
}

TEST_F(SeasonTest, CupRoundsDrawnDuringTheSeasonTakeTheirPlace) {
    auto t = addTeams(8);
    Season s;
    s.controlledTeams = {t[0], t[1]};
    Competition league;
    league.setupLeague({t[0], t[2], t[4], t[6]}, 2, 1, 40, 1);
    s.competitions.push_back(league);
    Competition cup;
    cup.format = FMT_CUP;
    cup.stageDates = {10.5, 20.5, 30.5};
    cup.cupRound(0, t);
    s.competitions.push_back(cup);

    double last = 0;
    int returned = 0;
    for (FixtureRef ref = s.advance(false); ref >= 0; ref = s.advance(false)) {
        EXPECT_EQ(s.peekNext(), ref);   // the player's match is in the earliest open round
        EXPECT_GE(s.date, last);
        last = s.date;
        ++returned;
        playUserMatch(s, ref);
        ASSERT_LT(returned, 100);
    }
    EXPECT_TRUE(s.finished);
    EXPECT_TRUE(s.competitions[0].finished);
    EXPECT_TRUE(s.competitions[1].finished);
    EXPECT_GE(s.competitions[1].stages.size(), 3u);
    EXPECT_GE(returned, 7);   // six league matchdays and the first cup round at least
}

TEST_F(SeasonTest, AThirdPlaceMatchPlayedBeforeTheFinalGetsItsWinner) {
    auto t = addTeams(8);
    for (int i = 0; i < 8; ++i) g_world.teams[t[i]].strength = 90.0f - 5.0f * (float)i;
    Season s;
    Competition c;
    c.format = FMT_TOURNAMENT;
    c.meetings = 1;
    c.thirdPlaceMatch = true;
    c.addGroupStage({{t[0], t[2], t[4], t[6]}, {t[1], t[3], t[5], t[7]}}, 1, {1.0, 2.0, 3.0}, "Phase de groupes");
    s.competitions.push_back(c);
    EXPECT_EQ(s.advance(true), ADVANCE_FINISHED);

    const Competition& done = s.competitions[0];
    ASSERT_TRUE(done.finished);
    const auto third = std::find_if(done.stages.begin(), done.stages.end(),
                                    [](const Stage& st) { return st.name == THIRD_PLACE_MATCH; });
    ASSERT_NE(third, done.stages.end());
    EXPECT_NE(third - done.stages.begin(), done.currentStage);   // the final was current when it ended
    ASSERT_EQ(third->ties.size(), 1u);
    const Tie& tie = third->ties[0];
    EXPECT_TRUE(third->finished);
    EXPECT_EQ(tie.winner, done.tieWinner(tie));
    EXPECT_TRUE(tie.winner == tie.teamA || tie.winner == tie.teamB);
}
