// The super cups of the season start and the grounds of the season's finals,
// on hand-made pyramids and holder records.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "career/career.h"
#include "career/season_cups.h"
#include "career/super_cups.h"
#include "tests/career/pyramid_fixture.h"
#include "world/geography.h"
#include "world/rng.h"
#include "world/text.h"

namespace {

// Checks startSuperCups, which creates the national, regional and European super cups and draws
// the grounds of the finals. A test puts clubs, pyramids and last season's records into the global
// career, calls run(), then reads back the competitions, venue texts and news. The pyramids have
// to be in place before run(), since it rebuilds the level cache first. The draws come from the
// global generator, so tests that depend on them seed it, and the fixture puts the old generator
// back at the end.
struct SuperCups : ::testing::Test {
    WorldFixture world;
    // Copied when the fixture is built, before the test body can reseed the generator, so that the
    // destructor can restore the state other tests would have seen.
    Rng savedRng = g_rng;
    ~SuperCups() override { g_rng = savedRng; }

    // Strength matters in the regional tests, where it picks the sides that no record names.
    int club(const char* nation, const std::string& name, float strength = 50) {
        const int t = world.addTeam(nation);
        g_world.teams[t].name = name;
        g_world.teams[t].strength = strength;
        return t;
    }
    // Runs the block on the career as it stands, its levels rebuilt first.
    static void run() {
        // Tests assign g_career.pyramids directly, which leaves the cached levels of the previous
        // career in place. Without this rebuild the tier checks would read those.
        rebuildLevelCache(g_career);
        g_career.startSuperCups();
    }
    static const Competition& comp(int index) { return g_career.season.competitions.at(index); }
    static std::vector<std::string> newsWith(const std::string& part) {
        std::vector<std::string> lines;
        for (const std::string& line : g_career.season.news)
            if (line.find(part) != std::string::npos) lines.push_back(line);
        return lines;
    }
    // Takes the table by reference to keep its length for the loop. An unknown venue gives an
    // empty text, which callers must rule out before they compare countries.
    static const char* countryOf(const FinalVenue (&table)[NUM_FINAL_VENUES], const std::string& venue) {
        for (const FinalVenue& row : table)
            if (venue == row.venue) return row.country;
        return "";
    }
};

// The one match of a super cup, checked against its expected sides and flags.
void expectFinal(const Competition& c, int home, int away, double date, bool neutral, bool pensOnly) {
    // A failed ASSERT leaves this helper only, not the calling test. It has to come before the
    // checks below, which index the first stage and the first match.
    ASSERT_EQ(c.stages.size(), 1u) << c.name;
    ASSERT_EQ(c.matches.size(), 1u) << c.name;
    EXPECT_EQ(c.stages[0].name, "Finale") << c.name;
    // The three kinds of super cup are expected on rising dates: 0.05 for the regional ones, 0.15
    // for the national ones and 0.3 for the European one.
    EXPECT_DOUBLE_EQ(c.stages[0].rounds.at(0).date, date) << c.name;
    EXPECT_EQ(c.matches[0].home, home) << c.name;
    EXPECT_EQ(c.matches[0].away, away) << c.name;
    EXPECT_EQ(c.matches[0].neutral, neutral ? 1 : 0) << c.name;
    // Set for the national and regional cups, where a draw goes straight to penalties, and unset
    // for the European one, which has extra time first.
    EXPECT_EQ(c.matches[0].pensOnly, pensOnly ? 1 : 0) << c.name;
    EXPECT_EQ(c.format, FMT_SUPER_CUP) << c.name;
    EXPECT_TRUE(c.registered) << c.name;
}

}  // namespace

