// What the end of a youth, Olympic or women's qualifier leads to on the real
// world: the U21 play-offs, the U19 and U17 elite rounds, the Olympic places,
// the final tournament made once and dated, its podium; and every youth
// tournament played through with every match simulated.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "career/career.h"
#include "career/international/euro_places.h"
#include "career/international/intl.h"
#include "career/international/youth_intl.h"
#include "competition/season.h"
#include "tests/career/intl_world_fixture.h"
#include "world/text.h"
#include "world/world.h"
#include "world/world_tables.h"

namespace {

// The teams that finished at rank k (0 the group winners, 1 the runners-up) in the order of that
// row. A rank past the end gives an empty list instead of a failure, so a caller that indexes the
// result needs that rank to exist.
std::vector<int32_t> rowTeams(const std::vector<std::vector<Standing>>& positions, size_t k) {
    std::vector<int32_t> teams;
    if (k < positions.size())
        for (const Standing& row : positions[k]) teams.push_back(row.team);
    return teams;
}

// Kind 100 marks a final tournament, so a count of 1 after a repeated youthQualify shows that no
// second one was added.
int finalTournaments() {
    const auto& comps = g_career.season.competitions;
    return (int)std::count_if(comps.begin(), comps.end(), [](const Competition& c) { return c.kind == 100; });
}

// The size check is an ASSERT, which leaves this helper before the loop could read past the
// shorter list; the calling test goes on. The tolerance is for week fractions such as 101 + 3/7,
// which have no exact binary value.
void expectNear(const std::vector<double>& got, const std::vector<double>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-9) << i;
}

// The nations of a list of teams, each as its team of a category.
std::vector<int32_t> asCategory(const std::vector<int32_t>& teams, int category) {
    // The nation is the link between categories: a U21 side comes back as the Olympic team of the
    // same country. Order is kept, so the result can be compared with a list of places directly.
    std::vector<int32_t> out;
    for (int32_t t : teams) out.push_back(youthNationTeam(nationOfTeam(t), category));
    return out;
}

// A tournament decided by hand: its final (the winner, the other finalist)
// and, when `third` is 0 or more, a third-place match won by it.
void decide(Competition& c, int32_t winner, int32_t beaten, int32_t third, int32_t fourth) {
    // The winner is put second in the pair, so a podium that just read the final's teams in order
    // would come out wrong. No leg is simulated: the result is written straight into the tie.
    c.addKOStage({{beaten, winner}}, 1, 90.0, "Finale", true).ties[0].winner = winner;
    // This stage is added after the final although its date, 89.8, comes before 90.0. Code that
    // reads the result therefore can't take the last stage for the final.
    if (third >= 0) c.addKOStage({{third, fourth}}, 1, 89.8, THIRD_PLACE_MATCH, true).ties[0].winner = third;
    for (Stage& stage : c.stages) stage.finished = true;
    c.winner = winner;
    c.finished = true;
}

}  // namespace

