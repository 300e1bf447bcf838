// The U19 continental cup on a coefficient table the tests make (entrants,
// preliminary round and group draw), and the founding of youth sides.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "career/career.h"
#include "tests/career/pyramid_fixture.h"
#include "world/rng.h"

namespace {

// Builds countries whose ranking is known in advance, so a test can name the expected side by its
// position in `champions`. The cup itself is made by calls on g_career.
struct YouthUcl : ::testing::Test {
    WorldFixture world;
    Rng savedRng = g_rng;
    // Some tests reseed the global generator. The copy taken at construction is put back here, so
    // later tests draw the same numbers whether or not this one ran.
    ~YouthUcl() override { g_rng = savedRng; }

    // Country codes in coefficient order: the k-th ranks k + 1.
    std::vector<std::string> codes;
    // Per country its champion club.
    std::vector<int32_t> champions;

    // A career with a U19 pyramid and `count` countries of distinct
    // coefficients (neither France nor Liechtenstein), each with a champion
    // club that has no U19 side yet.
    void countries(int count) {
        g_career.pyramids = {makePyramid("U19", 2)};
        // The loop counts what `codes` already holds, so a test that calls this again must clear
        // `codes` and `champions` first; with 8 codes left over, a call for 8 would add nothing.
        for (int n = 1; n < NUM_NATIONS && (int)codes.size() < count; ++n) {
            const std::string code = NATIONS[n].code;
            if (code == "FRA" || code == "LIE") continue;
            UefaCountry row;
            row.code = code;
            // Coefficients go down by one, 500, 499, 498 and so on. There are no ties, and the
            // order of creation is the order of rank.
            row.seasons[2] = 500.0f - (float)codes.size();
            g_career.uefaCountries.push_back(row);
            const int club = world.addTeam(code.c_str());
            g_career.champions[code] = club;
            codes.push_back(code);
            champions.push_back(club);
        }
    }
    // The U19 side of a club, -1 none.
    static int u19Of(int club) {
        // Takes the first U19 team whose parent is the club. The sides may be founded by the code
        // under test, so the answer can change from -1 to an index after a call.
        for (int t = 0; t < (int)g_world.teams.size(); ++t)
            if (g_world.teams[t].parent == club && g_world.teams[t].category == CAT_U19) return t;
        return -1;
    }
    // The first `count` countries' U19 sides, made here, in rank order.
    std::vector<int32_t> youthSides(int count) {
        countries(count);
        std::vector<int32_t> sides;
        for (int32_t club : champions) {
            const int t = world.addTeam(NATIONS[g_world.teams[club].nation].code);
            g_world.teams[t].parent = club;
            g_world.teams[t].category = CAT_U19;
            // Without a nation of its own, the side can be ranked only through its parent club.
            g_world.teams[t].nation = -1;   // the country is the club's
            sides.push_back(t);
        }
        return sides;
    }
    // The bounds-checked access turns a competition index of -1 into an exception, which fails the
    // test instead of reading outside the vector.
    static const Competition& comp(int index) { return g_career.season.competitions.at(index); }
};

}  // namespace

