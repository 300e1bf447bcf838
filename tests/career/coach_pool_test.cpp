// The coach's player pools, call-ups and the national squad made from them, on
// a hand-made world of the 211 national teams and a few clubs.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "career/career.h"
#include "career/modes/coach.h"
#include "tests/career/national_teams.h"
#include "tests/support/world_fixture.h"
#include "world/world.h"
#include "world/world_tables.h"

namespace {

// Checks who a coach may call up, how a call leads back to a player, and how a national squad is
// made from the calls. Each test fills clubs of the shared g_world with players, with France as
// the coached nation in g_career. coachPool lists the candidates, coachAutoSelect writes its
// choice to coachCalls, and coachApplySquad turns the calls into copies with ids of their own in
// the national team. coachCat, and intlType where it matters, must be set before a selection, and
// a changed club needs a new selection before the calls are read.
struct CoachPool : ::testing::Test {
    WorldFixture fixture;
    int fra = World::nationIndex("FRA");
    int esp = World::nationIndex("ESP");

    CoachPool() {
        addNationalTeams();
        g_career.coachMode = true;
        g_career.coachNation = fra;
    }

    // The name takes the number of teams before the push, so each club gets a different one. The
    // squad starts empty.
    int addClub(int category = CAT_SENIOR) {
        Team t;
        t.kind = 1;
        t.name = "Club " + std::to_string(g_world.teams.size());
        t.squadReady = true;
        t.category = category;
        g_world.teams.push_back(t);
        return (int)g_world.teams.size() - 1;
    }
    // A player whose overall rating is `rating` in any position.
    static Player player(int nation, const std::string& name, int age, int pos, int rating) {
        Player p;
        p.nation = (int16_t)nation;
        p.name = name;
        p.age = (uint8_t)age;
        p.pos = (uint8_t)pos;
        // With the five skills equal, the weight a position gives to each of them makes no
        // difference.
        p.pace = p.shooting = p.passing = p.tackling = p.goalkeeping = (uint8_t)rating;
        return p;
    }
    // The id comes from the club and the next free place, so it must be set before the push.
    // Clearing a squad and filling it again hands out the same ids.
    int add(int club, Player p) {
        Team& t = g_world.teams[club];
        p.id = squadPlaceId(club, (int)t.squad.size());
        t.squad.push_back(p);
        return p.id;
    }
    // `count` French players of a club, positions in turn, ratings falling.
    void fill(int club, int count, int age = 25) {
        // Ratings drop by one every two players: 90, 90, 89 and so on, down to 31 for the last of
        // 120. Those 120 make 30 for each position.
        for (int i = 0; i < count; ++i)
            add(club, player(fra, "Joueur " + std::to_string(club) + "-" + std::to_string(i), age, i % 4, 90 - i / 2));
    }
    // A team of -1 marks a player made for the pool, who belongs to no club.
    static int generatedCount(const std::vector<PoolPlayer>& pool) {
        int n = 0;
        for (const PoolPlayer& c : pool) n += c.team == -1;
        return n;
    }
};

TEST_F(CoachPool, ASeniorPoolTakesTheLocalPlayersOnlyBelowSixtyRealOnes) {
    const int club = addClub();
    // 59 real players are one too few, so 40 local ones join them and the pool holds 99; with 60
    // it holds those 60 alone.
    for (int real : {59, 60}) {
        SCOPED_TRACE(real);
        // Without this the second turn would start with the 59 players of the first.
        g_world.teams[club].squad.clear();
        fill(club, real);
        const std::vector<PoolPlayer> pool = coachPool(fra, 0, 0);
        ASSERT_EQ((int)pool.size(), real == 60 ? 60 : 99);
        EXPECT_EQ(generatedCount(pool), real == 60 ? 0 : 40);
        std::set<int32_t> keys;
        for (const PoolPlayer& c : pool) {
            if (c.team != -1) continue;
            // A nation has 64 keys of which 40 are used, so the keys of two nations can't meet.
            EXPECT_EQ(c.player->id, LOCAL_PLAYER_KEYS + fra * 64 + c.index);
            EXPECT_EQ(c.player->nation, fra);
            keys.insert(c.player->id);
        }
        EXPECT_EQ(keys.size(), real == 60 ? 0u : 40u);
        // The pool runs from best to worst; equal ratings may follow each other.
        for (size_t i = 1; i < pool.size(); ++i)
            EXPECT_GE(pool[i - 1].player->overall(), pool[i].player->overall()) << i;
    }
}

TEST_F(CoachPool, AdmitsByNationAgeSexAndTeamCategoryAndOnceByNameAndAge) {
    const int first = addClub(), second = addClub(), youth = addClub(CAT_U19);
    add(first, player(fra, "Même Nom", 24, 1, 70));
    add(second, player(fra, "Même Nom", 24, 1, 75));     // the same player twice: the first club's
    add(second, player(fra, "Même Nom", 25, 1, 60));     // another age: another player
    add(first, player(esp, "Espagnol", 24, 1, 80));
    add(youth, player(fra, "Jeune U19", 17, 2, 65));     // a youth side counts for the youth pools only
    Player woman = player(fra, "Joueuse", 24, 3, 85);
    woman.female = true;
    add(first, woman);
    // All of them are rated 50, so their order in the pool shows how ties are broken: by their
    // order in the world.
    for (int age : {13, 14, 15, 16, 17, 18, 21, 22}) add(first, player(fra, "Âge " + std::to_string(age), age, 2, 50));

    struct Case {
        int category, maxAge;
        std::vector<std::string> real;  // real players expected, best first then in world order
    };
    // A maxAge of 0 sets no upper limit. Category 0 starts at 17 here, category 3 at 14, and
    // categories 1 and 2 at 15. The U19 player is 17 but missing from category 0 because of his
    // side.
    const Case cases[] = {
        {0, 0, {"Même Nom", "Même Nom", "Âge 17", "Âge 18", "Âge 21", "Âge 22"}},
        {3, 17, {"Jeune U19", "Âge 14", "Âge 15", "Âge 16", "Âge 17"}},
        {1, 21, {"Jeune U19", "Âge 15", "Âge 16", "Âge 17", "Âge 18", "Âge 21"}},
        {2, 19, {"Jeune U19", "Âge 15", "Âge 16", "Âge 17", "Âge 18"}},
        {5, 0, {"Joueuse"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.category);
        const std::vector<PoolPlayer> pool = coachPool(fra, k.maxAge, k.category);
        std::vector<std::string> names;
        for (const PoolPlayer& c : pool)
            if (c.team != -1) names.push_back(c.player->name);
        EXPECT_EQ(names, k.real);
        if (k.category == 0) {
            // The first real player is the best one. A rating of 75 here would mean that the
            // second club's entry had replaced the first.
            for (const PoolPlayer& c : pool)
                if (c.team != -1) {
                    EXPECT_EQ(c.team, first);  // "Même Nom", 24, from the first club
                    EXPECT_EQ(c.player->overall(), 70);
                    break;
                }
        }
        if (k.category >= 1 && k.category <= 4) { EXPECT_EQ(generatedCount(pool), 40); }
        if (k.category == 5) { EXPECT_EQ(generatedCount(pool), 0); }
    }
    // The first index outside each end of the nations gives an empty pool.
    EXPECT_TRUE(coachPool(-1, 0, 0).empty());
    EXPECT_TRUE(coachPool(NUM_NATIONS, 0, 0).empty());
}

TEST_F(CoachPool, YouthPlayersTakeTheAgesOfTheirCategory) {
    struct Case {
        int category, minAge, maxAge;
    };
    for (const Case& k : {Case{1, 18, 21}, Case{2, 17, 19}, Case{3, 15, 17}, Case{4, 20, 23}}) {
        const std::vector<PoolPlayer> pool = coachPool(esp, 0, k.category);
        // No club has a Spanish player, so the pool is exactly the 40 generated ones.
        ASSERT_EQ(pool.size(), 40u);
        for (const PoolPlayer& c : pool) {
            EXPECT_GE(c.player->age, k.minAge);
            EXPECT_LE(c.player->age, k.maxAge);
            // 320 keys a nation are five blocks of 64, one for each category from 0 to 4. Category
            // 3 and index 7 give an offset of 199 within the nation.
            EXPECT_EQ(c.player->id, YOUTH_PLAYER_KEYS + esp * 320 + k.category * 64 + c.index);
            EXPECT_EQ(c.player->contractKind, 2);
        }
    }
}

TEST_F(CoachPool, FindsWhatACallUpNames) {
    const int club = addClub(), other = addClub();
    const int id = add(club, player(fra, "Appelé", 25, 1, 70));
    // France's nation index is also its team's index, so this player stands in the national squad
    // itself.
    const int national = add(fra, player(fra, "Sélectionné", 25, 1, 70));
    struct Case {
        const char* what;
        CoachCall call;
        int32_t wantId;  // 0 none
        int wantTeam;
    };
    // Generated keys are split into nation, category and index, and each part is checked: local
    // index 39 exists, 40 does not. For a club's player the id decides and the team in the call is
    // just a hint, so he is found after a move.
    const Case cases[] = {
        {"a local player", {LOCAL_PLAYER_KEYS + fra * 64 + 39, -1, 0}, LOCAL_PLAYER_KEYS + fra * 64 + 39, -1},
        {"past the local players", {LOCAL_PLAYER_KEYS + fra * 64 + 40, -1, 0}, 0, 0},
        {"a nation past the table", {LOCAL_PLAYER_KEYS + NUM_NATIONS * 64, -1, 0}, 0, 0},
        {"a youth player", {YOUTH_PLAYER_KEYS + esp * 320 + 3 * 64 + 7, -1, 0}, YOUTH_PLAYER_KEYS + esp * 320 + 3 * 64 + 7, -1},
        {"youth category 0", {YOUTH_PLAYER_KEYS + 5 * 320 + 3, -1, 0}, 0, 0},
        {"a youth nation past the table", {YOUTH_PLAYER_KEYS + NUM_NATIONS * 320 + 64, -1, 0}, 0, 0},
        {"a negative key", {-1, -1, 0}, 0, 0},
        {"a club's player", {id, club, 0}, id, club},
        {"a player who moved", {id, other, 0}, id, club},
        {"a club's player called as generated", {id, -1, 0}, id, club},
        {"a national team's player", {national, -1, 0}, 0, 0},
        {"nobody", {987654, club, 0}, 0, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // A value no team has, to show that a failed search leaves the caller's variable
        // untouched.
        int team = -99;
        const Player* p = coachFind(k.call, &team);
        if (k.wantId == 0) {
            EXPECT_EQ(p, nullptr);
            EXPECT_EQ(team, -99);
            continue;
        }
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->id, k.wantId);
        EXPECT_EQ(team, k.wantTeam);
        // The team argument may be left out, and asking again gives the same address, for
        // generated players too.
        EXPECT_EQ(coachFind(k.call), p);
    }
}

// The national copies lie above every id the world hands out, and copies of
// generated and of club players never meet.
TEST(CoachCopies, TakeIdsOfTheirOwn) {
    const int32_t lastLocalCopy = nationalCopyId(LOCAL_PLAYER_KEYS + (NUM_NATIONS - 1) * 64 + 39);
    const int32_t firstClubCopy = nationalCopyId(squadPlaceId(NUM_NATIONS, 0));
    // 64 ids for each of the 211 nations, and ids start at 1: the first club's first player has
    // 13505, above the last local offset of 210 * 64 + 39 = 13479.
    EXPECT_EQ(squadPlaceId(NUM_NATIONS, 0), 211 * 64 + 1);
    EXPECT_LT(lastLocalCopy, firstClubCopy);
    EXPECT_EQ(nationalCopyId(LOCAL_PLAYER_KEYS), 0x40000000);
    // Club players' ids, up to far past what a world hands out, copy below the youth copies.
    const int32_t lastClubId = 0x08000000 - 1;
    // Leaves room for more than sixteen times the first id given to later players.
    EXPECT_GT(lastClubId, FIRST_LATER_PLAYER_ID * 16);
    EXPECT_LT(nationalCopyId(lastClubId), nationalCopyId(YOUTH_PLAYER_KEYS));
    EXPECT_EQ(nationalCopyId(YOUTH_PLAYER_KEYS + (NUM_NATIONS - 1) * 320 + 4 * 64 + 39),
              0x48000000 + (NUM_NATIONS - 1) * 320 + 4 * 64 + 39);
    // Each copy must lie above the highest club id, or a national copy could be taken for a club's
    // player.
    for (int32_t key : {1, FIRST_LATER_PLAYER_ID, lastClubId, LOCAL_PLAYER_KEYS + 5, YOUTH_PLAYER_KEYS + 700})
        EXPECT_GT(nationalCopyId(key), lastClubId) << key;
}

TEST_F(CoachPool, AutoSelectionFillsThePositionQuotas) {
    const int club = addClub();
    // At 20 they fit the age limit of category 1 as well, so one club serves both cases.
    fill(club, 120, 20);
    struct Case {
        int category;
        std::vector<int> perPosition;
    };
    // The quotas run from position 0 to 3 and add up to 26 players for category 0 and 23 for
    // category 1.
    for (const Case& k : {Case{0, {3, 9, 8, 6}}, Case{1, {3, 8, 7, 5}}}) {
        g_career.coachCat = k.category;
        g_career.coachAutoSelect();
        std::vector<int> perPosition(4);
        for (const CoachCall& call : g_career.coachCalls) {
            const Player* p = coachFind(call);
            ASSERT_NE(p, nullptr);
            ++perPosition[p->pos];
            // With 120 real players no local ones join the senior pool, so each call must name the
            // club.
            if (k.category == 0) { EXPECT_EQ(call.team, club); }
        }
        EXPECT_EQ(perPosition, k.perPosition);
    }
    // Few goalkeepers, an injured one among them: a shorter list.
    g_world.teams[club].squad.clear();
    add(club, player(fra, "Gardien", 25, 0, 80));
    Player hurt = player(fra, "Blessé", 25, 0, 85);
    hurt.injury = 3;
    add(club, hurt);
    // With the two keepers this makes 72 real players, so no local keeper can fill the gap. The
    // injured one is skipped despite his better rating, which leaves 1 + 9 + 8 + 6 = 24.
    for (int i = 0; i < 70; ++i) add(club, player(fra, "Joueur " + std::to_string(i), 25, 1 + i % 3, 70));
    g_career.coachCat = 0;
    g_career.coachAutoSelect();
    int keepers = 0;
    for (const CoachCall& call : g_career.coachCalls) keepers += coachFind(call)->pos == 0;
    EXPECT_EQ(keepers, 1);
    EXPECT_EQ(g_career.coachCalls.size(), 24u);
}

TEST_F(CoachPool, AnOlympicSelectionHoldsAtMostThreeOverAge) {
    g_career.coachCat = 1;
    const int club = addClub();
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> best;  // (position, age) of the best players, in order
        int wantOverAge;
    };
    // In the first case the players of 28, 29 and 30 use up the three places, and those of 31 and
    // 24 are refused. In the second the keeper of 30 uses one place without being picked, so 28
    // and 29 get in and the last one does not.
    const Case cases[] = {
        {"many over-age", {{1, 28}, {2, 29}, {3, 30}, {1, 31}, {2, 24}}, 3},
        // The over-age keeper is counted, then turned away by the full goalkeepers.
        {"one counted and turned away", {{0, 22}, {0, 22}, {0, 22}, {0, 30}, {1, 28}, {2, 29}, {3, 30}}, 2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        g_world.teams[club].squad.clear();
        int rating = 99;
        // Ratings fall from 99 in list order, so the selection meets these players in the order
        // written.
        for (auto [pos, age] : k.best) {
            add(club, player(fra, "Ancien " + std::to_string(rating), age, pos, rating));
            --rating;
        }
        // Ten for each position, young enough for type 8 too, so both types can reach 23 players.
        for (int i = 0; i < 40; ++i) add(club, player(fra, "Espoir " + std::to_string(i), 21, i % 4, 60));
        for (int type : {7, 8}) {
            g_career.intlType = type;
            g_career.coachAutoSelect();
            int overAge = 0;
            for (const CoachCall& call : g_career.coachCalls) overAge += coachFind(call)->age > 23;
            // The U21 team has an age limit of its own: nobody over 21.
            EXPECT_EQ(overAge, type == 7 ? k.wantOverAge : 0);
            EXPECT_EQ(g_career.coachCalls.size(), 23u);
        }
    }
}

TEST_F(CoachPool, TheSquadIsRebuiltFromElevenCallUpsOrMore) {
    const int club = addClub();
    fill(club, 70);  // enough for a pool without local players
    std::vector<Player> before(3, player(fra, "Ancien", 30, 2, 50));
    for (size_t i = 0; i < before.size(); ++i) before[i].id = squadPlaceId(fra, (int)i);
    g_world.teams[fra].squad = before;
    g_world.teams[fra].savedEleven = {1, 2, 3};
    std::vector<CoachCall> calls;
    // Calls run from player 14 down to 0 with positions mixed, so a squad in position order must
    // have been sorted by the rebuild.
    for (int i = 14; i >= 0; --i) calls.push_back(CoachCall{g_world.teams[club].squad[i].id, club, 0});
    calls.push_back(CoachCall{555555, club, 0});  // names nobody

    // Eleven calls, but one names nobody: the minimum counts the players found, not the calls.
    g_career.coachCalls.assign(calls.begin(), calls.begin() + 10);
    g_career.coachCalls.push_back(calls.back());
    g_career.coachApplySquad();
    EXPECT_EQ(g_world.teams[fra].squad.size(), 3u);  // ten resolvable: left alone

    g_career.coachCalls.assign(calls.begin(), calls.begin() + 11);
    g_career.coachCalls.push_back(calls.back());
    g_career.coachApplySquad();
    const std::vector<Player>& squad = g_world.teams[fra].squad;
    ASSERT_EQ(squad.size(), 11u);
    // The saved line-up belonged to the squad just replaced, so it goes with it.
    EXPECT_TRUE(g_world.teams[fra].savedEleven.empty());
    std::set<int32_t> ids;
    for (size_t i = 0; i < squad.size(); ++i) {
        EXPECT_EQ(squad[i].number, i + 1);
        if (i > 0) { EXPECT_LE(squad[i - 1].pos, squad[i].pos); }
        ids.insert(squad[i].id);
    }
    for (size_t i = 0; i < 11; ++i) EXPECT_TRUE(ids.count(nationalCopyId(calls[i].playerKey))) << i;
    EXPECT_EQ(squad[0].pos, 0);

    // Caps, goals and a ban carry over a rebuild; yellow cards do not.
    Player& scorer = g_world.teams[fra].squad[5];
    // The rebuild replaces the squad's players, so the reference must not be used after it. The
    // copy's id is kept instead, and copyOf searches the current squad at each call.
    const int32_t scorerCopy = scorer.id;
    scorer.apps = 4;
    scorer.goals = 3;
    scorer.suspension = 1;
    scorer.yellows = 1;
    g_career.coachApplySquad();
    auto copyOf = [&](int32_t id) -> const Player* {
        for (const Player& p : g_world.teams[fra].squad)
            if (p.id == id) return &p;
        return nullptr;
    };
    ASSERT_NE(copyOf(scorerCopy), nullptr);
    EXPECT_EQ(copyOf(scorerCopy)->apps, 4);
    EXPECT_EQ(copyOf(scorerCopy)->goals, 3);
    EXPECT_EQ(copyOf(scorerCopy)->suspension, 1);
    EXPECT_EQ(copyOf(scorerCopy)->yellows, 0);
    // The selection keeps his record while he stays called up.
    g_career.coachAutoSelect();
    int32_t kept = -1;
    for (const CoachCall& call : g_career.coachCalls)
        if (nationalCopyId(call.playerKey) == scorerCopy) kept = call.stats;
    // Caps sit in the low 16 bits and goals above them: 4 caps and 3 goals give 4 + 3 * 65536 =
    // 196612. The starting -1 makes the check fail if he was not selected.
    EXPECT_EQ(kept, 4 | 3 << 16);

    // Dropped, then called again: he starts from nothing.
    g_career.coachCalls.assign(calls.begin(), calls.begin() + 11);
    // Removing him leaves ten calls, too few for a rebuild, so the next line adds a twelfth
    // player's call to reach eleven again.
    std::erase_if(g_career.coachCalls, [&](const CoachCall& c) { return nationalCopyId(c.playerKey) == scorerCopy; });
    g_career.coachCalls.push_back(calls[11]);
    g_career.coachApplySquad();
    EXPECT_EQ(copyOf(scorerCopy), nullptr);
    // He is among the best at his position, so the selection picks him again, but his record went
    // with the copy that was dropped.
    g_career.coachAutoSelect();
    g_career.coachApplySquad();
    ASSERT_NE(copyOf(scorerCopy), nullptr);
    EXPECT_EQ(copyOf(scorerCopy)->apps, 0);
    EXPECT_EQ(copyOf(scorerCopy)->goals, 0);

    // Outside the coach career nothing happens.
    g_career.coachMode = false;
    g_career.coachCalls.clear();
    g_career.coachApplySquad();
    EXPECT_FALSE(g_world.teams[fra].squad.empty());
}

} // namespace
