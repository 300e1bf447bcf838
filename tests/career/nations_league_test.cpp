// The UEFA nations league on the real world's nations: an edition's leagues
// and groups, its rankings, and what its end leads to (quarter-finals, final
// four, promotion and relegation with their play-offs); the CONCACAF league's
// final four.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "career/career.h"
#include "career/international/euro_places.h"
#include "career/international/intl.h"
#include "tests/career/intl_world_fixture.h"
#include "world/text.h"
#include "world/world.h"
#include "world/world_tables.h"

namespace {

std::vector<int32_t> sorted(std::vector<int32_t> teams) {
    std::sort(teams.begin(), teams.end());
    return teams;
}

struct NationsLeague : IntlWorld {
    NationsLeague() {
        g_career.mode = MODE_NATIONAL;
        g_career.season.spare = MODE_NATIONAL;
    }
    // The season's UEFA league of that level.
    static Competition& league(int level) {
        for (Competition& c : g_career.season.competitions)
            if (c.kind == 30 && c.contextId == level && isUefaNationsLeague(c)) return c;
        throw std::runtime_error("no such league");
    }
    static std::vector<Competition*> ofKinds(int kind) {
        std::vector<Competition*> list;
        for (Competition& c : g_career.season.competitions)
            if (c.kind == kind) list.push_back(&c);
        return list;
    }
    // Ends every league with rankGroups' results; the last one's end runs the follow-ups.
    static void endLeagues() {
        std::vector<int> indices;
        for (Competition& c : g_career.season.competitions)
            if (c.kind == 30 && isUefaNationsLeague(c)) {
                rankGroups(c);
                indices.push_back(indexOf(c));
            }
        for (int i : indices) nlOnCompDone(i);
    }
    // Team of position `place` (0 first) of group g of a league.
    static int32_t at(int level, int g, int place) { return league(level).table(0, g).at(place).team; }
    // A record of the leagues by counts A..D in pool order; `unplaced` nations
    // of league C's share keep -1.
    static void record(std::vector<int> counts, int unplaced = 0) {
        g_career.nlLevels.assign(NUM_NATIONS, -1);
        const std::vector<int32_t> europe = nationsOfConf(CONF_UEFA);
        size_t next = 0;
        for (int level = 0; level < 4; ++level)
            for (int i = 0; i < counts[level] && next < europe.size(); ++i, ++next)
                g_career.nlLevels[europe[next]] = (int8_t)(level == 2 && i < unplaced ? -1 : level);
    }
};

}  // namespace

TEST_F(NationsLeague, FixedDrawOf2026) {
    nlSetup(g_career, 2026);
    EXPECT_EQ(g_career.nlYear, 2026);
    EXPECT_EQ(nlText(g_career), "Ligue des nations UEFA 2026-27");
    ASSERT_EQ(g_career.season.competitions.size(), 4u);
    const char* letters[] = {"A", "B", "C", "D"};
    for (int level = 0; level < 4; ++level) {
        const Competition& c = league(level);
        EXPECT_EQ(c.name, fmt("Ligue des nations UEFA 2026-27 - Ligue %s", letters[level]));
        EXPECT_EQ(c.shortName, std::string("Ligue des nations ") + letters[level]);
        EXPECT_EQ(c.format, FMT_GROUPS_ONLY);
        EXPECT_EQ(c.tieBreak, 3);
        EXPECT_EQ(groupSizes(c), level < 3 ? (std::vector<size_t>{4, 4, 4, 4}) : (std::vector<size_t>{3, 3}));
        EXPECT_EQ(dates(c), (std::vector<double>{5, 6, 9, 10, 14, 15}));
        for (int32_t n : teamsOf(c)) EXPECT_EQ(g_career.nlLevels[n], level) << NATIONS[n].code;
    }
    EXPECT_EQ(league(0).stages[0].groups[1], (std::vector<int32_t>{nation("BEL"), nation("FRA"), nation("TUR"),
                                                                   nation("ITA")}));
    EXPECT_EQ(g_career.nlLevels[nation("RUS")], -1);
    EXPECT_EQ(groupPos(league(0), nation("BRA")), 99);
    EXPECT_LT(groupPos(league(3), nation("LIE")), 3);
    EXPECT_TRUE(nlActive(g_career));

    // Before any final four the ranking is the league orders A to D.
    rankGroups(league(0));
    rankGroups(league(2));
    std::vector<int32_t> orders;
    for (int level = 0; level < 4; ++level) {
        const std::vector<int32_t> teams = teamsOfRows(leagueOrder(league(level)));
        orders.insert(orders.end(), teams.begin(), teams.end());
    }
    EXPECT_EQ(nlRanking(g_career), orders);
    // League order: winners, then runners-up..., each place by its record.
    EXPECT_EQ(std::vector<int32_t>(orders.begin(), orders.begin() + 4),
              (std::vector<int32_t>{at(0, 3, 0), at(0, 2, 0), at(0, 1, 0), at(0, 0, 0)}));
    const std::vector<int32_t> winners = nlGroupWinners(g_career);
    ASSERT_EQ(winners.size(), 4u + 4 + 4 + 2);
    EXPECT_EQ(std::vector<int32_t>(winners.begin(), winners.begin() + 4),
              std::vector<int32_t>(orders.begin(), orders.begin() + 4));
}

