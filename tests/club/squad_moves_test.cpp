// The squad primitives of every player move: out of a squad, into a squad,
// the transfer log and the shirt numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "club/squad_moves.h"
#include "tests/support/world_fixture.h"
#include "world/rng.h"

namespace {

// A club whose squad holds `keepers` goalkeepers then outfield players up to
// `size`, numbered by place from 1.
int clubWithSquad(WorldFixture& w, int size, int keepers) {
    const int club = w.addTeam("FRA");
    Team& t = g_world.teams[club];
    t.strength = 60.0f;
    for (int i = 0; i < size; ++i) {
        // Ids start at club * 100 + 1, so two squads of under 100 players share none. Keepers come
        // first, at position 0, and the outfield players cycle through positions 1 to 3; the cases
        // below pick whom to remove by that order.
        Player p = ratedPlayer(club * 100 + i + 1, i < keepers ? 0 : 1 + i % 3, 60);
        p.number = (uint8_t)(i + 1);
        t.squad.push_back(p);
    }
    return club;
}

int keepersOf(int team) {
    const std::vector<Player>& squad = g_world.teams[team].squad;
    return (int)std::count_if(squad.begin(), squad.end(), [](const Player& p) { return p.pos == 0; });
}

}  // namespace

// Two floors work together: two keepers whatever the squad's size, then sixteen players in all.
// With 12 players and one keeper, an outfield departure leaves 11; a youth keeper makes 12 and
// four outfield youths make 16, hence five youths.
TEST(SquadMoves, ASquadIsRefilledToSixteenWithTwoKeepers) {
    WorldFixture w;
    // The youths are counted by id, so the counter must start at the first later id, above the ids
    // given by clubWithSquad.
    g_world.nextPlayerId = FIRST_LATER_PLAYER_ID;
    struct Case { int size, keepers, removed; int newSize, newKeepers, youths; };
    const Case cases[] = {
        {25, 2, 0, 25, 2, 1},    // a keeper of two: a youth keeper
        {16, 2, 5, 16, 2, 1},    // an outfield player of 16: one outfield youth
        {17, 2, 5, 16, 2, 0},
        {12, 1, 3, 16, 2, 5},    // a keeper first, then outfield players
    };
    for (const Case& c : cases) {
        const int club = clubWithSquad(w, c.size, c.keepers);
        Team& t = g_world.teams[club];
        // The cases remove places 0, 5 and 3, all inside the saved eleven, so ten ids must remain:
        // the leaver's place stays open and no youth is put in it.
        for (int i = 0; i < 11; ++i) t.savedEleven.push_back(t.squad[i].id);
        const int32_t leaving = t.squad[c.removed].id;
        removeFromSquad(club, c.removed);
        const Team& after = g_world.teams[club];
        EXPECT_EQ((int)after.squad.size(), c.newSize) << c.size;
        EXPECT_EQ(keepersOf(club), c.newKeepers) << c.size;
        const int youths = (int)std::count_if(after.squad.begin(), after.squad.end(),
                                              [](const Player& p) { return p.id >= FIRST_LATER_PLAYER_ID; });
        EXPECT_EQ(youths, c.youths) << c.size;
        for (const Player& p : after.squad) EXPECT_NE(p.id, leaving);
        EXPECT_EQ(after.savedEleven.size(), 10u);
        EXPECT_EQ(std::count(after.savedEleven.begin(), after.savedEleven.end(), leaving), 0);
    }
    // A bad index changes nothing.
    const int club = clubWithSquad(w, 18, 2);
    // 18 is one past the last place. An outfield departure from 18 players would call up no youth,
    // so a player wrongly removed would show in the size.
    removeFromSquad(club, 18);
    removeFromSquad(club, -1);
    removeFromSquad(-1, 0);
    EXPECT_EQ(g_world.teams[club].squad.size(), 18u);
}