TEST_F(SuperCups, NationalSuperCupsFromLastSeasonsHolders) {
    // The cup winner sits in `winnerTier` of the pyramid (-1: in none).
    struct Case {
        const char* label;
        const char* key;
        bool championRecord, cupRecord, runnerUpRecord;
        bool cupIsChampion;
        int winnerTier;
        char expectAway;   // 'B' the cup winner, 'C' the runner-up, 0 no cup
        const char* news;  // end of the professional-status line, "" none
    };
    // The away side is the cup winner unless he is also champion, has no record, or is French and
    // below the third tier or in no pyramid; then the runner-up steps in. Without a runner-up, or
    // without a champion, there is no cup. Tiers count from 0, so a winnerTier of 2 still
    // qualifies in France and 3 does not, while the English winner at 6 plays.
    const Case cases[] = {
        {"champion also cup winner, no runner-up", "ESP", true, true, false, true, 0, 0, ""},
        {"champion also cup winner", "ESP", true, true, true, true, 0, 'C', ""},
        {"plain", "ESP", true, true, true, false, 1, 'B', ""},
        {"no cup record", "ITA", true, false, true, false, 0, 'C', ""},
        {"no champion record", "ITA", false, true, true, false, 0, 0, ""},
        {"foreign cup winner of the seventh tier", "ENG", true, true, true, false, 6, 'B', ""},
        {"French cup winner of the third tier", "FRA", true, true, true, false, 2, 'B', ""},
        {"French cup winner of the fourth tier", "FRA", true, true, true, false, 3,
         'C', "Bleu, vainqueur de la Coupe de France, n'a pas le statut professionnel : "
              "Vert, 2e de Ligue 1, le remplace au Trophée des Champions."},
        {"French cup winner of the fourth tier, no runner-up", "FRA", true, true, false, false, 3,
         0, "Bleu, vainqueur de la Coupe de France, n'a pas le statut professionnel : "
            "il est remplacé au Trophée des Champions."},
        {"French cup winner in no pyramid", "FRA", true, true, true, false, -1, 'C', "Vert, 2e de Ligue 1"},
        {"a nation without a super cup", "BEL", true, true, true, false, 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        g_career = Career();
        const int a = club(c.key, "Rouge", 80), b = club(c.key, "Bleu", 40), other = club(c.key, "Vert", 70);
        // Eight tiers leave room for the deepest case, a cup winner at index 6.
        Pyramid p = makePyramid(c.key, 8);
        addPool(p, 0, 0, {{a, other}});
        // When the champion also won the cup he already sits in the top pool, so Bleu is not
        // placed at all.
        if (c.winnerTier >= 0 && !c.cupIsChampion) addPool(p, c.winnerTier, 0, {{b}});
        g_career.pyramids = {makePyramid("FRA", 1, 14), p};   // an overseas pyramid never has one
        // A missing record means the nation's key is absent from the map, not that it is stored as
        // -1.
        if (c.championRecord) g_career.champions[c.key] = a;
        if (c.cupRecord) g_career.cupWinners[c.key] = c.cupIsChampion ? a : b;
        if (c.runnerUpRecord) g_career.runnersUp[c.key] = other;
        run();

        // The news also holds the line announcing the venues, so only lines about the French cup
        // winner are counted.
        const std::vector<std::string> news = newsWith("vainqueur de la Coupe de France");
        if (c.news[0]) {
            ASSERT_EQ(news.size(), 1u);
            EXPECT_NE(news[0].find(c.news), std::string::npos) << news[0];
        } else {
            EXPECT_TRUE(news.empty());
        }
        // Covers both a missing record and a nation without a super cup. The case ends here
        // because there is no competition to look at.
        if (!c.expectAway) {
            EXPECT_TRUE(g_career.nationalSuperCups.empty());
            continue;
        }
        ASSERT_EQ(g_career.nationalSuperCups.size(), 1u);
        const Competition& cup = comp(g_career.nationalSuperCups[0]);
        expectFinal(cup, a, c.expectAway == 'B' ? b : other, 0.15, true, true);
        EXPECT_EQ(cup.kind, 6);
        // This is the position of the tested pyramid in g_career.pyramids: the overseas one stands
        // at 0.
        EXPECT_EQ(cup.contextId, 1);
        EXPECT_TRUE(cup.neutralFinal);
    }
}

TEST_F(SuperCups, NationalSuperCupNames) {
    g_career = Career();
    g_career.year = 2031;
    // Every row of the name table gets a pyramid, a champion and a different cup winner, so each
    // nation listed must produce one cup in a single run.
    for (const SuperCupName& row : SUPER_CUP_NAMES) {
        const int a = club(row.key, "A"), b = club(row.key, "B");
        Pyramid p = makePyramid(row.key, 1);
        addPool(p, 0, 0, {{a, b}});
        g_career.pyramids.push_back(p);
        g_career.champions[row.key] = a;
        g_career.cupWinners[row.key] = b;
    }
    run();
    std::map<std::string, std::string> names;
    // A map sorts by short name, so the comparison does not depend on the order in which the cups
    // were created.
    for (int index : g_career.nationalSuperCups) names[comp(index).shortName] = comp(index).name;
    const std::map<std::string, std::string> expected = {
        {"Trophée des Champions", "Trophée des Champions 2031"},
        {"Community Shield", "Community Shield 2031"},
        {"Supercopa de España", "Supercopa de España 2031"},
        {"Supercoppa Italiana", "Supercoppa Italiana 2031"},
        {"DFL-Supercup", "DFL-Supercup 2031"},
        {"Supertaça", "Supertaça 2031"},
        {"Supercoupe des Pays-Bas", "Supercoupe des Pays-Bas 2031"},
        {"Supercoupe de Turquie", "Supercoupe de Turquie 2031"},
    };
    EXPECT_EQ(names, expected);
}

TEST_F(SuperCups, ChampionsLeagueFinalAvoidsRecentCitiesUnlessAllHostedOne) {
    struct Case {
        int hosted;                 // rows of the table given as finals of this career's last seasons
        size_t expectedCandidates;
    };
    // The built-in finals of 2021 to 2026 are already in Porto, Saint-Denis,
    // Istanbul, London, Munich and Budapest: five rows remain.
    for (const Case& c : {Case{0, 5}, Case{9, 1}, Case{10, 10}}) {
        g_career = Career();
        for (int i = 0; i < c.hosted; ++i) {
            // The two lists run in parallel: a venue belongs to the honour at the same position,
            // so both must grow together. Using the current year makes the final a recent one.
            g_career.honours.push_back({5, g_career.year, -1, -1});
            g_career.honourVenues.push_back(UCL_FINAL_VENUES[i].venue);
        }
        std::set<std::string> drawn;
        // The seeds are fixed, so the result is repeatable. With ten candidates, the chance that
        // 300 even draws miss a given one is 0.9 to the power 300, practically nil.
        for (uint64_t seed = 1; seed <= 300; ++seed) {
            g_rng = Rng(seed);
            g_career.season.news.clear();
            run();
            drawn.insert(g_career.uclFinalVenue);
        }
        EXPECT_EQ(drawn.size(), c.expectedCandidates) << c.hosted;
        if (c.hosted == 9) {
            EXPECT_EQ(*drawn.begin(), UCL_FINAL_VENUES[9].venue);
        }
    }
}

TEST_F(SuperCups, UefaCupFinalNeverInTheChampionsLeagueFinalsCountry) {
    for (bool fallBack : {false, true}) {
        g_career = Career();
        // Once every city is recent, the rule on recent cities gives way, but the rule on the
        // country does not: the checks in the loop below are the same for both passes.
        if (fallBack)   // every city of the table hosted a recent final
            for (const FinalVenue& row : UEL_FINAL_VENUES) {
                g_career.honours.push_back({6, g_career.year, -1, -1});
                g_career.honourVenues.push_back(row.venue);
            }
        std::set<std::string> drawn;
        for (uint64_t seed = 1; seed <= 300; ++seed) {
            g_rng = Rng(seed);
            run();
            const std::string country = countryOf(UCL_FINAL_VENUES, g_career.uclFinalVenue);
            // A venue missing from the table would give an empty country, and the next comparison
            // would then pass without testing anything.
            ASSERT_NE(country, "");
            EXPECT_NE(countryOf(UEL_FINAL_VENUES, g_career.uelFinalVenue), country) << g_career.uelFinalVenue;
            EXPECT_NE(venueTown(g_career.uelFinalVenue), venueTown(g_career.uclFinalVenue));
            drawn.insert(g_career.uelFinalVenue);
        }
        // Without the fall-back, Dublin (2024) and Bilbao (2025) stay away.
        EXPECT_EQ(drawn.count("Dublin Arena (Dublin)"), fallBack ? 1u : 0u);
        EXPECT_EQ(drawn.count("San Mamés (Bilbao)"), fallBack ? 1u : 0u);
        // Guards against a draw that satisfies the rules by settling on a handful of venues.
        EXPECT_GT(drawn.size(), 5u);
    }
}

TEST_F(SuperCups, FrenchSuperCupGroundsOfBigProfessionalClubs) {
    g_career = Career();
    auto ground = [&](const std::string& name, const std::string& stadium, const std::string& town, int seats) {
        const int t = club("FRA", name);
        g_world.teams[t].stadium = stadium;
        g_world.teams[t].town = town;
        g_world.teams[t].stadiumInfo.initialised = 1;
        // The seats are split over two stands and two kinds of place, so only a full sum reaches
        // the limit. Lens has 24000 plus 1000, exactly 25000, and is accepted; Petit has 23999
        // plus 1000 and is refused.
        g_world.teams[t].stadiumInfo.stands[0].capacity = seats - 1000;
        g_world.teams[t].stadiumInfo.stands[2].vipSeats = 1000;
        return t;
    };
    const int lens = ground("Lens", "Stade Bollaert", "Lens", 25000);
    // Without a town the venue text falls back on the club's name in the brackets, hence "Stade du
    // Nord (Club sans ville)" below.
    const int noTown = ground("Club sans ville", "Stade du Nord", "", 30000);
    const int small = ground("Petit", "Stade du Petit", "Petiteville", 24999);
    const int paris = ground("Paris", "Parc des Princes", "Paris", 48000);   // 2023's final
    // Large enough and in the second tier, so its parent club is the one thing that keeps it out.
    const int reserve = ground("Lens B", "Stade Bollaert bis", "Lens-B", 30000);
    g_world.teams[reserve].parent = lens;
    // Large enough too, but its pool is at tier index 2, below the two tiers whose grounds are
    // considered.
    const int third = ground("Troisième", "Stade du Troisième", "Troisville", 40000);
    const int overseas = ground("Loin", "Stade de Loin", "Loinville", 40000);
    Pyramid france = makePyramid("FRA", 3);
    addPool(france, 0, 0, {{lens, small, paris}});
    addPool(france, 1, 0, {{noTown, reserve}});
    addPool(france, 2, 0, {{third}});
    Pyramid far = makePyramid("FRA", 1, 13);
    addPool(far, 0, 0, {{overseas}});
    // The overseas pyramid shares the key "FRA" and comes first on purpose: taking the first match
    // would offer Loin's ground and miss Lens.
    g_career.pyramids = {far, france};

    std::set<std::string> drawn;
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        g_rng = Rng(seed);
        run();
        drawn.insert(g_career.frSuperCupVenue);
    }
    // The national stadium is a candidate alongside the club grounds, not just a fallback for when
    // there are none.
    const std::set<std::string> expected = {"Stade Bollaert (Lens)", "Stade du Nord (Club sans ville)",
                                            NATIONAL_STADIUM};
    EXPECT_EQ(drawn, expected);

    // This removes the mainland pyramid, the last one in the list, and leaves the overseas one,
    // whose 40000-seat ground must still not be used.
    g_career.pyramids.pop_back();   // without a French pyramid: the national stadium only
    run();
    EXPECT_EQ(g_career.frSuperCupVenue, NATIONAL_STADIUM);
}

