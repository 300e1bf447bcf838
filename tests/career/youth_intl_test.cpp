// Youth, Olympic and women's internationals on the real world: the generated
// national teams, the group and tournament builders, and the start of a
// tournament career of types 7 to 13 with its qualifiers or its direct
// finalists.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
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

// Checks the youth, Olympic and women's internationals through three entry points:
// youthNationTeam, the builders groupComp and tourComp, and Career::newInternational. The results
// are read back from g_world.teams, g_intl and g_career.season, with the helpers here turning team
// lists into nations and stages into dates. A senior national team sits at its nation's own index
// in g_world.teams, while a youth side is appended when first asked for; the tests that count
// teams or compare indices therefore rely on the order of their calls. A further newInternational
// call replaces the season of the one before.
bool sameKit(const Kit& a, const Kit& b) {
    return a.shirt == b.shirt && a.second == b.second && a.shorts == b.shorts && a.socks == b.socks &&
           a.pattern == b.pattern;
}

std::vector<int32_t> nationsOf(const std::vector<int32_t>& teams) {
    std::vector<int32_t> nations;
    for (int32_t t : teams) nations.push_back(nationOfTeam(t));
    return nations;
}

// Reads the first stage alone, which holds the group rounds; knockout dates are in stageDates.
std::vector<double> roundDates(const Competition& c) {
    std::vector<double> dates;
    for (const Round& r : c.stages.at(0).rounds) dates.push_back(r.date);
    return dates;
}

// The tolerance is there because a date such as 8.2 = 5 + 8 x 0.4 may carry a rounding error. A
// size mismatch ends this helper alone, before got is read past its end; the calling test goes on.
void expectDates(const std::vector<double>& got, const std::vector<double>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-9) << i;
}

float seniorStrength(int nation) { return g_world.teams[nation].strength; }

// The nations of a confederation that are not among the `count` strongest
// non-host nations by senior strength, weakest last.
std::vector<int32_t> outsiders(int conf, size_t count, const std::vector<int32_t>& hosts) {
    std::vector<int32_t> nations = nationsOfConf(conf);
    // Hosts go out before the ranking, so they use up none of the `count` places.
    std::erase_if(nations, [&](int32_t n) { return listed(hosts, n); });
    sortByRating(nations);
    // Needs at least `count` nations left after the hosts are removed, otherwise the start lies
    // past the end.
    return std::vector<int32_t>(nations.begin() + (std::ptrdiff_t)count, nations.end());
}

}  // namespace