TEST_F(NationsLeague, LaterEditionsByRecordOrStrength) {
    // Without a record: the 18 strongest in A, the next 18 in B, the rest in C.
    std::vector<int32_t> europe = nationsOfConf(CONF_UEFA);
    sortByRating(europe);
    nlSetup(g_career, 2028);
    EXPECT_EQ(g_career.season.competitions.size(), 3u);
    for (int level = 0; level < 3; ++level) {
        EXPECT_EQ(groupSizes(league(level)), (std::vector<size_t>(6, 3)));
        EXPECT_EQ(sorted(teamsOf(league(level))),
                  sorted(std::vector<int32_t>(europe.begin() + 18 * level, europe.begin() + 18 * (level + 1))));
    }
    EXPECT_EQ(league(1).name, "Ligue des nations UEFA 2028-29 - Ligue B");

    // The same year draws the same groups, whatever the shared generator.
    const std::vector<std::vector<int32_t>> first = league(0).stages[0].groups;
    g_career.season = Season();
    g_rng = Rng(12345);
    nlSetup(g_career, 2028);
    EXPECT_EQ(league(0).stages[0].groups, first);

    // From a record: group counts by league size; a nation of no league joins C.
    struct Case {
        std::vector<int> counts;
        int unplaced;
        std::vector<std::vector<size_t>> sizes;  // per league A..D, empty: no league
    };
    const Case cases[] = {
        {{17, 15, 12, 10}, 1, {{5, 4, 4, 4}, {3, 3, 3, 3, 3}, {4, 4, 4}, {5, 5}}},
        {{18, 18, 16, 2}, 0, {{3, 3, 3, 3, 3, 3}, {3, 3, 3, 3, 3, 3}, {4, 4, 4, 4}, {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.counts[0]);
        record(c.counts, c.unplaced);
        const std::vector<int8_t> before = g_career.nlLevels;
        g_career.season = Season();
        nlSetup(g_career, 2030);
        for (int level = 0; level < 4; ++level) {
            const bool exists = std::any_of(
                g_career.season.competitions.begin(), g_career.season.competitions.end(),
                [&](const Competition& comp) { return comp.kind == 30 && comp.contextId == level; });
            ASSERT_EQ(exists, !c.sizes[level].empty()) << level;
            if (!exists) continue;
            std::vector<size_t> sizes = groupSizes(league(level));
            std::sort(sizes.rbegin(), sizes.rend());
            EXPECT_EQ(sizes, c.sizes[level]) << level;
        }
        for (int32_t n : nationsOfConf(CONF_UEFA)) {
            const int expected = before[n] == -1 ? 2 : before[n] == 3 && c.sizes[3].empty() ? -1 : before[n];
            EXPECT_EQ(g_career.nlLevels[n], expected) << NATIONS[n].code;
        }
    }

    // A record of fewer than 40 nations counts for nothing.
    record({10, 10, 10, 9});
    g_career.season = Season();
    nlSetup(g_career, 2030);
    EXPECT_EQ(sorted(teamsOf(league(0))), sorted(std::vector<int32_t>(europe.begin(), europe.begin() + 18)));
}

TEST_F(NationsLeague, QuarterFinalsOfFourGroupsCrossWinnersAndRunnersUp) {
    for (uint64_t seed = 1; seed <= 50; ++seed) {
        g_rng = Rng(seed);
        g_career.season = Season();
        nlSetup(g_career, 2026);
        endLeagues();
        const std::vector<Competition*> quarters = ofKinds(32);
        ASSERT_EQ(quarters.size(), 1u);
        EXPECT_EQ(quarters[0]->name, "Ligue des nations UEFA 2026-27 - Quarts de finale");
        const Pairs pairs = tiePairs(*quarters[0]);
        ASSERT_EQ(pairs.size(), 4u);
        std::set<int32_t> runnersUp;
        for (int g = 0; g < 4; ++g) {
            // Group g's winner plays the second leg at home against another group's runner-up.
            EXPECT_EQ(pairs[g].second, at(0, g, 0)) << seed;
            EXPECT_EQ(groupPos(league(0), pairs[g].first), 1);
            EXPECT_NE(pairs[g].first, at(0, g, 1)) << seed;
            runnersUp.insert(pairs[g].first);
        }
        EXPECT_EQ(runnersUp.size(), 4u);
    }
    EXPECT_EQ(ofKinds(32)[0]->stageDates, (std::vector<double>{32, 33}));
    EXPECT_DOUBLE_EQ(ofKinds(32)[0]->stages[0].rounds[1].date, 32.5);
}

// 2026: A and B, B and C with their fixed rules, D all up to C.
TEST_F(NationsLeague, PromotionAndRelegationOf2026) {
    nlSetup(g_career, 2026);
    endLeagues();
    const std::vector<int8_t>& next = g_career.nlLevels;
    // A's group lasts: group 3's and 2's are the worst (the largest margins).
    EXPECT_EQ(next[at(0, 3, 3)], 1);
    EXPECT_EQ(next[at(0, 2, 3)], 1);
    for (int g = 0; g < 4; ++g) {
        EXPECT_EQ(next[at(1, g, 0)], 0) << g;  // B's winners up
        EXPECT_EQ(next[at(2, g, 0)], 1) << g;  // C's winners up
        EXPECT_EQ(next[at(1, g, 3)], 1) << g;  // no direct relegation from B
    }
    for (int32_t n : teamsOf(league(3))) EXPECT_EQ(next[n], 2) << NATIONS[n].code;

    std::map<std::string, Pairs> playoffs;
    for (Competition* c : ofKinds(33)) playoffs[c->name] = tiePairs(*c);
    ASSERT_EQ(playoffs.size(), 2u);
    // A/B: B's runners-up (best first) against A's two better lasts and two
    // worst thirds, the best against the best placed of them.
    const Pairs ab = playoffs.at("Ligue des nations UEFA 2026-27 - Barrages A/B");
    EXPECT_EQ(ab, (Pairs{{at(1, 3, 1), at(0, 2, 2)}, {at(1, 2, 1), at(0, 3, 2)}, {at(1, 1, 1), at(0, 0, 3)},
                         {at(1, 0, 1), at(0, 1, 3)}}));
    // B/C: C's runners-up against B's four lasts.
    const Pairs bc = playoffs.at("Ligue des nations UEFA 2026-27 - Barrages B/C");
    EXPECT_EQ(bc, (Pairs{{at(2, 3, 1), at(1, 0, 3)}, {at(2, 2, 1), at(1, 1, 3)}, {at(2, 1, 1), at(1, 2, 3)},
                         {at(2, 0, 1), at(1, 3, 3)}}));
    // Teams in a play-off keep their league until it is played.
    struct Kept {
        const Pairs& pairs;
        int lower, upper;
    };
    for (const Kept& kept : {Kept{ab, 1, 0}, Kept{bc, 2, 1}})
        for (const auto& pair : kept.pairs) {
            EXPECT_EQ(next[pair.first], kept.lower);
            EXPECT_EQ(next[pair.second], kept.upper);
        }
}

// After 2026, three leagues of six groups of three.
TEST_F(NationsLeague, PromotionAndRelegationOfLaterEditions) {
    nlSetup(g_career, 2028);
    endLeagues();
    // League A's six winners: the eight best of its order, 8th against 1st.
    const std::vector<int32_t> order = teamsOfRows(leagueOrder(league(0)));
    ASSERT_EQ(ofKinds(32).size(), 1u);
    EXPECT_EQ(tiePairs(*ofKinds(32)[0]),
              (Pairs{{order[7], order[0]}, {order[6], order[1]}, {order[5], order[2]}, {order[4], order[3]}}));

    const std::vector<int8_t>& next = g_career.nlLevels;
    for (int upper = 0; upper < 2; ++upper) {
        SCOPED_TRACE(upper);
        const int lower = upper + 1;
        // Two up (the best winners), two down (the worst lasts), four play-offs.
        EXPECT_EQ(next[at(lower, 5, 0)], upper);
        EXPECT_EQ(next[at(lower, 4, 0)], upper);
        for (int g = 0; g < 4; ++g) EXPECT_EQ(next[at(lower, g, 0)], lower) << g;
        EXPECT_EQ(next[at(upper, 5, 2)], lower);
        EXPECT_EQ(next[at(upper, 4, 2)], lower);
        const Competition* playoff = nullptr;
        for (Competition* c : ofKinds(33))
            if (c->contextId == upper) playoff = c;
        ASSERT_NE(playoff, nullptr);
        EXPECT_EQ(tiePairs(*playoff), (Pairs{{at(lower, 5, 1), at(upper, 0, 2)},
                                             {at(lower, 4, 1), at(upper, 1, 2)},
                                             {at(lower, 3, 1), at(upper, 2, 2)},
                                             {at(lower, 2, 1), at(upper, 3, 2)}}));
    }
    EXPECT_EQ(ofKinds(33).size(), 2u);

    // A play-off's winner plays the next edition in the upper league, the loser in the lower.
    Competition& playoff = *ofKinds(33)[0];
    const int upper = playoff.contextId;
    std::vector<Tie>& ties = playoff.stages[0].ties;
    for (size_t k = 0; k < ties.size(); ++k) ties[k].winner = k % 2 ? ties[k].teamA : ties[k].teamB;
    playoff.finished = true;
    nlOnCompDone(indexOf(playoff));
    for (const Tie& tie : ties) {
        const int32_t loser = tie.winner == tie.teamA ? tie.teamB : tie.teamA;
        EXPECT_EQ(next[tie.winner], upper);
        EXPECT_EQ(next[loser], upper + 1);
    }
}

// The last league's end does it all once; an earlier end or a second one nothing.
TEST_F(NationsLeague, OnlyTheLastLeagueToEndTriggers) {
    nlSetup(g_career, 2026);
    const std::vector<int8_t> start = g_career.nlLevels;
    for (int level : {0, 1, 2}) {
        rankGroups(league(level));
        nlOnCompDone(indexOf(league(level)));
    }
    EXPECT_EQ(g_career.season.competitions.size(), 4u);
    EXPECT_EQ(g_career.nlLevels, start);

    rankGroups(league(3));
    nlOnCompDone(indexOf(league(3)));
    EXPECT_EQ(ofKinds(32).size(), 1u);
    EXPECT_EQ(ofKinds(33).size(), 2u);
    const std::vector<int8_t> moved = g_career.nlLevels;
    EXPECT_NE(moved, start);
    const size_t comps = g_career.season.competitions.size();
    nlOnCompDone(indexOf(league(0)));
    EXPECT_EQ(g_career.season.competitions.size(), comps);
    EXPECT_EQ(g_career.nlLevels, moved);
}

// The quarter-finals' four winners meet at one host's, the semi-finals in
// week 44.0 and the final in week 44.6, and the winner is announced.
TEST_F(NationsLeague, FinalFourAfterTheQuarterFinals) {
    nlSetup(g_career, 2026);
    endLeagues();
    // Every group winner goes through; the final order lists three of them,
    // the fourth is found among the ties.
    Competition& quarters = *ofKinds(32)[0];
    for (MatchRes& m : quarters.matches) {
        const bool winnerHome = m.leg == 1;
        m.homeGoals = winnerHome ? 1 : 0, m.awayGoals = winnerHome ? 0 : 1, m.played = 1;
    }
    for (Round& round : quarters.stages[0].rounds) round.closed = true;
    for (Tie& tie : quarters.stages[0].ties) tie.winner = tie.teamB;
    quarters.stages[0].finished = true;
    quarters.finalOrder = {at(0, 0, 0), at(0, 1, 0), at(0, 2, 0)};
    quarters.finished = true;
    nlOnCompDone(indexOf(quarters));

    ASSERT_EQ(ofKinds(31).size(), 1u);
    Competition& finalFour = *ofKinds(31)[0];
    EXPECT_EQ(finalFour.name, "Ligue des nations UEFA 2026-27 - Final Four");
    EXPECT_EQ(finalFour.shortName, "Final Four");
    const std::vector<int32_t> four = {at(0, 0, 0), at(0, 1, 0), at(0, 2, 0), at(0, 3, 0)};
    EXPECT_EQ(finalFour.entrants, std::vector<std::vector<int32_t>>{four});
    EXPECT_TRUE(listed(four, finalFour.hostTeam));
    EXPECT_EQ(g_career.season.news.back(), finalFour.name + " : " + g_world.teams[finalFour.hostTeam].name +
                                               " organise la phase finale.");
    ASSERT_EQ(finalFour.stages.size(), 1u);
    EXPECT_EQ(finalFour.stages[0].name, "Demi-finales");
    EXPECT_DOUBLE_EQ(finalFour.stages[0].rounds[0].date, 44.0);
    for (const MatchRes& m : finalFour.matches) EXPECT_TRUE(m.neutral);

    // Played to its end with the rest of the season.
    EXPECT_EQ(playAll(), ADVANCE_FINISHED);
    const Competition& played = *ofKinds(31)[0];
    ASSERT_EQ(played.stages.size(), 2u);
    EXPECT_EQ(played.stages[1].name, "Finale");
    EXPECT_DOUBLE_EQ(played.stages[1].rounds[0].date, 44.6);
    for (const MatchRes& m : played.matches) EXPECT_TRUE(m.neutral);
    ASSERT_TRUE(listed(four, played.winner));
    const std::vector<std::string>& news = g_career.season.news;
    EXPECT_NE(std::find(news.begin(), news.end(),
                        played.name + " : " + g_world.teams[played.winner].name + " remporte la Ligue des nations !"),
              news.end());
    // The final four's winner heads the ranking, its finalist next.
    const std::vector<int32_t> ranking = nlRanking(g_career);
    EXPECT_EQ(ranking[0], played.winner);
    const Tie& final = played.stages[1].ties[0];
    EXPECT_EQ(ranking[1], final.winner == final.teamA ? final.teamB : final.teamA);
}

// The CONCACAF league A of a coach career: its group winners and the best
// others of its order; no final four with fewer than four teams.
TEST_F(NationsLeague, ConcacafFinalFour) {
    struct Case {
        std::vector<std::vector<int32_t>> groups;
        bool finalFour;
    };
    const std::vector<int32_t> concacaf = nationsOfConf(CONF_CONCACAF);
    const Case cases[] = {
        {{{concacaf[0], concacaf[1], concacaf[2]}, {concacaf[3], concacaf[4], concacaf[5]}}, true},
        {{{concacaf[0], concacaf[1], concacaf[2]}}, false},
    };
    for (const Case& c : cases) {
        g_career.season = Season();
        Competition league;
        league.name = "Ligue des nations CONCACAF - Ligue A";
        league.format = FMT_GROUPS_ONLY;
        league.kind = 30;
        league.contextId = 0;
        league.addGroupStage(c.groups, 2, {5, 6, 9, 10, 14, 15}, "Groupes");
        const int index = addCompPublic(g_career.season, std::move(league));
        Competition& added = g_career.season.competitions[index];
        rankGroups(added);
        EXPECT_FALSE(nlActive(g_career));
        nlOnCompDone(index);
        const std::vector<Competition*> finals = ofKinds(31);
        ASSERT_EQ(finals.size(), c.finalFour ? 1u : 0u);
        if (!c.finalFour) continue;
        EXPECT_EQ(finals[0]->name, "Ligue des nations CONCACAF - Final Four");
        // Both winners, then the better runner-up (group 1's larger margin), then the other.
        const Competition& done = g_career.season.competitions[index];
        EXPECT_EQ(finals[0]->entrants[0], (std::vector<int32_t>{done.table(0, 0)[0].team, done.table(0, 1)[0].team,
                                                                done.table(0, 1)[1].team, done.table(0, 0)[1].team}));
        // Its end is announced; no promotion or play-off follows.
        Competition& finalFour = *finals[0];
        finalFour.winner = finalFour.entrants[0][2];
        finalFour.finished = true;
        nlOnCompDone(indexOf(finalFour));
        EXPECT_EQ(g_career.season.news.back(), "Ligue des nations CONCACAF - Final Four : " +
                                                   g_world.teams[finalFour.winner].name +
                                                   " remporte la Ligue des nations !");
        EXPECT_TRUE(ofKinds(33).empty());
    }
    // A final four of three teams is never made.
    nlFinalFour(g_career, {concacaf[0], concacaf[1], concacaf[2]}, "Trois");
    EXPECT_TRUE(ofKinds(31).empty());
}

// A tournament career outside coach mode starts without the last one's
// record and draws by strength; a coach's next campaign reads it.
TEST_F(NationsLeague, ANewTournamentCareerForgetsTheRecordACoachKeepsIt) {
    g_career.newInternational(1, true, {}, 0, {}, 0);
    ASSERT_EQ(playAll(), ADVANCE_FINISHED);
    const std::vector<int8_t> recorded = g_career.nlLevels;
    ASSERT_EQ(recorded.size(), (size_t)NUM_NATIONS);
    std::vector<int32_t> europe = nationsOfConf(CONF_UEFA);
    sortByRating(europe);
    std::vector<int32_t> recordedA;
    for (int32_t n : nationsOfConf(CONF_UEFA))
        if (recorded[n] == 0) recordedA.push_back(n);
    ASSERT_NE(sorted(recordedA), sorted(std::vector<int32_t>(europe.begin(), europe.begin() + 18)));

    struct Case {
        bool coach;
        std::vector<int32_t> leagueA;
    };
    for (const Case& c : {Case{false, std::vector<int32_t>(europe.begin(), europe.begin() + 18)},
                          Case{true, recordedA}}) {
        g_career.nlLevels = recorded;
        g_career.nlYear = 2026;
        g_career.coachMode = c.coach;
        g_career.newInternational(0, true, {}, 0, {}, 0);
        EXPECT_EQ(g_career.nlYear, 2028);
        EXPECT_EQ(sorted(teamsOf(league(0))), sorted(c.leagueA)) << c.coach;
    }
    // Without qualifiers no league is set up, and no record is kept either.
    g_career.coachMode = false;
    g_career.newInternational(0, false, {}, 0, {}, 0);
    EXPECT_TRUE(g_career.nlLevels.empty());
    EXPECT_EQ(g_career.nlYear, -1);
}