TEST_F(SuperCups, VenueDrawsInTheirOrderWithTheirNews) {
    // With two French grounds, five Champions League rows and the UEFA Cup's
    // rows away from the final's country and recent cities, a copy of the
    // generator drawn in the order French super cup, Champions League, UEFA
    // Cup gives every text.
    const std::vector<std::string> uclRows = {"Estadio de Chamartín (Madrid)", "Stade San Siro (Milan)",
                                              "Millennium Stadium (Cardiff)", "Stade Vélodrome (Marseille)",
                                              "Estádio da Luz (Lisbonne)"};
    for (uint64_t seed : {7u, 8u, 9u, 10u, 11u, 12u}) {
        g_career = Career();
        const int lens = club("FRA", "Lens");
        g_world.teams[lens].stadium = "Stade Bollaert";
        g_world.teams[lens].town = "Lens";
        g_world.teams[lens].stadiumInfo.initialised = 1;
        g_world.teams[lens].stadiumInfo.stands[1].capacity = 38000;
        Pyramid france = makePyramid("FRA", 1);
        addPool(france, 0, 0, {{lens}});
        g_career.pyramids = {france};

        Rng copy(seed);
        // Two candidates, the club ground first and the national stadium last: an even number
        // gives Lens, an odd one the national stadium.
        const std::string french = copy.next() % 2 == 0 ? "Stade Bollaert (Lens)" : NATIONAL_STADIUM;
        const std::string ucl = uclRows[copy.next() % uclRows.size()];
        std::string uclCountry = countryOf(UCL_FINAL_VENUES, ucl);
        std::vector<std::string> uelRows;
        // 2021 to 2026 finals: Gdańsk, Séville, Budapest, Dublin, Bilbao, Istanbul.
        for (const FinalVenue& row : UEL_FINAL_VENUES) {
            const std::string town = venueTown(row.venue);
            // Mirrors the filter under test: not the country of the Champions League final, and
            // not a town with a recent final.
            if (row.country != uclCountry && town != "Séville" && town != "Dublin" && town != "Bilbao")
                uelRows.push_back(row.venue);
        }
        // The size of this list depends on the country drawn just before, so the UEFA Cup venue
        // cannot be drawn ahead of the Champions League one.
        const std::string uel = uelRows[copy.next() % uelRows.size()];

        g_rng = Rng(seed);
        run();
        EXPECT_EQ(g_career.frSuperCupVenue, french) << seed;
        EXPECT_EQ(g_career.uclFinalVenue, ucl) << seed;
        EXPECT_EQ(g_career.uelFinalVenue, uel) << seed;
        ASSERT_EQ(g_career.season.news.size(), 1u);
        EXPECT_EQ(g_career.season.news[0], "Le Trophée des Champions se jouera au " + french +
                                               ". Finale de la Ligue des champions : " + ucl +
                                               ". Finale de la Coupe UEFA : " + uel + ".");
        // Equal states mean that the code took as many numbers as the copy. An extra draw would
        // shift every later random result of the season.
        EXPECT_EQ(g_rng.state, copy.state) << "three draws, nothing more";
    }
}

