#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "club/quota.h"
#include "tests/support/world_fixture.h"
#include "world/positions.h"
#include "world/world.h"

namespace {

constexpr int F442 = 0, F433 = 1;

struct SquadEntry {
    int pos, rating;
    const char* nation;
};

// A team of that nation whose squad is made of the given players, ids 1, 2, ...
int makeTeam(WorldFixture& w, const char* nation, const std::vector<SquadEntry>& entries) {
    int t = w.addTeam(nation);
    int id = 1;
    for (const SquadEntry& s : entries) g_world.teams[t].squad.push_back(ratedPlayer(id++, s.pos, s.rating, s.nation));
    return t;
}

std::vector<int> range(int from, int to) {   // from..to inclusive
    std::vector<int> v;
    for (int i = from; i <= to; ++i) v.push_back(i);
    return v;
}

std::vector<int> concat(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

int countNonEU(const std::vector<int>& lineup, int team) {
    int n = 0;
    for (int i : lineup)
        if (i >= 0 && isNonEU(g_world.teams[team].squad[i], team)) ++n;
    return n;
}

void saveEleven(int team, const std::vector<int>& squadIndices) {
    Team& t = g_world.teams[team];
    t.savedEleven.clear();
    for (int i : squadIndices) t.savedEleven.push_back(t.squad[i].id);
}

// Two keepers, five defenders, five midfielders and three forwards rated in
// steps of five, an injured midfielder and a suspended forward.
std::vector<SquadEntry> standardSquad() {
    return {
        {0, 60, "FRA"}, {0, 70, "FRA"},                                                        // 0, 1
        {1, 50, "FRA"}, {1, 55, "FRA"}, {1, 60, "FRA"}, {1, 65, "FRA"}, {1, 70, "FRA"},        // 2..6
        {2, 50, "FRA"}, {2, 55, "FRA"}, {2, 60, "FRA"}, {2, 65, "FRA"}, {2, 70, "FRA"},        // 7..11
        {3, 50, "FRA"}, {3, 60, "FRA"}, {3, 70, "FRA"},                                        // 12..14
        {2, 80, "FRA"}, {3, 90, "FRA"},                                                        // 15, 16
    };
}

}  // namespace

TEST(Lineup, AutomaticChoiceByFamilyThenBenchByOverall) {
    WorldFixture w;
    int t = makeTeam(w, "FRA", standardSquad());
    g_world.teams[t].squad[15].injury = 2;
    g_world.teams[t].squad[16].suspension = 1;
    std::vector<int> expected = {1, 6, 5, 4, 3, 11, 10, 9, 8, 14, 13,
                                 0, 2, 7, 12};   // bench: the keeper, then overall 50 in squad order
    EXPECT_EQ(g_world.pickLineup(t, F442, PlainRules), expected);
}

TEST(Lineup, SavedElevenWithASuspendedPlayer) {
    WorldFixture w;
    int t = makeTeam(w, "FRA", standardSquad());
    g_world.teams[t].squad[15].injury = 2;
    g_world.teams[t].squad[16].suspension = 1;
    saveEleven(t, {0, 2, 3, 4, 5, 7, 8, 9, 10, 12, 13});
    g_world.teams[t].squad[3].suspension = 1;
    // The others take the slots of their family in saved order; the defender
    // slot left over goes to the best defender outside the eleven.
    std::vector<int> expected = {0, 2, 4, 5, 6, 7, 8, 9, 10, 12, 13,
                                 1, 11, 14};
    EXPECT_EQ(g_world.pickLineup(t, F442, PlainRules), expected);
}

TEST(Lineup, SavedCandidatesForOneFamilyGoInSavedOrderUnderPlainRules) {
    WorldFixture w;
    // 4-3-3 under career rules: slot 8 is AG, 9 BU, 10 AD.
    Team& team = g_world.teams[makeTeam(w, "FRA", {{0, 60, "FRA"}, {1, 60, "FRA"}, {1, 60, "FRA"}, {1, 60, "FRA"},
                                                   {1, 60, "FRA"}, {2, 60, "FRA"}, {2, 60, "FRA"}, {2, 60, "FRA"}})];
    int t = static_cast<int>(g_world.teams.size()) - 1;
    int next = 100;
    for (int natural : {POS_AD, POS_BU, POS_AG}) {   // saved in that order
        Player p = ratedPlayer(idWithNatural(3, natural, next), 3, 60, "FRA");
        next = p.id + 1;
        team.squad.push_back(p);
    }
    saveEleven(t, range(0, 10));
    std::vector<int> plain = g_world.pickLineup(t, F433, PlainRules);
    std::vector<int> career = g_world.pickLineup(t, F433, CareerRules);
    EXPECT_EQ(std::vector<int>(plain.begin() + 8, plain.begin() + 11), (std::vector<int>{8, 9, 10}));
    // Under career rules each goes where he is most at home.
    EXPECT_EQ(std::vector<int>(career.begin() + 8, career.begin() + 11), (std::vector<int>{10, 9, 8}));
}

TEST(Lineup, CareerRulesWeighFamiliarityAndConditionCountsAlways) {
    WorldFixture w;
    int t = makeTeam(w, "FRA", {{0, 60, "FRA"}});
    Team& team = g_world.teams[t];
    int next = 100;
    auto add = [&](int pos, int natural, int rating) {
        Player p = ratedPlayer(idWithNatural(pos, natural, next), pos, rating, "FRA");
        next = p.id + 1;
        team.squad.push_back(p);
    };
    add(1, POS_DC, 75);   // 1: better, but a centre back
    add(1, POS_DG, 70);   // 2: a natural left back
    for (int i = 0; i < 3; ++i) add(1, POS_DC, 60);
    for (int i = 0; i < 4; ++i) add(2, POS_MC, 60);
    for (int i = 0; i < 2; ++i) add(3, POS_BU, 60);

    // Slot 1 is the left back's: 95 + 280 beats 55 + 300 under career rules.
    EXPECT_EQ(g_world.pickLineup(t, F442, CareerRules)[1], 2);
    EXPECT_EQ(g_world.pickLineup(t, F442, PlainRules)[1], 1);

    // A tired player loses what his condition lacks below 72: 4 x 75 - 22 < 4 x 70.
    team.squad[1].condition = 50;
    EXPECT_EQ(g_world.pickLineup(t, F442, PlainRules)[1], 2);
    team.squad[1].condition = 72;
    EXPECT_EQ(g_world.pickLineup(t, F442, PlainRules)[1], 1);
}

TEST(Lineup, NonEuQuotaOfAFrenchTopClub) {
    WorldFixture w;
    std::vector<SquadEntry> entries = {{0, 60, "FRA"}, {0, 55, "FRA"}};
    for (int i = 0; i < 10; ++i) entries.push_back({1 + i % 3, 80, "BRA"});   // 2..11
    for (int i = 0; i < 10; ++i) entries.push_back({1 + i % 3, 60, "FRA"});   // 12..21
    int t = makeTeam(w, "FRA", entries);
    w.setLevel(t, 0);
    ASSERT_EQ(nonEuLimit(t), 4);

    // The four best start; the other six are left out, bench included.
    std::vector<int> lineup = g_world.pickLineup(t, F442, PlainRules);
    EXPECT_EQ(lineup.size(), 16u);
    EXPECT_EQ(countNonEU(lineup, t), 4);

    // A saved eleven with six of them keeps the first four only.
    saveEleven(t, {0, 2, 3, 4, 5, 6, 7, 12, 13, 14, 15});
    lineup = g_world.pickLineup(t, F442, PlainRules);
    EXPECT_EQ(countNonEU(lineup, t), 4);
    for (int i : {2, 3, 4, 5}) EXPECT_NE(std::find(lineup.begin(), lineup.begin() + 11, i), lineup.begin() + 11) << i;

    // Elsewhere nobody counts.
    w.setLevel(t, 99);
    g_world.teams[t].savedEleven.clear();
    EXPECT_EQ(countNonEU(g_world.pickLineup(t, F442, PlainRules), t), 10);
}

TEST(Lineup, QuotaGivesWayWhenTheSquadLeavesNoChoiceForAStartingSlot) {
    WorldFixture w;
    std::vector<SquadEntry> entries = {{0, 60, "FRA"}};
    for (int i = 0; i < 10; ++i) entries.push_back({1 + i % 3, 70, "BRA"});
    int t = makeTeam(w, "FRA", entries);
    w.setLevel(t, 1);   // limit 2
    std::vector<int> lineup = g_world.pickLineup(t, F442, PlainRules);
    ASSERT_EQ(lineup.size(), 11u);
    for (int s = 0; s <= 10; ++s) EXPECT_GE(lineup[s], 0) << s;
    EXPECT_EQ(countNonEU(lineup, t), 10);
}

TEST(Lineup, SquadOfNineLeavesTheLastSlotsEmpty) {
    WorldFixture w;
    int t = makeTeam(w, "FRA", {{0, 60, "FRA"}, {1, 60, "FRA"}, {1, 60, "FRA"}, {1, 60, "FRA"}, {1, 60, "FRA"},
                                {2, 60, "FRA"}, {2, 60, "FRA"}, {2, 60, "FRA"}, {3, 60, "FRA"}});
    // The eighth slot (a midfielder's) takes the forward; nobody is left after.
    std::vector<int> expected = {0, 1, 2, 3, 4, 5, 6, 7, 8, -1, -1};
    EXPECT_EQ(g_world.pickLineup(t, F442, PlainRules), expected);
    std::vector<int> career = g_world.pickLineup(t, F442, CareerRules);
    EXPECT_EQ(std::vector<int>(career.begin() + 9, career.end()), (std::vector<int>{-1, -1}));

    // No squad at all, or no team: eleven empty slots.
    int empty = w.addTeam("FRA");
    EXPECT_EQ(g_world.pickLineup(empty, F442, PlainRules), std::vector<int>(11, -1));
    EXPECT_EQ(g_world.pickLineup(-1, F442, PlainRules), std::vector<int>(11, -1));
    EXPECT_EQ(g_world.pickLineup(9999, F442, PlainRules), std::vector<int>(11, -1));
}

TEST(Lineup, UnavailablePlayersOnlyAsALastResort) {
    WorldFixture w;
    std::vector<SquadEntry> entries;
    for (int i = 0; i < 11; ++i) entries.push_back({i == 0 ? 0 : 1 + i % 3, 60, "FRA"});
    int t = makeTeam(w, "FRA", entries);
    g_world.teams[t].squad[4].injury = 3;
    std::vector<int> lineup = g_world.pickLineup(t, F442, PlainRules);
    ASSERT_EQ(lineup.size(), 11u);
    EXPECT_EQ(lineup[10], 4);    // the last slot: nobody else is left
}

TEST(Lineup, SquadWithoutKeeperPutsTheBestOutfieldPlayerInGoal) {
    WorldFixture w;
    std::vector<SquadEntry> entries;
    for (int i = 0; i < 14; ++i) entries.push_back({1 + i % 3, 50 + i, "FRA"});
    int t = makeTeam(w, "FRA", entries);
    g_world.teams[t].squad[13].suspension = 1;   // the very best cannot play
    std::vector<int> lineup = g_world.pickLineup(t, F442, PlainRules);
    EXPECT_EQ(lineup[0], 12);
    EXPECT_EQ(lineup.size(), 13u);               // 11 + the two others left, no keeper on the bench
}

TEST(Lineup, LocallyTrainedPlayersReplaceTheEndOfTheBenchFirst) {
    WorldFixture w;
    std::vector<SquadEntry> entries = {{0, 60, "FRA"}, {0, 50, "FRA"}};
    for (int i = 0; i < 5; ++i) entries.push_back({1, 80, "GER"});   // 2..6
    for (int i = 0; i < 5; ++i) entries.push_back({2, 80, "GER"});   // 7..11
    for (int i = 0; i < 2; ++i) entries.push_back({3, 80, "GER"});   // 12, 13
    for (int i = 0; i < 8; ++i) entries.push_back({2, 40, "FRA"});   // 14..21
    int t = makeTeam(w, "FRA", entries);
    Team& team = g_world.teams[t];
    team.category = CAT_WOMEN;
    team.status = 0;
    ASSERT_EQ(jflMin(t), 10);

    // Without the rule the sheet would hold 8 locally trained players: the two
    // keepers and six on the bench, after the two foreign players 6 and 11.
    std::vector<int> expected = concat({0, 2, 3, 4, 5, 7, 8, 9, 10, 12, 13, 1}, {21, 20, 14, 15, 16, 17, 18, 19});
    EXPECT_EQ(g_world.pickLineup(t, F442, PlainRules), expected);

    // An amateur women's club needs none.
    team.status = 2;
    EXPECT_EQ(g_world.pickLineup(t, F442, PlainRules),
              concat({0, 2, 3, 4, 5, 7, 8, 9, 10, 12, 13, 1}, {6, 11, 14, 15, 16, 17, 18, 19}));
}

TEST(Lineup, LocallyTrainedPlayersReachTheStartersButNeverTheKeeper) {
    WorldFixture w;
    std::vector<SquadEntry> entries = {{0, 60, "GER"}};
    for (int i = 0; i < 20; ++i) entries.push_back({1 + i % 3, 80, "GER"});   // 1..20
    for (int i = 0; i < 9; ++i) entries.push_back({3, 40, "FRA"});            // 21..29
    int t = makeTeam(w, "FRA", entries);
    g_world.teams[t].category = CAT_WOMEN;
    g_world.teams[t].status = 1;
    std::vector<int> lineup = g_world.pickLineup(t, F442, PlainRules);
    ASSERT_EQ(lineup.size(), 19u);   // no second keeper on the bench
    // Eight bench places and then slot 10 take the nine local players; slot 9
    // finds no one left and the foreign keeper stays.
    for (int k = 11; k < 19; ++k) EXPECT_GE(lineup[k], 21) << k;
    EXPECT_GE(lineup[10], 21);
    EXPECT_LT(lineup[9], 21);
    EXPECT_EQ(lineup[0], 0);
}

// The eleven alone, as an array, and the plain and career elevens read
// together are the first eleven of the sheet, whatever the situation; and a
// change between two choices is seen by the next one.
TEST(Lineup, ElevenVariantsAreTheFirstElevenOfTheSheet) {
    WorldFixture w;
    std::vector<SquadEntry> entries = standardSquad();
    for (int i = 0; i < 6; ++i) entries.push_back({1 + i % 3, 75, "BRA"});   // 17..22
    int t = makeTeam(w, "FRA", entries);
    Team& team = g_world.teams[t];
    for (int i = 2; i < (int)team.squad.size(); i += 3) learnPosition(team.squad[i], POS_DG, 3000, 0);

    auto expectAgreement = [&](const char* situation) {
        for (int formation = 0; formation < NUM_FORMATIONS; ++formation) {
            std::vector<int> plain = g_world.pickLineup(t, formation, PlainRules);
            std::vector<int> career = g_world.pickLineup(t, formation, CareerRules);
            plain.resize(11);
            career.resize(11);
            EXPECT_EQ(g_world.pickEleven(t, formation, PlainRules), plain) << situation << " " << formation;
            EXPECT_EQ(g_world.pickEleven(t, formation, CareerRules), career) << situation << " " << formation;
            const std::array<int, 11> array = g_world.pickElevenArray(t, formation, CareerRules);
            EXPECT_EQ(std::vector<int>(array.begin(), array.end()), career) << situation << " " << formation;
            std::array<int, 11> bothPlain, bothCareer;
            g_world.pickElevenBoth(t, formation, bothPlain, bothCareer);
            EXPECT_EQ(std::vector<int>(bothPlain.begin(), bothPlain.end()), plain) << situation << " " << formation;
            EXPECT_EQ(std::vector<int>(bothCareer.begin(), bothCareer.end()), career) << situation << " " << formation;
        }
    };

    expectAgreement("automatic");
    team.squad[11].injury = 1;
    team.squad[14].condition = 40;
    expectAgreement("an injury and a tired forward");
    w.setLevel(t, 1);
    expectAgreement("non-EU quota");
    saveEleven(t, {1, 17, 18, 19, 20, 21, 22, 9, 10, 13, 14});
    expectAgreement("saved eleven beyond the quota");
    team.tacticsSet = true;
    team.slotTactics[2].posOverride = POS_DG;
    team.slotTactics[7].posOverride = POS_MOC;
    expectAgreement("slot positions of the team's own");
    // Nobody locally trained but a dozen weak players left out: the minimum
    // reaches the starters.
    for (Player& p : team.squad) p.nation = (int16_t)World::nationIndex("GER");
    for (int i = 0; i < 12; ++i) team.squad.push_back(ratedPlayer(100 + i, 2 + i % 2, 30, "FRA"));
    team.category = CAT_WOMEN;
    team.status = 0;
    ASSERT_GT(jflMin(t), 0);
    expectAgreement("locally trained minimum");
    EXPECT_GE(g_world.pickEleven(t, F442, PlainRules)[10], 23);

    std::array<int, 11> none, noneCareer;
    g_world.pickElevenBoth(-1, F442, none, noneCareer);
    EXPECT_EQ(std::vector<int>(none.begin(), none.end()), std::vector<int>(11, -1));
    EXPECT_EQ(std::vector<int>(noneCareer.begin(), noneCareer.end()), std::vector<int>(11, -1));
}

// The elevens chosen again after a match, from the reading made before it,
// are those a new reading gives, whatever moved: tired starters, a ban, a
// player fit again; also for squads the choice cannot place by general
// position (a position with more players than it has places, a player with
// no general position) and with the quota counting.
TEST(Lineup, ElevensChosenAgainAreThoseOfANewReading) {
    WorldFixture w;
    std::vector<SquadEntry> crowded = standardSquad();
    for (int i = 0; i < 14; ++i) crowded.push_back({1, 52 + i, "FRA"});   // 19 defenders
    std::vector<SquadEntry> odd = standardSquad();
    odd.push_back({5, 85, "FRA"});   // no general position
    std::vector<SquadEntry> foreign = standardSquad();
    for (int i = 0; i < 6; ++i) foreign.push_back({1 + i % 3, 72, "BRA"});

    for (const std::vector<SquadEntry>* entries : {&foreign, &crowded, &odd}) {
        const int t = makeTeam(w, "FRA", *entries);
        Team& team = g_world.teams[t];
        w.setLevel(t, 1);   // a non-EU limit of 2
        for (int i = 2; i < (int)team.squad.size(); i += 3) learnPosition(team.squad[i], POS_DG, 3000, 0);
        team.squad[15].injury = 1;
        for (int formation = 0; formation < NUM_FORMATIONS; ++formation) {
            const int size = (int)team.squad.size();
            std::array<int, 11> plain, career;
            g_world.pickElevenBoth(t, formation, plain, career);
            // The match: the plain starters tire, one of them is banned, the
            // injured player is fit again.
            for (int k = 1; k < 11; ++k)
                if (plain[k] >= 0) team.squad[plain[k]].condition = (uint8_t)(40 + 5 * k);
            team.squad[plain[3]].suspension = 1;
            team.squad[15].injury = 0;
            for (RuleProfile rules : {PlainRules, CareerRules}) {
                std::vector<int> fresh = g_world.pickLineup(t, formation, rules);
                fresh.resize(11);
                std::array<int, 11> again;
                ASSERT_TRUE(g_world.pickElevenAgain(t, formation, rules, again)) << size << " " << formation;
                EXPECT_EQ(std::vector<int>(again.begin(), again.end()), fresh)
                    << size << " players, formation " << formation << ", rules " << rules;
            }
            for (Player& p : team.squad) p.condition = 100, p.suspension = 0;
            team.squad[15].injury = 1;
        }
    }
}

// A career choice gathers each block's familiarities into rows it reuses from
// choice to choice: the places past a small squad's players never take what a
// larger squad chosen before left in those rows.
TEST(Lineup, CareerChoiceOfASmallSquadAfterALargeOne) {
    WorldFixture w;
    std::vector<SquadEntry> large = standardSquad();
    for (int i = 0; i < 11; ++i) large.push_back({1, 40 + i, "FRA"});   // 16 defenders
    const std::vector<SquadEntry> small = {{0, 60, "FRA"}, {1, 50, "FRA"}, {2, 55, "FRA"}, {2, 50, "FRA"}, {3, 45, "FRA"}};
    const int big = makeTeam(w, "FRA", large), few = makeTeam(w, "FRA", small);
    for (Player& p : g_world.teams[big].squad) learnPosition(p, POS_DC, 3000, 0);
    for (int formation = 0; formation < NUM_FORMATIONS; ++formation) {
        std::array<int, 11> plain, career;
        g_world.pickElevenBoth(big, formation, plain, career);
        g_world.pickElevenBoth(few, formation, plain, career);
        std::vector<int> fresh = g_world.pickLineup(few, formation, CareerRules);
        fresh.resize(11);
        EXPECT_EQ(std::vector<int>(career.begin(), career.end()), fresh) << formation;
        EXPECT_EQ(std::count(career.begin(), career.end(), -1), 6) << formation;
    }
}
