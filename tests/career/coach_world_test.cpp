// The coach career on the real world: the coached team of each category, the
// start of a senior career with its call-ups and national squad, saved and
// loaded again, and the pools of the smallest nations.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "career/international/youth_intl.h"
#include "career/modes/coach.h"
#include "tests/career/intl_world_fixture.h"
#include "tests/support/scratch_dir.h"

namespace {

// Runs the coach side of the global career against the nations and players that the shared fixture
// supplies. The tests write a few fields of g_career (nation, category, tournament type), call
// into the career and read the effect back from g_career or g_world. The longest test follows a
// whole chain: starting a career fills coachCalls, applying the squad turns those calls into
// player copies in the nation's team, and save and load must bring the same calls back. The others
// check which players a pool offers and which nations host a tournament.
struct CoachWorld : IntlWorld {};

TEST_F(CoachWorld, TheCoachedTeamFollowsTheCategoryAndTheTournament) {
    const int fra = nation("FRA");
    g_career.coachNation = fra;
    struct Case {
        int category, type;
        int wantCategory, wantMaxAge, wantTeamCategory;
    };
    // Category 1 splits on the tournament type: type 7 resolves to category 4 without an age limit
    // (0), while types 8 and 0 both give the under-21 team.
    const Case cases[] = {
        {0, 0, 0, 0, CAT_SENIOR}, {1, 7, 4, 0, CAT_OLYMPIC}, {1, 8, 1, 21, CAT_U21},
        {1, 0, 1, 21, CAT_U21},   {2, 9, 2, 19, CAT_U19},    {3, 10, 3, 17, CAT_U17},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.category) + "/" + std::to_string(k.type));
        g_career.coachCat = k.category;
        g_career.intlType = k.type;
        EXPECT_EQ(g_career.coachTeamCat(), k.wantCategory);
        EXPECT_EQ(g_career.coachMaxAge(), k.wantMaxAge);
        const int team = g_career.coachTeam();
        ASSERT_TRUE(g_world.validTeam(team));
        EXPECT_EQ(g_world.teams[team].category, k.wantTeamCategory);
        EXPECT_EQ(g_world.teams[team].nation, fra);
        // A senior team has the same index as its nation. A youth team has to be looked up, with
        // the resolved category (4 in the Olympic row) and not the coach's own 1.
        if (k.category == 0) EXPECT_EQ(team, fra);
        else EXPECT_EQ(team, youthNationTeam(fra, k.wantCategory));
    }
}

TEST_F(CoachWorld, FrancesSeniorCoachCallsUpTwentySixWhoBecomeItsSquad) {
    const int fra = nation("FRA");
    g_career.coachCat = 0;
    g_career.coachLog = {"ancienne carrière"};
    // Filled with a single value so that a leftover table is recognisable: had the career start
    // kept it, the count of ones further down would equal NUM_NATIONS.
    g_career.nlLevels.assign(NUM_NATIONS, 1);
    g_career.newCoachCareer(fra);
    int databaseSquads = 0;
    // The total is exact, so it moves when the database changes or when the career start prepares
    // other squads.
    for (const Team& t : g_world.teams) databaseSquads += t.kind == 1 && t.dbIndex != -1 && t.squadReady;
    EXPECT_EQ(databaseSquads, 662);
    EXPECT_TRUE(g_career.coachMode);
    EXPECT_EQ(g_career.mode, MODE_NATIONAL);
    EXPECT_EQ(g_career.coachNation, fra);
    EXPECT_TRUE(g_career.coachLog.empty());
    // The old nations-league record is gone; the first campaign drew its own.
    ASSERT_EQ(g_career.nlLevels.size(), (size_t)NUM_NATIONS);
    EXPECT_NE(std::count(g_career.nlLevels.begin(), g_career.nlLevels.end(), 1), NUM_NATIONS);

    const std::vector<PoolPlayer> pool = coachPool(fra, 0, 0);
    EXPECT_GT(pool.size(), 60u);
    // A team of -1 marks a generated player; France must fill its pool with real ones.
    for (const PoolPlayer& c : pool) EXPECT_NE(c.team, -1);
    ASSERT_EQ(g_career.coachCalls.size(), 26u);
    int perPosition[4] = {};
    for (const CoachCall& call : g_career.coachCalls) {
        const Player* p = coachFind(call);
        ASSERT_NE(p, nullptr);
        // Positions above 3 share the last slot; the slots 3, 9, 8 and 6 add up to the 26 calls.
        ++perPosition[std::min<int>(p->pos, 3)];
    }
    EXPECT_EQ(std::vector<int>(perPosition, perPosition + 4), (std::vector<int>{3, 9, 8, 6}));

    g_career.coachApplySquad();
    const std::vector<Player>& squad = g_world.teams[fra].squad;
    ASSERT_EQ(squad.size(), 26u);
    std::set<int32_t> copies;
    // The squad holds copies whose ids are derived from the player keys, so membership is tested
    // on the derived ids.
    for (const CoachCall& call : g_career.coachCalls) copies.insert(nationalCopyId(call.playerKey));
    for (size_t i = 0; i < squad.size(); ++i) {
        EXPECT_EQ(squad[i].number, i + 1);
        EXPECT_TRUE(copies.count(squad[i].id)) << squad[i].name.view();
    }
    // The copies' ids are found nowhere else in the world.
    for (size_t t = 0; t < g_world.teams.size(); ++t)
        if ((int)t != fra) {
            for (const Player& p : g_world.teams[t].squad) ASSERT_LT(p.id, 0x40000000) << g_world.teams[t].name;
        }

    ScratchDir dir;
    const std::string path = dir.file("coach.sav");
    // Copied by value, because resetting g_career below empties the list it is compared with.
    const std::vector<CoachCall> calls = g_career.coachCalls;
    ASSERT_TRUE(g_career.save(path));
    // A fresh career keeps the load from passing on values that were still in memory.
    g_career = Career();
    ASSERT_TRUE(g_career.load(path));
    EXPECT_TRUE(g_career.coachMode);
    EXPECT_EQ(g_career.coachNation, fra);
    ASSERT_EQ(g_career.coachCalls.size(), calls.size());
    for (size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(g_career.coachCalls[i].playerKey, calls[i].playerKey);
        EXPECT_EQ(g_career.coachCalls[i].team, calls[i].team);
        EXPECT_NE(coachFind(g_career.coachCalls[i]), nullptr);
    }
    EXPECT_EQ(g_world.teams[fra].squad.size(), 26u);
}