TEST_F(IntlWorld, YouthNationalTeamsAreMadeOnceFromTheSeniorTeam) {
    const int fra = nation("FRA");
    const size_t size = g_world.teams.size();
    struct Case {
        int nation, category, expected;
    };
    // Category 0, like one outside the table, falls back to the senior team, whose index is the
    // nation itself; a nation out of range gives -1. None of these calls may add a team.
    for (const Case& c : {Case{fra, 0, fra}, Case{fra, 6, fra}, Case{fra, -1, fra}, Case{-1, 1, -1},
                          Case{NUM_NATIONS, 1, -1}})
        EXPECT_EQ(youthNationTeam(c.nation, c.category), c.expected) << c.nation << " " << c.category;
    EXPECT_EQ(g_world.teams.size(), size);

    struct Made {
        int category;
        const char* name;
        const char* shortName;
        int code;
        float strength;
    };
    const float senior = seniorStrength(fra);
    // Four strengths are the senior one less a fixed amount; the women's 85 comes from its own
    // rating and does not follow the men's side.
    const Made made[] = {
        {YOUTH_U21, "France Espoirs", "FRA-21", CAT_U21, senior - 7},
        {YOUTH_U19, "France U19", "FRA-19", CAT_U19, senior - 12},
        {YOUTH_U17, "France U17", "FRA-17", CAT_U17, senior - 16},
        {YOUTH_OLYMPIC, "France olympique", "FRA-23", CAT_OLYMPIC, senior - 5},
        {YOUTH_WOMEN, "France (F)", "FRA-F", CAT_WOMEN, 85},
    };
    for (const Made& m : made) {
        SCOPED_TRACE(m.name);
        const int team = youthNationTeam(fra, m.category);
        // The first call appends the team and the second has to return the same index instead of
        // adding another.
        EXPECT_EQ(team, (int)g_world.teams.size() - 1);
        EXPECT_EQ(youthNationTeam(fra, m.category), team);
        // References are taken after the calls above, since appending a team may move the whole
        // list.
        const Team& t = g_world.teams[team];
        const Team& s = g_world.teams[fra];
        EXPECT_EQ(t.name, m.name);
        EXPECT_EQ(t.shortName, m.shortName);
        EXPECT_EQ(t.kind, 0);
        EXPECT_EQ(t.nation, fra);
        EXPECT_EQ(t.category, m.code);
        EXPECT_FLOAT_EQ(t.strength, m.strength);
        // The id is built from nation and category alone, in wrapping 32-bit arithmetic, so it
        // stays the same wherever the team lands in the list. Here category is the YOUTH_ number,
        // not the CAT_ code.
        EXPECT_EQ(t.id, ((uint32_t)fra * 131u + (uint32_t)m.category * 7919u) ^ 0x9E3779B9u);
        EXPECT_TRUE(sameKit(t.kits[0], s.kits[0]));
        EXPECT_TRUE(sameKit(t.kits[1], s.kits[1]));
        EXPECT_FALSE(t.hasThirdKit);
        EXPECT_EQ(t.stadium, s.stadium);
        EXPECT_EQ(t.town, s.town);
        EXPECT_EQ(t.culture, s.culture);
        EXPECT_EQ(t.formation, s.formation);
        EXPECT_TRUE(t.squad.empty());
        EXPECT_FALSE(t.squadReady);
    }
    EXPECT_EQ(g_world.teams.size(), size + 5);

    // A weak senior team: every youth team keeps a strength of 15 at least.
    const int andorra = nation("AND");
    // From 25, the U17 side would get 25 - 16 = 9 and the U19 side 25 - 12 = 13, both raised to
    // 15, while the U21 side keeps 25 - 7 = 18 and the Olympic one 25 - 5 = 20.
    g_world.teams[andorra].strength = 25;
    EXPECT_FLOAT_EQ(g_world.teams[youthNationTeam(andorra, YOUTH_U17)].strength, 15);
    EXPECT_FLOAT_EQ(g_world.teams[youthNationTeam(andorra, YOUTH_U19)].strength, 15);
    EXPECT_FLOAT_EQ(g_world.teams[youthNationTeam(andorra, YOUTH_U21)].strength, 18);
    EXPECT_FLOAT_EQ(g_world.teams[youthNationTeam(andorra, YOUTH_OLYMPIC)].strength, 20);
}

