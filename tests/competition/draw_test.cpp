#include <algorithm>
#include <map>
#include <set>

#include "comp_test_util.h"

class Draw : public CompTest {
protected:
    // A club whose seed puts it at position `rank` of the seeded order.
    int club(int rank, int nation) {
        int t = addTeam("Club " + std::to_string(rank), 50, nation);
        g_world.teams[t].coeffPoints[0] = 1000.0f - rank;
        return t;
    }
    static int groupOf(const std::vector<std::vector<int32_t>>& groups, int32_t team) {
        for (size_t g = 0; g < groups.size(); ++g)
            if (std::find(groups[g].begin(), groups[g].end(), team) != groups[g].end()) return (int)g;
        return -1;
    }
    static void expectEveryTeamOnce(const std::vector<std::vector<int32_t>>& groups,
                                    const std::vector<int32_t>& teams) {
        std::multiset<int32_t> placed;
        for (const auto& g : groups) placed.insert(g.begin(), g.end());
        EXPECT_EQ(placed, std::multiset<int32_t>(teams.begin(), teams.end()));
    }
};

TEST_F(Draw, PotDrawWithHolderAndNations) {
    // 32 clubs of eight nations, one of each nation per pot: every draw can and
    // does keep nations apart. The holder is the weakest club yet heads pot 1.
    std::vector<int32_t> teams;
    for (int i = 0; i < 32; ++i) teams.push_back(club(i, i % 8));
    const int holder = teams[31];
    for (int trial = 0; trial < 20; ++trial) {
        auto groups = drawGroups(teams, 8, holder);
        ASSERT_EQ(groups.size(), 8u);
        expectEveryTeamOnce(groups, teams);
        std::set<int32_t> firstPot;
        for (const auto& g : groups) {
            ASSERT_EQ(g.size(), 4u);
            firstPot.insert(g[0]);
            std::set<int> nations;
            for (int32_t t : g) nations.insert(g_world.teams[t].nation);
            EXPECT_EQ(nations.size(), 4u);
        }
        EXPECT_TRUE(firstPot.count(holder));
        EXPECT_FALSE(firstPot.count(teams[7]));  // pushed to pot 2 by the holder
    }
}

TEST_F(Draw, PotDrawPlacesTeamsPastTheLastFullPot) {
    std::vector<int32_t> teams;
    for (int i = 0; i < 30; ++i) teams.push_back(club(i, -1));
    auto groups = drawGroups(teams, 8, -1);
    ASSERT_EQ(groups.size(), 8u);
    expectEveryTeamOnce(groups, teams);
    for (int g = 0; g < 8; ++g) EXPECT_EQ(groups[g].size(), g < 6 ? 4u : 3u) << g;
    EXPECT_EQ(groups[0].back(), teams[24]);
    EXPECT_EQ(groups[5].back(), teams[29]);
}

TEST_F(Draw, ZeroGroupsAreRefused) {
    std::vector<int32_t> teams = addTeams(6);
    EXPECT_TRUE(drawGroups(teams, 0, -1).empty());
    EXPECT_TRUE(drawGroupsUCL(teams, 0, -1).empty());
    EXPECT_EQ(drawGroups(teams, 1, -1).size(), 1u);
}

TEST_F(Draw, HalvesRuleWithTwoAndThreeClubsOfANation) {
    // Nation 100 has clubs at seeded positions 0 and 9 (two) or 0, 9 and 18
    // (three); every other club has a nation of its own.
    for (int members : {2, 3}) {
        for (int trial = 0; trial < 30; ++trial) {
            g_world = World();
            std::vector<int32_t> teams, same;
            for (int i = 0; i < 32; ++i) {
                bool shared = i == 0 || i == 9 || (members == 3 && i == 18);
                teams.push_back(club(i, shared ? 100 : i));
                if (shared) same.push_back(teams.back());
            }
            auto groups = drawGroupsUCL(teams, 8, -1);
            expectEveryTeamOnce(groups, teams);
            std::set<int> used;
            for (int32_t t : same) used.insert(groupOf(groups, t));
            EXPECT_EQ(used.size(), same.size()) << "one club of a nation per group";
            int h0 = groupOf(groups, same[0]) < 4 ? 0 : 1;
            int h1 = groupOf(groups, same[1]) < 4 ? 0 : 1;
            EXPECT_NE(h0, h1) << members << " clubs: the first two in opposite halves";
            for (const auto& g : groups) EXPECT_EQ(g.size(), 4u);
        }
    }
}