TEST_F(CoachWorld, TheSmallestNationsAreCompletedByGeneratedPlayers) {
    struct Case {
        const char* code;
        int real;
    };
    for (const Case& k : {Case{"LIE", 2}, Case{"AND", 0}}) {
        SCOPED_TRACE(k.code);
        for (size_t t = 0; t < g_world.teams.size(); ++t)
            if (g_world.teams[t].kind == 1 && g_world.teams[t].dbIndex != -1) g_world.ensureSquad((int)t);
        const int n = nation(k.code);
        const std::vector<PoolPlayer> pool = coachPool(n, 21, 1);
        int generated = 0;
        for (const PoolPlayer& c : pool) generated += c.team == -1;
        // Both nations get 40 generated players on top of the real ones: 40 + 2 = 42 candidates
        // for LIE, 40 + 0 for AND.
        EXPECT_EQ(generated, 40);
        EXPECT_EQ((int)pool.size() - generated, k.real);
        // Category 1 with type 8 resolves to the under-21 team, the same limits (21, 1) the pool
        // above was asked for.
        g_career.coachNation = n;
        g_career.coachCat = 1;
        g_career.intlType = 8;
        g_career.coachAutoSelect();
        EXPECT_LE(g_career.coachCalls.size(), 23u);
        EXPECT_GE(g_career.coachCalls.size(), 20u);
    }
}

TEST_F(CoachWorld, HostsAreTheAnnouncedOnesOrTheBestScored) {
    auto hosts = [](int type, int year) { return g_career.campaignHosts(CoachCampaign{type, year, 1}); };
    // Vectors compare in order, so the order of the co-hosts is checked too.
    EXPECT_EQ(hosts(0, 2030), (std::vector<int32_t>{nation("MAR"), nation("ESP"), nation("POR")}));
    EXPECT_EQ(hosts(1, 2028), (std::vector<int32_t>{nation("ENG"), nation("SCO"), nation("WAL"), nation("IRL")}));
    EXPECT_EQ(hosts(2, 2027), (std::vector<int32_t>{nation("KEN"), nation("UGA"), nation("TAN")}));
    const std::vector<int32_t> wc2038 = hosts(0, 2038);
    ASSERT_FALSE(wc2038.empty());
    for (int32_t n : wc2038) EXPECT_NE(NATIONS[n].confed, CONF_UEFA) << NATIONS[n].code;
    const std::vector<int32_t> euro2036 = hosts(1, 2036);
    ASSERT_EQ(euro2036.size(), 1u);
    EXPECT_EQ(NATIONS[euro2036[0]].confed, CONF_UEFA);
    EXPECT_TRUE(nationEligible(euro2036[0]));
    // The same edition always has the same hosts.
    for (auto [type, year] : {std::pair{1, 2036}, {0, 2038}, {8, 2029}, {3, 2031}, {6, 2040}}) {
        const std::vector<int32_t> first = hosts(type, year);
        ASSERT_FALSE(first.empty());
        EXPECT_EQ(hosts(type, year), first);
        // Only the first host's confederation is looked at; the ASSERT above keeps first[0] valid.
        if (type == 3) { EXPECT_EQ(NATIONS[first[0]].confed, CONF_CONMEBOL); }
        if (type == 6) { EXPECT_EQ(NATIONS[first[0]].confed, CONF_OFC); }
    }
}

} // namespace
