// The French cup's regional phase at the season start: the holder, the
// regional quotas, the shape of each region's rounds, the overseas
// competitions, the entry draws and the rules text of the entries.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "career/career.h"
#include "career/national_cup.h"
#include "tests/career/france_fixture.h"
#include "world/rng.h"

namespace {

// Builds small French pyramids, runs a season start and checks the regional cup competitions that
// come out. The fixture fills the global career state and reads the result back through the
// career's list of competition indices, metropolitan regions first and overseas ones from 13.
// Other tests skip the season start and hand entrants straight to buildCdfRegional, where the
// round sizes can be worked out by hand. Cup winners, debuts and the user's club must be set
// before the season starts or the region is built, because the entrants are chosen there.
const char* const OVERSEAS_NAMES[5] = {"Guadeloupe", "Martinique", "Guyane", "La Réunion", "Mayotte"};

struct NationalCup : ::testing::Test {
    WorldFixture world;
    Pyramid france = makeFrance();
    std::vector<Pyramid> overseas;

    void SetUp() override { g_rng = Rng(0xC0FFEE); }

    // Ligue 1 and Ligue 2 clubs, one Régional 1 club in each metropolitan
    // region, and the five overseas pyramids of three clubs each.
    void standardFrance(std::vector<int32_t>& ligue1, std::vector<int32_t>& ligue2) {
        ligue1 = frenchClubs(world, 18, 0, 80);
        ligue2 = frenchClubs(world, 20, 0, 70);
        addPool(france, FR_LIGUE1, 0, {ligue1});
        addPool(france, FR_LIGUE2, 0, {ligue2});
        for (int r = 0; r < 13; ++r) addPool(france, FR_R1, r, {{frenchClub(world, r)}});
        for (int i = 0; i < 5; ++i) {
            Pyramid p = makePyramid("FRA", 2, 13 + i);
            p.name = OVERSEAS_NAMES[i];
            addPool(p, 0, 0, {frenchClubs(world, 3, 13 + i)});
            overseas.push_back(p);
        }
    }
    void start() {
        // The career gets copies, so a later change to france or overseas does not reach the
        // season. France takes position 0 and the overseas pyramids the positions after it, an
        // order that the overseas context ids depend on.
        g_career.pyramids = {france};
        g_career.pyramids.insert(g_career.pyramids.end(), overseas.begin(), overseas.end());
        g_career.startSeason();
    }
    const Competition& regional(int i) {
        return g_career.season.competitions.at(g_career.cdfRegionalComps.at(i));
    }
    // The qualifiers the metropolitan regions deliver together.
    int metropolitanQualifiers() {
        int sum = 0;
        // The survivors of the last round are the clubs a region sends on, so the last entries add
        // up to the metropolitan quota.
        for (int r = 0; r < 13; ++r) sum += regional(r).roundSurvivors.back();
        return sum;
    }
};

// A region's entrants as the season start gathers them.
CdfRegionEntries entriesOf(std::initializer_list<std::pair<CdfLevel, std::vector<int32_t>>> levels) {
    CdfRegionEntries entries;
    // Ligue 3 has its own field outside levels, so a test that needs it sets ligue3 directly
    // instead of using this helper.
    for (const auto& [level, clubs] : levels) entries.levels[level] = clubs;
    return entries;
}

}  // namespace

TEST_F(NationalCup, QualifiersLeftForTheRegions) {
    struct Case {
        const char* label;
        int holderDivision;   // -1 no holder record
        int qualifiers;
        bool news;
    };
    // A Ligue 2 holder costs the regions three places, 153 to 150, and is announced in the news. A
    // Ligue 1 holder changes nothing; the entry text places that division in the 32es anyway.
    const Case cases[] = {
        {"no holder", -1, 153, false},
        {"holder in Ligue 1", FR_LIGUE1, 153, false},
        {"holder in Ligue 2", FR_LIGUE2, 150, true},
    };
    for (const Case& c : cases) {
        WorldFixture fresh;
        france = makeFrance();
        // standardFrance appends to the list, so without this the second case would hand ten
        // overseas pyramids to the career instead of five.
        overseas.clear();
        std::vector<int32_t> ligue1, ligue2;
        standardFrance(ligue1, ligue2);
        int holder = -1;
        if (c.holderDivision >= 0) {
            holder = (c.holderDivision == FR_LIGUE1 ? ligue1 : ligue2)[3];
            g_world.teams[holder].name = "Racing Test";
            g_career.cupWinners["FRA"] = holder;
        }
        start();
        ASSERT_EQ(g_career.cdfRegionalComps.size(), 18u) << c.label;
        EXPECT_EQ(metropolitanQualifiers(), c.qualifiers) << c.label;
        EXPECT_EQ(g_career.cdfHolder, c.news ? holder : -1) << c.label;
        const std::string line =
            "Racing Test, tenant de la Coupe de France, est qualifié directement pour les 32es de finale.";
        const auto& news = g_career.season.news;
        EXPECT_EQ(std::count(news.begin(), news.end(), line), c.news ? 1 : 0) << c.label;
        // The holder check in the loop condition skips the loop for the case without one.
        // Otherwise none of the 18 competitions may list the holder, whichever division it plays
        // in.
        for (int i = 0; i < 18 && holder >= 0; ++i) EXPECT_FALSE(listsTeam(regional(i), holder)) << c.label;
    }
}