TEST_F(YouthUcl, GroupDrawShapes) {
    // Groups need not use up the field: 30 teams give 4 groups of 7, which is 28 places, and the
    // two lowest ranked are left out.
    struct Case {
        int teams, groups, perGroup;
    };
    for (const Case& c : {Case{8, 2, 4}, Case{16, 4, 4}, Case{30, 4, 7}, Case{32, 8, 4}, Case{12, 2, 6}}) {
        SCOPED_TRACE(c.teams);
        // A fresh career drops the cup and country table of the previous case; the two lists are
        // emptied with it because countries() counts on from them.
        g_career = Career();
        codes.clear();
        champions.clear();
        const std::vector<int32_t> sides = youthSides(c.teams);
        std::vector<int32_t> shuffled(sides.rbegin(), sides.rend());   // the draw ranks them itself
        g_career.startYouthGroups(shuffled);

        ASSERT_GE(g_career.youthUclComp, 0);
        const Competition& cup = comp(g_career.youthUclComp);
        EXPECT_EQ(cup.name, "Ligue des champions U19");
        EXPECT_EQ(cup.shortName, "Ligue des champions U19");
        EXPECT_EQ(cup.format, FMT_TOURNAMENT);
        EXPECT_EQ(cup.kind, 21);
        EXPECT_EQ(cup.meetings, 1);
        EXPECT_EQ(cup.tieBreak, 3);
        EXPECT_EQ(cup.stageDates, (std::vector<double>{26.2, 29.2, 33.2, 38.5}));
        ASSERT_EQ(cup.stages.size(), 1u);
        const Stage& stage = cup.stages[0];
        EXPECT_EQ(stage.name, "Phase de groupes");
        EXPECT_DOUBLE_EQ(stage.rounds.at(0).date, 7.2);
        ASSERT_EQ((int)stage.groups.size(), c.groups);
        // Group g takes one side of each pot: pot d holds ranks d*groups .. d*groups + groups - 1.
        std::set<int32_t> drawn;
        for (const std::vector<int32_t>& group : stage.groups) {
            ASSERT_EQ((int)group.size(), c.perGroup);
            for (int d = 0; d < c.perGroup; ++d) {
                // The index in `sides` is the rank from 0, and dividing by the number of groups
                // gives the pot: with 4 groups, index 9 is in pot 2. A team that isn't in the list
                // gets index sides.size(), whose pot lies past the last one, so the check fails.
                const auto at = std::find(sides.begin(), sides.end(), group[d]) - sides.begin();
                EXPECT_EQ(at / c.groups, d) << "pot of " << group[d];
                drawn.insert(group[d]);
            }
        }
        // As many distinct sides as places proves that none was drawn into two groups.
        EXPECT_EQ((int)drawn.size(), c.groups * c.perGroup);
        ASSERT_FALSE(g_career.season.news.empty());
        // The news gives the number of entrants, 30 in the uneven case, and not the 28 that were
        // drawn.
        EXPECT_EQ(g_career.season.news.back(),
                  "Ligue des champions U19 : tirage de la phase de groupes (" + std::to_string(c.teams) + " équipes, " +
                      std::to_string(c.groups) + " groupes de " + std::to_string(c.perGroup) +
                      ", aller-retour ; phase finale en matchs secs).");
    }
}

TEST_F(YouthUcl, PreliminaryRoundBestAgainstWorst) {
    // The round brings the field down to 32: direct + ties = 32 and direct + 2 * ties = entrants.
    // For 40 entrants that is 24 + 8 places from 24 + 16 teams; 63 leaves a single direct entrant.
    struct Case {
        int entrants, direct, ties;
    };
    for (const Case& c : {Case{40, 24, 8}, Case{33, 31, 1}, Case{63, 1, 31}}) {
        SCOPED_TRACE(c.entrants);
        g_career = Career();
        codes.clear();
        champions.clear();
        countries(c.entrants);
        g_rng = Rng(77);
        // The copy starts from the same state as the generator the setup will use, so the test can
        // predict who hosts. This holds as long as the setup draws one number per tie, in tie
        // order, and none before them.
        Rng copy = g_rng;
        g_career.setupYouthUcl();

        std::vector<int32_t> ranked;   // the entrants in rank order
        // The lookup has to wait until after the setup, because the clubs had no U19 side before
        // it.
        for (int32_t club : champions) ranked.push_back(u19Of(club));
        // No group stage yet: the direct entrants are kept in youthUclEntrants until the
        // preliminary round has given the others.
        EXPECT_EQ(g_career.youthUclComp, -1);
        // An ASSERT, so that the comparison below can't run past the end of `ranked`.
        ASSERT_EQ((int)g_career.youthUclEntrants.size(), c.direct);
        EXPECT_TRUE(std::equal(g_career.youthUclEntrants.begin(), g_career.youthUclEntrants.end(), ranked.begin()));

        ASSERT_GE(g_career.youthUclPrelimComp, 0);
        const Competition& round = comp(g_career.youthUclPrelimComp);
        EXPECT_EQ(round.name, "Ligue des champions U19 - tour préliminaire");
        EXPECT_EQ(round.shortName, "UYL (tour prél.)");
        EXPECT_EQ(round.format, FMT_LADDER);
        EXPECT_EQ(round.kind, 20);
        EXPECT_EQ(round.paramC, c.ties);
        EXPECT_EQ(round.stageDates, std::vector<double>{5.2});
        EXPECT_EQ(round.stageLegs, std::vector<int32_t>{1});
        ASSERT_EQ(round.stages.size(), 1u);
        const Stage& stage = round.stages[0];
        EXPECT_EQ(stage.name, "Tour préliminaire");
        ASSERT_EQ((int)stage.ties.size(), c.ties);
        ASSERT_EQ(stage.rounds.size(), 1u);
        EXPECT_DOUBLE_EQ(stage.rounds[0].date, 5.2);
        for (int j = 0; j < c.ties; ++j) {
            // With 40 entrants, tie 0 sets ranked[24] against ranked[39] and tie 7 sets ranked[31]
            // against ranked[32], so the pairs close in on the middle.
            const int32_t better = ranked[c.direct + j], worse = ranked[c.entrants - 1 - j];
            const bool worseHosts = copy.uniform() < 0.5f;
            // Home and away are read from the match itself, through the tie's firstLeg index,
            // because that is where the draw for the host shows.
            const MatchRes& match = round.matches.at(stage.ties[j].firstLeg);
            EXPECT_EQ(match.home, worseHosts ? worse : better) << "tie " << j;
            EXPECT_EQ(match.away, worseHosts ? better : worse) << "tie " << j;
            EXPECT_EQ(match.neutral, 0);
        }
    }
}

