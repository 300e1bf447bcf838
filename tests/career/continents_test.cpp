// The continents cup: the selections built from the confederations' players
// (on hand-made nations and on the real world), and the custom career that
// plays them through one group and a final four, saved and loaded.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "career/career.h"
#include "career/international/intl.h"
#include "career/modes/continents.h"
#include "career/save/raw_save.h"
#include "competition/competition.h"
#include "tests/career/intl_world_fixture.h"
#include "tests/career/national_teams.h"
#include "tests/career/play_all.h"
#include "tests/support/world_fixture.h"
#include "world/world.h"
#include "world/world_tables.h"

namespace {

Player player(int pos, int nation, int rating, int id) {
    Player p;
    p.pos = (uint8_t)pos;
    p.nation = (int16_t)nation;
    p.id = id;
    p.name = "Joueur " + std::to_string(id);
    p.pace = p.shooting = p.passing = p.tackling = p.goalkeeping = p.stamina = (uint8_t)rating;
    p.apps = 4;
    p.goals = 2;
    p.assists = 1;
    p.yellows = 2;
    p.injury = 1;
    p.suspension = 1;
    return p;
}

// The 211 national teams, every squad empty and marked generated, so that
// each test gives its nations the players it needs.
struct HandMadeNations : ::testing::Test {
    WorldFixture fixture;
    HandMadeNations() {
        addNationalTeams();
        for (Team& t : g_world.teams) t.squadReady = true;
    }
    static std::vector<int32_t> oceania() { return nationsOfConf(CONF_OFC); }
};

TEST_F(HandMadeNations, FirstByQuotasThenTheBestOfAnyPositionAndNation) {
    const std::vector<int32_t> nations = oceania();
    ASSERT_GE(nations.size(), 3u);
    // One nation with one goalkeeper and many good outfield players, two
    // with a few weaker ones: the first pass stops at six of a nation.
    int id = 100;
    for (int i = 0; i < 20; ++i) g_world.teams[nations[0]].squad.push_back(player(i == 0 ? 0 : 1 + i % 3, nations[0], 90 - i, id++));
    for (int i = 0; i < 6; ++i) g_world.teams[nations[1]].squad.push_back(player(1 + i % 3, nations[1], 60 - i, id++));
    for (int i = 0; i < 4; ++i) g_world.teams[nations[2]].squad.push_back(player(3, nations[2], 50 - i, id++));
    g_world.teams[nations[2]].strength = 99;  // the base nation
    const int team = continentTeam(CONF_OFC);
    ASSERT_GE(team, NUM_NATIONS);
    const Team& t = g_world.teams[team];
    EXPECT_EQ(t.name, "Sélection d'Océanie");
    EXPECT_EQ(t.shortName, "OCE");
    EXPECT_EQ(t.nation, nations[2]);
    EXPECT_EQ(t.kind, 0);
    EXPECT_EQ(t.category, CAT_CONTINENTAL);
    EXPECT_TRUE(t.squadReady);
    EXPECT_EQ(t.id, (5u * 7919u) ^ 0xC0A71E00u);
    EXPECT_EQ(t.kits[0].shirt, 0x111111);
    EXPECT_EQ(t.kits[1].socks, 0x7FD4F2);
    ASSERT_EQ(t.squad.size(), 23u);
    // First pass: six of the first nation, the six of the second, one
    // forward of the third (the forwards are then full); then the best ten
    // left, all of the first nation.
    std::map<int, int> perNation;
    for (const Player& p : t.squad) ++perNation[p.nation];
    EXPECT_EQ(perNation[nations[0]], 16);
    EXPECT_EQ(perNation[nations[1]], 6);
    EXPECT_EQ(perNation[nations[2]], 1);
    EXPECT_EQ(t.squad[0].pos, 0);
    for (size_t i = 0; i < t.squad.size(); ++i) {
        const Player& p = t.squad[i];
        EXPECT_EQ(p.number, i + 1);
        if (i > 0) { EXPECT_TRUE(p.pos > t.squad[i - 1].pos || p.overall() <= t.squad[i - 1].overall()); }
        EXPECT_GE(p.id, FIRST_LATER_PLAYER_ID) << "an id of his own";
        EXPECT_EQ(p.apps, 0);
        EXPECT_EQ(p.goals, 0);
        EXPECT_EQ(p.injury, 0);
        EXPECT_EQ(p.suspension, 0);
    }
    std::set<int32_t> ids;
    for (const Player& p : t.squad) ids.insert(p.id);
    EXPECT_EQ(ids.size(), 23u);
    // The best 16 on average, plus 2.
    std::vector<int> overall;
    for (const Player& p : t.squad) overall.push_back(p.overall());
    std::sort(overall.rbegin(), overall.rend());
    float sum = 0;
    for (int i = 0; i < 16; ++i) sum += (float)overall[i];
    EXPECT_FLOAT_EQ(t.strength, std::min(99.0f, sum / 16 + 2));

    // Built once.
    const size_t count = g_world.teams.size();
    EXPECT_EQ(continentTeam(CONF_OFC), team);
    EXPECT_EQ(g_world.teams.size(), count);
    EXPECT_TRUE(isContinentTeam(team));
    for (int other : {-1, 0, (int)count, 6}) EXPECT_FALSE(isContinentTeam(other)) << other;
    EXPECT_EQ(continentTeam(6), -1);
    EXPECT_EQ(continentTeam(-1), -1);
}

TEST_F(HandMadeNations, ASmallPoolGivesASmallSquadAndNoPlayersNone) {
    const std::vector<int32_t> nations = oceania();
    for (int i = 0; i < 10; ++i) g_world.teams[nations[0]].squad.push_back(player(0, nations[0], 70, 500 + i));
    const Team& small = g_world.teams[continentTeam(CONF_OFC)];
    EXPECT_EQ(small.squad.size(), 10u);  // three goalkeepers, then the seven others

    const int africa = continentTeam(CONF_CAF);
    ASSERT_GE(africa, 0);
    const Team& none = g_world.teams[africa];
    EXPECT_TRUE(none.squad.empty());
    EXPECT_EQ(none.strength, g_world.teams[none.nation].strength);
    EXPECT_EQ(none.nation, [] {
        int best = -1;
        for (int32_t n : nationsOfConf(CONF_CAF))
            if (best < 0 || g_world.teams[n].strength > g_world.teams[best].strength) best = n;
        return best;
    }());
}

TEST_F(HandMadeNations, FewerSelectionsPlayTheGroupOfThoseBuilt) {
    // Only the first nations of the table stay, as far as the first of a
    // third confederation: the other confederations have no selection.
    std::set<int> confeds;
    size_t keep = 0;
    for (; keep < (size_t)NUM_NATIONS; ++keep) {
        if (nationEligible((int)keep)) confeds.insert(NATIONS[keep].confed);
        if (confeds.size() == 3) break;
    }
    g_world.teams.resize(keep + 1);
    const std::vector<int> built = continentTeams();
    ASSERT_EQ(built.size(), 3u);
    g_career.year = 2031;
    continentsStart(g_career, {built[0]});
    ASSERT_EQ(g_career.season.competitions.size(), 1u);
    const Competition& c = g_career.season.competitions[0];
    EXPECT_EQ(c.name, "Coupe des Continents 2026");
    std::vector<int32_t> group = c.stages.at(0).groups.at(0);
    std::sort(group.begin(), group.end());
    EXPECT_EQ(group, std::vector<int32_t>(built.begin(), built.end()));
}

struct ContinentsWorld : IntlWorld {};

TEST_F(ContinentsWorld, SixSelectionsOfTwentyThreePlayAGroupAndAFinalFourToAWinner) {
    const std::vector<int> teams = continentTeams();
    ASSERT_EQ(teams.size(), 6u);
    std::set<int32_t> sourceIds;
    for (int n = 0; n < NUM_NATIONS; ++n)
        for (const Player& p : g_world.teams[n].squad) sourceIds.insert(p.id);
    for (int c = 0; c < 6; ++c) {
        const Team& t = g_world.teams[teams[c]];
        EXPECT_EQ(t.name, CONT_NAMES[c]);
        EXPECT_EQ(t.squad.size(), 23u) << t.name;
        EXPECT_EQ(NATIONS[t.nation].confed, c);
        for (const Player& p : t.squad) EXPECT_FALSE(sourceIds.count(p.id)) << p.name.view();
    }

    g_career.year = 2030;
    continentsStart(g_career, {teams[0]});
    EXPECT_EQ(g_career.mode, MODE_CUSTOM);
    EXPECT_EQ(g_career.customDef.format, 40);
    EXPECT_EQ(g_career.season.controlledTeams, (std::vector<int32_t>{teams[0]}));
    ASSERT_EQ(g_career.season.competitions.size(), 1u);
    {
        const Competition& c = g_career.season.competitions[0];
        EXPECT_EQ(c.name, "Coupe des Continents 2026");
        EXPECT_EQ(c.kind, KIND_NAMED_KNOCKOUT);
        EXPECT_EQ(dates(c), (std::vector<double>{1, 3, 5, 7, 9, 11, 13, 15, 17, 19}));
        EXPECT_EQ(groupSizes(c), (std::vector<size_t>{6}));
    }

    // Saved and loaded before a ball is kicked, then played to its end.
    const std::string bytes = rawSaveBytes(g_career);
    ASSERT_FALSE(bytes.empty());
    ASSERT_TRUE(rawLoadBytes(g_career, bytes));
    ASSERT_TRUE(isContinentTeam(teams[0]));
    playWholeSeason();
    const Competition& c = g_career.season.competitions[0];
    ASSERT_EQ(c.stages.size(), 3u);
    const Stage& semis = c.stages[1];
    const Stage& final = c.stages[2];
    EXPECT_EQ(semis.name, "Final Four - demi-finales");
    EXPECT_EQ(semis.ties.size(), 2u);
    EXPECT_EQ(semis.rounds.at(0).date, 23);
    EXPECT_EQ(final.name, "Final Four - finale");
    ASSERT_EQ(final.ties.size(), 1u);
    EXPECT_EQ(final.rounds.at(0).date, 26);
    EXPECT_EQ(c.matches.at(final.ties[0].firstLeg).neutral, 1);
    EXPECT_TRUE(c.finished);
    EXPECT_TRUE(isContinentTeam(c.winner));
    EXPECT_EQ(c.winner, final.ties[0].winner);
}

}  // namespace
