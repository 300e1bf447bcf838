// National-team tournament careers on the real world: the start with its
// qualifying competitions or a direct final tournament, the final tournament's
// finalists and draw, and whole tournaments played to their end.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "career/career.h"
#include "career/international/euro_places.h"
#include "career/international/intl.h"
#include "competition/season.h"
#include "competition/simulation.h"
#include "tests/career/intl_world_fixture.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/world_fixture.h"
#include "world/text.h"
#include "world/world.h"
#include "world/world_tables.h"

namespace {

// The order carries meaning: the first host takes no place from its confederation, and the hosts
// head the first groups in this order. nation() runs here during static initialisation, before
// IntlWorld has built g_world, so it can rely only on data that is ready by then.
const std::vector<int32_t> HOSTS_2030 = {nation("MAR"), nation("ESP"), nation("POR")};

}  // namespace

TEST_F(IntlWorld, WorldCupQualifiersOfEveryConfederation) {
    // The year 0 and the empty host list select the defaults, 2030 and the three hosts above. With
    // qualifiers the season starts two years before the tournament, in 2028.
    g_career.newInternational(0, true, {nation("FRA")}, 0, {}, 0);
    EXPECT_EQ(g_career.mode, MODE_NATIONAL);
    EXPECT_EQ(g_career.season.spare, 1);
    EXPECT_EQ(g_career.intlType, 0);
    EXPECT_EQ(g_career.year, 2030);
    EXPECT_EQ(g_career.season.year, 2028);
    EXPECT_EQ(g_career.intlHosts, HOSTS_2030);
    EXPECT_EQ(g_intl.hosts, HOSTS_2030);
    EXPECT_EQ(g_intl.finalTeams, 32);
    // -1 stands until the final tournament is created, which here has to wait for the qualifiers.
    EXPECT_EQ(g_career.intlFinalComp, -1);
    EXPECT_EQ(g_career.season.controlledTeams, std::vector<int32_t>{nation("FRA")});
    // The season's nations league first (three leagues drawn by strength), then the qualifiers.
    std::vector<int> kinds;
    for (const Competition& c : g_career.season.competitions) kinds.push_back(c.kind);
    // The comparison fixes the order of creation as well as the set of kinds.
    EXPECT_EQ(kinds, (std::vector<int>{30, 30, 30, 101, 103, 104, 106, 108, 111}));

    const Competition* europe = ofKind(101);
    // An ASSERT, because the lines after it dereference the pointer and the test must stop here if
    // the competition is absent.
    ASSERT_NE(europe, nullptr);
    EXPECT_EQ(europe->name, "Qualifications UEFA");
    EXPECT_EQ(teamsOf(*europe).size(), 52u);
    // Two of the 54 European nations are hosts, which leaves 52. Seven groups of seven take 49,
    // and the three teams left over go to the first three groups.
    EXPECT_EQ(groupSizes(*europe), (std::vector<size_t>{8, 8, 8, 7, 7, 7, 7}));
    // A group of eight needs 14 matchdays over two legs but the date list has ten, so the last
    // four follow 67 in steps of 0.3. The sums are not exact in floating point, hence the
    // comparison with a tolerance.
    const std::vector<double> europeDates = {33, 34, 40, 41, 57, 58, 61, 62, 66, 67, 67.3, 67.6, 67.9, 68.2};
    ASSERT_EQ(dates(*europe).size(), europeDates.size());
    for (size_t i = 0; i < europeDates.size(); ++i) EXPECT_NEAR(dates(*europe)[i], europeDates[i], 1e-9) << i;
    for (int32_t host : HOSTS_2030) EXPECT_FALSE(listed(teamsOf(*europe), host));

    const Competition* southAmerica = ofKind(103);
    ASSERT_NE(southAmerica, nullptr);
    EXPECT_EQ(groupSizes(*southAmerica), std::vector<size_t>{10});
    // Ten teams over two legs: 2 * 9 matchdays, spread from week 1 to week 50.
    ASSERT_EQ(dates(*southAmerica).size(), 18u);
    EXPECT_DOUBLE_EQ(dates(*southAmerica).front(), 1.0);
    EXPECT_DOUBLE_EQ(dates(*southAmerica).back(), 50.0);

    const Competition* concacaf = ofKind(104);
    ASSERT_NE(concacaf, nullptr);
    EXPECT_EQ(concacaf->name, "Qualifications CONCACAF - 1er tour");
    // 35 nations in six groups: five groups of six and one of five. The groups of six set the ten
    // matchdays checked next.
    EXPECT_EQ(groupSizes(*concacaf), (std::vector<size_t>{6, 6, 6, 6, 6, 5}));
    ASSERT_EQ(dates(*concacaf).size(), 10u);
    EXPECT_DOUBLE_EQ(dates(*concacaf).back(), 22.0);

    const Competition* africa = ofKind(106);
    ASSERT_NE(africa, nullptr);
    // The 54 African nations less MAR, which is in as a host.
    EXPECT_EQ(teamsOf(*africa).size(), 53u);
    EXPECT_FALSE(listed(teamsOf(*africa), nation("MAR")));
    EXPECT_EQ(africa->stages[0].groups.size(), 10u);
    ASSERT_EQ(dates(*africa).size(), 10u);
    EXPECT_DOUBLE_EQ(dates(*africa).front(), 1.0);
    EXPECT_DOUBLE_EQ(dates(*africa).back(), 24.0);

    const Competition* asia = ofKind(108);
    ASSERT_NE(asia, nullptr);
    EXPECT_EQ(teamsOf(*asia).size(), 46u);
    EXPECT_EQ(asia->stages[0].groups.size(), 8u);
    const Competition* oceania = ofKind(111);
    ASSERT_NE(oceania, nullptr);
    // A single leg, unlike the other confederations' groups checked here for their two-leg
    // matchday counts.
    EXPECT_EQ(oceania->meetings, 1);
    EXPECT_EQ(teamsOf(*oceania).size(), 11u);
    EXPECT_DOUBLE_EQ(dates(*oceania).front(), 30.0);
    EXPECT_DOUBLE_EQ(dates(*oceania).back(), 36.0);
    for (const Competition& c : g_career.season.competitions) EXPECT_EQ(c.startYear, 2028) << c.name;

    // With the option: twelve European groups on the ten dates.
    g_career.newInternational(0, true, {}, 0, {}, 1);
    EXPECT_EQ(g_intl.finalTeams, 48);
    // The new career has replaced the season's competitions, so the earlier pointer no longer
    // holds and the competition must be looked up again.
    europe = ofKind(101);
    ASSERT_NE(europe, nullptr);
    // 52 = 12 * 4 + 4, so four groups get a fifth team. Five teams rest one a matchday and need
    // ten matchdays over two legs, exactly the length of the date list, so no date is added.
    EXPECT_EQ(groupSizes(*europe), (std::vector<size_t>{5, 5, 5, 5, 4, 4, 4, 4, 4, 4, 4, 4}));
    EXPECT_EQ(dates(*europe), (std::vector<double>{33, 34, 40, 41, 57, 58, 61, 62, 66, 67}));
}