TEST_F(NationalCup, RegionalCompetitionsAndOverseasOnes) {
    std::vector<int32_t> ligue1, ligue2;
    standardFrance(ligue1, ligue2);
    start();
    for (int r = 0; r < 13; ++r) {
        const Competition& c = regional(r);
        EXPECT_EQ(c.contextId, r);
        EXPECT_EQ(c.kind, 2);
        EXPECT_EQ(c.format, FMT_CUP);
        EXPECT_EQ(c.shortName, "CdF (rég.)");
        EXPECT_TRUE(c.noReserves);
        EXPECT_FALSE(c.neutralFinal);
        EXPECT_EQ(c.lowerTierHosts, 1);
        EXPECT_TRUE(c.regionalDraw);
        EXPECT_EQ(c.paramA, 99);
        EXPECT_EQ(c.startYear, 2026);
    }
    EXPECT_EQ(regional(0).name, "Coupe de France - tours régionaux (Île-de-France)");
    EXPECT_EQ(regional(12).name, "Coupe de France - tours régionaux (Corse)");

    // Overseas: a plain cup of its clubs that stops at two qualifiers (one for Mayotte).
    for (int i = 0; i < 5; ++i) {
        const Competition& c = regional(13 + i);
        EXPECT_EQ(c.name, std::string("Coupe de France - tours régionaux (") + OVERSEAS_NAMES[i] + ")");
        // The overseas id is the pyramid's position in the career plus 100. France is at 0, so
        // Guadeloupe gives 101 and Mayotte 105, clear of the region numbers 0 to 12.
        EXPECT_EQ(c.contextId, 1 + i + 100);
        EXPECT_FALSE(c.regionalDraw);
        EXPECT_FALSE(c.neutralFinal);
        // Three clubs enter, so one round is enough to leave two. Mayotte has a single place and
        // needs a second round.
        const std::vector<int32_t> want = i == 4 ? std::vector<int32_t>{2, 1} : std::vector<int32_t>{2};
        EXPECT_EQ(c.roundSurvivors, want) << OVERSEAS_NAMES[i];
        EXPECT_EQ(c.stageDates.size(), want.size()) << OVERSEAS_NAMES[i];
        EXPECT_DOUBLE_EQ(c.stageDates.at(0), 1.5);
        EXPECT_EQ(c.entrants.at(0), overseas[i].pools[0].teams);
        EXPECT_EQ(c.stages.size(), 1u) << "first round drawn";
    }
    EXPECT_DOUBLE_EQ(regional(17).stageDates.at(1), 12.5);

    // The first round of a metropolitan region is drawn on its date.
    const Competition& idf = regional(0);
    ASSERT_FALSE(idf.stages.empty());
    EXPECT_DOUBLE_EQ(idf.stages[0].rounds[0].date, idf.stageDates[0]);

    // The season plays every regional competition to its qualifiers.
    EXPECT_EQ(g_career.season.advance(true), ADVANCE_FINISHED);
    for (int i = 0; i < 18; ++i) {
        EXPECT_TRUE(regional(i).finished) << i;
        // An upper bound and not an equality: the thirteen regions owe 153 clubs together, far
        // more than the one Régional 1 club each was given.
        EXPECT_LE((int)regional(i).finalOrder.size(), regional(i).roundSurvivors.back()) << i;
    }
    EXPECT_EQ(regional(17).finalOrder.size(), 1u) << "Mayotte plays to its one qualifier";
    EXPECT_EQ(regional(13).finalOrder.size(), 2u);
}