TEST_F(Draw, UclDrawPlacesTheClubsPastThirtyTwo) {
    std::vector<int32_t> teams;
    for (int i = 0; i < 35; ++i) teams.push_back(club(i, i));
    auto groups = drawGroupsUCL(teams, 8, -1);
    expectEveryTeamOnce(groups, teams);
    for (int g = 0; g < 8; ++g) EXPECT_EQ(groups[g].size(), g < 3 ? 5u : 4u);
    EXPECT_EQ(groups[2].back(), teams[34]);
}

TEST_F(Draw, UclDrawFallsBackWhenNoDrawKeepsNationsApart) {
    // One nation everywhere: both searches fail; the pot draw still places all.
    std::vector<int32_t> teams;
    for (int i = 0; i < 32; ++i) teams.push_back(club(i, 3));
    auto groups = drawGroupsUCL(teams, 8, teams[5]);
    expectEveryTeamOnce(groups, teams);
    for (const auto& g : groups) EXPECT_EQ(g.size(), 4u);
    EXPECT_NE(groupOf(groups, teams[5]), -1);
}

namespace {

// A finished group stage: in every group the first listed team wins all, the
// second beats the last two, the third beats the fourth by `thirdMargin[g]`.
Competition finishedGroups(const std::vector<std::vector<int32_t>>& groups, const std::vector<int>& thirdMargin,
                           int bestThirds) {
    Competition c = groupComp(groups);
    c.bestThirds = bestThirds;
    for (size_t g = 0; g < groups.size(); ++g) {
        const auto& t = groups[g];
        for (size_t i = 0; i < t.size(); ++i)
            for (size_t j = i + 1; j < t.size(); ++j)
                addPlayed(c, 0, (int)g, t[i], t[j], (i == 2 && j == 3) ? thirdMargin[g] : 1, 0);
    }
    return c;
}

}  // namespace

TEST_F(Draw, OfficialBracketSixGroupsWithFourThirds) {
    std::vector<std::vector<int32_t>> groups;
    for (int g = 0; g < 6; ++g) groups.push_back(addTeams(4));
    // Thirds ranked A, B, C, D, E, F by the margin of their win.
    Competition c = finishedGroups(groups, {7, 6, 5, 4, 3, 2}, 4);
    std::vector<Pairing> pairs;
    ASSERT_TRUE(officialBracket(c, 0, pairs));
    auto at = [&](int group, int place) { return groups[group][place - 1]; };
    const std::vector<Pairing> expected = {
        {at(0, 2), at(2, 2)}, {at(1, 1), at(2, 3)}, {at(3, 1), at(1, 3)}, {at(4, 1), at(3, 2)},
        {at(2, 1), at(0, 3)}, {at(0, 1), at(3, 3)}, {at(5, 1), at(4, 2)}, {at(1, 2), at(5, 2)},
    };
    EXPECT_EQ(pairs, expected);
}

TEST_F(Draw, OfficialBracketNeedsATemplateAndFullGroups) {
    std::vector<std::vector<int32_t>> three;
    for (int g = 0; g < 3; ++g) three.push_back(addTeams(4));
    std::vector<Pairing> pairs;
    EXPECT_FALSE(officialBracket(finishedGroups(three, {1, 1, 1}, 2), 0, pairs));

    std::vector<std::vector<int32_t>> small = {addTeams(2), addTeams(2)};
    EXPECT_FALSE(officialBracket(groupComp(small), 0, pairs));

    std::vector<std::vector<int32_t>> two = {addTeams(4), addTeams(4)};
    ASSERT_TRUE(officialBracket(finishedGroups(two, {1, 1}, 0), 0, pairs));
    EXPECT_EQ(pairs, (std::vector<Pairing>{{two[0][0], two[1][1]}, {two[1][0], two[0][1]}}));
}
