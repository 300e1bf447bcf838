// Reserve sides of the user's club, the teams the user plays, and friendlies.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "competition/season.h"
#include "competition/simulation.h"
#include "tests/support/world_fixture.h"
#include "world/rng.h"
#include "world/text.h"

namespace {

// Adds a French club with fixed names and places, makes it the user's team and sets the year to
// 2028. The tests below compare against these exact values, so changing one here changes their
// expected names, ids and news.
int userClub(WorldFixture& w, int status, float strength) {
    const int club = w.addTeam("FRA");
    Team& t = g_world.teams[club];
    t.name = "Union Test";
    t.shortName = "AAAAAAAé";   // 9 bytes: its first 8 end inside the "é"
    t.stadium = "Stade Test";
    t.town = "Testville";
    t.status = status;
    t.strength = strength;
    t.region = 4;
    t.department = 12;
    t.district = 30;
    g_career.userTeam = club;
    g_career.year = 2028;
    return club;
}

}  // namespace

// Each case makes a new club the user's team, so numbering starts again at 1 although earlier
// clubs keep their reserves. Status 2 gives number suffixes, the other two give letters. The
// strengths fit the first team's minus 12, 16 and 20 with a floor of 8: 30 gives 18, 14 and 10,
// while 15 would give 3 or less and so stays at 8 throughout.
TEST(Reserves, ThreeSidesNamedAndRatedFromTheFirstTeam) {
    WorldFixture w;
    struct Case { int status; float strength; const char* suffixes[3]; float strengths[3]; };
    const Case cases[] = {
        {0, 30.0f, {" B", " C", " D"}, {18.0f, 14.0f, 10.0f}},
        {1, 15.0f, {" B", " C", " D"}, {8.0f, 8.0f, 8.0f}},
        {2, 30.0f, {" 2", " 3", " 4"}, {18.0f, 14.0f, 10.0f}},
    };
    for (const Case& c : cases) {
        const int club = userClub(w, c.status, c.strength);
        for (int n = 1; n <= 3; ++n) {
            std::string err;
            const int t = g_career.createReserve(err);
            ASSERT_GE(t, 0) << err;
            const Team& side = g_world.teams[t];
            const std::string suffix = c.suffixes[n - 1];
            EXPECT_EQ(side.name, "Union Test" + suffix);
            // The cut must fall before the two-byte "é", not inside it: seven letters remain, and
            // the two-character suffix follows.
            EXPECT_EQ(side.shortName, "AAAAAAA" + suffix);
            EXPECT_EQ(side.stadium, "Stade Test (annexe)");
            EXPECT_EQ(side.town, "Testville");
            EXPECT_FLOAT_EQ(side.strength, c.strengths[n - 1]);
            EXPECT_EQ(side.parent, club);
            EXPECT_EQ(side.reserveRank, n);
            EXPECT_EQ(side.status, 2);
            EXPECT_EQ(side.founded, 2028);
            EXPECT_EQ(side.category, CAT_SENIOR);
            EXPECT_EQ(side.district, 30);
            // 2028 * 31 is 62868, so the three sides start from 62868, 62869 and 62870 before the
            // hash of the full name, suffix included, is mixed in.
            EXPECT_EQ(side.id, (2028u * 31u + (uint32_t)(n - 1)) ^ hashStr(side.name));
            EXPECT_FALSE(side.squadReady);
            // A new side waits in pendingClubs, which keeps it out of the controlled teams until
            // it is placed; see the syncControlled test below.
            EXPECT_EQ(g_career.pendingClubs.back(), t);
            EXPECT_TRUE(hasNews(side.name + " est créée : inscription dans son district pour la saison prochaine."));
        }
    }
}