TEST_F(NationalCup, TheSaintPierreClubPlaysInNormandie) {
    const int spm = frenchClub(world, -1);
    // The club is in no pool of france and its region is -1, so slot 2 of this list is what ties
    // it to region 3.
    g_world.overseas[2] = spm;
    addPool(france, FR_LIGUE1, 0, {frenchClubs(world, 2, 0)});
    start();
    EXPECT_TRUE(listsTeam(regional(3), spm));
    // Index 2 is the 3e tour as long as no preliminary round is needed; each of those would shift
    // the index by one.
    EXPECT_EQ(regional(3).entrants.at(2), std::vector<int32_t>{spm}) << "National 2 enters at the 3e tour";
}

TEST_F(NationalCup, RoundsWithoutDirectEntrantsDoubleTheTarget) {
    const int club = frenchClub(world, 0);
    Competition c;
    buildCdfRegional(c, 0, entriesOf({{CDF_R1, {club}}}), 1);
    // Read from the end: one qualifier needs two clubs in the 6e tour, then 4 and 8 before that.
    // The 3e tour has 16 places, one of them for the direct entrant, so the 2e tour delivers 15
    // and the 1er tour twice that, 30.
    EXPECT_EQ(c.roundSurvivors, (std::vector<int32_t>{30, 15, 8, 4, 2, 1}));
    ASSERT_EQ(c.entrants.size(), 6u);
    EXPECT_EQ(c.entrants[2], std::vector<int32_t>{club}) << "Régional 1 of Île-de-France enters at the 3e tour";
    EXPECT_EQ(c.stageNames, (std::vector<std::string>{"1er tour", "2e tour", "3e tour", "4e tour", "5e tour", "6e tour"}));
    EXPECT_EQ(c.stageDates, (std::vector<double>{2.5, 4.5, 6.5, 8.5, 10.5, 12.5}));

    // An over-full round sends its weakest down: four Ligue 3 clubs for a
    // quota of 1 leave three at the 5e tour and the weakest at the 4e.
    std::vector<int32_t> ligue3;
    for (int i = 0; i < 4; ++i) ligue3.push_back(frenchClub(world, 0, 60.0f + i));
    CdfRegionEntries entries;
    entries.ligue3 = ligue3;
    Competition d;
    buildCdfRegional(d, 0, entries, 1);
    EXPECT_EQ(d.entrants[4], (std::vector<int32_t>{ligue3[3], ligue3[2], ligue3[1]}));
    EXPECT_EQ(d.entrants[3], std::vector<int32_t>{ligue3[0]});
    // The 6e tour needs two clubs, so the 5e tour has four places: three direct entrants and one
    // survivor. The 4e tour has two places, one for the club sent down and one for a survivor.
    // With no entrants before it the targets double again, 1, 2, 4, back to the 1er tour.
    EXPECT_EQ(d.roundSurvivors, (std::vector<int32_t>{4, 2, 1, 1, 2, 1}));
}

TEST_F(NationalCup, PreliminaryRoundsComeBeforeTheFirstRound) {
    // Centre-Val de Loire with a quota of 1: 63 Régional 3 clubs fill the
    // "1er tour" but one place, which the preliminary rounds provide.
    struct Case {
        int pool;
        std::vector<int32_t> survivors;
        std::vector<double> dates;
        std::vector<std::string> names;
    };
    // The pool halves each round until one club is left for the open place, so 8 clubs take three
    // rounds and 64 take six. The first date stays at 0.8 while the gap shrinks from 0.7 to 0.5 to
    // 0.3, which keeps the last date before 2.5. With an empty name list, only the name of the
    // last preliminary round is checked.
    const Case cases[] = {
        {2, {1}, {0.8}, {"Tour préliminaire"}},
        {8, {4, 2, 1}, {0.8, 1.5, 2.2}, {"Tour préliminaire 1", "Tour préliminaire 2", "Tour préliminaire 3"}},
        {16, {8, 4, 2, 1}, {0.8, 1.3, 1.8, 2.3}, {}},
        {64, {32, 16, 8, 4, 2, 1}, {0.8, 1.1, 1.4, 1.7, 2.0, 2.3}, {}},
    };
    const std::vector<int32_t> regional3 = frenchClubs(world, 63, 1);
    for (const Case& c : cases) {
        const std::vector<int32_t> lower = frenchClubs(world, c.pool, 1);
        Competition comp;
        buildCdfRegional(comp, 1, entriesOf({{CDF_R3, regional3}, {CDF_D2_AND_BELOW, lower}}), 1);
        const size_t k = c.survivors.size();
        // Six numbered rounds follow the k preliminary ones, so index k is the 1er tour in the
        // checks below.
        ASSERT_EQ(comp.roundSurvivors.size(), k + 6) << c.pool;
        EXPECT_EQ(std::vector<int32_t>(comp.roundSurvivors.begin(), comp.roundSurvivors.begin() + k), c.survivors);
        EXPECT_EQ(comp.entrants[0], lower);
        EXPECT_EQ(comp.entrants[k], regional3);
        for (size_t i = 0; i < k; ++i) EXPECT_NEAR(comp.stageDates[i], c.dates[i], 1e-9) << c.pool << " " << i;
        for (size_t i = 1; i < comp.stageDates.size(); ++i) EXPECT_LT(comp.stageDates[i - 1], comp.stageDates[i]);
        EXPECT_DOUBLE_EQ(comp.stageDates[k], 2.5);
        EXPECT_EQ(comp.stageNames[k], "1er tour");
        if (!c.names.empty()) {
            EXPECT_EQ(std::vector<std::string>(comp.stageNames.begin(), comp.stageNames.begin() + k), c.names);
        }
        EXPECT_EQ(comp.stageNames[k - 1], k == 1 ? "Tour préliminaire" : "Tour préliminaire " + std::to_string(k));
    }
}