TEST_F(YouthUcl, EntrantsCountryByCountry) {
    countries(8);
    // France: its U19 champion when it is a U19 side, else the strongest of
    // the national U19 league.
    UefaCountry france;
    france.code = "FRA";
    g_career.uefaCountries.push_back(france);
    const int french[3] = {world.addTeam("FRA"), world.addTeam("FRA"), world.addTeam("FRA")};
    for (int i = 0; i < 3; ++i) {
        g_world.teams[french[i]].category = CAT_U19;
        // The middle side is the strongest and the last one will be the champion, so the two
        // rules, and a plain choice of the first side, give different answers.
        g_world.teams[french[i]].strength = i == 1 ? 60.0f : 40.0f;
    }
    addPool(g_career.pyramids[0], 0, 0, {{french[0], french[1], french[2]}});
    // Liechtenstein never sends a side; a country without a champion record
    // sends its strongest first team's (a reserve side does not count).
    UefaCountry lie;
    lie.code = "LIE";
    g_career.uefaCountries.push_back(lie);
    // The country gets a champion on purpose: its absence from the cup then comes from the
    // exclusion and not from missing data.
    g_career.champions["LIE"] = world.addTeam("LIE");
    const std::string last = codes.back();
    g_career.champions.erase(last);
    const int weak = world.addTeam(last.c_str()), strong = world.addTeam(last.c_str()),
              reserve = world.addTeam(last.c_str());
    g_world.teams[weak].strength = 40;
    g_world.teams[strong].strength = 70;
    // The reserve side is the strongest of the three, so it would be picked if its parent were
    // ignored. The right club, at 70, is listed last, so list order can't give the answer by
    // chance.
    g_world.teams[reserve].strength = 90;
    g_world.teams[reserve].parent = weak;
    g_world.countryClubs[last] = {weak, reserve, strong};
    // The second country's champion record is a reserve side: its club's U19
    // side goes, already there.
    const int club1 = champions[1];
    const int res1 = world.addTeam(codes[1].c_str());
    g_world.teams[res1].parent = club1;
    const int u19 = world.addTeam(codes[1].c_str());
    g_world.teams[u19].parent = club1;
    g_world.teams[u19].category = CAT_U19;
    g_career.champions[codes[1]] = res1;
    // The third country's champion is the first's too: one side for both.
    g_career.champions[codes[2]] = champions[0];

    struct Case {
        const char* label;
        int u19Champion;
        int french;
    };
    // The order of the cases matters. The first run founds the missing sides, and the other two
    // check that they are reused. champions[3] is a first team, so naming it as U19 champion must
    // fall back to the strongest French side.
    const Case cases[] = {
        {"the U19 champion", french[2], french[2]},
        {"no U19 champion", -1, french[1]},
        {"a U19 champion that is no U19 side", champions[3], french[1]},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The season is emptied between runs while the world's teams are kept, as they would be
        // from one year to the next.
        g_career.season.competitions.clear();
        g_career.u19Champion = c.u19Champion;
        const size_t teamsBefore = g_world.teams.size();
        g_career.setupYouthUcl();
        ASSERT_GE(g_career.youthUclComp, 0);
        std::set<int32_t> entered;
        for (const std::vector<int32_t>& group : comp(g_career.youthUclComp).stages.at(0).groups)
            entered.insert(group.begin(), group.end());
        // Countries 0, 1, 3 to 6, the last and France.
        const std::set<int32_t> expected = {u19Of(champions[0]), u19,
                                            u19Of(champions[3]), u19Of(champions[4]),
                                            u19Of(champions[5]), u19Of(champions[6]),
                                            u19Of(strong),       c.french};
        EXPECT_EQ(entered, expected);
        // The eighth country's original champion lost its record and is not in the country's club
        // list, so no side may be founded for it.
        EXPECT_EQ(u19Of(champions[7]), -1);
        // Six sides are new: those of countries 0, 3, 4, 5 and 6 and of `strong`. Country 1 and
        // France already had theirs, and country 2 shares the side of country 0.
        if (c.u19Champion == french[2]) {
            // The first run founded the missing sides, outside every pyramid.
            EXPECT_EQ(g_world.teams.size(), teamsBefore + 6);
            const Team& made = g_world.teams[u19Of(champions[0])];
            EXPECT_EQ(made.category, CAT_U19);
            // A tier of -1 goes with being in no pool: the side exists for the cup and plays in no
            // youth league.
            EXPECT_EQ(made.baseTier, -1);
            for (const Pool& pool : g_career.pyramids[0].pools)
                EXPECT_EQ(std::count(pool.teams.begin(), pool.teams.end(), u19Of(champions[0])), 0);
        } else {
            EXPECT_EQ(g_world.teams.size(), teamsBefore) << "later seasons reuse them";
        }
    }
}

