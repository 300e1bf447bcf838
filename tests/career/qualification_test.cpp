// What the end of a qualifying competition leads to, on the real world's
// nations with results set by hand: the ranking across groups, the places,
// the next rounds, the European, Asian and Oceanian play-offs, and the final
// tournament made once every qualifier is over.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "career/career.h"
#include "career/international/intl.h"
#include "tests/career/intl_world_fixture.h"
#include "world/text.h"
#include "world/world.h"
#include "world/world_tables.h"

namespace {

// Sets the result of the match between a and b (either at home).
void setResult(Competition& c, int32_t a, int32_t b, int goalsA, int goalsB) {
    for (MatchRes& m : c.matches) {
        if (m.home == a && m.away == b) {
            m.homeGoals = (int16_t)goalsA, m.awayGoals = (int16_t)goalsB;
        } else if (m.home == b && m.away == a) {
            m.homeGoals = (int16_t)goalsB, m.awayGoals = (int16_t)goalsA;
        } else {
            continue;
        }
        m.played = 1;
        return;
    }
    FAIL() << "no match " << a << " v " << b;
}

}  // namespace

using Qualification = IntlWorld;

TEST_F(Qualification, ByPositionRanksByPointsPerMatch) {
    // Group 0 of four and group 2 alike: the winner 7 points from 3 matches;
    // group 1 of five: the winner 9 points from 4.
    const std::vector<int32_t> g0 = {0, 1, 2, 3}, g1 = {4, 5, 6, 7, 8}, g2 = {9, 10, 11, 12};
    Competition c;
    c.meetings = 1;
    c.format = FMT_GROUPS_ONLY;
    c.addGroupStage({g0, g1, g2}, 1, {1, 2, 3, 4, 5}, "Groupes");
    for (const auto& g : {g0, g2}) {
        setResult(c, g[0], g[1], 1, 0), setResult(c, g[0], g[2], 2, 0), setResult(c, g[0], g[3], 1, 1);
        setResult(c, g[1], g[2], 1, 0), setResult(c, g[1], g[3], 1, 0), setResult(c, g[2], g[3], 0, 0);
    }
    setResult(c, g1[0], g1[1], 5, 0), setResult(c, g1[0], g1[2], 5, 0), setResult(c, g1[0], g1[3], 5, 0);
    setResult(c, g1[0], g1[4], 0, 1), setResult(c, g1[1], g1[2], 1, 0), setResult(c, g1[1], g1[3], 1, 0);
    setResult(c, g1[1], g1[4], 1, 0), setResult(c, g1[2], g1[3], 0, 0), setResult(c, g1[2], g1[4], 0, 0);
    setResult(c, g1[3], g1[4], 0, 0);

    const std::vector<std::vector<Standing>> positions = byPosition(c);
    ASSERT_EQ(positions.size(), 5u);
    EXPECT_EQ(teamsOfRows(positions[0]), (std::vector<int32_t>{g0[0], g2[0], g1[0]}));
    EXPECT_EQ(positions[0][0].points, 7);
    EXPECT_EQ(positions[0][2].points, 9);
    // Runners-up: 6 from 3 (2.0) in groups 0 and 2, equal, keep group order;
    // group 1's 9 from 4 (2.25, behind its winner on goals) goes first.
    EXPECT_EQ(teamsOfRows(positions[1]), (std::vector<int32_t>{g1[1], g0[1], g2[1]}));
    EXPECT_EQ(positions[4].size(), 1u);
    std::vector<int32_t> expected;
    for (const auto& rows : positions)
        for (const Standing& row : rows) expected.push_back(row.team);
    EXPECT_EQ(flatten(positions), expected);
    EXPECT_TRUE(byPosition(Competition()).empty());
}

// Europe, World Cup of 32 with the default hosts: 7 group winners, 4 places
// left, the 8 best runners-up (the seven and the best third) paired last
// against first over two legs.
TEST_F(Qualification, WorldCupEuropeanPlayOffsOf32Teams) {
    g_career.newInternational(0, true, {}, 0, {}, 0);
    Competition& europe = compOfKind(101);
    rankGroups(europe);
    g_career.season.date = 68.2;
    qualifyIntl(indexOf(europe));

    const std::vector<std::vector<Standing>> positions = byPosition(compOfKind(101));
    EXPECT_EQ(g_intl.qualified, teamsOfRows(positions[0]));
    const Competition* playoffs = ofKind(102);
    ASSERT_NE(playoffs, nullptr);
    EXPECT_EQ(playoffs->name, "Barrages UEFA");
    std::vector<int32_t> r = teamsOfRows(positions[1]);
    ASSERT_EQ(r.size(), 7u);
    r.push_back(positions[2][0].team);
    EXPECT_EQ(tiePairs(*playoffs), (Pairs{{r[7], r[0]}, {r[6], r[1]}, {r[5], r[2]}, {r[4], r[3]}}));
    EXPECT_EQ(playoffs->paramC, 4);
    ASSERT_EQ(playoffs->stages[0].rounds.size(), 2u);
    EXPECT_DOUBLE_EQ(playoffs->stages[0].rounds[0].date, 69.2);
    EXPECT_DOUBLE_EQ(playoffs->stages[0].rounds[1].date, 69.7);
    EXPECT_EQ(ofKind(100), nullptr);
}