TEST_F(SuperCups, EuropeanCupsOnlyCareerDrawsTheVenuesAndPlaysNoSuperCup) {
    g_career = Career();
    const int a = club("FRA", "A", 80), b = club("FRA", "B", 70), c = club("FRA", "C", 60);
    Pyramid france = makePyramid("FRA", 6);
    addPool(france, 0, 0, {{a, b}});
    addPool(france, 5, 2, {{c, b}});
    g_career.pyramids = {france};
    // Every record a super cup needs is present, so the empty lists below can only come from the
    // euroOnly flag.
    g_career.champions["FRA"] = a;
    g_career.cupWinners["FRA"] = b;
    g_career.uclHolder = a;
    g_career.uelHolder = b;
    g_career.euroOnly = true;
    g_rng = Rng(3);
    run();
    EXPECT_TRUE(g_career.nationalSuperCups.empty());
    EXPECT_TRUE(g_career.regionSuperCups.empty());
    EXPECT_EQ(g_career.euroSuperCupComp, -1);
    EXPECT_TRUE(g_career.season.competitions.empty());
    // The French venue is still drawn, although the news line leaves it out because no such match
    // is played.
    EXPECT_FALSE(g_career.frSuperCupVenue.empty());
    ASSERT_EQ(g_career.season.news.size(), 1u);
    EXPECT_EQ(g_career.season.news[0], "Finale de la Ligue des champions : " + g_career.uclFinalVenue +
                                           ". Finale de la Coupe UEFA : " + g_career.uelFinalVenue + ".");
    // The league-phase format's second cup is the Ligue Europa.
    g_career.season = Season();
    g_career.opts[OPT_LEAGUE_PHASE] = 1;
    run();
    ASSERT_EQ(g_career.season.news.size(), 1u);
    EXPECT_EQ(g_career.season.news[0], "Finale de la Ligue des champions : " + g_career.uclFinalVenue +
                                           ". Finale de la Ligue Europa : " + g_career.uelFinalVenue + ".");
    g_career.opts[OPT_LEAGUE_PHASE] = 0;

    // Outside a club career the venues are drawn without a line.
    g_career.euroOnly = false;
    g_career.mode = MODE_NATIONAL;
    g_career.season.news.clear();
    run();
    EXPECT_TRUE(g_career.season.news.empty());
    EXPECT_FALSE(g_career.uclFinalVenue.empty());
}