TEST_F(IntlWorld, ContinentalQualifiersAndTheirHosts) {
    // Oceania: the six strongest of the ten others through, the four weakest in a preliminary round.
    g_career.newInternational(6, true, {}, 0, {}, 0);
    std::vector<int32_t> others = nationsOfConf(CONF_OFC);
    std::erase(others, nation("NZL"));
    sortByRating(others);
    // The eight places of the finals go to the host, these six and one more from the preliminary
    // round. The comparison includes the order, strongest first.
    EXPECT_EQ(g_intl.qualified, std::vector<int32_t>(others.begin(), others.begin() + 6));
    const Competition* preliminary = ofKind(119);
    ASSERT_NE(preliminary, nullptr);
    std::vector<int32_t> weakest = teamsOf(*preliminary);
    // Both lists are sorted because the test is about who plays the preliminary round, not about
    // where the draw put them.
    std::sort(weakest.begin(), weakest.end());
    std::vector<int32_t> expected(others.begin() + 6, others.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(weakest, expected);
    EXPECT_EQ(dates(*preliminary), (std::vector<double>{1, 3, 5}));

    // Co-hosted 24-team Euro: the hosts play the qualifiers; never otherwise.
    const std::vector<int32_t> two = {nation("ENG"), nation("SCO")};
    // Both conditions are needed for hosts to enter the qualifiers: several hosts and the 24-team
    // option. All 54 European nations then take part.
    g_career.newInternational(1, true, {}, 0, two, 1);
    const Competition* euro = ofKind(114);
    ASSERT_NE(euro, nullptr);
    EXPECT_EQ(euro->stages[0].groups.size(), 12u);
    EXPECT_EQ(teamsOf(*euro).size(), 54u);
    for (int32_t host : two) EXPECT_TRUE(listed(teamsOf(*euro), host));
    struct Case {
        std::vector<int32_t> hosts;
        int option;
        size_t groups;
    };
    // Each case breaks a condition: two hosts without the option, one host with it, and default
    // hosts without it. The last expects ENG to be absent too, so it relies on ENG being among the
    // default hosts.
    for (const Case& c : {Case{two, 0, 10}, Case{{nation("ENG")}, 1, 12}, Case{{}, 0, 10}}) {
        g_career.newInternational(1, true, {}, 0, c.hosts, c.option);
        euro = ofKind(114);
        ASSERT_NE(euro, nullptr);
        EXPECT_EQ(euro->stages[0].groups.size(), c.groups);
        EXPECT_FALSE(listed(teamsOf(*euro), nation("ENG"))) << c.hosts.size() << " " << c.option;
    }

    // The other continental qualifiers.
    struct Continental {
        int type, kind;
        size_t groups, entrants;
    };
    // In each of these confederations one host stays out of the qualifiers: 54 - 1 = 53, 46 - 1 =
    // 45 and 35 - 1 = 34 entrants.
    for (const Continental& c : {Continental{2, 116, 12, 53}, Continental{4, 117, 9, 45}, Continental{5, 118, 7, 34}}) {
        g_career.newInternational(c.type, true, {}, 0, {}, 0);
        ASSERT_EQ(g_career.season.competitions.size(), 1u) << c.type;
        const Competition* q = ofKind(c.kind);
        ASSERT_NE(q, nullptr) << c.type;
        EXPECT_EQ(q->stages[0].groups.size(), c.groups);
        EXPECT_EQ(teamsOf(*q).size(), c.entrants);
        EXPECT_DOUBLE_EQ(dates(*q).back(), 40.0);
        EXPECT_EQ(g_career.season.year, intlYear(c.type) - 2);
    }

    // Hosts that name no nation are dropped.
    g_career.newInternational(2, false, {}, 2031, {-1, 500, nation("SEN")}, 0);
    EXPECT_EQ(g_intl.hosts, std::vector<int32_t>{nation("SEN")});
    EXPECT_EQ(g_career.intlHosts, std::vector<int32_t>{nation("SEN")});
    EXPECT_EQ(g_career.year, 2031);
    EXPECT_EQ(g_career.season.year, 2030);
    EXPECT_EQ(finals().hostTeam, nation("SEN"));
}

TEST_F(IntlWorld, CopaAmericaCreatesItsFinalsAtOnce) {
    std::vector<int32_t> guests = nationsOfConf(CONF_CONCACAF);
    // Strongest first, so guests[0] to guests[5] are the six expected beside the ten South
    // American nations.
    sortByRating(guests);
    // There is nothing to qualify for, so both settings give a single competition and differ only
    // in the start of the season.
    for (bool qualifiers : {true, false}) {
        g_career.newInternational(3, qualifiers, {}, 0, {}, 0);
        ASSERT_EQ(g_career.season.competitions.size(), 1u);
        ASSERT_EQ(g_career.intlFinalComp, 0);
        const std::vector<int32_t> teams = teamsOf(finals());
        EXPECT_EQ(teams.size(), 16u);
        EXPECT_EQ(countConf(teams, CONF_CONMEBOL), 10);
        for (int i = 0; i < 6; ++i) EXPECT_TRUE(listed(teams, guests[i])) << i;
        EXPECT_EQ(finals().hostTeam, nation("ARG"));
        EXPECT_TRUE(finals().thirdPlaceMatch);
        EXPECT_EQ(g_career.season.year, qualifiers ? 2026 : 2027);
        // The season with qualifiers starts a year earlier, so the same kick-off lies 52 weeks
        // further on: 45 + 52 = 97.
        EXPECT_DOUBLE_EQ(finals().stages[0].rounds[0].date, qualifiers ? 97.0 : 45.0);
    }

    // A host outside South America: 17 before the cut, so the sixth guest goes;
    // a host among the guests makes exactly 16.
    const int32_t outsider = guests.back();
    g_career.newInternational(3, false, {}, 0, {outsider}, 0);
    std::vector<int32_t> teams = teamsOf(finals());
    EXPECT_EQ(teams.size(), 16u);
    EXPECT_TRUE(listed(teams, outsider));
    EXPECT_FALSE(listed(teams, guests[5]));
    EXPECT_TRUE(listed(teams, guests[4]));
    EXPECT_EQ(finals().hostTeam, outsider);
    // This host is already the third guest, so 10 + 6 = 16 and nobody has to go.
    g_career.newInternational(3, false, {}, 0, {guests[2]}, 0);
    teams = teamsOf(finals());
    EXPECT_EQ(teams.size(), 16u);
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(listed(teams, guests[i])) << i;
}

TEST_F(IntlWorld, DirectWorldCupQuotasAndControlledNations) {
    g_career.newInternational(0, false, {}, 0, HOSTS_2030, 0);
    EXPECT_EQ(g_career.season.year, 2029);
    EXPECT_EQ(countConf(g_intl.qualified, CONF_UEFA), 11);
    EXPECT_EQ(countConf(g_intl.qualified, CONF_CAF), 5);
    EXPECT_EQ(countConf(g_intl.qualified, CONF_OFC), 0);
    // 32 places less three hosts. The hosts stay out of the qualified list, which is why Europe
    // counts 11 here and 13 in the finals, with ESP and POR added.
    EXPECT_EQ(g_intl.qualified.size(), 29u);
    EXPECT_EQ(teamsOf(finals()).size(), 32u);
    EXPECT_EQ(countConf(teamsOf(finals()), CONF_UEFA), 13);
    EXPECT_DOUBLE_EQ(finals().stages[0].rounds[0].date, 45.0);

    // 48 teams: 46 qualified and 3 hosts, the last qualified (the Oceanian) cut.
    g_career.newInternational(0, false, {}, 0, HOSTS_2030, 1);
    ASSERT_EQ(g_intl.qualified.size(), 46u);
    // 46 + 3 = 49 is one too many for 48, and the cut falls on the end of the list, so the order
    // in which the confederations are added decides who misses out.
    const int32_t oceanian = g_intl.qualified.back();
    EXPECT_EQ(NATIONS[oceanian].confed, CONF_OFC);
    const std::vector<int32_t> teams = teamsOf(finals());
    EXPECT_EQ(teams.size(), 48u);
    EXPECT_FALSE(listed(teams, oceanian));
    for (int32_t host : HOSTS_2030) EXPECT_TRUE(listed(teams, host));

    // A controlled nation outside the quotas comes first; the last qualified drops.
    const int32_t tonga = nation("TGA");
    ASSERT_GE(tonga, 0);
    // The generator is copied before the first career and put back before the second, so that both
    // make the same draws. Otherwise the two lists could differ for reasons that have nothing to
    // do with the controlled nations.
    const Rng start = g_rng;
    g_career.newInternational(0, false, {}, 0, HOSTS_2030, 0);
    const std::vector<int32_t> plain = g_intl.qualified;
    g_rng = start;
    // Only TGA changes the list: plain[3] has already qualified and ESP is a host, so neither may
    // take a second place.
    g_career.newInternational(0, false, {tonga, plain[3], nation("ESP")}, 0, HOSTS_2030, 0);
    std::vector<int32_t> forced = {tonga};
    // TGA goes in front and the last entry is dropped, so the length stays the same.
    forced.insert(forced.end(), plain.begin(), plain.end() - 1);
    EXPECT_EQ(g_intl.qualified, forced);
    EXPECT_TRUE(listed(teamsOf(finals()), tonga));
}

TEST_F(IntlWorld, FinalistsAfterQualificationAndHostsOfTheFinals) {
    // 48 teams after qualification: 44 and 3 hosts leave one place to the
    // strongest nation not in, whatever its confederation.
    g_career.newInternational(0, true, {}, 0, HOSTS_2030, 1);
    std::vector<int32_t> byStrength = nationsOfConf(-1);
    // The hosts have their places already and must not count among the nations that could fill the
    // gap.
    std::erase_if(byStrength, [](int32_t n) { return listed(HOSTS_2030, n); });
    sortByRating(byStrength);
    // Entries 1 to 44, leaving out the strongest on purpose. 44 + 3 = 47 finalists, so
    // createFinals has to find one more, and byStrength[0] is the one expected.
    g_intl.qualified.assign(byStrength.begin() + 1, byStrength.begin() + 45);
    // Called directly on the hand-made list, so the qualifiers need not be played.
    createFinals(g_career);
    ASSERT_GE(g_career.intlFinalComp, 0);
    std::vector<int32_t> teams = teamsOf(finals());
    EXPECT_EQ(teams.size(), 48u);
    EXPECT_TRUE(listed(teams, byStrength[0]));
    // The first two of twelve groups make 24, and eight thirds bring the knock-out field to 32.
    EXPECT_EQ(finals().bestThirds, 8);
    EXPECT_EQ(finals().tieBreak, 5);
    EXPECT_EQ(finals().kind, 100);
    EXPECT_EQ(finals().name, "Coupe du Monde 2030");
    EXPECT_EQ(finals().shortName, "Coupe du Monde");
    EXPECT_EQ(finals().startYear, 2028);
    EXPECT_EQ(finals().stages[0].groups.size(), 12u);
    EXPECT_DOUBLE_EQ(finals().stages[0].rounds[0].date, 97.0);
    EXPECT_EQ(finals().stageDates, (std::vector<double>{103, 105, 107, 109, 111, 113}));
    // The hosts keep the order of the host list as heads of the first three groups.
    for (int g = 0; g < 3; ++g) EXPECT_EQ(finals().stages[0].groups[g][0], HOSTS_2030[g]) << g;
    EXPECT_EQ(finals().hostTeam, nation("MAR"));

    // A co-hosted Euro drops a host that did not qualify; the first finalist is
    // the host team when it hosts.
    const std::vector<int32_t> hosts = {nation("IRL"), nation("WAL"), nation("SCO")};
    g_career.newInternational(1, true, {}, 0, hosts, 1);
    std::vector<int32_t> europe = nationsOfConf(CONF_UEFA);
    std::erase_if(europe, [&](int32_t n) { return listed(hosts, n); });
    // SCO stands before WAL here, the reverse of the host list, and IRL is absent. The expected
    // host team WAL shows that the order of the hosts decides, not the order of qualification.
    g_intl.qualified = {nation("SCO"), nation("WAL")};
    // 2 + 22 fills the field of 24, so no place is left for a nation chosen by strength.
    g_intl.qualified.insert(g_intl.qualified.end(), europe.begin(), europe.begin() + 22);
    createFinals(g_career);
    teams = teamsOf(finals());
    EXPECT_EQ(teams.size(), 24u);
    EXPECT_FALSE(listed(teams, nation("IRL")));
    EXPECT_EQ(finals().hostTeam, nation("WAL"));
    // The second and third hosts head groups B and C.
    EXPECT_EQ(finals().stages[0].groups[1][0], nation("WAL"));
    EXPECT_EQ(finals().stages[0].groups[2][0], nation("SCO"));
    // Six groups send twelve teams and need four thirds to reach 16.
    EXPECT_EQ(finals().bestThirds, 4);
    EXPECT_FALSE(finals().thirdPlaceMatch);

    // With no host qualified the first finalist hosts nothing: no host team.
    g_career.newInternational(1, true, {}, 0, hosts, 1);
    // 24 nations, none of them a host, since the hosts were erased from this list above.
    g_intl.qualified.assign(europe.begin(), europe.begin() + 24);
    createFinals(g_career);
    EXPECT_EQ(finals().hostTeam, -1);
    for (int32_t host : hosts) EXPECT_FALSE(listed(teamsOf(finals()), host));

    // Outside the World Cup the second and third hosts head groups B and C.
    const std::vector<int32_t> african = {nation("KEN"), nation("UGA"), nation("TAN")};
    g_career.newInternational(2, false, {}, 0, african, 0);
    ASSERT_EQ(finals().stages[0].groups.size(), 6u);
    for (int g = 0; g < 3; ++g) EXPECT_EQ(finals().stages[0].groups[g][0], african[g]) << g;
    EXPECT_EQ(finals().hostTeam, nation("KEN"));
    for (const auto& group : finals().stages[0].groups) EXPECT_EQ(group.size(), 4u);
    EXPECT_EQ(teamsOf(finals()).size(), 24u);
}

TEST_F(IntlWorld, WorldCupDrawKeepsConfederationsApart) {
    for (int option : {0, 1}) {
        for (uint64_t seed = 1; seed <= 20; ++seed) {
            // A fixed seed makes a failing draw repeatable, and the messages below print it.
            // Twenty seeds for each size try the constraints on many different draws.
            g_rng = Rng(seed * 7919);
            g_career.newInternational(0, false, {}, 0, HOSTS_2030, option);
            // Refers into the current career and is valid only until the next newInternational
            // replaces the season.
            const auto& groups = finals().stages[0].groups;
            ASSERT_EQ(groups.size(), option ? 12u : 8u);
            for (size_t g = 0; g < groups.size(); ++g) {
                EXPECT_EQ(groups[g].size(), 4u);
                int perConf[6] = {};
                for (int32_t t : groups[g]) ++perConf[NATIONS[t].confed];
                // Index 0 is Europe, which cannot be kept to one a group: its 13 teams in eight
                // groups force at least five groups to hold two, and its 16 in twelve force at
                // least four.
                EXPECT_LE(perConf[0], 2) << seed << " group " << g;
                for (int conf = 1; conf < 6; ++conf) EXPECT_LE(perConf[conf], 1) << seed << " group " << g;
            }
            // The hosts head the first groups; the strongest others head the rest.
            std::vector<int32_t> others = teamsOf(finals());
            std::erase_if(others, [](int32_t n) { return listed(HOSTS_2030, n); });
            sortByRating(others);
            // Eight groups leave five heads for the non-hosts, twelve leave nine. A set is used
            // because the test fixes who heads a group but not which one.
            const std::set<int32_t> heads(others.begin(), others.begin() + (groups.size() - 3));
            for (size_t g = 0; g < groups.size(); ++g) {
                if (g < 3) EXPECT_EQ(groups[g][0], HOSTS_2030[g]);
                else EXPECT_TRUE(heads.count(groups[g][0])) << seed << " group " << g;
            }
        }
    }
}

// Every senior tournament without qualifiers, played to its end.
TEST_F(IntlWorld, EveryTournamentPlaysToOneWinner) {
    struct Case {
        int type, option;
        size_t groups, firstKnockOutTies;
        const char* firstRound;
    };
    // The ties follow from the groups. Eight groups send 16 teams, so eight ties. Twelve send 24
    // and eight thirds, so 16 ties. Six send twelve and four thirds, so eight ties. Four and two
    // groups send their first two, which gives four ties and two.
    const Case cases[] = {
        {0, 0, 8, 8, "8es de finale"}, {0, 1, 12, 16, "16es de finale"},
        {1, 0, 4, 4, "Quarts de finale"},    {1, 1, 6, 8, "8es de finale"},
        {2, 0, 6, 8, "8es de finale"}, {3, 0, 4, 4, "Quarts de finale"},
        {4, 0, 6, 8, "8es de finale"}, {5, 0, 4, 4, "Quarts de finale"},
        {6, 0, 2, 2, "Demi-finales"},
    };
    for (const Case& c : cases) {
        // Adds the tournament and the option to the message of a failure inside this pass of the
        // loop.
        SCOPED_TRACE(std::string(INTL_NAMES[c.type]) + " " + std::to_string(c.option));
        g_career.newInternational(c.type, false, {}, 0, {}, c.option);
        ASSERT_EQ(g_career.season.competitions.size(), 1u);
        // playAll gives up after 100 calls of advance, so a season that does not end fails this
        // check and does not hang the test.
        EXPECT_EQ(playAll(), ADVANCE_FINISHED);
        // Taken after the season has been played, because the vector of competitions may move
        // while competitions are added.
        const Competition& tournament = finals();
        EXPECT_TRUE(tournament.finished);
        ASSERT_GE(tournament.winner, 0);
        EXPECT_EQ(tournament.stages[0].groups.size(), c.groups);
        ASSERT_GE(tournament.stages.size(), 2u);
        EXPECT_EQ(tournament.stages[1].ties.size(), c.firstKnockOutTies);
        EXPECT_EQ(tournament.stages[1].name, c.firstRound);
        const bool thirdPlace = std::any_of(tournament.stages.begin(), tournament.stages.end(),
                                            [](const Stage& s) { return s.name == "Match pour la 3e place"; });
        EXPECT_EQ(thirdPlace, c.type == 0 || c.type == 2 || c.type == 3);
        // Comparing with a list of one shows that the winner is recorded once and that nothing is
        // left from the careers played earlier in the loop.
        EXPECT_EQ(g_career.seasonSummaries,
                  std::vector<std::string>{fmt("%d %s : %s", g_career.year, tournament.name.c_str(),
                                               g_world.teams[tournament.winner].name.c_str())});
    }
}

// The senior tournaments with their qualifiers, every match simulated: the
// season's nations league of a World Cup or a Euro runs to its final four and
// records the next edition's leagues, the qualifiers and play-offs follow,
// and the final tournament is made once, with its exact field, and won.
TEST_F(IntlWorld, WorldCupQualifiersPlayToTheFinalTournament) {
    const std::vector<int32_t> BRITISH_ISLES = {nation("ENG"), nation("SCO"), nation("WAL"), nation("IRL")};
    struct Route {
        const char* what;
        int type, option;
        std::vector<int32_t> hosts;
        // The year in which the nations league's season starts, two years before the tournament,
        // or -1 where the career has none.
        int nlYear;
        std::vector<int> playoffKinds;  // play-offs that must have been played
    };
    const Route routes[] = {
        {"World Cup, 32 teams", 0, 0, {}, 2028, {102, 110, 113}},
        {"World Cup, 48 teams", 0, 1, {}, 2028, {102}},
        {"Euro, 16 teams", 1, 0, {nation("ENG")}, 2026, {115}},
        {"Euro, 24 teams, four hosts", 1, 1, BRITISH_ISLES, 2026, {115}},
        {"Africa Cup of Nations", 2, 0, {}, -1, {}},
        {"Asian Cup", 4, 0, {}, -1, {}},
        {"Gold Cup", 5, 0, {}, -1, {}},
        {"Oceania Cup", 6, 0, {}, -1, {}},
    };
    for (const Route& route : routes) {
        for (uint64_t seed = 1; seed <= 5; ++seed) {
            SCOPED_TRACE(std::string(route.what) + ", seed " + std::to_string(seed));
            // The fixture copies the built world back once a test, but this test starts 8 * 5 = 40
            // careers, so each one restores it for itself.
            g_world = *built;
            g_rng = Rng(seed * 104729);
            g_career.newInternational(route.type, true, {}, 0, route.hosts, route.option);
            EXPECT_EQ(g_career.nlYear, route.nlYear);
            // The checks below read final results, so the test stops here if the season did not
            // reach its end.
            ASSERT_EQ(playAll(), ADVANCE_FINISHED);
            const std::vector<Competition>& comps = g_career.season.competitions;
            // Covers the competitions created during play as well as those present at the start.
            for (const Competition& c : comps) EXPECT_TRUE(c.finished) << c.name;

            // The nations league: a final four won, and every European nation
            // placed in one of three leagues of 18 for the next edition.
            const Competition* finalFour = ofKind(31);
            if (route.nlYear < 0) {
                EXPECT_EQ(finalFour, nullptr);
                EXPECT_TRUE(g_career.nlLevels.empty());
            } else {
                ASSERT_NE(finalFour, nullptr);
                EXPECT_GE(finalFour->winner, 0);
                EXPECT_EQ(finalFour->name, nlText(g_career) + " - Final Four");
                // The list is indexed by nation over the whole table, not by place among the
                // European nations. The checks below look up the European entries alone.
                ASSERT_EQ(g_career.nlLevels.size(), (size_t)NUM_NATIONS);
                int perLeague[4] = {};
                for (int32_t n : nationsOfConf(CONF_UEFA)) {
                    ASSERT_GE(g_career.nlLevels[n], 0) << NATIONS[n].code;
                    ++perLeague[g_career.nlLevels[n]];
                }
                // 3 * 18 = 54, the number of European nations, so nobody is left out. The fourth
                // counter must stay 0.
                EXPECT_EQ(std::vector<int>(perLeague, perLeague + 4), (std::vector<int>{18, 18, 18, 0}));
            }

            // The play-offs' winners qualify; the Asian one's goes on to the
            // intercontinental play-offs against South America's fifth.
            for (int kind : route.playoffKinds) {
                const Competition* playoff = ofKind(kind);
                ASSERT_NE(playoff, nullptr) << kind;
                ASSERT_FALSE(playoff->finalOrder.empty()) << kind;
                // The winner of kind 110 has not qualified yet. It must be teamA of the
                // intercontinental tie of kind 113, so the pass ends with continue before the
                // check for qualified teams. Kind 113 gets that check in its own pass.
                if (kind == 110) {
                    EXPECT_EQ(g_intl.asiaPlayoff, playoff->finalOrder);
                    const Competition* intercontinental = ofKind(113);
                    ASSERT_NE(intercontinental, nullptr);
                    EXPECT_EQ(intercontinental->stages[0].ties[0].teamA, playoff->finalOrder[0]);
                    EXPECT_EQ(intercontinental->stages[0].ties[0].teamB, g_intl.southAmericaPlayoff.at(0));
                    continue;
                }
                for (int32_t team : playoff->finalOrder) EXPECT_TRUE(listed(g_intl.qualified, team)) << kind;
            }

            // The final tournament: once, after every qualifier, its exact field.
            const int finalCount = intlFinalCount(route.type, route.option);
            EXPECT_EQ(std::count_if(comps.begin(), comps.end(), [](const Competition& c) { return c.kind == 100; }),
                      1);
            ASSERT_GE(g_career.intlFinalComp, 0);
            for (int i = 0; i < (int)comps.size(); ++i) {
                // Kinds above 100 are the qualifying competitions and 100 is the tournament
                // itself. Competitions are appended, so a smaller index means created earlier. The
                // nations league kinds 30 and 31 lie below 100 and are free to stand on either
                // side.
                if (comps[i].kind > 100) {
                    EXPECT_LT(i, g_career.intlFinalComp) << comps[i].name;
                }
            }
            std::vector<int32_t> teams = teamsOf(finals());
            EXPECT_EQ((int)teams.size(), finalCount);
            // A set drops repeats, so equal sizes show that no nation was entered twice.
            EXPECT_EQ(std::set<int32_t>(teams.begin(), teams.end()).size(), teams.size());
            // True for the Euro with four hosts alone. Its hosts play the qualifiers, so one of
            // them may miss the finals, and the loop below asks for it only if it qualified.
            const bool coHosted = route.hosts.size() >= 2 && route.type == 1;
            // The hosts are read from g_intl and not from the route, whose list is empty where the
            // defaults apply.
            for (int32_t host : g_intl.hosts) {
                if (!coHosted || listed(g_intl.qualified, host)) {
                    EXPECT_TRUE(listed(teams, host)) << host;
                }
            }
            // The qualifiers fill the field; the strongest fill in only what they leave.
            if (route.type >= 2) {
                // The World Cup and the Euro are left out because the strongest nations may fill
                // places there. For the Oceania Cup the sum is seven qualified and one host, eight
                // in all.
                EXPECT_EQ(g_intl.qualified.size() + g_intl.hosts.size(), (size_t)finalCount);
            }
            ASSERT_GE(finals().winner, 0);
            EXPECT_EQ(g_career.seasonSummaries,
                      std::vector<std::string>{fmt("%d %s : %s", g_career.year, finals().name.c_str(),
                                                   g_world.teams[finals().winner].name.c_str())});
        }
    }
}

// A career saved during the qualifiers loads and plays on to its final.
TEST_F(IntlWorld, ATournamentSavedDuringItsQualifiersPlaysOn) {
    g_rng = Rng(77);
    // FRA is controlled, so advance(false) in the loop below hands its matches back to the caller.
    g_career.newInternational(0, true, {nation("FRA")}, 0, {}, 0);
    // France's matches are simulated as the hub's quick simulation does, up
    // to the spring of the qualifiers.
    Season& season = g_career.season;
    // Week 45 lies between the European matchdays of weeks 41 and 57, so the career is saved with
    // part of the group results in place and part still to come.
    while (season.date < 45) {
        const FixtureRef r = season.advance(false);
        // A fixture is a non-negative number. Any other value of advance names no match, and the
        // test must stop before one is taken apart into indices.
        ASSERT_GE(r, 0);
        const int c = fixtureCompetition(r), m = fixtureMatch(r);
        // The order matters: the result must exist before recordResult enters it, the round's
        // other matches are then played, and checkRound comes last, when the round is complete.
        simulateMatch(season.competitions[c].matches[m], &season.competitions[c]);
        season.recordResult(c, m, false);
        season.finishRoundOthers(c, m);
        season.checkRound(c);
    }
    ASSERT_NE(ofKind(101), nullptr);
    // Shows that the save really falls within the European qualifiers. Otherwise the rest of the
    // test would prove nothing about resuming them.
    ASSERT_FALSE(ofKind(101)->finished);
    ScratchDir dir;
    const std::string path = dir.file("tournoi.sav");
    ASSERT_TRUE(g_career.save(path));
    // A copy, since g_intl is cleared before the load and the restored lists need something to be
    // compared with.
    const IntlState before = g_intl;
    const size_t comps = g_career.season.competitions.size();
    // Both globals are emptied so that whatever is found after the load must have come from the
    // file and not from memory.
    g_career = Career();
    g_intl = IntlState();
    ASSERT_TRUE(g_career.load(path));
    EXPECT_EQ(g_career.nlYear, 2028);
    EXPECT_EQ(g_career.season.competitions.size(), comps);
    EXPECT_EQ(g_intl.qualified, before.qualified);
    EXPECT_EQ(g_intl.hosts, before.hosts);
    // The loaded career plays to its end here, FRA's matches included, as advance(true) does not
    // hand them back.
    EXPECT_EQ(playAll(), ADVANCE_FINISHED);
    ASSERT_GE(g_career.intlFinalComp, 0);
    // The full field shows that the qualifying results from before and after the save were joined
    // into one tournament.
    EXPECT_EQ(teamsOf(finals()).size(), 32u);
    EXPECT_GE(finals().winner, 0);
    // The nations league has gone on as well: its final four is created during play, so it depends
    // on the saved league state.
    EXPECT_NE(ofKind(31), nullptr);
}