// Europe, World Cup of 48 with the nations league: 12 group winners, two
// paths of the 6 best runners-up and 2 nations-league teams; semi-finals in
// the spring before the finals, the path finals half a week later.
TEST_F(Qualification, WorldCupEuropeanPathsWithTheNationsLeague) {
    g_career.newInternational(0, true, {}, 0, {}, 1);
    ASSERT_TRUE(nlActive(g_career));
    for (Competition& c : g_career.season.competitions)
        if (c.kind == 30) rankGroups(c);
    Competition& europe = compOfKind(101);
    rankGroups(europe);
    g_career.season.date = 68.2;
    qualifyIntl(indexOf(europe));

    const std::vector<std::vector<Standing>> positions = byPosition(compOfKind(101));
    const std::vector<int32_t> runnersUp = teamsOfRows(positions[1]);
    EXPECT_EQ(g_intl.qualified.size(), 12u);
    Competition& playoffs = compOfKind(102);
    EXPECT_EQ(playoffs.name, "Barrages UEFA (voies A à D)");
    EXPECT_EQ(playoffs.paramC, 2);
    EXPECT_EQ(playoffs.stages[0].name, "Demi-finales des barrages");
    EXPECT_EQ(playoffs.stageNames, (std::vector<std::string>{"Demi-finales des barrages", "Finales des barrages"}));
    ASSERT_EQ(playoffs.stages[0].rounds.size(), 1u);
    EXPECT_DOUBLE_EQ(playoffs.stages[0].rounds[0].date, 84.0);
    EXPECT_EQ(g_career.season.news.back(),
              "Coupe du monde : les barrages européens réunissent les deuxièmes de groupe et les meilleurs vainqueurs "
              "de groupe de la Ligue des nations.");

    // Semi-finals: pool 0 and 2 (paths A and B's first) at home against the
    // shuffled pool 6..7, pool 1 and 3 against pool 4..5.
    const Pairs pairs = tiePairs(playoffs);
    ASSERT_EQ(pairs.size(), 4u);
    EXPECT_EQ(pairs[0].first, runnersUp[0]);
    EXPECT_EQ(pairs[1].first, runnersUp[2]);
    EXPECT_EQ(pairs[2].first, runnersUp[1]);
    EXPECT_EQ(pairs[3].first, runnersUp[3]);
    EXPECT_EQ(std::vector<int32_t>({std::min(pairs[1].second, pairs[3].second), std::max(pairs[1].second, pairs[3].second)}),
              std::vector<int32_t>({std::min(runnersUp[4], runnersUp[5]), std::max(runnersUp[4], runnersUp[5])}));
    // The two others are nations-league teams that are neither group winners
    // nor runners-up; the runners-up beyond the sixth are offered nothing.
    const std::vector<int32_t> winnersNl = nlGroupWinners(g_career);
    for (int k : {0, 2}) {
        const int32_t nl = pairs[k].second;
        EXPECT_FALSE(listed(runnersUp, nl));
        EXPECT_FALSE(listed(g_intl.qualified, nl));
        EXPECT_EQ(NATIONS[nl].confed, CONF_UEFA);
        EXPECT_TRUE(listed(winnersNl, nl) || listed(nlRanking(g_career), nl));
    }
    for (size_t i = 6; i < runnersUp.size(); ++i)
        for (const auto& pair : pairs) EXPECT_NE(pair.second, runnersUp[i]) << i;

    // Each path's final pairs the winners of its two semi-finals, half a week later.
    for (int32_t index : playoffs.stages[0].rounds[0].matches) {
        MatchRes& m = playoffs.matches[index];
        m.homeGoals = 2, m.awayGoals = 0, m.played = 1;
    }
    playoffs.stages[0].rounds[0].closed = true;
    playoffs.onStageFinished();
    ASSERT_EQ(playoffs.stages.size(), 2u);
    EXPECT_EQ(playoffs.stages[1].name, "Finales des barrages");
    EXPECT_EQ(tiePairs(playoffs, 1), (Pairs{{pairs[0].first, pairs[1].first}, {pairs[2].first, pairs[3].first}}));
    EXPECT_DOUBLE_EQ(playoffs.stages[1].rounds[0].date, 84.5);

    // Qualifiers that end after week 83 push the play-offs to a week later.
    g_career.newInternational(0, true, {}, 0, {}, 1);
    rankGroups(compOfKind(101));
    g_career.season.date = 90;
    qualifyIntl(indexOf(compOfKind(101)));
    EXPECT_DOUBLE_EQ(compOfKind(102).stages[0].rounds[0].date, 91.0);
}