TEST_F(NationalCup, DebutantsStartInThePreliminaryPool) {
    g_career.year = 2026;
    const std::vector<int32_t> regional3 = frenchClubs(world, 64, 3);
    const int debutant = frenchClub(world, 3, 99);
    // The debut year equals the career year, so this is the club's first season.
    g_career.markClubDebut(debutant, 2026);

    // Without room in the "1er tour", the debutant of Régional 1 plays the
    // preliminary round, not the 3e tour of its division.
    Competition normandie;
    buildCdfRegional(normandie, 3, entriesOf({{CDF_R1, {debutant}}, {CDF_R3, regional3}}), 1);
    ASSERT_EQ(normandie.stageNames[0], "Tour préliminaire");
    // With a quota of 1 the 1er tour has 64 places, which the Régional 3 clubs would fill exactly.
    // One place must go to the preliminary survivor, so the last of them, regional3[63], drops
    // down and becomes the debutant's opponent.
    EXPECT_EQ(normandie.entrants[0], (std::vector<int32_t>{debutant, regional3[63]}));
    int rounds = 0;
    for (const auto& round : normandie.entrants) rounds += (int)std::count(round.begin(), round.end(), debutant);
    // Summing over all rounds catches a club entered both in the preliminary round and at the
    // level of its division.
    EXPECT_EQ(rounds, 1);

    // With room in the "1er tour" it plays there.
    Competition roomy;
    buildCdfRegional(roomy, 3, entriesOf({{CDF_R1, {debutant}}}), 1);
    EXPECT_EQ(roomy.stageNames[0], "1er tour");
    EXPECT_EQ(roomy.entrants[0], std::vector<int32_t>{debutant});
}

TEST_F(NationalCup, GrandEstMergesThePreliminaryPoolFirst) {
    // 64 Régional 3 clubs of strength 50, two strong Départemental 2 clubs and
    // a debutant of Régional 1, with a quota of 1.
    g_career.year = 2026;
    const std::vector<int32_t> regional3 = frenchClubs(world, 64, 5, 50);
    const std::vector<int32_t> lower = frenchClubs(world, 2, 5, 80);
    const int debutant = frenchClub(world, 5, 99);
    g_career.markClubDebut(debutant, 2026);
    // These 67 clubs compete for 64 places in the 1er tour, so 63 enter directly and 4 play two
    // preliminary rounds for the last place.
    const CdfRegionEntries entries = entriesOf({{CDF_R1, {debutant}}, {CDF_R3, regional3}, {CDF_D2_AND_BELOW, lower}});

    // Grand Est: the strong lower clubs keep their places in the "1er tour";
    // the debutant and the weakest Régional 3 clubs drop to the preliminaries.
    Competition grandEst;
    buildCdfRegional(grandEst, 5, entries, 1);
    ASSERT_EQ(grandEst.stageNames[0], "Tour préliminaire 1");
    // The debutant drops although its strength of 99 is the highest, so the merge by strength does
    // not lift a debutant out of the pool.
    EXPECT_EQ(grandEst.entrants[0],
              (std::vector<int32_t>{debutant, regional3[63], regional3[62], regional3[61]}));
    const std::vector<int32_t>& first = grandEst.entrants[2];
    EXPECT_EQ(first.size(), 63u);
    EXPECT_EQ(std::vector<int32_t>(first.begin(), first.begin() + 2), lower);

    // Elsewhere the lower clubs stay in the preliminary pool.
    Competition hauts;
    // The same entries are built as region 4 although the clubs were made for region 5: the region
    // passed in decides the rule. Three clubs are in the pool from the start, so one Régional 3
    // club joins them to make four.
    buildCdfRegional(hauts, 4, entries, 1);
    EXPECT_EQ(hauts.entrants[0], (std::vector<int32_t>{lower[0], lower[1], debutant, regional3[63]}));
}

