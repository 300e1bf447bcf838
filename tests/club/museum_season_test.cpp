// The museum's season end: moves, trophies, the season's players, the hall of
// fame and the league records.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "club/extensions/museum.h"
#include "tests/club/museum_fixture.h"

namespace {

// Checks what the end of a season leaves in a club's museum. The tests open a history with
// museumState, arrange tiers, cup results, player counters or awards, then call museumCompetition
// or museumSeasonEnd and read the season row, trophies, players, records and timeline. The order
// matters, because a season row takes its opening tier when museumState creates it and its closing
// tier at the season end. Timeline entries are compared as whole texts, so a changed word or level
// name fails the match.
bool hasText(const ClubHistory& h, const std::string& text) {
    for (const MuseumEvent& e : h.timeline)
        if (text == e.text) return true;
    return false;
}

}  // namespace

TEST_F(MuseumCareer, MovesComeFromTheTiersAlone) {
    struct Case {
        int start, end;   // tiers of the pool at the row's opening and at the season end; -1 no pool
        const char* prefix;
    };
    // A smaller tier is a higher level, so 1 to 0 is a promotion and 2 to 4 a relegation, one move
    // however many tiers it spans. A club that opened outside every pool has nothing to compare
    // with and gets no move.
    const Case cases[] = {{1, 0, "Promotion : "}, {2, 4, "Relégation : "}, {1, 1, nullptr}, {-1, 2, nullptr}};
    Pool& pool = g_career.pyramids[0].pools[0];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        // Without this the row of the case before would be kept, with its old opening tier.
        g_career.museums.clear();
        pool.tier = c.start < 0 ? 0 : c.start;
        std::vector<int32_t> members = pool.groups[0];
        // An empty group leaves the club in no pool, which is how a start of -1 comes about; the
        // tier itself stays at 0.
        if (c.start < 0) pool.groups[0].clear();
        g_career.museumState(user);
        // The level names are read at the same two moments as the tiers, because the entry quotes
        // both.
        const std::string before = g_career.teamLevelName(user);
        // Put back before the season end, so the last case closes at tier 2.
        pool.groups[0] = members;
        pool.tier = c.end;
        const std::string after = g_career.teamLevelName(user);
        g_career.museumSeasonEnd(true);
        const ClubHistory& h = museum(user);
        const MuseumSeason& row = h.seasons.back();
        EXPECT_EQ(row.closed, 1);
        EXPECT_EQ(row.tierStart, c.start);
        EXPECT_EQ(row.tierEnd, c.end);
        EXPECT_EQ(row.promoted, c.prefix && std::string(c.prefix) == "Promotion : ");
        EXPECT_EQ(row.relegated, c.prefix && std::string(c.prefix) == "Relégation : ");
        if (c.prefix) {
            EXPECT_TRUE(hasText(h, c.prefix + before + " -> " + after));
        }
        // Counting by category also catches a second or a wrong move that the text check would
        // miss.
        int moves = 0;
        for (const MuseumEvent& e : h.timeline) moves += e.category == MUSEUM_MOVES;
        EXPECT_EQ(moves, c.prefix ? 1 : 0);
        EXPECT_EQ(h.managers[0].promotions, row.promoted ? 1 : 0);
    }
}

TEST_F(MuseumCareer, ACupIsOneTrophyASeason) {
    g_career.museumState(user);
    const int first = cup(user, clubs[1]);
    play(first, 0, 2, 0);
    // The cup is not played on by the season here, so its end and its winner are set by hand.
    comp(first).finished = true;
    comp(first).winner = user;
    g_career.museumCompetition(first);
    // The second report of the same cup in the same season must add neither a trophy nor a count.
    g_career.museumCompetition(first);
    ClubHistory& h = museum(user);
    ASSERT_EQ(h.trophies.size(), 1u);
    const MuseumTrophy& t = h.trophies[0];
    EXPECT_EQ(t.final.homeGoals, 2);
    EXPECT_EQ(t.final.winner, user);
    EXPECT_EQ(h.seasons.back().trophyCount, 1);
    EXPECT_EQ(h.managers[0].trophyCount, 1);
    EXPECT_TRUE(hasText(h, "Vainqueur : " + comp(first).name));
    // The beaten finalist keeps the final too, with the other club as its winner.
    EXPECT_EQ(museum(clubs[1]).finals.at(0).winner, user);
    // A league is a title without a final.
    comp(league).finished = true;
    comp(league).winner = user;
    g_career.museumCompetition(league);
    ASSERT_EQ(h.trophies.size(), 2u);
    // The -1 marks a trophy that has no final match behind it.
    EXPECT_EQ(h.trophies[1].final.competition, -1);
    EXPECT_EQ(h.trophies[1].final.winner, -1);

    // The next season, the same cup again.
    g_career.year = 2027;
    const int again = cup(user, clubs[2]);
    // The same name in a later year counts as a new trophy, so the name alone does not make a
    // repeat. The new row starts its own count at 1 while the club's list reaches three.
    comp(again).name = comp(first).name;
    play(again, 0, 1, 0);
    comp(again).finished = true;
    comp(again).winner = user;
    g_career.museumCompetition(again);
    EXPECT_EQ(h.trophies.size(), 3u);
    EXPECT_EQ(h.seasons.back().trophyCount, 1);
}