// The single-table and group routes of the other confederations.
TEST_F(Qualification, TheOtherConfederationsRoutes) {
    // South America: 4 places, the 5th to the intercontinental play-off list.
    g_career.newInternational(0, true, {}, 0, {}, 0);
    Competition& southAmerica = compOfKind(103);
    rankGroups(southAmerica);
    const std::vector<int32_t> table = teamsOfRows(southAmerica.table(0, 0));
    qualifyIntl(indexOf(southAmerica));
    EXPECT_EQ(g_intl.qualified, std::vector<int32_t>(table.begin(), table.begin() + 4));
    EXPECT_EQ(g_intl.southAmericaPlayoff, std::vector<int32_t>{table[4]});

    // Oceania: winners against the other group's runner-up, single matches, then the final.
    Competition& oceania = compOfKind(111);
    rankGroups(oceania);
    g_career.season.date = 36;
    qualifyIntl(indexOf(oceania));
    const std::vector<std::vector<Standing>> ofc = byPosition(compOfKind(111));
    const Competition& ofcFinal = compOfKind(112);
    EXPECT_EQ(ofcFinal.name, "Qualifications OFC - phase finale");
    EXPECT_EQ(tiePairs(ofcFinal), (Pairs{{ofc[0][0].team, ofc[1][1].team}, {ofc[0][1].team, ofc[1][0].team}}));
    EXPECT_EQ(ofcFinal.stageLegs, (std::vector<int>{1, 1}));
    EXPECT_EQ(ofcFinal.stageDates, (std::vector<double>{37, 38}));
    EXPECT_EQ(ofcFinal.paramC, 1);

    // Asia, second round to third round; the third round's two best thirds
    // play off, the second-ranked at home first.
    Competition& asia = compOfKind(108);
    rankGroups(asia);
    qualifyIntl(indexOf(asia));
    Competition& third = compOfKind(109);
    EXPECT_EQ(third.name, "Qualifications AFC - 3e tour");
    EXPECT_EQ(teamsOf(third).size(), 12u);
    rankGroups(third);
    g_intl.qualified.clear();
    qualifyIntl(indexOf(third));
    const std::vector<std::vector<Standing>> afc = byPosition(compOfKind(109));
    EXPECT_EQ(g_intl.qualified, (std::vector<int32_t>{afc[0][0].team, afc[0][1].team, afc[1][0].team, afc[1][1].team}));
    EXPECT_EQ(tiePairs(compOfKind(110)), (Pairs{{afc[2][1].team, afc[2][0].team}}));

    // CONCACAF: the six group winners in one hexagonal.
    Competition& concacaf = compOfKind(104);
    rankGroups(concacaf);
    qualifyIntl(indexOf(concacaf));
    const Competition& hexagonal = compOfKind(105);
    EXPECT_EQ(hexagonal.name, "Qualifications CONCACAF - hexagonal");
    ASSERT_EQ(hexagonal.stages[0].groups.size(), 1u);
    EXPECT_EQ(hexagonal.stages[0].groups[0], teamsOfRows(byPosition(compOfKind(104))[0]));

    // Africa: a final round of 5 groups whose winners all qualify with
    // Morocco first host, of 4 when Morocco hosts after Spain.
    struct Africa {
        std::vector<int32_t> hosts;
        size_t groups;
    };
    for (const Africa& a : {Africa{{}, 5}, Africa{{nation("ESP"), nation("MAR"), nation("POR")}, 4}}) {
        g_career.newInternational(0, true, {}, 0, a.hosts, 0);
        Competition& first = compOfKind(106);
        rankGroups(first);
        qualifyIntl(indexOf(first));
        Competition& finalRound = compOfKind(107);
        EXPECT_EQ(finalRound.name, "Qualifications CAF - tour final");
        ASSERT_EQ(finalRound.stages[0].groups.size(), a.groups);
        EXPECT_EQ(teamsOf(finalRound).size(), 20u);
        rankGroups(finalRound);
        g_intl.qualified.clear();
        qualifyIntl(indexOf(finalRound));
        EXPECT_EQ(g_intl.qualified, teamsOfRows(byPosition(compOfKind(107))[0]));
    }
}