TEST_F(NationalCup, DepartmentalClubsEnterByChance) {
    // 1,200 clubs in each of Départemental 1, 2, 3, 4, 5 and 6.
    const double chance[] = {0.85, 0.70, 0.55, 0.42, 0.35, 0.35};
    std::vector<std::vector<int32_t>> clubs;
    for (int i = 0; i < 6; ++i) {
        clubs.push_back(frenchClubs(world, 1200, i, 50, i));
        // Each division sits in a region of its own, so the clubs listed by regional(i) measure
        // one division's rate. FR_D1 + i relies on the six division constants being consecutive.
        addPairedPool(france, FR_D1 + i, i, clubs.back());
    }
    const int user = clubs[5][17];
    g_career.userTeam = user;
    g_career.pyramids = {france};
    int entered[6] = {};
    // Three seasons of 1,200 clubs give 3,600 draws per division. For independent draws the
    // standard error is at most 0.5 / 60, about 0.008, so a tolerance of 0.03 leaves ample room.
    // The user's certain entry shifts the last rate by less than 0.001.
    for (uint64_t seed : {1u, 2u, 3u}) {
        g_rng = Rng(seed);
        g_career.startSeason();
        for (int i = 0; i < 6; ++i)
            for (int32_t t : clubs[i]) entered[i] += listsTeam(regional(i), t);
        EXPECT_TRUE(listsTeam(regional(5), user)) << "the user's club always enters; seed " << seed;
    }
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(entered[i] / 3600.0, chance[i], 0.03) << "Départemental " << i + 1;
    // At a chance of 0.35 a club would enter twenty seasons in a row less than once in a billion
    // runs, so luck cannot explain a pass.
    for (uint64_t seed = 10; seed < 30; ++seed) {
        g_rng = Rng(seed);
        g_career.startSeason();
        ASSERT_TRUE(listsTeam(regional(5), user)) << seed;
    }
}

TEST_F(NationalCup, NoNationalCupInAEuropeanCupsOnlyCareer) {
    addPool(france, FR_LIGUE1, 0, {frenchClubs(world, 4, 0)});
    addPool(france, FR_R1, 0, {frenchClubs(world, 4, 0)});
    g_career.cupWinners["FRA"] = france.pools[1].teams[0];
    g_career.euroOnly = true;
    start();
    EXPECT_TRUE(g_career.cdfRegionalComps.empty());
    EXPECT_EQ(g_career.cdfHolder, -1);
    // The season's only news is the grounds of the two European finals.
    for (const std::string& line : g_career.season.news)
        EXPECT_EQ(line.rfind("Finale de la Ligue des champions : ", 0), 0u) << line;
}

TEST(CdfEntryText, NamesTheRoundOfEachDivision) {
    // The regions compared below share the text before R3 and after R1; the rounds of R3, R2 and
    // R1 are what varies.
    const std::string head =
        "Entrées (règlement de la ligue) : districts D2 et moins au tour préliminaire (si nécessaire), D1 au 1er tour";
    const std::string tail =
        ", National 2 au 3e tour, National 1 au 4e tour, Ligue 3 au 5e tour. Les qualifiés du 6e tour rejoignent la "
        "phase nationale (7e tour, puis entrée de la Ligue 2 et de la Ligue 1 en 32es).";
    EXPECT_EQ(cdfEntryText(0), head + ", R3 au 2e tour, R2 au 2e tour, R1 au 3e tour" + tail);
    EXPECT_EQ(cdfEntryText(11), head + ", R3 au 1er tour, R2 au 1er tour, R1 au 2e tour" + tail);
    EXPECT_EQ(cdfEntryText(12), head + ", R3 au 1er tour, R2 au 1er tour, R1 au 1er tour" + tail);
    EXPECT_EQ(cdfEntryText(13), "");
    EXPECT_EQ(cdfEntryText(-1), "");
}