TEST_F(MuseumCareer, TheHallOfFameTakesTwelveAtMost) {
    struct Case {
        int seasons, apps, goals;
        bool inducted;   // score 25 x seasons + apps + 3 x goals
    };
    // Twelve seasons and 150 matches are enough even without goals, a score of only 450. One match
    // fewer fails although the score is 300 + 149 + 1050 = 1499, and eleven seasons fail with 300
    // matches.
    const Case cases[] = {{12, 149, 350, false}, {12, 150, 350, true}, {12, 150, 0, true}, {11, 300, 0, false}};
    for (const Case& c : cases) {
        g_career.museums.clear();
        g_career.museumState(user);
        ClubHistory& h = museum(user);
        MuseumPlayer p;
        p.id = 900;
        p.seasonCount = c.seasons;
        p.apps = c.apps;
        p.goals = c.goals;
        std::strcpy(p.name, "Légende");
        h.players.push_back(p);
        g_career.museumSeasonEnd(true);
        EXPECT_EQ(museum(user).players.back().hallOfFame, c.inducted) << c.seasons << " " << c.apps;
        EXPECT_EQ(hasText(museum(user), "Entrée au panthéon : Légende"), c.inducted);
    }
    g_career.museums.clear();
    g_career.museumState(user);
    ClubHistory& h = museum(user);
    for (int i = 0; i < 13; ++i) {
        MuseumPlayer p;
        p.id = 900 + i;
        p.apps = 2000;
        // Twelve places are taken already, so the thirteenth stays out although his 2000 matches
        // score well above the 1499 refused before.
        p.hallOfFame = i < 12;
        h.players.push_back(p);
    }
    g_career.museumSeasonEnd(true);
    EXPECT_EQ(museum(user).players.back().hallOfFame, 0);
}

TEST_F(MuseumCareer, TheSeasonsPlayersAndLeagueRecords) {
    Team& t = g_world.teams[user];
    g_career.museumState(user);
    ClubHistory& h = museum(user);
    // A scorer who came mid-season: six goals, two of them for the club.
    Player& striker = t.squad[8];
    striker.apps = 10, striker.goals = 6, striker.assists = 1;
    MuseumPlayer came;
    came.id = striker.id;
    // The season fields hold what was already counted before these matches: 6 goals less 4 leave 2
    // for this club, and 1 assist less 0 leaves 1.
    came.countedSeason = 2026;
    came.seasonApps = 8, came.seasonGoals = 4, came.seasonAssists = 0;
    std::strcpy(came.name, striker.name.c_str());
    h.players.push_back(came);
    Player& regular = t.squad[9];
    regular.apps = 30, regular.goals = 3, regular.assists = 4;
    // An unbeaten league season of 2 wins and a draw.
    play(league, fixture(user, clubs[1]), 2, 0);
    play(league, fixture(user, clubs[2]), 1, 1);
    play(league, fixture(user, clubs[3]), 3, 1);
    // The three results give 3 + 1 + 3 = 7 points and 0 + 1 + 1 = 2 goals against, the values
    // expected in records 15 and 18.
    g_career.museumSeasonEnd(true);
    const MuseumSeason& row = museum(user).seasons.back();
    EXPECT_EQ(row.topScorer, regular.id);   // 3 goals for the club against 2
    EXPECT_EQ(row.topScorerGoals, 3);
    EXPECT_EQ(row.keyPlayer, regular.id);
    // Four assists against the striker's one.
    EXPECT_EQ(row.topAssister, regular.id);
    EXPECT_TRUE(hasText(museum(user), "Saison de championnat invaincue"));
    EXPECT_EQ(row.memorable, 1);
    EXPECT_EQ(record(museum(user), 15)->value, 7);
    EXPECT_EQ(record(museum(user), 18)->value, 2);
    for (const MuseumPlayer& p : museum(user).players)
        if (p.id == regular.id || p.id == striker.id) {
            // The season counts once for a player, however many of its matches were reported
            // before the season end.
            EXPECT_EQ(p.seasonCount, 1);
        }

    // A club without a league match this season: no records, no entry.
    const int idle = team("FRA", 2);
    g_career.museumState(idle);
    // Taken after museumState, whose opening entries are not what is tested here.
    const size_t entries = museum(idle).timeline.size();
    g_career.museumSeasonEnd(true);
    EXPECT_EQ(museum(idle).seasons.back().closed, 1);
    EXPECT_EQ(museum(idle).timeline.size(), entries);
    EXPECT_EQ(record(museum(idle), 15), nullptr);
    EXPECT_EQ(museum(idle).seasons.back().memorable, 0);
}

TEST_F(MuseumCareer, SeasonAwardsGoToTheirPlayers) {
    Team& t = g_world.teams[user];
    t.squad[3].apps = 5;
    g_career.museumState(user);
    SeasonAwards awards;
    awards.year = 2026;
    awards.awarded[0] = awards.awarded[2] = 1;
    awards.winners[0].team = awards.winners[2].team = user;
    awards.winners[0].playerId = awards.winners[2].playerId = t.squad[3].id;
    // The winner is filled in but awarded[1] stays 0, so this award must not be counted.
    awards.winners[1].team = user;   // not given
    awards.winners[1].playerId = t.squad[3].id;
    g_career.seasonAwards.push_back(awards);
    // The season end runs twice, first with false and then with true, and the two awards must
    // still total 2 and not 4.
    g_career.museumSeasonEnd(false);
    g_career.museumSeasonEnd(true);
    const ClubHistory& h = museum(user);
    EXPECT_EQ(h.seasons.back().awards, 2);
    for (const MuseumPlayer& p : h.players)
        if (p.id == t.squad[3].id) {
            EXPECT_EQ(p.awards, 2);
        }
}