TEST_F(SuperCups, RegionalSuperCups) {
    g_career = Career();
    g_career.year = 2027;
    // Region 0: champion and cup-winner records; region 1: the champion's
    // record is also the cup winner's, so it meets the strongest other club;
    // region 2: no records, its two strongest clubs; region 3: empty division,
    // no record; region 4: a cup-winner record that is a reserve side.
    const int r0a = club("FRA", "R0a", 30), r0b = club("FRA", "R0b", 40);
    const int r1a = club("FRA", "R1a", 35), r1weak = club("FRA", "R1w", 20), r1strong = club("FRA", "R1s", 45);
    const int r2a = club("FRA", "R2a", 25), r2b = club("FRA", "R2b", 36), r2c = club("FRA", "R2c", 31);
    const int r4a = club("FRA", "R4a", 33), r4b = club("FRA", "R4b", 30), r4res = club("FRA", "R4 B", 60);
    g_world.teams[r4res].parent = r4b;
    // The regional division is the sixth tier, index 5, and the third argument of addPool is the
    // region.
    Pyramid france = makePyramid("FRA", 6);
    addPool(france, 5, 0, {{r0a, r0b}});
    addPool(france, 5, 1, {{r1a, r1weak, r1strong}});
    addPool(france, 5, 2, {{r2a, r2b, r2c}});
    addPool(france, 5, 4, {{r4a, r4b, r4res}});
    g_career.pyramids = {france};
    g_career.regionChampions = {{0, r0a}, {1, r1a}, {4, r4a}};
    // The reserve side of region 4 holds the cup record and is the strongest there with 60. It
    // must be passed over for R4b, although that club has only 30.
    g_career.regionCupWinners = {{0, r0b}, {1, r1a}, {4, r4res}};
    run();

    struct Expect {
        int region, home, away;
    };
    // In region 2 the stronger side is at home, 36 against 31. Region 3 yields no cup, so a
    // position in the list is not a region number: the fourth entry belongs to region 4.
    const Expect expected[] = {{0, r0a, r0b}, {1, r1a, r1strong}, {2, r2b, r2c}, {4, r4a, r4b}};
    ASSERT_EQ(g_career.regionSuperCups.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const Competition& cup = comp(g_career.regionSuperCups[i]);
        // Not neutral: the first side plays at home, unlike in the national and European cups.
        expectFinal(cup, expected[i].home, expected[i].away, 0.05, false, true);
        EXPECT_EQ(cup.kind, 26);
        EXPECT_EQ(cup.contextId, expected[i].region);
        EXPECT_FALSE(cup.neutralFinal);
        EXPECT_EQ(cup.shortName, "Supercoupe rég.");
    }
    EXPECT_EQ(comp(g_career.regionSuperCups[0]).name, "Supercoupe de " + sanitize(REGIONS[0].name) + " 2027");
    EXPECT_EQ(g_career.megaCupComp, -1);

    // The earlier run left four indices in regionSuperCups. Expecting an empty list shows that the
    // old entries are cleared even when no cup is created.
    for (int mode : {MODE_NATIONAL, MODE_CUSTOM}) {   // club careers only
        g_career.season.competitions.clear();
        g_career.mode = mode;
        run();
        EXPECT_TRUE(g_career.regionSuperCups.empty()) << mode;
    }
}