TEST(Reserves, AFreedNumberIsTakenAgainAndTheRefusals) {
    WorldFixture w;
    const int club = userClub(w, 0, 60.0f);
    const int youth = w.addTeam("FRA");
    g_world.teams[youth].parent = club;
    g_world.teams[youth].category = CAT_U19;   // youth sides do not count
    // Rank 2 is taken by hand, leaving 1 and 3 free: the first call must fill the gap and the next
    // one go on to 3. If the youth side counted too, that second call would already meet the limit
    // of three.
    const int second = w.addTeam("FRA");
    g_world.teams[second].parent = club;
    g_world.teams[second].reserveRank = 2;
    std::string err;
    const int first = g_career.createReserve(err);
    ASSERT_GE(first, 0);
    EXPECT_EQ(g_world.teams[first].reserveRank, 1);
    EXPECT_EQ(g_world.teams[first].name, "Union Test B");
    EXPECT_EQ(g_world.teams[g_career.createReserve(err)].reserveRank, 3);

    // Taken before the refusals, so the end of the test can show that none of them added a team or
    // a news item.
    const size_t teams = g_world.teams.size();
    const size_t news = g_career.season.news.size();
    EXPECT_EQ(g_career.createReserve(err), -1);
    EXPECT_EQ(err, "Trois équipes réserves maximum.");
    // This side has a parent, so it is not the first team.
    g_career.userTeam = second;
    EXPECT_EQ(g_career.createReserve(err), -1);
    EXPECT_EQ(err, "La création de réserves se fait depuis l'équipe fanion.");
    g_career.userTeam = youth;
    // With the parent removed, only the youth category is left to cause the refusal.
    g_world.teams[youth].parent = -1;
    EXPECT_EQ(g_career.createReserve(err), -1);
    EXPECT_EQ(err, "La création de réserves se fait depuis l'équipe fanion.");
    // The first team is restored so that the mode alone is at fault; below, the mode is restored
    // in turn so that only the missing user team is.
    g_career.userTeam = club;
    g_career.mode = MODE_NATIONAL;
    EXPECT_EQ(g_career.createReserve(err), -1);
    EXPECT_EQ(err, "Disponible en carrière club.");
    g_career.mode = MODE_CLUB;
    g_career.userTeam = -1;
    EXPECT_EQ(g_career.createReserve(err), -1);
    EXPECT_EQ(err, "Disponible en carrière club.");
    EXPECT_EQ(g_world.teams.size(), teams);
    EXPECT_EQ(g_career.season.news.size(), news);
}

TEST(Reserves, ControlledTeamsLeaveOutSidesNotYetInALeague) {
    WorldFixture w;
    const int club = userClub(w, 0, 60.0f);
    const int playing = w.addTeam("FRA");
    g_world.teams[playing].parent = club;
    std::string err;
    const int founded = g_career.createReserve(err);
    const int foreign = w.addTeam("FRA");
    // One entry per reason to be dropped: a side still pending, a team that is not the club's, and
    // two indexes out of range. The valid side is listed twice to show that duplicates are kept.
    g_career.manager.controlledReserves = {founded, playing, foreign, -1, 99999, playing};
    g_career.syncControlled();
    EXPECT_EQ(g_career.season.controlledTeams, (std::vector<int32_t>{club, playing, playing}));
    g_career.pendingClubs.clear();   // the season change placed it
    // The list is rebuilt, not extended: the club still appears once, and the founded side takes
    // its place in the order of controlledReserves.
    g_career.syncControlled();
    EXPECT_EQ(g_career.season.controlledTeams, (std::vector<int32_t>{club, founded, playing, playing}));
    // Filtering touches only the season's list. The manager's six entries stay, which is what let
    // the founded side come back above.
    EXPECT_EQ(g_career.manager.controlledReserves.size(), 6u);
}

