// Taking part in the French cup by choice and withdrawing a team from a
// competition.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "career/career.h"
#include "tests/career/france_fixture.h"
#include "world/rng.h"

namespace {

// Tests work on the shared g_career, so cups are addressed by their index in the season's
// competition list: cup() returns it, and comp() and withdrawFromCup() take it.
struct CupEntry : ::testing::Test {
    WorldFixture world;

    // A fixed seed makes the draws the same on each run.
    void SetUp() override { g_rng = Rng(0xC0FFEE); }

    // A cup of `count` clubs drawn round by round, registered in the career's season.
    int cup(int count, std::vector<int32_t>& clubs) {
        clubs = frenchClubs(world, count, 0);
        Competition c;
        c.name = "Coupe test";
        c.format = FMT_CUP;
        c.entrants = {clubs};
        // With 8 clubs the rounds leave 4, then 2, then 1.
        c.roundSurvivors = {count / 2, count / 4, 1};
        c.stageDates = {1, 2, 3};
        const int index = addComp(g_career.season, c);
        // Drawn on the registered competition, not on the local c, so the first round's matches
        // exist before a test withdraws anyone.
        g_career.season.competitions[index].cupRound(0, clubs);
        return index;
    }
    // Fetch it again after adding a competition: growing the vector can leave an older reference
    // dangling. A bad index throws.
    Competition& comp(int index) { return g_career.season.competitions.at(index); }
    static int matchesOf(const Competition& c, int team) {
        int n = 0;
        // Each comparison adds 0 or 1, so a match counts once whichever side the team is on.
        for (const MatchRes& m : c.matches) n += m.home == team || m.away == team;
        return n;
    }
};

}  // namespace

// userCdfComp() gives the index of the competition the user may choose to enter, or -1 when there
// is no choice to offer.
TEST_F(CupEntry, OnlyTheLowestMetropolitanLevelsChoose) {
    struct Case {
        const char* label;
        int tier;
        int mode;
        bool euroOnly;
        bool overseas;
        bool asked;
    };
    // The first two rows are the ones that get the question. Each later row changes one condition
    // of the first, so its label names the reason for the refusal.
    const Case cases[] = {
        {"Départemental 1", FR_D1, MODE_CLUB, false, false, true},
        {"Départemental 4", FR_D4, MODE_CLUB, false, false, true},
        {"Régional 3", FR_R3, MODE_CLUB, false, false, false},
        {"national-team career", FR_D1, MODE_NATIONAL, false, false, false},
        {"custom competition", FR_D1, MODE_CUSTOM, false, false, false},
        {"European cups only", FR_D1, MODE_CLUB, true, false, false},
        {"overseas pyramid", FR_D1, MODE_CLUB, false, true, false},
    };
    for (const Case& c : cases) {
        WorldFixture fresh;
        Pyramid france = makeFrance();
        const int user = frenchClub(world, 2, 50, 0);
        addPool(france, c.overseas ? FR_R3 : c.tier, c.overseas ? 2 : 0, {{user, frenchClub(world, 2, 50, 0)}});
        g_career.pyramids = {france};
        if (c.overseas) {
            Pyramid reunion = makePyramid("FRA", 16, 16);
            addPool(reunion, c.tier, 0, {{frenchClub(world, 16)}});
            // Inserted at the front, so pyramids[0] below is the overseas one and France moves to
            // index 1. The user's club is then listed in both.
            g_career.pyramids.insert(g_career.pyramids.begin(), reunion);
            g_career.pyramids[0].pools[0].groups[0].push_back(user);
        }
        g_career.userTeam = user;
        g_career.mode = c.mode;
        g_career.startSeason();
        // Set after startSeason(), so in the European-only row the season is set up as usual and
        // the -1 has to come from userCdfComp() itself.
        g_career.euroOnly = c.euroOnly;
        const int asked = g_career.userCdfComp();
        if (!c.asked) {
            EXPECT_EQ(asked, -1) << c.label;
            continue;
        }
        ASSERT_GE(asked, 0) << c.label;
        EXPECT_EQ(asked, g_career.cdfRegionalComps.at(2)) << c.label;
        EXPECT_TRUE(listsTeam(comp(asked), user)) << c.label;
    }
}

TEST_F(CupEntry, NoRegionalCompetitionNoQuestion) {
    Pyramid france = makeFrance();
    const int user = frenchClub(world, 2, 50, 0);
    addPool(france, FR_D2, 0, {{user}});
    g_career.pyramids = {france};
    g_career.userTeam = user;
    EXPECT_EQ(g_career.userCdfComp(), -1);
    // The season was never started here, so 7 is past the end of the competitions and -1 is below
    // the start.
    g_career.cdfRegionalComps = {7, -1};
    EXPECT_EQ(g_career.userCdfComp(), -1) << "indices that name no competition";
}