TEST_F(IntlWorld, U21GroupWinnersTheBestRunnerUpAndThePlayOffs) {
    // One runner-up goes through directly and the others pair up, so ties = (groups - 1) / 2
    // rounded down: 2 groups leave 1 team and no tie, 4 leave 3 and one tie, 9 leave 8 and four
    // ties.
    struct Case {
        int groups;
        size_t ties;  // play-off ties: the other runners-up two by two
    };
    for (const Case& c : {Case{2, 0}, Case{4, 1}, Case{9, 4}}) {
        SCOPED_TRACE(c.groups);
        // Put the built world back for each case, so that nothing the previous career changed in
        // the teams carries over.
        g_world = *built;
        g_career.newInternational(8, true, {}, 0, {}, 0);
        Season& season = g_career.season;
        // Nine groups is what the career draws by itself. Smaller shapes are cut from the same
        // field, 8 teams for 2 groups or 16 for 4. The teams are copied out first, because
        // clearing the season destroys the competition they come from.
        if (c.groups != 9) {
            std::vector<int32_t> teams = teamsOf(compOfKind(120));
            season.competitions.clear();
            teams.resize(4 * (size_t)c.groups);
            groupComp(season, "Qualifications de l'Euro Espoirs", potGroups(teams, c.groups, -1), 2, {5, 6}, 120);
        }
        Competition& groups = compOfKind(120);
        ASSERT_EQ(groups.stages[0].groups.size(), (size_t)c.groups);
        rankGroups(groups);
        // Keep the ranking by value: youthQualify can append a competition to the season's vector,
        // and if the vector moves, the `groups` reference no longer holds.
        const std::vector<std::vector<Standing>> positions = byPosition(groups);
        youthQualify(g_career, indexOf(groups));

        // The order counts here, since whole vectors are compared: the group winners first, then
        // the best runner-up.
        std::vector<int32_t> expected = rowTeams(positions, 0);
        const std::vector<int32_t> runnersUp = rowTeams(positions, 1);
        expected.push_back(runnersUp[0]);
        EXPECT_EQ(g_intl.qualified, expected);
        const Competition* playoffs = ofKind(121);
        // With two groups there is nobody left to pair, so the final tournament is made at once.
        // Three teams have qualified by then (two winners and a runner-up), yet its field must
        // still reach 16.
        if (c.ties == 0) {
            EXPECT_EQ(playoffs, nullptr);
            ASSERT_GE(g_career.intlFinalComp, 0);
            EXPECT_EQ(teamsOf(finals()).size(), 16u);
            continue;
        }
        ASSERT_NE(playoffs, nullptr);
        // While play-offs are to be played no final tournament exists, which -1 stands for.
        EXPECT_EQ(g_career.intlFinalComp, -1);
        EXPECT_EQ(playoffs->name, "Barrages de l'Euro Espoirs");
        EXPECT_EQ(playoffs->format, FMT_LADDER);
        EXPECT_EQ(playoffs->meetings, 2);
        EXPECT_EQ(playoffs->paramC, (int)c.ties);
        EXPECT_EQ(playoffs->stageLegs, std::vector<int32_t>{2});
        EXPECT_EQ(playoffs->stageDates, std::vector<double>{67.0});
        EXPECT_FALSE(playoffs->neutralFinal);
        // The best remaining runner-up meets the weakest and plays the second
        // leg at home; an odd last one is out.
        const Stage& stage = playoffs->stages.at(0);
        ASSERT_EQ(stage.ties.size(), c.ties);
        // With nine groups, indices 1 to 8 are paired from the outside in: tie 0 is runnersUp[8]
        // against runnersUp[1], tie 3 is runnersUp[5] against runnersUp[4]. With four groups the
        // one tie is 2 against 1, and index 3 is left out.
        for (size_t j = 0; j < c.ties; ++j) {
            EXPECT_EQ(stage.ties[j].teamA, runnersUp[2 * c.ties - j]) << j;
            EXPECT_EQ(stage.ties[j].teamB, runnersUp[1 + j]) << j;
        }
        if (c.groups != 9) continue;

        // The play-offs played: their winners complete the final tournament
        // of the two hosts.
        ASSERT_EQ(playAll(), ADVANCE_FINISHED);
        const Competition& done = *ofKind(121);
        // Four play-off winners on top of nine group winners and one runner-up make 14 places; the
        // two hosts bring the field to 16.
        ASSERT_EQ(done.finalOrder.size(), 4u);
        for (int32_t team : done.finalOrder) expected.push_back(team);
        EXPECT_EQ(g_intl.qualified, expected);
        const Competition& tournament = finals();
        EXPECT_EQ(finalTournaments(), 1);
        const std::vector<int32_t> field = teamsOf(tournament);
        EXPECT_EQ(field.size(), 16u);
        const int32_t albania = youthNationTeam(nation("ALB"), YOUTH_U21);
        const int32_t serbia = youthNationTeam(nation("SRB"), YOUTH_U21);
        for (int32_t team : expected) EXPECT_TRUE(listed(field, team));
        EXPECT_EQ(tournament.hostTeam, albania);
        // The hosts are kept apart by the draw: the first heads group 0, and the second is
        // somewhere in group 1, its place in that group not being fixed.
        EXPECT_EQ(tournament.stages[0].groups[0][0], albania);
        EXPECT_TRUE(listed(tournament.stages[0].groups[1], serbia));
        EXPECT_EQ(tournament.name, "Euro Espoirs 2027");
        EXPECT_EQ(tournament.shortName, "Euro Espoirs");
    }
}