TEST(SquadMoves, ANewcomerKeepsHisNumberWhenItIsFree) {
    WorldFixture w;
    const int from = w.addTeam("FRA");
    g_career.year = 2030;
    struct Case { std::vector<int> worn; int number, kept; };
    std::vector<int> allButLast;
    // Only 99 is left free, so a newcomer whose 7 is worn has to climb to the very top of the
    // range.
    for (int n = 1; n <= 98; ++n) allButLast.push_back(n);
    const Case cases[] = {
        {{1, 2, 3, 5}, 7, 7},
        {{1, 2, 3, 7}, 7, 4},     // worn: the lowest free from 1
        {{1, 2, 3, 5}, 0, 4},     // none yet: a new one
        {{2, 3}, 99, 99},
        {allButLast, 7, 99},
        {{}, 0, 1},
    };
    for (const Case& c : cases) {
        const int club = w.addTeam("FRA");
        for (int n : c.worn) {
            Player p = ratedPlayer(1000 + n, 1, 50);
            p.number = (uint8_t)n;
            g_world.teams[club].squad.push_back(p);
        }
        Player newcomer = ratedPlayer(5, 3, 70);
        newcomer.number = (uint8_t)c.number;
        newcomer.apps = 12;
        newcomer.goals = 4;
        newcomer.assists = 2;
        newcomer.yellowsOfSeason = 3;
        addToSquad(club, newcomer, -1);
        const Player& in = g_world.teams[club].squad.back();
        EXPECT_EQ(in.number, c.kept) << c.number;
        EXPECT_EQ(in.apps + in.goals + in.assists, 0);
        EXPECT_EQ(in.yellowsOfSeason, 3);   // cards stay with no season line to close
        EXPECT_TRUE(in.history.empty());
    }
    // From a club: his season there is closed as left by transfer.
    const int club = w.addTeam("FRA");
    Player mover = ratedPlayer(6, 2, 70);
    mover.apps = 9;
    mover.goals = 3;
    // The history line takes its club from the last argument and its year from g_career.year; his
    // 9 matches end up there while the squad entry starts again from zero.
    addToSquad(club, mover, from);
    const Player& in = g_world.teams[club].squad.back();
    ASSERT_EQ(in.history.size(), 1u);
    EXPECT_EQ(in.history[0].team, from);
    EXPECT_EQ(in.history[0].year, 2030);
    EXPECT_EQ(in.history[0].apps, 9);
    EXPECT_EQ(in.history[0].closedByTransfer, 1);
    EXPECT_EQ(in.apps + in.goals, 0);
}

TEST(SquadMoves, TheTransferLogKeepsItsNewestEntries) {
    WorldFixture w;
    g_career.year = 2031;
    Player p = ratedPlayer(7, 2, 60);
    // The accented letter takes two bytes in UTF-8, so the cut must drop it whole: a plain byte
    // cut could leave half a letter at the end.
    p.name = std::string(38, 'a') + "é";   // 40 bytes: the last letter does not fit
    logTransfer(g_career, p, 3, 4, 1200);
    const TransferRec& rec = g_career.manager.transfers.back();
    EXPECT_EQ(rec.playerId, 7);
    EXPECT_EQ(rec.fromClub, 3);
    EXPECT_EQ(rec.toClub, 4);
    EXPECT_EQ(rec.fee, 1200);
    EXPECT_EQ(rec.year, 2031);
    EXPECT_EQ(std::string(rec.name), std::string(38, 'a'));

    p.name = "Joueur";
    // With the entry above, this fills the log exactly to its limit. Ids of 100 + i record the
    // order, which later tells how many entries were dropped.
    for (int i = 1; i < MAX_TRANSFER_LOG; ++i) {
        p.id = 100 + i;
        logTransfer(g_career, p, 1, 2, 0);
    }
    EXPECT_EQ(g_career.manager.transfers.size(), (size_t)MAX_TRANSFER_LOG);
    p.id = 99999;
    logTransfer(g_career, p, 1, 2, 0);
    const std::vector<TransferRec>& log = g_career.manager.transfers;
    // One entry past the limit of 3000 drops the oldest 500 at once: 3001 - 500 = 2501. The front
    // is then the entry logged with i = 500.
    ASSERT_EQ(log.size(), 2501u);
    EXPECT_EQ(log.front().playerId, 100 + 500);   // entries 1 to 500 are gone
    EXPECT_EQ(log.back().playerId, 99999);
}

TEST(SquadMoves, AutomaticNumbersByPositionAndRating) {
    WorldFixture w;
    const int club = w.addTeam("FRA");
    std::vector<Player>& squad = g_world.teams[club].squad;
    const int keeperRatings[] = {50, 80, 60, 70, 40, 45, 44, 43, 42};
    for (int i = 0; i < 9; ++i) squad.push_back(ratedPlayer(i + 1, 0, keeperRatings[i]));
    squad.push_back(ratedPlayer(20, 1, 70));
    squad.push_back(ratedPlayer(21, 1, 70));   // as good: after the first in squad order
    squad.push_back(ratedPlayer(22, 3, 90));
    // All wear the same number beforehand, so an old number that was kept would fail the checks
    // below.
    for (Player& p : squad) p.number = 77;
    autoNumbers(club);
    auto numberOf = [&](int id) {
        for (const Player& p : g_world.teams[club].squad)
            if (p.id == id) return (int)p.number;
        return -1;
    };
    EXPECT_EQ(numberOf(2), 1);     // 80
    EXPECT_EQ(numberOf(4), 16);    // 70
    EXPECT_EQ(numberOf(3), 30);    // 60
    EXPECT_EQ(numberOf(1), 40);    // 50
    EXPECT_EQ(numberOf(6), 50);
    EXPECT_EQ(numberOf(7), 60);
    EXPECT_EQ(numberOf(8), 70);
    EXPECT_EQ(numberOf(9), 99);
    EXPECT_EQ(numberOf(20), 2);
    EXPECT_EQ(numberOf(21), 4);
    EXPECT_EQ(numberOf(22), 9);
    // The eight keeper numbers are used up, and 2 and 4 are worn by players 20 and 21. He gets 3
    // because the outfield players are numbered before him; otherwise he would take 2.
    EXPECT_EQ(numberOf(5), 3);     // the ninth keeper: the lowest free from 2
}