TEST_F(SuperCups, EuropeanSuperCupGoesToExtraTime) {
    const int ucl = club("ENG", "Tenant", 85), uel = club("ESP", "Vainqueur", 80);
    struct Case {
        int uclHolder, uelHolder;
        bool played;
    };
    // The cup needs both holders and two different clubs; a club that holds both titles has no
    // opponent here.
    for (const Case& c : {Case{ucl, uel, true}, Case{-1, uel, false}, Case{ucl, -1, false}, Case{ucl, ucl, false}}) {
        g_career = Career();
        // The index has to be reset to -1 whenever no cup is played, or it would point at an
        // unrelated competition of the new season.
        g_career.euroSuperCupComp = 7;   // stale index of last season
        g_career.uclHolder = c.uclHolder;
        g_career.uelHolder = c.uelHolder;
        run();
        if (!c.played) {
            EXPECT_EQ(g_career.euroSuperCupComp, -1);
            continue;
        }
        ASSERT_GE(g_career.euroSuperCupComp, 0);
        const Competition& cup = comp(g_career.euroSuperCupComp);
        // The Champions League holder is named first, but the ground is neutral.
        expectFinal(cup, ucl, uel, 0.3, true, false);
        EXPECT_EQ(cup.kind, 7);
        // The year is the default of a fresh career, as this test sets none.
        EXPECT_EQ(cup.name, "Supercoupe de l'UEFA 2026");
        EXPECT_EQ(cup.shortName, "Supercoupe UEFA");
        // There is no pyramid or region to refer to, in contrast to the national and regional
        // cups.
        EXPECT_EQ(cup.contextId, -1);
    }
}