// The U19 and U17 qualifying rounds lead to an elite round of 28 (the exempt
// teams, the first two of each group and the best thirds needed), whose group
// winners join the host at the final tournament.
TEST_F(IntlWorld, EliteRoundsAndTheirFinalTournaments) {
    // The elite round's 28 places are the exempt teams, two per group and the thirds needed. With
    // 13 groups that is 1 + 26 + 1 for U19 and 2 + 26 + 0 for U17, so the number of thirds follows
    // from the number of exempt teams.
    struct Case {
        int type;
        std::vector<int> hosts;
        size_t exempt, thirds;
        const char* elite;
    };
    // The two host lists differ on purpose: an empty one leaves the type its default host, while
    // {-1} gives a tournament without a host. Both ways of filling the eighth place are thus
    // covered.
    const Case cases[] = {
        {9, {}, 1, 1, "Euro U19 - tour Élite"},
        {10, {-1}, 2, 0, "Euro U17 - tour Élite"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.elite);
        g_world = *built;
        g_career.newInternational(c.type, true, {}, 0, c.hosts, 0);
        Competition& round = compOfKind(122);
        // The exempt teams are stored in championsPath of the first round. They are copied here
        // because `round` may stop being valid once youthQualify adds the elite round.
        const std::vector<int32_t> exempt = round.championsPath;
        ASSERT_EQ(exempt.size(), c.exempt);
        rankGroups(round);
        const std::vector<std::vector<Standing>> positions = byPosition(round);
        youthQualify(g_career, indexOf(round));
        // The first round hands its teams to the elite round and awards no place at the final
        // tournament.
        EXPECT_TRUE(g_intl.qualified.empty());
        EXPECT_EQ(g_career.intlFinalComp, -1);

        Competition& elite = compOfKind(123);
        EXPECT_EQ(elite.name, c.elite);
        EXPECT_EQ(elite.meetings, 1);
        EXPECT_EQ(groupSizes(elite), std::vector<size_t>(7, 4));
        std::vector<int32_t> expected = exempt;
        for (size_t k = 0; k < 2; ++k)
            for (int32_t team : rowTeams(positions, k)) expected.push_back(team);
        // The thirds are taken from the top of their row, best first. The U17 case needs none, so
        // the loop doesn't run and the row isn't read.
        for (size_t k = 0; k < c.thirds; ++k) expected.push_back(rowTeams(positions, 2)[k]);
        std::vector<int32_t> entrants = teamsOf(elite);
        // Who enters is tested here, not which group they land in, so both lists are sorted before
        // they are compared.
        std::sort(entrants.begin(), entrants.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(entrants, expected);
        // Groups of four that meet once need three rounds, hence three dates.
        expectNear(dates(elite), {32.0, 32.4, 32.8});

        rankGroups(elite);
        const std::vector<int32_t> winners = rowTeams(byPosition(elite), 0);
        // This call appends the final tournament, which may move the competitions in memory.
        // `elite` must not be used after it, which is why the repeated call below looks the
        // competition up again.
        youthQualify(g_career, indexOf(elite));
        EXPECT_EQ(g_intl.qualified, winners);
        ASSERT_GE(g_career.intlFinalComp, 0);
        // Once made, the final tournament is never made again.
        youthQualify(g_career, indexOf(compOfKind(123)));
        EXPECT_EQ(finalTournaments(), 1);

        const Competition& tournament = finals();
        std::vector<int32_t> field = teamsOf(tournament);
        // Seven elite group winners leave one place, for the host or for the side that stands in
        // for it.
        EXPECT_EQ(field.size(), 8u);
        for (int32_t team : winners) EXPECT_TRUE(listed(field, team));
        if (g_intl.hosts.empty()) {
            // Without a host the strongest European side not yet there fills the place.
            EXPECT_EQ(tournament.hostTeam, -1);
            std::vector<int32_t> europe = nationsOfConf(CONF_UEFA);
            sortByRating(europe);
            const int category = youthCatOfType(c.type);
            // Go down the rating order past the sides that already won their group; the first one
            // left must be in the field. The break matters, as weaker sides have no claim to the
            // place.
            for (int32_t n : europe) {
                const int32_t team = youthNationTeam(n, category);
                if (listed(winners, team)) continue;
                EXPECT_TRUE(listed(field, team)) << NATIONS[n].code;
                break;
            }
        } else {
            // The category is fixed to U19 because the U19 case is the one that has a host.
            EXPECT_EQ(tournament.hostTeam, youthNationTeam(g_intl.hosts[0], YOUTH_U19));
        }
        expectNear(dates(tournament), {45.0, 45.6, 46.2});
        expectNear(tournament.stageDates, {47.0, 47.7, 48.4, 49.1, 49.8});
    }
}

// The six Olympic qualifiers end in any order; the final tournament waits
// for the last of them and starts on week 101, a match every three days.
TEST_F(IntlWorld, OlympicPlacesFromTheSixQualifiers) {
    g_career.newInternational(7, true, {}, 0, {}, 0);
    // The host nation of the tournament, which takes part without a place in g_intl.qualified.
    const int32_t usa = youthNationTeam(nation("USA"), YOUTH_OLYMPIC);
    std::vector<int32_t> expected;

    // The two group qualifiers: Oceania's winner, South America's first two.
    for (int kind : {129, 127}) {
        Competition& c = compOfKind(kind);
        rankGroups(c);
        // Copy the final table before youthQualify runs, so that the expected places don't depend
        // on a reference it may invalidate.
        const std::vector<int32_t> table = teamsOfRows(c.table(0, 0));
        youthQualify(g_career, indexOf(c));
        // Kind 129 sends the first of its table and kind 127 the first two, appended in the order
        // the qualifiers end.
        expected.insert(expected.end(), table.begin(), table.begin() + (kind == 129 ? 1 : 2));
        EXPECT_EQ(g_intl.qualified, expected) << kind;
        EXPECT_EQ(g_career.intlFinalComp, -1);
    }

    // The tournaments: their podiums, the U21 sides of Europe's as Olympic
    // teams; CONCACAF's has no third-place match and sends two.
    for (int kind : {124, 125, 126, 128}) {
        Competition& c = compOfKind(kind);
        // The first four teams of the field stand in for finalists and third-place teams; how they
        // got there doesn't matter to the podium. For kind 128 the -1 makes decide leave out the
        // third-place match.
        const std::vector<int32_t> teams = teamsOf(c);
        const bool third = kind != 128;
        decide(c, teams[0], teams[1], third ? teams[2] : -1, third ? teams[3] : -1);
        EXPECT_EQ(podium(c), std::vector<int32_t>(teams.begin(), teams.begin() + (third ? 3 : 2)));
        youthQualify(g_career, indexOf(c));
        // The competition is fetched again because the call above may have moved it. The podium is
        // converted since the places go to Olympic teams, whatever category played the qualifier.
        const std::vector<int32_t> places = asCategory(podium(compOfKind(kind)), YOUTH_OLYMPIC);
        expected.insert(expected.end(), places.begin(), places.end());
        EXPECT_EQ(g_intl.qualified, expected) << kind;
        // Kind 128 is the last to end in this order, and it completes the places: 1 + 2 + 3 + 3 +
        // 3 + 2 = 14. Before that the final tournament must not exist.
        EXPECT_EQ(g_career.intlFinalComp >= 0, kind == 128) << kind;
    }
    for (int32_t team : g_intl.qualified) EXPECT_EQ(g_world.teams[team].category, CAT_OLYMPIC);
    EXPECT_EQ(g_intl.qualified.size(), 14u);

    const Competition& tournament = finals();
    EXPECT_EQ(tournament.name, "Tournoi olympique 2028");
    const std::vector<int32_t> field = teamsOf(tournament);
    // Fourteen qualified teams and the host make 15, so one more side is added to fill four groups
    // of four.
    EXPECT_EQ(field.size(), 16u);
    EXPECT_EQ(tournament.hostTeam, usa);
    EXPECT_TRUE(tournament.thirdPlaceMatch);
    EXPECT_EQ(tournament.bestThirds, 0);
    expectNear(dates(tournament), {101.0, 101.0 + 3.0 / 7, 101.0 + 6.0 / 7});
    // Dates are in weeks, so 3/7 is three days. The last group day is 6/7 after the start, and the
    // first knock-out date, 9/7, keeps the same three-day gap.
    expectNear(tournament.stageDates,
               {101.0 + 9.0 / 7, 101.0 + 12.0 / 7, 101.0 + 15.0 / 7, 101.0 + 18.0 / 7, 101.0 + 21.0 / 7});
    EXPECT_EQ(g_career.season.news,
              std::vector<std::string>{"Jeux olympiques 2028 : le tournoi de football débute deux jours avant la "
                                       "cérémonie d'ouverture. Un match tous les trois jours : gérez la fatigue et "
                                       "faites tourner l'effectif !"});
    // A qualifier reported a second time, when the tournament already exists, must not create
    // another.
    youthQualify(g_career, indexOf(compOfKind(129)));
    EXPECT_EQ(finalTournaments(), 1);
}

// The final tournaments of the careers without qualifiers: their fields,
// formats and first days.
TEST_F(IntlWorld, FinalTournamentsWithoutQualifiers) {
    // Times are in weeks. groupStep is the gap between group days, and knockOut is counted from
    // the start of the tournament, not from its last group day.
    struct Case {
        int type;
        size_t teams, groups;
        int bestThirds;
        bool thirdPlace;
        double start, groupStep, knockOut, knockOutStep;
    };
    const double day = 1.0 / 7;
    const Case cases[] = {
        {7, 16, 4, 0, true, 49.0, 3 * day, 9 * day, 3 * day},  {8, 16, 4, 0, false, 45.0, 0.6, 2.0, 0.7},
        {9, 8, 2, 0, false, 45.0, 0.6, 2.0, 0.7},              {10, 8, 2, 0, false, 45.0, 0.6, 2.0, 0.7},
        {11, 12, 3, 2, true, 45.0, 3 * day, 9 * day, 3 * day}, {12, 16, 4, 0, false, 45.0, 0.6, 2.0, 0.7},
        {13, 32, 8, 0, true, 45.0, 0.6, 2.0, 0.7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(INTL_NAMES[c.type]);
        g_world = *built;
        g_career.newInternational(c.type, false, {}, 0, {}, 0);
        // Without qualifiers the season holds the final tournament alone.
        ASSERT_EQ(g_career.season.competitions.size(), 1u);
        const Competition& tournament = finals();
        EXPECT_EQ(tournament.name, fmt("%s %d", INTL_NAMES[c.type], intlYear(c.type)));
        EXPECT_EQ(tournament.kind, 100);
        EXPECT_EQ(tournament.format, FMT_TOURNAMENT);
        EXPECT_EQ(tournament.tieBreak, 3);
        EXPECT_EQ(tournament.groupQualifiers, 2);
        // Best thirds round the knock-out field up: three groups give 6 teams, and two thirds make
        // it 8. Two, four or eight groups give 4, 8 or 16 and need none.
        EXPECT_EQ(tournament.bestThirds, c.bestThirds);
        EXPECT_EQ(tournament.thirdPlaceMatch, c.thirdPlace);
        EXPECT_EQ(groupSizes(tournament), std::vector<size_t>(c.groups, 4));
        const int category = youthCatOfType(c.type);
        const int32_t host = youthNationTeam(g_intl.hosts.at(0), category);
        EXPECT_EQ(tournament.hostTeam, host);
        EXPECT_EQ(tournament.stages[0].groups[0][0], host);
        std::vector<int32_t> field = teamsOf(tournament);
        // The group sizes fix the total number of places, for example 3 * 4 = 12, so as many
        // distinct teams means that nobody was drawn twice.
        EXPECT_EQ(std::set<int32_t>(field.begin(), field.end()).size(), c.teams);
        // Teams carry a category code of their own; YCODE translates the youth category index into
        // it.
        for (int32_t team : field) EXPECT_EQ(g_world.teams[team].category, YCODE[category]);
        expectNear(dates(tournament), {c.start, c.start + c.groupStep, c.start + 2 * c.groupStep});
        ASSERT_EQ(tournament.stageDates.size(), 5u);
        // For type 8 this gives 45 + 2 + 0.7 * r, from 47.0 for r = 0 to 49.8 for r = 4.
        for (int r = 0; r < 5; ++r)
            EXPECT_NEAR(tournament.stageDates[r], c.start + c.knockOut + r * c.knockOutStep, 1e-9) << r;
    }

    // The Olympic tournament: fourteen places by quota and the host; the
    // sixteenth is the strongest nation left, by senior strength.
    g_career.newInternational(7, false, {}, 0, {}, 0);
    const std::vector<int32_t>& qualified = g_intl.qualified;
    ASSERT_EQ(qualified.size(), 14u);
    // Places by confederation number; they add up to the 14 checked above.
    const int perConf[] = {3, 2, 2, 3, 3, 1};
    for (int conf = 0; conf < 6; ++conf) {
        int count = 0;
        for (int32_t team : qualified) count += NATIONS[nationOfTeam(team)].confed == conf;
        EXPECT_EQ(count, perConf[conf]) << conf;
    }
    // The sixteenth place is bound to no confederation, so the pool is asked for with -1 rather
    // than with one of their numbers.
    std::vector<int32_t> pool = nationsOfConf(-1);
    sortByRating(pool);
    const int32_t usa = youthNationTeam(nation("USA"), YOUTH_OLYMPIC);
    int32_t sixteenth = -1;
    for (int32_t n : pool) {
        const int32_t team = youthNationTeam(n, YOUTH_OLYMPIC);
        // The host has to be skipped by name, because it is in the field without being in the
        // qualified list.
        if (team != usa && !listed(qualified, team)) {
            sixteenth = team;
            break;
        }
    }
    const std::vector<int32_t> field = teamsOf(finals());
    EXPECT_TRUE(listed(field, sixteenth));
    EXPECT_TRUE(listed(field, usa));
    for (int32_t team : qualified) EXPECT_TRUE(listed(field, team));
}

// Brackets built by hand show how much of the podium is known at each point: nothing before the
// final has a winner, two teams after it, and three once a third-place match has been won too.
TEST_F(IntlWorld, PodiumOfATournament) {
    struct Case {
        const char* what;
        bool finalWon, thirdPlaceMatch, thirdPlayed;
        std::vector<int32_t> expected;
    };
    // The final: 2 (first team) against 1; the third-place match: 3 against 4.
    const Case cases[] = {
        {"final not played", false, true, false, {}},
        {"no third-place match", true, false, false, {1, 2}},
        {"third-place match not played", true, true, false, {1, 2}},
        {"all played", true, true, true, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Competition tournament;
        tournament.format = FMT_TOURNAMENT;
        // Teams 5 to 8 appear in the semi-finals alone, and one of them has won its tie, so a
        // podium that read the wrong stage would show a number that can't be expected.
        tournament.addKOStage({{5, 6}, {7, 8}}, 1, 80.0, "Demi-finales", false).ties[0].winner = 5;
        if (c.thirdPlaceMatch)
            tournament.addKOStage({{3, 4}}, 1, 89.8, THIRD_PLACE_MATCH, true).ties[0].winner = c.thirdPlayed ? 3 : -1;
        // The final is added last here, unlike in decide, so its place among the stages differs
        // between the two tests. No stage is added afterwards that could move what the reference
        // points to.
        Stage& final = tournament.addKOStage({{2, 1}}, 1, 90.0, "Finale", true);
        if (c.finalWon) {
            final.ties[0].winner = 1;
            tournament.winner = 1;
        }
        EXPECT_EQ(podium(tournament), c.expected);
    }
}

// Every youth, Olympic and women's tournament, with and without its
// qualifiers (the women's ones have none), every match simulated: the user's
// team plays a final tournament of the type's size that ends with a winner
// and the career's result line.
TEST_F(IntlWorld, EveryYouthTournamentPlaysThroughToItsWinner) {
    // The user's nation has to reach the final tournament for the checks below to hold, which
    // results alone would not guarantee in a route with qualifiers.
    struct Route {
        int type;
        bool qualifiers;
        const char* user;  // a host with qualifiers: sure to play the final tournament
        size_t finalists;
    };
    const Route routes[] = {
        {7, false, "FRA", 16}, {7, true, "USA", 16}, {8, false, "ENG", 16}, {8, true, "ALB", 16},
        {9, false, "POR", 8},  {9, true, "SVK", 8},  {10, false, "NED", 8}, {10, true, "CRO", 8},
        {11, false, "JPN", 12}, {12, false, "SWE", 16}, {13, false, "NGA", 32},
    };
    for (const Route& route : routes) {
        SCOPED_TRACE(std::string(INTL_NAMES[route.type]) + (route.qualifiers ? " with qualifiers" : ""));
        g_world = *built;
        // A fixed seed per type, 2034 for type 7, makes a failing route repeatable whatever was
        // simulated before it.
        g_rng = Rng(2027u + (uint64_t)route.type);
        g_career.newInternational(route.type, route.qualifiers, {nation(route.user)}, 0, {}, 0);
        const int category = youthCatOfType(route.type);
        const int32_t user = youthNationTeam(nation(route.user), category);
        EXPECT_EQ(g_career.season.controlledTeams, std::vector<int32_t>{user});
        // Stop here if the career doesn't reach its end, since the checks that follow need a
        // finished tournament with a winner.
        ASSERT_EQ(playAll(), ADVANCE_FINISHED);

        const std::vector<Competition>& comps = g_career.season.competitions;
        for (const Competition& c : comps) EXPECT_TRUE(c.finished) << c.name;
        EXPECT_EQ(finalTournaments(), 1);
        ASSERT_GE(g_career.intlFinalComp, 0);
        // Kinds above 100 are the qualifying competitions. Their lower index shows that the final
        // tournament was added after the last of them.
        for (int i = 0; i < (int)comps.size(); ++i) {
            if (comps[i].kind > 100) {
                EXPECT_LT(i, g_career.intlFinalComp) << comps[i].name;
            }
        }
        const Competition& tournament = finals();
        const std::vector<int32_t> field = teamsOf(tournament);
        EXPECT_EQ(field.size(), route.finalists);
        EXPECT_EQ(std::set<int32_t>(field.begin(), field.end()).size(), field.size());
        EXPECT_TRUE(listed(field, user));
        for (int32_t team : field) EXPECT_EQ(g_world.teams[team].category, YCODE[category]);
        ASSERT_GE(tournament.winner, 0);
        EXPECT_EQ(podium(tournament).size(), tournament.thirdPlaceMatch ? 3u : 2u);
        // Comparing the whole list also proves that the result was written once and that no other
        // line was added.
        EXPECT_EQ(g_career.seasonSummaries,
                  std::vector<std::string>{fmt("%d %s : %s", g_career.year, tournament.name.c_str(),
                                               g_world.teams[tournament.winner].name.c_str())});

        if (route.type == 7 && route.qualifiers) {
            // The confederations' podiums, third-place matches included, sent
            // their Olympic teams.
            for (int kind : {124, 125, 126, 128}) {
                const std::vector<int32_t> places = podium(*ofKind(kind));
                EXPECT_EQ(places.size(), kind == 128 ? 2u : 3u) << kind;
                for (int32_t team : asCategory(places, YOUTH_OLYMPIC)) EXPECT_TRUE(listed(g_intl.qualified, team));
            }
            EXPECT_EQ(g_intl.qualified.size(), 14u);
        }
        if (route.qualifiers && route.type != 7) {
            // Earned places and hosts fill these fields exactly: 14 + 2 = 16 for U21, 7 + 1 = 8
            // for U19 and U17. The Olympic tournament is excluded because 14 + 1 leaves a place
            // that is filled by strength.
            EXPECT_EQ(g_intl.qualified.size() + g_intl.hosts.size(), route.finalists);
        }
    }
}