TEST_F(CupEntry, WithdrawingBeforeAnyMatchRedrawsTheFirstRound) {
    std::vector<int32_t> clubs;
    const int c = cup(8, clubs);
    const int team = clubs[3];
    // A placeholder event, so that the empty list checked below shows the redraw clears what the
    // old draw left.
    comp(c).events.push_back(MEv());
    EXPECT_TRUE(g_career.withdrawFromCup(c, team));
    const Competition& after = comp(c);
    EXPECT_EQ(after.entrants.at(0).size(), 7u);
    EXPECT_FALSE(listsTeam(after, team));
    EXPECT_EQ(matchesOf(after, team), 0);
    // The new draw replaces the first round; a second stage would mean it had been appended.
    ASSERT_EQ(after.stages.size(), 1u);
    EXPECT_EQ(after.currentStage, 0);
    EXPECT_TRUE(after.events.empty());
    for (const MatchRes& m : after.matches) EXPECT_FALSE(m.played) << "no forfeit recorded";
    // Seven clubs for four places: three matches and a bye.
    EXPECT_EQ(after.matches.size(), 3u);
    // The bye is a tie without a match, hence one tie more than there are matches.
    EXPECT_EQ(after.stages[0].ties.size(), 4u);

    // A team the cup does not list changes nothing in it, but the round is drawn again.
    const int outsider = frenchClub(world, 0);
    EXPECT_FALSE(g_career.withdrawFromCup(c, outsider));
    EXPECT_EQ(comp(c).entrants.at(0).size(), 7u);
    EXPECT_EQ(comp(c).stages.size(), 1u);
}

TEST_F(CupEntry, WithdrawingAfterPlayBeganForfeitsTheTeamsMatches) {
    std::vector<int32_t> clubs;
    const int c = cup(8, clubs);
    Competition& before = comp(c);
    // The first tie is played; a team of the second has not played yet.
    MatchRes& played = before.matches[0];
    played.homeGoals = 2;
    played.awayGoals = 1;
    // One played match is enough to turn a withdrawal from a redraw into forfeits.
    played.played = 1;
    // Copied, like the whole list below, to keep the draw as it stood before the withdrawal. The
    // away side is taken, so the forfeit must read 3-0 for the home side.
    const MatchRes second = before.matches[1];
    const int team = second.away;
    const std::vector<MatchRes> drawn = before.matches;

    EXPECT_TRUE(g_career.withdrawFromCup(c, team));
    const Competition& after = comp(c);
    EXPECT_FALSE(listsTeam(after, team));
    ASSERT_EQ(after.matches.size(), drawn.size()) << "the draw stands";
    for (size_t i = 0; i < drawn.size(); ++i) {
        EXPECT_EQ(after.matches[i].home, drawn[i].home);
        EXPECT_EQ(after.matches[i].away, drawn[i].away);
    }
    EXPECT_TRUE(after.matches[1].played);
    EXPECT_EQ(after.matches[1].homeGoals, 3);
    EXPECT_EQ(after.matches[1].awayGoals, 0);
    EXPECT_EQ(after.matches[0].homeGoals, 2);
    // The withdrawn team is not in this match, so it stays to be played.
    EXPECT_FALSE(after.matches[2].played);

    // The winner of the played match cannot withdraw any more; nothing changes.
    const int winner = played.home;
    EXPECT_FALSE(g_career.withdrawFromCup(c, winner));
    EXPECT_TRUE(listsTeam(comp(c), winner));
    EXPECT_FALSE(comp(c).matches[2].played);

    // A team at home forfeits 0-3.
    const int home = comp(c).matches[2].home;
    EXPECT_TRUE(g_career.withdrawFromCup(c, home));
    EXPECT_EQ(comp(c).matches[2].homeGoals, 0);
    EXPECT_EQ(comp(c).matches[2].awayGoals, 3);

    // The season goes on with the forfeits as results.
    EXPECT_EQ(g_career.season.advance(true), ADVANCE_FINISHED);
    EXPECT_TRUE(comp(c).finished);
    EXPECT_NE(comp(c).winner, team);
    EXPECT_NE(comp(c).winner, home);
}

TEST_F(CupEntry, RefusedWithdrawals) {
    std::vector<int32_t> clubs;
    const int c = cup(4, clubs);
    // A league lists no round entrants: its teams are refused.
    Competition league;
    const std::vector<int32_t> teams = frenchClubs(world, 4, 0);
    league.setupLeague(teams, 2, 1, 10, 1);
    const int l = addComp(g_career.season, league);
    // An unchanged count, with no match marked played, shows the refusal neither redrew nor
    // forfeited anything.
    const size_t leagueMatches = comp(l).matches.size();
    EXPECT_FALSE(g_career.withdrawFromCup(l, teams[0]));
    EXPECT_EQ(comp(l).matches.size(), leagueMatches);
    for (const MatchRes& m : comp(l).matches) EXPECT_FALSE(m.played);
    EXPECT_FALSE(g_career.withdrawFromCup(-1, clubs[0]));
    // The league was added last, so l + 1 is the first index past the end; -1 above tests the
    // other side.
    EXPECT_FALSE(g_career.withdrawFromCup(l + 1, clubs[0]));
    EXPECT_TRUE(listsTeam(comp(c), clubs[0]));
}