TEST_F(YouthUcl, NoCupBelowEightEntrantsOrOutsideAClubCareer) {
    struct Case {
        const char* label;
        int countries, mode;
        bool euroOnly, pyramid, played;
    };
    // The first row is the one that gets a cup; the others each change one condition of it, so a
    // failure points to that condition.
    const Case cases[] = {
        {"eight", 8, MODE_CLUB, false, true, true},
        {"seven", 7, MODE_CLUB, false, true, false},
        {"European cups only", 8, MODE_CLUB, true, true, false},
        {"national-team career", 8, MODE_NATIONAL, false, true, false},
        {"no U19 pyramid", 8, MODE_CLUB, false, false, false},
    };
    for (const Case& c : cases) {
        // A new career also resets the mode and euroOnly, and drops the countries added by the
        // previous row.
        g_career = Career();
        codes.clear();
        champions.clear();
        countries(c.countries);
        if (!c.pyramid) g_career.pyramids.clear();
        g_career.mode = c.mode;
        g_career.euroOnly = c.euroOnly;
        // Leftovers of a past season are planted before the call. They must be gone in the refused
        // cases too, so the clearing can't depend on the cup being played.
        g_career.youthUclPrelimComp = 4;   // last season's
        g_career.youthUclEntrants = {1, 2};
        g_career.setupYouthUcl();
        EXPECT_EQ(g_career.youthUclComp >= 0, c.played) << c.label;
        EXPECT_EQ(g_career.youthUclPrelimComp, -1) << c.label;
        EXPECT_TRUE(g_career.youthUclEntrants.empty()) << c.label;
    }
}

TEST(CountryRank, ByFiveSeasonTotal) {
    WorldFixture world;
    // The two values go into the first and the last of the five seasons, so a total that missed
    // either end would give wrong ranks.
    auto row = [](const char* code, float a, float b) {
        UefaCountry c;
        c.code = code;
        c.seasons[0] = a;
        c.seasons[4] = b;
        c.current = 1000;   // the season in progress does not count
        return c;
    };
    // Totals are ESP 20, ENG 30, ITA 10 and GER 20. The two equal ones still get ranks of their
    // own, 2 and 3, with ESP, which stands earlier in the table, ahead.
    g_career.uefaCountries = {row("ESP", 10, 10), row("ENG", 30, 0), row("ITA", 5, 5), row("GER", 20, 0)};
    struct Case {
        const char* code;
        int rank;
    };
    // A code without a row, or an empty one, gets 99, which places it behind the countries listed
    // here.
    for (const Case& c : {Case{"ENG", 1}, Case{"ESP", 2}, Case{"GER", 3}, Case{"ITA", 4}, Case{"FRA", 99},
                          Case{"", 99}})
        EXPECT_EQ(g_career.uefaRank(c.code), c.rank) << c.code;
    g_career.uefaCountries.clear();
    // An empty table gives the same 99 even for a code that had a rank a moment ago, so no earlier
    // result is kept.
    EXPECT_EQ(g_career.uefaRank("ENG"), 99);
}

TEST(YouthPyramids, FoundByTheirKeys) {
    WorldFixture world;
    // The U17 key appears twice, at 1 and 3, and the first one must be returned; a key that is
    // missing gives -1.
    g_career.pyramids = {makePyramid("FRA", 1), makePyramid("U17", 1), makePyramid("U15", 1), makePyramid("U17", 1)};
    EXPECT_EQ(g_career.u17Pyramid(), 1);
    EXPECT_EQ(g_career.u15Pyramid(), 2);
    EXPECT_EQ(g_career.u19Pyramid(), -1);
    // A key that merely begins with U15 must not match: the whole key is compared.
    g_career.pyramids = {makePyramid("U15X", 1)};
    EXPECT_EQ(g_career.u15Pyramid(), -1);
}