TEST(Friendlies, AFourClubTournament) {
    WorldFixture w;
    RngGuard rng;
    const int club = userClub(w, 0, 60.0f);
    // Four guests for three places beside the club. Braced initialisers run left to right, so the
    // teams are added in the order written.
    const std::vector<int32_t> guests = {w.addTeam("FRA"), w.addTeam("ESP"), w.addTeam("ITA"), w.addTeam("GER")};
    g_career.season.date = 3.0;
    g_career.addFriendly(guests, true);
    ASSERT_EQ(g_career.season.competitions.size(), 1u);
    const Competition& c = g_career.season.competitions[0];
    EXPECT_EQ(c.name, "Tournoi amical de Testville");
    EXPECT_EQ(c.shortName, "Amical");
    EXPECT_EQ(c.kind, 12);
    EXPECT_EQ(c.format, FMT_CUP);
    EXPECT_TRUE(c.registered);
    ASSERT_EQ(c.stages.size(), 1u);
    EXPECT_EQ(c.stages[0].name, "Demi-finales");
    EXPECT_DOUBLE_EQ(c.stages[0].rounds[0].date, 3.02);
    std::vector<int32_t> teams;
    for (const MatchRes& m : c.matches) {
        teams.push_back(m.home);
        teams.push_back(m.away);
        EXPECT_EQ(m.pensOnly, 1);
        EXPECT_EQ(m.decisive, 1);
    }
    // Sorting makes the check independent of who meets whom. Comparing whole lists also proves
    // that there are exactly two matches and that no team plays twice.
    std::sort(teams.begin(), teams.end());
    EXPECT_EQ(teams, (std::vector<int32_t>{club, guests[0], guests[1], guests[2]}));   // the fourth is left out
    EXPECT_TRUE(hasNews("Tournoi amical de Testville organisé."));

    // A drawn semi-final goes to penalties, with no extra time.
    MatchRes semi = c.matches[0];
    bool drawn = false;
    // No single seed is known to give a draw, so seeds from 1 to 499 are tried until one does.
    for (uint64_t seed = 1; seed < 500 && !drawn; ++seed) {
        g_rng = Rng(seed);
        simulateMatch(semi, &c);
        drawn = semi.homeGoals == semi.awayGoals;
    }
    // Stops here if no seed gave a draw, since the checks below only mean something for a level
    // score.
    ASSERT_TRUE(drawn);
    EXPECT_EQ(semi.extraTime, 0);
    // Unequal counts mean that the shoot-out produced a winner.
    EXPECT_NE(semi.homePens, semi.awayPens);

    // Without a town the tournament takes the club's name.
    g_world.teams[club].town.clear();
    g_career.addFriendly(guests, true);
    EXPECT_EQ(g_career.season.competitions.back().name, "Tournoi amical de Union Test");
}

TEST(Friendlies, ASingleFriendlyWhoseDrawStands) {
    WorldFixture w;
    RngGuard rng;
    const int club = userClub(w, 0, 60.0f);
    const int guest = w.addTeam("FRA");
    g_world.teams[guest].name = "Invités FC";
    g_career.season.date = 10.0;
    // The flag asks for a tournament, but two guests and the club make only three teams. The first
    // guest becomes the opponent and the second is ignored.
    g_career.addFriendly({guest, w.addTeam("FRA")}, true);   // two guests: a single friendly
    ASSERT_EQ(g_career.season.competitions.size(), 1u);
    const Competition& c = g_career.season.competitions[0];
    EXPECT_EQ(c.name, "Match amical : Union Test - Invités FC");
    EXPECT_EQ(c.kind, 12);
    EXPECT_EQ(c.format, FMT_SUPER_CUP);
    ASSERT_EQ(c.matches.size(), 1u);
    const MatchRes& m = c.matches[0];
    EXPECT_EQ(m.home, club);
    EXPECT_EQ(m.away, guest);
    EXPECT_EQ(m.neutral, 0);
    // The difference from the tournament, where decisive is 1: with 0 a draw needs no winner, even
    // though pensOnly is set here as well.
    EXPECT_EQ(m.decisive, 0);
    EXPECT_EQ(m.pensOnly, 1);
    EXPECT_EQ(c.stages[0].name, "Match amical");
    EXPECT_DOUBLE_EQ(c.stages[0].rounds[0].date, 10.02);
    EXPECT_TRUE(hasNews("Match amical : Union Test - Invités FC programmé."));

    MatchRes played = m;
    bool drawn = false;
    for (uint64_t seed = 1; seed < 500 && !drawn; ++seed) {
        g_rng = Rng(seed);
        simulateMatch(played, &c);
        drawn = played.homeGoals == played.awayGoals;
    }
    ASSERT_TRUE(drawn);
    // -1 means that no shoot-out took place, as opposed to one with 0 scored.
    EXPECT_EQ(played.homePens, -1);
    EXPECT_EQ(played.extraTime, 0);

    // Outside a club career nothing is scheduled.
    g_career.mode = MODE_NATIONAL;
    // The count stays at the one friendly scheduled earlier.
    g_career.addFriendly({guest}, false);
    EXPECT_EQ(g_career.season.competitions.size(), 1u);
}