// A 24-team Euro co-hosted by four nations, none of them a group winner or
// among the 8 best runners-up: the two best placed take their guaranteed
// places, the others none; the rest play off in paths.
TEST_F(Qualification, CoHostedEuroGuaranteesTwoHosts) {
    const std::vector<int32_t> hosts = {nation("ENG"), nation("SCO"), nation("WAL"), nation("IRL")};
    g_career.newInternational(1, true, {}, 0, hosts, 1);
    Competition& euro = compOfKind(114);
    rankGroups(euro, [&](std::vector<int32_t> group) {
        std::stable_partition(group.begin(), group.end(), [&](int32_t t) { return !listed(hosts, t); });
        return group;
    });
    g_career.season.date = 68.2;
    qualifyIntl(indexOf(euro));

    std::vector<int32_t> hostsInOrder;
    for (int32_t team : flatten(byPosition(compOfKind(114))))
        if (listed(hosts, team)) hostsInOrder.push_back(team);
    ASSERT_EQ(hostsInOrder.size(), 4u);
    EXPECT_TRUE(listed(g_intl.qualified, hostsInOrder[0]));
    EXPECT_TRUE(listed(g_intl.qualified, hostsInOrder[1]));
    EXPECT_FALSE(listed(g_intl.qualified, hostsInOrder[2]));
    EXPECT_FALSE(listed(g_intl.qualified, hostsInOrder[3]));
    EXPECT_EQ(g_intl.qualified.size(), 22u);
    const std::vector<std::string>& news = g_career.season.news;
    ASSERT_GE(news.size(), 3u);
    const size_t n = news.size();
    EXPECT_EQ(news[n - 3], g_world.teams[hostsInOrder[0]].name + " utilise sa place garantie de pays organisateur.");
    EXPECT_EQ(news[n - 2], g_world.teams[hostsInOrder[1]].name + " utilise sa place garantie de pays organisateur.");
    EXPECT_EQ(news[n - 1], "Euro : 2 places en jeu lors des barrages (deuxièmes de groupe et vainqueurs de groupe de "
                           "la Ligue des nations).");
    const Competition& playoffs = compOfKind(115);
    EXPECT_EQ(playoffs.name, "Barrages de l'Euro");
    EXPECT_EQ(playoffs.stages[0].ties.size(), 4u);
    EXPECT_EQ(playoffs.paramC, 2);
}

// The final tournament waits for every qualifier and the intercontinental
// play-offs, and is made once.
TEST_F(Qualification, FinalTournamentAfterTheLastQualifierOnly) {
    g_career.newInternational(0, true, {}, 0, {}, 0);
    // Two qualifiers of a kind whose end adds nothing, and play-off entrants.
    g_career.season.competitions.clear();
    for (int kind : {990, 991}) {
        Competition q;
        q.kind = kind;
        addCompPublic(g_career.season, std::move(q));
    }
    g_intl.asiaPlayoff = {nation("IRQ")};
    g_intl.southAmericaPlayoff = {nation("PER")};
    auto end = [](int index) {
        g_career.season.competitions[index].finished = true;
        return index;
    };
    struct Step {
        const char* what;
        std::function<int()> ends;
        bool intercontinental, finals;
    };
    const Step steps[] = {
        {"a qualifier while another is open", [&] { return end(0); }, false, false},
        {"the last qualifier: the intercontinental play-offs first", [&] { return end(1); }, true, false},
        {"the intercontinental play-offs",
         [&] {
             Competition& playoff = compOfKind(113);
             playoff.finalOrder = {nation("PER")};
             return end(indexOf(playoff));
         },
         true, true},
        {"the same end again", [&] { return indexOf(compOfKind(113)); }, true, true},
    };
    int finalIndex = -1;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        qualifyIntl(step.ends());
        EXPECT_EQ(ofKind(113) != nullptr, step.intercontinental);
        const auto finals = std::count_if(g_career.season.competitions.begin(), g_career.season.competitions.end(),
                                          [](const Competition& c) { return c.kind == 100; });
        EXPECT_EQ(finals, step.finals ? 1 : 0);
        if (!step.finals) continue;
        if (finalIndex < 0) finalIndex = g_career.intlFinalComp;
        EXPECT_EQ(g_career.intlFinalComp, finalIndex);
    }
    EXPECT_TRUE(listed(g_intl.qualified, nation("PER")));
    EXPECT_EQ(tiePairs(compOfKind(113)), (Pairs{{nation("IRQ"), nation("PER")}}));
    EXPECT_EQ(compOfKind(113).stages[0].ties.size(), 1u);
}