TEST_F(IntlWorld, WomensRatingsFromTheTableOrTheNationsRating) {
    struct Case {
        const char* code;
        int rating;
        float expected;
    };
    // A code outside the table gets 0.8 times the rating, held between 25 and 66: 20 gives 16 and
    // so 25, 90 gives 72 and so 66, 60 gives 48. A code in the table ignores the rating passed
    // with it.
    const Case cases[] = {
        {"XXX", 20, 25}, {"XXX", 90, 66}, {"XXX", 60, 48}, {"ESP", 10, 88}, {"NGA", 99, 72}, {"VIE", 0, 64},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(womenRatingOf(c.code, c.rating), c.expected) << c.code << c.rating;
    for (const WomenRating& row : WOMEN_RATINGS) {
        // Fails for a table row whose code is no nation of the world, before n is used as an
        // index.
        const int n = nation(row.code);
        ASSERT_GE(n, 0) << row.code;
        EXPECT_FLOAT_EQ(womenRating(n), row.rating) << row.code;
    }
    const int malta = nation("MLT");
    EXPECT_FLOAT_EQ(womenRating(malta), std::clamp(NATIONS[malta].rating * 0.8f, 25.0f, 66.0f));
    EXPECT_FLOAT_EQ(g_world.teams[youthNationTeam(malta, YOUTH_WOMEN)].strength, womenRating(malta));
}

TEST_F(IntlWorld, AReplacedTeamListIsScannedForItsOwnYouthTeams) {
    const int fra = nation("FRA");
    // This call makes the team and leaves its index remembered; the lists put in place below make
    // that index wrong.
    const int first = youthNationTeam(fra, YOUTH_U21);

    // Another list: the remembered index now holds a club, and France's U21
    // team sits further on.
    g_world = *built;
    const int club = fixture.addTeam("FRA");
    // The case depends on the club taking the very index remembered for the U21 side.
    ASSERT_EQ(club, first);
    Team saved;
    saved.name = "France Espoirs";
    saved.kind = 0;
    saved.nation = fra;
    saved.category = CAT_U21;
    g_world.teams.push_back(saved);
    const int savedIndex = (int)g_world.teams.size() - 1;
    // The stale index must be noticed and the list searched; the size check shows that nothing was
    // appended.
    EXPECT_EQ(youthNationTeam(fra, YOUTH_U21), savedIndex);
    EXPECT_EQ(g_world.teams.size(), (size_t)savedIndex + 1);

    // A team changed where it stands no longer counts.
    g_world.teams[savedIndex].category = CAT_SENIOR;
    const int remade = youthNationTeam(fra, YOUTH_U21);
    EXPECT_EQ(remade, savedIndex + 1);
    EXPECT_EQ(g_world.teams[remade].category, CAT_U21);

    // The first of two matching teams is the one found.
    g_world = *built;
    g_world.teams.push_back(saved);
    g_world.teams.push_back(saved);
    EXPECT_EQ(youthNationTeam(fra, YOUTH_U21), (int)built->teams.size());

    // A list read once (no U19 side of France in it), then grown by one: the
    // team it gained is found, not made again.
    g_world = *built;
    // Makes the U21 side, so with the U19 team pushed below the list ends two longer than the
    // original.
    youthNationTeam(fra, YOUTH_U21);
    Team u19 = saved;
    u19.category = CAT_U19;
    g_world.teams.push_back(u19);
    EXPECT_EQ(youthNationTeam(fra, YOUTH_U19), (int)g_world.teams.size() - 1);
    EXPECT_EQ(g_world.teams.size(), built->teams.size() + 2);
}

TEST_F(IntlWorld, TournamentTypesCategoriesAndNations) {
    // Types 0 to 6 are senior, 7 is the Olympic side, 8, 9 and 10 are U21, U19 and U17, and 11 to
    // 13 are women's. A type out of range counts as senior.
    const int expected[] = {0, 0, 0, 0, 0, 0, 0, 4, 1, 2, 3, 5, 5, 5};
    for (int type = 0; type < NUM_INTL_TYPES; ++type) EXPECT_EQ(youthCatOfType(type), expected[type]) << type;
    EXPECT_EQ(youthCatOfType(-1), 0);
    EXPECT_EQ(youthCatOfType(NUM_INTL_TYPES), 0);
    const int codes[] = {CAT_SENIOR, CAT_U21, CAT_U19, CAT_U17, CAT_OLYMPIC, CAT_WOMEN};
    for (int category = 0; category < NUM_YOUTH_CATS; ++category) EXPECT_EQ(YCODE[category], codes[category]);

    const int club = fixture.addTeam("BRA");
    EXPECT_EQ(nationOfTeam(club), nation("BRA"));
    EXPECT_EQ(nationOfTeam(nation("JPN")), nation("JPN"));
    EXPECT_EQ(nationOfTeam(youthNationTeam(nation("JPN"), YOUTH_OLYMPIC)), nation("JPN"));
    EXPECT_EQ(nationOfTeam(-1), -1);
    EXPECT_EQ(nationOfTeam((int)g_world.teams.size()), -1);
}

TEST_F(IntlWorld, GroupAndTournamentBuilders) {
    Season season;
    season.year = 2031;
    // Numbers teams consecutively across the groups: sizes {6, 5} give 0 to 5 and 6 to 10.
    auto groupsOf = [](std::vector<int> sizes) {
        std::vector<std::vector<int32_t>> groups;
        int32_t next = 0;
        for (int size : sizes) {
            groups.emplace_back();
            for (int i = 0; i < size; ++i) groups.back().push_back(next++);
        }
        return groups;
    };
    const std::vector<double> fourteen = {5, 6, 9, 10, 14, 15, 33, 34, 40, 41, 57, 58, 61, 62};
    struct Case {
        std::vector<int> sizes;
        int legs;
        std::vector<double> dates, expected;
    };
    // The largest group sets the number of rounds: six teams over two legs need 2 x 5 = 10, so
    // four of the fourteen dates stay unused. When dates run short they go on in steps of 0.4: ten
    // teams need 9 rounds, the last at 5 + 8 x 0.4 = 8.2.
    const Case cases[] = {
        {{6, 5}, 2, fourteen, {5, 6, 9, 10, 14, 15, 33, 34, 40, 41}},
        {{4, 4, 4}, 1, {10.0, 10.4, 10.8}, {10.0, 10.4, 10.8}},
        {{10}, 1, {5}, {5, 5.4, 5.8, 6.2, 6.6, 7.0, 7.4, 7.8, 8.2}},
        {{2}, 1, {3, 4}, {3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sizes.size());
        const int index = groupComp(season, "Groupes test", groupsOf(c.sizes), c.legs, c.dates, 122);
        ASSERT_EQ(index, (int)season.competitions.size() - 1);
        const Competition& comp = season.competitions[index];
        EXPECT_EQ(comp.name, "Groupes test");
        EXPECT_EQ(comp.shortName, "Groupes test");
        EXPECT_EQ(comp.format, FMT_GROUPS_ONLY);
        EXPECT_EQ(comp.meetings, c.legs);
        EXPECT_EQ(comp.tieBreak, 3);
        EXPECT_EQ(comp.pointsWin, 3);
        EXPECT_EQ(comp.pointsDraw, 1);
        EXPECT_EQ(comp.kind, 122);
        EXPECT_EQ(comp.startYear, 2031);
        expectDates(roundDates(comp), c.expected);
    }

    const std::vector<int32_t> eight = {1, 2, 3, 4, 5, 6, 7, 8};
    tourComp(season, "Tournoi test", eight, 2, true, 66.0, 125);
    const Competition& t = season.competitions.back();
    EXPECT_EQ(t.format, FMT_TOURNAMENT);
    EXPECT_EQ(t.meetings, 1);
    EXPECT_EQ(t.tieBreak, 3);
    EXPECT_EQ(t.groupQualifiers, 2);
    EXPECT_EQ(t.bestThirds, 0);
    EXPECT_TRUE(t.thirdPlaceMatch);
    EXPECT_EQ(t.hostTeam, -1);
    EXPECT_EQ(t.kind, 125);
    EXPECT_EQ(t.stages.at(0).name, "Phase de groupes");
    EXPECT_EQ(groupSizes(t), (std::vector<size_t>{4, 4}));
    // Sorted before comparing, as the draw may place the teams in another order; each of the eight
    // must be there exactly once.
    std::vector<int32_t> drawn = teamsOf(t);
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, eight);
    expectDates(roundDates(t), {66.0, 66.5, 67.0});
    // The knockout starts 0.8 after the last group round, 67.0 + 0.8 = 67.8, and goes on in steps
    // of 0.6.
    expectDates(t.stageDates, {67.8, 68.4, 69.0, 69.6, 70.2});
    tourComp(season, "Tournoi test", eight, 0, false, 70.0, 128);
    EXPECT_FALSE(season.competitions.back().thirdPlaceMatch);
    EXPECT_EQ(groupSizes(season.competitions.back()), std::vector<size_t>{8});
}

// The U21, U19 and U17 Euros with qualifiers: who enters the first round,
// who is exempt, and when they play.
TEST_F(IntlWorld, EuropeanYouthQualifiersAndTheirExemptTeams) {
    // The final tournament is in 2027 but the season starts in 2025, as the home-and-away
    // qualifiers come first. With no hosts given, Albania and Serbia are filled in.
    g_career.newInternational(8, true, {nation("FRA")}, 0, {}, 0);
    EXPECT_EQ(g_career.mode, MODE_NATIONAL);
    EXPECT_EQ(g_career.intlType, 8);
    EXPECT_TRUE(g_career.intlQualifiers);
    EXPECT_EQ(g_career.year, 2027);
    EXPECT_EQ(g_career.season.year, 2025);
    EXPECT_EQ(g_career.season.spare, MODE_NATIONAL);
    EXPECT_EQ(g_career.intlFinalComp, -1);
    EXPECT_EQ(g_intl.finalTeams, 16);
    const std::vector<int32_t> hosts = {nation("ALB"), nation("SRB")};
    EXPECT_EQ(g_intl.hosts, hosts);
    EXPECT_EQ(g_career.intlHosts, hosts);
    EXPECT_EQ(g_career.season.controlledTeams, std::vector<int32_t>{youthNationTeam(nation("FRA"), YOUTH_U21)});
    ASSERT_EQ(g_career.season.competitions.size(), 1u);
    const Competition& u21 = g_career.season.competitions[0];
    EXPECT_EQ(u21.kind, 120);
    EXPECT_EQ(u21.name, "Qualifications de l'Euro Espoirs");
    EXPECT_EQ(u21.meetings, 2);
    // Which groups are short of a team is not fixed here, so the sizes are sorted. 7 x 6 + 2 x 5 =
    // 52 entrants, which with the two exempt hosts makes 54 nations.
    std::vector<size_t> sizes = groupSizes(u21);
    std::sort(sizes.begin(), sizes.end());
    EXPECT_EQ(sizes, (std::vector<size_t>{5, 5, 6, 6, 6, 6, 6, 6, 6}));
    const std::vector<int32_t> entrants = teamsOf(u21);
    EXPECT_EQ(entrants.size(), 52u);
    for (int32_t team : entrants) EXPECT_EQ(g_world.teams[team].category, CAT_U21);
    for (int32_t host : hosts) EXPECT_FALSE(listed(nationsOf(entrants), host));
    expectDates(roundDates(u21), {5, 6, 9, 10, 14, 15, 33, 34, 40, 41});

    struct Case {
        int type;
        std::vector<int> hosts;
        size_t exempt;
        const char* name;
        int code;
    };
    // The 54 European nations have to be cut to 13 groups of four, 52 teams. Without a host list
    // the U19 Euro has one host, leaving 53 and one exempt; with -1 the U17 Euro removes no host,
    // leaving 54 and two exempt.
    const Case cases[] = {
        {9, {}, 1, "Euro U19 - tour de qualification", CAT_U19},
        {10, {-1}, 2, "Euro U17 - tour de qualification", CAT_U17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_career.newInternational(c.type, true, {}, 0, c.hosts, 0);
        EXPECT_EQ(g_career.season.year, 2026);
        EXPECT_EQ(g_intl.finalTeams, 8);
        ASSERT_EQ(g_career.season.competitions.size(), 1u);
        const Competition& round = g_career.season.competitions[0];
        EXPECT_EQ(round.name, c.name);
        EXPECT_EQ(round.kind, 122);
        EXPECT_EQ(round.meetings, 1);
        EXPECT_EQ(groupSizes(round), std::vector<size_t>(13, 4));
        expectDates(roundDates(round), {10.0, 10.4, 10.8});
        // The strongest skip the round.
        std::vector<int32_t> all = nationsOfConf(CONF_UEFA);
        std::erase_if(all, [](int32_t n) { return listed(g_intl.hosts, n); });
        EXPECT_EQ(all.size(), 52 + c.exempt);
        sortByRating(all);
        // The exempt teams are kept in championsPath, strongest first, and take no place in the
        // groups.
        EXPECT_EQ(nationsOf(round.championsPath), std::vector<int32_t>(all.begin(), all.begin() + (long)c.exempt));
        for (int32_t team : round.championsPath) EXPECT_EQ(g_world.teams[team].category, c.code);
        for (int32_t team : teamsOf(round)) EXPECT_FALSE(listed(round.championsPath, team));
    }
}

TEST_F(IntlWorld, OlympicQualifiersOfTheSixConfederations) {
    const int usa = nation("USA");
    // These fall outside Africa's eight places on strength, so they can only get in as controlled
    // nations.
    const std::vector<int32_t> africans = outsiders(CONF_CAF, 8, {usa});
    ASSERT_GE(africans.size(), 2u);
    g_career.newInternational(7, true, {africans[0], africans[1]}, 0, {}, 0);
    EXPECT_EQ(g_career.year, 2028);
    EXPECT_EQ(g_career.season.year, 2026);
    std::vector<int> kinds;
    for (const Competition& c : g_career.season.competitions) kinds.push_back(c.kind);
    EXPECT_EQ(kinds, (std::vector<int>{124, 125, 126, 127, 128, 129}));
    EXPECT_TRUE(g_intl.qualified.empty());

    struct Expected {
        int kind;
        const char* name;
        size_t teams, groups;
        int code;
        bool thirdPlace;
        std::vector<double> dates;
    };
    std::vector<int32_t> southAmerica = nationsOfConf(CONF_CONMEBOL);
    const Expected expected[] = {
        {124, "Euro Espoirs 2027 (qualificatif olympique)", 16, 4, CAT_U21, true, {45.0, 45.5, 46.0}},
        {125, "Coupe d'Afrique U23 (qualificatif olympique)", 8, 2, CAT_OLYMPIC, true, {66.0, 66.5, 67.0}},
        {126, "Coupe d'Asie U23 (qualificatif olympique)", 16, 4, CAT_OLYMPIC, true, {75.0, 75.5, 76.0}},
        {127, "Tournoi préolympique sud-américain", southAmerica.size(), 1, CAT_OLYMPIC, false,
         {78.0, 78.3, 78.6, 78.9, 79.2, 79.5, 79.8, 80.1, 80.4}},
        {128, "Championnat CONCACAF U23 (qualificatif olympique)", 8, 2, CAT_OLYMPIC, false, {70.0, 70.5, 71.0}},
        {129, "Qualifications olympiques d'Océanie", 4, 1, CAT_OLYMPIC, false, {72.0, 72.4, 72.8}},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.name);
        const Competition& c = compOfKind(e.kind);
        EXPECT_EQ(c.name, e.name);
        // South America and Oceania settle it in a single group, so they have no knockout stage.
        EXPECT_EQ(c.format, e.kind == 127 || e.kind == 129 ? FMT_GROUPS_ONLY : FMT_TOURNAMENT);
        EXPECT_EQ(teamsOf(c).size(), e.teams);
        EXPECT_EQ(c.stages[0].groups.size(), e.groups);
        EXPECT_EQ(c.thirdPlaceMatch, e.thirdPlace);
        expectDates(roundDates(c), e.dates);
        for (int32_t team : teamsOf(c)) EXPECT_EQ(g_world.teams[team].category, e.code);
        if (e.kind > 124) {
            EXPECT_FALSE(listed(nationsOf(teamsOf(c)), usa));
        }
    }
    // Europe: Albania and Serbia, then the strongest.
    const std::vector<int32_t> europe = nationsOf(teamsOf(compOfKind(124)));
    EXPECT_TRUE(listed(europe, nation("ALB")));
    EXPECT_TRUE(listed(europe, nation("SRB")));
    EXPECT_TRUE(listed(europe, nation("FRA")));
    // South America in nation order.
    EXPECT_EQ(nationsOf(compOfKind(127).stages[0].groups[0]), southAmerica);
    // Of two African outsiders the second replaced the first on the last place.
    const std::vector<int32_t> africa = nationsOf(teamsOf(compOfKind(125)));
    EXPECT_FALSE(listed(africa, africans[0]));
    EXPECT_TRUE(listed(africa, africans[1]));
    // Both remain controlled, though only the second plays the African tournament.
    EXPECT_EQ(g_career.season.controlledTeams,
              (std::vector<int32_t>{youthNationTeam(africans[0], YOUTH_OLYMPIC),
                                    youthNationTeam(africans[1], YOUTH_OLYMPIC)}));

    // The user's own host nation plays no qualifier.
    g_career.newInternational(7, true, {usa}, 0, {}, 0);
    EXPECT_FALSE(listed(nationsOf(teamsOf(compOfKind(128))), usa));

    // A coach with three Olympic places needs no European qualifier.
    g_career.coachMode = true;
    // Four nations for three places: the first three of the list qualify and Germany is left out.
    // The coach's fields are set before the call, which relies on them.
    g_career.youthNations = {nation("ESP"), nation("FRA"), nation("ITA"), nation("GER")};
    g_career.newInternational(7, true, {nation("ESP")}, 0, {}, 0);
    EXPECT_TRUE(g_career.coachMode);
    EXPECT_EQ(ofKind(124), nullptr);
    EXPECT_EQ(g_career.season.competitions.size(), 5u);
    // The places are held by the Olympic sides, not the U21 ones, though the news credits the Euro
    // Espoirs.
    EXPECT_EQ(g_intl.qualified, (std::vector<int32_t>{youthNationTeam(nation("ESP"), YOUTH_OLYMPIC),
                                                      youthNationTeam(nation("FRA"), YOUTH_OLYMPIC),
                                                      youthNationTeam(nation("ITA"), YOUTH_OLYMPIC)}));
    EXPECT_EQ(g_career.season.news,
              std::vector<std::string>{"Europe : qualifiés pour le tournoi olympique grâce à l'Euro Espoirs 2027 : "
                                       "Espagne, France, Italie."});
}

// Without qualifiers the finalists come from the confederations' quotas by
// noisy strength, the controlled teams sure to play, and the final
// tournament is made at once.
TEST_F(IntlWorld, DirectFinalistsAndTheControlledTeams) {
    // The women's World Cup never has qualifiers.
    g_career.newInternational(13, true, {}, 0, {}, 0);
    // True was passed for qualifiers, and type 13 overrides it.
    EXPECT_FALSE(g_career.intlQualifiers);
    EXPECT_EQ(g_career.season.year, 2026);
    ASSERT_EQ(g_career.season.competitions.size(), 1u);
    EXPECT_EQ(g_career.intlFinalComp, 0);
    // The quotas below add up to 11 + 3 + 4 + 4 + 6 + 1 = 29; the final tournament then holds 32.
    EXPECT_EQ(g_intl.qualified.size(), 29u);
    const int perConf[] = {11, 3, 4, 4, 6, 1};
    for (int conf = 0; conf < 6; ++conf) EXPECT_EQ(countConf(nationsOf(g_intl.qualified), conf), perConf[conf]);
    for (int32_t team : g_intl.qualified) EXPECT_EQ(g_world.teams[team].category, CAT_WOMEN);
    EXPECT_EQ(teamsOf(finals()).size(), 32u);

    // The U19 Euro: seven by noisy strength, a weak controlled nation taking
    // the weakest one's place.
    const int sanMarino = nation("SMR");
    g_career.newInternational(9, false, {sanMarino}, 0, {}, 0);
    const int32_t user = youthNationTeam(sanMarino, YOUTH_U19);
    ASSERT_EQ(g_intl.qualified.size(), 7u);
    EXPECT_TRUE(listed(g_intl.qualified, user));
    EXPECT_TRUE(listed(teamsOf(finals()), user));

    // The weakest of the seven is the one replaced: same draw, no user.
    for (uint64_t seed : {3u, 9u}) {
        // Seeding alike before both runs gives the same noisy draw, so the controlled nation is
        // the only difference.
        g_rng = Rng(seed);
        g_career.newInternational(9, false, {}, 0, {}, 0);
        std::vector<int32_t> without = g_intl.qualified;
        g_rng = Rng(seed);
        g_career.newInternational(9, false, {sanMarino}, 0, {}, 0);
        // The team to drop is picked by the plain strength of the seven, not the noisy one used in
        // the draw. The user takes its exact slot, so the other six keep their places and the two
        // lists can be compared whole.
        auto weakest = std::min_element(without.begin(), without.end(), [](int32_t a, int32_t b) {
            return g_world.teams[a].strength < g_world.teams[b].strength;
        });
        *weakest = user;
        EXPECT_EQ(g_intl.qualified, without) << seed;
    }

    // A controlled host is not placed: the final tournament adds it as host.
    g_career.newInternational(9, false, {nation("SVK")}, 0, {}, 0);
    const int32_t slovakia = youthNationTeam(nation("SVK"), YOUTH_U19);
    // Being host is its way in, so a place among the seven would count it twice. It takes the
    // first slot of the first group.
    EXPECT_FALSE(listed(g_intl.qualified, slovakia));
    EXPECT_EQ(finals().hostTeam, slovakia);
    EXPECT_EQ(finals().stages[0].groups[0][0], slovakia);

    // A nation outside Europe in a European tournament already full with its
    // host still plays it: it goes first and the last qualified team drops.
    for (int type : {8, 12}) {
        SCOPED_TRACE(type);
        const int category = youthCatOfType(type);
        g_career.newInternational(type, false, {nation("USA")}, 0, {}, 0);
        const int32_t usa = youthNationTeam(nation("USA"), category);
        ASSERT_FALSE(g_intl.qualified.empty());
        EXPECT_EQ(g_intl.qualified[0], usa);
        // Hosts and qualified teams fill the 16 places; in type 8 that is 2 + 14. The newcomer has
        // to replace a team, not make a seventeenth.
        EXPECT_EQ(g_intl.qualified.size() + g_intl.hosts.size(), 16u);
        EXPECT_TRUE(listed(teamsOf(finals()), usa));
        EXPECT_EQ(teamsOf(finals()).size(), 16u);
    }
}
